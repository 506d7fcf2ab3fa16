#include "bench/benchscene.h"

#include "entry/logic/measurement.h"

#include <QCoreApplication>
#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <bit>

namespace vlr16::bench {

namespace {

const QRectF kUniversalBlock{168, 143, 214, 196};
const QRectF kBench{392, 143, 380, 196};
const QRectF kSchematic{168, 347, 604, 134};
const QRectF kCapacitancePlate{168, 489, 296, 40};
const QRectF kPermissiblePlate{476, 489, 296, 40};
const QRectF kStopwatch{182, 170, 186, 58};
const QRectF kVoltmeter{498, 166, 168, 62};

const QColor kPanel{214, 218, 222};
const QColor kPanelEdge{96, 104, 112};
const QColor kInk{24, 28, 36};
const QColor kLive{220, 30, 30};
const QColor kDead{120, 124, 130};
const QColor kCurrent{255, 140, 0};
const QColor kLampOn{40, 220, 60};
const QColor kLampOff{50, 70, 50};
const QColor kDigits{255, 60, 40};

QFont font(int pixels, bool bold = true, bool mono = false) {
    QFont f(mono ? QStringLiteral("DejaVu Sans Mono") : QStringLiteral("DejaVu Sans"));
    f.setPixelSize(pixels);
    f.setBold(bold);
    f.setStyleHint(mono ? QFont::Monospace : QFont::SansSerif);
    return f;
}

void panel(QPainter& p, const QRectF& r, const QString& title) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, kPanel.lighter(108));
    g.setColorAt(1, kPanel.darker(106));
    p.setPen(QPen(kPanelEdge, 2));
    p.setBrush(g);
    p.drawRoundedRect(r, 6, 6);
    if (!title.isEmpty()) {
        p.setPen(kInk);
        p.setFont(font(11));
        p.drawText(QRectF(r.left(), r.top() + 3, r.width(), 14), Qt::AlignCenter, title);
    }
}

// The face of a digital display: the only part of the picture that changes from frame to
// frame while the bench animates.
void displayFace(QPainter& p, const QRectF& r, const QString& text, bool lit) {
    p.setPen(QPen(QColor(60, 60, 60), 2));
    p.setBrush(QColor(18, 18, 18));
    p.drawRoundedRect(r, 4, 4);
    if (lit) {
        p.setPen(kDigits);
        p.setFont(font(int(r.height() * 0.55), true, true));
        p.drawText(r.adjusted(6, 0, -6, 0), Qt::AlignRight | Qt::AlignVCenter, text);
    }
}

void displayCaption(QPainter& p, const QRectF& r, const QString& caption) {
    p.setPen(kInk);
    p.setFont(font(10));
    p.drawText(QRectF(r.left(), r.bottom() + 1, r.width(), 13), Qt::AlignCenter, caption);
}

void lamp(QPainter& p, QPointF c, bool on) {
    p.setPen(QPen(QColor(30, 30, 30), 1));
    p.setBrush(on ? kLampOn : kLampOff);
    p.drawEllipse(c, 5, 5);
}

void rocker(QPainter& p, const QRectF& r, const QString& label, bool on) {
    p.setPen(QPen(kPanelEdge, 1.5));
    p.setBrush(on ? QColor(70, 70, 78) : QColor(40, 40, 46));
    p.drawRoundedRect(r.adjusted(0, 0, 0, -14), 4, 4);
    p.setPen(Qt::white);
    p.setFont(font(12));
    p.drawText(r.adjusted(0, 0, -14, -14), Qt::AlignCenter,
               on ? QStringLiteral("I") : QStringLiteral("O"));
    lamp(p, QPointF(r.right() - 10, r.top() + 10), on);
    p.setPen(kInk);
    p.setFont(font(10));
    p.drawText(QRectF(r.left() - 6, r.bottom() - 13, r.width() + 12, 13), Qt::AlignCenter, label);
}

void lever(QPainter& p, const QRectF& r, const QString& label, bool on, const BenchWords& words) {
    const QRectF base(r.center().x() - 12, r.top() + 18, 24, 24);
    p.setPen(QPen(kPanelEdge, 1.5));
    p.setBrush(QColor(170, 170, 176));
    p.drawEllipse(base);
    const QPointF pivot = base.center();
    const QPointF tip = pivot + QPointF(0, on ? -17 : 17);
    p.setPen(QPen(QColor(40, 40, 40), 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(pivot, tip);
    p.setPen(kInk);
    p.setFont(font(11));
    p.drawText(QRectF(r.left(), r.top(), r.width(), 14), Qt::AlignCenter, label);
    p.setFont(font(9, false));
    p.drawText(QRectF(r.left(), r.bottom() - 12, r.width(), 12), Qt::AlignCenter,
               on ? words.leverOn : words.leverOff);
}

void pushButton(QPainter& p, const QRectF& r, const QString& label, const QColor& face, bool down,
                const QColor& text = Qt::white) {
    const QRectF f = down ? r.adjusted(2, 2, -1, -1) : r;
    QRadialGradient g(f.center() - QPointF(f.width() / 6, f.height() / 6), f.width() * 0.7);
    g.setColorAt(0, face.lighter(down ? 105 : 135));
    g.setColorAt(1, face.darker(down ? 130 : 110));
    p.setPen(QPen(face.darker(170), 2));
    p.setBrush(g);
    p.drawRoundedRect(f, 8, 8);
    p.setPen(text);
    p.setFont(font(11));
    p.drawText(f, Qt::AlignCenter, label);
}

void selector(QPainter& p, const BenchModel& m, const BenchWords& words) {
    p.setPen(kInk);
    p.setFont(font(11));
    p.drawText(QRectF(552, 256, 140, 14), Qt::AlignCenter, QStringLiteral("S2"));
    for (int i = 1; i <= 3; ++i) {
        const QRectF r = placeOf(Control(int(Control::S2Position1) + i - 1));
        const bool on = m.s2() == i;
        p.setPen(QPen(kPanelEdge, 1.5));
        p.setBrush(on ? QColor(255, 236, 140) : QColor(236, 236, 240));
        p.drawRoundedRect(r.adjusted(2, 0, -2, -14), 4, 4);
        p.setPen(kInk);
        p.setFont(font(14));
        p.drawText(r.adjusted(2, 0, -2, -14), Qt::AlignCenter, QString::number(i));
        p.setFont(font(9, false));
        p.drawText(
            QRectF(r.left() - 4, r.bottom() - 13, r.width() + 8, 13), Qt::AlignCenter,
            benchNumber(m.description().resistorKiloohms[std::size_t(i - 1)], 'g', 4, words) +
                u' ' + words.kiloohm);
    }
}

// One wire of the schematic: live (red) while it carries a voltage above Uдоп, dead (grey)
// otherwise; thick orange while the discharge current flows in it.
void wire(QPainter& p, QPointF a, QPointF b, bool live, bool current) {
    p.setPen(QPen(current ? kCurrent : (live ? kLive : kDead), current ? 3.5 : 2.0, Qt::SolidLine,
                  Qt::RoundCap));
    p.drawLine(a, b);
}

void capacitor(QPainter& p, double x, double top, double bottom, bool live, const QString& name) {
    const double mid = (top + bottom) / 2;
    wire(p, {x, top}, {x, mid - 4}, live, false);
    wire(p, {x, mid + 4}, {x, bottom}, false, false);
    p.setPen(QPen(live ? kLive : kInk, 3));
    p.drawLine(QPointF(x - 12, mid - 4), QPointF(x + 12, mid - 4));
    p.setPen(QPen(kInk, 3));
    p.drawLine(QPointF(x - 12, mid + 4), QPointF(x + 12, mid + 4));
    p.setFont(font(10));
    p.drawText(QRectF(x + 14, mid - 16, 30, 14), Qt::AlignLeft, name);
}

void contact(QPainter& p, QPointF a, QPointF b, bool closed, bool live, bool current,
             const QString& name) {
    p.setPen(QPen(kInk, 1));
    p.setBrush(Qt::white);
    p.drawEllipse(a, 2.5, 2.5);
    p.drawEllipse(b, 2.5, 2.5);
    const QPointF end = closed ? b : b + QPointF(-(b - a).y() * 0 - 4, -12);
    wire(p, a, end, live, current);
    p.setPen(kInk);
    p.setFont(font(10));
    p.drawText(QRectF((a.x() + b.x()) / 2 - 20, a.y() - 28, 40, 13),
               Qt::AlignCenter | Qt::TextDontClip, name);
}

void schematic(QPainter& p, const BenchModel& m, const BenchWords& words) {
    const BenchDescription& d = m.description();
    panel(p, kSchematic, {});
    p.save();
    p.setBrush(QColor(250, 250, 246));
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(kSchematic.adjusted(4, 4, -4, -4), 4, 4);
    p.restore();
    const double top = 386, bottom = 462;
    const double limit = d.permissibleVolts;
    const bool rectifierLive = m.mains2();
    const bool inputLive =
        m.s3() ? m.inputVolts() > limit : m.supplyConnected() && m.outputVolts() > limit;
    const bool outputLive = m.outputVolts() > limit;
    const bool flowing = m.resistorConnected() && m.isMoving();
    const bool chokeFlowing = flowing && m.s3();

    // Rectifier.
    const QRectF rect(180, 396, 54, 50);
    p.setPen(QPen(rectifierLive ? kLive : kInk, 1.5));
    p.setBrush(Qt::white);
    p.drawRect(rect);
    p.setFont(font(12));
    p.drawText(rect.adjusted(0, 2, 0, -24), Qt::AlignCenter, QStringLiteral("≈"));
    p.drawText(rect.adjusted(0, 22, 0, 0), Qt::AlignCenter, QStringLiteral("="));
    p.drawLine(rect.bottomLeft(), rect.topRight());
    p.setFont(font(9, false));
    p.setPen(kInk);
    p.drawText(QRectF(176, 448, 64, 12), Qt::AlignCenter,
               benchNumber(d.supplyKilovolts, 'g', 3, words) + u' ' + words.kilovolt);
    wire(p, {207, 396}, {207, top}, rectifierLive, false);
    wire(p, {207, top}, {250, top}, rectifierLive, false);
    wire(p, {207, 446}, {207, bottom}, false, false);
    // S1.
    contact(p, {250, top}, {280, top}, m.s1(), rectifierLive && m.s1(), false,
            QStringLiteral("S1"));
    wire(p, {280, top}, {330, top}, inputLive || (rectifierLive && m.s1()), chokeFlowing);
    // C1 through S3.
    contact(p, {310, top}, {310, top + 26}, m.s3(), inputLive, false, QString());
    p.setPen(kInk);
    p.setFont(font(10));
    p.drawText(QRectF(284, top + 4, 22, 13), Qt::AlignLeft, QStringLiteral("S3"));
    capacitor(p, 310, top + 26, bottom, m.s3() && m.inputVolts() > limit, QStringLiteral("C1"));
    // The choke.
    QPainterPath coil;
    coil.moveTo(334, top);
    for (int i = 0; i < 4; ++i)
        coil.arcTo(QRectF(334 + i * 16, top - 8, 16, 16), 180, -180);
    p.setPen(QPen(chokeFlowing ? kCurrent : (outputLive || inputLive ? kLive : kInk), 2.5));
    p.setBrush(Qt::NoBrush);
    wire(p, {330, top}, {334, top}, inputLive, chokeFlowing);
    p.drawPath(coil);
    p.setPen(kInk);
    p.drawText(QRectF(350, top - 26, 40, 13), Qt::AlignCenter, QStringLiteral("L"));
    wire(p, {398, top}, {540, top}, outputLive, flowing);
    // The output capacitor and the voltmeter.
    capacitor(p, 430, top, bottom, outputLive, QStringLiteral("C"));
    wire(p, {492, top}, {492, top + 24}, outputLive, false);
    wire(p, {492, bottom - 24}, {492, bottom}, false, false);
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(492, (top + bottom) / 2), 14, 14);
    p.setFont(font(13));
    p.drawText(QRectF(478, (top + bottom) / 2 - 10, 28, 20), Qt::AlignCenter, QStringLiteral("V"));
    // СБРОС and S2 with the three resistors.
    contact(p, {540, top}, {574, top}, m.resistorConnected(), outputLive, flowing, words.discharge);
    wire(p, {574, top}, {600, top}, m.resistorConnected() && outputLive, flowing);
    for (int i = 1; i <= 3; ++i) {
        const double x = 610 + (i - 1) * 56;
        const bool chosen = m.s2() == i;
        p.setPen(QPen(kInk, 1));
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(x, top + 14), 2.5, 2.5);
        const bool rLive = chosen && m.resistorConnected() && outputLive;
        const bool rFlow = chosen && flowing;
        wire(p, {x, top + 14}, {x, top + 24}, rLive, rFlow);
        p.setPen(QPen(rFlow ? kCurrent : (rLive ? kLive : kInk), 2));
        p.setBrush(chosen ? QColor(255, 244, 200) : Qt::white);
        p.drawRect(QRectF(x - 7, top + 24, 14, 34));
        wire(p, {x, top + 58}, {x, bottom}, false, rFlow);
        p.setPen(kInk);
        p.setFont(font(10));
        p.drawText(QRectF(x + 9, top + 28, 34, 13), Qt::AlignLeft, QStringLiteral("R%1").arg(i));
    }
    const double chosenX = 610 + (m.s2() - 1) * 56;
    wire(p, {600, top}, {chosenX, top + 14}, m.resistorConnected() && outputLive, flowing);
    p.setPen(kInk);
    p.setFont(font(10));
    p.drawText(QRectF(592, top - 28, 30, 13), Qt::AlignCenter, QStringLiteral("S2"));
    const double returnFrom = m.s3() ? 310 : 430;
    wire(p, {207, bottom}, {returnFrom, bottom}, false, false);
    wire(p, {returnFrom, bottom}, {722, bottom}, false, flowing);
}

void plate(QPainter& p, const QRectF& r, const QString& text) {
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, QColor(236, 238, 240));
    g.setColorAt(0.5, QColor(196, 200, 206));
    g.setColorAt(1, QColor(226, 228, 232));
    p.setPen(QPen(QColor(110, 114, 120), 1.5));
    p.setBrush(g);
    p.drawRoundedRect(r, 3, 3);
    p.setBrush(QColor(120, 120, 124));
    p.setPen(Qt::NoPen);
    for (QPointF c : {r.topLeft() + QPointF(7, 7), r.topRight() + QPointF(-7, 7),
                      r.bottomLeft() + QPointF(7, -7), r.bottomRight() + QPointF(-7, -7)})
        p.drawEllipse(c, 2, 2);
    p.setPen(kInk);
    p.setFont(font(17));
    p.drawText(r, Qt::AlignCenter, text);
}

void glow(QPainter& p, const QRectF& r) {
    p.setPen(QPen(QColor(255, 210, 0), 4));
    p.setBrush(QColor(255, 230, 0, 60));
    p.drawRoundedRect(r.adjusted(-5, -5, 5, 5), 8, 8);
}

} // namespace

static void paintStatic(QPainter& p, const BenchModel& m, const FrameOptions& o);

const std::vector<ControlPlace>& controlPlaces() {
    static const std::vector<ControlPlace> places{
        {Control::Mains1, {186, 256, 76, 62}, QT_TRANSLATE_NOOP("Bench", "СЕТЬ 1"), true},
        {Control::StopwatchReset,
         {296, 256, 64, 50},
         QT_TRANSLATE_NOOP("Bench", "Сброс секундомера"),
         false},
        {Control::Mains2, {404, 166, 76, 62}, QT_TRANSLATE_NOOP("Bench", "СЕТЬ 2"), true},
        {Control::S1, {404, 256, 60, 74}, "S1", true},
        {Control::S3, {474, 256, 60, 74}, "S3", true},
        {Control::S2Position1,
         {552, 274, 44, 58},
         QT_TRANSLATE_NOOP("Bench", "S2 положение 1"),
         true},
        {s2Position(2), {598, 274, 44, 58}, QT_TRANSLATE_NOOP("Bench", "S2 положение 2"), true},
        {s2Position(3), {644, 274, 44, 58}, QT_TRANSLATE_NOOP("Bench", "S2 положение 3"), true},
        {Control::Discharge, {680, 166, 80, 62}, QT_TRANSLATE_NOOP("Bench", "СБРОС"), true},
    };
    return places;
}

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

QString controlName(const ControlPlace& place) {
    return QCoreApplication::translate("Bench", place.name);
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

QRectF placeOf(Control control) {
    for (const ControlPlace& c : controlPlaces())
        if (c.control == control)
            return c.rect;
    return {};
}

QRectF stopwatchPlace() {
    return kStopwatch;
}
QRectF voltmeterPlace() {
    return kVoltmeter;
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

    schematic(p, m, words);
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
