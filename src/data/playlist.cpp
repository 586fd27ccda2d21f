/*
 * Runs the music player's queues by reading and writing playlist rows through a Database and
 * telling views about each change through signals. The process-wide instance is bound to the
 * database singleton. playAll replaces a category's queue with every finished music item and makes
 * the first one current. playMusic and addMusic look up one library item and add it to a category
 * only when it is not there yet.
 */
#include "data/playlist.h"

#include "common/logging.h"
#include "data/database.h"
#include "data/librarymapping.h"

namespace {
// Finished music alone: downloading, HLS and DASH music carry more bits.
const char kMusicTail[] = "AND medialocation = :music ORDER BY fileId DESC";
} // namespace

Playlist *Playlist::instance()
{
    // Created once, on first use, and never deleted.
    static Playlist *s_instance = new Playlist(Database::instance());
    return s_instance;
}

Playlist::Playlist(Database *db) : QObject(nullptr), m_db(db) {}

QVector<PlaylistMusicPtr> Playlist::getMusics(int categoryId)
{
    return m_db->getPlaylistMusics(categoryId);
}

PlaylistMusicPtr Playlist::getMusic(int id)
{
    return m_db->getPlaylistMusic(id);
}

QVector<LibraryItemPtr> Playlist::allMusicItems()
{
    // Only items whose medialocation equals FILE_TYPE_MUSIC exactly, newest fileId first.
    return m_db->queryLibraryItems(librarySelect(QLatin1String(kMusicTail)), {{":music", int(FILE_TYPE_MUSIC)}});
}

void Playlist::playAll(int categoryId)
{
    const QVector<LibraryItemPtr> items = allMusicItems();
    // With no music at all, the current queue is left untouched.
    if (items.isEmpty())
        return;
    // Clearing before inserting leaves the category holding exactly these items; the first row of
    // the fileId-descending order becomes current.
    m_db->clearPlaylistCategory(categoryId);
    m_db->insertPlaylistItems(items, categoryId);
    emit sShowPlayer(true);
    emit sRefreshMusics(categoryId);
    const LibraryItemPtr &first = items.first();
    emit sCurrentMediaChanged(first->fileId, first->title, first->filePath);
}

void Playlist::playMusic(int fileId, int categoryId)
{
    const LibraryItemPtr item = m_db->getLibraryItem(fileId);
    // An unknown fileId does nothing and emits no signal.
    if (!item)
        return;
    // Adds quietly when absent, then makes the item current whether or not it was already queued.
    addItem(item, categoryId, false);
    qCDebug(lcData) << "######################playMusic" << item->filePath;
    emit sCurrentMediaChanged(fileId, item->title, item->filePath);
}

bool Playlist::addMusic(int fileId, int categoryId)
{
    const LibraryItemPtr item = m_db->getLibraryItem(fileId);
    if (!item)
        return false;
    return addItem(item, categoryId, true);
}

bool Playlist::addItem(const LibraryItemPtr &item, int categoryId, bool notifyIfPresent)
{
    // The player is shown even when nothing gets added.
    emit sShowPlayer(true);
    // A negative id from getPlaylistId means the file is not in this category yet.
    if (m_db->getPlaylistId(item->fileId, categoryId) < 0) {
        const int rowId =
            m_db->insertPlaylistMusic(item->fileId, categoryId, item->filePath, item->title, item->duration());
        emit sAddMusic(item->fileId, rowId);
        return true;
    }
    if (notifyIfPresent)
        emit sAlreadyInPlaylist(item->fileId);
    return false;
}

void Playlist::removeMusic(int fileId)
{
    m_db->removePlaylistFile(fileId);
    emit sRemoveMusic(fileId);
}

void Playlist::clearMusics(int categoryId)
{
    m_db->clearPlaylistCategory(categoryId);
    emit sClearMusics(categoryId);
    emit sShowPlayer(false);
}

void Playlist::setCurrentMediaPlaying(int fileId, bool playing)
{
    // A bool gives only Playing or Paused; Stopped is reachable only through setMediaState.
    emit sCurrentMediaStateChanged(fileId, playing ? Playing : Paused);
}

void Playlist::setMediaState(int fileId, PlaylistState state)
{
    emit sMediaStateChanged(fileId, state);
}
