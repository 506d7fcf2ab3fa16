// Reading each theory file into a QTextDocument with our reader, against Qt's own HTML
// import of the same text (the HTML twin is the document written out as HTML). And the
// worst theory files the screen accepts, shown in the viewer and laid out whole: the largest
// of each kind, by size or by what it asks of the layout.
#include "richtext/documentsink.h"
#include "richtext/layoutestimate.h"
#include "richtext/richtextviewer.h"
#include "richtext/rtfreader.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QFile>
#include <QTextDocument>
#include <benchmark/benchmark.h>
#include <algorithm>
#include <string>
#include <vector>

namespace {

QByteArray theoryFile(const char* name) {
    QFile f(QStringLiteral(VLR16_DATA_DIR "/") + QLatin1String(name));
    if (!f.open(QIODevice::ReadOnly))
        qFatal("cannot open %s", name);
    return f.readAll();
}

QString htmlTwin(const QByteArray& rtf) {
    QTextDocument d;
    vlr16::readRtf(d, rtf);
    return d.toHtml();
}

class NullSink : public vlr16::rtf::Sink {
public:
    std::size_t characters = 0;
    void text(std::u16string_view run, const vlr16::rtf::RunFormat&) override {
        characters += run.size();
    }
    void paragraphEnd(const vlr16::rtf::ParagraphFormat&) override {}
    void documentEnd(const vlr16::rtf::ParagraphFormat&) override {}
};

void BM_RtfIntoDocument(benchmark::State& state, const char* name) {
    const QByteArray rtf = theoryFile(name);
    for (auto _ : state) {
        QTextDocument d;
        vlr16::readRtf(d, rtf);
        benchmark::DoNotOptimize(d.characterCount());
    }
    state.SetBytesProcessed(state.iterations() * rtf.size());
}

void BM_HtmlIntoDocument(benchmark::State& state, const char* name) {
    const QString html = htmlTwin(theoryFile(name));
    for (auto _ : state) {
        QTextDocument d;
        d.setHtml(html);
        benchmark::DoNotOptimize(d.characterCount());
    }
}

// The reader alone, without building a document.
void BM_RtfReaderOnly(benchmark::State& state, const char* name) {
    const QByteArray rtf = theoryFile(name);
    const std::string_view bytes(rtf.constData(), static_cast<std::size_t>(rtf.size()));
    for (auto _ : state) {
        NullSink sink;
        vlr16::rtf::read(bytes, sink);
        benchmark::DoNotOptimize(sink.characters);
    }
    state.SetBytesProcessed(state.iterations() * rtf.size());
}

BENCHMARK_CAPTURE(BM_RtfIntoDocument, Rus, "LR6TRus.RTF")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_HtmlIntoDocument, Rus, "LR6TRus.RTF")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RtfIntoDocument, Kaz, "LR6TKaz.RTF")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_HtmlIntoDocument, Kaz, "LR6TKaz.RTF")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RtfReaderOnly, Rus, "LR6TRus.RTF")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RtfReaderOnly, Kaz, "LR6TKaz.RTF")->Unit(benchmark::kMicrosecond);

// Whether the theory viewer would show the file, or refuse it as asking too much of the
// layout.
bool withinLayoutBounds(const QByteArray& rtf) {
    vlr16::rtf::LayoutEstimate estimate({456, 13, 2});
    vlr16::rtf::read(std::string_view(rtf.constData(), std::size_t(rtf.size())), estimate);
    return estimate.withinBounds();
}

// The bodies repeated in turn between the head and the tail, filled up with 'x' to the size.
QByteArray fileOf(const QByteArray& head, const QByteArrayList& bodies, const QByteArray& tail,
                  qsizetype size) {
    QByteArray rtf = head;
    const qsizetype end = size - tail.size();
    rtf.reserve(size);
    for (qsizetype i = 0; rtf.size() + bodies[i].size() <= end; i = (i + 1) % bodies.size())
        rtf += bodies[i];
    rtf += QByteArray(std::max<qsizetype>(0, end - rtf.size()), 'x');
    rtf += tail;
    return rtf;
}

// The largest theory file of this kind that the screen accepts: of the largest accepted
// size, or, where the layout's bounds refuse that, the largest within them.
QByteArray largestFile(const QByteArray& head, const QByteArrayList& bodies,
                       const QByteArray& tail) {
    // VLR16_THEORY_BYTES sets another size, to see how the time grows with it.
    const qsizetype size = qEnvironmentVariableIsSet("VLR16_THEORY_BYTES")
                               ? qEnvironmentVariableIntValue("VLR16_THEORY_BYTES")
                               : vlr16::kMaxTheoryBytes;
    QByteArray rtf = fileOf(head, bodies, tail, size);
    if (withinLayoutBounds(rtf))
        return rtf;
    qsizetype longest = 0;
    for (const QByteArray& body : bodies)
        longest = std::max(longest, body.size());
    qsizetype low = head.size() + tail.size(); // accepted
    qsizetype high = size;                     // refused
    while (high - low > longest) {
        const qsizetype middle = low + (high - low) / 2;
        (withinLayoutBounds(fileOf(head, bodies, tail, middle)) ? low : high) = middle;
    }
    return fileOf(head, bodies, tail, low);
}

// Loaded into the theory screen's viewer and laid out to the end, as when it is shown; the
// file is made by makeFile(round) before each round.
template <typename MakeFile> void showLargest(benchmark::State& state, MakeFile makeFile) {
    vlr16::RichTextViewer viewer(nullptr, QStringLiteral("theoryText"), {8, 104, 473, 753});
    viewer.show();
    QByteArray rtf;
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        rtf = makeFile(round++);
        state.ResumeTiming();
        if (!viewer.loadRtf(rtf))
            state.SkipWithError("the file was refused");
        benchmark::DoNotOptimize(viewer.document()->documentLayout()->documentSize());
        benchmark::DoNotOptimize(viewer.grab());
    }
    state.counters["bytes"] = double(rtf.size());
    state.counters["blocks"] = viewer.document()->blockCount();
    state.counters["height"] = viewer.document()->documentLayout()->documentSize().height();
    state.counters["characters"] = viewer.document()->characterCount();
}

void BM_LargestTheoryShown(benchmark::State& state, const QByteArray& head,
                           const QByteArrayList& bodies) {
    const QByteArray rtf = largestFile(head, bodies, "}");
    showLargest(state, [&rtf](int) { return rtf; });
}

// A font table of 1,024 names that no system has, and runs that cycle through as many of
// them as a text may use, each at another of 142 sizes. The names are new in each round, so
// that Qt matches and loads every font afresh, as for a text shown for the first time.
QByteArray unknownFontTable(int round) {
    QByteArray table = "{\\rtf1\\ansi{\\fonttbl";
    for (int i = 0; i < vlr16::rtf::maxTableEntries; ++i)
        table += "{\\f" + QByteArray::number(i) + " Unknown Face " + QByteArray::number(round) +
                 "-" + QByteArray::number(i) + ";}";
    return table + "}";
}

void BM_MostFontsShown(benchmark::State& state) {
    QByteArrayList runs;
    for (int i = 0; i < vlr16::rtf::kMostFonts; ++i)
        runs << "\\f" + QByteArray::number(i * 4) + "\\fs" + QByteArray::number(3 + i % 142) +
                    " x ";
    showLargest(state,
                [&runs](int round) { return largestFile(unknownFontTable(round), runs, "}"); });
}

// One paragraph of tabs, of letters without a break, of short words, of a bold and an
// italic letter in turn, of letters in the largest font; and empty paragraphs. Then what
// asks most of the layout within its bounds: wide letters and words in the largest font,
// lines of the greatest fixed height (broken by the line break, by each character Qt's
// document takes for a break, and long enough that the paragraph goes on in further blocks),
// paragraphs with the greatest space after them, letters in a column narrowed to nothing by
// its indent, and characters that the document reserves for its frames and objects.
struct LargestFile {
    const char* name;
    QByteArray head;
    QByteArrayList bodies;
};
std::vector<LargestFile> largestFiles() {
    const QByteArray highestFixed = "{\\rtf1\\ansi\\uc0\\pard\\sl-31680\\slmult0 ";
    return {
        {"Tabs", "{\\rtf1\\ansi ", {"\\tab "}},
        {"Letters", "{\\rtf1\\ansi ", {"x"}},
        {"Words", "{\\rtf1\\ansi ", {"ab "}},
        {"Formats", "{\\rtf1\\ansi ", {"{\\b x}{\\i y}"}},
        {"LargestFont", "{\\rtf1\\ansi\\fs144 ", {"x"}},
        {"EmptyParagraphs", "{\\rtf1\\ansi ", {"\\par"}},
        {"LargestFontWords", "{\\rtf1\\ansi\\fs144 ", {"W "}},
        {"LargestFontParagraphs", "{\\rtf1\\ansi\\fs144 ", {"W W W W W W W W W W\\par "}},
        {"HighestFixedLines", "{\\rtf1\\ansi\\sl-31680 ", {"x\\line "}},
        {"HighestFixedLineFeeds", highestFixed, {"\\u10 "}},
        {"HighestFixedCarriageReturns", highestFixed, {"\\u13 "}},
        {"HighestFixedParagraphSeparators", highestFixed, {"\\u8233 "}},
        {"HighestFixedLongLines", highestFixed, {QByteArray(30, 'x') + "\\line "}},
        {"GreatestSpaceAfter", "{\\rtf1\\ansi\\sa31680 ", {"\\par "}},
        {"IndentedToNothing", "{\\rtf1\\ansi\\li31680 ", {"x"}},
        {"FrameAndObjectMarks", highestFixed, {"\\u64976 \\u64977 \\u65532 "}},
    };
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    for (const LargestFile& f : largestFiles())
        benchmark::RegisterBenchmark(
            (std::string("BM_LargestTheoryShown/") + f.name).c_str(),
            [f](benchmark::State& state) { BM_LargestTheoryShown(state, f.head, f.bodies); })
            ->Unit(benchmark::kMillisecond);
    // As many different fonts as a text may use, each new to Qt.
    benchmark::RegisterBenchmark("BM_LargestTheoryShown/MostFonts", BM_MostFontsShown)
        ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
