#include "screens/startup.h"

#include "core/datafolder.h"
#include "core/files.h"
#include "core/provisioning.h"
#include "widgets/dialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>

// Start-up on a desktop: the data folder in the home folder (C:\ZELVO\ on Windows), provisioned
// from the installed data and the site folder, one running copy per data folder, the machine's own
// fonts.

namespace vlr16 {

void configurePlatform() {
    // The packages depend on the fonts and Qt's translations: nothing to do.
}

void prepareDataFolder() {
    guarded([] {
        const QString executableFolder = QCoreApplication::applicationDirPath();
        provisionDataFolder(siteDataFolder(executableFolder), installedDataFolder(executableFolder),
                            dataFolder(), dataFileLimits());
    });
}

bool startAsOnlyCopy(QLockFile& lock) {
    // The lock lives in the data folder: on a first start the folder is made for it. Copies
    // starting together may all make it; that is all any of them writes before the lock.
    if (const QString path = lock.fileName(); !path.isEmpty())
        QDir().mkpath(QFileInfo(path).absolutePath());
    if (!lockDataFolder(lock)) {
        dialogs().message(nullptr, alreadyRunningMessage());
        return false;
    }
    // Under the lock no other copy writes in the folder: a temporary file there is what a
    // write cut short by a kill or a power cut left. Without the lock another copy may be
    // writing one at this moment.
    if (lock.isLocked())
        removeLeftoverTemporaryFiles(QFileInfo(lock.fileName()).absolutePath());
    return true;
}

} // namespace vlr16
