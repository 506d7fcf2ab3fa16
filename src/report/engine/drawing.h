#pragma once
// One recorded page: a list of drawing commands in page pixels that replays at any
// scale onto any painter (screen, image, printer, PDF). Text stays text on vector devices.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <QString>
#include <variant>
#include <vector>

class QPainter;
class QRectF;

namespace vlr16::report {

struct FillCommand {
    QRect rect; // already cut to the band
    QColor colour;
};

struct TextCommand {
    QPointF baseline; // left end of the base line
    QString text;
    QFont font; // pixel-sized
    QColor colour;
    QRect clip;            // the box the text may not leave
    bool needsClip = true; // false when the text lies inside clip anyway
};

struct ImageCommand {
    QRect target; // the image is stretched over this box
    QImage image;
    QRect clip;
};

using DrawCommand = std::variant<FillCommand, TextCommand, ImageCommand>;

class PageDrawing {
public:
    explicit PageDrawing(QSize size = {}) : size_(size) {}

    QSize size() const { return size_; }
    const std::vector<DrawCommand>& commands() const { return commands_; }

    void fill(const QRect& rect, const QColor& colour);
    void text(QPointF baseline, const QString& text, const QFont& font, const QColor& colour,
              const QRect& clip, bool needsClip = true);
    void image(const QRect& target, const QImage& image, const QRect& clip);

    // Draws the page stretched over target (in the painter's current coordinates).
    // Filled strips keep at least one device pixel so that thin frame lines never vanish
    // when the page is shown small.
    void replay(QPainter& painter, const QRectF& target) const;

private:
    QSize size_;
    std::vector<DrawCommand> commands_;
};

} // namespace vlr16::report
