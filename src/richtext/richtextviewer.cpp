/*
 * Shows RTF text read-only, and refuses a text that would be too costly to lay out. loadRtf() runs
 * the reader twice over the same bytes: first into a LayoutEstimate set up with the viewer's own
 * width, default font and line spacing, then, if the bounds hold, into the document. A refusal
 * comes before the document is touched, so the text shown until then stays. The constructor fixes
 * the font, the scroll bar and base_, on which both passes rely.
 */
#include "richtext/richtextviewer.h"

#include "richtext/documentsink.h"
#include "richtext/layoutestimate.h"

#include <QCoreApplication>
#include <QLocale>

#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>

namespace vlr16 {

QFont RichTextViewer::defaultFont() {
    QFont f(QStringLiteral("Times New Roman"));
    // Set in pixels, not points, so the size does not follow the screen's resolution.
    f.setPixelSize(13);
    f.setBold(false);
    return f;
}

RichTextViewer::RichTextViewer(QWidget* parent, const QString& name, const QRect& geometry)
    : RichTextViewer(parent) {
    // The other constructor has done the whole set-up by now; only the name and place are added.
    setObjectName(name);
    setGeometry(geometry);
}

RichTextViewer::RichTextViewer(QWidget* parent) : QTextEdit(parent) {
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setAcceptRichText(true);
    setUndoRedoEnabled(false);
    // A bar that came and went would change the width the text wraps at. Always there, it can be
    // subtracted as a fixed part in loadRtf().
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QTextEdit::WidgetWidth);

    setFont(defaultFont());
    // Runs that name no font or size take the document's default font, and loadRtf() reads it from
    // there for the estimate.
    document()->setDefaultFont(defaultFont());
    document()->setDocumentMargin(0);
    QPalette pal = palette();
    // All three groups are set, so the colours stay the same when the window loses the focus or
    // the viewer is disabled.
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        pal.setColor(group, QPalette::Text, QColor(0, 0, 255));
        pal.setColor(group, QPalette::Highlight, QColor(0, 0, 255));
        pal.setColor(group, QPalette::HighlightedText, QColor(255, 255, 255));
    }
    setPalette(pal);

    // Double line spacing, set on the empty control.
    base_.setLineHeight(200, QTextBlockFormat::ProportionalHeight);
    // Covers only the block of the empty control. readRtf() clears the document, so loadRtf()
    // hands base_ over again with each text.
    QTextCursor(document()).setBlockFormat(base_);
}

namespace {

// Why the viewer does not show a text, in words that follow the file's name: every reason
// the viewer gives is worded here. Without an estimate the bytes are not RTF; with one, the
// text goes beyond the estimate's first bound.
QString refusalText(const rtf::LayoutEstimate* estimate) {
    // The C locale writes numbers alike on every system: 145 half points read 72.5, with a point.
    const QLocale c = QLocale::c();
    switch (estimate ? estimate->excess() : rtf::Excess::None) {
    // Leads to the closing words about RTF, so an estimate within its bounds must not be passed
    // here.
    case rtf::Excess::None:
        break;
    case rtf::Excess::FontTooLarge:
        return QCoreApplication::translate("RichTextViewer",
                                           "просит шрифт в %1 пт, крупнее самого крупного для "
                                           "теоретического текста, %2 пт")
            .arg(c.toString(estimate->largestHalfPoints() / 2.0),
                 c.toString(rtf::kLargestHalfPoints / 2));
    case rtf::Excess::TooManyFonts:
        return QCoreApplication::translate("RichTextViewer",
                                           "использует больше разных шрифтов, чем %1 допустимых "
                                           "для теоретического текста, считая каждое начертание "
                                           "каждого размера и стиля за один")
            .arg(c.toString(rtf::kMostFonts));
    case rtf::Excess::TooHigh:
        return QCoreApplication::translate("RichTextViewer",
                                           "слишком длинный для показа: в вёрстке он занял бы "
                                           "около %1 пикселей в высоту, больше допустимых для "
                                           "теоретического текста %2")
            .arg(c.toString(qint64(estimate->height())),
                 c.toString(qint64(rtf::kMostEstimatedHeight)));
    }
    return QCoreApplication::translate("RichTextViewer", "не является файлом RTF");
}

} // namespace

bool RichTextViewer::loadRtf(QByteArrayView bytes, QString* why) {
    // Returns false so that a check can refuse in one statement. The reason is written only where
    // the caller asked for one, and is left alone on success.
    const auto refuse = [why](const rtf::LayoutEstimate* estimate) {
        if (why)
            *why = refusalText(estimate);
        return false;
    };
    const std::string_view rtfBytes(bytes.data(), static_cast<std::size_t>(bytes.size()));
    if (!rtf::isRtf(rtfBytes))
        return refuse(nullptr);
    // The text's width with the scroll bar that is always there, whether or not the viewer
    // has been laid out yet.
    const int width = contentsRect().width() - verticalScrollBar()->sizeHint().width();
    const QFont font = document()->defaultFont();
    // A font set in points reports a pixel size of -1 and is converted instead, 12 pt to 16
    // pixels. The base's line height is in percent, so 200 becomes the factor 2.
    rtf::LayoutEstimate estimate(
        {double(std::max(1, width)),
         font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * 96 / 72,
         base_.lineHeight() / 100.0});
    rtf::read(rtfBytes, estimate);
    // Asked only after the whole text is read, since the height and the fonts grow until its end.
    if (!estimate.withinBounds())
        return refuse(&estimate);
    if (!readRtf(*document(), bytes, base_))
        return refuse(nullptr);
    // A new text opens at its beginning, with no selection and no scroll position left from the
    // one before.
    QTextCursor start(document());
    setTextCursor(start);
    verticalScrollBar()->setValue(0);
    return true;
}

} // namespace vlr16
