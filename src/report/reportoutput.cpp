#include "report/reportoutput.h"

#include "core/failure.h"
#include "report/progressguard.h"
#include "report/reportcomponent.h"
#include "widgets/dialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

#include <algorithm>
#include <vector>

// A desktop's printers and files.

namespace vlr16 {

void ReportComponent::PrinterDeleter::operator()(QPrinter* printer) const noexcept {
    delete printer;
}

QPrinter& ReportComponent::printer() {
    if (!printer_) {
        printer_.reset(new QPrinter(QPrinter::HighResolution));
        printer_->setPageOrientation(QPageLayout::Portrait);
    }
    return *printer_;
}

bool ReportComponent::printsLandscape() const {
    return printer_ && printer_->pageLayout().orientation() == QPageLayout::Landscape;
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

namespace reportoutput {

namespace {

// Printing needs a printer; without one the student is sent to "Сохранить в PDF", the way to
// a file (the print dialog offers no print to a file).
void requirePrinter() {
    if (!dialogs().hasPrinter())
        throw Failure(
            QCoreApplication::translate(
                "vlr16::PreviewWindow",
                "Принтер не установлен. Чтобы получить отчет файлом, нажмите «%1»")
                .arg(QCoreApplication::translate("vlr16::PreviewWindow", "Сохранить в PDF")));
}

} // namespace

bool hasPrinterSetup() {
    return true;
}

bool setUpPrinter(ReportComponent& report, QWidget* parent) {
    return dialogs().printerSetup(parent, report.printer());
}

bool printChosenPages(ReportComponent& report, int currentPage, QWidget* parent) {
    const int count = report.pageCount();
    if (count == 0)
        return false;
    requirePrinter();
    QPrinter& printer = report.printer();
    printer.setPrintRange(QPrinter::AllPages);
    printer.setFromTo(1, count);
    if (!dialogs().print(parent, printer, count))
        return false;
    int from = 1;
    int to = count;
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        from = printer.fromPage();
        to = std::max(printer.toPage(), from);
    } else if (printer.printRange() == QPrinter::CurrentPage) {
        from = to = currentPage + 1;
    }
    report.printPages(from - 1, to - from + 1);
    return true;
}

void printPage(ReportComponent& report, int page, QWidget*) {
    if (report.pageCount() == 0)
        return;
    requirePrinter();
    report.printPages(page, 1);
}

void savePdf(ReportComponent& report, QWidget* parent) {
    if (report.pageCount() == 0)
        return;
    QString path = dialogs().saveFileName(
        parent, QCoreApplication::translate("vlr16::PreviewWindow", "Сохранить в PDF"),
        QDir::home().filePath(report.proposedPdfName()), QStringLiteral("PDF (*.pdf)"),
        QStringLiteral("pdf"));
    if (path.isEmpty())
        return;
    // A name typed without the extension still makes a PDF that opens as one. The dialog
    // asked about the name as typed; a file under the full name is replaced only when the
    // student says so.
    if (!path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) {
        path += QStringLiteral(".pdf");
        const QFileInfo existing(path);
        if ((existing.exists() || existing.isSymbolicLink()) &&
            !dialogs().question(parent, replaceFileQuestion(path)))
            return;
    }
    report.savePdf(path);
}

} // namespace reportoutput
} // namespace vlr16
