#include "core/files.h"

#include "core/failure.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <utility>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>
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

namespace {

// A size limit as people say it: "4 MB", "64 KB" or "100 bytes".
QString sizeText(qint64 bytes) {
    if (bytes > 0 && bytes % (1024 * 1024) == 0)
        return QStringLiteral("%1 MB").arg(bytes / (1024 * 1024));
    if (bytes > 0 && bytes % 1024 == 0)
        return QStringLiteral("%1 KB").arg(bytes / 1024);
    return QStringLiteral("%1 bytes").arg(bytes);
}

} // namespace

QFileDevice::Permissions newFilePermissions() {
    using P = QFileDevice;
#ifdef Q_OS_UNIX
    const mode_t mask = ::umask(0); // the only way to read it; put back at once
    ::umask(mask);
    const mode_t mode = 0666 & ~mask;
    using Bit = std::pair<mode_t, QFileDevice::Permissions>;
    QFileDevice::Permissions permissions;
    for (const auto& [bit, permission] :
         {Bit{S_IRUSR, P::ReadOwner | P::ReadUser}, Bit{S_IWUSR, P::WriteOwner | P::WriteUser},
          Bit{S_IRGRP, P::ReadGroup}, Bit{S_IWGRP, P::WriteGroup}, Bit{S_IROTH, P::ReadOther},
          Bit{S_IWOTH, P::WriteOther}})
        if (mode & bit)
            permissions |= permission;
    return permissions;
#else
    return P::ReadOwner | P::WriteOwner | P::ReadUser | P::WriteUser | P::ReadGroup | P::ReadOther;
#endif
}

namespace {

// Why a write failed, in the system's words. A write that the disk cuts short (it is full)
// returns a short count with no reason, which Qt reports as "Unknown error"; one more write
// on the same file then fails with the reason ("No space left on device").
QString writeFailureReason(QFileDevice& file) {
#ifdef Q_OS_UNIX
    const char probe = 0;
    if (file.handle() >= 0 && ::write(file.handle(), &probe, 1) < 0)
        return qt_error_string(errno);
#endif
    return file.error() != QFileDevice::NoError ? file.errorString()
                                                : QStringLiteral("The data could not be written");
}

} // namespace

QByteArray readWholeFile(const QString& path, qint64 maxBytes) {
    // Checked before opening: opening a pipe would wait for a writer, and a device such as
    // /dev/zero reports no size but never ends.
    const QFileInfo info(path);
    if (info.isDir())
        throw Failure(cannotOpenMessage(path, QStringLiteral("Is a directory")));
    if (info.exists() && !info.isFile())
        throw Failure(cannotOpenMessage(path, QStringLiteral("The file is not a regular file")));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Failure(cannotOpenMessage(path, file.errorString()));
    const QString tooLarge = QStringLiteral("The file is larger than %1").arg(sizeText(maxBytes));
    if (file.size() > maxBytes)
        throw Failure(cannotOpenMessage(path, tooLarge));
    // The reported size is only a hint (files under /proc report none): read in pieces and
    // stop one byte past the limit.
    QByteArray bytes;
    bytes.reserve(static_cast<qsizetype>(std::min(file.size(), maxBytes) + 1));
    constexpr qint64 piece = 64 * 1024;
    while (bytes.size() <= maxBytes) {
        const qint64 want = std::min(piece, maxBytes + 1 - bytes.size());
        const qsizetype had = bytes.size();
        bytes.resize(had + static_cast<qsizetype>(want));
        const qint64 got = file.read(bytes.data() + had, want);
        if (got < 0)
            throw Failure(cannotOpenMessage(path, file.errorString()));
        bytes.resize(had + static_cast<qsizetype>(got));
        if (got == 0)
            break;
    }
    if (bytes.size() > maxBytes)
        throw Failure(cannotOpenMessage(path, tooLarge));
    return bytes;
}

void writeFileAtomically(const QString& path, const std::function<bool(QIODevice&)>& writer) {
    const QFileInfo target(path);
    if (!target.absoluteDir().exists())
        throw Failure(cannotCreateMessage(path, QStringLiteral("No such file or directory")));
    if (target.isDir())
        throw Failure(cannotCreateMessage(path, QStringLiteral("Is a directory")));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        // QSaveFile refuses an existing file the user may not write; say it in the system's words.
        const bool refused = target.exists() && !target.isWritable();
        throw Failure(cannotCreateMessage(path, refused ? QStringLiteral("Permission denied")
                                                        : file.errorString()));
    }
    // Everything reaches the disk before the rename, so that a full disk shows here.
    if (!writer(file) || !file.flush() || file.error() != QFileDevice::NoError) {
        const QString reason = writeFailureReason(file);
        file.cancelWriting();
        throw Failure(cannotCreateMessage(path, reason));
    }
    if (!file.commit())
        throw Failure(cannotCreateMessage(path, file.errorString()));
}

} // namespace vlr16
