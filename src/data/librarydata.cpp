#include "data/librarydata.h"

#include "common/logging.h"
#include "data/libraryconnection.h"
#include "data/librarymapping.h"
#include "data/sqlitestatement.h"
#include "engine/storagepath.h"

#include <QAtomicInt>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {
const char kConnectionName[] = "libraryDataSqlite3";
QAtomicInt s_readers;
} // namespace

LibraryData::LibraryData() : QObject(nullptr)
{
    // A second reader in the same process gets a name of its own.
    const int n = s_readers.fetchAndAddOrdered(1);
    m_connectionName = QLatin1String(kConnectionName);
    if (n > 0)
        m_connectionName += QLatin1Char('_') + QString::number(n);
}

LibraryData::~LibraryData()
{
    if (!m_db.isValid())
        return;
    m_db.close();
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_connectionName);
}

void LibraryData::doInit()
{
    m_db = openLibraryConnection(m_connectionName, StoragePath::libraryDbFile());
}

void LibraryData::doLibraryGet(QString sql)
{
    emit sLibraryGet(queryLibraryItems(sql));
}

void LibraryData::doDownloadedGet(QString sql)
{
    emit sDownloadedGet(queryLibraryItems(sql));
}

QVector<LibraryItemPtr> LibraryData::queryLibraryItems(const QString &sql)
{
    if (!m_db.isOpen())
        return {};
    // SQLite's own calls: through Qt's driver every column of every row
    // became UTF-16 text in a QVariant, half again the cost of the load.
    SqliteStatement statement(m_db, sql);
    QVector<LibraryItemPtr> items = readLibraryItems(statement, LibraryRowMode::Reader);
    if (!statement.isValid() || statement.failed()) {
        qCWarning(lcData) << "Library load failed:" << statement.errorText();
        return {};
    }
    return items;
}

void LibraryData::exec(const QString &sql)
{
    if (!m_db.isOpen())
        return;
    QSqlQuery query(m_db);
    if (query.prepare(sql))
        query.exec();
}

LibraryItemPtr LibraryData::queryToLibraryItemPtr(LibraryItemPtr item, const QSqlQuery &query)
{
    LibraryRowMapper(query.record(), LibraryRowMode::Reader).fill(query, *item);
    return item;
}
