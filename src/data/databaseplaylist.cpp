// The play-queue tables `playlistcategory` and `playlist`.
#include "data/database.h"

#include "data/sqltransaction.h"

#include <QSqlQuery>

namespace {
// Shared head of the entry reads, and readEntry depends on its column order. Path and title come
// from the library row rather than the copies stored in playlist, and playlist.fileId joins to
// library.insert_time, not library.fileId. An entry whose library or location row is gone drops
// out of the inner joins.
const char kEntrySelect[] =
    "select pl.id, lib.insert_time, lib.title, lib.duration, ld.path || lib.relativepath as path from library "
    "lib inner join location ld on lib.locationId = ld.id inner join playlist pl on pl.fileId = lib.insert_time ";
// Ascending id order defines an entry's position within its category for getPlaylistIdAt and
// getPlaylistIndex.
const char kCategoryRows[] =
    "SELECT id, fileId, path, title, duration FROM playlist WHERE categoryId = :categoryId ORDER BY id ASC";
const char kInsertEntry[] =
    "INSERT INTO playlist(fileId, categoryId, path, title, duration ) values(:fileId, :categoryId, :path, :title, "
    ":duration)";

// Reads columns by position in kEntrySelect order: 0 id, 1 insert_time into fileId, 2 title, 3
// duration, 4 the joined path. categoryId is not selected, so it keeps whatever value
// PlaylistMusic is constructed with.
PlaylistMusicPtr readEntry(const QSqlQuery &query)
{
    PlaylistMusicPtr music(new PlaylistMusic);
    music->id = query.value(0).toInt();
    music->fileId = query.value(1).toInt();
    music->title = query.value(2).toString();
    music->duration = query.value(3).toString();
    music->path = query.value(4).toString();
    return music;
}
} // namespace

int Database::insertPlaylistMusic(int fileId, int categoryId, const QString &path, const QString &title,
                                  const QString &duration)
{
    // Returns the new row's id as reported by sqlInsertAndGetLastId.
    return sqlInsertAndGetLastId(
        QLatin1String(kInsertEntry),
        {{":fileId", fileId}, {":categoryId", categoryId}, {":path", path}, {":title", title}, {":duration", duration}});
}

void Database::insertPlaylistMusics(const QVector<PlaylistMusicPtr> &musics)
{
    if (musics.isEmpty())
        return;
    // The largest id and the inserts share one transaction, so no other
    // insert can take the ids handed out here.
    SqlTransaction tx(this);
    // Ids are handed out by hand, counting up from the largest existing id. If that is 7, three
    // entries get 8, 9 and 10, and each id is written back into the caller's object.
    int next = queryInt(QStringLiteral("SELECT MAX(id) id FROM playlist"), {}, 0) + 1;
    QSqlQuery query(acquireConnection());
    query.prepare(QStringLiteral("INSERT INTO playlist(id, fileId, categoryId, path, title, duration ) "
                                 "values(:id, :fileId, :categoryId, :path, :title, :duration)"));
    bool ok = true;
    for (const PlaylistMusicPtr &music : musics) {
        music->id = next++;
        query.bindValue(QStringLiteral(":id"), music->id);
        query.bindValue(QStringLiteral(":fileId"), music->fileId);
        query.bindValue(QStringLiteral(":categoryId"), music->categoryId);
        query.bindValue(QStringLiteral(":path"), music->path);
        query.bindValue(QStringLiteral(":title"), music->title);
        query.bindValue(QStringLiteral(":duration"), music->duration);
        // exec runs first, so a failed row does not stop the remaining rows from being tried; ok
        // only remembers that some row failed.
        ok = query.exec() && ok;
    }
    // Releases the prepared statement before the transaction ends.
    query.finish();
    // All entries or none, as one statement would.
    if (ok)
        tx.commit();
}

void Database::insertPlaylistItems(const QVector<LibraryItemPtr> &items, int categoryId)
{
    if (items.isEmpty())
        return;
    // Unlike insertPlaylistMusics, ids come from the table's AUTOINCREMENT and are not reported
    // back, and every item goes into the same categoryId.
    SqlTransaction tx(this);
    QSqlQuery query(acquireConnection());
    query.prepare(QLatin1String(kInsertEntry));
    bool ok = true;
    for (const LibraryItemPtr &item : items) {
        query.bindValue(QStringLiteral(":fileId"), item->fileId);
        query.bindValue(QStringLiteral(":categoryId"), categoryId);
        query.bindValue(QStringLiteral(":path"), item->filePath);
        query.bindValue(QStringLiteral(":title"), item->title);
        query.bindValue(QStringLiteral(":duration"), item->duration());
        ok = query.exec() && ok;
    }
    query.finish();
    // As in insertPlaylistMusics, a failure on any item leaves the whole batch uncommitted.
    if (ok)
        tx.commit();
}

void Database::clearDefaultPlaylist()
{
    // Category 1 is the "default" category that createSchema inserts first into a fresh
    // playlistcategory table.
    exec(QStringLiteral("DELETE FROM playlist WHERE categoryId=1"));
}

void Database::clearPlaylistCategory(int categoryId)
{
    exec(QStringLiteral("DELETE FROM playlist WHERE categoryId=:categoryId"), {{":categoryId", categoryId}});
}

void Database::removePlaylistFile(int fileId)
{
    // Removes the file from every category, not just one.
    exec(QStringLiteral("DELETE FROM playlist WHERE fileId = :fileId"), {{":fileId", fileId}});
}

void Database::removePlaylistRow(int id)
{
    exec(QStringLiteral("DELETE FROM playlist WHERE id=:id"), {{":id", id}});
}

int Database::getPlaylistId(int fileId, int categoryId)
{
    // Gives -1 when the file is not in that category.
    return queryInt(QStringLiteral("SELECT id FROM playlist WHERE fileId = :fileId AND categoryId = :categoryId"),
                    {{":fileId", fileId}, {":categoryId", categoryId}}, -1);
}

QVector<int> Database::getPlaylistIdsOfFile(int fileId)
{
    return queryInts(QStringLiteral("SELECT id FROM playlist WHERE fileId = :fileId ORDER BY id ASC"),
                     {{":fileId", fileId}});
}

int Database::getPlaylistFileId(int id)
{
    return queryInt(QStringLiteral("SELECT fileId FROM playlist WHERE id = :id"), {{":id", id}}, -1);
}

int Database::getPlaylistIdAt(int index, int categoryId)
{
    const QVector<int> ids = queryInts(QLatin1String(kCategoryRows), {{":categoryId", categoryId}});
    // Positions count the category's rows by ascending id. With ids 4, 9 and 12, index 1 gives 9
    // and index 3 gives -1.
    return index >= 0 && index < ids.size() ? ids.at(index) : -1;
}

int Database::getPlaylistIndex(int categoryId, int id)
{
    // indexOf gives -1 when id is not in the category. With ids 4, 9 and 12, id 12 gives 2.
    return queryInts(QLatin1String(kCategoryRows), {{":categoryId", categoryId}}).indexOf(id);
}

QVector<PlaylistMusicPtr> Database::getPlaylistMusics(int categoryId)
{
    QVector<PlaylistMusicPtr> musics;
    QSqlQuery query(acquireConnection());
    // Library rows with state 2 are left out, so the result can be shorter than the row list that
    // getPlaylistIdAt counts positions in.
    if (prepareAndExec(query,
                       QLatin1String(kEntrySelect)
                           + QStringLiteral("where lib.state != 2 and pl.categoryId = :categoryId ORDER BY pl.id ASC"),
                       {{":categoryId", categoryId}})) {
        while (query.next())
            musics << readEntry(query);
    }
    return musics;
}

PlaylistMusicPtr Database::getPlaylistMusic(int id)
{
    QSqlQuery query(acquireConnection());
    // There is no state filter here, unlike getPlaylistMusics. An unknown id or a dropped join
    // gives an empty pointer.
    if (prepareAndExec(query, QLatin1String(kEntrySelect) + QStringLiteral("where pl.id = :id "), {{":id", id}})
        && query.next())
        return readEntry(query);
    return PlaylistMusicPtr();
}

int Database::insertPlaylistCategory(const QString &title)
{
    return sqlInsertAndGetLastId(QStringLiteral("INSERT INTO playlistcategory(title ) VALUES(:title)"),
                                 {{":title", title}});
}

void Database::renamePlaylistCategory(const QString &oldTitle, const QString &newTitle)
{
    // Matches by title, so every category titled oldTitle is renamed.
    exec(QStringLiteral("UPDATE playlistcategory SET title = :newTitle where title =:oldTitle"),
         {{":newTitle", newTitle}, {":oldTitle", oldTitle}});
}

void Database::setPlaylistFileOpened(int id)
{
    // playlist.fileId holds the library key insert_time, so this marks the library row behind
    // playlist entry id.
    exec(QStringLiteral("UPDATE library SET state = :state WHERE insert_time IN (SELECT fileId FROM playlist "
                        "WHERE id=:id)"),
         {{":state", int(FILE_STATE_OPENED)}, {":id", id}});
}
