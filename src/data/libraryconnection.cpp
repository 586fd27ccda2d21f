#include "data/libraryconnection.h"

#include "common/logging.h"
#include "common/textcrypto.h"

#include <QAtomicInt>
#include <QMutex>
#include <QMutexLocker>
#include <QSqlError>
#include <QSqlQuery>

namespace {
const char kDriver[] = "QSQLITE";
const char kUserName[] = "root";
const char kHttp[] = "http";
const char kBusyTimeoutOption[] = "QSQLITE_BUSY_TIMEOUT=";
// Writers of other connections hold the lock for one batch at most; waiting
// is better than failing a statement.
QAtomicInt s_busyTimeoutMs(kLibraryBusyTimeoutMs);
} // namespace

int libraryBusyTimeoutMs()
{
    return s_busyTimeoutMs.loadRelaxed();
}

void setLibraryBusyTimeoutMs(int ms)
{
    s_busyTimeoutMs.storeRelaxed(ms);
}

QString libraryDbPassword()
{
    return QString::fromLatin1(kDefaultLibraryDbPassword);
}

namespace {
// Read for every stored address, from the reader thread too.
QMutex s_storedUrlKeyMutex;
QByteArray s_storedUrlKey(kStoredUrlAesKey);
} // namespace

QByteArray storedUrlKey()
{
    QMutexLocker lock(&s_storedUrlKeyMutex);
    return s_storedUrlKey;
}

void setStoredUrlKey(const QByteArray &key)
{
    QMutexLocker lock(&s_storedUrlKeyMutex);
    s_storedUrlKey = key.isEmpty() ? QByteArray(kStoredUrlAesKey) : key;
}

QString encryptStoredUrl(const QString &url)
{
    return aesEncryptText(url, storedUrlKey());
}

QString decodeStoredUrl(const QString &stored)
{
    if (stored.isEmpty() || stored.startsWith(QLatin1String(kHttp)))
        return stored;
    const QString hashed = aesDecryptText(stored, storedUrlKey(), true);
    if (hashed.startsWith(QLatin1String(kHttp)))
        return hashed;
    const QString plainKey = aesDecryptText(stored, storedUrlKey(), false);
    if (plainKey.startsWith(QLatin1String(kHttp)))
        return plainKey;
    return QString();
}

QSqlDatabase openLibraryConnection(const QString &name, const QString &path)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QLatin1String(kDriver), name);
    db.setDatabaseName(path);
    db.setUserName(QLatin1String(kUserName));
    db.setPassword(libraryDbPassword());
    db.setConnectOptions(QLatin1String(kBusyTimeoutOption) + QString::number(libraryBusyTimeoutMs()));
    if (!db.open()) {
        qCWarning(lcData) << "Error: connection with database failed" << name << db.lastError().text();
        return db;
    }
    QSqlQuery wal(db);
    if (!wal.exec(QStringLiteral("PRAGMA journal_mode=WAL")))
        qCWarning(lcData) << "journal mode not set:" << wal.lastError().text();
    return db;
}
