#pragma once

#include <QString>

class QSqlDatabase;
struct sqlite3;
struct sqlite3_stmt;

// One prepared statement run through SQLite's own calls on the handle of an
// open Qt connection. Kept for the library's bulk paths (the insert worker,
// the reader's full load): Qt's driver turns every value of every row into
// UTF-16 text inside a QVariant, which costs more than SQLite's own work.
// Values are bound, never pasted. The statement belongs to the connection's
// thread and must be gone before the connection closes.
class SqliteStatement
{
public:
    SqliteStatement(const QSqlDatabase &db, const QString &sql);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement &) = delete;
    SqliteStatement &operator=(const SqliteStatement &) = delete;

    bool isValid() const { return m_stmt != nullptr; }
    // The connection's last error, for the log.
    QString errorText() const;
    // Whether the connection is inside a transaction; some failures end it.
    bool inTransaction() const;

    // 0 when the statement has no such parameter.
    int parameterIndex(const char *name) const;
    void bindText(int index, const QString &text);
    void bindInteger(int index, qint64 value);
    // Runs a statement that returns no rows and makes it ready for the next
    // values.
    bool exec();

    // Steps to the next row; false at the end and on a failure (failed()).
    bool next();
    bool failed() const { return m_failed; }
    // Result columns by name, as QSqlRecord::indexOf finds them: -1 when
    // absent.
    int columnIndex(const QString &name) const;
    QString text(int column) const;
    qint64 integer(int column) const;

private:
    sqlite3 *m_db = nullptr;
    sqlite3_stmt *m_stmt = nullptr;
    bool m_failed = false;
};
