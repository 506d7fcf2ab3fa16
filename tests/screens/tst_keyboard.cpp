// The whole lab by keyboard alone: Tab reaches every button after the fields, Return and space
// work it, Escape leaves a screen by its back button, and the focused button shows its mark
// only while the keyboard is at work.
#include "core/datafolder.h"
#include "labflow/labstate.h"
#include "report/labreportjob.h"
#include "report/previewwindow.h"
#include "report/reportcomponent.h"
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
#include "support/labscreens.h"
#include "support/languagecodes.h"
#include "widgets/flatbutton.h"

#include <QApplication>
#include <QFile>
#include <QHash>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

using namespace vlr16;
using testing::control;

namespace {

// The key goes where the keyboard's presses go: the focused control, else the active window.
void press(int key, Qt::KeyboardModifiers modifiers = {}) {
    QWidget* target = QApplication::focusWidget();
    if (!target)
        target = QApplication::activeWindow();
    QVERIFY(target);
    QTest::keyClick(target, Qt::Key(key), modifiers);
}

void type(const QString& text) {
    QTest::keyClicks(QApplication::focusWidget(), text);
    press(Qt::Key_Return);
}

// Tabs on until the control has the focus; false when a whole round of the screen's controls
// passed without it.
bool tabTo(QWidget* control) {
    for (int i = 0; i < 40 && QApplication::focusWidget() != control; ++i)
        press(Qt::Key_Tab);
    return QApplication::focusWidget() == control;
}

// Whether the button shows the mark: its dotted frame runs along the row three pixels in.
bool showsMark(QWidget* button) {
    const QImage image = button->grab().toImage();
    int dark = 0;
    for (int x = 4; x < image.width() - 4; ++x)
        dark += qGray(image.pixel(x, 3)) < 64 ? 1 : 0;
    return dark > (image.width() - 8) / 4;
}

} // namespace

class TestKeyboard : public QObject {
    Q_OBJECT
private slots:
    void init() {
        lab_ = std::make_unique<testing::LabScreens>();
        set_ = lab_->set.get();
        dialogs_ = &lab_->dialogs;
        folder_ = &lab_->folder;
        QVERIFY(QTest::qWaitForWindowActive(set_->start()));
    }
    void cleanup() { lab_.reset(); }

    void wholeLabByKeyboardAlone() {
        // The start screen: Tab reaches the flags; Return chooses one.
        QVERIFY(tabTo(control(set_->start(), "kazakhFlag")));
        press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), control(set_->start(), "russianFlag"));
        press(Qt::Key_Return);
        QVERIFY(set_->student()->isVisible() && !set_->start()->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(set_->student()));

        // The student screen: the fields' Enter chain, then Tab to "Далее".
        QCOMPARE(QApplication::focusWidget(), control(set_->student(), "groupEdit"));
        const QHash<QString, QString> typed{
            {QStringLiteral("groupEdit"), QStringLiteral("EB-21")},
            {QStringLiteral("surnameEdit"), QStringLiteral("Ivanova")},
            {QStringLiteral("nameEdit"), QStringLiteral("Aigul")}};
        for (const StudentScreen::Field& field : StudentScreen::fields())
            type(typed.value(QString::fromLatin1(field.edit), QStringLiteral("7")));
        QCOMPARE(QApplication::focusWidget(), control(set_->student(), "focusTarget"));
        press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), control(set_->student(), "nextButton"));
        press(Qt::Key_Return);
        QVERIFY(set_->labMenu()->isVisible() && !set_->student()->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(set_->labMenu()));

        // The lab menu comes up with its first part focused, marked for the keyboard.
        auto* theory = control<FlatButton>(set_->labMenu(), "theoryButton");
        QCOMPARE(QApplication::focusWidget(), theory);
        QVERIFY(showsMark(theory));
        press(Qt::Key_Space);
        QVERIFY(set_->theory()->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(set_->theory()));
        QVERIFY(dialogs_->errors.isEmpty());
        // The text is reached by Tab and scrolled by keys; Escape goes back.
        QVERIFY(tabTo(control(set_->theory(), "theoryText")));
        press(Qt::Key_Escape);
        QVERIFY(set_->labMenu()->isVisible() && !set_->theory()->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(set_->labMenu()));

        QVERIFY(tabTo(control(set_->labMenu(), "practicalButton")));
        press(Qt::Key_Return);
        QVERIFY(set_->practical()->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(set_->practical()));

        // The practical screen: the readings by their Enter chain, then Tab to its button.
        QCOMPARE(QApplication::focusWidget(), control(set_->practical(), "residualVoltageEdit"));
        for (const char* value : {"1", "10", "3", "2"})
            type(QLatin1String(value));
        QVERIFY(!control<QLineEdit>(set_->practical(), "resistanceEdit")->text().isEmpty());
        for (int field = kFirstTimeField; field <= kEntryFieldCount; ++field)
            type(QString::number(kEntryFieldCount + 1 - field)); // a time in each field
        QCOMPARE(QApplication::focusWidget(), control(set_->practical(), "focusTarget"));
        // The bench is on the way, and its controls answer the arrows and space.
        press(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), control(set_->practical(), "bench"));
        press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), control(set_->practical(), "backButton"));
        press(Qt::Key_Return);
        QVERIFY(set_->graph()->isVisible() && !set_->practical()->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(set_->graph()));

        // The graph screen: its one button has the focus; Escape writes the charts and leaves.
        QCOMPARE(QApplication::focusWidget(), control(set_->graph(), "backButton"));
        press(Qt::Key_Escape);
        QVERIFY(set_->labMenu()->isVisible() && !set_->graph()->isVisible());
        QVERIFY(QFile::exists(folder_->filePath(QStringLiteral("G1.bmp"))));
        QVERIFY(set_->state().isUnlocked(LabPart::Report));
        QVERIFY(QTest::qWaitForWindowActive(set_->labMenu()));

        // The report: every button of the preview is reached by Tab; Escape closes it and the
        // start screen follows.
        QStringList reached;
        QStringList buttons;
        connect(&set_->report().component(), &ReportComponent::previewShown, this,
                [&](PreviewWindow* preview) {
                    QMetaObject::invokeMethod(
                        preview,
                        [&, preview] {
                            for (auto* b : preview->findChildren<QToolButton*>())
                                if (b->isVisibleTo(preview) && b->isEnabled())
                                    buttons << b->objectName();
                            for (int i = 0; i < 2 * buttons.size() + 4; ++i) {
                                press(Qt::Key_Tab);
                                if (QApplication::focusWidget())
                                    reached << QApplication::focusWidget()->objectName();
                            }
                            press(Qt::Key_Escape);
                        },
                        Qt::QueuedConnection);
                });
        QVERIFY(tabTo(control(set_->labMenu(), "reportButton")));
        press(Qt::Key_Return);
        QVERIFY(!buttons.isEmpty());
        for (const QString& b : buttons)
            QVERIFY2(reached.contains(b), qPrintable(b));
        QVERIFY(set_->start()->isVisible() && !set_->labMenu()->isVisible());
        QCOMPARE(dialogs_->errors, QStringList());
        QCOMPARE(dialogs_->messages, QStringList());
        QCOMPARE(set_->state().student.surname, QStringLiteral("Ivanova"));
    }

    // Escape works the back button from a button or the screen itself, never from a field,
    // and never leaves the practical screen, whose button leads on and whose readings start
    // empty at its next opening.
    void escapeLeavesByTheBackButton() {
        press(Qt::Key_Escape); // the start screen has no way back: nothing happens
        QVERIFY(set_->start()->isVisible());
        press(Qt::Key_Tab);
        QVERIFY(tabTo(control(set_->start(), "aboutButton")));
        press(Qt::Key_Space);
        QVERIFY(set_->about()->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(set_->about()));
        press(Qt::Key_Escape);
        QVERIFY(set_->start()->isVisible() && !set_->about()->isVisible());

        set_->navigator().chooseLanguage(testing::codes::russian, Navigator::Focus::FirstField);
        QVERIFY(QTest::qWaitForWindowActive(set_->student()));
        press(Qt::Key_Escape); // in the group field
        QVERIFY(set_->student()->isVisible());
        QVERIFY(tabTo(control(set_->student(), "nextButton")));
        press(Qt::Key_Escape);
        QVERIFY(set_->start()->isVisible() && !set_->student()->isVisible());

        set_->state().unlock(LabPart::Practical);
        set_->navigator().go(Navigator::Step::Practical);
        QVERIFY(QTest::qWaitForWindowActive(set_->practical()));
        QVERIFY(tabTo(control(set_->practical(), "backButton")));
        press(Qt::Key_Escape);
        QVERIFY(set_->practical()->isVisible() && !set_->graph()->isVisible());
    }

    // The mark is the keyboard's: a mouse press ends it, and a button clicked by the mouse
    // never takes the focus from where it was.
    void theMarkIsShownOnlyForTheKeyboard() {
        auto* about = control<FlatButton>(set_->start(), "aboutButton");
        const QImage unfocused = about->grab().toImage();
        QVERIFY(tabTo(about));
        QVERIFY(showsMark(about));
        QTest::mouseClick(control(set_->start(), "background"), Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), about);
        QVERIFY(!showsMark(about));
        QCOMPARE(about->grab().toImage(), unfocused); // as a mouse user sees it

        set_->navigator().chooseLanguage(testing::codes::russian, Navigator::Focus::FirstField);
        QVERIFY(QTest::qWaitForWindowActive(set_->student()));
        QWidget* group = control(set_->student(), "groupEdit");
        QCOMPARE(QApplication::focusWidget(), group);
        QTest::mouseClick(control(set_->student(), "backButton"), Qt::LeftButton);
        QVERIFY(set_->start()->isVisible());
        QCOMPARE(set_->student()->focusWidget(), group);
    }

private:
    std::unique_ptr<testing::LabScreens> lab_;
    ScreenSet* set_ = nullptr;
    testing::DialogRecorder* dialogs_ = nullptr;
    QTemporaryDir* folder_ = nullptr;
};

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
