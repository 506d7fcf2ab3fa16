// The report's speed: building the document (all seventeen placements) and painting page 1
// at the preview's size, against loading the two chart bitmaps alone; printing both pages
// to a PDF file.
#include "core/datafolder.h"
#include "report/labreportjob.h"
#include "report/reportcomponent.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace vlr16;

namespace {

// Points at the temporary directory that main owns, so it is valid only while main runs. It stays
// null until main sets it, which happens before the benchmarks start.
QTemporaryDir* folder = nullptr;

// Built on the first call and kept for the whole run, so every job here starts from the same
// student and the same single measurement.
const LabState& values() {
    static const LabState lab = [] {
        LabState s;
        s.student = {.group = QStringLiteral("ЭБ-21"),
                     .surname = QStringLiteral("Иванов"),
                     .name = QStringLiteral("Пётр")};
        // Field numbers count from one and the array from zero, hence the subtraction.
        s.measurements[size_t(kResistanceField - 1)] = QStringLiteral("12.5");
        return s;
    }();
    return lab;
}

// Needs the data folder set first, since dataFilePath decides where both files go. The same
// picture is saved under both names.
void writeCharts() {
    QImage chart(489, 428, QImage::Format_RGB32);
    chart.fill(Qt::white);
    QPainter painter(&chart);
    // Draws 22 slanted lines, i = 0 to 420: the first runs from (0, 0) to (488, 427), the last
    // from (0, 420) to (488, 7).
    for (int i = 0; i < 428; i += 20)
        painter.drawLine(0, i, 488, 427 - i);
    // Painting must be finished before the image is saved.
    painter.end();
    chart.save(dataFilePath(QStringLiteral("G1.bmp")), "BMP");
    chart.save(dataFilePath(QStringLiteral("P1.bmp")), "BMP");
}

// The page area of the preview opened at 761 x 620, fitted by height.
const QSize previewPage(419, 592);

void LoadChartBitmaps(benchmark::State& state) {
    QImage g;
    QImage p;
    for (auto _ : state) {
        g = LabReportJob::loadBitmap(dataFilePath(QStringLiteral("G1.bmp")));
        p = LabReportJob::loadBitmap(dataFilePath(QStringLiteral("P1.bmp")));
        benchmark::DoNotOptimize(g.constBits());
        benchmark::DoNotOptimize(p.constBits());
    }
}
BENCHMARK(LoadChartBitmaps)->Unit(benchmark::kMicrosecond);

// One job serves all rounds, so its construction is not timed; each round builds the pages again
// and paints page 0.
void BuildDocumentAndPaintFirstPage(benchmark::State& state) {
    LabReportJob job(values());
    job.component().showProgress = false;
    QImage target(previewPage, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        job.component().buildPages();
        target.fill(Qt::gray);
        QPainter painter(&target);
        job.component().pages().page(0).replay(painter, QRectF(target.rect()));
        painter.end();
        benchmark::DoNotOptimize(target.constBits());
    }
    // Read after the loop, so it gives the page count left by the last build.
    state.counters["pages"] = job.component().pageCount();
}
BENCHMARK(BuildDocumentAndPaintFirstPage)->Unit(benchmark::kMicrosecond);

// The same with a fresh report screen each time, as for every report request of a run.
void BuildFreshDocumentAndPaintFirstPage(benchmark::State& state) {
    QImage target(previewPage, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        // Made inside the timed loop, so constructing and destroying the job count towards each
        // round.
        LabReportJob job(values());
        job.component().showProgress = false;
        job.component().buildPages();
        target.fill(Qt::gray);
        QPainter painter(&target);
        job.component().pages().page(0).replay(painter, QRectF(target.rect()));
        painter.end();
        benchmark::DoNotOptimize(target.constBits());
    }
}
BENCHMARK(BuildFreshDocumentAndPaintFirstPage)->Unit(benchmark::kMicrosecond);

// The two parts apart.
void BuildDocumentOnly(benchmark::State& state) {
    LabReportJob job(values());
    job.component().showProgress = false;
    for (auto _ : state)
        job.component().buildPages();
}
BENCHMARK(BuildDocumentOnly)->Unit(benchmark::kMicrosecond);

// The pages are built once before the loop, leaving only the fill and the replay to be timed.
void PaintFirstPageOnly(benchmark::State& state) {
    LabReportJob job(values());
    job.component().showProgress = false;
    job.component().buildPages();
    QImage target(previewPage, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        target.fill(Qt::gray);
        // Goes out of scope at the end of each round, which ends painting before the next fill.
        QPainter painter(&target);
        job.component().pages().page(0).replay(painter, QRectF(target.rect()));
    }
}
BENCHMARK(PaintFirstPageOnly)->Unit(benchmark::kMicrosecond);

// Building and printer setup happen before timing. Each round prints to the same path in the
// temporary directory.
void PrintBothPagesToPdf(benchmark::State& state) {
    LabReportJob job(values());
    ReportComponent& report = job.component();
    report.showProgress = false;
    report.buildPages();
    report.printer().setOutputFormat(QPrinter::PdfFormat);
    report.printer().setOutputFileName(folder->filePath(QStringLiteral("report.pdf")));
    for (auto _ : state)
        benchmark::DoNotOptimize(report.printPages(0, 2));
}
BENCHMARK(PrintBothPagesToPdf)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    // Must come before QApplication, which picks its platform plugin when constructed; a platform
    // already chosen in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Declared after the application, so it is destroyed first, removing the charts and the PDF.
    QTemporaryDir dir;
    folder = &dir;
    setDataFolder(dir.path());
    // A fixed 96 x 96 keeps the screen's own resolution out of the results; it is set before any
    // job is made.
    ReportComponent::setScreenPpiOverride(QSize(96, 96));
    writeCharts();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
