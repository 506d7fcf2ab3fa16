/*
 * Moves between the screens by calling the callbacks registered for each step, in the order the
 * caller picks. The lab-work steps change the lab state first and then make the same move, so the
 * next screen is shown with the new state in place.
 */
#include "labflow/navigator.h"

#include "labflow/labstate.h"

namespace vlr16 {

void Navigator::go(Step step, Handover order) {
    go(step, order, {});
}

void Navigator::go(Step step, Handover order, const std::function<void()>& afterShow) {
    const Page& from = pages_[index(current_)];
    const Page& to = pages_[index(step)];
    const bool leaving = current_ != step; // a step never hides its own screen after showing it
    // Both steps are updated before a callback runs, so a screen that asks current() or previous()
    // while it hides or shows gets the new values.
    previous_ = current_;
    current_ = step;
    if ((order == Handover::HideFirst || !leaving) && from.hide)
        from.hide();
    if (to.show)
        to.show();
    if (afterShow)
        afterShow();
    if (order == Handover::ShowFirst && leaving && from.hide)
        from.hide();
}

void Navigator::chooseLanguage(const QString& code, Focus focus) {
    state_.setLanguage(code);
    if (onLanguageChosen)
        onLanguageChosen(code);
    go(Step::Student, Handover::ShowFirst, [this, focus] {
        const Page& student = pages_[index(Step::Student)];
        if (focus == Focus::FirstField && student.focusFirstField)
            student.focusFirstField();
    });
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
