// The viewer widget and the document it builds from RTF.
#include "richtext/documentsink.h"
#include "richtext/layoutestimate.h"
#include "richtext/richtextviewer.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QtTest>

using namespace vlr16;

namespace {

// Three paragraphs that between them use what the reader must carry over: a centred bold red title
// in Arial with its letters as code page 1251 bytes, a plain body with an italic word, and a
// justified paragraph with indents, spacing and its own line height. Tests that load it rely on
// these exact values, so a change here means changing their expected numbers too.
QByteArray sample() {
    return QByteArray(R"({\rtf1\ansi\ansicpg1251\deff0{\fonttbl{\f0\fcharset204 Times New Roman;})"
                      R"({\f1\fcharset204 Arial;}}{\colortbl;\red192\green0\blue0;})"
                      R"(\pard\qc\f1\fs28\b\cf1 \'d2\'e5\'ee\'f0\'e8\'ff\par)"
                      R"(\pard\plain body {\i slanted}\par)"
                      R"(\pard\qj\li567\fi-283\sb120\sa60\sl360\slmult1 spaced\par})");
}

QColor blue() {
    return QColor(0, 0, 255);
}

// Pixels close to pure blue, and to white, in an image.
int countNear(const QImage& image, QColor colour) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - colour.red()) < 40 &&
                std::abs(c.green() - colour.green()) < 40 &&
                std::abs(c.blue() - colour.blue()) < 40)
                ++n;
        }
    return n;
}

} // namespace

// QtTest runs the private slots as test functions and calls the one named X_data first to fill the
// table for X. The pairs are tied by name alone, so renaming one of a pair without the other
// leaves the test with no rows to fetch. Each test builds its own viewer or document, so none
// depends on what another loaded.
class TestRichTextViewer : public QObject {
    Q_OBJECT
private slots:
    void emptyViewerLook();
    void fileFormatsReachTheDocument();
    void paragraphs_data();
    void paragraphs();
    void longParagraphGoesOnInFurtherBlocks_data();
    void longParagraphGoesOnInFurtherBlocks();
    void notRtfKeepsTheText();
    void layoutBounds_data();
    void layoutBounds();
    void selectAndCopyButNoEditing();
    void drawsBlueTextAndBlueSelection();
};

// Pins the look before any text is loaded. The later tests lean on these defaults: 13 pixels and
// double spacing also go into the height estimate in layoutBounds, and the zero margin decides
// where the first line is drawn.
void TestRichTextViewer::emptyViewerLook() {
    RichTextViewer v(nullptr, QStringLiteral("theoryText"), {8, 104, 473, 753});
    QCOMPARE(v.objectName(), QStringLiteral("theoryText"));
    QCOMPARE(v.geometry(), QRect(8, 104, 473, 753));
    QVERIFY(v.isReadOnly());
    QCOMPARE(v.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    // The size is asked for in pixels, which does not vary with the screen's resolution as a size
    // in points would.
    const QFont f = v.document()->defaultFont();
    QCOMPARE(f.family(), QStringLiteral("Times New Roman"));
    QCOMPARE(f.pixelSize(), 13);
    QVERIFY(!f.bold());
    QCOMPARE(v.palette().color(QPalette::Text), blue());
    QCOMPARE(v.palette().color(QPalette::Highlight), blue());
    QCOMPARE(v.document()->documentMargin(), 0.0);
    // Even an empty document has one block, so the 200 percent spacing can be read from it before
    // anything is loaded.
    const QTextBlockFormat b = v.document()->firstBlock().blockFormat();
    QCOMPARE(b.lineHeightType(), int(QTextBlockFormat::ProportionalHeight));
    QCOMPARE(b.lineHeight(), 200.0);
}

void TestRichTextViewer::fileFormatsReachTheDocument() {
    RichTextViewer v(nullptr, QStringLiteral("theoryText"), {0, 0, 473, 400});
    QVERIFY(v.loadRtf(sample()));
    QTextDocument* d = v.document();
    // The file has three \par and the last closes the third paragraph, so a fourth, empty block
    // would be an error.
    QCOMPARE(d->blockCount(), 3);

    const QTextBlock title = d->firstBlock();
    QCOMPARE(title.text(), QStringLiteral("Теория"));
    QCOMPARE(title.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    // A fragment is a run of characters in one format. The title is a single run, so its first
    // fragment speaks for all of it; \fs28 counts half-points and gives 14 pt.
    const QTextCharFormat tf = title.begin().fragment().charFormat();
    QCOMPARE(tf.fontWeight(), int(QFont::Bold));
    QCOMPARE(tf.fontFamilies().toStringList(), QStringList{QStringLiteral("Arial")});
    QCOMPARE(tf.fontPointSize(), 14.0);
    QCOMPARE(tf.foreground().color(), QColor(192, 0, 0));

    // Text that carries no size or colour of its own shows in the viewer's (the plain word gives
    // the file's default font).
    const QTextBlock body = title.next();
    QCOMPARE(body.text(), QStringLiteral("body slanted"));
    const QTextCharFormat plain = body.begin().fragment().charFormat();
    QCOMPARE(plain.fontWeight() == QFont::Bold, false);
    QCOMPARE(plain.fontFamilies().toStringList(), QStringList{QStringLiteral("Times New Roman")});
    // These properties must be absent, not merely equal to the defaults: a run without them takes
    // the document's font size and the palette's text colour. They also show that \plain ended the
    // title's 14 pt and red.
    QVERIFY(!plain.hasProperty(QTextFormat::FontPointSize));
    QVERIFY(!plain.hasProperty(QTextFormat::ForegroundBrush));
    QCOMPARE(QFontInfo(plain.font()).pixelSize(), 13);
    QVERIFY(!plain.fontItalic());
    // The second fragment is the word in the braces. Its italic must begin there and not reach
    // back to the plain word before it.
    QVERIFY((++body.begin()).fragment().charFormat().fontItalic());
    QCOMPARE(body.blockFormat().lineHeight(), 200.0); // no spacing in the file: double

    // Lengths in the file are twips, 1,440 to the inch; at 96 pixels to the inch that is 15 twips
    // a pixel. So \sb120 gives 8 pixels above and \sa60 gives 4 below, and the negative \fi makes
    // a hanging indent. With \slmult1 a line height of 240 is single spacing, so \sl360 is 150
    // percent.
    const QTextBlockFormat spaced = body.next().blockFormat();
    QCOMPARE(spaced.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignJustify);
    QCOMPARE(spaced.leftMargin(), 567 / 15.0);
    QCOMPARE(spaced.textIndent(), -283 / 15.0);
    QCOMPARE(spaced.topMargin(), 8.0);
    QCOMPARE(spaced.bottomMargin(), 4.0);
    QCOMPARE(spaced.lineHeightType(), int(QTextBlockFormat::ProportionalHeight));
    QCOMPARE(spaced.lineHeight(), 150.0);
}

void TestRichTextViewer::paragraphs_data() {
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QStringList>("blocks");
    QTest::newRow("empty") << QByteArray(R"({\rtf1})") << QStringList{""};
    QTest::newRow("one without par") << QByteArray(R"({\rtf1 a})") << QStringList{"a"};
    QTest::newRow("closing par adds no empty paragraph")
        << QByteArray(R"({\rtf1 a\par})") << QStringList{"a"};
    // Each \par ends one paragraph, so the three of them give an empty one, "a" and another empty
    // one; nothing follows the last.
    QTest::newRow("empty paragraphs count")
        << QByteArray(R"({\rtf1\par a\par\par})") << QStringList{"", "a", ""};
    QTest::newRow("line break stays in the paragraph")
        << QByteArray(R"({\rtf1 a\line b\par c})")
        << QStringList{QString::fromUtf16(u"a\u2028b"), "c"};
    // Qt's document would start a block at LF, CR and U+2029 and at its frame marks U+FDD0
    // and U+FDD1, and keep U+FFFC for an object: the blocks are the file's paragraphs.
    QTest::newRow("characters the document takes for its structure")
        << QByteArray(R"({\rtf1\uc0 a\u10 b\u13 c\u8233 d\u64976 e\u64977 f\u65532 g\par h})")
        << QStringList{QString::fromUtf16(u"a\u2028b\u2028c"), "defg", "h"};
}

void TestRichTextViewer::paragraphs() {
    QFETCH(QByteArray, rtf);
    QFETCH(QStringList, blocks);
    QTextDocument d;
    // Two old blocks are there first, so that text or blocks surviving the read would show up in
    // the comparison.
    d.setPlainText(QStringLiteral("old\nthings"));
    QVERIFY(readRtf(d, rtf));
    QStringList texts;
    for (QTextBlock b = d.firstBlock(); b.isValid(); b = b.next())
        texts << b.text();
    QCOMPARE(texts, blocks);
}

void TestRichTextViewer::longParagraphGoesOnInFurtherBlocks_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("runs"); // runs of one format in the paragraph
    const QString words = QStringLiteral("word ").repeated(2000);
    QTest::newRow("words") << words << words.toLatin1() << 1;
    const QString letters(5000, u'x');
    QTest::newRow("letters without a break") << letters << letters.toLatin1() << 1;
    // U+1F600 written as a surrogate pair: no block may end between its two halves.
    const QString faces =
        QString::fromUtf16(u"x") + QString::fromUtf16(u"\U0001F600").repeated(2500);
    QTest::newRow("characters of two halves")
        << faces << QByteArray("x" + QByteArray("\\u-10179?\\u-8704?").repeated(2500)) << 1;
    // Only 600 characters, but each has a different format from its neighbour, which makes 600
    // runs. This row is there for the limit on runs in a block, not the one on length.
    const QString turns = QStringLiteral("ab").repeated(300);
    QTest::newRow("bold and italic in turn")
        << turns << QByteArray("{\\b a}{\\i b}").repeated(300) << 600;
}

void TestRichTextViewer::longParagraphGoesOnInFurtherBlocks() {
    QFETCH(QString, text);
    QFETCH(QByteArray, body);
    QFETCH(int, runs);
    QTextDocument d;
    QVERIFY(readRtf(d, "{\\rtf1\\ansi\\uc1 before\\par\\pard\\qj\\fi300\\sb120\\sa60 " + body +
                           "\\par after}"));
    QStringList texts;
    QString joined;
    QList<QTextBlockFormat> formats;
    // Walks the blocks between the first and the last, which hold "before" and "after". Whatever
    // lies between them came from the one long paragraph.
    for (QTextBlock b = d.firstBlock().next(); b.next().isValid(); b = b.next()) {
        joined += b.text();
        texts << b.text();
        formats << b.blockFormat();
        QVERIFY(b.text().size() <= DocumentSink::kMostInBlock);
        QVERIFY(b.textFormats().size() <= DocumentSink::kMostRunsInBlock);
        QVERIFY(!b.text().isEmpty() && !b.text().back().isHighSurrogate());
    }
    QCOMPARE(d.firstBlock().text(), QStringLiteral("before"));
    QCOMPARE(d.lastBlock().text(), QStringLiteral("after"));
    QCOMPARE(joined, text); // nothing lost, nothing added
    // Whole blocks filled by the stricter of the two limits, plus one. A paragraph that reaches
    // either limit must therefore show at least two blocks, so the test cannot pass without a
    // split.
    const int least = std::max<int>(int(text.size() / DocumentSink::kMostInBlock),
                                    runs / DocumentSink::kMostRunsInBlock) +
                      1;
    QVERIFY2(formats.size() >= least, qPrintable(QString::number(formats.size())));
    // It reads as one paragraph: indent and space before on the first block, space after on
    // the last, the alignment on all.
    for (qsizetype i = 0; i < formats.size(); ++i) {
        QCOMPARE(formats[i].alignment() & Qt::AlignHorizontal_Mask, Qt::AlignJustify);
        // \fi300 is 20 pixels. Repeating it, or the spacing, on a further block would make the
        // continuation look like a new paragraph.
        QCOMPARE(formats[i].textIndent(), i == 0 ? 20.0 : 0.0);
        QCOMPARE(formats[i].topMargin(), i == 0 ? 8.0 : 0.0);
        QCOMPARE(formats[i].bottomMargin(), i == formats.size() - 1 ? 4.0 : 0.0);
    }
    // The last block is left out because it ends where the paragraph does, not at a chosen break.
    if (text.startsWith(QStringLiteral("word"))) // broken after a space, not inside a word
        for (qsizetype i = 0; i + 1 < texts.size(); ++i)
            QVERIFY(texts[i].endsWith(u' '));
}

// A refused load, of plain text or of no bytes at all, returns false and must leave the earlier
// text standing. The good load comes first so that there is something to lose.
void TestRichTextViewer::notRtfKeepsTheText() {
    RichTextViewer v(nullptr, QStringLiteral("theoryText"), {0, 0, 473, 400});
    QVERIFY(v.loadRtf(QByteArray(R"({\rtf1 kept})")));
    QVERIFY(!v.loadRtf(QByteArray("plain text, not rich text")));
    QVERIFY(!v.loadRtf(QByteArray()));
    QCOMPARE(v.toPlainText(), QStringLiteral("kept"));
}

// Texts that ask much of the layout, at its bounds and beyond. One that is shown is never
// higher than estimated, so that no text the estimate lets through comes near the height
// where Qt's layout runs away; one beyond the bounds is refused and the text stays.
void TestRichTextViewer::layoutBounds_data() {
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("refusal"); // empty: shown
    // Wraps a body, repeated the given number of times, in a minimal file. The space after the
    // head ends its last control word and is not part of the text.
    const auto file = [](const char* head, const QByteArray& body, int times) {
        return "{\\rtf1\\ansi" + QByteArray(head) + " " + body.repeated(times) + "}";
    };
    const QByteArray words = QByteArray("W ").repeated(1000) + "\\par ";
    QTest::newRow("largest font, shown") << file("\\fs144", words, 3) << QString();
    // One letter is enough here: the length is trivial, so only the size can be the cause. \fs145
    // is 72.5 pt, just over the 72 pt of the row above, and the message must name that size.
    QTest::newRow("a half-point larger") << file("\\fs145", "W ", 1) << "шрифт в 72.5 пт";
    QTest::newRow("1,638 pt") << file("\\fs3276", "W ", 2000) << "шрифт в 1638 пт";
    QTest::newRow("largest font, too long") << file("\\fs144", words, 20) << "слишком длинный для показа";
    QTest::newRow("wide Cyrillic letters")
        << file("\\ansicpg1251\\fs72", "\\'d8\\'d9\\'c6", 3000) << QString();
    QTest::newRow("letters without a break") << file("\\fs100", "x", 20000) << QString();
    QTest::newRow("tabs") << file("", "\\tab ", 20000) << QString();
    // 4 pt and 72 pt letters share lines, so a line's height has to follow its tallest run, not
    // the first or the average.
    QTest::newRow("mixed sizes") << file("", "{\\fs8 a}{\\fs144 W} ", 2000) << QString();
    QTest::newRow("line breaks") << file("", "x\\line ", 20000) << QString();
    QTest::newRow("double spacing set") << file("\\sl480\\slmult1\\fs48", words, 2) << QString();
    // A negative \sl is an exact line height: 31,680 twips are 2,112 pixels. 900 such lines come
    // to about 1.9 million pixels and are shown; the next row's 1,000, about 2.1 million, are
    // refused.
    QTest::newRow("highest fixed lines") << file("\\sl-31680", "x\\line ", 900) << QString();
    QTest::newRow("too many fixed lines")
        << file("\\sl-31680", "x\\line ", 1000) << "слишком длинный для показа";
    QTest::newRow("greatest space after") << file("\\sa31680", "\\par ", 900) << QString();
    // There are no letters at all, so this is refused only if empty paragraphs are counted with a
    // height of their own.
    QTest::newRow("empty paragraphs, too many") << file("", "\\par ", 70000) << "слишком длинный для показа";
    // Each indent is 2,112 pixels, far wider than the 473-pixel viewer, so no width is left for
    // the text. The estimate must still cover the height of what Qt lays out then.
    QTest::newRow("indented to nothing") << file("\\li31680\\ri31680", "x", 10000) << QString();
    // Lines long enough that the paragraph goes on in further blocks, each a line of its own.
    QTest::newRow("highest fixed long lines")
        << file("\\sl-31680", QByteArray(30, 'x') + "\\line ", 900) << QString();

    // Each character that Qt's document takes for a break, at the highest fixed lines: shown
    // below the bounds, refused beyond them as the breaks they make; the frame and object
    // marks, and other control characters, make none.
    const char* highest = "\\uc0\\pard\\sl-31680\\slmult0";
    const struct {
        const char* name;
        const char* character;
    } breaks[] = {{"LF", "\\u10 "},   {"VT", "\\u11 "},         {"FF", "\\u12 "},
                  {"CR", "\\u13 "},   {"CR LF", "\\u13\\u10 "}, {"NEL", "\\u133 "},
                  {"LS", "\\u8232 "}, {"PS", "\\u8233 "},       {"LF as a byte", "\\'0a"}};
    for (const auto& b : breaks) {
        QTest::addRow("%s at the highest fixed lines", b.name)
            << file(highest, b.character, 900) << QString();
        QTest::addRow("%s at the highest fixed lines, 4,500 of them", b.name)
            << file(highest, b.character, 4500) << "слишком длинный для показа";
    }
    // At 2,112 pixels a line, 4,500 breaks would be over 9 million pixels and refused. That these
    // are shown proves the estimate does not take the marks for breaks.
    for (const char* mark : {"\\u64976 ", "\\u64977 ", "\\u65532 ", "\\u0 ", "\\u27 "})
        QTest::addRow("%s at the highest fixed lines, 4,500 of them", mark)
            << file(highest, mark, 4500) << QString();

    // Different fonts: each face in each size and style is one.
    const auto fonts = [](int count, const QByteArray& more) {
        QByteArray text = "{\\rtf1\\ansi{\\fonttbl";
        for (int i = 0; i < rtf::maxTableEntries; ++i)
            text +=
                "{\\f" + QByteArray::number(i) + " Unknown Face " + QByteArray::number(i) + ";}";
        text += "}";
        // The same combinations come round three times. The row with exactly kMostFonts must still
        // be shown, so a font used again may not be counted again.
        for (int round = 0; round < 3; ++round)
            for (int i = 0; i < count; ++i)
                text += "\\f" + QByteArray::number(i * 7 % rtf::maxTableEntries) + "\\fs" +
                        QByteArray::number(3 + i % 142) + " x ";
        return text + more + "}";
    };
    QTest::newRow("most fonts") << fonts(rtf::kMostFonts, "") << QString();
    // The first combination, i = 0, is \f0\fs3. Adding bold to just that one repeats a known face
    // and size in a new style, which has to count as one font more.
    QTest::newRow("one font more") << fonts(rtf::kMostFonts + 1, "") << "разных шрифтов";
    QTest::newRow("most fonts, one of them bold as well")
        << fonts(rtf::kMostFonts, "\\f0\\fs3\\b x") << "разных шрифтов";
    // 200 to 1,024 names at 142 sizes in turn: Qt matched fonts for many seconds.
    QTest::newRow("font storm") << fonts(4000, "") << "разных шрифтов";
}

void TestRichTextViewer::layoutBounds() {
    QFETCH(QByteArray, rtf);
    QFETCH(QString, refusal);
    RichTextViewer v(nullptr, QStringLiteral("theoryText"), {8, 104, 473, 753});
    // Known text goes in first, so that a refused load can be told from one that cleared or half
    // replaced the document.
    QVERIFY(v.loadRtf(QByteArray(R"({\rtf1 kept})")));
    QString why;
    const bool shown = v.loadRtf(rtf, &why);
    if (!refusal.isEmpty()) {
        QVERIFY(!shown);
        QVERIFY2(why.contains(refusal), qPrintable(why));
        QCOMPARE(v.toPlainText(), QStringLiteral("kept"));
        return;
    }
    QVERIFY2(shown, qPrintable(why));
    // Uses the viewport's width, not the widget's, because the scroll bar that is always on takes
    // part of the 473 pixels. 13 and 2 match the viewer's default pixel size and double spacing;
    // if those defaults change, these must follow or the comparison means nothing.
    rtf::LayoutEstimate estimate({double(v.viewport()->width()), 13, 2});
    // The estimate is fed by the reader directly, without a document, so its height is reached
    // independently of the layout it is compared with.
    rtf::read(std::string_view(rtf.constData(), std::size_t(rtf.size())), estimate);
    const qreal height = v.document()->documentLayout()->documentSize().height();
    QVERIFY2(
        height <= estimate.height(),
        qPrintable(QStringLiteral("laid out %1, estimated %2").arg(height).arg(estimate.height())));
}

void TestRichTextViewer::selectAndCopyButNoEditing() {
    RichTextViewer v(nullptr, QStringLiteral("theoryText"), {0, 0, 473, 400});
    v.show();
    QVERIFY(QTest::qWaitForWindowExposed(&v));
    QVERIFY(v.loadRtf(sample()));
    const QString text = v.toPlainText();
    v.setFocus();
    QTest::keyClicks(v.viewport(), QStringLiteral("xyz"));
    QTest::keyClick(v.viewport(), Qt::Key_Delete);
    QTest::keyClick(v.viewport(), Qt::Key_Backspace);
    QTest::keyClick(v.viewport(), Qt::Key_Return);
    QCOMPARE(v.toPlainText(), text);

    // Emptied first, so that the comparison below cannot pass on text left from an earlier copy.
    QApplication::clipboard()->clear();
    QTest::keyClick(v.viewport(), Qt::Key_A, Qt::ControlModifier);
    // Only the sizes are compared: selectedText() separates paragraphs with U+2029 where
    // toPlainText() has a line feed, one character for one.
    QCOMPARE(v.textCursor().selectedText().size(), text.size());
    QTest::keyClick(v.viewport(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), text);

    // Selecting with the mouse: a drag over the first line.
    v.setTextCursor(QTextCursor(v.document()));
    const QRect first = v.cursorRect(QTextCursor(v.document()));
    // The drag starts just inside the first letter and stays at the same height, so it runs along
    // the title's line.
    QTest::mousePress(v.viewport(), Qt::LeftButton, {}, first.center() + QPoint(2, 0));
    QTest::mouseMove(v.viewport(), first.center() + QPoint(300, 0));
    QTest::mouseRelease(v.viewport(), Qt::LeftButton, {}, first.center() + QPoint(300, 0));
    QVERIFY(v.textCursor().hasSelection());
}

void TestRichTextViewer::drawsBlueTextAndBlueSelection() {
    RichTextViewer v(nullptr, QStringLiteral("theoryText"), {0, 0, 300, 120});
    QVERIFY(v.loadRtf(QByteArray(R"({\rtf1 MMMMMMMMMMMMMMMMMMMM})")));
    QImage before(v.size(), QImage::Format_RGB32);
    v.render(&before);
    const int blueText = countNear(before, blue());
    // Makes sure there is enough blue text to measure against; with a count near zero the doubling
    // check below would pass on almost nothing.
    QVERIFY2(blueText > 100, qPrintable(QString::number(blueText)));

    v.selectAll();
    QImage selected(v.size(), QImage::Format_RGB32);
    v.render(&selected);
    // The selected line is a blue band: far more blue than the letters alone.
    QVERIFY(countNear(selected, blue()) > 2 * blueText);
    const int bandTop = v.cursorRect(QTextCursor(v.document())).top();
    QCOMPARE(bandTop, 0); // no margins: the text starts at the top of the text area
}

// Supplies main() with a QApplication, which the widgets and the clipboard need. The moc file is
// included after it because the Q_OBJECT class is declared in this source file, not in a header.
QTEST_MAIN(TestRichTextViewer)
#include "tst_richtextviewer.moc"
