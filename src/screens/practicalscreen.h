#pragma once
// The practical screen: the instructions, the measurement fields, the legend of the
// formula and the bench.
#include "core/language.h"
#include "entry/logic/measurement.h"
#include "widgets/screen.h"

#include <QSize>

#include <array>
#include <memory>
#include <utility>
#include <vector>

namespace Ui {
class PracticalScreen;
}

namespace vlr16 {

class LabState;
class Navigator;
class Label;
class TextField;

class PracticalScreen : public Screen {
    Q_OBJECT
public:
    PracticalScreen(LabState& state, Navigator& navigator);
    ~PracticalScreen() override;

protected:
    // Every showing applies the texts and layout of the language and loads the bench anew;
    // only when the bench loaded are the fields emptied.
    void showEvent(QShowEvent* event) override;
    // The new language waits for the next showing.
    void changeEvent(QEvent* event) override;

private:
    void loadBenchAndStart();
    void applyLanguageLayout();
    // Texts our fonts draw wider than their designed room are set smaller until they fit.
    void fitTextsIntoTheirRoom(const LegendLayout& layout);
    // Enter in field 1..kEntryFieldCount (the resistance field has no chain).
    void confirmField(int field, QChar& key);

    std::unique_ptr<Ui::PracticalScreen> ui_;
    LabState& state_;
    Navigator& navigator_;
    // The measurement fields in their order; the discharge times are the last.
    std::array<TextField*, kEntryFieldCount> measurementEdits_{};
    bool languageChanged_ = false;
    // The designed sizes of the texts fitted into their room.
    int stepPixelHeight_ = 0;
    std::vector<std::pair<Label*, int>> designedPixelHeights_;
    QSize resistorSize_;
};

} // namespace vlr16
