#include "data/libraryconnection.h"

#include "common/logging.h"
#include "common/textcrypto.h"

#include <QAtomicInt>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QSqlError>
#include <QSqlQuery>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

namespace {
// SQLite gives its journal and WAL files the mode of the database file, but
// files an older run left keep theirs.
const char *const kSideFileSuffixes[] = {"-wal", "-shm", "-journal"};

bool setMode(const QString &path, mode_t mode)
{
    if (::chmod(QFile::encodeName(path).constData(), mode) == 0)
        return true;
    qCWarning(lcData) << "[Library] cannot restrict" << path << "to its owner:" << std::strerror(errno);
    return false;
}
} // namespace

bool restrictLibraryFileToOwner(const QString &path)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder)) {
        qCWarning(lcData) << "[Library] cannot create" << folder;
        return false;
    }
    // A shared folder such as /tmp (sticky) is never closed to its users;
    // only the file is restricted then.
    struct stat info;
    const bool shared = ::stat(QFile::encodeName(folder).constData(), &info) == 0 && (info.st_mode & S_ISVTX);
    if (shared)
        qCWarning(lcData) << "[Library] library file in a shared folder:" << folder;
    bool ok = shared || setMode(folder, S_IRWXU);
    // Created here with the final mode, so it is never readable by others,
    // not even for a moment; an existing one keeps its contents.
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                          S_IRUSR | S_IWUSR);
    if (fd >= 0)
        ::close(fd);
    else if (errno != EEXIST)
        qCWarning(lcData) << "[Library] cannot create" << path << std::strerror(errno);
    ok = setMode(path, S_IRUSR | S_IWUSR) && ok;
    for (const char *suffix : kSideFileSuffixes) {
        const QString side = path + QLatin1String(suffix);
        if (QFileInfo::exists(side))
            ok = setMode(side, S_IRUSR | S_IWUSR) && ok;
    }
    return ok;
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
    QSqlQuery pragma(db);
    for (const char *statement : kLibraryConnectionPragmas) {
        if (!pragma.exec(QLatin1String(statement)))
            qCWarning(lcData) << "connection setting not made:" << statement << pragma.lastError().text();
    }
    return db;
}
