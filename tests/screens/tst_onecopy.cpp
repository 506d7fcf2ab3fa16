// One running copy per data folder, with two real processes: this test program started a
// second time as the first copy, which takes the data folder's lock and holds it until it
// is killed (as a crash would end it).
#include "core/datafolder.h"
#include "core/language.h"
#include "screens/startup.h"
#include "support/dialogrecorder.h"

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

using namespace vlr16;

namespace {

const char* const holderVariable = "VLR16_TEST_HOLD_DATA_FOLDER";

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

private slots:
    void init() {
        QVERIFY(folder_.isValid());
        setDataFolder(folder_.path());
        dialogs_.messages.clear();
    }
    void cleanup() {
        QFile::remove(dataFolderLockPath());
        QDir(dataFolderLockPath()).removeRecursively();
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

        // The first copy crashes: its lock is taken over at the next start.
        first.kill();
        QVERIFY(first.waitForFinished());
        dialogs_.messages.clear();
        QLockFile next(dataFolderLockPath());
        QVERIFY(startAsOnlyCopy(next));
        QVERIFY(next.isLocked());
        QVERIFY(dialogs_.messages.isEmpty());
    }

    // Whatever is left at the lock's path that names no running copy of this program on
    // this machine never keeps the student out: it is taken over, or, where nothing can be
    // done with it, the program starts without a lock.
    void lockNamingNoRunningCopy_data() {
        QTest::addColumn<QString>("left");
        QTest::addColumn<bool>("takenOver");
        QTest::newRow("empty, as a power cut leaves it") << "empty" << true;
        QTest::newRow("garbage") << "garbage" << true;
#ifdef Q_OS_UNIX // permissions, links and `sleep` as POSIX has them
        QTest::newRow("unreadable") << "unreadable" << true;
        QTest::newRow("a dangling link") << "dangling link" << true;
        QTest::newRow("a live process of another program") << "other program" << true;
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
        const auto write = [&](const QByteArray& bytes) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        };
        QProcess other;
        if (left == "empty")
            write({});
        else if (left == "garbage")
            write(QByteArray("\xff\xfe\0garbage\n\n\n", 13));
        else if (left == "unreadable") {
            write("1\nvlr16\nhost\n");
            QVERIFY(QFile::setPermissions(path, {}));
        } else if (left == "dangling link")
            QVERIFY(QFile::link(folder_.filePath(QStringLiteral("gone")), path));
        else if (left == "other program") {
            other.start(QStringLiteral("sleep"), {QStringLiteral("60")});
            QVERIFY(other.waitForStarted());
            write(QByteArray::number(other.processId()) + "\nsleep\n" +
                  QSysInfo::machineHostName().toUtf8() + "\n");
        } else if (left == "other machine")
            write(QByteArray::number(QCoreApplication::applicationPid()) +
                  "\ntst_onecopy\nanother-machine.example\n");
        else if (left == "folder")
            QVERIFY(QDir().mkdir(path));
        // An hour old: age decides nothing.
        if (left != "folder" && left != "dangling link") {
            QFile file(path);
            QVERIFY(file.open(QIODevice::Append));
            QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                                     QFileDevice::FileModificationTime));
        }

        QLockFile lock(path);
        QVERIFY(startAsOnlyCopy(lock));
        QVERIFY(dialogs_.messages.isEmpty());
        QCOMPARE(lock.isLocked(), takenOver);
        if (!takenOver)
            QVERIFY(QFileInfo(path).isDir()); // someone's folder is never removed
        if (other.state() == QProcess::Running) {
            QCOMPARE(other.state(), QProcess::Running); // the other program runs on
            other.kill();
            other.waitForFinished();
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
    QApplication app(argc, argv);
    TestOneCopy test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_onecopy.moc"
