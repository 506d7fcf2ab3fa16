#include "core/datafolder.h"

#include <QDir>
#include <QLockFile>

namespace vlr16 {

namespace {
QString& overridden() {
    static QString path;
    return path;
}
} // namespace

QString dataFolder() {
    if (!overridden().isEmpty())
        return overridden();
#ifdef Q_OS_WIN
    return QStringLiteral("C:\\ZELVO\\");
#else
    return QDir::home().filePath(QStringLiteral("ZELVO"));
#endif
}

void setDataFolder(const QString& path) {
    overridden() = path;
}

QString dataFilePath(const QString& fileName) {
    return QDir::toNativeSeparators(QDir(dataFolder()).filePath(fileName));
}

QString dataFolderLockPath() {
    return QDir(dataFolder()).filePath(QStringLiteral(".vlr16.lock"));
}

bool lockDataFolder(QLockFile& lock) {
    // A copy runs for hours: its lock is stale only when its process is gone, never by age.
    lock.setStaleLockTime(0);
    return lock.tryLock(0) || lock.error() != QLockFile::LockFailedError;
}

} // namespace vlr16
