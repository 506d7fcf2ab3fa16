#pragma once
// The theory screen: the theory text of the chosen language.
#include "widgets/screen.h"

#include <memory>

namespace Ui {
class TheoryScreen;
}

namespace vlr16 {

class LabState;
class Navigator;

class TheoryScreen : public Screen {
    Q_OBJECT
public:
    TheoryScreen(const LabState& state, Navigator& navigator);
    ~TheoryScreen() override;

protected:
    // Every showing reads the theory file of the language anew.
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void loadTheory();

    std::unique_ptr<Ui::TheoryScreen> ui_;
    const LabState& state_;
    Navigator& navigator_;
};

} // namespace vlr16
