#include "core/datafolder.h"

#include "core/failure.h"
#include "core/files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSysInfo>
#include <QThread>

#include <optional>

#ifdef Q_OS_WIN
#include <iterator>
#include <windows.h>
#elif defined(Q_OS_UNIX)
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace vlr16 {

namespace {
QString& overridden() {
    static QString path;
    return path;
}

#if defined(Q_OS_UNIX) && !defined(Q_OS_LINUX)
bool processIsAlive(qint64 pid) {
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}
#endif

// Whether the process is alive and runs this same program (by the name of its executable),
// so that a process that merely got the number of a crashed copy does not count.
bool isThisProgram(qint64 pid) {
    if (pid <= 0 || pid == QCoreApplication::applicationPid())
        return false;
#ifdef Q_OS_LINUX
    const auto name = [](const QString& process) {
        QFile comm(QStringLiteral("/proc/%1/comm").arg(process));
        return comm.open(QIODevice::ReadOnly) ? comm.readAll().trimmed() : QByteArray();
    };
    const QByteArray theirs = name(QString::number(pid));
    return !theirs.isEmpty() && theirs == name(QStringLiteral("self"));
#elif defined(Q_OS_WIN)
    HANDLE process = ::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, DWORD(pid));
    if (!process)
        return false;
    wchar_t buffer[MAX_PATH * 2];
    DWORD size = DWORD(std::size(buffer));
    DWORD code = 0;
    const bool alive = ::GetExitCodeProcess(process, &code) && code == STILL_ACTIVE;
    const bool named = ::QueryFullProcessImageNameW(process, 0, buffer, &size);
    ::CloseHandle(process);
    if (!alive)
        return false;
    if (!named)
        return true; // alive, and nothing says it is another program
    const QString theirs = QFileInfo(QString::fromWCharArray(buffer, int(size))).fileName();
    return theirs.compare(QFileInfo(QCoreApplication::applicationFilePath()).fileName(),
                          Qt::CaseInsensitive) == 0;
#elif defined(Q_OS_UNIX)
    return processIsAlive(pid);
#else
    return true;
#endif
}

// The most a lock file holds: Qt writes the process's number and name, the machine's name
// and two ids, a line each, a few hundred bytes in all.
constexpr qint64 kMaxLockBytes = 4096;

// The process and the machine a lock file names; empty when it names none (empty after a
// power cut, garbage, unreadable, larger than a lock, anything but a regular file).
std::optional<LockOwner> lockOwner(const QString& path) {
    const std::optional<QByteArray> bytes = readRegularEntry(path, kMaxLockBytes);
    return bytes ? parseLockFile(*bytes) : std::nullopt;
}

// Whether the lock file names a copy of this program that runs on this machine now. One
// being written at this moment by a copy that starts beside us is looked at once more after
// a moment.
bool heldByRunningCopy(const QString& path) {
    std::optional<LockOwner> owner = lockOwner(path);
    if (!owner) {
        QThread::msleep(100);
        owner = lockOwner(path);
        if (!owner)
            return false;
    }
#ifndef Q_OS_WIN // Qt names a Windows machine in its own way there; C:\ZELVO\ is local anyway
    if (!owner->host.isEmpty() && owner->host != QSysInfo::machineHostName())
        return false;
#endif
    return isThisProgram(owner->pid);
}

// QLockFile opens what stands at the lock's path and reads it up to its first lines' ends:
// a pipe holds the start in open() until a writer comes, a device may do anything on
// opening, and /dev/zero is read without end. Only a regular file of a lock's size, or a
// folder, which it never reads, is left to it; anything else (a link to whatever, a pipe, a
// device, a socket, a file larger than any lock) is removed as an entry of the folder, never
// what a link reaches. False when such an entry stays because it cannot be removed.
bool leaveOnlyWhatQLockFileMayOpen(const QString& path) {
    const QFileInfo entry(path);
    if (!entry.isSymbolicLink() &&
        (!entry.exists() || entry.isDir() || (entry.isFile() && entry.size() <= kMaxLockBytes)))
        return true;
    return QFile::remove(path);
}

// While one copy looks at the lock, removes what stands there and takes it, another copy
// does not do the same: it would remove the lock just made in place of what it found, and
// both would run. The data folder itself is locked for that moment (a lock of the open
// folder, released when it is closed). It is waited for two seconds at most; where the file
// system has no such locks, the copies go on unguarded.
class FolderGuard {
public:
    explicit FolderGuard(const QString& folder) {
#ifdef Q_OS_UNIX
        fd_ = ::open(QFile::encodeName(folder).constData(),
                     O_RDONLY | O_DIRECTORY | O_NONBLOCK | O_CLOEXEC);
        if (fd_ < 0)
            return;
        for (int wait = 0; wait < 40 && ::flock(fd_, LOCK_EX | LOCK_NB) != 0; ++wait) {
            if (errno != EWOULDBLOCK)
                break;
            QThread::msleep(50);
        }
#else
        Q_UNUSED(folder); // no pipes, and links only with an administrator's right
#endif
    }
    ~FolderGuard() {
#ifdef Q_OS_UNIX
        if (fd_ >= 0)
            ::close(fd_);
#endif
    }
    FolderGuard(const FolderGuard&) = delete;
    FolderGuard& operator=(const FolderGuard&) = delete;

private:
#ifdef Q_OS_UNIX
    int fd_ = -1;
#endif
};

#ifndef Q_OS_WIN // Windows' data folder is C:\ZELVO\ whoever runs the program
QString homeFolder() {
#ifdef Q_OS_UNIX
    // Without HOME, Qt answers "/", and the data folder would be made at the root.
    const QString home = qEnvironmentVariable("HOME");
    if (home.isEmpty())
        throw Failure(QCoreApplication::translate(
            "DataFolder", "Нет домашней папки для папки данных ZELVO: переменная HOME не задана"));
    return home;
#else
    return QDir::homePath();
#endif
}
#endif

} // namespace

std::optional<LockOwner> parseLockFile(const QByteArray& bytes) {
    QList<QByteArray> lines = bytes.split('\n');
    if (lines.size() < 2) // the process's line is ended
        return std::nullopt;
    for (QByteArray& line : lines)
        if (line.endsWith('\r'))
            line.chop(1);
    bool number = false;
    const qint64 pid = lines[0].toLongLong(&number);
    if (!number || pid <= 0)
        return std::nullopt;
    return LockOwner{pid, lines.size() > 2 ? QString::fromUtf8(lines[2]) : QString()};
}

QString dataFolder() {
    if (!overridden().isEmpty())
        return overridden();
#ifdef Q_OS_WIN
    return QStringLiteral("C:\\ZELVO\\");
#else
    return QDir(homeFolder()).filePath(QStringLiteral("ZELVO"));
#endif
}

void setDataFolder(const QString& path) {
    overridden() = path;
}

QString dataFilePath(const QString& fileName) {
    return QDir::toNativeSeparators(QDir(dataFolder()).filePath(fileName));
}

QString dataFolderLockPath() {
    try {
        return QDir(dataFolder()).filePath(QStringLiteral(".vlr16.lock"));
    } catch (const Failure&) {
        return {};
    }
}

bool lockDataFolder(QLockFile& lock) {
    // A copy runs for hours: its lock is stale only when no copy of it runs, never by age.
    lock.setStaleLockTime(0);
    const QString path = lock.fileName();
    if (path.isEmpty())
        return true; // no data folder
    const FolderGuard guard(QFileInfo(path).absolutePath());
    // Qt also opens "<lock>.rmlock" while it removes a stale lock, and that one's own
    // ".rmlock" in turn. Where something that would hold the start cannot be removed, the
    // program starts without a lock.
    for (QString entry = path; QFileInfo(entry).exists() || QFileInfo(entry).isSymbolicLink();
         entry += QStringLiteral(".rmlock"))
        if (!leaveOnlyWhatQLockFileMayOpen(entry))
            return true;
    if (lock.tryLock(0) || lock.error() != QLockFile::LockFailedError)
        return true;
    if (heldByRunningCopy(path))
        return false;
    // Left by a copy that is gone, or no lock of ours at all: taken over. Where it cannot
    // be removed (a folder stands there), the program starts without a lock.
    if (!lock.removeStaleLockFile()) {
        // Qt removes only a lock file it can open; an unreadable file is removed here. A
        // folder stays.
        const QFileInfo entry(path);
        if (entry.isSymbolicLink() || (entry.exists() && !entry.isDir()))
            QFile::remove(path);
    }
    if (lock.tryLock(0) || lock.error() != QLockFile::LockFailedError)
        return true;
    return !heldByRunningCopy(path); // a copy that started beside us has just taken it
}

} // namespace vlr16
