// Completion of a download: the final name below the save location, tags,
// the move out of the work folder and the subtitle names.
#include "data/datamanage.h"

#include "app/appinfo.h"
#include "common/fileutils.h"
#include "common/jsonutils.h"
#include "data/database.h"
#include "data/downloadkeys.h"
#include "engine/mediatags.h"
#include "engine/spindralutil.h"
#include "engine/storagepath.h"
#include "engine/subtitledownloader.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>

namespace {
QString str(const char *text) { return QString::fromLatin1(text); }

void writeTags(const LibraryItem &item)
{
    const QJsonObject meta = stringToJsonObject(item.meta);
    if (AppInfo::instance()->appName() == QLatin1String(DownloadKeys::kBrandGrastow)) {
        Spindralutil::instance()->setMediaMetadatas(item.filePath, item.meta);
        return;
    }
    if (QSysInfo::prettyProductName().contains(QLatin1String("10.15")))
        return;
    embedMediaTags(item.filePath, item.snapshot, meta.value(str(DownloadKeys::kMetaTitle)).toString(),
                   meta.value(str(DownloadKeys::kMetaArtist)).toString(),
                   meta.value(str(DownloadKeys::kMetaAlbum)).toString(),
                   meta.value(str(DownloadKeys::kMetaTrack)).toString());
}

// Puts the work file at the destination. The work file goes only once the
// destination holds all of it.
bool moveIntoPlace(const QString &workFile, const QString &destination)
{
    if (QFile::rename(workFile, destination))
        return true;
    qDebug() << "Download finish move file failed." << "src path:" << workFile << "dst path:" << destination;
    const qint64 size = QFileInfo(workFile).size();
    if (!QFile::copy(workFile, destination)) {
        qDebug() << "[Download] copy failed too; the file stays in the work folder:" << workFile;
        return false;
    }
    if (QFileInfo(destination).size() != size) {
        qDebug() << "[Download] copy incomplete; the file stays in the work folder:" << workFile;
        QFile::remove(destination);
        return false;
    }
    QFile::remove(workFile);
    return true;
}
} // namespace

bool DataManage::finishDownloadedFile(const LibraryItemPtr &item)
{
    StoragePath *storage = StoragePath::instance();
    QString folder = storage->locationPath(item->locationId);
    if (!makePath(folder) || !StoragePath::isUsableFolder(folder)) {
        folder = StoragePath::defaultDownloadPath();
        item->locationId = storage->setGlobalLocation(folder);
        Database::instance()->updateLocationId(item->fileId, item->locationId);
    }
    const QString relativePath =
        uniqueRelativeFilePath(folder, item->relativePath, QLatin1Char('.') + item->format);
    const QString destination = folder + relativePath;
    ensurePath(fileFolderPath(destination));

    if (item->isMusic() && item->format.compare(QLatin1String("mp3"), Qt::CaseInsensitive) == 0)
        writeTags(*item);

    qDebug() << "QFile::rename:" << destination;
    if (!moveIntoPlace(item->filePath, destination))
        return false;
    SubtitleDownloader::instance()->renameSubtitles(item->fileId, destination);
    item->relativePath = relativePath;
    item->filePath = destination;
    return true;
}
