// Save locations and the key/value settings table.
#include "data/database.h"

#include "common/fileutils.h"
#include "common/logging.h"
#include "data/databasekeys.h"
#include "data/sqltransaction.h"
#include "engine/storagepath.h"

#include <QSqlError>
#include <QSqlQuery>

int Database::getLocationId(const QString &path)
{
    // Gives -1 when no location has exactly this path.
    return queryInt(QStringLiteral("SELECT id FROM location WHERE path = :path"), {{":path", path}}, -1);
}

int Database::insertLocation(const QString &path)
{
    return sqlInsertAndGetLastId(QStringLiteral("INSERT INTO location(path) values(:path)"), {{":path", path}});
}

int Database::useLocation(const QString &path)
{
    // The look-up, the insert and the current-location setting share one transaction. They act as
    // one step, and the setting always names a stored id.
    SqlTransaction tx(this);
    int id = getLocationId(path);
    if (id < 0)
        id = insertLocation(path);
    setConfigValue(QLatin1String(DbKeys::kCurLocationId), QString::number(id));
    tx.commit();
    return id;
}

QString Database::getLocationPath(int id)
{
    QSqlQuery query(acquireConnection());
    if (prepareAndExec(query, QStringLiteral("SELECT path from location where id = :id;"), {{":id", id}})
        && query.next())
        return query.value(0).toString();
    // Returns a null string when the id is unknown.
    return QString();
}

QVector<QString> Database::getLocationPaths()
{
    return queryTexts(QStringLiteral("SELECT path FROM location ORDER BY id"), {});
}

int Database::initDefaultLocation()
{
    // Location 1 is the default location, and its id is fixed rather than left to AUTOINCREMENT.
    int id = 1;
    QString path;
    {
        SqlTransaction tx(this);
        QSqlQuery existing(acquireConnection());
        if (prepareAndExec(existing, QStringLiteral("SELECT path from location where id = :id;"), {{":id", id}})
            && existing.next()) {
            // Location 1 is already there: reuse it rather than storing id 0.
            path = normalizeFolderPath(existing.value(0).toString());
        } else {
            // A fresh file stores the default download folder as location 1.
            path = StoragePath::defaultDownloadPath();
            id = sqlInsertAndGetLastId(QStringLiteral("INSERT INTO location(id, path) values(:id, :path)"),
                                       {{":id", id}, {":path", path}});
        }
        // Ends the read before setConfigValue runs its own statements in this transaction.
        existing.finish();
        setConfigValue(QLatin1String(DbKeys::kCurLocationId), QString::number(id));
        tx.commit();
    }
    // Applied only after the rows are committed.
    applyLocation(id, path);
    return id;
}

int Database::getLibraryLastIndex()
{
    // sqlite_sequence holds the last AUTOINCREMENT value given to library. It has no row until the
    // first insert, which gives -1, the same as a failed query.
    const QString sql = QStringLiteral("SELECT seq FROM sqlite_sequence WHERE name = 'library'");
    QSqlQuery query(acquireConnection());
    if (!prepareAndExec(query, sql, {})) {
        qCWarning(lcData) << "Database::getLibraryLastIndex SQL exec Error:" << sql;
        qCWarning(lcData) << query.lastError().text();
        return -1;
    }
    return query.next() ? query.value(0).toInt() : -1;
}

bool Database::hasConfigParam(const QString &param)
{
    QSqlQuery query(acquireConnection());
    // True when a row exists, even if its value is empty.
    return prepareAndExec(query, QStringLiteral("SELECT value FROM config WHERE param = :param;"),
                          {{":param", param}})
        && query.next();
}

QString Database::getConfigValue(const QString &param)
{
    QSqlQuery query(acquireConnection());
    // A missing param gives a null QString, so callers that convert it with toInt get 0.
    if (prepareAndExec(query, QStringLiteral("SELECT value FROM config WHERE param = :param;"), {{":param", param}})
        && query.next())
        return query.value(0).toString();
    return QString();
}

void Database::setConfigValue(const QString &param, const QString &value)
{
    // Test and write in one transaction, so two writers never both insert.
    SqlTransaction tx(this);
    // Updates when the param exists and inserts otherwise, so each param keeps a single row.
    if (hasConfigParam(param))
        exec(QStringLiteral("UPDATE config SET value = :value WHERE param = :param"),
             {{":value", value}, {":param", param}});
    else
        exec(QStringLiteral("INSERT INTO config(param, value) VALUES(:param, :value)"),
             {{":param", param}, {":value", value}});
    tx.commit();
}

int Database::getDbVersion()
{
    // A missing or non-numeric row reads as 0, which upgradeSchema treats as a file without a
    // version.
    return getConfigValue(QLatin1String(DbKeys::kDbVersion)).toInt();
}

int Database::getDownloadTipShowNum()
{
    return getConfigValue(QLatin1String(DbKeys::kDownloadTipShowNum)).toInt();
}

void Database::setDownloadTipShowNum(int count)
{
    setConfigValue(QLatin1String(DbKeys::kDownloadTipShowNum), QString::number(count));
}

int Database::getShowSitesDownloadTip()
{
    // Reads as 0 when the row is unset or not a number, as with the other integer settings.
    return getConfigValue(QLatin1String(DbKeys::kShowSitesDownloadTip)).toInt();
}

void Database::setShowSitesDownloadTip(int value)
{
    setConfigValue(QLatin1String(DbKeys::kShowSitesDownloadTip), QString::number(value));
}
