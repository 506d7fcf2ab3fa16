#pragma once
// The screens of one run, created once, with the lab state they share, the navigator that
// moves between them and the translation of the chosen language. The report is not a screen:
// a fresh LabReportJob builds each report from the lab state.
#include "screens/labstate.h"
#include "screens/navigator.h"
#include "screens/translations.h"

#include <memory>

namespace vlr16 {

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
    // Creates the seven screens; nothing is shown and no file is read.
    ScreenSet();
    ~ScreenSet();
    ScreenSet(const ScreenSet&) = delete;
    ScreenSet& operator=(const ScreenSet&) = delete;

    LabState& state() { return state_; }
    Navigator& navigator() { return navigator_; }

    // Sets the language of the lab state and installs its translation, as a flag does.
    void setLanguage(const QString& code);

    StartScreen* start = nullptr;
    AboutScreen* about = nullptr;
    StudentScreen* student = nullptr;
    LabMenuScreen* labMenu = nullptr;
    TheoryScreen* theory = nullptr;
    PracticalScreen* practical = nullptr;
    GraphScreen* graph = nullptr;

    // The report the lab menu builds next; released after each report and made anew.
    LabReportJob& report() { return *report_; }

private:
    // Builds the report, shows its modal preview and makes a fresh one for the next time.
    void makeReport();
    void renewReport();

    LabState state_;
    Navigator navigator_{state_};
    Translations translations_;
    std::unique_ptr<LabReportJob> report_;
};

} // namespace vlr16
