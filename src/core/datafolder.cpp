#include "core/datafolder.h"

#include <QDir>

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

} // namespace vlr16
