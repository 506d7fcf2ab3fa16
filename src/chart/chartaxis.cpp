#include "chart/chartaxis.h"

#include <algorithm>
#include <cmath>

namespace vlr16 {

namespace {
constexpr double multipliers[] = {1, 2, 5};
constexpr int maxLabels = 1000;

double span(AxisRange range) {
    const double s = range.maximum - range.minimum;
    return std::isfinite(s) && s > 0 ? s : 0;
}
} // namespace

double axisLabelStep(AxisRange range, double increment, double pixelLength, double minSpacing) {
    const double s = span(range);
    if (s == 0)
        return 1;
    // Without a usable increment the steps start at a power of ten.
    double base = std::isfinite(increment) && increment > 0
                      ? increment
                      : std::pow(10.0, std::floor(std::log10(s / maxLabels)));
    const double pixels = std::isfinite(pixelLength) && pixelLength > 0 ? pixelLength : 0;
    const double spacing = std::isfinite(minSpacing) && minSpacing > 0 ? minSpacing : 1;
    for (;;) {
        for (double m : multipliers) {
            const double step = base * m;
            if (s / step > maxLabels) // never more than a thousand labels
                continue;
            if (step / s * pixels >= spacing || step >= s)
                return step;
        }
        base *= 10;
    }
}

std::vector<double> axisLabelValues(AxisRange range, double step) {
    std::vector<double> values;
    const double s = span(range);
    if (s == 0 || !(step > 0) || !std::isfinite(step)) {
        values.push_back(range.minimum);
        return values;
    }
    // A small tolerance keeps the maximum when the range is a multiple of the step.
    const double last = std::floor(s / step + 1e-9);
    const int count = static_cast<int>(std::min(last, static_cast<double>(maxLabels))) + 1;
    values.reserve(static_cast<std::size_t>(count));
    for (int k = 0; k < count; ++k)
        values.push_back(range.minimum + k * step);
    return values;
}

QString axisLabelText(double value, double step, QChar decimalSeparator) {
    int decimals = 0;
    if (step > 0 && step < 1 && std::isfinite(step))
        decimals = std::min(15, static_cast<int>(std::ceil(-std::log10(step) - 1e-9)));
    if (std::abs(value) < step * 1e-9)
        value = 0; // no "-0" for a sum that lands just below zero
    QString text = QString::number(value, 'f', decimals);
    if (decimals > 0) {
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(u'.'))
            text.chop(1);
    }
    text.replace(u'.', decimalSeparator);
    return text;
}

} // namespace vlr16
