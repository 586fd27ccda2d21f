#include "data/sqlitestatement.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QVariant>

#include <sqlite3.h>

namespace {
// Type name of the handle Qt's SQLite driver hands out. Debian's driver
// links the system SQLite, the library these calls go to.
const char kHandleType[] = "sqlite3*";

sqlite3 *nativeHandle(const QSqlDatabase &db)
{
    if (!db.isOpen())
        return nullptr;
    const QVariant handle = db.driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), kHandleType) != 0)
        return nullptr;
    return *static_cast<sqlite3 *const *>(handle.constData());
}
} // namespace

SqliteStatement::SqliteStatement(const QSqlDatabase &db, const QString &sql) : m_db(nativeHandle(db))
{
    if (!m_db)
        return;
    const QByteArray text = sql.toUtf8();
    // Persistent: the insert worker keeps its statement for its whole life.
    if (sqlite3_prepare_v3(m_db, text.constData(), text.size(), SQLITE_PREPARE_PERSISTENT, &m_stmt, nullptr)
        != SQLITE_OK) {
        sqlite3_finalize(m_stmt);
        m_stmt = nullptr;
    }
}

SqliteStatement::~SqliteStatement()
{
    sqlite3_finalize(m_stmt);
}

QString SqliteStatement::errorText() const
{
    if (!m_db)
        return QStringLiteral("no open SQLite connection");
    return QString::fromUtf8(sqlite3_errmsg(m_db));
}

bool SqliteStatement::inTransaction() const
{
    return m_db && sqlite3_get_autocommit(m_db) == 0;
}

int SqliteStatement::parameterIndex(const char *name) const
{
    return m_stmt ? sqlite3_bind_parameter_index(m_stmt, name) : 0;
}

void SqliteStatement::bindText(int index, const QString &text)
{
    if (!m_stmt)
        return;
    const QByteArray utf8 = text.toUtf8();
    // A null QString still binds as text: NOT NULL text columns take it.
    sqlite3_bind_text(m_stmt, index, utf8.isNull() ? "" : utf8.constData(), utf8.size(), SQLITE_TRANSIENT);
}

void SqliteStatement::bindInteger(int index, qint64 value)
{
    if (m_stmt)
        sqlite3_bind_int64(m_stmt, index, value);
}

bool SqliteStatement::exec()
{
    if (!m_stmt)
        return false;
    const int result = sqlite3_step(m_stmt);
    // The error stays readable through sqlite3_errmsg after the reset.
    sqlite3_reset(m_stmt);
    m_failed = result != SQLITE_DONE && result != SQLITE_ROW;
    return !m_failed;
}

bool SqliteStatement::next()
{
    if (!m_stmt) {
        m_failed = true;
        return false;
    }
    const int result = sqlite3_step(m_stmt);
    if (result == SQLITE_ROW)
        return true;
    m_failed = result != SQLITE_DONE;
    return false;
}

int SqliteStatement::columnIndex(const QString &name) const
{
    const int count = m_stmt ? sqlite3_column_count(m_stmt) : 0;
    for (int c = 0; c < count; ++c) {
        if (name.compare(QString::fromUtf8(sqlite3_column_name(m_stmt, c)), Qt::CaseInsensitive) == 0)
            return c;
    }
    return -1;
}

QString SqliteStatement::text(int column) const
{
    // The text first, then its length in bytes, as SQLite asks.
    const auto *utf8 = reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, column));
    return QString::fromUtf8(utf8, sqlite3_column_bytes(m_stmt, column));
}

qint64 SqliteStatement::integer(int column) const
{
    return sqlite3_column_int64(m_stmt, column);
}
