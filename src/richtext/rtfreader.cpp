/*
 * Turns the bytes of an RTF document into calls on a Sink: runs of equally formatted text,
 * paragraph ends and one closing call. read() checks the signature and hands the bytes to a
 * Reader, which pulls tokens from a Tokenizer and acts on each according to the destination of the
 * group it stands in. Formatting is kept per group and restored at the closing brace, while the
 * font table, colour table and code page belong to the whole document. Characters gather in a
 * pending run that must be flushed before the sink hears of a paragraph end or the document end.
 */
#include "richtext/rtfreader.h"

#include <algorithm>
#include <array>
#include <climits>
#include <string>
#include <unordered_map>
#include <vector>

namespace vlr16::rtf {

namespace {

// Windows-1251, bytes 0x80..0xFF. 0x98 is unassigned and kept as the C1 control.
constexpr std::array<char16_t, 64> cp1251Low = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, // 80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F, // 88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, // 98
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7, // A0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, // A8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7, // B0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457, // B8
};

// Windows-1252, bytes 0x80..0x9F; the unassigned ones stay C1 controls. 0xA0..0xFF are Latin-1.
constexpr std::array<char16_t, 32> cp1252Low = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 98
};

// A font's charset outranks the document's code page: with \fcharset204 the byte 0xE0 is read
// through 1251 even if the document declares 1252. The fallback keeps text readable for fonts that
// say nothing useful.
int codePageOfCharset(int charset, int ansiCodePage) {
    switch (charset) {
    case 0:
        return 1252;
    case 204:
        return 1251;
    default:
        return ansiCodePage; // 1 (default) and charsets we have no table for
    }
}

enum class TokenKind { End, GroupStart, GroupEnd, Word, Symbol, Byte };

// One lexical unit of the input. `word` is a view into the tokenizer's data (or a literal), so a
// token must not outlive the bytes being read. `hasParam` tells \b from \b0, which `param` alone
// can't, as it is 0 in both.
struct Token {
    TokenKind kind = TokenKind::End;
    std::string_view word;
    bool hasParam = false;
    int param = 0;
    unsigned char byte = 0; // Symbol: the character after '\'; Byte: the byte (also from \'hh)
    bool hex = false;       // a Byte that came from \'hh
};

Token token(TokenKind kind) {
    Token t;
    t.kind = kind;
    return t;
}

// ASCII letters only and independent of the locale, so a byte above 0x7F ends a control word
// instead of joining it.
bool isLetter(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool isDigit(unsigned char c) {
    return c >= '0' && c <= '9';
}
// The digit's value in either case, or -1, which the \'hh loop takes as its stop sign.
int hexValue(unsigned char c) {
    if (isDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Splits the bytes into tokens in one forward pass, with no knowledge of groups or destinations.
// It does not own the data. `pos_` never passes the end, which skipBytes() relies on for its
// subtraction.
class Tokenizer {
public:
    explicit Tokenizer(std::string_view data) : data_(data) {}

    Token next() {
        while (pos_ < data_.size()) {
            // The cast matters where char is signed: a Cyrillic byte such as 0xE0 would otherwise
            // become a negative number.
            const auto c = static_cast<unsigned char>(data_[pos_++]);
            switch (c) {
            case '{':
                return token(TokenKind::GroupStart);
            case '}':
                return token(TokenKind::GroupEnd);
            case '\\':
                return escape();
            case '\r':
            case '\n':
                continue;
            default: {
                Token t = token(TokenKind::Byte);
                t.byte = c;
                return t;
            }
            }
        }
        // A default token has kind End, so asking again at the end of the data gives End again.
        return {};
    }

    // \bin: the next bytes are binary data, never more than are left.
    void skipBytes(int count) {
        // Zero and negative counts move nothing; without the check a negative one would turn into
        // a huge size_t.
        if (count > 0)
            pos_ += std::min(static_cast<std::size_t>(count), data_.size() - pos_);
    }

private:
    // Called with `pos_` just behind the backslash. A backslash as the very last byte ends the
    // document.
    Token escape() {
        if (pos_ >= data_.size())
            return {};
        const auto c = static_cast<unsigned char>(data_[pos_]);
        if (isLetter(c))
            return controlWord();
        ++pos_;
        if (c == '\'') {
            Token t = token(TokenKind::Symbol);
            int value = 0;
            int digits = 0;
            // Takes at most two hex digits: \'e0 gives 14 * 16 + 0 = 224. In \'4z the 4 is
            // consumed and the z stays behind as ordinary text.
            while (digits < 2 && pos_ < data_.size()) {
                const int h = hexValue(static_cast<unsigned char>(data_[pos_]));
                if (h < 0)
                    break;
                value = value * 16 + h;
                ++digits;
                ++pos_;
            }
            if (digits == 2) {
                t.kind = TokenKind::Byte;
                t.byte = static_cast<unsigned char>(value);
                t.hex = true;
            }
            return t; // a broken escape is an empty symbol
        }
        // A backslash before a line end means \par. For CR LF the CR makes the paragraph and
        // next() drops the LF, so there is no second one.
        if (c == '\r' || c == '\n') {
            Token t = token(TokenKind::Word);
            t.word = "par";
            return t;
        }
        Token t = token(TokenKind::Symbol);
        t.byte = c;
        return t;
    }

    // Reads letters, an optional signed number and one delimiting space. For "\li-360 x" that
    // gives the word "li" with -360, and the next token is the x.
    Token controlWord() {
        Token t = token(TokenKind::Word);
        const std::size_t start = pos_;
        while (pos_ < data_.size() && isLetter(static_cast<unsigned char>(data_[pos_])))
            ++pos_;
        const std::size_t length = pos_ - start;
        // An overlong word is read to its end and matches nothing.
        t.word = length <= static_cast<std::size_t>(maxControlWordLetters)
                     ? data_.substr(start, length)
                     : std::string_view("?");
        bool negative = false;
        // The minus belongs to the number only if a digit follows; otherwise it is left in place
        // and read as text.
        if (pos_ + 1 < data_.size() && data_[pos_] == '-' &&
            isDigit(static_cast<unsigned char>(data_[pos_ + 1]))) {
            negative = true;
            ++pos_;
        }
        long long value = 0;
        while (pos_ < data_.size() && isDigit(static_cast<unsigned char>(data_[pos_]))) {
            t.hasParam = true;
            // Once the value exceeds INT_MAX, further digits are consumed but no longer added, so
            // a long number can't overflow the long long and its tail doesn't turn up as text. The
            // clamp below then brings it into int range.
            if (value <= INT_MAX)
                value = value * 10 + (data_[pos_] - '0');
            ++pos_;
        }
        if (negative)
            value = -value;
        t.param = static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
        // One space is part of the control word and not text; a second one is shown. For \bin this
        // also puts `pos_` on the first byte of the data.
        if (pos_ < data_.size() && data_[pos_] == ' ')
            ++pos_;
        return t;
    }

    std::string_view data_;
    std::size_t pos_ = 0;
};

// What the content of the current group is for. It is part of GroupState, so nested groups inherit
// it and the closing brace ends it; that is how a skipped destination takes its subgroups with it.
enum class Destination : std::uint8_t { Text, Skip, FontTable, ColourTable };

// Character formatting as the file states it, with fonts and colours still as table numbers that
// flush() resolves. put() compares two of these to decide whether a run goes on, so a new field
// splits runs by itself but must also be copied in flush().
struct CharState {
    int font = -1; // font number; -1: none
    int halfPoints = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    bool hidden = false; // \v: text that is not shown
    VerticalPosition position = VerticalPosition::Normal;
    int foreground = 0; // colour table index; 0: automatic
    int background = 0;
    friend bool operator==(const CharState&, const CharState&) = default;
};

// Everything an opening brace saves and its closing brace restores. State that must survive a
// group, such as the tables or pending cells, belongs in Reader instead.
struct GroupState {
    Destination destination = Destination::Text;
    CharState chars;
    ParagraphFormat paragraph;
    int unicodeSkip = 1; // \uc
};

// The actions the reader knows. Several RTF words may share one, as \par, \sect and \page do.
enum class Word {
    Ignore,
    Ansi,
    AnsiCodePage,
    DefaultFont,
    FontTable,
    ColourTable,
    SkipDestination,
    Paragraph,
    Line,
    Tab,
    Cell,
    Row,
    Character, // a symbol written as a word; the character is in the table
    Unicode,
    UnicodeSkip,
    Plain,
    Bold,
    Italic,
    Underline,
    UnderlineNone,
    Strike,
    Hidden,
    FontSize,
    Font,
    FontCharset,
    Foreground,
    Background,
    Superscript,
    Subscript,
    NoSuperSub,
    ParagraphDefault,
    AlignLeft,
    AlignCentre,
    AlignRight,
    AlignJustify,
    LeftIndent,
    RightIndent,
    FirstIndent,
    SpaceBefore,
    SpaceAfter,
    LineSpacing,
    LineMultiple,
    Red,
    Green,
    Blue,
    Binary,
};

struct WordInfo {
    Word word;
    char16_t character = 0;
};

// Maps control words to actions; built on the first call and shared by all readers. The keys are
// views of string literals, so they stay valid. Lookup is exact and case-sensitive.
const std::unordered_map<std::string_view, WordInfo>& words() {
    static const std::unordered_map<std::string_view, WordInfo> table = [] {
        std::unordered_map<std::string_view, WordInfo> t;
        t["ansi"] = {Word::Ansi};
        t["ansicpg"] = {Word::AnsiCodePage};
        t["deff"] = {Word::DefaultFont};
        t["fonttbl"] = {Word::FontTable};
        t["colortbl"] = {Word::ColourTable};
        // Destinations whose content must not appear as text. An unknown word without \* is merely
        // ignored and the text of its group is shown, so a further destination that should stay
        // hidden has to be added here.
        for (const char* w : {"stylesheet",
                              "info",
                              "pict",
                              "fldinst",
                              "header",
                              "headerl",
                              "headerr",
                              "headerf",
                              "footer",
                              "footerl",
                              "footerr",
                              "footerf",
                              "footnote",
                              "object",
                              "objdata",
                              "shp",
                              "nonshppict",
                              "themedata",
                              "colorschememapping",
                              "latentstyles",
                              "datastore",
                              "listtable",
                              "listoverridetable",
                              "rsidtbl",
                              "generator",
                              "xmlnstbl",
                              "filetbl",
                              "revtbl",
                              "pgdsctbl",
                              "annotation",
                              "atnid",
                              "atnauthor",
                              "bkmkstart",
                              "bkmkend",
                              "xe",
                              "tc",
                              "txe",
                              "template",
                              "docvar",
                              "userprops",
                              "mmathPr"})
            t[w] = {Word::SkipDestination};
        t["par"] = {Word::Paragraph};
        t["sect"] = {Word::Paragraph};
        t["page"] = {Word::Paragraph};
        t["line"] = {Word::Line};
        t["tab"] = {Word::Tab};
        t["cell"] = {Word::Cell};
        t["nestcell"] = {Word::Cell};
        t["row"] = {Word::Row};
        t["nestrow"] = {Word::Row};
        t["emdash"] = {Word::Character, 0x2014};
        t["endash"] = {Word::Character, 0x2013};
        t["emspace"] = {Word::Character, 0x2003};
        t["enspace"] = {Word::Character, 0x2002};
        t["qmspace"] = {Word::Character, 0x2005};
        t["bullet"] = {Word::Character, 0x2022};
        t["lquote"] = {Word::Character, 0x2018};
        t["rquote"] = {Word::Character, 0x2019};
        t["ldblquote"] = {Word::Character, 0x201C};
        t["rdblquote"] = {Word::Character, 0x201D};
        t["u"] = {Word::Unicode};
        t["uc"] = {Word::UnicodeSkip};
        t["plain"] = {Word::Plain};
        t["b"] = {Word::Bold};
        t["i"] = {Word::Italic};
        for (const char* w : {"ul", "uld", "uldash", "uldashd", "uldashdd", "uldb", "ulhwave",
                              "ulldash", "ulth", "ulthd", "ulthdash", "ulthdashd", "ulthdashdd",
                              "ulthldash", "ululdbwave", "ulw", "ulwave"})
            t[w] = {Word::Underline};
        t["ulnone"] = {Word::UnderlineNone};
        t["strike"] = {Word::Strike};
        t["striked"] = {Word::Strike};
        t["v"] = {Word::Hidden};
        t["fs"] = {Word::FontSize};
        t["f"] = {Word::Font};
        t["fcharset"] = {Word::FontCharset};
        t["cf"] = {Word::Foreground};
        t["cb"] = {Word::Background};
        t["highlight"] = {Word::Background};
        t["chcbpat"] = {Word::Background};
        t["super"] = {Word::Superscript};
        t["sub"] = {Word::Subscript};
        t["nosupersub"] = {Word::NoSuperSub};
        t["pard"] = {Word::ParagraphDefault};
        t["ql"] = {Word::AlignLeft};
        t["qc"] = {Word::AlignCentre};
        t["qr"] = {Word::AlignRight};
        t["qj"] = {Word::AlignJustify};
        t["qd"] = {Word::AlignJustify};
        t["li"] = {Word::LeftIndent};
        t["lin"] = {Word::LeftIndent};
        t["ri"] = {Word::RightIndent};
        t["rin"] = {Word::RightIndent};
        t["fi"] = {Word::FirstIndent};
        t["sb"] = {Word::SpaceBefore};
        t["sa"] = {Word::SpaceAfter};
        t["sl"] = {Word::LineSpacing};
        t["slmult"] = {Word::LineMultiple};
        t["red"] = {Word::Red};
        t["green"] = {Word::Green};
        t["blue"] = {Word::Blue};
        t["bin"] = {Word::Binary};
        return t;
    }();
    return table;
}

constexpr int maxIndent = 31680; // 22 inches in twips
constexpr int maxFontNameBytes = 256;

// One font of the font table. The name is collected as raw bytes and decoded when the entry
// closes, because the charset that decides their meaning is known by then.
struct FontEntry {
    int number = 0;
    int charset = 1;
    std::string rawName;
    std::u16string name;
    bool named = false;
};

FontEntry newFont(int number) {
    FontEntry f;
    f.number = number;
    return f;
}

// Interprets the tokens and drives the sink. `current_` is the state of the innermost open group
// and `stack_` holds those of the groups around it, so the stack is empty while only the root
// group is open.
class Reader {
public:
    Reader(std::string_view bytes, Sink& sink) : tokens_(bytes), sink_(sink) {}

    void run() {
        tokens_.next(); // the root group's brace, checked by isRtf()
        for (;;) {
            const Token t = tokens_.next();
            if (t.kind == TokenKind::End)
                break;
            // This test comes first: inside a group beyond the depth limit no token may change the
            // state, since that group's state was never saved.
            if (overflow_ > 0) {
                skipDeepContent(t);
                continue;
            }
            if (t.kind == TokenKind::GroupStart) {
                startGroup();
            } else if (t.kind == TokenKind::GroupEnd) {
                // The root group was never pushed, so its closing brace finds the stack empty.
                // Whatever follows it in the file is not read.
                if (stack_.empty())
                    break; // the root group closes the document
                endGroup();
            } else if (skipCount_ > 0) {
                --skipCount_; // a character standing in for the last \u
                // The binary data goes with its word; read as tokens, it could contain braces that
                // upset the nesting.
                if (t.kind == TokenKind::Word && t.word == "bin")
                    tokens_.skipBytes(t.param);
            } else if (t.kind == TokenKind::Word) {
                controlWord(t);
            } else if (t.kind == TokenKind::Symbol) {
                controlSymbol(t.byte);
            } else {
                byte(t.byte);
            }
        }
        // Reached at the root's closing brace as well as at a premature end of data, so a
        // truncated file still delivers its last run and the closing call.
        flush();
        sink_.documentEnd(current_.paragraph);
    }

private:
    // Only keeps count of braces until the group that went too deep is closed: for {{}} the count
    // runs 1, 2, 1, 0. Binary data is still jumped over, as braces in it are not groups.
    void skipDeepContent(const Token& t) {
        if (t.kind == TokenKind::GroupStart)
            ++overflow_;
        else if (t.kind == TokenKind::GroupEnd)
            --overflow_;
        else if (t.kind == TokenKind::Word && t.word == "bin")
            tokens_.skipBytes(t.param);
    }

    void startGroup() {
        skipCount_ = 0;
        ignorable_ = false;
        // The stack lacks the root, so size + 1 is the number of groups now open. At the limit the
        // new group is counted in `overflow_` instead of being pushed, and its closing brace must
        // not pop anything.
        if (stack_.size() + 1 >= static_cast<std::size_t>(maxGroupDepth)) {
            overflow_ = 1;
            return;
        }
        stack_.push_back(current_);
    }

    // Needs a non-empty stack, which run() checks. The pending run is not flushed here: if the
    // restored formatting equals that of the run, the text simply goes on.
    void endGroup() {
        skipCount_ = 0;
        ignorable_ = false;
        // Closes a font entry that lacks its semicolon. This has to precede the restore, which
        // would lose the destination. A nested {\*\falt ...} has the destination Skip by then and
        // leaves the entry open.
        if (current_.destination == Destination::FontTable)
            closeFontName();
        current_ = stack_.back();
        stack_.pop_back();
    }

    void controlSymbol(unsigned char c) {
        // Handled before the destination is looked at, since \* occurs inside the font table too.
        if (c == '*') {
            ignorable_ = true;
            return;
        }
        if (current_.destination != Destination::Text)
            return;
        switch (c) {
        case '\\':
        case '{':
        case '}':
            append(c);
            break;
        case '~':
            append(0x00A0);
            break;
        case '_':
            append(0x2011);
            break;
        case '-':
            append(0x00AD);
            break;
        default:
            break; // \| \: and unknown symbols carry nothing we show
        }
    }

    // The same byte means text, part of a font name or a separator, depending on the destination.
    // In the colour table only the semicolon counts.
    void byte(unsigned char b) {
        switch (current_.destination) {
        case Destination::Text:
            append(decodeByte(b, codePage()));
            break;
        case Destination::FontTable:
            fontTableByte(b);
            break;
        case Destination::ColourTable:
            if (b == ';')
                closeColour();
            break;
        case Destination::Skip:
            break;
        }
    }

    // Order matters here: \bin first, then a pending \*, then the destination, and only for body
    // text the formatting actions.
    void controlWord(const Token& t) {
        const auto& table = words();
        const auto found = table.find(t.word);
        const Word w = found == table.end() ? Word::Ignore : found->second.word;
        // Precedes every return below, so that binary data is jumped over even in a skipped
        // destination.
        if (w == Word::Binary) {
            tokens_.skipBytes(t.param);
            return;
        }
        // Applies to words from the table as well: after \* no destination is entered, whatever
        // its name.
        if (ignorable_) {
            // \* marks a destination that a reader without it skips whole.
            ignorable_ = false;
            current_.destination = Destination::Skip;
            return;
        }
        switch (current_.destination) {
        case Destination::Skip:
            return;
        case Destination::FontTable:
            fontTableWord(w, t);
            return;
        case Destination::ColourTable:
            colourTableWord(w, t);
            return;
        case Destination::Text:
            break;
        }
        const int p = t.param;
        // Switches such as \b are on without a number and with any number but 0: \b and \b1 turn
        // bold on, \b0 turns it off.
        const bool on = !t.hasParam || p != 0;
        CharState& ch = current_.chars;
        ParagraphFormat& pf = current_.paragraph;
        switch (w) {
        case Word::Ignore:
        case Word::Binary:
        case Word::FontCharset:
        case Word::Red:
        case Word::Green:
        case Word::Blue:
            break;
        case Word::Ansi:
            // In the usual \ansi\ansicpg1251 the second word replaces this value. In the opposite
            // order 1252 would win.
            ansiCodePage_ = 1252;
            break;
        case Word::AnsiCodePage:
            ansiCodePage_ = p;
            break;
        case Word::DefaultFont:
            defaultFont_ = p;
            // Text that has chosen no font yet takes the default one; an earlier \f is kept.
            if (ch.font < 0)
                ch.font = p;
            break;
        case Word::FontTable:
            current_.destination = Destination::FontTable;
            tableFont_ = -1;
            break;
        case Word::ColourTable:
            current_.destination = Destination::ColourTable;
            colour_ = {};
            colourSet_ = false;
            break;
        case Word::SkipDestination:
            current_.destination = Destination::Skip;
            break;
        case Word::Paragraph:
            endParagraph();
            break;
        case Word::Line:
            append(0x2028);
            break;
        case Word::Tab:
            append(u'\t');
            break;
        case Word::Cell:
            // Only counted, so that the tab appears if more text follows in the row. append()
            // writes the tabs and \row discards what is left.
            ++pendingCells_;
            break;
        case Word::Row:
            pendingCells_ = 0;
            endParagraph();
            break;
        case Word::Character:
            append(found->second.character);
            break;
        case Word::Unicode:
            append(static_cast<char16_t>(p & 0xFFFF));
            skipCount_ = current_.unicodeSkip;
            break;
        case Word::UnicodeSkip:
            current_.unicodeSkip = std::max(0, p);
            break;
        case Word::Plain:
            // Resets size, colours and hidden text too. The font goes back to \deff rather than to
            // none.
            ch = CharState{};
            ch.font = defaultFont_;
            break;
        case Word::Bold:
            ch.bold = on;
            break;
        case Word::Italic:
            ch.italic = on;
            break;
        case Word::Underline:
            ch.underline = on;
            break;
        case Word::UnderlineNone:
            ch.underline = false;
            break;
        case Word::Strike:
            ch.strike = on;
            break;
        case Word::Hidden:
            ch.hidden = on;
            break;
        case Word::FontSize:
            // \fs without a number, or with one that isn't positive, gives 24 half-points, that is
            // 12 points.
            ch.halfPoints = t.hasParam && p > 0 ? std::min(p, 3276) : 24;
            break;
        case Word::Font:
            ch.font = p;
            break;
        case Word::Foreground:
            ch.foreground = p;
            break;
        case Word::Background:
            ch.background = p;
            break;
        case Word::Superscript:
            ch.position = VerticalPosition::Superscript;
            break;
        case Word::Subscript:
            ch.position = VerticalPosition::Subscript;
            break;
        case Word::NoSuperSub:
            ch.position = VerticalPosition::Normal;
            break;
        case Word::ParagraphDefault:
            // Paragraph formatting outlives \par; within a group it is cleared by \pard alone.
            pf = ParagraphFormat{};
            break;
        case Word::AlignLeft:
            pf.alignment = Alignment::Left;
            break;
        case Word::AlignCentre:
            pf.alignment = Alignment::Centre;
            break;
        case Word::AlignRight:
            pf.alignment = Alignment::Right;
            break;
        case Word::AlignJustify:
            pf.alignment = Alignment::Justify;
            break;
        case Word::LeftIndent:
            pf.leftIndent = std::clamp(p, -maxIndent, maxIndent);
            break;
        case Word::RightIndent:
            pf.rightIndent = std::clamp(p, -maxIndent, maxIndent);
            break;
        case Word::FirstIndent:
            pf.firstLineIndent = std::clamp(p, -maxIndent, maxIndent);
            break;
        case Word::SpaceBefore:
            pf.spaceBefore = std::clamp(p, 0, maxIndent);
            break;
        case Word::SpaceAfter:
            pf.spaceAfter = std::clamp(p, 0, maxIndent);
            break;
        case Word::LineSpacing:
            // Unlike the paragraph spacings above, this may be negative: the sign has a meaning of
            // its own in RTF and must reach the sink.
            pf.lineSpacing = std::clamp(p, -maxIndent, maxIndent);
            break;
        case Word::LineMultiple:
            pf.lineMultiple = on;
            break;
        }
    }

    // ---- font table: {\f0\froman\fcharset204 Times New Roman;} entries

    void fontTableWord(Word w, const Token& t) {
        // Each \f opens an entry and first closes the one before, in case its semicolon is
        // missing. If the table is full, `tableFont_` becomes -1 and the name that follows is
        // ignored.
        if (w == Word::Font) {
            closeFontName();
            tableFont_ = fontIndex(t.param, true);
        } else if (w == Word::FontCharset && tableFont_ >= 0) {
            fonts_[static_cast<std::size_t>(tableFont_)].charset = t.param;
            // The cached code page may come from this very font with its former charset, so it has
            // to be worked out again.
            cachedFont_ = INT_MIN;
        }
    }

    // Collects the name up to the semicolon. Bytes between entries, or beyond the length limit,
    // are dropped.
    void fontTableByte(unsigned char b) {
        if (tableFont_ < 0)
            return;
        if (b == ';') {
            closeFontName();
            return;
        }
        FontEntry& f = fonts_[static_cast<std::size_t>(tableFont_)];
        if (!f.named && f.rawName.size() < static_cast<std::size_t>(maxFontNameBytes))
            f.rawName.push_back(static_cast<char>(b));
    }

    // Decodes and trims the collected name, then leaves no entry open. Callers needn't know
    // whether one was open, so calling it twice does no harm.
    void closeFontName() {
        if (tableFont_ < 0)
            return;
        FontEntry& f = fonts_[static_cast<std::size_t>(tableFont_)];
        if (!f.named) {
            f.named = true;
            const int cp = codePageOfCharset(f.charset, ansiCodePage_);
            std::u16string name;
            for (const char c : f.rawName)
                name.push_back(decodeByte(static_cast<unsigned char>(c), cp));
            // Cuts blanks at both ends: for " Arial " first is 1 and last is 5, which leaves five
            // characters. A name of blanks only becomes empty.
            const auto first = name.find_first_not_of(u' ');
            const auto last = name.find_last_not_of(u' ');
            f.name = first == std::u16string::npos ? std::u16string()
                                                   : name.substr(first, last - first + 1);
            f.rawName.clear();
        }
        tableFont_ = -1;
    }

    // The index of a font number, or -1; create adds it while the table has room.
    int fontIndex(int number, bool create) {
        if (const auto it = fontIndices_.find(number); it != fontIndices_.end()) {
            if (create) // a font defined twice: the later definition counts
                fonts_[it->second] = newFont(number);
            return static_cast<int>(it->second);
        }
        // For a lookup, -1 means the number is unknown; with `create` it means the table is full.
        // Callers must test for it before using the result as an index.
        if (!create || fonts_.size() >= static_cast<std::size_t>(maxTableEntries))
            return -1;
        fonts_.push_back(newFont(number));
        fontIndices_.emplace(number, fonts_.size() - 1);
        // The number may have been looked up before it was defined and cached with the document's
        // code page.
        cachedFont_ = INT_MIN;
        return static_cast<int>(fonts_.size() - 1);
    }

    // Called for each byte of text, so the answer for the last font is kept and the hash lookup
    // happens only when the font changes.
    int codePage() {
        if (current_.chars.font != cachedFont_) {
            cachedFont_ = current_.chars.font;
            const int i = fontIndex(cachedFont_, false);
            cachedCodePage_ = i < 0 ? ansiCodePage_
                                    : codePageOfCharset(fonts_[static_cast<std::size_t>(i)].charset,
                                                        ansiCodePage_);
        }
        return cachedCodePage_;
    }

    // ---- colour table: ;\red255\green0\blue0; ...

    void colourTableWord(Word w, const Token& t) {
        // A missing number counts as 0, and values outside 0 to 255 are clamped before the cast,
        // which would otherwise wrap 256 to 0.
        const auto value = static_cast<std::uint8_t>(std::clamp(t.param, 0, 255));
        switch (w) {
        case Word::Red:
            colour_.red = value;
            colourSet_ = true;
            break;
        case Word::Green:
            colour_.green = value;
            colourSet_ = true;
            break;
        case Word::Blue:
            colour_.blue = value;
            colourSet_ = true;
            break;
        default:
            break;
        }
    }

    // Stores the entry a semicolon ends. In ";\red255\green0\blue0;" the first semicolon stores an
    // empty entry at index 0 and the second puts red at index 1, where \cf1 finds it.
    void closeColour() {
        // An entry without components must still be stored, or the indices of all later colours
        // would shift.
        if (colours_.size() < static_cast<std::size_t>(maxTableEntries))
            colours_.push_back(colourSet_ ? std::optional<Colour>(colour_) : std::nullopt);
        colour_ = {};
        colourSet_ = false;
    }

    // No value means the automatic colour: for index 0, for an empty entry and for a number
    // outside the table.
    std::optional<Colour> colour(int index) const {
        if (index <= 0 || static_cast<std::size_t>(index) >= colours_.size())
            return std::nullopt;
        return colours_[static_cast<std::size_t>(index)];
    }

    // ---- text output

    void append(char16_t c) {
        if (current_.destination != Destination::Text || current_.chars.hidden)
            return;
        const bool afterCarriageReturn = afterCarriageReturn_;
        afterCarriageReturn_ = c == u'\r';
        switch (roleOf(c)) {
        case CharacterRole::Letter:
        case CharacterRole::Tab:
            break;
        case CharacterRole::LineBreak:
            // CR LF given as \'0d\'0a is one line break: the CR has already produced U+2028, so
            // the LF adds nothing.
            if (c == u'\n' && afterCarriageReturn)
                return;
            c = u'\u2028';
            break;
        case CharacterRole::ParagraphEnd:
            endParagraph();
            return;
        case CharacterRole::Dropped:
            return;
        }
        // The tabs owed for finished cells come out just before the next visible character.
        // "a\cell b\cell\row" gives a, tab, b and a paragraph end: the second cell's tab is still
        // pending when \row clears the count.
        while (pendingCells_ > 0) {
            --pendingCells_;
            put(u'\t');
        }
        put(c);
    }

    // Adds to the pending run, or hands it over first if the formatting has changed. Comparing
    // here rather than at each control word means that \b\b0 between two letters does not split
    // the run.
    void put(char16_t c) {
        if (!run_.empty() && !(runFormat_ == current_.chars))
            flush();
        if (run_.empty())
            runFormat_ = current_.chars;
        run_.push_back(c);
    }

    // Passes the run to the sink with table numbers turned into a font name and colours. An empty
    // run makes no call, so the sink never receives empty text.
    void flush() {
        if (run_.empty())
            return;
        RunFormat f;
        // The lookup waits until the run is complete. For an unknown font number the name keeps
        // its default.
        if (const int i = fontIndex(runFormat_.font, false); i >= 0)
            f.fontName = fonts_[static_cast<std::size_t>(i)].name;
        f.halfPoints = runFormat_.halfPoints;
        f.bold = runFormat_.bold;
        f.italic = runFormat_.italic;
        f.underline = runFormat_.underline;
        f.strike = runFormat_.strike;
        f.position = runFormat_.position;
        f.foreground = colour(runFormat_.foreground);
        f.background = colour(runFormat_.background);
        sink_.text(run_, f);
        run_.clear();
    }

    // Flushes first, so the text reaches the sink before the end of its paragraph. The format
    // passed is the one in force at the end, so a \qc in mid-paragraph still centres all of it.
    void endParagraph() {
        flush();
        pendingCells_ = 0;
        afterCarriageReturn_ = false;
        sink_.paragraphEnd(current_.paragraph);
    }

    Tokenizer tokens_;
    Sink& sink_;
    std::vector<GroupState> stack_;
    GroupState current_;
    int overflow_ = 0; // open groups beyond the depth limit
    bool ignorable_ = false;
    int skipCount_ = 0; // characters still to skip after \u
    int ansiCodePage_ = 1252;
    int defaultFont_ = -1;
    std::vector<FontEntry> fonts_;
    std::unordered_map<int, std::size_t> fontIndices_;
    int tableFont_ = -1; // the font table entry being read
    // INT_MIN marks the cache as empty; -1 wouldn't do, as it is the state of text without a font.
    int cachedFont_ = INT_MIN;
    int cachedCodePage_ = 1252;
    std::vector<std::optional<Colour>> colours_;
    Colour colour_;
    bool colourSet_ = false;
    std::u16string run_;
    CharState runFormat_;
    int pendingCells_ = 0;
    bool afterCarriageReturn_ = false; // the last character was a CR, which an LF joins
};

// Index of the first byte that isn't white space, or the size if there is none, which substr()
// accepts. isRtf() and read() both use it, so the Reader starts exactly at the brace that was
// checked.
std::size_t signatureStart(std::string_view bytes) {
    std::size_t i = 0;
    while (i < bytes.size() &&
           (bytes[i] == ' ' || bytes[i] == '\t' || bytes[i] == '\r' || bytes[i] == '\n'))
        ++i;
    return i;
}

} // namespace

// Knows two code pages: any number other than 1251 is decoded as 1252.
char16_t decodeByte(unsigned char byte, int codePage) {
    if (byte < 0x80)
        return byte;
    if (codePage == 1251) {
        // 0xC0 to 0xFF are the Russian letters in Unicode order, so an offset replaces a table:
        // 0xE0 gives 0x0410 + 0x20 = 0x0430, the small а.
        if (byte >= 0xC0)
            return static_cast<char16_t>(0x0410 + (byte - 0xC0));
        return cp1251Low[byte - 0x80u];
    }
    if (byte < 0xA0)
        return cp1252Low[byte - 0x80u];
    return byte;
}

CharacterRole roleOf(char16_t c) {
    switch (c) {
    case u'\t':
        return CharacterRole::Tab;
    case u'\n':
    case u'\v':
    case u'\f':
    case u'\r':
    case u'\u0085':
    case u'\u2028':
        return CharacterRole::LineBreak;
    case u'\u2029':
        return CharacterRole::ParagraphEnd;
    // Not text: two noncharacters and the placeholder for an embedded object. QTextDocument uses
    // these codes internally for frames and objects.
    case u'\uFDD0':
    case u'\uFDD1':
    case u'\uFFFC':
        return CharacterRole::Dropped;
    default:
        // The control characters not named above are dropped; everything else counts as a letter,
        // including spaces and the halves of surrogate pairs.
        return c < 0x20 ? CharacterRole::Dropped : CharacterRole::Letter;
    }
}

bool isRtf(std::string_view bytes) {
    return bytes.substr(signatureStart(bytes)).starts_with("{\\rtf");
}

// False means that the sink has not been called at all. Once the signature matches the result is
// true, even for a document that breaks off early, and documentEnd() is the last call.
bool read(std::string_view bytes, Sink& sink) {
    if (!isRtf(bytes))
        return false;
    Reader reader(bytes.substr(signatureStart(bytes)), sink);
    reader.run();
    return true;
}

} // namespace vlr16::rtf
