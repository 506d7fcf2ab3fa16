// The messages the program writes itself are in the student's language: Russian for Russian
// and Kazakh (whose translation keeps the Russian messages), English for English. The texts
// that stay the same in every language (the platform's "Cannot open file", the number
// messages) stay so, and the system's reasons are English in English.
#include "bench/benchdescription.h"
#include "core/failure.h"
#include "core/files.h"
#include "core/provisioning.h"
#include "core/systemreason.h"
#include "entry/logic/measurement.h"
#include "report/labreportjob.h"
#include "richtext/richtextviewer.h"
#include "screens/translations.h"
#include "support/failuremessage.h"
#include "support/languagecodes.h"
#include "widgets/dialogs.h"

#include <QDir>
#include <QFile>
#include <QMimeDatabase>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <clocale>
#include <functional>

using namespace vlr16;

namespace {

// One message of the program's, made by doing what makes it; %DIR stands for the temporary
// folder the step works in, %REASON for the system's reason, which differs between systems.
struct MessageCase {
    // Becomes part of the data row's tag, after the language code, so a failing row names both.
    const char* name;
    // Runs inside the test, once the language is installed, and returns the message as it was
    // worded at that moment.
    std::function<QString(const QString& dir)> make;
    // Also the expected text for Kazakh, as the test takes the English text for the English code
    // alone.
    QString russian;
    QString english;
};

// Overwrites a file already at the path. A failed open is not reported here, so the case goes on
// without its file.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

// Built once and shared by the data function and the test, which pass each other an index into it.
// The order may change freely, but the list must be the same in both.
const std::vector<MessageCase>& cases() {
    static const std::vector<MessageCase> all{
        {"a file over its limit",
         [](const QString& dir) {
             const QString path = QDir(dir).filePath(QStringLiteral("LR6TRus.RTF"));
             // The limit is 4 * 1024 = 4096 bytes and the file has 4097, one byte too many, so
             // this tests the very edge. The message gives the limit as 4 KB.
             writeFile(path, QByteArray(4 * 1024 + 1, 'x'));
             return testing::messageOf([&] { readWholeFile(path, 4 * 1024); });
         },
         QStringLiteral("Cannot open file \"%DIR/LR6TRus.RTF\". Файл больше 4 КБ"),
         QStringLiteral("Cannot open file \"%DIR/LR6TRus.RTF\". The file is larger than 4 KB")},
        {"a bench description that is no object",
         [](const QString&) {
             // "[1]" is well-formed JSON with an array on top, so the complaint is about the top
             // level and not about syntax.
             return testing::messageOf(
                 [] { bench::parseBenchDescription("[1]", QStringLiteral("LR16ElRab.json")); });
         },
         QStringLiteral("Описание стенда «LR16ElRab.json»: верхний уровень должен быть объектом "
                        "JSON"),
         QStringLiteral("Bench description \"LR16ElRab.json\": the top level must be a JSON "
                        "object")},
        {"a site folder that is a file",
         [](const QString& dir) {
             const QDir d(dir);
             QDir().mkpath(d.filePath(QStringLiteral("share")));
             writeFile(d.filePath(QStringLiteral("share/a.json")), "{}");
             // A plain file stands where a folder is expected, so reading it as a folder fails.
             // The share folder made above has a file in it to fall back on.
             writeFile(d.filePath(QStringLiteral("etc")), "not a folder");
             return testing::messageOf([&] {
                 provisionDataFolder(d.filePath(QStringLiteral("etc")),
                                     d.filePath(QStringLiteral("share")),
                                     d.filePath(QStringLiteral("ZELVO")));
             });
         },
         QStringLiteral("Не удается прочитать папку «%DIR/etc». %REASON. Взяты установленные "
                        "файлы"),
         QStringLiteral("Cannot read the folder \"%DIR/etc\". %REASON. The installed files "
                        "are used instead")},
        {"a theory text that is no RTF",
         [](const QString&) {
             RichTextViewer viewer;
             QString why;
             // The bytes lack an RTF header. The refusal comes back through the pointer, and that
             // text is what the case compares.
             viewer.loadRtf(QByteArray("plain text"), &why);
             return why;
         },
         QStringLiteral("не является файлом RTF"), QStringLiteral("is not a rich-text (RTF) file")},
        {"a typed file name too long", [](const QString&) { return fileNameTooLongMessage(); },
         QStringLiteral("Имя файла слишком длинное"), QStringLiteral("The file name is too long")},
        {"a number that does not convert",
         [](const QString&) { return notValidFloatMessage(QStringLiteral("1,5")); },
         QStringLiteral("'1,5' is not a valid floating point value"),
         QStringLiteral("'1,5' is not a valid floating point value")},
    };
    return all;
}

} // namespace

// One object runs all the rows, so the translation installed by one row would still be there for
// the next if cleanup did not reset it.
class TestMessages : public QObject {
    Q_OBJECT
    Translations translations_;

private slots:
    // Qt Test calls this after every row, including those that fail or skip, so each starts in
    // Russian.
    void cleanup() { translations_.use(testing::codes::russian); }

    void messagesAreInTheStudentsLanguage_data() {
        // The row carries an index, since a MessageCase is not a type that QFETCH knows. Three
        // languages by six cases give 18 rows.
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("index");
        for (const QString& code :
             {testing::codes::russian, testing::codes::kazakh, testing::codes::english})
            for (std::size_t i = 0; i < cases().size(); ++i)
                QTest::addRow("%s: %s", qPrintable(code), cases()[i].name) << code << int(i);
    }
    void messagesAreInTheStudentsLanguage() {
        QFETCH(QString, code);
        QFETCH(int, index);
        const MessageCase& c = cases()[std::size_t(index)];
        QTemporaryDir dir;
        // Must come before the message is made, because the wording is settled when the case runs.
        translations_.use(code);
        QString expected = code == testing::codes::english ? c.english : c.russian;
        // The pattern takes in the slash after %DIR, so the separator before the file name becomes
        // the platform's too: a backslash on Windows.
        expected.replace(QStringLiteral("%DIR/"), QDir::toNativeSeparators(dir.path() + u'/'));
        const QString message = c.make(dir.path());
        // Searched after the folder is filled in, as that changes the length of the text before
        // it. A negative result means that the whole message is known and is compared exactly.
        const qsizetype reason = expected.indexOf(QStringLiteral("%REASON"));
        if (reason < 0) {
            QCOMPARE(message, expected);
        } else {
            QVERIFY2(message.startsWith(expected.left(reason)), qPrintable(message));
            // 7 is the length of "%REASON". With "A. %REASON. B" the reason is at 3, so the
            // message must start with "A. " and end with ". B"; what lies between is not checked.
            QVERIFY2(message.endsWith(expected.mid(reason + 7)), qPrintable(message));
        }
    }

    // The proposed PDF name's words follow the language.
    void pdfNameFollowsTheLanguage_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("name");
        QTest::newRow("ru") << testing::codes::russian << "Smith_EE-21_ЛР16.pdf";
        QTest::newRow("kk") << testing::codes::kazakh << "Smith_EE-21_ЗЖ16.pdf";
        QTest::newRow("en") << testing::codes::english << "Smith_EE-21_Lab16.pdf";
    }
    void pdfNameFollowsTheLanguage() {
        QFETCH(QString, code);
        QFETCH(QString, name);
        translations_.use(code);
        // The surname leads in the file name although the group comes first in the initializer:
        // EE-21 and Smith give "Smith_EE-21_Lab16.pdf" in English.
        QCOMPARE(LabReportJob::pdfFileName(
                     {.group = QStringLiteral("EE-21"), .surname = QStringLiteral("Smith")}),
                 name);
    }

    // Qt's file dialog names a file's type in the chosen language ("PDF document" in
    // English), whatever the system's language.
    void fileTypesAreNamedInTheLanguage() {
        // The same object serves both languages below: comment() looks up the name at each call,
        // not when the type is found.
        const QMimeType pdf = QMimeDatabase().mimeTypeForName(QStringLiteral("application/pdf"));
        if (!pdf.isValid())
            QSKIP("no MIME database here");
        translations_.use(testing::codes::english);
        const QString english = pdf.comment();
        QCOMPARE(english, QStringLiteral("PDF document"));
        translations_.use(testing::codes::russian);
        // An unchanged name means that the database has no Russian one, which says nothing about
        // the program, so the row is skipped and not failed.
        if (pdf.comment() == english)
            QSKIP("the MIME database here names file types in English only");
        QCOMPARE(pdf.comment(), QStringLiteral("Документ PDF"));
    }

#ifdef Q_OS_LINUX
    // Under a Russian system the C library gives its reasons in Russian: English shows them in
    // English, Russian and Kazakh as the system gives them.
    void systemReasonsUnderARussianSystem_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("english");
        QTest::newRow("ru") << testing::codes::russian << false;
        QTest::newRow("kk") << testing::codes::kazakh << false;
        QTest::newRow("en") << testing::codes::english << true;
    }
    void systemReasonsUnderARussianSystem() {
        QFETCH(QString, code);
        QFETCH(bool, english);
        // A null locale only asks for the current one. The byte array copies the answer, since a
        // later setlocale call may overwrite the C library's string.
        const QByteArray before = std::setlocale(LC_MESSAGES, nullptr);
        // A failed call leaves the locale as it was, so this skip has nothing to restore.
        if (!std::setlocale(LC_MESSAGES, "ru_RU.UTF-8"))
            QSKIP("no Russian locale on this system");
        const QString russian = qt_error_string(EPERM);
        // The locale can be installed without the C library's translated messages; the reason then
        // stays English and the rows could not tell the languages apart.
        if (russian == QLatin1String("Operation not permitted")) {
            // QSKIP returns from the function, so the locale has to be put back first.
            std::setlocale(LC_MESSAGES, before.constData());
            QSKIP("the C library has no Russian messages here");
        }
        translations_.use(code);
        const QString reason = systemReason(russian);
        const QString message = cannotCreateMessage(QStringLiteral("G1.bmp"), russian);
        // Restored before the comparisons, because a failing QCOMPARE returns at once and would
        // leave later tests under the Russian locale.
        std::setlocale(LC_MESSAGES, before.constData());
        QCOMPARE(reason, english ? QStringLiteral("Operation not permitted") : russian);
        // The opening words are the same in every language; only the reason after them changes.
        QCOMPARE(message, QStringLiteral("Cannot create file \"G1.bmp\". ") + reason);
    }
#endif
};

QTEST_MAIN(TestMessages)
#include "tst_messages.moc"
