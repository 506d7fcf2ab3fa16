// Start-up, the language choice, the student screen's Enter chain and the lab menu's unlocks,
// walked through the real screens.
#include "entry/progstud.h"
#include "screens/progpr.h"
#include "screens/progvlr.h"
#include "screens/progvlrgr.h"
#include "screens/progvlrt.h"
#include "shell/progabout.h"
#include "shell/progstart.h"
#include "shell/screenset.h"
#include "shell/startup.h"
#include "support/dialogrecorder.h"
#include "widgets/components.h"

#include "core/datafolder.h"

#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace vlr16;

namespace {

// Clicks the middle of a control. The press and the release are handled before this returns, so a
// caller can check the screens on its next line.
void click(QWidget* w) {
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

// Gives the visible screens in the order of this list, not in the order they were shown. Comparing
// the result with a list of one screen checks both that it is up and that the other six are
// hidden.
QList<QWidget*> visibleScreens(const ScreenSet& s) {
    QList<QWidget*> all{s.FormStart, s.FormAbout, s.FormStud, s.FormVLR,
                        s.FormVLRT,  s.FormVLRP,  s.FormGr};
    QList<QWidget*> shown;
    for (QWidget* w : all)
        if (w->isVisible())
            shown << w;
    return shown;
}

} // namespace

// init and cleanup run around every test function and every data row, so each one starts from a
// new ScreenSet with only the start screen up. Unlocks, typed text or moved windows from one test
// cannot reach the next.
class TestNavigation : public QObject {
    Q_OBJECT
private slots:
    void init() {
        // The recorder comes first, so a message raised while the screens are built or shown is
        // recorded instead of opening a modal box that would wait for a user. The data folder is
        // likewise set before the ScreenSet is made.
        dialogs_ = std::make_unique<testing::DialogRecorder>();
        folder_ = std::make_unique<QTemporaryDir>();
        setDataFolder(folder_->path());
        set_ = std::make_unique<ScreenSet>();
        showStartScreen(*set_);
    }
    void cleanup() {
        // The screens go first, while the recorder and the folder are still there. The folder
        // itself stays on disk until the next init replaces it or the test object is destroyed.
        set_.reset();
        setDataFolder({});
        // The recorder has to be gone before the next init. There the new one is constructed
        // before the old one is released, and the old one's destructor calls setDialogs(nullptr),
        // which would leave the new one unregistered.
        dialogs_.reset();
    }

    void startsOnTheStartScreenCentred() {
        QCOMPARE(visibleScreens(*set_), QList<QWidget*>{set_->FormStart});
        QCOMPARE(set_->FormStart->size(), QSize(507, 235)); // 505 x 233 and the 1-pixel frame
        const QRect desk = QGuiApplication::primaryScreen()->virtualGeometry();
        // Centred on the whole virtual desktop: on one of 1920 x 1080 at 0, 0 the place is (1920 -
        // 507) / 2 = 706 and (1080 - 235) / 2 = 422. On a smaller desktop the difference is
        // negative, and max keeps the top left corner at the desktop's edge.
        QCOMPARE(set_->FormStart->pos(),
                 QPoint(desk.left() + std::max(0, (desk.width() - 507) / 2),
                        desk.top() + std::max(0, (desk.height() - 235) / 2)));
        // No language is chosen yet: the flag is neither "0" nor "1". How the captions take such a
        // value is checked in anyFlagOtherThanZeroIsRussian.
        QCOMPARE(set_->languageFlag(), QStringLiteral("LLang"));
        QVERIFY(!set_->FormStart->LLang->isVisible());
        QVERIFY(set_->FormStart->windowFlags() & Qt::FramelessWindowHint);

        // A 1-pixel frame in the window colour around the gradient, lime at its top row.
        const QImage img = set_->FormStart->grab().toImage();
        const QColor frame = set_->FormStart->palette().color(QPalette::Button);
        QCOMPARE(img.pixelColor(0, 0), frame);
        QCOMPARE(img.pixelColor(506, 234), frame);
        QCOMPARE(img.pixelColor(300, 1), QColor(0, 255, 0));
        QCOMPARE(img.pixelColor(300, 233), QColor(255, 255, 0));
    }

    void flagsChooseTheLanguage_data() {
        QTest::addColumn<bool>("kazakh");
        QTest::addColumn<QString>("flag");
        QTest::addColumn<QString>("group");
        QTest::newRow("Kazakh") << true << "0"
                                << "Топ";
        QTest::newRow("Russian") << false << "1"
                                 << "Группа";
    }
    void flagsChooseTheLanguage() {
        QFETCH(bool, kazakh);
        QFETCH(QString, flag);
        QFETCH(QString, group);
        click(kazakh ? set_->FormStart->IKaz : set_->FormStart->IRus);
        QCOMPARE(set_->languageFlag(), flag);
        QCOMPARE(visibleScreens(*set_), QList<QWidget*>{set_->FormStud});
        QCOMPARE(set_->FormStud->CHL3->caption(), group);
        QCOMPARE(set_->FormStud->CHEdit1->accessibleName(), group);
        if (!kazakh) {
            // focusWidget() does not name the field until its window is active, so the check has
            // to wait for the window manager.
            QVERIFY(QTest::qWaitForWindowActive(set_->FormStud));
            QCOMPARE(QApplication::focusWidget(), set_->FormStud->CHEdit1);
        }
    }

    void aboutAndBack() {
        click(set_->FormStart->BtnHlp);
        QCOMPARE(visibleScreens(*set_), QList<QWidget*>{set_->FormAbout});
        click(set_->FormAbout->BtnClose);
        QCOMPARE(visibleScreens(*set_), QList<QWidget*>{set_->FormStart});
        QCOMPARE(set_->FormStart->BtnHlp->toolTip(), QStringLiteral("О программе"));
        QCOMPARE(set_->FormStart->BtnClose->accessibleName(), QStringLiteral("Выход"));
    }

    void exitEndsTheEventLoop() {
        // Queued, so that the click happens once exec() is running. An exit asked for before that
        // has no loop to end, and the exec() that follows would keep running.
        QTimer::singleShot(0, this, [this] { click(set_->FormStart->BtnClose); });
        QTimer guard;
        guard.setSingleShot(true);
        // If the button does not end the loop, this does after 5 seconds with code 7, so the
        // comparison with 0 fails instead of the test hanging.
        connect(&guard, &QTimer::timeout, qApp, [] { QCoreApplication::exit(7); });
        guard.start(5000);
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(visibleScreens(*set_).isEmpty());
    }

    // Closing any screen from outside (the window manager's close, Alt+F4) ends the program
    // as the exit button does, instead of leaving it running with no window.
    void closeFromOutsideEndsTheProgram_data() {
        QTest::addColumn<int>("screen");
        // A row is only an index into the list all in closeFromOutsideEndsTheProgram, so the names
        // have to stay in that list's order.
        const char* names[] = {"start",  "About",     "student", "lab menu",
                               "theory", "practical", "graph"};
        for (int i = 0; i < 7; ++i)
            QTest::newRow(names[i]) << i;
    }
    void closeFromOutsideEndsTheProgram() {
        QFETCH(int, screen);
        const QList<Screen*> all{set_->FormStart, set_->FormAbout, set_->FormStud, set_->FormVLR,
                                 set_->FormVLRT,  set_->FormVLRP,  set_->FormGr};
        Screen* s = all[screen];
        s->showScreen();
        // init has shown the start screen. Hiding it leaves the screen under test as the only one
        // open.
        if (s != set_->FormStart)
            set_->FormStart->hideScreen();
        QVERIFY(QTest::qWaitForWindowExposed(s));
        // Sent from inside the running loop, for the same reason as the click in
        // exitEndsTheEventLoop. sendEvent delivers the event at once and does not take it over, so
        // it can live on the stack.
        QTimer::singleShot(0, s, [s] {
            QCloseEvent close;
            QApplication::sendEvent(s, &close); // as the window manager delivers it
        });
        QTimer guard;
        guard.setSingleShot(true);
        connect(&guard, &QTimer::timeout, qApp, [] { QCoreApplication::exit(7); });
        guard.start(5000);
        QCOMPARE(QApplication::exec(), 0);
    }

    // Navigation hides screens; it never ends the program.
    void navigationKeepsTheProgramRunning() {
        QTimer::singleShot(0, this, [this] {
            click(set_->FormStart->BtnHlp);
            click(set_->FormAbout->BtnClose);
            click(set_->FormStart->IRus);
            // A code of its own, apart from the exit button's 0 and the guards' 7: exec()
            // returning 5 shows that this call ended the loop and not one of the three screen
            // changes before it.
            QCoreApplication::exit(5);
        });
        QCOMPARE(QApplication::exec(), 5);
        QCOMPARE(visibleScreens(*set_), QList<QWidget*>{set_->FormStud});
    }

    void studentEnterChain() {
        click(set_->FormStart->IRus);
        TFormStud* s = set_->FormStud;
        QVERIFY(QTest::qWaitForWindowActive(s));
        // One press of Enter: what is typed into the field first (empty: nothing), the one message
        // expected (empty: none) and the control that has the focus afterwards. The steps build on
        // each other, since a field keeps its text from one to the next.
        struct Step {
            TextField* field;
            QString typed;
            QString message;
            QWidget* focus;
        };
        const QList<Step> steps{
            {s->CHEdit1, {}, QStringLiteral("НЕ введена группа"), s->CHEdit1},
            {s->CHEdit1, QStringLiteral("EB-21"), {}, s->CHEdit2},
            {s->CHEdit2, {}, QStringLiteral("НЕ введена фамилия"), s->CHEdit2},
            {s->CHEdit2, QStringLiteral(" "), {}, s->CHEdit3}, // a blank counts as filled
            {s->CHEdit3, {}, QStringLiteral("НЕ введено имя"), s->CHEdit3},
            {s->CHEdit3, QStringLiteral("Aigul"), {}, s->P1},
        };
        for (const Step& step : steps) {
            dialogs_->messages.clear();
            step.field->setFocus();
            if (!step.typed.isEmpty())
                QTest::keyClicks(step.field, step.typed);
            QTest::keyClick(step.field, Qt::Key_Return);
            QCOMPARE(dialogs_->messages,
                     step.message.isEmpty() ? QStringList{} : QStringList{step.message});
            QCOMPARE(QApplication::focusWidget(), step.focus);
        }
        QCOMPARE(s->CHEdit1->text(), QStringLiteral("EB-21")); // Enter adds no character
        QTest::keyClick(s->P1, Qt::Key_Return);                // nothing visible happens
        QVERIFY(dialogs_->messages.isEmpty());
        QCOMPARE(QApplication::focusWidget(), s->P1);
    }

    void tabRunsNoCheckAndSkipsThePanel() {
        click(set_->FormStart->IRus);
        TFormStud* s = set_->FormStud;
        QVERIFY(QTest::qWaitForWindowActive(s));
        QCOMPARE(QApplication::focusWidget(), s->CHEdit1);
        QTest::keyClick(s->CHEdit1, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), s->CHEdit2);
        QTest::keyClick(s->CHEdit2, Qt::Key_Tab);
        QTest::keyClick(s->CHEdit3, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), s->CHEdit1); // from the last back to the first
        QTest::keyClick(s->CHEdit1, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), s->CHEdit3);
        QTest::keyClick(s->CHEdit3, Qt::Key_Escape);
        QCOMPARE(QApplication::focusWidget(), s->CHEdit3);
        QVERIFY(dialogs_->messages.isEmpty());
    }

    void studentScreenEmptiesOnEveryShowing() {
        click(set_->FormStart->IKaz);
        TFormStud* s = set_->FormStud;
        s->CHEdit1->setText(QStringLiteral("Г-1"));
        click(s->BtnN); // "Далее" checks nothing
        QCOMPARE(visibleScreens(*set_), QList<QWidget*>{set_->FormVLR});
        QCOMPARE(s->CHEdit1->text(), QStringLiteral("Г-1")); // kept for the report
        click(set_->FormVLR->BtnP);
        QCOMPARE(visibleScreens(*set_), QList<QWidget*>{s});
        // The fields are emptied when the screen is shown, not when it is left: the text was still
        // there a moment ago, behind the lab menu.
        QVERIFY(s->CHEdit1->text().isEmpty());
        click(s->BtnP);
        QCOMPARE(visibleScreens(*set_), QList<QWidget*>{set_->FormStart});
    }

    // BtnPr opens once the theory screen has been left, and BtnR once the way through the
    // practical screen and the graphs has led back. Neither going back to the start nor changing
    // the language locks them again.
    void labMenuUnlocksInOrderAndKeepsThem() {
        click(set_->FormStart->IKaz);
        click(set_->FormStud->BtnN);
        TFormVLR* menu = set_->FormVLR;
        QCOMPARE(menu->BtnT->text(), QStringLiteral("Зертханалыќ жўмыстыѕ теориялыќ бґлімі"));
        QVERIFY(!menu->BtnPr->isEnabled());
        QVERIFY(!menu->BtnR->isEnabled());
        click(menu->BtnPr); // locked: nothing happens
        QCOMPARE(visibleScreens(*set_), QList<QWidget*>{menu});

        click(menu->BtnT);
        QCOMPARE(visibleScreens(*set_), QList<QWidget*>{set_->FormVLRT});
        QCOMPARE(set_->FormVLRT->CHLT->caption(),
                 QStringLiteral("Зертханалыќ жўмыстыѕ теориялыќ бґлімі"));
        QCOMPARE(set_->FormVLRT->pos(), QPoint(364, 75));
        QCOMPARE(set_->FormVLRT->size(), QSize(489, 865)); // no frame
        click(set_->FormVLRT->BtnP);
        QCOMPARE(visibleScreens(*set_), QList<QWidget*>{menu});
        QVERIFY(menu->BtnPr->isEnabled());
        QVERIFY(!menu->BtnR->isEnabled());

        click(menu->BtnPr);
        QCOMPARE(visibleScreens(*set_), QList<QWidget*>{set_->FormVLRP});
        click(set_->FormVLRP->BtnP); // leads forward, to the graphs
        QCOMPARE(visibleScreens(*set_), QList<QWidget*>{set_->FormGr});
        click(set_->FormGr->BtnP);
        QCOMPARE(visibleScreens(*set_), QList<QWidget*>{menu});
        QVERIFY(menu->BtnR->isEnabled());

        // Back to the start, the other language: the unlocks stay, the captions follow.
        click(menu->BtnP);
        click(set_->FormStud->BtnP);
        click(set_->FormStart->IRus);
        click(set_->FormStud->BtnN);
        QCOMPARE(menu->BtnT->text(), QStringLiteral("Теоретическая часть лабораторной работы"));
        QVERIFY(menu->BtnPr->isEnabled());
        QVERIFY(menu->BtnR->isEnabled());
        click(menu->BtnT);
        click(set_->FormVLRT->BtnP);
        QVERIFY(menu->BtnPr->isEnabled());
    }

    void anyFlagOtherThanZeroIsRussian() {
        set_->FormStart->LLang->setText(QStringLiteral("LLang"));
        // Called directly, with no lab menu shown. Only "0" selects Kazakh; the unset flag and "2"
        // both give Russian, and a later call replaces the captions of an earlier one.
        set_->FormVLR->setCaptions(set_->languageFlag());
        QCOMPARE(set_->FormVLR->CHLZ->caption(), QStringLiteral("ЭЛЕКТРОБЕЗОПАСНОСТЬ"));
        set_->FormVLR->setCaptions(QStringLiteral("2"));
        QCOMPARE(set_->FormVLR->CHLZ->caption(), QStringLiteral("ЭЛЕКТРОБЕЗОПАСНОСТЬ"));
        set_->FormVLR->setCaptions(QStringLiteral("0"));
        QCOMPARE(set_->FormVLR->CHLZ->caption(), QStringLiteral("ЭЛЕКТРЌАУІПСІЗДІГІ"));
    }

    void controlsAreAccessible() {
        click(set_->FormStart->IRus);
        struct Expect {
            QWidget* widget;
            QAccessible::Role role;
            QString name;
        };
        // IKaz keeps its Kazakh name although Russian is chosen. The lab menu has not been shown
        // yet, so its button has to carry the Russian name before the first showing.
        const QList<Expect> expected{
            {set_->FormStart->IKaz, QAccessible::Button, QStringLiteral("Қазақша")},
            {set_->FormStart->BtnHlp, QAccessible::Button, QStringLiteral("О программе")},
            {set_->FormStud->BtnN, QAccessible::Button, QStringLiteral("Далее")},
            {set_->FormStud->CHEdit2, QAccessible::EditableText, QStringLiteral("Фамилия")},
            {set_->FormStud->CHL2, QAccessible::StaticText,
             QStringLiteral("ВВЕДИТЕ ДАННЫЕ СТУДЕНТА")},
            {set_->FormVLR->BtnPr, QAccessible::Button,
             QStringLiteral("Практическая часть лабораторной работы")},
        };
        for (const Expect& e : expected) {
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(e.widget);
            QVERIFY(a);
            QCOMPARE(a->role(), e.role);
            QCOMPARE(a->text(QAccessible::Name), e.name);
        }
        QVERIFY(QAccessible::queryAccessibleInterface(set_->FormVLR->BtnPr)->state().disabled);
    }

    void aScreenKeepsItsPlace() {
        click(set_->FormStart->IRus);
        // The second showing must keep this place, so a screen must not be centred again each time
        // it is shown.
        set_->FormStud->move(10, 10); // as if the desktop had changed since
        click(set_->FormStud->BtnP);
        click(set_->FormStart->IRus);
        QCOMPARE(set_->FormStud->pos(), QPoint(10, 10));
    }

private:
    std::unique_ptr<testing::DialogRecorder> dialogs_;
    std::unique_ptr<QTemporaryDir> folder_;
    std::unique_ptr<ScreenSet> set_;
};

QTEST_MAIN(TestNavigation)
#include "tst_navigation.moc"
