// The practical screen on the real screen set: showings by language, the bench load and its
// failure, "Назад", the tab order and the Enter chain on the eleven fields.
#include "bench/benchview.h"
#include "core/datafolder.h"
#include "entry/logic/measurement.h"
#include "screens/progpr.h"
#include "screens/progvlr.h"
#include "screens/progvlrgr.h"
#include "shell/progstart.h"
#include "shell/screenset.h"
#include "support/dialogrecorder.h"
#include "widgets/components.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

using namespace vlr16;

namespace {

struct LabelState {
    QString text;
    QRect geometry;
    bool visible;
    bool operator==(const LabelState&) const = default;
};
using Snapshot = QMap<QString, LabelState>;

Snapshot snapshot(const TFormVLRP& s) {
    Snapshot out;
    for (QLabel* l : s.client()->findChildren<QLabel*>())
        out.insert(l->objectName(), {l->text(), l->geometry(), l->isVisibleTo(s.client())});
    return out;
}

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

} // namespace

class TestPracticalScreen : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void showingsOfOneLanguageLeaveNothingOfTheOther();
    void textsAndLayoutByLanguage_data();
    void textsAndLayoutByLanguage();
    void everyShowingEmptiesTheFieldsAndReloadsTheBench();
    void benchSpeaksTheChosenLanguage();
    void failedBenchLoadSkipsTheRestOfTheShowing_data();
    void failedBenchLoadSkipsTheRestOfTheShowing();
    void backOpensTheGraphScreen();
    void tabOrderRunsThroughTheFieldsAndTheBench();
    void benchIsGivenItsZoomRectangle();
    void enterChain_data();
    void enterChain();
    void enterBesideTheBenchStillReachesTheField();

private:
    void writeBench(const QByteArray& json);
    void showIn(const char* flag);
    TFormVLRP* screen() const { return set_->FormVLRP; }

    std::unique_ptr<testing::DialogRecorder> dialogs_;
    std::unique_ptr<QTemporaryDir> folder_;
    std::unique_ptr<ScreenSet> set_;
    QByteArray benchJson_;
};

void TestPracticalScreen::init() {
    dialogs_ = std::make_unique<testing::DialogRecorder>();
    folder_ = std::make_unique<QTemporaryDir>();
    setDataFolder(folder_->path());
    QFile f(QStringLiteral(VLR16_DATA_DIR "/LR16ElRab.json"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    benchJson_ = f.readAll();
    writeBench(benchJson_);
    set_ = std::make_unique<ScreenSet>();
}

void TestPracticalScreen::cleanup() {
    set_.reset();
    setDataFolder({});
    folder_.reset();
    dialogs_.reset();
}

void TestPracticalScreen::writeBench(const QByteArray& json) {
    QFile f(dataFilePath(QStringLiteral("LR16ElRab.json")));
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(json);
}

void TestPracticalScreen::showIn(const char* flag) {
    screen()->hideScreen();
    set_->FormStart->LLang->setText(QString::fromLatin1(flag));
    screen()->showScreen();
    QVERIFY(QTest::qWaitForWindowActive(screen()));
}

void TestPracticalScreen::showingsOfOneLanguageLeaveNothingOfTheOther() {
    showIn("1");
    const Snapshot russian = snapshot(*screen());
    showIn("0");
    const Snapshot kazakh = snapshot(*screen());
    showIn("1");
    QVERIFY2(snapshot(*screen()) == russian,
             qPrintable(describeDifference(russian, snapshot(*screen()))));
    showIn("0");
    QVERIFY2(snapshot(*screen()) == kazakh,
             qPrintable(describeDifference(kazakh, snapshot(*screen()))));
    QVERIFY(dialogs_->errors.isEmpty());
    // Every language-dependent control did change.
    const QStringList switched{"CHL1",      "CHLZ",      "CHLK",     "CHLT",      "Label3",
                               "CHLabel1",  "CHLabel2",  "CHLabel3", "CHLabel4",  "CHLabel5",
                               "CHLabel6",  "CHLabel7",  "CHLabel8", "CHLabel9",  "CHLabel10",
                               "CHLabel11", "CHLabel14", "Label1",   "CHLabel32", "CHLabel33",
                               "Label2",    "Label6",    "Label15",  "Label20",   "Label14",
                               "Label16",   "Label17",   "Label23",  "Label24"};
    for (const QString& name : switched)
        QVERIFY2(russian.value(name).text != kazakh.value(name).text, qPrintable(name));
    // The fixed pieces are the same in both.
    for (const char* name : {"CHLabel13", "CHLabel22", "CHLabel31", "Label7", "Label26"})
        QCOMPARE(kazakh.value(QLatin1String(name)).text, russian.value(QLatin1String(name)).text);
}

void TestPracticalScreen::textsAndLayoutByLanguage_data() {
    QTest::addColumn<QString>("flag");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("left");
    QTest::addColumn<bool>("visible");
    QTest::newRow("Kazakh step 10, double blank")
        << "0"
        << "CHLabel10"
        << "10. 4 пункттен бастап П-пішінді  сїзгіш їшін барлыєын ќайталаѕыз" << 16 << true;
    QTest::newRow("Russian step 10")
        << "1"
        << "CHLabel10"
        << "10. Проделать все с п4. для П-образного фильтра." << 16 << true;
    QTest::newRow("Kazakh Label6 after the formula")
        << "0"
        << "Label6"
        << "формула бойынша Rраз разрядты резистор" << 690 << true;
    QTest::newRow("Russian Label6 first") << "1"
                                          << "Label6"
                                          << "Рассчитать по формуле" << 456 << true;
    QTest::newRow("Kazakh formula at the left") << "0"
                                                << "Label4"
                                                << " R" << 456 << true;
    QTest::newRow("Russian formula after the words") << "1"
                                                     << "Label4"
                                                     << " R" << 640 << true;
    QTest::newRow("Kazakh Label11") << "0"
                                    << "Label11"
                                    << "доп" << 660 << true;
    QTest::newRow("Russian Label20")
        << "1"
        << "Label20"
        << "Данные для расчета используются в соответствии" << 655 << true;
    QTest::newRow("Kazakh Label20")
        << "0"
        << "Label20"
        << "Есептеуге керекті мјліметтер кестемен сјйкес" << 605 << true;
    QTest::newRow("Kazakh hides сопротивление") << "0"
                                                << "Label13"
                                                << "сопротивление " << 912 << false;
    QTest::newRow("Russian shows раз.") << "1"
                                        << "Label19"
                                        << "раз." << 624 << true;
    QTest::newRow("Kazakh hides раз.") << "0"
                                       << "Label19"
                                       << "раз." << 624 << false;
    QTest::newRow("Kazakh part title") << "0"
                                       << "CHLT"
                                       << "Зертханалыќ жўмыстыѕ тјжірибелік бґлімі" << 16 << true;
    QTest::newRow("heading, Cyrillic С") << "0"
                                         << "CHLabel31"
                                         << " t разряда, С" << 280 << true;
}

void TestPracticalScreen::textsAndLayoutByLanguage() {
    QFETCH(QString, flag);
    QFETCH(QString, control);
    QFETCH(QString, text);
    QFETCH(int, left);
    QFETCH(bool, visible);
    showIn(flag == QLatin1String("0") ? "1" : "0"); // the other language first
    showIn(qPrintable(flag));
    auto* l = screen()->findChild<QLabel*>(control);
    QVERIFY(l);
    QCOMPARE(l->text(), text);
    QCOMPARE(l->x(), left);
    QCOMPARE(l->isVisibleTo(screen()), visible);
}

void TestPracticalScreen::everyShowingEmptiesTheFieldsAndReloadsTheBench() {
    showIn("1");
    for (TextField* f : screen()->fields())
        f->setText(QStringLiteral("7"));
    screen()->FPL->operate(bench::Control::Mains1);
    QByteArray changed = benchJson_;
    changed.replace("\"output_capacitor_uF\": 10", "\"output_capacitor_uF\": 4.7");
    writeBench(changed);
    showIn("1");
    for (TextField* f : screen()->fields())
        QVERIFY2(f->text().isEmpty(), qPrintable(f->objectName()));
    QVERIFY(!screen()->FPL->model().mains1());
    QCOMPARE(screen()->FPL->model().description().capacitancePlate(),
             QString::fromUtf8("Cф = 4.7 мкФ"));
    QVERIFY(dialogs_->errors.isEmpty());
}

void TestPracticalScreen::benchSpeaksTheChosenLanguage() {
    showIn("0");
    QVERIFY(screen()->FPL->isKazakh());
    QCOMPARE(screen()->FPL->controlButton(bench::Control::Mains1)->accessibleName(),
             QStringLiteral("ТОРАП 1"));
    screen()->hideScreen();
    showIn("1");
    QVERIFY(!screen()->FPL->isKazakh());
    QCOMPARE(screen()->FPL->controlButton(bench::Control::Mains1)->accessibleName(),
             QStringLiteral("СЕТЬ 1"));
}

void TestPracticalScreen::failedBenchLoadSkipsTheRestOfTheShowing_data() {
    QTest::addColumn<QByteArray>("file"); // empty: no file
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing file") << QByteArray() << "Cannot open file";
    QTest::newRow("malformed") << QByteArray("{\n  \"supply_kV\": 3.0,\n  oops\n}")
                               << "malformed JSON at line 3, column 3";
    QTest::newRow("value out of range")
        << QByteArray("{\"supply_kV\": 300}") << "\"supply_kV\" must be a number from 0.1 to 30";
}

void TestPracticalScreen::failedBenchLoadSkipsTheRestOfTheShowing() {
    QFETCH(QByteArray, file);
    QFETCH(QString, reason);
    showIn("1");
    screen()->CHEdit1->setText(QStringLiteral("3"));
    screen()->CHEdit5->setText(QStringLiteral("70"));
    if (file.isEmpty())
        QVERIFY(QFile::remove(dataFilePath(QStringLiteral("LR16ElRab.json"))));
    else
        writeBench(file);
    showIn("0");
    QCOMPARE(dialogs_->errors.size(), 1);
    QVERIFY2(dialogs_->errors[0].contains(QStringLiteral("LR16ElRab.json")),
             qPrintable(dialogs_->errors[0]));
    QVERIFY2(dialogs_->errors[0].contains(reason), qPrintable(dialogs_->errors[0]));
    // The fields and the texts stayed as they were; the screen is shown and its button works.
    QCOMPARE(screen()->CHEdit1->text(), QStringLiteral("3"));
    QCOMPARE(screen()->CHEdit5->text(), QStringLiteral("70"));
    QCOMPARE(screen()->CHLT->text(), QStringLiteral("Практическая часть лабораторной работы"));
    QVERIFY(screen()->Label13->isVisibleTo(screen()));
    QVERIFY(screen()->isVisible());
    QTest::mouseClick(screen()->BtnP, Qt::LeftButton);
    QVERIFY(set_->FormGr->isVisible());
    QVERIFY(!screen()->isVisible());
}

void TestPracticalScreen::backOpensTheGraphScreen() {
    showIn("0");
    screen()->CHEdit6->setText(QStringLiteral("0.85"));
    QTest::mouseClick(screen()->BtnP, Qt::LeftButton, {}, screen()->BtnP->rect().center());
    QVERIFY(set_->FormGr->isVisible());
    QVERIFY(!screen()->isVisible());
    QVERIFY(!set_->FormVLR->isVisible());
    QCOMPARE(screen()->CHEdit6->text(), QStringLiteral("0.85")); // kept for the graph screen
}

void TestPracticalScreen::tabOrderRunsThroughTheFieldsAndTheBench() {
    showIn("1");
    const auto fields = screen()->fields();
    const QStringList inputs{"1", "10", "3", "2"}; // a valid formula: Tab must not compute it
    for (int i = 0; i < 4; ++i)
        fields[size_t(i)]->setText(inputs[i]);
    fields[0]->setFocus();
    QList<QWidget*> expected(fields.begin() + 1, fields.end());
    expected << screen()->FPL << fields[0];
    for (QWidget* next : expected) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }
    QVERIFY(!(screen()->P1->focusPolicy() & Qt::TabFocus));
    QVERIFY(screen()->CHEdit5->text().isEmpty());
    QVERIFY(dialogs_->messages.isEmpty() && dialogs_->errors.isEmpty());
}

void TestPracticalScreen::benchIsGivenItsZoomRectangle() {
    QCOMPARE(screen()->FPL->zoomRect(), QRectF(QPointF(254, 135), QPointF(684, 555)));
    QCOMPARE(screen()->FPL->geometry(), QRect(464, 128, 569, 385));
}

void TestPracticalScreen::enterChain_data() {
    const QString sep = systemDecimalSeparator();
    QTest::addColumn<int>("field");
    QTest::addColumn<QStringList>("texts"); // CHEdit1..CHEdit11
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QString>("resistance");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("error");
    const QStringList empty(11);
    auto with = [&](std::initializer_list<std::pair<int, QString>> values) {
        QStringList t = empty;
        for (const auto& [i, v] : values)
            t[i - 1] = v;
        return t;
    };
    QTest::newRow("empty Uост keeps the focus")
        << 1 << empty << "CHEdit1"
        << "" << QString::fromUtf16(kEmptyValueMessage) << "";
    QTest::newRow("blanks count as a value") << 1 << with({{1, "  "}}) << "CHEdit2"
                                             << ""
                                             << ""
                                             << "";
    QTest::newRow("Uдоп to t") << 2 << with({{2, "42"}}) << "CHEdit3"
                               << ""
                               << ""
                               << "";
    QTest::newRow("t to Cф") << 3 << with({{3, "3"}}) << "CHEdit4"
                             << ""
                             << ""
                             << "";
    QTest::newRow("Cф computes the resistor")
        << 4 << with({{1, "1"}, {2, "10"}, {3, "3"}, {4, "2"}, {5, "old"}}) << "CHEdit6"
        << "0" + sep + "326086956521739"
        << ""
        << "";
    QTest::newRow("quotient 1: division by zero, CHEdit5 untouched")
        << 4 << with({{1, "1"}, {2, "1000"}, {3, "3"}, {4, "2"}, {5, "old"}}) << "CHEdit4"
        << "old"
        << ""
        << "Floating point division by zero.";
    QTest::newRow("bad Uост named")
        << 4 << with({{1, "x"}, {2, "10"}, {3, "3"}, {4, "2"}, {5, "old"}}) << "CHEdit4"
        << "old"
        << ""
        << "'x' is not a valid floating point value.";
    QTest::newRow("empty Cф: message, not a computation")
        << 4 << with({{1, "1"}, {2, "10"}, {3, "3"}, {5, "old"}}) << "CHEdit4"
        << "old" << QString::fromUtf16(kEmptyValueMessage) << "";
    QTest::newRow("CHEdit5 has no chain") << 5 << with({{5, "12"}}) << "CHEdit5"
                                          << "12"
                                          << ""
                                          << "";
    QTest::newRow("Г times in turn") << 7 << with({{7, "1" + sep + "41"}}) << "CHEdit8"
                                     << ""
                                     << ""
                                     << "";
    QTest::newRow("Г 3 to П 1") << 8 << with({{8, "2"}}) << "CHEdit9"
                                << ""
                                << ""
                                << "";
    QTest::newRow("last field hands the focus to P1")
        << 11 << with({{11, "2" + sep + "95"}}) << "P1"
        << ""
        << ""
        << "";
    QTest::newRow("empty last field") << 11 << empty << "CHEdit11"
                                      << "" << QString::fromUtf16(kEmptyValueMessage) << "";
}

void TestPracticalScreen::enterChain() {
    QFETCH(int, field);
    QFETCH(QStringList, texts);
    QFETCH(QString, focus);
    QFETCH(QString, resistance);
    QFETCH(QString, message);
    QFETCH(QString, error);
    showIn("1");
    const auto fields = screen()->fields();
    for (int i = 0; i < 11; ++i)
        fields[size_t(i)]->setText(texts[i]);
    TextField* f = fields[size_t(field - 1)];
    f->setFocus();
    QTest::keyClick(f, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget()->objectName(), focus);
    QCOMPARE(screen()->CHEdit5->text(), resistance);
    QCOMPARE(dialogs_->messages, message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(dialogs_->errors, error.isEmpty() ? QStringList() : QStringList{error});
    for (int i = 0; i < 11; ++i)
        if (i != 4)
            QCOMPARE(fields[size_t(i)]->text(), texts[i]); // Enter typed nothing anywhere
}

void TestPracticalScreen::enterBesideTheBenchStillReachesTheField() {
    showIn("1");
    // The bench had the focus and was worked with the keyboard; Enter in a field still chains.
    screen()->FPL->setFocus();
    QTest::keyClick(screen()->FPL, Qt::Key_Space);
    QVERIFY(screen()->FPL->model().mains1());
    QTest::keyClick(screen()->FPL, Qt::Key_Return);
    QTest::keyClick(screen()->FPL, Qt::Key_Escape);
    QCOMPARE(QApplication::focusWidget(), screen()->FPL);
    screen()->CHEdit2->setFocus();
    QTest::keyClicks(screen()->CHEdit2, QStringLiteral("42"));
    QTest::keyClick(screen()->CHEdit2, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), screen()->CHEdit3);
    QCOMPARE(screen()->CHEdit2->text(), QStringLiteral("42"));
}

QTEST_MAIN(TestPracticalScreen)
#include "tst_practicalscreen.moc"
