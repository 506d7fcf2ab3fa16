#pragma once
// Builds a QTextDocument from the rich-text reader: the sink that turns runs and
// paragraph ends into text fragments and blocks with the matching Qt formats.
#include "richtext/paragraphblocks.h"
#include "richtext/rtfreader.h"

#include <QByteArrayView>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>

class QTextDocument;

namespace vlr16 {

class DocumentSink : public rtf::Sink {
public:
    // The most characters, and runs of one format, that one block of the document holds: a
    // longer paragraph goes on in further blocks with the same format (rtf::ParagraphBlocks).
    static constexpr qsizetype kMostInBlock = rtf::ParagraphBlocks::kMostCharacters;
    static constexpr int kMostRunsInBlock = rtf::ParagraphBlocks::kMostRuns;

    // Appends to the end of the document. A property the file does not set for a run or a
    // paragraph keeps the document's own: its default font, and the base block format.
    DocumentSink(QTextDocument& document, const QTextBlockFormat& baseBlock = {});

    void text(std::u16string_view run, const rtf::RunFormat& format) override;
    void paragraphEnd(const rtf::ParagraphFormat& format) override;
    void documentEnd(const rtf::ParagraphFormat& format) override;

    static QTextCharFormat charFormat(const rtf::RunFormat& format);
    static QTextBlockFormat blockFormat(const rtf::ParagraphFormat& format,
                                        const QTextBlockFormat& base);

private:
    void openParagraph();
    void continueParagraph();
    void formatParagraph(const rtf::ParagraphFormat& format);

    QTextCursor cursor_;
    QTextBlockFormat base_;
    bool firstBlock_ = true; // the document's first (existing) block is not used yet
    bool open_ = false;      // a paragraph has content or was started
    int paragraphStart_ = 0; // the position where the open paragraph's first block starts
    rtf::ParagraphBlocks blocks_;
    bool continued_ = false; // the open paragraph runs over more than one block
    // The last run's format and its conversion: runs in a row often share one.
    rtf::RunFormat lastRun_;
    std::u16string lastFont_;
    QTextCharFormat lastChar_;
    bool haveLast_ = false;
};

// Replaces the document's content with the RTF bytes. Returns false, leaving the
// document as it was, when the bytes are not RTF.
bool readRtf(QTextDocument& document, QByteArrayView bytes, const QTextBlockFormat& baseBlock = {});

} // namespace vlr16
