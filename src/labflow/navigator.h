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
    // The steps; Count, always the last, is their number and no step itself.
    enum class Step { Start, About, Student, LabMenu, Theory, Practical, Graph, Count };
    static constexpr int kStepCount = static_cast<int>(Step::Count);

    // How a step's screen is shown and hidden.
    struct Page {
        std::function<void()> show;
        std::function<void()> hide;
        // Puts the focus into the screen's first field (the student screen's group field).
        std::function<void()> focusFirstField;
    };

    // Which screen a move handles first. Moving forward from the start screen, to the
    // graphs, back from the lab menu and after the report, the next screen is shown before
    // the current one hides, so the program always has a window on the desktop.
    enum class Handover { HideFirst, ShowFirst };
    // Whether the language choice puts the focus into the student screen's first field or
    // leaves it to the screen's activation (the control it had when last left).
    enum class Focus { Kept, FirstField };

    explicit Navigator(LabState& state) : state_(state) {}

    void setPage(Step step, Page page) { pages_[index(step)] = std::move(page); }

    // Hides the current step's screen, then shows the step's; or the reverse with
    // Handover::ShowFirst. The start screen is current before anything else is shown.
    void go(Step step, Handover order = Handover::HideFirst);
    Step current() const { return current_; }
    // The step that was current before the latest go().
    Step previous() const { return previous_; }

    // The lab-work steps with what they open.
    // The student screen in that language, shown before the start screen hides.
    void chooseLanguage(const QString& code, Focus focus = Focus::Kept);
    void theoryRead();  // lab menu; the practical part opens
    void graphsDrawn(); // lab menu; the report opens

    // Called with the language code whenever a language is chosen (before the student
    // screen shows), so that the translations can follow.
    std::function<void(const QString&)> onLanguageChosen;

private:
    static std::size_t index(Step step) { return static_cast<std::size_t>(step); }
    // go() with a step run right after the next screen is shown (before the current one
    // hides, when it is shown first).
    void go(Step step, Handover order, const std::function<void()>& afterShow);

    LabState& state_;
    std::array<Page, kStepCount> pages_;
    Step current_ = Step::Start;
    Step previous_ = Step::Start;
};

} // namespace vlr16
