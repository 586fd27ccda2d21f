// Changes to library rows once they exist; every row is found by its key.
#include "data/database.h"

#include "app/brandnames.h"
#include "common/logging.h"
#include "data/libraryconnection.h"
#include "data/sqltransaction.h"

#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {
// The brand that never lets a refresh replace a stored thumbnail.
constexpr const char *kSnapshotKeepingBrand = kBrandSapphel;

// Letters, digits, marks, "_", blanks and punctuation stay; symbols such as
// emoji go.
QString cleanTitle(QString title)
{
    // Each character that is not a word character, a combining mark, whitespace or punctuation
    // matches; the Unicode option makes \w and \s cover non-ASCII letters and blanks too. The
    // expression is static, so it is compiled once and shared by every call.
    static const QRegularExpression symbols(QStringLiteral("[^\\w\\p{M}\\s\\p{P}]"),
                                            QRegularExpression::UseUnicodePropertiesOption);
    // Every match is deleted, not replaced, so "Song 🎵 (live)" becomes "Song  (live)" with both
    // blanks kept.
    return title.remove(symbols);
}
} // namespace

// Builds the placeholder list for keys[from] to keys[from + count - 1] and appends each binding to
// values. Names are numbered from the chunk start, so keys {7, 8, 9} with from 1 and count 2 give
// ":k0,:k1" bound to 8 and 9. The names restart at :k0 on every call, so each call needs its own
// values; from + count must not pass keys.size(), since keys.at is used.
QString Database::keyList(const QVector<int> &keys, int from, int count, SqlValues &values)
{
    QStringList names;
    for (int i = from; i < from + count; ++i) {
        const QString name = QStringLiteral(":k%1").arg(i - from);
        names << name;
        values.append({name, keys.at(i)});
    }
    return names.join(QLatin1Char(','));
}

// Every write in this file finds its row by insert_time, the key libraryInsert stores there. The
// change is wrapped in a callable for changeRow, and its arguments are captured by value so it
// does not refer to the caller's variables.
void Database::updateFileState(int fileId, int state)
{
    changeRow(fileId, [this, fileId, state] {
        return exec(QStringLiteral("UPDATE library SET state = :state where insert_time = :key"),
                    {{":state", state}, {":key", fileId}});
    });
}

void Database::updateLibrary(int fileId, const QString &duration, const QString &downloadUrl, const QString &title,
                             qint64 filesize, const QString &snapshot, const QString &favicon, int quality,
                             int has_cc, int show_snapshot, int medialocation, const QString &meta)
{
    // The download URL is stored encrypted and the title has its symbols removed; the other values
    // are bound as given.
    SqlValues values{{":duration", duration},
                     {":downloadUrl", encryptStoredUrl(downloadUrl)},
                     {":title", cleanTitle(title)},
                     {":filesize", filesize}};
    // The statement is built piece by piece so optional columns can be left out; each later piece
    // starts with a comma because the text before it always ends with a column assignment.
    QString sql = QStringLiteral("UPDATE library SET duration=:duration, downloadUrl=:downloadUrl, title=:title, "
                                 "filesize=:filesize");
    // Under the snapshot-keeping brand the snapshot column is never written, and the snapshot
    // argument is ignored.
    if (m_brandName != QLatin1String(kSnapshotKeepingBrand)) {
        sql += QStringLiteral(", snapshot=:snapshot");
        values.append({":snapshot", snapshot});
    }
    // An empty favicon leaves the stored favicon as it is.
    if (!favicon.isEmpty()) {
        sql += QStringLiteral(", favicon=:favicon");
        values.append({":favicon", favicon});
    }
    sql += QStringLiteral(", quality=:quality, has_cc=:has_cc, medialocation=:medialocation, "
                          "show_snapshot=:show_snapshot, meta=:meta where insert_time = :key");
    values.append({{":quality", quality},
                   {":has_cc", has_cc},
                   {":medialocation", medialocation},
                   {":show_snapshot", show_snapshot},
                   {":meta", meta},
                   {":key", fileId}});
    // sql and values are copied into the callable.
    changeRow(fileId, [this, sql, values] { return exec(sql, values); });
}

void Database::updateDurationAndUrl(int fileId, const QString &duration, const QString &downloadUrl,
                                    int medialocation)
{
    const SqlValues values{{":duration", duration},
                           {":medialocation", medialocation},
                           {":downloadUrl", encryptStoredUrl(downloadUrl)},
                           {":key", fileId}};
    changeRow(fileId, [this, values] {
        return exec(QStringLiteral("UPDATE library SET duration=:duration, medialocation=:medialocation, "
                                   "downloadUrl=:downloadUrl where insert_time = :key"),
                    values);
    });
}

namespace {
// Both updateArchivedFile overloads share this statement. createtm is set by SQLite when the
// callable runs, so it records the time of execution rather than the time of this call.
std::function<bool()> archivedFileChange(Database *db, int fileId, qint64 filesize, int medialocation,
                                         const QString &relativepath, const QString &duration)
{
    const SqlValues values{{":filesize", filesize},
                           {":medialocation", medialocation},
                           {":relativepath", relativepath},
                           {":duration", duration},
                           {":key", fileId}};
    // Only the pointer is captured, so db has to outlive the callable.
    return [db, values] {
        return db->exec(QStringLiteral("UPDATE library SET filesize=:filesize, medialocation=:medialocation, "
                                       "relativepath=:relativepath, createtm=datetime('now', 'localtime'), "
                                       "duration=:duration WHERE insert_time=:key"),
                        values);
    };
}
} // namespace

void Database::updateArchivedFile(int fileId, qint64 filesize, int medialocation, const QString &relativepath,
                                  const QString &duration)
{
    changeRow(fileId, archivedFileChange(this, fileId, filesize, medialocation, relativepath, duration));
}

void Database::updateArchivedFile(int fileId, qint64 filesize, int medialocation, const QString &relativepath,
                                  const QString &duration, QObject &receiver, ChangeOutcome done)
{
    // Same row change as the overload above; this one also passes receiver and done on to
    // changeRow.
    changeRow(fileId, archivedFileChange(this, fileId, filesize, medialocation, relativepath, duration), receiver,
              std::move(done));
}

void Database::updateFileSize(int fileId, qint64 filesize)
{
    changeRow(fileId, [this, fileId, filesize] {
        return exec(QStringLiteral("UPDATE library SET filesize=:filesize WHERE insert_time=:key"),
                    {{":filesize", filesize}, {":key", fileId}});
    });
}

void Database::updateLocationId(int fileId, int locationId)
{
    changeRow(fileId, [this, fileId, locationId] {
        return exec(QStringLiteral("UPDATE library SET locationId=:locationId WHERE insert_time=:key"),
                    {{":locationId", locationId}, {":key", fileId}});
    });
}

void Database::markDeleted(int fileId)
{
    changeRow(fileId, [this, fileId] {
        return exec(QStringLiteral("UPDATE library SET state=2 WHERE insert_time=:key"), {{":key", fileId}});
    });
}

// Keys whose rows are still unwritten get a one-key change queued in m_rowChanges under
// m_pendingMutex. The others are collected and updated together once the lock is released, so no
// SQL runs while the mutex is held.
void Database::markDeletedBatch(const QVector<int> &fileIds)
{
    QVector<int> written;
    {
        QMutexLocker lock(&m_pendingMutex);
        for (int key : fileIds) {
            if (isUnwritten(key))
                m_rowChanges[key].append([this, key] { return markRowsDeleted({key}); });
            else
                written.append(key);
        }
    }
    // When every key was queued, written is empty and markRowsDeleted returns at once.
    markRowsDeleted(written);
}

// Sends the keys in chunks of kKeysPerStatement inside one transaction; if kKeysPerStatement were
// 2, five keys would give three statements with 2, 2 and 1 keys. An empty list returns true
// without opening a transaction.
bool Database::markRowsDeleted(const QVector<int> &keys)
{
    if (keys.isEmpty())
        return true;
    SqlTransaction tx(this);
    bool ok = true;
    for (int from = 0; from < keys.size(); from += kKeysPerStatement) {
        SqlValues values;
        const QString list = keyList(keys, from, qMin(kKeysPerStatement, keys.size() - from), values);
        // exec comes before "&& ok" so every chunk still runs after an earlier one fails; ok stays
        // false once any chunk fails.
        ok = exec(QStringLiteral("UPDATE library SET state=2 WHERE insert_time in (%1);").arg(list), values) && ok;
    }
    // The commit is tried even after a failed chunk; the result is true only when the commit and
    // all chunks succeeded.
    return tx.commit() && ok;
}

void Database::markDownloadingDeleted()
{
    // Matches rows whose medialocation has the FILE_TYPE_DOWNLOADING bit set, whatever their other
    // bits. The statement goes straight to exec, not through changeRow, and its result is dropped.
    exec(QStringLiteral("UPDATE library SET state=2 WHERE (medialocation & :bit) = :bit"),
         {{":bit", int(FILE_TYPE_DOWNLOADING)}});
}

// Returns the new row's key, or 0 when the insert fails. spec_quality gets the same value as
// quality, and an empty meta is stored as a single blank.
int Database::libraryInsert(const QString &title, qint64 filesize, const QString &format, const QString &meta,
                            int medialocation, int locationId, const QString &relativepath, const QString &duration,
                            int quality, const QString &downloadUrl, const QString &sourceUrl, int state)
{
    // Rows written here get a key like every other row, so later updates
    // and the items announced for them can find them.
    const int key = takeNextIndex();
    const QString sql = QStringLiteral(
        "INSERT INTO library(quality, spec_quality, title, filesize, format, medialocation, locationId, "
        "relativepath, duration, downloadUrl, sourceUrl, state, meta, insert_time) values( :quality, "
        ":spec_quality, :title, :filesize, :format, :medialocation, :locationId, :relativepath, :duration, "
        ":downloadUrl, :sourceUrl, :state, :meta, :insert_time)");
    // The insert runs directly on an acquired connection instead of through changeRow.
    QSqlQuery query(acquireConnection());
    if (!prepareAndExec(query, sql,
                        {{":quality", quality},
                         {":spec_quality", quality},
                         {":title", title},
                         {":filesize", filesize},
                         {":format", format},
                         {":medialocation", medialocation},
                         {":locationId", locationId},
                         {":relativepath", relativepath},
                         {":duration", duration},
                         {":downloadUrl", encryptStoredUrl(downloadUrl)},
                         {":sourceUrl", sourceUrl},
                         {":state", state},
                         {":meta", meta.isEmpty() ? QStringLiteral(" ") : meta},
                         {":insert_time", key}})) {
        qCDebug(lcData) << sql;
        qCWarning(lcData) << "Database::libraryInsert SQL exec Error:" << query.lastError().text();
        return 0;
    }
    return key;
}

// Runs the caller's SQL with no bindings and reads its "count" column. With several rows the last
// one wins; with no rows, a failed query or no such column, the result is 0.
int Database::librarysCount(const QString &sql)
{
    QSqlQuery query(acquireConnection());
    if (!prepareAndExec(query, sql, {})) {
        qCWarning(lcData) << "Database::librarysCount exec Sql Error" << sql;
        return 0;
    }
    int count = 0;
    const int column = query.record().indexOf(QStringLiteral("count"));
    while (query.next())
        count = query.value(column).toInt();
    return count;
}

QVector<int> Database::findInsertTimesByTitle(const QString &text)
{
    // The text is wrapped in "%" for a substring LIKE match, so any "%" or "_" inside it also acts
    // as a wildcard. The inner join leaves out rows with no matching location, and only states 1
    // and 3 of the music and video types are returned, oldest createtm first.
    return queryInts(QStringLiteral("SELECT insert_time  FROM library lib INNER JOIN location lt ON lib.locationId = "
                                    "lt.id WHERE (lib.state = 1 OR lib.state = 3) AND title like :pattern AND "
                                    "medialocation in (:music, :video)  ORDER BY createtm "),
                     {{":pattern", QLatin1Char('%') + text + QLatin1Char('%')},
                      {":music", int(FILE_TYPE_MUSIC)},
                      {":video", int(FILE_TYPE_VIDEO)}});
}
