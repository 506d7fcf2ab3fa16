// The practical screen on the real screen set: showings by language, the bench load and its
// failure, "Назад", the tab order and the Enter chain on the measurement fields.
#include "bench/benchview.h"
#include "core/datafolder.h"
#include "entry/logic/measurement.h"
#include "screens/graphscreen.h"
#include "screens/labmenuscreen.h"
#include "screens/measurementfields.h"
#include "screens/practicalscreen.h"
#include "screens/screenset.h"
#include "support/controls.h"
#include "support/dialogrecorder.h"
#include "support/languagecodes.h"
#include "widgets/textfield.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QHash>
#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

using namespace vlr16;
using testing::control;

namespace {

// Builds a full ScreenSet on a temporary data folder, sends its navigator to the practical step
// and inspects the widgets, which are mostly found by object name. The set-up writes a good bench
// description into that folder, and the tests then replace or delete this copy, change the
// language and show the screen again. What a showing did is read back from label snapshots, field
// texts, the focus widget, the bench model and the dialogs that the recorder collected. A snapshot
// maps label names to text, geometry and visibility, so two showings can be compared as a whole
// with ==. The data folder has to be in place before the bench file is written, and the language
// has to be chosen before the navigator opens the screen.
struct LabelState {
    QString text;
    QRect geometry;
    bool visible;
    bool operator==(const LabelState&) const = default;
};
using Snapshot = QMap<QString, LabelState>;

// Labels are keyed by object name, so of two labels with the same name only the last one found is
// kept.
Snapshot snapshot(const PracticalScreen& s) {
    Snapshot out;
    for (QLabel* l : s.client()->findChildren<QLabel*>())
        out.insert(l->objectName(), {l->text(), l->geometry(), l->isVisibleTo(s.client())});
    return out;
}

// Returns the first difference in key order, for a failure message. A label missing from b is
// compared with a default state: empty text, null geometry, not visible. Only the keys of a are
// walked, so an empty result means that the labels of a agree, not that b has no further ones.
QString describeDifference(const Snapshot& a, const Snapshot& b) {
    for (auto it = a.begin(); it != a.end(); ++it)
        if (!(b.value(it.key()) == it.value()))
            return QStringLiteral("%1: '%2' %3,%4 vs '%5' %6,%7")
                .arg(it.key(), it->text)
                .arg(it->geometry.x())
                .arg(it->visible)
                .arg(b.value(it.key()).text)
                .arg(b.value(it.key()).geometry.x())
                .arg(b.value(it.key()).visible);
    return {};
}

// One row for each language.
void addLanguageRows() {
    // The rows come from languages(), so a language added there is tested without a change here.
    QTest::addColumn<QString>("language");
    for (const Language& l : languages())
        QTest::newRow(qPrintable(l.code)) << l.code;
}

} // namespace

// Qt Test runs init() and cleanup() around each test function, and for a data-driven one around
// each row, so rows share no screens, files or recorded dialogs. A slot ending in _data supplies
// the rows for the slot of the same name without the ending.
class TestPracticalScreen : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void showingsOfOneLanguageLeaveNothingOfTheOther();
    void textsAndLayoutByLanguage_data();
    void textsAndLayoutByLanguage();
    void textsStayInsideTheirRoom_data();
    void textsStayInsideTheirRoom();
    void legendSymbolsReadWithTheirIndices_data();
    void legendSymbolsReadWithTheirIndices();
    void everyShowingEmptiesTheFieldsAndReloadsTheBench();
    void benchSpeaksTheChosenLanguage_data();
    void benchSpeaksTheChosenLanguage();
    void failedBenchLoadSkipsTheRestOfTheShowing_data();
    void failedBenchLoadSkipsTheRestOfTheShowing();
    void firstShowingWithABadBenchFile_data();
    void firstShowingWithABadBenchFile();
    void backOpensTheGraphScreen();
    void tabOrderRunsThroughTheFieldsTheBenchAndTheButton();
    void benchIsGivenItsZoomRectangle();
    void enterChain_data();
    void enterChain();
    void enterBesideTheBenchStillReachesTheField();

private:
    void writeBench(const QByteArray& json);
    void showIn(const QString& language);
    // A showing in each other language, then in this one.
    void showAfterTheOtherLanguage(const QString& language);
    PracticalScreen* screen() const { return set_->practical(); }
    // Field numbers start at 1 and array indices at 0: field 1 is at index 0, and field n at n -
    // 1. The tests below convert between the two with the same offset.
    std::array<TextField*, kEntryFieldCount> fields() const {
        std::array<TextField*, kEntryFieldCount> out{};
        for (size_t i = 0; i < out.size(); ++i)
            out[i] = control<TextField>(screen(), qPrintable(measurementFieldName(int(i) + 1)));
        return out;
    }
    TextField* field(const char* name) const { return control<TextField>(screen(), name); }
    TextField* field(const QString& name) const { return field(qPrintable(name)); }
    bench::BenchView* benchView() const { return control<bench::BenchView>(screen(), "bench"); }

    // The members are released in reverse order of declaration, so even without cleanup() the
    // screens go before the folder and the recorder.
    std::unique_ptr<testing::DialogRecorder> dialogs_;
    std::unique_ptr<QTemporaryDir> folder_;
    std::unique_ptr<ScreenSet> set_;
    // The unchanged contents of the bench file. Tests that need a variant edit a copy of these
    // bytes.
    QByteArray benchJson_;
};

// The order matters: the recorder exists before any screen can report an error, and the data
// folder is set before writeBench(), which gets its path from dataFilePath(). The screens come
// last, when a good bench file is already there.
void TestPracticalScreen::init() {
    dialogs_ = std::make_unique<testing::DialogRecorder>();
    folder_ = std::make_unique<QTemporaryDir>();
    setDataFolder(folder_->path());
    // VLR16_DATA_DIR has to be a string literal, because it is joined to the file name at compile
    // time. This file is only read; the tests work on the copy in the temporary folder.
    QFile f(QStringLiteral(VLR16_DATA_DIR "/LR16ElRab.json"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    benchJson_ = f.readAll();
    writeBench(benchJson_);
    set_ = std::make_unique<ScreenSet>();
}

// Undoes init() backwards. The screens are destroyed while their data folder and the recorder
// still exist, and the folder setting is cleared before the directory itself is deleted.
void TestPracticalScreen::cleanup() {
    set_.reset();
    setDataFolder({});
    folder_.reset();
    dialogs_.reset();
}

// Truncating matters when a short text replaces the full description, as the old tail would
// otherwise remain after it. The file is closed when f goes out of scope, so the contents are
// written out before the caller shows the screen again.
void TestPracticalScreen::writeBench(const QByteArray& json) {
    QFile f(dataFilePath(QStringLiteral("LR16ElRab.json")));
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(json);
}

// Hiding first makes the step to the practical screen a new showing even if that screen is already
// open. The wait for an active window is needed by the tests that send keys and read
// QApplication::focusWidget(). A failed QVERIFY here returns from this helper only, not from the
// test that called it.
void TestPracticalScreen::showIn(const QString& language) {
    screen()->hideScreen();
    set_->setLanguage(language);
    set_->navigator().go(Navigator::Step::Practical);
    QVERIFY(QTest::qWaitForWindowActive(screen()));
}

// Going through the other languages first means that a text, position or visibility which the last
// showing fails to set again is left over from another language and shows up in the checks. With a
// single language this is the same as showIn().
void TestPracticalScreen::showAfterTheOtherLanguage(const QString& language) {
    for (const Language& l : languages())
        if (l.code != language)
            showIn(l.code);
    showIn(language);
}

// Goes round the languages twice and expects the same labels both times. With three languages A, B
// and C, the first round shows A on a fresh screen, while the second shows it after C, so anything
// C changed and A does not set again makes the snapshots differ.
void TestPracticalScreen::showingsOfOneLanguageLeaveNothingOfTheOther() {
    QMap<QString, Snapshot> first;
    for (const Language& l : languages()) {
        showIn(l.code);
        first.insert(l.code, snapshot(*screen()));
    }
    for (const Language& l : languages()) {
        showIn(l.code);
        QVERIFY2(snapshot(*screen()) == first.value(l.code),
                 qPrintable(l.code + u' ' +
                            describeDifference(first.value(l.code), snapshot(*screen()))));
    }
    QVERIFY(dialogs_->errors.isEmpty());
    const Snapshot russian = first.value(testing::codes::russian);
    const Snapshot kazakh = first.value(testing::codes::kazakh);
    // Every language-dependent control did change.
    const QStringList switched{"bannerLabel",
                               "courseLabel",
                               "topicLabel",
                               "partLabel",
                               "modelDescriptionLabel",
                               "step1Label",
                               "step2Label",
                               "step3Label",
                               "step4Label",
                               "step5Label",
                               "step6Label",
                               "step7Label",
                               "step8Label",
                               "step9Label",
                               "step10Label",
                               "enterValuesLabel",
                               "step11Label",
                               "switchPositionHeading",
                               "filterGHeading",
                               "filterPHeading",
                               "step12Label",
                               "legendCalculateLabel",
                               "legendResistorLabel",
                               "legendDataLabel",
                               "legendTableLabel",
                               "legendTimeLabel",
                               "legendResidualKeyText",
                               "legendPermissibleKeyText",
                               "legendCapacitanceKeyText"};
    // Each language other than the source one must differ from the Russian text in every listed
    // label. An equal text means that the label kept its Russian wording.
    for (const Language& l : languages())
        if (l.code != sourceLanguage())
            for (const QString& name : switched)
                QVERIFY2(russian.value(name).text != first.value(l.code).value(name).text,
                         qPrintable(l.code + u' ' + name));
    // The formula's pieces of the Kazakh screen are the Russian ones.
    for (const char* name :
         {"residualVoltageIndex", "formulaResistanceIndex", "dischargeTimeHeading",
          "legendResistanceIndex", "legendCapacitanceKeyIndex"})
        QCOMPARE(kazakh.value(QLatin1String(name)).text, russian.value(QLatin1String(name)).text);
}

// The left column is the x of the label within its parent. The rows pick labels whose wording,
// place or visibility depends on the language.
void TestPracticalScreen::textsAndLayoutByLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("left");
    QTest::addColumn<bool>("visible");
    // The two blanks before "сүзгіш" are part of the expected text, since QCOMPARE matches the
    // string exactly.
    QTest::newRow("Kazakh step 10, double blank")
        << testing::codes::kazakh << "step10Label"
        << "10. 4 пункттен бастап П-пішінді  сүзгіш үшін барлығын қайталаңыз" << 16 << true;
    QTest::newRow("Russian step 10")
        << testing::codes::russian << "step10Label"
        << "10. Проделать все с п4. для П-образного фильтра." << 16 << true;
    // This row and the following ones hold the swap of formula and words. In Kazakh the formula's
    // " R" stands at 456 and the words follow at 690; in Russian and English the words start at
    // 456 and " R" follows at 640.
    QTest::newRow("Kazakh calculate text after the formula")
        << testing::codes::kazakh << "legendCalculateLabel"
        << "формула бойынша Rраз разрядты резистор" << 690 << true;
    QTest::newRow("Russian calculate text first")
        << testing::codes::russian << "legendCalculateLabel"
        << "Рассчитать по формуле" << 456 << true;
    QTest::newRow("Kazakh formula at the left")
        << testing::codes::kazakh << "legendResistanceSymbol"
        << " R" << 456 << true;
    QTest::newRow("Russian formula after the words")
        << testing::codes::russian << "legendResistanceSymbol"
        << " R" << 640 << true;
    QTest::newRow("Kazakh доп of the legend") << testing::codes::kazakh << "legendPermissibleIndex"
                                              << "доп" << 660 << true;
    QTest::newRow("Russian data text")
        << testing::codes::russian << "legendDataLabel"
        << "Данные для расчета используются в соответствии" << 655 << true;
    QTest::newRow("Kazakh data text")
        << testing::codes::kazakh << "legendDataLabel"
        << "Есептеуге керекті мәліметтер кестемен сәйкес" << 605 << true;
    // Text and position are compared for hidden labels too. The word keeps its Russian text at 912
    // in Kazakh and is only made invisible, so emptying or moving it instead would fail this row.
    QTest::newRow("Kazakh hides сопротивление") << testing::codes::kazakh << "legendResistanceWord"
                                                << "сопротивление " << 912 << false;
    QTest::newRow("Russian shows раз.") << testing::codes::russian << "legendResistorIndex"
                                        << "раз." << 624 << true;
    QTest::newRow("Kazakh hides раз.") << testing::codes::kazakh << "legendResistorIndex"
                                       << "раз." << 624 << false;
    QTest::newRow("Kazakh part title") << testing::codes::kazakh << "partLabel"
                                       << "Зертханалық жұмыстың тәжірибелік бөлімі" << 16 << true;
    // The unit is the Cyrillic С, which looks like the Latin letter but is a different character.
    // Typing the Latin one here would make the comparison fail.
    QTest::newRow("heading, Cyrillic С") << testing::codes::kazakh << "dischargeTimeHeading"
                                         << " t разряда, С" << 280 << true;
    QTest::newRow("English calculate text first")
        << testing::codes::english << "legendCalculateLabel"
        << "Calculate by the formula" << 456 << true;
    QTest::newRow("English formula after the words")
        << testing::codes::english << "legendResistanceSymbol"
        << " R" << 640 << true;
    QTest::newRow("English per of the legend")
        << testing::codes::english << "legendPermissibleIndex"
        << "per" << 846 << true;
    QTest::newRow("English shows dis.") << testing::codes::english << "legendResistorIndex"
                                        << "dis." << 624 << true;
    QTest::newRow("English heading") << testing::codes::english << "dischargeTimeHeading"
                                     << " t discharge, s" << 280 << true;
    QTest::newRow("English part title") << testing::codes::english << "partLabel"
                                        << "Practical part of the laboratory work" << 16 << true;
}

void TestPracticalScreen::textsAndLayoutByLanguage() {
    QFETCH(QString, language);
    QFETCH(QString, control);
    QFETCH(QString, text);
    QFETCH(int, left);
    QFETCH(bool, visible);
    showAfterTheOtherLanguage(language);
    // The fetched column is called control and hides the helper of that name inside this function,
    // so the label is looked up with findChild.
    auto* l = screen()->findChild<QLabel*>(control);
    QVERIFY(l);
    QCOMPARE(l->text(), text);
    QCOMPARE(l->x(), left);
    QCOMPARE(l->isVisibleTo(screen()), visible);
}

void TestPracticalScreen::textsStayInsideTheirRoom_data() {
    addLanguageRows();
}

// The room is measured with the font metrics of each label, so the result depends on the font in
// use as well as on the translation. A longer translation that overflows its place fails here.
void TestPracticalScreen::textsStayInsideTheirRoom() {
    QFETCH(QString, language);
    showAfterTheOtherLanguage(language);
    // Step 10 ends before the bench.
    const QLabel* step10 = control<QLabel>(screen(), "step10Label");
    // The end of the text is its start plus its drawn width, not the right edge of the label's
    // box. The two x values are compared without mapping, so they only mean the same while label
    // and bench have the same parent.
    QVERIFY2(step10->x() + step10->fontMetrics().horizontalAdvance(step10->text()) <=
                 benchView()->x(),
             qPrintable(step10->text()));
    // Every wrapping text's lines fit its box.
    for (const QLabel* l : screen()->client()->findChildren<QLabel*>()) {
        // Hidden labels are skipped, because their text is not drawn in this language and need not
        // fit.
        if (!l->wordWrap() || !l->isVisibleTo(screen()))
            continue;
        // The rectangle has the width of the label and a height of 10000, so the text wraps as in
        // the label while the height needed is not cut off by the box.
        const QFontMetrics fm = l->fontMetrics();
        const QRect lines =
            fm.boundingRect(QRect(0, 0, l->width(), 10000), Qt::TextWordWrap, l->text());
        // Up to half a line of excess is allowed. With a line spacing of 16 and a box of 32 the
        // limit is 40: two lines of 32 pass and three lines of 48 fail.
        QVERIFY2(lines.height() < l->height() + fm.lineSpacing() / 2,
                 qPrintable(QStringLiteral("%1: %2 of %3 pixels")
                                .arg(l->objectName())
                                .arg(lines.height())
                                .arg(l->height())));
    }
    // The resistor text is one line, which ends a blank before what follows it: the " R" of
    // Rраз in Russian, the note on the data in Kazakh. Where " R" follows, the text does not
    // write that R itself (the R would show twice).
    const QLabel* resistor = control<QLabel>(screen(), "legendResistorLabel");
    const QFontMetrics fm = resistor->fontMetrics();
    QVERIFY(resistor->height() <= fm.lineSpacing());
    // The namespace is written out because the fetched variable language hides the function of
    // that name. The flag decides which label follows the resistor text: the data note when the
    // formula comes first, otherwise the resistor symbol.
    const bool formulaFirst = vlr16::language(language).legend.formulaFirst;
    const QString text = resistor->text();
    const QLabel* next =
        control<QLabel>(screen(), formulaFirst ? "legendDataLabel" : "legendResistorSymbol");
    QVERIFY(next->isVisibleTo(screen()));
    // The horizontal checks below only make sense if both labels are on the same row, so that is
    // settled first.
    QCOMPARE(next->y(), resistor->y());
    // The text is measured with one blank added, which keeps a visible gap. The check after it
    // looks at the box of the label, which may be wider than its text and must not reach into the
    // next one.
    QVERIFY2(resistor->x() + fm.horizontalAdvance(text + u' ') <= next->x(), qPrintable(text));
    QVERIFY(resistor->geometry().right() < next->x());
    // Whole-number division turns the wrapped height into a line count: at a line spacing of 16, a
    // height of 32 gives 2, and the comparison fails.
    const int lines =
        fm.boundingRect(QRect(0, 0, resistor->width(), 10000), Qt::TextWordWrap, text).height() /
        fm.lineSpacing();
    QCOMPARE(lines, 1);
    if (!formulaFirst)
        QVERIFY2(!text.endsWith(next->text()), qPrintable(text));
}

void TestPracticalScreen::legendSymbolsReadWithTheirIndices_data() {
    addLanguageRows();
}

// The legend and the entry row name the same quantities with separate labels, so their names are
// compared with each other in every language. Listed languages are also held to fixed names, which
// catches both places being wrong in the same way.
void TestPracticalScreen::legendSymbolsReadWithTheirIndices() {
    QFETCH(QString, language);
    showAfterTheOtherLanguage(language);
    // Each explanation reads symbol, index, " - ", as the pieces stand side by side.
    const auto reading = [this](std::initializer_list<const char*> names) {
        // A problem is returned as a sentence in place of the name. It cannot equal the expected
        // name, so the QCOMPARE fails and prints the cause.
        QString text;
        int right = -1;
        for (const char* name : names) {
            const QLabel* l = control<QLabel>(screen(), name);
            if (!l->isVisibleTo(screen()))
                return QStringLiteral("hidden %1").arg(QLatin1String(name));
            // One pixel of overlap is accepted. If a piece ends at 100, the next may start at 99
            // but not at 98. The first piece has nothing before it, which the -1 in right marks.
            if (right >= 0 && l->x() < right - 1)
                return QStringLiteral("%1 starts inside the piece before it")
                    .arg(QLatin1String(name));
            right = l->x() + l->fontMetrics().horizontalAdvance(l->text());
            text += l->text();
        }
        // Blanks are dropped and the text is cut at the first hyphen, so pieces that together read
        // "Uост - ..." give "Uост".
        return text.remove(u' ').section(u'-', 0, 0);
    };
    // The legend names each quantity as the entry row above writes it ("Uост =", "Ures =").
    const auto entry = [this](const char* symbol, const char* index) {
        QString text =
            control<QLabel>(screen(), symbol)->text() + control<QLabel>(screen(), index)->text();
        // Without blanks and equals sign, "Uост =" becomes "Uост", the same form that reading()
        // returns.
        return text.remove(u' ').remove(u'=');
    };
    const QString residual = entry("residualVoltageSymbol", "residualVoltageIndex");
    const QString permissible = entry("permissibleVoltageSymbol", "permissibleVoltageIndex");
    const QString capacitance = entry("capacitanceSymbol", "capacitanceIndex");
    const QHash<QString, QStringList> known{{testing::codes::russian, {"Uост", "Uдоп", "Cф"}},
                                            {testing::codes::kazakh, {"Uост", "Uдоп", "Cф"}},
                                            {testing::codes::english, {"Ures", "Uper", "Cf"}}};
    // A language that is not in the table is only checked for agreement between legend and entry
    // row.
    if (known.contains(language))
        QCOMPARE((QStringList{residual, permissible, capacitance}), known.value(language));
    QCOMPARE(reading({"legendResidualKeySymbol", "legendResidualKeyText"}), residual);
    QCOMPARE(reading({"legendPermissibleKeySymbol", "legendPermissibleKeyText"}), permissible);
    QCOMPARE(reading({"legendCapacitanceKeySymbol", "legendCapacitanceKeyIndex",
                      "legendCapacitanceKeyText"}),
             capacitance);
}

// Both showings use the same language, so the emptied fields and the reloaded bench must come from
// the showing itself and not from a change of language.
void TestPracticalScreen::everyShowingEmptiesTheFieldsAndReloadsTheBench() {
    showIn(testing::codes::russian);
    for (TextField* f : fields())
        f->setText(QStringLiteral("7"));
    // The mains switch is worked before the second showing, so that finding it off afterwards
    // proves that the bench started again.
    benchView()->operate(bench::Control::Mains1);
    QByteArray changed = benchJson_;
    // The search text must match the file byte for byte. If it is not found, nothing is replaced
    // and the comparison with 4.7 below fails.
    changed.replace("\"output_capacitor_uF\": 10", "\"output_capacitor_uF\": 4.7");
    writeBench(changed);
    showIn(testing::codes::russian);
    for (TextField* f : fields())
        QVERIFY2(f->text().isEmpty(), qPrintable(f->objectName()));
    QVERIFY(!benchView()->model().mains1());
    QCOMPARE(benchView()->model().description().outputMicrofarads, 4.7);
    QVERIFY(dialogs_->errors.isEmpty());
}

void TestPracticalScreen::benchSpeaksTheChosenLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("mains1");
    QTest::addColumn<QString>("bench");
    const QHash<QString, QStringList> names{
        {testing::codes::russian, {"СЕТЬ 1", "Лабораторный стенд"}},
        {testing::codes::kazakh, {"ТОРАП 1", "Зертханалық стенд"}},
        {testing::codes::english, {"MAINS 1", "Laboratory bench"}}};
    // A language without an entry in names gets two empty strings, because value() returns
    // defaults for a missing key or index. The test takes the empty string as a sign to skip the
    // fixed names.
    for (const Language& l : languages())
        QTest::newRow(qPrintable(l.code))
            << l.code << names.value(l.code).value(0) << names.value(l.code).value(1);
}

// The names are compared with the translation of the Russian source text and then with fixed
// words. The second check is needed because translate() returns the source text when there is no
// translation: in Kazakh both sides of the first check would then be "СЕТЬ 1" and pass, while
// "ТОРАП 1" would not match.
void TestPracticalScreen::benchSpeaksTheChosenLanguage() {
    QFETCH(QString, language);
    QFETCH(QString, mains1);
    QFETCH(QString, bench);
    showAfterTheOtherLanguage(language);
    const auto name = [](QWidget* w) {
        return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
    };
    // The local string bench does not get in the way of bench::Control, because name lookup before
    // :: ignores variables.
    const QString shownMains1 = name(benchView()->controlButton(bench::Control::Mains1));
    QCOMPARE(shownMains1, QCoreApplication::translate("Bench", "СЕТЬ 1"));
    QCOMPARE(name(benchView()), QCoreApplication::translate("Bench", "Лабораторный стенд"));
    if (!mains1.isEmpty()) { // a language this test knows
        QCOMPARE(shownMains1, mains1);
        QCOMPARE(name(benchView()), bench);
    }
}

void TestPracticalScreen::failedBenchLoadSkipsTheRestOfTheShowing_data() {
    QTest::addColumn<QByteArray>("file"); // empty: no file
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing file") << QByteArray() << "Cannot open file";
    QTest::newRow("malformed") << QByteArray("{\n  \"supply_kV\": 3.0,\n  oops\n}")
                               << "ошибка JSON в строке 3, столбце 3";
    QTest::newRow("value out of range")
        << QByteArray("{\"supply_kV\": 300}") << "«supply_kV» должно быть числом от 0.1 до 30";
}

// A good Russian showing comes first, then the file is damaged and the screen is shown in Kazakh.
// The change of language makes visible which parts of the showing still took place.
void TestPracticalScreen::failedBenchLoadSkipsTheRestOfTheShowing() {
    QFETCH(QByteArray, file);
    QFETCH(QString, reason);
    showIn(testing::codes::russian);
    // A successful showing empties the fields, so values that survive show that this step was not
    // reached.
    field("residualVoltageEdit")->setText(QStringLiteral("3"));
    field("resistanceEdit")->setText(QStringLiteral("70"));
    // A missing file is made by deleting it, as an empty file would be a different case: one that
    // opens but holds no JSON.
    if (file.isEmpty())
        QVERIFY(QFile::remove(dataFilePath(QStringLiteral("LR16ElRab.json"))));
    else
        writeBench(file);
    showIn(testing::codes::kazakh);
    // The count is checked before errors[0] is read, so with an empty list the test stops here
    // instead of indexing into it.
    QCOMPARE(dialogs_->errors.size(), 1);
    QVERIFY2(dialogs_->errors[0].contains(QStringLiteral("LR16ElRab.json")),
             qPrintable(dialogs_->errors[0]));
    QVERIFY2(dialogs_->errors[0].contains(reason), qPrintable(dialogs_->errors[0]));
    // The fields stayed as they were, the texts follow the new language; the screen is shown
    // and its button works.
    QCOMPARE(field("residualVoltageEdit")->text(), QStringLiteral("3"));
    QCOMPARE(field("resistanceEdit")->text(), QStringLiteral("70"));
    QCOMPARE(control<QLabel>(screen(), "partLabel")->text(),
             QStringLiteral("Зертханалық жұмыстың тәжірибелік бөлімі"));
    // This word is hidden in Kazakh and was on show in Russian, so the language switch reached
    // visibility as well as texts.
    QVERIFY(!control(screen(), "legendResistanceWord")->isVisibleTo(screen()));
    QVERIFY(screen()->isVisible());
    QTest::mouseClick(control(screen(), "backButton"), Qt::LeftButton);
    QVERIFY(set_->graph()->isVisible());
    QVERIFY(!screen()->isVisible());
}

void TestPracticalScreen::firstShowingWithABadBenchFile_data() {
    QTest::addColumn<QByteArray>("file"); // empty: no file
    QTest::addColumn<QString>("language");
    QTest::newRow("missing, Kazakh") << QByteArray() << testing::codes::kazakh;
    QTest::newRow("malformed, Kazakh")
        << QByteArray("{\"supply_kV\": 3.0,") << testing::codes::kazakh;
    QTest::newRow("missing, Russian") << QByteArray() << testing::codes::russian;
    QTest::newRow("malformed, Russian") << QByteArray("[1, 2") << testing::codes::russian;
}

// Here no good load has come before the bad file in the same screen set, so the labels cannot be
// left over from an earlier showing. The expected state is taken from a separate set that loaded a
// good file.
void TestPracticalScreen::firstShowingWithABadBenchFile() {
    QFETCH(QByteArray, file);
    QFETCH(QString, language);
    // The texts of a good showing.
    showAfterTheOtherLanguage(language);
    const Snapshot good = snapshot(*screen());
    QVERIFY(dialogs_->errors.isEmpty());

    // A new run whose first showing meets the bad file.
    set_.reset();
    if (file.isEmpty())
        QVERIFY(QFile::remove(dataFilePath(QStringLiteral("LR16ElRab.json"))));
    else
        writeBench(file);
    set_ = std::make_unique<ScreenSet>();
    // These are the steps of showIn() without the hiding, since the practical screen of this new
    // set has not been opened yet.
    set_->setLanguage(language);
    set_->navigator().go(Navigator::Step::Practical);
    QVERIFY(QTest::qWaitForWindowActive(screen()));
    QCOMPARE(dialogs_->errors.size(), 1);
    QVERIFY2(dialogs_->errors[0].contains(QStringLiteral("LR16ElRab.json")),
             qPrintable(dialogs_->errors[0]));
    // Every instruction and caption is there, in the chosen language, where a good showing has it.
    QVERIFY2(snapshot(*screen()) == good,
             qPrintable(describeDifference(good, snapshot(*screen()))));

    // The bench runs on its built-in description, and a click on СЕТЬ 1 powers it.
    const bench::BenchDescription builtIn;
    // The expected values come from a default-constructed description, so the test follows the
    // built-in numbers if they change.
    QCOMPARE(benchView()->model().description().permissibleVolts, builtIn.permissibleVolts);
    QCOMPARE(benchView()->model().description().outputMicrofarads, builtIn.outputMicrofarads);
    QTest::mouseClick(benchView()->controlButton(bench::Control::Mains1), Qt::LeftButton);
    QVERIFY(benchView()->model().mains1());
    // Still the one error from loading: working the bench on its built-in description reports
    // nothing more.
    QCOMPARE(dialogs_->errors.size(), 1);
}

void TestPracticalScreen::backOpensTheGraphScreen() {
    showIn(testing::codes::kazakh);
    field(measurementFieldName(kFirstTimeField))->setText(QStringLiteral("0.85"));
    QTest::mouseClick(control(screen(), "backButton"), Qt::LeftButton);
    QVERIFY(set_->graph()->isVisible());
    QVERIFY(!screen()->isVisible());
    // The button must lead to the graph screen itself and not on to the menu.
    QVERIFY(!set_->labMenu()->isVisible());
    QCOMPARE(field(measurementFieldName(kFirstTimeField))->text(),
             QStringLiteral("0.85")); // kept for the graph screen
}

// Starts in the first field and presses Tab until the focus has gone full circle, so both the
// order and its closing back to the start are checked.
void TestPracticalScreen::tabOrderRunsThroughTheFieldsTheBenchAndTheButton() {
    showIn(testing::codes::russian);
    const auto fields = this->fields();
    const QStringList inputs{"1", "10", "3", "2"}; // a valid formula: Tab must not compute it
    for (int i = 0; i < 4; ++i)
        fields[size_t(i)]->setText(inputs[i]);
    fields[0]->setFocus();
    // The list begins with the second field, because that is where the first Tab from fields[0]
    // leads. It ends with fields[0], reached from the button.
    QList<QWidget*> expected(fields.begin() + 1, fields.end());
    expected << benchView() << control(screen(), "backButton") << fields[0];
    for (QWidget* next : expected) {
        // Each key goes to the widget that has the focus at that moment, as it would for a user. A
        // wrong step is caught by the comparison before the next key is sent.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }
    QVERIFY(!(control(screen(), "focusTarget")->focusPolicy() & Qt::TabFocus));
    // With these four values Enter in the fourth field would fill in the resistance, as a row of
    // the Enter test shows. Tab passes through the same field and must leave it empty.
    QVERIFY(field("resistanceEdit")->text().isEmpty());
    QVERIFY(dialogs_->messages.isEmpty() && dialogs_->errors.isEmpty());
}

// No showing is made here, so both rectangles must already be set once the screens are built. The
// zoom rectangle is given by two corners and measures 430 by 420, while the geometry is given as
// position and size.
void TestPracticalScreen::benchIsGivenItsZoomRectangle() {
    QCOMPARE(benchView()->zoomRect(), QRectF(QPointF(254, 135), QPointF(684, 555)));
    QCOMPARE(benchView()->geometry(), QRect(464, 128, 569, 385));
}

void TestPracticalScreen::enterChain_data() {
    // Numbers with a fraction are built with the separator of the system, so the rows hold on
    // machines that use a comma as well as on those with a point.
    const QString sep = systemDecimalSeparator();
    QTest::addColumn<int>("field");
    QTest::addColumn<QStringList>("texts"); // the fields in order
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QString>("resistance");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("error");
    // Creates one empty string for each entry field, so texts can be indexed for every field
    // without a size check.
    const QStringList empty(kEntryFieldCount);
    // Takes pairs of field number and text, numbered from 1 as in the field column, and leaves the
    // other fields empty. For example {2, "42"} sets t[1].
    auto with = [&](std::initializer_list<std::pair<int, QString>> values) {
        QStringList t = empty;
        for (const auto& [i, v] : values)
            t[i - 1] = v;
        return t;
    };
    QTest::newRow("empty Uост keeps the focus")
        << 1 << empty << "residualVoltageEdit"
        << "" << QString::fromUtf16(kEmptyValueMessage) << "";
    QTest::newRow("blanks count as a value") << 1 << with({{1, "  "}}) << "permissibleVoltageEdit"
                                             << ""
                                             << ""
                                             << "";
    QTest::newRow("Uдоп to t") << 2 << with({{2, "42"}}) << "requiredTimeEdit"
                               << ""
                               << ""
                               << "";
    QTest::newRow("t to Cф") << 3 << with({{3, "3"}}) << "capacitanceEdit"
                             << ""
                             << ""
                             << "";
    // Only Enter in the fourth field computes. The "old" in field 5 shows that a result replaces
    // what was there, and the focus then moves past the resistance to the first time field.
    QTest::newRow("Cф computes the resistor")
        << 4 << with({{1, "1"}, {2, "10"}, {3, "3"}, {4, "2"}, {5, "old"}})
        << measurementFieldName(kFirstTimeField) << "0" + sep + "326086956521739"
        << ""
        << "";
    // Differs from the row before only in field 2, 1000 in place of 10, which makes the quotient 1
    // and the division fail. The old resistance and the focus must stay as they are.
    QTest::newRow("quotient 1: division by zero, resistance untouched")
        << 4 << with({{1, "1"}, {2, "1000"}, {3, "3"}, {4, "2"}, {5, "old"}}) << "capacitanceEdit"
        << "old"
        << ""
        << "Floating point division by zero.";
    // Enter is pressed in field 4, but the text that cannot be read is in field 1. The error
    // quotes that text, and the focus stays where Enter was pressed.
    QTest::newRow("bad Uост named")
        << 4 << with({{1, "x"}, {2, "10"}, {3, "3"}, {4, "2"}, {5, "old"}}) << "capacitanceEdit"
        << "old"
        << ""
        << "'x' is not a valid floating point value.";
    // The check for an empty field comes before the computation, so there is a message and no
    // conversion error.
    QTest::newRow("empty Cф: message, not a computation")
        << 4 << with({{1, "1"}, {2, "10"}, {3, "3"}, {5, "old"}}) << "capacitanceEdit"
        << "old" << QString::fromUtf16(kEmptyValueMessage) << "";
    QTest::newRow("the resistance field has no chain") << 5 << with({{5, "12"}}) << "resistanceEdit"
                                                       << "12"
                                                       << ""
                                                       << "";
    QTest::newRow("Г times in turn")
        << kFirstTimeField + 1 << with({{kFirstTimeField + 1, "1" + sep + "41"}})
        << measurementFieldName(kFirstTimeField + 2) << ""
        << ""
        << "";
    // The first field is counted too, hence the - 1: with a first number of 6 and 5 positions the
    // last would be 6 + 5 - 1 = 10. The field after it is the first one of the other filter.
    constexpr int lastG = kFirstTimeField + kS2PositionCount - 1;
    QTest::newRow("last Г to П 1")
        << lastG << with({{lastG, "2"}}) << timeFieldName(LabState::Filter::P, 1) << ""
        << ""
        << "";
    QTest::newRow("last field hands the focus to the focus target")
        << kEntryFieldCount << with({{kEntryFieldCount, "2" + sep + "95"}}) << "focusTarget"
        << ""
        << ""
        << "";
    QTest::newRow("empty last field")
        << kEntryFieldCount << empty << measurementFieldName(kEntryFieldCount) << ""
        << QString::fromUtf16(kEmptyValueMessage) << "";
}

// The texts are set after showIn(), because a showing empties the fields. A single Enter follows,
// and then focus, resistance, dialogs and all other fields are checked.
void TestPracticalScreen::enterChain() {
    QFETCH(int, field);
    QFETCH(QStringList, texts);
    QFETCH(QString, focus);
    QFETCH(QString, resistance);
    QFETCH(QString, message);
    QFETCH(QString, error);
    showIn(testing::codes::russian);
    const auto fields = this->fields();
    for (int i = 0; i < kEntryFieldCount; ++i)
        fields[size_t(i)]->setText(texts[i]);
    TextField* f = fields[size_t(field - 1)];
    f->setFocus();
    QTest::keyClick(f, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget()->objectName(), focus);
    // this-> is needed because the fetched number field hides the member function of that name.
    QCOMPARE(this->field("resistanceEdit")->text(), resistance);
    // The whole list is compared, so a second message, or one where none is expected, fails as
    // well.
    QCOMPARE(dialogs_->messages, message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(dialogs_->errors, error.isEmpty() ? QStringList() : QStringList{error});
    for (int i = 0; i < kEntryFieldCount; ++i)
        if (i != kResistanceField - 1)
            QCOMPARE(fields[size_t(i)]->text(), texts[i]); // Enter typed nothing anywhere
}

void TestPracticalScreen::enterBesideTheBenchStillReachesTheField() {
    showIn(testing::codes::russian);
    // The bench had the focus and was worked with the keyboard; Enter in a field still chains.
    benchView()->setFocus();
    // Space works the control the bench currently has selected, which at the start is the first
    // mains switch.
    QTest::keyClick(benchView(), Qt::Key_Space);
    QVERIFY(benchView()->model().mains1());
    // Neither Return nor Escape may take the focus away from the bench, which the check after them
    // confirms.
    QTest::keyClick(benchView(), Qt::Key_Return);
    QTest::keyClick(benchView(), Qt::Key_Escape);
    QCOMPARE(QApplication::focusWidget(), benchView());
    field("permissibleVoltageEdit")->setFocus();
    // The text is typed key by key and not set, so the test also shows that the field receives the
    // keyboard again after the bench had it.
    QTest::keyClicks(field("permissibleVoltageEdit"), QStringLiteral("42"));
    QTest::keyClick(field("permissibleVoltageEdit"), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), field("requiredTimeEdit"));
    QCOMPARE(field("permissibleVoltageEdit")->text(), QStringLiteral("42"));
}

// The class with Q_OBJECT is defined in this source file and not in a header, so the generated moc
// code has to be included after it.
QTEST_MAIN(TestPracticalScreen)
#include "tst_practicalscreen.moc"
