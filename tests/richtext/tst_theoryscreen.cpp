// The theory screen driven through the lab menu, with the shipped theory texts and with
// files that cannot be shown.
#include "core/datafolder.h"
#include "richtext/documentsink.h"
#include "richtext/richtextviewer.h"
#include "screens/progvlr.h"
#include "screens/progvlrt.h"
#include "shell/progstart.h"
#include "shell/screenset.h"
#include "support/dialogrecorder.h"
#include "widgets/components.h"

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

namespace {

const QString russianStart = QStringLiteral("Лабораторная работа № 16");
const QString kazakhStart = QStringLiteral("№ 16 зертханалық жұмыс");

void click(QWidget* w) {
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

QString shippedFile(const QString& name) {
    return QStringLiteral(VLR16_DATA_DIR "/") + name;
}

QString firstLine(const QString& text) {
    return text.section(QChar(u'\n'), 0, 0);
}

} // namespace

class TestTheoryScreen : public QObject {
    Q_OBJECT
private slots:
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
    void openTheory(const QString& flag) {
        set_->FormStart->LLang->setText(flag);
        set_->FormVLR->showScreen();
        click(set_->FormVLR->BtnT);
    }
    void replaceFile(const QString& name, const QByteArray& bytes) {
        const QString path = QDir(folder_->path()).filePath(name);
        QFile::remove(path);
        QDir(path).removeRecursively();
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    std::unique_ptr<testing::DialogRecorder> dialogs_;
    std::unique_ptr<QTemporaryDir> folder_;
    std::unique_ptr<ScreenSet> set_;
};

void TestTheoryScreen::init() {
    dialogs_ = std::make_unique<testing::DialogRecorder>();
    folder_ = std::make_unique<QTemporaryDir>();
    QVERIFY(folder_->isValid());
    setDataFolder(folder_->path());
    for (const QString& name : {QStringLiteral("LR6TRus.RTF"), QStringLiteral("LR6TKaz.RTF")})
        QVERIFY(QFile::copy(shippedFile(name), QDir(folder_->path()).filePath(name)));
    set_ = std::make_unique<ScreenSet>();
}

void TestTheoryScreen::cleanup() {
    set_.reset();
    setDataFolder({});
    folder_.reset();
    dialogs_.reset();
}

void TestTheoryScreen::showsTheFileOfTheLanguage_data() {
    QTest::addColumn<QString>("flag");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("title");
    QTest::newRow("Kazakh") << "0" << kazakhStart
                            << QStringLiteral("Зертханалыќ жўмыстыѕ теориялыќ бґлімі");
    QTest::newRow("Russian") << "1" << russianStart
                             << QStringLiteral("Теоретическая часть лабораторной работы");
    QTest::newRow("design caption reads as Russian")
        << "LLang" << russianStart << QStringLiteral("Теоретическая часть лабораторной работы");
}

void TestTheoryScreen::showsTheFileOfTheLanguage() {
    QFETCH(QString, flag);
    QFETCH(QString, start);
    QFETCH(QString, title);
    openTheory(flag);
    TFormVLRT* t = set_->FormVLRT;
    QVERIFY(t->isVisible());
    QVERIFY(!set_->FormVLR->isVisible());
    QCOMPARE(t->pos(), QPoint(364, 75));
    QCOMPARE(firstLine(t->CHRE1->toPlainText()), start);
    QCOMPARE(t->CHLT->caption(), title);
    QCOMPARE(t->CHRE1->accessibleName(), title);
    QCOMPARE(t->CHRE1->geometry(), QRect(8, 104, 473, 753));
    QCOMPARE(t->focusWidget(), t->P1); // no caret in the text
    QVERIFY(dialogs_->errors.isEmpty());
    QVERIFY(t->CHRE1->verticalScrollBar()->maximum() > 0); // longer than the viewer

    click(t->BtnP);
    QVERIFY(!t->isVisible());
    QVERIFY(set_->FormVLR->isVisible());
    QVERIFY(set_->FormVLR->BtnPr->isEnabled());
}

void TestTheoryScreen::reloadsOnEveryShowing_data() {
    QTest::addColumn<QString>("secondFlag");
    QTest::addColumn<QString>("secondStart");
    QTest::newRow("Russian, then Kazakh") << "0" << kazakhStart;
    QTest::newRow("Russian twice, the file changed between") << "1"
                                                             << "Changed";
}

void TestTheoryScreen::reloadsOnEveryShowing() {
    QFETCH(QString, secondFlag);
    QFETCH(QString, secondStart);
    openTheory(QStringLiteral("1"));
    QCOMPARE(firstLine(set_->FormVLRT->CHRE1->toPlainText()), russianStart);
    click(set_->FormVLRT->BtnP);
    replaceFile(QStringLiteral("LR6TRus.RTF"), R"({\rtf1 Changed\par})");
    openTheory(secondFlag);
    QCOMPARE(firstLine(set_->FormVLRT->CHRE1->toPlainText()), secondStart);
    QVERIFY(dialogs_->errors.isEmpty());
}

void TestTheoryScreen::fileThatCannotBeShown_data() {
    QTest::addColumn<QString>("damage");
    QTest::addColumn<bool>("shownBefore");
    QTest::addColumn<QString>("error");
    for (const bool before : {false, true}) {
        const char* suffix = before ? ", text shown before" : ", first showing";
        QTest::addRow("missing%s", suffix) << "missing" << before << "Cannot open file";
        QTest::addRow("a folder%s", suffix) << "folder" << before << "Cannot open file";
        QTest::addRow("plain text%s", suffix) << "text" << before << "is not a rich-text";
        QTest::addRow("empty%s", suffix) << "empty" << before << "is not a rich-text";
        // One paragraph of tabs past the size limit: refused, not laid out for minutes.
        QTest::addRow("too large%s", suffix) << "too large" << before << "larger than 256 KB";
#ifdef Q_OS_UNIX
        QTest::addRow("a pipe%s", suffix) << "pipe" << before << "is not a regular file";
        QTest::addRow("a link to /dev/zero%s", suffix)
            << "zero" << before << "is not a regular file";
#endif
    }
}

void TestTheoryScreen::fileThatCannotBeShown() {
    QFETCH(QString, damage);
    QFETCH(bool, shownBefore);
    QFETCH(QString, error);
    TFormVLRT* t = set_->FormVLRT;
    if (shownBefore) {
        openTheory(QStringLiteral("0"));
        click(t->BtnP);
    }
    const QString before = t->CHRE1->toPlainText();
    QCOMPARE(before.isEmpty(), !shownBefore);

    const QString path = QDir(folder_->path()).filePath(QStringLiteral("LR6TKaz.RTF"));
    QVERIFY(QFile::remove(path));
    if (damage == "folder")
        QVERIFY(QDir().mkdir(path));
    else if (damage == "text")
        replaceFile(QStringLiteral("LR6TKaz.RTF"), "Theory as plain text.\r\n");
    else if (damage == "empty")
        replaceFile(QStringLiteral("LR6TKaz.RTF"), {});
    else if (damage == "too large")
        replaceFile(QStringLiteral("LR6TKaz.RTF"),
                    "{\\rtf1\\ansi " + QByteArray("\\tab ").repeated(kMaxTheoryBytes / 5) + "x}");
#ifdef Q_OS_UNIX
    else if (damage == "pipe")
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else if (damage == "zero")
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
#endif

    openTheory(QStringLiteral("0"));
    QCOMPARE(dialogs_->errors.size(), 1);
    const QString message = dialogs_->errors.first();
    QVERIFY2(message.contains(error), qPrintable(message));
    QVERIFY2(message.contains(QDir::toNativeSeparators(path)), qPrintable(message));
    QVERIFY(message.endsWith(u'.'));
    QVERIFY(t->isVisible()); // shown anyway, with the text it held
    QCOMPARE(t->CHRE1->toPlainText(), before);
    QCOMPARE(t->CHLT->caption(), QStringLiteral("Зертханалыќ жўмыстыѕ теориялыќ бґлімі"));

    click(t->BtnP); // going back still unlocks the practical part
    QVERIFY(!t->isVisible());
    QVERIFY(set_->FormVLR->isVisible());
    QVERIFY(set_->FormVLR->BtnPr->isEnabled());
}

// The shipped texts as a teacher formats them: a centred bold title, headings, the
// formula on its own centred line, and two to four printed pages.
void TestTheoryScreen::theoryTexts_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("letters"); // what only this language's text carries
    QTest::newRow("Russian") << "LR6TRus.RTF" << russianStart << "ыэё";
    QTest::newRow("Kazakh") << "LR6TKaz.RTF" << kazakhStart << "ҚқұңөғүәіӘ";
}

void TestTheoryScreen::theoryTexts() {
    QFETCH(QString, file);
    QFETCH(QString, start);
    QFETCH(QString, letters);
    QFile f(shippedFile(file));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    QVERIFY(bytes.contains("\\ansicpg1251"));

    QTextDocument d;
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
    QVERIFY(!text.contains(u'\\') && !text.contains(u'{') && !text.contains(u'}'));
    QVERIFY(text.contains(QStringLiteral("U(t) = U0·e−t/(R·C)")));

    const QTextBlock title = d.firstBlock();
    QCOMPARE(title.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    QCOMPARE(title.begin().fragment().charFormat().fontWeight(), int(QFont::Bold));
    int formulas = 0;
    int steps = 0;
    for (QTextBlock b = d.firstBlock(); b.isValid(); b = b.next()) {
        if (b.text().startsWith(QStringLiteral("R = t / (2,3 · C · lg(U"))) {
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
    QVERIFY2(d.pageCount() >= 2 && d.pageCount() <= 4, qPrintable(QString::number(d.pageCount())));
}

QTEST_MAIN(TestTheoryScreen)
#include "tst_theoryscreen.moc"
