// The data folder provisioned at start-up from the site folder and the installed data:
// created when missing, missing files copied, untouched copies following a changed source,
// changed copies and the student's own files kept byte for byte, and a folder that cannot
// be made reported in one error box while start-up goes on.
#include "core/datafolder.h"
#include "core/failure.h"
#include "core/files.h"
#include "core/provisioning.h"
#include "screens/screenset.h"
#include "screens/startscreen.h"
#include "screens/startup.h"
#include "support/dialogrecorder.h"
#include "support/failuremessage.h"
#include "support/filesizelimit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QTemporaryDir>
#include <QtTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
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

// Every file in the folder but the provisioning manifest.
Files readFiles(const QString& folder) {
    Files files;
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (name == provisioningManifestName())
            continue;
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

// A site folder, the installed data (filled with `installed`) and the data folder, side by
// side in a temporary folder.
struct Layout {
    QTemporaryDir dir;
    QString site = dir.filePath(QStringLiteral("etc"));
    QString source = dir.filePath(QStringLiteral("share"));
    QString folder = dir.filePath(QStringLiteral("ZELVO"));
    Layout() { writeFiles(source, installed); }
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
        provisionDataFolder({}, source, folder);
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
        provisionDataFolder({}, source, folder);
        QCOMPARE(readFiles(folder), installed);
        for (const QString& name : installed.keys())
            QVERIFY(QFileInfo(QDir(folder).filePath(name)).permissions() & QFileDevice::WriteOwner);
    }

    // One data file over two starts: the first provisions it, then the site file and the
    // installed file may change or appear and the student may edit the copy; the second
    // start must leave the student's edit, else bring the copy to the file that wins.
    void copiesFollowTheirSource_data() {
        QTest::addColumn<QString>("site");
        QTest::addColumn<bool>("installedChanged");
        QTest::addColumn<bool>("edited");
        QTest::addColumn<QByteArray>("expected");
        const QByteArray ownEdit("{\"supply_kV\": 3}");
        for (const char* site : {"absent", "unchanged", "changed", "added"})
            for (bool installedChanged : {false, true})
                for (bool edited : {false, true}) {
                    const QString s = QLatin1String(site);
                    QByteArray expected = s == QLatin1String("changed") ? "site 2"
                                          : s == QLatin1String("absent")
                                              ? (installedChanged ? "installed 2" : "installed 1")
                                              : "site 1";
                    if (edited)
                        expected = ownEdit;
                    QTest::addRow("site %s, installed %s, copy %s", site,
                                  installedChanged ? "changed" : "unchanged",
                                  edited ? "edited" : "untouched")
                        << s << installedChanged << edited << expected;
                }
    }
    void copiesFollowTheirSource() {
        QFETCH(QString, site);
        QFETCH(bool, installedChanged);
        QFETCH(bool, edited);
        QFETCH(QByteArray, expected);
        QTemporaryDir dir;
        const QString name = QStringLiteral("LR16ElRab.json");
        const QString siteFolder = dir.filePath(QStringLiteral("etc/vlr16/data"));
        const QString source = dir.filePath(QStringLiteral("usr/share/vlr16/data"));
        const QString folder = dir.filePath(QStringLiteral("home/ZELVO"));
        writeFiles(source, {{name, "installed 1"}, {QStringLiteral("LR6TRus.RTF"), "theory"}});
        if (site == QLatin1String("unchanged") || site == QLatin1String("changed"))
            writeFiles(siteFolder, {{name, "site 1"}});
        provisionDataFolder(siteFolder, source, folder);
        const Files own{{QStringLiteral("G1.bmp"), "BM chart"},
                        {QStringLiteral("notes.txt"), "mine"}};
        writeFiles(folder, own);

        if (edited)
            writeFiles(folder, {{name, "{\"supply_kV\": 3}"}});
        if (installedChanged)
            writeFiles(source, {{name, "installed 2"}});
        if (site == QLatin1String("changed"))
            writeFiles(siteFolder, {{name, "site 2"}});
        if (site == QLatin1String("added"))
            writeFiles(siteFolder, {{name, "site 1"}});
        provisionDataFolder(siteFolder, source, folder);

        Files after = own;
        after[name] = expected;
        after[QStringLiteral("LR6TRus.RTF")] = "theory";
        QCOMPARE(readFiles(folder), after); // no temporary file left either
        // Nothing changes at the next start, and the installed and site files stay.
        provisionDataFolder(siteFolder, source, folder);
        QCOMPARE(readFiles(folder), after);
        QCOMPARE(readFiles(source)[name], installedChanged ? "installed 2" : "installed 1");
    }

    // A copy left by a version of the program that kept no manifest follows its source only
    // when it holds exactly the current version; a file the program never provisioned, or
    // one it cannot read as a copy (a link, a folder), is never touched.
    void filesTheProgramDidNotRecordStay() {
        QTemporaryDir dir;
        const QString source = dir.filePath(QStringLiteral("data"));
        const QString folder = dir.filePath(QStringLiteral("ZELVO"));
        writeFiles(source, {{QStringLiteral("a.json"), "1"}, {QStringLiteral("b.json"), "1"}});
        writeFiles(folder, {{QStringLiteral("a.json"), "1"}, {QStringLiteral("b.json"), "own"}});
        Files after{{QStringLiteral("a.json"), "2"}, {QStringLiteral("b.json"), "own"}};
#ifndef Q_OS_WIN
        // A link holding the very version provisioning would copy is still someone's own.
        writeFiles(source, {{ QStringLiteral("c.json"), "1" }});
        writeFiles(folder, {{ QStringLiteral("target"), "1" }});
        QVERIFY(QFile::link(QDir(folder).filePath(QStringLiteral("target")),
                            QDir(folder).filePath(QStringLiteral("c.json"))));
        after[QStringLiteral("c.json")] = "1";
        after[QStringLiteral("target")] = "1";
#endif
        provisionDataFolder({}, source, folder);
        for (const QString& name : readFiles(source).keys())
            writeFiles(source, {{name, "2"}});
        provisionDataFolder({}, source, folder);
        QCOMPARE(readFiles(folder), after);
#ifndef Q_OS_WIN
        QVERIFY(QFileInfo(QDir(folder).filePath(QStringLiteral("c.json"))).isSymLink());
#endif
    }

    // The manifest: what provisioning copied, by checksum; anything else in it is ignored.
    void readsTheManifest_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QStringList>("names");
        const QByteArray sum(64, 'a');
        QTest::newRow("written by the program")
            << provisioningManifest({{QStringLiteral("LR6TKaz.RTF"), sum}})
            << QStringList{"LR6TKaz.RTF"};
        QTest::newRow("not JSON") << QByteArray("{\"sha256\": {") << QStringList{};
        QTest::newRow("an array") << QByteArray("[1, 2]") << QStringList{};
        QTest::newRow("short or upper-case sums")
            << QByteArray("{\"sha256\": {\"a\": \"abc\", \"b\": \"" + QByteArray(64, 'A') + "\"}}")
            << QStringList{};
        QTest::newRow("a number for a sum")
            << QByteArray("{\"sha256\": {\"a\": 12}}") << QStringList{};
        QTest::newRow("names with folders")
            << QByteArray("{\"sha256\": {\"../x\": \"" + sum + "\", \"..\": \"" + sum +
                          "\", \"ok\": \"" + sum + "\"}}")
            << QStringList{"ok"};
    }
    void readsTheManifest() {
        QFETCH(QByteArray, json);
        QFETCH(QStringList, names);
        QCOMPARE(parseProvisioningManifest(json).keys(), names);
    }

    // A manifest that cannot be read claims nothing: the copies it named are left alone.
    void aBrokenManifestClaimsNothing() {
        QTemporaryDir dir;
        const QString source = dir.filePath(QStringLiteral("data"));
        const QString folder = dir.filePath(QStringLiteral("ZELVO"));
        writeFiles(source, {{QStringLiteral("a.json"), "1"}});
        provisionDataFolder({}, source, folder);
        writeFiles(folder, {{provisioningManifestName(), "{not json"}});
        writeFiles(source, {{QStringLiteral("a.json"), "2"}});
        provisionDataFolder({}, source, folder);
        QCOMPARE(readFiles(folder), (Files{{QStringLiteral("a.json"), "1"}}));
    }

    // A site file that cannot be read, or that its reader would refuse, is never copied: that
    // one file comes from the installed data, one line says which and why, and the site's
    // other files are provisioned all the same.
    void anUnreadableSiteFileIsSkippedAlone_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("larger than its reader takes") << "large";
        QTest::newRow("a folder") << "folder";
#ifdef Q_OS_UNIX
        QTest::newRow("a named pipe") << "pipe";
        QTest::newRow("a dangling link") << "dangling";
        QTest::newRow("no read permission") << "mode";
#endif
    }
    void anUnreadableSiteFileIsSkippedAlone() {
        QFETCH(QString, how);
        const Layout layout;
        const QString &site = layout.site, &source = layout.source, &folder = layout.folder;
        const QString bad = QStringLiteral("LR6TRus.RTF");
        const QString badPath = QDir(site).filePath(bad);
        writeFiles(site, {{QStringLiteral("LR16ElRab.json"), "{\"site\": 1}"}});
        if (how == QLatin1String("large")) {
            writeFiles(site, {{bad, QByteArray(300 * 1024, 'x')}});
        } else if (how == QLatin1String("folder")) {
            QVERIFY(QDir(site).mkdir(bad));
#ifdef Q_OS_UNIX
        } else if (how == QLatin1String("pipe")) {
            QCOMPARE(::mkfifo(QFile::encodeName(badPath).constData(), 0600), 0);
        } else if (how == QLatin1String("dangling")) {
            QVERIFY(QFile::link(layout.dir.filePath(QStringLiteral("gone")), badPath));
        } else {
            writeFiles(site, {{ bad, "{\\rtf1 site}" }});
            QVERIFY(QFile::setPermissions(badPath, QFileDevice::WriteOwner));
            QFile probe(badPath);
            if (probe.open(QIODevice::ReadOnly))
                QSKIP("this user may read any file: the other rows stand for it");
#endif
        }
        const QString message = testing::messageOf([&] {
            provisionDataFolder(site, source, folder, {{bad, 256 * 1024}});
        });
        const QStringList lines = message.split(u'\n');
        QCOMPARE(lines.size(), 1);
        QVERIFY2(
            lines[0].startsWith(
                QStringLiteral("Cannot open file \"%1\". ").arg(QDir::toNativeSeparators(badPath))),
            qPrintable(message));
        QVERIFY2(lines[0].contains(QDir::toNativeSeparators(QDir(source).filePath(bad))),
                 qPrintable(message));
        Files expected = installed;
        expected[QStringLiteral("LR16ElRab.json")] = "{\"site\": 1}";
        QCOMPARE(readFiles(folder), expected);
        QFile::setPermissions(badPath, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }

    // A site folder that is there but cannot be listed is said once, with its path and the
    // reason; every file comes from the installed data.
    void anUnreadableSiteFolderIsSaidOnce_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("a file in its place") << "file";
#ifdef Q_OS_UNIX
        QTest::newRow("a link to itself") << "loop";
        QTest::newRow("no permission") << "mode";
#endif
    }
    void anUnreadableSiteFolderIsSaidOnce() {
        QFETCH(QString, how);
        const Layout layout;
        const QString &site = layout.site, &source = layout.source, &folder = layout.folder;
        const QTemporaryDir& dir = layout.dir;
        if (how == QLatin1String("file")) {
            writeFiles(dir.path(), {{QStringLiteral("etc"), "not a folder"}});
        } else if (how == QLatin1String("loop")) {
            QVERIFY(QFile::link(site, site));
        } else {
            writeFiles(site, {{QStringLiteral("LR16ElRab.json"), "{\"site\": 1}"}});
            QVERIFY(QFile::setPermissions(site, QFileDevice::WriteOwner));
            if (QDir(site).entryList(QDir::Files).size() == 1) {
                QFile::setPermissions(site, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                QFileDevice::ExeOwner);
                QSKIP("this user may read any folder: the other rows stand for it");
            }
        }
        const QString message =
            testing::messageOf([&] { provisionDataFolder(site, source, folder); });
        QFile::setPermissions(site, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                        QFileDevice::ExeOwner);
        QCOMPARE(message.split(u'\n').size(), 1);
        QVERIFY2(message.contains(u'«' + QDir::toNativeSeparators(site) + u'»'),
                 qPrintable(message));
        QCOMPARE(readFiles(folder), installed);
    }

    // A copy that the program made follows its source whatever its size: a site file larger
    // than its reader takes, copied by an earlier version, follows the teacher's fix.
    void aHugeCopyFollowsTheFix() {
        QTemporaryDir dir;
        const QString site = dir.filePath(QStringLiteral("etc"));
        const QString source = dir.filePath(QStringLiteral("share"));
        const QString folder = dir.filePath(QStringLiteral("ZELVO"));
        const QString name = QStringLiteral("LR6TRus.RTF");
        writeFiles(source, installed);
        writeFiles(site, {{name, QByteArray(20 * 1024 * 1024, 'x')}});
        // Copied when no reader limited it.
        provisionDataFolder(site, source, folder, {{name, 32 * 1024 * 1024}});
        QCOMPARE(QFileInfo(QDir(folder).filePath(name)).size(), 20 * 1024 * 1024);
        writeFiles(site, {{name, "{\\rtf1 fixed}"}});
        provisionDataFolder(site, source, folder, {{name, 256 * 1024}});
        QCOMPARE(readFiles(folder)[name], QByteArray("{\\rtf1 fixed}"));
    }

    // Something in the manifest's place that is no file: a pipe is taken for a missing
    // manifest and replaced, a folder leaves the copies unrecorded; neither is an error at
    // any start.
    void aManifestThatIsNoFileIsNoError_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("a folder") << "folder";
#ifdef Q_OS_UNIX
        QTest::newRow("a named pipe") << "pipe";
#endif
    }
    void aManifestThatIsNoFileIsNoError() {
        QFETCH(QString, how);
        QTemporaryDir dir;
        const QString source = dir.filePath(QStringLiteral("share"));
        const QString folder = dir.filePath(QStringLiteral("ZELVO"));
        writeFiles(source, installed);
        QVERIFY(QDir().mkpath(folder));
        const QString manifest = QDir(folder).filePath(provisioningManifestName());
        if (how == QLatin1String("folder"))
            QVERIFY(QDir().mkdir(manifest));
#ifdef Q_OS_UNIX
        else
            QCOMPARE(::mkfifo(QFile::encodeName(manifest).constData(), 0600), 0);
#endif
        for (int start = 0; start < 2; ++start)
            QCOMPARE(testing::messageOf([&] { provisionDataFolder({}, source, folder); }),
                     QString());
        QCOMPARE(readFiles(folder), installed);
        QCOMPARE(QFileInfo(manifest).isDir(), how == QLatin1String("folder"));
        QCOMPARE(QFileInfo(manifest).isFile(), how != QLatin1String("folder"));
    }

#ifdef Q_OS_UNIX
    // A data folder that is a link to nowhere is named as such, not as "File exists".
    void aDanglingDataFolderLinkIsNamed() {
        QTemporaryDir dir;
        const QString source = dir.filePath(QStringLiteral("share"));
        const QString folder = dir.filePath(QStringLiteral("ZELVO"));
        writeFiles(source, installed);
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("gone")), folder));
        const QString message =
            testing::messageOf([&] { provisionDataFolder({}, source, folder); });
        QCOMPARE(message, QStringLiteral("Папка данных «%1» — ссылка на «%2», которой нет")
                              .arg(folder, dir.filePath(QStringLiteral("gone"))));
    }
#endif

    void findsTheSiteFolder_data() {
        QTest::addColumn<QString>("executableFolder");
        QTest::addColumn<QString>("site");
#ifdef Q_OS_WIN
        // The machine's program data, as the system's environment names it, wherever the
        // program is installed.
        const QString programData = QDir::fromNativeSeparators(qEnvironmentVariable("ProgramData"));
        QVERIFY(!programData.isEmpty());
        QTest::newRow("Windows: Program Files")
            << "C:/Program Files/vlr16/bin" << programData + QStringLiteral("/vlr16/data");
        QTest::newRow("Windows: another folder")
            << "D:/labs/vlr16/bin" << programData + QStringLiteral("/vlr16/data");
#else
        QTest::newRow("/usr/bin") << "/usr/bin"
                                  << "/etc/vlr16/data";
        QTest::newRow("an unpacked package") << "/tmp/root/usr/bin"
                                             << "/tmp/root/etc/vlr16/data";
        QTest::newRow("another prefix") << "/opt/vlr16/bin"
                                        << "/opt/vlr16/etc/vlr16/data";
#endif
    }
    void findsTheSiteFolder() {
        QFETCH(QString, executableFolder);
        QFETCH(QString, site);
        QCOMPARE(siteDataFolder(executableFolder), site);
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
        QCOMPARE(dialogs.errors[0],
                 QStringLiteral("Не удается создать папку «%1». Not a directory.")
                     .arg(QDir::toNativeSeparators(blocker)));
        QVERIFY(screens.start()->isVisible());
        QCOMPARE(readFiles(dir.path()), (Files{{QStringLiteral("ZELVO"), "not a folder"}}));
    }

#ifdef Q_OS_UNIX
    // A disk that fills up while the first start copies the data: the system's reason, not
    // "Unknown error", and no half-copied file (the file-size limit stands in for the disk).
    void fullDiskWhileCopyingGivesTheReason() {
        QTemporaryDir dir;
        const QString from = dir.filePath(QStringLiteral("installed"));
        const QString to = dir.filePath(QStringLiteral("ZELVO"));
        writeFiles(from, {{ QStringLiteral("LR6TRus.RTF"), QByteArray(64 * 1024, 'x') }});
        testing::FileSizeLimit fullDisk(20000);
        QVERIFY(fullDisk.isActive());
        const QString message = testing::messageOf([&] { provisionDataFolder({}, from, to); });
        fullDisk.lift();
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
        QVERIFY2(dialogs.errors[0].contains(QStringLiteral("Нет домашней папки")),
                 qPrintable(dialogs.errors[0]));
        QVERIFY(started);
        QCOMPARE(QFileInfo::exists(QStringLiteral("/ZELVO")), rootHadIt);
    }
#endif
};

QTEST_MAIN(TestProvisioning)
#include "tst_provisioning.moc"
