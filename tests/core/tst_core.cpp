// The error model's full-stop rule, the safe file helpers, and the table of languages as the
// build reads it.
#include "buildlanguages.h"
#include "core/datafolder.h"
#include "core/failure.h"
#include "core/files.h"
#include "core/language.h"
#include "support/failuremessage.h"
#include "support/filesizelimit.h"
#include "support/specialfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace vlr16;

namespace {

// Prepares files by plain QFile, without the helpers under test, so that a fault in those cannot
// hide in the setup. The file is closed, and so flushed, on return. A failed check returns from
// this function alone and marks the test as failed.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

} // namespace

// The tests share no members, and those that need files make their own temporary folder. What some
// of them change belongs to the whole process: the umask, HOME, the file-size limit and the data
// folder. Each puts it back at its end, since the later tests run in the same process.
class TestCore : public QObject {
    Q_OBJECT
private slots:
    // The rows set the rule: a full stop follows a letter or a digit, Cyrillic letters included,
    // while a text that ends in punctuation of whatever kind stays as it is, and an empty text
    // stays empty instead of becoming a lone full stop.
    void fullStop_data() {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::newRow("letter") << "Floating point overflow"
                                << "Floating point overflow.";
        QTest::newRow("digit") << "code 7"
                               << "code 7.";
        QTest::newRow("cyrillic") << "Ошибка"
                                  << "Ошибка.";
        QTest::newRow("quote after text") << "'abc' is"
                                          << "'abc' is.";
        QTest::newRow("ends with full stop") << "Done."
                                             << "Done.";
        QTest::newRow("ends with bracket") << "value (x)"
                                           << "value (x)";
        QTest::newRow("ends with apostrophe") << "'1.5'"
                                              << "'1.5'";
        QTest::newRow("ends with dash") << "a -"
                                        << "a -";
        QTest::newRow("empty") << ""
                               << "";
    }
    void fullStop() {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QCOMPARE(withFullStop(message), shown);
    }

    // Quoted user text is cut to 40 characters with an ellipsis (a 32,767-character field
    // value once made an error box 8,262 pixels high).
    void quotedText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("quoted");
        QTest::newRow("short") << "1,5e"
                               << "1,5e";
        QTest::newRow("40 characters") << QString(40, u'7') << QString(40, u'7');
        // One character over the limit costs two: 39 are kept and the ellipsis is the 40th, so a
        // cut text is no longer than the longest one that is left whole.
        QTest::newRow("41 characters") << QString(41, u'7') << QString(39, u'7') + QChar(0x2026);
        QTest::newRow("a field's most")
            << QString(32767, u'9') << QString(39, u'9') + QChar(0x2026);
        // Never half of a character written with two UTF-16 units.
        const QString face = QString::fromUtf16(u"\U0001F600");
        // Control characters are replaced by their visible symbols, one for one: NUL becomes
        // U+2400, escape (0x1B) becomes U+241B and delete (0x7F) becomes U+2421. A raw NUL or
        // escape could otherwise cut or upset the shown message.
        QTest::newRow("NUL and other controls shown")
            << QStringLiteral("a") + QChar(0) + QStringLiteral("b\x1b\x7f")
            << QStringLiteral("a\u2400b\u241b\u2421");
        // The text has 38 + 2 + 10 = 50 units, and keeping 39 would split the face, which takes
        // units 39 and 40. The cut moves back to 38, so the result is one unit shorter than in the
        // rows above.
        QTest::newRow("two-unit character at the cut")
            << QString(38, u'a') + face + QString(10, u'b') << QString(38, u'a') + QChar(0x2026);
    }
    void quotedText() {
        QFETCH(QString, text);
        QFETCH(QString, quoted);
        // Needs the namespace, because inside the class the plain name finds this test method and
        // not the function under test.
        QCOMPARE(vlr16::quotedText(text), quoted);
    }

    void readMissingFileNamesItAndTheReason() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("absent.RTF"));
        try {
            readWholeFile(path);
            QFAIL("no failure");
        } catch (const Failure& e) {
            QVERIFY(e.message().startsWith(QStringLiteral("Cannot open file \"")));
            QVERIFY(e.message().contains(QDir::toNativeSeparators(path)));
            // The expected reason is obtained by failing in the same way through QFile, not
            // written down here, so the check holds whatever wording the platform uses.
            QFile absent(path); // the system's own words for a missing file
            QVERIFY(!absent.open(QIODevice::ReadOnly));
            QCOMPARE(e.message(), cannotOpenMessage(path, absent.errorString()));
        }
    }

    void readADirectoryFails() {
        QTemporaryDir dir;
        // Checks just the type of the exception; the wording for a folder is pinned in the next
        // test.
        QVERIFY_THROWS_EXCEPTION(Failure, readWholeFile(dir.path()));
    }

    void readRefusesWhatIsNotARegularFile_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("folder") << "folder"
                                << "Is a directory";
#ifdef Q_OS_UNIX
        // Opening a pipe would wait for a writer forever; /dev/zero never ends.
        QTest::newRow("pipe") << "pipe"
                              << "Это не обычный файл";
        QTest::newRow("link to /dev/zero") << "zero"
                                           << "Это не обычный файл";
#endif
    }
    void readRefusesWhatIsNotARegularFile() {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        if (kind == QLatin1String("pipe"))
            VLR16_REQUIRE_SPECIAL_FILES();
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("LR16ElRab.json"));
        if (kind == QLatin1String("folder")) {
            QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("LR16ElRab.json")));
        } else if (kind == QLatin1String("pipe")) {
#ifdef Q_OS_UNIX
            // mkfifo() takes the name in the file system's encoding, hence the encoded path. No
            // one ever writes to this pipe, so an implementation that opened it in the ordinary
            // way would hang the test instead of failing it.
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
#endif
        } else {
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
        }
        // messageOf() gives the text of the failure, so the whole message is compared, the path
        // and the reason together. The bound of 1024 is passed in each row, but the expected
        // reason is the kind of the entry and not its size.
        QCOMPARE(testing::messageOf([&] { readWholeFile(path, 1024); }),
                 cannotOpenMessage(path, reason));
    }

    void readStopsOnePastTheLimitWhateverSizeTheFileReports() {
#ifndef Q_OS_LINUX
        QSKIP("needs a regular file that reports no size (Linux /proc)");
#else
        // A regular file that says it is empty but holds well over 100 bytes.
        const QString path = QStringLiteral("/proc/self/status");
        // These two checks establish what the test stands on: a regular file with a reported size
        // of 0. Without them a change in /proc would turn the test into an ordinary one unnoticed.
        QVERIFY(QFileInfo(path).isFile());
        QCOMPARE(QFileInfo(path).size(), 0);
        // A check of the reported size alone would pass, as 0 is below 100, so the limit must be
        // enforced while reading.
        QCOMPARE(testing::messageOf([&] { readWholeFile(path, 100); }),
                 cannotOpenMessage(path, QStringLiteral("Файл больше 100 байт")));
        // With room enough the content arrives in spite of the reported size of 0, which shows
        // that the size is not used as the number of bytes to read.
        QVERIFY(readWholeFile(path, 1024 * 1024).startsWith("Name:"));
#endif
    }

    void readOfAFileOverTheLimitNamesTheLimit() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("LR6TRus.RTF"));
        // 4097 bytes, one more than the limit in the next check. With the limit raised to exactly
        // 4097 the same file is read whole, so the limit itself is still allowed.
        writeFile(path, QByteArray(4 * 1024 + 1, 'x'));
        // A limit of 4096 is worded as 4 КБ, while the limit of 100 in the test above is given in
        // bytes.
        QCOMPARE(testing::messageOf([&] { readWholeFile(path, 4 * 1024); }),
                 cannotOpenMessage(path, QStringLiteral("Файл больше 4 КБ")));
        QCOMPARE(readWholeFile(path, 4 * 1024 + 1).size(), 4 * 1024 + 1);
    }

    void atomicWriteReplacesTheWholeFile() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("G1.bmp"));
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        // 1000 bytes are replaced by 3, so a write into the old file without cutting it would
        // leave 997 old ones behind.
        old.write(QByteArray(1000, 'x'));
        old.close();
        // The writer reports success through its result: true lets the new file take the old one's
        // place, false makes the whole write fail. Comparing with 3 counts a short write as a
        // failure.
        writeFileAtomically(path, [](QIODevice& d) { return d.write("new") == 3; });
        QCOMPARE(readWholeFile(path), QByteArray("new"));
        // Hidden files are counted too, so a temporary file left beside the image would show up as
        // a second entry.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
        // A temporary file is commonly created for its owner alone; if it took the place of the
        // image with those rights, other users could no longer read it. The check relies on a
        // umask that lets others read.
        QVERIFY(QFileInfo(path).permissions() & QFileDevice::ReadOther);
    }

#ifdef Q_OS_UNIX
    void atomicWriteKeepsTheModeOfTheFileItReplaces_data() {
        QTest::addColumn<bool>("existing");
        QTest::addColumn<int>("umaskBits");
        QTest::addColumn<int>("mode");
        // "mode" plays two parts: it is given to an existing file before the write and expected
        // after it. For a new file it is what the umask leaves of 0666: 022 gives 0644, 027 gives
        // 0640 and 002 gives 0664.
        QTest::newRow("existing 0640") << true << 022 << 0640;
        // The umask of 077 would turn 0604 into 0600. The expected 0604 shows that the rights of
        // the old file are applied in full and are not masked again.
        QTest::newRow("existing 0604") << true << 077 << 0604;
        QTest::newRow("new, umask 022") << false << 022 << 0644;
        QTest::newRow("new, umask 027") << false << 027 << 0640;
        QTest::newRow("new, umask 002") << false << 002 << 0664;
    }
    void atomicWriteKeepsTheModeOfTheFileItReplaces() {
        QFETCH(bool, existing);
        QFETCH(int, umaskBits);
        QFETCH(int, mode);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("G1.bmp"));
        const QByteArray native = QFile::encodeName(path);
        if (existing) {
            writeFile(path, "old");
            QCOMPARE(::chmod(native.constData(), static_cast<mode_t>(mode)), 0);
        }
        // The umask belongs to the process, so it is changed just around the write and restored
        // before the checks, which return from the test when they fail.
        const mode_t before = ::umask(static_cast<mode_t>(umaskBits));
        writeFileAtomically(path, [](QIODevice& d) { return d.write("new") == 3; });
        ::umask(before);
        struct stat st {};
        QCOMPARE(::stat(native.constData(), &st), 0);
        // The mask drops the file type from st_mode and keeps the permissions with the set-id and
        // sticky bits.
        QCOMPARE(int(st.st_mode & 07777), mode);
        QCOMPARE(readWholeFile(path), QByteArray("new"));
    }

    void atomicWriteRefusesAFileTheUserMayNotWrite() {
        if (::geteuid() == 0)
            QSKIP("running as root, who may write any file: a read-only file proves nothing here");
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("P1.bmp"));
        writeFile(path, "old");
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
        // Replacing a file by renaming another over it needs write permission on the folder alone,
        // and this folder is writable. The refusal must therefore come from a look at the file's
        // own rights, which this message and the unchanged content confirm.
        QCOMPARE(testing::messageOf([&] {
                     writeFileAtomically(path, [](QIODevice& d) { return d.write("new") == 3; });
                 }),
                 cannotCreateMessage(path, QStringLiteral("Permission denied")));
        QCOMPARE(readWholeFile(path), QByteArray("old"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    }

    // The write runs into a limit half way, as on a full disk: here the file-size limit of
    // the process (EFBIG), which reaches the message the same way ENOSPC does. The limit
    // falls inside a write, which the system then cuts short without a reason; Qt's own
    // files count such a write as done when it is larger than their buffer.
    void writeErrorGivesTheSystemsReasonAndKeepsTheOldFile_data() {
        // Each row goes past the limit of 100,000 bytes at another point. With pieces of 4096 the
        // 25th is cut after 1696 bytes, with 20 KB the 5th after 18,080, and the single write of
        // 256 KB is cut inside itself. The totals are 262,144 bytes in two rows and 266,240 in the
        // last.
        QTest::addColumn<int>("piece");
        QTest::addColumn<int>("pieces");
        QTest::newRow("small pieces") << 4096 << 64;
        QTest::newRow("one write of 256 KB") << 256 * 1024 << 1;
        QTest::newRow("writes of 20 KB") << 20 * 1024 << 13;
    }
    void writeErrorGivesTheSystemsReasonAndKeepsTheOldFile() {
        QFETCH(int, piece);
        QFETCH(int, pieces);
        VLR16_REQUIRE_SPECIAL_FILES();
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("G1.bmp"));
        writeFile(path, "old");
        // Set after the old file is written and lifted before the results are read, so it bears on
        // the atomic write alone.
        testing::FileSizeLimit fullDisk(100000);
        QVERIFY(fullDisk.isActive());
        // The writer does not look at what its writes return, as QPdfWriter does not.
        const QString message = testing::messageOf([&] {
            writeFileAtomically(path, [&](QIODevice& d) {
                const QByteArray block(piece, 'x');
                // The results of the writes are dropped and the writer claims success, so the
                // failure has to be noticed by the device it writes to or when the file is
                // completed.
                for (int i = 0; i < pieces; ++i)
                    d.write(block);
                return true;
            });
        });
        fullDisk.lift();
        // The reason is formed from the error number, so the message must carry the system's own
        // words for EFBIG and not a general remark about a failed write.
        QCOMPARE(message, cannotCreateMessage(path, qt_error_string(EFBIG)));
        QCOMPARE(readWholeFile(path), QByteArray("old"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    }

    // What stands at the path is replaced as an entry of its folder: a link by the new file,
    // never its target; a file with another hard link keeps its content under that name. A
    // folder, a pipe or a device at the path is refused and stays.
    void writeReplacesTheEntryNeverWhatALinkReaches_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("error"); // empty: written
        QTest::newRow("link to a file outside the folder") << "outside link" << QString();
        QTest::newRow("link to a device") << "device link" << QString();
        QTest::newRow("dangling link") << "dangling link" << QString();
        QTest::newRow("link to a folder") << "folder link" << QString();
        QTest::newRow("hard link") << "hard link" << QString();
        QTest::newRow("a pipe") << "pipe"
                                << "Это не обычный файл";
        QTest::newRow("a folder") << "folder"
                                  << "Is a directory";
    }
    void writeReplacesTheEntryNeverWhatALinkReaches() {
        QFETCH(QString, entry);
        QFETCH(QString, error);
        if (entry == "hard link" || entry == "pipe")
            VLR16_REQUIRE_SPECIAL_FILES();
        QTemporaryDir outside;
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("G1.bmp"));
        const QString target = outside.filePath(QStringLiteral("precious"));
        // The file that must survive lies in a second temporary folder, outside the one written
        // to, so damage done through a link is told apart from a change at the path itself.
        writeFile(target, "precious");
        const QByteArray native = QFile::encodeName(path);
        if (entry == "outside link")
            QVERIFY(QFile::link(target, path));
        else if (entry == "device link")
            QVERIFY(QFile::link(QStringLiteral("/dev/null"), path));
        else if (entry == "dangling link")
            QVERIFY(QFile::link(outside.filePath(QStringLiteral("missing")), path));
        else if (entry == "folder link")
            QVERIFY(QFile::link(outside.path(), path));
        else if (entry == "hard link")
            QCOMPARE(::link(QFile::encodeName(target).constData(), native.constData()), 0);
        else if (entry == "pipe")
            QCOMPARE(::mkfifo(native.constData(), 0600), 0);
        else if (entry == "folder")
            QVERIFY(QDir().mkdir(path));
        // An empty message means that the write succeeded, so one call serves the rows that are
        // written and those that are refused.
        const QString message = testing::messageOf(
            [&] { writeFileAtomically(path, [](QIODevice& d) { return d.write("new") == 3; }); });
        QCOMPARE(readWholeFile(target), QByteArray("precious"));
        // Catches a write that went through a link and made a new file there: the missing target
        // of the dangling link, or an entry inside the linked folder.
        QCOMPARE(QDir(outside.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
        struct stat st {};
        // Run by root, a write that replaced the link's target could turn /dev/null into an
        // ordinary file for the whole machine, so its type is checked in each row.
        QCOMPARE(::stat("/dev/null", &st), 0);
        QVERIFY(S_ISCHR(st.st_mode));
        if (error.isEmpty()) {
            QCOMPARE(message, QString());
            QVERIFY(!QFileInfo(path).isSymbolicLink());
            QCOMPARE(readWholeFile(path), QByteArray("new"));
        } else {
            QCOMPARE(message, cannotCreateMessage(path, error));
            // lstat() looks at the entry itself and does not follow a link, so the check proves
            // that the very pipe or folder made above is still there.
            QCOMPARE(::lstat(native.constData(), &st), 0);
            QVERIFY(entry == "pipe" ? S_ISFIFO(st.st_mode) : S_ISDIR(st.st_mode));
        }
        // QDir::System is needed for the pipe, which is neither a file nor a folder to QDir and
        // would be missing from the list. The one entry is the image or the refused obstacle, with
        // no temporary file beside it.
        QCOMPARE(
            QDir(dir.path())
                .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
                .size(),
            1);
    }

    // A copy that must not replace anything leaves whatever stands at the path, a dangling
    // link included.
    void keepingWriteLeavesWhatIsThere_data() {
        QTest::addColumn<QString>("entry");
        QTest::newRow("file") << "file";
        QTest::newRow("dangling link") << "dangling link";
        QTest::newRow("nothing") << "nothing";
    }
    void keepingWriteLeavesWhatIsThere() {
        QFETCH(QString, entry);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("LR16ElRab.json"));
        if (entry == "file")
            writeFile(path, "teacher's");
        else if (entry == "dangling link")
            QVERIFY(QFile::link(dir.filePath(QStringLiteral("missing")), path));
        // With Existing::Keep an entry in the way is no error: the call returns as usual in all
        // three rows and just does not put its own file there.
        writeFileAtomically(
            path, [](QIODevice& d) { return d.write("installed") == 9; }, Existing::Keep);
        // The dangling link is checked as an entry, since reading through it would fail. That it
        // still leads nowhere follows from the count below: a file made at its target would be a
        // second entry in the same folder.
        if (entry == "dangling link")
            QVERIFY(QFileInfo(path).isSymbolicLink());
        else
            QCOMPARE(readWholeFile(path),
                     entry == "file" ? QByteArray("teacher's") : QByteArray("installed"));
        QCOMPARE(
            QDir(dir.path())
                .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
                .size(),
            1);
    }

    // Without HOME the data folder is not made at the root: a clear message instead.
    void noHomeFolderIsSaid() {
        // The old value is kept so that HOME can be restored before the checks, which return when
        // they fail; both calls that need it missing are made in between.
        const QByteArray home = qgetenv("HOME");
        qunsetenv("HOME");
        const QString message = testing::messageOf([] { dataFolder(); });
        // Reports the missing home folder by an empty path, where dataFolder() throws a failure
        // with a message.
        const QString lock = dataFolderLockPath();
        qputenv("HOME", home);
        QVERIFY2(message.contains(QStringLiteral("Нет домашней папки")), qPrintable(message));
        QVERIFY(lock.isEmpty());
    }
#endif

    // Only a regular file that is itself the entry is read, and only up to the bound: a link,
    // a pipe (opening it would wait for a writer) or /dev/zero is never opened.
    void readRegularEntryOpensNothingElse_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("read");
        // The file holds 11 bytes and the bound is 16, so it is read whole. The large file has 17,
        // one over, and gives nothing at all rather than its first 16 bytes.
        QTest::newRow("a file within the bound") << "file" << true;
        QTest::newRow("a file over the bound") << "large file" << false;
        QTest::newRow("nothing") << "nothing" << false;
        QTest::newRow("a folder") << "folder" << false;
#ifdef Q_OS_UNIX
        QTest::newRow("a link to a file") << "link" << false;
        QTest::newRow("a pipe") << "pipe" << false;
        QTest::newRow("a link to /dev/zero") << "zero link" << false;
#endif
    }
    void readRegularEntryOpensNothingElse() {
        QFETCH(QString, entry);
        QFETCH(bool, read);
        if (entry == "pipe")
            VLR16_REQUIRE_SPECIAL_FILES();
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral(".vlr16.lock"));
        const QString file = dir.filePath(QStringLiteral("file"));
        // Holds the same bytes as the good entry, so when the link to it gives nothing the reason
        // is that it is a link, not what it leads to.
        writeFile(file, "1234\nvlr16\n");
        if (entry == "file")
            writeFile(path, "1234\nvlr16\n");
        else if (entry == "large file")
            writeFile(path, QByteArray(17, 'x'));
        else if (entry == "folder")
            QVERIFY(QDir().mkdir(path));
        else if (entry == "link")
            QVERIFY(QFile::link(file, path));
#ifdef Q_OS_UNIX
        else if (entry == "pipe")
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
#endif
        else if (entry == "zero link")
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
        // A refused entry gives an empty optional and throws nothing, unlike readWholeFile(); the
        // caller cannot tell from it a missing entry from one of the wrong kind or size.
        const std::optional<QByteArray> bytes = readRegularEntry(path, 16);
        QCOMPARE(bytes.has_value(), read);
        if (read)
            QCOMPARE(*bytes, QByteArray("1234\nvlr16\n"));
    }

    // A write cut short by a kill or a power cut leaves its temporary file behind; the files
    // named as the writes name them (".vlr16." and eight lowercase hexadecimal digits) are
    // removed, as entries: a link goes, never what it reaches. Nothing else is touched.
    void leftoverTemporaryFilesAndNothingElseAreRemoved() {
        VLR16_REQUIRE_SPECIAL_FILES();
        QTemporaryDir outside;
        QTemporaryDir dir;
        const QDir folder(dir.path());
        // Lists every kind of entry, broken links and pipes included. The list is sorted again by
        // plain string order because QDir sorts without regard to case, and the expected list
        // further down is sorted in the same way.
        const auto names = [&folder] {
            QStringList entries = folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                                   QDir::NoDotAndDotDot);
            entries.sort();
            return entries;
        };
        // The name a write gives its temporary file is one that is cleaned.
        QStringList during;
        // Looks into the folder from inside the writer, the moment at which the temporary file
        // exists. It must be the sole entry, so G1.bmp does not appear before the write is
        // complete, and its name must be one that the cleaning recognises.
        writeFileAtomically(folder.filePath(QStringLiteral("G1.bmp")), [&](QIODevice& d) {
            during = names();
            return d.write("BM") == 2;
        });
        QCOMPARE(during.size(), 1);
        QVERIFY2(isTemporaryFileName(during[0]), qPrintable(during[0]));

        const QString target = outside.filePath(QStringLiteral("precious"));
        writeFile(target, "precious");
        // Near misses, each off by one thing: two other names with the same start, capital digits,
        // seven digits, nine digits, a letter past f, an ending after the digits, a character
        // before the dot, and no dot at all. All must outlive the cleaning.
        const QStringList kept{
            QStringLiteral(".vlr16.lock"),         QStringLiteral(".vlr16-provisioned.json"),
            QStringLiteral(".vlr16.4567ABCD"),     QStringLiteral(".vlr16.0123abc"),
            QStringLiteral(".vlr16.0123abcde"),    QStringLiteral(".vlr16.0123abcg"),
            QStringLiteral(".vlr16.0123abcd.bmp"), QStringLiteral("x.vlr16.0123abcd"),
            QStringLiteral("vlr16.0123abcd")};
        for (const QString& name : kept)
            writeFile(folder.filePath(name), "kept");
        writeFile(folder.filePath(QStringLiteral(".vlr16.0123abcd")), QByteArray(628 * 1024, 'x'));
        // A folder is left alone even when its name fits the pattern, and so is what it contains,
        // which is checked after the cleaning.
        QVERIFY(folder.mkpath(QStringLiteral(".vlr16.fedcba98/inside")));
        QStringList left =
            kept + QStringList{QStringLiteral("G1.bmp"), QStringLiteral(".vlr16.fedcba98")};
#ifdef Q_OS_UNIX
        // The three links, to a file, to a folder and to nothing, have names that fit and must all
        // go; they are missing from the expected list, while the contents of "outside" are checked
        // to be unchanged.
        QVERIFY(QFile::link(target, folder.filePath(QStringLiteral(".vlr16.89abcdef"))));
        QVERIFY(QFile::link(outside.path(), folder.filePath(QStringLiteral(".vlr16.77770000"))));
        QVERIFY(QFile::link(outside.filePath(QStringLiteral("gone")),
                            folder.filePath(QStringLiteral(".vlr16.deadbeef"))));
        const QByteArray pipe =
            QFile::encodeName(folder.filePath(QStringLiteral(".vlr16.00000000")));
        QCOMPARE(::mkfifo(pipe.constData(), 0600), 0);
        // The pipe's name fits as well, but a pipe is not removed, so it joins the entries
        // expected to stay.
        left << QStringLiteral(".vlr16.00000000");
#endif
        left.sort();

        removeLeftoverTemporaryFiles(folder.path());
        QCOMPARE(names(), left);
        QVERIFY(QFileInfo(folder.filePath(QStringLiteral(".vlr16.fedcba98/inside"))).isDir());
        QCOMPARE(readWholeFile(target), QByteArray("precious"));
        QCOMPARE(QDir(outside.path()).entryList(QDir::Files),
                 QStringList{QStringLiteral("precious")});
    }

    // A name as long as file systems take (255 bytes of UTF-8), as a proposed PDF name may be.
    void writeUnderTheLongestName() {
        QTemporaryDir dir;
        // Ж takes two bytes in UTF-8, so 127 of them and one x make 2 × 127 + 1 = 255. A temporary
        // name made by adding something to this one would be too long for the file system.
        const QString path = dir.filePath(QString(127, u'Ж') + u'x');
        QCOMPARE(QFileInfo(path).fileName().toUtf8().size(), 255);
        writeFileAtomically(path, [](QIODevice& d) { return d.write("new") == 3; });
        QCOMPARE(readWholeFile(path), QByteArray("new"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    }

    void failedWriteLeavesNothingBehind() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("P1.bmp"));
        // The writer puts four bytes into the file and then reports failure. No file stood at the
        // path before, so the folder must end up empty, without an image of four bytes.
        QVERIFY_THROWS_EXCEPTION(Failure, writeFileAtomically(path, [](QIODevice& d) {
                                     d.write("half");
                                     return false;
                                 }));
        QVERIFY(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    }

    // Files written as one: a failure of any leaves every path as it was and nothing behind.
    void filesWrittenAsOneChangeTogetherOrNotAtAll() {
        QTemporaryDir dir;
        const QString first = dir.filePath(QStringLiteral("G1.bmp"));
        const QString second = dir.filePath(QStringLiteral("P1.bmp"));
        writeFileAtomically(first, QByteArray("old G"));
        writeFileAtomically(second, QByteArray("old P"));
        // Builds a writer for a given text, which succeeds when all its bytes were taken. It keeps
        // the pointer and not a copy, which is fine for the string literals passed here.
        const auto writing = [](const char* bytes) {
            return [bytes](QIODevice& d) { return d.write(bytes) == qint64(qstrlen(bytes)); };
        };
        // The first file would succeed by itself and the second fails, so an implementation that
        // put each file in place as soon as it was written would leave "new G" beside "old P".
        QVERIFY_THROWS_EXCEPTION(
            Failure, writeFilesAtomically({{first, writing("new G")}, {second, [](QIODevice& d) {
                                                                           d.write("half");
                                                                           return false;
                                                                       }}}));
        QCOMPARE(readWholeFile(first), QByteArray("old G"));
        QCOMPARE(readWholeFile(second), QByteArray("old P"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);

        // The same two paths are written again after the failure, now with both writers
        // succeeding, so the failed attempt left nothing that stands in the way.
        writeFilesAtomically({{first, writing("new G")}, {second, writing("new P")}});
        QCOMPARE(readWholeFile(first), QByteArray("new G"));
        QCOMPARE(readWholeFile(second), QByteArray("new P"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
    }

    void writeIntoMissingFolderNamesThePath() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("missing/G1.bmp"));
        try {
            writeFileAtomically(path, [](QIODevice& d) { return d.write("x") == 1; });
            QFAIL("no failure");
        } catch (const Failure& e) {
            QVERIFY(e.message().startsWith(QStringLiteral("Cannot create file \"")));
            QVERIFY(e.message().contains(QDir::toNativeSeparators(path)));
        }
    }

    void dataFolderCanBeRedirected() {
        setDataFolder(QStringLiteral("/tmp/zelvo-test"));
        // The path is put together from the redirected folder and the name, with the separators of
        // the platform; no file is opened.
        QCOMPARE(dataFilePath(QStringLiteral("G1.bmp")),
                 QDir::toNativeSeparators(QStringLiteral("/tmp/zelvo-test/G1.bmp")));
        // An empty folder takes the redirection back instead of setting an empty path. The default
        // must then end in ZELVO, with or without a closing backslash.
        setDataFolder({});
        QVERIFY(dataFolder().endsWith(QStringLiteral("ZELVO")) ||
                dataFolder().endsWith(QStringLiteral("ZELVO\\")));
    }

    // The build reads the rows from their source (cmake/Languages.cmake) for the package's
    // menu entry, metadata and man page and for the Qt translations the Windows installer
    // ships: it reads every row as it is, and each language's translation names the language
    // in English, unlike any other (a translation copied from another names that one).
    void theBuildReadsEveryRowAsItIs() {
        // Comes before the loop, which uses one index for both tables and would run past the end
        // of the build's table if that were shorter. Rows are compared place by place, so their
        // order has to agree too.
        QCOMPARE(std::size(testing::buildLanguages), languages().size());
        QStringList names;
        for (size_t i = 0; i < languages().size(); ++i) {
            const testing::BuildLanguage& read = testing::buildLanguages[i];
            const Language& row = languages()[i];
            QCOMPARE(QString::fromUtf8(read.code), row.code);
            QCOMPARE(QString::fromUtf8(read.qtTranslation), row.qtTranslation);
            QCOMPARE(QString::fromUtf8(read.theoryFile), row.theoryFile);
            // Tests the first character of a C string, so it fails when the build found no English
            // name for this language.
            QVERIFY2(*read.englishName, qPrintable(row.code));
            names << QString::fromUtf8(read.englishName);
        }
        // Joined before the duplicates are removed, because removeDuplicates() changes the list;
        // the message of a failure then still shows the name that occurs twice.
        const QString all = names.join(QStringLiteral(", "));
        QVERIFY2(names.removeDuplicates() == 0, qPrintable(all));
    }
};

// Nothing here opens a window, so an application object without a GUI is enough and the tests run
// on a machine without a display.
QTEST_GUILESS_MAIN(TestCore)
#include "tst_core.moc"
