/*
 * Makes the text maps (ToUnicode CMaps) of a finished PDF name the characters its pages really
 * draw. It works in two independent pairs. textMapCorrections lays the drawn text out again to
 * find codes that would be named wrongly, and correctTextMaps overwrites them in place without
 * changing the file's size. drawnFonts numbers the glyphs of each face in drawing order, and
 * completeTextMaps uses that to recognise embedded fonts, add the entries their maps lack and then
 * rewrite stream lengths, the cross-reference table and startxref. Input of an unexpected form is
 * left as it stands.
 */
#include "report/engine/pdftextmap.h"

#include <QGlyphRun>
#include <QRawFont>
#include <QSet>
#include <QTextLayout>

#include <algorithm>
#include <map>
#include <optional>

namespace vlr16::report {

namespace {

// The fonts that draw these characters in this font: the font itself and its fallbacks.
void addFontsDrawing(const QString& characters, const QFont& font, std::vector<QRawFont>& fonts) {
    // The layout is made only so that Qt picks the fallback fonts; glyph runs exist once a line
    // has been created, so these calls must come in this order.
    QTextLayout layout(characters, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QRawFont raw = run.rawFont();
        // A fallback shared by several fonts is kept once, which saves mapping the whole code
        // range through it again.
        if (raw.isValid() && std::find(fonts.begin(), fonts.end(), raw) == fonts.end())
            fonts.push_back(raw);
    }
}

} // namespace

// Compares, font by font, the first code that leads to a glyph with the characters really drawn.
// The result maps a wrongly named code to the drawn character that should replace it, and
// correctTextMaps applies it to the text maps of the whole file, whatever their font.
TextMapCorrections textMapCorrections(const std::vector<PageDrawing>& pages) {
    // The characters drawn, each font's apart (by its key: family, size, weight, ...).
    QHash<QString, std::pair<QFont, QString>> byFont;
    QSet<char16_t> drawn;
    for (const PageDrawing& page : pages)
        for (const DrawCommand& command : page.commands())
            if (const auto* text = std::get_if<TextCommand>(&command)) {
                // The text collected for a font holds each character once, so the layout made from
                // it later stays short however much the pages repeat.
                auto& [font, characters] = byFont[text->font.key()];
                font = text->font;
                for (const QChar c : text->text) {
                    if (c.isSurrogate() || c.isNull())
                        continue; // the writer's text maps name characters of the BMP
                    drawn.insert(c.unicode());
                    if (!characters.contains(c))
                        characters.append(c);
                }
            }
    // Leaving here also guarantees that the maximum taken below has an element to point at.
    if (drawn.isEmpty())
        return {};

    std::vector<QRawFont> fonts;
    for (const auto& [font, characters] : std::as_const(byFont))
        addFontsDrawing(characters, font, fonts);

    // Every code up to the highest drawn one, in order; surrogates (no character of their
    // own) stand as U+0000, which no font draws.
    const char16_t highest = *std::max_element(drawn.begin(), drawn.end());
    // The character U+0001 stands at index 0, so a code c is found at index c - 1: with "C" (67)
    // as the highest, the string has 67 places and "A" (65) is at index 64.
    QString codes(highest, QChar(0));
    // When the highest code is U+FFFF, the 16-bit counter wraps to 0 after it, and the test for 0
    // is what ends the loop.
    for (char16_t u = 1; u <= highest && u != 0; ++u)
        if (!QChar(u).isSurrogate())
            codes[u - 1] = QChar(u);

    TextMapCorrections corrections;
    QSet<char16_t> disputed;
    for (const QRawFont& font : fonts) {
        const QList<quint32> glyphs = font.glyphIndexesForString(codes);
        // Without one glyph for each code the index no longer tells the code, so such a font is
        // passed over.
        if (glyphs.size() != codes.size())
            continue;
        // The writer's choice for each glyph: its first code from U+0001 on.
        QHash<quint32, char16_t> first;
        // Going upwards and keeping the first hit gives the lowest code. A font that draws U+0020
        // and U+00A0 with one glyph yields U+0020 for it.
        for (qsizetype i = 0; i < glyphs.size(); ++i)
            if (glyphs[i] != 0 && !first.contains(glyphs[i]))
                first.insert(glyphs[i], char16_t(i + 1));
        for (const char16_t c : std::as_const(drawn)) {
            const quint32 glyph = glyphs[c - 1];
            if (glyph == 0)
                continue;
            const char16_t named = first.value(glyph);
            // If the named code is drawn as well, replacing it would spoil the places where it is
            // right. In the example of U+0020 and U+00A0, the correction 0020 to 00A0 is made only
            // when no text draws a plain space.
            if (named == c || drawn.contains(named))
                continue;
            // One code can have just one replacement. When two characters claim it, be it through
            // one font or through two, neither can be preferred.
            const auto it = corrections.constFind(named);
            if (it != corrections.constEnd() && *it != c)
                disputed.insert(named);
            else
                corrections.insert(named, c);
        }
    }
    // Disputed codes are removed after the last font; removed earlier, a later font could enter
    // them again as if nothing had been in dispute.
    for (const char16_t code : std::as_const(disputed))
        corrections.remove(code);
    return corrections;
}

namespace {

constexpr QByteArrayView kCMapStart = "/CIDInit /ProcSet findresource begin";
constexpr QByteArrayView kCMapEnd = "endcmap";
constexpr QByteArrayView kRangesStart = "beginbfrange";
constexpr QByteArrayView kRangesEnd = "endbfrange";

// The six characters PDF counts as white space, the null byte among them.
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

// A code in angle brackets at `at`, of one to eight hexadecimal digits; `at` moves past it.
struct HexCode {
    qsizetype digits; // where its hex digits start
    qsizetype length; // how many
    quint32 value;
};

// Eight digits are the most that fit the 32-bit value, and a ninth makes the read fail, as do an
// empty pair of brackets, a space between the digits or a missing '>'. After a failure `at` may
// stand inside the code, so callers give up instead of trying another form.
std::optional<HexCode> readHexCode(const QByteArray& bytes, qsizetype& at, qsizetype end) {
    if (at >= end || bytes[at] != '<')
        return std::nullopt;
    HexCode c{++at, 0, 0};
    while (at < end && bytes[at] != '>') {
        const int v = hexValue(bytes[at]);
        if (v < 0 || c.length == 8)
            return std::nullopt;
        c.value = c.value * 16 + quint32(v);
        ++c.length;
        ++at;
    }
    if (at >= end || c.length == 0)
        return std::nullopt;
    ++at; // '>'
    return c;
}

// A reader of one list of ranges: "<start> <end> <code>" or "<start> <end> [<code> ...]".
class Ranges {
public:
    Ranges(QByteArray& bytes, qsizetype begin, qsizetype end)
        : bytes_(bytes), at_(begin), end_(end) {}

    // Walks the list range by range and returns how many codes it rewrote. Rewriting keeps the
    // number of bytes, so at_ and end_ stay right throughout, and corrections made before a
    // malformed range are kept and counted.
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
            // In the bracketed form each glyph of the range has a code of its own, so each can be
            // changed without touching its neighbours.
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
                    count += rewrite(*each, corrections);
                }
            } else {
                const std::optional<Code> target = code();
                if (!target)
                    return count;
                // In "<0003> <0005> <0020>" the glyphs 4 and 5 get 0021 and 0022 by counting on
                // from the target, so a new target would rename them too.
                if (first->value == last->value) // a single glyph; a run stays
                    count += rewrite(*target, corrections);
            }
        }
    }

private:
    using Code = HexCode;

    void skipSpaces() {
        while (at_ < end_ && isSpace(bytes_[at_]))
            ++at_;
    }

    std::optional<Code> code() { return readHexCode(bytes_, at_, end_); }

    int rewrite(const Code& c, const TextMapCorrections& corrections) {
        // Four digits are one UTF-16 unit. Longer codes, such as surrogate pairs or several
        // characters for one glyph, have no counterpart in the corrections.
        if (c.length != 4 || c.value > 0xffff)
            return 0;
        const auto it = corrections.constFind(char16_t(c.value));
        if (it == corrections.constEnd())
            return 0;
        static constexpr char digits[] = "0123456789ABCDEF";
        quint32 v = *it;
        // The lowest digit is written first, from the right: U+00A0 puts down 0, A, 0, 0 and
        // leaves "00A0" over the four old digits.
        for (qsizetype i = c.digits + 3; i >= c.digits; --i, v >>= 4)
            bytes_[i] = digits[v & 0xf];
        return 1;
    }

    QByteArray& bytes_;
    qsizetype at_;
    qsizetype end_;
};

} // namespace

// Searches the raw bytes, so it reaches only text maps whose streams are stored uncompressed. As
// no byte is added or removed, stream lengths and object offsets need no change, and the positions
// found here hold after each correction.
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
            // A list beyond "endcmap" belongs to a later text map and is left for the outer loop.
            if (ranges < 0 || ranges >= end)
                break;
            const qsizetype rangesEnd = pdf.indexOf(kRangesEnd, ranges + kRangesStart.size());
            if (rangesEnd < 0 || rangesEnd > end)
                break;
            count += Ranges(pdf, ranges + kRangesStart.size(), rangesEnd).correct(corrections);
            at = rangesEnd + kRangesEnd.size();
        }
        from = end + kCMapEnd.size();
    }
}

namespace {

// A face of a font, whatever its size: the writer embeds each face once.
QString faceKey(const QRawFont& font) {
    // The size is left out on purpose, so text in 10 and 14 points counts towards one font. The
    // line breaks keep the parts apart, since joined names could otherwise coincide.
    return font.familyName() + u'\n' + font.styleName() + u'\n' + QString::number(font.weight()) +
           u'\n' + QString::number(int(font.style()));
}

} // namespace

// Lays each text out again and numbers the glyphs of a face by first use, starting after glyph 0.
// The position in DrawnFont::glyphs is thus a number in the embedded subset, not the glyph's
// number in the source font; `places` translates between the two. The order of pages, commands and
// runs decides the numbering and must not be changed, because matches() compares it with the
// embedded font.
std::vector<DrawnFont> drawnFonts(const std::vector<PageDrawing>& pages) {
    std::vector<DrawnFont> fonts;
    std::vector<QHash<quint32, std::size_t>> places; // glyph -> its place, each font's
    QHash<QString, std::size_t> faces;
    // Gives an index and not a reference, as a new face may make the vectors move their elements.
    const auto faceOf = [&](const QRawFont& raw) {
        const QString key = faceKey(raw);
        const auto it = faces.constFind(key);
        if (it != faces.constEnd())
            return *it;
        fonts.push_back(DrawnFont{{{}}}); // glyph 0, with no character yet
        // Grows together with `fonts`, so one index serves both.
        places.push_back({{0, 0}});
        faces.insert(key, fonts.size() - 1);
        return fonts.size() - 1;
    };
    for (const PageDrawing& page : pages)
        for (const DrawCommand& command : page.commands()) {
            const auto* text = std::get_if<TextCommand>(&command);
            if (!text || text->text.isEmpty())
                continue;
            QTextLayout layout(text->text, text->font);
            layout.beginLayout();
            layout.createLine();
            layout.endLayout();
            // The glyphs in the order they are drawn, each font's apart.
            for (const QGlyphRun& run : layout.glyphRuns()) {
                if (!run.rawFont().isValid())
                    continue;
                const std::size_t f = faceOf(run.rawFont());
                for (const quint32 glyph : run.glyphIndexes())
                    if (!places[f].contains(glyph)) {
                        // The size before the new element is added is the place the glyph is about
                        // to take, so these two steps cannot be swapped.
                        places[f].insert(glyph, fonts[f].glyphs.size());
                        fonts[f].glyphs.emplace_back();
                    }
            }
            // The characters each glyph is drawn for.
            const QString& s = text->text;
            // Steps by whole characters, two units for a surrogate pair, so that a character
            // beyond U+FFFF is recorded as one value. A surrogate standing alone is no character
            // and is passed over.
            for (qsizetype i = 0; i < s.size();) {
                const bool pair =
                    s[i].isHighSurrogate() && i + 1 < s.size() && s[i + 1].isLowSurrogate();
                const qsizetype length = pair ? 2 : 1;
                const char32_t c =
                    pair ? QChar::surrogateToUcs4(s[i], s[i + 1]) : char32_t(s[i].unicode());
                if (!s[i].isSurrogate() || pair)
                    for (const QGlyphRun& run : layout.glyphRuns(int(i), int(length))) {
                        if (!run.rawFont().isValid())
                            continue;
                        const std::size_t f = faceOf(run.rawFont());
                        for (const quint32 glyph : run.glyphIndexes()) {
                            // The glyphs were numbered in the pass above; one that has no place is
                            // skipped here, since giving it a number now would break the drawing
                            // order.
                            const auto place = places[f].constFind(glyph);
                            if (place == places[f].constEnd())
                                continue;
                            std::vector<char32_t>& drawn = fonts[f].glyphs[*place];
                            // One glyph may serve several characters, and each is listed once.
                            // Later code relies on this: a list of exactly one means the glyph's
                            // character is certain.
                            if (std::find(drawn.begin(), drawn.end(), c) == drawn.end())
                                drawn.push_back(c);
                        }
                    }
                i += length;
            }
        }
    return fonts;
}

namespace {

// Written for a glyph whose character cannot be told, so that the glyph still has an entry.
constexpr char32_t kReplacement = 0xFFFD;
constexpr QByteArrayView kBfCharStart = "beginbfchar";
constexpr QByteArrayView kBfCharEnd = "endbfchar";
// More glyphs without an entry than a report's texts could give: not a file of the writer's.
constexpr qsizetype kMostMissing = 1024;

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// How many digits stand at `at`.
qsizetype digitsAt(const QByteArray& bytes, qsizetype at) {
    qsizetype n = 0;
    while (at + n < bytes.size() && isDigit(bytes[at + n]))
        ++n;
    return n;
}

// Ends a number or a name in PDF syntax: white space or one of the characters with a meaning of
// their own.
bool isDelimiter(char c) {
    return isSpace(c) || c == '/' || c == '[' || c == ']' || c == '<' || c == '>' || c == '(' ||
           c == ')' || c == '{' || c == '}' || c == '%';
}

// A reader of the tokens of a piece of the file, never past its end.
class Scanner {
public:
    Scanner(const QByteArray& bytes, qsizetype begin, qsizetype end)
        : bytes_(bytes), at_(begin), end_(std::min(end, bytes.size())) {}

    qsizetype at() const { return at_; }
    bool atEnd() const { return at_ >= end_; }
    char peek() const { return at_ < end_ ? bytes_[at_] : '\0'; }

    void skipSpaces() {
        while (at_ < end_ && isSpace(bytes_[at_]))
            ++at_;
    }

    // Skips white space first, and does so even when the word is not there. It does not look at
    // what follows the word; where that matters, as after the "R" of a reference, the caller
    // checks it.
    bool literal(QByteArrayView word) {
        skipSpaces();
        if (end_ - at_ < word.size() || QByteArrayView(bytes_).sliced(at_, word.size()) != word)
            return false;
        at_ += word.size();
        return true;
    }

    // A whole number of at most ten digits; where its digits stand.
    std::optional<qint64> number(qsizetype* digits = nullptr) {
        skipSpaces();
        const qsizetype start = at_;
        qint64 value = 0;
        while (at_ < end_ && isDigit(bytes_[at_]) && at_ - start < 10)
            value = value * 10 + (bytes_[at_++] - '0');
        // An eleventh digit is not a delimiter, so a longer number is refused instead of being
        // cut. The position goes back to the first digit, which lets the caller try another
        // reading.
        if (at_ == start || (at_ < end_ && !isDelimiter(bytes_[at_]))) {
            at_ = start;
            return std::nullopt;
        }
        if (digits)
            *digits = start;
        return value;
    }

    // A real number, as the widths are written; its value is not needed.
    bool real() {
        skipSpaces();
        const qsizetype start = at_;
        if (at_ < end_ && (bytes_[at_] == '-' || bytes_[at_] == '+'))
            ++at_;
        while (at_ < end_ && (isDigit(bytes_[at_]) || bytes_[at_] == '.'))
            ++at_;
        // A failed read leaves the position moved; glyphCount stops at once in that case.
        return at_ > start && (at_ >= end_ || isDelimiter(bytes_[at_]));
    }

    // "n 0 R"
    std::optional<qint64> reference() {
        // On failure the start is restored, and readStream depends on it: for "/Length 345 >>" the
        // 345 is read as an object number, no generation follows, and the 345 can then be read
        // again as a plain length.
        const qsizetype start = at_;
        const std::optional<qint64> object = number();
        const std::optional<qint64> generation = number();
        if (object && generation && *generation == 0 && literal("R") &&
            (atEnd() || isDelimiter(peek())))
            return object;
        at_ = start;
        return std::nullopt;
    }

    // A hexadecimal string of 1 to 8 digits: its value, where its digits stand, how many.
    using Code = HexCode;
    std::optional<Code> code() {
        skipSpaces();
        return readHexCode(bytes_, at_, end_);
    }

private:
    const QByteArray& bytes_;
    qsizetype at_;
    qsizetype end_;
};

// Where "key" stands as a name (not the start of a longer one) in [begin, end), or -1.
qsizetype findKey(const QByteArray& bytes, QByteArrayView key, qsizetype begin, qsizetype end) {
    for (qsizetype at = bytes.indexOf(key, begin); at >= 0 && at + key.size() <= end;
         at = bytes.indexOf(key, at + 1))
        if (at + key.size() == bytes.size() || isDelimiter(bytes[at + key.size()]))
            return at;
    return -1;
}

// The file's objects, as its one cross-reference table gives them.
class Structure {
public:
    // Accepts just a file with a single table that starts at object 0 and is followed by
    // "trailer", and checks each entry against the object it points to. completeTextMaps rewrites
    // offsets by position, so a layout that differs must be refused here, before anything is
    // edited.
    static std::optional<Structure> read(const QByteArray& pdf) {
        Structure s;
        const qsizetype startxref = pdf.lastIndexOf("startxref");
        if (startxref < 0)
            return std::nullopt;
        // Nine is the length of "startxref".
        Scanner tail(pdf, startxref + 9, pdf.size());
        const std::optional<qint64> table = tail.number(&s.startxrefDigits_);
        if (!table || !tail.literal("%%EOF") || *table >= startxref)
            return std::nullopt;
        s.startxrefLength_ = digitsAt(pdf, s.startxrefDigits_);
        s.table_ = qsizetype(*table);
        Scanner xref(pdf, s.table_, startxref);
        if (!xref.literal("xref"))
            return std::nullopt;
        const std::optional<qint64> first = xref.number();
        const std::optional<qint64> count = xref.number();
        // A missing number also compares unequal to 0, so it is refused with a table that starts
        // elsewhere.
        if (first != 0 || !count || *count < 1 || *count > 1000000)
            return std::nullopt;
        xref.skipSpaces();
        // With entries of 20 bytes, the one for object 3 starts 60 bytes from here. The bounds
        // test below covers the whole table, so the raw pointer in the loop stays within the file.
        s.entries_ = xref.at();
        // Each entry: 10 digits, a space, 5 digits, a space, 'n' or 'f', two bytes of line end.
        if (s.entries_ + *count * 20 > startxref)
            return std::nullopt;
        for (qint64 i = 0; i < *count; ++i) {
            const char* e = pdf.constData() + s.entries_ + i * 20;
            qint64 offset = 0;
            for (int d = 0; d < 10; ++d) {
                if (!isDigit(e[d]))
                    return std::nullopt;
                offset = offset * 10 + (e[d] - '0');
            }
            if (e[10] != ' ' || e[16] != ' ' || (e[17] != 'n' && e[17] != 'f') || !isSpace(e[18]) ||
                !isSpace(e[19]))
                return std::nullopt;
            if (e[17] == 'f') {
                // A free entry still takes a slot, which keeps the index equal to the object
                // number.
                s.offsets_.push_back(-1);
                continue;
            }
            // An object the table names stands where it says: "i 0 obj".
            if (offset >= s.table_)
                return std::nullopt;
            Scanner object(pdf, qsizetype(offset), s.table_);
            if (object.number() != i || object.number() != 0 || !object.literal("obj"))
                return std::nullopt;
            s.offsets_.push_back(qsizetype(offset));
        }
        Scanner trailer(pdf, s.entries_ + *count * 20, startxref);
        if (!trailer.literal("trailer"))
            return std::nullopt;
        return s;
    }

    // The body of an object, between "obj" and "endobj".
    std::optional<std::pair<qsizetype, qsizetype>> body(const QByteArray& pdf,
                                                        qint64 object) const {
        if (object < 0 || object >= qint64(offsets_.size()) || offsets_[object] < 0)
            return std::nullopt;
        // The offset was checked to lead to "i 0 obj", so the first "obj" found is the one of the
        // header. Had none been found, -1 + 3 would give 2, which the test below catches.
        const qsizetype begin = pdf.indexOf("obj", offsets_[object]) + 3;
        const qsizetype end = pdf.indexOf("endobj", begin);
        if (begin < 3 || end < 0 || end > table_)
            return std::nullopt;
        return std::pair{begin, end};
    }

    const std::vector<qsizetype>& offsets() const { return offsets_; }
    qsizetype table() const { return table_; }
    qsizetype entries() const { return entries_; }
    qsizetype startxrefDigits() const { return startxrefDigits_; }
    qsizetype startxrefLength() const { return startxrefLength_; }

private:
    std::vector<qsizetype> offsets_; // -1: a free entry
    qsizetype table_ = 0;            // "xref"
    qsizetype entries_ = 0;          // its first entry
    qsizetype startxrefDigits_ = 0;
    qsizetype startxrefLength_ = 0;
};

// A change of the file: `removed` bytes at `at` give way to `inserted`.
struct Edit {
    qsizetype at;
    qsizetype removed;
    QByteArray inserted;
};

// A stream: where its data starts, how long it is, and where its length is written.
struct Stream {
    qsizetype data = 0;
    qsizetype length = 0;
    qsizetype lengthDigits = 0;
    qsizetype lengthDigitCount = 0;
};

// Finds the data by the declared length and accepts it only if "endstream" follows there. Should
// the data itself contain "endobj", the body ends too early, the length no longer fits in it and
// the stream is refused.
std::optional<Stream> readStream(const QByteArray& pdf, const Structure& structure, qint64 object) {
    const auto body = structure.body(pdf, object);
    if (!body)
        return std::nullopt;
    const auto [begin, end] = *body;
    const qsizetype key = findKey(pdf, "/Length", begin, end);
    const qsizetype streamWord = pdf.indexOf("stream", begin);
    if (key < 0 || streamWord < 0 || streamWord > end || key > streamWord)
        return std::nullopt;
    Stream stream;
    Scanner length(pdf, key + 7, streamWord);
    std::optional<qint64> value;
    if (const std::optional<qint64> indirect = length.reference()) {
        // The length is an object of its own here. Its digits may lie before or after the stream
        // in the file, so edits have to be sorted later.
        const auto held = structure.body(pdf, *indirect);
        if (!held)
            return std::nullopt;
        Scanner number(pdf, held->first, held->second);
        value = number.number(&stream.lengthDigits);
        number.skipSpaces();
        if (!number.atEnd())
            return std::nullopt;
    } else {
        value = length.number(&stream.lengthDigits);
    }
    if (!value)
        return std::nullopt;
    stream.lengthDigitCount = digitsAt(pdf, stream.lengthDigits);
    // "stream", a line end, the data, a line end or none, "endstream".
    stream.data = streamWord + 6;
    // The word may be followed by a line feed, or a carriage return and a line feed; a carriage
    // return alone is refused.
    if (stream.data < end && pdf[stream.data] == '\r')
        ++stream.data;
    if (stream.data >= end || pdf[stream.data] != '\n')
        return std::nullopt;
    ++stream.data;
    stream.length = qsizetype(*value);
    if (stream.length > end - stream.data)
        return std::nullopt;
    Scanner after(pdf, stream.data + stream.length, end);
    if (!after.literal("endstream"))
        return std::nullopt;
    return stream;
}

// The width array's glyphs: one past the highest the font describes.
std::optional<qint64> glyphCount(const QByteArray& pdf, qsizetype begin, qsizetype end) {
    // The array mixes two forms, "first [w w ...]" and "first last w". For "[0 [500 600] 5 9 700]"
    // the first gives 0 + 2 = 2 and the second 9 + 1 = 10, so the count is 10.
    const qsizetype key = findKey(pdf, "/W", begin, end);
    if (key < 0)
        return std::nullopt;
    Scanner w(pdf, key + 2, end);
    if (!w.literal("["))
        return std::nullopt;
    qint64 count = 0;
    while (!w.literal("]")) {
        const std::optional<qint64> first = w.number();
        if (!first)
            return std::nullopt;
        if (w.literal("[")) {
            qint64 widths = 0;
            while (!w.literal("]")) {
                if (!w.real())
                    return std::nullopt;
                ++widths;
            }
            count = std::max(count, *first + widths);
        } else {
            const std::optional<qint64> last = w.number();
            if (!last || *last < *first || !w.real())
                return std::nullopt;
            count = std::max(count, *last + 1);
        }
    }
    return count;
}

// A text map's entries: glyph -> the code it names (or none that is one character of the
// first plane), and where the code of glyph 0 stands.
struct TextMap {
    // An absent glyph has no entry and can be given one; a glyph present without a code has an
    // entry that cannot be compared, which keeps matches() from accepting the font.
    std::map<quint32, std::optional<char16_t>> names;
    std::optional<Scanner::Code> glyph0;
    qsizetype end = -1; // "endcmap"
};

// Reads both kinds of lists into one table. The ranges come first, so a single entry for the same
// glyph replaces what a range said. An error anywhere gives up the whole map, because a glyph
// overlooked here would later be taken for missing and get a second entry.
std::optional<TextMap> readTextMap(const QByteArray& pdf, qsizetype begin, qsizetype end) {
    const qsizetype start = pdf.indexOf(kCMapStart, begin);
    if (start < 0 || start >= end)
        return std::nullopt;
    TextMap map;
    map.end = pdf.indexOf(kCMapEnd, start);
    if (map.end < 0 || map.end + kCMapEnd.size() > end)
        return std::nullopt;
    const auto name = [&](quint32 glyph, const Scanner::Code& code, quint32 step, bool single) {
        // Within a range the code counts on with the glyph: "<0005> <0007> <0041>" names 5, 6 and
        // 7 as A, B and C, with steps 0, 1 and 2.
        const bool one = code.length == 4 && code.value + step <= 0xffff &&
                         !QChar::isSurrogate(code.value + step);
        map.names[glyph] =
            one ? std::optional<char16_t>(char16_t(code.value + step)) : std::nullopt;
        // The place is kept only when the code belongs to glyph 0 alone; changing the start of a
        // longer range would rename the glyphs after it.
        if (glyph == 0 && single)
            map.glyph0 = code;
    };
    for (const bool ranges : {true, false}) {
        const QByteArrayView open = ranges ? kRangesStart : kBfCharStart;
        const QByteArrayView close = ranges ? kRangesEnd : kBfCharEnd;
        for (qsizetype at = pdf.indexOf(open, start); at >= 0 && at < map.end;) {
            const qsizetype closing = pdf.indexOf(close, at + open.size());
            if (closing < 0 || closing > map.end)
                return std::nullopt;
            Scanner list(pdf, at + open.size(), closing);
            while (true) {
                list.skipSpaces();
                if (list.atEnd())
                    break;
                const std::optional<Scanner::Code> first = list.code();
                if (!first || first->value > 0xffff)
                    return std::nullopt;
                if (!ranges) {
                    const std::optional<Scanner::Code> target = list.code();
                    if (!target)
                        return std::nullopt;
                    name(first->value, *target, 0, true);
                    continue;
                }
                const std::optional<Scanner::Code> last = list.code();
                if (!last || last->value < first->value || last->value > 0xffff)
                    return std::nullopt;
                if (list.literal("[")) {
                    for (quint32 g = first->value; !list.literal("]"); ++g) {
                        const std::optional<Scanner::Code> target = list.code();
                        // A list with more codes than the range has glyphs is refused.
                        if (!target || g > last->value)
                            return std::nullopt;
                        name(g, *target, 0, true);
                    }
                } else {
                    const std::optional<Scanner::Code> target = list.code();
                    if (!target)
                        return std::nullopt;
                    for (quint32 g = first->value; g <= last->value; ++g)
                        name(g, *target, g - first->value, first->value == last->value);
                }
            }
            at = pdf.indexOf(open, closing + close.size());
        }
    }
    return map;
}

// Whether this drawn font is the embedded one, glyph for glyph: as many glyphs, each named
// glyph drawn for the character named, each glyph without a name drawn for characters
// beyond the first plane only.
bool matches(const DrawnFont& font, const TextMap& map, qint64 count) {
    // Glyphs are compared by number, which works because both sides count them in order of first
    // use. Glyph 0 is left out of the comparison, as it stands for whatever the font lacks.
    if (qint64(font.glyphs.size()) != count)
        return false;
    for (qint64 g = 1; g < count; ++g) {
        const std::vector<char32_t>& drawn = font.glyphs[std::size_t(g)];
        const auto it = map.names.find(quint32(g));
        if (it == map.names.end()) {
            if (drawn.empty() ||
                std::any_of(drawn.begin(), drawn.end(), [](char32_t c) { return c <= 0xffff; }))
                return false;
        } else if (!it->second ||
                   std::find(drawn.begin(), drawn.end(), char32_t(*it->second)) == drawn.end()) {
            return false;
        }
    }
    // An entry for a glyph past the end of the font means that the map belongs to something else.
    return std::all_of(map.names.begin(), map.names.end(),
                       [&](const auto& entry) { return qint64(entry.first) < count; });
}

QByteArray hex(quint32 value, int digits) {
    // Pads on the left: 0x41 with four digits becomes "0041".
    return QByteArray::number(value, 16).toUpper().rightJustified(digits, '0');
}

QByteArray utf16(char32_t c) {
    if (c <= 0xffff)
        return hex(c, 4);
    // Beyond U+FFFF the text map wants the surrogate pair: U+1F600 becomes "D83DDE00".
    return hex(QChar::highSurrogate(c), 4) + hex(QChar::lowSurrogate(c), 4);
}

// The edits of one embedded font's text map; how many entries they add or rename.
int completeFont(const QByteArray& pdf, const Structure& structure, qint64 font,
                 const std::vector<DrawnFont>& fonts, QSet<qint64>& done,
                 std::vector<Edit>& edits) {
    // Called for each object number, so most reasons to return 0 simply mean that the object is
    // not a composite font with a text map. Edits are appended at the end, once nothing can fail,
    // so a font given up halfway leaves none behind.
    const auto body = structure.body(pdf, font);
    if (!body)
        return 0;
    const auto [begin, end] = *body;
    const qsizetype toUnicode = findKey(pdf, "/ToUnicode", begin, end);
    const qsizetype descendants = findKey(pdf, "/DescendantFonts", begin, end);
    if (findKey(pdf, "/Type0", begin, end) < 0 || toUnicode < 0 || descendants < 0)
        return 0;
    Scanner mapReference(pdf, toUnicode + 10, end);
    Scanner descendant(pdf, descendants + 16, end);
    const std::optional<qint64> mapObject = mapReference.reference();
    const std::optional<qint64> cidFont =
        descendant.literal("[") ? descendant.reference() : std::nullopt;
    // Fonts may share one text map; completing it twice would add its entries twice and edit its
    // length twice.
    if (!mapObject || !cidFont || done.contains(*mapObject))
        return 0;
    done.insert(*mapObject);
    const auto cidBody = structure.body(pdf, *cidFont);
    const std::optional<Stream> stream = readStream(pdf, structure, *mapObject);
    if (!cidBody || !stream)
        return 0;
    const std::optional<qint64> glyphs = glyphCount(pdf, cidBody->first, cidBody->second);
    const std::optional<TextMap> map =
        readTextMap(pdf, stream->data, stream->data + stream->length);
    if (!glyphs || *glyphs > 0x10000 || !map)
        return 0;
    std::vector<quint32> missing;
    for (qint64 g = 1; g < *glyphs; ++g)
        if (map->names.find(quint32(g)) == map->names.end())
            missing.push_back(quint32(g));
    if (qsizetype(missing.size()) > kMostMissing)
        return 0;

    // The drawn fonts that are this one; where several are, they must agree.
    std::vector<const DrawnFont*> matching;
    for (const DrawnFont& drawn : fonts)
        if (matches(drawn, *map, *glyphs))
            matching.push_back(&drawn);
    // Gives a character only if each matching font drew the glyph for that one character. With no
    // matching font, or with a glyph that serves two characters, there is no answer and the entry
    // gets U+FFFD.
    const auto drawnWith = [&](quint32 glyph) -> std::optional<char32_t> {
        std::optional<char32_t> named;
        for (const DrawnFont* drawn : matching) {
            const std::vector<char32_t>& characters = drawn->glyphs[glyph];
            if (characters.size() != 1 || (named && *named != characters.front()))
                return std::nullopt;
            named = characters.front();
        }
        return named;
    };

    int added = 0;
    // Inserted directly before "endcmap", where a new list may stand; nothing is removed.
    Edit edit{map->end, 0, {}};
    // One bfchar list may hold at most 100 entries, so 250 missing glyphs are written as lists of
    // 100, 100 and 50.
    for (std::size_t i = 0; i < missing.size(); i += 100) {
        const std::size_t n = std::min<std::size_t>(100, missing.size() - i);
        edit.inserted +=
            QByteArray::number(qulonglong(n)) + ' ' + kBfCharStart.toByteArray() + '\n';
        for (std::size_t k = i; k < i + n; ++k) {
            const quint32 glyph = missing[k];
            edit.inserted += '<' + hex(glyph, 4) + "> <" +
                             utf16(drawnWith(glyph).value_or(kReplacement)) + ">\n";
            ++added;
        }
        edit.inserted += kBfCharEnd.toByteArray() + '\n';
    }
    // Glyph 0 drawn for a character no font has: the page shows a box, not nothing.
    std::vector<Edit> own;
    // Control and format characters and non-spacing marks do not count as a visible box. The front
    // element exists because drawnFonts starts each font with glyph 0.
    const auto showsABox = [](const DrawnFont* drawn) {
        return std::any_of(
            drawn->glyphs.front().begin(), drawn->glyphs.front().end(), [](char32_t c) {
                const QChar::Category category = QChar::category(c);
                return category != QChar::Other_Format && category != QChar::Other_Control &&
                       category != QChar::Mark_NonSpacing;
            });
    };
    if (!matching.empty() && map->glyph0 && map->glyph0->length == 4 && map->glyph0->value == 0 &&
        std::all_of(matching.begin(), matching.end(), showsABox)) {
        // Four digits replace four, so this edit adds nothing to the stream's length.
        own.push_back(Edit{map->glyph0->digits, 4, hex(kReplacement, 4)});
        ++added;
    }
    if (!edit.inserted.isEmpty())
        own.push_back(std::move(edit));
    if (own.empty())
        return 0;
    qsizetype grown = 0;
    for (const Edit& e : own)
        grown += e.inserted.size() - e.removed;
    // The length must grow with the data: 980 bytes with 40 added become "1020". That is one digit
    // more as well, which moves whatever follows the number and is accounted for like any other
    // edit.
    edits.push_back(Edit{stream->lengthDigits, stream->lengthDigitCount,
                         QByteArray::number(qint64(stream->length + grown))});
    edits.insert(edits.end(), own.begin(), own.end());
    return added;
}

} // namespace

// Collects the edits against the unchanged file, applies them to a copy and then repairs the
// positions the file records about itself. `pdf` is assigned at the very end, so each early return
// of 0 leaves it as it was.
int completeTextMaps(QByteArray& pdf, const std::vector<DrawnFont>& fonts) {
    const std::optional<Structure> structure = Structure::read(pdf);
    if (!structure)
        return 0;
    std::vector<Edit> edits;
    QSet<qint64> done;
    int count = 0;
    for (qint64 object = 0; object < qint64(structure->offsets().size()); ++object)
        count += completeFont(pdf, *structure, object, fonts, done, edits);
    if (edits.empty())
        return 0;
    std::sort(edits.begin(), edits.end(), [](const Edit& a, const Edit& b) { return a.at < b.at; });
    // Two text maps whose lengths are held in one object would, for instance, both edit the same
    // digits, and no single value could suit both.
    for (std::size_t i = 1; i < edits.size(); ++i)
        if (edits[i - 1].at + edits[i - 1].removed > edits[i].at)
            return 0; // two edits of the same bytes: not a file of the writer's
    // The table and what follows it are rewritten separately below, so edits have to end before
    // it.
    if (edits.back().at + edits.back().removed > structure->table())
        return 0;

    // Where a byte of the file before stands after the edits.
    const auto moved = [&](qsizetype offset) {
        qsizetype shift = 0;
        for (const Edit& e : edits)
            if (e.at < offset)
                shift += e.inserted.size() - e.removed;
        return offset + shift;
    };
    QByteArray result;
    result.reserve(pdf.size() + 4096);
    qsizetype at = 0;
    for (const Edit& e : edits) {
        result.append(QByteArrayView(pdf).sliced(at, e.at - at));
        result.append(e.inserted);
        at = e.at + e.removed;
    }
    result.append(QByteArrayView(pdf).sliced(at));
    // The cross-reference table's offsets, each of the same ten digits, and "startxref".
    const qsizetype entries = moved(structure->entries());
    for (std::size_t i = 0; i < structure->offsets().size(); ++i)
        if (structure->offsets()[i] >= 0) {
            // Ten digits replace ten, so the entries after this one stay where they are. An offset
            // that needs more would break the fixed width, and the whole change is dropped.
            const QByteArray digits =
                QByteArray::number(qint64(moved(structure->offsets()[i]))).rightJustified(10, '0');
            if (digits.size() != 10)
                return 0;
            result.replace(entries + qsizetype(i) * 20, 10, digits);
        }
    // Done last because the number may gain a digit, as from 9990 to 10030; nothing whose position
    // still matters stands after it.
    result.replace(moved(structure->startxrefDigits()), structure->startxrefLength(),
                   QByteArray::number(qint64(moved(structure->table()))));
    pdf = std::move(result);
    return count;
}

} // namespace vlr16::report
