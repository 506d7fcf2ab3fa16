#pragma once
// The bench's switch S2 connects one discharge resistor per position. The bench, its
// description file, the readings typed on the practical screen, the graphs and the report have
// a place for each position.

namespace vlr16 {

// The number of positions of S2; they are numbered from 1.
inline constexpr int kS2PositionCount = 3;

} // namespace vlr16
