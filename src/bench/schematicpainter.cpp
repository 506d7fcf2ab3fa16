#include "bench/schematicpainter.h"

#include "bench/benchdrawing.h"
#include "bench/benchlayout.h"
#include "bench/circuitstate.h"

#include <QPainter>
#include <QPainterPath>

#include <variant>

namespace vlr16::bench {

namespace {

// The schematic's rails: the top one from the rectifier's output, the bottom one its return.
constexpr double kTop = 386;
constexpr double kBottom = 462;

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
// S2 with its resistors and the return rail follow (paintSchematic()).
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

} // namespace

void paintSchematic(QPainter& p, const BenchModel& m, const BenchWords& words) {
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

} // namespace vlr16::bench
