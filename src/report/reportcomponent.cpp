/*
 * Builds report pages by running a caller-supplied handler, then shows them in a preview or turns
 * them into PDF bytes. A build goes through runHandler, which starts pages_ over and lets the
 * handler refill it through addBand; a hook on new pages updates the progress window and ends a
 * cancelled build by throwing Cancelled, which previewModal and rebuild catch. pages_ is the
 * shared state: the preview and the PDF output work from what the last build left there. makePdf
 * finishes a document in memory before writePdf or savePdf starts on the file.
 */
#include "report/reportcomponent.h"

#include "core/failure.h"
#include "core/files.h"
#include "report/engine/pagegeometry.h"
#include "report/engine/pdftextmap.h"
#include "report/previewwindow.h"
#include "report/progressguard.h"
#include "report/progresswindow.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QScreen>
#include <cmath>

namespace vlr16 {

namespace {

// One value for the whole process, shared by every component.
std::optional<QSize>& ppiOverride() {
    static std::optional<QSize> value;
    return value;
}

} // namespace

ReportComponent::ReportComponent(QObject* parent) : QObject(parent) {
    pages_.reset(pageSize());
    pages_.setNewPageHook([this](int pagesSoFar) {
        if (!progress_)
            return;
        progress_->buildingPage(pagesSoFar);
        ProgressWindow::letMessagesThrough();
        // Handled messages can change progress_, so it is tested again. The exception passes
        // through the handler's own code, so a handler that swallows every exception would keep a
        // cancel from ending the build.
        if (progress_ && progress_->cancelRequested())
            throw Cancelled{};
    });
}

ReportComponent::~ReportComponent() = default;

QSize ReportComponent::screenPpi() {
    if (ppiOverride())
        return *ppiOverride();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        return {static_cast<int>(std::lround(screen->logicalDotsPerInchX())),
                static_cast<int>(std::lround(screen->logicalDotsPerInchY()))};
    return {96, 96};
}

void ReportComponent::setScreenPpiOverride(std::optional<QSize> ppi) {
    ppiOverride() = ppi;
}

QSize ReportComponent::pageSize() const {
    const QSize ppi = screenPpi();
    return report::a4PageSize(ppi.width(), ppi.height(),
                              printsLandscape() ? report::Orientation::Landscape
                                                : report::Orientation::Portrait);
}

void ReportComponent::addBand(const report::Band& band) {
    pages_.addBand(band);
}

void ReportComponent::runHandler(int stage) {
    // The size is worked out anew for each build, so a changed orientation or screen shows only
    // after the next one.
    pages_.reset(pageSize());
    stage_ = stage;
    if (buildDocument)
        buildDocument(*this);
}

void ReportComponent::buildAll() {
    runHandler(1);
    // Stage 2 replaces the pages of stage 1 rather than adding to them.
    if (pages_.count() > 0)
        runHandler(2);
}

void ReportComponent::previewModal(QWidget* parent) {
    {
        ProgressGuard progress(*this, progress_, showProgress);
        if (pages_.count() == 0) {
            try {
                runHandler(1);
            } catch (const Cancelled&) {
                // Pages left from a partial build would make the next call skip building, since it
                // builds only at a count of 0.
                pages_.clear();
                return; // no preview; the caller goes on as after a closed preview
            }
        }
    }
    PreviewWindow preview(*this, parent);
    emit previewShown(&preview);
    preview.exec();
}

bool ReportComponent::rebuild() {
    // A full copy, because runHandler resets pages_ before the new build is known to succeed.
    report::Pages former = pages_;
    ProgressGuard progress(*this, progress_, showProgress);
    try {
        buildAll();
        return true;
    } catch (const Cancelled&) {
        pages_ = std::move(former);
        return false;
    } catch (...) {
        pages_ = std::move(former);
        throw;
    }
}

void ReportComponent::writePdf(const QString& path, int resolution, const QPageLayout& layout,
                               const std::function<bool(QPdfWriter&, QPainter&)>& paint) const {
    // The document is made before the file: a kill while the pages are drawn leaves nothing
    // beside the path, and the temporary file lives only as long as the write itself.
    const std::optional<QByteArray> pdf = makePdf(resolution, layout, paint);
    // Without a document the callback returns false, just as for a short write. An exception from
    // paint leaves before this line.
    writeFileAtomically(path,
                        [&](QIODevice& file) { return pdf && file.write(*pdf) == pdf->size(); });
}

std::optional<QByteArray>
ReportComponent::makePdf(int resolution, const QPageLayout& layout,
                         const std::function<bool(QPdfWriter&, QPainter&)>& paint) const {
    // The document is made whole in memory and its text maps name the characters the pages
    // draw (report::correctTextMaps), those beyond Unicode's first plane too
    // (report::completeTextMaps).
    const report::TextMapCorrections corrections = report::textMapCorrections(pages_.pages());
    const std::vector<report::DrawnFont> drawn = report::drawnFonts(pages_.pages());
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    {
        // The painter is declared after the writer and so is destroyed first; both are gone before
        // the buffer closes and the bytes are edited.
        QPdfWriter writer(&buffer);
        writer.setTitle(documentName);
        writer.setCreator(QStringLiteral("vlr16"));
        writer.setResolution(resolution);
        writer.setPageLayout(layout);
        QPainter painter;
        if (!painter.begin(&writer))
            return std::nullopt;
        const bool painted = paint(writer, painter);
        // end() stands first in the condition so that it runs even when paint reported failure.
        if (!painter.end() || !painted)
            return std::nullopt;
    }
    buffer.close();
    report::correctTextMaps(pdf, corrections);
    report::completeTextMaps(pdf, drawn);
    return pdf;
}

void ReportComponent::savePdf(const QString& path) const {
    if (pages_.count() == 0)
        return;
    // Made whole before the file is created, as for a print to a file.
    const QByteArray pdf = pdfDocument();
    writeFileAtomically(
        path, [&](QIODevice& file) { return !pdf.isEmpty() && file.write(pdf) == pdf.size(); });
}

QByteArray ReportComponent::pdfDocument(int first, int count) const {
    const int total = pages_.count();
    if (total == 0 || count == 0)
        return {};
    first = std::clamp(first, 0, total - 1);
    // With 5 pages, first 3 and count 4 give min(7, 5) - 1 = 4, so pages 3 and 4 go out; a
    // negative count runs to the last page.
    const int last = count < 0 ? total - 1 : std::min(first + count, total) - 1;
    // The pages are laid out in screen pixels; at the screen's pixels per inch they keep
    // their size on paper, and the PDF's page is exactly the page.
    const QSize ppi = screenPpi();
    const QSize page = pages_.pageSize();
    // A page 794 pixels wide at 96 per inch gives 8.27 inches. This holds only while the screen
    // reports the value the pages were built with.
    const QSizeF inches(double(page.width()) / std::max(1, ppi.width()),
                        double(page.height()) / std::max(1, ppi.height()));
    const bool landscape = inches.width() > inches.height();
    // The paper is described upright and the layout turns it: 11.7 by 8.27 inches becomes 8.27 by
    // 11.7 in landscape.
    const QPageSize paper(landscape ? inches.transposed() : inches, QPageSize::Inch, QString(),
                          QPageSize::ExactMatch);
    const QPageLayout layout(paper, landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                             QMarginsF());
    return makePdf(1200, layout,
                   [&](QPdfWriter& writer, QPainter& painter) {
                       const QRectF area(0, 0, writer.width(), writer.height());
                       for (int i = first; i <= last; ++i) {
                           // Beginning the painter already opened the first page, so newPage() is
                           // called only between pages.
                           if (i > first && !writer.newPage())
                               return false;
                           pages_.page(i).replay(painter, area);
                       }
                       return true;
                   })
        .value_or(QByteArray());
}

} // namespace vlr16
