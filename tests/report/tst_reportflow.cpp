// The report request from the lab menu with all screens: where the program goes after a
// closed preview, a cancelled build and a failed build, that a second request works and
// that the report speaks the chosen language.
#include "core/datafolder.h"
#include "core/language.h"
#include "report/labreportjob.h"
#include "report/previewwindow.h"
#include "report/progresswindow.h"
#include "report/reportcomponent.h"
#include "screens/labmenuscreen.h"
#include "screens/practicalscreen.h"
#include "screens/screenset.h"
#include "screens/startscreen.h"
#include "screens/startup.h"
#include "screens/studentscreen.h"
#include "support/controls.h"
#include "support/dialogrecorder.h"
#include "support/languagecodes.h"
#include "widgets/art.h"
#include "widgets/textfield.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

using namespace vlr16;
using testing::control;

// Qt Test runs init() before and cleanup() after every test function and every data row, so each
// row starts with a new folder, recorder and set of screens. The slots drive the program through
// openLabMenu() and clickReport() and then look at what is left on the screen.
class TestReportFlow : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void reportRequest_data();
    void reportRequest();
    void secondRequestBuildsAFreshReport();
    void reportWindowsCarryTheEmblemAndTheStartShowsFirst();
    void reportSpeaksTheChosenLanguage_data();
    void reportSpeaksTheChosenLanguage();

private:
    void openLabMenu(const QString& language = testing::codes::russian);
    // Clicks the report button; onPreview runs inside the preview (which is then closed),
    // onProgress inside the first progress window.
    void clickReport(const std::function<void(PreviewWindow&)>& onPreview,
                     const std::function<void(ProgressWindow&)>& onProgress = {});

    std::unique_ptr<QTemporaryDir> folder_;
    std::unique_ptr<testing::DialogRecorder> dialogs_;
    std::unique_ptr<ScreenSet> set_;
};

// The data folder must hold both charts before a report is built, and the resolution is fixed at
// 96 so that the two pages expected below do not depend on the machine's screen.
void TestReportFlow::init() {
    folder_ = std::make_unique<QTemporaryDir>();
    setDataFolder(folder_->path());
    QImage chart(489, 428, QImage::Format_RGB32);
    chart.fill(Qt::yellow);
    QVERIFY(chart.save(folder_->filePath(QStringLiteral("G1.bmp")), "BMP"));
    QVERIFY(chart.save(folder_->filePath(QStringLiteral("P1.bmp")), "BMP"));
    dialogs_ = std::make_unique<testing::DialogRecorder>();
    ReportComponent::setScreenPpiOverride(QSize(96, 96));
    set_ = std::make_unique<ScreenSet>();
}

// Undoes init() backwards: the screens go while the recorder and the folder still stand. The data
// folder and the resolution are not held by this object's members, so they are put back by hand.
void TestReportFlow::cleanup() {
    set_.reset();
    dialogs_.reset();
    ReportComponent::setScreenPpiOverride(std::nullopt);
    setDataFolder(QString());
    folder_.reset();
}

// Writes the values straight into the fields without visiting the screens in turn, then jumps to
// the menu. It may be called again within a test; it then puts the same surname and values back.
void TestReportFlow::openLabMenu(const QString& language) {
    set_->setLanguage(language);
    control<QLineEdit>(set_->student(), "groupEdit")->setText(QStringLiteral("ЭБ-21"));
    control<QLineEdit>(set_->student(), "surnameEdit")->setText(QStringLiteral("Иванов"));
    control<QLineEdit>(set_->student(), "nameEdit")->setText(QStringLiteral("Пётр"));
    control<QLineEdit>(set_->practical(), "resistanceEdit")->setText(QStringLiteral("12.5"));
    set_->state().unlock(LabPart::Report);
    set_->navigator().go(Navigator::Step::LabMenu);
}

// The mouse click at the end returns when the whole request is over, so the lambdas may hold the
// locals and both callbacks by reference. The component is fetched anew on each call, because a
// finished request replaces it; the connections go with the old one.
void TestReportFlow::clickReport(const std::function<void(PreviewWindow&)>& onPreview,
                                 const std::function<void(ProgressWindow&)>& onProgress) {
    ReportComponent* report = &set_->report().component();
    bool progressSeen = false;
    QObject::connect(report, &ReportComponent::progressShown, report, [&](ProgressWindow* w) {
        if (progressSeen || !onProgress)
            return;
        progressSeen = true;
        // Queued, since the signal comes before the window handles messages: the callback then
        // runs inside the window's own wait, and is dropped if the window is destroyed first.
        QMetaObject::invokeMethod(
            w, [&, w] { onProgress(*w); }, Qt::QueuedConnection);
    });
    QObject::connect(report, &ReportComponent::previewShown, report, [&](PreviewWindow* w) {
        QMetaObject::invokeMethod(
            w,
            [&, w] {
                // A failed check in onPreview returns from that callback alone, so the close below
                // still runs and the modal preview cannot hold the test for good.
                onPreview(*w);
                if (w->isVisible())
                    w->reject();
            },
            Qt::QueuedConnection);
    });
    QTest::mouseClick(control(set_->labMenu(), "reportButton"), Qt::LeftButton);
}

// The column how picks what the test does, startShown tells which of the two screens must be on
// view at the end, and error names the chart to be blamed; the rows that name no chart expect no
// message.
void TestReportFlow::reportRequest_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("startShown");
    QTest::addColumn<QString>("error");
    QTest::newRow("preview closed by Выход") << "exit" << true << QString();
    QTest::newRow("preview closed by its close box") << "close" << true << QString();
    QTest::newRow("cancelled while building") << "cancel" << true << QString();
    QTest::newRow("G1.bmp missing") << "missing" << false << "G1.bmp";
    // A chart image cut short or with a header that does not hold together is refused by
    // name, and no report is built from whatever was left in memory.
    QTest::newRow("G1.bmp cut to 100 bytes") << "cut 100" << false << "G1.bmp";
    QTest::newRow("P1.bmp cut to half") << "cut half" << false << "P1.bmp";
    QTest::newRow("G1.bmp wider than its pixels") << "wide" << false << "G1.bmp";
}

void TestReportFlow::reportRequest() {
    QFETCH(QString, how);
    QFETCH(bool, startShown);
    QFETCH(QString, error);
    openLabMenu();
    if (how == QLatin1String("missing"))
        QVERIFY(QFile::remove(folder_->filePath(QStringLiteral("G1.bmp"))));
    if (how.startsWith(QLatin1String("cut")) || how == QLatin1String("wide")) {
        // ReadWrite keeps the contents, where WriteOnly alone would empty the file on opening. The
        // bitmap has 54 header bytes and 428 rows of 489 x 3 bytes padded to 1468, 628358 in all:
        // the cuts leave 100 or 314179 bytes. A width of 490 needs rows of 1472, so 630016 bytes
        // of pixels where 628304 are there.
        QFile file(folder_->filePath(error));
        QVERIFY(file.open(QIODevice::ReadWrite));
        if (how == QLatin1String("cut 100"))
            QVERIFY(file.resize(100));
        else if (how == QLatin1String("cut half"))
            QVERIFY(file.resize(file.size() / 2));
        else if (file.seek(18))
            QCOMPARE(file.write("\xea\x01", 2), 2); // 490 pixels wide: more than the file holds
    }
    // Kept for its address alone: the click releases this job, so the pointer is compared
    // afterwards and must not be followed.
    const LabReportJob* before = &set_->report();
    bool previewShown = false;
    bool menuBlocked = false;
    clickReport(
        [&](PreviewWindow& preview) {
            previewShown = true;
            QCOMPARE(control<QLabel>(&preview, "pageLabel")->text(),
                     QStringLiteral("Page 1 from 2   "));
            QVERIFY(set_->labMenu()->isVisible()); // the lab menu stays behind the preview
            if (how == QLatin1String("exit"))
                QTest::mouseClick(control<QToolButton>(&preview, "exitButton"), Qt::LeftButton);
            else
                preview.close();
        },
        [&](ProgressWindow& progress) {
            menuBlocked = QApplication::activeModalWidget() == &progress;
            if (how == QLatin1String("cancel"))
                QTest::mouseClick(control<QPushButton>(&progress, "cancelButton"), Qt::LeftButton);
        });
    QCOMPARE(previewShown, how == QLatin1String("exit") || how == QLatin1String("close"));
    QVERIFY(menuBlocked || !error.isEmpty()); // a failed build shows no progress window
    QCOMPARE(set_->start()->isVisible(), startShown);
    QCOMPARE(set_->labMenu()->isVisible(), !startShown);
    QVERIFY(control(set_->labMenu(), "reportButton")->isEnabled());
    QVERIFY(&set_->report() != before); // released and made anew
    QCOMPARE(set_->report().component().pageCount(), 0);
    if (error.isEmpty()) {
        QCOMPARE(dialogs_->errors, QStringList());
    } else {
        QCOMPARE(dialogs_->errors.size(), 1);
        QVERIFY2(dialogs_->errors.first().contains(dataFilePath(error)),
                 qPrintable(dialogs_->errors.first()));
        const QString other = error == QLatin1String("G1.bmp") ? "P1.bmp" : "G1.bmp";
        QVERIFY(!dialogs_->errors.first().contains(other));
        // The reason for a missing file is the system's own wording, so that row checks the path
        // alone; a damaged chart has the program's fixed sentence and is compared whole.
        if (how != QLatin1String("missing"))
            QCOMPARE(dialogs_->errors.first(),
                     QStringLiteral("Cannot open file \"%1\". Bitmap image is not valid.")
                         .arg(dataFilePath(error)));
    }
    for (QWidget* w : QApplication::topLevelWidgets())
        QVERIFY2(!qobject_cast<ProgressWindow*>(w) && !qobject_cast<PreviewWindow*>(w),
                 "a report window was left behind");
}

void TestReportFlow::secondRequestBuildsAFreshReport() {
    openLabMenu();
    clickReport([](PreviewWindow&) {});
    QVERIFY(set_->start()->isVisible());
    // openLabMenu() writes the first surname again, so the new one is set after it; a document
    // kept from the first request would show the old surname in the preview.
    openLabMenu();
    control<QLineEdit>(set_->student(), "surnameEdit")->setText(QStringLiteral("Петров"));
    QString surname;
    clickReport([&](PreviewWindow& preview) {
        QCOMPARE(control<QLabel>(&preview, "pageLabel")->text(),
                 QStringLiteral("Page 1 from 2   "));
        surname = set_->report().document().studentField().text();
    });
    QCOMPARE(surname, QStringLiteral("Петров    Пётр"));
    QVERIFY(set_->start()->isVisible());
}

// The progress and preview windows carry the emblem as the screens do; when the preview
// closes, the start screen is shown before the lab menu hides.
void TestReportFlow::reportWindowsCarryTheEmblemAndTheStartShowsFirst() {
    configureApplication(*qApp);
    const QImage emblem = emblemIcon().pixmap(48).toImage();
    openLabMenu();
    QStringList order;
    // No Q_OBJECT is needed, since the struct just overrides a virtual function. It returns false,
    // so the events still reach their screens.
    struct Watch : QObject {
        QStringList* order;
        bool eventFilter(QObject* o, QEvent* e) override {
            if (e->type() == QEvent::Show || e->type() == QEvent::Hide)
                *order << (e->type() == QEvent::Show ? "show " : "hide ") + o->objectName();
            return false;
        }
    } watch;
    watch.order = &order;
    // Installed after openLabMenu(), so the menu's own opening stays out of the list and the two
    // entries expected come from the request alone.
    set_->start()->installEventFilter(&watch);
    set_->labMenu()->installEventFilter(&watch);
    QImage previewIcon, progressIcon;
    clickReport(
        [&](PreviewWindow& preview) { previewIcon = preview.windowIcon().pixmap(48).toImage(); },
        [&](ProgressWindow& progress) {
            progressIcon = progress.windowIcon().pixmap(48).toImage();
        });
    QVERIFY(previewIcon == emblem);
    QVERIFY(progressIcon == emblem);
    QCOMPARE(order, (QStringList{"show StartScreen", "hide LabMenuScreen"}));
}

void TestReportFlow::reportSpeaksTheChosenLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("heading");
    QTest::newRow("Kazakh") << testing::codes::kazakh << QStringLiteral("Зертханалық жұмыс №16")
                            << QStringLiteral("Зертханалық жұмыс бойынша есеп-беру");
    QTest::newRow("Russian") << testing::codes::russian
                             << QStringLiteral("Лабораторная работа № 16.")
                             << QStringLiteral("Отчет по лабораторной работе.");
    QTest::newRow("English") << testing::codes::english << QStringLiteral("Laboratory work No. 16.")
                             << QStringLiteral("Report on the laboratory work.");
}

// The language chosen by its flag reaches the report through the one translation installed.
void TestReportFlow::reportSpeaksTheChosenLanguage() {
    QFETCH(QString, language);
    QFETCH(QString, title);
    QFETCH(QString, heading);
    // Going through the other languages first makes the test fail if a translation chosen earlier
    // stays in force.
    for (const Language& l : languages())
        if (l.code != language)
            openLabMenu(l.code);
    openLabMenu(language);
    QStringList texts;
    clickReport([&](PreviewWindow&) {
        // Read while the preview is open, because the job and its document are replaced once the
        // request is over.
        report::LabReport& document = set_->report().document();
        texts << document.titleLabel().text() << document.reportHeading().text();
    });
    QCOMPARE(texts, QStringList({title, heading}));
}

// The class is declared in this source file, so the moc output has to be included after it.
QTEST_MAIN(TestReportFlow)
#include "tst_reportflow.moc"
