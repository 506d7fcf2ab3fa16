/*
 * Appends the reader's runs and paragraph ends to a QTextDocument as text and blocks. A
 * paragraph's format comes only with its end, so its text goes in first, in blocks of the base
 * format, and formatParagraph() then formats those blocks from paragraphStart_ on. ParagraphBlocks
 * decides where a long paragraph goes on in a further block, which continued_ records until the
 * paragraph closes. readRtf() drives this: it checks the bytes, empties the document and runs the
 * reader into a sink within one edit block.
 */
#include "richtext/documentsink.h"

#include <QTextBlock>
#include <QTextDocument>
#include <cmath>

namespace vlr16 {

namespace {

// Twips to the document's pixels at 96 dots per inch.
qreal pixels(int twips) {
    // An inch is 1440 twips and 96 pixels, so 15 twips make a pixel: an indent of 720 twips gives
    // 48.
    return twips / 15.0;
}

QColor qColour(const rtf::Colour& c) {
    return QColor(c.red, c.green, c.blue);
}

bool sameRun(const rtf::RunFormat& a, const rtf::RunFormat& b) {
    // Must compare every field that charFormat() reads: with one left out, a run differing only in
    // that field would take the cached format of the run before it.
    return a.fontName == b.fontName && a.halfPoints == b.halfPoints && a.bold == b.bold &&
           a.italic == b.italic && a.underline == b.underline && a.strike == b.strike &&
           a.position == b.position && a.foreground == b.foreground && a.background == b.background;
}

} // namespace

DocumentSink::DocumentSink(QTextDocument& document, const QTextBlockFormat& baseBlock)
    : cursor_(&document), base_(baseBlock) {
    cursor_.movePosition(QTextCursor::End);
    // Even an empty document has one block. The first paragraph takes it over instead of inserting
    // another, which would leave a blank line on top.
    firstBlock_ = document.isEmpty();
}

QTextCharFormat DocumentSink::charFormat(const rtf::RunFormat& f) {
    QTextCharFormat c;
    if (!f.fontName.empty())
        c.setFontFamilies(QStringList{
            QString::fromUtf16(f.fontName.data(), static_cast<qsizetype>(f.fontName.size()))});
    // 25 half points give 12.5 pt. Zero sets no size, so the document's default font decides.
    if (f.halfPoints > 0)
        c.setFontPointSize(f.halfPoints / 2.0);
    if (f.bold)
        c.setFontWeight(QFont::Bold);
    if (f.italic)
        c.setFontItalic(true);
    if (f.underline)
        c.setFontUnderline(true);
    if (f.strike)
        c.setFontStrikeOut(true);
    if (f.position == rtf::VerticalPosition::Superscript)
        c.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    else if (f.position == rtf::VerticalPosition::Subscript)
        c.setVerticalAlignment(QTextCharFormat::AlignSubScript);
    if (f.foreground)
        c.setForeground(qColour(*f.foreground));
    if (f.background)
        c.setBackground(qColour(*f.background));
    return c;
}

QTextBlockFormat DocumentSink::blockFormat(const rtf::ParagraphFormat& p,
                                           const QTextBlockFormat& base) {
    // A measure of zero counts as not set and keeps the base's value, but the alignment replaces
    // the base's in each case below.
    QTextBlockFormat b = base;
    switch (p.alignment) {
    case rtf::Alignment::Left:
        b.setAlignment(Qt::AlignLeft);
        break;
    case rtf::Alignment::Centre:
        b.setAlignment(Qt::AlignHCenter);
        break;
    case rtf::Alignment::Right:
        b.setAlignment(Qt::AlignRight);
        break;
    case rtf::Alignment::Justify:
        b.setAlignment(Qt::AlignJustify);
        break;
    }
    if (p.leftIndent != 0)
        b.setLeftMargin(pixels(p.leftIndent));
    if (p.rightIndent != 0)
        b.setRightMargin(pixels(p.rightIndent));
    if (p.firstLineIndent != 0)
        b.setTextIndent(pixels(p.firstLineIndent));
    if (p.spaceBefore != 0)
        b.setTopMargin(pixels(p.spaceBefore));
    if (p.spaceAfter != 0)
        b.setBottomMargin(pixels(p.spaceAfter));
    // A multiple is in 240ths of a line: 360 gives 150 percent. Otherwise the value is in twips
    // and its sign chooses the rule: 300 means at least 20 pixels, -300 exactly 20.
    if (p.lineSpacing != 0) {
        if (p.lineMultiple)
            b.setLineHeight(std::abs(p.lineSpacing) * 100.0 / 240.0,
                            QTextBlockFormat::ProportionalHeight);
        else if (p.lineSpacing > 0)
            b.setLineHeight(pixels(p.lineSpacing), QTextBlockFormat::MinimumHeight);
        else
            b.setLineHeight(pixels(-p.lineSpacing), QTextBlockFormat::FixedHeight);
    }
    return b;
}

// Does nothing while a paragraph is open, so text() and the end handlers can call it without
// checking first.
void DocumentSink::openParagraph() {
    if (open_)
        return;
    // The empty character format keeps the previous paragraph's last run from carrying over into
    // the new block.
    if (!firstBlock_)
        cursor_.insertBlock(base_, QTextCharFormat());
    firstBlock_ = false;
    open_ = true;
    // Read after the block is inserted, since formatParagraph() looks for a block that starts
    // exactly here.
    paragraphStart_ = cursor_.position();
    blocks_.startParagraph();
    continued_ = false;
}

// Leaves paragraphStart_ at the first block, so that the paragraph's end can still find and format
// all its blocks.
void DocumentSink::continueParagraph() {
    cursor_.insertBlock(base_, QTextCharFormat());
    continued_ = true;
}

void DocumentSink::text(std::u16string_view run, const rtf::RunFormat& format) {
    openParagraph();
    if (!haveLast_ || !sameRun(format, lastRun_)) {
        // The name goes into lastFont_ first and lastRun_ is then set from it, so the comparison
        // with the next run does not lean on the caller's storage.
        lastFont_.assign(format.fontName);
        lastRun_ = format;
        lastRun_.fontName = lastFont_;
        lastChar_ = charFormat(format);
        haveLast_ = true;
    }
    blocks_.add(
        run,
        [this](std::u16string_view piece) {
            cursor_.insertText(
                QString::fromUtf16(piece.data(), static_cast<qsizetype>(piece.size())), lastChar_);
        },
        [this] { continueParagraph(); });
}

void DocumentSink::formatParagraph(const rtf::ParagraphFormat& format) {
    const QTextBlockFormat whole = blockFormat(format, base_);
    if (!continued_) {
        cursor_.setBlockFormat(whole);
        return;
    }
    // A paragraph over several blocks: the space before and the first-line indent go to its
    // first block, the space after to its last, so that it reads as one.
    QTextBlock block = cursor_.document()->findBlock(paragraphStart_);
    // Text is only ever added at the end, so the cursor stands in the paragraph's last block.
    const QTextBlock last = cursor_.block();
    for (; block.isValid(); block = block.next()) {
        QTextBlockFormat piece = whole;
        // With 10 pixels before, 20 after and three blocks, the first gets 10 and 0, the middle
        // one 0 and 0, the last 0 and 20.
        if (block.position() != paragraphStart_) {
            piece.setTopMargin(0);
            piece.setTextIndent(0);
        }
        if (block != last)
            piece.setBottomMargin(0);
        // A cursor of its own, so that cursor_ stays at the end for the next paragraph.
        QTextCursor(block).setBlockFormat(piece);
        if (block == last)
            break;
    }
}

void DocumentSink::paragraphEnd(const rtf::ParagraphFormat& format) {
    // A paragraph end without text before it still needs a block, which shows as an empty line.
    openParagraph();
    formatParagraph(format);
    open_ = false;
}

void DocumentSink::documentEnd(const rtf::ParagraphFormat& format) {
    // Closes text that no paragraph end followed, or formats the untouched first block of an empty
    // text. After a regular paragraph end neither holds, and no blank block is added.
    if (open_ || firstBlock_) {
        openParagraph();
        formatParagraph(format);
        open_ = false;
    }
}

bool readRtf(QTextDocument& document, QByteArrayView bytes, const QTextBlockFormat& baseBlock) {
    const std::string_view data(bytes.data(), static_cast<std::size_t>(bytes.size()));
    // Checked before anything is cleared, which is what leaves the document as it was on false.
    if (!rtf::isRtf(data))
        return false;
    const bool undo = document.isUndoRedoEnabled();
    document.setUndoRedoEnabled(false);
    // Must come before the sink is made: its constructor asks whether the document is empty to
    // decide on reusing the first block.
    document.clear();
    {
        DocumentSink sink(document, baseBlock);
        QTextCursor edit(&document);
        // Edit blocks belong to the document, so the sink's insertions through its own cursor are
        // gathered too, and the layout hears of one change at the end instead of one for each run.
        edit.beginEditBlock();
        rtf::read(data, sink);
        edit.endEditBlock();
    }
    document.setUndoRedoEnabled(undo);
    return true;
}

} // namespace vlr16
