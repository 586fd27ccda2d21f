#pragma once

#include <QString>
#include <QtGlobal>

// The embedded browser's disk cache: the application's local data folder
// followed by "/Cache", the path start-up gives the browser context.
QString webCacheFolder();

// Bytes in the cache folder and everything under it. 64 bits: a cache
// past 2 GiB must not read as negative or small.
qint64 webCacheSize();
// More than 500 MiB.
bool isWebCacheLarge();
// With remove true, deletes the files directly in the cache folder except
// "Cookies"; sub-folders are left alone.
void clearWebCacheFiles(bool remove);
// Clears the cache at the user's request: the running browser drops its
// HTTP cache, then every file below the cache folder goes except the cookie
// file (folders stay). Returns the bytes the folder shrank by.
qint64 clearWebCache();
// Deletes the files directly in path; sub-folders are left alone.
void removeFilesInFolder(const QString &path);
// Bytes of every file in path and its sub-folders, hidden ones included;
// 0 for a folder that does not exist or cannot be read.
qint64 folderSize(const QString &path);
