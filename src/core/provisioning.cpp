#include "core/provisioning.h"

#include "core/failure.h"
#include "core/files.h"

#include <QDir>
#include <QFileInfo>

#include <filesystem>
#include <system_error>

namespace vlr16 {

namespace {

bool isThere(const QFileInfo& info) {
    return info.exists() || info.isSymLink(); // a dangling link is someone's too
}

void createFolder(const QString& folder) {
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(folder.toStdU16String()), error);
    if (error)
        throw Failure(
            QStringLiteral("Cannot create folder \"%1\". %2")
                .arg(QDir::toNativeSeparators(folder), QString::fromLocal8Bit(error.message())));
}

void copyMissingFile(const QString& from, const QString& to) {
    const QByteArray bytes = readWholeFile(from);
    // An ordinary file the user may edit, whatever the installed file's mode; a file that
    // appeared meanwhile is kept.
    writeFileAtomically(
        to, [&bytes](QIODevice& file) { return file.write(bytes) == bytes.size(); },
        Existing::Keep);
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

void provisionDataFolder(const QString& installed, const QString& folder) {
    if (!QFileInfo(folder).isDir())
        createFolder(folder);
    if (installed.isEmpty())
        return;
    const QDir source(installed);
    const QDir target(folder);
    for (const QString& name : source.entryList(QDir::Files, QDir::Name)) {
        const QString to = target.filePath(name);
        if (!isThere(QFileInfo(to)))
            copyMissingFile(source.filePath(name), to);
    }
}

} // namespace vlr16
