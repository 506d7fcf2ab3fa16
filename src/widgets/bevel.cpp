/*
 * Maps each bevel shape to a sunken QFrame style with a line width of 1.
 */
#include "widgets/bevel.h"

namespace vlr16 {

Bevel::Bevel(QWidget* parent) : QFrame(parent) {
    setShape(shape_);
    setLineWidth(1);
    // Clicks reach whatever lies beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Bevel::setShape(Shape shape) {
    shape_ = shape;
    setFrameStyle((shape == Shape::EtchedFrame ? QFrame::Box : QFrame::Panel) | QFrame::Sunken);
}

} // namespace vlr16
