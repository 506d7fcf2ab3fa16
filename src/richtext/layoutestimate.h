#pragma once
// What a rich-text document asks of a text layout, judged from the reader's runs before
// any layout is done: its largest font, the number of different fonts it uses and an
// estimate of its laid-out height. Qt's text layout runs away (minutes at full load) once a
// document grows past 2^23 pixels in height, and its font matching once a document asks for
// thousands of fonts, so the viewer refuses a document beyond these bounds instead of laying
// it out.
#include "richtext/paragraphblocks.h"
#include "richtext/rtfreader.h"

#include <string>
#include <unordered_set>
#include <vector>

namespace vlr16::rtf {

// The largest font a document may use: 72 pt, the largest size a word processor's font
// list offers. A letter of 72 pt is 96 pixels, a fifth of the theory viewer's width.
inline constexpr int kLargestHalfPoints = 144;
// The most a document may be estimated high, in pixels: at one em per character it is an
// upper bound of the real height, and stays four times below the 8,388,608 pixels where the
// layout runs away. A theory text at the screen's size takes about a tenth of it at the
// file size limit.
inline constexpr double kMostEstimatedHeight = 2'000'000;
// The most different fonts a document may use, each a face at a size, bold or not, italic or
// not, raised, lowered or on the line: what Qt matches and loads a font for. Qt takes about a
// millisecond for each, and far more once its font cache overflows (thousands of them hold a
// text for many seconds). A theory text uses a few dozen at most: the shipped ones use ten.
inline constexpr int kMostFonts = 256;

// The first bound a document goes beyond, checked in this order.
enum class Excess { None, FontTooLarge, TooManyFonts, TooHigh };

struct LayoutFrame {
    double width = 0;             // the text's width in pixels
    double defaultPixelSize = 13; // the font size of text that sets none
    double defaultLineFactor = 2; // the line spacing of paragraphs that set none (2: double)
};

// A sink that lays the text out in the mind: every character one em wide (wider than
// almost any real one), a tab 80 pixels, a line as high as 1.15 ems of its largest font
// times the paragraph's spacing, or the exact or least height the paragraph sets, plus the
// space before and after each paragraph. A line ends at each line break and wherever the
// document goes on in a further block (ParagraphBlocks).
class LayoutEstimate : public Sink {
public:
    explicit LayoutEstimate(const LayoutFrame& frame);

    void text(std::u16string_view run, const RunFormat& format) override;
    void paragraphEnd(const ParagraphFormat& format) override;
    void documentEnd(const ParagraphFormat& format) override;

    double height() const { return height_; }
    int largestHalfPoints() const { return largestHalfPoints_; }
    // The different fonts of the runs, counted up to kMostFonts + 1.
    int fonts() const { return static_cast<int>(fonts_.size()); }
    Excess excess() const;
    bool withinBounds() const { return excess() == Excess::None; }

private:
    // A paragraph is kept as pieces until its end, where its format is known.
    enum class Kind { Letters, Tab, LineBreak };
    struct Piece {
        Kind kind;
        std::size_t count; // letters in the piece
        double pixelSize;
    };
    void layOut(const ParagraphFormat& format);
    void countFont(const RunFormat& format);

    LayoutFrame frame_;
    double height_ = 0;
    int largestHalfPoints_ = 0;
    bool open_ = false; // the paragraph being read has begun
    std::vector<Piece> pieces_;
    ParagraphBlocks blocks_;
    // A font as a key: its size, then bold, italic and position in one unit, then its name.
    std::unordered_set<std::u16string> fonts_;
    std::u16string lastFont_; // the key of the last run's font, counted already
};

} // namespace vlr16::rtf
