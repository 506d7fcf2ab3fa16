#include "richtext/richtextviewer.h"

#include "richtext/documentsink.h"
#include "richtext/layoutestimate.h"

#include <QLocale>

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

bool RichTextViewer::loadRtf(QByteArrayView bytes, QString* why) {
    const auto refuse = [why](const QString& reason) {
        if (why)
            *why = reason;
        return false;
    };
    const std::string_view rtfBytes(bytes.data(), static_cast<std::size_t>(bytes.size()));
    if (!rtf::isRtf(rtfBytes))
        return refuse(QStringLiteral("is not a rich-text (RTF) file"));
    // The text's width with the scroll bar that is always there, whether or not the viewer
    // has been laid out yet.
    const int width = contentsRect().width() - verticalScrollBar()->sizeHint().width();
    const QFont font = document()->defaultFont();
    rtf::LayoutEstimate estimate(
        {double(std::max(1, width)),
         font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * 96 / 72,
         base_.lineHeight() / 100.0});
    rtf::read(rtfBytes, estimate);
    if (estimate.largestHalfPoints() > rtf::kLargestHalfPoints)
        return refuse(QStringLiteral("asks for a font of %1 pt, larger than the largest a theory "
                                     "text may use, %2 pt")
                          .arg(QLocale::c().toString(estimate.largestHalfPoints() / 2.0),
                               QLocale::c().toString(rtf::kLargestHalfPoints / 2)));
    if (estimate.height() > rtf::kMostEstimatedHeight)
        return refuse(QStringLiteral("is too long to show: laid out, it would be some %1 "
                                     "pixels high, more than the %2 a theory text may take")
                          .arg(QLocale::c().toString(qint64(estimate.height())),
                               QLocale::c().toString(qint64(rtf::kMostEstimatedHeight))));
    if (!readRtf(*document(), bytes, base_))
        return refuse(QStringLiteral("is not a rich-text (RTF) file"));
    QTextCursor start(document());
    setTextCursor(start);
    verticalScrollBar()->setValue(0);
    return true;
}

} // namespace vlr16
