/*
 * Works in two stages around Qt's PDF writer. The first collects the characters the pages draw,
 * lets Qt's text layout find the fonts that really draw them, and repeats in each font the
 * writer's choice of a code for a glyph; a correction is kept where that choice is a character the
 * pages never draw. The second scans the bytes of the finished PDF for text maps and overwrites
 * the matching codes where they stand. The table of corrections is all that passes between the
 * two, so it has to come from the same pages as the PDF.
 */
#include "report/engine/pdftextmap.h"

#include <QGlyphRun>
#include <QRawFont>
#include <QSet>
#include <QTextLayout>

#include <algorithm>
#include <optional>

namespace vlr16::report {

namespace {

// The fonts that draw these characters in this font: the font itself and its fallbacks.
void addFontsDrawing(const QString& characters, const QFont& font, std::vector<QRawFont>& fonts) {
    // Laying the text out is what makes Qt pick fallback fonts: each glyph run carries the font
    // that supplied its glyphs.
    QTextLayout layout(characters, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QRawFont raw = run.rawFont();
        if (raw.isValid() && std::find(fonts.begin(), fonts.end(), raw) == fonts.end())
            fonts.push_back(raw);
    }
}

} // namespace

TextMapCorrections textMapCorrections(const std::vector<PageDrawing>& pages) {
    // The characters drawn, each font's apart (by its key: family, size, weight, ...).
    QHash<QString, std::pair<QFont, QString>> byFont;
    QSet<char16_t> drawn;
    for (const PageDrawing& page : pages)
        for (const DrawCommand& command : page.commands())
            if (const auto* text = std::get_if<TextCommand>(&command)) {
                auto& [font, characters] = byFont[text->font.key()];
                font = text->font;
                for (const QChar c : text->text) {
                    if (c.isSurrogate() || c.isNull())
                        continue; // the writer's text maps name characters of the BMP
                    // Gathered across all fonts, because a correction is not tied to one font's
                    // text map; the per-font string only decides which fonts to look up.
                    drawn.insert(c.unicode());
                    if (!characters.contains(c))
                        characters.append(c);
                }
            }
    if (drawn.isEmpty())
        return {};

    std::vector<QRawFont> fonts;
    for (const auto& [font, characters] : std::as_const(byFont))
        addFontsDrawing(characters, font, fonts);

    // Every code up to the highest drawn one, in order; surrogates (no character of their
    // own) stand as U+0000, which no font draws.
    const char16_t highest = *std::max_element(drawn.begin(), drawn.end());
    // Index i holds code i + 1, so U+0001 stands at 0 and U+04D8 (1240) at 1239. The lookups below
    // rely on this offset.
    QString codes(highest, QChar(0));
    // The test for 0 ends the loop when the highest code is U+FFFF: ++u then wraps to 0, and u <=
    // highest alone would hold for ever.
    for (char16_t u = 1; u <= highest && u != 0; ++u)
        if (!QChar(u).isSurrogate())
            codes[u - 1] = QChar(u);

    TextMapCorrections corrections;
    QSet<char16_t> disputed;
    for (const QRawFont& font : fonts) {
        const QList<quint32> glyphs = font.glyphIndexesForString(codes);
        // Glyphs are read by the position of their code, so a font that does not return exactly
        // one glyph per code is skipped.
        if (glyphs.size() != codes.size())
            continue;
        // The writer's choice for each glyph: its first code from U+0001 on.
        QHash<quint32, char16_t> first;
        for (qsizetype i = 0; i < glyphs.size(); ++i)
            if (glyphs[i] != 0 && !first.contains(glyphs[i]))
                first.insert(glyphs[i], char16_t(i + 1));
        for (const char16_t c : std::as_const(drawn)) {
            const quint32 glyph = glyphs[c - 1];
            if (glyph == 0)
                continue;
            // The entry exists, since c itself has this glyph: it is c or an earlier code. For
            // U+04D8 in a font that shares the glyph with U+018F, it is U+018F.
            const char16_t named = first.value(glyph);
            // If the pages also draw the named character, renaming it would spoil the text of that
            // one, so the glyph keeps its code.
            if (named == c || drawn.contains(named))
                continue;
            const auto it = corrections.constFind(named);
            if (it != corrections.constEnd() && *it != c)
                disputed.insert(named);
            else
                corrections.insert(named, c);
        }
    }
    // Removed only after the last font: dropping a code at its first conflict would let a later
    // font insert it again.
    for (const char16_t code : std::as_const(disputed))
        corrections.remove(code);
    return corrections;
}

namespace {

constexpr QByteArrayView kCMapStart = "/CIDInit /ProcSet findresource begin";
constexpr QByteArrayView kCMapEnd = "endcmap";
constexpr QByteArrayView kRangesStart = "beginbfrange";
constexpr QByteArrayView kRangesEnd = "endbfrange";

bool isSpace(char c) {
    return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f' || c == '\0';
}

int hexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// A reader of one list of ranges: "<start> <end> <code>" or "<start> <end> [<code> ...]".
class Ranges {
public:
    Ranges(QByteArray& bytes, qsizetype begin, qsizetype end)
        : bytes_(bytes), at_(begin), end_(end) {}

    // Walks the list entry by entry and stops at the first thing that does not parse; codes
    // rewritten before that point stay rewritten and counted.
    int correct(const TextMapCorrections& corrections) {
        int count = 0;
        while (true) {
            skipSpaces();
            if (at_ >= end_)
                return count;
            const std::optional<Code> first = code();
            skipSpaces();
            const std::optional<Code> last = code();
            skipSpaces();
            if (!first || !last || at_ >= end_)
                return count; // not a range: the rest is left as it is
            if (bytes_[at_] == '[') {
                ++at_;
                while (true) {
                    skipSpaces();
                    if (at_ >= end_)
                        return count;
                    if (bytes_[at_] == ']') {
                        ++at_;
                        break;
                    }
                    const std::optional<Code> each = code();
                    if (!each)
                        return count;
                    // In the bracketed form each code belongs to one glyph, so it can change
                    // without affecting its neighbours.
                    count += rewrite(*each, corrections);
                }
            } else {
                const std::optional<Code> target = code();
                if (!target)
                    return count;
                // In a run the codes count up with the glyphs, so a new starting code would rename
                // the glyphs after the first as well.
                if (first->value == last->value) // a single glyph; a run stays
                    count += rewrite(*target, corrections);
            }
        }
    }

private:
    struct Code {
        qsizetype digits; // where its hex digits start
        qsizetype length; // how many
        quint32 value;
    };

    void skipSpaces() {
        while (at_ < end_ && isSpace(bytes_[at_]))
            ++at_;
    }

    // Reads one hex token in angle brackets and leaves at_ just behind it. On failure at_ may
    // already have moved, so the callers stop instead of trying another form.
    std::optional<Code> code() {
        if (at_ >= end_ || bytes_[at_] != '<')
            return std::nullopt;
        Code c{++at_, 0, 0};
        while (at_ < end_ && bytes_[at_] != '>') {
            const int v = hexValue(bytes_[at_]);
            // Eight digits fill the 32 bits of the value; a ninth would push the first one out.
            if (v < 0 || c.length == 8)
                return std::nullopt;
            c.value = c.value * 16 + quint32(v);
            ++c.length;
            ++at_;
        }
        if (at_ >= end_ || c.length == 0)
            return std::nullopt;
        ++at_; // '>'
        return c;
    }

    int rewrite(const Code& c, const TextMapCorrections& corrections) {
        // The new code is written as four digits over the old one, so a token of any other length
        // cannot be replaced in place.
        if (c.length != 4 || c.value > 0xffff)
            return 0;
        const auto it = corrections.constFind(char16_t(c.value));
        if (it == corrections.constEnd())
            return 0;
        static constexpr char digits[] = "0123456789ABCDEF";
        quint32 v = *it;
        // Goes from the last digit to the first, taking the lowest four bits each time: for U+04D9
        // it writes 9, D, 4, 0, which turns 0259 into 04D9.
        for (qsizetype i = c.digits + 3; i >= c.digits; --i, v >>= 4)
            bytes_[i] = digits[v & 0xf];
        return 1;
    }

    QByteArray& bytes_;
    qsizetype at_;
    qsizetype end_;
};

} // namespace

int correctTextMaps(QByteArray& pdf, const TextMapCorrections& corrections) {
    if (corrections.isEmpty())
        return 0;
    int count = 0;
    qsizetype from = 0;
    while (true) {
        const qsizetype start = pdf.indexOf(kCMapStart, from);
        if (start < 0)
            return count;
        const qsizetype end = pdf.indexOf(kCMapEnd, start + kCMapStart.size());
        if (end < 0)
            return count;
        // Each list of ranges of this text map.
        qsizetype at = start + kCMapStart.size();
        while (true) {
            const qsizetype ranges = pdf.indexOf(kRangesStart, at);
            // A list that starts beyond this map's end belongs to a later map, which the outer
            // loop reaches on its next turn.
            if (ranges < 0 || ranges >= end)
                break;
            const qsizetype rangesEnd = pdf.indexOf(kRangesEnd, ranges + kRangesStart.size());
            if (rangesEnd < 0 || rangesEnd > end)
                break;
            // Rewriting keeps the number of bytes, so the end positions found before it are still
            // right afterwards.
            count += Ranges(pdf, ranges + kRangesStart.size(), rangesEnd).correct(corrections);
            at = rangesEnd + kRangesEnd.size();
        }
        from = end + kCMapEnd.size();
    }
}

} // namespace vlr16::report
