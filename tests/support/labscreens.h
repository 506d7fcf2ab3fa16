#pragma once
// The lab's screens as start-up leaves them, for tests that walk them: the dialogs recorded, a
// data folder of their own holding the shipped Russian theory and bench description (from
// VLR16_DATA_DIR, the source tree's data/), the start screen shown.
#include "core/datafolder.h"
#include "screens/screenset.h"
#include "screens/startup.h"
#include "support/dialogrecorder.h"

#include <QFile>
#include <QTemporaryDir>
#include <memory>

namespace vlr16::testing {

struct LabScreens {
    LabScreens() {
        setDataFolder(folder.path());
        for (const char* file : {"LR6TRus.RTF", "LR16ElRab.json"})
            QFile::copy(QStringLiteral(VLR16_DATA_DIR "/") + QLatin1String(file),
                        folder.filePath(QLatin1String(file)));
        set = std::make_unique<ScreenSet>();
        showStartScreen(*set);
    }
    ~LabScreens() {
        set.reset();
        setDataFolder({});
    }
    LabScreens(const LabScreens&) = delete;
    LabScreens& operator=(const LabScreens&) = delete;

    DialogRecorder dialogs;
    QTemporaryDir folder;
    std::unique_ptr<ScreenSet> set;
};

} // namespace vlr16::testing
