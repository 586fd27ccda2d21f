#pragma once

#include <QString>
#include <QStringList>

// Removal of library files. Paths come from library rows, which name files
// below a save location or the work folder; a row pointing elsewhere (or a
// folder in it that is a symbolic link leading elsewhere) must not make the
// program delete a file outside those folders.

// Every stored save location and the downloads' work folder.
QStringList libraryRoots();
// True when the folder, with every symbolic link resolved, is one of the
// roots or lies below one.
bool isInsideFolders(const QString &folder, const QStringList &roots);
// Removes a file, or a symbolic link itself (never its target), when its
// folder is inside the roots. False when nothing was removed.
bool removeLibraryFile(const QString &path, const QStringList &roots);
// Removes the folder when it is empty and inside the roots. Never recursive.
bool removeEmptyLibraryFolder(const QString &folder, const QStringList &roots);
