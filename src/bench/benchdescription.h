#pragma once
// The bench description: the component values and voltages of the laboratory bench,
// read from LR16ElRab.json in the data folder.
#include "core/s2positions.h"

#include <QByteArray>
#include <QString>
#include <array>

namespace vlr16::bench {

struct BenchDescription {
    double supplyKilovolts = 3.0;    // rectifier output
    double permissibleVolts = 42.0;  // Uдоп: the stopwatch stops here
    double outputMicrofarads = 10.0; // Cф: the output capacitor (C of the Г filter, C2 of the П)
    double inputMicrofarads = 4.7;   // C1: added at the filter input by S3
    double chokeHenries = 5.0;       // L
    double chokeOhms = 100.0;        // resistance of the choke's winding
    // The resistor of each position of S2, the first position's first.
    std::array<double, kS2PositionCount> resistorKiloohms = kDeliveredResistorKiloohms;
    double leakSeconds = 36000.0; // time constant of the slow leak of a held charge
};

// The largest description file that is read.
inline constexpr qint64 kMaxDescriptionBytes = 64 * 1024;

// The file name in the data folder.
QString descriptionFileName();

// Parses a description; a malformed or invalid one throws vlr16::Failure with a text that
// names `fileName` and the reason (line and column of a JSON error; the key and the
// allowed range of a bad value).
BenchDescription parseBenchDescription(const QByteArray& json, const QString& fileName);

// Reads and parses a description file; a missing or unreadable file throws as well.
BenchDescription loadBenchDescription(const QString& path);

} // namespace vlr16::bench
