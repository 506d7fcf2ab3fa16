/*
 * Computes the report's page size in pixels and scales design values, with two rules for halves:
 * to the even neighbour for page sides, away from zero for scaled values.
 */
#include "report/engine/pagegeometry.h"

#include <cmath>

namespace vlr16::report {

int roundHalfEven(double value) {
    const double lower = std::floor(value);
    const double fraction = value - lower;
    if (fraction > 0.5)
        return static_cast<int>(lower) + 1;
    if (fraction < 0.5)
        return static_cast<int>(lower);
    const auto even = static_cast<long long>(lower);
    return static_cast<int>(even % 2 == 0 ? even : even + 1);
}

QSize a4PageSize(int ppiX, int ppiY, Orientation orientation) {
    constexpr double inchesPerMillimetre = 0.03937;
    const int width = roundHalfEven(ppiX * 210 * inchesPerMillimetre);
    const int height = roundHalfEven(ppiY * 297 * inchesPerMillimetre);
    return orientation == Orientation::Portrait ? QSize(width, height) : QSize(height, width);
}

int scaleToPpi(int value, int ppi) {
    if (ppi == 96)
        return value;
    const long long product = static_cast<long long>(value) * ppi;
    // The added half takes the product's sign because the division truncates toward zero: at 120
    // ppi, 10 gives 1248 / 96 = 13 and -10 gives -13.
    const long long half = product >= 0 ? 48 : -48;
    return static_cast<int>((product + half) / 96);
}

} // namespace vlr16::report
