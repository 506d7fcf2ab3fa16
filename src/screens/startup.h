#pragma once
// Start-up: the application's settings, the screens, the start screen shown.

class QApplication;

namespace vlr16 {

class ScreenSet;

// Settings every run needs before the first window: application name and fonts.
void configureApplication(QApplication& app);

// Shows the start screen of a freshly created screen set.
void showStartScreen(ScreenSet& screens);

} // namespace vlr16
