/*
 * Shows one line of text in a widget sized to it. setCaption() measures with the current font and
 * resizes, so the font has to be set first, and setPixelHeight() runs it again; painting bypasses
 * QLabel's own layout and puts the baseline one ascent below the top.
 */
#include "widgets/headerlabel.h"

#include "widgets/look.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace vlr16 {

HeaderLabel::HeaderLabel(QWidget* parent) : QLabel(parent) {
    setFont(headerFont(19));
    setTextColour(this, colours::blue);
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
}

HeaderLabel::HeaderLabel(QWidget* parent, const QString& name, QPoint pos, int pixelHeight,
                         const QColor& colour, const QString& caption)
    : HeaderLabel(parent) {
    setObjectName(name);
    setFont(headerFont(pixelHeight));
    setColour(colour);
    move(pos);
    setCaption(caption);
}

void HeaderLabel::setPixelHeight(int pixelHeight) {
    setFont(headerFont(pixelHeight));
    setCaption(text());
}

void HeaderLabel::setColour(const QColor& colour) {
    setTextColour(this, colour);
}

void HeaderLabel::setCaption(const QString& caption) {
    setText(caption);
    // The box is exactly the text: its advance and the font's full cell height
    // (ascent plus descent, rounded up as the system's text metrics do).
    const QFontMetricsF fm(font());
    // An advance of 102.3 gives a width of 103. An empty caption still gets width 1 and the full
    // height.
    resize(std::max(1, static_cast<int>(std::ceil(fm.horizontalAdvance(caption)))),
           static_cast<int>(std::ceil(fm.ascent() + fm.descent())));
    setAccessibleName(caption);
}

void HeaderLabel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(font());
    p.setPen(palette().color(QPalette::WindowText));
    // drawText() takes the baseline, not the top, hence the ascent.
    p.drawText(0, QFontMetrics(font()).ascent(), text());
}

} // namespace vlr16
