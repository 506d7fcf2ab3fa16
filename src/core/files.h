#pragma once
#include <QByteArray>
#include <QFileDevice>
#include <QString>
#include <functional>

class QIODevice;

namespace vlr16 {

// Reads a whole file; a file that cannot be opened or read throws a Failure whose
// message names the file and the system's reason ("Cannot open file ..."). Only regular
// files are read: a folder, a device or a pipe is refused before it is opened. At most
// maxBytes + 1 bytes are read whatever size the file reports, and a file with more than
// maxBytes is refused.
QByteArray readWholeFile(const QString& path, qint64 maxBytes = 64 * 1024 * 1024);

// Writes a file safely through QSaveFile: the writer fills a temporary file in the same
// folder, which then replaces the target in one rename and keeps its permissions (a new
// file gets the user's usual mode). An existing file the user may not write is not
// replaced. Any failure throws a Failure naming the file and the system's reason
// ("Cannot create file ...") and leaves no partial file behind.
void writeFileAtomically(const QString& path, const std::function<bool(QIODevice&)>& writer);

// The permissions a new file of this user gets: read and write for all, less the umask.
QFileDevice::Permissions newFilePermissions();

QString cannotOpenMessage(const QString& path, const QString& reason);
QString cannotCreateMessage(const QString& path, const QString& reason);

} // namespace vlr16
