#pragma once
// The schematic under the bench: its wires, contacts, capacitors, markings, rectifier, choke
// and voltmeter from a table in drawing order, each coloured by a signal of the circuit's
// state, then S2's resistors, its blade and the return rail.
#include "bench/benchscene.h"

class QPainter;

namespace vlr16::bench {

// Draws the schematic in its box (kSchematic) in the bench's state.
void paintSchematic(QPainter& p, const BenchModel& m, const BenchWords& words);

} // namespace vlr16::bench
