#include "core/files.h"

#include "core/failure.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <filesystem>
#include <system_error>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace vlr16 {

QString cannotOpenMessage(const QString& path, const QString& reason) {
    return QStringLiteral("Cannot open file \"%1\". %2")
        .arg(QDir::toNativeSeparators(path), reason);
}

QString cannotCreateMessage(const QString& path, const QString& reason) {
    return QStringLiteral("Cannot create file \"%1\". %2")
        .arg(QDir::toNativeSeparators(path), reason);
}

QByteArray readWholeFile(const QString& path, qint64 maxBytes) {
    QFile file(path);
    if (QFileInfo(path).isDir())
        throw Failure(cannotOpenMessage(path, QStringLiteral("Is a directory")));
    if (!file.open(QIODevice::ReadOnly))
        throw Failure(cannotOpenMessage(path, file.errorString()));
    if (file.size() > maxBytes)
        throw Failure(cannotOpenMessage(path, QStringLiteral("The file is too large")));
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw Failure(cannotOpenMessage(path, file.errorString()));
    return bytes;
}

namespace {

// The mode a new file gets from the user's file-creation mask (rw-r--r-- where there is none).
QFileDevice::Permissions newFilePermissions() {
    int mode = 0644;
#ifdef Q_OS_UNIX
    const mode_t mask = ::umask(0);
    ::umask(mask);
    mode = 0666 & ~int(mask);
#endif
    QFileDevice::Permissions p;
    const std::pair<int, QFileDevice::Permission> bits[] = {
        {0400, QFileDevice::ReadOwner}, {0200, QFileDevice::WriteOwner},
        {0040, QFileDevice::ReadGroup}, {0020, QFileDevice::WriteGroup},
        {0004, QFileDevice::ReadOther}, {0002, QFileDevice::WriteOther}};
    for (const auto& [bit, permission] : bits)
        if (mode & bit)
            p |= permission;
    if (p & QFileDevice::ReadOwner)
        p |= QFileDevice::ReadUser;
    if (p & QFileDevice::WriteOwner)
        p |= QFileDevice::WriteUser;
    return p;
}

} // namespace

void writeFileAtomically(const QString& path, const std::function<bool(QIODevice&)>& writer) {
    // A temporary file in the same folder, renamed over the target when complete: a failure
    // at any step removes it, so no half-written file is ever left behind. (No flush to the
    // disk itself: the rename is what keeps readers from seeing a partial file.)
    const QFileInfo target(path);
    QTemporaryFile file(
        target.absoluteDir().filePath(target.fileName() + QStringLiteral(".XXXXXX")));
    file.setAutoRemove(true);
    if (!target.absoluteDir().exists())
        throw Failure(cannotCreateMessage(path, QStringLiteral("No such file or directory")));
    if (target.isDir())
        throw Failure(cannotCreateMessage(path, QStringLiteral("Is a directory")));
    if (!file.open())
        throw Failure(cannotCreateMessage(path, file.errorString()));
    const bool written = writer(file) && file.flush() && file.error() == QFileDevice::NoError;
    if (!written) {
        const QString reason = file.error() != QFileDevice::NoError
                                   ? file.errorString()
                                   : QStringLiteral("The data could not be written");
        throw Failure(cannotCreateMessage(path, reason));
    }
    file.close();
    // A temporary file is private to its owner; the file it becomes is an ordinary one.
    file.setPermissions(target.exists() ? target.permissions() : newFilePermissions());
    std::error_code error;
    std::filesystem::rename(std::filesystem::path(file.fileName().toStdU16String()),
                            std::filesystem::path(target.absoluteFilePath().toStdU16String()),
                            error);
    if (error)
        throw Failure(cannotCreateMessage(path, QString::fromLocal8Bit(error.message())));
    file.setAutoRemove(false); // it has become the target
}

} // namespace vlr16
