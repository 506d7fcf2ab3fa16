// The bench's readings typed into the practical screen's fields exactly as the bench shows
// them, in every language: the voltmeter's and the stopwatch's texts convert where the fields
// are read as numbers (the resistor formula, the graphs). ctest runs this program under the C
// locale and again under Russian regional settings, whose decimal separator is a comma, and
// tells it the separator of the run's settings (VLR16_TEST_DECIMAL_SEPARATOR).
#include "bench/benchview.h"
#include "chart/chartwidget.h"
#include "core/datafolder.h"
#include "entry/logic/measurement.h"
#include "screens/graphscreen.h"
#include "screens/measurementfields.h"
#include "screens/practicalscreen.h"
#include "screens/screenset.h"
#include "support/benchresistors.h"
#include "support/controls.h"
#include "support/dialogrecorder.h"
#include "widgets/textfield.h"

#include <QAccessible>
#include <QFile>
#include <QPaintEngine>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextItem>
#include <QtTest>

#include <clocale>

using namespace vlr16;
using namespace vlr16::bench;
using testing::control;

namespace {

// A paint device that keeps the texts drawn on it and nothing else.
class TextRecorder final : public QPaintDevice {
public:
    explicit TextRecorder(QSize size) : size_(size), engine_(*this) {}
    ~TextRecorder() override = default;
    QStringList texts;
    QPaintEngine* paintEngine() const override { return &engine_; }

protected:
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
        case PdmWidth:
            return size_.width();
        case PdmHeight:
            return size_.height();
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return 0x7fffffff;
        case PdmWidthMM:
            return size_.width() * 254 / 960;
        case PdmHeightMM:
            return size_.height() * 254 / 960;
        }
        return 0;
    }

private:
    class Engine final : public QPaintEngine {
    public:
        explicit Engine(TextRecorder& owner) : QPaintEngine(AllFeatures), owner_(owner) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawPath(const QPainterPath&) override {}
        void drawTextItem(const QPointF&, const QTextItem& item) override {
            owner_.texts << item.text();
        }
        Type type() const override { return User; }

    private:
        TextRecorder& owner_;
    };
    QSize size_;
    mutable Engine engine_;
};

QString accessibleValue(QWidget* w) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    return a ? a->text(QAccessible::Value) : QString();
}

// The number a reading starts with, as shown: "3,00 кВ" gives "3,00".
QString numberOf(const QString& reading) {
    return reading.section(u' ', 0, 0);
}

// The separator the run's regional settings give; without the variable, the program's own.
QChar expectedSeparator() {
    const QString given = qEnvironmentVariable("VLR16_TEST_DECIMAL_SEPARATOR");
    return given.isEmpty() ? systemDecimalSeparator() : given.front();
}

// A bench whose every number has a fraction, so that each shows a separator.
const QByteArray fractionalBench =
    QByteArray(R"({
  "supply_kV": 2.5,
  "permissible_V": 42.5,
  "output_capacitor_uF": 12.5,
  "input_capacitor_uF": 4.7,
  "choke_H": 5,
  "choke_winding_ohm": 100,
  "s2_resistors_kOhm": @,
  "leak_time_constant_s": 36000
})")
        .replace('@', testing::resistorsJson(testing::deliveredResistors(0.5)));

} // namespace

class TestBenchReadings : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void readingsTypedAsShownConvert_data();
    void readingsTypedAsShownConvert();
    void everyNumberOnTheBenchHasTheFieldsSeparator();

private:
    void showIn(const QString& language);
    void runUntilSettled();
    PracticalScreen* screen() const { return set_->practical(); }
    TextField* field(const char* name) const { return control<TextField>(screen(), name); }
    BenchView* benchView() const { return control<BenchView>(screen(), "bench"); }
    void type(const char* name, const QString& text) {
        TextField* f = field(name);
        f->setFocus();
        QTest::keyClicks(f, text);
    }

    std::unique_ptr<testing::DialogRecorder> dialogs_;
    std::unique_ptr<QTemporaryDir> folder_;
    std::unique_ptr<ScreenSet> set_;
};

void TestBenchReadings::initTestCase() {
    // The fields read the user's regional separator, whatever the C library's locale (which a
    // library loaded into the program may set): under Russian settings it is Russian as well,
    // by its Windows name where the C library is Windows's.
    QCOMPARE(systemDecimalSeparator(), expectedSeparator());
    if (expectedSeparator() == u',') {
        bool set = false;
        for (const char* name : {"ru_RU.UTF-8", "Russian_Russia.1251"})
            set = set || std::setlocale(LC_NUMERIC, name) != nullptr;
        QVERIFY2(set, "no Russian locale in the C library (scripts/setup.sh generates it)");
    }
}

void TestBenchReadings::init() {
    dialogs_ = std::make_unique<testing::DialogRecorder>();
    folder_ = std::make_unique<QTemporaryDir>();
    setDataFolder(folder_->path());
    QVERIFY(QFile::copy(QStringLiteral(VLR16_DATA_DIR "/LR16ElRab.json"),
                        dataFilePath(QStringLiteral("LR16ElRab.json"))));
    set_ = std::make_unique<ScreenSet>();
}

void TestBenchReadings::cleanup() {
    set_.reset();
    setDataFolder({});
    folder_.reset();
    dialogs_.reset();
}

void TestBenchReadings::showIn(const QString& language) {
    screen()->hideScreen();
    set_->setLanguage(language);
    set_->navigator().go(Navigator::Step::Practical);
    QVERIFY(QTest::qWaitForWindowActive(screen()));
}

// Runs the bench's frames until nothing moves (a charge, a discharge and its stopwatch).
void TestBenchReadings::runUntilSettled() {
    for (int i = 0; i < 60 * 60 && benchView()->model().isMoving(); ++i)
        benchView()->frame(1.0 / 60);
    QVERIFY(!benchView()->model().isMoving());
}

void TestBenchReadings::readingsTypedAsShownConvert_data() {
    QTest::addColumn<QString>("language");
    for (const Language& l : languages())
        QTest::newRow(qPrintable(l.code)) << l.code;
}

// The lab as its steps say: the voltmeter's reading of the charged filter is the residual
// voltage; the stopwatch's reading after СБРОС is the discharge time of each position of S2,
// for the Г filter and then, with S3, for the П filter. Each is typed as shown.
void TestBenchReadings::readingsTypedAsShownConvert() {
    QFETCH(QString, language);
    showIn(language);
    BenchView* bench = benchView();
    const QChar separator = expectedSeparator();
    for (Control c : {Control::Mains1, Control::Mains2, Control::S1})
        bench->operate(c);
    runUntilSettled();
    const QString voltage = accessibleValue(bench->voltmeterReadout());
    QCOMPARE(voltage,
             QStringLiteral("3") + separator + QStringLiteral("00 ") + bench->words().kilovolt);
    type("residualVoltageEdit", numberOf(voltage));
    type("permissibleVoltageEdit", QStringLiteral("42"));
    type("requiredTimeEdit", QStringLiteral("3"));
    type("capacitanceEdit", QStringLiteral("0") + separator + QStringLiteral("00001"));
    QTest::keyClick(field("capacitanceEdit"), Qt::Key_Return);
    QCOMPARE(dialogs_->errors, QStringList());
    QVERIFY(readNumber(field("resistanceEdit")->text(), separator).has_value());

    QStringList typed;
    for (int i = 0; i < kDischargeTimeCount; ++i) {
        if (i == kS2PositionCount)
            bench->operate(Control::S3);
        bench->operate(s2Position(1 + i % kS2PositionCount));
        bench->operate(Control::StopwatchReset);
        runUntilSettled(); // charged again
        bench->operate(Control::Discharge);
        runUntilSettled();
        const QString shown = accessibleValue(bench->stopwatchReadout());
        QVERIFY2(shown.endsWith(u' ' + bench->words().second), qPrintable(shown));
        const QString reading = numberOf(shown);
        QVERIFY2(QRegularExpression(QStringLiteral("^\\d+") +
                                    QRegularExpression::escape(QString(separator)) +
                                    QStringLiteral("\\d\\d$"))
                     .match(reading)
                     .hasMatch(),
                 qPrintable(reading));
        type(qPrintable(measurementFieldName(kFirstTimeField + i)), reading);
        typed << reading;
        bench->operate(Control::Discharge); // released: the filter charges for the next reading
    }

    QTest::mouseClick(control(screen(), "backButton"), Qt::LeftButton);
    QVERIFY(set_->graph()->isVisible());
    QCOMPARE(dialogs_->errors, QStringList());
    // The charts hold the times typed, and say them with the same separator.
    const auto* filterG = control<ChartWidget>(set_->graph(), "filterGChart");
    const auto* filterP = control<ChartWidget>(set_->graph(), "filterPChart");
    for (int i = 0; i < kDischargeTimeCount; ++i) {
        const ChartWidget* chart = i < kS2PositionCount ? filterG : filterP;
        QCOMPARE(chart->chart().series().at(i % kS2PositionCount).y,
                 double(*readNumber(typed[i], separator)));
    }
    const QRegularExpression otherSeparator(separator == u',' ? QStringLiteral("\\d\\.\\d")
                                                              : QStringLiteral("\\d,\\d"));
    for (const ChartWidget* chart : {filterG, filterP})
        QVERIFY2(!otherSeparator.match(chart->accessibleDescription()).hasMatch(),
                 qPrintable(chart->accessibleDescription()));
}

// The displays, the plates, the supply and the resistors of S2: whatever number the bench
// draws or says has the separator the fields read, and no other.
void TestBenchReadings::everyNumberOnTheBenchHasTheFieldsSeparator() {
    QFile bench(dataFilePath(QStringLiteral("LR16ElRab.json")));
    QVERIFY(bench.open(QIODevice::WriteOnly | QIODevice::Truncate));
    bench.write(fractionalBench);
    bench.close();
    const QChar separator = expectedSeparator();
    const QRegularExpression fraction(QStringLiteral("\\d[.,]\\d"));
    for (const Language& l : languages()) {
        showIn(l.code);
        BenchView* view = benchView();
        for (Control c : {Control::Mains1, Control::Mains2, Control::S1})
            view->operate(c);
        runUntilSettled();
        view->operate(Control::Discharge);
        for (int i = 0; i < 20; ++i)
            view->frame(1.0 / 60); // the stopwatch running, the voltage falling

        // The whole picture, its layer of markings included (the view keeps that as an image).
        TextRecorder recorder(view->size());
        QPainter painter(&recorder);
        painter.setTransform(view->stageToWidget());
        FrameOptions options;
        options.words = &view->words();
        paintBench(painter, view->model(), options);
        painter.end();
        QStringList said;
        for (QWidget* readout : {view->stopwatchReadout(), view->voltmeterReadout()})
            said << accessibleValue(readout);
        const QString drawn = recorder.texts.join(u'|');
        // A plate, a resistor, the supply and both displays show a fraction.
        for (const QString& number :
             {QStringLiteral("42") + separator + u'5', QStringLiteral("12") + separator + u'5',
              QString::number(kDeliveredResistorKiloohms[0] + 0.5).replace(u'.', separator),
              QStringLiteral("2") + separator + u'5', numberOf(said[0]), numberOf(said[1])})
            QVERIFY2(drawn.contains(number), qPrintable(l.code + u' ' + number + u' ' + drawn));
        for (const QString& text : recorder.texts + said)
            for (const QRegularExpressionMatch& m : fraction.globalMatch(text))
                QVERIFY2(m.captured().at(1) == separator, qPrintable(l.code + u' ' + text));
    }
    QCOMPARE(dialogs_->errors, QStringList());
}

QTEST_MAIN(TestBenchReadings)
#include "tst_benchreadings.moc"
