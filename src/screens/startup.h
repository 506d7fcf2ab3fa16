#pragma once
// Start-up: the application's settings, the screens, the start screen shown.

#include "core/provisioning.h"

#include <QString>

class QApplication;
class QLockFile;

namespace vlr16 {

class ScreenSet;

// Settings every run needs before the first window: application name, window icon, the
// desktop entry, fonts.
void configureApplication(QApplication& app);
// The id of the menu entry (kz.edu.vlr16.desktop), as the package installs it.
QString desktopEntryId();

// The most each data file may hold, as the program's readers take it: a site or installed
// file larger than that is never copied.
DataFileLimits dataFileLimits();

// Provisions the data folder from the installed data (core/provisioning.h). A failure is
// shown in one error box naming the path and the reason, and start-up goes on.
void prepareDataFolder();

// The start-up check that only one copy runs per data folder: takes the folder's lock
// and returns true, or tells the student that the program is already running and returns
// false once the box is closed (the program then ends). Once the lock is held, the
// temporary files that interrupted writes left in the folder are removed.
bool startAsOnlyCopy(QLockFile& lock);
QString alreadyRunningMessage();

// Shows the start screen of a freshly created screen set.
void showStartScreen(ScreenSet& screens);

} // namespace vlr16
