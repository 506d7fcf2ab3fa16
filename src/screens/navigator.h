#pragma once
// The one way between the screens: named steps, each shown by the screen that registered
// for it. The lab-work steps that open a part of the lab menu open it here, so the whole
// flow can be walked without any window.
#include <QString>

#include <array>
#include <functional>

namespace vlr16 {

class LabState;

class Navigator {
public:
    enum class Step { Start, About, Student, LabMenu, Theory, Practical, Graph };
    static constexpr int kStepCount = 7;

    // How a step's screen is shown and hidden.
    struct Page {
        std::function<void()> show;
        std::function<void()> hide;
    };

    explicit Navigator(LabState& state) : state_(state) {}

    void setPage(Step step, Page page) { pages_[index(step)] = std::move(page); }

    // Hides the current step's screen, then shows the step's. The start screen is current
    // before anything else is shown.
    void go(Step step);
    Step current() const { return current_; }
    // The step that was current before the latest go().
    Step previous() const { return previous_; }

    // The lab-work steps with what they open.
    void chooseLanguage(const QString& code); // the student screen in that language
    void theoryRead();                        // lab menu; the practical part opens
    void graphsDrawn();                       // lab menu; the report opens

    // Called with the language code whenever a language is chosen (before the student
    // screen shows), so that the translations can follow.
    std::function<void(const QString&)> onLanguageChosen;

private:
    static std::size_t index(Step step) { return static_cast<std::size_t>(step); }

    LabState& state_;
    std::array<Page, kStepCount> pages_;
    Step current_ = Step::Start;
    Step previous_ = Step::Start;
};

} // namespace vlr16
