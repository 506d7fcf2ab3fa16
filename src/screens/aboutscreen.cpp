/*
 * Builds the form in the client area; its close button leads to Start.
 */
#include "screens/aboutscreen.h"

#include "labflow/navigator.h"
#include "ui_aboutscreen.h"

namespace vlr16 {

AboutScreen::AboutScreen(Navigator& navigator)
    : Screen(QStringLiteral("AboutScreen")), ui_(std::make_unique<Ui::AboutScreen>()),
      navigator_(navigator) {
    ui_->setupUi(client());
    fitToClient();
    ui_->closeButton->setAction([this] { navigator_.go(Navigator::Step::Start); });
    setBackButton(ui_->closeButton);
}

// Defaulted here because unique_ptr's deleter needs the complete Ui::AboutScreen type.
AboutScreen::~AboutScreen() = default;

} // namespace vlr16
