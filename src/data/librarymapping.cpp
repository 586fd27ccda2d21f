/*
 * Builds the library item select and turns its result rows into LibraryItem objects, from either a
 * Qt SQL query or a raw SQLite statement. A LibraryRowMapper finds each named column's position
 * once, from the query record or the statement. fillFrom then reads every value through a small
 * row adapter (QueryRow or StatementRow), so both back ends share one mapping. readLibraryItems
 * drives the loop: one mapper per query and one new item per stepped row.
 */
#include "data/librarymapping.h"

#include "data/libraryconnection.h"
#include "data/sqlitestatement.h"
#include "engine/storagepath.h"

#include <QDate>
#include <QTime>
#include <QSqlQuery>
#include <QSqlRecord>

// Keeps rows whose state is 1 or 3, and the inner join drops any library row without a matching
// location row. The head ends inside a WHERE clause, so a tail continues it, as in "AND ... ORDER
// BY ...".
const char kLibrarySelectHead[] =
    "SELECT insert_time, title, filesize, downloadUrl, sourceUrl, format, medialocation, locationId, duration, "
    "createtm, relativepath, lt.path AS location, state, snapshot, favicon, quality, has_cc, show_snapshot, "
    "is_batch, spec_quality, meta ,playlist_head FROM library lib INNER JOIN location lt ON lib.locationId = "
    "lt.id WHERE (lib.state = 1 OR lib.state = 3)";

namespace {
// Indexed by LibraryRowMapper::Column, so the order here must match that enum entry for entry; the
// static_assert checks only the count. These are result names, so "location" is the "lt.path AS
// location" alias.
const char *const kColumnNames[] = {
    "relativepath", "location", "format", "sourceUrl", "downloadUrl", "title", "medialocation", "filesize",
    "insert_time", "state", "locationId", "duration", "createtm", "snapshot", "favicon", "quality",
    "spec_quality", "has_cc", "show_snapshot", "is_batch", "meta", "playlist_head",
};
} // namespace

QString librarySelect(const QString &tail)
{
    // An empty tail still leaves a trailing blank, which SQL ignores.
    return QLatin1String(kLibrarySelectHead) + QLatin1Char(' ') + tail;
}

// A value shaped yyyy-MM-dd hh:mm:ss, with a blank or "T" in the middle, comes out as yyyy/MM/dd
// hh:mm with the seconds dropped.
QString formatStoredCreateTime(const QString &stored)
{
    // The text is local time already: reformat it without any time-zone
    // work, which would cost a look at the zone file for every row.
    const QDate date = QDate::fromString(stored.left(10), Qt::ISODate);
    // The first ten characters must form an ISO date, so an empty or shorter value gives empty
    // text.
    if (!date.isValid())
        return QString();
    // A bare date with nothing after it shows as "00:00".
    QTime time(0, 0);
    if (stored.size() > 10) {
        const QChar separator = stored.at(10);
        // Only a blank or "T" may join date and time; any other eleventh character rejects the
        // whole value.
        if (separator != QLatin1Char(' ') && separator != QLatin1Char('T'))
            return QString();
        // Tries hh:mm:ss first, then hh:mm, so a stored time without seconds still parses.
        time = QTime::fromString(stored.mid(11, 8), Qt::ISODate);
        if (!time.isValid())
            time = QTime::fromString(stored.mid(11, 5), QStringLiteral("hh:mm"));
        if (!time.isValid())
            return QString();
    }
    return date.toString(QStringLiteral("yyyy/MM/dd")) + QLatin1Char(' ') + time.toString(QStringLiteral("hh:mm"));
}

QString joinLocationPath(const QString &location, const QString &relativePath)
{
    // An empty location yields the relative path alone, and no second slash is added after a
    // location that already ends in one.
    if (location.isEmpty() || location.endsWith(QLatin1Char('/')))
        return location + relativePath;
    return location + QLatin1Char('/') + relativePath;
}

namespace {
// A column the select lacks (index -1) reads as NULL: empty text or 0.
class QueryRow
{
public:
    explicit QueryRow(const QSqlQuery &query) : m_query(query) {}
    // Index -1 means the select has no such column.
    QString text(int c) const { return c < 0 ? QString() : m_query.value(c).toString(); }
    qint64 integer(int c) const { return c < 0 ? 0 : m_query.value(c).toLongLong(); }

private:
    const QSqlQuery &m_query;
};

class StatementRow
{
public:
    explicit StatementRow(const SqliteStatement &statement) : m_statement(statement) {}
    QString text(int c) const { return c < 0 ? QString() : m_statement.text(c); }
    qint64 integer(int c) const { return c < 0 ? 0 : m_statement.integer(c); }

private:
    const SqliteStatement &m_statement;
};
} // namespace

// Each Column gets the position of its name in the record, or -1 when the select lacks it, so
// fillFrom never looks up a name per row.
LibraryRowMapper::LibraryRowMapper(const QSqlRecord &record, LibraryRowMode mode) : m_mode(mode)
{
    static_assert(sizeof(kColumnNames) / sizeof(kColumnNames[0]) == ColumnCount, "one name per column");
    for (int c = 0; c < ColumnCount; ++c)
        m_index[c] = record.indexOf(QLatin1String(kColumnNames[c]));
}

LibraryRowMapper::LibraryRowMapper(const SqliteStatement &statement, LibraryRowMode mode) : m_mode(mode)
{
    for (int c = 0; c < ColumnCount; ++c)
        m_index[c] = statement.columnIndex(QLatin1String(kColumnNames[c]));
}

void LibraryRowMapper::fill(const QSqlQuery &query, LibraryItem &item) const
{
    fillFrom(QueryRow(query), item);
}

void LibraryRowMapper::fill(const SqliteStatement &statement, LibraryItem &item) const
{
    fillFrom(StatementRow(statement), item);
}

// Values are read by Column through m_index. Two steps depend on order: the size is set after the
// media location, and the work-folder path replaces the joined path last.
template <class Row> void LibraryRowMapper::fillFrom(const Row &row, LibraryItem &item) const
{
    auto text = [&](Column c) { return row.text(m_index[c]); };
    // Truncates to int; the file size alone is read as the full 64-bit value.
    auto number = [&](Column c) { return int(row.integer(m_index[c])); };

    item.relativePath = text(RelativePath);
    item.filePath = joinLocationPath(text(Location), item.relativePath);
    item.format = text(Format);
    item.sourceUrl = text(SourceUrl);
    // Reader mode deciphers the address with decodeStoredUrl; Stored mode keeps the text as it is
    // in the table.
    item.downloadUrl = m_mode == LibraryRowMode::Reader ? decodeStoredUrl(text(DownloadUrl)) : text(DownloadUrl);
    item.title = text(Title);
    item.mediaLocation = number(MediaLocation);
    // After the type bits: the size setter consults them.
    item.setTotalSize(row.integer(m_index[FileSize]));
    // The item's fileId comes from the insert_time column.
    item.fileId = number(InsertTime);
    item.state = number(State);
    item.locationId = number(LocationId);
    item.setDuration(text(Duration));
    item.createTime = formatStoredCreateTime(text(CreateTime));
    item.snapshot = text(Snapshot);
    item.favicon = text(Favicon);
    item.quality = number(Quality);
    item.specQuality = number(SpecQuality);
    item.hasCc = number(HasCc);
    item.showSnapshot = number(ShowSnapshot);
    item.isBatch = number(IsBatch);
    // Only one of the two fields is set per mode; the other keeps whatever the item already held.
    if (m_mode == LibraryRowMode::Reader)
        item.playlistHead = text(PlaylistHead);
    else
        item.meta = text(Meta);
    // A file still downloading lies in the work folder, whatever its location.
    if (item.isDownloading())
        item.filePath = StoragePath::storagePath() + item.relativePath;
}

QVector<LibraryItemPtr> readLibraryItems(QSqlQuery &query, LibraryRowMode mode)
{
    QVector<LibraryItemPtr> items;
    // The mapper is built from the record before the first next(), so positions are found once per
    // query; a query with no rows gives an empty vector.
    const LibraryRowMapper mapper(query.record(), mode);
    while (query.next()) {
        LibraryItemPtr item(new LibraryItem);
        mapper.fill(query, *item);
        items.append(item);
    }
    return items;
}

QVector<LibraryItemPtr> readLibraryItems(SqliteStatement &statement, LibraryRowMode mode)
{
    QVector<LibraryItemPtr> items;
    const LibraryRowMapper mapper(statement, mode);
    // A failed step ends the loop just as the last row does, leaving the items read so far.
    while (statement.next()) {
        LibraryItemPtr item(new LibraryItem);
        mapper.fill(statement, *item);
        items.append(item);
    }
    return items;
}
