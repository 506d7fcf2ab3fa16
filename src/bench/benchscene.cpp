#include "bench/benchscene.h"

#include "bench/benchdrawing.h"
#include "bench/schematicpainter.h"
#include "entry/logic/measurement.h"

#include <QCoreApplication>
#include <QPainter>

#include <algorithm>
#include <bit>

namespace vlr16::bench {

namespace {

void selector(QPainter& p, const BenchModel& m, const BenchWords& words) {
    p.setPen(kInk);
    p.setFont(font(11));
    p.drawText(kS2Caption, Qt::AlignCenter, QStringLiteral("S2"));
    for (const S2Place& s : kS2Places) {
        const QRectF& r = s.button;
        const bool on = m.s2() == s.position;
        p.setPen(QPen(kPanelEdge, 1.5));
        p.setBrush(on ? QColor(255, 236, 140) : QColor(236, 236, 240));
        p.drawRoundedRect(r.adjusted(2, 0, -2, -14), 4, 4);
        p.setPen(kInk);
        p.setFont(font(14));
        p.drawText(r.adjusted(2, 0, -2, -14), Qt::AlignCenter, QString::number(s.position));
        p.setFont(font(9, false));
        const double kiloohms = m.description().resistorKiloohms[std::size_t(s.position - 1)];
        p.drawText(QRectF(r.left() - 4, r.bottom() - 13, r.width() + 8, 13), Qt::AlignCenter,
                   benchNumber(kiloohms, 'g', 4, words) + u' ' + words.kiloohm);
    }
}

} // namespace

static void paintStatic(QPainter& p, const BenchModel& m, const FrameOptions& o);

BenchWords benchWords() {
    const auto word = [](const char* source) {
        return QCoreApplication::translate("Bench", source);
    };
    return {word(QT_TRANSLATE_NOOP("Bench", "БЛОК УНИВЕРСАЛЬНЫЙ")),
            word(QT_TRANSLATE_NOOP("Bench", "СЕКУНДОМЕР, с")),
            word(QT_TRANSLATE_NOOP("Bench", "сброс")),
            word(QT_TRANSLATE_NOOP("Bench", "СТЕНД")),
            word(QT_TRANSLATE_NOOP("Bench", "ВОЛЬТМЕТР")),
            word(QT_TRANSLATE_NOOP("Bench", "СБРОС")),
            word(QT_TRANSLATE_NOOP("Bench", "СЕТЬ 1")),
            word(QT_TRANSLATE_NOOP("Bench", "СЕТЬ 2")),
            word(QT_TRANSLATE_NOOP("Bench", "вкл")),
            word(QT_TRANSLATE_NOOP("Bench", "откл")),
            word(QT_TRANSLATE_NOOP("Bench", "Секундомер")),
            word(QT_TRANSLATE_NOOP("Bench", "Вольтметр")),
            word(QT_TRANSLATE_NOOP("Bench", "выключен")),
            word(QT_TRANSLATE_NOOP("Bench", "Лабораторный стенд")),
            word(QT_TRANSLATE_NOOP("Bench", "В")),
            word(QT_TRANSLATE_NOOP("Bench", "кВ")),
            word(QT_TRANSLATE_NOOP("Bench", "кОм")),
            word(QT_TRANSLATE_NOOP("Bench", "с")),
            word(QT_TRANSLATE_NOOP("Bench", "Cф = %1 мкФ")),
            word(QT_TRANSLATE_NOOP("Bench", "Uдоп = %1 В")),
            systemDecimalSeparator()};
}

QString benchNumber(double value, char format, int precision, const BenchWords& words) {
    return QString::number(value, format, precision).replace(u'.', words.decimalSeparator);
}

QString voltmeterText(double volts, const BenchWords& words) {
    const double v = std::max(0.0, volts);
    if (v >= 999.5)
        return benchNumber(v / 1000.0, 'f', 2, words) + u' ' + words.kilovolt;
    return benchNumber(v, 'f', v >= 99.95 ? 0 : 1, words) + u' ' + words.volt;
}

QTransform showAll(const QRectF& stage, const QRectF& area) {
    if (stage.isEmpty() || area.isEmpty())
        return {};
    const double s = std::min(area.width() / stage.width(), area.height() / stage.height());
    const double dx = area.left() + (area.width() - stage.width() * s) / 2 - stage.left() * s;
    const double dy = area.top() + (area.height() - stage.height() * s) / 2 - stage.top() * s;
    return QTransform(s, 0, 0, s, dx, dy);
}

quint64 staticKey(const BenchModel& m, const FrameOptions& o) {
    constexpr int positionBits = int(std::bit_width(unsigned(kS2PositionCount)));
    constexpr int controlBits = int(std::bit_width(unsigned(Control::Discharge)));
    const double limit = m.description().permissibleVolts;
    quint64 k = 0;
    auto put = [&k](quint64 value, int bits) { k = (k << bits) | value; };
    put(m.mains1(), 1);
    put(m.mains2(), 1);
    put(m.s1(), 1);
    put(m.s3(), 1);
    put(quint64(m.s2()), positionBits);
    put(m.dischargeLatched(), 1);
    put(m.supplyConnected(), 1);
    put(m.outputVolts() > limit, 1);
    put(m.inputVolts() > limit, 1);
    put(m.isMoving(), 1);
    put(quint64(o.suggested), controlBits);
    put(quint64(o.focused), controlBits);
    put(quint64(o.pressed), controlBits);
    return k;
}

void paintBench(QPainter& p, const BenchModel& m, const FrameOptions& o, Layers layers) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    if (layers & Layer::Static)
        paintStatic(p, m, o);
    if (layers & Layer::Readouts) {
        const BenchWords fallback = o.words ? BenchWords() : benchWords();
        const BenchWords& words = o.words ? *o.words : fallback;
        displayFace(p, kStopwatch, m.stopwatchText(words.decimalSeparator), m.stopwatchLit());
        displayFace(p, kVoltmeter, voltmeterText(m.voltmeterVolts(), words), true);
    }
}

static void paintStatic(QPainter& p, const BenchModel& m, const FrameOptions& o) {
    const BenchWords fallback = o.words ? BenchWords() : benchWords();
    const BenchWords& words = o.words ? *o.words : fallback;
    panel(p, kUniversalBlock, words.universalBlock);
    displayCaption(p, kStopwatch, words.stopwatchCaption);
    rocker(p, placeOf(Control::Mains1), words.mains1, m.mains1());
    pushButton(p, placeOf(Control::StopwatchReset).adjusted(6, 0, -6, -14), QStringLiteral("0"),
               QColor(40, 40, 46), o.pressed == Control::StopwatchReset);
    p.setPen(kInk);
    p.setFont(font(10));
    {
        const QRectF r = placeOf(Control::StopwatchReset);
        p.drawText(QRectF(r.left() - 16, r.bottom() - 13, r.width() + 32, 13), Qt::AlignCenter,
                   words.stopwatchReset);
    }

    panel(p, kBench, words.stand);
    rocker(p, placeOf(Control::Mains2), words.mains2, m.mains2());
    displayCaption(p, kVoltmeter, words.voltmeterCaption);
    {
        const QRectF r = placeOf(Control::Discharge);
        pushButton(p, r.adjusted(0, 0, 0, -14), words.discharge, QColor(200, 30, 30),
                   m.dischargeLatched());
        lamp(p, QPointF(r.center().x(), r.bottom() - 6), m.dischargeLatched());
    }
    lever(p, placeOf(Control::S1), QStringLiteral("S1 Г"), m.s1(), words);
    lever(p, placeOf(Control::S3), QStringLiteral("S3 П"), m.s3(), words);
    selector(p, m, words);

    paintSchematic(p, m, words);
    const BenchDescription& d = m.description();
    plate(p, kCapacitancePlate,
          words.capacitancePlate.arg(benchNumber(d.outputMicrofarads, 'g', 6, words)));
    plate(p, kPermissiblePlate,
          words.permissiblePlate.arg(benchNumber(d.permissibleVolts, 'g', 6, words)));

    if (o.suggested != Control::None)
        glow(p, placeOf(o.suggested));
    if (o.focused != Control::None) {
        p.setPen(QPen(QColor(0, 0, 255), 2, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(placeOf(o.focused).adjusted(-3, -3, 3, 3), 5, 5);
    }
}

} // namespace vlr16::bench
