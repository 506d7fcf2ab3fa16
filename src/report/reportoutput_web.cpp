#include "report/reportoutput.h"

#include "core/failure.h"
#include "report/reportcomponent.h"
#include "widgets/dialogs.h"

#include <QCoreApplication>
#include <QFileDialog>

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
// clang-format on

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
    QFileDialog::saveFileContent(pdf, report.proposedPdfName());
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
    QFileDialog::saveFileContent(pdfOf(report, 0, -1), report.proposedPdfName());
}

} // namespace reportoutput
} // namespace vlr16
