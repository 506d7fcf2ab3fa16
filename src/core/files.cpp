#include "core/files.h"

#include "core/failure.h"
#include "core/systemreason.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <memory>
#include <utility>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#elif defined(Q_OS_WIN)
#include <windows.h>
#endif

namespace vlr16 {

QString cannotOpenMessage(const QString& path, const QString& reason) {
    return QStringLiteral("Cannot open file \"%1\". %2")
        .arg(QDir::toNativeSeparators(path), systemReason(reason));
}

QString cannotCreateMessage(const QString& path, const QString& reason) {
    return QStringLiteral("Cannot create file \"%1\". %2")
        .arg(QDir::toNativeSeparators(path), systemReason(reason));
}

namespace {

// A size limit as people say it: "4 MB", "64 KB" or "100 bytes".
QString sizeText(qint64 bytes) {
    if (bytes > 0 && bytes % (1024 * 1024) == 0)
        return QCoreApplication::translate("Files", "%1 МБ").arg(bytes / (1024 * 1024));
    if (bytes > 0 && bytes % 1024 == 0)
        return QCoreApplication::translate("Files", "%1 КБ").arg(bytes / 1024);
    return QCoreApplication::translate("Files", "%1 байт").arg(bytes);
}

QString notRegularReason() {
    return QCoreApplication::translate("Files", "Это не обычный файл");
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

QByteArray readWholeFile(const QString& path, qint64 maxBytes) {
    // Checked before opening: opening a pipe would wait for a writer, and a device such as
    // /dev/zero reports no size but never ends.
    const QFileInfo info(path);
    if (info.isDir())
        throw Failure(cannotOpenMessage(path, QStringLiteral("Is a directory")));
    if (info.exists() && !info.isFile())
        throw Failure(cannotOpenMessage(path, notRegularReason()));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Failure(cannotOpenMessage(path, file.errorString()));
    const QString tooLarge =
        QCoreApplication::translate("Files", "Файл больше %1").arg(sizeText(maxBytes));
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

std::optional<QByteArray> readRegularEntry(const QString& path, qint64 maxBytes) {
    // Judged as the entry before anything is opened: opening a pipe waits for a writer, a
    // device may do anything on opening, and /dev/zero never ends.
    const QFileInfo entry(path);
    if (entry.isSymbolicLink() || !entry.isFile() || entry.size() > maxBytes)
        return std::nullopt;
    QFile file;
#ifdef Q_OS_UNIX
    // Whatever took the entry's place meanwhile is neither followed nor waited for.
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) ||
        !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return std::nullopt;
    }
#else
    file.setFileName(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
#endif
    QByteArray bytes = file.read(maxBytes + 1);
    if (bytes.size() > maxBytes)
        return std::nullopt;
    return bytes;
}

namespace {

const QLatin1String kTemporaryPrefix(".vlr16.");
constexpr int kTemporaryDigits = 8;

QString temporaryFileName(quint32 number) {
    return kTemporaryPrefix +
           QStringLiteral("%1").arg(number, kTemporaryDigits, 16, QLatin1Char('0'));
}

} // namespace

bool isTemporaryFileName(const QString& name) {
    if (name.size() != kTemporaryPrefix.size() + kTemporaryDigits ||
        !name.startsWith(kTemporaryPrefix))
        return false;
    return std::all_of(name.cbegin() + kTemporaryPrefix.size(), name.cend(), [](QChar c) {
        return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f');
    });
}

void removeLeftoverTemporaryFiles(const QString& folder) {
    const QDir dir(folder);
    const QStringList names =
        dir.entryList({kTemporaryPrefix + QLatin1String("*")},
                      QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& name : names) {
        if (!isTemporaryFileName(name))
            continue;
        // Removing an entry unlinks it: a link goes, what it reaches stays. A folder is never
        // removed, nor a pipe, a device or a socket, which no write of the program makes.
        const QString path = dir.filePath(name);
        const QFileInfo entry(path);
        if (entry.isSymbolicLink() || entry.isFile())
            QFile::remove(path);
    }
}

namespace {

// A new file with a name of its own beside the path, opened without Qt's write buffer so
// that every write reaches the system at once and its result is known; removed again unless
// it has become the file. QTemporaryFile is not used: on Windows its close() keeps the file
// open, and an open file cannot be renamed there.
class TemporaryFile {
public:
    explicit TemporaryFile(const QString& folder) {
        for (int attempt = 0; attempt < 64; ++attempt) {
            // A short name: the path's own name plus a suffix could pass the 255 bytes a file
            // name may have.
            file_.setFileName(
                QDir(folder).filePath(temporaryFileName(QRandomGenerator::global()->generate())));
            // NewOnly never opens what is there, a link included.
            if (file_.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered)) {
                created_ = true;
                return;
            }
            if (!QFileInfo(file_.fileName()).isSymbolicLink() && !file_.exists())
                return; // not a clash of names: the folder refuses
        }
    }
    ~TemporaryFile() {
        if (created_ && !kept_) {
            file_.close();
            file_.remove();
        }
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    bool isOpen() const { return created_; }
    QFile& file() { return file_; }
    void keep() { kept_ = true; }

private:
    QFile file_;
    bool created_ = false;
    bool kept_ = false;
};

// Why the last operation on the file failed, in the system's words where it gives them.
QString failureOf(const QFileDevice& file) {
    return file.error() != QFileDevice::NoError
               ? file.errorString()
               : QCoreApplication::translate("Files", "Данные не удалось записать");
}

// The device a writer fills. It gathers small writes (a PDF arrives a few bytes at a time)
// and hands them to the file in large pieces. A write that the system cuts short (a full
// disk, a file-size limit) is followed by another for the rest, which then fails with the
// system's reason; from the first failure on, every write fails and the save is lost.
// Qt's own files report a cut-short write as success, which is why the program has this.
class SaveDevice : public QIODevice {
public:
    explicit SaveDevice(QFileDevice& file) : file_(file) {
        open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }
    bool failed() const { return !reason_.isEmpty(); }
    QString reason() const { return reason_; }
    void fail(const QString& reason) {
        if (!failed())
            reason_ = reason;
    }
    bool drain() {
        const char* data = pending_.constData();
        qint64 left = pending_.size();
        while (left > 0 && !failed()) {
            const qint64 written = file_.write(data, left);
            if (written <= 0)
                fail(failureOf(file_));
            else {
                data += written;
                left -= written;
            }
        }
        pending_.clear();
        return !failed();
    }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 length) override {
        if (failed())
            return -1;
        pending_.append(data, static_cast<qsizetype>(length));
        if (pending_.size() >= kPiece && !drain())
            return -1;
        return length;
    }

private:
    static constexpr qsizetype kPiece = 64 * 1024;
    QFileDevice& file_;
    QByteArray pending_;
    QString reason_;
};

bool syncToDisk(QFileDevice& file) {
#ifdef Q_OS_UNIX
    return ::fsync(file.handle()) == 0;
#else
    Q_UNUSED(file);
    return true; // Windows: the move below writes through
#endif
}

// Renames the file over the path's directory entry (a link there is replaced, not followed);
// empty on success, else the system's reason.
QString renameOver(const QString& from, const QString& to) {
#ifdef Q_OS_WIN
    if (::MoveFileExW(reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(from).utf16()),
                      reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(to).utf16()),
                      MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return {};
    return qt_error_string(int(::GetLastError()));
#else
    if (::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
        return {};
    return qt_error_string(errno);
#endif
}

} // namespace

namespace {

// One file on its way: checked, written whole into its temporary file and synced, waiting
// to take the path's place. Destroyed before that, it leaves the path as it was.
class PendingWrite {
public:
    PendingWrite(const QString& path, const std::function<bool(QIODevice&)>& writer)
        : path_(path), target_(path) {
        if (!target_.absoluteDir().exists())
            throw Failure(cannotCreateMessage(path, QStringLiteral("No such file or directory")));
        // A link is judged as the entry it is: the new file replaces the link, not its target.
        link_ = target_.isSymbolicLink();
        there_ = link_ || target_.exists();
        if (there_ && !link_) {
            if (target_.isDir())
                throw Failure(cannotCreateMessage(path, QStringLiteral("Is a directory")));
            if (!target_.isFile())
                throw Failure(cannotCreateMessage(path, notRegularReason()));
            if (!target_.isWritable())
                throw Failure(cannotCreateMessage(path, QStringLiteral("Permission denied")));
        }
        temporary_ = std::make_unique<TemporaryFile>(target_.absolutePath());
        QFile& file = temporary_->file();
        if (!temporary_->isOpen())
            throw Failure(cannotCreateMessage(path, file.errorString()));
        SaveDevice device(file);
        const bool written = writer(device);
        if (!device.drain() || !written || !syncToDisk(file)) {
            device.fail(failureOf(file));
            throw Failure(cannotCreateMessage(path, device.reason()));
        }
        file.close();
        file.setPermissions(there_ && !link_ ? target_.permissions() : newFilePermissions());
    }

    // The written file takes the path's place, replacing what is there.
    void replace() {
        const QString reason = renameOver(temporary_->file().fileName(), path_);
        if (!reason.isEmpty())
            throw Failure(cannotCreateMessage(path_, reason));
        temporary_->keep(); // it has become the file
    }

    // The written file takes the path only when nothing is there: one that appeared
    // meanwhile is kept, and the temporary file goes.
    void placeIfFree() {
        QFile& file = temporary_->file();
        if (file.rename(path_)) {
            temporary_->keep();
            return;
        }
        if (!QFileInfo(path_).exists() && !QFileInfo(path_).isSymbolicLink())
            throw Failure(cannotCreateMessage(path_, file.errorString()));
    }

private:
    QString path_;
    QFileInfo target_;
    bool link_ = false;
    bool there_ = false;
    std::unique_ptr<TemporaryFile> temporary_;
};

} // namespace

void writeFileAtomically(const QString& path, const std::function<bool(QIODevice&)>& writer,
                         Existing existing) {
    if (existing == Existing::Keep) {
        const QFileInfo target(path);
        if (target.isSymbolicLink() || target.exists())
            return;
        PendingWrite(path, writer).placeIfFree();
        return;
    }
    PendingWrite(path, writer).replace();
}

void writeFilesAtomically(const std::vector<FileWrite>& writes) {
    // Every file is written and synced before any takes its place, so that a failure of any
    // of them leaves every path as it was.
    std::vector<std::unique_ptr<PendingWrite>> pending;
    pending.reserve(writes.size());
    for (const FileWrite& write : writes)
        pending.push_back(std::make_unique<PendingWrite>(write.path, write.writer));
    for (const std::unique_ptr<PendingWrite>& write : pending)
        write->replace();
}

void writeFileAtomically(const QString& path, const QByteArray& bytes, Existing existing) {
    writeFileAtomically(
        path, [&bytes](QIODevice& file) { return file.write(bytes) == bytes.size(); }, existing);
}

} // namespace vlr16
