#pragma once
// The chart: a panel with raised outer and lowered inner bevel, a one-line title, a 3D
// frame whose back wall is left unfilled, a fixed bottom axis showing the points' labels,
// a fixed left axis with numbers, and one line series drawn without markers and clipped
// at the plot area. It draws into any paint device, so the screen and the exported
// image share one picture.
#include "chart/chartaxis.h"
#include "chart/lineseries.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPointF>
#include <QRect>
#include <QStringList>

class QPainter;

namespace vlr16 {

// Where the parts of a chart of a given size lie.
struct ChartGeometry {
    QRect panel;
    QRect title;
    QRect plot;     // the front of the plot area; the line is drawn and clipped here
    QRect backWall; // the plot area moved right and up by the depth
    int depth = 0;
    double leftStep = 0;
    std::vector<double> leftValues;
    QStringList leftTexts;
    AxisRange bottom;
    AxisRange left;

    // The pixel (centre) of a value pair in the plot area.
    QPointF map(double x, double y) const;
};

class Chart {
public:
    Chart();

    // One line: line breaks become blanks.
    void setTitle(const QString& title);
    const QString& title() const { return title_; }

    LineSeries& series() { return series_; }
    const LineSeries& series() const { return series_; }

    // The smallest step between two left-axis labels.
    void setLeftIncrement(double increment) { leftIncrement_ = increment; }
    double leftIncrement() const { return leftIncrement_; }

    AxisRange bottomAxis() const { return {0, 5}; }
    AxisRange leftAxis() const { return {0, 3}; }

    // The panel colour and the bevels' colours; the system's button highlight and shadow
    // colours unless set.
    void setPanelColour(const QColor& c) { panel_ = c; }
    QColor panelColour() const { return panel_; }
    void setShadowColour(const QColor& c) { shadow_ = c; }
    QColor shadowColour() const { return shadow_; }

    // The left axis's decimal separator (the system's unless set).
    void setDecimalSeparator(QChar c) { separator_ = c; }
    QChar decimalSeparator() const { return separator_; }

    // The 3D depth in per cent of the smaller side of the chart area.
    static constexpr int depthPercent = 10;
    static constexpr int lineWidth = 3;
    static QFont titleFont(); // Times New Roman bold, 13 pixels
    static QFont labelFont(); // the axes' numbers and labels
    static QColor titleColour() { return {255, 0, 0}; }
    static QColor lineColour() { return {0, 0, 255}; }
    static QColor frameColour() { return {0, 0, 0}; }
    static QColor gridColour() { return {128, 128, 128}; }

    ChartGeometry geometry(QSize size) const;
    // Draws the whole chart into the rectangle (0, 0, size) of the painter's device.
    void render(QPainter& painter, QSize size) const;
    // The chart drawn afresh into a new image of the given size.
    QImage image(QSize size) const;

private:
    QString title_;
    LineSeries series_;
    double leftIncrement_ = 0.01;
    QColor panel_;
    QColor shadow_;
    QChar separator_;
};

} // namespace vlr16
