#pragma once
#include <QByteArray>
#include <QString>

#include <optional>

class QLockFile;

namespace vlr16 {

// The fixed data folder: C:\ZELVO\ on Windows, ~/ZELVO elsewhere. Start-up creates it and
// fills in missing files (core/provisioning.h). Tests point it at a temporary folder with
// setDataFolder(). Without a home folder (HOME unset) it throws a Failure saying so.
QString dataFolder();
void setDataFolder(const QString& path); // empty restores the default

// The full path of a file in the data folder, with native separators.
QString dataFilePath(const QString& fileName);

// One running copy per data folder, so that two copies never write each other's chart
// images: the lock file in the data folder; empty when there is no data folder.
QString dataFolderLockPath();

// Takes the lock for this run. False only when the lock names a running copy of this
// program on this machine, however old the lock is. Any other lock (left by a crash, empty,
// unreadable, garbage, naming another process) is taken over, as is anything else at the
// lock's path (a link, a pipe, a device, a file too large for a lock), which is removed
// without being opened; where no lock can be made at all (a missing or read-only folder, a
// folder at the lock's path), the start goes on.
bool lockDataFolder(QLockFile& lock);

// The process and the machine a lock file's bytes name, read as QLockFile writes them (the
// process's number on the first line, the machine's name on the third); none for anything
// else.
struct LockOwner {
    qint64 pid = 0;
    QString host;
};
std::optional<LockOwner> parseLockFile(const QByteArray& bytes);

} // namespace vlr16
