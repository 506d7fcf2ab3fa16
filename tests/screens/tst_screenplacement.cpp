// Screens on a 1366 x 768 display (the offscreen platform configured by this test's
// environment): a screen that fits keeps its designed place; one that does not is moved up
// and left into the display and shortened so that it shows whole, its text scrolling.
#include "core/datafolder.h"
#include "richtext/richtextviewer.h"
#include "screens/practicalscreen.h"
#include "screens/screenset.h"
#include "screens/theoryscreen.h"
#include "support/controls.h"
#include "support/dialogrecorder.h"
#include "widgets/screen.h"

#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>
#include <QTextEdit>
#include <QtTest>

using namespace vlr16;

class TestScreenPlacement : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry(), QRect(0, 0, 1366, 768));
    }

    void place_data() {
        QTest::addColumn<QPoint>("wanted");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("place");
        QTest::newRow("fits: stays")
            << QPoint(364, 75) << QSize(489, 241) << QRect(364, 75, 489, 241);
        QTest::newRow("fits exactly at the corner")
            << QPoint(877, 527) << QSize(489, 241) << QRect(877, 527, 489, 241);
        QTest::newRow("runs off the bottom: moved up")
            << QPoint(364, 600) << QSize(489, 241) << QRect(364, 527, 489, 241);
        QTest::newRow("runs off the right: moved left")
            << QPoint(1200, 75) << QSize(489, 241) << QRect(877, 75, 489, 241);
        QTest::newRow("left of the display: moved in")
            << QPoint(-20, -5) << QSize(489, 241) << QRect(0, 0, 489, 241);
        QTest::newRow("too tall: top edge, shortened")
            << QPoint(364, 75) << QSize(489, 865) << QRect(364, 0, 489, 768);
        QTest::newRow("too wide and tall")
            << QPoint(10, 10) << QSize(1500, 900) << QRect(0, 0, 1366, 768);
    }
    void place() {
        QFETCH(QPoint, wanted);
        QFETCH(QSize, size);
        QFETCH(QRect, place);
        QCOMPARE(fittedPlace(wanted, size, QRect(0, 0, 1366, 768)), place);
    }

    void theoryScreenShowsWholeAndItsTextScrolls() {
        testing::DialogRecorder dialogs;
        setDataFolder(QStringLiteral(VLR16_DATA_DIR));
        {
            ScreenSet set;
            TheoryScreen* t = set.theory();
            auto* text = testing::control<RichTextViewer>(t, "theoryText");
            t->showScreen();
            QVERIFY(QTest::qWaitForWindowExposed(t));
            QCOMPARE(dialogs.errors, QStringList());
            QCOMPARE(t->frameGeometry(), QRect(364, 0, 489, 768));
            // The text keeps its top and left and ends as far above the bottom as designed.
            QCOMPARE(text->geometry(), QRect(8, 104, 473, 753 - (865 - 768)));
            QCOMPARE(t->client()->size(), QSize(489, 768));
            QVERIFY(text->verticalScrollBar()->maximum() > 0);
            // The background still runs from lime at the top to yellow at the bottom.
            const QImage img = t->grab().toImage();
            QCOMPARE(img.pixelColor(2, 767), QColor(255, 255, 0));

            // Shown again, it stands in the same place at the same size.
            t->hideScreen();
            t->showScreen();
            QCOMPARE(t->frameGeometry(), QRect(364, 0, 489, 768));
            QCOMPARE(text->geometry(), QRect(8, 104, 473, 656));

            // A screen that fits keeps its centred place and full size.
            set.practical()->showScreen();
            QCOMPARE(set.practical()->size(), QSize(1043, 675));
            QCOMPARE(set.practical()->pos(), QPoint((1366 - 1043) / 2, (768 - 675) / 2));
        }
        setDataFolder({});
    }
};

QTEST_MAIN(TestScreenPlacement)
#include "tst_screenplacement.moc"
