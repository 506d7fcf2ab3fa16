#pragma once
// The read-only viewer of the theory text: rich text the student can scroll, select
// and copy but not edit.
#include <QByteArrayView>
#include <QTextBlockFormat>
#include <QTextEdit>

namespace vlr16 {

// The largest theory file the program reads. A theory text is a few pages: today's files
// hold about 30 KB, so this leaves room for eight times as much. The costliest content per
// byte is a run of empty paragraphs (4 bytes and some 7 microseconds of layout each), so a
// larger limit would no longer be shown within a second (benchmarks/richtext).
inline constexpr qint64 kMaxTheoryBytes = 256 * 1024;

class RichTextViewer : public QTextEdit {
    Q_OBJECT
public:
    // Times New Roman of character height 13, blue, not bold; double line spacing;
    // blue selection; no margins; a vertical scroll bar.
    explicit RichTextViewer(QWidget* parent = nullptr);
    RichTextViewer(QWidget* parent, const QString& name, const QRect& geometry);

    // Replaces the text with an RTF document. False, with the text unchanged, when the
    // bytes are not RTF or ask more of the layout than it can give in good time (a font
    // beyond rtf::kLargestHalfPoints, more than rtf::kMostFonts different fonts, a text
    // estimated higher than rtf::kMostEstimatedHeight); then `why` gets the reason, to
    // follow a file's name.
    bool loadRtf(QByteArrayView bytes, QString* why = nullptr);

    // The block format of the empty control, which the file's paragraphs start from.
    const QTextBlockFormat& baseBlockFormat() const { return base_; }

    static QFont defaultFont();

private:
    QTextBlockFormat base_;
};

} // namespace vlr16
