#include "screens/startup.h"

#include "screens/screenset.h"
#include "screens/startscreen.h"
#include "widgets/dialogs.h"

#include <QApplication>
#include <QFont>

namespace vlr16 {

void configureApplication(QApplication& app) {
    app.setApplicationName(QStringLiteral("vlr16"));
    app.setApplicationDisplayName(applicationTitle());
    // Closing a screen never ends the program by itself: only the start screen's exit does.
    app.setQuitOnLastWindowClosed(false);
    // Stand-ins for the screens' fonts where they are missing (metric-compatible first). The
    // last one draws the Kazakh letters a stand-in lacks (қ, ұ, ң, ә, ө, ү, ғ): a serif whose
    // lines are hardly taller, so that wrapped Kazakh texts keep to their boxes.
    QFont::insertSubstitutions(QStringLiteral("Times New Roman"),
                               {QStringLiteral("Liberation Serif"), QStringLiteral("Tinos"),
                                QStringLiteral("DejaVu Serif Condensed")});
    QFont::insertSubstitutions(QStringLiteral("Arial"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")});
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
}

void showStartScreen(ScreenSet& screens) {
    screens.navigator().go(Navigator::Step::Start);
}

} // namespace vlr16
