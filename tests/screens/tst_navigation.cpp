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
#include "widgets/art.h"
#include "widgets/components.h"

#include "core/datafolder.h"
#include "report/engine/labreport.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace vlr16;
using testing::control;

namespace {

void click(QWidget* w) {
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

void click(QWidget* screen, const char* name) {
    click(control(screen, name));
}

// Records, in order, each screen shown ("show StudentScreen") or hidden.
class HandoverLog : public QObject {
public:
    explicit HandoverLog(const ScreenSet& s) {
        for (QWidget* w : QList<QWidget*>{s.start, s.about, s.student, s.labMenu, s.theory,
                                          s.practical, s.graph})
            w->installEventFilter(this);
    }
    QStringList entries;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show || event->type() == QEvent::Hide)
            entries << (event->type() == QEvent::Show ? QStringLiteral("show ")
                                                      : QStringLiteral("hide ")) +
                           watched->objectName();
        return false;
    }
};

QList<QWidget*> visibleScreens(const ScreenSet& s) {
    QList<QWidget*> all{s.start, s.about, s.student, s.labMenu, s.theory, s.practical, s.graph};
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
    void init() {
        dialogs_ = std::make_unique<testing::DialogRecorder>();
        folder_ = std::make_unique<QTemporaryDir>();
        setDataFolder(folder_->path());
        set_ = std::make_unique<ScreenSet>();
        showStartScreen(*set_);
    }
    void cleanup() {
        set_.reset();
        setDataFolder({});
        dialogs_.reset();
    }

    void startsOnTheStartScreenCentred() {
        QCOMPARE(visibleScreens(*set_), QList<QWidget*>{set_->start});
        QCOMPARE(set_->start->size(), QSize(507, 235)); // 505 x 233 and the 1-pixel frame
        const QRect desk = QGuiApplication::primaryScreen()->virtualGeometry();
        QCOMPARE(set_->start->pos(), QPoint(desk.left() + std::max(0, (desk.width() - 507) / 2),
                                            desk.top() + std::max(0, (desk.height() - 235) / 2)));
        QCOMPARE(set_->state().language(), languages::russian); // until a flag is chosen
        QVERIFY(set_->start->windowFlags() & Qt::FramelessWindowHint);

        // A 1-pixel frame in the window colour around the gradient, lime at its top row.
        const QImage img = set_->start->grab().toImage();
        const QColor frame = set_->start->palette().color(QPalette::Button);
        QCOMPARE(img.pixelColor(0, 0), frame);
        QCOMPARE(img.pixelColor(506, 234), frame);
        QCOMPARE(img.pixelColor(300, 1), QColor(0, 255, 0));
        QCOMPARE(img.pixelColor(300, 233), QColor(255, 255, 0));
    }

    void flagsChooseTheLanguage_data() {
        QTest::addColumn<bool>("kazakh");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("group");
        QTest::newRow("Kazakh") << true << languages::kazakh << "Топ";
        QTest::newRow("Russian") << false << languages::russian << "Группа";
    }
    void flagsChooseTheLanguage() {
        QFETCH(bool, kazakh);
        QFETCH(QString, language);
        QFETCH(QString, group);
        click(set_->start, kazakh ? "kazakhFlag" : "russianFlag");
        QCOMPARE(set_->state().language(), language);
        QCOMPARE(visibleScreens(*set_), QList<QWidget*>{set_->student});
        QCOMPARE(control<HeaderLabel>(set_->student, "groupLabel")->caption(), group);
        QCOMPARE(control(set_->student, "groupEdit")->accessibleName(), group);
        QVERIFY(QTest::qWaitForWindowActive(set_->student));
        QCOMPARE(QApplication::focusWidget(), control(set_->student, "groupEdit"));
    }

    // The Kazakh flag leaves the focus to the student screen's activation, which gives it to
    // the control that had it when the screen was last left: after a completed Enter chain,
    // the panel, so no caret shows. The Russian flag puts it into the group field.
    void languageChoiceFocus_data() {
        QTest::addColumn<QString>("flag");
        QTest::addColumn<QString>("focus");
        QTest::newRow("Kazakh") << "kazakhFlag"
                                << "focusPanel";
        QTest::newRow("Russian") << "russianFlag"
                                 << "groupEdit";
    }
    void languageChoiceFocus() {
        QFETCH(QString, flag);
        QFETCH(QString, focus);
        click(set_->start, "russianFlag");
        StudentScreen* s = set_->student;
        QVERIFY(QTest::qWaitForWindowActive(s));
        for (const char* field : {"groupEdit", "surnameEdit", "nameEdit"}) {
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("x"));
            QTest::keyClick(control(s, field), Qt::Key_Return);
        }
        QCOMPARE(QApplication::focusWidget(), control(s, "focusPanel"));
        click(s, "nextButton");
        click(set_->labMenu, "backButton");
        QVERIFY(QTest::qWaitForWindowActive(s));
        QCOMPARE(QApplication::focusWidget(), control(s, "focusPanel"));
        click(s, "backButton");
        QVERIFY(QTest::qWaitForWindowActive(set_->start));
        click(set_->start, qPrintable(flag));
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
        const auto row = [](const char* name, Step from, const char* control, const char* first,
                            const char* second) {
            QTest::newRow(name) << int(from) << control << QStringList{first, second};
        };
        row("Kazakh flag", Step::Start, "kazakhFlag", "show StudentScreen", "hide StartScreen");
        row("Russian flag", Step::Start, "russianFlag", "show StudentScreen", "hide StartScreen");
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
        QFETCH(QString, control);
        QFETCH(QStringList, log);
        set_->state().unlock(LabPart::Practical);
        set_->navigator().go(Navigator::Step(from));
        const QList<Screen*> screens{set_->start,  set_->about,     set_->student, set_->labMenu,
                                     set_->theory, set_->practical, set_->graph};
        Screen* screen = screens[from];
        QVERIFY(screen->isVisible());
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
        QVERIFY(emblem.pixelColor(24, 24).alpha() > 0);
        for (QWidget* w : QList<QWidget*>{set_->start, set_->about, set_->student, set_->labMenu,
                                          set_->theory, set_->practical, set_->graph})
            QVERIFY2(w->windowIcon().pixmap(48).toImage() == emblem, qPrintable(w->objectName()));
    }

    void aboutAndBack() {
        click(set_->start, "aboutButton");
        QCOMPARE(visibleScreens(*set_), QList<QWidget*>{set_->about});
        click(set_->about, "closeButton");
        QCOMPARE(visibleScreens(*set_), QList<QWidget*>{set_->start});
        QCOMPARE(control(set_->start, "aboutButton")->toolTip(), QStringLiteral("О программе"));
        QCOMPARE(control(set_->start, "exitButton")->accessibleName(), QStringLiteral("Выход"));
        QCOMPARE(control(set_->about, "closeButton")->accessibleName(), QStringLiteral("Закрыть"));
    }

    void exitEndsTheEventLoop() {
        QTimer::singleShot(0, this, [this] { click(set_->start, "exitButton"); });
        QTimer guard;
        guard.setSingleShot(true);
        connect(&guard, &QTimer::timeout, qApp, [] { QCoreApplication::exit(7); });
        guard.start(5000);
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(visibleScreens(*set_).isEmpty());
    }

    // Closing any screen from outside (the window manager's close, Alt+F4) ends the program
    // as the exit button does, instead of leaving it running with no window.
    void closeFromOutsideEndsTheProgram_data() {
        QTest::addColumn<int>("screen");
        const char* names[] = {"start",  "About",     "student", "lab menu",
                               "theory", "practical", "graph"};
        for (int i = 0; i < 7; ++i)
            QTest::newRow(names[i]) << i;
    }
    void closeFromOutsideEndsTheProgram() {
        QFETCH(int, screen);
        const QList<Screen*> all{set_->start,  set_->about,     set_->student, set_->labMenu,
                                 set_->theory, set_->practical, set_->graph};
        Screen* s = all[screen];
        s->showScreen();
        if (s != set_->start)
            set_->start->hideScreen();
        QVERIFY(QTest::qWaitForWindowExposed(s));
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
            click(set_->start, "aboutButton");
            click(set_->about, "closeButton");
            click(set_->start, "russianFlag");
            QCoreApplication::exit(5);
        });
        QCOMPARE(QApplication::exec(), 5);
        QCOMPARE(visibleScreens(*set_), QList<QWidget*>{set_->student});
    }

    void studentEnterChain() {
        click(set_->start, "russianFlag");
        StudentScreen* s = set_->student;
        QVERIFY(QTest::qWaitForWindowActive(s));
        auto* group = control<TextField>(s, "groupEdit");
        auto* surname = control<TextField>(s, "surnameEdit");
        auto* name = control<TextField>(s, "nameEdit");
        QWidget* panel = control(s, "focusPanel");
        struct Step {
            TextField* field;
            QString typed;
            QString message;
            QWidget* focus;
        };
        const QList<Step> steps{
            {group, {}, QStringLiteral("НЕ введена группа"), group},
            {group, QStringLiteral("EB-21"), {}, surname},
            {surname, {}, QStringLiteral("НЕ введена фамилия"), surname},
            {surname, QStringLiteral(" "), {}, name}, // a blank counts as filled
            {name, {}, QStringLiteral("НЕ введено имя"), name},
            {name, QStringLiteral("Aigul"), {}, panel},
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
        QCOMPARE(group->text(), QStringLiteral("EB-21")); // Enter adds no character
        QCOMPARE(set_->state().student.group, QStringLiteral("EB-21"));
        QCOMPARE(set_->state().student.surname, QStringLiteral(" "));
        QCOMPARE(set_->state().student.name, QStringLiteral("Aigul"));
        QTest::keyClick(panel, Qt::Key_Return); // nothing visible happens
        QVERIFY(dialogs_->messages.isEmpty());
        QCOMPARE(QApplication::focusWidget(), panel);
    }

    void tabRunsNoCheckAndSkipsThePanel() {
        click(set_->start, "russianFlag");
        StudentScreen* s = set_->student;
        QVERIFY(QTest::qWaitForWindowActive(s));
        QWidget* group = control(s, "groupEdit");
        QWidget* surname = control(s, "surnameEdit");
        QWidget* name = control(s, "nameEdit");
        QCOMPARE(QApplication::focusWidget(), group);
        QTest::keyClick(group, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), surname);
        QTest::keyClick(surname, Qt::Key_Tab);
        QTest::keyClick(name, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), group); // from the last back to the first
        QTest::keyClick(group, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), name);
        QTest::keyClick(name, Qt::Key_Escape);
        QCOMPARE(QApplication::focusWidget(), name);
        QVERIFY(dialogs_->messages.isEmpty());
    }

    void studentScreenEmptiesOnEveryShowing() {
        click(set_->start, "kazakhFlag");
        StudentScreen* s = set_->student;
        auto* group = control<TextField>(s, "groupEdit");
        group->setText(QStringLiteral("Г-1"));
        click(s, "nextButton"); // "Далее" checks nothing
        QCOMPARE(visibleScreens(*set_), QList<QWidget*>{set_->labMenu});
        QCOMPARE(group->text(), QStringLiteral("Г-1")); // kept for the report
        QCOMPARE(set_->state().student.group, QStringLiteral("Г-1"));
        click(set_->labMenu, "backButton");
        QCOMPARE(visibleScreens(*set_), QList<QWidget*>{s});
        QVERIFY(group->text().isEmpty());
        QVERIFY(set_->state().student.group.isEmpty());
        click(s, "backButton");
        QCOMPARE(visibleScreens(*set_), QList<QWidget*>{set_->start});
    }

    void labMenuUnlocksInOrderAndKeepsThem() {
        click(set_->start, "kazakhFlag");
        click(set_->student, "nextButton");
        LabMenuScreen* menu = set_->labMenu;
        auto* theoryButton = control<FlatButton>(menu, "theoryButton");
        auto* practicalButton = control<FlatButton>(menu, "practicalButton");
        auto* reportButton = control<FlatButton>(menu, "reportButton");
        QCOMPARE(theoryButton->text(), QStringLiteral("Зертханалық жұмыстың теориялық бөлімі"));
        QVERIFY(!practicalButton->isEnabled());
        QVERIFY(!reportButton->isEnabled());
        click(practicalButton); // locked: nothing happens
        QCOMPARE(visibleScreens(*set_), QList<QWidget*>{menu});

        click(theoryButton);
        QCOMPARE(visibleScreens(*set_), QList<QWidget*>{set_->theory});
        QCOMPARE(control<HeaderLabel>(set_->theory, "partLabel")->caption(),
                 QStringLiteral("Зертханалық жұмыстың теориялық бөлімі"));
        QCOMPARE(set_->theory->pos(), QPoint(364, 75));
        QCOMPARE(set_->theory->size(), QSize(489, 865)); // no frame
        click(set_->theory, "backButton");
        QCOMPARE(visibleScreens(*set_), QList<QWidget*>{menu});
        QVERIFY(practicalButton->isEnabled());
        QVERIFY(!reportButton->isEnabled());

        click(practicalButton);
        QCOMPARE(visibleScreens(*set_), QList<QWidget*>{set_->practical});
        click(set_->practical, "backButton"); // leads forward, to the graphs
        QCOMPARE(visibleScreens(*set_), QList<QWidget*>{set_->graph});
        click(set_->graph, "backButton");
        QCOMPARE(visibleScreens(*set_), QList<QWidget*>{menu});
        QVERIFY(reportButton->isEnabled());

        // Back to the start, the other language: the unlocks stay, the captions follow.
        click(menu, "backButton");
        click(set_->student, "backButton");
        click(set_->start, "russianFlag");
        click(set_->student, "nextButton");
        QCOMPARE(theoryButton->text(), QStringLiteral("Теоретическая часть лабораторной работы"));
        QVERIFY(practicalButton->isEnabled());
        QVERIFY(reportButton->isEnabled());
        click(theoryButton);
        click(set_->theory, "backButton");
        QVERIFY(practicalButton->isEnabled());
    }

    void languageSwitchesBothWays() {
        auto* course = control<HeaderLabel>(set_->labMenu, "courseLabel");
        QCOMPARE(course->caption(), QStringLiteral("ЭЛЕКТРОБЕЗОПАСНОСТЬ"));
        set_->setLanguage(languages::kazakh);
        QCOMPARE(course->caption(), QStringLiteral("ЭЛЕКТРҚАУІПСІЗДІГІ"));
        QCOMPARE(control<FlatButton>(set_->labMenu, "theoryButton")->accessibleName(),
                 QStringLiteral("Зертханалық жұмыстың теориялық бөлімі"));
        set_->setLanguage(languages::russian);
        QCOMPARE(course->caption(), QStringLiteral("ЭЛЕКТРОБЕЗОПАСНОСТЬ"));
        QCOMPARE(control<FlatButton>(set_->labMenu, "theoryButton")->accessibleName(),
                 QStringLiteral("Теоретическая часть лабораторной работы"));
        // Texts that are the same in both languages stay.
        set_->setLanguage(languages::kazakh);
        QCOMPARE(control<HeaderLabel>(set_->labMenu, "imprintLabel")->caption(),
                 QStringLiteral("Алматы  2026"));
        QCOMPARE(control(set_->labMenu, "backButton")->toolTip(), QStringLiteral("Назад"));
    }

    // The student's captions end before their fields in both languages: a Kazakh caption
    // too long for our fonts is set a size smaller; the Russian ones keep their size.
    void studentCaptionsEndBeforeTheirFields_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("smaller");
        QTest::newRow("Kazakh") << languages::kazakh << true;
        QTest::newRow("Russian") << languages::russian << false;
    }
    void studentCaptionsEndBeforeTheirFields() {
        QFETCH(QString, language);
        QFETCH(bool, smaller);
        set_->setLanguage(languages::kazakh == language ? languages::russian : languages::kazakh);
        click(set_->start, language == languages::kazakh ? "kazakhFlag" : "russianFlag");
        int smallest = 19;
        for (const auto& [caption, field] :
             {std::pair{"groupLabel", "groupEdit"}, std::pair{"surnameLabel", "surnameEdit"},
              std::pair{"nameLabel", "nameEdit"}}) {
            auto* label = control<HeaderLabel>(set_->student, caption);
            QVERIFY2(label->geometry().right() + 4 < control(set_->student, field)->x(), caption);
            smallest = std::min(smallest, label->pixelHeight());
        }
        QCOMPARE(smallest < 19, smaller);
    }

    void kazakhTextsUseKazakhLetters() {
        // Every text of every screen shown in Kazakh, the accessible names and texts included,
        // and the report's Kazakh texts: a table of (where, text).
        QList<std::pair<QString, QString>> table;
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
                if (QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w))
                    for (QAccessible::Text t : {QAccessible::Name, QAccessible::Description,
                                                QAccessible::Value, QAccessible::Help})
                        table.append({where + u'#' + QString::number(t), a->text(t)});
            }
        };
        click(set_->start, "kazakhFlag");
        using Step = Navigator::Step;
        const std::pair<Step, QWidget*> steps[] = {
            {Step::Start, set_->start},     {Step::About, set_->about},
            {Step::Student, set_->student}, {Step::LabMenu, set_->labMenu},
            {Step::Theory, set_->theory},   {Step::Practical, set_->practical},
            {Step::Graph, set_->graph}};
        for (const auto& [step, screen] : steps) {
            set_->navigator().go(step);
            QVERIFY(screen->isVisible());
            collect(screen);
        }
        report::LabReport report;
        report.setTexts(); // in the Kazakh translation the flag installed
        for (const report::LabelText& t : report::labelTexts())
            table.append(
                {QString::fromLatin1(t.label), report.label(QString::fromLatin1(t.label)).text()});

        const QString substitutes = QStringLiteral("ќЌўЎѕЅјЈґҐїЇєЄ");
        QString kazakhLetters;
        for (const auto& [where, text] : table) {
            for (QChar c : text) {
                QVERIFY2(!substitutes.contains(c),
                         qPrintable(QStringLiteral("%1: \"%2\"").arg(where, text)));
                if (QStringLiteral("ҚқҰұҢңӘәӨөҮүҒғ").contains(c) && !kazakhLetters.contains(c))
                    kazakhLetters.append(c);
            }
        }
        // The table is the Kazakh one: all seven letters appear, four of them as capitals too.
        for (QChar c : QStringLiteral("құңәөүғҚҰҢӘ"))
            QVERIFY2(kazakhLetters.contains(c), qPrintable(QString(c)));
        QVERIFY(table.contains(
            {QStringLiteral("StartScreen/kazakhFlag#0"), QStringLiteral("Қазақша")}));
        QVERIFY(table.contains(
            {QStringLiteral("NormalLabel5"), QStringLiteral("Студенттің тегі, аты")}));
    }

    void controlsAreAccessible() {
        click(set_->start, "russianFlag");
        struct Expect {
            QWidget* widget;
            QAccessible::Role role;
            QString name;
        };
        const QList<Expect> expected{
            {control(set_->start, "kazakhFlag"), QAccessible::Button, QStringLiteral("Қазақша")},
            {control(set_->start, "aboutButton"), QAccessible::Button,
             QStringLiteral("О программе")},
            {control(set_->student, "nextButton"), QAccessible::Button, QStringLiteral("Далее")},
            {control(set_->student, "surnameEdit"), QAccessible::EditableText,
             QStringLiteral("Фамилия")},
            {control(set_->student, "titleLabel"), QAccessible::StaticText,
             QStringLiteral("ВВЕДИТЕ ДАННЫЕ СТУДЕНТА")},
            {control(set_->labMenu, "practicalButton"), QAccessible::Button,
             QStringLiteral("Практическая часть лабораторной работы")},
        };
        for (const Expect& e : expected) {
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(e.widget);
            QVERIFY(a);
            QCOMPARE(a->role(), e.role);
            QCOMPARE(a->text(QAccessible::Name), e.name);
        }
        QVERIFY(QAccessible::queryAccessibleInterface(control(set_->labMenu, "practicalButton"))
                    ->state()
                    .disabled);
    }

    void aScreenKeepsItsPlace() {
        click(set_->start, "russianFlag");
        set_->student->move(10, 10); // as if the desktop had changed since
        click(set_->student, "backButton");
        click(set_->start, "russianFlag");
        QCOMPARE(set_->student->pos(), QPoint(10, 10));
    }

private:
    std::unique_ptr<testing::DialogRecorder> dialogs_;
    std::unique_ptr<QTemporaryDir> folder_;
    std::unique_ptr<ScreenSet> set_;
};

QTEST_MAIN(TestNavigation)
#include "tst_navigation.moc"
