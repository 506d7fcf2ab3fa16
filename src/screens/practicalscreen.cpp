#include "screens/practicalscreen.h"

#include "bench/benchdescription.h"
#include "core/datafolder.h"
#include "entry/logic/measurement.h"
#include "labflow/labstate.h"
#include "labflow/navigator.h"
#include "screens/measurementfields.h"
#include "ui_practicalscreen.h"
#include "widgets/dialogs.h"
#include "widgets/label.h"
#include "widgets/textfield.h"

#include <QShowEvent>

namespace vlr16 {

namespace {
// No text is set smaller than this to fit its room.
constexpr int kSmallestPixelHeight = 10;
} // namespace

PracticalScreen::PracticalScreen(LabState& state, Navigator& navigator)
    : Screen(QStringLiteral("PracticalScreen")), ui_(std::make_unique<Ui::PracticalScreen>()),
      state_(state), navigator_(navigator) {
    ui_->setupUi(client());
    fitToClient();
    // The form has a time field for each position of S2 and filter, named as
    // measurementFieldName says.
    for (int i = 1; i <= kEntryFieldCount; ++i) {
        auto* edit = formControl<TextField>(measurementFieldName(i));
        measurementEdits_[size_t(i - 1)] = edit;
        connect(edit, &QLineEdit::textChanged, this,
                [this, i](const QString& text) { state_.measurements[size_t(i - 1)] = text; });
        if (i != kResistanceField)
            edit->setKeyPressHandler([this, i](QChar& key) { confirmField(i, key); });
    }
    // The focus target over the banner takes the focus after the last field; Tab from there
    // goes on to the button.
    ui_->focusTarget->followInTabOrder(ui_->bench);
    stepPixelHeight_ = ui_->step10Label->pixelHeight();
    for (Label* l : client()->findChildren<Label*>())
        if (!l->isCaption())
            designedPixelHeights_.emplace_back(l, l->pixelHeight());
    resistorSize_ = ui_->legendResistorLabel->size();
    applyLanguageLayout();
    ui_->backButton->setAction(
        [this] { navigator_.go(Navigator::Step::Graph, Navigator::Handover::ShowFirst); });
    // Its button leads on to the graphs, and the fields start empty at the next opening, so
    // Escape is no way out of this screen: a stray one would lose the student's readings.
}

PracticalScreen::~PracticalScreen() = default;

void PracticalScreen::showEvent(QShowEvent* event) {
    Screen::showEvent(event);
    if (!event->spontaneous())
        guarded([this] { loadBenchAndStart(); }, this);
}

void PracticalScreen::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        languageChanged_ = true;
    Screen::changeEvent(event);
}

void PracticalScreen::loadBenchAndStart() {
    // The texts follow the language before the bench is read, so that a screen whose bench
    // fails to load still reads in the student's language.
    if (languageChanged_) {
        ui_->retranslateUi(client());
        applyLanguageLayout();
        languageChanged_ = false;
    }
    // A bench that fails to load ends the showing here: the bench keeps the description it runs
    // on (its built-in one until a file has been read) and the fields stay as they were.
    ui_->bench->loadMovie(dataFilePath(bench::descriptionFileName()));
    for (TextField* edit : measurementEdits_)
        edit->clear();
}

void PracticalScreen::applyLanguageLayout() {
    // The legend's "calculate" text sizes itself to its text and keeps its left and top edges.
    QLabel* calculate = ui_->legendCalculateLabel;
    calculate->resize(calculate->fontMetrics().horizontalAdvance(calculate->text()) + 1, 19);

    // The legend's layout is the language's: where its pieces stand, and whether the formula
    // opens it (then the three words that close the sentence after the formula are hidden).
    const LegendLayout& layout = state_.languageRow().legend;
    const Ui::PracticalScreen& ui = *ui_;
    const std::pair<QLabel*, int> places[] = {
        {ui.legendResistanceSymbol, layout.resistanceSymbol},
        {ui.legendResistanceIndex, layout.resistanceIndex},
        {ui.legendCapacitanceSymbol, layout.capacitanceSymbol},
        {ui.legendCapacitanceIndex, layout.capacitanceIndex},
        {ui.legendResidualSymbol, layout.residualSymbol},
        {ui.legendResidualIndex, layout.residualIndex},
        {ui.legendPermissibleSymbol, layout.permissibleSymbol},
        {ui.legendPermissibleIndex, layout.permissibleIndex},
        {calculate, layout.calculateText},
        {ui.legendDataLabel, layout.dataNote}};
    for (const auto& [label, left] : places)
        label->move(left, label->y());
    for (QLabel* l : {ui.legendResistanceWord, ui.legendResistorSymbol, ui.legendResistorIndex})
        l->setVisible(!layout.formulaFirst);
    fitTextsIntoTheirRoom(layout);
}

void PracticalScreen::fitTextsIntoTheirRoom(const LegendLayout& layout) {
    const Ui::PracticalScreen& ui = *ui_;
    ui.step10Label->setPixelHeight(stepPixelHeight_);
    for (const auto& [label, pixelHeight] : designedPixelHeights_)
        label->setPixelHeight(pixelHeight);
    ui.legendResistorLabel->resize(resistorSize_);

    // A step ends before the bench: a step too long (the Kazakh step 10) is set smaller until
    // it does.
    shrinkToFit(*ui.step10Label, kSmallestPixelHeight,
                [&](const Label& l) { return l.geometry().right() < ui.bench->x(); });

    // A wrapping text whose lines need more than its box is set smaller until they fit.
    const auto linesFit = [](const Label& l) {
        const QFontMetrics fm = l.fontMetrics();
        const int needed =
            fm.boundingRect(QRect(0, 0, l.width(), 100000), Qt::TextWordWrap, l.text()).height();
        return needed - l.height() <= fm.height() / 2;
    };
    for (const auto& [l, pixelHeight] : designedPixelHeights_)
        if (l->wordWrap() && l != ui.legendResistorLabel)
            shrinkToFit(*l, kSmallestPixelHeight, linesFit);

    // The legend's second row begins with the resistor text, on one line that ends a blank
    // before what follows it: where the text comes first (Russian), "разрядного резистора"
    // reads on into the " R" and "раз." after it; where the formula comes first (Kazakh), the
    // note on the data.
    Label* resistor = ui.legendResistorLabel;
    const int roomEnd =
        layout.formulaFirst ? ui.legendDataLabel->x() : ui.legendResistorSymbol->x();
    shrinkToFit(*resistor, kSmallestPixelHeight, [roomEnd](const Label& l) {
        const QFontMetrics fm = l.fontMetrics();
        return fm.horizontalAdvance(l.text()) + fm.horizontalAdvance(u' ') <= roomEnd - l.x();
    });
    resistor->resize(roomEnd - resistor->x(), resistor->fontMetrics().height());
}

void PracticalScreen::confirmField(int field, QChar& key) {
    if (key != QChar(13))
        return;
    key = QChar(0); // the Enter is consumed
    const std::optional<EnterOutcome> outcome =
        enterKey(field, state_.measurements, systemDecimalSeparator());
    if (!outcome)
        return;
    if (!outcome->message.isEmpty()) {
        dialogs().message(this, outcome->message);
        measurementEdits_[size_t(field - 1)]->setFocus();
        return;
    }
    if (outcome->resistance)
        ui_->resistanceEdit->setText(*outcome->resistance);
    if (outcome->focus >= 1 && outcome->focus <= kEntryFieldCount)
        measurementEdits_[size_t(outcome->focus - 1)]->setFocus();
    else
        ui_->focusTarget->setFocus();
}

} // namespace vlr16
