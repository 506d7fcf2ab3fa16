#pragma once
// The data folder provisioned from the data files installed with the program.
#include <QString>

namespace vlr16 {

// The installed data files, found from the executable's folder: ../share/vlr16/data (an
// installed Linux program), else data beside the executable (an installed Windows program,
// and a build run from the build tree, where data links to the source tree's data/).
// Empty when neither is there.
QString installedDataFolder(const QString& executableFolder);

// Creates the folder when it is missing and copies into it every installed file it lacks.
// A file that is there is never overwritten, so a teacher's edits survive. Each copy is
// written to a temporary file and renamed into place, so a failed copy leaves nothing.
// The first failure throws a Failure naming the path and the reason.
void provisionDataFolder(const QString& installed, const QString& folder);

} // namespace vlr16
