#pragma once
#include <QString>

namespace vlr16 {

// The fixed data folder: C:\ZELVO\ on Windows, ~/ZELVO elsewhere. Start-up creates it and
// fills in missing files (core/provisioning.h). Tests point it at a temporary folder with
// setDataFolder().
QString dataFolder();
void setDataFolder(const QString& path); // empty restores the default

// The full path of a file in the data folder, with native separators.
QString dataFilePath(const QString& fileName);

} // namespace vlr16
