/*
 * Lays out and paints one horizontal piece of a report, made of labels and pictures held in one
 * list. Drawing starts at the band, which whitens its rectangle and passes each element its top
 * left corner and that rectangle as the clip. A label breaks its text into lines on the first draw
 * and keeps the result for later draws. Changing the text drops that result and, with autosize on,
 * also changes the label's size, so texts have to be set before the band is drawn.
 */
#include "report/engine/band.h"

#include "report/engine/drawing.h"

#include <QFontMetricsF>
#include <cmath>

namespace vlr16::report {

QFont pixelFont(const QString& family, int pixelHeight, bool bold) {
    QFont font(family);
    // Qt rejects a pixel size of zero or less, so 1 is the smallest passed on.
    font.setPixelSize(pixelHeight > 0 ? pixelHeight : 1);
    font.setBold(bold);
    return font;
}

namespace {

struct TextLine {
    QString text;
    qreal width;
};

// The lines of wrapText with their widths.
std::vector<TextLine> wrapLines(const QString& text, const QFont& font, qreal width) {
    // A line's width is the sum of its pieces' advances (blanks and the word after them).
    const QFontMetricsF metrics(font);
    std::vector<TextLine> lines;
    TextLine current;
    bool lineStarted = false; // the current line holds at least one word (or leading blanks)
    const qsizetype n = text.size();
    qsizetype i = 0;
    // Each pass takes a run of blanks plus the word after it: "ab  cd" gives "ab", then "  cd".
    while (i < n) {
        const qsizetype pieceStart = i;
        while (i < n && text[i] == QLatin1Char(' '))
            ++i;
        const qsizetype wordStart = i;
        while (i < n && text[i] != QLatin1Char(' '))
            ++i;
        const QString word = text.mid(wordStart, i - wordStart);

        if (!lineStarted) {
            // The first line keeps the text's leading blanks; later lines start at a word.
            current.text = lines.empty() ? text.mid(pieceStart, i - pieceStart) : word;
            current.width = metrics.horizontalAdvance(current.text);
            lineStarted = true;
            continue;
        }
        const QString piece = text.mid(pieceStart, i - pieceStart);
        const qreal pieceWidth = metrics.horizontalAdvance(piece);
        // At width 100, a line of 60 and a piece of 45 make 105, so the line is closed and the
        // word starts the next one without its blanks. A word wider than the limit is never split;
        // it gets a line of its own.
        if (current.width + pieceWidth <= width) {
            current.text += piece;
            current.width += pieceWidth;
            continue;
        }
        lines.push_back(current);
        if (word.isEmpty()) { // trailing blanks that do not fit are dropped
            lineStarted = false;
            break;
        }
        current = {word, metrics.horizontalAdvance(word)};
    }
    // False after dropped trailing blanks, as that line is already stored, and for an empty text,
    // which gives no lines.
    if (lineStarted)
        lines.push_back(current);
    return lines;
}

} // namespace

QStringList wrapText(const QString& text, const QFont& font, qreal width) {
    QStringList result;
    for (const TextLine& line : wrapLines(text, font, width))
        result.append(line.text);
    return result;
}

Label::Label(Design design) : d_(std::move(design)) {}

void Label::setText(const QString& text) {
    // The stored layout is matched by size alone, so a new text of the same size would otherwise
    // draw the old lines.
    if (text != d_.text)
        layout_.reset();
    d_.text = text;
    // A blank text keeps the previous size.
    if (!d_.autosize || text.trimmed().isEmpty())
        return;
    const QFontMetricsF metrics(d_.font);
    // One pixel on each side, matching what draw() takes off all four sides when any frame is set.
    const int frameExtra = d_.frames != NoFrame ? 2 : 0;
    d_.size = QSize(static_cast<int>(std::ceil(metrics.horizontalAdvance(text))) + frameExtra,
                    static_cast<int>(std::ceil(metrics.height())) + frameExtra);
}

void Label::draw(PageDrawing& page, QPoint origin, const QRect& clip) const {
    const QRect box = this->box().translated(origin);
    const QRect visible = box & clip;
    if (visible.isEmpty())
        return;
    const QColor ink = Qt::black;
    page.fill(visible, Qt::white);

    if (!d_.text.trimmed().isEmpty()) {
        const QRect inner = d_.frames != NoFrame ? box.adjusted(1, 1, -1, -1) : box;
        const QRect textClip = inner & clip;
        const Layout& lines = layout(inner.size());
        for (qsizetype i = 0; i < lines.lines.size(); ++i) {
            const auto at = static_cast<size_t>(i);
            // A line starting at the left edge has an extent from -1, so it counts as not inside.
            const bool inside = textClip.contains(lines.extents[at].translated(inner.topLeft()));
            page.text(lines.origins[at] + inner.topLeft(), lines.lines[i], d_.font, ink, textClip,
                      !inside);
        }
    }

    // Frames come after the text and so lie over it.
    if (d_.frames & FrameLeft)
        page.fill(QRect(box.left(), box.top(), 1, box.height()) & clip, ink);
    if (d_.frames & FrameTop)
        page.fill(QRect(box.left(), box.top(), box.width(), 1) & clip, ink);
    if (d_.frames & FrameRight)
        page.fill(QRect(box.right(), box.top(), 1, box.height()) & clip, ink);
    if (d_.frames & FrameBottom)
        page.fill(QRect(box.left(), box.bottom(), box.width(), 1) & clip, ink);
}

const Label::Layout& Label::layout(QSize inner) const {
    if (layout_ && layout_->inner == inner)
        return *layout_;
    const QFontMetricsF metrics(d_.font);
    std::vector<TextLine> lines;
    if (d_.wordWrap)
        lines = wrapLines(d_.text, d_.font, inner.width());
    else
        lines.push_back({d_.text, metrics.horizontalAdvance(d_.text)});
    Layout result{inner, {}, {}, {}};
    const int lineHeight = static_cast<int>(std::ceil(metrics.height()));
    qreal top = 0;
    for (const TextLine& line : lines) {
        // With height 30 and lines of 12, tops 0, 12 and 24 stay and 36 is dropped; the third line
        // is cut by the clip when drawn.
        if (top >= inner.height())
            break; // lines below the box are cut off
        const int lineWidth = static_cast<int>(std::ceil(line.width));
        // Centred; a line at least as wide as the box starts at its left edge.
        const int left = lineWidth >= inner.width() ? 0 : (inner.width() - lineWidth) / 2;
        // The origin is on the baseline, hence the ascent.
        result.origins.emplace_back(left, top + metrics.ascent());
        // One pixel of room on either side for glyphs that overhang their advance.
        result.extents.emplace_back(left - 1, static_cast<int>(top), lineWidth + 2, lineHeight);
        result.lines.append(line.text);
        top += metrics.height();
    }
    layout_ = std::move(result);
    return *layout_;
}

void Picture::draw(PageDrawing& page, QPoint origin, const QRect& clip) const {
    page.image(box_.translated(origin), image_, box_.translated(origin) & clip);
}

Label& Band::addLabel(Label::Design design) {
    // The reference is to the stored element, so a later setText() through it changes what the
    // band draws.
    return std::get<Label>(elements_.emplace_back(Label(std::move(design))));
}

Picture& Band::addPicture(QPoint pos, QSize size) {
    return std::get<Picture>(elements_.emplace_back(Picture(pos, size)));
}

void Band::draw(PageDrawing& page, QPoint topLeft) const {
    const QRect rect(topLeft, size_);
    page.fill(rect, Qt::white);
    // Elements are painted in the order they were added; a label whitens its box first and covers
    // earlier ones beneath it.
    for (const auto& element : elements_)
        std::visit([&](const auto& e) { e.draw(page, topLeft, rect); }, element);
}

} // namespace vlr16::report
