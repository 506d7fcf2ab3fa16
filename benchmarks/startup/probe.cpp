// Runs the program's real start-up and quits after the start screen's first paint,
// so that start-up can be timed against a bare Qt program.
#include "screens/screenset.h"
#include "screens/startscreen.h"
#include "screens/startup.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>

namespace {

class FirstPaint : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool seen_ = false;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    vlr16::configureApplication(app);
    vlr16::prepareDataFolder();
    vlr16::ScreenSet screens;
    FirstPaint firstPaint;
    screens.start()->installEventFilter(&firstPaint);
    vlr16::showStartScreen(screens);
    return app.exec();
}
