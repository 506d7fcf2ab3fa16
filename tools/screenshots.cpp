// Walks the screens the way a student does and saves a picture of each one:
//   vlr16_screenshots <out-dir> [0|1] [data-dir]
// Run it under Xvfb (xvfb-run) to see the screens as a desktop shows them.
#include "core/datafolder.h"
#include "entry/progstud.h"
#include "screens/progpr.h"
#include "screens/progvlr.h"
#include "screens/progvlrgr.h"
#include "screens/progvlrt.h"
#include "shell/progabout.h"
#include "shell/progstart.h"
#include "shell/screenset.h"
#include "shell/startup.h"
#include "widgets/components.h"
#include "widgets/dialogs.h"

#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QScreen>
#include <QTest>
#include <QTimer>

using namespace vlr16;

namespace {

// Boxes would wait for a click: print them instead.
class PrintedDialogs : public Dialogs {
public:
    void message(QWidget*, const QString& text) override {
        qWarning("message: %s", qPrintable(text));
    }
    void error(QWidget*, const QString& text) override { qWarning("error: %s", qPrintable(text)); }
    bool printerSetup(QWidget*, QPrinter&) override { return false; }
    bool print(QWidget*, QPrinter&, int) override { return false; }
    QString saveFileName(QWidget*, const QString&, const QString&, const QString&) override {
        return {};
    }
};

void save(QWidget* screen, const QString& dir, const QString& name) {
    QTest::qWait(150);
    QPixmap shot = screen->grab();
    if (auto* s = QGuiApplication::primaryScreen(); s && qEnvironmentVariableIsSet("DISPLAY"))
        shot = s->grabWindow(0, screen->x(), screen->y(), screen->width(), screen->height());
    shot.save(QDir(dir).filePath(name + QStringLiteral(".png")));
}

void click(QWidget* w) {
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    configureApplication(app);
    PrintedDialogs printed;
    setDialogs(&printed);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    const bool kazakh = argc > 2 && QByteArray(argv[2]) == "0";
    if (argc > 3)
        setDataFolder(QString::fromLocal8Bit(argv[3]));
    QDir().mkpath(out);
    ScreenSet set;
    showStartScreen(set);
    save(set.FormStart, out, QStringLiteral("1-start"));
    click(set.FormStart->BtnHlp);
    save(set.FormAbout, out, QStringLiteral("2-about"));
    click(set.FormAbout->BtnClose);
    click(kazakh ? set.FormStart->IKaz : set.FormStart->IRus);
    set.FormStud->CHEdit1->setText(QStringLiteral("ЭБ-21"));
    set.FormStud->CHEdit2->setText(QStringLiteral("Иванова"));
    set.FormStud->CHEdit3->setText(QStringLiteral("Айгуль"));
    save(set.FormStud, out, QStringLiteral("3-student"));
    click(set.FormStud->BtnN);
    save(set.FormVLR, out, QStringLiteral("4-menu"));
    click(set.FormVLR->BtnT);
    save(set.FormVLRT, out, QStringLiteral("5-theory"));
    click(set.FormVLRT->BtnP);
    click(set.FormVLR->BtnPr);
    const char* values[] = {"3",    "42",   "3",    "0,00001", "",    "0,85",
                            "1,41", "2,01", "1,26", "2,07",    "2,95"};
    const auto fields = set.FormVLRP->fields();
    for (size_t i = 0; i < fields.size(); ++i)
        fields[i]->setText(
            QString::fromUtf8(values[i]).replace(QLatin1Char(','), QLocale().decimalPoint()));
    save(set.FormVLRP, out, QStringLiteral("6-practical"));
    click(set.FormVLRP->BtnP);
    save(set.FormGr, out, QStringLiteral("7-graph"));
    click(set.FormGr->BtnP);
    save(set.FormVLR, out, QStringLiteral("8-menu-unlocked"));
    // The report preview is modal: picture it from a timer, then close it.
    QTimer::singleShot(1500, [&] {
        if (QWidget* preview = QApplication::activeModalWidget()) {
            save(preview, out, QStringLiteral("9-report-preview"));
            preview->close();
        }
    });
    click(set.FormVLR->BtnR);
    save(set.FormStart, out, QStringLiteral("10-start-after-report"));
    return 0;
}
