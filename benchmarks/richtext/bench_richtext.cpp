// Reading each theory file into a QTextDocument with our reader, against Qt's own HTML
// import of the same text (the HTML twin is the document written out as HTML).
#include "richtext/documentsink.h"
#include "richtext/rtfreader.h"

#include <QFile>
#include <QGuiApplication>
#include <QTextDocument>
#include <benchmark/benchmark.h>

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

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
