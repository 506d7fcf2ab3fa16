// The bench model against closed forms and an independent integration, and the loader.
#include "bench/benchdescription.h"
#include "bench/benchmodel.h"
#include "bench/circuitstate.h"
#include "core/failure.h"
#include "support/benchresistors.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <cmath>

using namespace vlr16;
using namespace vlr16::bench;

namespace {

// The bench's picture writes the numbers the model hands out; these are its Russian texts.
QString capacitancePlate(const BenchDescription& d) {
    // The 'g' format with 6 significant digits drops trailing zeros, so 10.0 gives "10" and 4.7
    // gives "4.7", the form the plate tests expect.
    return QStringLiteral("Cф = %1 мкФ").arg(d.outputMicrofarads, 0, 'g', 6);
}
QString permissiblePlate(const BenchDescription& d) {
    return QStringLiteral("Uдоп = %1 В").arg(d.permissibleVolts, 0, 'g', 6);
}
// Turns volts into the display's text: one decimal below 100 V, whole volts below 1 kV, then
// kilovolts with two decimals. 42.79 gives "42.8 В", 246.3 gives "246 В" and 3000 gives "3.00 кВ".
QString voltmeterReading(double v) {
    // The limits sit half a displayed unit below the round value, so that rounding never prints
    // one digit too many: 999.6 would become "1000 В" in whole volts and is shown as "1.00 кВ"
    // instead.
    if (v >= 999.5)
        return QString::number(v / 1000.0, 'f', 2) + QStringLiteral(" кВ");
    // Likewise 99.97 with one decimal would round to "100.0"; from 99.95 up the decimal is dropped
    // and it reads "100 В".
    return QString::number(v, 'f', v >= 99.95 ? 0 : 1) + QStringLiteral(" В");
}

} // namespace

namespace {

// Charges the filter (S3 as given, S2 at the position), then latches СБРОС.
BenchModel chargedAndDischarging(const BenchDescription& d, bool pi, int position) {
    BenchModel m(d);
    // СЕТЬ1 feeds the stopwatch: without it the discharge still runs but the reading stays at
    // 0.00, as a row of controlSequences shows.
    m.setMains1(true);
    m.setMains2(true);
    m.setS2(position);
    // S3 is set before S1 closes, so that in the П filter both capacitors charge from the supply.
    // Switched in later, with the supply off, the empty input capacitor would take part of the
    // output's charge.
    m.setS3(pi);
    m.setS1(true);
    // Two seconds are enough for a full charge; the closed-form test compares the output with the
    // supply voltage right after this function.
    m.advance(2.0);
    // No time is run after the press, so the caller receives the model at the first instant of the
    // discharge, with the stopwatch started and at zero.
    m.pressDischarge();
    return m;
}

// The П filter (C1 - L with RL - C2 || R) by classical Runge-Kutta with a 1 µs step;
// returns the first time the output voltage falls to the limit.
double piCrossingByRungeKutta(const BenchDescription& d, double r) {
    // The description holds microfarads and kilovolts; everything below is in farads, volts, ohms,
    // henries and seconds.
    const double c1 = d.inputMicrofarads * 1e-6, c2 = d.outputMicrofarads * 1e-6;
    const double l = d.chokeHenries, rl = d.chokeOhms, u0 = d.supplyKilovolts * 1000.0;
    struct S {
        double v1, i, v2;
    };
    // The circuit's three equations: C1 loses the choke's current, the choke's current changes
    // with the voltage left across its inductance after the winding's drop, and C2 gains that
    // current while losing v2 / r through the resistor.
    auto f = [&](const S& s) {
        return S{-s.i / c1, (s.v1 - s.v2 - rl * s.i) / l, s.i / c2 - s.v2 / (r * c2)};
    };
    // Returns a + k·b, the shifted state at which the next slope is taken.
    auto add = [](const S& a, const S& b, double k) {
        return S{a.v1 + k * b.v1, a.i + k * b.i, a.v2 + k * b.v2};
    };
    // Both capacitors start at the supply voltage with no current in the choke, the steady state
    // that a finished charge leaves behind.
    S s{u0, 0.0, u0};
    const double h = 1e-6;
    for (double t = 0.0; t < 60.0; t += h) {
        // Four slopes per step: at its start, twice at its middle and once at its end. They are
        // then averaged with weights 1, 2, 2, 1 over 6. Each slope needs the one before it.
        const S k1 = f(s), k2 = f(add(s, k1, h / 2)), k3 = f(add(s, k2, h / 2)),
                k4 = f(add(s, k3, h));
        const S next{s.v1 + h / 6 * (k1.v1 + 2 * k2.v1 + 2 * k3.v1 + k4.v1),
                     s.i + h / 6 * (k1.i + 2 * k2.i + 2 * k3.i + k4.i),
                     s.v2 + h / 6 * (k1.v2 + 2 * k2.v2 + 2 * k3.v2 + k4.v2)};
        // The crossing is placed inside the step by a straight line between its two ends: a fall
        // from 42.001 V to 41.999 V with a 42 V limit gives half a step, t + 0.5 µs.
        if (next.v2 <= d.permissibleVolts)
            return t + h * (s.v2 - d.permissibleVolts) / (s.v2 - next.v2);
        s = next;
    }
    // No crossing within 60 s. A negative time cannot come within a millisecond of a stopwatch
    // that counts up from zero, so the comparison in the caller fails.
    return -1.0;
}

QByteArray validJson() {
    return QByteArray(R"({
  "supply_kV": 3.0,
  "permissible_V": 42,
  "required_time_s": 3,
  "output_capacitor_uF": 10,
  "input_capacitor_uF": 4.7,
  "choke_H": 5,
  "choke_winding_ohm": 100,
  "s2_resistors_kOhm": @,
  "leak_time_constant_s": 36000,
  "plates": {"capacitance": "Cф = 10 мкФ", "permissible": "Uдоп = 42 В"}
})")
        .replace('@', testing::resistorsJson(testing::deliveredResistors()));
}

} // namespace

// Qt Test runs the private slots as tests. A slot whose name ends in _data is not a test itself:
// it fills the table for the slot of the same name, which then runs once per row and reads its
// columns with QFETCH.
class TestBenchModel : public QObject {
    Q_OBJECT
private slots:
    void rcDischargeFollowsClosedForm_data();
    void rcDischargeFollowsClosedForm();
    void piDischargeMatchesIndependentSolution_data();
    void piDischargeMatchesIndependentSolution();
    void stopwatchReadingIndependentOfFrameRate_data();
    void stopwatchReadingIndependentOfFrameRate();
    void storedEnergyNeverRisesDuringDischarge_data();
    void storedEnergyNeverRisesDuringDischarge();
    void controlSequences_data();
    void controlSequences();
    void circuitSignalsFollowTheBench_data();
    void circuitSignalsFollowTheBench();

    void shippedDescriptionIsTheDefault();
    void badDescriptionsAreRefusedWithReason_data();
    void badDescriptionsAreRefusedWithReason();
    void missingFileNamesTheFile();
    void platesFollowTheValues_data();
    void platesFollowTheValues();
    void anyPrintableTextOnAPlate_data();
    void anyPrintableTextOnAPlate();
};

void TestBenchModel::rcDischargeFollowsClosedForm_data() {
    QTest::addColumn<double>("supplyKv");
    QTest::addColumn<double>("permissibleV");
    QTest::addColumn<double>("microfarads");
    QTest::addColumn<int>("position");
    QTest::addColumn<double>("kiloohms");
    for (int position = 1; position <= kS2PositionCount; ++position)
        QTest::addRow("default, position %d", position)
            << 3.0 << 42.0 << 10.0 << position
            << kDeliveredResistorKiloohms[std::size_t(position - 1)];
    // RC is 0.1 kΩ × 1 µF = 0.1 ms, so almost the whole discharge falls within the first sub-step,
    // and a plain step-by-step approximation would be badly off.
    QTest::newRow("time constant far below a sub-step") << 3.0 << 42.0 << 1.0 << 1 << 0.1;
    // RC is 60 kΩ × 500 µF = 30 s and ln(20000 / 900) is about 3.10, so the stopwatch has to count
    // about 93 s.
    QTest::newRow("long discharge, high limit") << 20.0 << 900.0 << 500.0 << 2 << 60.0;
}

void TestBenchModel::rcDischargeFollowsClosedForm() {
    QFETCH(double, supplyKv);
    QFETCH(double, permissibleV);
    QFETCH(double, microfarads);
    QFETCH(int, position);
    QFETCH(double, kiloohms);
    BenchDescription d;
    d.supplyKilovolts = supplyKv;
    d.permissibleVolts = permissibleV;
    d.outputMicrofarads = microfarads;
    // Only the resistor at the chosen position is replaced; positions count from 1 and the array
    // from 0.
    d.resistorKiloohms[std::size_t(position - 1)] = kiloohms;
    BenchModel m = chargedAndDischarging(d, false, position);
    const double u0 = supplyKv * 1000.0, rc = kiloohms * 1e3 * microfarads * 1e-6;
    QCOMPARE(m.outputVolts(), u0);
    QVERIFY(m.stopwatchRunning());

    // Charging has already moved the model's clock, so the discharge is timed from this mark.
    const double start = m.modelSeconds();
    // u = U0 e^(-t/RC), t being the model time integrated so far (whole sub-steps); a
    // voltage below the settling threshold reads 0.
    m.advance(std::max(0.3 * rc, 1.5 * BenchModel::kSubStep));
    const double done = m.modelSeconds() - start;
    QVERIFY(done > 0.0);
    const double expectedVolts = u0 * std::exp(-done / rc);
    // The base tolerance is a billionth of the supply, 3 µV at 3 kV. Where the exact voltage is
    // already below the settling threshold the model may show 0, so the threshold itself is added.
    const double tolerance =
        1e-9 * u0 + (expectedVolts < BenchModel::kSettledVolts ? BenchModel::kSettledVolts : 0.0);
    QVERIFY(std::abs(m.outputVolts() - expectedVolts) <= tolerance);

    // Five times the expected count plus one second runs well past the limit, even though part of
    // the discharge was already run above.
    m.advance(5.0 * rc * std::log(u0 / permissibleV) + 1.0);
    QVERIFY(!m.stopwatchRunning());
    const double expected = rc * std::log(u0 / permissibleV);
    // A nanosecond is far finer than a sub-step, so the stopwatch has to stop at the computed
    // instant of the crossing; stopping at the end of the sub-step that contains it would fail
    // here.
    QVERIFY2(std::abs(m.stopwatchSeconds() - expected) < 1e-9,
             qPrintable(QString::number(m.stopwatchSeconds(), 'g', 12)));
}

void TestBenchModel::piDischargeMatchesIndependentSolution_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<double>("windingOhms");
    QTest::addColumn<double>("inputMicrofarads");
    QTest::newRow("position 1") << 1 << 100.0 << 4.7;
    QTest::newRow("position 2") << 2 << 100.0 << 4.7;
    QTest::newRow("position 3") << 3 << 100.0 << 4.7;
    // With no winding resistance the load resistor is the one place where energy is lost, and the
    // input capacitor is larger than the output one, so the choke's current shapes the curve more
    // than in the other rows.
    QTest::newRow("lossless choke, large C1") << 2 << 0.0 << 22.0;
}

void TestBenchModel::piDischargeMatchesIndependentSolution() {
    QFETCH(int, position);
    QFETCH(double, windingOhms);
    QFETCH(double, inputMicrofarads);
    BenchDescription d;
    d.chokeOhms = windingOhms;
    d.inputMicrofarads = inputMicrofarads;
    BenchModel m = chargedAndDischarging(d, true, position);
    // The stopwatch stops at the limit and holds its reading, so running on for 30 s does not
    // change the value compared below.
    m.advance(30.0);
    QVERIFY(!m.stopwatchRunning());
    const double reference =
        piCrossingByRungeKutta(d, d.resistorKiloohms[std::size_t(position - 1)] * 1e3);
    // The reference is itself a numerical solution, so a millisecond is asked for here, where the
    // Г filter's closed form allows a nanosecond.
    QVERIFY2(std::abs(m.stopwatchSeconds() - reference) < 1e-3,
             qPrintable(QStringLiteral("model %1 s, reference %2 s")
                            .arg(m.stopwatchSeconds(), 0, 'f', 6)
                            .arg(reference, 0, 'f', 6)));
}

void TestBenchModel::stopwatchReadingIndependentOfFrameRate_data() {
    QTest::addColumn<bool>("pi");
    QTest::addColumn<int>("position");
    for (bool pi : {false, true})
        for (int position : {1, 3})
            QTest::addRow("%s, position %d", pi ? "П" : "Г", position) << pi << position;
}

void TestBenchModel::stopwatchReadingIndependentOfFrameRate() {
    QFETCH(bool, pi);
    QFETCH(int, position);
    double readings[3];
    QString texts[3];
    const int rates[3] = {30, 60, 144};
    for (int k = 0; k < 3; ++k) {
        BenchModel m = chargedAndDischarging(BenchDescription{}, pi, position);
        // Six seconds of frames at each rate, longer than the slowest discharge here (2.94 s for П
        // at position 3). A frame of 1/144 s is about 6.94 ms, not a whole number of sub-steps, so
        // the model has to carry the remainder from one call to the next.
        for (int frame = 0; frame < rates[k] * 6; ++frame)
            m.advance(1.0 / rates[k]);
        QVERIFY(!m.stopwatchRunning());
        readings[k] = m.stopwatchSeconds();
        texts[k] = m.stopwatchText(u'.');
    }
    QVERIFY2(std::abs(readings[0] - readings[1]) < 1e-9 &&
                 std::abs(readings[0] - readings[2]) < 1e-9,
             qPrintable(QStringLiteral("%1 %2 %3")
                            .arg(readings[0], 0, 'g', 15)
                            .arg(readings[1], 0, 'g', 15)
                            .arg(readings[2], 0, 'g', 15)));
    // The text is compared separately because two readings a nanosecond apart could still fall on
    // different sides of a hundredth.
    QCOMPARE(texts[1], texts[0]);
    QCOMPARE(texts[2], texts[0]);
}

void TestBenchModel::storedEnergyNeverRisesDuringDischarge_data() {
    // The same four combinations of filter and position serve here, so a change to that table's
    // rows or columns changes this test as well.
    stopwatchReadingIndependentOfFrameRate_data();
}

void TestBenchModel::storedEnergyNeverRisesDuringDischarge() {
    QFETCH(bool, pi);
    QFETCH(int, position);
    BenchModel m = chargedAndDischarging(BenchDescription{}, pi, position);
    double last = m.storedJoules();
    // Guards against a comparison of zeros. The Г filter starts at ½ × 10 µF × (3000 V)² = 45 J.
    QVERIFY(last > 0.0);
    for (int i = 0; i < 12000; ++i) {
        m.advance(BenchModel::kSubStep);
        const double now = m.storedJoules();
        // The factor leaves room for rounding in the last digits only; an integration that fed
        // energy into the circuit would exceed it.
        QVERIFY2(now <= last * (1.0 + 1e-12), qPrintable(QStringLiteral("rose at %1 ms").arg(i)));
        last = now;
    }
    QVERIFY(last < 1e-6);
}

// Operations: 1 СЕТЬ1, 2 СЕТЬ2, S S1, T S3, a/b/c S2 1/2/3, D СБРОС, 0 stopwatch reset,
// digits after 'w' = seconds to run, after 'i' = seconds left idle (no frames).
void TestBenchModel::controlSequences_data() {
    QTest::addColumn<QString>("operations");
    QTest::addColumn<QString>("stopwatch");
    QTest::addColumn<bool>("running");
    QTest::addColumn<QString>("voltmeter");
    QTest::addColumn<int>("suggested");

    // Discharge is suggested in two situations: with the filter charged and the stopwatch at zero,
    // to start a discharge, and after a finished discharge, where pressing it again releases the
    // latch and recharges the filter.
    const int none = int(Control::None), discharge = int(Control::Discharge);
    QTest::newRow("nothing done") << ""
                                  << "0.00" << false << "0.0 В" << int(Control::Mains1);
    QTest::newRow("the ten steps up to the Г reading") << "1 0 2 a S w1 D w5"
                                                       << "0.85" << false << "0.0 В" << discharge;
    QTest::newRow("Г position 2") << "1 0 2 b S w1 D w5"
                                  << "1.40" << false << "0.0 В" << discharge;
    QTest::newRow("Г position 3") << "1 0 2 c S w1 D w5"
                                  << "2.00" << false << "0.0 В" << discharge;
    QTest::newRow("П position 1") << "1 0 2 a S T w1 D w9"
                                  << "1.25" << false << "0.0 В" << discharge;
    QTest::newRow("П position 3") << "1 0 2 c S T w1 D w9"
                                  << "2.94" << false << "0.0 В" << discharge;
    // 246 V left of 3000 V after 0.5 s is e^(-2.5), so RC is 0.2 s at position 1. The extra half
    // millisecond puts the end between two sub-steps, where rounding cannot gain or lose one.
    QTest::newRow("still discharging") << "1 2 S w1 D w0.5005"
                                       << "0.50" << true << "246 В" << none;
    // The limit is reached at 0.2 × ln(3000 / 42) = 0.8537 s, so at 0.850 s the count is still
    // running, with 3000·e^(-4.25) = 42.8 V on the display.
    QTest::newRow("just above the limit") << "1 2 S w1 D w0.8505"
                                          << "0.85" << true << "42.8 В" << none;
    QTest::newRow("without СЕТЬ1 the stopwatch stays dark")
        << "2 S w1 D w5"
        << "0.00" << false << "0.0 В" << int(Control::Mains1);
    QTest::newRow("without S1 nothing charges") << "1 2 w1"
                                                << "0.00" << false << "0.0 В" << int(Control::S1);
    QTest::newRow("СЕТЬ2 off keeps the residual charge")
        << "1 2 S w1 2 w30"
        << "0.00" << false << "3.00 кВ" << discharge;
    // The leak's time constant is 36000 s, so an hour leaves 3000·e^(-0.1) = 2715 V.
    QTest::newRow("an hour idle: the held charge leaked a little")
        << "1 2 S w1 2 i3600"
        << "0.00" << false << "2.71 кВ" << discharge;
    QTest::newRow("idle with the supply on: nothing leaks")
        << "1 2 S w1 i3600"
        << "0.00" << false << "3.00 кВ" << discharge;
    QTest::newRow("S1 off keeps the charge too") << "1 2 S w1 S w1"
                                                 << "0.00" << false << "3.00 кВ" << discharge;
    // СБРОС latches, so the second D releases it and the supply charges the filter again. The old
    // reading stays, which is why the stopwatch reset is suggested next.
    QTest::newRow("СБРОС again recharges")
        << "1 2 S w1 D w5 D w1"
        << "0.85" << false << "3.00 кВ" << int(Control::StopwatchReset);
    QTest::newRow("recharged and stopwatch reset: ready")
        << "1 2 S w1 D w5 D w1 0"
        << "0.00" << false << "3.00 кВ" << discharge;
    // Two counts of 0.8537 s add up to 1.7075 s, shown as 1.70: the display drops what lies beyond
    // the hundredths and does not round up to 1.71.
    QTest::newRow("the stopwatch counts on from its reading")
        << "1 2 S w1 D w5 D w1 D w5"
        << "1.70" << false << "0.0 В" << discharge;
    QTest::newRow("releasing СБРОС abandons the count")
        << "1 2 S w1 D w0.3 D w0.3"
        << "0.30" << false << "3.00 кВ" << int(Control::StopwatchReset);
    // The reset ends the count for good: the discharge goes on to 0 V, but the stopwatch does not
    // start again until the next press.
    QTest::newRow("stopwatch reset while counting") << "1 2 S w1 D w0.3 0 w5"
                                                    << "0.00" << false << "0.0 В" << discharge;
    QTest::newRow("СЕТЬ1 off forgets the reading")
        << "1 2 S w1 D w5 1"
        << "0.00" << false << "0.0 В" << int(Control::Mains1);
    QTest::newRow("discharging an empty filter starts nothing")
        << "1 D w1"
        << "0.00" << false << "0.0 В" << discharge;
    // The first 0.2 s use up one time constant of the 4.269 needed. The other 3.269 pass at
    // position 3, whose full count is 2.00 s: about 1.53 s more, 1.73 s in all.
    QTest::newRow("S2 changed during the discharge") << "1 2 a S w1 D w0.2 c w5"
                                                     << "1.73" << false << "0.0 В" << discharge;
    // The supply is switched off before S3 closes, so the charge is only shared: 3000 V × 10 / (10
    // + 4.7) = 2041 V. With the supply on, the filter would be charged back to 3 kV.
    QTest::newRow("S3 on a charged Г filter shares the charge")
        << "1 S 2 w1 2 T w3"
        << "0.00" << false << "2.04 кВ" << discharge;
}

void TestBenchModel::controlSequences() {
    QFETCH(QString, operations);
    QFETCH(QString, stopwatch);
    QFETCH(bool, running);
    QFETCH(QString, voltmeter);
    QFETCH(int, suggested);
    BenchModel m;
    // Empty parts are skipped, so the first row's empty string runs no operation and checks the
    // model as constructed.
    for (const QString& op : operations.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (op.startsWith(QLatin1Char('w'))) {
            m.advance(op.mid(1).toDouble());
            continue;
        }
        if (op.startsWith(QLatin1Char('i'))) {
            // Idle time goes through its own call because no frames run in it; the rows with i3600
            // check that only a filter cut off from the supply loses charge.
            m.idle(op.mid(1).toDouble());
            continue;
        }
        static const QHash<QString, Control> controls{
            {QStringLiteral("1"), Control::Mains1},
            {QStringLiteral("2"), Control::Mains2},
            {QStringLiteral("S"), Control::S1},
            {QStringLiteral("T"), Control::S3},
            {QStringLiteral("a"), s2Position(1)},
            {QStringLiteral("b"), s2Position(2)},
            {QStringLiteral("c"), s2Position(3)},
            {QStringLiteral("D"), Control::Discharge},
            {QStringLiteral("0"), Control::StopwatchReset}};
        // An unknown letter has to stop the row here: the hash would return a default Control for
        // it, and the row would go on with the wrong operation.
        QVERIFY2(controls.contains(op), qPrintable(op));
        // The controls act as toggles, so a repeated letter undoes the first: "2 ... 2" switches
        // the supply on and off again.
        m.operate(controls.value(op));
    }
    QCOMPARE(m.stopwatchText(u'.'), stopwatch);
    QCOMPARE(m.stopwatchText(u','), QString(stopwatch).replace(u'.', u','));
    QCOMPARE(m.stopwatchRunning(), running);
    QCOMPARE(voltmeterReading(m.voltmeterVolts()), voltmeter);
    QCOMPARE(int(m.suggestedControl()), suggested);
}

void TestBenchModel::circuitSignalsFollowTheBench_data() {
    QTest::addColumn<bool>("mains2");
    QTest::addColumn<bool>("s1");
    QTest::addColumn<bool>("s3");
    QTest::addColumn<bool>("discharge");
    QTest::addColumn<double>("seconds"); // after СБРОС, or after the switches without it
    QTest::addColumn<QList<int>>("on");
    // Signals are stored as plain integers, a type that the table's QList<int> column can hold and
    // that the check can look up by index.
    const auto on = [](std::initializer_list<Signal> shown) {
        QList<int> list;
        for (const Signal s : shown)
            list.append(int(s));
        return list;
    };
    using enum Signal;
    QTest::newRow("power-on") << false << false << false << false << 0.0 << on({});
    QTest::newRow("СЕТЬ 2 alone") << true << false << false << false << 2.0 << on({Mains});
    QTest::newRow("S1 without the supply") << false << true << false << false << 2.0 << on({S1});
    QTest::newRow("S3 on an empty filter") << false << false << true << false << 2.0 << on({S3});
    QTest::newRow("Г filter charged") << true << true << false << false << 2.0
                                      << on({Mains, S1, ThroughS1, AfterS1, Input, Output});
    QTest::newRow("П filter charged") << true << true << true << false << 2.0
                                      << on({Mains, S1, S3, ThroughS1, AfterS1, Input, C1, Output});
    // Input is lit for the П filter's discharge below but not here: with S3 open, no charged input
    // capacitor holds that point up.
    QTest::newRow("Г filter discharging")
        << true << true << false << true << 0.0
        << on({Mains, S1, ThroughS1, AfterS1, Output, Discharge, DischargeLive, Flowing});
    QTest::newRow("П filter discharging")
        << true << true << true << true << 0.0
        << on({Mains, S1, S3, ThroughS1, AfterS1, Input, C1, Output, Discharge, DischargeLive,
               Flowing, ChokeFlowing});
    // After 300 s the filter is empty, so the output, the live discharge path and the current go
    // dark, while the supply's side up to S1 stays live and the latch stays down.
    QTest::newRow("Г filter discharged")
        << true << true << false << true << 300.0 << on({Mains, S1, ThroughS1, AfterS1, Discharge});
    QTest::newRow("СБРОС on an empty filter")
        << false << false << false << true << 0.0 << on({Discharge});
}

void TestBenchModel::circuitSignalsFollowTheBench() {
    QFETCH(bool, mains2);
    QFETCH(bool, s1);
    QFETCH(bool, s3);
    QFETCH(bool, discharge);
    QFETCH(double, seconds);
    QFETCH(QList<int>, on);
    BenchModel m;
    // СЕТЬ1 is never switched on, so every row also shows that the circuit's signals do not depend
    // on it.
    m.setMains2(mains2);
    m.setS3(s3);
    m.setS1(s1);
    if (discharge) {
        m.advance(2.0); // charged as far as the switches let it
        m.pressDischarge();
    }
    m.advance(seconds);
    const CircuitState state(m);
    // All signals are checked, not only the listed ones, so one that lights without being expected
    // fails too. A signal added before Count is taken as dark in every row that does not list it.
    for (int s = 0; s < int(Signal::Count); ++s)
        QVERIFY2(state[Signal(s)] == on.contains(s),
                 qPrintable(QStringLiteral("signal %1").arg(s)));
}

void TestBenchModel::shippedDescriptionIsTheDefault() {
    // The macro has to expand to a string literal, since it is joined to the file name at compile
    // time.
    QFile f(QStringLiteral(VLR16_DATA_DIR "/LR16ElRab.json"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const BenchDescription d = parseBenchDescription(f.readAll(), f.fileName());
    // The shipped file and the defaults in the code state the same bench twice; changing a value
    // in one place alone fails here. Other tests rely on this, as they use a default description
    // without reading the file.
    const BenchDescription def;
    QCOMPARE(d.supplyKilovolts, def.supplyKilovolts);
    QCOMPARE(d.permissibleVolts, def.permissibleVolts);
    QCOMPARE(d.outputMicrofarads, def.outputMicrofarads);
    QCOMPARE(d.inputMicrofarads, def.inputMicrofarads);
    QCOMPARE(d.chokeHenries, def.chokeHenries);
    QCOMPARE(d.chokeOhms, def.chokeOhms);
    QCOMPARE(d.resistorKiloohms, def.resistorKiloohms);
    QCOMPARE(d.leakSeconds, def.leakSeconds);
    QCOMPARE(capacitancePlate(d), QStringLiteral("Cф = 10 мкФ"));
    QCOMPARE(permissiblePlate(d), QStringLiteral("Uдоп = 42 В"));
}

void TestBenchModel::badDescriptionsAreRefusedWithReason_data() {
    QTest::addColumn<QByteArray>("from");
    QTest::addColumn<QByteArray>("to");
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing comma")
        << QByteArray("\"required_time_s\": 3,") << QByteArray("\"required_time_s\": 3")
        << "ошибка JSON в строке 5, столбце 3: unterminated object";
    // The outer brace is cut off, so the text ends with the plates' brace. Column 72 counts
    // characters: the eight Cyrillic letters before it take two bytes each, and a count in bytes
    // would give 80.
    QTest::newRow("truncated") << QByteArray("}\n}") << QByteArray("}")
                               << "ошибка JSON в строке 11, столбце 72";
    QTest::newRow("top level list")
        << validJson() << QByteArray("[1]") << "верхний уровень должен быть объектом JSON";
    QTest::newRow("text for a number")
        << QByteArray("\"supply_kV\": 3.0") << QByteArray("\"supply_kV\": \"3\"")
        << "«supply_kV» должно быть числом от 0.1 до 30";
    QTest::newRow("out of range") << QByteArray("\"choke_H\": 5") << QByteArray("\"choke_H\": 500")
                                  << "«choke_H» должно быть числом от 0.001 до 100 (сейчас 500)";
    QTest::newRow("huge number") << QByteArray("\"choke_H\": 5") << QByteArray("\"choke_H\": 1e999")
                                 << "ошибка JSON в строке 7, столбце 18: illegal number";
    QTest::newRow("missing key") << QByteArray("\"choke_H\": 5,") << QByteArray()
                                 << "нет ключа «choke_H»";
    // The edited object also lacks "choke_H", so this row requires the unknown key to be named
    // even though a known one is missing.
    QTest::newRow("unknown key") << QByteArray("\"choke_H\"") << QByteArray("\"choke_mH\"")
                                 << "неизвестный ключ «choke_mH»";
    // Both numbers are changed in one replacement: 0.1 kV is still within the supply's own range,
    // but it is 100 V, below the limit of 420 V, so the comparison between the two is what refuses
    // the file.
    QTest::newRow("limit above supply") << QByteArray("3.0,\n  \"permissible_V\": 42")
                                        << QByteArray("0.1,\n  \"permissible_V\": 420")
                                        << "«permissible_V» должно быть меньше напряжения питания";
    const QList<double> delivered = testing::deliveredResistors();
    QList<double> oneShort = delivered, oneMore = delivered, zeroSecond = delivered;
    oneShort.removeLast();
    oneMore << 10;
    zeroSecond[1] = 0;
    for (const auto& [name, resistors] :
         {std::pair{"one resistor short", oneShort}, std::pair{"one resistor more", oneMore}})
        QTest::newRow(name) << testing::resistorsJson(delivered)
                            << testing::resistorsJson(resistors)
                            << QStringLiteral("«s2_resistors_kOhm» должно быть списком из %1 чисел")
                                   .arg(kS2PositionCount);
    // The index in the message counts from 0, so the second resistor is [1].
    QTest::newRow("zero resistor")
        << testing::resistorsJson(delivered) << testing::resistorsJson(zeroSecond)
        << "«s2_resistors_kOhm[1]» должно быть числом от 0.1 до 10000";
    QTest::newRow("empty plate") << QByteArray("\"Cф = 10 мкФ\"") << QByteArray("\"\"")
                                 << "«plates.capacitance» должно быть текстом от 1 до 40 символов";
    QTest::newRow("control character in a plate")
        << QByteArray("\"Uдоп = 42 В\"") << QByteArray("\"U\\u0007\"")
        << "«plates.permissible» должно быть текстом от 1 до 40 символов без управляющих";
    // QJsonDocument would keep the last of two equal keys; they are refused, by name and place.
    QTest::newRow("repeated key") << QByteArray("\"choke_H\": 5,")
                                  << QByteArray("\"choke_H\": 5, \"choke_H\": 50,")
                                  << "ключ «choke_H» повторяется в строке 7, столбце 17";
    // The escape stands for the underscore, so the keys differ as bytes and are equal once
    // decoded; the comparison has to use decoded keys.
    QTest::newRow("repeated key written with an escape")
        << QByteArray("\"choke_H\": 5,") << QByteArray("\"choke_H\": 5, \"choke\\u005fH\": 50,")
        << "ключ «choke_H» повторяется в строке 7, столбце 17";
    QTest::newRow("repeated plate")
        << QByteArray("\"permissible\": \"Uдоп = 42 В\"")
        << QByteArray("\"permissible\": \"Uдоп = 42 В\", \"permissible\": \"x\"")
        << "ключ «plates.permissible» повторяется в строке 11";
    // A key quoted in a message is cut short, so that the error box stays a box.
    QTest::newRow("long unknown key")
        << QByteArray("\"choke_H\"") << QByteArray("\"") + QByteArray(5000, 'k') + "\""
        << "неизвестный ключ «" + QString(39, u'k') + QChar(0x2026) + "»";
    QTest::newRow("plates not an object")
        << QByteArray("\"plates\": {") << QByteArray("\"plates\": [{") << "ошибка JSON";
}

void TestBenchModel::badDescriptionsAreRefusedWithReason() {
    QFETCH(QByteArray, from);
    QFETCH(QByteArray, to);
    QFETCH(QString, reason);
    QByteArray json = validJson();
    // Replacing a pattern that is not there changes nothing, and the row would then only report
    // "accepted"; this shows that the pattern no longer matches validJson().
    QVERIFY(json.contains(from));
    json.replace(from, to);
    try {
        parseBenchDescription(json, QStringLiteral("/data/LR16ElRab.json"));
        QFAIL("accepted");
    } catch (const Failure& e) {
        // The message has to begin with the file's path as the platform writes it, with
        // backslashes on Windows, so that the user can tell which file to correct.
        QVERIFY2(e.message().startsWith(
                     QStringLiteral("Описание стенда «%1»: ")
                         .arg(QDir::toNativeSeparators(QStringLiteral("/data/LR16ElRab.json")))),
                 qPrintable(e.message()));
        QVERIFY2(e.message().contains(reason), qPrintable(e.message()));
    }
}

// The plates are written from the values they name, in files of either format: a teacher's
// edited value never meets a plate that says otherwise.
void TestBenchModel::platesFollowTheValues_data() {
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("capacitance");
    QTest::addColumn<QString>("permissible");
    QByteArray current = validJson();
    current.replace("  \"required_time_s\": 3,\n", "");
    current.replace(",\n  \"plates\": {\"capacitance\": \"Cф = 10 мкФ\", \"permissible\": "
                    "\"Uдоп = 42 В\"}",
                    "");
    // The two removals do nothing if validJson() is worded differently, and the row would then
    // test the earlier format under the wrong name.
    QVERIFY(!current.contains("plates") && !current.contains("required"));
    QTest::newRow("current format") << current << "Cф = 10 мкФ"
                                    << "Uдоп = 42 В";
    QByteArray edited = current;
    edited.replace("\"output_capacitor_uF\": 10", "\"output_capacitor_uF\": 4.7");
    edited.replace("\"permissible_V\": 42", "\"permissible_V\": 36");
    QTest::newRow("edited values") << edited << "Cф = 4.7 мкФ"
                                   << "Uдоп = 36 В";
    QByteArray earlier = validJson();
    // The value becomes 22 while the stored plate still says 10 мкФ; the expected plate follows
    // the value.
    earlier.replace("\"output_capacitor_uF\": 10", "\"output_capacitor_uF\": 22");
    QTest::newRow("earlier format with a plate text that disagrees") << earlier << "Cф = 22 мкФ"
                                                                     << "Uдоп = 42 В";
}

void TestBenchModel::platesFollowTheValues() {
    QFETCH(QByteArray, json);
    QFETCH(QString, capacitance);
    QFETCH(QString, permissible);
    const BenchDescription d = parseBenchDescription(json, QStringLiteral("LR16ElRab.json"));
    QCOMPARE(capacitancePlate(d), capacitance);
    QCOMPARE(permissiblePlate(d), permissible);
}

void TestBenchModel::missingFileNamesTheFile() {
    try {
        loadBenchDescription(QStringLiteral("/nonexistent/LR16ElRab.json"));
        QFAIL("accepted");
    } catch (const Failure& e) {
        QVERIFY2(e.message().contains(QStringLiteral("LR16ElRab.json")), qPrintable(e.message()));
    }
}

void TestBenchModel::anyPrintableTextOnAPlate_data() {
    QTest::addColumn<QString>("plate");
    QTest::newRow("emoji") << QString::fromUtf8("Cф = 10 мкФ \xE2\x9A\xA1\xF0\x9F\x98\x80");
    QTest::newRow("emoji sequence")
        << QString::fromUtf8("\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x94\xAC");
    // Each character lies outside the 16-bit range and takes two QChars, so the text has 80 of
    // them. It is accepted only if the limit of 40 counts whole characters.
    QTest::newRow("40 characters of two halves")
        << QString::fromUtf8("\xF0\x9F\x98\x80").repeated(40);
}
void TestBenchModel::anyPrintableTextOnAPlate() {
    QFETCH(QString, plate);
    QByteArray json = validJson();
    // The text goes in as raw UTF-8 without JSON escaping, so a row's text must not contain a
    // quote or a backslash.
    json.replace(QByteArray("\"Cф = 10 мкФ\""), '"' + plate.toUtf8() + '"');
    // An earlier file's plate text may hold any printable text: the file is read, not refused,
    // and the plate is written from the value as always.
    const BenchDescription d = parseBenchDescription(json, QStringLiteral("LR16ElRab.json"));
    QCOMPARE(capacitancePlate(d), QStringLiteral("Cф = 10 мкФ"));
}

// The model and the loader need no window, so the program runs with a core application only and
// works without a display.
QTEST_GUILESS_MAIN(TestBenchModel)
#include "tst_benchmodel.moc"
