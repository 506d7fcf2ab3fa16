// The error model's full-stop rule and the safe file helpers.
#include "core/datafolder.h"
#include "core/failure.h"
#include "core/files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

using namespace vlr16;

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
