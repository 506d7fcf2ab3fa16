#pragma once
// The report component: builds the pages through its print handler, shows the progress
// window while it builds or prints, shows the pages in the modal preview and prints them.
#include "report/engine/pages.h"

#include <QByteArray>
#include <QObject>
#include <QPageLayout>
#include <QSize>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class QPainter;
class QPdfWriter;
class QPrinter;
class QWidget;

namespace vlr16 {

class PreviewWindow;
class ProgressWindow;

class ReportComponent : public QObject {
    Q_OBJECT
public:
    explicit ReportComponent(QObject* parent = nullptr);
    ~ReportComponent() override;

    // The handler that builds the document; called whenever pages are built.
    std::function<void(ReportComponent&)> buildDocument;
    QString documentName; // the print job's title
    QString pdfFileName;  // the name proposed when the pages are saved as a PDF file
    // That name, or the lab's own when none is set.
    QString proposedPdfName() const {
        return pdfFileName.isEmpty() ? QStringLiteral("ЛР16.pdf") : pdfFileName;
    }
    bool showProgress = true;

    // 1 before a first and 2 before a second call of the handler.
    int stage() const { return stage_; }

    // The page: A4 in the screen's pixels, in the printer's current orientation.
    QSize pageSize() const;
    // The screen's pixels per inch (tests may make the screen report another value).
    static QSize screenPpi();
    static void setScreenPpiOverride(std::optional<QSize> ppi);

    // The printer, made when first needed (the page is portrait until then; the paper is
    // the printer's own). Only where there are printers (report/reportoutput.h).
    QPrinter& printer();

    // Paging, for the handler that builds the document.
    void addBand(const report::Band& band);
    const report::Pages& pages() const { return pages_; }
    int pageCount() const { return pages_.count(); }

    // Builds the pages when there are none, then shows them in the modal preview at page 1.
    // Returns normally when the preview closes or the build was cancelled; a failure of the
    // handler removes the progress window and passes on, with no preview shown.
    void previewModal(QWidget* parent = nullptr);

    // Builds the pages once (stage 1) without any window; the handler's failure passes on.
    void buildPages() { runHandler(1); }

    // Printer setup confirmed: builds anew (stage 1 and, when that made pages, stage 2).
    // The former pages stay when the build fails or is cancelled; returns true when rebuilt.
    bool rebuild();

    // Prints count pages from first (counted from 0), at most to the last page, as one job,
    // in the number of copies chosen for the printer. Each page is stretched over the
    // printable area, whatever margins the page setup has. A print to a file that is
    // cancelled or fails leaves no file. Returns false when cancelled.
    bool printPages(int first, int count);

    // Writes every page as a PDF file, each at its own size with its text as text; the file
    // replaces any former one only when complete. A failure throws, naming the file.
    void savePdf(const QString& path) const;
    // The same PDF document in memory, of count pages from first (counted from 0; every page
    // by default); empty when there are no pages or it cannot be made.
    QByteArray pdfDocument(int first = 0, int count = -1) const;

    // The progress window while it is shown (tests drive it).
    ProgressWindow* progressWindow() const { return progress_; }

signals:
    void progressShown(vlr16::ProgressWindow* window);
    void previewShown(vlr16::PreviewWindow* window);

private:
    struct Cancelled {};
    // Deletes the printer where there are printers; elsewhere none is ever made.
    struct PrinterDeleter {
        void operator()(QPrinter* printer) const noexcept;
    };
    // Whether the printer's page is in landscape (never where there are no printers).
    bool printsLandscape() const;
    void runHandler(int stage);
    void buildAll(); // stages as for a rebuild; throws Cancelled or the handler's failure
    // Writes the document as a PDF file, whole or not at all: `paint` draws on the begun
    // painter and says whether all went well.
    void writePdf(const QString& path, int resolution, const QPageLayout& layout,
                  const std::function<bool(QPdfWriter&, QPainter&)>& paint) const;
    // The document made whole in memory, or none when `paint` or the writer failed.
    std::optional<QByteArray>
    makePdf(int resolution, const QPageLayout& layout,
            const std::function<bool(QPdfWriter&, QPainter&)>& paint) const;

    std::unique_ptr<QPrinter, PrinterDeleter> printer_;
    report::Pages pages_;
    int stage_ = 0;
    ProgressWindow* progress_ = nullptr;
};

} // namespace vlr16
