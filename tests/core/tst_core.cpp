// The error model's full-stop rule and the safe file helpers.
#include "core/datafolder.h"
#include "core/failure.h"
#include "core/files.h"
#include "support/failuremessage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace vlr16;

namespace {

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

} // namespace

class TestCore : public QObject {
    Q_OBJECT
private slots:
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
        QTest::newRow("41 characters") << QString(41, u'7') << QString(39, u'7') + QChar(0x2026);
        QTest::newRow("a field's most")
            << QString(32767, u'9') << QString(39, u'9') + QChar(0x2026);
        // Never half of a character written with two UTF-16 units.
        const QString face = QString::fromUtf16(u"\U0001F600");
        QTest::newRow("two-unit character at the cut")
            << QString(38, u'a') + face + QString(10, u'b') << QString(38, u'a') + QChar(0x2026);
    }
    void quotedText() {
        QFETCH(QString, text);
        QFETCH(QString, quoted);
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
            QVERIFY(e.message().contains(QStringLiteral("No such file")));
        }
    }

    void readADirectoryFails() {
        QTemporaryDir dir;
        QVERIFY_THROWS_EXCEPTION(Failure, readWholeFile(dir.path()));
    }

    void readRefusesWhatIsNotARegularFile_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("folder") << "folder"
                                << "Is a directory";
        // Opening a pipe would wait for a writer forever; /dev/zero never ends.
        QTest::newRow("pipe") << "pipe"
                              << "The file is not a regular file";
        QTest::newRow("link to /dev/zero") << "zero"
                                           << "The file is not a regular file";
    }
    void readRefusesWhatIsNotARegularFile() {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
#ifndef Q_OS_UNIX
        if (kind != QLatin1String("folder"))
            QSKIP("named pipes and /dev/zero are Unix's");
#endif
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("LR16ElRab.json"));
        if (kind == QLatin1String("folder")) {
            QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("LR16ElRab.json")));
        } else if (kind == QLatin1String("pipe")) {
#ifdef Q_OS_UNIX
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
#endif
        } else {
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
        }
        QCOMPARE(testing::messageOf([&] { readWholeFile(path, 1024); }),
                 cannotOpenMessage(path, reason));
    }

    void readStopsOnePastTheLimitWhateverSizeTheFileReports() {
#ifndef Q_OS_LINUX
        QSKIP("needs a regular file that reports no size (Linux /proc)");
#else
        // A regular file that says it is empty but holds well over 100 bytes.
        const QString path = QStringLiteral("/proc/self/status");
        QVERIFY(QFileInfo(path).isFile());
        QCOMPARE(QFileInfo(path).size(), 0);
        QCOMPARE(testing::messageOf([&] { readWholeFile(path, 100); }),
                 cannotOpenMessage(path, QStringLiteral("The file is larger than 100 bytes")));
        QVERIFY(readWholeFile(path, 1024 * 1024).startsWith("Name:"));
#endif
    }

    void readOfAFileOverTheLimitNamesTheLimit() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("LR6TRus.RTF"));
        writeFile(path, QByteArray(4 * 1024 + 1, 'x'));
        QCOMPARE(testing::messageOf([&] { readWholeFile(path, 4 * 1024); }),
                 cannotOpenMessage(path, QStringLiteral("The file is larger than 4 KB")));
        QCOMPARE(readWholeFile(path, 4 * 1024 + 1).size(), 4 * 1024 + 1);
    }

    void atomicWriteReplacesTheWholeFile() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("G1.bmp"));
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write(QByteArray(1000, 'x'));
        old.close();
        writeFileAtomically(path, [](QIODevice& d) { return d.write("new") == 3; });
        QCOMPARE(readWholeFile(path), QByteArray("new"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
        QVERIFY(QFileInfo(path).permissions() & QFileDevice::ReadOther);
    }

    void atomicWriteKeepsTheModeOfTheFileItReplaces_data() {
        QTest::addColumn<bool>("existing");
        QTest::addColumn<int>("umaskBits");
        QTest::addColumn<int>("mode");
        QTest::newRow("existing 0640") << true << 022 << 0640;
        QTest::newRow("existing 0604") << true << 077 << 0604;
        QTest::newRow("new, umask 022") << false << 022 << 0644;
        QTest::newRow("new, umask 027") << false << 027 << 0640;
        QTest::newRow("new, umask 002") << false << 002 << 0664;
    }
    void atomicWriteKeepsTheModeOfTheFileItReplaces() {
#ifndef Q_OS_UNIX
        QSKIP("file modes and the umask are Unix's");
#else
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
        const mode_t before = ::umask(static_cast<mode_t>(umaskBits));
        writeFileAtomically(path, [](QIODevice& d) { return d.write("new") == 3; });
        ::umask(before);
        struct stat st {};
        QCOMPARE(::stat(native.constData(), &st), 0);
        QCOMPARE(int(st.st_mode & 07777), mode);
        QCOMPARE(readWholeFile(path), QByteArray("new"));
#endif
    }

    void atomicWriteRefusesAFileTheUserMayNotWrite() {
#ifndef Q_OS_UNIX
        QSKIP("a file the user may not write is made with Unix file modes");
#else
        if (::geteuid() == 0)
            QSKIP("running as root, who may write any file: a read-only file proves nothing here");
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("P1.bmp"));
        writeFile(path, "old");
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
        QCOMPARE(testing::messageOf([&] {
                     writeFileAtomically(path, [](QIODevice& d) { return d.write("new") == 3; });
                 }),
                 cannotCreateMessage(path, QStringLiteral("Permission denied")));
        QCOMPARE(readWholeFile(path), QByteArray("old"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
#endif
    }

    void writeErrorGivesTheSystemsReasonAndKeepsTheOldFile() {
#ifndef Q_OS_UNIX
        QSKIP("the write is cut short by the process's file-size limit (RLIMIT_FSIZE), Unix's");
#else
        // The write runs into a limit half way, as on a full disk: here the file-size limit
        // of the process (EFBIG), which reaches the message the same way ENOSPC does. The
        // limit falls inside a write, which the system then cuts short without a reason.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("G1.bmp"));
        writeFile(path, "old");
        rlimit saved{};
        QCOMPARE(::getrlimit(RLIMIT_FSIZE, &saved), 0);
        rlimit small = saved;
        small.rlim_cur = 100000;
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &small), 0);
        const QString message = testing::messageOf([&] {
            writeFileAtomically(path, [](QIODevice& d) {
                const QByteArray block(4096, 'x');
                for (int i = 0; i < 64; ++i)
                    if (d.write(block) != block.size())
                        return false;
                return true;
            });
        });
        ::setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, oldHandler);
        QCOMPARE(message, cannotCreateMessage(path, qt_error_string(EFBIG)));
        QCOMPARE(readWholeFile(path), QByteArray("old"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
#endif
    }

    void failedWriteLeavesNothingBehind() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("P1.bmp"));
        QVERIFY_THROWS_EXCEPTION(Failure, writeFileAtomically(path, [](QIODevice& d) {
                                     d.write("half");
                                     return false;
                                 }));
        QVERIFY(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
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
        QCOMPARE(dataFilePath(QStringLiteral("G1.bmp")), QStringLiteral("/tmp/zelvo-test/G1.bmp"));
        setDataFolder({});
        QVERIFY(dataFolder().endsWith(QStringLiteral("ZELVO")) ||
                dataFolder().endsWith(QStringLiteral("ZELVO\\")));
    }
};

QTEST_GUILESS_MAIN(TestCore)
#include "tst_core.moc"
