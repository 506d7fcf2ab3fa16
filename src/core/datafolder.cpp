#include "core/datafolder.h"

#include "core/failure.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSysInfo>
#include <QThread>

#ifdef Q_OS_WIN
#include <iterator>
#include <windows.h>
#elif defined(Q_OS_UNIX)
#include <cerrno>
#include <csignal>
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

// Whether the lock file names a copy of this program that runs on this machine now. A lock
// that cannot be read (empty after a power cut, garbage, unreadable, a folder, a dangling
// link) names none; one being written at this moment by a copy that starts beside us is
// looked at once more after a moment.
bool heldByRunningCopy(QLockFile& lock) {
    qint64 pid = 0;
    QString host;
    QString application;
    if (!lock.getLockInfo(&pid, &host, &application)) {
        QThread::msleep(100);
        if (!lock.getLockInfo(&pid, &host, &application))
            return false;
    }
#ifndef Q_OS_WIN // Qt names a Windows machine in its own way there; C:\ZELVO\ is local anyway
    if (!host.isEmpty() && host != QSysInfo::machineHostName())
        return false;
#endif
    return isThisProgram(pid);
}

#ifndef Q_OS_WIN // Windows' data folder is C:\ZELVO\ whoever runs the program
QString homeFolder() {
#ifdef Q_OS_UNIX
    // Without HOME, Qt answers "/", and the data folder would be made at the root.
    const QString home = qEnvironmentVariable("HOME");
    if (home.isEmpty())
        throw Failure(QStringLiteral(
            "There is no home folder for the data folder ZELVO: the variable HOME is not set"));
    return home;
#else
    return QDir::homePath();
#endif
}
#endif

} // namespace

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
    if (lock.tryLock(0) || lock.error() != QLockFile::LockFailedError)
        return true;
    if (heldByRunningCopy(lock))
        return false;
    // Left by a copy that is gone, or no lock of ours at all: taken over. Where it cannot
    // be removed (a folder stands there), the program starts without a lock.
    if (!lock.removeStaleLockFile()) {
        // Qt removes only a lock file it can open; a dangling link or an unreadable file is
        // removed here. A folder stays.
        const QFileInfo entry(lock.fileName());
        if (entry.isSymbolicLink() || (entry.exists() && !entry.isDir()))
            QFile::remove(lock.fileName());
    }
    if (lock.tryLock(0) || lock.error() != QLockFile::LockFailedError)
        return true;
    return !heldByRunningCopy(lock); // a copy that started beside us has just taken it
}

} // namespace vlr16
