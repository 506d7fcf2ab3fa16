#include "core/datafolder.h"
#include "screens/screenset.h"
#include "screens/startup.h"

#include <QApplication>
#include <QLockFile>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    vlr16::configureApplication(app);
    QLockFile lock(vlr16::dataFolderLockPath());
    if (!vlr16::startWithDataFolder(lock))
        return 0;
    vlr16::ScreenSet screens;
    vlr16::showStartScreen(screens);
    return app.exec();
}
