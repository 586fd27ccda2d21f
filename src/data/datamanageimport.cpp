// The import of the older sibling product's media folders, and plain
// picture downloads under a free name.
#include "data/datamanage.h"

#include "common/fileutils.h"
#include "common/textformat.h"
#include "data/database.h"
#include "engine/spindralutil.h"
#include "engine/storagepath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRunnable>

namespace {
// Keys in the legacy package JSON whose string values are the music and video folders to import. A
// missing or non-string value reads as an empty string, which importOldStoreFolder skips.
const char kMusicFolderPath[] = "musicFolderPath";
const char kVideoFolderPath[] = "videoFolderPath";
} // namespace

// Runs the import on the manager's one-thread pool.
class OldStoreDataImportRun : public QObject, public QRunnable
{
public:
    // Runs on a pool thread, so the import and the signals it emits start outside the manager's
    // own thread.
    void run() override { DataManage::instance()->importOldStoreFolders(); }
};

void DataManage::importOldStore()
{
    // The runnable keeps QRunnable's default auto-delete, so the pool deletes it after run; 0 is
    // the priority.
    m_importPool.start(new OldStoreDataImportRun, 0);
}

// An unreadable file or a document that is not a JSON object ends the import quietly. Music is
// imported before video.
void DataManage::importOldStoreFolders()
{
    QFile file(StoragePath::legacyPackageFile());
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    file.close();
    if (!document.isObject())
        return;
    const QJsonObject settings = document.object();
    importOldStoreFolder(settings.value(QLatin1String(kMusicFolderPath)).toString(), FILE_TYPE_MUSIC);
    importOldStoreFolder(settings.value(QLatin1String(kVideoFolderPath)).toString(), FILE_TYPE_VIDEO);
}

// Reads only regular files directly in the folder: no subfolders and no symlinks, sorted by name
// without regard to case. The two callers pass only music or video, so the "vtt" branch of the
// format and the "video/" default of the sub-folder are the paths those calls never take.
void DataManage::importOldStoreFolder(const QString &folder, int type)
{
    if (folder.isEmpty() || !QDir(folder).exists())
        return;
    const QFileInfoList entries =
        QDir(folder).entryInfoList(QDir::Files | QDir::NoSymLinks, QDir::Name | QDir::IgnoreCase);
    const QString format = type == FILE_TYPE_MUSIC ? QStringLiteral("mp3")
        : type == FILE_TYPE_VIDEO                  ? QStringLiteral("mp4")
                                                   : QStringLiteral("vtt");
    const QString subFolder = type == FILE_TYPE_MUSIC ? QStringLiteral("music/") : QStringLiteral("video/");
    for (const QFileInfo &entry : entries) {
        const QString path = entry.absoluteFilePath();
        const int seconds = Spindralutil::instance()->getMediaDuration(path);
        // A duration of zero or less means the engine could not read the file as media, so the
        // file is skipped.
        if (seconds <= 0)
            continue;
        // "song.live.mp3" gives "song.live"; a name without a dot is kept whole.
        const QString name = entry.fileName().contains(QLatin1Char('.')) ? entry.completeBaseName() : entry.fileName();
        LibraryItemPtr item(new LibraryItem);
        item->format = format;
        item->relativePath = subFolder + name;
        item->title = name;
        item->filePath = path;
        item->mediaLocation = type;
        item->setTotalSize(entry.size());
        item->setDuration(formatDuration(seconds));
        // An empty folder asks for the default location, the same lookup insertLibrary uses when
        // no folder is given.
        const int locationId = StoragePath::instance()->locationId(QString());
        item->locationId = locationId;
        if (!finishDownloadedFile(item))
            continue; // the file stays where it was
        // The row gets a key of its own, so the announced item can be found.
        item->fileId = Database::instance()->libraryInsert(item->title, item->totalSize(), item->format, QString(),
                                                           type, locationId, item->relativePath, item->duration(), 0,
                                                           QString(), QString(), FILE_STATE_NEW);
        // Emitted from the pool thread.
        emit sArchivesLibraryItem(item);
    }
}

// The folder is joined to the name as given, so it must end in a separator. If "Cat.jpg" exists,
// the next names tried are "Cat(1).jpg", then "Cat(2).jpg", until one is free. No library item or
// row is created.
void DataManage::downloadImageFile(const QString &folder, const QString &title, const QString &extension,
                                   const QString &url)
{
    const QString base = folder + sanitizeFileName(title);
    QString path = base + QLatin1Char('.') + extension;
    for (int n = 1; QFileInfo::exists(path); ++n)
        path = base + QStringLiteral("(%1).").arg(n) + extension;
    Spindralutil::instance()->downloadFile(url, path, QString(), false, 0, 0);
}
