#include "screens/graphscreen.h"

#include "chart/bitmapfile.h"
#include "core/datafolder.h"
#include "core/failure.h"
#include "entry/logic/measurement.h"
#include "labflow/labstate.h"
#include "labflow/navigator.h"
#include "ui_graphscreen.h"
#include "widgets/dialogs.h"

#include <QShowEvent>

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace vlr16 {

namespace {

const QColor pointColour{0, 0, 255};

// A time field's value: an empty text is 0; anything else must be a number that fits a
// double (the times are kept in double precision).
double readTime(const QString& text, QChar separator) {
    if (text.isEmpty())
        return 0;
    const std::optional<long double> value = readNumber(text, separator);
    if (!value)
        throw Failure(notValidFloatMessage(text));
    if (std::isfinite(*value) && std::fabs(*value) > static_cast<long double>(DBL_MAX))
        throw Failure(QString::fromUtf16(kOverflowMessage));
    return static_cast<double>(*value);
}

// A time as the charts take it: printed with 15 significant digits and read back. A time
// near the top of the double range prints to digits above it (DBL_MAX prints as
// 1.79769313486232E308): it is held at the largest double, so that it is drawn at the top of
// the plot area like any other large time rather than becoming infinite and dropped.
double asStaged(double time, QChar separator) {
    const QString text = printNumber(time, separator);
    const std::optional<long double> value = readNumber(text, separator);
    if (!value)
        throw Failure(notValidFloatMessage(text));
    constexpr long double largest = DBL_MAX;
    return static_cast<double>(std::clamp(*value, -largest, largest));
}

} // namespace

GraphScreen::GraphScreen(const LabState& state, Navigator& navigator)
    : Screen(QStringLiteral("GraphScreen")), ui_(std::make_unique<Ui::GraphScreen>()),
      state_(state), navigator_(navigator) {
    ui_->setupUi(client());
    fitToClient();
    // The axis labels follow the user's regional settings, known only when running.
    for (ChartWidget* chart : {ui_->filterGChart, ui_->filterPChart})
        chart->chart().setDecimalSeparator(systemDecimalSeparator());
    ui_->backButton->setAction([this] { saveChartsAndLeave(); });
    setBackButton(ui_->backButton);
}

GraphScreen::~GraphScreen() = default;

void GraphScreen::showEvent(QShowEvent* event) {
    Screen::showEvent(event);
    if (!event->spontaneous())
        guarded([this] { drawTimes(); }, this);
}

void GraphScreen::drawTimes() {
    LineSeries& filterG = ui_->filterGChart->series();
    LineSeries& filterP = ui_->filterPChart->series();
    filterG.clear();
    filterP.clear();
    drawn_ = false;

    // The Г filter's times come first, a time per position of S2, then the П filter's.
    const QChar separator = systemDecimalSeparator();
    const std::array<QString, kDischargeTimeCount> texts = dischargeTimes(state_.measurements);
    std::array<double, kDischargeTimeCount> times{};
    for (std::size_t i = 0; i < texts.size(); ++i)
        times[i] = readTime(texts[i], separator);

    // Position p of switch S2 goes to X = p: a placeholder at X = 0 is added first and
    // removed at the end, and each later point keeps its X.
    constexpr std::size_t positions = kS2PositionCount;
    std::array<double, positions + 1> valuesG{};
    std::array<double, positions + 1> valuesP{};
    for (std::size_t p = 1; p <= positions; ++p) {
        valuesG[p] = asStaged(times[p - 1], separator);
        valuesP[p] = asStaged(times[positions + p - 1], separator);
    }
    for (std::size_t p = 0; p <= positions; ++p) {
        const QString label = QString::number(p);
        filterG.add(valuesG[p], label, pointColour);
        filterP.add(valuesP[p], label, pointColour);
    }
    filterG.remove(0);
    filterP.remove(0);
    drawn_ = true;
}

void GraphScreen::saveChartsAndLeave() {
    // Charts left empty by a time that did not convert are not written: the images on disk
    // keep the last times that did, and the report keeps its state.
    if (!drawn_) {
        navigator_.go(Navigator::Step::LabMenu);
        return;
    }
    // The two images are one pair: both are written before either replaces its file, so a
    // report never shows one round's Г chart beside another round's П chart. An image that
    // cannot be written is reported, neither file changes, and the screen is left all the
    // same (it must never trap the student); the report button keeps its state.
    const bool saved = guarded(
        [this] {
            saveBitmapFiles(
                {{dataFilePath(QStringLiteral("G1.bmp")), ui_->filterGChart->grabChart()},
                 {dataFilePath(QStringLiteral("P1.bmp")), ui_->filterPChart->grabChart()}});
        },
        this);
    if (saved)
        navigator_.graphsDrawn();
    else
        navigator_.go(Navigator::Step::LabMenu);
}

void GraphScreen::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        ui_->retranslateUi(client());
    Screen::changeEvent(event);
}

} // namespace vlr16
