#include "core/provisioning.h"

#include "core/failure.h"
#include "core/files.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace vlr16 {

namespace {

constexpr qint64 kMaxManifestBytes = 64 * 1024;
// A data file larger than this in the data folder is certainly not a copy the program made.
constexpr qint64 kMaxDataFileBytes = 16 * 1024 * 1024;

bool isThere(const QFileInfo& info) {
    return info.exists() || info.isSymLink(); // a dangling link is someone's too
}

QByteArray checksum(const QByteArray& bytes) {
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

bool isPlainFileName(const QString& name) {
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
           !name.contains(u'/') && !name.contains(u'\\');
}

void createFolder(const QString& folder) {
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(folder.toStdU16String()), error);
    if (error)
        throw Failure(
            QStringLiteral("Cannot create folder \"%1\". %2")
                .arg(QDir::toNativeSeparators(folder), QString::fromLocal8Bit(error.message())));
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

// Brings one file of the data folder up to its source, by the rules of provisionDataFolder,
// and records in `manifest` what the folder now holds of the program's.
void provisionFile(const QString& from, const QString& to, const QString& name,
                   ProvisionedFiles& manifest) {
    const QFileInfo target(to);
    if (!isThere(target)) {
        const QByteArray source = readWholeFile(from);
        if (copyMissingFile(source, to))
            manifest[name] = checksum(source);
        return;
    }
    if (target.isSymLink() || !target.isFile())
        return; // someone's own arrangement
    const QByteArray source = readWholeFile(from);
    const QByteArray wanted = checksum(source);
    QByteArray current;
    try {
        current = checksum(readWholeFile(to, kMaxDataFileBytes));
    } catch (const Failure&) {
        return; // unreadable or too large: not a copy of ours, and left as it is
    }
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
    return {};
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

void provisionDataFolder(const QString& site, const QString& installed, const QString& folder) {
    if (!QFileInfo(folder).isDir())
        createFolder(folder);
    if (installed.isEmpty())
        return;
    const QDir source(installed);
    const QDir target(folder);
    const QString manifestPath = target.filePath(provisioningManifestName());
    const ProvisionedFiles recorded = readManifest(manifestPath);
    ProvisionedFiles manifest = recorded;
    const auto saveManifest = [&] {
        if (manifest != recorded)
            writeFileAtomically(manifestPath, provisioningManifest(manifest));
    };
    try {
        for (const QString& name : source.entryList(QDir::Files, QDir::Name)) {
            if (name == provisioningManifestName())
                continue;
            const QString siteFile = site.isEmpty() ? QString() : QDir(site).filePath(name);
            const bool fromSite = !siteFile.isEmpty() && QFileInfo(siteFile).isFile();
            provisionFile(fromSite ? siteFile : source.filePath(name), target.filePath(name), name,
                          manifest);
        }
    } catch (const Failure&) {
        saveManifest(); // what was copied before the failure stays recorded
        throw;
    }
    saveManifest();
}

} // namespace vlr16
