// Start-up, the language choice, the student screen's Enter chain and the lab menu's unlocks,
// walked through the real screens.
#include "screens/aboutscreen.h"
#include "screens/graphscreen.h"
#include "screens/labmenuscreen.h"
#include "screens/practicalscreen.h"
#include "screens/screenset.h"
#include "screens/startscreen.h"
#include "screens/startup.h"
#include "screens/studentscreen.h"
#include "screens/theoryscreen.h"
#include "support/controls.h"
#include "support/dialogrecorder.h"
#include "support/languagecodes.h"
#include "widgets/art.h"
#include "widgets/flatbutton.h"
#include "widgets/label.h"
#include "widgets/picture.h"
#include "widgets/textfield.h"

#include "core/datafolder.h"
#include "report/engine/labreport.h"
#include "report/previewwindow.h"
#include "report/progresswindow.h"
#include "report/reportcomponent.h"
#include "widgets/dialogs.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QHash>
#include <QLabel>
#include <QLocale>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <map>

using namespace vlr16;
using testing::control;

namespace {

// Sends a press and a release to the middle of the widget, as a user's click would arrive. A
// disabled button ignores them, which the checks of the locked parts rely on.
void click(QWidget* w) {
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

void click(QWidget* screen, const char* name) {
    click(control(screen, name));
}

// Records, in order, each screen shown ("show StudentScreen") or hidden.
class HandoverLog : public QObject {
public:
    // Filters the seven screens themselves and not their children, so showing a label or a button
    // inside a screen leaves no entry.
    explicit HandoverLog(ScreenSet& s) {
        for (QWidget* w : QList<QWidget*>{s.start(), s.about(), s.student(), s.labMenu(),
                                          s.theory(), s.practical(), s.graph()})
            w->installEventFilter(this);
    }
    QStringList entries;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show || event->type() == QEvent::Hide)
            entries << (event->type() == QEvent::Show ? QStringLiteral("show ")
                                                      : QStringLiteral("hide ")) +
                           watched->objectName();
        // False lets the event go on to the screen, which therefore behaves just as it would
        // without the log.
        return false;
    }
};

// The result keeps the order of the list below, not the order of showing. Tests compare it with a
// list of one screen, so a window left open fails as surely as one that did not appear. It asks
// the set for all seven screens, so a test of what has been built so far must not use it.
QList<QWidget*> visibleScreens(ScreenSet& s) {
    QList<QWidget*> all{s.start(),  s.about(),     s.student(), s.labMenu(),
                        s.theory(), s.practical(), s.graph()};
    QList<QWidget*> shown;
    for (QWidget* w : all)
        if (w->isVisible())
            shown << w;
    return shown;
}

} // namespace

class TestNavigation : public QObject {
    Q_OBJECT
private slots:
    // The recorder and a fresh data folder are in place before the screens exist, so a dialog or a
    // file access during their construction already meets them. Each test then begins with the
    // start screen showing and Russian as the language.
    void init() {
        dialogs_ = std::make_unique<testing::DialogRecorder>();
        folder_ = std::make_unique<QTemporaryDir>();
        setDataFolder(folder_->path());
        set_ = std::make_unique<ScreenSet>();
        showStartScreen(*set_);
    }
    void cleanup() {
        // The screens go first, while the data folder and the recorder they may still use are
        // there. The temporary folder itself stays until the next init() replaces it.
        set_.reset();
        setDataFolder({});
        dialogs_.reset();
    }

    void startsOnTheStartScreenCentred() {
        QCOMPARE(visibleScreens(*set_), QList<QWidget*>{set_->start()});
        QCOMPARE(set_->start()->size(), QSize(507, 235)); // 505 x 233 and the 1-pixel frame
        // The virtual geometry spans all the monitors of the desktop, so the centre is that of the
        // whole. On a desktop of 800 x 600 at the origin the window stands at (800 - 507) / 2 =
        // 146 and (600 - 235) / 2 = 182; max(0, ...) keeps it at the left and top edges when the
        // desktop is smaller than the window.
        const QRect desk = QGuiApplication::primaryScreen()->virtualGeometry();
        QCOMPARE(set_->start()->pos(), QPoint(desk.left() + std::max(0, (desk.width() - 507) / 2),
                                              desk.top() + std::max(0, (desk.height() - 235) / 2)));
        QCOMPARE(set_->state().language(), testing::codes::russian); // until a flag is chosen
        // The window manager draws no border, so the 1-pixel frame examined below is painted by
        // the program.
        QVERIFY(set_->start()->windowFlags() & Qt::FramelessWindowHint);

        // A 1-pixel frame in the window colour around the gradient, lime at its top row.
        const QImage img = set_->start()->grab().toImage();
        const QColor frame = set_->start()->palette().color(QPalette::Button);
        // In an image of 507 x 235 the corners are (0, 0) and (506, 234), so rows 1 and 233 are
        // the first and last inside the frame. These are image pixels, so the numbers fit a device
        // pixel ratio of 1.
        QCOMPARE(img.pixelColor(0, 0), frame);
        QCOMPARE(img.pixelColor(506, 234), frame);
        QCOMPARE(img.pixelColor(300, 1), QColor(0, 255, 0));
        QCOMPARE(img.pixelColor(300, 233), QColor(255, 255, 0));
    }

    void flagsChooseTheLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("group");
        const QHash<QString, QString> groups{{testing::codes::russian, "Группа"},
                                             {testing::codes::kazakh, "Топ"},
                                             {testing::codes::english, "Group"}};
        for (const Language& l : languages())
            QTest::newRow(qPrintable(l.code)) << l.code << groups.value(l.code);
    }
    void flagsChooseTheLanguage() {
        QFETCH(QString, language);
        QFETCH(QString, group);
        click(set_->start(), qPrintable(vlr16::language(language).startControl));
        QCOMPARE(set_->state().language(), language);
        QCOMPARE(visibleScreens(*set_), QList<QWidget*>{set_->student()});
        const QString caption = control<Label>(set_->student(), "groupLabel")->caption();
        if (!group.isEmpty()) // a language this test knows
            QCOMPARE(caption, group);
        QCOMPARE(control(set_->student(), "groupEdit")->accessibleName(), caption);
        QVERIFY(QTest::qWaitForWindowActive(set_->student()));
        QCOMPARE(QApplication::focusWidget(), control(set_->student(), "groupEdit"));
    }

    // The English flag: the third choice of the same look, inside the unchanged start screen,
    // reached by the mouse, the keyboard (Tab, then Space) and an accessible action.
    void englishIsChosenByMouseKeyboardAndAccessibleAction_data() {
        QTest::addColumn<QString>("way");
        QTest::newRow("mouse") << "mouse";
        QTest::newRow("keyboard") << "keyboard";
        QTest::newRow("accessible action") << "action";
    }
    void englishIsChosenByMouseKeyboardAndAccessibleAction() {
        QFETCH(QString, way);
        auto* flag = control<Picture>(set_->start(), "englishFlag");
        QCOMPARE(flag->art(), Art::FlagUnitedKingdom);
        QCOMPARE(flag->accessibleName(), QStringLiteral("English"));
        QCOMPARE(control<Label>(set_->start(), "englishLabel")->caption(),
                 QStringLiteral("English"));
        const QRect client = set_->start()->client()->rect();
        QVERIFY(client.contains(flag->geometry()));
        for (const char* other :
             {"kazakhFlag", "russianFlag", "emblem", "imprintLabel", "kazakhLabel", "russianLabel"})
            QVERIFY2(!control(set_->start(), other)->geometry().intersects(flag->geometry()),
                     other);
        QVERIFY(QTest::qWaitForWindowActive(set_->start()));
        if (way == QLatin1String("mouse")) {
            click(flag);
        } else if (way == QLatin1String("keyboard")) {
            for (int i = 0; i < 5 && QApplication::focusWidget() != flag; ++i)
                QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget()
                                                            : static_cast<QWidget*>(set_->start()),
                                Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), flag);
            QCOMPARE(set_->state().language(), testing::codes::russian); // only Space chooses
            QTest::keyClick(flag, Qt::Key_Space);
        } else {
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(flag);
            QVERIFY(a && a->actionInterface());
            QCOMPARE(a->role(), QAccessible::Button);
            a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        }
        // The accessible press clicks as a button does, animated: the choice follows at once.
        QTRY_COMPARE(set_->state().language(), testing::codes::english);
        QCOMPARE(visibleScreens(*set_), QList<QWidget*>{set_->student()});
        QCOMPARE(control<Label>(set_->student(), "groupLabel")->caption(), QStringLiteral("Group"));
    }

    // A start screen that comes up active has no choice in the focus: a Space or an Enter
    // typed at once chooses no language.
    void freshStartScreenChoosesNothingByKey() {
        QVERIFY(QTest::qWaitForWindowActive(set_->start()));
        QVERIFY(QApplication::focusWidget() != control(set_->start(), "englishFlag"));
        // Each key goes to the control with the focus, or to the screen when there is none, so the
        // test covers a start screen with either state of focus. Had one key chosen a language,
        // the student screen would be the visible one below.
        for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter})
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget()
                                                        : static_cast<QWidget*>(set_->start()),
                            key);
        QCOMPARE(visibleScreens(*set_), QList<QWidget*>{set_->start()});
        QCOMPARE(set_->state().language(), testing::codes::russian);
    }

    // The Kazakh flag leaves the focus to the student screen's activation, which gives it to
    // the control that had it when the screen was last left: after a completed Enter chain,
    // the focus target, so no caret shows. The Russian flag (and the English) puts it into the
    // group field. The language's row says which.
    void languageChoiceFocus_data() {
        QTest::addColumn<QString>("flag");
        QTest::addColumn<QString>("focus");
        for (const Language& l : languages())
            QTest::newRow(qPrintable(l.code))
                << l.startControl << (l.focusFirstField ? "groupEdit" : "focusTarget");
        QCOMPARE(vlr16::language(testing::codes::kazakh).focusFirstField, false);
        QCOMPARE(vlr16::language(testing::codes::russian).focusFirstField, true);
    }
    void languageChoiceFocus() {
        QFETCH(QString, flag);
        QFETCH(QString, focus);
        click(set_->start(), "russianFlag");
        StudentScreen* s = set_->student();
        QVERIFY(QTest::qWaitForWindowActive(s));
        for (const StudentScreen::Field& field : StudentScreen::fields()) {
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("x"));
            QTest::keyClick(control(s, field.edit), Qt::Key_Return);
        }
        QCOMPARE(QApplication::focusWidget(), control(s, "focusTarget"));
        click(s, "nextButton");
        click(set_->labMenu(), "backButton");
        QVERIFY(QTest::qWaitForWindowActive(s));
        QCOMPARE(QApplication::focusWidget(), control(s, "focusTarget"));
        click(s, "backButton");
        QVERIFY(QTest::qWaitForWindowActive(set_->start()));
        click(set_->start(), qPrintable(flag));
        QVERIFY(QTest::qWaitForWindowActive(s));
        QCOMPARE(QApplication::focusWidget(), control(s, qPrintable(focus)));
        QVERIFY(control<TextField>(s, "groupEdit")->text().isEmpty());
    }

    // Each move hides and shows in its own order: moving on from the start screen, to the
    // graphs and back from the lab menu, the next screen shows before the current one hides.
    void handoverOrder_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QStringList>("log");
        using Step = Navigator::Step;
        // The Step is stored as an int, which the test turns back into a Step and also uses as an
        // index. The two strings are the whole log expected, in order.
        const auto row = [](const char* name, Step from, const char* control, const char* first,
                            const char* second) {
            QTest::newRow(name) << int(from) << control << QStringList{first, second};
        };
        row("Kazakh flag", Step::Start, "kazakhFlag", "show StudentScreen", "hide StartScreen");
        row("Russian flag", Step::Start, "russianFlag", "show StudentScreen", "hide StartScreen");
        row("English flag", Step::Start, "englishFlag", "show StudentScreen", "hide StartScreen");
        row("About", Step::Start, "aboutButton", "show AboutScreen", "hide StartScreen");
        row("About closed", Step::About, "closeButton", "hide AboutScreen", "show StartScreen");
        row("student: next", Step::Student, "nextButton", "hide StudentScreen",
            "show LabMenuScreen");
        row("student: back", Step::Student, "backButton", "hide StudentScreen", "show StartScreen");
        row("lab menu: theory", Step::LabMenu, "theoryButton", "hide LabMenuScreen",
            "show TheoryScreen");
        row("lab menu: practical", Step::LabMenu, "practicalButton", "hide LabMenuScreen",
            "show PracticalScreen");
        row("lab menu: back", Step::LabMenu, "backButton", "show StudentScreen",
            "hide LabMenuScreen");
        row("theory: back", Step::Theory, "backButton", "hide TheoryScreen", "show LabMenuScreen");
        row("practical: back", Step::Practical, "backButton", "show GraphScreen",
            "hide PracticalScreen");
        row("graph: back", Step::Graph, "backButton", "hide GraphScreen", "show LabMenuScreen");
    }
    void handoverOrder() {
        QFETCH(int, from);
        // Within this function the name hides testing::control. It is just a string here, and
        // click() does the lookup itself.
        QFETCH(QString, control);
        QFETCH(QStringList, log);
        // Without this the practical button in the lab menu would be locked, and its row would log
        // nothing.
        set_->state().unlock(LabPart::Practical);
        set_->navigator().go(Navigator::Step(from));
        // Has to stand in the order of Navigator::Step, as the step's number is the index. A
        // mismatch would pick a screen that is not showing and fail at the check of isVisible().
        const QList<Screen*> screens{set_->start(),   set_->about(),  set_->student(),
                                     set_->labMenu(), set_->theory(), set_->practical(),
                                     set_->graph()};
        Screen* screen = screens[from];
        QVERIFY(screen->isVisible());
        // Installed after the move to the starting screen, so that move leaves no entries. For the
        // Kazakh flag the log then holds "show StudentScreen" and "hide StartScreen" and nothing
        // more.
        HandoverLog handover(*set_);
        click(screen, qPrintable(control));
        QCOMPARE(handover.entries, log);
    }

    // Every screen carries the emblem as its window icon, and the desktop knows the program
    // by its menu entry.
    void windowsCarryTheEmblem() {
        configureApplication(*qApp);
        QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("kz.edu.vlr16"));
        const QImage emblem = emblemIcon().pixmap(48).toImage();
        QVERIFY(!emblem.isNull());
        QCOMPARE(emblem.size(), QSize(48, 48));
        // The image has to have something in its middle: two blank icons would compare equal too,
        // and the loop below would then prove nothing.
        QVERIFY(emblem.pixelColor(24, 24).alpha() > 0);
        for (QWidget* w :
             QList<QWidget*>{set_->start(), set_->about(), set_->student(), set_->labMenu(),
                             set_->theory(), set_->practical(), set_->graph()})
            QVERIFY2(w->windowIcon().pixmap(48).toImage() == emblem, qPrintable(w->objectName()));
    }

    // The window system shows a window's title followed by the application's name, unless the
    // title already ends with it. Both follow the chosen language, whichever came before, so
    // each screen's title reads once and in one language.
    void windowTitlesFollowTheLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("title"); // empty: a language this test does not know
        // Kazakh has no entry, so its row gets an empty title and checks the agreement of the
        // names without fixing the words.
        const QHash<QString, QString> titles{
            {testing::codes::russian, QStringLiteral("Виртуальная лабораторная работа № 16")},
            {testing::codes::english, QStringLiteral("Virtual laboratory work No. 16")}};
        for (const Language& l : languages())
            QTest::newRow(qPrintable(l.code)) << l.code << titles.value(l.code);
    }
    void windowTitlesFollowTheLanguage() {
        QFETCH(QString, language);
        QFETCH(QString, title);
        configureApplication(*qApp); // names the application as the program does at start-up
        // The other languages are chosen first, each by its flag and then back to the start
        // screen. A title or application name that kept an earlier language would show up after
        // the last choice.
        for (const Language& l : languages())
            if (l.code != language) {
                click(set_->start(), qPrintable(l.startControl));
                click(set_->student(), "backButton");
            }
        click(set_->start(), qPrintable(vlr16::language(language).startControl));
        if (!title.isEmpty())
            QCOMPARE(applicationTitle(), title);
        // The display name is what the window system appends. When it equals the title, the title
        // already ends with it and nothing is added.
        QCOMPARE(QGuiApplication::applicationDisplayName(), applicationTitle());
        for (QWidget* w :
             QList<QWidget*>{set_->start(), set_->about(), set_->student(), set_->labMenu(),
                             set_->theory(), set_->practical(), set_->graph()})
            QCOMPARE(w->windowTitle(), applicationTitle());
        if (language == testing::codes::english)
            for (QChar c : QGuiApplication::applicationDisplayName())
                QVERIFY(c.script() != QChar::Script_Cyrillic);
    }

    void aboutAndBack() {
        click(set_->start(), "aboutButton");
        QCOMPARE(visibleScreens(*set_), QList<QWidget*>{set_->about()});
        click(set_->about(), "closeButton");
        QCOMPARE(visibleScreens(*set_), QList<QWidget*>{set_->start()});
        // No flag has been clicked in this test, so these are the Russian texts the screens start
        // with.
        QCOMPARE(control(set_->start(), "aboutButton")->toolTip(), QStringLiteral("О программе"));
        QCOMPARE(control(set_->start(), "exitButton")->accessibleName(), QStringLiteral("Выход"));
        QCOMPARE(control(set_->about(), "closeButton")->accessibleName(),
                 QStringLiteral("Закрыть"));
    }

    void exitEndsTheEventLoop() {
        // The zero timer fires once exec() below is running. A quit requested before the loop
        // starts would have no effect.
        QTimer::singleShot(0, this, [this] { click(set_->start(), "exitButton"); });
        QTimer guard;
        guard.setSingleShot(true);
        // If the button fails to end the loop, this does so after 5 seconds with the code 7. The
        // comparison with 0 then fails, instead of the test hanging.
        connect(&guard, &QTimer::timeout, qApp, [] { QCoreApplication::exit(7); });
        guard.start(5000);
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(visibleScreens(*set_).isEmpty());
    }

    // Closing any screen from outside (the window manager's close, Alt+F4) ends the program
    // as the exit button does, instead of leaving it running with no window.
    void closeFromOutsideEndsTheProgram_data() {
        QTest::addColumn<int>("screen");
        // Must keep the order of the list of screens in the test function, since the row passes
        // nothing but the index.
        const char* names[] = {"start",  "About",     "student", "lab menu",
                               "theory", "practical", "graph"};
        for (int i = 0; i < 7; ++i)
            QTest::newRow(names[i]) << i;
    }
    void closeFromOutsideEndsTheProgram() {
        QFETCH(int, screen);
        const QList<Screen*> all{set_->start(),   set_->about(),  set_->student(),
                                 set_->labMenu(), set_->theory(), set_->practical(),
                                 set_->graph()};
        Screen* s = all[screen];
        // Shown directly, past the navigator, so any screen can be reached without its usual path.
        // The start screen is then hidden, which leaves the screen under test as the one open
        // window.
        s->showScreen();
        if (s != set_->start())
            set_->start()->hideScreen();
        QVERIFY(QTest::qWaitForWindowExposed(s));
        QTimer::singleShot(0, s, [s] {
            QCloseEvent close;
            // Sending the event is not the same as calling close(): Qt does not hide the widget
            // afterwards or look for a last window. So it is the screen's own answer to the event
            // that ends the loop.
            QApplication::sendEvent(s, &close); // as the window manager delivers it
        });
        QTimer guard;
        guard.setSingleShot(true);
        // The same guard as for the exit button: a result of 7 means the screen took the event and
        // the loop went on.
        connect(&guard, &QTimer::timeout, qApp, [] { QCoreApplication::exit(7); });
        guard.start(5000);
        QCOMPARE(QApplication::exec(), 0);
    }

    // Navigation hides screens; it never ends the program.
    void navigationKeepsTheProgramRunning() {
        QTimer::singleShot(0, this, [this] {
            click(set_->start(), "aboutButton");
            click(set_->about(), "closeButton");
            click(set_->start(), "russianFlag");
            // The clicks before this are not meant to stop the loop, so the test stops it itself,
            // and exec() returns the 5 given here.
            QCoreApplication::exit(5);
        });
        QCOMPARE(QApplication::exec(), 5);
        QCOMPARE(visibleScreens(*set_), QList<QWidget*>{set_->student()});
    }

    void studentEnterChain() {
        click(set_->start(), "russianFlag");
        StudentScreen* s = set_->student();
        QVERIFY(QTest::qWaitForWindowActive(s));
        QWidget* target = control(s, "focusTarget");
        // The fields this test knows, with their messages and what it types; any other field
        // of the screen says its own message and takes "7".
        const std::map<QString, std::pair<QString, QString>> known{
            {"groupEdit", {QStringLiteral("НЕ введена группа"), QStringLiteral("EB-21")}},
            {"surnameEdit", {QStringLiteral("НЕ введена фамилия"), QStringLiteral(" ")}},
            {"nameEdit", {QStringLiteral("НЕ введено имя"), QStringLiteral("Aigul")}},
        };
        struct Step {
            TextField* field;
            QString typed;
            QString message;
            QWidget* focus;
        };
        QList<Step> steps;
        const auto fields = StudentScreen::fields();
        for (std::size_t i = 0; i < fields.size(); ++i) {
            const QString name = QString::fromLatin1(fields[i].edit);
            const auto [message, typed] =
                known.count(name)
                    ? known.at(name)
                    : std::pair{QString::fromUtf8(fields[i].emptyMessage), QStringLiteral("7")};
            auto* field = control<TextField>(s, fields[i].edit);
            QWidget* next = i + 1 < fields.size() ? control(s, fields[i + 1].edit) : target;
            // An empty field keeps the focus; a filled one (the surname's blank counts as
            // filled) hands it on.
            steps << Step{field, {}, message, field} << Step{field, typed, {}, next};
        }
        auto* group = control<TextField>(s, "groupEdit");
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
        QCOMPARE(group->text(), QStringLiteral("EB-21")); // Enter adds no character
        QCOMPARE(set_->state().student.group, QStringLiteral("EB-21"));
        QCOMPARE(set_->state().student.surname, QStringLiteral(" "));
        QCOMPARE(set_->state().student.name, QStringLiteral("Aigul"));
        for (std::size_t i = 0; i < fields.size(); ++i) // each field fills its own
            QCOMPARE(set_->state().student.*fields[i].member, steps[2 * qsizetype(i) + 1].typed);
        QTest::keyClick(target, Qt::Key_Return); // nothing visible happens
        QVERIFY(dialogs_->messages.isEmpty());
        QCOMPARE(QApplication::focusWidget(), target);
    }

    void tabRunsNoCheckAndSkipsTheFocusTarget() {
        click(set_->start(), "russianFlag");
        StudentScreen* s = set_->student();
        QVERIFY(QTest::qWaitForWindowActive(s));
        const auto fields = StudentScreen::fields();
        QWidget* group = control(s, fields.front().edit);
        QWidget* name = control(s, fields.back().edit);
        QCOMPARE(QApplication::focusWidget(), group);
        for (std::size_t i = 1; i < fields.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), control(s, fields[i].edit));
        }
        // After the fields come the buttons, "Далее" first; then the first field again.
        QWidget* next = control(s, "nextButton");
        QWidget* back = control(s, "backButton");
        QCOMPARE(QApplication::focusWidget(), name);
        for (QWidget* following : {next, back, group}) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), following);
        }
        for (QWidget* previous : {back, next, name}) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            QCOMPARE(QApplication::focusWidget(), previous);
        }
        // Escape in a field leaves the text, the focus and the screen as they are.
        QTest::keyClick(name, Qt::Key_Escape);
        QCOMPARE(QApplication::focusWidget(), name);
        QVERIFY(s->isVisible());
        QVERIFY(dialogs_->messages.isEmpty());
    }

    // Follows one text through two showings: it has to outlive the way forward to the lab menu and
    // be gone after the way back.
    void studentScreenEmptiesOnEveryShowing() {
        click(set_->start(), "kazakhFlag");
        StudentScreen* s = set_->student();
        auto* group = control<TextField>(s, "groupEdit");
        group->setText(QStringLiteral("Г-1"));
        click(s, "nextButton"); // "Далее" checks nothing
        QCOMPARE(visibleScreens(*set_), QList<QWidget*>{set_->labMenu()});
        QCOMPARE(group->text(), QStringLiteral("Г-1")); // kept for the report
        QCOMPARE(set_->state().student.group, QStringLiteral("Г-1"));
        click(set_->labMenu(), "backButton");
        QCOMPARE(visibleScreens(*set_), QList<QWidget*>{s});
        QVERIFY(group->text().isEmpty());
        // The copy in the shared state is emptied along with the field, so after going back the
        // student's data have to be entered again before a report can carry them.
        QVERIFY(set_->state().student.group.isEmpty());
        click(s, "backButton");
        QCOMPARE(visibleScreens(*set_), QList<QWidget*>{set_->start()});
    }

    void labMenuUnlocksInOrderAndKeepsThem() {
        click(set_->start(), "kazakhFlag");
        click(set_->student(), "nextButton");
        LabMenuScreen* menu = set_->labMenu();
        auto* theoryButton = control<FlatButton>(menu, "theoryButton");
        auto* practicalButton = control<FlatButton>(menu, "practicalButton");
        auto* reportButton = control<FlatButton>(menu, "reportButton");
        QCOMPARE(theoryButton->text(), QStringLiteral("Зертханалық жұмыстың теориялық бөлімі"));
        QVERIFY(!practicalButton->isEnabled());
        QVERIFY(!reportButton->isEnabled());
        click(practicalButton); // locked: nothing happens
        QCOMPARE(visibleScreens(*set_), QList<QWidget*>{menu});

        click(theoryButton);
        QCOMPARE(visibleScreens(*set_), QList<QWidget*>{set_->theory()});
        QCOMPARE(control<Label>(set_->theory(), "partLabel")->caption(),
                 QStringLiteral("Зертханалық жұмыстың теориялық бөлімі"));
        QCOMPARE(set_->theory()->pos(), QPoint(364, 75));
        QCOMPARE(set_->theory()->size(), QSize(489, 865)); // no frame
        click(set_->theory(), "backButton");
        QCOMPARE(visibleScreens(*set_), QList<QWidget*>{menu});
        QVERIFY(practicalButton->isEnabled());
        QVERIFY(!reportButton->isEnabled());

        click(practicalButton);
        QCOMPARE(visibleScreens(*set_), QList<QWidget*>{set_->practical()});
        click(set_->practical(), "backButton"); // leads forward, to the graphs
        QCOMPARE(visibleScreens(*set_), QList<QWidget*>{set_->graph()});
        click(set_->graph(), "backButton");
        QCOMPARE(visibleScreens(*set_), QList<QWidget*>{menu});
        QVERIFY(reportButton->isEnabled());

        // Back to the start, the other language: the unlocks stay, the captions follow.
        click(menu, "backButton");
        click(set_->student(), "backButton");
        click(set_->start(), "russianFlag");
        click(set_->student(), "nextButton");
        QCOMPARE(theoryButton->text(), QStringLiteral("Теоретическая часть лабораторной работы"));
        QVERIFY(practicalButton->isEnabled());
        QVERIFY(reportButton->isEnabled());
        click(theoryButton);
        click(set_->theory(), "backButton");
        QVERIFY(practicalButton->isEnabled());
    }

    void languageSwitchesBothWays() {
        auto* course = control<Label>(set_->labMenu(), "courseLabel");
        QCOMPARE(course->caption(), QStringLiteral("ЭЛЕКТРОБЕЗОПАСНОСТЬ"));
        set_->setLanguage(testing::codes::kazakh);
        QCOMPARE(course->caption(), QStringLiteral("ЭЛЕКТРҚАУІПСІЗДІГІ"));
        QCOMPARE(control<FlatButton>(set_->labMenu(), "theoryButton")->accessibleName(),
                 QStringLiteral("Зертханалық жұмыстың теориялық бөлімі"));
        set_->setLanguage(testing::codes::russian);
        QCOMPARE(course->caption(), QStringLiteral("ЭЛЕКТРОБЕЗОПАСНОСТЬ"));
        QCOMPARE(control<FlatButton>(set_->labMenu(), "theoryButton")->accessibleName(),
                 QStringLiteral("Теоретическая часть лабораторной работы"));
        // Texts that are the same in both languages stay.
        set_->setLanguage(testing::codes::kazakh);
        QCOMPARE(control<Label>(set_->labMenu(), "imprintLabel")->caption(),
                 QStringLiteral("Алматы  2026"));
        QCOMPARE(control(set_->labMenu(), "backButton")->toolTip(), QStringLiteral("Назад"));
    }

    // The student's captions end before their fields in every language: a Kazakh caption
    // too long for our fonts is set a size smaller; the Russian and English ones keep their size.
    void studentCaptionsEndBeforeTheirFields_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("smaller"); // 1 or 0; -1: a language this test does not know
        const QHash<QString, int> smaller{{testing::codes::russian, 0},
                                          {testing::codes::kazakh, 1},
                                          {testing::codes::english, 0}};
        for (const Language& l : languages())
            QTest::newRow(qPrintable(l.code)) << l.code << smaller.value(l.code, -1);
    }
    void studentCaptionsEndBeforeTheirFields() {
        QFETCH(QString, language);
        QFETCH(int, smaller);
        for (const Language& l : languages())
            if (l.code != language)
                set_->setLanguage(l.code);
        click(set_->start(), qPrintable(vlr16::language(language).startControl));
        int smallest = 19;
        for (const auto& [field, caption, member, message] : StudentScreen::fields()) {
            auto* label = control<Label>(set_->student(), caption);
            QVERIFY2(label->geometry().right() + 4 < control(set_->student(), field)->x(), caption);
            smallest = std::min(smallest, label->pixelHeight());
        }
        if (smaller >= 0)
            QCOMPARE(smallest < 19, smaller == 1);
    }

    // Every text of every screen shown in each language, the accessible names and texts
    // included, the report's texts and its preview and progress windows: a table of
    // (where, text) per language. Kazakh is written in its own letters; a language written in
    // Latin letters (English) shows no Cyrillic but the Г and П of the filters; any other
    // (Russian, Kazakh) shows no Latin word beyond those the lab's texts print. The start
    // screen, which names each language in its own words, and About are the same in every
    // language.
    void textsAreWrittenInTheLanguage_data() {
        QTest::addColumn<QString>("language");
        for (const Language& l : languages())
            QTest::newRow(qPrintable(l.code)) << l.code;
    }
    // Gathers texts in one table first and judges them afterwards, so a failure can name the place
    // and the text. It ends early for languages written in Latin letters, and for those other than
    // Kazakh once the Latin words are checked.
    void textsAreWrittenInTheLanguage() {
        QFETCH(QString, language);
        QList<std::pair<QString, QString>> table;
        // Takes the screen and all widgets below it, hidden ones too, as findChildren does not
        // look at visibility. A place is written as the screen's name, a slash and the widget's
        // name, with a suffix after # for titles and accessible texts.
        const auto collect = [&table](QWidget* screen) {
            QList<QWidget*> widgets = screen->findChildren<QWidget*>();
            widgets.prepend(screen);
            for (QWidget* w : widgets) {
                const QString where = screen->objectName() + u'/' + w->objectName();
                if (auto* l = qobject_cast<QLabel*>(w))
                    table.append({where, l->text()});
                if (auto* b = qobject_cast<QAbstractButton*>(w))
                    table.append({where, b->text()});
                table.append({where, w->toolTip()});
                table.append({where + QStringLiteral("#title"), w->windowTitle()});
                // The suffix is the number of the kind of text. Name is 0, so the accessible name
                // of the Kazakh flag is filed under "StartScreen/kazakhFlag#0", the key looked up
                // near the end.
                if (QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w))
                    for (QAccessible::Text t : {QAccessible::Name, QAccessible::Description,
                                                QAccessible::Value, QAccessible::Help})
                        // A screen's own name is its identifier, the same in every language.
                        if (a->text(t) != w->objectName())
                            table.append({where + u'#' + QString::number(t), a->text(t)});
            }
        };
        // The screens every language shares: the start screen with its choice and About.
        QList<std::pair<QString, QString>> shared;
        // collect() writes to table by reference, so the two lists change places around the loop.
        // The texts of these two screens land in shared, and table is empty again for the screens
        // of the language.
        std::swap(table, shared);
        for (QWidget* screen :
             {static_cast<QWidget*>(set_->start()), static_cast<QWidget*>(set_->about())})
            collect(screen);
        std::swap(table, shared);

        click(set_->start(), qPrintable(vlr16::language(language).startControl));
        QCOMPARE(set_->state().language(), language);
        using Step = Navigator::Step;
        const std::pair<Step, QWidget*> steps[] = {{Step::Student, set_->student()},
                                                   {Step::LabMenu, set_->labMenu()},
                                                   {Step::Theory, set_->theory()},
                                                   {Step::Practical, set_->practical()},
                                                   {Step::Graph, set_->graph()}};
        for (const auto& [step, screen] : steps) {
            // The navigator goes straight to each step, so no part has to be unlocked by clicks.
            // The texts are read while the screen is showing, because the practical screen takes
            // on the language at its showing.
            set_->navigator().go(step);
            QVERIFY(screen->isVisible());
            collect(screen);
        }
        report::LabReport report;
        report.setTexts(); // in the translation the flag installed
        // std::invoke applies the entry's label member to this report, so the table lists the text
        // the report would print, filed under its Russian original.
        for (const report::LabelText& t : report::labelTexts()) // named by their Russian
            table.append({QStringLiteral("report/") + QString::fromUtf8(t.russian),
                          std::invoke(t.label, report).text()});
        // Made after the flag was clicked, so these windows start out in the chosen language. They
        // need not be shown, as collect() reads hidden widgets just as well.
        ReportComponent component;
        PreviewWindow preview(component);
        collect(&preview);
        ProgressWindow progress;
        collect(&progress);
        // The messages the program writes itself.
        dialogs_->messages.clear();
        set_->navigator().go(Step::Student);
        // The group field was emptied by the showing just before, so Return in it brings up the
        // message about the missing group.
        QTest::keyClick(control(set_->student(), "groupEdit"), Qt::Key_Return);
        set_->navigator().go(Step::Practical);
        QTest::keyClick(control(set_->practical(), "residualVoltageEdit"), Qt::Key_Return);
        // One message from each of the two screens. Without the count, a screen that stayed silent
        // would drop out of the language check unnoticed.
        QCOMPARE(dialogs_->messages.size(), 2);
        for (const QString& m : dialogs_->messages)
            table.append({QStringLiteral("message"), m});
        table.append({QStringLiteral("box title"), applicationTitle()});

        // The script a language is written in is its locale's.
        if (QLocale(language).script() == QLocale::LatinScript) {
            for (const auto& [where, text] : table)
                for (QChar c : text)
                    QVERIFY2(c.script() != QChar::Script_Cyrillic || c == u'Г' || c == u'П',
                             qPrintable(QStringLiteral("%1: \"%2\"").arg(where, text)));
            if (language == testing::codes::english)
                QVERIFY(table.contains(
                    {QStringLiteral("message"), QStringLiteral("The group is NOT entered")}));
            // What follows does not apply to Latin letters: it limits the Latin words and then
            // looks for the Kazakh letters.
            return;
        }
        // Latin words: the symbols and units of the formulas, the switches, and the report
        // windows' own English ("Preview", "No data to print", "Page 1 from 2", "Progress").
        const QStringList latinWords{"R",    "U",  "C",     "t",       "lg",       "S",
                                     "KB",   "B",  "PDF",   "Preview", "Progress", "No",
                                     "data", "to", "print", "Page",    "from"};
        // A run of letters counts as one word, so "KB" has to be listed whole, while a digit ends
        // a word: "U2" gives "U".
        const QRegularExpression latin(QStringLiteral("[A-Za-z]+"));
        for (const auto& [where, text] : table)
            for (const QRegularExpressionMatch& m : latin.globalMatch(text))
                QVERIFY2(latinWords.contains(m.captured()),
                         qPrintable(QStringLiteral("%1: \"%2\"").arg(where, text)));
        if (language != testing::codes::kazakh)
            return;
        // Added after the check of Latin words, which the word "English" on the start screen would
        // fail. From here on both lists are searched for Kazakh letters.
        table += shared;
        // Cyrillic letters that belong to neither the Kazakh nor the Russian alphabet. A single
        // one in any text fails the test.
        const QString substitutes = QStringLiteral("ќЌўЎѕЅјЈґҐїЇєЄ");
        QString kazakhLetters;
        for (const auto& [where, text] : table) {
            for (QChar c : text) {
                QVERIFY2(!substitutes.contains(c),
                         qPrintable(QStringLiteral("%1: \"%2\"").arg(where, text)));
                // Notes a letter at its first appearance and passes over repeats, so the string
                // ends as the set of Kazakh letters met.
                if (QStringLiteral("ҚқҰұҢңӘәӨөҮүҒғ").contains(c) && !kazakhLetters.contains(c))
                    kazakhLetters.append(c);
            }
        }
        // The table is the Kazakh one: all seven letters appear, four of them as capitals too.
        for (QChar c : QStringLiteral("құңәөүғҚҰҢӘ"))
            QVERIFY2(kazakhLetters.contains(c), qPrintable(QString(c)));
        // The letters alone do not show that a text stands in its right place, so a few entries
        // are looked up by place and exact words.
        QVERIFY(table.contains(
            {QStringLiteral("StartScreen/kazakhFlag#0"), QStringLiteral("Қазақша")}));
        QVERIFY(table.contains(
            {QStringLiteral("report/Фамилия   Имя"), QStringLiteral("Студенттің тегі, аты")}));
        // Kazakh keeps the Russian messages.
        QVERIFY(table.contains({QStringLiteral("message"), QStringLiteral("НЕ введена группа")}));
    }

    // Asks the accessibility interface itself for the role and name, as a screen reader would. The
    // lab menu has not been shown here and the start screen is hidden again, so both have to be
    // right in hidden screens as well.
    void controlsAreAccessible() {
        click(set_->start(), "russianFlag");
        struct Expect {
            QWidget* widget;
            QAccessible::Role role;
            QString name;
        };
        const QList<Expect> expected{
            {control(set_->start(), "kazakhFlag"), QAccessible::Button, QStringLiteral("Қазақша")},
            {control(set_->start(), "aboutButton"), QAccessible::Button,
             QStringLiteral("О программе")},
            {control(set_->student(), "nextButton"), QAccessible::Button, QStringLiteral("Далее")},
            {control(set_->student(), "surnameEdit"), QAccessible::EditableText,
             QStringLiteral("Фамилия")},
            {control(set_->student(), "titleLabel"), QAccessible::StaticText,
             QStringLiteral("ВВЕДИТЕ ДАННЫЕ СТУДЕНТА")},
            {control(set_->labMenu(), "practicalButton"), QAccessible::Button,
             QStringLiteral("Практическая часть лабораторной работы")},
        };
        for (const Expect& e : expected) {
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(e.widget);
            QVERIFY(a);
            QCOMPARE(a->role(), e.role);
            QCOMPARE(a->text(QAccessible::Name), e.name);
        }
        // In a fresh set the practical part is still locked. The lock must be readable as a state
        // too, for a user who cannot see the button greyed.
        QVERIFY(QAccessible::queryAccessibleInterface(control(set_->labMenu(), "practicalButton"))
                    ->state()
                    .disabled);
    }

    // Every picture and glyph the screens show was rendered by the build at its size at 100,
    // 125, 150 and 200 %, so none of them is scaled from another size at these scales.
    void picturesAreRenderedAtTheirSizes() {
        const QList<QWidget*> screens{set_->start(),   set_->about(),  set_->student(),
                                      set_->labMenu(), set_->theory(), set_->practical(),
                                      set_->graph()};
        // A Picture is listed with the size of its widget, a button's glyph with the size of the
        // art, because the button around a glyph is no measure of it.
        QList<std::tuple<QString, Art, QSize>> pictures;
        for (QWidget* screen : screens) {
            for (const Picture* p : screen->findChildren<Picture*>())
                pictures.append({p->objectName(), p->art(), p->size()});
            for (const FlatButton* b : screen->findChildren<FlatButton*>())
                if (b->hasGlyph())
                    pictures.append({b->objectName(), b->glyph(), artSize(b->glyph())});
        }
        // An empty list would let the loop below pass with nothing checked.
        QVERIFY(!pictures.isEmpty());
        // The ratio is the scale of the display: at 1.25, a picture 40 pixels wide needs a
        // rendering 50 pixels wide.
        for (const auto& [name, art, size] : pictures)
            for (double ratio : {1.0, 1.25, 1.5, 2.0})
                QVERIFY2(isArtRenderedAt(art, size, ratio),
                         qPrintable(QStringLiteral("%1 at %2 %").arg(name).arg(ratio * 100)));
    }

    void aScreenKeepsItsPlace() {
        click(set_->start(), "russianFlag");
        // A place the program would not choose itself, so finding the window there later shows
        // that the second showing did not position it anew.
        set_->student()->move(10, 10); // as if the desktop had changed since
        click(set_->student(), "backButton");
        click(set_->start(), "russianFlag");
        QCOMPARE(set_->student()->pos(), QPoint(10, 10));
    }

    // Start-up builds the start screen only; every other screen is built on its first showing.
    void screensAreBuiltOnFirstUse() {
        // Lists the application's top-level windows instead of asking the set for its screens, as
        // asking could build the very screen in question. Sorted, because Qt promises no order for
        // them.
        const auto windows = [](bool shownOnly) {
            QStringList names;
            for (const QWidget* w : QApplication::topLevelWidgets())
                if (!shownOnly || w->isVisible())
                    names << w->objectName();
            names.sort();
            return names;
        };
        QStringList built{QStringLiteral("StartScreen")};
        QCOMPARE(windows(false), built);
        using Step = Navigator::Step;
        // The start screen and the lab menu come up again after they were built. Such a return
        // must add no window to the list.
        for (const auto& [step, name] :
             {std::pair{Step::About, "AboutScreen"}, std::pair{Step::Start, "StartScreen"},
              std::pair{Step::Student, "StudentScreen"}, std::pair{Step::LabMenu, "LabMenuScreen"},
              std::pair{Step::Theory, "TheoryScreen"}, std::pair{Step::LabMenu, "LabMenuScreen"},
              std::pair{Step::Practical, "PracticalScreen"},
              std::pair{Step::Graph, "GraphScreen"}}) {
            set_->navigator().go(step);
            // The expected list grows with the first visit to a screen, and is sorted in the same
            // way as the list it is compared with.
            if (!built.contains(QLatin1String(name)))
                built << QLatin1String(name);
            built.sort();
            QCOMPARE(windows(false), built);
            // After each move exactly one window is visible, the one just gone to.
            QCOMPARE(windows(true), QStringList{QLatin1String(name)});
        }
    }

    // A screen first built after one language or more were chosen is the screen built at start
    // that followed each choice: every control in the same place, size, font and words.
    void aScreenBuiltLaterMatchesOneBuiltAtStart_data() {
        // The rows with two choices are for what the first may leave behind: a screen that lived
        // through Kazakh and then English must equal one that never was in Kazakh.
        QTest::addColumn<QStringList>("choices");
        using namespace testing::codes;
        QTest::newRow("ru") << QStringList{russian};
        QTest::newRow("kk") << QStringList{kazakh};
        QTest::newRow("kk, then en") << QStringList{kazakh, english};
        QTest::newRow("en, then kk") << QStringList{english, kazakh};
        QTest::newRow("kk, then ru") << QStringList{kazakh, russian};
    }
    void aScreenBuiltLaterMatchesOneBuiltAtStart() {
        QFETCH(QStringList, choices);
        LabState& state = set_->state();
        Navigator& navigator = set_->navigator();
        std::vector<std::unique_ptr<Screen>> atStart;
        // These six are built while the language is still the one of the start. They do not belong
        // to the set, yet share its state and navigator, so the moment of building is what sets
        // the two groups apart.
        atStart.push_back(std::make_unique<AboutScreen>(navigator));
        atStart.push_back(std::make_unique<StudentScreen>(state, navigator));
        // The callback the menu takes is left empty, as no button is pressed in this test.
        atStart.push_back(std::make_unique<LabMenuScreen>(state, navigator, [] {}));
        atStart.push_back(std::make_unique<TheoryScreen>(state, navigator));
        atStart.push_back(std::make_unique<PracticalScreen>(state, navigator));
        atStart.push_back(std::make_unique<GraphScreen>(state, navigator));
        for (const QString& code : choices)
            set_->setLanguage(code);
        // The set is asked for these screens for the first time here, after the choices, so this
        // is where they are built. The order must match atStart, since the two lists are compared
        // index by index.
        const QList<Screen*> later{set_->about(),  set_->student(),   set_->labMenu(),
                                   set_->theory(), set_->practical(), set_->graph()};
        // Turns a screen into lines of text, one for its title and size and one for each widget.
        // The comparison of two such lists then points at the first widget that differs.
        const auto describe = [](Screen* screen) {
            QStringList lines{screen->windowTitle() + u' ' + QVariant(screen->size()).toString()};
            for (const QWidget* w : screen->findChildren<QWidget*>()) {
                QString line;
                // Written through a temporary QDebug into the string. Visibility is asked relative
                // to the screen, so a control hidden on purpose is told apart from one whose
                // screen is merely not showing.
                QDebug(&line) << w->metaObject()->className() << w->objectName() << w->geometry()
                              << w->isVisibleTo(screen) << w->font().toString()
                              << w->accessibleName() << w->toolTip();
                if (const auto* label = qobject_cast<const QLabel*>(w))
                    QDebug(&line) << label->text();
                if (const auto* button = qobject_cast<const QAbstractButton*>(w))
                    QDebug(&line) << button->text();
                lines << line;
            }
            return lines;
        };
        for (qsizetype i = 0; i < later.size(); ++i) {
            // Shown, as the practical screen follows the language at its showing.
            atStart[size_t(i)]->showScreen();
            // Both screens of the pair are showing when they are described, so anything done at a
            // first showing has happened to both.
            later[i]->showScreen();
            QCOMPARE(describe(later[i]), describe(atStart[size_t(i)].get()));
            atStart[size_t(i)]->hideScreen();
            later[i]->hideScreen();
        }
    }

private:
    // Holds the messages of the row in progress. The tests clear its list themselves where they
    // need to see a single step.
    std::unique_ptr<testing::DialogRecorder> dialogs_;
    // A new folder for each row, so nothing an earlier row may have stored is found by the next.
    std::unique_ptr<QTemporaryDir> folder_;
    // Declared last, so that even without cleanup() it is destroyed before the folder and the
    // recorder.
    std::unique_ptr<ScreenSet> set_;
};

QTEST_MAIN(TestNavigation)
#include "tst_navigation.moc"
