// The theory screen driven through the lab menu, with the shipped theory texts and with
// files that cannot be shown.
#include "core/datafolder.h"
#include "core/language.h"
#include "richtext/documentsink.h"
#include "richtext/richtextviewer.h"
#include "screens/labmenuscreen.h"
#include "screens/screenset.h"
#include "screens/theoryscreen.h"
#include "support/controls.h"
#include "support/dialogrecorder.h"
#include "support/languagecodes.h"
#include "widgets/label.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QtTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

using namespace vlr16;
using testing::control;

namespace {

// These are the titles that open each shipped text. Tests compare them with the first line of the
// viewer's plain text, so editing the title of a theory file means editing it here too.
const QString russianStart = QStringLiteral("Лабораторная работа № 16");
const QString kazakhStart = QStringLiteral("№ 16 зертханалық жұмыс");
const QString englishStart = QStringLiteral("Laboratory work No. 16");

// Sends a mouse press and release to the middle of the named control, so the button's own event
// handling starts the action, as it would for a user.
void click(QWidget* screen, const char* name) {
    QWidget* w = control(screen, name);
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

RichTextViewer* text(const TheoryScreen* t) {
    return control<RichTextViewer>(t, "theoryText");
}

// Path of an original theory file. VLR16_DATA_DIR has to be defined by the build as a quoted
// string, because it is joined with "/" at compile time.
QString shippedFile(const QString& name) {
    return QStringLiteral(VLR16_DATA_DIR "/") + name;
}

// A table of unknown font names, and runs that cycle through them and through 142 sizes up to
// the file's size.
QByteArray fontStorm(int fonts, qsizetype size) {
    // With 200 fonts the runs start \f0\fs3, \f1\fs4 and so on. A pair of font and size comes back
    // only after 14200 runs, the least common multiple of 200 and 142, so nearly every run asks
    // for a new font. \fs counts half points, so sizes go from 1.5 to 72 pt.
    QByteArray rtf = "{\\rtf1\\ansi{\\fonttbl";
    for (int i = 0; i < fonts; ++i)
        rtf += "{\\f" + QByteArray::number(i) + " Unknown Face " + QByteArray::number(i) + ";}";
    rtf += "}";
    // The size is tested before each append, so the result can pass it by part of one run plus the
    // closing brace. A caller that must stay under a limit should leave that much room.
    for (int i = 0; rtf.size() < size; ++i)
        rtf += "\\f" + QByteArray::number(i % fonts) + "\\fs" + QByteArray::number(3 + i % 142) +
               " x ";
    return rtf + "}";
}

// toPlainText() separates paragraphs with \n, so this is the first paragraph. A text without a
// line break is returned whole.
QString firstLine(const QString& text) {
    return text.section(QChar(u'\n'), 0, 0);
}

} // namespace

// Each test row works on its own ScreenSet over a temporary folder of copied theory files, so it
// may damage them without touching the shipped ones. Error messages are read from the recorder.
// The last test leaves the screens aside and parses the shipped files directly.
class TestTheoryScreen : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init() and cleanup() around every data row, not just once per test function,
    // so no row sees the language, files or errors of another.
    void init();
    void cleanup();

    void showsTheFileOfTheLanguage_data();
    void showsTheFileOfTheLanguage();
    void reloadsOnEveryShowing_data();
    void reloadsOnEveryShowing();
    void fileThatCannotBeShown_data();
    void fileThatCannotBeShown();
    void theoryTexts_data();
    void theoryTexts();

private:
    // Chooses the language, goes to the lab menu and clicks the theory button there. It can be
    // called again within one test, once the theory screen has been left.
    void openTheory(const QString& language) {
        set_->setLanguage(language);
        set_->navigator().go(Navigator::Step::LabMenu);
        click(set_->labMenu(), "theoryButton");
    }
    // Puts new bytes at the path whether a file, a folder or nothing stands there: remove()
    // handles a file, removeRecursively() a folder. The QFile closes at the end of the function,
    // so the bytes are written out before a test opens the screen.
    void replaceFile(const QString& name, const QByteArray& bytes) {
        const QString path = QDir(folder_->path()).filePath(name);
        QFile::remove(path);
        QDir(path).removeRecursively();
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    // Members are destroyed in reverse order, so the screens go first, then the folder, then the
    // recorder. cleanup() keeps the same order.
    std::unique_ptr<testing::DialogRecorder> dialogs_;
    std::unique_ptr<QTemporaryDir> folder_;
    std::unique_ptr<ScreenSet> set_;
};

void TestTheoryScreen::init() {
    dialogs_ = std::make_unique<testing::DialogRecorder>();
    folder_ = std::make_unique<QTemporaryDir>();
    QVERIFY(folder_->isValid());
    // The data folder is a global setting; it points at the temporary folder before any screen is
    // built.
    setDataFolder(folder_->path());
    for (const Language& l : languages())
        QVERIFY(
            QFile::copy(shippedFile(l.theoryFile), QDir(folder_->path()).filePath(l.theoryFile)));
    set_ = std::make_unique<ScreenSet>();
}

void TestTheoryScreen::cleanup() {
    // The screens are destroyed while their folder still exists. The global path is then emptied
    // so that it doesn't name a folder that the next line deletes.
    set_.reset();
    setDataFolder({});
    folder_.reset();
    dialogs_.reset();
}

void TestTheoryScreen::showsTheFileOfTheLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("title");
    QTest::newRow("Kazakh") << testing::codes::kazakh << kazakhStart
                            << QStringLiteral("Зертханалық жұмыстың теориялық бөлімі");
    QTest::newRow("Russian") << testing::codes::russian << russianStart
                             << QStringLiteral("Теоретическая часть лабораторной работы");
    QTest::newRow("English") << testing::codes::english << englishStart
                             << QStringLiteral("Theoretical part of the laboratory work");
    // The empty language is a marker: the test then never calls setLanguage() and sees what a new
    // ScreenSet shows by itself.
    QTest::newRow("before any choice: Russian")
        << QString() << russianStart << QStringLiteral("Теоретическая часть лабораторной работы");
}

void TestTheoryScreen::showsTheFileOfTheLanguage() {
    QFETCH(QString, language);
    QFETCH(QString, start);
    QFETCH(QString, title);
    if (language.isEmpty()) {
        set_->navigator().go(Navigator::Step::LabMenu);
        click(set_->labMenu(), "theoryButton");
    } else {
        openTheory(language);
    }
    TheoryScreen* t = set_->theory();
    QVERIFY(t->isVisible());
    QVERIFY(!set_->labMenu()->isVisible());
    // Position and viewer geometry are exact pixels, so any change to the screen's layout has to
    // be repeated here.
    QCOMPARE(t->pos(), QPoint(364, 75));
    QCOMPARE(firstLine(text(t)->toPlainText()), start);
    QCOMPARE(control<Label>(t, "partLabel")->caption(), title);
    QCOMPARE(text(t)->accessibleName(), title);
    QCOMPARE(text(t)->geometry(), QRect(8, 104, 473, 753));
    QCOMPARE(t->focusWidget(), control(t, "focusTarget")); // no caret in the text
    QVERIFY(dialogs_->errors.isEmpty());
    QVERIFY(text(t)->verticalScrollBar()->maximum() > 0); // longer than the viewer

    click(t, "backButton");
    QVERIFY(!t->isVisible());
    QVERIFY(set_->labMenu()->isVisible());
    QVERIFY(control(set_->labMenu(), "practicalButton")->isEnabled());
}

void TestTheoryScreen::reloadsOnEveryShowing_data() {
    QTest::addColumn<QString>("secondLanguage");
    QTest::addColumn<QString>("secondStart");
    QTest::newRow("Russian, then Kazakh") << testing::codes::kazakh << kazakhStart;
    QTest::newRow("Russian, then English") << testing::codes::english << englishStart;
    // With the same language both times, only a second read of the file can bring up the new text.
    // In the other rows the replaced Russian file must not appear.
    QTest::newRow("Russian twice, the file changed between")
        << testing::codes::russian << "Changed";
}

void TestTheoryScreen::reloadsOnEveryShowing() {
    QFETCH(QString, secondLanguage);
    QFETCH(QString, secondStart);
    openTheory(testing::codes::russian);
    QCOMPARE(firstLine(text(set_->theory())->toPlainText()), russianStart);
    click(set_->theory(), "backButton");
    replaceFile(QStringLiteral("LR6TRus.RTF"), R"({\rtf1 Changed\par})");
    openTheory(secondLanguage);
    QCOMPARE(firstLine(text(set_->theory())->toPlainText()), secondStart);
    QVERIFY(dialogs_->errors.isEmpty());
}

void TestTheoryScreen::fileThatCannotBeShown_data() {
    QTest::addColumn<QString>("damage");
    QTest::addColumn<bool>("shownBefore");
    QTest::addColumn<QString>("error");
    // Each kind of damage runs twice: with an empty viewer, and with a viewer that already holds
    // the Kazakh text. The error column is only a part of the expected message.
    for (const bool before : {false, true}) {
        const char* suffix = before ? ", text shown before" : ", first showing";
        QTest::addRow("missing%s", suffix) << "missing" << before << "Cannot open file";
        QTest::addRow("a folder%s", suffix) << "folder" << before << "Cannot open file";
        QTest::addRow("plain text%s", suffix) << "text" << before << "не является файлом RTF";
        QTest::addRow("empty%s", suffix) << "empty" << before << "не является файлом RTF";
        // One paragraph of tabs past the size limit: refused, not laid out for minutes.
        QTest::addRow("too large%s", suffix) << "too large" << before << "Файл больше 256 КБ";
        // Within the size limit, but laid out millions of pixels high: refused at once.
        QTest::addRow("a font too large%s", suffix) << "font" << before << "шрифт в 200 пт";
        // \sa counts twips, so 31680 is 1584 pt, or 2112 pixels at 96 dots per inch. After 1000
        // paragraphs that makes about 2.1 million pixels from a file of some 5 KB.
        QTest::addRow("laid out too high%s", suffix)
            << "high" << before << "слишком длинный для показа";
        // Line feeds that Qt's document would take each for a block of the highest fixed line.
        QTest::addRow("line feeds laid out too high%s", suffix)
            << "line feeds" << before << "слишком длинный для показа";
        // Runs that cycle through a table of unknown font names at 142 sizes.
        QTest::addRow("a font storm%s", suffix) << "font storm" << before << "разных шрифтов";
        // Opening a pipe for reading can wait forever for a writer, so it has to be refused by its
        // type before it is opened.
        QTest::addRow("a pipe%s", suffix) << "pipe" << before << "Это не обычный файл";
        // /dev/zero never reaches an end, and the path is a link to it, so the check has to look
        // at the link's target.
        QTest::addRow("a link to /dev/zero%s", suffix) << "zero" << before << "Это не обычный файл";
    }
}

void TestTheoryScreen::fileThatCannotBeShown() {
    QFETCH(QString, damage);
    QFETCH(bool, shownBefore);
    QFETCH(QString, error);
    TheoryScreen* t = set_->theory();
    // Shows the intact Kazakh file first, so that the viewer holds a text when the same file is
    // damaged.
    if (shownBefore) {
        openTheory(testing::codes::kazakh);
        click(t, "backButton");
    }
#ifndef Q_OS_UNIX
    if (damage == "pipe" || damage == "zero")
        QSKIP("named pipes and /dev/zero are Unix's");
#endif
    const QString before = text(t)->toPlainText();
    QCOMPARE(before.isEmpty(), !shownBefore);

    const QString path = QDir(folder_->path()).filePath(QStringLiteral("LR6TKaz.RTF"));
    QVERIFY(QFile::remove(path));
    // "missing" has no branch, since the removal above is all it needs. For "too large", \tab and
    // its space take 5 bytes, so the repeats come within 4 bytes of the limit and the 14 bytes
    // around them pass it. \fs400 is 200 pt, the size named in the expected message. The font
    // storm's 200 KB stays under the 256 KB limit, so its fonts are the reason for refusal.
    if (damage == "folder")
        QVERIFY(QDir().mkdir(path));
    else if (damage == "text")
        replaceFile(QStringLiteral("LR6TKaz.RTF"), "Theory as plain text.\r\n");
    else if (damage == "empty")
        replaceFile(QStringLiteral("LR6TKaz.RTF"), {});
    else if (damage == "too large")
        replaceFile(QStringLiteral("LR6TKaz.RTF"),
                    "{\\rtf1\\ansi " + QByteArray("\\tab ").repeated(kMaxTheoryBytes / 5) + "x}");
    else if (damage == "font")
        replaceFile(QStringLiteral("LR6TKaz.RTF"),
                    "{\\rtf1\\ansi\\fs400 " +
                        (QByteArray("W ").repeated(1000) + "\\par ").repeated(20) + "}");
    else if (damage == "high")
        replaceFile(QStringLiteral("LR6TKaz.RTF"),
                    "{\\rtf1\\ansi\\sa31680 " + QByteArray("\\par ").repeated(1000) + "}");
    else if (damage == "line feeds")
        replaceFile(QStringLiteral("LR6TKaz.RTF"), "{\\rtf1\\ansi\\uc0\\pard\\sl-31680\\slmult0 " +
                                                       QByteArray("\\u10 ").repeated(4500) + "}");
    else if (damage == "font storm")
        replaceFile(QStringLiteral("LR6TKaz.RTF"), fontStorm(200, 200 * 1024));
#ifdef Q_OS_UNIX
    else if (damage == "pipe")
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else if (damage == "zero")
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
#endif

    openTheory(testing::codes::kazakh);
    // One failed load gives exactly one message. The count also covers the earlier showing, which
    // must have raised none.
    QCOMPARE(dialogs_->errors.size(), 1);
    const QString message = dialogs_->errors.first();
    QVERIFY2(message.contains(error), qPrintable(message));
    QVERIFY2(message.contains(QDir::toNativeSeparators(path)), qPrintable(message));
    QVERIFY(message.endsWith(u'.'));
    QVERIFY(t->isVisible()); // shown anyway, with the text it held
    // A refused file leaves the viewer as it was: empty on a first showing, otherwise still with
    // the earlier text.
    QCOMPARE(text(t)->toPlainText(), before);
    QCOMPARE(control<Label>(t, "partLabel")->caption(),
             QStringLiteral("Зертханалық жұмыстың теориялық бөлімі"));

    click(t, "backButton"); // going back still unlocks the practical part
    QVERIFY(!t->isVisible());
    QVERIFY(set_->labMenu()->isVisible());
    QVERIFY(control(set_->labMenu(), "practicalButton")->isEnabled());
}

// The shipped texts as a teacher formats them: a centred bold title, headings, the
// formula on its own centred line, and two to four printed pages.
void TestTheoryScreen::theoryTexts_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("letters"); // what only this language's text carries
    QTest::addColumn<QString>("formula"); // the start of the resistor formula's line
    QTest::newRow("Russian") << "LR6TRus.RTF" << russianStart << "ыэё"
                             << "R = t / (2,3 · C · lg(U";
    QTest::newRow("Kazakh") << "LR6TKaz.RTF" << kazakhStart << "ҚқұңөғүәіӘ"
                            << "R = t / (2,3 · C · lg(U";
    QTest::newRow("English") << "LR6TEng.RTF" << englishStart << "wWqQ"
                             << "R = t / (2.3 · C · lg(U";
    // Every language's theory file is shipped, and an RTF file.
    for (const Language& l : languages()) {
        // Looping over languages() makes a language without a shipped RTF file fail here, even if
        // no row was added for it above.
        QFile f(shippedFile(l.theoryFile));
        QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(l.theoryFile));
        QVERIFY2(f.read(5) == "{\\rtf", qPrintable(l.theoryFile));
    }
}

void TestTheoryScreen::theoryTexts() {
    QFETCH(QString, file);
    QFETCH(QString, start);
    QFETCH(QString, letters);
    QFETCH(QString, formula);
    QFile f(shippedFile(file));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    QVERIFY(bytes.contains("\\ansicpg1251"));

    QTextDocument d;
    // Without a margin of its own, the document fills exactly the page size set at the end, which
    // already leaves out the printed margins.
    d.setDocumentMargin(0);
    QVERIFY(readRtf(d, bytes));
    const QString text = d.toPlainText();
    QCOMPARE(firstLine(text), start);
    for (const QChar c : letters)
        QVERIFY2(text.contains(c), qPrintable(QString(c)));
    // Kazakh is written with its own letters, never with look-alike code points of other
    // Cyrillic letters (Russian ё is not one of them).
    for (const QChar c : QStringLiteral("ќЌўЎѕЅјЈґҐїЇєЄ"))
        QVERIFY2(!text.contains(c), qPrintable(QString(c)));
    // A backslash or brace in the text would mean that RTF markup had come through as content.
    QVERIFY(!text.contains(u'\\') && !text.contains(u'{') && !text.contains(u'}'));
    // The English text has no Cyrillic but the Г and П that name the filters.
    if (file == QLatin1String("LR6TEng.RTF"))
        for (const QChar c : text)
            QVERIFY2(c.script() != QChar::Script_Cyrillic || c == u'Г' || c == u'П',
                     qPrintable(QString(c)));
    QVERIFY(text.contains(QStringLiteral("U(t) = U0·e−t/(R·C)")));

    const QTextBlock title = d.firstBlock();
    // The mask drops the vertical alignment flags, so only the horizontal part is compared.
    QCOMPARE(title.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    // Only the first run of the title is checked for bold. It exists because the first line was
    // already found to match the title.
    QCOMPARE(title.begin().fragment().charFormat().fontWeight(), int(QFont::Bold));
    int formulas = 0;
    int steps = 0;
    for (QTextBlock b = d.firstBlock(); b.isValid(); b = b.next()) {
        if (b.text().startsWith(formula)) {
            QCOMPARE(b.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
            ++formulas;
        }
        if (b.text().startsWith(QStringLiteral("11. ")))
            ++steps;
    }
    QCOMPARE(formulas, 1);
    QCOMPARE(steps, 1); // the order of the work goes to step 11

    // A4 with 2 cm margins at 96 dots per inch.
    d.setPageSize(QSizeF(794 - 151, 1123 - 151));
    // 210 by 297 mm is about 794 by 1123 pixels, and two 2 cm margins take 151, which leaves 643
    // by 972. Setting the page size makes the document break into pages, so pageCount() counts
    // pages of that area.
    QVERIFY2(d.pageCount() >= 2 && d.pageCount() <= 4, qPrintable(QString::number(d.pageCount())));
}

// Supplies main() with the QApplication that widgets need. The moc output is included after it
// because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_MAIN(TestTheoryScreen)
#include "tst_theoryscreen.moc"
