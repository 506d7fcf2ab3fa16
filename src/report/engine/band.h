#pragma once
// The document model: bands holding framed labels and stretched pictures at fixed places.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <deque>
#include <optional>
#include <variant>
#include <vector>

namespace vlr16::report {

class PageDrawing;

// The frame edges a label may draw.
enum Frame : unsigned { NoFrame = 0, FrameLeft = 1, FrameTop = 2, FrameRight = 4, FrameBottom = 8 };

// A font of a pixel character height.
QFont pixelFont(const QString& family, int pixelHeight, bool bold);

// Breaks text into lines no wider than width, between words; blanks at a break are dropped,
// blanks at the start of the text are kept. A word longer than the width stays whole.
QStringList wrapText(const QString& text, const QFont& font, qreal width);

class Label {
public:
    struct Design {
        QPoint pos;
        QSize size;
        bool autosize = false;
        bool wordWrap = false;
        unsigned frames = NoFrame;
        QFont font;
        QString text;
    };
    explicit Label(Design design);

    QRect box() const { return {d_.pos, d_.size}; }
    const QString& text() const { return d_.text; }
    const QFont& font() const { return d_.font; }

    // Sets the text; an autosized label takes its text's size at once, keeping its left
    // and top edges (a text of blanks only leaves the size as it was).
    void setText(const QString& text);
    void moveLeftEdge(int x) { d_.pos.setX(x); }

    // Draws the label at its box moved by origin, cut to clip (the band's rectangle).
    void draw(PageDrawing& page, QPoint origin, const QRect& clip) const;

private:
    // The text's lines and where they start, measured once per text and box.
    struct Layout {
        QSize inner;
        std::vector<QPointF> origins; // base line starts, relative to the inner box
        std::vector<QRect> extents;   // each line's box, relative to the inner box
        QStringList lines;
    };
    const Layout& layout(QSize inner) const;

    Design d_;
    mutable std::optional<Layout> layout_;
};

class Picture {
public:
    Picture(QPoint pos, QSize size) : box_(pos, size) {}
    QRect box() const { return box_; }
    void setImage(QImage image) { image_ = std::move(image); }
    // Draws the image stretched over the box exactly.
    void draw(PageDrawing& page, QPoint origin, const QRect& clip) const;

private:
    QRect box_;
    QImage image_;
};

class Band {
public:
    // The name stands for the band in the pages' placements.
    Band(QString name, QSize size) : name_(std::move(name)), size_(size) {}

    const QString& name() const { return name_; }
    QSize size() const { return size_; }
    int height() const { return size_.height(); }

    // Elements draw in the order they were added; later ones cover earlier ones.
    Label& addLabel(Label::Design design);
    Picture& addPicture(QPoint pos, QSize size);

    // White background, then the elements, nothing outside the band's rectangle.
    void draw(PageDrawing& page, QPoint topLeft) const;

private:
    QString name_;
    QSize size_;
    std::deque<std::variant<Label, Picture>> elements_; // stable references
};

} // namespace vlr16::report
