#pragma once
// The start screen: the language choice, About and the exit; the program's main window.
#include "widgets/screen.h"

#include <memory>

namespace Ui {
class StartScreen;
}

namespace vlr16 {

class Navigator;

class StartScreen : public Screen {
    Q_OBJECT
public:
    explicit StartScreen(Navigator& navigator);
    ~StartScreen() override;

    // Closing the start screen ends the program.
    void closeScreen() override;

private:
    std::unique_ptr<Ui::StartScreen> ui_;
    Navigator& navigator_;
};

} // namespace vlr16
