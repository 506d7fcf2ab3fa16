#pragma once
// The data folder provisioned from the lab's site folder and the data installed with the
// program.
#include <QByteArray>
#include <QMap>
#include <QString>

namespace vlr16 {

// The installed data files, found from the executable's folder: ../share/vlr16/data (an
// installed Linux program), else data beside the executable (an installed Windows program,
// and a build run from the build tree, where data links to the source tree's data/).
// Empty when neither is there.
QString installedDataFolder(const QString& executableFolder);

// The lab's site folder, whose files win over the installed ones. On Linux the system
// configuration folder of the installation's prefix: /etc/vlr16/data for a program in
// /usr/bin (so an unpacked package <root>/usr/bin finds <root>/etc/vlr16/data),
// <prefix>/etc/vlr16/data for one in <prefix>/bin. On Windows the machine's program data,
// %ProgramData%\vlr16\data (C:\ProgramData\vlr16\data), wherever the program is installed;
// empty when the system names no such folder.
QString siteDataFolder(const QString& executableFolder);

// The most each data file may hold, by name, as its reader takes it (a theory text, the bench
// description); a file not named here may hold up to 16 MB.
using DataFileLimits = QMap<QString, qint64>;

// Creates the folder when it is missing and provisions each installed data file, taking the
// site folder's file of the same name instead when there is one and it can be read within
// its limit (else the installed file, and the reason is said):
// - a missing file is copied (to a temporary file renamed into place, so a failed copy
//   leaves nothing);
// - a copy the program made and nobody changed since follows a changed site or installed
//   file, whatever the copy's size: it is replaced atomically;
// - a copy that was changed, and every file the program did not provision (the chart
//   images, a student's own files), is never touched.
// What was copied is recorded, as checksums, in the manifest in the folder. A folder that
// cannot be made throws a Failure at once; a file that cannot be read or written is skipped,
// the others are provisioned, and then one Failure names each problem on a line of its own.
void provisionDataFolder(const QString& site, const QString& installed, const QString& folder,
                         const DataFileLimits& limits = {});

// The manifest: a hidden JSON file in the data folder mapping each provisioned file's name
// to the SHA-256 (hex) of the content copied. A manifest that cannot be read as one counts
// as empty, so that nothing in the folder is taken for the program's.
using ProvisionedFiles = QMap<QString, QByteArray>;
QString provisioningManifestName();
ProvisionedFiles parseProvisioningManifest(const QByteArray& json);
QByteArray provisioningManifest(const ProvisionedFiles& files);

} // namespace vlr16
