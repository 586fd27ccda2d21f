#pragma once

#include <QString>

namespace spindral {

// Unpacks a zip archive into the folder it lies in. The whole archive is
// refused, before anything is written, when one entry would leave the
// folder (an absolute path or "..") or is a link or other special file, or
// when it holds more entries or bytes than an update can need. Nothing is
// written through a link already in the folder. Returns false with the
// reason in error.
bool unzipBesideArchive(const QString &archivePath, QString *error);

} // namespace spindral
