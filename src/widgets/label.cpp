/*
 * Shows text either as a caption with a fitted box or as ordinary QLabel text in a box set from
 * outside. The first setCaption() switches the label to a caption, and nothing here switches it
 * back; the flag then decides how a new height and a paint are handled.
 */
#include "widgets/label.h"

#include "widgets/look.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace vlr16 {

Label::Label(QWidget* parent) : QLabel(parent) {
    setFont(headerFont(16));
    setTextColour(this, colours::blue);
    setAutoFillBackground(false);
    setAttribute(Qt::WA_TranslucentBackground);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

Label::Label(QWidget* parent, const QString& name, QPoint pos, int pixelHeight,
             const QColor& colour, const QString& caption)
    : Label(parent) {
    setObjectName(name);
    setFont(headerFont(pixelHeight));
    setColour(colour);
    move(pos);
    setCaption(caption);
}

void Label::setPixelHeight(int pixelHeight) {
    setFont(headerFont(pixelHeight));
    // Only a caption is measured again; other text keeps its box and wraps anew inside it.
    if (isCaption_)
        setCaption(text());
}

void Label::setColour(const QColor& colour) {
    setTextColour(this, colour);
}

void Label::setCaption(const QString& caption) {
    isCaption_ = true;
    // A caption is measured and drawn as one line, so the wrapping set by the constructor has to
    // go.
    setWordWrap(false);
    setText(caption);
    // The box is exactly the text: its advance and the font's full cell height
    // (ascent plus descent, rounded up as the system's text metrics do).
    const QFontMetricsF fm(font());
    resize(std::max(1, static_cast<int>(std::ceil(fm.horizontalAdvance(caption)))),
           static_cast<int>(std::ceil(fm.ascent() + fm.descent())));
    setAccessibleName(caption);
}

void Label::paintEvent(QPaintEvent* event) {
    if (!isCaption_) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter p(this);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(font());
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(0, QFontMetrics(font()).ascent(), text());
}

void shrinkToFit(Label& label, int smallestPixelHeight,
                 const std::function<bool(const Label&)>& fits) {
    // From 19 with a smallest height of 16, a label that never fits goes to 18, 17, 16 and stops;
    // `fits` is not asked at 16, so the result may still not fit.
    while (label.pixelHeight() > smallestPixelHeight && !fits(label))
        label.setPixelHeight(label.pixelHeight() - 1);
}

} // namespace vlr16
