#pragma once

#include <QString>

// Name used when a title leaves nothing usable behind.
inline constexpr char kDefaultFileName[] = "file";

// A file name made from a remote title: blanks simplified, the characters
// \ / : * ? " < > | ' % _ # replaced by blanks, then what a path piece drops
// (symbols, emoji, invisible characters) and leading dots and blanks
// removed; at most 128 UTF-16 code units (never cutting a character in half)
// and at most kMaxFileNameBytes in UTF-8, so a suffix and a counter still
// fit the file system's limit. Never empty or hidden: a title that leaves
// nothing gives `fallback` (cleaned the same way) or kDefaultFileName.
QString sanitizeFileName(QString title, QString fallback = QString());
inline constexpr int kMaxFileNameLength = 128;
inline constexpr int kMaxFileNameBytes = 200;

// An extension without its dot, as outside requests may name one: 1 to
// kMaxFileExtensionLength ASCII letters and digits, nothing else.
inline constexpr int kMaxFileExtensionLength = 8;
bool isPlainFileExtension(const QString &extension);

// Blanks simplified; \ * " < > | ' removed. Colon, question mark, slash stay.
QString removeTitleSpecialChars(QString title);
// "/" separators and one trailing "/"; empty stays empty.
QString normalizeFolderPath(QString path);
// Drops every blank directly in front of a "/".
QString removeBlanksBeforeSlashes(QString path);
// A free name for `relativePath` + `suffix` below `folder` (which ends with
// "/"): characters other than letters, numbers, marks, punctuation, white
// space, "_" and ":" are dropped from each piece, then its leading dots and
// blanks, and a piece left empty becomes kDefaultFileName, so the result
// stays below the folder and holds no hidden or empty name; "(n)" goes
// before the suffix while the name is taken. Returned relative to the
// folder; nothing is reserved, the caller creates the file.
QString uniqueRelativeFilePath(QString folder, QString relativePath, QString suffix);

bool fileExists(QString path);
// True for a readable image that starts with the PNG or JPEG signature.
bool isPngOrJpegFile(QString path);
// The path without its last component ("." for a bare name).
QString fileFolderPath(QString path);
// True for an existing file or folder.
bool dirExists(QString path);
// True if the entry existed or the folder (with its parents) was created.
bool makePath(QString path);
// Creates the folder when missing; returns the path unchanged.
QString ensurePath(QString path);
// Creates base + sub (plain concatenation) when missing and returns it.
QString ensureSubPath(QString base, QString sub);
QString picturesLocation();
