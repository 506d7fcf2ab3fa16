#include "shell/startup.h"

#include "shell/progstart.h"
#include "shell/screenset.h"
#include "widgets/dialogs.h"

#include <QApplication>

namespace vlr16 {

void configureApplication(QApplication& app) {
    app.setApplicationName(QStringLiteral("vlr16"));
    app.setApplicationDisplayName(applicationTitle());
    // Closing a screen never ends the program by itself: only the start screen's exit does.
    app.setQuitOnLastWindowClosed(false);
}

void showStartScreen(ScreenSet& screens) {
    screens.FormStart->showScreen();
}

} // namespace vlr16
