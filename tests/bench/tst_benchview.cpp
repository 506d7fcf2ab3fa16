// The bench player on real widgets: zoom mapping, mouse and keyboard, animation, the look.
#include "bench/benchview.h"
#include "core/failure.h"
#include "core/language.h"
#include "screens/translations.h"
#include "support/languagecodes.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QFile>
#include <QHash>
#include <QKeyEvent>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

using namespace vlr16;
using namespace vlr16::bench;

namespace {

// A widget without an accessible interface gives a null string, which equals none of the texts the
// tests expect, so the comparison fails instead of the program crashing.
QString accessibleValue(QWidget* w) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    return a ? a->text(QAccessible::Value) : QString();
}

// The image has the size init() gives the view, so a point mapped by stageToWidget() is also a
// pixel of this picture. It starts black so that a caller can tell a pixel the view painted from
// one it left alone.
QImage frameImage(const BenchView& v) {
    QImage img(569, 385, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::black);
    QPainter p(&img);
    v.render(p, img.size());
    return img;
}

} // namespace

// Qt Test calls init() and cleanup() around every test function and every data row, so each row
// starts on a new bench with all switches off. The tests move time on themselves by calling
// frame() with a step in seconds, usually 1/60, and then read the model, the buttons, the
// accessible texts or the rendered picture.
class TestBenchView : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void zoomShowsTheStageWhole_data();
    void zoomShowsTheStageWhole();
    void mouseOperatesTheControls();
    void keyboardWorksTheBenchButLeavesEnterAndEsc_data();
    void keyboardWorksTheBenchButLeavesEnterAndEsc();
    void animatesOnlyWhileMovingAndVisible();
    void frameGapIsClamped();
    void readoutsAreAccessible();
    void lampsShowInTheFrame_data();
    void lampsShowInTheFrame();
    void failedLoadKeepsTheBench();
    void accessibleActionOperatesTheBench_data();
    void accessibleActionOperatesTheBench();
    void markingsFollowTheLanguage_data();
    void markingsFollowTheLanguage();
    void voltmeterReadsInItsUnits_data();
    void voltmeterReadsInItsUnits();

private:
    // The window is the view's parent and owns it; both pointers are for use between init() and
    // cleanup().
    QWidget* window_ = nullptr;
    BenchView* view_ = nullptr;
};

void TestBenchView::init() {
    window_ = new QWidget;
    window_->resize(1041, 673);
    // The size 569 × 385 is repeated in frameImage() and in the expected numbers of the zoom rows;
    // change them together.
    view_ = new BenchView(window_, QStringLiteral("FPL"), QRect(464, 128, 569, 385));
    // The arguments are left, top, right and bottom, not a width and a height: the visible stage
    // is 684 - 254 = 430 wide and 555 - 135 = 420 high.
    view_->zoomToRect(254, 135, 684, 555);
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_));
}

void TestBenchView::cleanup() {
    // Deleting the window deletes its child view too, so the view must not be deleted separately.
    delete window_;
    window_ = nullptr;
}

void TestBenchView::zoomShowsTheStageWhole_data() {
    QTest::addColumn<QList<int>>("zoom"); // left, top, right, bottom
    QTest::addColumn<QPointF>("topLeft");
    QTest::addColumn<QPointF>("bottomRight");
    // The smaller of the two scales wins, so that the whole rectangle fits: 385 / 420 is about
    // 0.917 and 569 / 430 about 1.323. The stage is then about 394.2 pixels wide, and centring it
    // leaves about 87.4 on each side.
    const double s = 385.0 / 420.0; // the height limits: 430 × 420 into 569 × 385
    const double left = (569.0 - 430.0 * s) / 2;
    QTest::newRow("the screen's rectangle")
        << QList<int>{254, 135, 684, 555} << QPointF(left, 0) << QPointF(569 - left, 385);
    // Here the width limits: 569 / 1138 is 0.5, so the height becomes 192.5 and the stage lies
    // between y = 96.25 and y = 288.75.
    QTest::newRow("a wide rectangle fills the width")
        << QList<int>{0, 0, 1138, 385} << QPointF(0, (385 - 192.5) / 2)
        << QPointF(569, (385 + 192.5) / 2);
}

void TestBenchView::zoomShowsTheStageWhole() {
    QFETCH(QList<int>, zoom);
    QFETCH(QPointF, topLeft);
    QFETCH(QPointF, bottomRight);
    view_->zoomToRect(zoom[0], zoom[1], zoom[2], zoom[3]);
    const QTransform t = view_->stageToWidget();
    // Two opposite corners are enough to fix both the scale and the offset of a mapping that only
    // scales and moves. The distance is compared with a tiny tolerance because the scale is not an
    // exact binary fraction.
    const QPointF a = t.map(QPointF(zoom[0], zoom[1]));
    const QPointF b = t.map(QPointF(zoom[2], zoom[3]));
    QVERIFY2(QLineF(a, topLeft).length() < 1e-9,
             qPrintable(QStringLiteral("%1,%2").arg(a.x()).arg(a.y())));
    QVERIFY2(QLineF(b, bottomRight).length() < 1e-9,
             qPrintable(QStringLiteral("%1,%2").arg(b.x()).arg(b.y())));
    // Every control of the scene is inside the area with the screen's rectangle.
    view_->zoomToRect(254, 135, 684, 555);
    // The buttons are checked under the zoom of init(), whichever row is running; the call above
    // puts it back after the row's own rectangle.
    for (const ControlPlace& c : controlPlaces())
        QVERIFY2(view_->rect().contains(view_->controlButton(c.control)->geometry()),
                 qPrintable(c.name));
}

void TestBenchView::mouseOperatesTheControls() {
    const QList<Control> steps{Control::Mains1, Control::StopwatchReset, Control::Mains2,
                               s2Position(2), Control::S1};
    for (Control c : steps)
        QTest::mouseClick(view_->controlButton(c), Qt::LeftButton);
    // The reference stays bound to the view's own model, so the checks after the later frames and
    // clicks see its current state.
    const BenchModel& m = view_->model();
    QVERIFY(m.mains1() && m.mains2() && m.s1() && !m.s3());
    QCOMPARE(m.s2(), 2);
    QVERIFY(view_->controlButton(Control::Mains1)->isChecked());
    QVERIFY(view_->controlButton(s2Position(2))->isChecked());
    // The positions of S2 exclude each other: choosing the second must leave the first unchecked.
    QVERIFY(!view_->controlButton(s2Position(1))->isChecked());
    // Sixty frames make one second of bench time, enough for the filter to charge to the full 3
    // kV.
    for (int i = 0; i < 60; ++i)
        view_->frame(1.0 / 60);
    QCOMPARE(voltmeterText(m.voltmeterVolts(), view_->words()), QStringLiteral("3.00 кВ"));
    // A click on the picture of СБРОС (not on the child directly) reaches it as well.
    const QPoint centre =
        view_->stageToWidget().map(placeOf(Control::Discharge).center()).toPoint();
    // childAt() finds the topmost child at that point, so this also fails if another widget covers
    // the button.
    QWidget* under = view_->childAt(centre);
    QCOMPARE(under, view_->controlButton(Control::Discharge));
    // A single click latches the discharge: it stays on after the mouse button is released, and it
    // starts the stopwatch, which СЕТЬ1 has already switched on.
    QTest::mouseClick(under, Qt::LeftButton);
    QVERIFY(m.dischargeLatched());
    QVERIFY(m.stopwatchRunning());
    QVERIFY(view_->controlButton(Control::Discharge)->isChecked());
}

// A key the view does not take must end up ignored, because Qt passes only ignored key presses on
// to the parent widgets, where Enter and Esc can still have their usual effect.
void TestBenchView::keyboardWorksTheBenchButLeavesEnterAndEsc_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("taken");
    QTest::newRow("Enter") << int(Qt::Key_Return) << false;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << false;
    QTest::newRow("Esc") << int(Qt::Key_Escape) << false;
    QTest::newRow("Space") << int(Qt::Key_Space) << true;
    QTest::newRow("Right") << int(Qt::Key_Right) << true;
}

void TestBenchView::keyboardWorksTheBenchButLeavesEnterAndEsc() {
    QFETCH(int, key);
    QFETCH(bool, taken);
    view_->setFocus();
    QVERIFY(view_->hasFocus());
    // The event is built by hand and sent directly, so that its accepted flag can be read once
    // delivery returns.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(view_, &press);
    QCOMPARE(press.isAccepted(), taken);
    // Space operated the focused control (СЕТЬ1); Right moved the focus on to the next one.
    QCOMPARE(view_->model().mains1(), key == Qt::Key_Space);
    QCOMPARE(view_->focusedControl(),
             key == Qt::Key_Right ? Control::StopwatchReset : Control::Mains1);
    // Right moves only the bench's own mark of the focused control; the keyboard focus of the
    // window stays with the view, so the next key reaches it too.
    QVERIFY(view_->hasFocus());
}

void TestBenchView::animatesOnlyWhileMovingAndVisible() {
    QVERIFY(!view_->isAnimating());
    view_->operate(Control::Mains1);
    view_->operate(Control::Mains2);
    QVERIFY2(!view_->isAnimating(), "nothing moves without a filter");
    view_->operate(Control::S1); // the filter charges
    QVERIFY(view_->isAnimating());
    // No frame runs while the view is hidden, so the charge is still unfinished when it is shown
    // again and the animation has to resume.
    view_->hide();
    QVERIFY(!view_->isAnimating());
    view_->show();
    QVERIFY(view_->isAnimating());
    // The limit of 60 frames lets a charge that never settles fail the check below instead of
    // hanging the test.
    for (int i = 0; i < 60 && view_->isAnimating(); ++i)
        view_->frame(1.0 / 60);
    QVERIFY2(!view_->isAnimating(), "the charge settled: the timer stops");
    view_->operate(Control::Discharge);
    QVERIFY(view_->isAnimating());
    // This time the parent is hidden, not the view itself: being invisible through the window must
    // stop the animation as well.
    window_->hide();
    QVERIFY(!view_->isAnimating());
}

void TestBenchView::frameGapIsClamped() {
    view_->operate(Control::Mains1);
    view_->operate(Control::Mains2);
    view_->operate(Control::S1);
    // The filter has to be charged first, or there would be no discharge for the stopwatch to
    // time.
    for (int i = 0; i < 60; ++i)
        view_->frame(1.0 / 60);
    view_->operate(Control::Discharge);
    view_->frame(5.0); // a stall of the event loop: the bench moves on by one limited frame
    // The lower bound shows that the stalled frame still moved time on, the upper one that it was
    // cut to the limit. A full step of 5 s would run past the end of the discharge, which
    // readoutsAreAccessible() reads as 0.85 s, and the stopwatch would no longer be running.
    const double reading = view_->model().stopwatchSeconds();
    QVERIFY2(reading > 0.098 && reading <= BenchView::kMaxFrameGap,
             qPrintable(QString::number(reading)));
    QVERIFY(view_->model().stopwatchRunning());
}

void TestBenchView::readoutsAreAccessible() {
    QCOMPARE(view_->stopwatchReadout()->accessibleName(), QStringLiteral("Секундомер"));
    QCOMPARE(accessibleValue(view_->stopwatchReadout()), QStringLiteral("выключен"));
    QCOMPARE(accessibleValue(view_->voltmeterReadout()), QStringLiteral("0.0 В"));
    for (Control c : {Control::Mains1, Control::Mains2, Control::S1})
        view_->operate(c);
    for (int i = 0; i < 60; ++i)
        view_->frame(1.0 / 60);
    view_->operate(Control::Discharge);
    // Five seconds of frames go well beyond the end of the discharge, so the stopwatch has stopped
    // and holds its reading while the voltmeter has fallen to zero.
    for (int i = 0; i < 300; ++i)
        view_->frame(1.0 / 60);
    QCOMPARE(accessibleValue(view_->stopwatchReadout()), QStringLiteral("0.85 с"));
    QCOMPARE(accessibleValue(view_->voltmeterReadout()), QStringLiteral("0.0 В"));
    QAccessibleInterface* b =
        QAccessible::queryAccessibleInterface(view_->controlButton(Control::Discharge));
    QVERIFY(b);
    QCOMPARE(b->text(QAccessible::Name), QStringLiteral("СБРОС"));
    // The discharge is still latched after the stopwatch stops, and the accessible state must say
    // so.
    QVERIFY(b->state().checkable && b->state().checked);
}

void TestBenchView::lampsShowInTheFrame_data() {
    QTest::addColumn<bool>("on");
    QTest::newRow("СЕТЬ1 off") << false;
    QTest::newRow("СЕТЬ1 on") << true;
}

void TestBenchView::lampsShowInTheFrame() {
    QFETCH(bool, on);
    if (on)
        view_->operate(Control::Mains1);
    const QImage img = frameImage(*view_);
    const QRectF r = placeOf(Control::Mains1);
    // The sample point is 10 stage units in from the top right corner of the control's place,
    // mapped to a pixel of the frame.
    const QPoint lamp = view_->stageToWidget().map(QPointF(r.right() - 10, r.top() + 10)).toPoint();
    const QColor c = img.pixelColor(lamp);
    QVERIFY2(on ? (c.green() > 180 && c.red() < 100) : c.green() < 150, qPrintable(c.name()));
    // The stopwatch display is dark without СЕТЬ1 and shows red digits with it.
    const QRect display = view_->stageToWidget().mapRect(stopwatchPlace()).toRect();
    // One pixel with strong red and little green is enough, and the search stops there; the limit
    // on green keeps white and other light pixels from counting as digits.
    bool red = false;
    for (int x = display.left(); x < display.right() && !red; ++x)
        for (int y = display.top(); y < display.bottom() && !red; ++y)
            red = img.pixelColor(x, y).red() > 200 && img.pixelColor(x, y).green() < 120;
    QCOMPARE(red, on);
    // The letterbox strips left and right of the stage are painted too.
    QVERIFY(img.pixelColor(2, 200) != QColor(Qt::black));
}

void TestBenchView::failedLoadKeepsTheBench() {
    QTemporaryDir dir;
    QFile src(QStringLiteral(VLR16_DATA_DIR "/LR16ElRab.json"));
    QVERIFY(src.open(QIODevice::ReadOnly));
    QByteArray json = src.readAll();
    // Only the copy in the temporary folder gets the new value. If the data file's text stops
    // matching this pattern, nothing is replaced and the comparison with 22 below fails.
    json.replace("\"output_capacitor_uF\": 10", "\"output_capacitor_uF\": 22");
    const QString path = dir.filePath(QStringLiteral("LR16ElRab.json"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(json);
    // Closing writes out the buffered bytes, which must be on disk before loadMovie() reads the
    // file.
    f.close();
    view_->operate(Control::Mains1);
    view_->loadMovie(path);
    QCOMPARE(view_->model().description().outputMicrofarads, 22.0);
    QVERIFY2(!view_->model().mains1(), "loading starts the bench anew");
    // Loading switched the bench off, so it is switched on again: the failed load must leave both
    // the description and the state of the switches as they were.
    view_->operate(Control::Mains1);
    QVERIFY_THROWS_EXCEPTION(Failure, view_->loadMovie(dir.filePath(QStringLiteral("none.json"))));
    QCOMPARE(view_->model().description().outputMicrofarads, 22.0);
    QVERIFY(view_->model().mains1());
}

// A screen reader's or switch device's action works the bench exactly as a click: the model
// hears of it, and the control's state follows the model.
void TestBenchView::accessibleActionOperatesTheBench_data() {
    QTest::addColumn<int>("control");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QStringList>("before"); // controls operated first
    QTest::addColumn<QString>("expected");   // the model's state afterwards
    const QString toggle = QAccessibleActionInterface::toggleAction();
    // The expected text lists the parts in the order in which the test function collects them:
    // mains1, mains2, s1, s2=3, stopwatch. СЕТЬ 1 also lights the stopwatch, hence two words for
    // one action.
    QTest::newRow("СЕТЬ 1") << int(Control::Mains1) << toggle << QStringList{}
                            << "mains1 stopwatch";
    QTest::newRow("СЕТЬ 2") << int(Control::Mains2) << toggle << QStringList{} << "mains2";
    QTest::newRow("S1") << int(Control::S1) << toggle << QStringList{} << "s1";
    QTest::newRow("S2 position 3") << int(s2Position(3)) << toggle << QStringList{} << "s2=3";
    QTest::newRow("СЕТЬ 1 off again")
        << int(Control::Mains1) << toggle << QStringList{"Mains1"} << "";
    // The reset button has no on or off state, so it offers a press instead of a toggle, and
    // pressing it leaves the switches and the lit stopwatch as they were.
    QTest::newRow("stopwatch reset")
        << int(Control::StopwatchReset) << QAccessibleActionInterface::pressAction()
        << QStringList{"Mains1"} << "mains1 stopwatch";
}

void TestBenchView::accessibleActionOperatesTheBench() {
    QFETCH(int, control);
    QFETCH(QString, action);
    QFETCH(QStringList, before);
    QFETCH(QString, expected);
    if (before.contains(QStringLiteral("Mains1")))
        view_->operate(Control::Mains1);
    QAbstractButton* button = view_->controlButton(Control(control));
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(button);
    QVERIFY(a);
    QAccessibleActionInterface* actions = a->actionInterface();
    QVERIFY(actions);
    // The list must hold exactly one action, so a control that offered both press and toggle would
    // fail here.
    QCOMPARE(actions->actionNames(), QStringList{action});
    actions->doAction(action);

    const BenchModel& m = view_->model();
    QStringList state;
    if (m.mains1())
        state << QStringLiteral("mains1");
    if (m.mains2())
        state << QStringLiteral("mains2");
    if (m.s1())
        state << QStringLiteral("s1");
    // Only position 3 is reported; any other position adds nothing to the text.
    if (m.s2() == 3)
        state << QStringLiteral("s2=3");
    if (m.stopwatchLit())
        state << QStringLiteral("stopwatch");
    QCOMPARE(state.join(u' '), expected);
    if (button->isCheckable()) {
        // The button, its accessible state and the model are compared after the action, so a
        // button that toggled without telling the model is caught.
        QCOMPARE(button->isChecked(), m.isOn(Control(control)));
        QCOMPARE(a->state().checked, m.isOn(Control(control)));
        QCOMPARE(a->role(), QAccessible::CheckBox);
    } else {
        QCOMPARE(a->role(), QAccessible::Button);
    }
}

// The bench is marked in the chosen language, and its controls and displays carry the same
// words for screen readers: Kazakh with the words of the Kazakh instructions, English with the
// English ones; back in Russian it is as it was.
void TestBenchView::markingsFollowTheLanguage_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("expected"); // СЕТЬ 1, СБРОС, reset, the bench, dark stopwatch
    const QHash<QString, QStringList> known{
        {testing::codes::russian,
         {"СЕТЬ 1", "СБРОС", "Сброс секундомера", "Лабораторный стенд", "выключен"}},
        {testing::codes::kazakh,
         {"ТОРАП 1", "ТАСТАУ", "Секундомерді нөлге келтіру", "Зертханалық стенд", "сөндірулі"}},
        {testing::codes::english,
         {"MAINS 1", "DISCHARGE", "Stopwatch reset", "Laboratory bench", "off"}}};
    // A language absent from the table gets an empty list: its fixed words are not checked, but
    // all the general checks still run for it.
    for (const Language& l : languages())
        QTest::newRow(qPrintable(l.code)) << l.code << known.value(l.code);
}

void TestBenchView::markingsFollowTheLanguage() {
    QFETCH(QString, code);
    QFETCH(QStringList, expected);
    // This picture is taken before any translation is chosen and serves twice: to show that
    // another language changes the bench, and that returning to Russian restores it exactly.
    const QImage russian = frameImage(*view_);
    Translations translations;
    translations.use(code);
    const auto name = [](QWidget* w) {
        return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
    };
    if (!expected.isEmpty()) {
        QCOMPARE(name(view_->controlButton(Control::Mains1)), expected[0]);
        QCOMPARE(name(view_->controlButton(Control::Discharge)), expected[1]);
        QCOMPARE(name(view_->controlButton(Control::StopwatchReset)), expected[2]);
        QCOMPARE(name(view_), expected[3]);
        QCOMPARE(accessibleValue(view_->stopwatchReadout()), expected[4]);
    }
    // Every word on the bench is the language's: each control's name comes from the
    // translation, and a language other than Russian changes the picture.
    QStringList words;
    const BenchWords& w = view_->words();
    words << w.universalBlock << w.stopwatchCaption << w.stopwatchReset << w.stand
          << w.voltmeterCaption << w.discharge << w.mains1 << w.mains2 << w.leverOn << w.leverOff
          << w.stopwatchOff << w.bench << w.volt << w.kilovolt << w.kiloohm << w.second
          << w.capacitancePlate << w.permissiblePlate;
    for (const ControlPlace& place : controlPlaces()) {
        QCOMPARE(name(view_->controlButton(place.control)), controlName(place));
        words << controlName(place);
    }
    for (const QString& word : words)
        QVERIFY(!word.isEmpty());
    const QString all = words.join(u' ');
    // None of these Cyrillic letters belongs to the Kazakh alphabet, so finding one means a word
    // is misspelt with a letter of another language.
    if (code == testing::codes::kazakh)
        for (const QChar c : QStringLiteral("ќЌўЎѕЅјЈґҐїЇєЄ"))
            QVERIFY2(!all.contains(c), qPrintable(QString(c)));
    // The script is tested by character code, so this finds words left in Russian and also single
    // Cyrillic letters that look like Latin ones, such as С for C.
    if (code == testing::codes::english)
        for (const QChar c : all)
            QVERIFY2(c.script() != QChar::Script_Cyrillic, qPrintable(all));
    const QImage chosen = frameImage(*view_);
    // The pictures must be equal for the source language and different for every other one. No
    // control is operated in this test, so nothing but the words can change the picture.
    QCOMPARE(chosen == russian, code == sourceLanguage());

    translations.use(sourceLanguage());
    QCOMPARE(name(view_->controlButton(Control::Mains1)), QStringLiteral("СЕТЬ 1"));
    QCOMPARE(accessibleValue(view_->stopwatchReadout()), QStringLiteral("выключен"));
    QCOMPARE(frameImage(*view_), russian);
}

// The voltmeter writes its reading with the unit of the language.
void TestBenchView::voltmeterReadsInItsUnits_data() {
    QTest::addColumn<double>("volts");
    QTest::addColumn<QString>("russian");
    // From 1000 V the reading is in kilovolts with two decimals; 999.4 V and 120 V are shown as
    // whole volts, 42.04 V with one decimal, and a negative voltage as zero.
    QTest::newRow("kilovolts") << 3000.0 << "3.00 кВ";
    QTest::newRow("just under a kilovolt") << 999.4 << "999 В";
    QTest::newRow("hundreds") << 120.0 << "120 В";
    QTest::newRow("tens") << 42.04 << "42.0 В";
    QTest::newRow("never below zero") << -5.0 << "0.0 В";
}

void TestBenchView::voltmeterReadsInItsUnits() {
    QFETCH(double, volts);
    QFETCH(QString, russian);
    QCOMPARE(voltmeterText(volts, benchWords()), russian);
    Translations translations;
    translations.use(testing::codes::english);
    // The kilovolt is replaced before the volt because its unit contains the same letter В: the
    // other way round, "3.00 кВ" would become "3.00 кV" and the longer unit would no longer be
    // found. The copy is needed because replace() changes the string in place.
    QCOMPARE(voltmeterText(volts, benchWords()),
             QString(russian)
                 .replace(QStringLiteral("кВ"), QStringLiteral("kV"))
                 .replace(QStringLiteral("В"), QStringLiteral("V")));
    // Other tests expect Russian texts, so the source language is put back before leaving.
    translations.use(sourceLanguage());
}

// The macro creates the application object that widgets need and runs the private slots as tests.
// The include after it brings in the code moc generates for a Q_OBJECT class defined in a source
// file.
QTEST_MAIN(TestBenchView)
#include "tst_benchview.moc"
