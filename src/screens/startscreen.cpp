#include "screens/startscreen.h"

#include "core/language.h"
#include "screens/navigator.h"
#include "ui_startscreen.h"

#include <QCoreApplication>

namespace vlr16 {

StartScreen::StartScreen(Navigator& navigator)
    : Screen(QStringLiteral("StartScreen")), ui_(std::make_unique<Ui::StartScreen>()),
      navigator_(navigator) {
    ui_->setupUi(client());
    fitToClient();
    // The Kazakh choice leaves the focus to the student screen's activation; the Russian one
    // puts it into the group field.
    ui_->kazakhFlag->setAction([this] { navigator_.chooseLanguage(languages::kazakh); });
    ui_->russianFlag->setAction(
        [this] { navigator_.chooseLanguage(languages::russian, Navigator::Focus::FirstField); });
    ui_->aboutButton->setAction(
        [this] { navigator_.go(Navigator::Step::About, Navigator::Handover::ShowFirst); });
    ui_->exitButton->setAction([this] { closeScreen(); });
}

void StartScreen::closeScreen() {
    hideScreen();
    QCoreApplication::exit(0);
}

StartScreen::~StartScreen() = default;

} // namespace vlr16
