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
QString alreadyRunningMessage();

// What differs between a desktop (startup_desktop.cpp) and a browser (startup_web.cpp)
// follows: the fonts, the data folder and the lock. In a browser every tab is a lab of its
// own, in the tab's memory: there is no lock, and a reload starts a new lab.

// What a platform needs before the first window: nothing on a desktop, whose packages depend
// on the fonts the program draws with and on Qt's translations; in a browser, which has none
// of them, the fonts and Qt's translations of its dialogs built into the program, the usual
// file mask, the desktop's default font, and windows at their own size.
void configurePlatform();

// Provisions the data folder from the installed data (core/provisioning.h). A failure is
// shown in one error box naming the path and the reason, and start-up goes on. In a browser
// the site folder is the page's own folder on the web server, whose data files are fetched
// at every start, and the installed data is built into the program.
void prepareDataFolder();

// The start-up check that only one copy runs per data folder: makes the folder where it is
// missing (nothing else; a folder that cannot be made is said by the provisioning), takes
// the folder's lock and returns true, or tells the student that the program is already
// running and returns false once the box is closed (the program then ends). Once the lock
// is held, the temporary files that interrupted writes left in the folder are removed.
// Always true in a browser, without a lock.
bool startAsOnlyCopy(QLockFile& lock);

// The data folder at start, as main takes it: the lock first (startAsOnlyCopy), then the
// provisioning (prepareDataFolder), so that no copy writes in the folder while another holds
// it, nor removes a file that another is writing. False for a copy that found another
// running: it has said only that, and has written nothing in the folder.
bool startWithDataFolder(QLockFile& lock);

// Shows the start screen of a freshly created screen set.
void showStartScreen(ScreenSet& screens);

} // namespace vlr16
