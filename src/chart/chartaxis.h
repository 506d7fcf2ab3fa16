#pragma once
// A fixed-range value axis: its label step and label texts.
#include <QChar>
#include <QString>
#include <vector>

namespace vlr16 {

struct AxisRange {
    double minimum = 0;
    double maximum = 1;
};

// The step between two labels of an axis of a fixed range drawn over pixelLength pixels:
// the smallest of increment x 1, 2, 5, 10, 20, 50, ... whose labels lie at least
// minSpacing pixels apart. A step never exceeds the range unless one label is all that fits.
double axisLabelStep(AxisRange range, double increment, double pixelLength, double minSpacing);

// The label values from the minimum up to the maximum, every step.
std::vector<double> axisLabelValues(AxisRange range, double step);

// A label's text: as many decimals as the step needs, trailing zeros dropped.
QString axisLabelText(double value, double step, QChar decimalSeparator);

} // namespace vlr16
