#include "report/reportcomponent.h"

#include "core/failure.h"
#include "core/files.h"
#include "report/engine/pagegeometry.h"
#include "report/engine/pdftextmap.h"
#include "report/previewwindow.h"
#include "report/progresswindow.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QScreen>
#include <cmath>

namespace vlr16 {

namespace {

std::optional<QSize>& ppiOverride() {
    static std::optional<QSize> value;
    return value;
}

// Shows a progress window for the lifetime of the guard.
class ProgressGuard {
public:
    ProgressGuard(ReportComponent& owner, ProgressWindow*& slot, bool show) : slot_(slot) {
        if (!show)
            return;
        window_ = std::make_unique<ProgressWindow>();
        slot_ = window_.get();
        window_->show();
        emit owner.progressShown(window_.get());
    }
    ~ProgressGuard() { slot_ = nullptr; }
    ProgressGuard(const ProgressGuard&) = delete;
    ProgressGuard& operator=(const ProgressGuard&) = delete;

private:
    ProgressWindow*& slot_;
    std::unique_ptr<ProgressWindow> window_;
};

} // namespace

ReportComponent::ReportComponent(QObject* parent) : QObject(parent) {
    pages_.reset(pageSize());
    pages_.setNewPageHook([this](int pagesSoFar) {
        if (!progress_)
            return;
        progress_->buildingPage(pagesSoFar);
        ProgressWindow::letMessagesThrough();
        if (progress_ && progress_->cancelRequested())
            throw Cancelled{};
    });
}

ReportComponent::~ReportComponent() = default;

QPrinter& ReportComponent::printer() {
    if (!printer_) {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer_->setPageOrientation(QPageLayout::Portrait);
    }
    return *printer_;
}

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
    const bool landscape =
        printer_ && printer_->pageLayout().orientation() == QPageLayout::Landscape;
    return report::a4PageSize(ppi.width(), ppi.height(),
                              landscape ? report::Orientation::Landscape
                                        : report::Orientation::Portrait);
}

void ReportComponent::newPage() {
    pages_.newPage();
}

void ReportComponent::addBand(const report::Band& band, report::BandAlignment alignment) {
    pages_.addBand(band, alignment);
}

void ReportComponent::runHandler(int stage) {
    pages_.reset(pageSize());
    stage_ = stage;
    if (onPrint)
        onPrint(*this);
}

void ReportComponent::buildAll() {
    runHandler(1);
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
                pages_.clear();
                return; // no preview; the caller goes on as after a closed preview
            }
        }
    }
    PreviewWindow preview(*this, parent);
    preview_ = &preview;
    emit previewShown(&preview);
    preview.exec();
    preview_ = nullptr;
}

bool ReportComponent::rebuild() {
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
    // The document is made whole in memory, its text maps name the characters the pages
    // draw (report::correctTextMaps), and then it is written.
    const report::TextMapCorrections corrections = report::textMapCorrections(pages_.pages());
    writeFileAtomically(path, [&](QIODevice& file) {
        QByteArray pdf;
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        {
            QPdfWriter writer(&buffer);
            writer.setTitle(documentName);
            writer.setCreator(QStringLiteral("vlr16"));
            writer.setResolution(resolution);
            writer.setPageLayout(layout);
            QPainter painter;
            if (!painter.begin(&writer))
                return false;
            const bool painted = paint(writer, painter);
            if (!painter.end() || !painted)
                return false;
        }
        buffer.close();
        report::correctTextMaps(pdf, corrections);
        return file.write(pdf) == pdf.size();
    });
}

bool ReportComponent::printPages(int first, int count) {
    const int total = pages_.count();
    if (total == 0 || count <= 0)
        return true;
    first = std::clamp(first, 0, total - 1);
    const int last = std::min(first + count, total) - 1;

    QPrinter& printer = this->printer();
    printer.setDocName(documentName);
    // A printer that makes copies itself gets the job once; otherwise the copies go out here.
    const int copies = printer.supportsMultipleCopies() ? 1 : std::max(1, printer.copyCount());
    // Collated: the whole range once per copy; else each page as many times in turn.
    const bool collate = printer.collateCopies();
    std::vector<int> sequence;
    for (int round = 0; round < (collate ? copies : 1); ++round)
        for (int i = first; i <= last; ++i)
            sequence.insert(sequence.end(), collate ? 1 : copies, i);
    const int toPrint = int(sequence.size());

    // The page covers the whole printable area: margins set in the page setup never shrink it.
    printer.setPageMargins(printer.pageLayout().minimumMargins(), printer.pageLayout().units());

    ProgressGuard progress(*this, progress_, showProgress);
    // Paints the sequence onto a begun painter; false when the student cancelled.
    const auto paint = [&](QPagedPaintDevice& device, QPainter& painter, const QRectF& area) {
        for (int n = 0; n < toPrint; ++n) {
            if (n > 0 && !device.newPage())
                throw Failure(tr("Печать не удалась"));
            if (progress_)
                progress_->printingPage(n + 1, toPrint);
            pages_.page(sequence[std::size_t(n)]).replay(painter, area);
            if (progress_) {
                ProgressWindow::letMessagesThrough();
                if (progress_ && progress_->cancelRequested() && n < toPrint - 1)
                    return false;
            }
        }
        return true;
    };

    const QString target = printer.outputFileName();
    if (!target.isEmpty()) {
        // A print to a file is a PDF of the printer's page, written whole or not at all.
        try {
            writePdf(target, printer.resolution(), printer.pageLayout(),
                     [&](QPdfWriter& writer, QPainter& painter) {
                         const QRect printable =
                             writer.pageLayout().paintRectPixels(writer.resolution());
                         if (!paint(writer, painter,
                                    QRectF(0, 0, printable.width() - 1, printable.height() - 1)))
                             throw Cancelled{}; // nothing is written
                         return true;
                     });
        } catch (const Cancelled&) {
            return false;
        }
        return true;
    }

    QPainter painter;
    if (!painter.begin(&printer))
        throw Failure(tr("Печать не удалось начать"));
    const QRect printable = printer.pageRect(QPrinter::DevicePixel).toRect();
    if (!paint(printer, painter, QRectF(0, 0, printable.width() - 1, printable.height() - 1))) {
        printer.abort();
        painter.end();
        return false;
    }
    if (!painter.end())
        throw Failure(tr("Печать не удалась"));
    return true;
}

void ReportComponent::savePdf(const QString& path) const {
    if (pages_.count() == 0)
        return;
    // The pages are laid out in screen pixels; at the screen's pixels per inch they keep
    // their size on paper, and the PDF's page is exactly the page.
    const QSize ppi = screenPpi();
    const QSize page = pages_.pageSize();
    const QSizeF inches(double(page.width()) / std::max(1, ppi.width()),
                        double(page.height()) / std::max(1, ppi.height()));
    const bool landscape = inches.width() > inches.height();
    const QPageSize paper(landscape ? inches.transposed() : inches, QPageSize::Inch, QString(),
                          QPageSize::ExactMatch);
    const QPageLayout layout(paper, landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                             QMarginsF());
    writePdf(path, 1200, layout, [&](QPdfWriter& writer, QPainter& painter) {
        const QRectF area(0, 0, writer.width(), writer.height());
        for (int i = 0; i < pages_.count(); ++i) {
            if (i > 0 && !writer.newPage())
                return false;
            pages_.page(i).replay(painter, area);
        }
        return true;
    });
}

} // namespace vlr16
