// Completion of a download: the final name below the save location, tags,
// the move out of the work folder and the subtitle names.
#include "data/datamanage.h"

#include "app/appinfo.h"
#include "app/brandnames.h"
#include "common/fileutils.h"
#include "common/jsonutils.h"
#include "common/logging.h"
#include "data/database.h"
#include "data/downloadkeys.h"
#include "engine/mediatags.h"
#include "engine/spindralutil.h"
#include "engine/storagepath.h"

#include <QFile>
#include <QFileInfo>
#include <QSysInfo>

namespace {
QString str(const char *text) { return QString::fromLatin1(text); }

// For one brand the engine writes the tags from the raw meta string; on systems whose product name
// contains "10.15" no tags are written; otherwise title, artist, album, track and the snapshot are
// embedded.
void writeTags(const LibraryItem &item)
{
    const QJsonObject meta = stringToJsonObject(item.meta);
    if (AppInfo::instance()->appName() == QLatin1String(kBrandGrastow)) {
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
} // namespace

// Returns false with the source left in place when the copy fails or the sizes differ, and a
// partial copy at the destination is removed.
bool DataManage::moveFile(const QString &from, const QString &to)
{
    // The source goes only once the destination holds all of it.
    if (QFile::rename(from, to))
        return true;
    qCWarning(lcData) << "Download finish move file failed." << "src path:" << from << "dst path:" << to;
    const qint64 size = QFileInfo(from).size();
    if (!QFile::copy(from, to)) {
        qCWarning(lcData) << "[Download] copy failed too; the file stays at" << from;
        return false;
    }
    if (QFileInfo(to).size() != size) {
        qCWarning(lcData) << "[Download] copy incomplete; the file stays at" << from;
        QFile::remove(to);
        return false;
    }
    QFile::remove(from);
    return true;
}

bool DataManage::finishDownloadedFile(const LibraryItemPtr &item)
{
    StoragePath *storage = StoragePath::instance();
    QString folder = storage->locationPath(item->locationId);
    // A folder that cannot be made or written is replaced by the default download folder, which
    // becomes the global location, and the item's new location id is stored in the database.
    if (!makePath(folder) || !StoragePath::isUsableFolder(folder)) {
        qCWarning(lcData) << "[Download] save folder cannot be made or written, the download folder is used:"
                          << folder;
        folder = StoragePath::defaultDownloadPath();
        item->locationId = storage->setGlobalLocation(folder);
        Database::instance()->updateLocationId(item->fileId, item->locationId);
    }
    const QString relativePath =
        uniqueRelativeFilePath(folder, item->relativePath, QLatin1Char('.') + item->format);
    const QString destination = folder + relativePath;
    ensurePath(fileFolderPath(destination));

    // Tags are written before the move, and only for mp3 music files.
    if (item->isMusic() && item->format.compare(QLatin1String("mp3"), Qt::CaseInsensitive) == 0)
        writeTags(*item);

    qCDebug(lcData) << "QFile::rename:" << destination;
    if (!moveFile(item->filePath, destination))
        return false;
    // The item's paths change only after a move that succeeded; on failure it keeps pointing at
    // the work folder file.
    item->relativePath = relativePath;
    item->filePath = destination;
    return true;
}
