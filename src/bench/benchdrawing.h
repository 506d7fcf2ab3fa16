#pragma once
// Drawing the bench's equipment in stage coordinates: its colours and fonts, the panels, the
// displays, switches, buttons and lamps, the plates and the glow around a suggested control.
#include "bench/benchscene.h"

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QString>

class QPainter;

namespace vlr16::bench {

// The bench's colours: its panels, the ink of its markings, the schematic's wires (live, dead,
// carrying the current), the lamps and the displays' digits.
inline const QColor kPanel{214, 218, 222};
inline const QColor kPanelEdge{96, 104, 112};
inline const QColor kInk{24, 28, 36};
inline const QColor kLive{220, 30, 30};
inline const QColor kDead{120, 124, 130};
inline const QColor kCurrent{255, 140, 0};
inline const QColor kLampOn{40, 220, 60};
inline const QColor kLampOff{50, 70, 50};
inline const QColor kDigits{255, 60, 40};

// The bench's markings: DejaVu Sans, or DejaVu Sans Mono for the displays' digits.
QFont font(int pixels, bool bold = true, bool mono = false);

// A panel with its title at the top.
void panel(QPainter& p, const QRectF& r, const QString& title);
// The face of a digital display: the only part of the picture that changes from frame to
// frame while the bench animates.
void displayFace(QPainter& p, const QRectF& r, const QString& text, bool lit);
void displayCaption(QPainter& p, const QRectF& r, const QString& caption);
void lamp(QPainter& p, QPointF c, bool on);
void rocker(QPainter& p, const QRectF& r, const QString& label, bool on);
void lever(QPainter& p, const QRectF& r, const QString& label, bool on, const BenchWords& words);
void pushButton(QPainter& p, const QRectF& r, const QString& label, const QColor& face, bool down,
                const QColor& text = Qt::white);
void plate(QPainter& p, const QRectF& r, const QString& text);
void glow(QPainter& p, const QRectF& r);

} // namespace vlr16::bench
