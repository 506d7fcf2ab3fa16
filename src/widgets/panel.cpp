/*
 * Fills the whole widget with one stored colour and schedules a repaint when it is replaced.
 */
#include "widgets/panel.h"

#include <QPainter>

namespace vlr16 {

Panel::Panel(QWidget* parent, const QString& name, const QRect& geometry, const QColor& colour)
    : Panel(parent) {
    // Replaces the lime left by the delegated constructor.
    colour_ = colour;
    setObjectName(name);
    setGeometry(geometry);
    setAccessibleName(name);
}

void Panel::setColour(const QColor& colour) {
    colour_ = colour;
    update();
}

void Panel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), colour_);
}

} // namespace vlr16
