#include "screens/progvlrgr.h"

#include "chart/chartwidget.h"
#include "core/datafolder.h"
#include "core/failure.h"
#include "core/language.h"
#include "entry/logic/measurement.h"
#include "screens/progpr.h"
#include "screens/progvlr.h"
#include "shell/labtexts.h"
#include "shell/screenset.h"
#include "widgets/components.h"
#include "widgets/dialogs.h"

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

// A time as the charts take it: printed with 15 significant digits and read back.
double asStaged(double time, QChar separator) {
    const QString text = printNumber(time, separator);
    const std::optional<long double> value = readNumber(text, separator);
    if (!value)
        throw Failure(notValidFloatMessage(text));
    return static_cast<double>(*value);
}

} // namespace

TFormGr::TFormGr(ScreenSet& set) : Screen(QStringLiteral("FormGr"), QSize(1001, 557)), set_(set) {
    QWidget* c = client();
    CHL1 = new HeaderLabel(c, QStringLiteral("CHL1"), {279, 12}, 21, colours::blue);
    CHLZ = new HeaderLabel(c, QStringLiteral("CHLZ"), {376, 36}, 21, colours::red);
    CHLK = new HeaderLabel(c, QStringLiteral("CHLK"), {304, 60}, 19, colours::blue);
    CHLT = new HeaderLabel(c, QStringLiteral("CHLT"), {328, 84}, 19, colours::blue);
    BtnP = new FlatButton(c, QStringLiteral("BtnP"), FlatButton::Kind::Arrow, {953, 9});
    BtnP->setGlyph(Art::BackArrow);
    BtnP->setHint(QStringLiteral("Назад"));
    BtnP->setAction([this] { BtnPClick(); });

    ChartLT = new ChartWidget(c, QStringLiteral("ChartLT"), {8, 116, 489, 428});
    ChartLT->chart().setLeftIncrement(0.001);
    ChartPT = new ChartWidget(c, QStringLiteral("ChartPT"), {504, 116, 489, 428});
    ChartPT->chart().setLeftIncrement(0.01);
    // The titles are set on every showing.
    for (ChartWidget* chart : {ChartLT, ChartPT})
        chart->chart().setDecimalSeparator(systemDecimalSeparator());
    FastLineSeries2 = &ChartLT->series();
    FastLineSeries3 = &ChartPT->series();
}

void TFormGr::onShow() {
    FormShow();
}

void TFormGr::FormShow() {
    const QString flag = set_.languageFlag();
    labtexts::setHeaders(flag, CHL1, CHLZ, CHLK, CHLT, labtexts::practicalPart(flag));
    ChartLT->setTitle(byLanguage(flag, QStringLiteral("Г-фильтр"), QStringLiteral("Г-сїзгі")));
    ChartPT->setTitle(byLanguage(flag, QStringLiteral("П-фильтр"), QStringLiteral("П-сїзгі")));

    FastLineSeries2->clear();
    FastLineSeries3->clear();

    const QChar separator = systemDecimalSeparator();
    const TFormVLRP& practical = *set_.FormVLRP;
    const std::array<TextField*, 3> fieldsLT{practical.CHEdit6, practical.CHEdit7,
                                             practical.CHEdit8};
    const std::array<TextField*, 3> fieldsPT{practical.CHEdit9, practical.CHEdit10,
                                             practical.CHEdit11};
    for (std::size_t i = 0; i < 3; ++i)
        TimesLT[i] = readTime(fieldsLT[i]->text(), separator);
    for (std::size_t i = 0; i < 3; ++i)
        TimesPT[i] = readTime(fieldsPT[i]->text(), separator);

    // Position p of switch S2 goes to X = p: a placeholder at X = 0 is added first and
    // removed at the end, and each later point keeps its X.
    std::array<double, 4> valuesLT{0, 0, 0, 0};
    std::array<double, 4> valuesPT{0, 0, 0, 0};
    for (std::size_t p = 1; p <= 3; ++p) {
        valuesLT[p] = asStaged(TimesLT[p - 1], separator);
        valuesPT[p] = asStaged(TimesPT[p - 1], separator);
    }
    for (std::size_t p = 0; p <= 3; ++p) {
        const QString label = QString::number(p);
        FastLineSeries2->add(valuesLT[p], label, pointColour);
        FastLineSeries3->add(valuesPT[p], label, pointColour);
    }
    FastLineSeries2->remove(0);
    FastLineSeries3->remove(0);
}

void TFormGr::BtnPClick() {
    // A chart image that cannot be written is reported, and the screen is left all the same
    // (it must never trap the student); the report stays locked, as its images are missing.
    const bool saved = guarded(
        [this] {
            ChartLT->saveToBitmapFile(dataFilePath(QStringLiteral("G1.bmp")));
            ChartPT->saveToBitmapFile(dataFilePath(QStringLiteral("P1.bmp")));
        },
        this);
    hideScreen();
    set_.FormVLR->showScreen();
    if (saved)
        set_.FormVLR->BtnR->setEnabled(true);
}

} // namespace vlr16
