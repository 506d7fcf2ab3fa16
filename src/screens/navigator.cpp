/*
 * Moves between registered pages, unlocking a lab part before the menu that displays it is shown.
 */
#include "screens/navigator.h"

#include "screens/labstate.h"

namespace vlr16 {

void Navigator::go(Step step) {
    if (const Page& from = pages_[index(current_)]; from.hide)
        from.hide();
    // Both steps are updated between hide and show, so a show callback already sees the new
    // current().
    previous_ = current_;
    current_ = step;
    if (const Page& to = pages_[index(step)]; to.show)
        to.show();
}

void Navigator::chooseLanguage(const QString& code) {
    state_.setLanguage(code);
    if (onLanguageChosen)
        onLanguageChosen(code);
    go(Step::Student);
}

void Navigator::theoryRead() {
    state_.unlock(LabPart::Practical);
    go(Step::LabMenu);
}

void Navigator::graphsDrawn() {
    state_.unlock(LabPart::Report);
    go(Step::LabMenu);
}

} // namespace vlr16
