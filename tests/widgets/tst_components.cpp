// The common look: gradient rows, the flat button's looks and mouse rules, the text field's keys.
#include "support/dialogrecorder.h"
#include "widgets/components.h"
#include "widgets/screen.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QtTest>

#include <cmath>

using namespace vlr16;

namespace {

QImage renderLook(const FlatButton& b, FlatButton::Look look) {
    QImage img(b.size(), QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    b.paintLook(p, look);
    return img;
}

void sendMouse(QWidget* w, QEvent::Type type, QPoint pos, Qt::MouseButtons buttons) {
    QMouseEvent e(type, pos, w->mapToGlobal(pos), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

} // namespace

class TestComponents : public QObject {
    Q_OBJECT
private slots:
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
    void gradientRows() {
        QFETCH(int, height);
        QFETCH(int, row);
        QFETCH(int, red);
        QWidget parent;
        GradientBackground g(&parent);
        g.resize(7, height);
        QImage img(g.size(), QImage::Format_RGB32);
        g.render(&img);
        for (int x : {0, 3, 6})
            QCOMPARE(img.pixelColor(x, row), QColor(red, 255, 0));
    }

    void buttonLooks_data() {
        QTest::addColumn<int>("look");
        QTest::addColumn<QColor>("middle"); // where the ramps meet: band 1 of the lower ramp
        QTest::addColumn<QColor>("innerLine");
        QWidget w;
        const QColor face = w.palette().color(QPalette::Button);
        // Band 1 covers band 0 in a ramp shorter than 31 rows: face + (light - face) / 31.
        auto band1 = [](QColor f, QColor l) {
            return QColor(f.red() + (l.red() - f.red()) / 31,
                          f.green() + (l.green() - f.green()) / 31,
                          f.blue() + (l.blue() - f.blue()) / 31);
        };
        const QColor yellow(255, 255, 0);
        QTest::newRow("normal") << int(FlatButton::Look::Normal) << band1(face, yellow) << face;
        QTest::newRow("hot") << int(FlatButton::Look::Hot) << QColor(8, 255, 0)
                             << QColor(0, 255, 0);
        QTest::newRow("pressed") << int(FlatButton::Look::Pressed) << yellow << QColor(0, 0, 255);
        QTest::newRow("disabled") << int(FlatButton::Look::Disabled) << band1(face, yellow) << face;
    }
    void buttonLooks() {
        QFETCH(int, look);
        QFETCH(QColor, middle);
        QFETCH(QColor, innerLine);
        QWidget parent;
        FlatButton b(&parent, QStringLiteral("BtnP"), FlatButton::Kind::Arrow, {0, 0});
        const auto l = FlatButton::Look(look);
        const QImage img = renderLook(b, l);
        const int meet = 30 / 4 + (l == FlatButton::Look::Pressed ? 1 : 0);
        QCOMPARE(img.pixelColor(3, meet), middle);
        QCOMPARE(img.pixelColor(1, 15), innerLine);
        QCOMPARE(img.pixelColor(3, 28), innerLine);
        QCOMPARE(img.pixelColor(20, 0), QColor(0, 0, 255));  // outline
        QCOMPARE(img.pixelColor(20, 29), QColor(0, 0, 255)); // outline
        QCOMPARE(img.pixelColor(0, 0).alpha(), 0);           // rounded, transparent corners
        QCOMPARE(img.pixelColor(40, 29).alpha(), 0);
    }

    void glyphPlacement_data() {
        QTest::addColumn<QSize>("button");
        QTest::addColumn<QSize>("glyph");
        QTest::addColumn<bool>("pressed");
        QTest::addColumn<QPoint>("origin");
        QTest::newRow("arrow cut at top and bottom")
            << QSize(41, 30) << QSize(32, 32) << false << QPoint(4, -1);
        QTest::newRow("arrow pressed") << QSize(41, 30) << QSize(32, 32) << true << QPoint(5, 0);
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

    void glyphIsCutAtTheButtonEdges() {
        QWidget parent;
        FlatButton b(&parent, QStringLiteral("BtnP"), FlatButton::Kind::Arrow, {0, 0});
        b.setGlyph(Art::BackArrow);
        // Drawing into a larger image shows nothing outside the button's own area.
        QImage img(60, 50, QImage::Format_ARGB32);
        img.fill(Qt::transparent);
        {
            QPainter p(&img);
            p.translate(5, 5);
            b.paintLook(p, FlatButton::Look::Normal);
        }
        for (int x = 0; x < 60; ++x) {
            QCOMPARE(img.pixelColor(x, 4).alpha(), 0);
            QCOMPARE(img.pixelColor(x, 35).alpha(), 0);
        }
    }

    void longCaptionIsShortenedAtItsEnd() {
        const QFontMetrics fm(headerFont(19));
        const QString caption = QStringLiteral("Жасалынған зертханалық жұмыс туралы есеп-беру");
        const QString fitted = FlatButton::fittedCaption(fm, caption, 200);
        QVERIFY(caption.startsWith(fitted));
        QVERIFY(fm.horizontalAdvance(fitted) <= 192);
        QVERIFY(fm.horizontalAdvance(caption.left(fitted.size() + 1)) > 192);
        QCOMPARE(FlatButton::fittedCaption(fm, QStringLiteral("Топ"), 473), QStringLiteral("Топ"));
    }

    void releaseInsideRunsTheActionOnce() {
        QWidget parent;
        FlatButton b(&parent, QStringLiteral("BtnN"), FlatButton::Kind::Arrow, {0, 0});
        int runs = 0;
        FlatButton::Look during = FlatButton::Look::Normal;
        b.setAction([&] {
            ++runs;
            during = b.look();
        });
        sendMouse(&b, QEvent::MouseButtonPress, {10, 10}, Qt::LeftButton);
        QCOMPARE(b.look(), FlatButton::Look::Pressed);
        sendMouse(&b, QEvent::MouseButtonRelease, {10, 10}, Qt::NoButton);
        QCOMPARE(runs, 1);
        QCOMPARE(during, FlatButton::Look::Pressed);
        QVERIFY(b.look() != FlatButton::Look::Pressed);
    }

    void pressMoveOffReleaseRunsNothing() {
        QWidget parent;
        FlatButton b(&parent, QStringLiteral("BtnN"), FlatButton::Kind::Arrow, {0, 0});
        int runs = 0;
        b.setAction([&] { ++runs; });
        sendMouse(&b, QEvent::MouseButtonPress, {10, 10}, Qt::LeftButton);
        sendMouse(&b, QEvent::MouseMove, {100, 100}, Qt::LeftButton);
        QCOMPARE(b.look(), FlatButton::Look::Pressed); // stays pressed until the release
        sendMouse(&b, QEvent::MouseButtonRelease, {100, 100}, Qt::NoButton);
        QCOMPARE(runs, 0);
        QCOMPARE(b.look(), FlatButton::Look::Normal);
    }

    void disabledButtonIsGreyAndDeaf() {
        QWidget parent;
        FlatButton b(&parent, QStringLiteral("BtnPr"), FlatButton::Kind::Menu, {0, 0});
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

    void failingActionReachesTheErrorBox() {
        testing::DialogRecorder dialogs;
        QWidget parent;
        FlatButton b(&parent, QStringLiteral("BtnP"), FlatButton::Kind::Arrow, {0, 0});
        bool after = false;
        b.setAction([&] {
            throw Failure(QStringLiteral("Cannot create file \"/x/G1.bmp\". Permission denied"));
            after = true;
        });
        QTest::mouseClick(&b, Qt::LeftButton, {}, {10, 10});
        QCOMPARE(dialogs.errors, QStringList{QStringLiteral(
                                     "Cannot create file \"/x/G1.bmp\". Permission denied.")});
        QVERIFY(!after);
    }

    void textFieldKeys() {
        QWidget window;
        TextField a(&window, QStringLiteral("CHEdit1"), {0, 0, 100, 21});
        TextField b(&window, QStringLiteral("CHEdit2"), {0, 30, 100, 21});
        QList<int> seen;
        a.setKeyPressHandler([&](QChar& c) {
            seen << c.unicode();
            if (c == QChar(13))
                c = QChar(0);
        });
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        a.setFocus();
        QTest::keyClicks(&a, QStringLiteral("ab"));
        QTest::keyClick(&a, Qt::Key_Return);
        QTest::keyClick(&a, Qt::Key_Escape);
        QCOMPARE(seen, (QList<int>{'a', 'b', 13, 27}));
        QCOMPARE(a.text(), QStringLiteral("ab"));
        QVERIFY(a.hasFocus());

        QTest::keyClick(&a, Qt::Key_Tab);
        QCOMPARE(seen.size(), 4); // Tab never reaches the handler
        QVERIFY(b.hasFocus());
        b.setText(QStringLiteral("old"));
        QTest::keyClick(&b, Qt::Key_Backtab, Qt::ShiftModifier);
        QVERIFY(a.hasFocus());
        QCOMPARE(a.selectedText(), QStringLiteral("ab")); // whole text selected on focus
        QTest::keyClick(&a, Qt::Key_Tab);
        QCOMPARE(b.selectedText(), QStringLiteral("old"));
        QTest::keyClicks(&b, QStringLiteral("n"));
        QCOMPARE(b.text(), QStringLiteral("n")); // typing replaces it
    }

    void headerLabelKeepsItsLeftTopEdge() {
        QWidget parent;
        HeaderLabel l(&parent, QStringLiteral("CHL1"), {16, 8}, 19, colours::blue,
                      QStringLiteral("ВИРТУАЛЬНЫЕ ЛАБОРАТОРНЫЕ РАБОТЫ"));
        const int wide = l.width();
        QCOMPARE(l.height(), 22);
        l.setCaption(QStringLiteral("Топ"));
        QCOMPARE(l.pos(), QPoint(16, 8));
        QVERIFY(l.width() < wide);
        QCOMPARE(
            l.width(),
            int(std::ceil(QFontMetricsF(headerFont(19)).horizontalAdvance(QStringLiteral("Топ")))));
        HeaderLabel big(&parent, QStringLiteral("CHL2"), {0, 0}, 21, colours::red,
                        QStringLiteral("Я"));
        QCOMPARE(big.height(), 24);
    }

    // A form sets the properties by name after the geometry, in any order: the result is the
    // component the convenience constructors make.
    void propertiesAsAFormSetsThem() {
        QWidget parent;
        const QString caption = QStringLiteral("ВИРТУАЛЬНЫЕ ЛАБОРАТОРНЫЕ РАБОТЫ");
        HeaderLabel made(&parent, QStringLiteral("made"), {16, 8}, 21, colours::red, caption);
        HeaderLabel formed(&parent);
        formed.setGeometry(16, 8, 5, 5);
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
        QVERIFY(button.setProperty("kind", QVariant::fromValue(FlatButton::Kind::Menu)));
        QVERIFY(button.setProperty("glyph", QVariant::fromValue(Art::BackArrow)));
        QVERIFY(button.setProperty("hint", QStringLiteral("Назад")));
        QVERIFY(button.setProperty("caption", QStringLiteral("Теория")));
        QCOMPARE(button.toolTip(), QStringLiteral("Назад"));
        QCOMPARE(button.accessibleName(), QStringLiteral("Теория"));
        QCOMPARE(button.font(), menu.font());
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
        QVERIFY(etched.setProperty("shape", QVariant::fromValue(Bevel::Shape::SunkenBox)));
        QCOMPARE(etched.frameStyle(), int(QFrame::Panel | QFrame::Sunken));

        Panel panel(&parent);
        QVERIFY(panel.setProperty("colour", colours::aqua));
        panel.resize(4, 4);
        QCOMPARE(panel.grab().toImage().pixelColor(2, 2), colours::aqua);
        QCOMPARE(panel.focusPolicy(), Qt::ClickFocus);
    }
};

QTEST_MAIN(TestComponents)
#include "tst_components.moc"
