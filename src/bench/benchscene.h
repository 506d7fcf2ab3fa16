#pragma once
// The bench's picture: the words on it and the drawing of one frame, on the stage of its
// layout (bench/benchlayout.h).
#include "bench/benchlayout.h"
#include "bench/benchmodel.h"

#include <QFlags>
#include <QRectF>
#include <QString>
#include <QTransform>

class QPainter;

namespace vlr16::bench {

// The words on the bench in the installed translation's language (context "Bench"): the
// markings of the equipment, the units, the plates and the names of the controls and displays
// for assistive technology; and the decimal separator of every number the bench shows, the one
// the measurement fields read (the user's regional settings), so that a reading is typed as
// it is shown.
struct BenchWords {
    QString universalBlock;
    QString stopwatchCaption; // under the stopwatch display
    QString stopwatchReset;   // under the stopwatch's reset button
    QString stand;
    QString voltmeterCaption;
    QString discharge; // the discharge button and its contact in the schematic
    QString mains1;
    QString mains2;
    QString leverOn;
    QString leverOff;
    QString stopwatch; // the displays' accessible names
    QString voltmeter;
    QString stopwatchOff; // the stopwatch's accessible value while it is dark
    QString bench;        // the whole bench's accessible name
    QString volt;
    QString kilovolt;
    QString kiloohm;
    QString second;
    QString capacitancePlate; // "Cф = %1 мкФ": the output capacitor in microfarads
    QString permissiblePlate; // "Uдоп = %1 В": the permissible voltage in volts
    QChar decimalSeparator = u'.';
};
BenchWords benchWords();

// A number as the bench shows it: QString::number's text with the words' decimal separator.
QString benchNumber(double value, char format, int precision, const BenchWords& words);

// The voltmeter's reading of a voltage, with its unit.
QString voltmeterText(double volts, const BenchWords& words);

// Maps `stage` whole into `area`, uniformly scaled and centred (show-all).
QTransform showAll(const QRectF& stage, const QRectF& area);

struct FrameOptions {
    Control focused = Control::None;   // drawn with a focus frame
    Control suggested = Control::None; // drawn with a glow: what to operate next
    Control pressed = Control::None;   // a push button held down
    const BenchWords* words = nullptr; // the markings; the installed translation's when null
};

// The picture has two layers: everything that changes only when the student acts or a
// lamp or wire changes colour, and the faces of the two displays, which change every frame.
enum class Layer { Static = 1, Readouts = 2 };
Q_DECLARE_FLAGS(Layers, Layer)
Q_DECLARE_OPERATORS_FOR_FLAGS(Layers)

// A key of the static layer: two frames with the same key differ only in the readouts (the
// words are not part of it: a change of words invalidates the layer).
quint64 staticKey(const BenchModel& model, const FrameOptions& options);

// Draws the bench in stage coordinates (the painter carries the mapping); the readouts
// layer goes on top of the static one, which leaves their places empty.
void paintBench(QPainter& p, const BenchModel& model, const FrameOptions& options,
                Layers layers = Layer::Static | Layer::Readouts);

} // namespace vlr16::bench
