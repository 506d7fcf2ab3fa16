// The common look: gradient rows, the flat button's looks and mouse rules, the text field's keys;
// the window trace.
#include "support/dialogrecorder.h"
#include "widgets/bevel.h"
#include "widgets/flatbutton.h"
#include "widgets/focustarget.h"
#include "widgets/gradientbackground.h"
#include "widgets/label.h"
#include "widgets/look.h"
#include "widgets/panel.h"
#include "widgets/picture.h"
#include "widgets/screen.h"
#include "widgets/textfield.h"
#include "widgets/windowtrace.h"

#include <QApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QtTest>

#include <cmath>

using namespace vlr16;

namespace {

// The button at 100 %, in an image of exactly its own size. The other tests use it as the
// reference drawing and to look for colours.
QImage renderLook(const FlatButton& b, FlatButton::Look look) {
    QImage img(b.size(), QImage::Format_ARGB32);
    // A new QImage holds undefined memory, so it is cleared first. Afterwards alpha 0 means that
    // nothing was painted there, which the corner and edge checks rely on.
    img.fill(Qt::transparent);
    QPainter p(&img);
    b.paintLook(p, look);
    return img;
}

// The button drawn at a device pixel ratio, `margin` logical pixels from the image's corner.
QImage renderAtRatio(const FlatButton& b, FlatButton::Look look, double ratio, int margin = 0) {
    const QSize logical = b.size() + QSize(2 * margin, 2 * margin);
    // The sizes are rounded up so that a fractional last pixel still has room: a 41 x 30 button at
    // 1.25 needs 51.25 x 37.5 and gets 52 x 38.
    QImage img(int(std::ceil(logical.width() * ratio)), int(std::ceil(logical.height() * ratio)),
               QImage::Format_ARGB32);
    // Set before the painter is opened, because the painter takes its scale from the image. After
    // that, paintLook and the translation below work in logical pixels.
    img.setDevicePixelRatio(ratio);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.translate(margin, margin);
    b.paintLook(p, look);
    return img;
}

// The device pixels of logical pixel k at a ratio: from round(k * ratio) up to, not
// including, round((k + 1) * ratio).
std::pair<int, int> deviceSpan(int k, double ratio) {
    // The end of one span is the start of the next, so spans neither overlap nor leave a gap. At
    // 1.25, pixel 1 runs from round(1.25) = 1 to round(2.5) = 3 and pixel 3 from round(3.75) = 4
    // to 5, so widths differ between neighbours.
    return {int(std::lround(k * ratio)), int(std::lround((k + 1) * ratio))};
}

// Delivers the event straight to the widget and returns once it is handled, so a test can read the
// result on its next line. The widget need not be shown, and pos may lie outside it, as when the
// mouse has moved off with the button held.
void sendMouse(QWidget* w, QEvent::Type type, QPoint pos, Qt::MouseButtons buttons) {
    QMouseEvent e(type, pos, w->mapToGlobal(pos), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

} // namespace

// Qt Test runs the private slots as tests and calls a slot named with _data first to get the rows
// of its table. The class has no fields: the tests build their own widgets, so they do not depend
// on each other's order.
class TestComponents : public QObject {
    Q_OBJECT
private slots:
    // The expected reds fit row * 255 / (height - 1) in whole numbers: 116 * 255 / 232 gives 127,
    // and 863 * 255 / 864 gives 254. The divisor is height - 1, so that the bottom row reaches the
    // full 255.
    void gradientRows_data() {
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("red");
        QTest::newRow("top") << 233 << 0 << 0;
        QTest::newRow("middle") << 233 << 116 << 127;
        QTest::newRow("bottom") << 233 << 232 << 255;
        QTest::newRow("tall screen, one row below top") << 865 << 1 << 0;
        QTest::newRow("tall screen, near bottom") << 865 << 863 << 254;
    }
    // Green stays at 255 and blue at 0 while red grows downwards, from green at the top to yellow
    // at the bottom.
    void gradientRows() {
        QFETCH(int, height);
        QFETCH(int, row);
        QFETCH(int, red);
        QWidget parent;
        GradientBackground g(&parent);
        g.resize(7, height);
        QImage img(g.size(), QImage::Format_RGB32);
        g.render(&img);
        // The left, middle and right columns of the 7 pixel width must agree, so the colour may
        // change from row to row but not along a row.
        for (int x : {0, 3, 6})
            QCOMPARE(img.pixelColor(x, row), QColor(red, 255, 0));
    }

    // The looks at 100, 125, 150 and 200 %: each of the button's pixels is a whole block of
    // device pixels in its colour, so the outline is closed on all four sides, the inner line
    // and the ramps have no gaps, and the rounded corners stay transparent.
    void buttonLooks_data() {
        QTest::addColumn<double>("ratio");
        QTest::addColumn<int>("look");
        QTest::addColumn<QColor>("middle"); // where the ramps meet: band 1 of the lower ramp
        QTest::addColumn<QColor>("innerLine");
        QWidget w;
        // The face is read from the palette instead of being written as numbers, because it
        // depends on the style and platform the tests run with.
        const QColor face = w.palette().color(QPalette::Button);
        // Band 1 covers band 0 in a ramp shorter than 31 rows: face + (light - face) / 31.
        auto band1 = [](QColor f, QColor l) {
            // The division is in whole numbers and drops the fraction, channel by channel. From
            // green (0, 255, 0) to yellow, red becomes 255 / 31 = 8 while the other two stay.
            return QColor(f.red() + (l.red() - f.red()) / 31,
                          f.green() + (l.green() - f.green()) / 31,
                          f.blue() + (l.blue() - f.blue()) / 31);
        };
        const QColor yellow(255, 255, 0);
        // These ratios are exact in binary, so int(ratio * 100) gives 125 for 1.25 and not a
        // number one too small.
        for (double ratio : {1.0, 1.25, 1.5, 2.0}) {
            const int percent = int(ratio * 100);
            QTest::addRow("%d %%, normal", percent)
                << ratio << int(FlatButton::Look::Normal) << band1(face, yellow) << face;
            // (8, 255, 0) is what band1 gives for a green face and yellow light, written out.
            QTest::addRow("%d %%, hot", percent)
                << ratio << int(FlatButton::Look::Hot) << QColor(8, 255, 0) << QColor(0, 255, 0);
            // Pressed has full yellow where the ramps meet, not a mixed band. Its inner line has
            // the same blue as the outline, so for this look the two are not told apart by colour.
            QTest::addRow("%d %%, pressed", percent)
                << ratio << int(FlatButton::Look::Pressed) << yellow << QColor(0, 0, 255);
            // Disabled expects the same ramp and inner line as normal. What sets it apart is the
            // caption's colour, tested in disabledButtonIsGreyAndDeaf.
            QTest::addRow("%d %%, disabled", percent)
                << ratio << int(FlatButton::Look::Disabled) << band1(face, yellow) << face;
        }
    }
    // Takes one look at one ratio and checks chosen logical pixels as whole blocks of device
    // pixels, then compares the ramps with the 100 % drawing, then searches two lines across the
    // button for holes.
    void buttonLooks() {
        QFETCH(double, ratio);
        QFETCH(int, look);
        QFETCH(QColor, middle);
        QFETCH(QColor, innerLine);
        QWidget parent;
        // An arrow button is 41 x 30, so its last column is 40 and its last row 29, which the
        // coordinates below count on. No glyph is set, because it would cover the ramps.
        FlatButton b(&parent, QStringLiteral("backButton"), FlatButton::Kind::Arrow, {0, 0});
        const auto l = FlatButton::Look(look);
        const QImage img = renderAtRatio(b, l, ratio);
        // Every device pixel of the button's pixel at x, y.
        const auto block = [&](int x, int y, const std::function<bool(QColor)>& test) {
            // With ratios of 1 and more a span holds at least one device pixel, so the loops below
            // cannot pass by having nothing to test.
            const auto [x0, x1] = deviceSpan(x, ratio);
            const auto [y0, y1] = deviceSpan(y, ratio);
            for (int dy = y0; dy < y1; ++dy)
                for (int dx = x0; dx < x1; ++dx)
                    if (!test(img.pixelColor(dx, dy)))
                        return false;
            return true;
        };
        // Makes a test for one colour. The colour is captured by value, since the parameter is
        // gone when the returned function runs. QColor compares alpha too, so a half-transparent
        // pixel of the right hue fails.
        const auto is = [](QColor expected) { return [=](QColor c) { return c == expected; }; };
        const auto transparent = [](QColor c) { return c.alpha() == 0; };
        const QColor blue(0, 0, 255);
        // The row where the ramps meet: 30 / 4 is 7 in whole numbers, and the pressed look is
        // drawn one row lower, at 8. At 150 % row 7 is device row 11 alone, from round(10.5) up to
        // round(12).
        const int meet = 30 / 4 + (l == FlatButton::Look::Pressed ? 1 : 0);
        QVERIFY(block(3, meet, is(middle)));
        QVERIFY(block(20, meet, is(middle)));
        // The inner line lies one pixel inside the outline: column 1 on the left, column 39 on the
        // right, row 28 at the bottom and row 1 at the top.
        QVERIFY(block(1, 15, is(innerLine)));
        QVERIFY(block(39, 15, is(innerLine)));
        QVERIFY(block(3, 28, is(innerLine)));
        QVERIFY(block(20, 1, is(innerLine)));
        QVERIFY(block(20, 0, is(blue))); // outline, on all four sides
        QVERIFY(block(20, 29, is(blue)));
        QVERIFY(block(0, 15, is(blue)));
        QVERIFY(block(40, 15, is(blue)));
        QVERIFY(block(0, 0, transparent)); // rounded, transparent corners
        QVERIFY(block(40, 29, transparent));
        QVERIFY(block(40, 0, transparent));
        QVERIFY(block(0, 29, transparent));
        // The ramps: the same bands as at 100 %, whole.
        const QImage one = renderLook(b, l);
        // This compares with the 100 % drawing and so shows that scaling changes nothing; the
        // colours themselves are settled by the checks above. The rows lie between the inner lines
        // at 1 and 28.
        for (int y : {2, 4, 6, 10, 20, 27})
            QVERIFY2(block(10, y, is(one.pixelColor(10, y))), qPrintable(QString::number(y)));
        // No device pixel between the outline's edges is left empty, across and down.
        const int midX = deviceSpan(20, ratio).first;
        const int midY = deviceSpan(15, ratio).first;
        // The loop ends at the button's own edge, not the image's. At 1.25 the image is 52 wide,
        // but column 40 ends at round(51.25) = 51, so the last image column is rightly empty. The
        // same holds for the loop across.
        for (int y = 0; y < deviceSpan(29, ratio).second; ++y)
            QCOMPARE(img.pixelColor(midX, y).alpha(), 255);
        for (int x = 0; x < deviceSpan(40, ratio).second; ++x)
            QCOMPARE(img.pixelColor(x, midY).alpha(), 255);
    }

    // At any ratio the glyph stays inside its button's outline and nothing is drawn outside
    // the button (the exit glyph is larger than its button).
    void glyphStaysInsideTheButtonAtDeviceRatios_data() {
        QTest::addColumn<double>("ratio");
        for (double ratio : {1.0, 1.25, 1.5, 2.0})
            QTest::addRow("%d %%", int(ratio * 100)) << ratio;
    }
    void glyphStaysInsideTheButtonAtDeviceRatios() {
        QFETCH(double, ratio);
        QWidget parent;
        // A corner button is 25 x 23, hence the last column 24 and last row 22 used below.
        FlatButton b(&parent, QStringLiteral("closeButton"), FlatButton::Kind::Corner, {0, 0});
        b.setGlyph(Art::Exit);
        // The empty border gives a glyph that spills over the edge somewhere to show; without it
        // the image's own edge would cut the glyph and hide the fault.
        const int margin = 5;
        const QImage img = renderAtRatio(b, FlatButton::Look::Normal, ratio, margin);
        // Both the left and the top edge start at the margin. The right and bottom edges below are
        // exclusive, the first device pixel past the button. At 1.25 the button covers columns 6
        // to 37 and rows 6 to 34.
        const auto [left, x1] = deviceSpan(margin, ratio);
        const auto [top, y1] = deviceSpan(margin, ratio);
        const int right = deviceSpan(margin + 24, ratio).second;
        const int bottom = deviceSpan(margin + 22, ratio).second;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (x < left || x >= right || y < top || y >= bottom)
                    QVERIFY2(img.pixelColor(x, y).alpha() == 0,
                             qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
        if (ratio == 1.0)
            return; // at 100 % the glyph's lowest row lies on the bottom outline, as it always has
        const QColor blue(0, 0, 255);
        // Four pixels are left out at either end, because the corners are rounded and the outline
        // does not reach into them.
        for (int x = 4; x <= 20; ++x) { // the outline along the top and bottom, uncovered
            const int dx = deviceSpan(margin + x, ratio).first;
            QCOMPARE(img.pixelColor(dx, top), blue);
            QCOMPARE(img.pixelColor(dx, bottom - 1), blue);
        }
        for (int y = 4; y <= 18; ++y) { // and along the sides
            const int dy = deviceSpan(margin + y, ratio).first;
            QCOMPARE(img.pixelColor(left, dy), blue);
            QCOMPARE(img.pixelColor(right - 1, dy), blue);
        }
    }

    // A picture at a size and scale the build rendered is that rendering; at any other it is
    // the large rendering scaled down, still the whole picture (the Russian flag's three bands).
    void picturesComeFromTheBuildsRenderings_data() {
        // The rendered column says whether a picture made for exactly this size and ratio is
        // expected. 175 % and the 50 x 30 size have none and go through the scaling, so both ways
        // of getting a picture are covered.
        QTest::addColumn<QSize>("size");
        QTest::addColumn<double>("ratio");
        QTest::addColumn<bool>("rendered");
        QTest::newRow("start screen, 100 %") << QSize(193, 113) << 1.0 << true;
        QTest::newRow("start screen, 125 %") << QSize(193, 113) << 1.25 << true;
        QTest::newRow("start screen, 150 %") << QSize(193, 113) << 1.5 << true;
        QTest::newRow("start screen, 200 %") << QSize(193, 113) << 2.0 << true;
        QTest::newRow("start screen, 175 %") << QSize(193, 113) << 1.75 << false;
        QTest::newRow("other size") << QSize(50, 30) << 1.0 << false;
        QTest::newRow("other size, 300 %") << QSize(50, 30) << 3.0 << false;
    }
    void picturesComeFromTheBuildsRenderings() {
        QFETCH(QSize, size);
        QFETCH(double, ratio);
        QFETCH(bool, rendered);
        QCOMPARE(isArtRenderedAt(Art::FlagRussia, size, ratio), rendered);
        const QPixmap pixmap = renderArt(Art::FlagRussia, size, ratio);
        // QSize times a ratio rounds to the nearest whole pixel: 193 x 113 at 1.25 is 241.25 x
        // 141.25 and becomes 241 x 141, and at 1.75 it becomes 338 x 198.
        QCOMPARE(pixmap.size(), size * ratio);
        QCOMPARE(pixmap.devicePixelRatio(), ratio);
        QImage image = pixmap.toImage();
        image.setDevicePixelRatio(1.0);
        // Both sides are brought to one format first, because QImage counts images of different
        // formats as unequal even when their pixels look the same.
        if (rendered)
            QCOMPARE(image.convertToFormat(QImage::Format_ARGB32),
                     QImage(artResource(Art::FlagRussia, size, ratio))
                         .convertToFormat(QImage::Format_ARGB32));
        // Samples the middle of each band, well away from the borders, where scaling blends two
        // colours. A picture 30 high has bands of 10 and is read at rows 5, 15 and 25. A cropped
        // picture would miss one of the colours.
        const int x = image.width() / 2;
        const int band = image.height() / 3;
        QCOMPARE(image.pixelColor(x, band / 2), QColor(0xFF, 0xFF, 0xFF));
        QCOMPARE(image.pixelColor(x, band + band / 2), QColor(0x00, 0x39, 0xA6));
        QCOMPARE(image.pixelColor(x, 2 * band + band / 2), QColor(0xD5, 0x2B, 0x1E));
    }

    void glyphPlacement_data() {
        QTest::addColumn<QSize>("button");
        QTest::addColumn<QSize>("glyph");
        QTest::addColumn<bool>("pressed");
        QTest::addColumn<QPoint>("origin");
        // The origins fit half the difference between button and glyph: (41 - 32) / 2 = 4 across
        // and (30 - 32) / 2 = -1 down, so one row is lost at the top and one at the bottom.
        QTest::newRow("arrow cut at top and bottom")
            << QSize(41, 30) << QSize(32, 32) << false << QPoint(4, -1);
        // Pressing moves the glyph one pixel right and one down, from (4, -1) to (5, 0).
        QTest::newRow("arrow pressed") << QSize(41, 30) << QSize(32, 32) << true << QPoint(5, 0);
        // (23 - 24) / 2 is 0, since whole-number division rounds towards zero. The glyph therefore
        // starts at row 0 and the row it has too many falls off at the bottom; rounding down would
        // give -1 and cut the top instead.
        QTest::newRow("exit loses its bottom row")
            << QSize(25, 23) << QSize(24, 24) << false << QPoint(0, 0);
        QTest::newRow("about") << QSize(25, 23) << QSize(20, 20) << false << QPoint(2, 1);
    }
    void glyphPlacement() {
        QFETCH(QSize, button);
        QFETCH(QSize, glyph);
        QFETCH(bool, pressed);
        QFETCH(QPoint, origin);
        QCOMPARE(FlatButton::glyphOrigin(button, glyph, pressed), origin);
    }

    // With the button moved to (5, 5) its rows are 5 to 34. A 32 pixel glyph placed as in the
    // table above would reach rows 4 and 35, exactly the two rows looked at here.
    void glyphIsCutAtTheButtonEdges() {
        QWidget parent;
        FlatButton b(&parent, QStringLiteral("backButton"), FlatButton::Kind::Arrow, {0, 0});
        b.setGlyph(Art::BackArrow);
        // Drawing into a larger image shows nothing outside the button's own area.
        QImage img(60, 50, QImage::Format_ARGB32);
        img.fill(Qt::transparent);
        {
            // The inner block closes the painter before the image is read.
            QPainter p(&img);
            p.translate(5, 5);
            b.paintLook(p, FlatButton::Look::Normal);
        }
        for (int x = 0; x < 60; ++x) {
            QCOMPARE(img.pixelColor(x, 4).alpha(), 0);
            QCOMPARE(img.pixelColor(x, 35).alpha(), 0);
        }
    }

    // The caption is cut to the longest beginning that fits, with nothing such as dots added. For
    // a width of 200 the text may take 192 pixels, 8 fewer.
    void longCaptionIsShortenedAtItsEnd() {
        const QFontMetrics fm(headerFont(19));
        const QString caption = QStringLiteral("Жасалынған зертханалық жұмыс туралы есеп-беру");
        const QString fitted = FlatButton::fittedCaption(fm, caption, 200);
        QVERIFY(caption.startsWith(fitted));
        QVERIFY(fm.horizontalAdvance(fitted) <= 192);
        // One more character must be too wide, which shows that no more was cut than needed. It
        // also fails if nothing was cut, because left() then returns the whole caption.
        QVERIFY(fm.horizontalAdvance(caption.left(fitted.size() + 1)) > 192);
        // A caption that already fits comes back unchanged.
        QCOMPARE(FlatButton::fittedCaption(fm, QStringLiteral("Топ"), 473), QStringLiteral("Топ"));
    }

    void releaseInsideRunsTheActionOnce() {
        QWidget parent;
        FlatButton b(&parent, QStringLiteral("nextButton"), FlatButton::Kind::Arrow, {0, 0});
        int runs = 0;
        FlatButton::Look during = FlatButton::Look::Normal;
        // The action notes the look at the moment it runs, since the button has left the pressed
        // look again by the time the release returns.
        b.setAction([&] {
            ++runs;
            during = b.look();
        });
        sendMouse(&b, QEvent::MouseButtonPress, {10, 10}, Qt::LeftButton);
        QCOMPARE(b.look(), FlatButton::Look::Pressed);
        // The buttons argument is the state after the event, so it is empty for a release. The
        // action runs inside this call.
        sendMouse(&b, QEvent::MouseButtonRelease, {10, 10}, Qt::NoButton);
        QCOMPARE(runs, 1);
        QCOMPARE(during, FlatButton::Look::Pressed);
        // Asks just that Pressed has ended and leaves open whether Normal or Hot follows, as the
        // pointer is still over the button.
        QVERIFY(b.look() != FlatButton::Look::Pressed);
    }

    void pressMoveOffReleaseRunsNothing() {
        QWidget parent;
        FlatButton b(&parent, QStringLiteral("nextButton"), FlatButton::Kind::Arrow, {0, 0});
        int runs = 0;
        b.setAction([&] { ++runs; });
        sendMouse(&b, QEvent::MouseButtonPress, {10, 10}, Qt::LeftButton);
        // (100, 100) is well outside the 41 x 30 button. The left button is still held, so the
        // press is not over yet.
        sendMouse(&b, QEvent::MouseMove, {100, 100}, Qt::LeftButton);
        QCOMPARE(b.look(), FlatButton::Look::Pressed); // stays pressed until the release
        sendMouse(&b, QEvent::MouseButtonRelease, {100, 100}, Qt::NoButton);
        QCOMPARE(runs, 0);
        QCOMPARE(b.look(), FlatButton::Look::Normal);
    }

    // The same click is made twice, first with the button disabled and then enabled. The second
    // one proves that the place is right, so the first was ignored because of the state and not
    // because it missed.
    void disabledButtonIsGreyAndDeaf() {
        QWidget parent;
        FlatButton b(&parent, QStringLiteral("practicalButton"), FlatButton::Kind::Menu, {0, 0});
        b.setCaption(QStringLiteral("Практическая часть лабораторной работы"));
        int runs = 0;
        b.setAction([&] { ++runs; });
        b.setEnabled(false);
        QTest::mouseClick(&b, Qt::LeftButton, {}, {100, 17});
        QCOMPARE(runs, 0);
        QCOMPARE(b.look(), FlatButton::Look::Disabled);
        const QImage img = renderLook(b, FlatButton::Look::Disabled);
        bool grey = false;
        bool red = false;
        // Looks for at least one pixel in exact grey and for none near red. The red test has a
        // tolerance because smoothed letter edges are mixed with the face and would slip past an
        // exact comparison.
        for (int x = 0; x < img.width(); ++x)
            for (int y = 5; y < 30; ++y) {
                const QColor c = img.pixelColor(x, y);
                grey = grey || c == QColor(128, 128, 128);
                red = red || (c.red() > 200 && c.green() < 60 && c.blue() < 60);
            }
        QVERIFY(grey);
        QVERIFY(!red);
        b.setEnabled(true);
        QTest::mouseClick(&b, Qt::LeftButton, {}, {100, 17});
        QCOMPARE(runs, 1);
    }

    // An action may throw. Qt does not support exceptions passing through its event handling, so
    // the Failure has to be caught before the click returns, and its message ends up in an error
    // box, recorded here.
    void failingActionReachesTheErrorBox() {
        testing::DialogRecorder dialogs;
        QWidget parent;
        FlatButton b(&parent, QStringLiteral("backButton"), FlatButton::Kind::Arrow, {0, 0});
        bool after = false;
        b.setAction([&] {
            throw Failure(QStringLiteral("Cannot create file \"/x/G1.bmp\". Permission denied"));
            after = true;
        });
        QTest::mouseClick(&b, Qt::LeftButton, {}, {10, 10});
        // There is exactly one box, and its text has gained a full stop: the thrown message ends
        // in "denied" without one.
        QCOMPARE(dialogs.errors, QStringList{QStringLiteral(
                                     "Cannot create file \"/x/G1.bmp\". Permission denied.")});
        QVERIFY(!after);
    }

    void textFieldKeys() {
        QWidget window;
        TextField a(&window, QStringLiteral("firstField"), {0, 0, 100, 21});
        TextField b(&window, QStringLiteral("secondField"), {0, 30, 100, 21});
        QList<int> seen;
        // The handler gets the character by reference before the field uses it, and may change it.
        // Setting it to 0 swallows the key, as is done here with Return (13).
        a.setKeyPressHandler([&](QChar& c) {
            seen << c.unicode();
            if (c == QChar(13))
                c = QChar(0);
        });
        window.show();
        // A widget has the keyboard focus only while its window is active, so the hasFocus checks
        // below need this wait.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        a.setFocus();
        QTest::keyClicks(&a, QStringLiteral("ab"));
        QTest::keyClick(&a, Qt::Key_Return);
        QTest::keyClick(&a, Qt::Key_Escape);
        // Return and Escape reach the handler as the characters 13 and 27, in the order typed, yet
        // neither leaves anything in the text.
        QCOMPARE(seen, (QList<int>{'a', 'b', 13, 27}));
        QCOMPARE(a.text(), QStringLiteral("ab"));
        QVERIFY(a.hasFocus());

        QTest::keyClick(&a, Qt::Key_Tab);
        QCOMPARE(seen.size(), 4); // Tab never reaches the handler
        QVERIFY(b.hasFocus());
        // Set while the second field already has the focus. The selection is checked after the
        // focus has gone away and come back.
        b.setText(QStringLiteral("old"));
        QTest::keyClick(&b, Qt::Key_Backtab, Qt::ShiftModifier);
        QVERIFY(a.hasFocus());
        QCOMPARE(a.selectedText(), QStringLiteral("ab")); // whole text selected on focus
        QTest::keyClick(&a, Qt::Key_Tab);
        QCOMPARE(b.selectedText(), QStringLiteral("old"));
        QTest::keyClicks(&b, QStringLiteral("n"));
        QCOMPARE(b.text(), QStringLiteral("n")); // typing replaces it
    }

    // The focus coming back with the window or after a context menu keeps what was typed
    // and where the caret was; only the focus moving in from another control selects all.
    void selectAllOnlyWhenTheFocusComesFromAnotherControl_data() {
        // A field remembers how it lost the focus, so the rows give both reasons: outReason for
        // the loss and reason for the return.
        QTest::addColumn<int>("outReason");
        QTest::addColumn<int>("reason");
        QTest::addColumn<bool>("selectsAll");
        QTest::newRow("window re-activated")
            << int(Qt::ActiveWindowFocusReason) << int(Qt::ActiveWindowFocusReason) << false;
        QTest::newRow("context menu closed")
            << int(Qt::PopupFocusReason) << int(Qt::PopupFocusReason) << false;
        QTest::newRow("Tab") << int(Qt::TabFocusReason) << int(Qt::TabFocusReason) << true;
        QTest::newRow("Shift+Tab")
            << int(Qt::BacktabFocusReason) << int(Qt::BacktabFocusReason) << true;
        QTest::newRow("the program moves it")
            << int(Qt::OtherFocusReason) << int(Qt::OtherFocusReason) << true;
        // The deciding row: the focus comes back with the window, but it had not been lost that
        // way. Looking at the incoming reason alone would take this for a re-activated window and
        // select nothing.
        QTest::newRow("given by the program while the window was inactive")
            << int(Qt::OtherFocusReason) << int(Qt::ActiveWindowFocusReason) << true;
    }
    void selectAllOnlyWhenTheFocusComesFromAnotherControl() {
        QFETCH(int, outReason);
        QFETCH(int, reason);
        QFETCH(bool, selectsAll);
        QWidget window;
        TextField a(&window, QStringLiteral("firstField"), {0, 0, 100, 21});
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        a.setFocus();
        QTest::keyClicks(&a, QStringLiteral("abc"));
        // Puts the caret between b and c with nothing selected. A letter typed later then shows
        // both things at once: "abxc" if text and caret were kept, "x" if everything was selected
        // and replaced.
        QTest::keyClick(&a, Qt::Key_Left);
        QVERIFY(!a.hasSelectedText());

        // The events are made by hand and sent directly, so the reasons are exactly those of the
        // row. The real focus does not move, and the keys typed afterwards still reach the field.
        QFocusEvent out(QEvent::FocusOut, Qt::FocusReason(outReason));
        QApplication::sendEvent(&a, &out);
        QFocusEvent in(QEvent::FocusIn, Qt::FocusReason(reason));
        QApplication::sendEvent(&a, &in);
        QCOMPARE(a.selectedText(), selectsAll ? QStringLiteral("abc") : QString());
        QTest::keyClicks(&a, QStringLiteral("x"));
        QCOMPARE(a.text(), selectsAll ? QStringLiteral("x") : QStringLiteral("abxc"));
    }

    // A click on a banner, or on the focus target over it, leaves the focus in the field being
    // typed in; the program can give the target the focus, and Tab from it goes where Tab from
    // the control it follows would.
    void bannerClickKeepsTheFocus() {
        QWidget window;
        TextField field(&window, QStringLiteral("firstField"), {0, 40, 100, 21});
        TextField last(&window, QStringLiteral("lastField"), {0, 70, 100, 21});
        Panel banner(&window, QStringLiteral("bannerPanel"), {0, 0, 200, 25});
        // Made after both fields, so by creation order it would come last in the tab chain;
        // followInTabOrder places it behind the first field instead.
        FocusTarget target(&window);
        target.setGeometry(banner.geometry());
        target.followInTabOrder(&field);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QCOMPARE(window.childAt(50, 10), &banner); // the click passes through the target
        field.setFocus();
        QTest::keyClicks(&field, QStringLiteral("12"));
        QTest::mouseClick(&window, Qt::LeftButton, {}, {50, 10});
        QCOMPARE(QApplication::focusWidget(), &field);
        QTest::keyClicks(&field, QStringLiteral("3"));
        QCOMPARE(field.text(), QStringLiteral("123"));
        // The NoFocus policy keeps clicks and Tab from giving either widget the focus. It does not
        // stop setFocus, which is how the target gets it further down.
        QCOMPARE(banner.focusPolicy(), Qt::NoFocus);
        QCOMPARE(target.focusPolicy(), Qt::NoFocus);
        QTest::keyClick(&field, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), &last); // no tab stop
        target.setFocus(Qt::OtherFocusReason);
        QCOMPARE(QApplication::focusWidget(), &target);
        QTest::keyClick(&target, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), &last);
        target.setFocus(Qt::OtherFocusReason);
        // Going backwards from the target leads to the field it follows, so the target sits
        // between the two fields in both directions.
        QTest::keyClick(&target, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), &field);
    }

    void captionKeepsItsLeftTopEdge() {
        QWidget parent;
        Label l(&parent, QStringLiteral("titleLabel"), {16, 8}, 19, colours::blue,
                QStringLiteral("ВИРТУАЛЬНЫЕ ЛАБОРАТОРНЫЕ РАБОТЫ"));
        // Kept before the caption changes, to show that the box shrinks with the shorter text.
        const int wide = l.width();
        QCOMPARE(l.height(), 22);
        l.setCaption(QStringLiteral("Топ"));
        QCOMPARE(l.pos(), QPoint(16, 8));
        QVERIFY(l.width() < wide);
        // The width is the text's advance rounded up, so that the last fraction of a pixel is not
        // cut off.
        QCOMPARE(
            l.width(),
            int(std::ceil(QFontMetricsF(headerFont(19)).horizontalAdvance(QStringLiteral("Топ")))));
        Label big(&parent, QStringLiteral("letterLabel"), {0, 0}, 21, colours::red,
                  QStringLiteral("Я"));
        QCOMPARE(big.height(), 24);
    }

    // A label is a caption or a text by the property the form sets: a caption's box follows
    // it and its height, on one line; a text wraps in the form's box, which stays. A caption
    // is drawn on its baseline from the left edge, a text as QLabel draws it.
    void labelKinds_data() {
        // The first column is the name of the property that receives the words, since that choice
        // alone makes the label a caption or a text.
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<bool>("wrap");
        QTest::newRow("caption") << QByteArray("caption") << false;
        QTest::newRow("text") << QByteArray("text") << true;
        QTest::newRow("text on one line") << QByteArray("text") << false;
    }
    void labelKinds() {
        QFETCH(QByteArray, property);
        QFETCH(bool, wrap);
        const bool caption = property == "caption";
        const QString words = QStringLiteral("Время разряда конденсатора до Uдоп");
        const QRect formBox(10, 20, 120, 60);
        QWidget parent;
        Label l(&parent);
        l.setGeometry(formBox);
        // Set before the words, and for texts only; a caption is expected to report no wrapping
        // without being told.
        if (!caption)
            QVERIFY(l.setProperty("wordWrap", wrap));
        QVERIFY(l.setProperty(property.constData(), words));
        // Set after the words on purpose: a caption must measure itself again for the new height,
        // not just when its words change.
        QVERIFY(l.setProperty("pixelHeight", 18));
        QVERIFY(l.setProperty("colour", colours::red));
        QCOMPARE(l.isCaption(), caption);
        QCOMPARE(l.wordWrap(), wrap);
        const QFontMetricsF fm(headerFont(18));
        // The box a caption should have at height 18: the form's top left corner, with the width
        // and height of the line rounded up. The form's own 120 x 60 is then given up.
        const QRect fitted(formBox.topLeft(), QSize(int(std::ceil(fm.horizontalAdvance(words))),
                                                    int(std::ceil(fm.ascent() + fm.descent()))));
        QCOMPARE(l.geometry(), caption ? fitted : formBox);
        // A smaller font makes a caption's box lower than the one measured at 18. A text keeps its
        // 60 pixels, more than that line's height, so the comparison below is false for it.
        l.setPixelHeight(14);
        QCOMPARE(l.geometry().topLeft(), formBox.topLeft());
        QCOMPARE(l.height() < fitted.height(), caption);

        // Passing DrawChildren alone leaves out the window background, so the image holds just
        // what the widget itself paints on transparent ground and can be compared with text drawn
        // by hand.
        const auto drawn = [](QWidget& w) {
            QImage image(w.size(), QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            w.render(&image, {}, {}, QWidget::DrawChildren);
            return image;
        };
        QImage expected(l.size(), QImage::Format_ARGB32_Premultiplied);
        expected.fill(Qt::transparent);
        // The expected picture is built without Label: for a caption by drawing the words at x = 0
        // with the font's ascent as the baseline, for a text by a plain QLabel with the same box,
        // font, colour, wrapping and alignment.
        if (caption) {
            QPainter p(&expected);
            p.setRenderHint(QPainter::TextAntialiasing);
            p.setFont(headerFont(14));
            p.setPen(colours::red);
            p.drawText(0, QFontMetrics(headerFont(14)).ascent(), words);
        } else {
            QLabel plain(words, &parent);
            plain.setGeometry(l.geometry());
            plain.setFont(headerFont(14));
            QPalette pal = plain.palette();
            pal.setColor(QPalette::WindowText, colours::red);
            plain.setPalette(pal);
            plain.setWordWrap(wrap);
            plain.setAlignment(Qt::AlignLeft | Qt::AlignTop);
            expected = drawn(plain);
        }
        QCOMPARE(drawn(l), expected);
    }

    // A label is set a pixel smaller at a time until it fits, never below the smallest height,
    // and is asked at each height it takes.
    void shrinkToFitStopsAtTheFirstFittingHeight_data() {
        QTest::addColumn<int>("designed");
        QTest::addColumn<int>("fitsFrom"); // the largest height that fits
        QTest::addColumn<int>("expected");
        QTest::addColumn<QList<int>>("asked");
        QTest::newRow("fits as designed") << 20 << 20 << 20 << QList<int>{20};
        QTest::newRow("fits smaller") << 20 << 17 << 17 << QList<int>{20, 19, 18, 17};
        // At 14 and 13 the label is asked and does not fit, and then it is set to the smallest
        // height, 12, without being asked again, as nothing smaller could follow. The "never fits"
        // row therefore asks the same questions and ends the same way.
        QTest::newRow("fits only at the smallest") << 14 << 12 << 12 << QList<int>{14, 13};
        QTest::newRow("never fits") << 14 << 0 << 12 << QList<int>{14, 13};
        // A label designed below the limit is left as it is: it is not asked about and not raised
        // to 12.
        QTest::newRow("designed below the smallest") << 10 << 0 << 10 << QList<int>{};
    }
    void shrinkToFitStopsAtTheFirstFittingHeight() {
        QFETCH(int, designed);
        QFETCH(int, fitsFrom);
        QFETCH(int, expected);
        QFETCH(QList<int>, asked);
        QWidget parent;
        Label l(&parent, QStringLiteral("caption"), {4, 6}, designed, colours::blue,
                QStringLiteral("Фамилия"));
        QList<int> heights;
        // The callback stands in for a real measurement: it notes the height the label has at that
        // moment and says yes from fitsFrom downwards. The label must already have its new height
        // when asked.
        shrinkToFit(l, 12, [&](const Label& label) {
            heights << label.pixelHeight();
            return label.pixelHeight() <= fitsFrom;
        });
        QCOMPARE(l.pixelHeight(), expected);
        QCOMPARE(heights, asked);
        // The caption stays at its place while it shrinks, and its box ends up with the height of
        // the final font.
        QCOMPARE(l.pos(), QPoint(4, 6));
        QCOMPARE(l.height(), int(std::ceil(QFontMetricsF(headerFont(expected)).ascent() +
                                           QFontMetricsF(headerFont(expected)).descent())));
    }

    // A form sets the properties by name after the geometry, in any order: the result is the
    // component the convenience constructors make.
    void propertiesAsAFormSetsThem() {
        QWidget parent;
        const QString caption = QStringLiteral("ВИРТУАЛЬНЫЕ ЛАБОРАТОРНЫЕ РАБОТЫ");
        Label made(&parent, QStringLiteral("made"), {16, 8}, 21, colours::red, caption);
        Label formed(&parent);
        // The 5 x 5 size is arbitrary and must not survive: the caption's own box replaces it,
        // while the position is kept.
        formed.setGeometry(16, 8, 5, 5);
        // setProperty returns false for a name the class does not declare, even though it stores
        // the value as a dynamic property. Hence each call is checked; a misspelt name would
        // otherwise go unnoticed.
        QVERIFY(formed.setProperty("caption", caption));
        QVERIFY(formed.setProperty("pixelHeight", 21)); // after the caption: the box follows
        QVERIFY(formed.setProperty("colour", colours::red));
        QCOMPARE(formed.geometry(), made.geometry());
        QCOMPARE(formed.font(), made.font());
        QCOMPARE(formed.palette().color(QPalette::WindowText), colours::red);
        QCOMPARE(formed.accessibleName(), caption);

        FlatButton menu(&parent, QStringLiteral("menu"), FlatButton::Kind::Menu, {0, 0});
        FlatButton button(&parent);
        button.setGeometry(menu.geometry());
        // The enum travels in a QVariant as its own type, the way a form passes it.
        QVERIFY(button.setProperty("kind", QVariant::fromValue(FlatButton::Kind::Menu)));
        QVERIFY(button.setProperty("glyph", QVariant::fromValue(Art::BackArrow)));
        QVERIFY(button.setProperty("hint", QStringLiteral("Назад")));
        QVERIFY(button.setProperty("caption", QStringLiteral("Теория")));
        QCOMPARE(button.toolTip(), QStringLiteral("Назад"));
        QCOMPARE(button.accessibleName(), QStringLiteral("Теория"));
        QCOMPARE(button.font(), menu.font());
        // The button made by the constructor now gets the same glyph and caption through its
        // setters, so that the two can be compared pixel by pixel in the four looks. It gets no
        // hint, which the drawings do not show.
        menu.setGlyph(Art::BackArrow);
        menu.setCaption(QStringLiteral("Теория"));
        for (const auto look : {FlatButton::Look::Normal, FlatButton::Look::Hot,
                                FlatButton::Look::Pressed, FlatButton::Look::Disabled})
            QCOMPARE(renderLook(button, look), renderLook(menu, look));

        Picture picture(&parent);
        QVERIFY(picture.setProperty("art", QVariant::fromValue(Art::FlagKazakhstan)));
        QCOMPARE(picture.accessibleName(), artDescription(Art::FlagKazakhstan));

        Bevel etched(&parent);
        QVERIFY(etched.setProperty("shape", QVariant::fromValue(Bevel::Shape::EtchedFrame)));
        QCOMPARE(etched.frameStyle(), int(QFrame::Box | QFrame::Sunken));
        // The same object is switched over, so the new shape must replace the old frame style and
        // not add to it.
        QVERIFY(etched.setProperty("shape", QVariant::fromValue(Bevel::Shape::SunkenBox)));
        QCOMPARE(etched.frameStyle(), int(QFrame::Panel | QFrame::Sunken));

        Panel panel(&parent);
        QVERIFY(panel.setProperty("colour", colours::aqua));
        panel.resize(4, 4);
        QCOMPARE(panel.grab().toImage().pixelColor(2, 2), colours::aqua);
    }

    // The trace the browser walk clicks by: each visible named control at its place on the
    // screen, hidden and unnamed ones left out, and a message box's text.
    void windowTrace() {
        QWidget window;
        window.setObjectName(QStringLiteral("someScreen"));
        window.setWindowTitle(QStringLiteral("Окно"));
        window.setGeometry(100, 60, 300, 200);
        FlatButton next(&window);
        next.setObjectName(QStringLiteral("nextButton"));
        next.setGeometry(10, 20, 80, 30);
        FlatButton hidden(&window);
        hidden.setObjectName(QStringLiteral("hiddenButton"));
        // Hidden explicitly, since children that are not hidden appear together with their window.
        hidden.hide();
        FlatButton unnamed(&window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        const QByteArray line = windowTraceLine(window);
        QVERIFY(line.startsWith("vlr16-window {"));
        // The prefix "vlr16-window " is 13 characters long, so the JSON object starts at index 13.
        const QJsonObject trace = QJsonDocument::fromJson(line.mid(13)).object();
        QCOMPARE(trace.value("title").toString(), QStringLiteral("Окно"));
        const QJsonObject widgets = trace.value("widgets").toObject();
        QCOMPARE(widgets.keys(), QStringList{QStringLiteral("nextButton")});
        // Asked from the window and not worked out as 110, 80, because the window system may place
        // the window elsewhere than setGeometry wanted. The trace gives x and y on the screen,
        // then width and height.
        const QPoint topLeft = window.mapToGlobal(QPoint(10, 20));
        QCOMPARE(widgets.value("nextButton").toArray(),
                 (QJsonArray{topLeft.x(), topLeft.y(), 80, 30}));
        // An ordinary window has no text entry; that key comes with a message box.
        QVERIFY(!trace.contains("text"));

        QMessageBox box(QMessageBox::Critical, QStringLiteral("vlr16"),
                        QStringLiteral("Нет файла."));
        // The box is traced without having been shown, so its text does not depend on it being on
        // the screen.
        const QJsonObject boxTrace = QJsonDocument::fromJson(windowTraceLine(box).mid(13)).object();
        QCOMPARE(boxTrace.value("text").toString(), QStringLiteral("Нет файла."));
    }
};

// Supplies main, which creates the application object before the tests run, as widgets need one.
// The class is declared in a .cpp file, so its moc output has to be included after it.
QTEST_MAIN(TestComponents)
#include "tst_components.moc"
