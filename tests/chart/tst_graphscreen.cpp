// The graph screen driven through its real controls: the practical screen's six time
// fields and back button lead to it, its own back button writes the two images.
#include "chart/chartwidget.h"
#include "core/datafolder.h"
#include "core/failure.h"
#include "entry/logic/measurement.h"
#include "screens/graphscreen.h"
#include "screens/labmenuscreen.h"
#include "screens/measurementfields.h"
#include "screens/practicalscreen.h"
#include "screens/screenset.h"
#include "support/controls.h"
#include "support/languagecodes.h"
#include "widgets/dialogs.h"
#include "widgets/label.h"
#include "widgets/textfield.h"

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>
#include <cfloat>
#include <memory>

using namespace vlr16;
using testing::control;

namespace {

// Stands in for the real dialog boxes, so that a test runs through without a modal box waiting for
// a user. Messages and errors are kept as text for the checks; a question is answered with no,
// printer setup and printing are declined, and the file name comes back empty, as after a cancel.
class Recorder final : public Dialogs {
public:
    // visit() empties this list just before it presses the practical screen's back button, so
    // after a visit it holds what showing the graph screen reported.
    QStringList errors;
    QStringList messages;
    void message(QWidget*, const QString& text) override { messages << text; }
    void error(QWidget*, const QString& text) override { errors << text; }
    bool question(QWidget*, const QString&) override { return false; }
    bool printerSetup(QWidget*, QPrinter&) override { return false; }
    bool print(QWidget*, QPrinter&, int) override { return false; }
    QString saveFileName(QWidget*, const QString&, const QString&, const QString&,
                         const QString&) override {
        return {};
    }
};

using Values = QList<double>;

// Lists the points for a failure message. Seventeen significant digits tell any two different
// doubles apart, so a value that kept too many digits shows as such: 0.12345678901234567 does not
// print like 0.123456789012346.
QString describe(const LineSeries& s) {
    QStringList out;
    for (const ChartPoint& p : s.points())
        out << QStringLiteral("(%1, %2, \"%3\")").arg(p.x).arg(p.y, 0, 'g', 17).arg(p.label);
    return out.join(u' ');
}

// The cases give the times of the first three positions of S2, the Г filter's, then the П
// filter's; the field of a further position stays empty, a time of 0.
constexpr int kPositionsGiven = 3;

// Exactly a point per position of S2, at X = 1, 2, … labelled "1", "2", … with exactly these
// values, and 0 at a further position.
bool holds(const LineSeries& s, const Values& ys) {
    // An expected list longer than the times a case can give is a mistake in the case itself, so
    // it fails here instead of having its tail ignored.
    if (s.count() != kS2PositionCount || ys.size() > kPositionsGiven)
        return false;
    for (int i = 0; i < kS2PositionCount; ++i) {
        // The comparison of y is exact on purpose, since rounding to 15 digits is part of what is
        // tested. QList::value gives 0 past the end of ys, which is the value wanted at a position
        // whose field stayed empty.
        const ChartPoint& p = s.at(i);
        if (p.x != i + 1 || p.label != QString::number(i + 1) || p.y != ys.value(i, 0) ||
            p.colour != QColor(0, 0, 255))
            return false;
    }
    return true;
}

// Matches pure blue, the colour holds() requires of each point. A pixel blended with the
// background does not count, so the image checks look for solid parts of the line.
bool isLine(QRgb c) {
    return c == qRgb(0, 0, 255);
}

} // namespace

// Each data row runs between init() and cleanup() with its own data folder and its own screens, so
// neither files nor unlocked parts pass from row to row. The tests share visit(), which goes from
// typed times to the shown graph screen, and then look at the two series, the widgets or the files
// in the folder.
class TestGraphScreen : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> dir_;
    // Owns the screens and their lab state. Replacing it in the middle of a test starts a new
    // session over the same data folder.
    std::unique_ptr<ScreenSet> set_;
    // A member rather than a local of init(), because the pointer given to setDialogs() must stay
    // valid until cleanup() takes it back.
    Recorder recorder_;

    // This accessor and the ones after it look the object up through set_ on each call. Keep it
    // so: a pointer stored across a replacement of set_ would dangle.
    GraphScreen& gr() { return *set_->graph(); }
    ChartWidget* chartG() { return control<ChartWidget>(set_->graph(), "filterGChart"); }
    ChartWidget* chartP() { return control<ChartWidget>(set_->graph(), "filterPChart"); }
    LineSeries& seriesG() { return chartG()->series(); }
    LineSeries& seriesP() { return chartP()->series(); }
    QWidget* backButton() { return control(set_->graph(), "backButton"); }
    QWidget* reportButton() { return control(set_->labMenu(), "reportButton"); }

    // Types the discharge times on the practical screen and presses its back button.
    void visit(const QStringList& times, const QString& language = testing::codes::russian) {
        // An empty language means that no choice is made at all, which is how the "before any
        // choice" row sees the screens' initial texts.
        if (!language.isEmpty())
            set_->setLanguage(language);
        set_->navigator().go(Navigator::Step::Practical);
        for (const auto filter : {LabState::Filter::G, LabState::Filter::P})
            for (int position = 1; position <= kS2PositionCount; ++position) {
                // Index into the six times, Г first: Г position 2 gives 2 - 1 + 0 = 1, П position
                // 2 gives 2 - 1 + 3 = 4.
                const int given =
                    position - 1 + (filter == LabState::Filter::P ? kPositionsGiven : 0);
                // Without the test on the position, a fourth Г field would take index 3, the first
                // П time. QStringList::value returns an empty string past the end, so visit({})
                // leaves all the fields empty.
                const QString time = position <= kPositionsGiven ? times.value(given) : QString();
                auto* field = control<TextField>(set_->practical(),
                                                 qPrintable(timeFieldName(filter, position)));
                // On a second visit the field may still hold the earlier time, and typed keys
                // would be added to it.
                field->clear();
                QTest::keyClicks(field, time);
                // Proves that the field took the text as typed, bad characters and long texts
                // included; otherwise a later check would judge another input. A failing QCOMPARE
                // returns from visit() alone, and the calling test goes on to its next line.
                QCOMPARE(field->text(), time);
            }
        // Anything reported up to here belongs to typing or to an earlier visit; the tests count
        // just what follows the click.
        recorder_.errors.clear();
        QTest::mouseClick(control(set_->practical(), "backButton"), Qt::LeftButton);
        QVERIFY(gr().isVisible());
        QVERIFY(!set_->practical()->isVisible());
    }

    // Hidden entries are listed too, so a temporary file left behind by the writing shows up. QDir
    // sorts by name by default, which lets the tests compare with a fixed list whatever order the
    // files were made in.
    QStringList folderEntries() const {
        return QDir(dataFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }

private slots:
    // Qt Test calls this before each data row. The data folder and the dialogs are set before the
    // screens are built, so that nothing the screens do reaches a real folder or opens a real box.
    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
        setDataFolder(dir_->path());
        setDialogs(&recorder_);
        recorder_.errors.clear();
        recorder_.messages.clear();
        set_ = std::make_unique<ScreenSet>();
    }
    // Qt Test calls this after each row, also after one that failed or was skipped halfway, so
    // what a row leaves changed in the folder's permissions is put right here and not in the row.
    void cleanup() {
        // The screens go first, while the recorder is still installed and the data folder still
        // exists.
        set_.reset();
        setDialogs(nullptr);
        setDataFolder(QString());
        // One row takes the write permission from the folder; on Unix its entries could not be
        // deleted without it. The pointer is tested because init() may not have got as far as
        // making the folder.
        if (dir_)
            QFile::setPermissions(dir_->path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                    QFileDevice::ExeOwner);
        dir_.reset();
    }

    // The times stand in the order of visit(): three for Г, three for П. "lt" holds the values
    // expected in the Г chart and "pt" those in the П chart; an empty "error" marks a row whose
    // texts all convert.
    void showingReadsTheSixTimes_data() {
        QTest::addColumn<QStringList>("times");
        QTest::addColumn<Values>("lt");
        QTest::addColumn<Values>("pt");
        QTest::addColumn<QString>("error");
        const QString none;
        QTest::newRow("all empty lie at 0")
            << QStringList{"", "", "", "", "", ""} << Values{0, 0, 0} << Values{0, 0, 0} << none;
        QTest::newRow("typical times") << QStringList{"1.5", "1.2", "0.9", "2.5", "2", "1.1"}
                                       << Values{1.5, 1.2, 0.9} << Values{2.5, 2, 1.1} << none;
        // Blanks around a number, a leading plus and either case of the exponent letter are
        // accepted. The last field is empty and reads as 0, not as an error.
        QTest::newRow("blanks around, sign, exponent")
            << QStringList{" 1.5 ", "+2", "1e-5", "-0.5", "2E0", ""} << Values{1.5, 2, 1e-5}
            << Values{-0.5, 2, 0} << none;
        // Values are rounded to 15 significant digits on their way to the chart:
        // 0.12345678901234567 becomes 0.123456789012346, and 2.00000000000000044 becomes exactly
        // 2.
        QTest::newRow("17 digits keep 15")
            << QStringList{"0.12345678901234567", "", "", "", "", "2.00000000000000044"}
            << Values{0.123456789012346, 0, 0} << Values{0, 0, 2} << none;
        // Five good times come before the bad one, yet both charts are expected empty: the times
        // are shown all together or not at all.
        QTest::newRow("bad text in the last field")
            << QStringList{"1", "2", "3", "1", "2", "x"} << Values{} << Values{}
            << notValidFloatMessage(QStringLiteral("x"));
        // The fields take a point as the decimal separator, so the comma makes this text no number
        // even though the language is Russian.
        QTest::newRow("bad text in the first field")
            << QStringList{"1,5", "2", "3", "1", "2", "3"} << Values{} << Values{}
            << notValidFloatMessage(QStringLiteral("1,5"));
        // An empty field counts as 0, but two blanks are a text that fails to convert, and the
        // message quotes both of them.
        QTest::newRow("blanks only are not empty")
            << QStringList{"", "", "", "  ", "", ""} << Values{} << Values{}
            << notValidFloatMessage(QStringLiteral("  "));
        // A long text is quoted cut short, so that the error box keeps a box's size.
        QTest::newRow("long bad text quoted cut short")
            << QStringList{"", "", QString(2000, u'9') + u'x', "", "", ""} << Values{} << Values{}
            << u'\'' + QString(39, u'9') + QChar(0x2026) +
                   QStringLiteral("' is not a valid floating point value");
        // 1e400 can be read as a number in the wider long double range but exceeds the largest
        // double, about 1.8E308, so the failure is an overflow rather than an invalid text.
        QTest::newRow("too large for a double")
            << QStringList{"1", "1e400", "", "", "", ""} << Values{} << Values{}
            << QString::fromUtf16(kOverflowMessage);
        // Here the exponent is beyond long double as well, and the message changes to the one for
        // a text that is no number.
        QTest::newRow("too large for any number")
            << QStringList{"1e99999", "", "", "", "", ""} << Values{} << Values{}
            << notValidFloatMessage(QStringLiteral("1e99999"));
        // The largest double prints to 15 digits above itself (1.79769313486232E308): the
        // charts hold it at the largest double, on either side.
        QTest::newRow("the largest double")
            << QStringList{"1", "1.7976931348623157E308", "1", "", "-1.7976931348623157E308", ""}
            << Values{1, DBL_MAX, 1} << Values{0, -DBL_MAX, 0} << none;
        // The text that the largest double prints to is itself refused when typed:
        // 1.79769313486232E308 lies above 1.7976931348623157E308. Holding at the largest double
        // applies to the rounding, not to the input.
        QTest::newRow("15 digits above the largest double")
            << QStringList{"1", "1.79769313486232E308", "1", "", "", ""} << Values{} << Values{}
            << QString::fromUtf16(kOverflowMessage);
        // Doubles of this size are about 2E292 apart. The typed value lies nearly a whole step
        // beyond the largest one, more than the half step that would still round back to it, so it
        // overflows; the minus sign shows the same limit on the negative side.
        QTest::newRow("just above the largest double")
            << QStringList{"", "", "", "-1.7976931348623159E308", "", ""} << Values{} << Values{}
            << QString::fromUtf16(kOverflowMessage);
    }
    void showingReadsTheSixTimes() {
        QFETCH(QStringList, times);
        QFETCH(Values, lt);
        QFETCH(Values, pt);
        QFETCH(QString, error);
        visit(times);
        // The error column decides which half is checked: exact points in both charts and no box,
        // or one box and two empty charts.
        if (error.isEmpty()) {
            QVERIFY(recorder_.errors.isEmpty());
            QVERIFY2(holds(seriesG(), lt), qPrintable(describe(seriesG())));
            QVERIFY2(holds(seriesP(), pt), qPrintable(describe(seriesP())));
        } else {
            // Comparing the whole list also proves that a single box appeared. The box shows the
            // failure's message closed by withFullStop().
            QCOMPARE(recorder_.errors, QStringList{withFullStop(error)});
            QCOMPARE(seriesG().count(), 0);
            QCOMPARE(seriesP().count(), 0);
            // The screen is shown with its texts even when the times fail, so the user is not left
            // with a half-filled page.
            QCOMPARE(control<Label>(set_->graph(), "partLabel")->caption(),
                     QStringLiteral("Практическая часть лабораторной работы"));
        }
    }

    // An empty "lt" marks the row whose second visit fails. The П times of the good row are not a
    // column: they are 1, 1, 1.
    void secondVisitShowsOnlyTheLatest_data() {
        QTest::addColumn<QStringList>("second");
        QTest::addColumn<Values>("lt");
        QTest::newRow("new times")
            << QStringList{"0.3", "0.2", "0.1", "1", "1", "1"} << Values{0.3, 0.2, 0.1};
        QTest::newRow("bad text empties both")
            << QStringList{"0.3", "?", "", "", "", ""} << Values{};
    }
    // Points must be replaced, not added. holds() checks the number of points, so a series that
    // kept the first visit's points would fail even if the new values followed them.
    void secondVisitShowsOnlyTheLatest() {
        QFETCH(QStringList, second);
        QFETCH(Values, lt);
        visit({"1", "2", "3", "2", "2", "2"});
        QVERIFY(holds(seriesG(), {1, 2, 3}));
        // The screen is hidden directly instead of through its back button, which keeps the
        // writing of images out of this test.
        gr().hideScreen();
        visit(second);
        if (lt.isEmpty()) {
            QCOMPARE(seriesG().count(), 0);
            QCOMPARE(seriesP().count(), 0);
        } else {
            QVERIFY2(holds(seriesG(), lt), qPrintable(describe(seriesG())));
            QVERIFY(holds(seriesP(), {1, 1, 1}));
        }
    }

    // Each list gives the banner, course, topic and part captions, then the Г and the П chart's
    // title. The order matters: the test builds its own list in the same order and takes the last
    // text as the П chart's name.
    void textsFollowTheLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("texts");
        const QStringList russian{"ВИРТУАЛЬНЫЕ ЛАБОРАТОРНЫЕ РАБОТЫ",
                                  "ЭЛЕКТРОБЕЗОПАСНОСТЬ",
                                  "Снятие статистических зарядов с конденсатора",
                                  "Практическая часть лабораторной работы",
                                  "Г-фильтр",
                                  "П-фильтр"};
        QTest::newRow("Kazakh") << testing::codes::kazakh
                                << QStringList{"ВИРТУАЛДЫ ЗЕРТХАНАЛЫҚ ЖҰМЫСТАР",
                                               "ЭЛЕКТРҚАУІПСІЗДІГІ",
                                               "Статикалық зарядтарды конденсатордан алу",
                                               "Зертханалық жұмыстың тәжірибелік бөлімі",
                                               "Г-сүзгі",
                                               "П-сүзгі"};
        QTest::newRow("Russian") << testing::codes::russian << russian;
        QTest::newRow("English") << testing::codes::english
                                 << QStringList{"VIRTUAL LABORATORY WORKS",
                                                "ELECTRICAL SAFETY",
                                                "Removing static charges from a capacitor",
                                                "Practical part of the laboratory work",
                                                "Г-type filter",
                                                "П-type filter"};
        // With no language chosen the screens show the Russian texts, so this row shares its list
        // with the Russian one.
        QTest::newRow("before any choice") << QString() << russian;
    }
    void textsFollowTheLanguage() {
        QFETCH(QString, language);
        QFETCH(QStringList, texts);
        // No times are given; empty fields read as 0, so the texts are checked without an error on
        // the way.
        visit({}, language);
        auto caption = [this](const char* name) {
            return control<Label>(set_->graph(), name)->caption();
        };
        const QStringList shown{caption("bannerLabel"),    caption("courseLabel"),
                                caption("topicLabel"),     caption("partLabel"),
                                chartG()->chart().title(), chartP()->chart().title()};
        QCOMPARE(shown, texts);
        // Screen readers get the chart's title as its name.
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(chartP());
        QVERIFY(a);
        QCOMPARE(a->role(), QAccessible::Chart);
        // The interface asked is the П chart's, and its title is the last of the six texts.
        QCOMPARE(a->text(QAccessible::Name), texts.last());
    }

    // The two charts have the same size and stand 7 pixels apart: 8 + 489 = 497, and the second
    // starts at 504. The size 489 by 428 is also that of the written images, so a change here
    // changes the files and the checks on them.
    void chartsStandWhereLaidOut() {
        visit({"1", "2", "3", "1", "2", "3"});
        QCOMPARE(chartG()->geometry(), QRect(8, 116, 489, 428));
        QCOMPARE(chartP()->geometry(), QRect(504, 116, 489, 428));
        QVERIFY(chartG()->isVisible() && chartP()->isVisible());
        // The smallest steps of the left axes differ, 0.001 for Г and 0.01 for П, so the charts
        // cannot share one set-up.
        QCOMPARE(chartG()->chart().leftIncrement(), 0.001);
        QCOMPARE(chartP()->chart().leftIncrement(), 0.01);
    }

    // A time above the axis runs off the top of the plot area, however large it is: nothing
    // of the line above it, some of it on its top edge.
    void aLargeTimeIsClippedAtTheTopOnScreen_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("staged");
        QTest::newRow("4") << "4" << 4.0;
        // Multiplying 1E308 by a plot height of a few hundred pixels already exceeds the double
        // range, so the larger rows also try the arithmetic that turns a value into a pixel.
        QTest::newRow("1E308") << "1E308" << 1e308;
        QTest::newRow("the largest double") << "1.7976931348623157E308" << DBL_MAX;
    }
    void aLargeTimeIsClippedAtTheTopOnScreen() {
        QFETCH(QString, typed);
        QFETCH(double, staged);
        // The large time stands between two zeros, so the line climbs out through the top of the
        // plot and comes back down, crossing the top edge on both sides.
        visit({"0", typed, "0", "", "", ""});
        QCOMPARE(recorder_.errors, QStringList());
        QVERIFY2(holds(seriesG(), {0, staged, 0}), qPrintable(describe(seriesG())));
        // The fixed format lets pixels be compared as plain colours, whatever format the grab
        // returns.
        const QImage img = chartG()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // The geometry below is computed for this size. A grab scaled for a high-density display
        // would be larger, and is caught here before the pixel checks lose their meaning.
        QCOMPARE(img.size(), QSize(489, 428));
        const ChartGeometry g = chartG()->chart().geometry(img.size());
        int above = 0, onTop = 0;
        for (int x = 0; x < img.width(); ++x) {
            // Rows above the plot's top belong to the title and the margin, where no blue may
            // appear; the top row itself is counted apart.
            for (int y = 0; y < g.plot.top(); ++y)
                above += isLine(img.pixel(x, y)) ? 1 : 0;
            onTop += isLine(img.pixel(x, g.plot.top())) ? 1 : 0;
        }
        QCOMPARE(above, 0);
        // Without this check a chart that dropped the whole segment instead of clipping it would
        // pass.
        QVERIFY(onTop > 0);
        // The axis still ends at 3 and has not stretched to the time, which is why even the row
        // with 4 runs off the top.
        QCOMPARE(g.leftTexts.back(), QStringLiteral("3"));
        // The П chart, all zero, lies on its bottom axis.
        const QImage pt = chartP()->grab().toImage();
        const ChartGeometry gp = chartP()->chart().geometry(pt.size());
        const QPointF mid = gp.map(2, 0);
        // The column comes from position 2 at value 0, the row from the plot's bottom edge itself,
        // so rounding in the mapped y plays no part.
        QVERIFY(isLine(pt.pixel(static_cast<int>(mid.x()), gp.plot.bottom())));
    }

    // Follows one successful round to its end: the click writes both files, unlocks the report and
    // shows the lab menu. The files are then checked as raw bytes, as decoded images and against
    // the charts.
    void backWritesBothImagesAndUnlocksTheReport() {
        visit({"1.5", "1.2", "0.9", "2.5", "2", "1.1"}, testing::codes::kazakh);
        // An image left from an earlier run is replaced, not appended to.
        {
            QFile old(dataFilePath(QStringLiteral("G1.bmp")));
            QVERIFY(old.open(QIODevice::WriteOnly));
            // Three megabytes are more than the 628358 bytes of an image, so writing over the
            // start of the old file without shortening it would leave a tail that the size check
            // finds.
            old.write(QByteArray(3 * 1024 * 1024, 'x'));
        }
        // Grabbed before the click, because the click hides the screen. The last check compares it
        // with the file, tying the image to what the user saw.
        const QImage onScreenLT = chartG()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QVERIFY(!set_->state().isUnlocked(LabPart::Report));
        QTest::mouseClick(backButton(), Qt::LeftButton);
        QVERIFY(recorder_.errors.isEmpty());
        QVERIFY(!gr().isVisible());
        QVERIFY(set_->labMenu()->isVisible());
        QVERIFY(reportButton()->isEnabled());
        // An exact list: both images and no temporary file beside them.
        QCOMPARE(folderEntries(), (QStringList{"G1.bmp", "P1.bmp"}));
        for (const auto& [name, chart] :
             {std::pair{"G1.bmp", chartG()}, std::pair{"P1.bmp", chartP()}}) {
            const QString path = dataFilePath(QString::fromLatin1(name));
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QByteArray bytes = file.readAll();
            // A BMP has 54 bytes of headers, and each row is padded to a multiple of four bytes:
            // 489 pixels of 3 bytes make 1467, padded to 1468, times 428 rows.
            QCOMPARE(bytes.size(), 54 + 1468 * 428);
            QCOMPARE(bytes.left(2), QByteArray("BM"));
            QCOMPARE(quint8(bytes[28]), quint8(24)); // 24 bits, uncompressed
            QCOMPARE(quint8(bytes[30]), quint8(0));
            QImage image;
            QVERIFY(image.loadFromData(bytes, "BMP"));
            QCOMPARE(image.size(), QSize(489, 428));
            // Drawn afresh while the screen is hidden: the same picture as the chart.
            QCOMPARE(image.convertToFormat(QImage::Format_RGB32), chart->grabChart());
        }
        QCOMPARE(
            QImage(dataFilePath(QStringLiteral("G1.bmp"))).convertToFormat(QImage::Format_RGB32),
            onScreenLT);
    }

    // A time that does not convert leaves the charts empty: "Назад" then writes no image, so
    // the images on disk keep the last times that converted, and the report keeps its state.
    void badTimeNeverReplacesGoodCharts_data() {
        QTest::addColumn<QString>("badTime");
        QTest::newRow("the other decimal separator") << "1,5";
        QTest::newRow("only blanks") << "  ";
    }
    // Has two parts: a bad time after a good round, where files and unlocked report must survive,
    // and a bad time in a new session, where the report must stay locked.
    void badTimeNeverReplacesGoodCharts() {
        QFETCH(QString, badTime);
        visit({"1.5", "1.2", "0.9", "2.5", "2", "1.1"});
        QTest::mouseClick(backButton(), Qt::LeftButton);
        QVERIFY(reportButton()->isEnabled());
        // Gives empty bytes when the file cannot be opened. Two unreadable files would therefore
        // compare equal, which is why the good bytes are checked to be non-empty before they are
        // used.
        const auto bytesOf = [](const QString& name) {
            QFile file(dataFilePath(name));
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };
        const QByteArray goodG = bytesOf(QStringLiteral("G1.bmp"));
        const QByteArray goodP = bytesOf(QStringLiteral("P1.bmp"));
        QVERIFY(!goodG.isEmpty() && !goodP.isEmpty());

        // The bad text is the second П time. All the Г times are good, and the Г chart is still
        // empty.
        visit({"1", "2", "3", "1", badTime, "3"});
        QCOMPARE(recorder_.errors.size(), 1);
        QCOMPARE(chartG()->series().count(), 0);
        // The failed conversion was reported when the screen was shown; clearing it lets the next
        // check prove that leaving the screen reports nothing more.
        recorder_.errors.clear();
        QTest::mouseClick(backButton(), Qt::LeftButton);
        QVERIFY(recorder_.errors.isEmpty());
        QVERIFY(!gr().isVisible());
        QVERIFY(set_->labMenu()->isVisible());
        QVERIFY(reportButton()->isEnabled());
        QCOMPARE(bytesOf(QStringLiteral("G1.bmp")), goodG);
        QCOMPARE(bytesOf(QStringLiteral("P1.bmp")), goodP);

        // Before any good charts, the report stays locked.
        set_ = std::make_unique<ScreenSet>();
        // The images of the first part are still in the folder, so the lock seen below follows the
        // new session's state and not the presence of files.
        visit({badTime, "2", "3", "1", "2", "3"});
        QTest::mouseClick(backButton(), Qt::LeftButton);
        QVERIFY(set_->labMenu()->isVisible());
        QVERIFY(!reportButton()->isEnabled());
    }

    // The two images are one pair: after a full lab, new times whose second image cannot be
    // written change neither file, so the report never prints one round's Г chart beside
    // another round's П chart, and the report button keeps its state.
    void chartsAreReplacedAsAPair_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("P1.bmp read-only") << "read-only";
        QTest::newRow("P1.bmp a folder") << "folder";
    }
    // Does a full round, blocks the second image, then does a round with other times. The Г image
    // could be written by itself, so its unchanged bytes show that nothing is replaced unless both
    // can be.
    void chartsAreReplacedAsAPair() {
        QFETCH(QString, how);
        visit({"1.5", "1.2", "0.9", "2.5", "2", "1.1"});
        QTest::mouseClick(backButton(), Qt::LeftButton);
        QVERIFY(reportButton()->isEnabled());
        const QString pathG = dataFilePath(QStringLiteral("G1.bmp"));
        const QString pathP = dataFilePath(QStringLiteral("P1.bmp"));
        const auto bytesOf = [](const QString& path) {
            QFile file(path);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };
        const QByteArray oldG = bytesOf(pathG);
        const QByteArray oldP = bytesOf(pathP);
        QVERIFY(!oldG.isEmpty() && !oldP.isEmpty());
        if (how == QLatin1String("read-only")) {
            // On Unix a file without write permission can still be replaced by renaming another
            // over it when the folder is writable. The row requires that such an image is
            // respected all the same.
            QVERIFY(QFile::setPermissions(pathP, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
            if (QFileInfo(pathP).isWritable())
                QSKIP("running as root, who may write any file: the folder row stands for it");
        } else {
            // The image has to go first, since a folder cannot be made under a name in use.
            QVERIFY(QFile::remove(pathP));
            QVERIFY(QDir(dataFolder()).mkdir(QStringLiteral("P1.bmp")));
        }

        // The times differ from the first round's, so a Г image that was replaced would have other
        // bytes.
        visit({"3", "2", "1", "3", "2", "1"});
        QTest::mouseClick(backButton(), Qt::LeftButton);
        QCOMPARE(recorder_.errors.size(), 1);
        QVERIFY2(recorder_.errors.front().contains(pathP), qPrintable(recorder_.errors.front()));
        QVERIFY(set_->labMenu()->isVisible());
        QVERIFY(reportButton()->isEnabled());
        QCOMPARE(bytesOf(pathG), oldG);
        if (how == QLatin1String("read-only"))
            QCOMPARE(bytesOf(pathP), oldP);
        // The folder row's P1.bmp is a folder and is listed as well, so one list serves both rows
        // and also shows that no temporary file remains.
        QCOMPARE(folderEntries(), (QStringList{"G1.bmp", "P1.bmp"}));
        // The write permission is given back because some systems refuse to delete a read-only
        // file when the temporary folder is removed.
        QFile::setPermissions(pathP, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }

#ifdef Q_OS_UNIX
    // A chart image that is a link is replaced by the image; what the link reaches, a file
    // outside the data folder or a device, is never written.
    void linkedImageIsReplacedNotItsTarget_data() {
        QTest::addColumn<QString>("target");
        QTest::newRow("a file outside the data folder") << "outside";
        QTest::newRow("a device") << "/dev/null";
    }
    void linkedImageIsReplacedNotItsTarget() {
        QFETCH(QString, target);
        QTemporaryDir outside;
        // The word "outside" is a mark in the table; the real path exists only now, inside a
        // second temporary folder that is deleted when the function ends.
        if (target == QLatin1String("outside")) {
            target = outside.filePath(QStringLiteral("thesis.txt"));
            QFile file(target);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("a student's thesis");
        }
        const QFileInfo before(target);
        // Called on the target's path, QFile::link makes the second path a link to it, so G1.bmp
        // is a link before the screen writes anything.
        QVERIFY(QFile::link(target, dataFilePath(QStringLiteral("G1.bmp"))));
        visit({"1", "2", "3", "1", "2", "3"});
        QTest::mouseClick(backButton(), Qt::LeftButton);
        QVERIFY(recorder_.errors.isEmpty());
        QVERIFY(reportButton()->isEnabled());
        const QFileInfo image(dataFilePath(QStringLiteral("G1.bmp")));
        QVERIFY(!image.isSymbolicLink());
        QCOMPARE(QImage(image.filePath()).size(), QSize(489, 428));
        const QFileInfo after(target);
        QCOMPARE(after.size(), before.size());
        QCOMPARE(after.isFile(), before.isFile());
        // Contents are compared for the plain file alone; a device such as /dev/null has none to
        // compare.
        if (after.isFile()) {
            QFile file(target);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), QByteArray("a student's thesis"));
        }
    }
#endif

    // An image that cannot be written gives the file-creation error naming it; the rest of
    // the writing is skipped, and "Назад" still leaves for the lab menu without unlocking
    // the report (the student is never trapped on the screen).
    void imageThatCannotBeCreatedLeavesWithTheReportLocked_data() {
        // "how" selects the obstacle, "failing" names the image the error must mention, "reason"
        // is the expected end of its text, and "reportUnlocked" is the state set before the click
        // and required after it.
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("failing");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<bool>("reportUnlocked");
        QTest::newRow("folder missing") << "missing"
                                        << "G1.bmp"
                                        << "No such file or directory" << false;
        // The one row that starts with the report unlocked: a failed writing does not lock it
        // again, just as it does not unlock it in the other rows.
        QTest::newRow("folder is a file") << "file"
                                          << "G1.bmp"
                                          << "No such file or directory" << true;
        // The empty reason leaves the end of the error text unchecked in this row.
        QTest::newRow("read-only folder") << "read-only"
                                          << "G1.bmp" << QString() << false;
        QTest::newRow("second image fails") << "P1 is a folder"
                                            << "P1.bmp"
                                            << "Is a directory" << false;
        QTest::newRow("read-only G1.bmp") << "read-only file"
                                          << "G1.bmp"
                                          << "Permission denied" << false;
        QTest::newRow("read-only P1.bmp") << "read-only file"
                                          << "P1.bmp"
                                          << "Permission denied" << false;
    }
    void imageThatCannotBeCreatedLeavesWithTheReportLocked() {
        QFETCH(QString, how);
        QFETCH(QString, failing);
        QFETCH(QString, reason);
        QFETCH(bool, reportUnlocked);
        // The charts are filled before the obstacle is put up, so the times are good and only the
        // writing can fail.
        visit({"1", "2", "3", "1", "2", "3"});
        // Kept apart because two of the cases point the data folder elsewhere, and the repair at
        // the end has to find its way back.
        const QString good = dir_->path();
        const QString failingPath = QDir(good).filePath(failing);
        QByteArray kept; // what a read-only image holds, which must stay
        if (how == QLatin1String("missing")) {
            setDataFolder(QDir(good).filePath(QStringLiteral("ZELVO")));
        } else if (how == QLatin1String("file")) {
            // Opening for writing creates the file, whose path then serves as the data folder.
            QFile file(QDir(good).filePath(QStringLiteral("ZELVO")));
            QVERIFY(file.open(QIODevice::WriteOnly));
            setDataFolder(file.fileName());
        } else if (how == QLatin1String("read-only")) {
            QVERIFY(QFile::setPermissions(good, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
            // Permissions do not stop every user, so the row tries to create a file. If that
            // works, the obstacle is none and the row is skipped; cleanup() gives the folder its
            // permissions back.
            QFile probe(QDir(good).filePath(QStringLiteral("probe")));
            if (probe.open(QIODevice::WriteOnly)) {
                probe.remove();
                QSKIP("this user may write into read-only folders");
            }
        } else if (how == QLatin1String("read-only file")) {
            QFile file(failingPath);
            QVERIFY(file.open(QIODevice::WriteOnly));
            kept = "an earlier image";
            file.write(kept);
            // Closing writes the buffered bytes out before the file is made read-only, so that the
            // content compared later is really on disk.
            file.close();
            QVERIFY(file.setPermissions(QFileDevice::ReadOwner | QFileDevice::ReadGroup));
            if (QFileInfo(failingPath).isWritable())
                QSKIP("running as root, who may write any file: a read-only image proves "
                      "nothing here");
        } else {
            QVERIFY(QDir(good).mkdir(QStringLiteral("P1.bmp")));
        }
        if (reportUnlocked)
            set_->state().unlock(LabPart::Report);
        QTest::mouseClick(backButton(), Qt::LeftButton);

        QCOMPARE(recorder_.errors.size(), 1);
        const QString& text = recorder_.errors.front();
        // The path comes from the data folder in force now, which in the first two rows is not the
        // folder where failingPath lies.
        QVERIFY2(
            text.startsWith(QStringLiteral("Cannot create file \"") + dataFilePath(failing) + u'"'),
            qPrintable(text));
        if (!reason.isEmpty())
            QVERIFY2(text.endsWith(reason + u'.'), qPrintable(text));
        QVERIFY(!gr().isVisible());
        QVERIFY(set_->labMenu()->isVisible());
        QCOMPARE(set_->state().isUnlocked(LabPart::Report), reportUnlocked);
        QCOMPARE(reportButton()->isEnabled(), reportUnlocked);
        // No image written, not even the one that could have been, and no half-written file
        // anywhere; what stands in the failing image's place is left as it was.
        QStringList expected;
        // In these two rows the obstacle itself is an entry and has to remain. In the second-image
        // rows the list also shows that G1.bmp was not written, though nothing stood in its way.
        if (how == QLatin1String("P1 is a folder") || how == QLatin1String("read-only file"))
            expected = {failing};
        // In the rows where the data folder is missing or is a file there is no folder to list.
        if (QFileInfo(dataFolder()).isDir())
            QCOMPARE(folderEntries(), expected);
        if (!kept.isEmpty()) {
            QFile file(failingPath);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), kept);
        }

        // Once the folder is fixed the button works again.
        QFile::setPermissions(good, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                        QFileDevice::ExeOwner);
        // The repairs undo all the obstacles without asking which one the row used, so their
        // results are not checked: in several rows there is nothing at this path.
        QFile::setPermissions(failingPath, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        // rmdir removes an empty folder alone, so in the row where P1.bmp is a file it fails and
        // leaves the file for the next round to replace.
        QDir(good).rmdir(QStringLiteral("P1.bmp"));
        setDataFolder(good);
        recorder_.errors.clear();
        visit({"1", "2", "3", "1", "2", "3"});
        QTest::mouseClick(backButton(), Qt::LeftButton);
        QVERIFY(recorder_.errors.isEmpty());
        QVERIFY(!gr().isVisible());
        QVERIFY(reportButton()->isEnabled());
        QVERIFY(QFileInfo::exists(dataFilePath(QStringLiteral("P1.bmp"))));
    }
};

// Widgets, clicks and grabs need the QApplication that this macro creates. The moc file is
// included after it because the test class is declared in this source file and not in a header.
QTEST_MAIN(TestGraphScreen)
#include "tst_graphscreen.moc"
