// Drawing one frame of the bench, 569 × 385, into an image: at rest and mid-discharge.
#include "bench/benchview.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

using namespace vlr16::bench;

namespace {

void renderFrame(benchmark::State& state, bool discharging) {
    BenchView view(nullptr, QStringLiteral("FPL"), QRect(0, 0, 569, 385));
    view.zoomToRect(254, 135, 684, 555);
    if (discharging) {
        for (Control c : {Control::Mains1, Control::Mains2, Control::S3, Control::S1})
            view.operate(c);
        view.frame(0.1);
        for (int i = 0; i < 10; ++i)
            view.frame(0.1);
        view.operate(Control::Discharge);
        view.frame(0.05);
    }
    QImage image(569, 385, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter p(&image);
        view.render(p, image.size());
        p.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}

void BM_RenderIdleFrame(benchmark::State& state) {
    renderFrame(state, false);
}
void BM_RenderDischargeFrame(benchmark::State& state) {
    renderFrame(state, true);
}
BENCHMARK(BM_RenderIdleFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RenderDischargeFrame)->Unit(benchmark::kMicrosecond);

// Model time for one frame at 60 fps during a П discharge (sub-steps of 1 ms).
void BM_ModelFrame(benchmark::State& state) {
    BenchModel m;
    for (Control c : {Control::Mains1, Control::Mains2, Control::S3, Control::S1})
        m.operate(c);
    m.advance(2.0);
    m.setS2(3);
    for (auto _ : state) {
        state.PauseTiming();
        if (!m.isMoving()) {
            m.pressDischarge(); // release: recharge
            m.advance(2.0);
            m.pressDischarge();
        }
        state.ResumeTiming();
        m.advance(1.0 / 60);
        benchmark::DoNotOptimize(m.outputVolts());
    }
}
BENCHMARK(BM_ModelFrame)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
