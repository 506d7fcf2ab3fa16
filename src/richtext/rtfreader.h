#pragma once
// The rich-text reader: a tokenizer and an explicit stack of group states (no
// recursion) that turns RTF bytes into runs of UTF-16 text with their character
// formats and paragraph ends with their paragraph formats, handed to a sink.
// No toolkit is involved here; widgets build their documents in a sink of their own.
#include <cstdint>
#include <optional>
#include <string_view>

namespace vlr16::rtf {

struct Colour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    friend bool operator==(const Colour&, const Colour&) = default;
};

enum class Alignment { Left, Centre, Right, Justify };
enum class VerticalPosition { Normal, Superscript, Subscript };

// The character format of a run, resolved against the font and colour tables. A
// property the file does not set for the run stays empty: the sink's own default applies.
struct RunFormat {
    std::u16string_view fontName; // empty: not set
    int halfPoints = 0;           // font size in half-points; 0: not set
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    VerticalPosition position = VerticalPosition::Normal;
    std::optional<Colour> foreground;
    std::optional<Colour> background;
};

// Lengths are in twips (1/1440 inch). lineSpacing 0 means "not set".
struct ParagraphFormat {
    Alignment alignment = Alignment::Left;
    int leftIndent = 0;
    int rightIndent = 0;
    int firstLineIndent = 0;
    int spaceBefore = 0;
    int spaceAfter = 0;
    int lineSpacing = 0;       // \sl: > 0 at least, < 0 exactly, with lineMultiple a multiple
    bool lineMultiple = false; // \slmult1: lineSpacing / 240 lines
    friend bool operator==(const ParagraphFormat&, const ParagraphFormat&) = default;
};

// What a character of the text becomes on its way to a sink. Qt's document takes some
// characters for its own structure: LF, CR and U+2029 end a block, U+2028 ends a line within
// one, U+FDD0 and U+FDD1 mark the start and end of a frame and U+FFFC stands for an object.
// The reader hands none of them over as it is, so that every sink (the document, the layout
// estimate) sees each break as the break it makes.
enum class CharacterRole {
    Letter,       // shown as it is
    Tab,          // U+0009
    LineBreak,    // handed over as U+2028: U+2028 itself and the breaks Unicode makes mandatory,
                  // LF, VT, FF, CR and NEL (CR LF is one break)
    ParagraphEnd, // U+2029: ends the paragraph, as \par does
    Dropped,      // not shown: the other C0 controls and U+FDD0, U+FDD1, U+FFFC
};
CharacterRole roleOf(char16_t c);

class Sink {
public:
    virtual ~Sink() = default;
    // A run of text (never empty) in one format: only characters of the roles Letter and Tab,
    // and U+2028 for a line break (roleOf).
    virtual void text(std::u16string_view run, const RunFormat& format) = 0;
    // Ends the current paragraph, which takes the given format.
    virtual void paragraphEnd(const ParagraphFormat& format) = 0;
    // The end of the document: the format in force for a last paragraph left open.
    virtual void documentEnd(const ParagraphFormat& format) = 0;
};

// Limits that keep any input harmless.
inline constexpr int maxGroupDepth = 200; // deeper groups are skipped with their content
inline constexpr int maxControlWordLetters = 32;
inline constexpr int maxTableEntries = 1024; // fonts and colours each

// True when the bytes start (after white space) with the RTF signature "{\rtf".
bool isRtf(std::string_view bytes);

// Reads an RTF document into the sink. Returns false, without calling the sink, when
// the bytes are not RTF. Any other input is read as far as it makes sense.
bool read(std::string_view bytes, Sink& sink);

// The code page tables of the reader: the character of a byte in Windows-1251 or
// Windows-1252 (other code pages are read as 1252). Bytes below 0x80 are ASCII.
char16_t decodeByte(unsigned char byte, int codePage);

} // namespace vlr16::rtf
