// The rich-text reader on its own: which text and which formats a snippet gives.
#include "richtext/rtfreader.h"

#include <QtTest>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <iconv.h>
#endif

using namespace vlr16;

namespace {

// Feeds short RTF snippets to rtf::read and compares what arrives at a recording sink with
// expected strings. Recorder turns the callbacks into plain text, which text() compares, and into
// a transcript with formats, which formats() compares; signature() looks at the return value and
// at whether the document was ended. The code page test goes past the reader and sets
// rtf::decodeByte against the platform's own converter. Qt Test pairs a test function with the one
// of the same name ending in _data and runs it once per row, so a new case is normally just a new
// row.
QString hex(const rtf::Colour& c) {
    return QStringLiteral("%1%2%3")
        .arg(c.red, 2, 16, QLatin1Char('0'))
        .arg(c.green, 2, 16, QLatin1Char('0'))
        .arg(c.blue, 2, 16, QLatin1Char('0'));
}

// Writes down what the reader hands over: "[formats]text" per run, "|P(formats)" per
// paragraph end; the plain text alone, paragraphs ended by "¶".
class Recorder : public rtf::Sink {
public:
    QString transcript;
    QString plain;
    // Set by documentEnd and checked first by the callbacks, so a run, a paragraph end or a second
    // document end that comes too late fails the row.
    bool ended = false;
    // The format prefix last written. It is empty at the start of a paragraph, which no prefix
    // equals, because even an unformatted run has "[]".
    QString lastHead;

    void text(std::u16string_view run, const rtf::RunFormat& f) override {
        // A failed QVERIFY returns from this callback alone and the reader goes on, but the
        // failure is recorded and the row still fails.
        QVERIFY(!run.empty());
        QVERIFY(!ended);
        // The order of these checks fixes the order in the expected strings: a bold italic run is
        // "[b,i]", never "[i,b]".
        QStringList p;
        if (f.bold)
            p << "b";
        if (f.italic)
            p << "i";
        if (f.underline)
            p << "u";
        if (f.strike)
            p << "s";
        if (f.position == rtf::VerticalPosition::Superscript)
            p << "sup";
        if (f.position == rtf::VerticalPosition::Subscript)
            p << "sub";
        if (!f.fontName.empty())
            p << "f=" + QString::fromUtf16(f.fontName.data(), qsizetype(f.fontName.size()));
        if (f.halfPoints)
            p << QStringLiteral("fs=%1").arg(f.halfPoints);
        if (f.foreground)
            p << "fg=" + hex(*f.foreground);
        if (f.background)
            p << "bg=" + hex(*f.background);
        // Copies the run, so the view need not outlive the call.
        const QString s = QString::fromUtf16(run.data(), qsizetype(run.size()));
        // Runs in a row with one format read as one run.
        const QString head = "[" + p.join(',') + "]";
        // In the colour table case c has \cf0 and d has \cf9; both give "[]", so the transcript
        // reads "[]cd" however the reader cuts its runs.
        if (head != lastHead)
            transcript += head;
        transcript += s;
        lastHead = head;
        plain += s;
    }
    void paragraphEnd(const rtf::ParagraphFormat& f) override {
        QVERIFY(!ended);
        transcript += "|P(" + paragraph(f) + ")";
        // Makes the next paragraph write its prefix again even if the format is unchanged, as in
        // "[]a|P(r)[]b|P()".
        lastHead.clear();
        plain += QStringLiteral("¶");
    }
    // The format given here is not recorded, so last text without a closing \par leaves no "|P" in
    // the transcript.
    void documentEnd(const rtf::ParagraphFormat&) override {
        QVERIFY(!ended);
        ended = true;
    }

    static QString paragraph(const rtf::ParagraphFormat& f) {
        QStringList p;
        if (f.alignment == rtf::Alignment::Centre)
            p << "c";
        if (f.alignment == rtf::Alignment::Right)
            p << "r";
        if (f.alignment == rtf::Alignment::Justify)
            p << "j";
        // Zero is left out, so a value that was not set and one set to zero look alike in the
        // transcript.
        const auto add = [&p](const char* name, int v) {
            if (v)
                p << QStringLiteral("%1=%2").arg(QLatin1String(name)).arg(v);
        };
        add("li", f.leftIndent);
        add("ri", f.rightIndent);
        add("fi", f.firstLineIndent);
        add("sb", f.spaceBefore);
        add("sa", f.spaceAfter);
        if (f.lineSpacing)
            p << QStringLiteral("sl=%1%2").arg(f.lineSpacing).arg(f.lineMultiple ? "m" : "");
        return p.join(',');
    }
};

Recorder readAll(const QByteArray& bytes) {
    Recorder r;
    // The size is passed explicitly, so a NUL byte in a snippet reaches the reader instead of
    // ending the view.
    const bool ok = rtf::read(std::string_view(bytes.constData(), size_t(bytes.size())), r);
    // Makes a refused snippet differ from an accepted but empty document, whose plain text is an
    // empty string.
    if (!ok)
        r.plain = QStringLiteral("<not rtf>");
    return r;
}

QByteArray repeated(const char* piece, int count) {
    return QByteArray(piece).repeated(count);
}

} // namespace

class TestRtfReader : public QObject {
    Q_OBJECT
private slots:
    void text_data();
    void text();
    void formats_data();
    void formats();
    void signature_data();
    void signature();
    void codePagesMatchTheSystemTables_data();
    void codePagesMatchTheSystemTables();
};

void TestRtfReader::text_data() {
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("expected");

    // Code pages of \'hh escapes and raw bytes.
    QTest::newRow("cp1251 escapes")
        << QByteArray(R"({\rtf1\ansi\ansicpg1251 \'cf\'f0\'e8\'e2\'e5\'f2})") << "Привет";
    // These bytes come out as the plain 1251 table has them; the reader does not turn them into
    // Kazakh letters such as Қ or Ү.
    QTest::newRow("Kazakh letters in the 1251 convention")
        << QByteArray(
               R"({\rtf1\ansi\ansicpg1251 \'8d\'9d\'a1\'a2\'bd\'be\'a3\'bc\'a5\'b4\'aa\'ba\'af\'bf\'b2\'b3\'a8\'b8\'b9})")
        << "ЌќЎўЅѕЈјҐґЄєЇїІіЁё№";
    // The byte E9 is é under charset 0 and й under charset 204. Closing the inner group brings \f1
    // back, and with it its code page, so the last byte is й again.
    QTest::newRow("font charset picks the code page")
        << QByteArray(
               R"({\rtf1\ansi\ansicpg1252{\fonttbl{\f0\fcharset0 Arial;}{\f1\fcharset204 Arial Cyr;}}\f0\'e9 \f1\'e9{\f0\'e9}\'e9})")
        << "é йéй";
    QTest::newRow("cp1252 by default")
        << QByteArray(R"({\rtf1\ansi \'93q\'94 \'80\'e9})") << "“q” €é";
    QTest::newRow("raw 8-bit bytes") << QByteArray("{\\rtf1\\ansicpg1251 \xcf\xf0}") << "Пр";

    // \u and the characters standing in for it.
    QTest::newRow("u with the default uc1") << QByteArray(R"({\rtf1 \u1178?\u1179?x})") << "Ққx";
    // The space after the number ends the control word and is not text, so nothing stands between
    // Қ and x.
    QTest::newRow("uc0 skips nothing") << QByteArray(R"({\rtf1\uc0 \u1178 x})") << "Қx";
    QTest::newRow("uc2 skips two escapes") << QByteArray(R"({\rtf1\uc2 \u1178\'3f\'3fx})") << "Қx";
    QTest::newRow("uc is scoped to its group")
        << QByteArray(R"({\rtf1\uc2{\uc0\u1178}\u1179??y})") << "Ққy";
    // Parameters are signed 16-bit values: -10179 + 65536 is D83D and -8704 + 65536 is DE00, which
    // together make U+1F600.
    QTest::newRow("negative u as a surrogate pair")
        << QByteArray(R"({\rtf1 \u-10179?\u-8704?})") << QString::fromUtf8("\xF0\x9F\x98\x80");
    // One of three characters is skipped when the brace comes; the two still owed are forgotten,
    // so x and y both stay.
    QTest::newRow("skipping ends at a group")
        << QByteArray(R"({\rtf1\uc3\u1040\'3f{x}y})") << "Аxy";
    // \b is the first skipped item and the question mark the second, so z is the first character
    // kept.
    QTest::newRow("a control word counts as one skipped character")
        << QByteArray(R"({\rtf1\uc2 \u1040\b ?z})") << "Аz";

    // Destinations.
    QTest::newRow("skipped destinations")
        << QByteArray(R"({\rtf1{\*\unknowndest junk}{\stylesheet{\s0 Normal;}}{\info{\title T}})"
                      R"({\pict\pngblip 89504e47}{\*\generator W;}{\header H}A})")
        << "A";
    QTest::newRow("field keeps its result")
        << QByteArray(R"({\rtf1{\field{\*\fldinst HYPERLINK "x"}{\fldrslt link}} end})")
        << "link end";
    // The four bytes after the delimiting space are "}}{x". If they were parsed as RTF, the braces
    // would close the picture and the document too early.
    QTest::newRow("bin data with braces inside a picture")
        << QByteArray("{\\rtf1{\\pict\\bin4 }}{x}B}") << "B";
    // \par still ends the paragraph inside hidden text, unlike U+2029 written as a character,
    // which is hidden with the text around it.
    QTest::newRow("hidden text") << QByteArray(R"({\rtf1 a{\v b\par}c\v d\v0 e})") << "a¶ce";
    QTest::newRow("list number text is shown")
        << QByteArray(R"({\rtf1{\pntext 1.\tab}Step\par})") << "1.\tStep¶";

    // Paragraphs, breaks and symbols.
    QTest::newRow("breaks and symbols")
        << QByteArray(
               R"({\rtf1 a\par b\line c\tab d\~e\emdash\endash\bullet\lquote\rquote\ldblquote\rdblquote\_\par})")
        << QString::fromUtf16(u"a¶b\u2028c\td\u00A0e—–•‘’“”\u2011¶");
    // Characters that Qt's document takes for its own structure reach no sink as they are:
    // each break is handed over as the break it makes, the frame and object marks and other
    // control characters not at all, whether written as \u or as a code page's byte.
    QTest::newRow("breaks that Unicode makes mandatory are line breaks")
        << QByteArray(R"({\rtf1\uc0 a\u10 b\u11 c\u12 d\u13 e\u133 f\u8232 g})")
        << QString::fromUtf16(u"a\u2028b\u2028c\u2028d\u2028e\u2028f\u2028g");
    QTest::newRow("CR LF is one line break, written either way")
        << QByteArray(R"({\rtf1\uc0 a\u13\u10 b\'0d\'0ac\u10\u13 d})")
        << QString::fromUtf16(u"a\u2028b\u2028c\u2028\u2028d");
    QTest::newRow("paragraph separator ends the paragraph")
        << QByteArray(R"({\rtf1\uc0 a\u8233 b\u8233\u8233 c})") << "a¶b¶¶c";
    // -559 + 65536 is FDD1, the partner of 64976 (FDD0), and -4 is another way to write 65532
    // (FFFC).
    QTest::newRow("frame and object marks are dropped")
        << QByteArray(R"({\rtf1\uc0 a\u64976 b\u-559 c\u65532 d\u-4 e})") << "abcde";
    QTest::newRow("control characters are dropped, as their bytes are")
        << QByteArray(R"({\rtf1\uc0 a\u1 b\u31 c\u27 d\'01e\'1ff})") << "abcdef";
    QTest::newRow("a break in hidden text is hidden")
        << QByteArray(R"({\rtf1\uc0 a{\v\u8233\u10 }b})") << "ab";
    QTest::newRow("escaped braces and backslash") << QByteArray(R"({\rtf1 \{x\}\\})") << "{x}\\";
    QTest::newRow("line ends are not text, an escaped one is a paragraph")
        << QByteArray("{\\rtf1 a\r\nb\\\nc}") << "ab¶c";
    // The tab separates cells rather than ending them: the last cell of a row adds none, while an
    // empty first cell still puts one before c.
    QTest::newRow("table cells separated")
        << QByteArray(
               R"({\rtf1\trowd\cellx100\cellx200\intbl a\cell b\cell\row\trowd\cellx100\intbl\cell c\cell\row})")
        << "a\tb¶\tc¶";
    QTest::newRow("text after the document is ignored") << QByteArray(R"({\rtf1 a}b)") << "a";

    // Malformed input, one for each way a reader can break.
    QTest::newRow("missing closing braces") << QByteArray(R"({\rtf1{\b a{\i b)") << "ab";
    QTest::newRow("extra closing braces") << QByteArray(R"({\rtf1 a}}}b)") << "a";
    // With the outer group this is 151 levels, which the reader must accept.
    QTest::newRow("nesting within the limit")
        << "{\\rtf1 " + repeated("{", 150) + "x" + repeated("}", 150) + "y}"
        << "xy";
    // The y after the closing braces must still appear, so groups past the limit have to be
    // counted although their text is dropped.
    QTest::newRow("nesting beyond the limit is skipped")
        << "{\\rtf1 " + repeated("{", 100000) + "x" + repeated("}", 100000) + "y}"
        << "y";
    QTest::newRow("unclosed deep nesting") << "{\\rtf1 a" + repeated("{\\b ", 50000) << "a";
    // The whole word is dropped together with the space that ends it, and no tail of it turns into
    // text.
    QTest::newRow("overlong control word") << "{\\rtf1 \\" + repeated("b", 1000) + " x}"
                                           << "x";
    QTest::newRow("huge parameters are clamped")
        << QByteArray(R"({\rtf1\fs99999999999999999999 a\u99999999999999999999 })")
        << QString::fromUtf16(u"a\uFFFF");
    QTest::newRow("huge uc skips to the end")
        << QByteArray(R"({\rtf1\uc2147483647\u1040 abc})") << "А";
    // The count is cut to what is left, and text() still expects the document to be ended.
    QTest::newRow("bin longer than the data") << QByteArray(R"({\rtf1 a\bin999999999 xyz)") << "a";
    QTest::newRow("negative bin") << QByteArray(R"({\rtf1 a\bin-5 xyz})") << "axyz";
    QTest::newRow("cut inside an escape") << QByteArray("{\\rtf1 a\\'4") << "a";
    QTest::newRow("bad hex digits") << QByteArray(R"({\rtf1 a\'zzb})") << "azzb";
    QTest::newRow("cut after a backslash") << QByteArray("{\\rtf1 a\\") << "a";
    QTest::newRow("cut inside a u skip") << QByteArray(R"({\rtf1\uc5\u1040)") << "А";
    // The length 14 is given because the constructor would otherwise stop at the NUL byte.
    QTest::newRow("NUL and control bytes") << QByteArray("{\\rtf1 a\0\x01\x1f b}", 14) << "a b";
    QTest::newRow("u zero is dropped") << QByteArray(R"({\rtf1 a\u0?b})") << "ab";
    QTest::newRow("empty document") << QByteArray(R"({\rtf1})") << "";
    QTest::newRow("just the signature") << QByteArray("{\\rtf") << "";
}

// Rows with cut or unbalanced input must also end the document, so no malformed row may stop the
// reader half way.
void TestRtfReader::text() {
    QFETCH(QByteArray, rtf);
    QFETCH(QString, expected);
    const Recorder r = readAll(rtf);
    QCOMPARE(r.plain, expected);
    QVERIFY(r.ended);
}

void TestRtfReader::formats_data() {
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("expected");

    QTest::newRow("formatting scoped to groups")
        << QByteArray(R"({\rtf1 a{\b b{\i c}d}e})") << "[]a[b]b[b,i]c[b]d[]e";
    QTest::newRow("toggles with and without 0")
        << QByteArray(R"({\rtf1\b a\b0 b\ul c\ulnone d\uldb e\ul0 f\strike g\strike0 h})")
        << "[b]a[]b[u]c[]d[u]e[]f[s]g[]h";
    // \plain goes back to the font named by \deff0 and drops the size altogether, so b has no "fs"
    // entry.
    QTest::newRow("plain returns to the default font")
        << QByteArray(
               R"({\rtf1\deff0{\fonttbl{\f0 Arial;}{\f1 Courier New;}}{\colortbl;\red255\green0\blue0;})"
               R"(\f1\fs28\b\i\cf1 a\plain b})")
        << "[b,i,f=Courier New,fs=28,fg=ff0000]a[f=Arial]b";
    // The empty entry before the first semicolon is number 0, no colour. \cf9 is past the table
    // and also gives none, and \cb2 sets the background just as \highlight does.
    QTest::newRow("colour table")
        << QByteArray(
               R"({\rtf1{\colortbl;\red255\green0\blue0;\red0\green128\blue0;}\cf1 a\cf2\highlight1 b\cf0\highlight0 c\cf9 d\cb2 e})")
        << "[fg=ff0000]a[fg=008000,bg=ff0000]b[]cd[bg=008000]e";
    QTest::newRow("super and subscript")
        << QByteArray(R"({\rtf1 U{\sub 0} e{\super x}\sub y\nosupersub z})")
        << "[]U[sub]0[] e[sup]x[sub]y[]z";
    // A paragraph takes the format in force where it ends: \pard comes after b but before \par, so
    // "bc" as a whole loses the centring and indents.
    QTest::newRow("pard and paragraph formats")
        << QByteArray(
               R"({\rtf1\qc\li720\sb120 a\par b\pard c\par\qj\fi-360\ri1440\sa240 d\par\ql e})")
        << "[]a|P(c,li=720,sb=120)[]bc|P()[]d|P(j,ri=1440,fi=-360,sa=240)[]e";
    QTest::newRow("paragraph separator ends a paragraph in its format")
        << QByteArray(R"({\rtf1\uc0\qc\sl-600 a{\b b\u8233 c}\par})")
        << "[]a[b]b|P(c,sl=-600)[b]c|P(c,sl=-600)";
    QTest::newRow("paragraph formats scoped to groups")
        << QByteArray(R"({\rtf1{\qr a\par}b\par})") << "[]a|P(r)[]b|P()";
    QTest::newRow("line spacing") << QByteArray(
                                         R"({\rtf1\sl360\slmult1 a\par\sl-300\slmult0 b\par})")
                                  << "[]a|P(sl=360m)[]b|P(sl=-300)";
    // \fs0 and \fs-5 both end up at 24, which is why b, c and x share one prefix, and the negative
    // \sb leaves no space before.
    QTest::newRow("clamped sizes and indents")
        << QByteArray(R"({\rtf1\fs99999999999 a\fs0 b\fs-5 c\li-99999999999\sb-20 x\par})")
        << "[fs=3276]a[fs=24]bcx|P(li=-31680)";
    // No \ansicpg is given, so the name can be decoded only by the font's own charset 204.
    QTest::newRow("font name in Windows-1251")
        << QByteArray(R"({\rtf1{\fonttbl{\f0\fcharset204 \'c0\'f0\'e8\'e0\'eb;}}\f0 x})")
        << "[f=Ариал]x";
    QTest::newRow("font table with alternatives and panose")
        << QByteArray(
               R"({\rtf1{\fonttbl{\f0\froman\fcharset204\fprq2{\*\panose 02020603050405020304}Times New Roman{\*\falt Times};}}\f0 x})")
        << "[f=Times New Roman]x";
    // The semicolon ends a name here, as no group does. \f7 is not in the table, so y has no font
    // name.
    QTest::newRow("font table without inner groups")
        << QByteArray(R"({\rtf1{\fonttbl\f0\fswiss Arial;\f1\fmodern Courier;}\f1 x\f7 y})")
        << "[f=Courier]x[]y";
    QTest::newRow("skipped destinations keep the formats around them")
        << QByteArray(R"({\rtf1\b a{\*\x\b0 q}{\info{\title t}}b})") << "[b]ab";
    QTest::newRow("u text takes the run's format") << QByteArray(R"({\rtf1\i\u1178?})") << "[i]Қ";

    QByteArray fonts = "{\\rtf1{\\fonttbl";
    for (int i = 0; i < 1100; ++i)
        fonts += QStringLiteral("{\\f%1 F%1;}").arg(i).toLatin1();
    QTest::newRow("at most 1024 fonts") << fonts + "}\\f1023 a\\f1024 b}"
                                        << "[f=F1023]a[]b";
    // Entry 0 is the empty one, so \cf1023 is the last usable index. The indexes 1024, 2147483647
    // and -1 all give no colour, and b, c and d read as one run.
    QTest::newRow("at most 1024 colours")
        << "{\\rtf1{\\colortbl;" + repeated("\\red1\\green2\\blue3;", 2000) +
               "}\\cf1023 a\\cf1024 b\\cf2147483647 c\\cf-1 d}"
        << "[fg=010203]a[]bcd";
}

void TestRtfReader::formats() {
    QFETCH(QByteArray, rtf);
    QFETCH(QString, expected);
    QCOMPARE(readAll(rtf).transcript, expected);
}

// White space before the signature is accepted, other text is not, and the signature is
// case-sensitive.
void TestRtfReader::signature_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("rtf");
    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("plain text") << QByteArray("Hello") << false;
    QTest::newRow("html") << QByteArray("<html>{\\rtf1}</html>") << false;
    QTest::newRow("cut signature") << QByteArray("{\\rt") << false;
    QTest::newRow("upper case") << QByteArray("{\\RTF1}") << false;
    QTest::newRow("leading white space") << QByteArray(" \r\n{\\rtf1 x}") << true;
}

void TestRtfReader::signature() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, rtf);
    Recorder r;
    QCOMPARE(rtf::read(std::string_view(bytes.constData(), size_t(bytes.size())), r), rtf);
    QCOMPARE(r.ended, rtf); // the sink is not called for what is not RTF
}

// Our own code page tables against the system's converters: the C library's (iconv), or
// Windows's own.
void TestRtfReader::codePagesMatchTheSystemTables_data() {
    QTest::addColumn<int>("codePage");
    QTest::newRow("1251") << 1251;
    QTest::newRow("1252") << 1252;
}

void TestRtfReader::codePagesMatchTheSystemTables() {
    QFETCH(int, codePage);
#ifdef Q_OS_WIN
    // The byte as Windows decodes it, or 0 where its table leaves the byte unassigned.
    const auto system = [codePage](char in) {
        wchar_t out[2] = {};
        return MultiByteToWideChar(UINT(codePage), MB_ERR_INVALID_CHARS, &in, 1, out, 2) == 1
                   ? int(out[0])
                   : 0;
    };
#else
    const QByteArray name = "CP" + QByteArray::number(codePage);
    iconv_t cd = iconv_open("UTF-16LE", name.constData());
    // iconv_open reports failure as -1 cast to its handle type, so nothing is open yet when the
    // test is skipped.
    if (cd == reinterpret_cast<iconv_t>(-1))
        QSKIP("the C library has no converter for this code page");
    // Decodes one byte, giving 0 if the converter rejects it. UTF-16LE is asked for by name so
    // that no byte order mark is written ahead of the character.
    const auto system = [cd](char in) {
        char16_t out[2] = {};
        char* inPtr = &in;
        auto* outPtr = reinterpret_cast<char*>(out);
        size_t inLeft = 1, outLeft = sizeof out;
        // Null buffers put the converter back into its initial state, so a rejected byte cannot
        // affect the next one.
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        return iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == size_t(-1) ? 0 : int(out[0]);
    };
#endif
    int compared = 0;
    // The lower half is ASCII in both code pages and is not compared.
    for (int b = 0x80; b <= 0xFF; ++b) {
        const int expected = system(char(b));
        if (expected == 0)
            continue; // unassigned in the system's table
        QCOMPARE(int(rtf::decodeByte(static_cast<unsigned char>(b), codePage)), expected);
        ++compared;
    }
#ifndef Q_OS_WIN
    iconv_close(cd);
#endif
    // Of 128 bytes, 1252 leaves five unassigned, so 123 must compare; 1251 leaves one. Without
    // this a converter that rejects everything would pass.
    QVERIFY(compared >= 123);
}

QTEST_APPLESS_MAIN(TestRtfReader)
#include "tst_rtfreader.moc"
