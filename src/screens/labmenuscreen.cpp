/*
 * Wires the menu's buttons to navigator steps and enables the practical and report buttons as the
 * lab state allows. The report button runs the injected maker first, and a completed run leads to
 * the start screen.
 */
#include "screens/labmenuscreen.h"

#include "labflow/labstate.h"
#include "labflow/navigator.h"
#include "ui_labmenuscreen.h"

namespace vlr16 {

LabMenuScreen::LabMenuScreen(LabState& state, Navigator& navigator,
                             std::function<void()> reportMaker)
    : Screen(QStringLiteral("LabMenuScreen")), ui_(std::make_unique<Ui::LabMenuScreen>()),
      state_(state), navigator_(navigator), makeReport_(std::move(reportMaker)) {
    ui_->setupUi(client());
    fitToClient();
    ui_->theoryButton->setAction([this] { navigator_.go(Navigator::Step::Theory); });
    ui_->practicalButton->setAction([this] { navigator_.go(Navigator::Step::Practical); });
    ui_->reportButton->setAction([this] { makeReport(); });
    ui_->backButton->setAction(
        [this] { navigator_.go(Navigator::Step::Student, Navigator::Handover::ShowFirst); });
    setBackButton(ui_->backButton);
}

LabMenuScreen::~LabMenuScreen() = default;

// The lab state is read again at each showing, so a part unlocked meanwhile opens on return.
void LabMenuScreen::showEvent(QShowEvent* event) {
    Screen::showEvent(event);
    ui_->practicalButton->setEnabled(state_.isUnlocked(LabPart::Practical));
    ui_->reportButton->setEnabled(state_.isUnlocked(LabPart::Report));
}

void LabMenuScreen::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        ui_->retranslateUi(client());
    Screen::changeEvent(event);
}

void LabMenuScreen::makeReport() {
    // A click that arrives while the maker is still running ends here, as does one with no maker
    // set.
    if (reportRunning_ || !makeReport_)
        return;
    reportRunning_ = true;
    try {
        makeReport_();
    } catch (...) {
        // The error reaches the central handler and the lab menu stays.
        reportRunning_ = false;
        // Rethrowing skips the step to Start; without the reset above, later clicks would be
        // ignored.
        throw;
    }
    reportRunning_ = false;
    navigator_.go(Navigator::Step::Start, Navigator::Handover::ShowFirst);
}

} // namespace vlr16
