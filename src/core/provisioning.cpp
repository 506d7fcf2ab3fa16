#include "core/provisioning.h"

#include "core/failure.h"
#include "core/files.h"
#include "core/systemreason.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <filesystem>
#include <system_error>

#ifdef Q_OS_WIN
#include <windows.h>

#include <shlobj.h> // after windows.h
#endif

namespace vlr16 {

namespace {

constexpr qint64 kMaxManifestBytes = 64 * 1024;
// The most a data file may hold when no reader of it says less.
constexpr qint64 kMaxDataFileBytes = 16 * 1024 * 1024;

bool isThere(const QFileInfo& info) {
    return info.exists() || info.isSymLink(); // a dangling link is someone's too
}

QByteArray checksum(const QByteArray& bytes) {
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

// The checksum of a regular file read whole, whatever its size; empty when it cannot be read.
QByteArray checksumOfFile(const QString& path) {
    if (!QFileInfo(path).isFile())
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    return hash.addData(&file) ? hash.result().toHex() : QByteArray();
}

bool isPlainFileName(const QString& name) {
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
           !name.contains(u'/') && !name.contains(u'\\');
}

void createFolder(const QString& folder) {
    const QFileInfo entry(folder);
    if (entry.isSymLink() && !entry.exists())
        throw Failure(QCoreApplication::translate("Provisioning",
                                                  "Папка данных «%1» — ссылка на «%2», которой нет")
                          .arg(QDir::toNativeSeparators(folder),
                               QDir::toNativeSeparators(entry.symLinkTarget())));
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(folder.toStdU16String()), error);
    if (error)
        throw Failure(
            QCoreApplication::translate("Provisioning", "Не удается создать папку «%1». %2")
                .arg(QDir::toNativeSeparators(folder),
                     systemReason(QString::fromLocal8Bit(error.message()))));
}

// Copies a file that is missing. True when the folder then holds these bytes at `to`; a
// file that appeared there meanwhile is kept (and counts as the program's only when it holds
// the same bytes).
bool copyMissingFile(const QByteArray& bytes, const QString& to) {
    // An ordinary file the user may edit, whatever the installed file's mode.
    writeFileAtomically(to, bytes, Existing::Keep);
    try {
        return readWholeFile(to, bytes.size()) == bytes;
    } catch (const Failure&) {
        return false;
    }
}

// Brings one file of the data folder up to its source's bytes, by the rules of
// provisionDataFolder, and records in `manifest` what the folder now holds of the program's.
void provisionFile(const QByteArray& source, const QString& to, const QString& name,
                   ProvisionedFiles& manifest) {
    const QFileInfo target(to);
    if (!isThere(target)) {
        if (copyMissingFile(source, to))
            manifest[name] = checksum(source);
        return;
    }
    if (target.isSymLink() || !target.isFile())
        return; // someone's own arrangement
    const QByteArray wanted = checksum(source);
    // Whatever its size: a copy the program made follows its source even when that source
    // was once larger than any reader takes.
    const QByteArray current = checksumOfFile(to);
    if (current.isEmpty())
        return; // unreadable: not a copy of ours, and left as it is
    if (current == wanted) {
        // Already the current version, whoever put it there: it follows later versions.
        manifest[name] = wanted;
        return;
    }
    if (manifest.value(name) != current)
        return; // changed since it was copied, or never copied by the program: never touched
    writeFileAtomically(to, source);
    manifest[name] = wanted;
}

// The folder's entries can be listed; otherwise the system's reason.
QString unreadableFolderReason(const QString& folder) {
    std::error_code error;
    std::filesystem::directory_iterator(std::filesystem::path(folder.toStdU16String()), error);
    return error ? systemReason(QString::fromLocal8Bit(error.message())) : QString();
}

// Writes the manifest. Something else at its name that is not a folder (a pipe, a socket, a
// device) stands in for a missing manifest and is replaced; a folder there leaves the copies
// unrecorded, which only keeps them from following their sources.
void writeManifest(const QString& path, const ProvisionedFiles& manifest) {
    const QFileInfo entry(path);
    if (entry.isDir() && !entry.isSymLink())
        return;
    if (!entry.isSymLink() && entry.exists() && !entry.isFile())
        QFile::remove(path);
    writeFileAtomically(path, provisioningManifest(manifest));
}

ProvisionedFiles readManifest(const QString& path) {
    if (!QFileInfo(path).isFile())
        return {};
    try {
        return parseProvisioningManifest(readWholeFile(path, kMaxManifestBytes));
    } catch (const Failure&) {
        return {}; // an unreadable manifest claims nothing
    }
}

} // namespace

QString installedDataFolder(const QString& executableFolder) {
    const QDir exe(executableFolder);
    for (const QString& relative :
         {QStringLiteral("../share/vlr16/data"), QStringLiteral("data")}) {
        const QString path = QDir::cleanPath(exe.filePath(relative));
        if (QFileInfo(path).isDir())
            return path;
    }
    return {};
}

QString siteDataFolder(const QString& executableFolder) {
#ifdef Q_OS_WIN
    Q_UNUSED(executableFolder);
    // The machine's folder for every user's program data (C:\ProgramData) as the system
    // knows it, else as %ProgramData% says; none when neither names a folder.
    QString programData;
    PWSTR known = nullptr;
    if (SUCCEEDED(::SHGetKnownFolderPath(FOLDERID_ProgramData, KF_FLAG_DEFAULT, nullptr, &known)))
        programData = QString::fromWCharArray(known);
    ::CoTaskMemFree(known);
    if (programData.isEmpty())
        programData = qEnvironmentVariable("ProgramData");
    if (!QDir::isAbsolutePath(programData))
        return {};
    return QDir::cleanPath(QDir::fromNativeSeparators(programData) + QStringLiteral("/vlr16/data"));
#else
    // The prefix is the executable's folder's parent; the prefix /usr keeps its configuration
    // in /etc beside it, any other prefix in its own etc.
    QDir prefix(QDir::cleanPath(QDir(executableFolder).absoluteFilePath(QStringLiteral(".."))));
    const bool usr = prefix.dirName() == QLatin1String("usr");
    const QString etc = usr ? QStringLiteral("../etc") : QStringLiteral("etc");
    return QDir::cleanPath(prefix.filePath(etc + QStringLiteral("/vlr16/data")));
#endif
}

QString provisioningManifestName() {
    return QStringLiteral(".vlr16-provisioned.json");
}

ProvisionedFiles parseProvisioningManifest(const QByteArray& json) {
    const QJsonDocument document = QJsonDocument::fromJson(json);
    const QJsonObject sums = document.object().value(QLatin1String("sha256")).toObject();
    ProvisionedFiles files;
    for (auto it = sums.begin(); it != sums.end(); ++it) {
        const QByteArray sum = it.value().toString().toLatin1();
        const bool hex = sum.size() == 64 && std::all_of(sum.begin(), sum.end(), [](char c) {
                             return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
                         });
        if (hex && isPlainFileName(it.key()))
            files.insert(it.key(), sum);
    }
    return files;
}

QByteArray provisioningManifest(const ProvisionedFiles& files) {
    QJsonObject sums;
    for (auto it = files.begin(); it != files.end(); ++it)
        sums.insert(it.key(), QString::fromLatin1(it.value()));
    return QJsonDocument(QJsonObject{{QLatin1String("sha256"), sums}}).toJson();
}

void provisionDataFolder(const QString& site, const QString& installed, const QString& folder,
                         const DataFileLimits& limits) {
    if (!QFileInfo(folder).isDir())
        createFolder(folder);
    if (installed.isEmpty())
        return;
    QStringList problems;
    // A site folder that is there but cannot be read is said once; the installed files
    // stand in for all of its files.
    QString siteFolder = site;
    if (!site.isEmpty() && isThere(QFileInfo(site))) {
        const QString reason = unreadableFolderReason(site);
        if (!reason.isEmpty()) {
            problems << QCoreApplication::translate(
                            "Provisioning",
                            "Не удается прочитать папку «%1». %2. Взяты установленные файлы")
                            .arg(QDir::toNativeSeparators(site), reason);
            siteFolder.clear();
        }
    }
    const QDir source(installed);
    const QDir target(folder);
    const QString manifestPath = target.filePath(provisioningManifestName());
    const ProvisionedFiles recorded = readManifest(manifestPath);
    ProvisionedFiles manifest = recorded;
    // Each file on its own: one that cannot be read or written is said, and the others are
    // provisioned all the same.
    for (const QString& name : source.entryList(QDir::Files, QDir::Name)) {
        if (name == provisioningManifestName())
            continue;
        const qint64 limit = limits.value(name, kMaxDataFileBytes);
        const QString installedFile = source.filePath(name);
        try {
            QByteArray bytes;
            bool fromSite = false;
            const QString siteFile =
                siteFolder.isEmpty() ? QString() : QDir(siteFolder).filePath(name);
            if (!siteFile.isEmpty() && isThere(QFileInfo(siteFile))) {
                // A site file that the program would refuse to read is never copied: the
                // installed one takes its place, and the teacher is told why.
                try {
                    bytes = readWholeFile(siteFile, limit);
                    fromSite = true;
                } catch (const Failure& e) {
                    problems << QCoreApplication::translate("Provisioning",
                                                            "%1. Вместо него взят файл «%2»")
                                    .arg(e.message(), QDir::toNativeSeparators(installedFile));
                }
            }
            if (!fromSite)
                bytes = readWholeFile(installedFile, limit);
            provisionFile(bytes, target.filePath(name), name, manifest);
        } catch (const Failure& e) {
            problems << e.message();
        }
    }
    if (manifest != recorded) {
        try {
            writeManifest(manifestPath, manifest);
        } catch (const Failure& e) {
            problems << e.message();
        }
    }
    if (!problems.isEmpty())
        throw Failure(problems.join(u'\n'));
}

} // namespace vlr16
