#include "screens/startscreen.h"

#include "core/language.h"
#include "labflow/navigator.h"
#include "ui_startscreen.h"
#include "widgets/picture.h"

#include <QCoreApplication>

namespace vlr16 {

StartScreen::StartScreen(Navigator& navigator)
    : Screen(QStringLiteral("StartScreen")), ui_(std::make_unique<Ui::StartScreen>()),
      navigator_(navigator) {
    ui_->setupUi(client());
    fitToClient();
    // Each language's picture chooses it; the row says whether the choice puts the focus into
    // the student screen's group field or leaves it to that screen's activation.
    for (const Language& l : languages()) {
        auto* picture = formControl<Picture>(l.startControl);
        const Navigator::Focus focus =
            l.focusFirstField ? Navigator::Focus::FirstField : Navigator::Focus::Kept;
        picture->setAction(
            [this, code = l.code, focus] { navigator_.chooseLanguage(code, focus); });
    }
    ui_->aboutButton->setAction(
        [this] { navigator_.go(Navigator::Step::About, Navigator::Handover::ShowFirst); });
    ui_->exitButton->setAction([this] { closeScreen(); });
    // The screen itself holds the focus when it comes up, so that a key typed at once chooses
    // no language; Tab reaches the flags, then "О программе" and "Выход", from here.
    client()->setFocus(Qt::OtherFocusReason);
}

void StartScreen::closeScreen() {
    hideScreen();
    QCoreApplication::exit(0);
}

StartScreen::~StartScreen() = default;

} // namespace vlr16
