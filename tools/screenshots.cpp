// Walks the screens the way a student does and saves a picture of each one (the practical
// screen also with the bench charged and discharged, its displays reading):
//   vlr16_screenshots <out-dir> [language code: ru, kk, en, ...] [data-dir]
// Without a data folder it makes a temporary one and provisions it from the installed data as
// the program provisions its own (the build tree's data beside the tool). Run it under Xvfb
// (xvfb-run) to see the screens as a desktop shows them.
#include "bench/benchview.h"
#include "core/datafolder.h"
#include "core/language.h"
#include "entry/logic/measurement.h"
#include "screens/aboutscreen.h"
#include "screens/graphscreen.h"
#include "screens/labmenuscreen.h"
#include "screens/measurementfields.h"
#include "screens/practicalscreen.h"
#include "screens/screenset.h"
#include "screens/startscreen.h"
#include "screens/startup.h"
#include "screens/studentscreen.h"
#include "screens/theoryscreen.h"
#include "widgets/dialogs.h"

#include "support/readings.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <optional>

using namespace vlr16;

namespace {

// Boxes would wait for a click: print them instead.
class PrintedDialogs : public Dialogs {
public:
    void message(QWidget*, const QString& text) override {
        qWarning("message: %s", qPrintable(text));
    }
    void error(QWidget*, const QString& text) override { qWarning("error: %s", qPrintable(text)); }
    bool question(QWidget*, const QString&) override { return false; }
    bool printerSetup(QWidget*, QPrinter&) override { return false; }
    bool print(QWidget*, QPrinter&, int) override { return false; }
    QString saveFileName(QWidget*, const QString&, const QString&, const QString&,
                         const QString&) override {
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

// A control of a screen by its object name.
template <typename T = QWidget> T* control(QWidget* screen, const char* name) {
    T* w = screen->findChild<T*>(QString::fromLatin1(name));
    if (!w)
        qFatal("no control %s", name);
    return w;
}

void click(QWidget* screen, const char* name) {
    QWidget* w = control(screen, name);
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

// Runs the bench's frames until nothing moves (a charge, or a discharge and its stopwatch).
void settle(bench::BenchView& bench) {
    for (int i = 0; i < 60 * 60 && bench.model().isMoving(); ++i)
        bench.frame(1.0 / 60);
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    configureApplication(app);
    PrintedDialogs printed;
    setDialogs(&printed);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    const Language& chosen = language(argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString());
    if (argc > 2 && chosen.code != QString::fromLocal8Bit(argv[2]))
        qFatal("no language %s", argv[2]);
    std::optional<QTemporaryDir> provisioned;
    if (argc > 3) {
        setDataFolder(QString::fromLocal8Bit(argv[3]));
    } else {
        provisioned.emplace();
        if (!provisioned->isValid())
            qFatal("no temporary data folder: %s", qPrintable(provisioned->errorString()));
        setDataFolder(provisioned->path());
        prepareDataFolder();
    }
    QDir().mkpath(out);
    ScreenSet set;
    showStartScreen(set);
    save(set.start(), out, QStringLiteral("1-start"));
    click(set.start(), "aboutButton");
    save(set.about(), out, QStringLiteral("2-about"));
    click(set.about(), "closeButton");
    click(set.start(), qPrintable(chosen.startControl));
    control<QLineEdit>(set.student(), "groupEdit")->setText(QStringLiteral("ЭБ-21"));
    control<QLineEdit>(set.student(), "surnameEdit")->setText(QStringLiteral("Иванова"));
    control<QLineEdit>(set.student(), "nameEdit")->setText(QStringLiteral("Айгуль"));
    save(set.student(), out, QStringLiteral("3-student"));
    click(set.student(), "nextButton");
    save(set.labMenu(), out, QStringLiteral("4-menu"));
    click(set.labMenu(), "theoryButton");
    save(set.theory(), out, QStringLiteral("5-theory"));
    click(set.theory(), "backButton");
    click(set.labMenu(), "practicalButton");
    for (int field = 1; field <= kEntryFieldCount; ++field)
        control<QLineEdit>(set.practical(), qPrintable(measurementFieldName(field)))
            ->setText(testing::sampleReading(field, systemDecimalSeparator()));
    save(set.practical(), out, QStringLiteral("6-practical"));
    // The bench worked as the steps say: the voltmeter on the charged filter, then the
    // stopwatch after СБРОС.
    auto* benchView = control<bench::BenchView>(set.practical(), "bench");
    for (bench::Control c : {bench::Control::Mains1, bench::Control::Mains2, bench::Control::S1})
        benchView->operate(c);
    settle(*benchView);
    save(set.practical(), out, QStringLiteral("6a-practical-charged"));
    benchView->operate(bench::Control::Discharge);
    settle(*benchView);
    save(set.practical(), out, QStringLiteral("6b-practical-discharged"));
    click(set.practical(), "backButton");
    save(set.graph(), out, QStringLiteral("7-graph"));
    click(set.graph(), "backButton");
    save(set.labMenu(), out, QStringLiteral("8-menu-unlocked"));
    // The report preview is modal: picture it from a timer, then close it.
    QTimer::singleShot(1500, [&] {
        if (QWidget* preview = QApplication::activeModalWidget()) {
            save(preview, out, QStringLiteral("9-report-preview"));
            preview->close();
        }
    });
    click(set.labMenu(), "reportButton");
    save(set.start(), out, QStringLiteral("10-start-after-report"));
    return 0;
}
