#pragma once

// Helpers for the library database tests: build files from SQL fixtures and
// look at files through a connection of the test's own.

#include "app/brandconfig.h"
#include "support/fixtures.h"
#include "support/testhome.h"

#include <QAtomicInt>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QVariant>
#include <QVector>

namespace librarytest {

// Loads this build's brand configuration with the maker's API host replaced
// by a local one, so download and batch records reach the test server.
inline bool useLocalApiServer(const QString &baseUrl)
{
    if (!loadBrandConfig())
        return false;
    QJsonObject urls = appUrlJson();
    urls[QStringLiteral("apiServer")] = baseUrl;
    setAppUrlJson(urls);
    return true;
}

// A connection of the test itself, removed again when it goes.
class Peek
{
public:
    explicit Peek(const QString &path)
    {
        static QAtomicInt count;
        m_name = QStringLiteral("peek_%1").arg(count.fetchAndAddOrdered(1));
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(path);
        db.open();
    }
    ~Peek()
    {
        QSqlDatabase::database(m_name, false).close();
        QSqlDatabase::removeDatabase(m_name);
    }
    QSqlDatabase db() const { return QSqlDatabase::database(m_name, false); }

    bool exec(const QString &sql, const QVariantList &values = {}) const
    {
        QSqlQuery q(db());
        if (!q.prepare(sql)) {
            qWarning() << "peek prepare" << sql << q.lastError().text();
            return false;
        }
        for (const QVariant &v : values)
            q.addBindValue(v);
        if (!q.exec()) {
            qWarning() << "peek exec" << sql << q.lastError().text();
            return false;
        }
        return true;
    }
    // Every row, each value as text.
    QVector<QStringList> rows(const QString &sql, const QVariantList &values = {}) const
    {
        QVector<QStringList> result;
        QSqlQuery q(db());
        q.prepare(sql);
        for (const QVariant &v : values)
            q.addBindValue(v);
        if (!q.exec())
            return result;
        while (q.next()) {
            QStringList row;
            for (int i = 0; i < q.record().count(); ++i)
                row << q.value(i).toString();
            result << row;
        }
        return result;
    }
    QVariant value(const QString &sql, const QVariantList &values = {}) const
    {
        QSqlQuery q(db());
        q.prepare(sql);
        for (const QVariant &v : values)
            q.addBindValue(v);
        if (q.exec() && q.next())
            return q.value(0);
        return QVariant();
    }
    QString config(const QString &param) const
    {
        return value(QStringLiteral("SELECT value FROM config WHERE param = ?"), {param}).toString();
    }
    int count(const QString &table) const
    {
        return value(QStringLiteral("SELECT count(*) FROM ") + table).toInt();
    }
    QStringList columns(const QString &table) const
    {
        QStringList names;
        for (const QStringList &row : rows(QStringLiteral("SELECT name FROM pragma_table_info(?)"), {table}))
            names << row.first();
        return names;
    }

private:
    QString m_name;
};

// Builds a file from an SQL fixture in tests/fixtures/db/ (one statement per
// line, "--" lines are comments).
inline bool buildFromFixture(const QString &fixture, const QString &path)
{
    const QString text = QString::fromUtf8(testsupport::readFile(testsupport::fixturePath(QStringLiteral("db/") + fixture)));
    if (text.isEmpty())
        return false;
    Peek peek(path);
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        const QString statement = line.trimmed();
        if (statement.isEmpty() || statement.startsWith(QLatin1String("--")))
            continue;
        if (!peek.exec(statement))
            return false;
    }
    return true;
}

} // namespace librarytest
