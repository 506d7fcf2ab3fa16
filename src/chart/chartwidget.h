#pragma once
// The chart as a control: shows its chart and saves it as a bitmap file.
#include "chart/chart.h"

#include <QWidget>

namespace vlr16 {

class ChartWidget : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString title READ title WRITE setTitle)
    // The step of the value axis' labels.
    Q_PROPERTY(double leftIncrement READ leftIncrement WRITE setLeftIncrement)
public:
    explicit ChartWidget(QWidget* parent = nullptr);
    ChartWidget(QWidget* parent, const QString& name, const QRect& geometry);

    Chart& chart() { return chart_; }
    const Chart& chart() const { return chart_; }
    LineSeries& series() { return chart_.series(); }

    // Replaces the title line (also the control's accessible name).
    void setTitle(const QString& title);
    QString title() const { return chart_.title(); }
    double leftIncrement() const { return chart_.leftIncrement(); }
    void setLeftIncrement(double increment);

    // The chart drawn afresh off-screen at the control's size.
    QImage grabChart() const;
    // Draws the chart afresh off-screen at the control's size and writes it as a BMP
    // file, replacing any file of that name; throws a Failure when it cannot be created.
    void saveToBitmapFile(const QString& path) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void seriesChanged();

    Chart chart_;
};

} // namespace vlr16
