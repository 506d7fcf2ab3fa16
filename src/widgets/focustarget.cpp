#include "widgets/focustarget.h"

namespace vlr16 {

FocusTarget::FocusTarget(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus); // the focus only when the program gives it
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void FocusTarget::followInTabOrder(QWidget* previous) {
    const Qt::FocusPolicy policy = focusPolicy();
    setFocusPolicy(Qt::ClickFocus); // Qt orders only widgets that take the focus
    QWidget::setTabOrder(previous, this);
    setFocusPolicy(policy);
}

} // namespace vlr16
