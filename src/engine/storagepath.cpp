#include "engine/storagepath.h"

#include "common/textcrypto.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace {
// Names of stored files and folders: existing installs find their data here,
// so they never change (nor go through translation).
const char kStorageFolder[] = "storage/";
const char kLibraryDbFolder[] = ".10c5d0172/dd03a29b/257bd3/ef764b/";
const char kLibraryDbFileName[] = ".dovel.db";
// Reached from the storage folder with "..", which stays in the returned text.
const char kSnapshotFolder[] = "../.10c5d0172/5a869/58bb80/snapshot/";
const char kSnapshotSuffix[] = ".png";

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

QString StoragePath::snapshotFile(const QString &pictureUrl)
{
    const QString folder = storagePath() + QLatin1String(kSnapshotFolder);
    QDir().mkpath(QDir::cleanPath(folder));
    return folder + md5Hex(pictureUrl) + QLatin1String(kSnapshotSuffix);
}
