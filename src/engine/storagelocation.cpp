// The current save location: which folder downloads go to, kept usable with
// a fallback, and announced to the views.
#include "engine/storagepath.h"

#include "common/desktoputils.h"
#include "common/fileutils.h"
#include "data/database.h"
#include "engine/receivertimer.h"

#include <QDir>
#include <QFileInfo>

namespace {
const char kMusicFolder[] = "music/";
const char kVideoFolder[] = "video/";
} // namespace

StoragePath *StoragePath::instance()
{
    // Created on first call and never deleted. Initialisation of a function-local static runs only
    // once, even under concurrent first calls.
    static StoragePath *s_instance = new StoragePath;
    return s_instance;
}

StoragePath::StoragePath() : QObject(nullptr)
{
    // The announcement timer must run on a thread with an event loop.
    moveToApplicationThread(this);
}

bool StoragePath::isUsableFolder(const QString &path)
{
    if (path.isEmpty())
        return false;
    // access(2) underneath: a read-only file system counts as unwritable.
    const QFileInfo info(path);
    return info.isDir() && info.isWritable();
}

// The id and the path are read under one lock, so they always form a matching pair. Passing a null
// id skips the id.
QString StoragePath::currentLocation(int *id) const
{
    QMutexLocker lock(&m_mutex);
    if (id)
        *id = m_locationId;
    return m_location;
}

int StoragePath::addLocation(const QString &path)
{
    return Database::instance()->insertLocation(path);
}

// Worked example: "D:\dl" becomes "D:\dl/" and then "D:/dl/". The trailing separator is what
// nativeDir later chops.
int StoragePath::setGlobalLocation(QString path)
{
    if (!path.endsWith(QLatin1Char('\\')) && !path.endsWith(QLatin1Char('/')))
        path.append(QLatin1Char('/'));
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const int id = Database::instance()->useLocation(path);
    applyLocation(id, path);
    emit sGlobalLocationChange(path);
    return id;
}

void StoragePath::applyLocation(int id, const QString &path)
{
    {
        QMutexLocker lock(&m_mutex);
        m_locationId = id;
        m_location = path;
    }
    // The folder and its music and video subfolders are created now. The announcement is delayed
    // by m_announceDelayMs and goes through globalLocation, which checks the folder again and may
    // still fall back.
    makePath(path);
    globalLocationDir();
    musicLocationDir();
    videoLocationDir();
    subtitleLocationDir();
    downloadingPath();
    singleShotOn(this, m_announceDelayMs, [this] { globalLocation(true); });
}

int StoragePath::locationId(const QString &path)
{
    if (path.isEmpty()) {
        int id = -1;
        currentLocation(&id);
        return id;
    }
    // An empty path answers the current id rather than looking anything up in the database.
    return Database::instance()->getLocationId(path);
}

QString StoragePath::locationPath(int id)
{
    QString path = Database::instance()->getLocationPath(id);
    // An id the database does not know gives the current global location, after its fallback
    // check.
    if (path.isEmpty())
        path = globalLocation(false);
    if (!path.endsWith(QLatin1Char('/')))
        path.append(QLatin1Char('/'));
    return path;
}

QString StoragePath::fallBackTo(const QString &folder)
{
    const int id = Database::instance()->useLocation(folder);
    {
        QMutexLocker lock(&m_mutex);
        m_locationId = id;
        m_location = folder;
    }
    // A fallback is always announced, whatever the caller asked.
    emit sUseLocation(id, folder);
    return folder;
}

QString StoragePath::globalLocation(bool announce)
{
    int id = -1;
    const QString folder = currentLocation(&id);
    // Unlike saveLocation, this tries to create the folder before testing it, and it falls back to
    // storagePath() instead of the default download path.
    if (!folder.isEmpty()) {
        makePath(folder);
        if (isUsableFolder(folder)) {
            if (announce)
                emit sUseLocation(id, folder);
            return folder;
        }
    }
    return fallBackTo(storagePath());
}

QString StoragePath::saveLocation(bool announce)
{
    int id = -1;
    const QString folder = currentLocation(&id);
    if (isUsableFolder(folder)) {
        if (announce)
            emit sUseLocation(id, folder);
        return folder;
    }
    return fallBackTo(defaultDownloadPath());
}

QString StoragePath::nativeDir(const QString &folder)
{
    makePath(folder);
    QString path = folder;
    // Drops the trailing '/', e.g. "D:/dl/music/" gives "D:\dl\music" on Windows. The folder must
    // therefore end with a separator.
    path.chop(1);
    return QDir::toNativeSeparators(path);
}

QString StoragePath::globalLocationDir()
{
    return nativeDir(globalLocation(false));
}

QString StoragePath::saveLocationDir()
{
    return nativeDir(saveLocation(false));
}

QString StoragePath::musicLocationDir()
{
    return nativeDir(globalLocation(false) + QLatin1String(kMusicFolder));
}

QString StoragePath::videoLocationDir()
{
    return nativeDir(globalLocation(false) + QLatin1String(kVideoFolder));
}

QString StoragePath::subtitleLocationDir()
{
    // Subtitles live beside the videos.
    return nativeDir(globalLocation(false) + QLatin1String(kVideoFolder));
}

void StoragePath::openLocationFolder(int type)
{
    // This call runs for every type, so it can trigger a fallback even for types 1, 2 and 4. Type
    // 4 opens the video folder, because subtitles share it.
    QString folder = globalLocation(false);
    switch (type) {
    case 1:
        folder = musicLocationDir();
        break;
    case 2:
        folder = videoLocationDir();
        break;
    case 4:
        folder = subtitleLocationDir();
        break;
    default:
        break;
    }
    openFolderInExplorer(folder);
}

QString StoragePath::photoLocation() const
{
    QMutexLocker lock(&m_mutex);
    return m_photoLocation;
}

void StoragePath::setPhotoLocation(const QString &path)
{
    QMutexLocker lock(&m_mutex);
    m_photoLocation = path;
}
