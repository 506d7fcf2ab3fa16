// The chart without any window: series operations, the left axis's labels, the drawn
// picture (sampled pixels) and the bitmap files.
#include "chart/bitmapfile.h"
#include "chart/chart.h"
#include "core/failure.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>
#include <limits>

using namespace vlr16;

namespace {

// The size most tests draw at. Its odd width also means each row of a 24-bit bitmap needs padding:
// 489 * 3 = 1467 bytes, stored as 1468.
const QSize chartSize(489, 428);
const QColor blue(0, 0, 255);

// Matches pure blue exactly, so a pixel blended with its background does not count as line. The
// helpers below rely on this, and on nothing else in the chart being drawn in that blue.
bool isLine(QRgb c) {
    return c == QColor(0, 0, 255).rgb();
}

// A chart holding the given values at X = 1, 2, ... (the way the graph screen fills it).
Chart chartWith(const QList<double>& values, double increment = 0.001) {
    Chart chart;
    chart.setLeftIncrement(increment);
    chart.setDecimalSeparator(u'.');
    // The placeholder is added first because a point's X is the number of points before it, so the
    // first real value gets X = 1. Removing it at the end renumbers nothing: {1.5, 2.5} ends as
    // (1, 1.5) and (2, 2.5). An empty list ends as an empty series, which is enough for the tests
    // that look only at axes and frame.
    chart.series().add(0, QStringLiteral("0"), blue);
    for (int i = 0; i < values.size(); ++i)
        chart.series().add(values[i], QString::number(i + 1), blue);
    chart.series().remove(0);
    return chart;
}

// Both bounds are inclusive because QRect::bottom() and right() name the last row and column
// inside the rectangle. An area without width or height gives 0. The area must lie within the
// image, since QImage::pixel() accepts only valid coordinates.
int countLinePixels(const QImage& img, const QRect& area) {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += isLine(img.pixel(x, y)) ? 1 : 0;
    return n;
}

// Every line pixel of the image outside the rectangle.
int linePixelsOutside(const QImage& img, const QRect& inside) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += !inside.contains(x, y) && isLine(img.pixel(x, y)) ? 1 : 0;
    return n;
}

// Assembles a little-endian number byte by byte, so the result does not depend on the machine's
// byte order. The quint8 cast stops a byte above 127 from being sign-extended where char is
// signed, and the widening to quint32 comes before the shift by 24. For example C4 0E 00 00 gives
// 0x0EC4 = 3780. The caller must make sure that at + 3 is still inside the array.
quint32 le32(const QByteArray& b, int at) {
    return quint32(quint8(b[at])) | quint32(quint8(b[at + 1])) << 8 |
           quint32(quint8(b[at + 2])) << 16 | quint32(quint8(b[at + 3])) << 24;
}
quint16 le16(const QByteArray& b, int at) {
    return quint16(quint8(b[at]) | quint8(b[at + 1]) << 8);
}

// The bytes that writeBitmap() puts on a device; empty when it fails.
QByteArray bitmapBytesOf(const QImage& image) {
    // The buffer writes straight into this array, so it has to outlive the buffer. Whatever was
    // written before a failure is dropped, and callers can take an empty result as the sign of
    // failure.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    return writeBitmap(buffer, image) ? bytes : QByteArray();
}

// A test picture whose every pixel differs from its neighbours.
QImage pattern(QSize size) {
    // The three channels follow different formulas, so a picture that was flipped, shifted or had
    // its channels swapped would not compare equal. The & 255 keeps each channel in range for the
    // larger sizes. RGB32 is the format that the tests convert to before comparing.
    QImage img(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            img.setPixel(x, y, qRgb((x * 7 + y) & 255, (y * 13) & 255, (x ^ y) & 255));
    return img;
}

} // namespace

// One step of a series test. The argument is the value for 'a', the index for 'd' (cast to int
// when it is used) and ignored for 'c'.
struct Op {
    char kind; // 'a' add value, 'd' delete index, 'c' clear
    double arg;
};
// Makes the list usable as a test data column. The macro specialises a Qt template, so it has to
// stand at global scope, outside the unnamed namespace above.
Q_DECLARE_METATYPE(QList<Op>)
using Points = QList<QPair<double, double>>; // X, Y

// Qt Test runs each private slot as a test. A slot whose name ends in _data is not a test itself:
// it fills the table for the slot of the same name, which then runs once for each row. Column
// names and types must match the QFETCH lines there.
class TestChart : public QObject {
    Q_OBJECT
private slots:
    void seriesOperations_data() {
        QTest::addColumn<QList<Op>>("ops");
        QTest::addColumn<Points>("expected");
        QTest::newRow("adds take the count before as X")
            << QList<Op>{{'a', 5}, {'a', 6}, {'a', 7}} << Points{{0, 5}, {1, 6}, {2, 7}};
        // Four adds take X = 0 to 3, and deleting index 0 leaves 1 to 3. This is the sequence that
        // chartWith() depends on.
        QTest::newRow("placeholder removed: X stays 1, 2, 3")
            << QList<Op>{{'a', 0}, {'a', 1.5}, {'a', 2.5}, {'a', 0.5}, {'d', 0}}
            << Points{{1, 1.5}, {2, 2.5}, {3, 0.5}};
        QTest::newRow("delete in the middle renumbers nothing")
            << QList<Op>{{'a', 5}, {'a', 6}, {'a', 7}, {'d', 1}} << Points{{0, 5}, {2, 7}};
        // After index 0 is deleted, two points remain, so the new one gets X = 2 although the 7
        // already stands there. Equal X values are allowed and keep the order in which they were
        // added.
        QTest::newRow("add after delete goes after the equal X")
            << QList<Op>{{'a', 5}, {'a', 6}, {'a', 7}, {'d', 0}, {'a', 8}}
            << Points{{1, 6}, {2, 7}, {2, 8}};
        // Deletes are by index, not by X: index 2 removes the 7, then index 0 removes the 5. One
        // point is left, so the 8 gets X = 1, the same as the 6, and follows it.
        QTest::newRow("add after deleting the last lands before nothing")
            << QList<Op>{{'a', 5}, {'a', 6}, {'a', 7}, {'d', 2}, {'d', 0}, {'a', 8}}
            << Points{{1, 6}, {1, 8}};
        QTest::newRow("clear starts again at 0")
            << QList<Op>{{'a', 5}, {'a', 6}, {'c', 0}, {'a', 9}} << Points{{0, 9}};
    }
    void seriesOperations() {
        QFETCH(QList<Op>, ops);
        QFETCH(Points, expected);
        LineSeries s;
        int changes = 0;
        // Counts the notifications. The final comparison with the number of operations demands
        // exactly one for each add, delete and clear, neither a missed one nor a double one.
        s.setChangeHandler([&] { ++changes; });
        for (const Op& op : ops) {
            if (op.kind == 'a')
                s.add(op.arg, QString::number(op.arg), QColor(0, 0, 255));
            else if (op.kind == 'd')
                s.remove(static_cast<int>(op.arg));
            else
                s.clear();
        }
        // The label was made from the value when the point was added, so it can be checked against
        // Y here. A delete that moved values without their labels would show up as a mismatch.
        Points got;
        for (const ChartPoint& p : s.points()) {
            got.append({p.x, p.y});
            QCOMPARE(p.label, QString::number(p.y)); // each point keeps its own label
            QCOMPARE(p.colour, QColor(0, 0, 255));
        }
        QCOMPARE(got, expected);
        QCOMPARE(changes, ops.size()); // every change repaints
    }

    void deleteOutsideTheSeriesFailsAndKeepsThePoints_data() {
        QTest::addColumn<int>("index");
        QTest::newRow("negative") << -1;
        // The series holds two points at indexes 0 and 1, so 2 is the first index past the end.
        QTest::newRow("count") << 2;
    }
    void deleteOutsideTheSeriesFailsAndKeepsThePoints() {
        QFETCH(int, index);
        LineSeries s;
        s.add(1, QStringLiteral("a"), Qt::blue);
        s.add(2, QStringLiteral("b"), Qt::blue);
        const auto before = s.points();
        QVERIFY_THROWS_EXCEPTION(Failure, s.remove(index));
        QVERIFY(s.points() == before);
    }

    // The expected step is the smallest of the 1-2-5 series that is not below the increment and
    // leaves a label's height between neighbours. With a range of 3 and labels 14 pixels high, 300
    // pixels give 0.1 only 10 pixels for each label but 0.2 gets 20, so 0.2 is chosen.
    void leftAxisStep_data() {
        QTest::addColumn<double>("increment");
        QTest::addColumn<double>("pixels");
        QTest::addColumn<double>("step");
        QTest::newRow("Г chart on screen") << 0.001 << 300.0 << 0.2;
        QTest::newRow("П chart on screen") << 0.01 << 300.0 << 0.2;
        QTest::newRow("tall: 0.005 fits") << 0.001 << 10000.0 << 0.005;
        // 0.005 would have room here with about 16.7 pixels, but it is below the increment. This
        // row differs from the one before only in that limit.
        QTest::newRow("tall: the increment is the least") << 0.01 << 10000.0 << 0.01;
        QTest::newRow("tall: 0.02 from 0.01") << 0.01 << 3000.0 << 0.02;
        // A step of 2 would get 6.7 pixels and 5 gets 16.7, so 5 is the first that fits. It is
        // larger than the whole range of 3, which leaves room only for the label at 0. With no
        // pixels at all the same step is expected, so the search has to end there too.
        QTest::newRow("room for one label") << 0.01 << 10.0 << 5.0;
        QTest::newRow("no room at all") << 0.001 << 0.0 << 5.0;
        // An increment of zero or NaN sets no lower limit. The step then comes from the available
        // room alone, and it is the same 0.2 as in the first row.
        QTest::newRow("no increment") << 0.0 << 300.0 << 0.2;
        QTest::newRow("bad increment") << std::numeric_limits<double>::quiet_NaN() << 300.0 << 0.2;
    }
    void leftAxisStep() {
        QFETCH(double, increment);
        QFETCH(double, pixels);
        QFETCH(double, step);
        QCOMPARE(axisLabelStep({0, 3}, increment, pixels, 14), step);
    }

    void leftAxisLabelTexts_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("step");
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<QString>("text");
        // In doubles 3 * 0.2 is slightly more than 0.6, so the text has to be rounded to the
        // decimals that the step needs. Zeros at the end are dropped, as the next row shows with
        // "3", and a value that rounds to zero must not keep its minus sign.
        QTest::newRow("sum with a rounding error") << 3 * 0.2 << 0.2 << QChar(u'.') << "0.6";
        QTest::newRow("whole number") << 3.0 << 0.2 << QChar(u'.') << "3";
        QTest::newRow("regional separator") << 1.5 << 0.5 << QChar(u',') << "1,5";
        QTest::newRow("three decimals") << 0.005 << 0.005 << QChar(u'.') << "0.005";
        QTest::newRow("tiny negative is zero") << -1e-12 << 0.2 << QChar(u'.') << "0";
    }
    void leftAxisLabelTexts() {
        QFETCH(double, value);
        QFETCH(double, step);
        QFETCH(QChar, separator);
        QFETCH(QString, text);
        QCOMPARE(axisLabelText(value, step, separator), text);
    }

    void leftAxisLabelsFitWithoutOverlap_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<double>("increment");
        QTest::newRow("Г chart") << chartSize << 0.001;
        QTest::newRow("П chart") << chartSize << 0.01;
        QTest::newRow("low") << QSize(489, 150) << 0.001;
        QTest::newRow("tall") << QSize(300, 1600) << 0.01;
    }
    void leftAxisLabelsFitWithoutOverlap() {
        QFETCH(QSize, size);
        QFETCH(double, increment);
        // The chart has no points: the left axis has to be complete without them.
        const ChartGeometry g = chartWith({}, increment).geometry(size);
        const int textHeight = QFontMetrics(Chart::labelFont()).height();
        QVERIFY(g.leftStep >= increment);
        QCOMPARE(g.leftValues.front(), 0.0);
        QCOMPARE(g.leftTexts.front(), QStringLiteral("0"));
        QVERIFY(g.leftValues.back() <= 3.0);
        // Y grows downwards in the picture, so the smaller value has the larger Y and the
        // difference is the positive distance between two neighbouring labels.
        for (std::size_t i = 1; i < g.leftValues.size(); ++i)
            QVERIFY(g.map(0, g.leftValues[i - 1]).y() - g.map(0, g.leftValues[i]).y() >=
                    textHeight);
        // The step before it in the 1-2-5 series would overlap or go below the increment.
        const double leading = g.leftStep / std::pow(10.0, std::floor(std::log10(g.leftStep)));
        // Going back in the 1-2-5 series means dividing by 2.5 from a 5 and by 2 from a 1 or a 2.
        // For a step of 0.2 the leading digit is 2 and the step before is 0.1. The digit is
        // compared with a tolerance because it comes from a division of doubles.
        const double before = g.leftStep / (std::abs(leading - 5) < 1e-6 ? 2.5 : 2.0);
        // Proves that the step is the smallest possible one: the step before is either under the
        // increment, with a margin for rounding errors, or its labels would stand closer than the
        // text height. One pixel of tolerance is allowed on that distance.
        QVERIFY(before < increment * (1 - 1e-9) ||
                before / 3 * (g.plot.height() - 1) < textHeight + 1);
    }

    void frameAndPanel() {
        Chart chart = chartWith({1, 2, 1});
        // Both colours differ from each other and from the black frame, so each sampled pixel can
        // be assigned to one part of the picture.
        const QColor panel(200, 220, 240), shadow(60, 60, 60);
        chart.setPanelColour(panel);
        chart.setShadowColour(shadow);
        const QImage img = chart.image(chartSize);
        const ChartGeometry g = chart.geometry(chartSize);
        const int w = chartSize.width(), h = chartSize.height();
        // Raised outer bevel, lowered inner bevel.
        QCOMPARE(img.pixelColor(0, h / 2), panel);
        QCOMPARE(img.pixelColor(w / 2, 0), panel);
        QCOMPARE(img.pixelColor(w - 1, h / 2), shadow);
        QCOMPARE(img.pixelColor(w / 2, h - 1), shadow);
        // One pixel further in the two colours change sides: shadow on the left and top, panel on
        // the right and bottom.
        QCOMPARE(img.pixelColor(1, h / 2), shadow);
        QCOMPARE(img.pixelColor(w / 2, 1), shadow);
        QCOMPARE(img.pixelColor(w - 2, h / 2), panel);
        QCOMPARE(img.pixelColor(w / 2, h - 2), panel);
        // 3D frame: depth 10 % of the chart area, back wall up and to the right.
        QVERIFY(g.depth >= 30 && g.depth <= 45);
        // Up is negative Y. The shift is equal in both directions, so the slanted edges run at 45
        // degrees and their middles lie depth / 2 from the front corners, where they are sampled
        // below.
        QCOMPARE(g.backWall, g.plot.translated(g.depth, -g.depth));
        const QColor black(0, 0, 0);
        QCOMPARE(img.pixelColor(g.backWall.right(), g.backWall.center().y()), black);
        QCOMPARE(img.pixelColor(g.backWall.center().x(), g.backWall.top()), black);
        QCOMPARE(img.pixelColor(g.plot.left() + g.depth / 2, g.plot.top() - g.depth / 2), black);
        QCOMPARE(img.pixelColor(g.plot.right() + g.depth / 2, g.plot.bottom() - g.depth / 2),
                 black);
        QCOMPARE(img.pixelColor(g.plot.left(), g.plot.center().y()), black);   // left axis
        QCOMPARE(img.pixelColor(g.plot.center().x(), g.plot.bottom()), black); // bottom axis
        // The back wall is not filled: between two grid lines the panel shows.
        const int grid1 = static_cast<int>(g.map(0, 3 - g.leftStep).y()) - g.depth;
        // The grid belongs to the back wall, so a value's row is its row on the front plot moved
        // up by the depth. With a step of 0.2 the two lines are those of 2.8 and 2.6. The samples
        // are taken 3 pixels from the wall's right edge to stay off the frame line.
        const int grid2 = static_cast<int>(g.map(0, 3 - 2 * g.leftStep).y()) - g.depth;
        QCOMPARE(img.pixelColor(g.backWall.right() - 3, (grid1 + grid2) / 2), panel);
        QCOMPARE(img.pixelColor(g.backWall.right() - 3, grid1), Chart::gridColour());
        // No legend: right of the back wall there is only panel.
        for (int x = g.backWall.right() + 1; x < w - 2; ++x)
            QCOMPARE(img.pixelColor(x, g.backWall.center().y()), panel);
    }

    // On a screen at 125, 150 and 200 % the chart is drawn on the device's pixel grid: every
    // grid line equally thick, and the frame's slanted edges in even steps.
    void gridAndFrameOnTheDevicePixelGrid_data() {
        QTest::addColumn<double>("ratio");
        // The expected thickness is the ratio rounded down, not to the nearest: 1.5 gives 1.
        QTest::addColumn<int>("thickness"); // device pixels
        QTest::newRow("125 %") << 1.25 << 1;
        QTest::newRow("150 %") << 1.5 << 1;
        QTest::newRow("200 %") << 2.0 << 2;
    }
    void gridAndFrameOnTheDevicePixelGrid() {
        QFETCH(double, ratio);
        QFETCH(int, thickness);
        Chart chart = chartWith({});
        const QColor panel(255, 255, 255);
        chart.setPanelColour(panel);
        // Rounded up so that a fractional size is covered completely: 489 * 1.25 = 611.25 needs
        // 612 device pixels.
        QImage img(int(std::ceil(chartSize.width() * ratio)),
                   int(std::ceil(chartSize.height() * ratio)), QImage::Format_RGB32);
        // Has to be set before the painter is created. The painter then scales logical coordinates
        // to device pixels, while pixelColor() below still counts in device pixels.
        img.setDevicePixelRatio(ratio);
        img.fill(panel);
        {
            // The inner block ends the painter before the image's pixels are read.
            QPainter p(&img);
            chart.render(p, chartSize);
        }
        const ChartGeometry g = chart.geometry(chartSize);
        const auto device = [ratio](int v) { return int(std::lround(v * ratio)); };

        // Down a column of the back wall: each grid line is `thickness` device pixels.
        const int x = device(g.backWall.center().x());
        int lines = 0;
        // Starts below the back wall's upper edge, so that the frame line itself is not examined.
        for (int y = device(g.backWall.top()) + thickness; y < device(g.backWall.bottom()); ++y) {
            if (img.pixelColor(x, y) != Chart::gridColour())
                continue;
            int run = 0;
            while (img.pixelColor(x, y + run) == Chart::gridColour())
                ++run;
            QVERIFY2(run == thickness, qPrintable(QStringLiteral("grid line at device row %1 is "
                                                                 "%2 pixels")
                                                      .arg(y)
                                                      .arg(run)));
            // Jumps past the measured line so that it is counted once. The loop's own ++y skips
            // one more row, which is already known not to have the grid colour.
            y += run;
            ++lines;
        }
        // Without this the test would also pass when the loop found no grid line at all.
        QVERIFY(lines >= 3);

        // The left wall's upper edge: along its longer direction, every step is one pixel
        // of the line's thickness (a thick slanted line may touch one more).
        const int x0 = device(g.plot.left()), x1 = device(g.backWall.left());
        const int yTop = device(g.backWall.top()), yBottom = device(g.plot.top());
        // Each end of the edge is rounded to the device grid separately, so width and height can
        // differ by a pixel. Walking along the longer one gives exactly one step of the line for
        // each position.
        const bool wide = x1 - x0 >= yBottom - yTop;
        const int steps = wide ? x1 - x0 : yBottom - yTop;
        QVERIFY(steps > 20);
        // Leaves out both ends, where the slanted edge meets other frame lines and the count would
        // be higher.
        for (int s = thickness + 1; s < steps - 1; ++s) {
            int count = 0;
            for (int across = -thickness - 2; across <= steps + thickness + 2; ++across) {
                const int px = wide ? x0 + s : x0 + across;
                const int py = wide ? yTop + across : yTop + s;
                // Limits the count to the area between the left axis and the back wall's left
                // edge, both of which are drawn in the same frame colour. It also guards the pixel
                // access: when it is false, the && below does not read the image.
                const bool inside =
                    px > x0 + thickness - 1 && px < x1 && py >= yTop && py < yBottom + thickness;
                count += inside && img.pixelColor(px, py) == Chart::frameColour();
            }
            QVERIFY2(count == thickness || (thickness > 1 && count == thickness + 1),
                     qPrintable(QStringLiteral("%1 pixels at step %2").arg(count).arg(s)));
        }
    }

    void lineIsThreePixelsBlueWithoutMarkers() {
        // The two equal values give a horizontal segment between X = 1 and X = 2, whose thickness
        // can be counted in rows at its middle.
        const Chart chart = chartWith({1, 1, 2});
        const QImage img = chart.image(chartSize);
        const ChartGeometry g = chart.geometry(chartSize);
        const QPointF p1 = g.map(1, 1), p2 = g.map(2, 1);
        const int y = static_cast<int>(p1.y());
        const int x = static_cast<int>((p1.x() + p2.x()) / 2);
        QVERIFY(!isLine(img.pixel(x, y - 2)));
        QVERIFY(isLine(img.pixel(x, y - 1)));
        QVERIFY(isLine(img.pixel(x, y)));
        QVERIFY(isLine(img.pixel(x, y + 1)));
        QVERIFY(!isLine(img.pixel(x, y + 2)));
        // No marker around a point: only the line's own three rows.
        const int px = static_cast<int>(p1.x());
        // These two areas cover the five rows directly above and the five directly below the
        // line's three rows, at the point itself.
        QCOMPARE(countLinePixels(img, QRect(px - 1, y - 6, 3, 5)), 0);
        QCOMPARE(countLinePixels(img, QRect(px - 1, y + 2, 3, 5)), 0);
        // The rising segment reaches the point at X = 3.
        const QPointF p3 = g.map(3, 2);
        QVERIFY(isLine(img.pixel(static_cast<int>(p3.x()), static_cast<int>(p3.y()))));
        // Nothing before X = 1.
        QCOMPARE(countLinePixels(img, QRect(g.plot.left(), g.plot.top(),
                                            static_cast<int>(p1.x()) - 2 - g.plot.left(),
                                            g.plot.height())),
                 0);
    }

    // The value 0 maps to the plot's last row, so the line's middle row lies on the axis, its
    // upper row one above, and its lower row falls outside the plot. The X values cover the points
    // as well as the middle of each segment.
    void allZeroLiesFlatOnTheBottomAxis() {
        const Chart chart = chartWith({0, 0, 0});
        const QImage img = chart.image(chartSize);
        const ChartGeometry g = chart.geometry(chartSize);
        for (double x : {1.0, 1.5, 2.0, 2.5, 3.0}) {
            const int px = static_cast<int>(g.map(x, 0).x());
            QVERIFY(isLine(img.pixel(px, g.plot.bottom())));
            QVERIFY(isLine(img.pixel(px, g.plot.bottom() - 1)));
            QVERIFY(!isLine(img.pixel(px, g.plot.bottom() + 1))); // clipped below
        }
    }

    void lineIsClippedAtThePlotArea_data() {
        QTest::addColumn<QList<double>>("values");
        QTest::addColumn<bool>("touchesTop");
        QTest::addColumn<bool>("touchesBottom");
        const double inf = std::numeric_limits<double>::infinity();
        const double nan = std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("a time of 4") << QList<double>{1, 4, 1} << true << false;
        // The whole line lies above the range, so nothing of it may appear. In particular it must
        // not be pressed flat against the top row.
        QTest::newRow("all above") << QList<double>{4, 5, 6} << false << false;
        QTest::newRow("below zero") << QList<double>{1, -1, 1} << false << true;
        QTest::newRow("far off") << QList<double>{1, 1e300, -1e300} << true << true;
        // The distance between these two values is too large for a double and becomes infinite, so
        // clipping has to cope with more than large coordinates.
        const double largest = std::numeric_limits<double>::max();
        QTest::newRow("the ends of the double range")
            << QList<double>{1, largest, -largest} << true << true;
        // No segment here has two finite ends, so no line is drawn, but the chart still has to
        // render with its usual axis.
        QTest::newRow("not finite") << QList<double>{nan, inf, -inf} << false << false;
    }
    void lineIsClippedAtThePlotArea() {
        QFETCH(QList<double>, values);
        QFETCH(bool, touchesTop);
        QFETCH(bool, touchesBottom);
        const Chart chart = chartWith(values);
        const QImage img = chart.image(chartSize);
        const ChartGeometry g = chart.geometry(chartSize);
        QCOMPARE(linePixelsOutside(img, g.plot), 0);
        const QRect topRow(g.plot.left(), g.plot.top(), g.plot.width(), 1);
        const QRect bottomRow(g.plot.left(), g.plot.bottom(), g.plot.width(), 1);
        // Works in both directions: where touchesTop is false, the top row must contain no line
        // pixel.
        QCOMPARE(countLinePixels(img, topRow) > 0, touchesTop);
        if (touchesBottom)
            QVERIFY(countLinePixels(img, bottomRow) > 0);
        // The axis keeps its range whatever the values.
        QCOMPARE(g.leftValues.back(), 3.0);
        QCOMPARE(g.leftTexts.back(), QStringLiteral("3"));
    }

    void titleIsOneRedLineCentredAtTheTop_data() {
        QTest::addColumn<QString>("title");
        QTest::newRow("Russian") << QStringLiteral("Г-фильтр");
        QTest::newRow("Kazakh") << QStringLiteral("П-сүзгі");
        QTest::newRow("line break") << QStringLiteral("Г-фильтр\nвторая строка");
    }
    void titleIsOneRedLineCentredAtTheTop() {
        QFETCH(QString, title);
        Chart chart = chartWith({1, 2, 3});
        chart.setTitle(title);
        // The line break has to be gone from the stored title already. The height check below then
        // confirms that the drawing stays on one line.
        QVERIFY(!chart.title().contains(u'\n'));
        const QImage img = chart.image(chartSize);
        const ChartGeometry g = chart.geometry(chartSize);
        // Starts as a null rectangle, which leaves the other one unchanged when united with it. It
        // grows to the bounding box of all pure red pixels, so blended edge pixels of the letters
        // are not included.
        QRect red;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (img.pixel(x, y) == qRgb(255, 0, 0))
                    red |= QRect(x, y, 1, 1);
        QVERIFY(!red.isEmpty());
        QVERIFY(g.title.contains(red));
        QVERIFY2(red.height() <= 13, qPrintable(QString::number(red.height()))); // one line
        QVERIFY(red.height() >= 8);
        // A few pixels of tolerance, because the visible ink of a text is not exactly centred
        // within its advance width.
        QVERIFY(std::abs(red.center().x() - chartSize.width() / 2) <= 3);
        QVERIFY(red.bottom() < g.backWall.top());
    }

    void eachPointsLabelStandsUnderIt() {
        Chart chart;
        chart.series().add(0, QStringLiteral("0"), blue);
        chart.series().add(1, QStringLiteral("1"), blue);
        chart.series().add(1, QStringLiteral("2"), blue);
        // Leaves the points at X = 0 and X = 2 with the labels "0" and "2". The label positions
        // must therefore follow the points, not a regular numbering of the axis.
        chart.series().remove(1); // no point at X = 1 any more
        const QImage img = chart.image(chartSize);
        const ChartGeometry g = chart.geometry(chartSize);
        const int textHeight = QFontMetrics(Chart::labelFont()).height();
        // Looks for a dark pixel in a window 9 pixels wide and one text height tall, beginning 6
        // pixels below the bottom axis and centred under the given X.
        const auto hasText = [&](double x) {
            const int px = static_cast<int>(g.map(x, 0).x());
            for (int y = g.plot.bottom() + 6; y < g.plot.bottom() + 6 + textHeight; ++y)
                for (int dx = -4; dx <= 4; ++dx)
                    if (qGray(img.pixel(px + dx, y)) < 100)
                        return true;
            return false;
        };
        QVERIFY(hasText(0));
        QVERIFY(!hasText(1));
        QVERIFY(hasText(2));
        QVERIFY(!hasText(3));
    }

    void rendersIntoTinyAndEmptySizes_data() {
        QTest::addColumn<QSize>("size");
        QTest::newRow("empty") << QSize(0, 0);
        QTest::newRow("one pixel") << QSize(1, 1);
        QTest::newRow("narrow") << QSize(20, 428);
        QTest::newRow("flat") << QSize(489, 20);
    }
    void rendersIntoTinyAndEmptySizes() {
        QFETCH(QSize, size);
        const QImage img = chartWith({1, 2, 3}).image(size);
        QVERIFY(!img.isNull());
        // An empty size yields an image of 1 x 1 instead of a null image; the other sizes are kept
        // as they are.
        QCOMPARE(img.size(), size.expandedTo(QSize(1, 1)));
    }

    void bitmapBytes_data() {
        QTest::addColumn<QSize>("size");
        QTest::newRow("chart size") << chartSize;
        QTest::newRow("1 x 1, padded row") << QSize(1, 1);
        QTest::newRow("2 x 3") << QSize(2, 3);
        QTest::newRow("4 x 2, no padding") << QSize(4, 2);
        QTest::newRow("5 x 7") << QSize(5, 7);
    }
    void bitmapBytes() {
        QFETCH(QSize, size);
        const QImage source = pattern(size);
        const QByteArray bytes = bitmapBytesOf(source);
        // Rows in a bitmap file are padded to a multiple of 4 bytes. For a width of 5, 15 bytes
        // become 16, and for a width of 4 the 12 bytes stay as they are. The 5 x 7 picture
        // therefore takes 54 + 16 * 7 = 166 bytes.
        const int stride = (size.width() * 3 + 3) / 4 * 4;
        QCOMPARE(bytes.left(2), QByteArray("BM"));
        QCOMPARE(le32(bytes, 2), quint32(54 + stride * size.height()));
        QCOMPARE(bytes.size(), 54 + stride * size.height());
        // The pixels begin after the 14-byte file header and the 40-byte info header, whose own
        // size is the next field.
        QCOMPARE(le32(bytes, 10), 54u);
        QCOMPARE(le32(bytes, 14), 40u);
        QCOMPARE(le32(bytes, 18), quint32(size.width()));
        QCOMPARE(le32(bytes, 22), quint32(size.height())); // bottom-up
        QCOMPARE(le16(bytes, 28), quint16(24));
        QCOMPARE(le32(bytes, 30), 0u);    // uncompressed
        // The field counts pixels per metre: 96 / 0.0254 is about 3780.
        QCOMPARE(le32(bytes, 38), 3780u); // 96 dots per inch
        QCOMPARE(le32(bytes, 42), 3780u);
        // The last row of the picture comes first in the file, blue-green-red.
        const QRgb bottomLeft = source.pixel(0, size.height() - 1);
        QCOMPARE(quint8(bytes[54]), quint8(qBlue(bottomLeft)));
        QCOMPARE(quint8(bytes[55]), quint8(qGreen(bottomLeft)));
        QCOMPARE(quint8(bytes[56]), quint8(qRed(bottomLeft)));
        // Reading the file back with Qt's own BMP reader checks every pixel, and with it the row
        // order and the padding, which the samples above cannot do.
        QImage back;
        QVERIFY(back.loadFromData(bytes, "BMP"));
        QCOMPARE(back.size(), size);
        QCOMPARE(back.convertToFormat(QImage::Format_RGB32), source);
    }

    void bitmapOfOtherFormatsAndNull() {
        // The result is compared with the indexed picture, not with the pattern it came from, so a
        // colour changed by the conversion to a palette does not matter here.
        QImage indexed = pattern(QSize(3, 3)).convertToFormat(QImage::Format_Indexed8);
        QImage back;
        QVERIFY(back.loadFromData(bitmapBytesOf(indexed), "BMP"));
        QCOMPARE(back.convertToFormat(QImage::Format_RGB32),
                 indexed.convertToFormat(QImage::Format_RGB32));
        QVERIFY(bitmapBytesOf(QImage()).isEmpty());
    }

    void bitmapFileReplacesAnOlderLargerFile() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("G1.bmp"));
        {
            QFile old(path);
            // At 2 MiB the old file is larger than the new one with 628358 bytes, so any rest of
            // it would show in the size check below. The block closes the file before it is
            // replaced.
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write(QByteArray(2 * 1024 * 1024, 'x'));
        }
        const QImage img = chartWith({1, 2, 3}).image(chartSize);
        saveBitmapFile(path, img);
        QCOMPARE(QFileInfo(path).size(), qint64(54 + 1468 * 428));
        QCOMPARE(QImage(path, "BMP").convertToFormat(QImage::Format_RGB32), img);
        // The folder must hold this one file and nothing else, such as a temporary file left over
        // from saving.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"G1.bmp"});
    }

    void bitmapFileThatCannotBeCreatedFailsAndLeavesNothing() {
        QTemporaryDir dir;
        // This folder is never created, so the file cannot be created in it either. Saving must
        // report that and not create the folder itself, which is checked at the end.
        const QString folder = dir.filePath(QStringLiteral("missing"));
        const QString path = QDir(folder).filePath(QStringLiteral("G1.bmp"));
        try {
            saveBitmapFile(path, pattern(QSize(4, 4)));
            // Reached only when saveBitmapFile() returns normally; without it the test would pass
            // although nothing was thrown.
            QFAIL("no failure");
        } catch (const Failure& e) {
            QVERIFY2(e.message().startsWith(QStringLiteral("Cannot create file")),
                     qPrintable(e.message()));
            QVERIFY(e.message().contains(QDir::toNativeSeparators(path)));
        }
        QVERIFY(!QFileInfo::exists(folder));
        QVERIFY(QDir(dir.path()).isEmpty());
    }
};

// Creates the application object before the tests run, which the fonts and the text drawing need.
// The .moc file is included below because the class with Q_OBJECT is defined in a source file and
// not in a header.
QTEST_MAIN(TestChart)
#include "tst_chart.moc"
