/*
 * Gives a label its defaults, blue 16-pixel text wrapping from the top left, which the setters
 * replace.
 */
#include "widgets/plainlabel.h"

#include "widgets/look.h"

namespace vlr16 {

PlainLabel::PlainLabel(QWidget* parent) : QLabel(parent) {
    setFont(headerFont(16));
    setTextColour(this, colours::blue);
    setAutoFillBackground(false);
    setAttribute(Qt::WA_TranslucentBackground);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void PlainLabel::setPixelHeight(int pixelHeight) {
    // Replaces the whole font, so italics set elsewhere would be lost.
    setFont(headerFont(pixelHeight));
}

void PlainLabel::setColour(const QColor& colour) {
    setTextColour(this, colour);
}

} // namespace vlr16
