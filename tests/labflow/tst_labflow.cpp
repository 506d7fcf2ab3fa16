// The lab state and the navigator without any window: the steps, the order in which
// screens are hidden and shown, what each lab-work step opens and the language choice.
#include "labflow/labstate.h"
#include "labflow/navigator.h"
#include "support/languagecodes.h"

#include <QtTest>

using namespace vlr16;
using Step = Navigator::Step;

class TestLabFlow : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function. The navigator is built on the new state, so
    // what it changes can be read back through state_.
    void init() {
        state_ = std::make_unique<LabState>();
        navigator_ = std::make_unique<Navigator>(*state_);
        log_.clear();
        // The number in a log entry is the Step value itself: 0 is Start, 1 is About and 2 is the
        // student screen. Reordering the enum changes the expected logs below.
        for (int i = 0; i < Navigator::kStepCount; ++i) {
            const QString name = QString::number(i);
            navigator_->setPage(Step(i), {[this, name] { log_ << "show " + name; },
                                          [this, name] { log_ << "hide " + name; },
                                          [this, name] { log_ << "focus " + name; }});
        }
    }

    void startsRussianOnTheStartStepWithOnlyTheTheoryOpen() {
        QCOMPARE(state_->language(), testing::codes::russian);
        // Comparing addresses proves that the row is the table's own first entry and not an equal
        // copy.
        QCOMPARE(&state_->languageRow(), &languages().front());
        QCOMPARE(navigator_->current(), Step::Start);
        QVERIFY(state_->isUnlocked(LabPart::Theory));
        QVERIFY(!state_->isUnlocked(LabPart::Practical));
        QVERIFY(!state_->isUnlocked(LabPart::Report));
        QVERIFY(state_->student.group.isEmpty());
        for (const QString& text : state_->measurements)
            QVERIFY(text.isEmpty());
    }

    void goHidesTheCurrentScreenThenShowsTheNext() {
        navigator_->go(Step::About);
        navigator_->go(Step::Start);
        // The first go() writes "hide 0", "show 1" and the second "hide 1", "show 0", so two
        // screens are never shown at once with the default handover.
        QCOMPARE(log_, (QStringList{"hide 0", "show 1", "hide 1", "show 0"}));
        QCOMPARE(navigator_->current(), Step::Start);
        QCOMPARE(navigator_->previous(), Step::About);
    }

    void goCanShowTheNextScreenFirst() {
        navigator_->go(Step::About, Navigator::Handover::ShowFirst);
        QCOMPARE(log_, (QStringList{"show 1", "hide 0"}));
        QCOMPARE(navigator_->current(), Step::About);
        QCOMPARE(navigator_->previous(), Step::Start);
        log_.clear();
        // Going to the step that is current shows its screen and leaves it shown.
        navigator_->go(Step::About, Navigator::Handover::ShowFirst);
        // ShowFirst is overruled here: showing and then hiding one and the same screen would leave
        // nothing visible.
        QCOMPARE(log_, (QStringList{"hide 1", "show 1"}));
    }

    void languageChoiceSetsTheStateBeforeTheStudentScreenShows() {
        QStringList heard;
        // The callback records the language and the log length at the moment it runs. "kk while
        // kk, 0" therefore means that the state had already changed while no page callback had run
        // yet.
        navigator_->onLanguageChosen = [&](const QString& code) {
            heard << code + " while " + state_->language() + ", " + QString::number(log_.size());
        };
        navigator_->chooseLanguage(testing::codes::kazakh);
        QCOMPARE(heard, QStringList{"kk while kk, 0"});
        QCOMPARE(log_, (QStringList{"show 2", "hide 0"}));
        QCOMPARE(state_->languageRow().code, testing::codes::kazakh);
        QCOMPARE(navigator_->previous(), Step::Start);
    }

    // The focus goes into the student screen's first field only when asked, between its
    // showing and the start screen's hiding.
    void languageChoiceFocus() {
        navigator_->chooseLanguage(testing::codes::russian, Navigator::Focus::FirstField);
        QCOMPARE(log_, (QStringList{"show 2", "focus 2", "hide 0"}));
    }

    // Opening a screen unlocks nothing by itself. theoryRead() and graphsDrawn() each unlock the
    // next part and also lead back to the lab menu.
    void partsOpenInOrderAndStayOpen() {
        navigator_->go(Step::LabMenu);
        navigator_->go(Step::Theory);
        QVERIFY(!state_->isUnlocked(LabPart::Practical));
        navigator_->theoryRead();
        QCOMPARE(navigator_->current(), Step::LabMenu);
        QVERIFY(state_->isUnlocked(LabPart::Practical));
        QVERIFY(!state_->isUnlocked(LabPart::Report));
        navigator_->go(Step::Practical);
        navigator_->go(Step::Graph);
        navigator_->graphsDrawn();
        QCOMPARE(navigator_->current(), Step::LabMenu);
        QVERIFY(state_->isUnlocked(LabPart::Report));
        // A new language and another round: nothing closes again.
        navigator_->go(Step::Start);
        navigator_->chooseLanguage(testing::codes::russian);
        navigator_->go(Step::LabMenu);
        navigator_->theoryRead();
        QVERIFY(state_->isUnlocked(LabPart::Practical));
        QVERIFY(state_->isUnlocked(LabPart::Report));
    }

    void resistanceIsTheFifthMeasurement() {
        // Field numbers count from 1 and the array from 0, hence the subtraction. The discharge
        // times start after the resistance, so the first of them must stay empty.
        state_->measurements[size_t(kResistanceField - 1)] = QStringLiteral("12,5");
        QCOMPARE(state_->resistance(), QStringLiteral("12,5"));
        QCOMPARE(dischargeTimes(state_->measurements)[0], QString());
    }

    void measurementsAreReadByWhatTheyHold() {
        // Each field holds its own number, so an accessor that reads a neighbouring field shows up
        // in the compared text.
        for (int i = 0; i < kEntryFieldCount; ++i)
            state_->measurements[size_t(i)] = QStringLiteral("field %1").arg(i + 1);
        QCOMPARE(state_->residualVoltage(), QStringLiteral("field 1"));
        QCOMPARE(state_->permissibleVoltage(), QStringLiteral("field 2"));
        QCOMPARE(state_->requiredTime(), QStringLiteral("field 3"));
        QCOMPARE(state_->capacitance(), QStringLiteral("field 4"));
        QCOMPARE(state_->resistance(), QStringLiteral("field 5"));
        using Filter = LabState::Filter;
        // Filter G takes the fields right after the fifth and filter P those after G. With three
        // positions, G reads fields 6 to 8 and P fields 9 to 11.
        for (int position = 1; position <= kS2PositionCount; ++position) {
            QCOMPARE(state_->dischargeTime(Filter::G, position),
                     QStringLiteral("field %1").arg(5 + position));
            QCOMPARE(state_->dischargeTime(Filter::P, position),
                     QStringLiteral("field %1").arg(5 + kS2PositionCount + position));
        }
    }

    void everyLanguageIsARowOfItsOwn() {
        QCOMPARE(languages().front().code, sourceLanguage());
        QStringList codes, controls, theories;
        for (const Language& l : languages()) {
            codes << l.code;
            controls << l.startControl;
            theories << l.theoryFile;
            // The lookup must return the row inside the table, so the addresses are compared.
            QCOMPARE(&language(l.code), &l);
        }
        for (const char* code : {"ru", "kk", "en"})
            QVERIFY2(codes.contains(QLatin1String(code)), code);
        // removeDuplicates() returns how many entries it removed, so 0 means that no two languages
        // share a value.
        QCOMPARE(codes.removeDuplicates(), 0);
        QCOMPARE(controls.removeDuplicates(), 0);
        QCOMPARE(theories.removeDuplicates(), 0);
        // A code no row has is read as the source language.
        QCOMPARE(&language(QStringLiteral("xx")), &languages().front());
        QCOMPARE(&language(QString()), &languages().front());
    }

private:
    // Members are destroyed in reverse order, so the navigator goes before the state it works on.
    // Keep the state declared first.
    std::unique_ptr<LabState> state_;
    std::unique_ptr<Navigator> navigator_;
    QStringList log_;
};

QTEST_MAIN(TestLabFlow)
#include "tst_labflow.moc"
