#pragma once
// The text layer of the report's PDF files. Qt's PDF writer gives each embedded font a text map
// (a ToUnicode CMap) that names, for each glyph, the first character in Unicode's order that
// the font draws with it. A font that draws two characters with one glyph loses the later one:
// Arimo, Tinos and Times New Roman draw the Kazakh "Ә"/"ә" (U+04D8/U+04D9) with the glyph of
// the Latin "Ə"/"ə" (U+018F/U+0259), so a reader searching or copying the PDF finds Latin
// letters where the report shows Kazakh ones. The corrections name, for each such first
// character that the pages never draw, the character they do draw with the same glyph, and
// the writer's text maps are rewritten with them.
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

} // namespace vlr16::report
