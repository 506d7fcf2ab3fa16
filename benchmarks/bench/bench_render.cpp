// Drawing one frame of the bench, 569 × 385, into an image: at rest and mid-discharge.
#include "bench/benchview.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

using namespace vlr16::bench;

namespace {

// cached: the view's own drawing, which reuses the static layer while only the displays
// change (the frames of an animation); otherwise the whole picture is drawn from scratch.
void renderFrame(benchmark::State& state, bool discharging, bool cached) {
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
    const QTransform mapping = showAll(view.zoomRect(), QRectF(0, 0, 569, 385));
    for (auto _ : state) {
        QPainter p(&image);
        if (cached) {
            view.render(p, image.size());
        } else {
            p.fillRect(image.rect(), QColor(176, 184, 190));
            p.setTransform(mapping);
            paintBench(p, view.model(), FrameOptions{});
        }
        p.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}

void BM_FullFrameAtRest(benchmark::State& state) {
    renderFrame(state, false, false);
}
void BM_FullFrameDischarging(benchmark::State& state) {
    renderFrame(state, true, false);
}
void BM_AnimationFrameDischarging(benchmark::State& state) {
    renderFrame(state, true, true);
}
BENCHMARK(BM_FullFrameAtRest)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FullFrameDischarging)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AnimationFrameDischarging)->Unit(benchmark::kMicrosecond);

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
