#include "screens/practicalscreen.h"

#include "bench/benchdescription.h"
#include "core/datafolder.h"
#include "entry/logic/measurement.h"
#include "screens/labstate.h"
#include "screens/navigator.h"
#include "ui_practicalscreen.h"
#include "widgets/components.h"
#include "widgets/dialogs.h"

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
    measurementEdits_ = {
        ui_->residualVoltageEdit, ui_->permissibleVoltageEdit, ui_->requiredTimeEdit,
        ui_->capacitanceEdit,     ui_->resistanceEdit,         ui_->filterGTime1Edit,
        ui_->filterGTime2Edit,    ui_->filterGTime3Edit,       ui_->filterPTime1Edit,
        ui_->filterPTime2Edit,    ui_->filterPTime3Edit};
    for (int i = 1; i <= kEntryFieldCount; ++i) {
        TextField* edit = measurementEdits_[size_t(i - 1)];
        connect(edit, &QLineEdit::textChanged, this,
                [this, i](const QString& text) { state_.measurements[size_t(i - 1)] = text; });
        if (i != kResistanceField)
            edit->setKeyPressHandler([this, i](QChar& key) { confirmField(i, key); });
    }
    stepPixelHeight_ = ui_->step10Label->pixelHeight();
    for (PlainLabel* l : client()->findChildren<PlainLabel*>())
        designedPixelHeights_.emplace_back(l, l->pixelHeight());
    resistorSize_ = ui_->legendResistorLabel->size();
    applyLanguageLayout();
    ui_->backButton->setAction(
        [this] { navigator_.go(Navigator::Step::Graph, Navigator::Handover::ShowFirst); });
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
    ui_->bench->setLanguage(state_.language());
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

    // The Kazakh legend reads in another order: the formula moves left, its text right.
    const bool kazakh = state_.isKazakh();
    struct Place {
        QLabel* label;
        int russian;
        int kazakh;
    };
    const Ui::PracticalScreen& ui = *ui_;
    const Place legendFormulaLabels[] = {Place{ui.legendResistanceSymbol, 640, 456},
                                         Place{ui.legendResistanceIndex, 656, 476},
                                         Place{ui.legendCapacitanceSymbol, 736, 555},
                                         Place{ui.legendCapacitanceIndex, 752, 565},
                                         Place{ui.legendResidualSymbol, 800, 605},
                                         Place{ui.legendResidualIndex, 812, 615},
                                         Place{ui.legendPermissibleSymbol, 840, 648},
                                         Place{ui.legendPermissibleIndex, 852, 660},
                                         Place{calculate, 456, 690},
                                         Place{ui.legendDataLabel, 655, 605}};
    for (const Place& p : legendFormulaLabels)
        p.label->move(kazakh ? p.kazakh : p.russian, p.label->y());
    // Three parts of the Russian legend have no place in the Kazakh one.
    for (QLabel* l : {ui.legendResistanceWord, ui.legendResistorSymbol, ui.legendResistorIndex})
        l->setVisible(!kazakh);
    fitTextsIntoTheirRoom(kazakh);
}

void PracticalScreen::fitTextsIntoTheirRoom(bool kazakh) {
    const Ui::PracticalScreen& ui = *ui_;
    ui.step10Label->setPixelHeight(stepPixelHeight_);
    for (const auto& [label, pixelHeight] : designedPixelHeights_)
        label->setPixelHeight(pixelHeight);
    ui.legendResistorLabel->resize(resistorSize_);

    // A step ends before the bench: the Kazakh step 10 is set smaller until it does.
    HeaderLabel* step = ui.step10Label;
    while (step->geometry().right() >= ui.bench->x() && step->pixelHeight() > kSmallestPixelHeight)
        step->setPixelHeight(step->pixelHeight() - 1);

    // A wrapping text whose lines need more than its box is set smaller until they fit.
    const auto overflows = [](const PlainLabel* l) {
        const QFontMetrics fm = l->fontMetrics();
        const int needed =
            fm.boundingRect(QRect(0, 0, l->width(), 100000), Qt::TextWordWrap, l->text()).height();
        return needed - l->height() > fm.height() / 2;
    };
    for (const auto& [l, pixelHeight] : designedPixelHeights_)
        if (l->wordWrap() && l != ui.legendResistorLabel)
            while (overflows(l) && l->pixelHeight() > kSmallestPixelHeight)
                l->setPixelHeight(l->pixelHeight() - 1);

    // The first line of the legend's second row: in Russian "разрядного резистора R" reads on
    // into the " R" and "раз." after it, so its words end before that " R", and its own closing
    // R, which the " R" draws, stays on a second line below the one line its box shows; in Kazakh
    // the whole text ends before the note on the data.
    PlainLabel* resistor = ui.legendResistorLabel;
    const int roomEnd = kazakh ? ui.legendDataLabel->x() : ui.legendResistorSymbol->x();
    const QString shown = kazakh ? resistor->text() : resistor->text().section(u' ', 0, -2);
    const auto tooWide = [&] {
        const QFontMetrics fm = resistor->fontMetrics();
        return fm.horizontalAdvance(shown) + fm.horizontalAdvance(u' ') > roomEnd - resistor->x();
    };
    while (tooWide() && resistor->pixelHeight() > kSmallestPixelHeight)
        resistor->setPixelHeight(resistor->pixelHeight() - 1);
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
        ui_->titlePanel->setFocus();
}

} // namespace vlr16
