#pragma once
// The graph screen: the discharge time against the switch position, for each filter.
#include "widgets/screen.h"

#include <array>
#include <memory>

namespace Ui {
class GraphScreen;
}

namespace vlr16 {

class LabState;
class Navigator;

class GraphScreen : public Screen {
    Q_OBJECT
public:
    GraphScreen(const LabState& state, Navigator& navigator);
    ~GraphScreen() override;

protected:
    // Every showing draws the six discharge times of the lab state anew.
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void drawTimes();
    // Saves both charts for the report, then back to the lab menu with the report open;
    // charts that a bad time left empty are not saved, and the report keeps its state.
    void saveChartsAndLeave();

    std::unique_ptr<Ui::GraphScreen> ui_;
    const LabState& state_;
    Navigator& navigator_;
    bool drawn_ = false; // the latest showing drew all six times
};

} // namespace vlr16
