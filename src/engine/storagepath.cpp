/*
 * Builds the program's file and folder paths by joining fixed relative names onto the application
 * data folder, the storage folder, the program's own folder or a standard user location. Getters
 * that return a folder pass through ensureFolder, so the folder exists by the time the path is
 * returned. A file getter creates only the folder its base getter creates. The language calls
 * forward to StoredLanguage unchanged.
 */
#include "engine/storagepath.h"

#include "app/storedlanguage.h"
#include "common/appfolders.h"
#include "common/textcrypto.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <QUrl>

namespace {
// Names of stored files and folders: existing installs find their data here,
// so they never change (nor go through translation).
const char kLibraryDbFolder[] = ".10c5d0172/dd03a29b/257bd3/ef764b/";
const char kLibraryDbFileName[] = ".dovel.db";
const char kDownloadingFolder[] = ".10c5d0172/5a869/58bb80/downloading/";
// Reached from the storage folder with "..", which stays in the returned text.
const char kSnapshotFolder[] = "../.10c5d0172/5a869/58bb80/snapshot/";
const char kSnapshotSuffix[] = ".png";
const char kWebCookiesFile[] = "QtWebEngine/Default/Cookies";
const char kHistoryFile[] = ".dovel/results/history.txt";
const char kLogsFolder[] = "logs/";
const char kCurrentMusicFile[] = "curnMusic.data";
const char kPlayerFolder[] = "/player/";
const char kLegacyPackageFile[] = "/.morvane/package.json";

// The result of mkpath is ignored, so the path comes back even when the folder could not be made.
// Callers must cope with a missing folder. An already existing folder counts as success.
QString ensureFolder(const QString &path)
{
    QDir().mkpath(path);
    return path;
}
} // namespace

QString StoragePath::appDataPath()
{
    return appDataFolder();
}

QString StoragePath::storagePath()
{
    return appStorageFolder();
}

QString StoragePath::libraryDbFolder()
{
    // The plain concatenation relies on appDataPath ending in "/".
    return ensureFolder(appDataPath() + QLatin1String(kLibraryDbFolder));
}

QString StoragePath::libraryDbFile()
{
    return libraryDbFolder() + QLatin1String(kLibraryDbFileName);
}

QString StoragePath::downloadingPath()
{
    return ensureFolder(appDataPath() + QLatin1String(kDownloadingFolder));
}

QString StoragePath::webCookiesFile()
{
    return appDataPath() + QLatin1String(kWebCookiesFile);
}

QString StoragePath::historyFile()
{
    return appDataPath() + QLatin1String(kHistoryFile);
}

QString StoragePath::logsPath()
{
    return ensureFolder(appDataPath() + QLatin1String(kLogsFolder));
}

QString StoragePath::currentMusicFile()
{
    return storagePath() + QLatin1String(kCurrentMusicFile);
}

QString StoragePath::playerUrl()
{
    return QUrl::fromLocalFile(QCoreApplication::applicationDirPath() + QLatin1String(kPlayerFolder)).toString();
}

QString StoragePath::legacyPackageFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::HomeLocation) + QLatin1String(kLegacyPackageFile);
}

QString StoragePath::defaultDownloadPath()
{
    // With Downloads at /home/u/Downloads and application name X, this gives
    // "/home/u/Downloads/X/".
    return QStandardPaths::writableLocation(QStandardPaths::DownloadLocation) + QLatin1Char('/')
        + QCoreApplication::applicationName() + QLatin1Char('/');
}

QString StoragePath::snapshotFile(const QString &pictureUrl)
{
    const QString folder = storagePath() + QLatin1String(kSnapshotFolder);
    // cleanPath folds the "storage/.." step away so mkpath creates the real folder. The returned
    // path keeps the ".." form.
    QDir().mkpath(QDir::cleanPath(folder));
    // The name depends only on the address, so the same picture URL always maps to the same cached
    // file.
    return folder + md5Hex(pictureUrl) + QLatin1String(kSnapshotSuffix);
}

QString StoragePath::readLanguage()
{
    return StoredLanguage::read();
}

QString StoragePath::language(const QString &lan)
{
    return StoredLanguage::language(lan);
}
