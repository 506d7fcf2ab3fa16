#include "richtext/richtextviewer.h"

#include "richtext/documentsink.h"

#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>

namespace vlr16 {

QFont RichTextViewer::defaultFont() {
    QFont f(QStringLiteral("Times New Roman"));
    f.setPixelSize(13);
    f.setBold(false);
    return f;
}

RichTextViewer::RichTextViewer(QWidget* parent, const QString& name, const QRect& geometry)
    : RichTextViewer(parent) {
    setObjectName(name);
    setGeometry(geometry);
}

RichTextViewer::RichTextViewer(QWidget* parent) : QTextEdit(parent) {
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setAcceptRichText(true);
    setUndoRedoEnabled(false);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QTextEdit::WidgetWidth);

    setFont(defaultFont());
    document()->setDefaultFont(defaultFont());
    document()->setDocumentMargin(0);
    QPalette pal = palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        pal.setColor(group, QPalette::Text, QColor(0, 0, 255));
        pal.setColor(group, QPalette::Highlight, QColor(0, 0, 255));
        pal.setColor(group, QPalette::HighlightedText, QColor(255, 255, 255));
    }
    setPalette(pal);

    // Double line spacing, set on the empty control.
    base_.setLineHeight(200, QTextBlockFormat::ProportionalHeight);
    QTextCursor(document()).setBlockFormat(base_);
}

bool RichTextViewer::loadRtf(QByteArrayView bytes) {
    if (!readRtf(*document(), bytes, base_))
        return false;
    QTextCursor start(document());
    setTextCursor(start);
    verticalScrollBar()->setValue(0);
    return true;
}

} // namespace vlr16
