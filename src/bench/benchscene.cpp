#include "bench/benchscene.h"

#include "entry/logic/measurement.h"

#include <QCoreApplication>
#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <bit>
#include <iterator>
#include <variant>

namespace vlr16::bench {

namespace {

// The stage: the universal block and the bench above the schematic and the two plates.
constexpr QRectF kUniversalBlock{168, 143, 214, 196};
constexpr QRectF kBench{392, 143, 380, 196};
constexpr QRectF kSchematic{168, 347, 604, 134};
constexpr QRectF kCapacitancePlate{168, 489, 296, 40};
constexpr QRectF kPermissiblePlate{476, 489, 296, 40};
constexpr QRectF kStopwatch{182, 170, 186, 58};
constexpr QRectF kVoltmeter{498, 166, 168, 62};

// The controls by what they do, but for the positions of S2, which are laid out below.
constexpr ControlPlace kControls[] = {
    {Control::Mains1, {186, 256, 76, 62}, QT_TRANSLATE_NOOP("Bench", "СЕТЬ 1"), true},
    {Control::StopwatchReset,
     {296, 256, 64, 50},
     QT_TRANSLATE_NOOP("Bench", "Сброс секундомера"),
     false},
    {Control::Mains2, {404, 166, 76, 62}, QT_TRANSLATE_NOOP("Bench", "СЕТЬ 2"), true},
    {Control::S1, {404, 256, 60, 74}, "S1", true},
    {Control::S3, {474, 256, 60, 74}, "S3", true},
    {Control::Discharge, {680, 166, 80, 62}, QT_TRANSLATE_NOOP("Bench", "СБРОС"), true},
};

// The switch S2 under its caption: a button per position in a row, each with the value of its
// resistor under it; in the schematic, a resistor per position in a row. Each row goes right
// from its first place by its pitch.
constexpr QRectF kS2Caption{552, 256, 140, 14};
constexpr QRectF kS2FirstButton{552, 274, 44, 58};
constexpr double kS2ButtonPitch = 46;
constexpr double kS2FirstResistorX = 610; // the resistor's axis
constexpr double kS2ResistorPitch = 56;
constexpr const char* kS2PositionName = QT_TRANSLATE_NOOP("Bench", "S2 положение %1");

struct S2Place {
    int position = 0; // 1..kS2PositionCount
    QRectF button;
    double resistorX = 0;
};

constexpr std::array<S2Place, kS2PositionCount> kS2Places = [] {
    std::array<S2Place, kS2PositionCount> places{};
    for (int i = 0; i < kS2PositionCount; ++i)
        places[std::size_t(i)] = {i + 1, kS2FirstButton.translated(i * kS2ButtonPitch, 0),
                                  kS2FirstResistorX + i * kS2ResistorPitch};
    return places;
}();

const S2Place& s2Place(int position) {
    return kS2Places[std::size_t(position - 1)];
}

// The schematic's rails: the top one from the rectifier's output, the bottom one its return.
constexpr double kTop = 386;
constexpr double kBottom = 462;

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

// One wire of the schematic: live (red) while it carries a voltage above Uдоп, dead (grey)
// otherwise; thick orange while the discharge current flows in it.
QPen wirePen(bool live, bool current) {
    return QPen(current ? kCurrent : (live ? kLive : kDead), current ? 3.5 : 2.0, Qt::SolidLine,
                Qt::RoundCap);
}

void wire(QPainter& p, QPointF a, QPointF b, bool live, bool current) {
    p.setPen(wirePen(live, current));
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
    const QPointF end = closed ? b : b + QPointF(-4, -12);
    wire(p, a, end, live, current);
    p.setPen(kInk);
    p.setFont(font(10));
    p.drawText(QRectF((a.x() + b.x()) / 2 - 20, a.y() - 28, 40, 13),
               Qt::AlignCenter | Qt::TextDontClip, name);
}

// A resistor of S2 hanging from its contact, where the blade touches it when chosen.
void resistor(QPainter& p, double x, int position, bool chosen, bool live, bool current) {
    p.setPen(QPen(kInk, 1));
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(x, kTop + 14), 2.5, 2.5);
    wire(p, {x, kTop + 14}, {x, kTop + 24}, live, current);
    p.setPen(QPen(current ? kCurrent : (live ? kLive : kInk), 2));
    p.setBrush(chosen ? QColor(255, 244, 200) : Qt::white);
    p.drawRect(QRectF(x - 7, kTop + 24, 14, 34));
    wire(p, {x, kTop + 58}, {x, kBottom}, false, current);
    p.setPen(kInk);
    p.setFont(font(10));
    p.drawText(QRectF(x + 9, kTop + 28, 34, 13), Qt::AlignLeft,
               QStringLiteral("R%1").arg(position));
}

// What the schematic shows of the bench's state: which parts are live (above Uдоп), which
// carry the discharge current, which contacts are closed.
enum class Signal {
    Never,
    Mains,         // СЕТЬ 2 is on: the rectifier gives its voltage
    S1,            // S1 closed
    S3,            // S3 closed
    ThroughS1,     // the rectifier's voltage through S1
    AfterS1,       // that, or the filter's input
    Input,         // the filter's input: C1 with S3, else the output while charging
    C1,            // C1, connected by S3
    Output,        // the output capacitor
    Discharge,     // СБРОС latched
    DischargeLive, // СБРОС latched across a live output
    Flowing,       // the discharge current
    ChokeFlowing,  // the discharge current through the choke (the П filter)
    Count
};

// The signals in one state of the bench.
class CircuitState {
public:
    explicit CircuitState(const BenchModel& m) {
        const double limit = m.description().permissibleVolts;
        const bool output = m.outputVolts() > limit;
        const bool input = m.s3() ? m.inputVolts() > limit : m.supplyConnected() && output;
        const bool flowing = m.resistorConnected() && m.isMoving();
        set(Signal::Mains, m.mains2());
        set(Signal::S1, m.s1());
        set(Signal::S3, m.s3());
        set(Signal::ThroughS1, m.mains2() && m.s1());
        set(Signal::AfterS1, input || (m.mains2() && m.s1()));
        set(Signal::Input, input);
        set(Signal::C1, m.s3() && m.inputVolts() > limit);
        set(Signal::Output, output);
        set(Signal::Discharge, m.resistorConnected());
        set(Signal::DischargeLive, m.resistorConnected() && output);
        set(Signal::Flowing, flowing);
        set(Signal::ChokeFlowing, flowing && m.s3());
    }
    bool operator[](Signal signal) const { return on_[std::size_t(signal)]; }

private:
    void set(Signal signal, bool on) { on_[std::size_t(signal)] = on; }
    std::array<bool, std::size_t(Signal::Count)> on_{};
};

// A marking of the schematic: a symbol written alike in every language, or a word of the
// bench's language.
struct Marking {
    const char16_t* symbol = nullptr;
    QString BenchWords::*word = nullptr;
};

// The parts of the schematic.
struct Wire {
    QPointF from, to;
    Signal live = Signal::Never;
    Signal current = Signal::Never;
};
struct Contact {
    QPointF from, to;
    Signal closed, live, current;
    Marking name; // above it
};
struct Capacitor {
    double x, top, bottom;
    Signal live;
    Marking name;
};
struct Label {
    QRectF box;
    Qt::Alignment alignment;
    Marking text;
};
struct Rectifier {
    QRectF box;
    QRectF voltageBox; // its voltage under it
    Signal live;
};
struct Choke {
    QPointF from;
    int turns;
    double turnWidth;
    Signal live, current; // the choke takes the colours of a wire
};
struct Meter {
    QPointF centre;
    double radius;
    Marking symbol;
};
using Part = std::variant<Wire, Contact, Capacitor, Label, Rectifier, Choke, Meter>;

// The schematic between its top and bottom rails, in drawing order: the rectifier, S1, C1
// behind S3, the choke L, the output capacitor C, the voltmeter and СБРОС up to S2's pivot.
// S2 with its resistors and the return rail follow (schematic()).
constexpr double kRectifierX = 207; // where the rectifier's leads go to the rails
constexpr double kC1X = 310;
constexpr double kCX = 430;
constexpr double kVoltmeterX = 492;
constexpr QPointF kS2Pivot{600, kTop};
constexpr Marking kDischargeWord{nullptr, &BenchWords::discharge};

constexpr Part kSchematicParts[] = {
    Rectifier{{180, 396, 54, 50}, {176, 448, 64, 12}, Signal::Mains},
    Wire{{kRectifierX, 396}, {kRectifierX, kTop}, Signal::Mains},
    Wire{{kRectifierX, kTop}, {250, kTop}, Signal::Mains},
    Wire{{kRectifierX, 446}, {kRectifierX, kBottom}},
    Contact{{250, kTop}, {280, kTop}, Signal::S1, Signal::ThroughS1, Signal::Never, {u"S1"}},
    Wire{{280, kTop}, {330, kTop}, Signal::AfterS1, Signal::ChokeFlowing},
    Contact{{kC1X, kTop}, {kC1X, kTop + 26}, Signal::S3, Signal::Input, Signal::Never, {}},
    Label{{284, kTop + 4, 22, 13}, Qt::AlignLeft, {u"S3"}},
    Capacitor{kC1X, kTop + 26, kBottom, Signal::C1, {u"C1"}},
    Wire{{330, kTop}, {334, kTop}, Signal::Input, Signal::ChokeFlowing},
    Choke{{334, kTop}, 4, 16, Signal::Input, Signal::ChokeFlowing},
    Label{{350, kTop - 26, 40, 13}, Qt::AlignCenter, {u"L"}},
    Wire{{398, kTop}, {540, kTop}, Signal::Output, Signal::Flowing},
    Capacitor{kCX, kTop, kBottom, Signal::Output, {u"C"}},
    Wire{{kVoltmeterX, kTop}, {kVoltmeterX, kTop + 24}, Signal::Output},
    Wire{{kVoltmeterX, kBottom - 24}, {kVoltmeterX, kBottom}},
    Meter{{kVoltmeterX, (kTop + kBottom) / 2}, 14, {u"V"}},
    Contact{{540, kTop},
            {574, kTop},
            Signal::Discharge,
            Signal::Output,
            Signal::Flowing,
            kDischargeWord},
    Wire{{574, kTop}, kS2Pivot, Signal::DischargeLive, Signal::Flowing},
};

// Draws the parts of the schematic in the bench's state.
class SchematicPainter {
public:
    SchematicPainter(QPainter& p, const BenchModel& m, const BenchWords& words)
        : p_(p), m_(m), words_(words), state_(m) {}

    bool holds(Signal signal) const { return state_[signal]; }

    void operator()(const Wire& w) const {
        wire(p_, w.from, w.to, holds(w.live), holds(w.current));
    }
    void operator()(const Contact& c) const {
        contact(p_, c.from, c.to, holds(c.closed), holds(c.live), holds(c.current), text(c.name));
    }
    void operator()(const Capacitor& c) const {
        capacitor(p_, c.x, c.top, c.bottom, holds(c.live), text(c.name));
    }
    void operator()(const Label& l) const {
        p_.setPen(kInk);
        p_.setFont(font(10));
        p_.drawText(l.box, l.alignment, text(l.text));
    }
    void operator()(const Rectifier& r) const {
        p_.setPen(QPen(holds(r.live) ? kLive : kInk, 1.5));
        p_.setBrush(Qt::white);
        p_.drawRect(r.box);
        p_.setFont(font(12));
        p_.drawText(r.box.adjusted(0, 2, 0, -24), Qt::AlignCenter, QStringLiteral("≈"));
        p_.drawText(r.box.adjusted(0, 22, 0, 0), Qt::AlignCenter, QStringLiteral("="));
        p_.drawLine(r.box.bottomLeft(), r.box.topRight());
        p_.setFont(font(9, false));
        p_.setPen(kInk);
        p_.drawText(r.voltageBox, Qt::AlignCenter,
                    benchNumber(m_.description().supplyKilovolts, 'g', 3, words_) + u' ' +
                        words_.kilovolt);
    }
    void operator()(const Choke& c) const {
        QPainterPath coil;
        coil.moveTo(c.from);
        for (int i = 0; i < c.turns; ++i)
            coil.arcTo(QRectF(c.from.x() + i * c.turnWidth, c.from.y() - c.turnWidth / 2,
                              c.turnWidth, c.turnWidth),
                       180, -180);
        p_.setPen(wirePen(holds(c.live), holds(c.current)));
        p_.setBrush(Qt::NoBrush);
        p_.drawPath(coil);
    }
    void operator()(const Meter& v) const {
        p_.setPen(QPen(kInk, 1.5));
        p_.setBrush(Qt::white);
        p_.drawEllipse(v.centre, v.radius, v.radius);
        p_.setFont(font(13));
        p_.drawText(QRectF(v.centre.x() - v.radius, v.centre.y() - 10, 2 * v.radius, 20),
                    Qt::AlignCenter, text(v.symbol));
    }

private:
    QString text(const Marking& marking) const {
        if (marking.word)
            return words_.*marking.word;
        return marking.symbol ? QString::fromUtf16(marking.symbol) : QString();
    }

    QPainter& p_;
    const BenchModel& m_;
    const BenchWords& words_;
    const CircuitState state_;
};

void schematic(QPainter& p, const BenchModel& m, const BenchWords& words) {
    panel(p, kSchematic, {});
    p.save();
    p.setBrush(QColor(250, 250, 246));
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(kSchematic.adjusted(4, 4, -4, -4), 4, 4);
    p.restore();
    const SchematicPainter draw(p, m, words);
    for (const Part& part : kSchematicParts)
        std::visit(draw, part);
    // S2: a resistor per position, the blade from the pivot to the chosen one; then the
    // return rail from the rectifier through C1 (with S3) or C to the last resistor.
    const bool live = draw.holds(Signal::DischargeLive);
    const bool flowing = draw.holds(Signal::Flowing);
    for (const S2Place& s : kS2Places) {
        const bool chosen = m.s2() == s.position;
        resistor(p, s.resistorX, s.position, chosen, chosen && live, chosen && flowing);
    }
    const double returnFrom = m.s3() ? kC1X : kCX;
    const QPointF chosenContact{s2Place(m.s2()).resistorX, kTop + 14};
    const QPointF lastResistor{kS2Places.back().resistorX, kBottom};
    const Part s2AndReturn[] = {
        Wire{kS2Pivot, chosenContact, Signal::DischargeLive, Signal::Flowing}, // the blade
        Label{{kS2Pivot.x() - 8, kTop - 28, 30, 13}, Qt::AlignCenter, {u"S2"}},
        Wire{{kRectifierX, kBottom}, {returnFrom, kBottom}},
        Wire{{returnFrom, kBottom}, lastResistor, Signal::Never, Signal::Flowing},
    };
    for (const Part& part : s2AndReturn)
        std::visit(draw, part);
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
    static const std::vector<ControlPlace> places = [] {
        std::vector<ControlPlace> all(std::begin(kControls), std::end(kControls));
        for (const S2Place& s : kS2Places)
            all.push_back({s2Position(s.position), s.button, kS2PositionName, true});
        std::sort(all.begin(), all.end(), [](const ControlPlace& a, const ControlPlace& b) {
            return a.control < b.control;
        });
        return all;
    }();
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

// A position of S2 has its number in its names.
static QString withPosition(const QString& name, Control control) {
    const int position = s2PositionOf(control);
    return position ? name.arg(position) : name;
}

QString controlObjectName(const ControlPlace& place) {
    return withPosition(QString::fromUtf8(place.name), place.control);
}

QString controlName(const ControlPlace& place) {
    return withPosition(QCoreApplication::translate("Bench", place.name), place.control);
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
