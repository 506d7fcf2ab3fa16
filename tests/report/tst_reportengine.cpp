// The report engine without any window: page size, paging, the drawing rules of labels,
// bands and pictures, the lab report's texts in each language and its framed table.
#include "core/language.h"
#include "report/engine/band.h"
#include "report/engine/bitmapimage.h"
#include "report/engine/drawing.h"
#include "report/engine/labreport.h"
#include "report/engine/pagegeometry.h"
#include "report/engine/pages.h"
#include "report/engine/pdftextmap.h"
#include "screens/translations.h"
#include "support/languagecodes.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTest>
#include <QTextLayout>

#include <functional>
#include <set>

using namespace vlr16::report;
using vlr16::Language;
using vlr16::languages;
using vlr16::Translations;
namespace testing = vlr16::testing;

// QTest keeps a data column in a QVariant, so a type that Qt does not know has to be declared as a
// metatype, at global scope, before addColumn and QFETCH can carry it.
Q_DECLARE_METATYPE(Orientation)
// A label of the report by what it holds.
using LabelOf = Label& (LabReport::*)();
// This lets a data row hold a getter such as &LabReport::titleLabel, which the test then calls
// with std::invoke on its own report. The getters behind this type are not const, so that report
// cannot be const either.
Q_DECLARE_METATYPE(LabelOf)

namespace {

using PlacementList = QList<QPair<QString, QPoint>>; // band, (page, top)

// The page drawn at its own size on white.
QImage render(const PageDrawing& page, double scale = 1.0) {
    // The scaled size is rounded to whole pixels and the page is stretched over the whole image. A
    // 794 x 1123 page at 0.5 becomes 397 x 562 (561.5 rounds up), so the two directions may scale
    // by slightly different factors.
    QImage image(QSize(qRound(page.size().width() * scale), qRound(page.size().height() * scale)),
                 QImage::Format_RGB32);
    // A new QImage has undefined pixels. Without the fill, the checks for white places would read
    // whatever the memory held.
    image.fill(Qt::white);
    QPainter painter(&image);
    page.replay(painter, QRectF(QPointF(0, 0), QSizeF(image.size())));
    return image;
}

// Counts as dark what is below 96 of 255 in grey, so the paler pixels at the rim of a smoothed
// letter or line do not count. The point must lie inside the image.
bool isDark(const QImage& image, int x, int y) {
    return qGray(image.pixel(x, y)) < 96;
}

// The page is exactly as large as the band and the band is drawn at its origin, so a label's box
// in the band is also its place in pixels once the page is rendered at scale 1.
PageDrawing drawBand(const Band& band) {
    PageDrawing page(band.size());
    band.draw(page, QPoint(0, 0));
    return page;
}

// Keeps the text commands in drawing order and drops the other kinds. Tests use it to look at the
// clip and baseline of a text directly, without reading pixels.
std::vector<TextCommand> texts(const PageDrawing& page) {
    std::vector<TextCommand> result;
    for (const DrawCommand& c : page.commands())
        if (const auto* t = std::get_if<TextCommand>(&c))
            result.push_back(*t);
    return result;
}

// Describes a label for the tests that build their own bands. Wrapping and autosize are off unless
// asked for, and the font is the one the wrapping test measures with.
Label::Design design(QPoint pos, QSize size, unsigned frames, const QString& text,
                     bool wrap = false, bool autosize = false) {
    return {.pos = pos,
            .size = size,
            .autosize = autosize,
            .wordWrap = wrap,
            .frames = frames,
            .font = pixelFont(QStringLiteral("Times New Roman"), 19, true),
            .text = text};
}

} // namespace

// QTest runs the private slots. A slot named like another with _data added runs before it and
// supplies rows, and the test then runs once for each row. Reports, bands and pages are local to a
// run; translations_ is the one member the runs share, so a language installed in one run would
// still be there in the next without cleanup().
class TestReportEngine : public QObject {
    Q_OBJECT
    // The language's translation installed the way the program installs it.
    Translations translations_;
    // The translation must be installed before the report takes its texts: LabReport::setTexts()
    // gets no language and reads what is installed at that moment. A later change of language
    // leaves the report as it is until this is called again.
    void setTexts(LabReport& report, const QString& language) {
        translations_.use(language);
        report.setTexts();
    }
    // The texts of every other language first, then this one's: nothing of them may stay.
    void setTextsAfterTheOthers(LabReport& report, const QString& language) {
        // For Kazakh, the report first gets the texts of all the languages except Kazakh, one
        // after another, and Kazakh last. A label the last language failed to set would then show
        // a foreign text instead of passing with the design's own.
        for (const Language& l : languages())
            if (l.code != language)
                setTexts(report, l.code);
        setTexts(report, language);
    }
private slots:
    // QTest calls this after each run of a test, also after a failed one, so the next run starts
    // in Russian whatever language the last one installed.
    void cleanup() { translations_.use(testing::codes::russian); }
    void fieldsAndCellsAreNamedByRole();
    void a4Size_data();
    void a4Size();
    void paging_data();
    void paging();
    void bandThatExactlyFillsThePageStays_data();
    void bandThatExactlyFillsThePageStays();
    void tableLines_data();
    void tableLines();
    void labelOfBlanksDrawsOnlyItsFrame_data();
    void labelOfBlanksDrawsOnlyItsFrame();
    void oneLineTextPlacement_data();
    void oneLineTextPlacement();
    void wrapping_data();
    void wrapping();
    void wrappedLinesBelowTheBoxAreCut();
    void autosizeKeepsLeftAndTop();
    void laterElementCoversEarlierAndNothingLeavesTheBand();
    void pictureIsStretchedOverItsBox();
    void textsOfBothLanguages_data();
    void textsOfBothLanguages();
    void textsFollowTheInstalledTranslation_data();
    void textsFollowTheInstalledTranslation();
    void captionsLeaveTheirFieldsClear_data();
    void captionsLeaveTheirFieldsClear();
    void replayScalesThePage();
    void bitmapsThatAreWhole_data();
    void bitmapsThatAreWhole();
    void bitmapsThatAreCutOrInconsistent_data();
    void bitmapsThatAreCutOrInconsistent();
    void textMapCorrectionsFromTheFonts_data();
    void textMapCorrectionsFromTheFonts();
    void textMapsRewrittenInPlace();
    void textMapsGainTheGlyphsBeyondTheFirstPlane_data();
    void textMapsGainTheGlyphsBeyondTheFirstPlane();
    void malformedFilesKeepTheirBytes_data();
    void malformedFilesKeepTheirBytes();
};

void TestReportEngine::a4Size_data() {
    QTest::addColumn<int>("ppiX");
    QTest::addColumn<int>("ppiY");
    QTest::addColumn<Orientation>("orientation");
    QTest::addColumn<QSize>("size");
    // Worked through: 96 x 210 x 0.03937 = 793.70 gives 794, and 96 x 297 x 0.03937 = 1122.52
    // gives 1123. Landscape swaps the two sides after the same sums.
    QTest::newRow("96 portrait") << 96 << 96 << Orientation::Portrait << QSize(794, 1123);
    QTest::newRow("96 landscape") << 96 << 96 << Orientation::Landscape << QSize(1123, 794);
    QTest::newRow("120 portrait") << 120 << 120 << Orientation::Portrait << QSize(992, 1403);
    QTest::newRow("144 portrait") << 144 << 144 << Orientation::Portrait << QSize(1191, 1684);
    // The width follows the horizontal ppi and the height the vertical one: 794 comes from 96 and
    // 1403 from 120 (120 x 297 x 0.03937 = 1403.15). Swapped arguments would pass in the other
    // rows, where both are equal.
    QTest::newRow("x and y differ") << 96 << 120 << Orientation::Portrait << QSize(794, 1403);
    // 200 x 297 x 0.03937 = 2338.58, 200 x 210 x 0.03937 = 1653.54
    QTest::newRow("200 landscape") << 200 << 200 << Orientation::Landscape << QSize(2339, 1654);
}

void TestReportEngine::a4Size() {
    QFETCH(int, ppiX);
    QFETCH(int, ppiY);
    QFETCH(Orientation, orientation);
    QFETCH(QSize, size);
    QCOMPARE(a4PageSize(ppiX, ppiY, orientation), size);
    // Halves go to the even neighbour.
    QCOMPARE(roundHalfEven(0.5), 0);
    QCOMPARE(roundHalfEven(1.5), 2);
    // This is where rounding to even differs from the usual rounding, which would give 3. The next
    // line shows that the rule holds for exact halves only: slightly above 2.5 goes up again.
    QCOMPARE(roundHalfEven(2.5), 2);
    QCOMPARE(roundHalfEven(2.5000001), 3);
}

void TestReportEngine::paging_data() {
    QTest::addColumn<int>("ppi");
    QTest::addColumn<Orientation>("orientation");
    QTest::addColumn<PlacementList>("expected");

    // The bands in the document's order on the pages given, each band of a page right under
    // the one before it, at the design's heights scaled to the ppi.
    const auto onPages = [](int ppi, const QList<int>& pages) {
        // Only the page numbers are written by hand. Names and heights come from a report at the
        // same ppi, so a changed band height changes the expected tops by itself, and the test
        // fails only if a band lands on another page or in another place.
        const LabReport report(ppi);
        const std::vector<const Band*> order = report.bandOrder();
        PlacementList list;
        int top = 0;
        // Stops at the end of the shorter list. If the report gains a band that the page list does
        // not name, the expected list stays short and the comparison in paging() fails instead of
        // reading past the end.
        for (std::size_t i = 0; i < order.size() && i < std::size_t(pages.size()); ++i) {
            // A page number that differs from the previous band's starts a new page, so the
            // running top goes back to 0 before this band is entered.
            if (i > 0 && pages[qsizetype(i)] != pages[qsizetype(i) - 1])
                top = 0;
            list.append({order[i]->name(), QPoint(pages[qsizetype(i)], top)});
            top += order[i]->size().height();
        }
        return list;
    };
    // The date, title, student, Г chart, П caption, П chart and heading bands, then the ten
    // ruled lines.
    const auto pages = [](std::initializer_list<int> bands, int lines, int linesPage,
                          int restPage) {
        // Writes out the page of each band: the seven bands as given, then ten ruled lines of
        // which the first "lines" stand on linesPage and the others on restPage. For landscape,
        // {0, 0, 0, 1, 1, 2, 2} with 5, 2, 3 gives five lines on page 2 and five on page 3.
        QList<int> list(bands);
        for (int i = 0; i < 10; ++i)
            list << (i < lines ? linesPage : restPage);
        return list;
    };

    // All ten lines fit on page 1 here, so the last argument, the page for the remaining lines,
    // has no effect.
    QTest::newRow("portrait at 96: two pages")
        << 96 << Orientation::Portrait << onPages(96, pages({0, 0, 0, 0, 1, 1, 1}, 10, 1, 1));
    QTest::newRow("landscape at 96: four pages")
        << 96 << Orientation::Landscape << onPages(96, pages({0, 0, 0, 1, 1, 2, 2}, 5, 2, 3));
    QTest::newRow("portrait at 120: still two pages")
        << 120 << Orientation::Portrait << onPages(120, pages({0, 0, 0, 0, 1, 1, 1}, 10, 1, 1));
}

void TestReportEngine::paging() {
    QFETCH(int, ppi);
    QFETCH(Orientation, orientation);
    QFETCH(PlacementList, expected);

    // The placement is made with a report and a page of the same ppi. Mixing two values would
    // change how many bands fit on a page and so the whole expected list.
    const LabReport report(ppi);
    // The bands take the design's sizes, scaled to the ppi.
    const LabReport design;
    // The scaled report and the design are walked with one index, which works because both list
    // their bands in the same order. Width and height are scaled separately from the design's
    // whole pixels, so rounding does not add up from band to band.
    for (std::size_t i = 0; i < report.bandOrder().size(); ++i) {
        const QSize designed = design.bandOrder()[i]->size();
        QCOMPARE(report.bandOrder()[i]->size(),
                 QSize(scaleToPpi(designed.width(), ppi), scaleToPpi(designed.height(), ppi)));
    }
    Pages pages(a4PageSize(ppi, ppi, orientation));
    int hookCalls = 0;
    // The hook must be set before the bands are placed or it would miss pages. It is expected to
    // run once for each page, the first included, with the number of pages so far: 1, then 2, and
    // so on. A QCOMPARE inside the lambda leaves only the lambda, so the test goes on, but the
    // failure is still recorded.
    pages.setNewPageHook([&](int pagesSoFar) { QCOMPARE(pagesSoFar, ++hookCalls); });
    report.placeBands(pages);

    PlacementList actual;
    for (const Placement& placement : pages.placements())
        actual.append({placement.band, QPoint(placement.page, placement.top)});
    QCOMPARE(actual, expected);
    // Pages are numbered from 0, so the page of the last band plus one is the page count: a last
    // band on page 3 means four pages. An empty page added at the end would be caught here.
    QCOMPARE(pages.count(), expected.last().second.x() + 1);
    QCOMPARE(hookCalls, pages.count());
    for (const PageDrawing& page : pages.pages())
        QCOMPARE(page.size(), a4PageSize(ppi, ppi, orientation));
}

void TestReportEngine::bandThatExactlyFillsThePageStays_data() {
    QTest::addColumn<QList<int>>("heights");
    QTest::addColumn<QList<QPoint>>("pageAndTop");
    // The page is 100 high. 60 + 40 ends exactly at its lower edge and stays; in the next row 60 +
    // 41 = 101 passes it by one pixel, and the second band moves to the top of page 1.
    QTest::newRow("exact fill stays") << QList<int>{60, 40} << QList<QPoint>{{0, 0}, {0, 60}};
    QTest::newRow("one pixel more moves") << QList<int>{60, 41} << QList<QPoint>{{0, 0}, {1, 0}};
    // The 150-pixel band does not fit below the first one, nor on an empty page. It moves once and
    // is placed at the top of page 1 all the same, not moved on forever, and the band after it
    // finds that page full and opens page 2.
    QTest::newRow("band taller than a page gets a page of its own")
        << QList<int>{10, 150, 10} << QList<QPoint>{{0, 0}, {1, 0}, {2, 0}};
    QTest::newRow("after a full page a new one")
        << QList<int>{100, 1} << QList<QPoint>{{0, 0}, {1, 0}};
}

void TestReportEngine::bandThatExactlyFillsThePageStays() {
    QFETCH(QList<int>, heights);
    QFETCH(QList<QPoint>, pageAndTop);
    // The bands are all made before the first one is given to the pages, so the growing vector
    // cannot move a band in memory that the pages have already been handed.
    std::vector<Band> bands;
    for (int h : heights)
        bands.emplace_back(QStringLiteral("B"), QSize(50, h));
    Pages pages(QSize(80, 100));
    for (const Band& band : bands)
        pages.addBand(band);
    QList<QPoint> actual;
    for (const Placement& placement : pages.placements())
        actual.append(QPoint(placement.page, placement.top));
    QCOMPARE(actual, pageAndTop);
}

void TestReportEngine::tableLines_data() {
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<bool>("dark");
    // Where the lines are, from the design: the header's top, the time columns' second line,
    // a line over each row and one under the last (every row but the first is 22 high).
    LabReport report;
    using Filter = LabReport::Filter;
    // The positions are read from the boxes of the header and number cells, not typed in, so the
    // table may move in the design without new numbers here. They are in the student band's own
    // coordinates, the same ones tableLines() reads the pixels by.
    const int top = report.circuitHeader().box().top();
    const int timeColumnsTop = report.filterPHeader().box().top();
    QList<int> rowTops;
    for (int position = 1; position <= vlr16::kS2PositionCount; ++position)
        rowTops << report.rowNumberCell(position).box().top();
    // QRect::bottom() and right() give the last pixel inside the box, not the one after it. A row
    // 22 high that starts at y therefore ends at y + 21, and that pixel row is where the closing
    // line is expected.
    const int bottom = report.rowNumberCell(vlr16::kS2PositionCount).box().bottom();
    const int numbers = report.circuitHeader().box().center().x();
    const int voltage = report.residualVoltageHeader().box().center().x();
    const int filterP = report.filterPHeader().box().center().x();
    const int right = report.dischargeTimeHeader().box().right();
    const int firstRow = report.rowNumberCell(1).box().center().y();
    QCOMPARE(rowTops.size(), vlr16::kS2PositionCount);
    QCOMPARE(bottom, rowTops.last() + 21);

    // In the number column each row has a line of its own, so the header's top, all row tops and
    // the table's bottom must be dark.
    for (int y : QList<int>{top} + rowTops + QList<int>{bottom})
        QTest::addRow("horizontal %d at x %d", y, numbers) << QPoint(numbers, y) << true;
    for (int y : QList<int>{top} + rowTops + QList<int>{bottom}) // the voltage cells span the rows
        QTest::addRow("horizontal %d at x %d", y, voltage)
            << QPoint(voltage, y) << (y == top || y == rowTops.first() || y == bottom);
    // The time columns have one line more than the number column: the one between the caption they
    // share and the headings of the two filters.
    for (int y : QList<int>{top, timeColumnsTop} + rowTops + QList<int>{bottom})
        QTest::addRow("horizontal %d at x %d", y, filterP) << QPoint(filterP, y) << true;
    QTest::addRow("no line at %d over the voltage", timeColumnsTop)
        << QPoint(voltage, timeColumnsTop) << false;
    // This height is halfway between the table's top and the second line of the time columns,
    // inside the shared caption. The left edge of the П column is not in the list below because it
    // starts only under that caption.
    const int header = (top + timeColumnsTop) / 2;
    for (int x : {report.circuitHeader().box().left(), report.residualVoltageHeader().box().left(),
                  report.permissibleVoltageHeader().box().left(),
                  report.filterGHeader().box().left(), right})
        QTest::addRow("vertical %d at y %d", x, header) << QPoint(x, header) << true;
    const int filterPLeft = report.filterPHeader().box().left();
    QTest::addRow("vertical %d below the time caption", filterPLeft)
        << QPoint(filterPLeft, firstRow) << true;
    // Four pixels below the top line, so the point misses that line itself and still lies within
    // the shared caption, where the two time columns are not yet divided.
    QTest::addRow("no vertical %d in the time caption", filterPLeft)
        << QPoint(filterPLeft, top + 4) << false;
    // With a single switch position there is no second row, and rowTops[1] would read past the end
    // of the list.
    if (vlr16::kS2PositionCount > 1) {
        QTest::newRow("row 2 has its top line in the number column")
            << QPoint(numbers, rowTops[1]) << true;
        QTest::newRow("empty voltage cell is white")
            << QPoint(voltage, report.rowNumberCell(2).box().center().y()) << false;
    }
    QTest::newRow("empty time cell is white")
        << report.dischargeTimeCell(Filter::G, 1).box().center() << false;
    // The points beside and below the table must still be inside the band's image, since isDark
    // reads the pixel directly. The band has to keep more than ten pixels free on the right and
    // three below the table.
    QTest::newRow("right of the table is white") << QPoint(right + 10, firstRow) << false;
    QTest::newRow("below the table is white")
        << QPoint(report.permissibleVoltageCell().box().center().x(), bottom + 3) << false;
    QTest::newRow("bottom right corner closed") << QPoint(right, bottom) << true;
}

void TestReportEngine::tableLines() {
    QFETCH(QPoint, point);
    QFETCH(bool, dark);
    LabReport report;
    setTexts(report, testing::codes::russian);
    // The points were measured on another report, one without texts. They fit this one because
    // setting the texts leaves the table's boxes where the design put them.
    const QImage image = render(drawBand(report.studentBand()));
    QCOMPARE(isDark(image, point.x(), point.y()), dark);
}

void TestReportEngine::labelOfBlanksDrawsOnlyItsFrame_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<unsigned>("frames");
    QTest::newRow("empty, all edges")
        << QString() << unsigned(FrameLeft | FrameTop | FrameRight | FrameBottom);
    // These two edges share only the lower left corner. A frame drawn as a whole rectangle would
    // darken the top and the right as well and fail here.
    QTest::newRow("blanks, left and bottom")
        << QStringLiteral("     ") << unsigned(FrameLeft | FrameBottom);
    QTest::newRow("blanks, no edge") << QStringLiteral("  ") << unsigned(NoFrame);
}

void TestReportEngine::labelOfBlanksDrawsOnlyItsFrame() {
    QFETCH(QString, text);
    QFETCH(unsigned, frames);
    Band band(QStringLiteral("B"), QSize(60, 40));
    band.addLabel(design(QPoint(10, 10), QSize(30, 20), frames, text));
    const PageDrawing page = drawBand(band);
    // Checked in the commands, not only in the image: a text of blanks leaves no dark pixel, so
    // the image alone could not show that it was drawn.
    QVERIFY(texts(page).empty());
    const QImage image = render(page);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 60; ++x) {
            // The box starts at 10, 10 and is 30 x 20, so it covers x 10 to 39 and y 10 to 29. The
            // right edge is therefore at x 39 and the bottom one at y 29, both inside the box. The
            // first line of the condition keeps an edge from being expected beyond the box's
            // corners.
            const bool onEdge =
                x >= 10 && x < 40 && y >= 10 && y < 30 &&
                (((frames & FrameLeft) && x == 10) || ((frames & FrameRight) && x == 39) ||
                 ((frames & FrameTop) && y == 10) || ((frames & FrameBottom) && y == 29));
            // The comparison works both ways, so a missing edge pixel fails as well as a dark
            // pixel elsewhere. The test stops at the first wrong pixel and names it.
            if (isDark(image, x, y) != onEdge)
                QFAIL(qPrintable(QStringLiteral("pixel %1,%2").arg(x).arg(y)));
        }
}

void TestReportEngine::oneLineTextPlacement_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("boxWidth");
    QTest::addColumn<unsigned>("frames");
    QTest::addColumn<bool>("fromLeftEdge");
    QTest::newRow("narrow text is centred")
        << QStringLiteral("1") << 153 << unsigned(NoFrame) << false;
    QTest::newRow("wide text from the left edge")
        << QStringLiteral("Лабораторную работу выполнил") << 60 << unsigned(NoFrame) << true;
    // A single edge is enough to shrink the text's area on all four sides, which is why this row
    // asks for the left edge only.
    QTest::newRow("framed: shrunk box, from its left edge")
        << QStringLiteral("Лабораторную работу выполнил") << 60 << unsigned(FrameLeft) << true;
}

void TestReportEngine::oneLineTextPlacement() {
    QFETCH(QString, text);
    QFETCH(int, boxWidth);
    QFETCH(unsigned, frames);
    QFETCH(bool, fromLeftEdge);
    Band band(QStringLiteral("B"), QSize(300, 40));
    const Label& label = band.addLabel(design(QPoint(20, 5), QSize(boxWidth, 22), frames, text));
    const auto drawn = texts(drawBand(band));
    QCOMPARE(drawn.size(), size_t(1));
    const QFontMetricsF metrics(label.font());
    // With any frame the text's area is one pixel smaller on each side. The box of 60 x 22 at 20,
    // 5 leaves 58 x 20 at 21, 6, and both the clip and the start of the text follow this inner
    // box. Without a frame it is the whole box.
    const int inset = frames != NoFrame ? 1 : 0;
    const QRect inner = label.box().adjusted(inset, inset, -inset, -inset);
    QCOMPARE(drawn[0].clip, inner);
    // The text hangs from the top of the inner box and is not centred in its height: the baseline
    // lies one ascent below the top, however tall the box is.
    QCOMPARE(drawn[0].baseline.y(), inner.top() + metrics.ascent());
    if (fromLeftEdge) {
        // A text wider than its box begins at the left edge and loses its end to the clip.
        // Centred, it would lose its beginning too.
        QCOMPARE(drawn[0].baseline.x(), qreal(inner.left()));
    } else {
        // The middle of the text is its start plus half its advance. For the row with "1" it
        // should be near 20 + 153 / 2 = 96.5; a difference of up to one pixel is accepted.
        const double centre = drawn[0].baseline.x() + metrics.horizontalAdvance(text) / 2;
        QVERIFY(qAbs(centre - (inner.left() + inner.width() / 2.0)) <= 1.0);
    }
}

void TestReportEngine::wrapping_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("fitsOnALine"); // the width is that of this text
    QTest::addColumn<QStringList>("lines");
    // The line is exactly as wide as its text here, so a text that just fills the width must count
    // as fitting.
    QTest::newRow("breaks between words")
        << QStringLiteral("aaa bbb ccc") << QStringLiteral("aaa bbb")
        << QStringList{QStringLiteral("aaa bbb"), QStringLiteral("ccc")};
    // The width has room for one of the four blanks after "aaa". All four disappear at the break,
    // so the first line has no blank at its end and the second none at its start, while the three
    // at the beginning of the text are kept.
    QTest::newRow("leading blanks stay, blanks at a break go")
        << QStringLiteral("   aaa    bbb") << QStringLiteral("   aaa ")
        << QStringList{QStringLiteral("   aaa"), QStringLiteral("bbb")};
    // The blanks past the width neither open a second line nor stay on the first one. An extra
    // empty line would cost a label one of the lines its box has room for.
    QTest::newRow("trailing blanks that do not fit go")
        << QStringLiteral("aaa bbb          ") << QStringLiteral("aaa bbb ")
        << QStringList{QStringLiteral("aaa bbb")};
    // The word is not split between letters. It takes a line to itself and runs past the width,
    // and what goes beyond the box is left to the label's clip.
    QTest::newRow("a word longer than the line stays whole")
        << QStringLiteral("aaaaaaaaaa b") << QStringLiteral("aaa")
        << QStringList{QStringLiteral("aaaaaaaaaa"), QStringLiteral("b")};
    QTest::newRow("everything fits") << QStringLiteral("aaa bbb") << QStringLiteral("aaa bbb ccc")
                                     << QStringList{QStringLiteral("aaa bbb")};
}

void TestReportEngine::wrapping() {
    QFETCH(QString, text);
    QFETCH(QString, fitsOnALine);
    QFETCH(QStringList, lines);
    const QFont font = pixelFont(QStringLiteral("Times New Roman"), 19, true);
    // The width is measured in the same font that wrapText gets, so the expected lines hold
    // whatever font the machine uses for this family.
    QCOMPARE(wrapText(text, font, QFontMetricsF(font).horizontalAdvance(fitsOnALine)), lines);
}

void TestReportEngine::wrappedLinesBelowTheBoxAreCut() {
    // The Russian purpose of the work needs more lines than its 65-pixel box holds.
    LabReport report;
    setTexts(report, testing::codes::russian);
    const Label& purpose = report.purposeLabel();
    // Wraps the text again at the full width of the box, which gives all the lines, also the ones
    // that find no room. The drawn lines are compared with the beginning of this list.
    const QStringList all = wrapText(purpose.text(), purpose.font(), purpose.box().width());
    const auto drawn = texts(drawBand(report.studentBand()));
    // The student band draws many labels, and a text command does not say which one it belongs to.
    // The clip tells: this label has no frame, so its lines are clipped to its whole box, which no
    // other text of the band may share.
    std::vector<TextCommand> inBox;
    for (const TextCommand& t : drawn)
        if (t.clip == purpose.box())
            inBox.push_back(t);
    const qreal lineHeight = QFontMetricsF(purpose.font()).height();
    // Rounded up because a line that starts inside the box is drawn even if its lower part is
    // clipped. With a line height of 20, 65 / 20 = 3.25 would give four lines, the last one cut;
    // with 22 it would be 2.95 and so three.
    const auto fitting = static_cast<size_t>(std::ceil(purpose.box().height() / lineHeight));
    QVERIFY(all.size() > 1);
    // The smaller of the two numbers, since a font narrow enough may need fewer lines than the box
    // can hold.
    QCOMPARE(inBox.size(), std::min(fitting, static_cast<size_t>(all.size())));
    QVERIFY(inBox.front().text.startsWith(QStringLiteral("           Изучение")));
    for (size_t i = 0; i < inBox.size(); ++i)
        QCOMPARE(inBox[i].text, all[static_cast<qsizetype>(i)]);
}

void TestReportEngine::autosizeKeepsLeftAndTop() {
    LabReport report;
    Label& surname = report.studentField();
    // The boxes are kept as copies because the next setText changes the label's own box. The same
    // holds for the two title boxes further down.
    const QRect design = surname.box();
    surname.setText(QStringLiteral("Иванов    Пётр"));
    const QRect shortBox = surname.box();
    surname.setText(QStringLiteral("Константинопольский    Александр"));
    const QRect longBox = surname.box();
    surname.setText(QStringLiteral("   "));
    QCOMPARE(surname.box(), longBox); // blanks leave the size
    QCOMPARE(shortBox.topLeft(), design.topLeft());
    QCOMPARE(longBox.topLeft(), design.topLeft());
    QVERIFY(longBox.width() > shortBox.width());
    // The height comes from the font's line height, rounded up to a whole pixel, and not from the
    // design's box.
    QCOMPARE(shortBox.height(), qCeil(QFontMetricsF(surname.font()).height()));
    // Kazakh title: shorter than the Russian one, still from x 112.
    setTexts(report, testing::codes::kazakh);
    // Both languages go through the same report, Kazakh first, so the title's box has to grow
    // again from the shorter text and keep its left edge while it does.
    const QRect kazakh = report.titleLabel().box();
    setTexts(report, testing::codes::russian);
    const QRect russian = report.titleLabel().box();
    QCOMPARE(kazakh.left(), 112);
    QCOMPARE(russian.left(), 112);
    QVERIFY(kazakh.width() < russian.width());
}

void TestReportEngine::laterElementCoversEarlierAndNothingLeavesTheBand() {
    Band band(QStringLiteral("B"), QSize(100, 40));
    band.addLabel(design(QPoint(0, 0), QSize(60, 30), FrameRight | FrameBottom, QString()));
    band.addLabel(design(QPoint(40, 20), QSize(100, 40), FrameLeft | FrameRight, QString()));
    const QImage image = [&] {
        // The page is larger than the band on purpose of the check: the second label covers x 40
        // to 139 and y 20 to 59, and what it has beyond the 100 x 40 band would show up on this
        // page if it were not cut off.
        PageDrawing page(QSize(200, 80));
        band.draw(page, QPoint(0, 0));
        return render(page);
    }();
    // The first label's right edge is at x 59, and at y 10 it is still above the second label,
    // which begins at y 20.
    QVERIFY(isDark(image, 59, 10));   // first label's right edge, uncovered
    QVERIFY(!isDark(image, 59, 25));  // covered by the second label's white box
    QVERIFY(!isDark(image, 50, 29));  // its bottom edge, covered as well
    QVERIFY(isDark(image, 40, 30));   // second label's left edge
    QVERIFY(!isDark(image, 139, 30)); // its right edge lies outside the band: not drawn
    QVERIFY(!isDark(image, 120, 50)); // nothing below the band
}

void TestReportEngine::pictureIsStretchedOverItsBox() {
    QImage chart(10, 4, QImage::Format_RGB32);
    chart.fill(Qt::red);
    // One pixel in another colour shows which corner the picture begins at. A picture turned or
    // mirrored would put the blue elsewhere.
    chart.setPixel(0, 0, qRgb(0, 0, 255));
    LabReport report;
    report.setCharts(chart, chart);
    const QImage image = render(drawBand(report.filterGChartBand()));
    // The picture's box starts at 16, 16 and is 569 x 505, so its last pixel is at 584, 520. Each
    // of the 10 x 4 pixels of the chart is stretched to about 57 x 126, without keeping the
    // chart's proportions, and the points below stand on both sides of that box's edges.
    QCOMPARE(image.size(), QSize(601, 537));
    QCOMPARE(image.pixel(16, 16), qRgb(0, 0, 255));   // top-left pixel of the image
    QCOMPARE(image.pixel(584, 520), qRgb(255, 0, 0)); // bottom-right corner of the box
    QCOMPARE(image.pixel(300, 270), qRgb(255, 0, 0));
    QCOMPARE(image.pixel(15, 300), qRgb(255, 255, 255)); // just outside the 569 x 505 box
    QCOMPARE(image.pixel(585, 300), qRgb(255, 255, 255));
    QCOMPARE(image.pixel(300, 521), qRgb(255, 255, 255));
}

// The fields and the table's cells by what they hold: each cell stands in its column, under
// its heading, and in the row of its switch position; the bands print in the document's order.
void TestReportEngine::fieldsAndCellsAreNamedByRole() {
    LabReport report;
    using Filter = LabReport::Filter;
    // Indexed by filter, Г first and П second, as in the comparison below. The headings give the
    // positions, so a getter that mixed up the two filters would be caught.
    const int columns[] = {report.filterGHeader().box().left(),  // "Г - фильтр"
                           report.filterPHeader().box().left()}; // "П - фильтр"
    // Holds the addresses of the cells. If two combinations of filter and position led to the same
    // label, the set would end up smaller than twice the number of positions.
    std::set<const Label*> cells;
    for (Filter filter : {Filter::G, Filter::P})
        for (int position = 1; position <= vlr16::kS2PositionCount; ++position) {
            const Label& cell = report.dischargeTimeCell(filter, position);
            cells.insert(&cell);
            QCOMPARE(cell.box().left(), columns[filter == Filter::G ? 0 : 1]);
            QCOMPARE(cell.box().top(), report.rowNumberCell(position).box().top());
        }
    QCOMPARE(cells.size(), size_t(2 * vlr16::kS2PositionCount));
    QCOMPARE(report.residualVoltageCell().box().left(),
             report.residualVoltageHeader().box().left()); // "U ост KB"
    QCOMPARE(report.permissibleVoltageCell().box().left(),
             report.permissibleVoltageHeader().box().left()); // "U доп B"
    report.setData({.date = "01.02.2026",
                    .group = "ЭЭ-21",
                    .surname = "Сейітов",
                    .name = "Ерлан",
                    .resistance = "100"});
    QCOMPARE(report.dateField().text(), QStringLiteral("01.02.2026"));
    QCOMPARE(report.groupField().text(), QStringLiteral("ЭЭ-21"));
    // Surname and name go into a single field, with four blanks between them.
    QCOMPARE(report.studentField().text(), QStringLiteral("Сейітов    Ерлан"));
    QCOMPARE(report.resistanceField().text(), QStringLiteral("100"));
    QStringList order;
    for (const Band* band : report.bandOrder())
        order << band->name();
    // The extra parentheses keep the preprocessor from taking the commas between the braces for
    // commas between arguments of QCOMPARE.
    QCOMPARE(order.mid(0, 7),
             (QStringList{"dateBand", "titleBand", "studentBand", "filterGChartBand",
                          "filterPCaptionBand", "filterPChartBand", "reportHeadingBand"}));
    // Compares the whole rest of the list, so there must be exactly ten ruled lines and no band
    // after them: seventeen bands in all.
    QCOMPARE(order.mid(7), QStringList(10, QStringLiteral("ruledLineBand")));
}

void TestReportEngine::textsOfBothLanguages_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<LabelOf>("label");
    QTest::addColumn<QString>("text");
    QTest::newRow("ru title") << testing::codes::russian << &LabReport::titleLabel
                              << QStringLiteral("Лабораторная работа № 16.");
    QTest::newRow("kz title") << testing::codes::kazakh << &LabReport::titleLabel
                              << QStringLiteral("Зертханалық жұмыс №16");
    QTest::newRow("ru surname caption, three blanks")
        << testing::codes::russian << &LabReport::studentCaption << QStringLiteral("Фамилия   Имя");
    QTest::newRow("kz second chart caption")
        << testing::codes::kazakh << &LabReport::filterPCaption
        << QStringLiteral(
               "Разряд t-сының S2 ауыстырып қосқышы күйіне байланысты тәуелділігінің кестесі");
    QTest::newRow("ru second chart caption")
        << testing::codes::russian << &LabReport::filterPCaption
        << QStringLiteral("График зависимости t разряда от положения переключателя S2      (П - "
                          "образный фильтр)");
    QTest::newRow("ru task, blanks kept")
        << testing::codes::russian << &LabReport::taskLabel
        << QStringLiteral("           Рассчитать по формуле оптимальное сопротивление    "
                          "разрядного резистора:                   ");
    // The escapes spell the Cyrillic indices; the letters written plainly, R, t, C, lg and U, are
    // Latin. Letters of the two alphabets can look alike on paper, so the code points are written
    // out where a mix-up would not be seen.
    QTest::newRow("formula, Latin letters")
        << testing::codes::kazakh << &LabReport::formulaLabel
        << QString::fromUtf8(
               "R\u0440\u0430\u0437=t/2.3*C\u0444*lg(U\u043e\u0441\u0442/U\u0434\u043e\u043f)");
    QTest::newRow("kz permissible voltage, Latin B")
        << testing::codes::kazakh << &LabReport::permissibleVoltageHeader
        << QStringLiteral("U қос B");
    QTest::newRow("line of underscores, both")
        << testing::codes::kazakh << &LabReport::ruledLine << QString(51, QLatin1Char('_'));
    QTest::newRow("en title") << testing::codes::english << &LabReport::titleLabel
                              << QStringLiteral("Laboratory work No. 16.");
    // English has indices of its own, while the Kazakh report keeps the Russian ones.
    QTest::newRow("en formula, its own indices")
        << testing::codes::english << &LabReport::formulaLabel
        << QStringLiteral("Rdis=t/2.3*Cf*lg(Ures/Uper)");
    QTest::newRow("en residual voltage")
        << testing::codes::english << &LabReport::residualVoltageHeader
        << QStringLiteral("U res kV");
}

void TestReportEngine::textsOfBothLanguages() {
    QFETCH(QString, language);
    QFETCH(LabelOf, label);
    QFETCH(QString, text);
    LabReport report;
    setTextsAfterTheOthers(report, language);
    QCOMPARE(std::invoke(label, report).text(), text);
    // The number of labels that take a translated text. A label added to labelTexts() changes it,
    // and needs a row in textsFollowTheInstalledTranslation_data(), which has one for each of the
    // twenty.
    QCOMPARE(labelTexts().size(), size_t(20));
    // The row numbers, from the design.
    for (int position = 1; position <= vlr16::kS2PositionCount; ++position)
        QCOMPARE(report.rowNumberCell(position).text(), QString::number(position));
}

void TestReportEngine::textsFollowTheInstalledTranslation_data() {
    QTest::addColumn<LabelOf>("label");
    QTest::addColumn<QString>("russian");
    QTest::addColumn<QString>("kazakh");
    QTest::newRow("titleLabel") << &LabReport::titleLabel
                                << QStringLiteral("Лабораторная работа № 16.")
                                << QStringLiteral("Зертханалық жұмыс №16");
    QTest::newRow("topicLabel") << &LabReport::topicLabel
                                << QStringLiteral("Снятие статистических зарядов с конденсатора.")
                                << QStringLiteral("Статикалық зарядтарды конденсатордан алу");
    QTest::newRow("performedByLabel")
        << &LabReport::performedByLabel << QStringLiteral("Лабораторную работу выполнил студент.")
        << QStringLiteral("Зертханалық жұмысты орындаған студент");
    QTest::newRow("groupCaption") << &LabReport::groupCaption << QStringLiteral("Группа")
                                  << QStringLiteral("Топ");
    QTest::newRow("studentCaption") << &LabReport::studentCaption << QStringLiteral("Фамилия   Имя")
                                    << QStringLiteral("Студенттің тегі, аты");
    QTest::newRow("purposeHeading") << &LabReport::purposeHeading << QStringLiteral("ЦЕЛЬ РАБОТЫ.")
                                    << QStringLiteral("Жұмыстың мақсаты");
    QTest::newRow("purposeLabel")
        << &LabReport::purposeLabel
        << QStringLiteral("           Изучение причин, влияющих на сохранение остаточного зарядат "
                          "эффективность действия различных цепей, устраняющих остаточные заряды "
                          "на конденсаторах большой ёмкости.")
        << QStringLiteral("Қалдық зарядтың сақталуына, үлкен сыйымдылықтағы конденсаторларда "
                          "қалдық зарядтарды аластататын әртүрлі тізбектердің іс-әрекеті "
                          "тиімділігіне әсер ететін себептерді зерделеу.");
    QTest::newRow("taskLabel")
        << &LabReport::taskLabel
        << QStringLiteral("           Рассчитать по формуле оптимальное сопротивление    "
                          "разрядного резистора:                   ")
        << QStringLiteral("Формула бойынша разрядты резистордың ыңғайлы кедергісін есептеу:");
    QTest::newRow("formulaLabel") << &LabReport::formulaLabel
                                  << QStringLiteral("Rраз=t/2.3*Cф*lg(Uост/Uдоп)")
                                  << QStringLiteral("Rраз=t/2.3*Cф*lg(Uост/Uдоп)");
    // The two texts are the same here and in the formula's row, so for these rows the search for
    // leftover Kazakh at the end of the test is skipped.
    QTest::newRow("resistanceCaption")
        << &LabReport::resistanceCaption << QStringLiteral("Rраз=") << QStringLiteral("Rраз=");
    QTest::newRow("tableHeading") << &LabReport::tableHeading
                                  << QStringLiteral("Таблица значений t разряда.")
                                  << QStringLiteral("Разряд t-сы мәндерінің кестесі");
    QTest::newRow("circuitHeader") << &LabReport::circuitHeader << QStringLiteral("Цепь разряда.")
                                   << QStringLiteral("Разряд тізбегі");
    QTest::newRow("residualVoltageHeader")
        << &LabReport::residualVoltageHeader << QStringLiteral("U ост KB")
        << QStringLiteral("U қал KB");
    QTest::newRow("dischargeTimeHeader")
        << &LabReport::dischargeTimeHeader << QStringLiteral("t разряда")
        << QStringLiteral("Разряд t-сы");
    QTest::newRow("filterPHeader") << &LabReport::filterPHeader << QStringLiteral("П - фильтр")
                                   << QStringLiteral("П - сүзгіші");
    QTest::newRow("filterGHeader") << &LabReport::filterGHeader << QStringLiteral("Г - фильтр")
                                   << QStringLiteral("Г - сүзгіші");
    QTest::newRow("permissibleVoltageHeader")
        << &LabReport::permissibleVoltageHeader << QStringLiteral("U доп B")
        << QStringLiteral("U қос B");
    // The Russian captions of the two charts differ in the filter's letter, but the Kazakh ones
    // are the same text. A leftover of it may therefore stand in either caption.
    QTest::newRow("filterGCaption")
        << &LabReport::filterGCaption
        << QStringLiteral("График зависимости t разряда от положения переключателя S2      (Г - "
                          "образный фильтр)")
        << QStringLiteral(
               "Разряд t-сының S2 ауыстырып қосқышы күйіне байланысты тәуелділігінің кестесі");
    QTest::newRow("filterPCaption")
        << &LabReport::filterPCaption
        << QStringLiteral("График зависимости t разряда от положения переключателя S2      (П - "
                          "образный фильтр)")
        << QStringLiteral(
               "Разряд t-сының S2 ауыстырып қосқышы күйіне байланысты тәуелділігінің кестесі");
    QTest::newRow("reportHeading")
        << &LabReport::reportHeading << QStringLiteral("Отчет по лабораторной работе.")
        << QStringLiteral("Зертханалық жұмыс бойынша есеп-беру");
}

// Each label in Kazakh once its translation is installed, written with Kazakh letters, never
// with the Cyrillic look-alikes that once stood in for them; without it, each label in Russian
// and no label of the report holds a Kazakh text. The formulas read the same in both.
void TestReportEngine::textsFollowTheInstalledTranslation() {
    QFETCH(LabelOf, label);
    QFETCH(QString, russian);
    QFETCH(QString, kazakh);
    LabReport report;
    // One report is used for both languages, Kazakh first, so the second half also shows that
    // going back to Russian replaces the text that was there.
    setTexts(report, testing::codes::kazakh);
    QCOMPARE(std::invoke(label, report).text(), kazakh);
    const QString lookAlikes = QStringLiteral("ќЌўЎѕЅјЈґҐїЇєЄ");
    // Looks through the expected text, which the line before the list has just found equal to the
    // label's. That way neither the row nor the translation can hold one of these letters.
    for (const QChar c : kazakh)
        QVERIFY2(!lookAlikes.contains(c), qPrintable(kazakh));
    setTexts(report, testing::codes::russian);
    QCOMPARE(std::invoke(label, report).text(), russian);
    // Where both languages share a text, the Russian report rightly holds it. Otherwise all the
    // labels are searched, not just this row's, and the message names the Russian text of the
    // label that kept the Kazakh one.
    if (kazakh != russian)
        for (const LabelText& t : labelTexts())
            QVERIFY2(std::invoke(t.label, report).text() != kazakh, t.russian);
}

void TestReportEngine::captionsLeaveTheirFieldsClear_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("ppi");
    QTest::addColumn<LabelOf>("caption");
    QTest::addColumn<LabelOf>("field");
    QTest::addColumn<int>("designLeft"); // at 96 ppi
    QTest::addColumn<int>("designGap");  // at 96 ppi
    QTest::addColumn<bool>("moved");
    // "Студенттің тегі, аты" is longer than its 135-pixel box; the Russian captions fit theirs.
    QTest::newRow("kz surname") << testing::codes::kazakh << 96 << &LabReport::studentCaption
                                << &LabReport::studentField << 168 << 25 << true;
    // The same case at a printer's resolution, where the caption's real width and the scaled gap
    // are rounded differently than at 96 ppi.
    QTest::newRow("kz surname, printer")
        << testing::codes::kazakh << 600 << &LabReport::studentCaption << &LabReport::studentField
        << 168 << 25 << true;
    QTest::newRow("ru surname") << testing::codes::russian << 96 << &LabReport::studentCaption
                                << &LabReport::studentField << 168 << 25 << false;
    QTest::newRow("ru surname, printer")
        << testing::codes::russian << 600 << &LabReport::studentCaption << &LabReport::studentField
        << 168 << 25 << false;
    QTest::newRow("kz group") << testing::codes::kazakh << 96 << &LabReport::groupCaption
                              << &LabReport::groupField << 96 << 25 << false;
    QTest::newRow("ru group") << testing::codes::russian << 96 << &LabReport::groupCaption
                              << &LabReport::groupField << 96 << 25 << false;
    QTest::newRow("kz resistance") << testing::codes::kazakh << 96 << &LabReport::resistanceCaption
                                   << &LabReport::resistanceField << 408 << 3 << false;
}

void TestReportEngine::captionsLeaveTheirFieldsClear() {
    QFETCH(QString, language);
    QFETCH(int, ppi);
    QFETCH(LabelOf, caption);
    QFETCH(LabelOf, field);
    QFETCH(int, designLeft);
    QFETCH(int, designGap);
    QFETCH(bool, moved);
    LabReport report(ppi);
    // For the Russian rows this matters most: the long Kazakh caption has pushed the field to the
    // right before, and the field must come back to its designed place.
    setTextsAfterTheOthers(report, language);
    // The fields are filled after the texts are set, because filling a field changes its size too
    // and must not undo the place its caption gave it.
    report.setData({.date = "01.02.2026",
                    .group = "ЭЭ-21",
                    .surname = "Жұмабекұлы",
                    .name = "Айгүл",
                    .resistance = "100"});
    const QRect captionBox = std::invoke(caption, report).box();
    const QRect fieldBox = std::invoke(field, report).box();
    QCOMPARE(fieldBox.top(), captionBox.top());
    // At 600 ppi, a left edge of 168 becomes 168 x 600 / 96 = 1050, and the gap of 25 about 156.
    const int left = scaleToPpi(designLeft, ppi);
    // The field keeps its designed place unless the caption reaches into the designed gap;
    // then it follows the caption at that gap. The group and resistance captions end exactly
    // at their gap: a font that rounds each letter's advance to whole pixels (FreeType's full
    // hinting, as on Windows) may push their fields by that one pixel.
    if (moved)
        QVERIFY2(fieldBox.left() > left + 1, qPrintable(QString::number(fieldBox.left())));
    else
        QVERIFY2(fieldBox.left() >= left && fieldBox.left() <= left + 1,
                 qPrintable(QString::number(fieldBox.left())));
    // The number of free pixels between the two boxes. QRect::right() is still inside the caption,
    // hence the extra 1: a caption whose last pixel is 142 and a field from 168 leave 25.
    const int gap = fieldBox.left() - captionBox.right() - 1;
    // The gap may be one pixel short through rounding. It has an upper limit only for a moved
    // field, which has to follow its caption closely; a field in its designed place may have a
    // short caption far to its left.
    QVERIFY2(gap >= scaleToPpi(designGap, ppi) - 1 &&
                 (!moved || gap <= scaleToPpi(designGap, ppi) + 1),
             qPrintable(QStringLiteral("the caption ends at %1, the field starts at %2")
                            .arg(captionBox.right())
                            .arg(fieldBox.left())));
}

void TestReportEngine::replayScalesThePage() {
    LabReport report;
    setTexts(report, testing::codes::russian);
    Pages pages(a4PageSize(96, 96, Orientation::Portrait));
    report.placeBands(pages);
    // Both images come from the same recorded page, which is drawn again at each scale. The page
    // itself is not laid out anew.
    const QImage half = render(pages.page(0), 0.5);
    const QImage twice = render(pages.page(0), 2.0);
    // The table's left edge (x 32) and its top line (y 90 + 288 = 378), from the design: the
    // student band's place on the page and the table's header in it.
    int bandTop = -1;
    for (const Placement& placement : pages.placements())
        if (placement.band == report.studentBand().name())
            bandTop = placement.top;
    // The student band is the third one, right below the date and the title. This also catches the
    // -1 left in place if the band was not found among the placements.
    QCOMPARE(bandTop, report.dateBand().size().height() + report.titleBand().size().height());
    const int left = report.circuitHeader().box().left();
    const int top = bandTop + report.circuitHeader().box().top();
    const int inHeader = top + 22; // beside the header's first line
    // A line one pixel wide becomes exactly two at double size: the edge at x 32 fills columns 64
    // and 65, and 66 is white again. The height, 2 x 400, is below the table's top line, so that
    // line cannot darken the third point.
    QVERIFY(isDark(twice, 2 * left, 2 * inHeader) && isDark(twice, 2 * left + 1, 2 * inHeader));
    QVERIFY(!isDark(twice, 2 * left + 2, 2 * inHeader));
    // The top line is read 68 pixels to the right of the edge, at x 200 and y 756 of the doubled
    // page, so the left edge does not make this point dark.
    QVERIFY(isDark(twice, 2 * (left + 68), 2 * top));
    // Shown small, a frame line keeps at least one pixel.
    QVERIFY(isDark(half, left / 2, inHeader / 2));
    QVERIFY(isDark(half, (left + 68) / 2, top / 2));
}

namespace {

// A picture whose every pixel differs from its neighbours, as the bytes of a BMP file that
// Qt writes (24 bits for 32-bit pictures, a palette for indexed ones).
QImage testPicture(QImage::Format format) {
    // The odd width matters: seven pixels of three bytes are 21, and a BMP row is padded to a
    // multiple of four, so each row has three bytes that are not picture. A decoder that skipped
    // the padding wrongly would shift the rows. The largest values, 180, 200 and 140, stay within
    // a byte.
    QImage img(7, 5, QImage::Format_RGB32);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            img.setPixel(x, y, qRgb(x * 30, y * 50, (x ^ y) * 20));
    return img.convertToFormat(format);
}

QByteArray bmpOf(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

// Writes the value with its lowest byte first, as BMP headers hold it: 9 becomes 09 00 00 00. Four
// bytes are overwritten and the length stays, so all of them must already be in the array.
void put32(QByteArray& b, int at, quint32 v) {
    for (int i = 0; i < 4; ++i)
        b[at + i] = char((v >> (8 * i)) & 0xff);
}
void put16(QByteArray& b, int at, quint16 v) {
    b[at] = char(v & 0xff);
    b[at + 1] = char(v >> 8);
}

} // namespace

void TestReportEngine::bitmapsThatAreWhole_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QImage>("picture");
    for (const auto& [name, format] :
         {std::pair{"24 bits", QImage::Format_RGB32}, std::pair{"8 bits", QImage::Format_Indexed8},
          std::pair{"1 bit", QImage::Format_Mono}}) {
        // The expected picture is made from the converted one, not from the original, since
        // turning it into 8 bits or 1 bit may already change colours. What is tested is the
        // decoding, not that loss.
        const QImage picture = testPicture(format);
        QTest::newRow(name) << bmpOf(picture) << picture.convertToFormat(QImage::Format_RGB32);
    }
    // Rows from the top down (negative height), as some programs write them.
    const QImage picture = testPicture(QImage::Format_RGB32);
    QByteArray topDown = bmpOf(picture);
    // Rounds the 21 bytes of a row up to a multiple of four: (21 + 3) / 4 * 4 = 24.
    const int stride = (7 * 3 + 3) / 4 * 4;
    // The height stands 22 bytes into the file. As an unsigned number, -5 is written as FB FF FF
    // FF, and read as a signed one it is -5 again, the mark for rows stored from the top.
    put32(topDown, 22, quint32(-5));
    // The rows are put in the opposite order to match the new sign, so the picture stays the same.
    // They are taken from a fresh file each time: from the array being changed, the last rows
    // would be copies of ones already replaced.
    for (int y = 0; y < 5; ++y)
        topDown.replace(54 + y * stride, stride, bmpOf(picture).mid(54 + (4 - y) * stride, stride));
    QTest::newRow("rows top down") << topDown << picture;
}
void TestReportEngine::bitmapsThatAreWhole() {
    QFETCH(QByteArray, bytes);
    QFETCH(QImage, picture);
    // Both sides are compared as 32-bit pictures, so the decoder is free to return another format
    // as long as the colours agree.
    QCOMPARE(vlr16::report::decodeBitmap(bytes).convertToFormat(QImage::Format_RGB32), picture);
}

void TestReportEngine::bitmapsThatAreCutOrInconsistent_data() {
    QTest::addColumn<QByteArray>("bytes");
    // The 24-bit file has 54 bytes of headers and five rows of 24, 174 bytes in all. The cuts and
    // the changed sizes below are chosen against these numbers.
    const QByteArray whole = bmpOf(testPicture(QImage::Format_RGB32));
    const QByteArray indexed = bmpOf(testPicture(QImage::Format_Indexed8));
    QTest::newRow("cut to 100 bytes") << whole.left(100);
    QTest::newRow("cut to half") << whole.left(whole.size() / 2);
    // The missing byte is only padding at the end of the last row. The file is refused all the
    // same, as its rows are not complete.
    QTest::newRow("one byte short") << whole.left(whole.size() - 1);
    QTest::newRow("headers only") << whole.left(54);
    QTest::newRow("empty") << QByteArray();
    // The new beginning is as long as the six bytes it replaces, so the file keeps its length and
    // is not refused for being cut.
    QTest::newRow("not a bitmap") << QByteArray("GIF89a").append(whole.mid(6));
    // One header field changed: its offset, its width in bytes and the new value.
    struct Damage {
        const char* name;
        int at;
        int bytes;
        quint32 value;
        // Most changes are made to the 24-bit file; the one about the palette needs the indexed
        // file.
        bool indexed = false;
    };
    // The sizes are the smallest that no longer fit. A width of 8 would need 24 bytes a row, the
    // same as 7, but 9 needs 28, so 140 bytes where the file has 120. A height of 6 needs 144. The
    // pixel start of 20 lies inside the 54 bytes of headers, and 257 is one more than 8 bits can
    // number.
    const Damage damages[] = {
        {"file size above the file's", 2, 4, quint32(whole.size() + 1)},
        {"pixels start at the end", 10, 4, quint32(whole.size())},
        {"pixels start inside the headers", 10, 4, 20},
        {"wider than its pixels", 18, 4, 9},
        {"taller than its pixels", 22, 4, 6},
        {"no width", 18, 4, 0},
        {"7 bits per pixel", 28, 2, 7},
        {"two planes", 26, 2, 2},
        {"unknown header size", 14, 4, 41},
        {"run-length compressed", 30, 4, 1},
        {"more colours than 8 bits hold", 46, 4, 257, true},
    };
    for (const Damage& d : damages) {
        // A copy for each row: the first write separates it from the file it came from, so the
        // changes do not pile up.
        QByteArray b = d.indexed ? indexed : whole;
        // The two-byte fields lie side by side, planes at 26 and bits at 28. Writing four bytes at
        // 26 would clear the bits per pixel too, and the file would be refused for the wrong
        // reason.
        if (d.bytes == 2)
            put16(b, d.at, quint16(d.value));
        else
            put32(b, d.at, d.value);
        QTest::newRow(d.name) << b;
    }
    // A palette entry takes four bytes, so 25 colours are left and no pixels at all.
    QTest::newRow("palette cut") << indexed.left(54 + 100);
}
void TestReportEngine::bitmapsThatAreCutOrInconsistent() {
    QFETCH(QByteArray, bytes);
    // A null image is how the decoder reports a file it does not accept; it does not return the
    // part that could be read.
    QVERIFY(vlr16::report::decodeBitmap(bytes).isNull());
}

// The fonts that draw the report (Tinos and Arimo for the letters the Liberation fonts lack)
// draw "Ә"/"ә" with the glyph of the Latin "Ə"/"ə": the text maps would name the Latin letters.
void TestReportEngine::textMapCorrectionsFromTheFonts_data() {
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("corrections"); // pairs: the code named, the character drawn
    const QString kazakh = QStringLiteral("Әбілқасымова ӘҒҚҢӨҰҮҺІ әғқңөұүһі");
    QTest::newRow("serif") << "Times New Roman" << kazakh << QStringLiteral("ƏӘəә");
    QTest::newRow("sans") << "Arial" << kazakh << QStringLiteral("ƏӘəә");
    // The glyph of the small letter now stands for two characters that are both on the page, so no
    // single correction would be right and none is expected. The capital is drawn only as the
    // Kazakh letter and is still corrected.
    QTest::newRow("Latin schwa drawn too: it keeps its code")
        << "Times New Roman" << QStringLiteral("Әә ə") << QStringLiteral("ƏӘ");
    QTest::newRow("Russian only") << "Times New Roman"
                                  << QStringLiteral("Лабораторная работа № 16. Ёё") << QString();
}
void TestReportEngine::textMapCorrectionsFromTheFonts() {
    QFETCH(QString, family);
    QFETCH(QString, text);
    QFETCH(QString, corrections);
    QFont font(family);
    font.setPixelSize(19);
    font.setBold(true);
    PageDrawing page(QSize(794, 1123));
    // The text is drawn as two commands in one font, so the corrections have to be gathered over
    // the whole page and not from a single text.
    page.text(QPointF(10, 30), text.left(text.size() / 2), font, Qt::black, QRect(0, 0, 794, 60));
    page.text(QPointF(10, 60), text.mid(text.size() / 2), font, Qt::black, QRect(0, 0, 794, 90));
    TextMapCorrections expected;
    // Takes the characters two by two: "ƏӘəә" means that Ə is to become Ә and ə to become ә. An
    // empty string gives no corrections.
    for (qsizetype i = 0; i + 1 < corrections.size(); i += 2)
        expected.insert(corrections[i].unicode(), corrections[i + 1].unicode());
    TextMapCorrections found = textMapCorrections({page});
    // Below U+0020 no letter: Qt's fonts draw a tab with the space's glyph, which the writer
    // names by the tab (U+0009), so the drawn space comes back as a correction of its own.
    if (found.contains(u'\t'))
        QCOMPARE(found.take(u'\t'), u' ');
    QCOMPARE(found, expected);
}

// Single glyphs and lists of codes are rewritten, runs of consecutive codes and everything
// outside the text maps stay; the file keeps its length.
void TestReportEngine::textMapsRewrittenInPlace() {
    // The code 0259 also stands in an ordinary stream and after the last one, where it must stay.
    // The entry from 0005 to 000F is a run: it gives eleven glyphs consecutive codes beginning at
    // 0259, so a new first code would rename the other ten as well.
    const QByteArray before = "%PDF-1.4\n"
                              "3 0 obj\n<< /Length 9 >>\nstream\n<0259> beginbfrange\nendstream\n"
                              "5 0 obj\n<< /Length 300 >>\nstream\n"
                              "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
                              "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n"
                              "5 beginbfrange\n<0000> <0000> <0000>\n<0001> <0001> <0259>\n"
                              "<0002> <0004> [<0041> <018F> <0430> ]\n"
                              "<0005> <000F> <0259>\n<0010> <0010> <0259>\nendbfrange\n"
                              "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n"
                              "endstream\n<0259>\n%%EOF\n";
    QByteArray after = before;
    const TextMapCorrections corrections{{u'\u0259', u'\u04D9'}, {u'\u018F', u'\u04D8'}};
    // The three are the single glyph 0001, the middle one of the list for 0002 to 0004, and the
    // single glyph 0010.
    QCOMPARE(correctTextMaps(after, corrections), 3);
    // A code is replaced by another of four hex digits, so nothing moves and the offsets and
    // stream lengths in the file remain right.
    QCOMPARE(after.size(), before.size());
    QByteArray expected = before;
    expected.replace("<0001> <0001> <0259>", "<0001> <0001> <04D9>")
        .replace("<0041> <018F> <0430>", "<0041> <04D8> <0430>")
        .replace("<0010> <0010> <0259>", "<0010> <0010> <04D9>");
    QCOMPARE(after, expected);
    // Without corrections, and on bytes that hold no text map, nothing changes.
    QByteArray same = before;
    QCOMPARE(correctTextMaps(same, {}), 0);
    QCOMPARE(same, before);
    // Cuts the file inside the last entry. The entries before it are whole and could be corrected,
    // but nothing may change in a map whose end is not there.
    QByteArray cut = before.left(before.indexOf("<0010>") + 3);
    const QByteArray cutBefore = cut;
    QCOMPARE(correctTextMaps(cut, corrections), 0); // no end of the text map: left alone
    QCOMPARE(cut, cutBefore);
}

namespace {

// A page of a group with an emoji and a Kazakh name, as the report draws them.
PageDrawing emojiPage() {
    QFont serif(QStringLiteral("Times New Roman"));
    serif.setPixelSize(19);
    QFont sans(QStringLiteral("Arial"));
    sans.setPixelSize(16);
    sans.setBold(true);
    PageDrawing page(QSize(794, 1123));
    // The text with the emoji must stay the first command of the page: the test of the completed
    // maps takes the font from that command to ask whether the emoji can be drawn. The emoji is
    // beyond U+FFFF and takes two QChars in the string.
    page.text(QPointF(10, 30), QStringLiteral("ЭБ\U0001F600-21"), serif, Qt::black,
              QRect(0, 0, 794, 60));
    page.text(QPointF(10, 90), QStringLiteral("Әбілқасымова Әлия"), sans, Qt::black,
              QRect(0, 60, 794, 60));
    return page;
}

// The page's PDF as Qt's writer leaves it.
QByteArray writtenPdf(const PageDrawing& page) {
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(96);
    QPainter painter(&writer);
    page.replay(painter, QRectF(QPointF(0, 0), page.size()));
    // Ending the painter makes the writer finish the file with its cross-reference table and
    // trailer. Returned before that, the bytes would be a PDF without its end.
    painter.end();
    return pdf;
}

// Whether a glyph of these fonts draws the character (not the box of one no font has).
bool someFontDraws(char32_t c, const QFont& font) {
    QTextLayout layout(QString::fromUcs4(&c, 1), font);
    layout.beginLayout();
    // The layout has glyph runs only for text that has been put on a line, so the line is created
    // although its size is not used.
    layout.createLine();
    layout.endLayout();
    for (const QGlyphRun& run : layout.glyphRuns())
        for (const quint32 glyph : run.glyphIndexes())
            if (glyph != 0)
                return true;
    return false;
}

// Whether the file's structure holds: "startxref" names the cross-reference table, whose
// every entry in use names the offset of its object, and each stream's length ends at its
// "endstream". Empty when it holds, else what does not.
QString brokenStructure(const QByteArray& pdf) {
    // Latin-1 turns each byte into one character, so a position in the text is the same as an
    // offset in the file. With UTF-8 the compressed streams would shift all that follows them.
    const QString text = QString::fromLatin1(pdf);
    const auto start =
        QRegularExpression(QStringLiteral("startxref\\s+(\\d+)\\s+%%EOF\\s*$")).match(text);
    if (!start.hasMatch())
        return QStringLiteral("no startxref");
    const qsizetype table = start.captured(1).toLongLong();
    // Expects a single table that counts from object 0, as the writer leaves it. The expression
    // also takes the line break after the count, so the entries begin right where the match ends.
    const auto head =
        QRegularExpression(QStringLiteral("^xref\\s+0 (\\d+)\\s+")).match(text.mid(table));
    if (!head.hasMatch())
        return QStringLiteral("no table at %1").arg(table);
    for (int i = 0; i < head.captured(1).toInt(); ++i) {
        // An entry is always 20 bytes: ten digits of offset, a blank, five digits of generation, a
        // blank, the letter and the line ending. The letter is therefore at 17, with "n" for an
        // object in use, and the entry's place in the table is the object's number.
        const QString entry = text.mid(table + head.capturedLength() + i * 20, 20);
        if (entry[17] == u'n' &&
            !text.mid(entry.left(10).toLongLong()).startsWith(QStringLiteral("%1 0 obj").arg(i)))
            return QStringLiteral("object %1 not at %2").arg(i).arg(entry.left(10));
    }
    // The dictionary is matched step by step and never across an "endobj". Otherwise an object
    // without a stream would be joined with the next one that has a stream, and be blamed for its
    // length.
    const QRegularExpression streams(
        QStringLiteral("\\n(\\d+) 0 obj\\s*<<((?:(?!endobj).)*?)>>\\s*stream\\r?\\n"),
        QRegularExpression::DotMatchesEverythingOption);
    for (auto it = streams.globalMatch(text); it.hasNext();) {
        const auto stream = it.next();
        const auto length =
            QRegularExpression(QStringLiteral("/Length (\\d+)( 0 R)?")).match(stream.captured(2));
        if (!length.hasMatch())
            return QStringLiteral("object %1 has no length").arg(stream.captured(1));
        qsizetype bytes = length.captured(1).toLongLong();
        // The length may be a reference such as "12 0 R" instead of a number. Then the 12 is no
        // length but the object that holds it, and the number is looked up there.
        if (length.capturedLength(2) > 0) {
            const auto held =
                QRegularExpression(
                    QStringLiteral("\\n%1 0 obj\\s*(\\d+)\\s*endobj").arg(length.captured(1)))
                    .match(text);
            bytes = held.hasMatch() ? held.captured(1).toLongLong() : -1;
        }
        // A line break before "endstream" is allowed and does not count as part of the stream. The
        // 12 characters are enough for the longest case, two for the break and nine for the word.
        if (!QRegularExpression(QStringLiteral("^\\r?\\n?endstream"))
                 .match(text.mid(stream.capturedEnd() + bytes, 12))
                 .hasMatch())
            return QStringLiteral("object %1's stream is not %2 bytes long")
                .arg(stream.captured(1))
                .arg(bytes);
    }
    return {};
}

} // namespace

// The glyph drawn for an emoji gains an entry in its font's text map: the emoji, where the
// fonts the pages are drawn in tell it, or U+FFFD where they do not; the Kazakh letters keep
// their correction, and the file's structure holds.
void TestReportEngine::textMapsGainTheGlyphsBeyondTheFirstPlane_data() {
    QTest::addColumn<bool>("fromThePages");
    // Both rows complete the same page. They differ in what the entry can say: with the fonts of
    // the pages the glyph can be traced back to its character, and without them it cannot.
    QTest::newRow("the fonts the pages draw") << true;
    QTest::newRow("no fonts known") << false;
}

void TestReportEngine::textMapsGainTheGlyphsBeyondTheFirstPlane() {
    QFETCH(bool, fromThePages);
    const PageDrawing page = emojiPage();
    QByteArray pdf = writtenPdf(page);
    // The file is checked before anything is changed, so that a failure of the same check further
    // down is due to the completion.
    QCOMPARE(brokenStructure(pdf), QString());
    // The corrections come first, as a step of their own, and must have found something, because
    // the page's Kazakh name begins with the letter that is otherwise named as the Latin one.
    QVERIFY(correctTextMaps(pdf, textMapCorrections({page})) > 0);
    const QByteArray corrected = pdf;
    const std::vector<DrawnFont> fonts =
        fromThePages ? drawnFonts({page}) : std::vector<DrawnFont>{};
    QVERIFY(completeTextMaps(pdf, fonts) >= 1);
    // Unlike the corrections, the new entries make the file longer. Stream lengths, object offsets
    // and "startxref" all have to be moved along, which the next line checks.
    QVERIFY(pdf.size() > corrected.size());
    QCOMPARE(brokenStructure(pdf), QString());
    QVERIFY(pdf.contains("<04D8>"));
    // Whether a font with the emoji is installed depends on the machine. Without one the glyph
    // drawn is the box for a missing character, and U+FFFD is expected even if the fonts of the
    // pages are known.
    const bool drawn = someFontDraws(0x1F600, std::get<TextCommand>(page.commands().front()).font);
    // Text maps write characters beyond U+FFFF as two UTF-16 units. U+1F600 less 10000 is F600;
    // its upper ten bits, 3D, give D83D and its lower ten, 200, give DE00.
    const QByteArray entry = fromThePages && drawn ? "> <D83DDE00>\n" : "> <FFFD>\n";
    QVERIFY2(pdf.contains(entry), pdf.constData());
    // Complete already: a second pass adds nothing.
    const QByteArray complete = pdf;
    QCOMPARE(completeTextMaps(pdf, fonts), 0);
    QCOMPARE(pdf, complete);
}

// A file whose structure is not as the writer leaves it keeps its bytes.
void TestReportEngine::malformedFilesKeepTheirBytes_data() {
    QTest::addColumn<QString>("pattern"); // in the writer's file, read as Latin-1
    QTest::addColumn<QString>("replacement");
    QTest::newRow("empty") << "(?s)^.*$"
                           << "";
    // Leaves the first 4000 bytes. The (?s) lets the dot match line breaks too, without which the
    // expression would not reach past a line.
    QTest::newRow("cut in the middle") << "(?s)^(.{4000}).*$"
                                       << "\\1";
    QTest::newRow("cut before the end mark") << "%%EOF\\s*$"
                                             << "";
    // Keeps the table's heading and 60 characters, which is three entries of 20, while the heading
    // still promises them all.
    QTest::newRow("cut in the table") << "(?s)(\\nxref\\n0 \\d+\\n.{60}).*$"
                                      << "\\1";
    // The changed word is as long as the real one, so the offsets remain right and only the
    // keyword is missing. The rows with "trailor" and "endcmaq" work the same way.
    QTest::newRow("no table") << "\\nxref\\n"
                              << "\nxrex\n";
    QTest::newRow("no trailer") << "\\ntrailer\\n"
                                << "\ntrailor\n";
    // The digit is put in front of the number that follows: 5000 would become 15000.
    QTest::newRow("startxref past the table") << "startxref\\n"
                                              << "startxref\n1";
    QTest::newRow("startxref past the end") << "startxref\\n\\d+"
                                            << "startxref\n99999999";
    // Twenty nines and the old digits after them are more than a 64-bit integer can hold, so
    // reading the number must fail and not wrap round to some offset in the file.
    QTest::newRow("startxref too long a number") << "startxref\\n"
                                                 << "startxref\n99999999999999999999";
    QTest::newRow("an object's offset wrong") << "0000000015 00000 n"
                                              << "0000000016 00000 n";
    QTest::newRow("more entries than the table holds") << "\\nxref\\n0 "
                                                       << "\nxref\n0 9";
    // Puts a 9 before the length, so 412 would become 9412. The next row drops the last digit
    // instead, which would leave 41.
    QTest::newRow("a text map's length too long") << "/Length (\\d+) >>\\nstream\\n/CIDInit"
                                                  << "/Length 9\\1 >>\nstream\n/CIDInit";
    QTest::newRow("a text map's length too short") << "/Length (\\d+)\\d >>\\nstream\\n/CIDInit"
                                                   << "/Length \\1 >>\nstream\n/CIDInit";
    QTest::newRow("a text map without its end") << "endcmap"
                                                << "endcmaq";
    QTest::newRow("a width array without its end") << "/W \\["
                                                   << "/W [(";
    // The 9 in front makes it the number of an object the file does not have: 12 would become 912.
    QTest::newRow("a font's text map named by no object") << "/ToUnicode (\\d+) 0 R"
                                                          << "/ToUnicode 9\\1 0 R";
}

void TestReportEngine::malformedFilesKeepTheirBytes() {
    QFETCH(QString, pattern);
    QFETCH(QString, replacement);
    const PageDrawing page = emojiPage();
    const QByteArray written = writtenPdf(page);
    const QRegularExpression expression(pattern);
    QVERIFY(expression.isValid());
    // The pattern has to occur in what the writer produced. If its format changed, the row would
    // otherwise go on with an undamaged file.
    QVERIFY2(expression.match(QString::fromLatin1(written)).hasMatch(), qPrintable(pattern));
    // The way to a string and back through Latin-1 returns the same bytes, so the file differs
    // from the written one only where the pattern matched.
    const QByteArray before =
        QString::fromLatin1(written).replace(expression, replacement).toLatin1();
    QVERIFY(before != written);
    QByteArray pdf = before;
    // The count is 0 and the bytes are the same, also where only one part is damaged and other
    // fonts could still be completed: a file is changed as a whole or not at all.
    QCOMPARE(completeTextMaps(pdf, drawnFonts({page})), 0);
    QCOMPARE(pdf, before);
}

// Creates the application object before the tests run; fonts and text drawing need one. The moc
// file is included below because the class with Q_OBJECT is defined in this source file and not in
// a header.
QTEST_MAIN(TestReportEngine)
#include "tst_reportengine.moc"
