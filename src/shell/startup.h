#pragma once
// Start-up: the application's settings, the eight screens, the start screen shown.

class QApplication;

namespace vlr16 {

class ScreenSet;

// Settings every run needs before the first window: application name and fonts.
void configureApplication(QApplication& app);

// Provisions the data folder from the installed data (core/provisioning.h). A failure is
// shown in one error box naming the path and the reason, and start-up goes on.
void prepareDataFolder();

// Shows the start screen of a freshly created screen set.
void showStartScreen(ScreenSet& screens);

} // namespace vlr16
