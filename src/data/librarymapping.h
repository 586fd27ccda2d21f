#pragma once

#include "data/libraryitem.h"

#include <QString>

class QSqlQuery;
class QSqlRecord;
class SqliteStatement;

// Every item query is this head, one blank and a tail; only listed rows
// (opened or new) whose location row exists come back.
extern const char kLibrarySelectHead[];
QString librarySelect(const QString &tail);

// The database's reads keep the stored (enciphered) address and the meta
// text; the library reader deciphers the address and reads the playlist head
// instead of the meta text.
enum class LibraryRowMode { Stored, Reader };

// Turns rows of a library select into items. Column positions are looked up
// once per query, not once per value.
class LibraryRowMapper
{
public:
    LibraryRowMapper(const QSqlRecord &record, LibraryRowMode mode);
    LibraryRowMapper(const SqliteStatement &statement, LibraryRowMode mode);
    void fill(const QSqlQuery &query, LibraryItem &item) const;
    void fill(const SqliteStatement &statement, LibraryItem &item) const;

private:
    template <class Row> void fillFrom(const Row &row, LibraryItem &item) const;

    enum Column {
        RelativePath, Location, Format, SourceUrl, DownloadUrl, Title, MediaLocation, FileSize, InsertTime,
        State, LocationId, Duration, CreateTime, Snapshot, Favicon, Quality, SpecQuality, HasCc, ShowSnapshot,
        IsBatch, Meta, PlaylistHead, ColumnCount
    };
    LibraryRowMode m_mode;
    int m_index[ColumnCount];
};

// "yyyy/MM/dd hh:mm" of a stored local time ("yyyy-MM-dd hh:mm:ss"); empty
// for a value that is no date.
QString formatStoredCreateTime(const QString &stored);
// location + "/" (unless empty or already there) + relative path.
QString joinLocationPath(const QString &location, const QString &relativePath);
// Every row of an executed library select, in row order.
QVector<LibraryItemPtr> readLibraryItems(QSqlQuery &query, LibraryRowMode mode);
// The same for a select stepped through SQLite's own calls; stops at a
// failed step (statement.failed() tells).
QVector<LibraryItemPtr> readLibraryItems(SqliteStatement &statement, LibraryRowMode mode);
