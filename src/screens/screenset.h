#pragma once
// The screens of one run, each built when it is first needed, with the lab state they share,
// the navigator that moves between them and the translation of the chosen language. The report
// is not a screen: a fresh LabReportJob builds each report from the lab state.
#include "labflow/labstate.h"
#include "labflow/navigator.h"
#include "screens/translations.h"

#include <array>
#include <memory>

namespace vlr16 {

class Screen;
class StartScreen;
class AboutScreen;
class StudentScreen;
class LabMenuScreen;
class TheoryScreen;
class PracticalScreen;
class GraphScreen;
class LabReportJob;

class ScreenSet {
public:
    // Registers the seven steps with the navigator; no screen is built, nothing is shown
    // and no file is read.
    ScreenSet();
    ~ScreenSet();
    ScreenSet(const ScreenSet&) = delete;
    ScreenSet& operator=(const ScreenSet&) = delete;

    LabState& state() { return state_; }
    Navigator& navigator() { return navigator_; }

    // Sets the language of the lab state and installs its translation, as a flag does.
    void setLanguage(const QString& code);

    // Each screen, built on its first use (its first showing, or a call here) in the
    // language chosen by then, as if it had been there all along.
    StartScreen* start();
    AboutScreen* about();
    StudentScreen* student();
    LabMenuScreen* labMenu();
    TheoryScreen* theory();
    PracticalScreen* practical();
    GraphScreen* graph();

    // The report the lab menu builds next, made on first use; released after each report
    // and made anew.
    LabReportJob& report();

private:
    using Step = Navigator::Step;
    // The step's screen, built if it is not yet.
    Screen* screen(Step step);
    // Builds the step's screen.
    std::unique_ptr<Screen> build(Step step);
    // Builds the report, shows its modal preview and makes a fresh one for the next time.
    void makeReport();
    void renewReport();

    LabState state_;
    Navigator navigator_{state_};
    Translations translations_;
    // By step; destroyed from the last step to the first.
    std::array<std::unique_ptr<Screen>, Navigator::kStepCount> screens_;
    std::unique_ptr<LabReportJob> report_;
};

} // namespace vlr16
