#include "engine/storagepath.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace {
// Names of stored files and folders: existing installs find their data here,
// so they never change (nor go through translation).
const char kStorageFolder[] = "storage/";
const char kLibraryDbFolder[] = ".10c5d0172/dd03a29b/257bd3/ef764b/";
const char kLibraryDbFileName[] = ".dovel.db";

QString ensureFolder(const QString &path)
{
    QDir().mkpath(path);
    return path;
}
} // namespace

QString StoragePath::appDataPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QLatin1Char('/');
}

QString StoragePath::storagePath()
{
    return ensureFolder(appDataPath() + QLatin1String(kStorageFolder));
}

QString StoragePath::libraryDbFolder()
{
    return ensureFolder(appDataPath() + QLatin1String(kLibraryDbFolder));
}

QString StoragePath::libraryDbFile()
{
    return libraryDbFolder() + QLatin1String(kLibraryDbFileName);
}

QString StoragePath::defaultDownloadPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::DownloadLocation) + QLatin1Char('/')
        + QCoreApplication::applicationName() + QLatin1Char('/');
}
