#pragma once
// The text layer of the report's PDF files. Qt's PDF writer gives each embedded font a text map
// (a ToUnicode CMap) that names, for each glyph, the first character in Unicode's order that
// the font draws with it. A font that draws two characters with one glyph loses the later one:
// Arimo, Tinos and Times New Roman draw the Kazakh "Ә"/"ә" (U+04D8/U+04D9) with the glyph of
// the Latin "Ə"/"ə" (U+018F/U+0259), so a reader searching or copying the PDF finds Latin
// letters where the report shows Kazakh ones. The corrections name, for each such first
// character that the pages never draw, the character they do draw with the same glyph, and
// the writer's text maps are rewritten with them.
// The writer's text maps also leave out every glyph that no character of Unicode's first plane
// names, such as the glyph of an emoji (U+1F600): the pages show it, a search or a copy finds
// nothing. Each such glyph gains an entry naming the character the pages draw with it, or
// U+FFFD where that is not certain; the entries lengthen the file, whose structure is
// rewritten to match.
#include "report/engine/drawing.h"

#include <QByteArray>
#include <QHash>
#include <vector>

namespace vlr16::report {

// Code the text map names -> the character the pages draw with that glyph.
using TextMapCorrections = QHash<char16_t, char16_t>;

// The corrections for the texts of these pages in the fonts that draw them (fallback fonts
// included). A code that two drawn characters could claim, in different fonts, is left as it is.
TextMapCorrections textMapCorrections(const std::vector<PageDrawing>& pages);

// Rewrites the codes that the text maps (ToUnicode CMaps, which Qt's PDF writer leaves
// uncompressed) give single glyphs, in place and with digits of the same length, so that the
// file keeps its length and every offset. A code that begins a run of consecutive codes
// stays. Returns how many codes were rewritten; bytes of any other kind are left as they are.
int correctTextMaps(QByteArray& pdf, const TextMapCorrections& corrections);

// A font as the pages draw it (fallback fonts too, each on its own), whatever its size: for
// each glyph, in the order the pages first draw it and glyph 0 first, the characters drawn
// with it. The writer numbers the glyphs of an embedded font in the same order.
struct DrawnFont {
    std::vector<std::vector<char32_t>> glyphs;
};

// The fonts that draw the texts of these pages, in the order of the pages.
std::vector<DrawnFont> drawnFonts(const std::vector<PageDrawing>& pages);

// Gives each embedded font's text map an entry for each of its glyphs that has none: the
// character the pages draw with it, where exactly one of these fonts matches the embedded
// font glyph for glyph (its number of glyphs, and the characters its text map names), or
// U+FFFD. Glyph 0, named U+0000, is named U+FFFD where such a font draws it for a character
// (one that no font has). The streams' lengths, the offsets of the cross-reference table and
// of "startxref" are rewritten to match. Returns how many entries were added or renamed; a
// file whose structure is not as Qt's writer leaves it is left as it is.
int completeTextMaps(QByteArray& pdf, const std::vector<DrawnFont>& fonts);

} // namespace vlr16::report
