// The practical screen with its bench, for measuring the CPU it uses (see cpu_usage.sh).
//   bench_cpu_host animate : the П filter discharges through R3 again and again
//   bench_cpu_host idle    : the filter is charged and held; nothing moves
#include "bench/benchview.h"
#include "core/datafolder.h"
#include "screens/practicalscreen.h"
#include "screens/screenset.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <cstdio>

using namespace vlr16::bench;

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const bool animate = argc > 1 && qstrcmp(argv[1], "animate") == 0;
    // The bench description comes from the data folder, as in the program.
    vlr16::setDataFolder(QStringLiteral(VLR16_DATA_DIR));
    vlr16::ScreenSet screens;
    screens.navigator().go(vlr16::Navigator::Step::Practical);
    auto* view = screens.practical()->findChild<BenchView*>(QStringLiteral("bench"));
    for (Control c : {Control::Mains1, Control::Mains2, Control::S3, s2Position(3), Control::S1})
        view->operate(c);
    // Let the charge settle, then start discharging; re-arm whenever the bench comes to rest.
    // This check is the harness's own; the bench itself runs no timer while idle.
    QTimer rearm;
    QObject::connect(&rearm, &QTimer::timeout, [&] {
        if (!animate || view->isAnimating())
            return;
        if (view->model().dischargeLatched()) {
            view->operate(Control::Discharge); // release: recharge
        } else {
            view->operate(Control::StopwatchReset);
            view->operate(Control::Discharge);
        }
    });
    if (animate)
        rearm.start(100);
    std::printf("ready\n");
    std::fflush(stdout);
    return app.exec();
}
