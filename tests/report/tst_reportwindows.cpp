// The report component with its real windows: building from the screens' values and the
// chart files, cancelling, the preview's controls and zooms, printer setup, and printing
// to PDF files checked with poppler's tools.
#include "core/datafolder.h"
#include "core/failure.h"
#include "core/files.h"
#include "core/language.h"
#include "report/engine/labreport.h"
#include "report/engine/pagegeometry.h"
#include "report/labreportjob.h"
#include "report/previewwindow.h"
#include "report/progresswindow.h"
#include "report/reportcomponent.h"
#include "screens/translations.h"
#include "support/controls.h"
#include "support/dialogrecorder.h"
#include "support/filesizelimit.h"
#include "support/languagecodes.h"
#include "support/tools.h"
#include "widgets/dialogs.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QGlyphRun>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QStyle>
#include <QTemporaryDir>
#include <QTextLayout>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <functional>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

using namespace vlr16;
using testing::control;

namespace {

// The lab state of a student who has computed the resistance.
LabState studentState() {
    // Lab fields are numbered from 1 and the array from 0, hence the -1 on the index. The other
    // measurements stay at their defaults, so the voltage and time cells are expected to be empty
    // in the printout.
    LabState state;
    state.student = {.group = QStringLiteral("ЭБ-21"),
                     .surname = QStringLiteral("Иванов"),
                     .name = QStringLiteral("Пётр")};
    state.measurements[size_t(kResistanceField - 1)] = QStringLiteral("12.5");
    return state;
}

// A failed save marks the test as failed, but QVERIFY returns from this helper alone and init()
// goes on.
void writeChart(const QString& path, QColor colour) {
    QImage chart(489, 428, QImage::Format_RGB32);
    chart.fill(colour);
    QVERIFY(chart.save(path, "BMP"));
}

// Runs the modal preview; act drives it from inside its event loop and the preview is
// closed afterwards if act left it open. Returns whether a preview was shown.
bool runPreview(ReportComponent& report, const std::function<void(PreviewWindow&)>& act) {
    // previewModal() blocks until the preview closes. The signal comes before that wait begins, so
    // act is queued to the window and runs inside its event loop. A check that fails in act
    // returns from act alone, and the reject() after it still ends the wait.
    bool shown = false;
    const auto connection = QObject::connect(&report, &ReportComponent::previewShown, &report,
                                             [&](PreviewWindow* window) {
                                                 shown = true;
                                                 QMetaObject::invokeMethod(
                                                     window,
                                                     [&, window] {
                                                         act(*window);
                                                         if (window->isVisible())
                                                             window->reject();
                                                     },
                                                     Qt::QueuedConnection);
                                             });
    report.previewModal();
    // Without this a second call on the same report would also run the first act, whose captured
    // variables are gone by then.
    QObject::disconnect(connection);
    return shown;
}

// Presses "Отменить" as soon as the next progress window lets messages through.
QMetaObject::Connection cancelAtNextProgress(ReportComponent& report) {
    // The click is queued rather than made in the slot, so it lands once the window handles
    // messages, as a real one would. The connection lasts as long as the report unless the caller
    // ends it through the returned handle, and so also acts on later progress windows.
    return QObject::connect(
        &report, &ReportComponent::progressShown, &report, [](ProgressWindow* window) {
            QMetaObject::invokeMethod(
                window,
                [window] {
                    QTest::mouseClick(control<QPushButton>(window, "cancelButton"), Qt::LeftButton);
                },
                Qt::QueuedConnection);
        });
}

// Where the report's table stands on its first page at 96 pixels per inch, from the design:
// the student band under the date and the title, the table's lines in it.
struct TableOnPage {
    int top = 0;            // the header's top line
    int timeColumnsTop = 0; // the line under "t разряда"
    QList<int> rowTops;     // a line over each row of a position of S2
    int bottom = 0;         // under the last row
    int firstRow = 0;       // the middle of the first row, as of the second
    int secondRow = 0;
    QList<int> verticals; // the table's columns' lines, left to right
    int numbers = 0;      // the middle of the row numbers' column, of the voltage's, of Г's
    int voltage = 0;
    int filterG = 0;
    int filterP = 0;
    int right = 0;

    // Takes the places from a report made on the spot, so a change of the layout moves the tests'
    // probes with it. The boxes count from the top of the student band, which starts under the
    // date and title bands; with these 90 high, a header at 288 in its band lies at 378 on the
    // page. The numbers hold at 96 pixels per inch and must be scaled for other sizes.
    TableOnPage() {
        report::LabReport r;
        using Filter = report::LabReport::Filter;
        const int band = r.dateBand().size().height() + r.titleBand().size().height();
        top = band + r.circuitHeader().box().top();
        timeColumnsTop = band + r.filterPHeader().box().top();
        for (int position = 1; position <= kS2PositionCount; ++position)
            rowTops << band + r.rowNumberCell(position).box().top();
        bottom = band + r.rowNumberCell(kS2PositionCount).box().bottom();
        firstRow = band + r.rowNumberCell(1).box().center().y();
        secondRow = band + r.rowNumberCell(2).box().center().y();
        verticals = {r.circuitHeader().box().left(),
                     r.residualVoltageHeader().box().left(),
                     r.permissibleVoltageHeader().box().left(),
                     r.filterGHeader().box().left(),
                     r.filterPHeader().box().left(),
                     r.dischargeTimeHeader().box().right()};
        numbers = r.rowNumberCell(1).box().center().x();
        voltage = r.residualVoltageCell().box().center().x();
        filterG = r.dischargeTimeCell(Filter::G, 1).box().center().x();
        filterP = r.dischargeTimeCell(Filter::P, 1).box().center().x();
        right = r.dischargeTimeHeader().box().right();
    }
};

QString run(const QString& program, const QStringList& arguments) {
    return testing::runTool(program, arguments);
}

// Poppler's tools read the PDFs back; where they are not, the tests that read PDFs are skipped.
bool havePoppler() {
    return testing::haveTools({QStringLiteral("pdfinfo"), QStringLiteral("pdftotext"),
                               QStringLiteral("pdftoppm"), QStringLiteral("pdffonts")});
}
// A macro, because QSKIP returns from the function it stands in: in a helper it would leave the
// helper and let the test go on. Use it as a statement of its own at the top of a test, since it
// ends in an open if that a following else would join.
#define REQUIRE_POPPLER()                                                                          \
    if (!havePoppler())                                                                            \
    QSKIP("poppler's pdfinfo, pdftotext, pdftoppm and pdffonts are not on this system")

// Gives -1 when pdfinfo prints no page line, as for a missing or unreadable file, so that no
// expected count can match by chance.
int pdfPageCount(const QString& pdf) {
    const auto match = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
                           .match(run(QStringLiteral("pdfinfo"), {pdf}));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// Pages count from 1 here, while the report's own pages count from 0. The last argument sends the
// text to standard output, which run() returns.
QString pdfText(const QString& pdf, int page) {
    return run(QStringLiteral("pdftotext"),
               {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                QString::number(page), pdf, QStringLiteral("-")});
}

// The option -singlefile keeps the page number out of the name and -gray gives a .pgm, so the
// result is at stem.pgm. At 96 dots per inch a pixel of the picture is a pixel of the design,
// which lets tests probe by the design's numbers. A failed run gives a null image.
QImage pdfPageAt96(const QString& pdf, int page, const QString& stem) {
    run(QStringLiteral("pdftoppm"),
        {QStringLiteral("-r"), QStringLiteral("96"), QStringLiteral("-gray"), QStringLiteral("-f"),
         QString::number(page), QStringLiteral("-l"), QString::number(page),
         QStringLiteral("-singlefile"), pdf, stem});
    return QImage(stem + QStringLiteral(".pgm"));
}

// Looks at a square of 2 x slack + 1 pixels a side, 9 pixels for the default 1, leaving out those
// beyond the image. A larger slack makes a test for a line more lenient and a test for an empty
// place stricter, since there the whole square must be light: a slack of 3 covers 49 pixels.
bool darkNear(const QImage& image, int x, int y, int slack = 1) {
    for (int dy = -slack; dy <= slack; ++dy)
        for (int dx = -slack; dx <= slack; ++dx)
            if (image.valid(x + dx, y + dy) && qGray(image.pixel(x + dx, y + dy)) < 128)
                return true;
    return false;
}

void printToPdf(QPrinter& printer, const QString& path) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
}

} // namespace

// init() makes a LabReportJob from state_ for the tests to work on. runPreview() drives the real
// preview, while DialogRecorder answers for the file, print and error dialogs, and its callbacks
// choose the answer. A test that changes state_ or the resolution makes a new job afterwards
// through makeJob().
class TestReportWindows : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void previewOpensAtPageOneOfTwo();
    void leafing_data();
    void leafing();
    void toolbarIsAccessibleByHints_data();
    void toolbarIsAccessibleByHints();
    void zooms_data();
    void zooms();
    void stretchButtonFillsTheWorkAreaHeight();
    void kazakhCaptionOverTheSecondChart();
    void brokenChartStopsTheBuild_data();
    void brokenChartStopsTheBuild();
    void cancelWhileBuildingShowsNoPreview();
    void progressWindow();
    void progressBarSwings();
    void printerSetupRebuildsInLandscape_data();
    void printerSetupRebuildsInLandscape();
    void printPagesTwoToTwoToPdf_data();
    void printPagesTwoToTwoToPdf();
    void printPageFromTheContextMenu();
    void wholeReportToPdf_data();
    void wholeReportToPdf();
    void pdfTextIsTheDrawnText_data();
    void pdfTextIsTheDrawnText();
    void pdfTextHoldsCharactersBeyondTheFirstPlane_data();
    void pdfTextHoldsCharactersBeyondTheFirstPlane();
    void cancelledPrintToFileLeavesNoFile();
    void printerKeepsItsPaperCopiesAndPageArea();
    void pdfButtonWritesEveryPage();
    void pdfFileName_data();
    void pdfFileName();
    void typedNameGetsTheExtension_data();
    void typedNameGetsTheExtension();
    void tooLongANameIsSaid_data();
    void tooLongANameIsSaid();
    void titleAndFileNameFollowTheLanguage_data();
    void titleAndFileNameFollowTheLanguage();
    void pdfOnAFullDiskKeepsTheOldFile_data();
    void pdfOnAFullDiskKeepsTheOldFile();
    void withoutAPrinterPrintingPointsToThePdfButton_data();
    void withoutAPrinterPrintingPointsToThePdfButton();
    void printDialogOffersPrintersOnly();
    void specialFileAtTheOutput_data();
    void specialFileAtTheOutput();
    void printToFileGivesTheUsersFileMode_data();
    void printToFileGivesTheUsersFileMode();
    void noDataToPrint();
    void secondReportIsBuiltAfresh();

private:
    std::unique_ptr<QTemporaryDir> folder_;
    std::unique_ptr<testing::DialogRecorder> dialogs_;
    std::unique_ptr<LabReportJob> job_;
    LabState state_;
    Translations translations_; // the report's language, installed as the program does
    // Builds since init(); makeJob() does not set it back, so it adds up over several jobs in one
    // test.
    int reads_ = 0;
    void makeJob();
    QString saveReportOfState();
};

// Qt Test leaves out the test function when a check fails here. The order matters: the data folder
// has to hold the charts, and the resolution has to be fixed, before the job that uses them is
// made. At 96 pixels per inch the A4 page is 794 x 1123 pixels, the size the expectations below
// are written for.
void TestReportWindows::init() {
    folder_ = std::make_unique<QTemporaryDir>();
    QVERIFY(folder_->isValid());
    setDataFolder(folder_->path());
    // The colours differ from each other and are dark in gray: by Qt's formula 200 of red gives
    // 200 x 11 / 32 = 68, which wholeReportToPdf() tells from white paper.
    writeChart(folder_->filePath(QStringLiteral("G1.bmp")), QColor(200, 0, 0));
    writeChart(folder_->filePath(QStringLiteral("P1.bmp")), QColor(0, 0, 200));
    dialogs_ = std::make_unique<testing::DialogRecorder>();
    state_ = studentState();
    reads_ = 0;
    ReportComponent::setScreenPpiOverride(QSize(96, 96));
    makeJob();
}

void TestReportWindows::makeJob() {
    job_ = std::make_unique<LabReportJob>(state_);
    // Each build reads the lab state anew: count the builds.
    ReportComponent& report = job_->component();
    // The initialiser copies the job's own function into the lambda before the assignment replaces
    // it. Held by reference, it would come to mean this lambda and call itself without end.
    report.buildDocument = [this, build = report.buildDocument](ReportComponent& r) {
        ++reads_;
        build(r);
    };
}

// A report of the lab state as it stands, saved by "Сохранить в PDF" into the data folder.
QString TestReportWindows::saveReportOfState() {
    // A new job is made, so a ReportComponent reference taken before this call is dead after it;
    // callers fetch theirs afterwards.
    makeJob();
    const QString pdf = folder_->filePath(QStringLiteral("report.pdf"));
    // The recorder keeps this function after the helper has returned, so the path is captured by
    // value.
    dialogs_->onSaveFileName = [pdf](const QString&) { return pdf; };
    runPreview(job_->component(), [](PreviewWindow& preview) {
        QTest::mouseClick(control<QToolButton>(&preview, "savePdfButton"), Qt::LeftButton);
    });
    return pdf;
}

// The installed translation belongs to the application and would reach the next test, which may
// expect Russian texts, so it is set back first. The job goes before the recorder and the folder
// it works with. The last check makes a window left behind fail the test that left it.
void TestReportWindows::cleanup() {
    translations_.use(testing::codes::russian);
    job_.reset();
    dialogs_.reset();
    setDataFolder(QString());
    ReportComponent::setScreenPpiOverride(std::nullopt);
    folder_.reset();
    QCOMPARE(QApplication::topLevelWidgets().size(), 0);
}

void TestReportWindows::previewOpensAtPageOneOfTwo() {
    ReportComponent& report = job_->component();
    const bool shown = runPreview(report, [&](PreviewWindow& preview) {
        QVERIFY(preview.isVisible());
        QVERIFY(preview.isModal());
        QCOMPARE(preview.windowTitle(), QStringLiteral("Preview"));
        QCOMPARE(preview.size(), QSize(761, 620));
        QCOMPARE(preview.frameGeometry().center(), preview.screen()->availableGeometry().center());
        QCOMPARE(control<QLabel>(&preview, "pageLabel")->text(),
                 QStringLiteral("Page 1 from 2   "));
        QCOMPARE(preview.zoom(), PreviewWindow::Zoom::ByHeight);
        QCOMPARE(report.progressWindow(), nullptr); // hidden before the preview
        // Page 1 on view: the table's top line (y 378 of 1123) at the fitted height.
        const QImage shot = control<PageView>(&preview, "pageView")->grab().toImage();
        const QRect page = control<PageView>(&preview, "pageView")->pageRect();
        // The page is shown smaller than designed, so design places are scaled by its height: on a
        // page shown 500 pixels high the line at 378 lies at 378 x 500 / 1123, about 168. A thin
        // line turns paler when shrunk, hence a limit of 160 below where darkNear() uses 128.
        const double scale = double(page.height()) / 1123;
        const TableOnPage table;
        QVERIFY(qGray(shot.pixel(page.left() + qRound(table.numbers * scale),
                                 page.top() + qRound(table.top * scale))) < 160);
        QCOMPARE(shot.pixel(page.left() + qRound(table.filterG * scale),
                            page.top() + qRound(table.firstRow * scale)),
                 qRgb(255, 255, 255));
        // Leaves by the button, so the reject() in runPreview() finds the window already hidden
        // and is not needed.
        QTest::mouseClick(control<QToolButton>(&preview, "exitButton"), Qt::LeftButton);
        QVERIFY(!preview.isVisible());
    });
    QVERIFY(shown);
    QCOMPARE(report.pageCount(), 2);
    QCOMPARE(reads_, 1);
}

// The clicks are object names of buttons, pressed in order. The three spaces after the label's
// text are part of it.
void TestReportWindows::leafing_data() {
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("backEnabled");
    QTest::addColumn<bool>("onEnabled");
    QTest::newRow("start") << QStringList{} << "Page 1 from 2   " << false << true;
    QTest::newRow("next") << QStringList{"nextPageButton"} << "Page 2 from 2   " << true << false;
    QTest::newRow("next, prior") << QStringList{"nextPageButton", "previousPageButton"}
                                 << "Page 1 from 2   " << false << true;
    QTest::newRow("last") << QStringList{"lastPageButton"} << "Page 2 from 2   " << true << false;
    QTest::newRow("last, first") << QStringList{"lastPageButton", "firstPageButton"}
                                 << "Page 1 from 2   " << false << true;
    // The second click falls on a button already disabled on the last page, which Qt ignores.
    QTest::newRow("next at the end stays")
        << QStringList{"nextPageButton", "nextPageButton"} << "Page 2 from 2   " << true << false;
}

void TestReportWindows::leafing() {
    QFETCH(QStringList, clicks);
    QFETCH(QString, label);
    QFETCH(bool, backEnabled);
    QFETCH(bool, onEnabled);
    runPreview(job_->component(), [&](PreviewWindow& preview) {
        for (const QString& name : clicks)
            QTest::mouseClick(preview.findChild<QToolButton*>(name), Qt::LeftButton);
        QCOMPARE(control<QLabel>(&preview, "pageLabel")->text(), label);
        // On two pages the first button goes with the previous one and the next with the last, so
        // one flag stands for each pair.
        QCOMPARE(control<QToolButton>(&preview, "firstPageButton")->isEnabled(), backEnabled);
        QCOMPARE(control<QToolButton>(&preview, "previousPageButton")->isEnabled(), backEnabled);
        QCOMPARE(control<QToolButton>(&preview, "nextPageButton")->isEnabled(), onEnabled);
        QCOMPARE(control<QToolButton>(&preview, "lastPageButton")->isEnabled(), onEnabled);
        QCOMPARE(control<QToolButton>(&preview, "zoomButton")->isEnabled(), true);
    });
}

void TestReportWindows::toolbarIsAccessibleByHints_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("hint");
    QTest::newRow("first") << "firstPageButton" << QStringLiteral("На первый лист");
    QTest::newRow("prior") << "previousPageButton" << QStringLiteral("На предыдущий лист");
    QTest::newRow("next") << "nextPageButton" << QStringLiteral("На следующий лист");
    QTest::newRow("last") << "lastPageButton" << QStringLiteral("На последний лист");
    QTest::newRow("zoom") << "zoomButton" << QStringLiteral("Масштабирование");
    QTest::newRow("setup") << "printerSetupButton" << QStringLiteral("Настройка печати");
    QTest::newRow("print") << "printButton" << QStringLiteral("Печатать все");
    QTest::newRow("PDF") << "savePdfButton" << QStringLiteral("Сохранить в PDF");
    QTest::newRow("exit") << "exitButton" << QStringLiteral("Выход");
    QTest::newRow("stretch") << "stretchButton" << QStringLiteral("Распахнуть окно по вертикали");
}

void TestReportWindows::toolbarIsAccessibleByHints() {
    QFETCH(QString, name);
    QFETCH(QString, hint);
    runPreview(job_->component(), [&](PreviewWindow& preview) {
        auto* button = preview.findChild<QToolButton*>(name);
        QVERIFY(button);
        QCOMPARE(button->toolTip(), hint);
        QAccessibleInterface* access = QAccessible::queryAccessibleInterface(button);
        QVERIFY(access);
        // A screen reader says the accessible name, so it must carry the same words as the
        // tooltip.
        QCOMPARE(access->text(QAccessible::Name), hint);
        // Qt gives a button that opens a menu the role ButtonMenu, as with zoomButton; both roles
        // are right here.
        QVERIFY(access->role() == QAccessible::Button || access->role() == QAccessible::ButtonMenu);
        QAccessibleInterface* label =
            QAccessible::queryAccessibleInterface(control<QLabel>(&preview, "pageLabel"));
        QCOMPARE(label->text(QAccessible::Name), QStringLiteral("Page 1 from 2   "));
    });
}

// The action texts keep the & that marks the access key, because QAction::text() returns it
// unchanged.
void TestReportWindows::zooms_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("zoom");
    QTest::newRow("by height") << "By &Height" << int(PreviewWindow::Zoom::ByHeight);
    QTest::newRow("by width") << "By &Width" << int(PreviewWindow::Zoom::ByWidth);
    QTest::newRow("as is") << "&As Is" << int(PreviewWindow::Zoom::AsIs);
}

void TestReportWindows::zooms() {
    QFETCH(QString, action);
    QFETCH(int, zoom);
    runPreview(job_->component(), [&](PreviewWindow& preview) {
        QCOMPARE(control<QToolButton>(&preview, "zoomButton")->menu(),
                 control<QMenu>(&preview, "zoomMenu"));
        QCOMPARE(control<QToolButton>(&preview, "zoomButton")->popupMode(),
                 QToolButton::InstantPopup);
        QAction* chosen = nullptr;
        // Found by its text, the way a student would pick it; the check below fails if the menu
        // has no such entry.
        for (QAction* a : control<QMenu>(&preview, "zoomMenu")->actions())
            if (a->text() == action)
                chosen = a;
        QVERIFY(chosen);
        chosen->trigger();
        // The choices exclude each other, so exactly one may be ticked after a choice, and it must
        // be the new one.
        int checked = 0;
        for (QAction* a : control<QMenu>(&preview, "zoomMenu")->actions())
            checked += a->isChecked() ? 1 : 0;
        QCOMPARE(checked, 1);
        QVERIFY(chosen->isChecked());
        QCOMPARE(int(preview.zoom()), zoom);

        // A chosen zoom must hold through resizing: the sizes are the first one, a wide flat one
        // and a narrow tall one. Events are processed after each, because the viewport gets its
        // new size from the layout.
        for (const QSize size : {QSize(761, 620), QSize(980, 500), QSize(500, 900)}) {
            preview.resize(size);
            QApplication::processEvents();
            const QSize client = control<QScrollArea>(&preview, "pageArea")->viewport()->size();
            const QRect page = control<PageView>(&preview, "pageView")->pageRect();
            switch (PreviewWindow::Zoom(zoom)) {
            case PreviewWindow::Zoom::ByHeight:
                // The height fills the viewport and the width follows the page's shape: 500 high
                // gives 500 x 794 / 1123 = 353.52, rounded to 354.
                QCOMPARE(page.height(), client.height());
                QCOMPARE(page.width(), int(std::lround(client.height() * 794.0 / 1123)));
                QCOMPARE(control<PageView>(&preview, "pageView")->surround(), QColor(Qt::gray));
                break;
            case PreviewWindow::Zoom::ByWidth:
                // Here the width rules: 500 wide gives a height of 500 x 1123 / 794 = 707.18,
                // rounded to 707. The view itself is longer than the page by the thickness of a
                // scroll bar.
                QCOMPARE(page.width(), client.width());
                QCOMPARE(page.height(), int(std::lround(client.width() / (794.0 / 1123))));
                QCOMPARE(control<PageView>(&preview, "pageView")->height(),
                         page.height() + preview.style()->pixelMetric(
                                             QStyle::PM_ScrollBarExtent, nullptr,
                                             control<QScrollArea>(&preview, "pageArea")));
                QCOMPARE(control<PageView>(&preview, "pageView")->surround(), QColor(Qt::white));
                break;
            case PreviewWindow::Zoom::AsIs:
                QCOMPARE(page.size(), QSize(794, 1123));
                QCOMPARE(control<PageView>(&preview, "pageView")->surround(), QColor(Qt::gray));
                break;
            }
        }
    });
}

void TestReportWindows::stretchButtonFillsTheWorkAreaHeight() {
    runPreview(job_->component(), [&](PreviewWindow& preview) {
        const QRect work = preview.screen()->availableGeometry();
        const int width = preview.width();
        QTest::mouseClick(control<QToolButton>(&preview, "stretchButton"), Qt::LeftButton);
        QApplication::processEvents();
        // The frame is measured, title bar included, because the frame and not the inner area has
        // to fit the work area. The page grows with the window, since the preview opens at the
        // zoom by height.
        QCOMPARE(preview.frameGeometry().top(), work.top());
        QCOMPARE(preview.frameGeometry().height(), work.height());
        QCOMPARE(preview.width(), width);
        QCOMPARE(control<PageView>(&preview, "pageView")->pageRect().height(),
                 control<QScrollArea>(&preview, "pageArea")->viewport()->height());
    });
}

void TestReportWindows::kazakhCaptionOverTheSecondChart() {
    // Chosen after init() has made the job: the texts are put in when the preview builds the
    // report, so the language in force at that moment counts.
    translations_.use(testing::codes::kazakh);
    ReportComponent& report = job_->component();
    runPreview(report, [](PreviewWindow&) {});
    QCOMPARE(report.pageCount(), 2);
    // Both numbers count from 0: the fifth band placed stands on the second page.
    QCOMPARE(report.pages().placements().at(4).band, QStringLiteral("filterPCaptionBand"));
    QCOMPARE(report.pages().placements().at(4).page, 1);
    // The first text drawn on page 2 is the caption, wrapped inside its box at 32, 16.
    QString caption;
    // A wrapped caption is drawn as one command per line. The lines share the clip rectangle of
    // the caption's box, which picks them out, and a space is put back between them where the text
    // was broken.
    for (const auto& command : report.pages().page(1).commands())
        if (const auto* text = std::get_if<report::TextCommand>(&command);
            text && text->clip == QRect(32, 16, 553, 49))
            caption += (caption.isEmpty() ? QString() : QStringLiteral(" ")) + text->text;
    const QString kazakh = QStringLiteral("Разряд t-сының S2 ауыстырып қосқышы күйіне "
                                          "байланысты тәуелділігінің кестесі");
    QCOMPARE(caption, kazakh);
    QCOMPARE(job_->document().filterGCaption().text(), kazakh);
}

void TestReportWindows::brokenChartStopsTheBuild_data() {
    QTest::addColumn<QByteArray>("g1"); // "" = missing
    QTest::addColumn<QByteArray>("p1");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("reason");
    // A marker, not file contents: the test leaves the chart written by init() where it finds this
    // word.
    const QByteArray good = "good";
    QFile absent(QDir(QCoreApplication::applicationDirPath())
                     .filePath(QStringLiteral("no-such-G1.bmp"))); // the system's words for it
    // Meant to fail, so that the system's own words for a missing file can be compared whatever
    // its language; the cast drops the result that is not needed.
    static_cast<void>(absent.open(QIODevice::ReadOnly));
    const QString missing = absent.errorString();
    // With both charts gone the message must name the first one read and leave the second out.
    QTest::newRow("both missing: G1 first") << QByteArray() << QByteArray() << "G1.bmp" << missing;
    QTest::newRow("G1 missing") << QByteArray() << good << "G1.bmp" << missing;
    QTest::newRow("G1 not a bitmap, P1 missing")
        << QByteArray("GIF89a....") << QByteArray() << "G1.bmp"
        << "Bitmap image is not valid";
    QTest::newRow("P1 missing") << good << QByteArray() << "P1.bmp" << missing;
    // The length is given, since the text holds zero bytes and would otherwise end after the third
    // byte.
    QTest::newRow("P1 truncated") << good << QByteArray("BM\x10\0\0\0", 6) << "P1.bmp"
                                  << "Bitmap image is not valid";
}

void TestReportWindows::brokenChartStopsTheBuild() {
    QFETCH(QByteArray, g1);
    QFETCH(QByteArray, p1);
    QFETCH(QString, file);
    QFETCH(QString, reason);
    // Empty content removes the chart, the marker keeps it, and other content is written over it,
    // which opening with WriteOnly empties first.
    for (const auto& [name, content] :
         {std::pair{QStringLiteral("G1.bmp"), g1}, std::pair{QStringLiteral("P1.bmp"), p1}}) {
        const QString path = folder_->filePath(name);
        if (content.isEmpty()) {
            QFile::remove(path);
        } else if (content != "good") {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content);
        }
    }
    ReportComponent& report = job_->component();
    bool shown = false;
    // The failure leaves previewModal() as an exception. If none comes, QFAIL ends the test; it is
    // not a Failure and so is not taken for the expected one.
    try {
        shown = runPreview(report, [](PreviewWindow&) {});
        QFAIL("the build did not fail");
    } catch (const Failure& failure) {
        QVERIFY2(failure.message().contains(dataFilePath(file)), qPrintable(failure.message()));
        QVERIFY2(failure.message().contains(reason), qPrintable(failure.message()));
        // One failure stops the build, so the message may not mention the chart that was not the
        // cause, even when that one is missing as well.
        const QString other =
            file == QLatin1String("G1.bmp") ? QStringLiteral("P1.bmp") : QStringLiteral("G1.bmp");
        QVERIFY(!failure.message().contains(other));
    }
    QVERIFY(!shown);
    QCOMPARE(report.progressWindow(), nullptr); // the progress window is gone
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TestReportWindows::cancelWhileBuildingShowsNoPreview() {
    ReportComponent& report = job_->component();
    // The report is built before the preview opens, so the click falls in the build.
    cancelAtNextProgress(report);
    const bool shown = runPreview(report, [](PreviewWindow&) {});
    QVERIFY(!shown);
    // The pages drawn before the cancel are dropped; the build had begun once and is not tried
    // again.
    QCOMPARE(report.pageCount(), 0);
    QCOMPARE(reads_, 1);
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TestReportWindows::progressWindow() {
    ReportComponent& report = job_->component();
    QStringList seen;
    // Looks at the window twice: in the slot, where the label has no page number yet, and in the
    // queued call, which runs when the build lets messages through and finds page 1.
    QObject::connect(&report, &ReportComponent::progressShown, &report, [&](ProgressWindow* w) {
        QCOMPARE(w->windowTitle(), QStringLiteral("Идет подготовка страниц, подождите пожалуйста"));
        QCOMPARE(w->size(), QSize(449, 96));
        QCOMPARE(w->windowModality(), Qt::ApplicationModal); // no other window reacts
        QVERIFY(!(w->windowFlags() & Qt::WindowCloseButtonHint));
        QCOMPARE(control<QLabel>(w, "pageLabel")->text(), QStringLiteral("Страница: "));
        QCOMPARE(control<QPushButton>(w, "cancelButton")->text(), QStringLiteral("Отменить"));
        QMetaObject::invokeMethod(
            w,
            [&, w] {
                seen << control<QLabel>(w, "pageLabel")->text()
                     << QString::number(control<QProgressBar>(w, "progressBar")->value());
                QCOMPARE(w->frameGeometry().center(), w->screen()->availableGeometry().center());
                QCOMPARE(QApplication::activeModalWidget(), w);
            },
            Qt::QueuedConnection);
    });
    runPreview(report, [](PreviewWindow&) {});
    // Messages were let through when page 1 started.
    QCOMPARE(seen, (QStringList{QStringLiteral("Page 1"), QStringLiteral("10")}));
}

void TestReportWindows::progressBarSwings() {
    ProgressWindow window;
    QList<int> positions;
    for (int page = 1; page <= 13; ++page) {
        window.buildingPage(page);
        positions << control<QProgressBar>(&window, "progressBar")->value();
    }
    // The bar rises by 10 a page, stops at 99 in place of 100, and falls by 10. Values on the way
    // up end in 0 and on the way down in 9, so the direction can be told from the value alone: 9
    // turns to 0 at the bottom, and 0 goes up to 10 again.
    QCOMPARE(positions, (QList<int>{10, 20, 30, 40, 50, 60, 70, 80, 90, 99, 89, 79, 69}));
    QCOMPARE(ProgressWindow::swing(9), 0);
    QCOMPARE(ProgressWindow::swing(0), 10);
    window.printingPage(1, 3);
    QCOMPARE(window.windowTitle(), QStringLiteral("Printing is in progress, please wait"));
    QCOMPARE(control<QLabel>(&window, "pageLabel")->text(), QStringLiteral("Page 1 from 3"));
    // One page of three, in whole percent: 100 / 3 gives 33.
    QCOMPARE(control<QProgressBar>(&window, "progressBar")->value(), 33);
}

void TestReportWindows::printerSetupRebuildsInLandscape_data() {
    QTest::addColumn<bool>("confirmed");
    QTest::addColumn<int>("pages");
    QTest::addColumn<int>("reads");
    // Three builds: one when the preview opens and two for the new orientation.
    QTest::newRow("confirmed landscape: rebuilt twice, four pages") << true << 4 << 3;
    QTest::newRow("cancelled: nothing changes") << false << 2 << 1;
}

void TestReportWindows::printerSetupRebuildsInLandscape() {
    QFETCH(bool, confirmed);
    QFETCH(int, pages);
    QFETCH(int, reads);
    // The answer turns the page in both rows, so the cancelled row shows that a change the student
    // did not confirm has no effect on the report.
    dialogs_->onPrinterSetup = [&](QPrinter& printer) {
        printer.setPageOrientation(QPageLayout::Landscape);
        return confirmed;
    };
    ReportComponent& report = job_->component();
    runPreview(report, [&](PreviewWindow& preview) {
        // The second page is opened first, so the label tells a rebuilt report, back at page 1,
        // from one left as it was.
        QTest::mouseClick(control<QToolButton>(&preview, "nextPageButton"), Qt::LeftButton);
        QTest::mouseClick(control<QToolButton>(&preview, "printerSetupButton"), Qt::LeftButton);
        QCOMPARE(dialogs_->printerSetups, 1);
        QCOMPARE(report.pageCount(), pages);
        if (confirmed) {
            QCOMPARE(control<QLabel>(&preview, "pageLabel")->text(),
                     QStringLiteral("Page 1 from 4   "));
            QCOMPARE(report.pages().pageSize(), QSize(1123, 794));
            QCOMPARE(report.stage(), 2);
            QStringList bands;
            // Written as band@page with pages from 0, so @3 is the fourth page.
            for (const auto& p : report.pages().placements())
                bands << QStringLiteral("%1@%2").arg(p.band).arg(p.page);
            // Landscape pages are 794 high, so the bands that shared two pages now spread over
            // four: the two charts stand on different pages, and the ten ruled lines are split
            // into two groups of five.
            QCOMPARE(bands.mid(0, 7).join(u' '),
                     QStringLiteral("dateBand@0 titleBand@0 studentBand@0 filterGChartBand@1 "
                                    "filterPCaptionBand@1 filterPChartBand@2 reportHeadingBand@2"));
            QCOMPARE(bands.count(QStringLiteral("ruledLineBand@2")), 5);
            QCOMPARE(bands.count(QStringLiteral("ruledLineBand@3")), 5);
        } else {
            QCOMPARE(control<QLabel>(&preview, "pageLabel")->text(),
                     QStringLiteral("Page 2 from 2   "));
        }
    });
    QCOMPARE(reads_, reads);
}

void TestReportWindows::printPagesTwoToTwoToPdf_data() {
    QTest::addColumn<bool>("confirmed");
    QTest::newRow("pages 2 to 2 confirmed: one page, preview closed") << true;
    QTest::newRow("print dialog cancelled: nothing printed, preview open") << false;
}

void TestReportWindows::printPagesTwoToTwoToPdf() {
    REQUIRE_POPPLER();
    QFETCH(bool, confirmed);
    const QString pdf = folder_->filePath(QStringLiteral("pages.pdf"));
    // Stands for the student's choice in the dialog. The printer is changed in both rows, and the
    // returned value tells whether the dialog was confirmed.
    dialogs_->onPrint = [&](QPrinter& printer) {
        printToPdf(printer, pdf);
        printer.setPrintRange(QPrinter::PageRange);
        printer.setFromTo(2, 2);
        return confirmed;
    };
    bool closed = false;
    runPreview(job_->component(), [&](PreviewWindow& preview) {
        QTest::mouseClick(control<QToolButton>(&preview, "printButton"), Qt::LeftButton);
        // Noted inside the preview, because runPreview() closes whatever is still open once act
        // returns.
        closed = !preview.isVisible();
    });
    QCOMPARE(dialogs_->prints, 1);
    QCOMPARE(dialogs_->lastPageCount, 2);
    QCOMPARE(closed, confirmed);
    if (!confirmed) {
        QVERIFY(!QFile::exists(pdf));
        return;
    }
    QCOMPARE(pdfPageCount(pdf), 1);
    // The file's first page is the report's second: it has the heading and not the surname from
    // page 1.
    const QString text = pdfText(pdf, 1);
    QVERIFY2(text.contains(QStringLiteral("Отчет по лабораторной работе")), qPrintable(text));
    QVERIFY(!text.contains(QStringLiteral("Иванов")));
}

void TestReportWindows::printPageFromTheContextMenu() {
    REQUIRE_POPPLER();
    const QString pdf = folder_->filePath(QStringLiteral("page.pdf"));
    runPreview(job_->component(), [&](PreviewWindow& preview) {
        // No dialog opens on this way of printing, so the output file is set on the component's
        // printer beforehand.
        printToPdf(job_->component().printer(), pdf);
        QTest::mouseClick(control<QToolButton>(&preview, "nextPageButton"), Qt::LeftButton);
        QCOMPARE(control<PageView>(&preview, "pageView")->contextMenuPolicy(),
                 Qt::ActionsContextMenu);
        // The view shows its actions as the context menu, so the first action is the first entry a
        // right click offers.
        QCOMPARE(control<PageView>(&preview, "pageView")->actions().value(0),
                 control<QAction>(&preview, "printPageAction"));
        QCOMPARE(control<QAction>(&preview, "printPageAction")->text(),
                 QStringLiteral("&Print Page"));
        control<QAction>(&preview, "printPageAction")->trigger();
        // Unlike the toolbar's button, this prints the page on view and leaves the preview open on
        // it.
        QVERIFY(preview.isVisible());
        QCOMPARE(control<QLabel>(&preview, "pageLabel")->text(),
                 QStringLiteral("Page 2 from 2   "));
    });
    QCOMPARE(dialogs_->prints, 0); // no dialog
    QCOMPARE(pdfPageCount(pdf), 1);
    QVERIFY(pdfText(pdf, 1).contains(QStringLiteral("Отчет по лабораторной работе")));
}

void TestReportWindows::wholeReportToPdf_data() {
    QTest::addColumn<int>("ppi");
    QTest::newRow("screen at 96") << 96;
    QTest::newRow("screen at 120") << 120;
}

void TestReportWindows::wholeReportToPdf() {
    REQUIRE_POPPLER();
    QFETCH(int, ppi);
    // init() made its job at 96, so another one is made after the change. At 120 the page has more
    // pixels, but the printout must come out the same, which the probes below check with the
    // numbers for 96.
    ReportComponent::setScreenPpiOverride(QSize(ppi, ppi));
    makeJob();
    const QString pdf = folder_->filePath(QStringLiteral("report.pdf"));
    dialogs_->onPrint = [&](QPrinter& printer) {
        printToPdf(printer, pdf);
        return true;
    };
    ReportComponent& report = job_->component();
    runPreview(report, [&](PreviewWindow& preview) {
        QCOMPARE(report.pages().pageSize(),
                 report::a4PageSize(ppi, ppi, report::Orientation::Portrait));
        QTest::mouseClick(control<QToolButton>(&preview, "printButton"), Qt::LeftButton);
    });
    QCOMPARE(pdfPageCount(pdf), 2);
    QVERIFY(run(QStringLiteral("pdfinfo"), {pdf}).contains(QStringLiteral("(A4)")));
    const QString text = pdfText(pdf, 1);
    for (const QString& expected :
         {QStringLiteral("ЭБ-21"), QStringLiteral("Иванов"), QStringLiteral("Пётр"),
          QStringLiteral("12.5"), QStringLiteral("Лабораторная работа № 16.")})
        QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" in ") + text));
    QVERIFY(pdfText(pdf, 2).contains(QStringLiteral("(П - образный фильтр)")));
    // Vector text: the fonts are embedded, the glyphs are not pictures.
    const QStringList fonts =
        run(QStringLiteral("pdffonts"), {pdf}).split(u'\n', Qt::SkipEmptyParts).mid(2);
    // pdffonts prints two heading lines, which mid(2) drops, and one line for each font.
    QCOMPARE(fonts.size(), 2); // the labels' serif and the date's sans

    const QImage page = pdfPageAt96(pdf, 1, folder_->filePath(QStringLiteral("page1")));
    QCOMPARE(page.size(), QSize(794, 1123));
    // The table inside the student band (top 90): horizontal lines ...
    const TableOnPage table;
    for (int y : QList<int>{table.top} + table.rowTops + QList<int>{table.bottom})
        QVERIFY2(darkNear(page, table.numbers, y),
                 qPrintable(QStringLiteral("line at y %1").arg(y)));
    QVERIFY(darkNear(page, table.filterP, table.timeColumnsTop));
    // The line parts the discharge time header from the columns under it. The voltage header
    // beside it is not split, so the exact pixel must be light.
    QVERIFY(!darkNear(page, table.voltage, table.timeColumnsTop, 0)); // none over the voltages
    // ... vertical lines, and empty cells.
    for (int x : table.verticals)
        QVERIFY2(darkNear(page, x, table.firstRow),
                 qPrintable(QStringLiteral("line at x %1").arg(x)));
    // The cells are empty because studentState() gives no measurements but the resistance; with
    // slack 3 a square of 7 x 7 pixels has to be light.
    QVERIFY(!darkNear(page, table.filterG, table.firstRow, 3));
    QVERIFY(!darkNear(page, table.voltage, table.secondRow, 3));
    QVERIFY(!darkNear(page, table.right + 40, table.firstRow, 3));
    // The first chart fills 569 x 505 from 16, 547 + 16.
    QVERIFY(qGray(page.pixel(300, 800)) < 100);
    // The chart covers x 16 to 585 and y 563 to 1068, so the point before, at 300, 800, lies in it
    // and this one, at x 10, in the left margin.
    QVERIFY(qGray(page.pixel(10, 800)) > 240);
}

// The saved PDF's text layer, searched and copied by its reader, gives back exactly the texts
// the report draws, in each language: the captions and headings, the group and a Kazakh name
// that holds every Kazakh letter in both cases (which the fonts draw with glyphs they share
// with other letters).
void TestReportWindows::pdfTextIsTheDrawnText_data() {
    QTest::addColumn<QString>("language");
    // Taken from the program's own list, so a language added there is tested without a change
    // here.
    for (const Language& l : languages())
        QTest::newRow(qPrintable(l.code)) << l.code;
}

void TestReportWindows::pdfTextIsTheDrawnText() {
    REQUIRE_POPPLER();
    QFETCH(QString, language);
    translations_.use(language);
    state_.student = {.group = QStringLiteral("ҚҰ-21"),
                      .surname = QStringLiteral("Әбілқасымова"),
                      .name = QStringLiteral("ӘҒҚҢӨҰҮҺІ әғқңөұүһі")};
    const QString student = state_.student.group + state_.student.surname + state_.student.name;
    // Guards the test's own input: a letter dropped from the name would let the test pass without
    // having checked it.
    for (QChar c : QStringLiteral("ӘҒҚҢӨҰҮҺІәғқңөұүһі"))
        QVERIFY(student.contains(c));
    const QString pdf = saveReportOfState();
    ReportComponent& report = job_->component();
    QCOMPARE(dialogs_->errors, QStringList());
    QCOMPARE(pdfPageCount(pdf), report.pageCount());
    QStringList drawnTexts;
    for (int page = 0; page < report.pageCount(); ++page) {
        // White space is reduced to single spaces on both sides, because pdftotext breaks lines by
        // its own layout. The page number is one higher than the report's.
        const QString read = pdfText(pdf, page + 1).simplified();
        for (const report::DrawCommand& command : report.pages().page(page).commands())
            if (const auto* text = std::get_if<report::TextCommand>(&command)) {
                const QString drawn = text->text.simplified();
                drawnTexts << drawn;
                QVERIFY2(read.contains(drawn),
                         qPrintable(QStringLiteral("\"%1\" in \"%2\"").arg(drawn, read)));
            }
    }
    // The loop above would also pass if the student's texts were not drawn, so they are looked for
    // by themselves. The report puts four spaces between surname and name; simplified() leaves
    // one.
    for (const QString& expected :
         {state_.student.group, state_.student.surname + u' ' + state_.student.name})
        QVERIFY2(drawnTexts.contains(expected), qPrintable(expected));
}

// What the page shows for a text in the report's fonts: a character beyond Unicode's first
// plane that no font on this system has is drawn as a box, which the text layer gives as
// U+FFFD.
QString shownText(const QString& text, const QFont& font) {
    QString shown;
    // Goes by code points, not QChars, so a pair of surrogates is handled as one character.
    for (const char32_t c : text.toUcs4()) {
        const QString one = QString::fromUcs4(&c, 1);
        if (c <= 0xffff) {
            shown += one;
            continue;
        }
        // The layout applies Qt's search for a substitute font, as drawing does. Glyph 0 is the
        // box for a missing character, so one other glyph is enough to count as drawn; U+1FAE8
        // without a font for it comes back as U+FFFD.
        QTextLayout layout(one, font);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        bool drawn = false;
        for (const QGlyphRun& run : layout.glyphRuns())
            for (const quint32 glyph : run.glyphIndexes())
                drawn = drawn || glyph != 0;
        shown += drawn ? one : QString(QChar(0xFFFD));
    }
    return shown;
}

// An emoji in the student's group or name stays in the saved PDF's text layer where the
// page shows it (or U+FFFD where no font draws it), beside the Kazakh letters, and the file
// reads without a complaint.
void TestReportWindows::pdfTextHoldsCharactersBeyondTheFirstPlane_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("surname");
    QTest::addColumn<QString>("name");
    QTest::newRow("in the group") << testing::codes::russian << QStringLiteral("ЭБ\U0001F600-21")
                                  << QStringLiteral("Иванов") << QStringLiteral("Иван");
    QTest::newRow("in the name") << testing::codes::russian << QStringLiteral("ЭБ-21")
                                 << QStringLiteral("Иванов") << QStringLiteral("Иван\U0001F600");
    QTest::newRow("two of one font, in the group and the name")
        << testing::codes::kazakh << QStringLiteral("ҚҰ\U0001F601-21")
        << QStringLiteral("Әбілқасымова") << QStringLiteral("Әлия\U0001F600 ә");
    QTest::newRow("two in a row, the later first in the report")
        << testing::codes::english << QStringLiteral("EB-\U0001F602\U0001F600")
        << QStringLiteral("Smith") << QStringLiteral("\U0001F600\U0001F602 John");
    // Passes on a system whose fonts do have the character as well, since shownText() asks the
    // fonts before saying what to expect.
    QTest::newRow("no font draws it")
        << testing::codes::russian << QStringLiteral("ЭБ-21\U0001FAE8") << QStringLiteral("Иванов")
        << QStringLiteral("Иван");
    // Two code points that a font may join into one picture; the text layer has to give both back.
    QTest::newRow("with a skin tone")
        << testing::codes::kazakh << QStringLiteral("ҚҰ\U0001F44D\U0001F3FD-21")
        << QStringLiteral("Әбілқасымова") << QStringLiteral("Әлия");
}

void TestReportWindows::pdfTextHoldsCharactersBeyondTheFirstPlane() {
    REQUIRE_POPPLER();
    QFETCH(QString, language);
    QFETCH(QString, group);
    QFETCH(QString, surname);
    QFETCH(QString, name);
    translations_.use(language);
    state_.student = {.group = group, .surname = surname, .name = name};
    const QString pdf = saveReportOfState();
    ReportComponent& report = job_->component();
    QCOMPARE(dialogs_->errors, QStringList());
    // Damage that the tools can read past still shows up in their error output, so that must stay
    // empty.
    QCOMPARE(testing::toolErrors(QStringLiteral("pdfinfo"), {pdf}), QString());
    QCOMPARE(testing::toolErrors(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}),
             QString());
    QCOMPARE(pdfPageCount(pdf), report.pageCount());
    // Each text that holds the student's group or name, read back as the page shows it.
    int found = 0;
    for (int page = 0; page < report.pageCount(); ++page) {
        const QString read = pdfText(pdf, page + 1).simplified();
        for (const report::DrawCommand& command : report.pages().page(page).commands())
            if (const auto* text = std::get_if<report::TextCommand>(&command)) {
                const QString shown = shownText(text->text.simplified(), text->font);
                QVERIFY2(read.contains(shown),
                         qPrintable(QStringLiteral("\"%1\" in \"%2\"").arg(shown, read)));
                // Counts commands that hold the group or the name. At least two are wanted, so the
                // comparison above cannot pass for want of such a text.
                if (text->text.contains(group) || text->text.contains(name))
                    ++found;
            }
    }
    QVERIFY(found >= 2);
}

// The paper and the margins chosen in the page setup and the copies chosen in the print
// dialog reach the printout: the paper stays the printer's, the page still covers the
// printable area, and every copy comes out.
void TestReportWindows::printerKeepsItsPaperCopiesAndPageArea() {
    REQUIRE_POPPLER();
    const QString pdf = folder_->filePath(QStringLiteral("letter.pdf"));
    // The setup answer also names the output file; the print answer later leaves it alone, so the
    // test shows that the settings of one dialog last until the other.
    dialogs_->onPrinterSetup = [&](QPrinter& printer) {
        printToPdf(printer, pdf);
        printer.setPageSize(QPageSize(QPageSize::Letter));
        printer.setPageMargins(QMarginsF(40, 40, 40, 40), QPageLayout::Millimeter);
        return true;
    };
    dialogs_->onPrint = [&](QPrinter& printer) {
        printer.setCopyCount(2);
        return true;
    };
    runPreview(job_->component(), [&](PreviewWindow& preview) {
        QTest::mouseClick(control<QToolButton>(&preview, "printerSetupButton"), Qt::LeftButton);
        QTest::mouseClick(control<QToolButton>(&preview, "printButton"), Qt::LeftButton);
    });
    QCOMPARE(dialogs_->prints, 1);
    QCOMPARE(pdfPageCount(pdf), 4); // two copies of two pages
    const QString info = run(QStringLiteral("pdfinfo"), {pdf});
    QVERIFY2(info.contains(QStringLiteral("(letter)")), qPrintable(info));
    // The copies come one after the other, as pages 1, 2, 1, 2: the surname stands on the first
    // and third page of the file and the caption from page 2 on the fourth.
    for (int page : {1, 3})
        QVERIFY(pdfText(pdf, page).contains(QStringLiteral("Иванов")));
    QVERIFY(pdfText(pdf, 4).contains(QStringLiteral("(П - образный фильтр)")));
    // The page stretched over the whole sheet (no 40 mm margins): the table's left line
    // (x 32 of 794) and its top line (y 378 of 1123), scaled to 816 x 1056.
    const QImage page = pdfPageAt96(pdf, 1, folder_->filePath(QStringLiteral("letter1")));
    QCOMPARE(page.size(), QSize(816, 1056));
    const TableOnPage table;
    // Width and height are stretched by their own factors: x 32 goes to 32 x 816 / 794, about 33,
    // and y 378 to 378 x 1056 / 1123, about 355. The slack of 2 takes up the rounding.
    QVERIFY(darkNear(page, qRound(table.verticals.first() * 816.0 / 794),
                     qRound(table.firstRow * 1056.0 / 1123), 2));
    QVERIFY(
        darkNear(page, qRound(table.numbers * 816.0 / 794), qRound(table.top * 1056.0 / 1123), 2));
}

// "Сохранить в PDF" proposes <surname>_<group>_ЛР16.pdf in the home folder and writes
// both pages at the page's own size, with their text as text, as an ordinary file.
void TestReportWindows::pdfButtonWritesEveryPage() {
    REQUIRE_POPPLER();
    const QString pdf = folder_->filePath(QStringLiteral("saved.pdf"));
    dialogs_->onSaveFileName = [&](const QString&) { return pdf; };
    runPreview(job_->component(), [&](PreviewWindow& preview) {
        QVERIFY(control<QToolButton>(&preview, "savePdfButton")->isEnabled());
        QTest::mouseClick(control<QToolButton>(&preview, "savePdfButton"), Qt::LeftButton);
        QVERIFY(preview.isVisible()); // saving leaves the preview open
    });
    QCOMPARE(dialogs_->errors, QStringList());
    // The recorder keeps the path the program proposed, not the one answered, so this checks the
    // home folder and the name made from surname and group.
    QCOMPARE(dialogs_->proposedFiles,
             QStringList{QDir::home().filePath(QStringLiteral("Иванов_ЭБ-21_ЛР16.pdf"))});
    QCOMPARE(dialogs_->saveFilters, QStringList{QStringLiteral("PDF (*.pdf)")});
    QCOMPARE(dialogs_->prints, 0);
    QCOMPARE(pdfPageCount(pdf), 2);
    const QString info = run(QStringLiteral("pdfinfo"), {pdf});
    QVERIFY2(info.contains(QStringLiteral("(A4)")), qPrintable(info));
    QVERIFY(pdfText(pdf, 1).contains(QStringLiteral("Иванов")));
    QVERIFY(pdfText(pdf, 2).contains(QStringLiteral("(П - образный фильтр)")));
    // Vector text: the fonts are embedded.
    QCOMPARE(run(QStringLiteral("pdffonts"), {pdf}).split(u'\n', Qt::SkipEmptyParts).mid(2).size(),
             2);
    // The page's own size, 794 x 1123 pixels at 96 per inch: 595.5 x 842.25 points, which
    // the PDF writer gives in whole points.
    QVERIFY2(info.contains(QStringLiteral("596 x 842 pts")), qPrintable(info));
    const QImage page = pdfPageAt96(pdf, 1, folder_->filePath(QStringLiteral("saved1")));
    // One point on the table's top line and one on its left line, at the places the design gives
    // for 96 pixels per inch.
    QVERIFY(darkNear(page, 60, 378));
    QVERIFY(darkNear(page, 32, 437));
    // Readable by the group and others as the user's other new files are (mask 022 here).
    QVERIFY(QFileInfo(pdf).permissions() & QFileDevice::ReadOther);
    QVERIFY(QFileInfo(pdf).permissions() & QFileDevice::WriteOwner);
    // The star would also find a file of a longer name left behind by the writing.
    QCOMPARE(QDir(folder_->path()).entryList({QStringLiteral("saved.pdf*")}),
             QStringList{QStringLiteral("saved.pdf")});

    // Cancelling the file dialog writes nothing.
    QFile::remove(pdf);
    // With no answer set the recorder acts as a cancelled dialog; the earlier file is removed
    // first, so one found afterwards would be new.
    dialogs_->onSaveFileName = nullptr;
    runPreview(job_->component(), [&](PreviewWindow& preview) {
        QTest::mouseClick(control<QToolButton>(&preview, "savePdfButton"), Qt::LeftButton);
    });
    QVERIFY(!QFile::exists(pdf));
}

void TestReportWindows::pdfFileName_data() {
    QTest::addColumn<QString>("surname");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("name");
    QTest::newRow("plain") << "Иванов"
                           << "ЭБ-21"
                           << "Иванов_ЭБ-21_ЛР16.pdf";
    // Outer spaces are cut off, and each slash of either kind becomes one underscore, so a group
    // cannot name a folder.
    QTest::newRow("slashes and spaces") << " Иванов "
                                        << "ЭБ/21\\1"
                                        << "Иванов_ЭБ_21_1_ЛР16.pdf";
    // Of the six underscores in a row four stand for the group's characters and two are the name's
    // own separators.
    QTest::newRow("characters no file may hold") << "a:b*c?d"
                                                 << "\"<>|"
                                                 << "a_b_c_d______ЛР16.pdf";
    // A leading dot becomes an underscore while the second one may stay: the result no longer
    // begins as a path to the parent folder.
    QTest::newRow("no way out of the folder") << ".."
                                              << "x"
                                              << "_._x_ЛР16.pdf";
    QTest::newRow("empty") << ""
                           << ""
                           << "__ЛР16.pdf";
    // Bidirectional controls would show the name in another order than it has.
    QTest::newRow("bidirectional controls")
        << QStringLiteral("\u202eвонавИ\u202c\u2066") << QStringLiteral("ЭБ\u200f-21")
        << "вонавИ_ЭБ-21_ЛР16.pdf";
    // One "_" for each character as the reader sees it, however many code units it takes.
    QTest::newRow("emoji") << QStringLiteral("Иванов\U0001F600")
                           << QStringLiteral("ЭБ\U0001F44D\U0001F3FD-21\U0001F468\u200D\U0001F469")
                           << "Иванов__ЭБ_-21__ЛР16.pdf";
    // CR LF counts as one character to the reader and gives one underscore, not two.
    QTest::newRow("line and paragraph separators, CR LF")
        << QStringLiteral("Ива\u2028нов\u2029а") << QStringLiteral("ЭБ\r\n21\u0085-1")
        << "Ива_нов_а_ЭБ_21_-1_ЛР16.pdf";
    // The surname ends in the first half of a surrogate pair and the group begins with the second.
    // Each half becomes an underscore by itself; with the separator between them that makes three.
    QTest::newRow("half of a character")
        << QStringLiteral("Иванов") + QChar(0xD83D) << QChar(0xDE00) + QStringLiteral("ЭБ")
        << "Иванов___ЭБ_ЛР16.pdf";
    QTest::newRow("a letter and its accent stay one")
        << QStringLiteral("Ио\u0306") << QStringLiteral("ЭБ-21") << "Ио\u0306_ЭБ-21_ЛР16.pdf";
    // Within the 255 bytes every file system takes.
    QTest::newRow("a surname of 2,000 letters")
        << QString(2000, u'Ж') << "ЭБ-21" << QString(60, u'Ж') + "_ЭБ-21_ЛР16.pdf";
    // Each part is cut by its bytes in UTF-8, not by letters. The digits take one byte and reach
    // 121; Ж takes two, so 60 of them make 120 and a 61st would pass 121.
    QTest::newRow("both parts long")
        << QString(2000, u'Ж') << QString(300, u'7')
        << QString(60, u'Ж') + u'_' + QString(121, u'7') + "_ЛР16.pdf"; // 255 bytes
    // A letter with its accent would pass the part's 120 bytes: it is left out whole.
    QTest::newRow("cut before a letter and its accent")
        << QString(59, u'Ж') + QStringLiteral("и\u0306") << "ЭБ-21"
        << QString(59, u'Ж') + "_ЭБ-21_ЛР16.pdf";
}

void TestReportWindows::pdfFileName() {
    QFETCH(QString, surname);
    QFETCH(QString, group);
    QFETCH(QString, name);
    QCOMPARE(LabReportJob::pdfFileName({.group = group, .surname = surname}), name);
    // Counted in UTF-8 bytes, where a Cyrillic letter takes two. It tests the expected name, which
    // the line before has found equal to the real one.
    QVERIFY(name.toUtf8().size() <= 255);
}

// A name typed without ".pdf" still gives a PDF file that opens as one. The dialog asked
// about the name as typed; a file under the full name is replaced only when the student
// says so, in the words of the system's file dialog.
void TestReportWindows::typedNameGetsTheExtension_data() {
    QTest::addColumn<bool>("existing");
    QTest::addColumn<bool>("answer");
    QTest::newRow("a new name") << false << false;
    QTest::newRow("old.pdf there, replace: No") << true << false;
    QTest::newRow("old.pdf there, replace: Yes") << true << true;
}

void TestReportWindows::typedNameGetsTheExtension() {
    REQUIRE_POPPLER();
    QFETCH(bool, existing);
    QFETCH(bool, answer);
    const QString typed = folder_->filePath(QStringLiteral("old"));
    // The program has to write under pdf although the dialog gave typed; nothing may appear under
    // the bare name.
    const QString pdf = typed + QStringLiteral(".pdf");
    const QByteArray old("%PDF-1.4 the student's earlier report\n%%EOF\n");
    if (existing) {
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(old);
    }
    dialogs_->answer = answer;
    dialogs_->onSaveFileName = [&](const QString&) { return typed; };
    runPreview(job_->component(), [&](PreviewWindow& preview) {
        QTest::mouseClick(control<QToolButton>(&preview, "savePdfButton"), Qt::LeftButton);
    });
    QCOMPARE(dialogs_->errors, QStringList());
    QCOMPARE(dialogs_->saveSuffixes, QStringList{QStringLiteral("pdf")});
    QVERIFY(!QFile::exists(typed));
    if (existing) {
        QCOMPARE(dialogs_->questions.size(), 1);
        QVERIFY2(dialogs_->questions.front().contains(QStringLiteral("old.pdf")),
                 qPrintable(dialogs_->questions.front()));
    } else {
        QCOMPARE(dialogs_->questions, QStringList());
    }
    // After No the earlier file must be there byte for byte; after Yes, or with a new name, a
    // report of two pages.
    if (existing && !answer) {
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), old);
    } else {
        QCOMPARE(pdfPageCount(pdf), 2);
    }
}

// The system's save dialog says why a name longer than file systems take is not taken,
// and stays open for another.
// The name is counted as it will be written, with the ".pdf" that Qt's dialog adds to a name
// without an extension and the program adds to any other name without it: a name too long
// is said in the dialog, which stays open; one that fits closes it.
void TestReportWindows::tooLongANameIsSaid_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("chosen"); // empty: the dialog stays open
    QTest::newRow("300 bytes") << QString(300, u'x') << QString();
    QTest::newRow("252 bytes without an extension, 256 with it") << QString(252, u'x') << QString();
    QTest::newRow("252 bytes with another extension, 256 with .pdf")
        << QString(249, u'x') + ".ab" << QString();
    // Qt's dialog takes .ab for an extension and adds nothing, so the name comes back as typed;
    // the program adds .pdf when it writes. The count is made with it: 248 + 3 + 4 = 255 fits, and
    // one letter more, in the row before, does not.
    QTest::newRow("251 bytes with another extension, 255 with .pdf")
        << QString(248, u'x') + ".ab" << QString(248, u'x') + ".ab";
    QTest::newRow("255 bytes with .pdf")
        << QString(251, u'x') + ".pdf" << QString(251, u'x') + ".pdf";
    QTest::newRow("251 bytes without an extension")
        << QString(251, u'x') << QString(251, u'x') + ".pdf";
}

void TestReportWindows::tooLongANameIsSaid() {
    QFETCH(QString, typed);
    QFETCH(QString, chosen);
    bool stayedOpen = false;
    // This test opens the real file dialog, which blocks. The timer is set before it and fires
    // inside the dialog's event loop, where the name is typed and Return pressed. When the name is
    // refused the dialog stays, and has to be closed here for saveFileName() to return.
    QTimer::singleShot(0, [&] {
        QFileDialog* dialog = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<QFileDialog*>(w); d && d->isVisible())
                dialog = d;
        QVERIFY(dialog);
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY(name);
        name->setText(typed);
        QTest::keyClick(name, Qt::Key_Return);
        stayedOpen = dialog->isVisible();
        if (stayedOpen)
            dialog->reject();
    });
    const QString path = systemDialogs().saveFileName(
        nullptr, QStringLiteral("Сохранить в PDF"), folder_->filePath(QStringLiteral("a.pdf")),
        QStringLiteral("PDF (*.pdf)"), QStringLiteral("pdf"));
    QCOMPARE(stayedOpen, chosen.isEmpty());
    // A dialog closed by reject() gives no path, so the file name is empty, as the rows that stay
    // open expect.
    QCOMPARE(QFileInfo(path).fileName(), chosen);
    QCOMPARE(dialogs_->errors, chosen.isEmpty()
                                   ? QStringList{withFullStop(fileNameTooLongMessage())}
                                   : QStringList());
}

// The print job's title and the proposed file name follow the language the report is built
// in, whatever language the job was made in.
void TestReportWindows::titleAndFileNameFollowTheLanguage_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("fileName");
    QTest::newRow("ru") << testing::codes::russian << "Отчет о проделанной лабораторной работе"
                        << "Иванов_ЭБ-21_ЛР16.pdf";
    // In Kazakh the job's title keeps the Russian words, and the last part of the file name
    // changes.
    QTest::newRow("kk") << testing::codes::kazakh << "Отчет о проделанной лабораторной работе"
                        << "Иванов_ЭБ-21_ЗЖ16.pdf";
    QTest::newRow("en") << testing::codes::english << "Report on the laboratory work done"
                        << "Иванов_ЭБ-21_Lab16.pdf";
}

void TestReportWindows::titleAndFileNameFollowTheLanguage() {
    QFETCH(QString, code);
    QFETCH(QString, title);
    QFETCH(QString, fileName);
    // The job is made before the language is chosen, as the program makes it.
    translations_.use(code == testing::codes::english ? testing::codes::russian
                                                      : testing::codes::english);
    // The job starts in a language other than the tested one. A title or name fixed when the job
    // is made would stay in that language and fail the check.
    makeJob();
    translations_.use(code);
    // The preview is opened for its build, which is where both texts are set.
    runPreview(job_->component(), [](PreviewWindow&) {});
    QCOMPARE(job_->component().documentName, title);
    QCOMPARE(job_->component().pdfFileName, fileName);
}

// A PDF, saved or printed to a file, over an existing file on a disk that fills up during
// the write: the failure is said with the system's reason, and the old file stays byte for
// byte (here the file-size limit of the process stands in for the full disk).
void TestReportWindows::pdfOnAFullDiskKeepsTheOldFile_data() {
    QTest::addColumn<bool>("print");
    QTest::newRow("Сохранить в PDF") << false;
    QTest::newRow("print to a file") << true;
}

void TestReportWindows::pdfOnAFullDiskKeepsTheOldFile() {
#ifdef Q_OS_UNIX
    QFETCH(bool, print);
    const QString pdf = folder_->filePath(QStringLiteral("old.pdf"));
    const QByteArray old = QByteArray("%PDF-1.4 the student's earlier report\n%%EOF\n");
    {
        // The braces close the file before the report is written, so its contents have left the
        // program's buffer by then.
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(old);
    }
    dialogs_->onSaveFileName = [&](const QString&) { return pdf; };
    dialogs_->onPrint = [&](QPrinter& printer) {
        printToPdf(printer, pdf);
        return true;
    };
    runPreview(job_->component(), [&](PreviewWindow& preview) {
        // The limit ends with this scope: the building before it and the checks after it are free
        // of it.
        testing::FileSizeLimit fullDisk(4 * 1024); // far less than the report takes
        QVERIFY(fullDisk.isActive());
        QTest::mouseClick(print ? control<QToolButton>(&preview, "printButton")
                                : control<QToolButton>(&preview, "savePdfButton"),
                          Qt::LeftButton);
    });
    // EFBIG is the system's error for a file past the size limit; the message must give that
    // reason for the path the student chose and not for a temporary one.
    QCOMPARE(dialogs_->errors,
             QStringList{cannotCreateMessage(pdf, qt_error_string(EFBIG)) + u'.'});
    QFile file(pdf);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), old);
    QCOMPARE(QDir(folder_->path()).entryList({QStringLiteral("old.pdf*")}),
             QStringList{QStringLiteral("old.pdf")});
#else
    QSKIP("the file-size limit that stands in for a full disk is POSIX");
#endif
}

// Without a printer the print buttons open no dialog: they say so and send the student to
// "Сохранить в PDF", and the preview stays open for it.
void TestReportWindows::withoutAPrinterPrintingPointsToThePdfButton_data() {
    QTest::addColumn<bool>("wholeReport");
    QTest::newRow("Печатать все") << true;
    QTest::newRow("the page menu's print") << false;
}

void TestReportWindows::withoutAPrinterPrintingPointsToThePdfButton() {
    QFETCH(bool, wholeReport);
    dialogs_->printerInstalled = false;
    const QString pdf = folder_->filePath(QStringLiteral("report.pdf"));
    // Would write the file if the print dialog were opened after all, which the last check would
    // then find.
    dialogs_->onPrint = [&](QPrinter& printer) {
        printToPdf(printer, pdf);
        return true;
    };
    bool open = false;
    runPreview(job_->component(), [&](PreviewWindow& preview) {
        if (wholeReport)
            QTest::mouseClick(control<QToolButton>(&preview, "printButton"), Qt::LeftButton);
        else
            control<QAction>(&preview, "printPageAction")->trigger();
        open = preview.isVisible();
    });
    QVERIFY(open);
    QCOMPARE(dialogs_->prints, 0);
    QCOMPARE(dialogs_->errors,
             QStringList{QStringLiteral("Принтер не установлен. Чтобы получить отчет файлом, "
                                        "нажмите «Сохранить в PDF».")});
    QVERIFY(!QFileInfo::exists(pdf));
}

// Qt's print dialog offers the system's printers and nothing else: no "Print to File (PDF)",
// whose check opens the file named there (a pipe at the name it proposes, ~/print.pdf, held
// the program in that opening for good).
void TestReportWindows::printDialogOffersPrintersOnly() {
#ifdef Q_OS_UNIX
    QTemporaryDir home;
    QVERIFY(home.isValid());
    // A pipe without a reader holds whoever opens it for writing, so a dialog that opened
    // ~/print.pdf would stop the test here rather than pass unseen.
    QCOMPARE(
        ::mkfifo(QFile::encodeName(home.filePath(QStringLiteral("print.pdf"))).constData(), 0600),
        0);
    // HOME belongs to the whole process. It is set back right after the dialog, before the first
    // check that could leave the function early.
    const QByteArray formerHome = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(home.path()));
    QStringList offered;
    bool seen = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        seen = true;
        // The object name printers is the one Qt gives the list in its Unix print dialog.
        auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
        QVERIFY(printers);
        for (int i = 0; i < printers->count(); ++i)
            offered << printers->itemText(i);
        dialog->reject(); // accepting would open the file, if one were offered
    });
    QPrinter printer(QPrinter::HighResolution);
    systemDialogs().print(nullptr, printer, 2);
    qputenv("HOME", formerHome);
    // A failed check in the timer's function ends that function alone, so the test asks here
    // whether it found the dialog.
    QVERIFY(seen);
    offered.removeAll(QString()); // a separator
    QCOMPARE(offered, QPrinterInfo::availablePrinterNames());
#else
    QSKIP("Qt's own print dialog is the Unix one");
#endif
}

// A pipe, a device or a link at the file chosen for the PDF never holds the program: a pipe
// or a device is refused with the reason and stays as it is; a link is replaced by the PDF,
// and what it reaches stays.
void TestReportWindows::specialFileAtTheOutput_data() {
    QTest::addColumn<bool>("print");
    QTest::addColumn<QString>("entry");
    // Two ways of writing by three entries make six rows; the bare device is the seventh, for
    // printing alone.
    for (const bool print : {false, true}) {
        const char* const way = print ? "print to a file" : "Сохранить в PDF";
        for (const char* entry : {"pipe", "link to a pipe", "link to a device"})
            QTest::addRow("%s, %s", way, entry) << print << QString::fromLatin1(entry);
    }
    QTest::newRow("print to a file, a device") << true << "device";
}

void TestReportWindows::specialFileAtTheOutput() {
#ifdef Q_OS_UNIX
    QFETCH(bool, print);
    QFETCH(QString, entry);
    QString path = folder_->filePath(QStringLiteral("report.pdf"));
    // For the plain pipe the output path is the pipe; for a link the pipe lies beside it and the
    // link stands at the output path.
    const QString pipe = entry == "pipe" ? path : folder_->filePath(QStringLiteral("pipe"));
    if (entry.contains(QStringLiteral("pipe")))
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    if (entry == "device")
        path = QStringLiteral("/dev/null");
    else if (entry.startsWith(QStringLiteral("link")))
        QVERIFY(QFile::link(entry == "link to a pipe" ? pipe : QStringLiteral("/dev/null"), path));
    dialogs_->onSaveFileName = [&](const QString&) { return path; };
    dialogs_->onPrint = [&](QPrinter& printer) {
        printToPdf(printer, path);
        return true;
    };
    runPreview(job_->component(), [&](PreviewWindow& preview) {
        QTest::mouseClick(print ? control<QToolButton>(&preview, "printButton")
                                : control<QToolButton>(&preview, "savePdfButton"),
                          Qt::LeftButton);
    });
    // A link and a plain special file part here: the link gives way to an ordinary file and no
    // error, the pipe or device gives one error and is left alone.
    const bool link = entry.startsWith(QStringLiteral("link"));
    if (link) {
        QCOMPARE(dialogs_->errors, QStringList());
        QVERIFY(!QFileInfo(path).isSymbolicLink());
        QVERIFY(readWholeFile(path).startsWith("%PDF-"));
    } else {
        QCOMPARE(
            dialogs_->errors,
            QStringList{cannotCreateMessage(path, QStringLiteral("Это не обычный файл")) + u'.'});
    }
    struct stat status {};
    if (entry.contains(QStringLiteral("pipe"))) {
        // lstat looks at the entry without opening it, as opening a pipe could block.
        QCOMPARE(::lstat(QFile::encodeName(pipe).constData(), &status), 0);
        QVERIFY(S_ISFIFO(status.st_mode));
    }
    QCOMPARE(::lstat("/dev/null", &status), 0);
    QVERIFY(S_ISCHR(status.st_mode));
    // Temporary files have hidden names, which entryList() leaves out unless QDir::Hidden is
    // given.
    QCOMPARE(
        QDir(folder_->path()).entryList({QStringLiteral(".vlr16.*")}, QDir::Hidden | QDir::Files),
        QStringList());
#else
    QSKIP("pipes and devices as POSIX has them");
#endif
}

void TestReportWindows::printToFileGivesTheUsersFileMode_data() {
    QTest::addColumn<int>("existingMode"); // 0: no file of that name yet
    QTest::addColumn<int>("umaskBits");
    QTest::addColumn<int>("mode");
    // A new file gets 0666 less the mask: 022 leaves 0644 and 027 leaves 0640.
    QTest::newRow("new, umask 022") << 0 << 022 << 0644;
    QTest::newRow("new, umask 027") << 0 << 027 << 0640;
    // The mask 077 would give a new file 0600, so 0664 shows that the mode of the replaced file
    // was kept.
    QTest::newRow("replacing a 0664 file") << 0664 << 077 << 0664;
}

void TestReportWindows::printToFileGivesTheUsersFileMode() {
#ifndef Q_OS_UNIX
    QSKIP("file modes are Unix's");
#else
    QFETCH(int, existingMode);
    QFETCH(int, umaskBits);
    QFETCH(int, mode);
    const QString pdf = folder_->filePath(QStringLiteral("report.pdf"));
    const QByteArray native = QFile::encodeName(pdf);
    if (existingMode != 0) {
        QFile old(pdf);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.close();
        // Set by chmod, because the mode given on creation would be cut by the mask in force.
        QCOMPARE(::chmod(native.constData(), static_cast<mode_t>(existingMode)), 0);
    }
    dialogs_->onPrint = [&](QPrinter& printer) {
        printToPdf(printer, pdf);
        return true;
    };
    // The mask is the whole process's, so it is changed for the print alone and put back before
    // the first check that could end the test.
    const mode_t before = ::umask(static_cast<mode_t>(umaskBits));
    runPreview(job_->component(), [&](PreviewWindow& preview) {
        QTest::mouseClick(control<QToolButton>(&preview, "printButton"), Qt::LeftButton);
    });
    ::umask(before);
    QCOMPARE(dialogs_->errors, QStringList());
    QCOMPARE(pdfPageCount(pdf), 2);
    struct stat st {};
    QCOMPARE(::stat(native.constData(), &st), 0);
    QCOMPARE(int(st.st_mode & 07777), mode);
#endif
}

void TestReportWindows::cancelledPrintToFileLeavesNoFile() {
    const QString pdf = folder_->filePath(QStringLiteral("cancelled.pdf"));
    dialogs_->onPrint = [&](QPrinter& printer) {
        printToPdf(printer, pdf);
        return true;
    };
    ReportComponent& report = job_->component();
    bool closed = false;
    QStringList progress;
    // The pages are drawn into memory before any file is made: a kill meanwhile would leave
    // nothing behind.
    QStringList madeWhileDrawing;
    runPreview(report, [&](PreviewWindow& preview) {
        // Connected once the preview is open, so the progress window of the build is not caught
        // and the click falls in the printing.
        QObject::connect(&report, &ReportComponent::progressShown, &report,
                         [&](ProgressWindow* window) {
                             QMetaObject::invokeMethod(
                                 window,
                                 [&, window] {
                                     progress << window->windowTitle()
                                              << control<QLabel>(window, "pageLabel")->text();
                                     // Taken while the pages are being drawn: Hidden and System
                                     // are asked for too, so a temporary file would show up.
                                     madeWhileDrawing =
                                         QDir(folder_->path())
                                             .entryList(QDir::Files | QDir::Hidden | QDir::System);
                                     QTest::mouseClick(control<QPushButton>(window, "cancelButton"),
                                                       Qt::LeftButton);
                                 },
                                 Qt::QueuedConnection);
                         });
        QTest::mouseClick(control<QToolButton>(&preview, "printButton"), Qt::LeftButton);
        closed = !preview.isVisible();
    });
    // Cancelled after the first of the two pages was printed.
    QCOMPARE(progress, (QStringList{QStringLiteral("Printing is in progress, please wait"),
                                    QStringLiteral("Page 1 from 2")}));
    QVERIFY(closed); // after "Печатать все" the preview closes all the same
    QCOMPARE(madeWhileDrawing, (QStringList{QStringLiteral("G1.bmp"), QStringLiteral("P1.bmp")}));
    QVERIFY(!QFile::exists(pdf));
    QCOMPARE(QDir(folder_->path()).entryList({QStringLiteral("*.pdf*")}), QStringList());
}

void TestReportWindows::noDataToPrint() {
    // A component without the lab's job, whose build is replaced by one that adds nothing; the
    // preview must still open and let itself be closed.
    ReportComponent report;
    report.buildDocument = [](ReportComponent&) {}; // places no band
    runPreview(report, [](PreviewWindow& preview) {
        QCOMPARE(control<QLabel>(&preview, "pageLabel")->text(),
                 QStringLiteral("No data to print"));
        // With no page there is nothing to leaf through or enlarge; the exit stays enabled as the
        // way out.
        for (QToolButton* button : {control<QToolButton>(&preview, "firstPageButton"),
                                    control<QToolButton>(&preview, "previousPageButton"),
                                    control<QToolButton>(&preview, "nextPageButton"),
                                    control<QToolButton>(&preview, "lastPageButton"),
                                    control<QToolButton>(&preview, "zoomButton")})
            QVERIFY(!button->isEnabled());
        QVERIFY(control<QToolButton>(&preview, "exitButton")->isEnabled());
        control<PageView>(&preview, "pageView")->grab(); // paints nothing but the surround
    });
    QCOMPARE(report.pageCount(), 0);
}

void TestReportWindows::secondReportIsBuiltAfresh() {
    runPreview(job_->component(), [](PreviewWindow&) {});
    // The first job is destroyed by makeJob(), so the surname read at the end comes from the
    // second report. The count of 2 runs on over both jobs.
    state_.student.surname = QStringLiteral("Петров");
    makeJob(); // a fresh report screen for the next request
    runPreview(job_->component(), [](PreviewWindow&) {});
    QCOMPARE(reads_, 2);
    QCOMPARE(job_->document().studentField().text(), QStringLiteral("Петров    Пётр"));
}

QTEST_MAIN(TestReportWindows)
#include "tst_reportwindows.moc"
