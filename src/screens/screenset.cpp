/*
 * Builds the lab's screens on demand and ties them to the navigator through callbacks. The
 * constructor registers a show and a hide callback for each step; showing goes through screen(),
 * which returns the step's slot in screens_ or first fills it by build(). The screens are handed
 * the one navigator_ and, except for the start and about screens, the one state_. The lab menu
 * starts a report through makeReport(), which replaces the report job after each run.
 */
#include "screens/screenset.h"

#include "report/labreportjob.h"
#include "screens/aboutscreen.h"
#include "screens/graphscreen.h"
#include "screens/labmenuscreen.h"
#include "screens/practicalscreen.h"
#include "screens/startscreen.h"
#include "screens/studentscreen.h"
#include "screens/theoryscreen.h"

#include <QApplication>
#include <QEvent>

namespace vlr16 {

ScreenSet::ScreenSet() {
    for (int i = 0; i < Navigator::kStepCount; ++i) {
        const auto step = static_cast<Step>(i);
        // These callbacks capture this, so the set must stay at one address while the navigator
        // can call them; the deleted copy operations keep it there.
        Navigator::Page page{[this, step] { screen(step)->showScreen(); },
                             [this, step] {
                                 // A screen not yet built has never been shown.
                                 if (const auto& built = screens_[static_cast<size_t>(step)])
                                     built->hideScreen();
                             },
                             {}};
        // Only the student step gets a focus callback; for the others it stays an empty function,
        // which must not be called unchecked.
        if (step == Step::Student)
            page.focusFirstField = [this] { student()->focusGroupField(); };
        navigator_.setPage(step, std::move(page));
    }
    navigator_.onLanguageChosen = [this](const QString& code) { translations_.use(code); };
}

ScreenSet::~ScreenSet() {
    // The report first, then the screens from the last step to the first.
    report_.reset();
    for (auto it = screens_.rbegin(); it != screens_.rend(); ++it)
        it->reset();
}

Screen* ScreenSet::screen(Step step) {
    std::unique_ptr<Screen>& slot = screens_[static_cast<size_t>(step)];
    if (!slot) {
        slot = build(step);
        // The screens built before a translation was installed or removed have retranslated
        // themselves on its LanguageChange (their captions fitted, their layout the
        // language's); one built later does the same now.
        if (translations_.changed()) {
            QEvent change(QEvent::LanguageChange);
            // sendEvent delivers at once, so the event can live on the stack and the screen is
            // retranslated before the caller gets it.
            QCoreApplication::sendEvent(slot.get(), &change);
        }
    }
    return slot.get();
}

std::unique_ptr<Screen> ScreenSet::build(Step step) {
    switch (step) {
    case Step::Start:
        return std::make_unique<StartScreen>(navigator_);
    case Step::About:
        return std::make_unique<AboutScreen>(navigator_);
    case Step::Student:
        return std::make_unique<StudentScreen>(state_, navigator_);
    case Step::LabMenu:
        // The menu gets a callback instead of the job itself, because makeReport() replaces the
        // job and a kept pointer would dangle.
        return std::make_unique<LabMenuScreen>(state_, navigator_, [this] { makeReport(); });
    case Step::Theory:
        return std::make_unique<TheoryScreen>(state_, navigator_);
    case Step::Practical:
        return std::make_unique<PracticalScreen>(state_, navigator_);
    case Step::Graph:
        return std::make_unique<GraphScreen>(state_, navigator_);
    case Step::Count: // no step
        break;
    }
    return {};
}

StartScreen* ScreenSet::start() {
    // This unchecked cast, like those below, relies on build() making exactly this class for the
    // step; change both together.
    return static_cast<StartScreen*>(screen(Step::Start));
}

AboutScreen* ScreenSet::about() {
    return static_cast<AboutScreen*>(screen(Step::About));
}

StudentScreen* ScreenSet::student() {
    return static_cast<StudentScreen*>(screen(Step::Student));
}

LabMenuScreen* ScreenSet::labMenu() {
    return static_cast<LabMenuScreen*>(screen(Step::LabMenu));
}

TheoryScreen* ScreenSet::theory() {
    return static_cast<TheoryScreen*>(screen(Step::Theory));
}

PracticalScreen* ScreenSet::practical() {
    return static_cast<PracticalScreen*>(screen(Step::Practical));
}

GraphScreen* ScreenSet::graph() {
    return static_cast<GraphScreen*>(screen(Step::Graph));
}

LabReportJob& ScreenSet::report() {
    if (!report_)
        renewReport();
    return *report_;
}

void ScreenSet::setLanguage(const QString& code) {
    state_.setLanguage(code);
    translations_.use(code);
}

void ScreenSet::makeReport() {
    try {
        report().previewModal(QApplication::activeWindow());
    } catch (...) {
        // Also a failed report is released.
        renewReport();
        // The failure still reaches the caller, but report_ already holds a fresh job.
        throw;
    }
    renewReport();
}

void ScreenSet::renewReport() {
    // The new job is constructed before the assignment destroys the old one, so both exist for a
    // moment.
    report_ = std::make_unique<LabReportJob>(state_);
}

} // namespace vlr16
