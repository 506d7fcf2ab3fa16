/*
 * Records fills, texts and images in page pixels and later plays them back in the same order, so
 * later commands paint over earlier ones. Empty rectangles, empty texts and null images are
 * dropped while recording, so replay() needs no such checks of its own. Playback maps the page
 * onto the target and leaves the painter's state as it was.
 */
#include "report/engine/drawing.h"

#include <QPainter>
#include <QRectF>
#include <QTransform>
#include <algorithm>

namespace vlr16::report {

void PageDrawing::fill(const QRect& rect, const QColor& colour) {
    if (!rect.isEmpty())
        commands_.emplace_back(FillCommand{rect, colour});
}

void PageDrawing::text(QPointF baseline, const QString& text, const QFont& font,
                       const QColor& colour, const QRect& clip, bool needsClip) {
    if (!text.isEmpty() && !clip.isEmpty())
        commands_.emplace_back(TextCommand{baseline, text, font, colour, clip, needsClip});
}

void PageDrawing::image(const QRect& target, const QImage& image, const QRect& clip) {
    if (!image.isNull() && !target.isEmpty() && !clip.isEmpty())
        commands_.emplace_back(ImageCommand{target, image, clip});
}

namespace {

// Joins the lambdas into one object whose call operators std::visit chooses from by command type;
// a command type without a matching lambda does not compile.
template <class... F> struct Overloaded : F... { using F::operator()...; };
template <class... F> Overloaded(F...) -> Overloaded<F...>;

} // namespace

void PageDrawing::replay(QPainter& painter, const QRectF& target) const {
    // An empty page would make the scale below divide by zero.
    if (size_.isEmpty() || target.isEmpty())
        return;
    painter.save();
    const QTransform outer = painter.worldTransform();
    QTransform toPage;
    // The scale acts on a point before the shift, although it is written second: with a page 600
    // wide and a target 300 wide at left 100, x = 400 becomes 300.
    toPage.translate(target.left(), target.top());
    toPage.scale(target.width() / size_.width(), target.height() / size_.height());
    // Qt applies the left factor first: page to target, then target to device.
    const QTransform full = toPage * outer;
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);

    for (const DrawCommand& command : commands_) {
        std::visit(Overloaded{
                       [&](const FillCommand& c) {
                           // Filled in device coordinates, at least one device pixel thick.
                           QRectF device = full.mapRect(QRectF(c.rect));
                           // At a scale of 0.4 a frame strip of 1 by 22 maps to 0.4 by 8.8 and is
                           // widened to 1 by 8.8.
                           if (device.width() < 1.0)
                               device.setWidth(1.0);
                           if (device.height() < 1.0)
                               device.setHeight(1.0);
                           painter.setClipping(false);
                           // The rectangle is already in device coordinates, so a transform left
                           // in place would be applied twice. Text and images therefore set theirs
                           // again.
                           painter.setWorldTransform(QTransform());
                           painter.fillRect(device, c.colour);
                       },
                       [&](const TextCommand& c) {
                           painter.setWorldTransform(full);
                           // The clip is in page pixels, so it is set only after the page
                           // transform.
                           if (c.needsClip)
                               painter.setClipRect(c.clip);
                           painter.setFont(c.font);
                           painter.setPen(c.colour);
                           painter.drawText(c.baseline, c.text);
                           painter.setClipping(false);
                       },
                       [&](const ImageCommand& c) {
                           painter.setWorldTransform(full);
                           painter.setClipRect(c.clip);
                           painter.drawImage(QRectF(c.target), c.image);
                           painter.setClipping(false);
                       },
                   },
                   command);
    }
    painter.restore();
}

} // namespace vlr16::report
