#pragma once
// The report's page: A4 measured in the screen's pixels, no margins.
#include <QSize>

namespace vlr16::report {

enum class Orientation { Portrait, Landscape };

// Rounds to the nearest whole number, a half going to the even neighbour.
int roundHalfEven(double value);

// A4 in screen pixels: width = ppiX x 210 x 0.03937 and height = ppiY x 297 x 0.03937,
// each rounded half-to-even; the two are swapped in landscape.
QSize a4PageSize(int ppiX, int ppiY, Orientation orientation);

// Scales a design value (pixels at 96 per inch) to the screen's pixels per inch, rounding
// half away from zero like a multiply-then-divide of the platform.
int scaleToPpi(int value, int ppi);

} // namespace vlr16::report
