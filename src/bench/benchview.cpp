/*
 * Turns mouse clicks, keys and the actions of assistive technology into operations on the bench
 * model, and shows the result. Input meets in operate(), which first accounts for the time spent
 * at rest, then changes the model, refreshes the displays and starts the frame timer if something
 * moves. Each tick advances the model by the measured gap and repaints the whole widget or just
 * the two displays. Time is counted by one of two clocks, the frame clock while the timer runs and
 * the idle clock between runs, so the order of starting and stopping them matters.
 */
#include "bench/benchview.h"

#include "entry/logic/measurement.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QPainter>
#include <algorithm>

namespace vlr16::bench {

// A control of the bench for the mouse and for assistive technology; the bench draws it.
class BenchButton : public QAbstractButton {
public:
    BenchButton(QWidget* parent, const ControlPlace& place) : QAbstractButton(parent) {
        setObjectName(controlObjectName(place));
        setCheckable(place.checkable);
        // Keyboard focus stays with the bench itself, whose arrow keys move its own focused
        // control.
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_NoSystemBackground);
    }

    void setName(const QString& name) {
        setAccessibleName(name);
        setText(name);
    }

protected:
    // Paints nothing: the button supplies a place, clicks and accessibility over the picture drawn
    // by the bench.
    void paintEvent(QPaintEvent*) override {}
    void nextCheckState() override {} // the model decides; the view mirrors it
};

// A display of the bench (the stopwatch, the voltmeter) read by assistive technology.
class BenchReadout : public QWidget {
public:
    BenchReadout(QWidget* parent, const QString& name) : QWidget(parent) {
        setObjectName(name);
        setAccessibleName(name);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
    }
    QString value() const { return value_; }
    void setValue(const QString& v) {
        // Frames set the value many times a second; an unchanged text must not be announced again.
        if (v == value_)
            return;
        value_ = v;
        if (QAccessible::isActive()) {
            QAccessibleValueChangeEvent event(this, v);
            QAccessible::updateAccessibility(&event);
        }
    }

protected:
    void paintEvent(QPaintEvent*) override {}

private:
    QString value_;
};

namespace {

class ReadoutAccessible : public QAccessibleWidget {
public:
    explicit ReadoutAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::StaticText) {}
    QString text(QAccessible::Text t) const override {
        const auto* r = static_cast<const BenchReadout*>(widget());
        if (t == QAccessible::Value || t == QAccessible::Description)
            return r->value();
        if (t == QAccessible::Name)
            return r->accessibleName() + QStringLiteral(": ") + r->value();
        return QAccessibleWidget::text(t);
    }
};

// A control as a screen reader or a switch device sees it: a button, or a check box for a
// switch; its one action ("press" or "toggle") is a click, so the bench hears of it exactly
// as of the mouse.
class ControlAccessible : public QAccessibleWidget {
public:
    explicit ControlAccessible(BenchButton* b) : QAccessibleWidget(b, QAccessible::Button) {}
    QAccessible::Role role() const override {
        return static_cast<const BenchButton*>(widget())->isCheckable() ? QAccessible::CheckBox
                                                                        : QAccessible::Button;
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        const auto* b = static_cast<const BenchButton*>(widget());
        s.checkable = b->isCheckable();
        s.checked = b->isChecked();
        s.pressed = b->isDown();
        return s;
    }
    QStringList actionNames() const override {
        const auto* b = static_cast<const BenchButton*>(widget());
        return {b->isCheckable() ? toggleAction() : pressAction()};
    }
    void doAction(const QString& action) override {
        auto* b = static_cast<BenchButton*>(widget());
        if (b->isEnabled() && actionNames().contains(action))
            b->click();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
};

// Neither child class declares Q_OBJECT, so the class name passed in is that of a Qt base class
// and can't tell them apart; the casts do. Null leaves any other object to Qt's own interfaces.
QAccessibleInterface* benchAccessibleFactory(const QString& className, QObject* object) {
    Q_UNUSED(className);
    if (auto* readout = dynamic_cast<BenchReadout*>(object))
        return new ReadoutAccessible(readout);
    if (auto* button = dynamic_cast<BenchButton*>(object))
        return new ControlAccessible(button);
    return nullptr;
}

} // namespace

BenchView::BenchView(QWidget* parent, const QString& name, const QRect& geometry)
    : BenchView(parent) {
    setObjectName(name);
    setGeometry(geometry);
}

BenchView::BenchView(QWidget* parent) : QWidget(parent) {
    // A static initialiser runs once per process, so further views don't install the factory
    // again.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(benchAccessibleFactory);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    for (const ControlPlace& place : controlPlaces()) {
        auto* b = new BenchButton(this, place);
        const Control c = place.control;
        // Connected to clicked, not toggled: setChecked() in updateReadouts() emits toggled, which
        // would operate the control a second time.
        connect(b, &QAbstractButton::clicked, this, [this, c] { operate(c); });
        // frameOptions() reads isDown(), so both pressing and releasing need a repaint.
        connect(b, &QAbstractButton::pressed, this, [this] { update(); });
        connect(b, &QAbstractButton::released, this, [this] { update(); });
        buttons_.emplace_back(c, b);
    }
    stopwatch_ = new BenchReadout(this, QStringLiteral("Секундомер"));
    voltmeter_ = new BenchReadout(this, QStringLiteral("Вольтметр"));
    timer_.setInterval(kFrameMilliseconds);
    connect(&timer_, &QTimer::timeout, this, &BenchView::tick);
    placeChildren();
    // Comes last, since it names the buttons and displays made above and fills in their values.
    retranslate();
}

QTransform BenchView::stageToWidget() const {
    return showAll(zoom_, QRectF(rect()));
}

void BenchView::zoomToRect(int left, int top, int right, int bottom) {
    setZoomRect(QRectF(QPointF(left, top), QPointF(right, bottom)));
}

void BenchView::setZoomRect(const QRectF& r) {
    // A rectangle without a positive width and height, such as 0, 0, 0, 0, selects the whole
    // scene.
    zoom_ = r.isEmpty() ? kSceneFrame : r;
    // The zoom is not part of the static key, so the cached layer has to be dropped by hand.
    invalidateStaticLayer();
    placeChildren();
    update();
}

void BenchView::placeChildren() {
    const QTransform t = stageToWidget();
    // toAlignedRect() rounds outwards, so the child covers the whole of the drawn control.
    for (auto& [c, b] : buttons_)
        b->setGeometry(t.mapRect(placeOf(c)).toAlignedRect());
    stopwatch_->setGeometry(t.mapRect(stopwatchPlace()).toAlignedRect());
    voltmeter_->setGeometry(t.mapRect(voltmeterPlace()).toAlignedRect());
}

void BenchView::loadMovie(const QString& path) {
    const BenchDescription d = loadBenchDescription(path); // throws, changing nothing
    timer_.stop();
    model_.setDescription(d);
    // The regional settings may have changed since the last showing.
    words_.decimalSeparator = systemDecimalSeparator();
    invalidateStaticLayer();
    idleClock_.start();
    focused_ = Control::Mains1;
    changed();
}

QAbstractButton* BenchView::controlButton(Control control) const {
    for (const auto& [c, b] : buttons_)
        if (c == control)
            return b;
    return nullptr;
}

QWidget* BenchView::stopwatchReadout() const {
    return stopwatch_;
}
QWidget* BenchView::voltmeterReadout() const {
    return voltmeter_;
}

// Call this before changing the model. restart() returns the elapsed time and begins a new count,
// so no rest is applied twice: 90000 ms become idle(90.0), and a second call adds next to nothing.
// While the timer runs, frames account for the time instead.
void BenchView::wake() {
    // While idle nothing ran; the slow leak of a held charge is applied now, exactly.
    if (!timer_.isActive() && idleClock_.isValid())
        model_.idle(double(idleClock_.restart()) / 1000.0);
}

void BenchView::operate(Control control) {
    // The rest up to now belongs to the old switch positions, so it is applied before the control
    // changes them.
    wake();
    model_.operate(control);
    changed();
    startIfMoving();
}

void BenchView::retranslate() {
    words_ = benchWords();
    setAccessibleName(words_.bench);
    // The constructor made one BenchButton for each place, so the lookup finds a button and the
    // cast holds.
    for (const ControlPlace& place : controlPlaces())
        static_cast<BenchButton*>(controlButton(place.control))->setName(controlName(place));
    stopwatch_->setAccessibleName(words_.stopwatch);
    voltmeter_->setAccessibleName(words_.voltmeter);
    invalidateStaticLayer();
    changed();
}

void BenchView::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void BenchView::startIfMoving() {
    if (model_.isMoving() && isVisible() && !timer_.isActive()) {
        // The clock starts with the timer, so the first gap leaves out the time at rest. A running
        // timer is left alone, or the part of the frame already elapsed would be lost.
        frameClock_.start();
        timer_.start();
    }
}

void BenchView::tick() {
    const double gap = double(frameClock_.restart()) / 1000.0;
    frame(gap);
}

void BenchView::frame(double seconds) {
    const quint64 before = staticKey(model_, frameOptions());
    // A stall doesn't make the bench jump: a gap of 0.5 s advances it by 0.1 s, while 0.016 s
    // passes unchanged.
    model_.advance(std::clamp(seconds, 0.0, kMaxFrameGap));
    if (!model_.isMoving()) {
        timer_.stop();
        // From here the idle clock counts the time, until wake() hands it to the model.
        idleClock_.start();
    }
    updateReadouts();
    if (staticKey(model_, frameOptions()) != before) {
        update();
    } else {
        // Only the two displays changed: repaint just their faces.
        const QTransform t = stageToWidget();
        update(QRegion(t.mapRect(stopwatchPlace()).toAlignedRect().adjusted(-2, -2, 2, 2)) +
               QRegion(t.mapRect(voltmeterPlace()).toAlignedRect().adjusted(-2, -2, 2, 2)));
    }
}

void BenchView::changed() {
    updateReadouts();
    update();
}

void BenchView::updateReadouts() {
    for (auto& [c, b] : buttons_)
        if (b->isCheckable())
            b->setChecked(model_.isOn(c));
    stopwatch_->setValue(model_.stopwatchLit()
                             ? model_.stopwatchText(words_.decimalSeparator) + u' ' + words_.second
                             : words_.stopwatchOff);
    voltmeter_->setValue(voltmeterText(model_.voltmeterVolts(), words_));
}

FrameOptions BenchView::frameOptions() const {
    FrameOptions o;
    o.suggested = model_.suggestedControl();
    // The focus frame shows only while the bench has the keyboard focus; focused_ keeps the choice
    // meanwhile.
    o.focused = hasFocus() ? focused_ : Control::None;
    o.words = &words_;
    for (const auto& [c, b] : buttons_)
        if (b->isDown())
            o.pressed = c;
    return o;
}

void BenchView::invalidateStaticLayer() {
    staticLayerValid_ = false;
}

void BenchView::render(QPainter& p, const QSize& size) const {
    const FrameOptions o = frameOptions();
    const quint64 key = staticKey(model_, o);
    // The layer has a pixel for each device pixel it covers, also where the painter scales it
    // (a screen drawn smaller or larger to fit its display); painting takes no ratio below 1,
    // so a layer drawn smaller keeps one pixel per logical pixel and is scaled down smoothly.
    const QTransform toDevice = p.deviceTransform();
    // With plain scaling the ratio is the horizontal scale: at 1.5, a size of 800 by 600 gives a
    // layer of 1200 by 900 pixels, and at 0.5 it stays 800 by 600. A rotated or mirrored painter
    // falls back to the device's ratio.
    const qreal ratio = toDevice.type() <= QTransform::TxScale && toDevice.m11() > 0
                            ? std::max<qreal>(1.0, toDevice.m11())
                            : (p.device() ? p.device()->devicePixelRatioF() : 1.0);
    const QSize pixels = (QSizeF(size) * ratio).toSize();
    // The flag covers changes the key doesn't hold, such as zoom and words; the pixel size covers
    // resizing and a change of scale.
    if (!staticLayerValid_ || staticLayerKey_ != key || staticLayer_.size() != pixels) {
        staticLayer_ = QPixmap(pixels);
        staticLayer_.setDevicePixelRatio(ratio);
        QPainter sp(&staticLayer_);
        // Filled before the mapping is set, to cover the margins that show-all leaves too. The
        // widget is marked opaque, so Qt doesn't clear them.
        sp.fillRect(QRect(QPoint(0, 0), size), QColor(176, 184, 190));
        sp.setTransform(showAll(zoom_, QRectF(QPointF(0, 0), QSizeF(size))));
        paintBench(sp, model_, o, Layer::Static);
        staticLayerKey_ = key;
        staticLayerValid_ = true;
    }
    p.save();
    p.drawPixmap(QPoint(0, 0), staticLayer_);
    // Combined with the painter's own transform, so the readouts land on the layer also when the
    // caller has scaled or moved the painter.
    p.setTransform(showAll(zoom_, QRectF(QPointF(0, 0), QSizeF(size))), true);
    paintBench(p, model_, o, Layer::Readouts);
    p.restore();
}

void BenchView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    render(p, size());
}

void BenchView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeChildren();
}

void BenchView::keyPressEvent(QKeyEvent* event) {
    const auto& places = controlPlaces();
    auto it = std::find_if(places.begin(), places.end(),
                           [this](const ControlPlace& c) { return c.control == focused_; });
    const int index = it == places.end() ? 0 : int(it - places.begin());
    const int count = int(places.size());
    switch (event->key()) {
    case Qt::Key_Right:
    case Qt::Key_Down:
        focused_ = places[std::size_t((index + 1) % count)].control;
        update();
        break;
    case Qt::Key_Left:
    case Qt::Key_Up:
        // Adding count before subtracting keeps the index from going negative: with 12 controls,
        // index 0 goes to 11.
        focused_ = places[std::size_t((index + count - 1) % count)].control;
        update();
        break;
    case Qt::Key_Space:
        operate(focused_);
        break;
    default:
        event->ignore(); // Enter and Esc among them: the bench takes neither
        return;
    }
    event->accept();
}

void BenchView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Time hidden at rest is applied here. After a hide in mid-movement the idle clock is invalid,
    // so nothing is added and the movement resumes where it stopped.
    wake();
    startIfMoving();
}

void BenchView::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // At rest the idle clock is left running, so the charge goes on leaking while hidden.
    if (timer_.isActive()) {
        timer_.stop();
        idleClock_.invalidate(); // frozen mid-transient until shown again
    }
}

void BenchView::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
}

void BenchView::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

} // namespace vlr16::bench
