/*
 * Adds up the height a document would take and the fonts it would need, without laying it out.
 * text() updates the largest size and the set of fonts at once, but only stores letters, tabs and
 * line breaks as pieces, because the indents and spacing come with the paragraph's end. layOut()
 * then fills lines with the pieces, adds their height to the total and empties the list. excess()
 * holds the totals against the bounds, so its answer covers the whole text only after the reader
 * has finished.
 */
#include "richtext/layoutestimate.h"

#include <algorithm>
#include <cmath>

namespace vlr16::rtf {

namespace {

constexpr double kTabWidth = 80;        // Qt's distance between default tab stops, in pixels
constexpr double kNaturalHeight = 1.15; // a line's height in ems before its spacing

double pixels(int twips) {
    return twips / 15.0;
}

} // namespace

LayoutEstimate::LayoutEstimate(const LayoutFrame& frame) : frame_(frame) {}

Excess LayoutEstimate::excess() const {
    if (largestHalfPoints_ > kLargestHalfPoints)
        return Excess::FontTooLarge;
    if (fonts() > kMostFonts)
        return Excess::TooManyFonts;
    if (height_ > kMostEstimatedHeight)
        return Excess::TooHigh;
    return Excess::None;
}

void LayoutEstimate::countFont(const RunFormat& format) {
    std::u16string key;
    key.reserve(format.fontName.size() + 2);
    key.push_back(static_cast<char16_t>(format.halfPoints));
    // Bold is bit 0, italic bit 1, and the position starts at bit 2, so no two styles share a
    // value: bold italic on its own is 3 plus the position's part.
    key.push_back(static_cast<char16_t>((format.bold ? 1 : 0) | (format.italic ? 2 : 0) |
                                        static_cast<int>(format.position) << 2));
    key.append(format.fontName);
    // A key has at least two units, so the first run never matches the empty lastFont_ and is
    // counted.
    if (key == lastFont_)
        return;
    // The set stops growing at 257 keys, one past the bound: enough for excess() to see it passed,
    // while a text with endless fonts takes no more memory.
    if (fonts_.size() <= static_cast<std::size_t>(kMostFonts))
        fonts_.insert(key);
    lastFont_ = std::move(key);
}

void LayoutEstimate::text(std::u16string_view run, const RunFormat& format) {
    open_ = true;
    largestHalfPoints_ = std::max(largestHalfPoints_, format.halfPoints);
    countFont(format);
    // 24 half points are 12 pt, or 16 pixels at 96 dots per inch.
    const double size =
        format.halfPoints > 0 ? format.halfPoints / 2.0 * 96 / 72 : frame_.defaultPixelSize;
    // Each piece of the run as the document's blocks take it, a further block ending a line.
    blocks_.add(
        run,
        [&](std::u16string_view piece) {
            std::size_t letters = 0;
            // Stores the letters gathered so far. It has to run before a tab or break is added, or
            // the pieces would lose their order in the text.
            const auto flush = [&] {
                if (letters > 0)
                    pieces_.push_back({Kind::Letters, letters, size});
                letters = 0;
            };
            for (const char16_t c : piece) {
                if (c >= 0xDC00 && c <= 0xDFFF)
                    continue; // the second half of a character counted with its first
                switch (roleOf(c)) {
                case CharacterRole::Tab:
                    flush();
                    pieces_.push_back({Kind::Tab, 1, size});
                    break;
                case CharacterRole::LineBreak:
                case CharacterRole::ParagraphEnd:
                    flush();
                    pieces_.push_back({Kind::LineBreak, 1, size});
                    break;
                // Dropped characters are counted as letters too, which can only raise the
                // estimate.
                case CharacterRole::Letter:
                case CharacterRole::Dropped:
                    ++letters;
                    break;
                }
            }
            flush();
        },
        [&] {
            pieces_.push_back({Kind::LineBreak, 1, size});
        });
}

void LayoutEstimate::layOut(const ParagraphFormat& format) {
    // A negative indent counts as none. Indents wider than the frame still leave one pixel of
    // room, where each line takes a single character.
    const double left = std::max(0.0, pixels(format.leftIndent));
    const double right = std::max(0.0, pixels(format.rightIndent));
    const double room = std::max(1.0, frame_.width - left - right);
    // The height of a line whose largest font has this size.
    const auto lineHeight = [&](double size) {
        const double natural = kNaturalHeight * size;
        if (format.lineSpacing == 0)
            return natural * frame_.defaultLineFactor;
        if (format.lineMultiple)
            return natural * std::abs(format.lineSpacing) / 240.0;
        if (format.lineSpacing > 0)
            return std::max(natural, pixels(format.lineSpacing));
        // An exact height holds whatever the font: -300 gives 20 pixels even for larger letters.
        return pixels(-format.lineSpacing);
    };

    double height = pixels(format.spaceBefore) + pixels(format.spaceAfter);
    double taken = 0;   // width taken on the current line
    double largest = 0; // the largest font on it
    const auto endLine = [&] {
        // A line with nothing on it is as high as one in the default font.
        height += lineHeight(largest > 0 ? largest : frame_.defaultPixelSize);
        taken = 0;
        largest = 0;
    };
    for (const Piece& piece : pieces_) {
        if (piece.kind == Kind::LineBreak) {
            largest = std::max(largest, piece.pixelSize);
            endLine();
            continue;
        }
        const double width = piece.kind == Kind::Tab ? kTabWidth : piece.pixelSize;
        std::size_t remaining = piece.count;
        // With 100 pixels of room, ten letters of 16 pixels put six on the first line (96 pixels)
        // and four on the next. The second line stays open for the pieces that follow.
        while (remaining > 0) {
            // As many as fit on the line; a line takes at least one, however wide.
            auto fit = static_cast<std::size_t>(std::max(0.0, std::floor((room - taken) / width)));
            // Nothing more fits beside what is there, so the piece is tried again on an empty
            // line. There the clamp below takes at least one, which is why the loop ends.
            if (fit == 0 && taken > 0) {
                endLine();
                continue;
            }
            fit = std::clamp<std::size_t>(fit, 1, remaining);
            taken += static_cast<double>(fit) * width;
            largest = std::max(largest, piece.pixelSize);
            remaining -= fit;
            if (remaining > 0)
                endLine();
        }
    }
    // Counts the line still open, so a paragraph without text is one line high.
    endLine();
    height_ += height;
    pieces_.clear();
    blocks_.startParagraph();
    open_ = false;
}

void LayoutEstimate::paragraphEnd(const ParagraphFormat& format) {
    layOut(format);
}

void LayoutEstimate::documentEnd(const ParagraphFormat& format) {
    // Text may end without a paragraph end, and a document that has added no height yet still gets
    // its one line.
    if (open_ || height_ == 0)
        layOut(format);
}

} // namespace vlr16::rtf
