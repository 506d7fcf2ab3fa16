#include "screens/startup.h"

#include "bench/benchdescription.h"
#include "core/provisioning.h"
#include "richtext/richtextviewer.h"
#include "screens/screenset.h"
#include "screens/startscreen.h"
#include "screens/translations.h"
#include "widgets/art.h"
#include "widgets/dialogs.h"
#include "widgets/fontstandins.h"
#include "widgets/windowtrace.h"

#include <QApplication>
#include <QStringList>
#include <QTranslator>

namespace vlr16 {

void configureApplication(QApplication& app) {
    app.setApplicationName(QStringLiteral("vlr16"));
    app.setApplicationDisplayName(applicationTitle());
    // Every window (screens, report preview and progress, message boxes) carries the emblem;
    // the desktop entry's id lets a taskbar group the windows with the menu entry.
    app.setWindowIcon(emblemIcon());
    QGuiApplication::setDesktopFileName(desktopEntryId());
    // Navigation hides screens without ending the program; a screen closed from outside
    // ends it itself (Screen::closeEvent), as the start screen's exit does.
    app.setQuitOnLastWindowClosed(false);
    configurePlatform();
    installFontStandIns();
    installWindowTraceIfAsked();
}

QString desktopEntryId() {
    return QStringLiteral("kz.edu.vlr16");
}

DataFileLimits dataFileLimits() {
    DataFileLimits limits{{bench::descriptionFileName(), bench::kMaxDescriptionBytes}};
    for (const Language& l : languages())
        limits.insert(l.theoryFile, kMaxTheoryBytes);
    return limits;
}

QString alreadyRunningMessage() {
    // No language is chosen yet: one line in each, from each language's translation.
    const char* const source = QT_TRANSLATE_NOOP("Startup", "Программа уже запущена.");
    QStringList lines;
    for (const Language& l : languages()) {
        const std::unique_ptr<QTranslator> translator = Translations::load(l.code);
        const QString line = translator ? translator->translate("Startup", source) : QString();
        lines << (line.isEmpty() ? QString::fromUtf8(source) : line);
    }
    return lines.join(u'\n');
}

bool startWithDataFolder(QLockFile& lock) {
    if (!startAsOnlyCopy(lock))
        return false;
    prepareDataFolder();
    return true;
}

void showStartScreen(ScreenSet& screens) {
    screens.navigator().go(Navigator::Step::Start);
}

} // namespace vlr16
