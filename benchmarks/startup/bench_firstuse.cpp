// What building on first use adds to the step that first needs it: each screen's first
// showing (the screen built then) against a later one (built before), from the screen the
// student comes from to the new screen's first paint, and the making of the report job. Run
// headless (QT_QPA_PLATFORM=offscreen); the data files are the source tree's.
#include "core/datafolder.h"
#include "report/labreportjob.h"
#include "screens/screenset.h"
#include "screens/startup.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

using vlr16::Navigator;
using vlr16::ScreenSet;
using Step = Navigator::Step;

// Notes the first paint of any widget of the named window.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(QString window) : window_(std::move(window)) {
        qApp->installEventFilter(this);
    }
    ~PaintWatch() override { qApp->removeEventFilter(this); }
    void waitForPaint() {
        for (int turn = 0; !painted_ && turn < 10000; ++turn)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window()->objectName() == window_)
            painted_ = true;
        return false;
    }

private:
    QString window_;
    bool painted_ = false;
};

struct Move {
    Step from;
    Step to;
    const char* screen; // the window's object name
};

// The way the student first reaches each screen.
constexpr Move kMoves[] = {{Step::Start, Step::About, "AboutScreen"},
                           {Step::Start, Step::Student, "StudentScreen"},
                           {Step::Student, Step::LabMenu, "LabMenuScreen"},
                           {Step::LabMenu, Step::Theory, "TheoryScreen"},
                           {Step::LabMenu, Step::Practical, "PracticalScreen"},
                           {Step::Practical, Step::Graph, "GraphScreen"}};

void settle() {
    QCoreApplication::processEvents();
}

// Moves from the step's screen to the next and waits for its first paint; returns seconds.
double timedMove(ScreenSet& set, const Move& move) {
    PaintWatch watch(QString::fromLatin1(move.screen));
    const auto start = std::chrono::steady_clock::now();
    if (move.to == Step::Student)
        set.navigator().chooseLanguage(QStringLiteral("ru"), Navigator::Focus::FirstField);
    else
        set.navigator().go(move.to, move.from == Step::Start || move.to == Step::Graph
                                        ? Navigator::Handover::ShowFirst
                                        : Navigator::Handover::HideFirst);
    watch.waitForPaint();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The screen built by the step itself.
void firstShowing(benchmark::State& state, Move move) {
    for (auto _ : state) {
        auto set = std::make_unique<ScreenSet>();
        vlr16::showStartScreen(*set);
        set->navigator().go(move.from);
        settle();
        state.SetIterationTime(timedMove(*set, move));
        set.reset();
        settle();
    }
}

// The same step once the screen was built and shown before.
void laterShowing(benchmark::State& state, Move move) {
    auto set = std::make_unique<ScreenSet>();
    vlr16::showStartScreen(*set);
    for (auto _ : state) {
        set->navigator().go(move.to);
        set->navigator().go(move.from);
        settle();
        state.SetIterationTime(timedMove(*set, move));
    }
}

// The report job, made when the lab menu's report button is first pressed.
void reportJobMade(benchmark::State& state) {
    ScreenSet set;
    for (auto _ : state)
        benchmark::DoNotOptimize(std::make_unique<vlr16::LabReportJob>(set.state()));
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    vlr16::configureApplication(app);
    vlr16::setDataFolder(QStringLiteral(VLR16_DATA_DIR));
    for (const Move& move : kMoves) {
        benchmark::RegisterBenchmark((std::string("firstShowing/") + move.screen).c_str(),
                                     firstShowing, move)
            ->UseManualTime()
            ->Iterations(20)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((std::string("laterShowing/") + move.screen).c_str(),
                                     laterShowing, move)
            ->UseManualTime()
            ->Iterations(20)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark("reportJobMade", reportJobMade)->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
