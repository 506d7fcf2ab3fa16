#pragma once
#include <QByteArray>
#include <QFileDevice>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

class QIODevice;

namespace vlr16 {

// Reads a whole file; a file that cannot be opened or read throws a Failure whose
// message names the file and the system's reason ("Cannot open file ..."). Only regular
// files are read: a folder, a device or a pipe is refused before it is opened. At most
// maxBytes + 1 bytes are read whatever size the file reports, and a file with more than
// maxBytes is refused.
QByteArray readWholeFile(const QString& path, qint64 maxBytes = 64 * 1024 * 1024);

// Reads a small regular file that is itself the entry at the path: nothing else there is
// opened (not what a link reaches, not a pipe, a device or a folder), and nothing of a file
// larger than maxBytes is read. Empty (std::nullopt) for all of these and for a file that
// cannot be read.
std::optional<QByteArray> readRegularEntry(const QString& path, qint64 maxBytes);

// What a write does when a file is already at the path.
enum class Existing {
    Replace, // the new file takes its place
    Keep,    // the file there stays, and the write does nothing
};

// Writes a file whole or not at all. The writer fills a new temporary file beside the path,
// through a device that fails the whole save on any write the system cuts short; the file
// then takes the path's place in one rename. The rename replaces the directory entry itself:
// a symbolic link at the path is replaced by the file, never followed, and a file with
// other hard links keeps its content for them. A folder, a device, a pipe or a socket at the
// path is refused, as is an existing file the user may not write ("Permission denied"). The
// new file keeps the mode of the regular file it replaces; otherwise it gets the user's
// usual mode. Any failure throws a Failure naming the file and the system's reason ("Cannot
// create file ... No space left on device") and leaves the path as it was and no temporary
// file behind.
void writeFileAtomically(const QString& path, const std::function<bool(QIODevice&)>& writer,
                         Existing existing = Existing::Replace);
// Several files written as one: each is written whole into its temporary file first, and
// only when every one is ready do they take their paths, one after the other. A failure
// before that leaves every path as it was. Throws a Failure naming the file that failed.
struct FileWrite {
    QString path;
    std::function<bool(QIODevice&)> writer;
};
void writeFilesAtomically(const std::vector<FileWrite>& writes);
// The same for bytes at hand.
void writeFileAtomically(const QString& path, const QByteArray& bytes,
                         Existing existing = Existing::Replace);

// The temporary files of writeFileAtomically are named ".vlr16." and eight lowercase
// hexadecimal digits.
bool isTemporaryFileName(const QString& name);
// Removes what writes cut short by a kill or a power cut left in the folder: the entries
// named as temporary files that are regular files or links (the link itself, never what it
// reaches). Folders and anything else stay, as does every other name. Only for a folder in
// which no other process may be writing at the moment (the data folder under its lock).
void removeLeftoverTemporaryFiles(const QString& folder);

// The permissions a new file of this user gets: read and write for all, less the umask.
QFileDevice::Permissions newFilePermissions();

QString cannotOpenMessage(const QString& path, const QString& reason);
QString cannotCreateMessage(const QString& path, const QString& reason);

} // namespace vlr16
