// Reads of the `library` table and the mapping of rows into items.
#include "data/database.h"

#include "data/librarymapping.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace {
// Wraps the keyword for LIKE: "ab" becomes "%ab%", which matches titles containing ab anywhere.
QString pattern(const QString &keyword)
{
    // The keyword keeps its own "%" and "_" wildcards, as a LIKE search would.
    return QLatin1Char('%') + keyword + QLatin1Char('%');
}
} // namespace

LibraryItemPtr Database::queryToLibraryItemPtr(LibraryItemPtr item, const QSqlQuery &query)
{
    // Fills the given item in place and returns the same pointer, so a caller may pass in an item
    // it already holds.
    LibraryRowMapper(query.record(), LibraryRowMode::Stored).fill(query, *item);
    return item;
}

LibraryItemPtr Database::queryLibraryItem(const QString &sql, const SqlValues &values)
{
    QSqlQuery query(acquireConnection());
    // Only the first result row is read; a failed query or an empty result gives an empty pointer.
    if (!prepareAndExec(query, sql, values) || !query.next())
        return LibraryItemPtr();
    return queryToLibraryItemPtr(LibraryItemPtr(new LibraryItem), query);
}

QVector<LibraryItemPtr> Database::queryLibraryItems(const QString &sql, const SqlValues &values)
{
    QSqlQuery query(acquireConnection());
    if (!prepareAndExec(query, sql, values))
        return {};
    return readLibraryItems(query, LibraryRowMode::Stored);
}

LibraryItemPtr Database::getLibraryItem(int fileId)
{
    // The fileId argument is matched against insert_time, the key column, not against
    // library.fileId.
    return queryLibraryItem(librarySelect(QStringLiteral("AND insert_time = :key")), {{":key", fileId}});
}

LibraryItemPtr Database::getLibraryItemByDownloadUrl(const QString &downloadUrl)
{
    return queryLibraryItem(librarySelect(QStringLiteral("AND downloadUrl = :downloadUrl")),
                            {{":downloadUrl", downloadUrl}});
}

LibraryItemPtr Database::getSubtitleItemOf(int fileId)
{
    // A subtitle row points to its media file through has_cc, which holds that file's key, and
    // only vtt subtitle rows match.
    return queryLibraryItem(
        librarySelect(QStringLiteral("AND lib.has_cc=:key AND lib.medialocation=:subtitle AND lib.format='vtt'")),
        {{":key", fileId}, {":subtitle", int(FILE_TYPE_SUBTITLE)}});
}

LibraryItemPtr Database::getLibraryItemBySourceUrl(const QString &sourceUrl)
{
    return queryLibraryItem(librarySelect(QStringLiteral("AND sourceUrl=:sourceUrl")), {{":sourceUrl", sourceUrl}});
}

namespace {
QString titleSearchSql(int type, SqlValues &values)
{
    QString sql = librarySelect(QStringLiteral("AND title like :pattern "));
    // Any one of the three types filters on that type alone, and the union of all three allows any
    // of them. Any other value, such as 0, adds no type filter.
    if (type == FILE_TYPE_MUSIC || type == FILE_TYPE_VIDEO || type == FILE_TYPE_SUBTITLE) {
        sql += QStringLiteral("AND medialocation = :type ");
        // Bindings are appended to the caller's values, so the returned sql must be run with those
        // same values.
        values.append({":type", type});
    } else if (type == (FILE_TYPE_MUSIC | FILE_TYPE_VIDEO | FILE_TYPE_SUBTITLE)) {
        sql += QStringLiteral("AND medialocation in (:music, :video, :subtitle) ");
        values.append({{":music", int(FILE_TYPE_MUSIC)},
                       {":video", int(FILE_TYPE_VIDEO)},
                       {":subtitle", int(FILE_TYPE_SUBTITLE)}});
    }
    return sql + QStringLiteral(" ORDER BY createtm ");
}
} // namespace

QVector<int> Database::searchLibraryFileIds(const QString &keyword, int type)
{
    SqlValues values{{":pattern", pattern(keyword)}};
    const QString sql = titleSearchSql(type, values);
    return queryInts(sql, values);
}

QVector<LibraryItemPtr> Database::searchLibraryItems(const QString &keyword, int type)
{
    SqlValues values{{":pattern", pattern(keyword)}};
    const QString sql = titleSearchSql(type, values);
    return queryLibraryItems(sql, values);
}

QVector<QString> Database::getLibraryFilePaths(const QVector<int> &fileIds)
{
    QVector<QString> paths;
    // Keys are sent in batches of at most kKeysPerStatement, with the last batch taking the
    // remainder. There is no ORDER BY, so the paths need not follow the order of fileIds, and keys
    // with no row add nothing.
    for (int from = 0; from < fileIds.size(); from += kKeysPerStatement) {
        SqlValues values;
        const QString keys = keyList(fileIds, from, qMin(kKeysPerStatement, fileIds.size() - from), values);
        paths += queryTexts(QStringLiteral("select ld.path || lib.relativepath as path from library lib inner join "
                                           "location ld on lib.locationId = ld.id where lib.insert_time in (%1);")
                                .arg(keys),
                            values);
    }
    return paths;
}

int Database::getLastInsertTime()
{
    // Takes insert_time from the row with the highest fileId, and falls back to 0 when there is no
    // row.
    return queryInt(QStringLiteral("SELECT insert_time FROM library ORDER BY fileId DESC LIMIT 1"), {}, 0);
}
