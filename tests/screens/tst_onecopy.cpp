// One running copy per data folder, with two real processes: this test program started a
// second time as the first copy, which takes the data folder's lock and holds it until it
// is killed (as a crash would end it).
#include "core/datafolder.h"
#include "core/language.h"
#include "screens/startup.h"
#include "support/dialogrecorder.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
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
        QCOMPARE(first.readAll(), QByteArray("locked\n"));
    }

private slots:
    void init() {
        QVERIFY(folder_.isValid());
        setDataFolder(folder_.path());
        dialogs_.messages.clear();
    }
    void cleanup() { setDataFolder({}); }

    void secondCopyIsToldAndEndsWhileTheFirstRunsOn() {
        QProcess first;
        startFirstCopy(first);
        // Even a lock that has stood for an hour belongs to the running first copy.
        QFile lockFile(dataFolderLockPath());
        QVERIFY(lockFile.open(QIODevice::ReadWrite));
        QVERIFY(lockFile.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                                     QFileDevice::FileModificationTime));
        lockFile.close();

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
