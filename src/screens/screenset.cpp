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

namespace vlr16 {

ScreenSet::ScreenSet() {
    start = new StartScreen(navigator_);
    about = new AboutScreen(navigator_);
    student = new StudentScreen(state_, navigator_);
    labMenu = new LabMenuScreen(state_, navigator_, [this] { makeReport(); });
    theory = new TheoryScreen(state_, navigator_);
    practical = new PracticalScreen(state_, navigator_);
    graph = new GraphScreen(state_, navigator_);
    using Step = Navigator::Step;
    const std::pair<Step, Screen*> pages[] = {
        {Step::Start, start},     {Step::About, about},   {Step::Student, student},
        {Step::LabMenu, labMenu}, {Step::Theory, theory}, {Step::Practical, practical},
        {Step::Graph, graph}};
    for (const auto& [step, screen] : pages)
        navigator_.setPage(
            step, {[screen] { screen->showScreen(); }, [screen] { screen->hideScreen(); }, {}});
    navigator_.setPage(Step::Student,
                       {[this] { student->showScreen(); }, [this] { student->hideScreen(); },
                        [this] { student->focusGroupField(); }});
    navigator_.onLanguageChosen = [this](const QString& code) { translations_.use(code); };
    renewReport();
}

ScreenSet::~ScreenSet() {
    report_.reset();
    delete graph;
    delete practical;
    delete theory;
    delete labMenu;
    delete student;
    delete about;
    delete start;
}

void ScreenSet::setLanguage(const QString& code) {
    state_.setLanguage(code);
    translations_.use(code);
}

void ScreenSet::makeReport() {
    try {
        report_->previewModal(QApplication::activeWindow());
    } catch (...) {
        // Also a failed report is released.
        renewReport();
        throw;
    }
    renewReport();
}

void ScreenSet::renewReport() {
    report_ = std::make_unique<LabReportJob>(state_);
}

} // namespace vlr16
