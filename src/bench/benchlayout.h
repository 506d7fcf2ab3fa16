#pragma once
// The layout of the bench's picture on its stage: the boxes of the panels, displays and
// plates, the controls by what they do and the positions of S2.
#include "bench/benchmodel.h"

#include <QRectF>
#include <QString>
#include <array>
#include <cstddef>
#include <vector>

namespace vlr16::bench {

// The stage of the scene when no zoom rectangle is set.
inline const QRectF kSceneFrame{0.0, 0.0, 940.0, 690.0};

// The stage: the universal block and the bench above the schematic and the two plates.
constexpr QRectF kUniversalBlock{168, 143, 214, 196};
constexpr QRectF kBench{392, 143, 380, 196};
constexpr QRectF kSchematic{168, 347, 604, 134};
constexpr QRectF kCapacitancePlate{168, 489, 296, 40};
constexpr QRectF kPermissiblePlate{476, 489, 296, 40};
constexpr QRectF kStopwatch{182, 170, 186, 58};
constexpr QRectF kVoltmeter{498, 166, 168, 62};

struct ControlPlace {
    Control control;
    QRectF rect;      // on the stage
    const char* name; // object name; in the translation (context "Bench") its accessible name;
                      // in the names of a position of S2, "%1" stands for the position
    bool checkable;   // a switch that stays on or off
};

// The switch S2 under its caption: a button per position in a row, each with the value of its
// resistor under it; in the schematic, a resistor per position in a row. Each row goes right
// from its first place by its pitch.
constexpr QRectF kS2Caption{552, 256, 140, 14};
constexpr QRectF kS2FirstButton{552, 274, 44, 58};
constexpr double kS2ButtonPitch = 46;
constexpr double kS2FirstResistorX = 610; // the resistor's axis
constexpr double kS2ResistorPitch = 56;

struct S2Place {
    int position = 0; // 1..kS2PositionCount
    QRectF button;
    double resistorX = 0;
};

constexpr std::array<S2Place, kS2PositionCount> kS2Places = [] {
    std::array<S2Place, kS2PositionCount> places{};
    for (int i = 0; i < kS2PositionCount; ++i)
        places[std::size_t(i)] = {i + 1, kS2FirstButton.translated(i * kS2ButtonPitch, 0),
                                  kS2FirstResistorX + i * kS2ResistorPitch};
    return places;
}();

inline const S2Place& s2Place(int position) {
    return kS2Places[std::size_t(position - 1)];
}

QString controlObjectName(const ControlPlace& place);
QString controlName(const ControlPlace& place); // the accessible name

// The controls, in keyboard order (that of Control).
const std::vector<ControlPlace>& controlPlaces();
QRectF placeOf(Control control);

// The readouts' places on the stage.
QRectF stopwatchPlace();
QRectF voltmeterPlace();

} // namespace vlr16::bench
