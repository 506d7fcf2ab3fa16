// One running copy per data folder, with real processes: this test program started again as
// the first copy, which takes the data folder's lock and holds it until it is killed (as a
// crash would end it), or as the program itself, which starts as its main does and ends.
#include "core/datafolder.h"
#include "core/files.h"
#include "core/language.h"
#include "core/provisioning.h"
#include "screens/screenset.h"
#include "screens/startscreen.h"
#include "screens/startup.h"
#include "support/dialogrecorder.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <array>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

using namespace vlr16;

namespace {

const char* const holderVariable = "VLR16_TEST_HOLD_DATA_FOLDER";
const char* const starterVariable = "VLR16_TEST_START_IN_DATA_FOLDER";

// A temporary file as an interrupted write leaves it.
const QString leftover = QStringLiteral(".vlr16.0ddba115");

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The first copy: takes the lock through the start-up check, says so, and runs on.
int holdTheLock(const QString& folder) {
    setDataFolder(folder);
    QLockFile lock(dataFolderLockPath());
    testing::DialogRecorder dialogs;
    if (!startAsOnlyCopy(lock) || !lock.isLocked())
        return 1;
    QFile out;
    if (!out.open(stdout, QIODevice::WriteOnly))
        return 1;
    out.write("locked\n");
    out.flush();
    for (;;)
        QThread::sleep(1);
}

// The program's start, as main makes it: the lock and the data folder's provisioning from
// the data beside this test program, the screens, the start screen. Says on its output
// whether the start screen was shown and the lock is held, and every box shown.
int startAsTheProgram(const QString& folder) {
    setDataFolder(folder);
    testing::DialogRecorder dialogs;
    QStringList report;
    {
        QLockFile lock(dataFolderLockPath());
        if (startWithDataFolder(lock)) {
            ScreenSet screens;
            showStartScreen(screens);
            report << (screens.start()->isVisible() ? "start screen shown" : "start screen hidden");
        }
        report << (lock.isLocked() ? "lock held" : "no lock");
    }
    report << dialogs.messages << dialogs.errors;
    QFile out;
    if (!out.open(stdout, QIODevice::WriteOnly))
        return 1;
    out.write(report.join(u'\n').toUtf8() + '\n');
    return 0;
}

} // namespace

class TestOneCopy : public QObject {
    Q_OBJECT
    QTemporaryDir folder_;
    testing::DialogRecorder dialogs_;

    void startFirstCopy(QProcess& first) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(holderVariable), folder_.path());
        first.setProcessEnvironment(env);
        first.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(first.waitForStarted());
        QVERIFY(first.waitForReadyRead(20000));
        QCOMPARE(first.readAll().trimmed(), QByteArray("locked")); // "\r\n" on Windows
    }

    // Starts the program in the data folder (startAsTheProgram).
    static void launch(QProcess& copy, const QString& folder) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(starterVariable), folder);
        copy.setProcessEnvironment(env);
        copy.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        copy.start(QCoreApplication::applicationFilePath(), {});
    }
    // What a started copy reports, a line each; a start that has not ended in half a minute
    // is stopped.
    static QString reportOf(QProcess& copy) {
        if (!copy.waitForFinished(30000)) {
            copy.kill();
            copy.waitForFinished();
            return QStringLiteral("the start hangs");
        }
        if (copy.exitStatus() != QProcess::NormalExit || copy.exitCode() != 0)
            return QStringLiteral("the start failed");
        return QString::fromUtf8(copy.readAllStandardOutput()).remove(u'\r').trimmed();
    }
    QString startTheProgram() {
        QProcess copy;
        launch(copy, folder_.path());
        return reportOf(copy);
    }

private slots:
    void init() {
        QVERIFY(folder_.isValid());
        setDataFolder(folder_.path());
        dialogs_.messages.clear();
    }
    void cleanup() {
        QFile::remove(dataFolderLockPath());
        QFile::remove(dataFolderLockPath() + QStringLiteral(".rmlock"));
        QDir(dataFolderLockPath()).removeRecursively();
        QFile::remove(folder_.filePath(leftover));
        setDataFolder({});
    }

    void secondCopyIsToldAndEndsWhileTheFirstRunsOn() {
        QProcess first;
        startFirstCopy(first);
#ifdef Q_OS_UNIX // Windows keeps a held lock file closed to others
        // Even a lock that has stood for an hour belongs to the running first copy.
        QFile lockFile(dataFolderLockPath());
        QVERIFY(lockFile.open(QIODevice::ReadWrite));
        QVERIFY(lockFile.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                                     QFileDevice::FileModificationTime));
        lockFile.close();
#endif
        // The first copy may be writing a file at this moment.
        QVERIFY(writeFile(folder_.filePath(leftover), "half a chart"));

        QLockFile second(dataFolderLockPath());
        QVERIFY(!startAsOnlyCopy(second));
        // A line in each language, from its translation.
        QCOMPARE(dialogs_.messages.size(), 1);
        const QStringList lines = dialogs_.messages[0].split(u'\n');
        QCOMPARE(lines.size(), qsizetype(languages().size()));
        QCOMPARE(lines.mid(0, 3),
                 (QStringList{QStringLiteral("Программа уже запущена."),
                              QStringLiteral("Бағдарлама әлдеқашан іске қосылған."),
                              QStringLiteral("The program is already running.")}));
        QVERIFY(!second.isLocked());
        QCOMPARE(first.state(), QProcess::Running);
        QVERIFY(QFileInfo::exists(dataFolderLockPath()));
        QVERIFY(QFileInfo::exists(folder_.filePath(leftover)));

        // The first copy crashes: its lock is taken over at the next start.
        first.kill();
        QVERIFY(first.waitForFinished());
        dialogs_.messages.clear();
        QLockFile next(dataFolderLockPath());
        QVERIFY(startAsOnlyCopy(next));
        QVERIFY(next.isLocked());
        QVERIFY(dialogs_.messages.isEmpty());
        // What the crash cut short is removed by the copy that holds the lock now.
        QVERIFY(!QFileInfo::exists(folder_.filePath(leftover)));
    }

    // Whatever is left at the lock's path that names no running copy of this program on
    // this machine never keeps the student out nor holds the start: it is taken over, or,
    // where nothing can be done with it, the program starts without a lock. Either way the
    // start screen is shown, and the temporary files of interrupted writes are removed only
    // under the lock.
    void lockNamingNoRunningCopy_data() {
        QTest::addColumn<QString>("left");
        QTest::addColumn<bool>("takenOver");
        QTest::newRow("empty, as a power cut leaves it") << "empty" << true;
        QTest::newRow("garbage") << "garbage" << true;
        QTest::newRow("larger than any lock, naming a running copy") << "large" << true;
#ifdef Q_OS_UNIX // permissions, links, pipes and `sleep` as POSIX has them
        QTest::newRow("unreadable") << "unreadable" << true;
        QTest::newRow("a dangling link") << "dangling link" << true;
        QTest::newRow("a live process of another program") << "other program" << true;
        // Opening a pipe waits for a writer; /dev/zero has no end of line to read up to.
        QTest::newRow("a pipe") << "pipe" << true;
        QTest::newRow("a link to a pipe") << "pipe link" << true;
        QTest::newRow("a link to /dev/zero") << "zero link" << true;
        QTest::newRow("a crashed copy's lock, and a pipe where Qt removes it")
            << "pipe beside" << true;
#endif
#ifndef Q_OS_WIN // the data folder is the machine's own there
        QTest::newRow("this program on another machine") << "other machine" << true;
#endif
        QTest::newRow("a folder") << "folder" << false;
    }
    void lockNamingNoRunningCopy() {
        QFETCH(QString, left);
        QFETCH(bool, takenOver);
        const QString path = dataFolderLockPath();
        const QByteArray host = QSysInfo::machineHostName().toUtf8();
        const QByteArray thisProgram = QByteArray::number(QCoreApplication::applicationPid()) +
                                       "\ntst_onecopy\n" + host + "\n";
        QTemporaryDir outside;
        const QString pipe = outside.filePath(QStringLiteral("pipe"));
        const auto write = [&](const QByteArray& bytes) { QVERIFY(writeFile(path, bytes)); };
        QProcess other;
        if (left == "empty")
            write({});
        else if (left == "garbage")
            write(QByteArray("\xff\xfe\0garbage\n\n\n", 13));
        else if (left == "large")
            write(thisProgram + QByteArray(1024 * 1024, ' '));
        else if (left == "unreadable") {
            write("1\nvlr16\nhost\n");
            QVERIFY(QFile::setPermissions(path, {}));
        } else if (left == "dangling link")
            QVERIFY(QFile::link(folder_.filePath(QStringLiteral("gone")), path));
        else if (left == "other program") {
            other.start(QStringLiteral("sleep"), {QStringLiteral("60")});
            QVERIFY(other.waitForStarted());
            write(QByteArray::number(other.processId()) + "\nsleep\n" + host + "\n");
        } else if (left == "other machine")
            write(QByteArray::number(QCoreApplication::applicationPid()) +
                  "\ntst_onecopy\nanother-machine.example\n");
        else if (left == "folder")
            QVERIFY(QDir().mkdir(path));
#ifdef Q_OS_UNIX
        else if (left == "pipe")
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else if (left == "pipe link") {
            QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
            QVERIFY(QFile::link(pipe, path));
        } else if (left == "zero link")
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
        else if (left == "pipe beside") {
            // A copy that has ended, so that Qt takes its lock for stale and goes on to
            // "<lock>.rmlock".
            QProcess gone;
            gone.start(QStringLiteral("true"), {});
            QVERIFY(gone.waitForStarted());
            const qint64 pid = gone.processId();
            QVERIFY(gone.waitForFinished());
            write(QByteArray::number(pid) + "\ntst_onecopy\n" + host + "\n");
            const QByteArray beside = QFile::encodeName(path + QStringLiteral(".rmlock"));
            QCOMPARE(::mkfifo(beside.constData(), 0600), 0);
        }
#endif
        // An hour old: age decides nothing.
        if (QStringList{"empty", "garbage", "large", "unreadable", "other program", "other machine",
                        "pipe beside"}
                .contains(left)) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::Append));
            QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                                     QFileDevice::FileModificationTime));
        }
        QVERIFY(writeFile(folder_.filePath(leftover), "half a chart"));

        QCOMPARE(startTheProgram(),
                 QStringLiteral("start screen shown\n") + (takenOver ? "lock held" : "no lock"));
        QCOMPARE(QFileInfo::exists(folder_.filePath(leftover)), !takenOver);
        if (!takenOver)
            QVERIFY(QFileInfo(path).isDir()); // someone's folder is never removed
#ifdef Q_OS_UNIX
        // A link goes, what it reaches stays.
        struct stat status {};
        if (left == "pipe link") {
            QCOMPARE(::lstat(QFile::encodeName(pipe).constData(), &status), 0);
            QVERIFY(S_ISFIFO(status.st_mode));
        }
        QCOMPARE(::lstat("/dev/zero", &status), 0);
        QVERIFY(S_ISCHR(status.st_mode));
#endif
        if (other.state() == QProcess::Running) {
            QCOMPARE(other.state(), QProcess::Running); // the other program runs on
            other.kill();
            other.waitForFinished();
        }
    }

    // Copies started together on a fresh home: one starts, each other one says only that the
    // program runs (or starts after the first has ended), no copy meets a file the other is
    // writing, and the data folder is whole: every data file as installed, the record of
    // them, no temporary file. Several rounds, as the copies meet differently each time.
    void copiesStartedTogetherOnAFreshHome() {
        const QString installed = installedDataFolder(QCoreApplication::applicationDirPath());
        QVERIFY(!installed.isEmpty());
        const QStringList dataFiles = QDir(installed).entryList(QDir::Files, QDir::Name);
        QVERIFY(!dataFiles.isEmpty());
        const QString running = alreadyRunningMessage();
        for (int round = 0; round < 5; ++round) {
            QTemporaryDir home;
            QVERIFY(home.isValid());
            const QString folder = home.filePath(QStringLiteral("ZELVO"));
            std::array<QProcess, 3> copies;
            for (QProcess& copy : copies)
                launch(copy, folder);
            int started = 0;
            for (QProcess& copy : copies) {
                const QString report = reportOf(copy);
                if (report == QStringLiteral("start screen shown\nlock held"))
                    ++started;
                else
                    QVERIFY2(report == QStringLiteral("no lock\n") + running, qPrintable(report));
            }
            QVERIFY(started >= 1);
            const QDir data(folder);
            QStringList expected = dataFiles;
            expected << provisioningManifestName();
            expected.sort();
            QCOMPARE(data.entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                        QDir::NoDotAndDotDot,
                                    QDir::Name),
                     expected);
            ProvisionedFiles recorded;
            for (const QString& name : dataFiles) {
                const QByteArray bytes = readWholeFile(data.filePath(name));
                QCOMPARE(bytes, readWholeFile(QDir(installed).filePath(name)));
                recorded[name] =
                    QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
            }
            QCOMPARE(
                parseProvisioningManifest(readWholeFile(data.filePath(provisioningManifestName()))),
                recorded);
        }
    }

    void aFolderWithoutRoomForTheLockDoesNotStopTheStart() {
        setDataFolder(folder_.filePath(QStringLiteral("missing")));
        QLockFile lock(dataFolderLockPath());
        QVERIFY(startAsOnlyCopy(lock));
        QVERIFY(dialogs_.messages.isEmpty());
    }

    void aCopyThatEndsReleasesTheFolder() {
        {
            QLockFile first(dataFolderLockPath());
            QVERIFY(startAsOnlyCopy(first));
        }
        QVERIFY(!QFileInfo::exists(dataFolderLockPath()));
        QLockFile second(dataFolderLockPath());
        QVERIFY(startAsOnlyCopy(second));
        QVERIFY(dialogs_.messages.isEmpty());
    }
};

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsSet(holderVariable)) {
        QCoreApplication app(argc, argv);
        return holdTheLock(qEnvironmentVariable(holderVariable));
    }
    if (qEnvironmentVariableIsSet(starterVariable)) {
        QApplication app(argc, argv);
        return startAsTheProgram(qEnvironmentVariable(starterVariable));
    }
    QApplication app(argc, argv);
    TestOneCopy test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_onecopy.moc"
