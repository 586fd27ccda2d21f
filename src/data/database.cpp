#include "data/database.h"

#include "app/appinfo.h"
#include "common/logging.h"
#include "data/libraryconnection.h"
#include "data/sqltransaction.h"
#include "engine/storagepath.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDateTime>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

namespace {
// Set when the application object goes. Qt's connection registry is torn
// down with the static objects after it, and a thread that ends during that
// tear-down must not reach into it.
QAtomicInt s_registryGone;
void markRegistryGone() { s_registryGone.storeRelease(1); }
} // namespace

struct Database::ThreadConnection
{
    QString name;
    QSqlDatabase db;
    int busyTimeoutMs = 0;
    int depth = 0;
    int otherDepth = 0; // nesting of counted statements and transactions
    bool rollbackOnly = false;

    ~ThreadConnection()
    {
        if (s_registryGone.loadAcquire()) {
            // The process is ending: the handle is left to it. The extra
            // reference keeps the member's destructor from closing through
            // the registry.
            new QSqlDatabase(db);
            return;
        }
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(name);
    }
};

namespace {
Database *s_instance = nullptr;
Database::LocationApplier s_locationApplier;
// Until someone installs an applier (tests install none), the storage-path
// service applies the location.
bool s_applierInstalled = false;
// Process-wide, so connection names stay unique whatever number of
// Database objects a process makes.
QAtomicInt s_connectionCount;
const char kConnectionPrefix[] = "Connection_";

void shutdownInstance()
{
    if (s_instance)
        s_instance->shutdown();
}
} // namespace

QVariant storedValue(const QVariant &value)
{
    // A null QString binds as NULL, which the NOT NULL text columns refuse;
    // missing text is stored as empty text.
    if (value.type() == QVariant::String && value.isNull())
        return QVariant(QString::fromLatin1(""));
    return value;
}

Database *Database::instance()
{
    if (!s_instance) {
        // Stored before init: start-up code reached from init gets this object.
        s_instance = new Database;
        s_instance->init(StoragePath::libraryDbFile());
        // Rows still queued at exit are written before the program ends.
        qAddPostRoutine(shutdownInstance);
    }
    return s_instance;
}

Database::Database() = default;

Database::~Database()
{
    stopInsertWorker();
    releaseThreadConnection();
}

void Database::setLocationApplier(LocationApplier applier)
{
    s_locationApplier = std::move(applier);
    s_applierInstalled = true;
}

void Database::setBrandName(const QString &name)
{
    m_brandName = name;
}

void Database::applyLocation(int id, const QString &path)
{
    if (!s_applierInstalled)
        StoragePath::instance()->applyLocation(id, path);
    else if (s_locationApplier)
        s_locationApplier(id, path);
}

void Database::init(const QString &path)
{
    m_path = path;
    m_brandName = AppInfo::instance()->appName();
    m_lastInsertTime = static_cast<int>(QDateTime::currentSecsSinceEpoch());
    // An empty file (left by an interrupted first start) counts as new.
    const bool existed = QFileInfo(path).isFile();
    restrictLibraryFileToOwner(path);
    acquireConnection();
    if (existed && hasTable(QStringLiteral("library"))) {
        restoreCurrentLocation();
        upgradeSchema(getDbVersion());
    } else {
        createSchema();
    }
    ensureSchema();
    exec(QStringLiteral("UPDATE library SET locationId=1 WHERE locationId=-1;"));
    seedKeys();
    startInsertWorker();
}

Database::ThreadConnection *Database::threadConnection()
{
    if (!m_connections.hasLocalData()) {
        static const bool watchingExit = (qAddPostRoutine(markRegistryGone), true);
        Q_UNUSED(watchingExit)
        auto *c = new ThreadConnection;
        c->name = QLatin1String(kConnectionPrefix) + QString::number(s_connectionCount.fetchAndAddOrdered(1) + 1);
        c->busyTimeoutMs = libraryBusyTimeoutMs();
        c->db = openLibraryConnection(c->name, m_path);
        m_connections.setLocalData(c);
    }
    return m_connections.localData();
}

void Database::releaseThreadConnection()
{
    if (m_connections.hasLocalData())
        m_connections.setLocalData(nullptr);
}

QSqlDatabase Database::acquireConnection()
{
    ThreadConnection *c = threadConnection();
    const int busyTimeoutMs = libraryBusyTimeoutMs();
    if (c->busyTimeoutMs != busyTimeoutMs && c->db.isOpen()) {
        QSqlQuery pragma(c->db);
        if (pragma.exec(QStringLiteral("PRAGMA busy_timeout = %1").arg(busyTimeoutMs)))
            c->busyTimeoutMs = busyTimeoutMs;
    }
    return c->db;
}

bool Database::beginOtherStatement()
{
    if (QThread::currentThread() == &m_insertThread)
        return false;
    // Inside its own transaction a thread is counted already; waiting for
    // a batch then would wait for a lock that thread holds.
    if (threadConnection()->otherDepth++ > 0)
        return true;
    QMutexLocker lock(&m_pendingMutex);
    ++m_otherStatements;
    // A batch that waits for another process's lock ends with the busy wait.
    const QDeadlineTimer deadline(libraryBusyTimeoutMs());
    while (m_batchWriting && !deadline.hasExpired())
        m_batchDone.wait(&m_pendingMutex, deadline);
    return true;
}

void Database::endOtherStatement()
{
    if (--threadConnection()->otherDepth > 0)
        return;
    QMutexLocker lock(&m_pendingMutex);
    if (--m_otherStatements == 0)
        m_pendingChanged.wakeAll();
}

bool Database::prepareAndExec(QSqlQuery &query, const QString &sql, const SqlValues &values)
{
    // Rows are read once, front to back; a scrollable result would keep a
    // copy of every row.
    query.setForwardOnly(true);
    if (!query.prepare(sql))
        return false;
    for (const SqlValue &v : values)
        query.bindValue(v.name, storedValue(v.value));
    const bool other = beginOtherStatement();
    const bool ok = query.exec();
    if (other)
        endOtherStatement();
    return ok;
}

bool Database::exec(const QString &sql, const SqlValues &values)
{
    QSqlQuery query(acquireConnection());
    if (prepareAndExec(query, sql, values))
        return true;
    // Statements carry placeholders only, so logging them reveals no value.
    qCWarning(lcData) << query.lastError().text();
    qCWarning(lcData) << "Database::exec failed" << sql;
    return false;
}

int Database::sqlInsertAndGetLastId(const QString &sql, const SqlValues &values)
{
    QSqlQuery query(acquireConnection());
    if (!prepareAndExec(query, sql, values)) {
        qCWarning(lcData) << "Database::sqlInsertAndGetLastId SQL exec Error:" << sql;
        qCWarning(lcData) << query.lastError().text();
        return 0;
    }
    return query.lastInsertId().toInt();
}

int Database::queryInt(const QString &sql, const SqlValues &values, int fallback)
{
    QSqlQuery query(acquireConnection());
    if (prepareAndExec(query, sql, values) && query.next())
        return query.value(0).toInt();
    return fallback;
}

QVector<int> Database::queryInts(const QString &sql, const SqlValues &values, int column)
{
    QVector<int> result;
    QSqlQuery query(acquireConnection());
    if (prepareAndExec(query, sql, values)) {
        while (query.next())
            result << query.value(column).toInt();
    }
    return result;
}

QVector<QString> Database::queryTexts(const QString &sql, const SqlValues &values, int column)
{
    QVector<QString> result;
    QSqlQuery query(acquireConnection());
    if (prepareAndExec(query, sql, values)) {
        while (query.next())
            result << query.value(column).toString();
    }
    return result;
}

bool Database::beginWrite()
{
    ThreadConnection *c = threadConnection();
    if (c->depth > 0) {
        ++c->depth;
        return true;
    }
    // Counted until the transaction ends.
    const bool other = beginOtherStatement();
    QSqlQuery query(c->db);
    if (!query.exec(QStringLiteral("BEGIN IMMEDIATE"))) {
        qCWarning(lcData) << "Database: transaction not started:" << query.lastError().text();
        if (other)
            endOtherStatement();
        return false;
    }
    c->depth = 1;
    c->rollbackOnly = false;
    return true;
}

bool Database::endWrite(bool commitIt)
{
    ThreadConnection *c = threadConnection();
    if (c->depth == 0)
        return false;
    if (!commitIt)
        c->rollbackOnly = true;
    if (--c->depth > 0)
        return commitIt;
    const bool other = QThread::currentThread() != &m_insertThread;
    QSqlQuery query(c->db);
    const bool committed = !c->rollbackOnly && query.exec(QStringLiteral("COMMIT"));
    if (!committed) {
        if (!c->rollbackOnly)
            qCWarning(lcData) << "Database: commit failed:" << query.lastError().text();
        query.exec(QStringLiteral("ROLLBACK"));
    }
    if (other)
        endOtherStatement();
    return committed;
}

bool Database::transaction()
{
    return beginWrite();
}

bool Database::commit()
{
    return endWrite(true);
}

void Database::rollback()
{
    endWrite(false);
}

void Database::setRunFlag(int flag)
{
    m_runFlag = flag;
    if (flag == 0)
        stopInsertWorker();
}

void Database::shutdown()
{
    stopInsertWorker();
    releaseThreadConnection();
}

SqlTransaction::SqlTransaction(Database *db) : m_db(db), m_active(db->beginWrite()) {}

SqlTransaction::~SqlTransaction()
{
    if (m_active)
        m_db->endWrite(false);
}

bool SqlTransaction::commit()
{
    if (!m_active)
        return false;
    m_active = false;
    return m_db->endWrite(true);
}
