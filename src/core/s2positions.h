#pragma once
// The bench's switch S2 connects one discharge resistor per position. The bench, its
// description file, the readings typed on the practical screen, the graphs and the report have
// a place for each position.
#include <array>

namespace vlr16 {

// The number of positions of S2; they are numbered from 1.
inline constexpr int kS2PositionCount = 3;

// The resistors of the positions of S2 on the bench as delivered, in kiloohms, the first
// position's first: the bench's description in the data folder gives the lab's own.
inline constexpr std::array kDeliveredResistorKiloohms{20.0, 33.0, 47.0};
static_assert(kDeliveredResistorKiloohms.size() == kS2PositionCount,
              "a resistor for each position of S2");

} // namespace vlr16
