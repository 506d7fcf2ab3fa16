/*
 * Keeps the points in a vector sorted by X and reports each completed change to an optional
 * handler. A bad index throws before anything is touched, so the handler stays silent.
 */
#include "chart/lineseries.h"

#include "core/failure.h"

#include <algorithm>

namespace vlr16 {

namespace {
[[noreturn]] void outOfBounds(int index) {
    throw Failure(QStringLiteral("List index out of bounds (%1)").arg(index));
}
} // namespace

void LineSeries::clear() {
    points_.clear();
    changed();
}

int LineSeries::add(double value, const QString& label, const QColor& colour) {
    ChartPoint point{static_cast<double>(points_.size()), value, label, colour};
    // After removals the new X may belong in the middle: with X 2 and 3 left, the new point gets X
    // 2 and lands between them, at index 1.
    const auto place = std::upper_bound(points_.begin(), points_.end(), point.x,
                                        [](double x, const ChartPoint& p) { return x < p.x; });
    const auto inserted = points_.insert(place, std::move(point));
    // The iterator is read again after the handler returns, so a handler must not add or remove
    // points.
    changed();
    return static_cast<int>(inserted - points_.begin());
}

void LineSeries::remove(int index) {
    if (index < 0 || index >= count())
        outOfBounds(index);
    points_.erase(points_.begin() + index);
    changed();
}

const ChartPoint& LineSeries::at(int index) const {
    if (index < 0 || index >= count())
        outOfBounds(index);
    return points_[static_cast<std::size_t>(index)];
}

void LineSeries::changed() const {
    if (changed_)
        changed_();
}

} // namespace vlr16
