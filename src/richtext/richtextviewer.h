#pragma once
// The read-only viewer of the theory text: rich text the student can scroll, select
// and copy but not edit.
#include <QByteArrayView>
#include <QTextBlockFormat>
#include <QTextEdit>

namespace vlr16 {

class RichTextViewer : public QTextEdit {
    Q_OBJECT
public:
    // Times New Roman of character height 13, blue, not bold; double line spacing;
    // blue selection; no margins; a vertical scroll bar.
    explicit RichTextViewer(QWidget* parent = nullptr);
    RichTextViewer(QWidget* parent, const QString& name, const QRect& geometry);

    // Replaces the text with an RTF document; false, with the text unchanged, when the
    // bytes are not RTF.
    bool loadRtf(QByteArrayView bytes);

    // The block format of the empty control, which the file's paragraphs start from.
    const QTextBlockFormat& baseBlockFormat() const { return base_; }

    static QFont defaultFont();

private:
    QTextBlockFormat base_;
};

} // namespace vlr16
