#pragma once
// The bench's picture: the layout of its controls on the stage and the drawing of one frame.
#include "bench/benchmodel.h"

#include <QRectF>
#include <QString>
#include <QTransform>
#include <vector>

class QPainter;

namespace vlr16::bench {

// The stage of the scene when no zoom rectangle is set.
inline const QRectF kSceneFrame{0.0, 0.0, 940.0, 690.0};

struct ControlPlace {
    Control control;
    QRectF rect;    // on the stage
    QString name;   // accessible name and label
    bool checkable; // a switch that stays on or off
};

// The controls, in keyboard order.
const std::vector<ControlPlace>& controlPlaces();
QRectF placeOf(Control control);

// The readouts' places on the stage.
QRectF stopwatchPlace();
QRectF voltmeterPlace();

// Maps `stage` whole into `area`, uniformly scaled and centred (show-all).
QTransform showAll(const QRectF& stage, const QRectF& area);

struct FrameOptions {
    Control focused = Control::None;   // drawn with a focus frame
    Control suggested = Control::None; // drawn with a glow: what to operate next
    Control pressed = Control::None;   // a push button held down
};

// Draws one frame of the bench in stage coordinates (the painter carries the mapping).
void paintBench(QPainter& p, const BenchModel& model, const FrameOptions& options);

} // namespace vlr16::bench
