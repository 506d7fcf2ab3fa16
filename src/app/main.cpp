#include "shell/screenset.h"
#include "shell/startup.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    vlr16::configureApplication(app);
    vlr16::prepareDataFolder();
    vlr16::ScreenSet screens;
    vlr16::showStartScreen(screens);
    return app.exec();
}
