#include "core/files.h"

#include "core/failure.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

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

void writeFileAtomically(const QString& path, const std::function<bool(QIODevice&)>& writer) {
    QSaveFile file(path);
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly))
        throw Failure(cannotCreateMessage(path, file.errorString()));
    if (!writer(file) || file.error() != QFileDevice::NoError) {
        const QString reason = file.error() != QFileDevice::NoError
                                   ? file.errorString()
                                   : QStringLiteral("The data could not be written");
        file.cancelWriting();
        throw Failure(cannotCreateMessage(path, reason));
    }
    if (!file.commit())
        throw Failure(cannotCreateMessage(path, file.errorString()));
}

} // namespace vlr16
