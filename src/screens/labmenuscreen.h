#pragma once
// The lab menu: theory, practical part and report, opened step by step.
#include "widgets/screen.h"

#include <functional>
#include <memory>

namespace Ui {
class LabMenuScreen;
}

namespace vlr16 {

class LabState;
class Navigator;

class LabMenuScreen : public Screen {
    Q_OBJECT
public:
    // reportMaker builds the report from the lab state and shows it in the modal preview;
    // it returns when the preview closes and throws when the build failed.
    LabMenuScreen(LabState& state, Navigator& navigator, std::function<void()> reportMaker);
    ~LabMenuScreen() override;

    // True while a report is being built or previewed: no other report may start.
    bool reportRunning() const { return reportRunning_; }

protected:
    // The parts open as far as the lab state says.
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void makeReport();

    std::unique_ptr<Ui::LabMenuScreen> ui_;
    LabState& state_;
    Navigator& navigator_;
    std::function<void()> makeReport_;
    bool reportRunning_ = false;
};

} // namespace vlr16
