#pragma once
// The chart's one line series: points with X, Y, a text label and a colour.
#include <QColor>
#include <QString>
#include <functional>
#include <vector>

namespace vlr16 {

struct ChartPoint {
    double x = 0;
    double y = 0;
    QString label;
    QColor colour;

    friend bool operator==(const ChartPoint&, const ChartPoint&) = default;
};

class LineSeries {
public:
    // Removes every point.
    void clear();
    // Adds a point with Y = value and X = the number of points held before the call.
    // The points stay in ascending order of X (a point goes after those of equal X).
    // Returns the new point's index.
    int add(double value, const QString& label, const QColor& colour);
    // Removes the point at index; the later points move down one index and keep their
    // own X and Y. An index outside the series throws a Failure.
    void remove(int index);

    int count() const { return static_cast<int>(points_.size()); }
    const ChartPoint& at(int index) const;
    const std::vector<ChartPoint>& points() const { return points_; }

    // Called after every change (the chart widget repaints).
    void setChangeHandler(std::function<void()> handler) { changed_ = std::move(handler); }

private:
    void changed() const;

    std::vector<ChartPoint> points_;
    std::function<void()> changed_;
};

} // namespace vlr16
