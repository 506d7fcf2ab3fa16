#include "report/reportoutput.h"

#include "core/failure.h"
#include "report/reportcomponent.h"
#include "widgets/dialogs.h"

#include <QCoreApplication>

#include <emscripten.h>

// A browser's PDF viewer and downloads: a browser has no printers that a page may reach.

namespace {

// Opens the PDF in a new tab of the browser, in its own PDF viewer, whose print button
// prints it. False when the browser keeps the tab from opening (a pop-up blocker).
// clang-format off
EM_JS(int, openPdfInBrowserViewer, (const char* bytes, int size), {
    const pdf = new Blob([HEAPU8.slice(bytes, bytes + size)], {type : 'application/pdf'});
    // The address stays valid for the tab's life, so that the viewer can be reloaded.
    const viewer = window.open(URL.createObjectURL(pdf), '_blank');
    return viewer ? 1 : 0;
});

// Hands the PDF to the browser as a download under the name (UTF-8), as a link of the page to
// download it would: the browser saves it, or asks where, as the student has set it up.
EM_JS(void, downloadPdf, (const char* bytes, int size, const char* name), {
    const file = new Blob([HEAPU8.slice(bytes, bytes + size)], {type : 'application/pdf'});
    const link = document.createElement('a');
    link.href = URL.createObjectURL(file);
    link.download = UTF8ToString(name);
    link.style.display = 'none';
    document.body.appendChild(link);
    link.click();
    document.body.removeChild(link);
    // The browser has taken the file by then; the address is let go once it has read it.
    setTimeout(() => URL.revokeObjectURL(link.href), 60000);
});
// clang-format on

void download(const QByteArray& pdf, const QString& name) {
    downloadPdf(pdf.constData(), int(pdf.size()), name.toUtf8().constData());
}

} // namespace

namespace vlr16 {

void ReportComponent::PrinterDeleter::operator()(QPrinter*) const noexcept {
    // No printer is ever made in a browser.
}

bool ReportComponent::printsLandscape() const {
    return false;
}

namespace reportoutput {
namespace {

QByteArray pdfOf(const ReportComponent& report, int first, int count) {
    const QByteArray pdf = report.pdfDocument(first, count);
    if (pdf.isEmpty())
        throw Failure(QCoreApplication::translate("vlr16::ReportComponent", "Печать не удалась"));
    return pdf;
}

// Gives the pages to the browser's viewer; where a pop-up blocker keeps it closed, the PDF
// is downloaded instead and the student is told to open it and print it from there.
void printInBrowser(ReportComponent& report, int first, int count, QWidget* parent) {
    const QByteArray pdf = pdfOf(report, first, count);
    if (openPdfInBrowserViewer(pdf.constData(), int(pdf.size())))
        return;
    download(pdf, report.proposedPdfName());
    dialogs().message(
        parent, QCoreApplication::translate("ReportOutput",
                                            "Браузер не открыл отчёт в новом окне. Файл PDF с "
                                            "отчётом загружен: откройте его и напечатайте."));
}

} // namespace

bool hasPrinterSetup() {
    return false;
}

bool setUpPrinter(ReportComponent&, QWidget*) {
    return false;
}

bool printChosenPages(ReportComponent& report, int, QWidget* parent) {
    if (report.pageCount() == 0)
        return false;
    printInBrowser(report, 0, -1, parent);
    return true;
}

void printPage(ReportComponent& report, int page, QWidget* parent) {
    if (report.pageCount() > 0)
        printInBrowser(report, page, 1, parent);
}

void savePdf(ReportComponent& report, QWidget*) {
    if (report.pageCount() == 0)
        return;
    download(pdfOf(report, 0, -1), report.proposedPdfName());
}

} // namespace reportoutput
} // namespace vlr16
