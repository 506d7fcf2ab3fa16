#pragma once
#include <QString>

class QLockFile;

namespace vlr16 {

// The fixed data folder: C:\ZELVO\ on Windows, ~/ZELVO elsewhere. Start-up creates it and
// fills in missing files (core/provisioning.h). Tests point it at a temporary folder with
// setDataFolder().
QString dataFolder();
void setDataFolder(const QString& path); // empty restores the default

// The full path of a file in the data folder, with native separators.
QString dataFilePath(const QString& fileName);

// One running copy per data folder, so that two copies never write each other's chart
// images: the lock file in the data folder.
QString dataFolderLockPath();

// Takes the lock for this run, taking over a lock left by a copy that crashed. False only
// when another running copy holds it; a folder where no lock can be made (missing,
// read-only) is no reason to refuse a start, since no chart can be written there either.
bool lockDataFolder(QLockFile& lock);

} // namespace vlr16
