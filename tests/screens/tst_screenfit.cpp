// Screens on displays smaller than they are designed for: drawn smaller as a whole to fit,
// every control inside the display, and worked there by mouse and keyboard; below the smallest
// legible scale they scroll. The display is 1280 x 1024 at 150 % (853 x 683 logical pixels).
#include "core/datafolder.h"
#include "labflow/labstate.h"
#include "screens/aboutscreen.h"
#include "screens/graphscreen.h"
#include "screens/labmenuscreen.h"
#include "screens/measurementfields.h"
#include "screens/practicalscreen.h"
#include "screens/screenset.h"
#include "screens/startscreen.h"
#include "screens/startup.h"
#include "screens/studentscreen.h"
#include "screens/theoryscreen.h"
#include "support/controls.h"
#include "support/dialogrecorder.h"
#include "support/labscreens.h"
#include "support/languagecodes.h"
#include "widgets/screen.h"
#include "widgets/windowtrace.h"

#include <QApplication>
#include <QFile>
#include <QGraphicsView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>

using namespace vlr16;
using testing::control;

namespace {

// Where a control of the screen stands on the display.
QRect onDisplay(Screen* screen, QWidget* control) {
    return screen->shownRect(control);
}

// The controls a student sees and works: buttons, pictures, fields, the bench, the charts,
// the theory text.
QList<QWidget*> workedControls(Screen* screen) {
    QList<QWidget*> controls;
    for (QWidget* w : screen->client()->findChildren<QWidget*>())
        if (w->isVisibleTo(screen->client()) && w->parentWidget() == screen->client() &&
            w->objectName() != QLatin1String("background") && w->width() > 0)
            controls << w;
    return controls;
}

} // namespace

class TestScreenFit : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry(), QRect(0, 0, 853, 683));
        QCOMPARE(QGuiApplication::primaryScreen()->devicePixelRatio(), 1.5);
    }
    void init() {
        lab_ = std::make_unique<testing::LabScreens>();
        set_ = lab_->set.get();
        dialogs_ = &lab_->dialogs;
    }
    void cleanup() { lab_.reset(); }

    void fit_data() {
        QTest::addColumn<QSize>("designed");
        QTest::addColumn<QSize>("room");
        QTest::addColumn<double>("scale");
        QTest::addColumn<bool>("scrolls");
        QTest::addColumn<QSize>("shown");
        QTest::newRow("fits") << QSize(1041, 673) << QSize(1918, 1078) << 1.0 << false
                              << QSize(1041, 673);
        QTest::newRow("fits exactly")
            << QSize(1041, 673) << QSize(1041, 673) << 1.0 << false << QSize(1041, 673);
        QTest::newRow("150 % of 1280 x 1024: by width")
            << QSize(1041, 673) << QSize(851, 681) << 851.0 / 1041 << false << QSize(851, 550);
        QTest::newRow("1366 x 768 at 150 %: by height")
            << QSize(1041, 673) << QSize(909, 510) << 510.0 / 673 << false << QSize(788, 510);
        QTest::newRow("tablet upright")
            << QSize(1041, 673) << QSize(818, 1178) << 818.0 / 1041 << false << QSize(818, 528);
        QTest::newRow("at the smallest legible scale")
            << QSize(1000, 400) << QSize(750, 300) << 0.75 << false << QSize(750, 300);
        QTest::newRow("below it: scrolls")
            << QSize(1041, 673) << QSize(842, 388) << 0.75 << true << QSize(781, 388);
        QTest::newRow("below it in both sides: scrolls both ways")
            << QSize(1041, 673) << QSize(500, 300) << 0.75 << true << QSize(500, 300);
    }
    void fit() {
        QFETCH(QSize, designed);
        QFETCH(QSize, room);
        QFETCH(double, scale);
        QFETCH(bool, scrolls);
        QFETCH(QSize, shown);
        const ScreenFit fit = fitScreen(designed, room);
        QCOMPARE(fit.scale, scale);
        QCOMPARE(fit.scrolls, scrolls);
        QCOMPARE(fit.shown, shown);
    }

    // Every screen in every area: inside it whole, each control within the area, at the scale
    // that fits; the theory screen, whose text scrolls, is shortened while it is as wide.
    void everyControlInsideTheArea_data() {
        QTest::addColumn<QSize>("area");
        QTest::newRow("853 x 683 (1280 x 1024 at 150 %)") << QSize(853, 683);
        QTest::newRow("911 x 512 (1366 x 768 at 150 %)") << QSize(911, 512);
        QTest::newRow("1280 x 720") << QSize(1280, 720);
        QTest::newRow("1024 x 768") << QSize(1024, 768);
        QTest::newRow("tablet upright 820 x 1180") << QSize(820, 1180);
        QTest::newRow("tablet on its side 1180 x 820") << QSize(1180, 820);
        QTest::newRow("phone on its side 844 x 390") << QSize(844, 390);
        QTest::newRow("the smallest on which nothing scrolls, 783 x 507") << QSize(783, 507);
        QTest::newRow("a pixel less wide, 782 x 507") << QSize(782, 507);
    }
    void everyControlInsideTheArea() {
        QFETCH(QSize, area);
        set_->state().unlock(LabPart::Practical);
        set_->state().unlock(LabPart::Report);
        const QList<Screen*> screens{set_->start(),   set_->about(),  set_->student(),
                                     set_->labMenu(), set_->theory(), set_->practical(),
                                     set_->graph()};
        const QRect available(QPoint(0, 0), area);
        for (Screen* s : screens) {
            s->showScreen();
            s->fitInto(available);
            const QString name = s->objectName();
            QVERIFY2(available.contains(s->frameGeometry()), qPrintable(name));
            const QSize designed = s->client()->size();
            const bool fits =
                designed.width() + 2 <= area.width() && designed.height() + 2 <= area.height();
            if (fits || (s == set_->theory() && designed.width() + 2 <= area.width())) {
                QCOMPARE(s->scale(), 1.0);
                QVERIFY2(!s->scaledView(), qPrintable(name));
            } else {
                QVERIFY2(s->scale() < 1.0 && s->scale() >= kSmallestLegibleScale, qPrintable(name));
            }
            // The practical screen at the smallest legible scale takes 783 x 507 with its frame.
            if (area.width() >= 783 && area.height() >= 507)
                QVERIFY2(!s->scrolls(), qPrintable(name));
            else if (s == set_->practical())
                QVERIFY(s->scrolls());
            if (s->scrolls()) {
                // Each control can be scrolled into view and is then inside the area.
                for (QWidget* c : workedControls(s)) {
                    s->scaledView()->ensureVisible(
                        QRectF(c->mapTo(s->client(), QPoint(0, 0)), QSizeF(c->size())), 0, 0);
                    const QRect box = onDisplay(s, c);
                    QVERIFY2(available.contains(box.center()),
                             qPrintable(name + u' ' + c->objectName()));
                }
            } else {
                for (QWidget* c : workedControls(s)) {
                    if (c->objectName() == QLatin1String("theoryText"))
                        continue; // shortened to the area, tested below
                    QVERIFY2(available.contains(onDisplay(s, c)),
                             qPrintable(name + u' ' + c->objectName()));
                }
            }
            s->hideScreen();
        }
        // The theory text ends inside the area, and scrolls.
        TheoryScreen* theory = set_->theory();
        theory->showScreen();
        theory->fitInto(available);
        QWidget* text = control(theory, "theoryText");
        QVERIFY(available.contains(onDisplay(theory, text)));
    }

    // The practical screen on this display: drawn at the scale that fits its width, worked by
    // mouse and keyboard there, and back at its own size on a display large enough.
    void scaledScreenIsWorkedAndFollowsItsDisplay() {
        set_->state().unlock(LabPart::Practical);
        set_->navigator().chooseLanguage(testing::codes::russian, Navigator::Focus::FirstField);
        set_->navigator().go(Navigator::Step::Practical);
        PracticalScreen* p = set_->practical();
        QVERIFY(QTest::qWaitForWindowActive(p));
        QCOMPARE(p->scale(), 851.0 / 1041);
        QCOMPARE(p->size(), QSize(853, 552));
        QVERIFY(QRect(0, 0, 853, 683).contains(p->frameGeometry()));
        QVERIFY(dialogs_->errors.isEmpty());

        // Typed into, with its Enter chain, by the keyboard.
        auto* residual = control<QLineEdit>(p, "residualVoltageEdit");
        QVERIFY(residual->hasFocus());
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("1"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(residual->text(), QStringLiteral("1"));
        QVERIFY(control<QLineEdit>(p, "permissibleVoltageEdit")->hasFocus());

        // A click at the button's place on the display works it.
        QWidget* back = control(p, "backButton");
        const QRect box = onDisplay(p, back);
        QVERIFY(QRect(0, 0, 853, 683).contains(box));
        // The window's trace (a browser walk clicks by it) names the same place.
        const QJsonObject trace = QJsonDocument::fromJson(windowTraceLine(*p).mid(13)).object();
        const QJsonArray traced =
            trace[QStringLiteral("widgets")][QStringLiteral("backButton")].toArray();
        QCOMPARE(QRect(traced[0].toInt(), traced[1].toInt(), traced[2].toInt(), traced[3].toInt()),
                 box);
        QWidget* viewport = p->scaledView()->viewport();
        const QPoint at = viewport->mapFromGlobal(box.center());
        QTest::mousePress(viewport, Qt::LeftButton, {}, at);
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, at);
        QVERIFY(set_->graph()->isVisible());
        QVERIFY(!p->isVisible());
        QCOMPARE(set_->state().measurements[0], QStringLiteral("1"));

        // On a display large enough it is the screen it always was.
        p->showScreen();
        p->fitInto(QRect(0, 0, 1920, 1080));
        QCOMPARE(p->scale(), 1.0);
        QVERIFY(!p->scaledView());
        QCOMPARE(p->size(), QSize(1043, 675));
        QCOMPARE(residual->window(), static_cast<QWidget*>(p));
        p->fitInto(QRect(0, 0, 853, 683));
        QCOMPARE(p->scale(), 851.0 / 1041);
    }

    // Below the smallest legible scale the screen scrolls, and the control that takes the
    // focus is scrolled into view.
    void scrollingScreenFollowsTheFocus() {
        set_->state().unlock(LabPart::Practical);
        set_->navigator().chooseLanguage(testing::codes::russian, Navigator::Focus::FirstField);
        set_->navigator().go(Navigator::Step::Practical);
        PracticalScreen* p = set_->practical();
        QVERIFY(QTest::qWaitForWindowActive(p));
        const QRect phone(0, 0, 844, 390);
        p->fitInto(phone);
        QVERIFY(p->scrolls());
        QCOMPARE(p->scale(), kSmallestLegibleScale);
        QVERIFY(phone.contains(p->frameGeometry()));
        QGraphicsView* view = p->scaledView();
        // It scrolls down only: the room beside it takes the scroll bar.
        QVERIFY(view->verticalScrollBar()->isVisible() && view->verticalScrollBar()->maximum() > 0);
        QVERIFY(!view->horizontalScrollBar()->isVisible());
        QCOMPARE(view->viewport()->width(), 781);
        for (const QString& name :
             {measurementFieldName(kEntryFieldCount), QStringLiteral("residualVoltageEdit"),
              QStringLiteral("backButton")}) {
            QWidget* c = control(p, qPrintable(name));
            c->setFocus(Qt::TabFocusReason);
            QVERIFY2(phone.contains(onDisplay(p, c)), qPrintable(name));
        }
    }

private:
    std::unique_ptr<testing::LabScreens> lab_;
    ScreenSet* set_ = nullptr;
    testing::DialogRecorder* dialogs_ = nullptr;
};

QTEST_MAIN(TestScreenFit)
#include "tst_screenfit.moc"
