#pragma once
#include <QByteArray>
#include <QString>
#include <functional>

class QIODevice;

namespace vlr16 {

// Reads a whole file; a file that cannot be opened or read throws a Failure whose
// message names the file and the system's reason ("Cannot open file ...").
// Files larger than maxBytes are refused the same way.
QByteArray readWholeFile(const QString& path, qint64 maxBytes = 64 * 1024 * 1024);

// Writes a file safely: the writer fills a temporary file in the same folder, which
// then replaces the target in one rename. Any failure throws a Failure naming the
// file and the reason ("Cannot create file ...") and leaves no partial file behind.
void writeFileAtomically(const QString& path, const std::function<bool(QIODevice&)>& writer);

QString cannotOpenMessage(const QString& path, const QString& reason);
QString cannotCreateMessage(const QString& path, const QString& reason);

} // namespace vlr16
