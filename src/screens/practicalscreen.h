#pragma once
// The practical screen: the instructions, the eleven measurement fields, the legend of the
// formula and the bench.
#include "widgets/screen.h"

#include <array>
#include <memory>

namespace Ui {
class PracticalScreen;
}

namespace vlr16 {

class LabState;
class Navigator;
class TextField;

class PracticalScreen : public Screen {
    Q_OBJECT
public:
    PracticalScreen(LabState& state, Navigator& navigator);
    ~PracticalScreen() override;

protected:
    // Every showing loads the bench anew; only when it loaded are the fields emptied and
    // the texts and layout of the language applied.
    void showEvent(QShowEvent* event) override;
    // The new language waits for the next showing that loads the bench.
    void changeEvent(QEvent* event) override;

private:
    void loadBenchAndStart();
    void applyLanguageLayout();
    // Enter in field 1..11 (the resistance field has no chain).
    void confirmField(int field, QChar& key);

    std::unique_ptr<Ui::PracticalScreen> ui_;
    LabState& state_;
    Navigator& navigator_;
    // The eleven measurement fields in their order; the six discharge times are the last six.
    std::array<TextField*, 11> measurementEdits_{};
    bool languageChanged_ = false;
};

} // namespace vlr16
