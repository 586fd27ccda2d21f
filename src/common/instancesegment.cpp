/*
 * Keeps one byte per user and key in a file inside a private folder, used to tell whether an
 * instance runs and to pass that instance a show request. The first start calls create, which
 * opens or makes the file and holds a write lock on offset 0 for as long as the file stays open.
 * Later starts call attach, which succeeds only while another open file holds that lock. The
 * shared byte at offset 2 is read or written only between lock and unlock, which lock offset 1.
 * Failures set m_error; LockFailed also keeps errno in m_errno.
 */
#include "common/instancesegment.h"

#include "common/logging.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QThread>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// One byte of the file each: the owner's lock, the byte's lock, the byte.
constexpr off_t kOwnerLockAt = 0;
constexpr off_t kByteLockAt = 1;
constexpr off_t kByteAt = 2;
constexpr int kLockRetryMs = 10;
constexpr char kFileSuffix[] = ".instance";
constexpr char kOwnFolderName[] = "zintra-runtime";
// The owner waits on its GUI thread and tries again later, so never for long.
constexpr int kPollLockWaitMs = 100;

// The lstat does not follow a link at the path, so a link to a good folder fails. The folder must
// also be absolute, owned by the effective user and closed to group and others; an empty path
// fails the '/' test.
bool isPrivateFolder(const QByteArray &path)
{
    struct stat status{};
    return path.startsWith('/') && ::lstat(path.constData(), &status) == 0 && S_ISDIR(status.st_mode)
           && status.st_uid == ::geteuid() && (status.st_mode & 077) == 0;
}

// Open-file-description locks: they belong to this open file, not to the
// process, and go with it when the file is closed or the process ends.
bool setRangeLock(int fd, short type, off_t at)
{
    struct flock range{};
    range.l_type = type;
    range.l_whence = SEEK_SET;
    range.l_start = at;
    range.l_len = 1;
    // F_OFD_SETLK does not wait: it fails at once when another open file holds a conflicting lock.
    // A second call on the same open file replaces its own lock.
    return ::fcntl(fd, F_OFD_SETLK, &range) == 0;
}

// Whether another open file holds the range; `failed` tells a call that
// failed (errno says why) from a free range.
bool isRangeLocked(int fd, off_t at, bool *failed)
{
    struct flock range{};
    range.l_type = F_WRLCK;
    range.l_whence = SEEK_SET;
    range.l_start = at;
    range.l_len = 1;
    *failed = ::fcntl(fd, F_OFD_GETLK, &range) != 0;
    // GETLK rewrites the range with a conflicting lock it finds, or sets l_type to F_UNLCK; locks
    // held through this same open file never count as conflicts.
    return !*failed && range.l_type != F_UNLCK;
}

bool isHeldByAnother(int error)
{
    // A lock refused because of its holder comes back as either of these two codes.
    return error == EAGAIN || error == EACCES;
}

bool isOwnRegularFile(int fd)
{
    struct stat status{};
    // Checks the file that was actually opened, not the name, so a swap at the name after open
    // cannot pass.
    return ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_uid == ::geteuid();
}
} // namespace

InstanceSegment::InstanceSegment(const QString &key, const QString &folder)
    : m_key(key), m_folder(folder.isEmpty() ? privateFolder() : folder)
{
}

InstanceSegment::~InstanceSegment()
{
    detach();
}

QString InstanceSegment::filePath() const
{
    if (m_folder.isEmpty())
        return QString();
    QString name = m_key;
    // A key like "a/b" becomes the file "a_b.instance", so the name stays inside the folder.
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    return m_folder + QLatin1Char('/') + name + QLatin1String(kFileSuffix);
}

QString InstanceSegment::privateFolder()
{
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (isPrivateFolder(runtime))
        return QFile::decodeName(runtime);
    if (!runtime.isEmpty())
        qCWarning(lcCommon) << "[Instance] XDG_RUNTIME_DIR is not a folder of this user's alone; not used:" << runtime;

    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (cache.isEmpty() || !QDir().mkpath(cache))
        return QString();
    const QByteArray own = QFile::encodeName(cache + QLatin1Char('/') + QLatin1String(kOwnFolderName));
    // EEXIST is accepted here; the folder found is checked just below.
    if (::mkdir(own.constData(), 0700) != 0 && errno != EEXIST)
        return QString();
    if (!isPrivateFolder(own)) {
        // Ours with loose permissions is tightened; anything else is refused.
        struct stat status{};
        if (::lstat(own.constData(), &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == ::geteuid())
            ::chmod(own.constData(), 0700);
        if (!isPrivateFolder(own))
            return QString();
    }
    return QFile::decodeName(own);
}

int InstanceSegment::openFile(bool create)
{
    const QString path = filePath();
    if (path.isEmpty())
        return -1;
    const QByteArray native = QFile::encodeName(path);
    // O_NOFOLLOW makes a link at the name fail with ELOOP, and O_NONBLOCK keeps a pipe at the name
    // from blocking the open.
    const int flags = O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    int fd = ::open(native.constData(), flags | (create ? O_CREAT : 0), 0600);
    if (fd >= 0 && isOwnRegularFile(fd))
        return fd;
    const bool standsInTheWay = fd >= 0 || errno == ELOOP || errno == EISDIR;
    if (fd >= 0)
        ::close(fd);
    if (!create || !standsInTheWay)
        return -1;
    // Something else stands at the key's name (a link, a pipe): in a private
    // folder only this user can have put it there; the key file takes its place.
    qCWarning(lcCommon) << "[Instance] replacing what stands at the key's name:" << path;
    // rmdir removes only an empty folder; a non-empty one makes this fail and return -1.
    if (::unlink(native.constData()) != 0 && ::rmdir(native.constData()) != 0)
        return -1;
    // O_EXCL fails if something reappears at the name between unlink and open, instead of opening
    // it.
    fd = ::open(native.constData(), flags | O_CREAT | O_EXCL, 0600);
    if (fd >= 0 && !isOwnRegularFile(fd)) {
        ::close(fd);
        fd = -1;
    }
    return fd;
}

bool InstanceSegment::create()
{
    // Closing any earlier file first also lets go of any lock it held.
    detach();
    m_fd = openFile(true);
    if (m_fd < 0) {
        m_error = Unavailable;
        return false;
    }
    if (!setRangeLock(m_fd, F_WRLCK, kOwnerLockAt)) {
        m_error = isHeldByAnother(errno) ? AlreadyOwned : Unavailable;
        detach();
        return false;
    }
    m_owner = true;
    m_error = NoError;
    return true;
}

bool InstanceSegment::attach()
{
    detach();
    m_fd = openFile(false);
    bool failed = false;
    // attach never takes the owner lock; a file left by an owner that ended carries no lock and
    // gives NotRunning.
    if (m_fd < 0 || !isRangeLocked(m_fd, kOwnerLockAt, &failed)) {
        // Saved before detach closes the file, which may change errno.
        m_errno = errno;
        detach();
        m_error = failed ? LockFailed : NotRunning;
        return false;
    }
    m_error = NoError;
    return true;
}

void InstanceSegment::detach()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    m_owner = false;
    m_locked = false;
}

bool InstanceSegment::lock(int timeoutMs)
{
    if (m_fd < 0)
        return false;
    QDeadlineTimer deadline(timeoutMs);
    // Retries every 10 ms, so a 100 ms wait makes about ten tries before LockTimeout.
    while (!setRangeLock(m_fd, F_WRLCK, kByteLockAt)) {
        if (!isHeldByAnother(errno)) {
            m_errno = errno;
            m_error = LockFailed;
            return false;
        }
        if (deadline.hasExpired()) {
            m_error = LockTimeout;
            return false;
        }
        QThread::msleep(kLockRetryMs);
    }
    m_locked = true;
    // Lets isNewLockFailure report the next failure even when its errno repeats an earlier one.
    m_reportedErrno = 0;
    return true;
}

void InstanceSegment::unlock()
{
    if (m_fd >= 0 && m_locked)
        setRangeLock(m_fd, F_UNLCK, kByteLockAt);
    m_locked = false;
}

char InstanceSegment::byte() const
{
    char value = 0;
    // pread leaves the file offset alone; a file shorter than three bytes reads nothing and gives
    // 0.
    if (m_fd < 0 || ::pread(m_fd, &value, 1, kByteAt) != 1)
        return 0;
    return value;
}

bool InstanceSegment::setByte(char value)
{
    // On a fresh empty file this extends it to three bytes; bytes 0 and 1 need no content, since
    // the locks cover ranges, not data.
    return m_fd >= 0 && ::pwrite(m_fd, &value, 1, kByteAt) == 1;
}

QString InstanceSegment::errorString() const
{
    switch (m_error) {
    case NoError: return QString();
    case AlreadyOwned: return QStringLiteral("another instance owns the key");
    case NotRunning: return QStringLiteral("no instance is running");
    case Unavailable: return QStringLiteral("no private folder for the key");
    case LockTimeout: return QStringLiteral("the key's lock stayed taken");
    case LockFailed: return QStringLiteral("the key's lock cannot be used: ") + qt_error_string(m_errno);
    }
    return QString();
}

bool InstanceSegment::isNewLockFailure()
{
    // With errno EINVAL the first LockFailed gives true and repeats give false; after a successful
    // lock resets m_reportedErrno, EINVAL gives true once more.
    if (m_error != LockFailed || m_errno == m_reportedErrno)
        return false;
    m_reportedErrno = m_errno;
    return true;
}

bool takeShowRequest(InstanceSegment *segment, bool *lockBusy)
{
    if (lockBusy)
        *lockBusy = false;
    if (!segment || !segment->isOwner())
        return false;
    if (!segment->lock(kPollLockWaitMs)) {
        if (segment->error() == InstanceSegment::LockTimeout) {
            if (lockBusy)
                *lockBusy = true;
        } else if (segment->isNewLockFailure()) {
            qCWarning(lcCommon) << "[Instance] cannot look for a show request:" << segment->errorString()
                                << segment->filePath();
        }
        return false;
    }
    const bool requested = segment->byte() == kInstanceShowRequest;
    // Writing 'c' back under the same lock means the next poll does not take the request a second
    // time.
    if (requested)
        segment->setByte(kInstanceCreated);
    segment->unlock();
    return requested;
}
