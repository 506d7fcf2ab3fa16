#include "widgets/panel.h"

#include <QPainter>

namespace vlr16 {

Panel::Panel(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus); // a focus target only when the program gives it the focus
}

Panel::Panel(QWidget* parent, const QString& name, const QRect& geometry, const QColor& colour)
    : Panel(parent) {
    colour_ = colour;
    setObjectName(name);
    setGeometry(geometry);
    setAccessibleName(name);
}

void Panel::setColour(const QColor& colour) {
    colour_ = colour;
    update();
}

void Panel::followInTabOrder(QWidget* previous) {
    const Qt::FocusPolicy policy = focusPolicy();
    setFocusPolicy(Qt::ClickFocus); // Qt orders only widgets that take the focus
    QWidget::setTabOrder(previous, this);
    setFocusPolicy(policy);
}

void Panel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), colour_);
}

} // namespace vlr16
