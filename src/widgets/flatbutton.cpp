/*
 * Draws and runs a push button whose look is worked out afresh at each paint. Mouse and
 * enabled-state events change two flags, hover and held, and ask for a repaint; look() turns them
 * into one of four looks, and paintLook() lays down the face, then the glyph, then the caption. A
 * mouse release inside and the working keys both end in the clicked signal, which runs the stored
 * action through guarded(), so its failure ends in the error box.
 */
#include "widgets/flatbutton.h"

#include "widgets/dialogs.h"
#include "widgets/focusmark.h"
#include "widgets/look.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <vector>

namespace vlr16 {

FlatButton::FlatButton(QWidget* parent) : QAbstractButton(parent) {
    setFocusPolicy(Qt::TabFocus);
    watchFocusMarks();
    setMouseTracking(true);
    setKind(Kind::Arrow);
    // The action is looked up at the click, so setAction() may come later or replace it.
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (action_)
            guarded(action_, window());
    });
}

FlatButton::FlatButton(QWidget* parent, const QString& name, Kind kind, QPoint pos)
    : FlatButton(parent) {
    setObjectName(name);
    setKind(kind);
    const QSize size = kind == Kind::Arrow    ? QSize(41, 30)
                       : kind == Kind::Corner ? QSize(25, 23)
                                              : QSize(473, 35);
    setGeometry(QRect(pos, size));
}

// The ramps run from light_ at the top and bottom to the face colour where they meet; hot_ and
// down_ are that face colour under the pointer and when pressed. Only the menu kind sets a font.
void FlatButton::setKind(Kind kind) {
    kind_ = kind;
    switch (kind) {
    case Kind::Arrow:
        light_ = colours::yellow;
        hot_ = colours::lime;
        down_ = colours::yellow;
        break;
    case Kind::Corner:
        light_ = colours::yellow;
        hot_ = colours::aqua;
        down_ = colours::aqua;
        break;
    case Kind::Menu:
        light_ = colours::paleBlue;
        hot_ = colours::aqua;
        down_ = colours::aqua;
        setFont(headerFont(19));
        break;
    }
    update();
}

void FlatButton::setGlyph(Art art) {
    glyph_ = art;
    update();
}

// Writes the same accessible name as setCaption(), so the later call decides it.
void FlatButton::setHint(const QString& hint) {
    setToolTip(hint);
    setAccessibleName(hint);
}

void FlatButton::setCaption(const QString& caption) {
    setText(caption);
    setAccessibleName(caption);
    update();
}

void FlatButton::setAction(std::function<void()> action) {
    action_ = std::move(action);
}

// The order of the tests is the precedence: a disabled button never looks hot, and a held one
// stays pressed when the pointer is dragged off it.
FlatButton::Look FlatButton::look() const {
    if (!isEnabled())
        return Look::Disabled;
    if (held_ || isDown()) // held by the mouse, or by space
        return Look::Pressed;
    if (hover_)
        return Look::Hot;
    return Look::Normal;
}

namespace {

// The division drops fractions toward zero: from 255 to 0, i = 1 gives 255 - 255 / 31 = 247, and i
// = 31 gives exactly 0.
QColor step(const QColor& from, const QColor& to, int i) {
    auto channel = [i](int a, int b) { return a + (i * (b - a)) / 31; };
    return QColor(channel(from.red(), to.red()), channel(from.green(), to.green()),
                  channel(from.blue(), to.blue()));
}

// 32 bands over rows a..b-1, from one colour to the other; later bands cover earlier ones.
void ramp(QPainter& p, int a, int b, int left, int right, const QColor& from, const QColor& to) {
    if (b <= a)
        return;
    // At least the spacing of the bands, so no row is left out. For a = 2, b = 8 it is 6 / 31 + 1
    // = 1, and several bands fall on one row, the last one showing.
    const int bandHeight = (b - a) / 31 + 1;
    for (int i = 0; i < 32; ++i) {
        const int top = a + (i * (b - a)) / 31;
        const int bottom = std::min(top + bandHeight - 1, b - 1);
        // Band 31 starts at b itself and drops out here, so a ramp stops one step short of its end
        // colour; in faceImage() the second ramp opens with the full face colour on that row.
        if (bottom < top)
            continue;
        p.fillRect(QRect(QPoint(left, top), QPoint(right, bottom)), step(from, to, i));
    }
}

} // namespace

// A 16 x 16 glyph on a 41 x 30 button stands at (12, 7), and at (13, 8) when pressed.
QPoint FlatButton::glyphOrigin(QSize button, QSize glyph, bool pressed) {
    const int shift = pressed ? 1 : 0;
    return {(button.width() - glyph.width()) / 2 + shift,
            (button.height() - glyph.height()) / 2 + shift};
}

// Adds no ellipsis, and returns an empty caption when not even one character fits.
QString FlatButton::fittedCaption(const QFontMetrics& metrics, QString caption, int buttonWidth) {
    while (!caption.isEmpty() && metrics.horizontalAdvance(caption) > buttonWidth - 8)
        caption.chop(1);
    return caption;
}

QImage FlatButton::faceImage(Look look) const {
    const int w = width();
    const int h = height();
    const bool pressed = look == Look::Pressed;
    const QColor own = palette().color(QPalette::Button);
    const QColor face = look == Look::Hot ? hot_ : pressed ? down_ : own;
    const int meet = h / 4 + (pressed ? 1 : 0);
    const QColor& shadow = colours::blue; // the inner line pressed, and the outline

    // At least 1 x 1, since a QImage without pixels cannot be painted on. The format has the
    // 32-bit pixels that blockScaled() reads.
    QImage image(std::max(w, 1), std::max(h, 1), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    ramp(p, 2, meet, 2, w - 3, light_, face);
    ramp(p, meet, h - 1, 2, w - 3, face, light_);

    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(pressed ? shadow : face, 0));
    p.drawRect(QRect(1, 1, w - 3, h - 3));
    p.setPen(QPen(shadow, 0));
    p.drawRoundedRect(QRect(0, 0, w - 1, h - 1), 3, 3);
    return image;
}

namespace {

// The device pixel edges of a run of logical pixels: logical pixel k covers device pixels
// edges[k] to edges[k + 1] - 1, at least one of them when the scale is 1 or more.
std::vector<int> deviceEdges(int count, double scale, double offset) {
    // One entry more than there are pixels, for the far edge. At scale 1.5 and offset 0 the edges
    // are 0, 2, 3, 5, 6: blocks 2, 1, 2, 1 wide that join without gap or overlap.
    std::vector<int> edges(std::size_t(count) + 1);
    for (int k = 0; k <= count; ++k)
        edges[std::size_t(k)] = int(std::lround(k * scale + offset));
    return edges;
}

// The image enlarged so that each of its pixels fills the whole block of device pixels
// between its edges.
QImage blockScaled(const QImage& source, const std::vector<int>& xs, const std::vector<int>& ys) {
    // The edges are device positions but the image starts at zero, so the first edge is subtracted
    // from each index.
    QImage out(xs.back() - xs.front(), ys.back() - ys.front(), source.format());
    for (int y = 0; y + 1 < int(ys.size()); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        for (int dy = ys[std::size_t(y)]; dy < ys[std::size_t(y) + 1]; ++dy) {
            auto* row = reinterpret_cast<QRgb*>(out.scanLine(dy - ys.front()));
            for (int x = 0; x + 1 < int(xs.size()); ++x)
                for (int dx = xs[std::size_t(x)]; dx < xs[std::size_t(x) + 1]; ++dx)
                    row[dx - xs.front()] = in[x];
        }
    }
    return out;
}

} // namespace

void FlatButton::paintLook(QPainter& p, Look look) const {
    const int w = width();
    const int h = height();
    const bool pressed = look == Look::Pressed;
    const int shift = pressed ? 1 : 0;
    const QImage face = faceImage(look);
    const QPoint glyphAt = glyph_ ? glyphOrigin(size(), artSize(*glyph_), pressed) : QPoint();

    // Where the painter maps one logical pixel to one device pixel, the face is drawn as it
    // is. Otherwise each logical pixel becomes a whole block of device pixels, and the glyph
    // stands on the grid, inside the outline.
    const QTransform toDevice = p.deviceTransform();
    const bool oneToOne = toDevice.type() <= QTransform::TxTranslate &&
                          toDevice.dx() == std::round(toDevice.dx()) &&
                          toDevice.dy() == std::round(toDevice.dy());
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    // Blocks need sides parallel to the axes, so a turned or sheared painter gets the plain image;
    // so does a button under 3 pixels either way, which has no room inside its outline for the
    // glyph's clip.
    if (oneToOne || toDevice.type() > QTransform::TxScale || !toDevice.isInvertible() || w < 3 ||
        h < 3) {
        p.drawImage(0, 0, face);
        p.setClipRect(QRect(0, 0, w, h));
        if (glyph_) {
            const qreal dpr = p.device() ? p.device()->devicePixelRatioF() : 1.0;
            p.drawPixmap(glyphAt, renderArt(*glyph_, artSize(*glyph_), dpr));
        }
    } else {
        const auto xs = deviceEdges(w, toDevice.m11(), toDevice.dx());
        const auto ys = deviceEdges(h, toDevice.m22(), toDevice.dy());
        const QTransform fromDevice = toDevice.inverted();
        p.save();
        // The inverse stands first in the product and so cancels the painter's whole mapping.
        p.setWorldTransform(fromDevice * p.worldTransform()); // device pixels from here on
        p.drawImage(QPoint(xs.front(), ys.front()), blockScaled(face, xs, ys));
        p.setClipRect(QRect(QPoint(xs[1], ys[1]),
                            QPoint(xs[std::size_t(w) - 1] - 1, ys[std::size_t(h) - 1] - 1)));
        if (glyph_) {
            const double scale = toDevice.m11();
            QPixmap picture = renderArt(*glyph_, artSize(*glyph_), scale);
            // At ratio 1 a pixel of the picture fills one device pixel; another ratio would scale
            // it again here.
            picture.setDevicePixelRatio(1.0);
            p.drawPixmap(toDevice.map(QPointF(glyphAt)).toPoint(), picture);
        }
        p.restore();
        // Logical coordinates again: the caption is clipped to the snapped face, whose edges can
        // lie a fraction off the widget's own.
        p.setClipRect(fromDevice.mapRect(
            QRectF(QPointF(xs.front(), ys.front()), QPointF(xs.back(), ys.back()))));
    }
    if (!text().isEmpty()) {
        const QFontMetrics fm(font());
        const QString caption = fittedCaption(fm, text(), w);
        p.setFont(font());
        p.setPen(look == Look::Disabled ? colours::gray : colours::red);
        const int top = (h - fm.height()) / 2 + shift;
        const int left = 4 + (w - 8 - fm.horizontalAdvance(caption)) / 2 + shift;
        p.setRenderHint(QPainter::TextAntialiasing);
        p.drawText(left, top + fm.ascent(), caption);
    }
    p.restore();
}

void FlatButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    paintLook(p, look());
    if (showsFocusMark(this))
        drawFocusMark(p, rect().adjusted(3, 3, -3, -3));
}

void FlatButton::keyPressEvent(QKeyEvent* event) {
    if (!clickedByKey(this, event))
        QAbstractButton::keyPressEvent(event);
}

void FlatButton::enterEvent(QEnterEvent* event) {
    hover_ = true;
    update();
    QAbstractButton::enterEvent(event);
}

void FlatButton::leaveEvent(QEvent* event) {
    hover_ = false;
    update();
    QAbstractButton::leaveEvent(event);
}

void FlatButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !isEnabled()) {
        event->ignore();
        return;
    }
    // The base class is not told of the press, so isDown() stays false and this flag alone carries
    // the pressed look.
    held_ = true;
    update();
    event->accept();
}

void FlatButton::mouseMoveEvent(QMouseEvent* event) {
    const bool inside = rect().contains(event->position().toPoint());
    if (inside != hover_) {
        hover_ = inside;
        update();
    }
    event->accept();
}

void FlatButton::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !held_) {
        event->ignore();
        return;
    }
    const bool inside = rect().contains(event->position().toPoint());
    event->accept();
    // By the time click() emits clicked it has reset isDown(), so held_ must stay set until it
    // returns.
    if (inside)
        click(); // the action runs while the button still shows pressed
    held_ = false;
    // The pointer may have left while the action ran, so `inside` alone is not enough.
    hover_ = inside && underMouse();
    update();
}

void FlatButton::changeEvent(QEvent* event) {
    // Without this, a button disabled while held would look pressed when enabled again.
    if (event->type() == QEvent::EnabledChange && !isEnabled()) {
        held_ = false;
        hover_ = false;
    }
    QAbstractButton::changeEvent(event);
    update();
}

} // namespace vlr16
