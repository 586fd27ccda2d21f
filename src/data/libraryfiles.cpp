/*
 * Guards file removal for library rows by resolving paths to their real folders and checking them
 * against the save locations and the work folder before anything is deleted. libraryRoots gathers
 * the roots, isInsideFolders compares canonical paths, and both removal functions check through
 * it.
 */
#include "data/libraryfiles.h"

#include "common/logging.h"
#include "data/database.h"
#include "engine/storagepath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

QStringList libraryRoots()
{
    QStringList roots;
    for (const QString &path : Database::instance()->getLocationPaths())
        roots << path;
    roots << StoragePath::downloadingPath();
    return roots;
}

bool isInsideFolders(const QString &folder, const QStringList &roots)
{
    // canonicalFilePath is empty for a path that does not exist, so a missing folder is never
    // inside.
    const QString real = QFileInfo(folder).canonicalFilePath();
    if (real.isEmpty())
        return false;
    for (const QString &root : roots) {
        const QString realRoot = QFileInfo(root).canonicalFilePath();
        if (realRoot.isEmpty())
            continue;
        // The added separator keeps "/save/music2" from counting as inside "/save/music".
        if (real == realRoot || real.startsWith(realRoot + QLatin1Char('/')))
            return true;
    }
    return false;
}

bool removeLibraryFile(const QString &path, const QStringList &roots)
{
    const QFileInfo info(path);
    if (!info.isSymLink() && !info.isFile())
        return false;
    if (!isInsideFolders(info.absolutePath(), roots)) {
        qCDebug(lcData) << "[Library] not removed, outside the library folders:" << path;
        return false;
    }
    return QFile::remove(path);
}

bool removeEmptyLibraryFolder(const QString &folder, const QStringList &roots)
{
    const QFileInfo info(folder);
    if (info.isSymLink() || !info.isDir() || !isInsideFolders(folder, roots))
        return false;
    // rmdir(2) refuses a folder that still holds anything.
    return QDir().rmdir(folder);
}
