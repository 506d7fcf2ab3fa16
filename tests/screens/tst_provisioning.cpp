// The data folder provisioned at start-up from the installed data: created when missing,
// missing files copied, files that are there kept byte for byte, and a folder that cannot be
// made reported in one error box while start-up goes on.
#include "core/datafolder.h"
#include "core/failure.h"
#include "core/files.h"
#include "core/provisioning.h"
#include "screens/screenset.h"
#include "screens/startscreen.h"
#include "screens/startup.h"
#include "support/dialogrecorder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QTemporaryDir>
#include <QtTest>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#endif

using namespace vlr16;

using Files = QMap<QString, QByteArray>;

namespace {

void writeFiles(const QString& folder, const Files& files) {
    QVERIFY(QDir().mkpath(folder));
    for (auto it = files.begin(); it != files.end(); ++it) {
        QFile file(QDir(folder).filePath(it.key()));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(it.value()), it.value().size());
    }
}

Files readFiles(const QString& folder) {
    Files files;
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        QFile file(dir.filePath(name));
        files[name] = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
    }
    return files;
}

const Files installed{
    {QStringLiteral("LR16ElRab.json"), QByteArray("{\"supply_kV\": 10}\n")},
    {QStringLiteral("LR6TKaz.RTF"), QByteArray("{\\rtf1 kk\\par}\r\n")},
    {QStringLiteral("LR6TRus.RTF"), QByteArray("{\\rtf1 \\'e0\\par}\x00\xff", 18)},
};

} // namespace

class TestProvisioning : public QObject {
    Q_OBJECT
private slots:
    void provisions_data() {
        QTest::addColumn<bool>("folderThere");
        QTest::addColumn<Files>("before");
        QTest::addColumn<Files>("after");
        QTest::newRow("folder missing: created and filled") << false << Files{} << installed;
        const Files edited{{QStringLiteral("LR16ElRab.json"), QByteArray("{\"supply_kV\": 6}")},
                           {QStringLiteral("LR6TKaz.RTF"), QByteArray()}};
        Files oneCopied = edited;
        oneCopied[QStringLiteral("LR6TRus.RTF")] = installed[QStringLiteral("LR6TRus.RTF")];
        QTest::newRow("one missing: only it copied, edited files kept")
            << true << edited << oneCopied;
        Files own = oneCopied;
        own[QStringLiteral("G1.bmp")] = QByteArray("BM chart");
        QTest::newRow("complete: nothing touched") << true << own << own;
    }
    void provisions() {
        QFETCH(bool, folderThere);
        QFETCH(Files, before);
        QFETCH(Files, after);
        QTemporaryDir dir;
        const QString source = dir.filePath(QStringLiteral("share/vlr16/data"));
        const QString folder = dir.filePath(QStringLiteral("home/ZELVO"));
        writeFiles(source, installed);
        if (folderThere)
            writeFiles(folder, before);
        provisionDataFolder(source, folder);
        QCOMPARE(readFiles(folder), after); // no temporary file left either
        QCOMPARE(readFiles(source), installed);
    }

    void copiesAreTheUsersToEdit() {
        QTemporaryDir dir;
        const QString source = dir.filePath(QStringLiteral("data"));
        writeFiles(source, installed);
        for (const QString& name : installed.keys())
            QVERIFY(QFile::setPermissions(QDir(source).filePath(name), QFileDevice::ReadOwner));
        const QString folder = dir.filePath(QStringLiteral("ZELVO"));
        provisionDataFolder(source, folder);
        QCOMPARE(readFiles(folder), installed);
        for (const QString& name : installed.keys())
            QVERIFY(QFileInfo(QDir(folder).filePath(name)).permissions() & QFileDevice::WriteOwner);
    }

    void findsTheInstalledData_data() {
        QTest::addColumn<QStringList>("folders");
        QTest::addColumn<QString>("found");
        QTest::newRow("installed on Linux")
            << QStringList{"share/vlr16/data", "bin/data"} << "share/vlr16/data";
        QTest::newRow("beside the executable") << QStringList{"bin/data"} << "bin/data";
        QTest::newRow("none") << QStringList{"share/vlr16"} << "";
    }
    void findsTheInstalledData() {
        QFETCH(QStringList, folders);
        QFETCH(QString, found);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("bin")));
        for (const QString& folder : folders)
            QVERIFY(QDir(dir.path()).mkpath(folder));
        QCOMPARE(installedDataFolder(dir.filePath(QStringLiteral("bin"))),
                 found.isEmpty() ? QString() : dir.filePath(found));
    }

    void aFileInTheFoldersPlaceIsReportedAndStartUpGoesOn() {
        testing::DialogRecorder dialogs;
        QTemporaryDir dir;
        const QString blocker = dir.filePath(QStringLiteral("ZELVO"));
        writeFiles(dir.path(), {{QStringLiteral("ZELVO"), QByteArray("not a folder")}});
        setDataFolder(blocker);
        prepareDataFolder();
        ScreenSet screens;
        showStartScreen(screens);
        setDataFolder({});

        QCOMPARE(dialogs.errors.size(), 1);
        QCOMPARE(dialogs.errors[0], QStringLiteral("Cannot create folder \"%1\". Not a directory.")
                                        .arg(QDir::toNativeSeparators(blocker)));
        QVERIFY(screens.start->isVisible());
        QCOMPARE(readFiles(dir.path()), (Files{{QStringLiteral("ZELVO"), "not a folder"}}));
    }

#ifdef Q_OS_UNIX
    // A disk that fills up while the first start copies the data: the system's reason, not
    // "Unknown error", and no half-copied file (the file-size limit stands in for the disk).
    void fullDiskWhileCopyingGivesTheReason() {
        QTemporaryDir dir;
        const QString from = dir.filePath(QStringLiteral("installed"));
        const QString to = dir.filePath(QStringLiteral("ZELVO"));
        writeFiles(from, {{QStringLiteral("LR6TRus.RTF"), QByteArray(64 * 1024, 'x')}});
        rlimit saved{};
        QCOMPARE(::getrlimit(RLIMIT_FSIZE, &saved), 0);
        rlimit small = saved;
        small.rlim_cur = 20000;
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &small), 0);
        QString message;
        try {
            provisionDataFolder(from, to);
        } catch (const Failure& e) {
            message = e.message();
        }
        ::setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, oldHandler);
        QCOMPARE(message, cannotCreateMessage(QDir(to).filePath(QStringLiteral("LR6TRus.RTF")),
                                              qt_error_string(EFBIG)));
        QCOMPARE(readFiles(to), Files{});
    }

    // Without HOME the program says so once and starts; nothing is made at the root.
    void noHomeFolderIsSaidAndStartUpGoesOn() {
        testing::DialogRecorder dialogs;
        const bool rootHadIt = QFileInfo::exists(QStringLiteral("/ZELVO"));
        const QByteArray home = qgetenv("HOME");
        qunsetenv("HOME");
        prepareDataFolder();
        QLockFile lock(dataFolderLockPath());
        const bool started = startAsOnlyCopy(lock);
        qputenv("HOME", home);
        QCOMPARE(dialogs.errors.size(), 1);
        QVERIFY2(dialogs.errors[0].contains(QStringLiteral("no home folder")),
                 qPrintable(dialogs.errors[0]));
        QVERIFY(started);
        QCOMPARE(QFileInfo::exists(QStringLiteral("/ZELVO")), rootHadIt);
    }
#endif
};

QTEST_MAIN(TestProvisioning)
#include "tst_provisioning.moc"
