#pragma once

#include <QPoint>
#include <QSize>
#include <QString>

class LibraryItem;

// Hands library files to the desktop. A library row names its file by a
// path that comes from the database; only media and pictures below the
// library folders are opened, so a row pointing anywhere else (or at a
// program) cannot make the desktop run it.
namespace libraryfiles {
// True for the extensions of the media and pictures the library files.
bool isMediaOrPicture(const QString &path);
// The file to hand to the desktop for a row's path: the path with every
// symbolic link resolved (the file's own too), when that is a regular file of
// a media or picture type inside the library folders; else empty. A link
// named like a song that leads to a program, a folder or a pipe named like
// one are refused.
QString openableFile(const QString &path);
// True when openableFile finds a file for the path.
bool mayOpen(const QString &path);
// Opens the item's file with its associated program; false (and nothing
// opened) when the file may not be opened.
bool openItemFile(const LibraryItem &item);
// Where a pop-up of that size placed at `point` fits on the primary screen's
// available area: pulled back so its right and bottom edges stay inside.
QPoint keepOnScreen(QPoint point, QSize size);
} // namespace libraryfiles
