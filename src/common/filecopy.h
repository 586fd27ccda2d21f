#pragma once

#include <QString>

// File and folder copies with their failures in the debug log. Caller's thread.

// Copies a regular readable file, creating the target's folder. An existing
// target is kept (and counts as success) without `overwrite`; with it, the
// target is replaced only once the new copy is complete.
bool copyFile(QString source, QString target, bool overwrite);
// Copies a folder tree (hidden entries left out) file by file with copyFile;
// stops at the first failure, keeping what was copied so far.
bool copyDirectory(QString source, QString target, bool overwrite);

// Moves `from` over `to` in one step (same file system); `to` keeps its old
// content when this fails.
bool replaceFile(QString from, QString to);
