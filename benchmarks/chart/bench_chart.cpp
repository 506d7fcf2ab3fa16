// Rendering and writing the graph screen's two chart images, against the floor of
// writing two same-size single-colour images through Qt's own BMP writer.
#include "chart/bitmapfile.h"
#include "chart/chart.h"

#include <QBuffer>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// bitmapBytes below is worked out by hand from this width and height, so a change here needs the
// same change there.
const QSize chartSize(489, 428);
// Borrowed from main, which sets it before any benchmark runs. It is null until then, and path()
// dereferences it without a check.
QTemporaryDir* folder = nullptr;

QString path(const char* name) {
    return QDir(folder->path()).filePath(QString::fromLatin1(name));
}

// The points after the first are labelled by their place in the list: {1.5, 1.2, 0.9} become "1",
// "2" and "3". The point at 0 goes in first and its removal is asked for last, once the others are
// in.
std::unique_ptr<vlr16::Chart> makeChart(const QString& title, double increment,
                                        std::initializer_list<double> times) {
    auto chart = std::make_unique<vlr16::Chart>();
    chart->setTitle(title);
    chart->setLeftIncrement(increment);
    chart->series().add(0, QStringLiteral("0"), Qt::blue);
    int p = 1;
    for (double t : times)
        chart->series().add(t, QString::number(p++), Qt::blue);
    chart->series().remove(0);
    return chart;
}

// The charts are made once, outside the timed loop, but image() is called inside it, so each round
// counts drawing, encoding and the file write for both. The same two paths are used in every
// round.
void BM_WriteBothChartImages(benchmark::State& state) {
    const auto lt = makeChart(QStringLiteral("Г-фильтр"), 0.001, {1.5, 1.2, 0.9});
    const auto pt = makeChart(QStringLiteral("П-фильтр"), 0.01, {2.5, 2, 4});
    const QString g1 = path("G1.bmp"), p1 = path("P1.bmp");
    for (auto _ : state) {
        vlr16::saveBitmapFile(g1, lt->image(chartSize));
        vlr16::saveBitmapFile(p1, pt->image(chartSize));
    }
}
BENCHMARK(BM_WriteBothChartImages)->Unit(benchmark::kMicrosecond);

// Allocating and filling the images stays inside the loop on purpose: the figure then stands for
// the least work that still produces two files of this size, with nothing drawn on them.
void BM_FloorQtBmpWriterSingleColour(benchmark::State& state) {
    const QString g1 = path("F1.bmp"), p1 = path("F2.bmp");
    for (auto _ : state) {
        for (const QString& file : {g1, p1}) {
            QImage image(chartSize, QImage::Format_RGB32);
            image.fill(Qt::white);
            if (!image.save(file, "BMP"))
                state.SkipWithError("cannot write");
        }
    }
}
BENCHMARK(BM_FloorQtBmpWriterSingleColour)->Unit(benchmark::kMicrosecond);

// The same two pairs into memory: the program's own work without the disk's. The buffers
// are reserved up front so that their growth does not swamp the figures.
constexpr qsizetype bitmapBytes = 54 + 1468 * 428;
void BM_WriteBothChartImagesToMemory(benchmark::State& state) {
    const auto lt = makeChart(QStringLiteral("Г-фильтр"), 0.001, {1.5, 1.2, 0.9});
    const auto pt = makeChart(QStringLiteral("П-фильтр"), 0.01, {2.5, 2, 4});
    for (auto _ : state) {
        // The pointers are borrowed from lt and pt, which outlive the loop.
        for (const vlr16::Chart* chart : {lt.get(), pt.get()}) {
            QByteArray bytes;
            // 489 pixels of three bytes make 1467, padded to 1468 for a row length divisible by
            // four. With 428 rows and 54 bytes of headers that gives 628358 bytes.
            bytes.reserve(bitmapBytes);
            // The buffer writes into bytes without owning it, so bytes must be declared first and
            // thus destroyed last.
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            vlr16::writeBitmap(buffer, chart->image(chartSize));
            benchmark::DoNotOptimize(bytes.size());
        }
    }
}
BENCHMARK(BM_WriteBothChartImagesToMemory)->Unit(benchmark::kMicrosecond);

// Reserves the same number of bytes as the benchmark above, so that the two differ in drawing and
// encoding and not in memory growth.
void BM_FloorQtBmpWriterSingleColourToMemory(benchmark::State& state) {
    for (auto _ : state) {
        for (int i = 0; i < 2; ++i) {
            QImage image(chartSize, QImage::Format_RGB32);
            image.fill(Qt::white);
            QByteArray bytes;
            bytes.reserve(bitmapBytes);
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            image.save(&buffer, "BMP");
            benchmark::DoNotOptimize(bytes.size());
        }
    }
}
BENCHMARK(BM_FloorQtBmpWriterSingleColourToMemory)->Unit(benchmark::kMicrosecond);

// The parts: drawing one chart, and encoding one image.
void BM_RenderOneChart(benchmark::State& state) {
    const auto lt = makeChart(QStringLiteral("Г-фильтр"), 0.001, {1.5, 1.2, 0.9});
    for (auto _ : state)
        benchmark::DoNotOptimize(lt->image(chartSize));
}
BENCHMARK(BM_RenderOneChart)->Unit(benchmark::kMicrosecond);

// The image is drawn once before the loop and outlives the temporary chart it came from, so only
// the encoding is timed. Each round starts with an empty array.
void BM_EncodeOneBitmap(benchmark::State& state) {
    const QImage image = makeChart(QStringLiteral("Г-фильтр"), 0.001, {1, 2, 3})->image(chartSize);
    for (auto _ : state) {
        QByteArray bytes;
        bytes.reserve(bitmapBytes);
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        vlr16::writeBitmap(buffer, image);
        benchmark::DoNotOptimize(bytes.size());
    }
}
BENCHMARK(BM_EncodeOneBitmap)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    // Qt reads the platform name when the application object is constructed, so this has to come
    // before it. A platform already chosen in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // The files go to a temporary folder, or under VLR16_BENCH_DIR when set (to compare
    // a disk with a memory file system).
    const QString base = qEnvironmentVariable("VLR16_BENCH_DIR");
    // QTemporaryDir replaces the X's with random characters and deletes the folder with its
    // contents when main returns.
    QTemporaryDir dir(base.isEmpty() ? QDir::tempPath() + QStringLiteral("/bench_chart-XXXXXX")
                                     : base + QStringLiteral("/bench_chart-XXXXXX"));
    // Must precede RunSpecifiedBenchmarks, since path() reads the pointer.
    folder = &dir;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
