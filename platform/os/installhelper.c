/* The root side of the self-update, run through pkexec by fixed path:
 *
 *   zintra-install-update <package> <its signature> <SHA-256 in hex>
 *
 * Whoever runs it decides nothing about what counts as verified. The
 * package and its detached signature lie in the user's own folder, where any
 * process of that user can replace them, and any caller can name any file.
 * So the files are read as the calling user (root reads nothing for the user
 * that the user could not read), the package is copied into a fresh folder
 * only root can write, and only a copy that the update key signed is
 * installed. That key is the one built in, or the one the administrator
 * names in the system file (systemtrust.h), never one the caller or the
 * user's files name. The digest the program computed over the bytes it
 * verified tells a file replaced since from one that was never signed.
 * apt-get then installs the copy; it refuses to downgrade, so an older
 * signed package cannot be fed back. The exit status tells the outcome
 * (installhelperstatus.h).
 *
 * Nothing of the caller's process reaches the install: not its environment,
 * its terminal or process group, its output channels (apt-get writes to
 * root's own log, /var/log/zintra/install.log), its working folder, its
 * interval timers, its resource limits, its nice value, scheduling policy,
 * I/O class, processor mask or OOM score, its signal dispositions, its
 * umask or its open descriptors. apt-get runs as an install that root starts
 * from a login shell would, and a limit that cannot be lifted ends the run
 * before anything is copied.
 *
 * One install at a time: a lock file in the private folder, waited for a
 * bounded time. Each copy has a lock of its own that its apt-get holds while
 * it runs, so that a later run never removes a copy still being installed
 * from, even when the run that made it was killed. */
#define _GNU_SOURCE
#include "installhelpercaller.h"
#include "installhelperreport.h"
#include "installhelperstatus.h"
#include "systemtrust.h"

#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <grp.h>
#include <limits.h>
#include <pwd.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <openssl/evp.h>

#define DIGEST_HEX_LENGTH 64
#define COPY_FOLDER_PREFIX "install-"
#define COPY_NAME "update.deb"
#define LOCK_NAME "lock"
#define LOG_NAME "install.log"
#define OLD_LOG_NAME "install.log.1"
#define LOG_ROTATE_BYTES (1024 * 1024)
#define BLOCK_BYTES (1 << 16)
#define APT_UMASK 022
#define LOCK_WAIT_MS 300000L
/* A wait for the lock wakes this often to look at the clock. */
#define LOCK_WAKE_MS 200

/* The test build takes its tool, folders and wait from the test; the
 * shipped one knows only the system's. */
#ifdef ZINTRA_HELPER_TEST_BUILD
static const char *fromTest(const char *name, const char *fallback)
{
    const char *value = getenv(name);
    return value ? value : fallback;
}
static const char *aptGetPath(void) { return fromTest("ZINTRA_TEST_HELPER_APT_GET", "/nonexistent/apt-get"); }
static const char *privateFolder(void) { return fromTest("ZINTRA_TEST_HELPER_FOLDER", "/nonexistent/zintra"); }
static const char *logFolder(void) { return fromTest("ZINTRA_TEST_HELPER_LOG_FOLDER", "/nonexistent/zintra-log"); }
static long lockWaitMs(void)
{
    const char *text = fromTest("ZINTRA_TEST_HELPER_LOCK_WAIT_MS", "");
    char *end = NULL;
    errno = 0;
    const long ms = strtol(text, &end, 10);
    return errno || ms < 0 || !*text || *end ? LOCK_WAIT_MS : ms;
}
/* The system file under a folder of the test's, owned by whoever runs the
 * test, in place of root's /etc. */
static const char *systemRoot(void) { return fromTest("ZINTRA_TEST_SYSTEM_ROOT", "/nonexistent"); }
static uid_t systemOwner(void) { return geteuid(); }
/* A pair the tests hold, so that they can sign what this build has built in. */
static const char kBuiltInKey[] = ZINTRA_TEST_BUILT_IN_UPDATE_KEY;
#else
static const char *aptGetPath(void) { return "/usr/bin/apt-get"; }
static const char *privateFolder(void) { return "/var/cache/zintra"; }
static const char *logFolder(void) { return "/var/log/zintra"; }
static long lockWaitMs(void) { return LOCK_WAIT_MS; }
static const char *systemRoot(void) { return ""; }
static uid_t systemOwner(void) { return 0; }
static const char kBuiltInKey[] = ZINTRA_BUILT_IN_UPDATE_KEY;
#endif

/* All the helper takes from its environment. The C library, the name
 * service modules getpwuid loads and OpenSSL all read variables of their own
 * (OPENSSL_CONF, OPENSSL_MODULES, ...) that could make root load code or
 * read files the caller chose; pkexec narrows the environment, but this
 * does not rely on it. */
static const char *const kKeptVariables[] = {
    "PKEXEC_UID",
#ifdef ZINTRA_HELPER_TEST_BUILD
    "ZINTRA_TEST_HELPER_APT_GET",
    "ZINTRA_TEST_HELPER_FOLDER",
    "ZINTRA_TEST_HELPER_LOG_FOLDER",
    "ZINTRA_TEST_HELPER_LOCK_WAIT_MS",
    "ZINTRA_TEST_SYSTEM_ROOT",
#endif
};
#define KEPT_COUNT (sizeof kKeptVariables / sizeof kKeptVariables[0])

static int sameFile(const struct stat *a, const struct stat *b)
{
    return a->st_dev == b->st_dev && a->st_ino == b->st_ino;
}

/* The log as only root could have left it: a regular file of ours with one
 * name, that only we may write. O_NONBLOCK: a FIFO in its place must not
 * hold the install up. */
static int openLogFile(int folder, struct stat *info)
{
    const int fd =
        openat(folder, LOG_NAME, O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0640);
    if (fd < 0) {
        say("cannot open the install log", strerror(errno));
        return -1;
    }
    if (fstat(fd, info) != 0 || !S_ISREG(info->st_mode) || info->st_uid != geteuid() || info->st_nlink != 1
        || (info->st_mode & 022) != 0) {
        say("the install log is not a file only root writes, so it is not used", NULL);
        close(fd);
        return -1;
    }
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

/* A real folder of ours, made if missing, with the permission bits in
 * `closed` taken from everyone else; everything in it is reached through
 * the descriptor returned, -1 (said) when there is no such folder. */
static int openOwnFolder(const char *path, mode_t closed, const char *what)
{
    const mode_t savedMask = umask(closed);
    const int made = mkdir(path, 0777 & ~closed) == 0;
    umask(savedMask);
    if (!made && errno != EEXIST) {
        sayf("cannot make the %s: %s", what, strerror(errno));
        return -1;
    }
    const int folder = open(path, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    struct stat info;
    if (folder < 0 || fstat(folder, &info) != 0 || info.st_uid != geteuid()) {
        sayf("the %s is not root's own folder: %s", what, path);
        if (folder >= 0)
            close(folder);
        return -1;
    }
    if ((info.st_mode & closed) != 0 && fchmod(folder, info.st_mode & 07777 & ~closed) != 0) {
        sayf("cannot close the %s to others: %s", what, strerror(errno));
        close(folder);
        return -1;
    }
    return folder;
}

/* Root's log of the installs: apt-get's report goes there, never to the
 * caller, whose reader may be gone, and not where others could read or
 * change it. One older log is kept beside it, so that it stays bounded.
 * When it cannot be used, apt-get reports to nothing and the install goes
 * on. */
static void openInstallLog(const char *digest)
{
    /* Others may list it, as the system's other log folders; never write. */
    const int folder = openOwnFolder(logFolder(), 022, "log folder");
    if (folder < 0) {
        say("apt-get's report is not kept", NULL);
        return;
    }
    const mode_t savedMask = umask(022);
    struct stat info;
    int fd = openLogFile(folder, &info);
    if (fd >= 0 && info.st_size > LOG_ROTATE_BYTES) {
        /* Only the file we checked is moved aside, not one another run put
         * in its place meanwhile. */
        struct stat named;
        if (fstatat(folder, LOG_NAME, &named, AT_SYMLINK_NOFOLLOW) == 0 && sameFile(&named, &info)
            && renameat(folder, LOG_NAME, folder, OLD_LOG_NAME) == 0) {
            close(fd);
            fd = openLogFile(folder, &info);
        } else {
            say("cannot move the full install log aside", strerror(errno));
        }
    }
    umask(savedMask);
    close(folder);
    if (fd < 0) {
        say("apt-get's report is not kept", NULL);
        return;
    }
    installLog = fd;
    char when[64] = "";
    const time_t now = time(NULL);
    struct tm local;
    if (localtime_r(&now, &local))
        strftime(when, sizeof when, "%Y-%m-%d %H:%M:%S %z", &local);
    char header[256];
    const int length = snprintf(header, sizeof header, "\n== %s: run %ld installs the package with SHA-256 %s\n",
                                when, (long)getpid(), digest);
    if (length > 0 && length < (int)sizeof header)
        writeAll(installLog, header, (size_t)length);
}

static int isDigestHex(const char *text)
{
    if (strlen(text) != DIGEST_HEX_LENGTH)
        return 0;
    for (const char *c = text; *c; ++c)
        if (!((*c >= '0' && *c <= '9') || (*c >= 'a' && *c <= 'f')))
            return 0;
    return 1;
}

/* The user pkexec ran us for; -1 when we were not started through pkexec
 * (root itself, or a test). */
static long callingUser(void)
{
    const char *text = getenv("PKEXEC_UID");
    if (!text || !*text)
        return -1;
    char *end = NULL;
    errno = 0;
    const long uid = strtol(text, &end, 10);
    if (errno || *end || uid < 0 || uid > INT_MAX)
        return -2;
    return uid;
}

/* Opens what the caller named with the caller's rights, never through a
 * symlink and without blocking on a FIFO; -1 when it is no regular file of
 * at most maxBytes. */
static int openAsCaller(const char *path, const char *what, long long maxBytes)
{
    const long uid = callingUser();
    if (uid == -2) {
        say("bad PKEXEC_UID", NULL);
        return -1;
    }
    static gid_t saved[NGROUPS_MAX];
    int savedCount = -1;
    int switched = 0;
    if (uid >= 0 && geteuid() == 0 && uid != 0) {
        const struct passwd *user = getpwuid((uid_t)uid);
        const gid_t gid = user ? user->pw_gid : (gid_t)uid;
        savedCount = getgroups(NGROUPS_MAX, saved);
        if (savedCount < 0 || setgroups(1, &gid) != 0 || setegid(gid) != 0 || seteuid((uid_t)uid) != 0) {
            say("cannot take the caller's rights", strerror(errno));
            return -1;
        }
        switched = 1;
    }
    const int fd = open(path, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    const int openError = errno;
    if (switched && (seteuid(0) != 0 || setegid(0) != 0 || setgroups((size_t)savedCount, saved) != 0)) {
        say("cannot take root rights back", strerror(errno));
        _exit(kHelperNotRoot);
    }
    if (fd < 0) {
        sayf("cannot open the %s: %s", what, strerror(openError));
        return -1;
    }
    struct stat info;
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        sayf("the %s is no regular file: %s", what, path);
        close(fd);
        return -1;
    }
    if (info.st_size > maxBytes) {
        sayf("the %s is too large: %s", what, path);
        close(fd);
        return -1;
    }
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

/* The whole detached signature, read as the caller; -1 when the file cannot
 * be read, 0 when it is not one signature, 1 when it is. */
static int readSignature(const char *path, unsigned char signature[ZINTRA_INSTALL_SIGNATURE_BYTES])
{
    const int fd = openAsCaller(path, "signature", ZINTRA_INSTALL_SIGNATURE_BYTES);
    if (fd < 0)
        return -1;
    size_t length = 0;
    for (;;) {
        const ssize_t got = read(fd, signature + length, ZINTRA_INSTALL_SIGNATURE_BYTES - length);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        length += (size_t)got;
        if (length == ZINTRA_INSTALL_SIGNATURE_BYTES)
            break;
    }
    char more = 0;
    const int whole = length == ZINTRA_INSTALL_SIGNATURE_BYTES && read(fd, &more, 1) == 0;
    close(fd);
    if (!whole)
        say("the signature file does not hold one signature", path);
    return whole;
}

/* The key root trusts (systemtrust.h): the administrator's from the system
 * file, the built-in one when there is none or it names no key, and none at
 * all when the file is there but refused. */
static int updateKey(unsigned char key[ZINTRA_UPDATE_KEY_BYTES])
{
    char path[ZINTRA_SYSTEM_PATH_MAX];
    const char *root = systemRoot();
    if (snprintf(path, sizeof path, "%s%s", root, ZINTRA_SYSTEM_DEPLOYMENT_FILE) >= (int)sizeof path) {
        say("the system file's path is too long", root);
        return 0;
    }
    struct ZintraSystemTrust trust;
    switch (zintra_read_update_key(path, *root ? root : "/", systemOwner(), &trust)) {
    case kUpdateKeySystem:
        memcpy(key, trust.publicKey, ZINTRA_UPDATE_KEY_BYTES);
        return 1;
    case kUpdateKeyBuiltIn:
        if (zintra_decode_update_key(kBuiltInKey, key))
            return 1;
        say("the built-in update key is not usable", NULL);
        return 0;
    case kUpdateKeyNone:
        break;
    }
    say("no update key is trusted, so nothing is installed, until the system file is mended", trust.problem);
    return 0;
}

static long long nowMs(void)
{
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (long long)now.tv_sec * 1000 + now.tv_nsec / 1000000;
}

static void wake(int signalNumber)
{
    (void)signalNumber;
}

/* Takes the lock on fd, waiting until the deadline at most: 1 taken, 0 not
 * in time, -1 failed. A blocking flock ends only when it has the lock, so a
 * timer interrupts it now and then to look at the clock. */
static int waitForLock(int fd, long long deadline, int *told)
{
    if (flock(fd, LOCK_EX | LOCK_NB) == 0)
        return 1;
    if (errno != EWOULDBLOCK)
        return -1;
    if (!*told) {
        const long long left = deadline - nowMs();
        sayf("another install is running; this one waits up to %lld.%03lld s for it", left > 0 ? left / 1000 : 0,
             left > 0 ? left % 1000 : 0);
        *told = 1;
    }
    /* No SA_RESTART: the signal is to end the flock. */
    const struct sigaction action = {.sa_handler = wake};
    sigaction(SIGALRM, &action, NULL);
    const struct itimerval often = {{0, LOCK_WAKE_MS * 1000}, {0, LOCK_WAKE_MS * 1000}};
    setitimer(ITIMER_REAL, &often, NULL);
    int result;
    do
        result = nowMs() >= deadline ? 0 : flock(fd, LOCK_EX) == 0 ? 1 : -1;
    while (result < 0 && errno == EINTR);
    clearTimers();
    return result;
}

/* A lock file that may stay: a regular file of ours, with one name, that no
 * one else could ever have opened (and so hold a lock on). */
static int trustedLock(const struct stat *info)
{
    return S_ISREG(info->st_mode) && info->st_uid == geteuid() && info->st_nlink == 1 && (info->st_mode & 077) == 0;
}

/* Puts a fresh lock file, locked before it has the name, in the place of
 * one that is not to be trusted (`seen`). The exchange shows what stood at
 * the name at that moment: when another run had already put a good one
 * there, it goes back. 1 with *fd locked, 0 to look again, -1 failed. */
static int replaceLock(int folder, const struct stat *seen, int *fd)
{
    char spare[64];
    snprintf(spare, sizeof spare, LOCK_NAME ".%ld", (long)getpid());
    unlinkat(folder, spare, 0);
    const int fresh = openat(folder, spare, O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0600);
    if (fresh < 0 || flock(fresh, LOCK_EX | LOCK_NB) != 0) {
        say("cannot make a new lock file", strerror(errno));
        if (fresh >= 0) {
            close(fresh);
            unlinkat(folder, spare, 0);
        }
        return -1;
    }
    if (renameat2(folder, spare, folder, LOCK_NAME, RENAME_EXCHANGE) != 0) {
        const int exchangeError = errno;
        struct stat named;
        /* A file system without the exchange: the name is checked just
         * before it is taken. */
        if ((exchangeError == EINVAL || exchangeError == ENOSYS)
            && fstatat(folder, LOCK_NAME, &named, AT_SYMLINK_NOFOLLOW) == 0 && sameFile(&named, seen)
            && renameat(folder, spare, folder, LOCK_NAME) == 0) {
            *fd = fresh;
            return 1;
        }
        close(fresh);
        unlinkat(folder, spare, 0);
        return exchangeError == ENOENT || exchangeError == EINVAL || exchangeError == ENOSYS ? 0 : -1;
    }
    struct stat displaced;
    if (fstatat(folder, spare, &displaced, AT_SYMLINK_NOFOLLOW) == 0 && !sameFile(&displaced, seen)
        && trustedLock(&displaced)) {
        renameat2(folder, spare, folder, LOCK_NAME, RENAME_EXCHANGE);
        unlinkat(folder, spare, 0);
        close(fresh);
        return 0;
    }
    if (unlinkat(folder, spare, 0) != 0 && unlinkat(folder, spare, AT_REMOVEDIR) != 0)
        say("cannot remove the old lock file", spare);
    *fd = fresh;
    return 1;
}

/* Held for the whole run: a helper started meanwhile waits here rather
 * than take our copy for one left behind. A file inside the checked folder,
 * not the folder itself, which others may have opened while it was open to
 * them and could hold locked for good; and a bounded wait, so that a run
 * that never ends tells the program so. The name is looked at again once
 * the lock is taken: the run before may have removed or replaced it. */
static int lockInstalls(int folder, int *status)
{
    const long long deadline = nowMs() + lockWaitMs();
    int told = 0;
    for (;;) {
        struct stat info;
        int fd = openat(folder, LOCK_NAME, O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0600);
        if (fd >= 0 ? fstat(fd, &info) != 0 : fstatat(folder, LOCK_NAME, &info, AT_SYMLINK_NOFOLLOW) != 0) {
            say("cannot open the lock file", strerror(errno));
            if (fd >= 0)
                close(fd);
            *status = kHelperNoPrivateCopy;
            return -1;
        }
        int taken;
        if (fd < 0 || !trustedLock(&info)) {
            if (fd >= 0)
                close(fd);
            fd = -1;
            taken = replaceLock(folder, &info, &fd);
        } else {
            taken = waitForLock(fd, deadline, &told);
            if (taken == 0) {
                say("another install is running: it held the lock past the wait, so nothing is installed", NULL);
                close(fd);
                *status = kHelperBusy;
                return -1;
            }
        }
        if (taken < 0) {
            say("cannot lock the private folder", strerror(errno));
            if (fd >= 0)
                close(fd);
            *status = kHelperNoPrivateCopy;
            return -1;
        }
        struct stat named;
        if (taken == 1 && fstat(fd, &info) == 0 && fstatat(folder, LOCK_NAME, &named, AT_SYMLINK_NOFOLLOW) == 0
            && sameFile(&named, &info))
            return fd;
        if (fd >= 0)
            close(fd);
        if (nowMs() >= deadline) {
            say("another install is running: the lock kept changing past the wait, so nothing is installed", NULL);
            *status = kHelperBusy;
            return -1;
        }
    }
}

/* Copies of a run that ended before it could remove them (a power cut, a
 * kill). A copy whose apt-get still runs (its run was killed, not apt-get)
 * is locked by it, and stays. */
static void removeLeftovers(int folder)
{
    const int listed = fcntl(folder, F_DUPFD_CLOEXEC, 0);
    DIR *entries = listed >= 0 ? fdopendir(listed) : NULL;
    if (!entries) {
        if (listed >= 0)
            close(listed);
        return;
    }
    const struct dirent *entry;
    while ((entry = readdir(entries)) != NULL) {
        if (strncmp(entry->d_name, COPY_FOLDER_PREFIX, strlen(COPY_FOLDER_PREFIX)) != 0)
            continue;
        const int copies = openat(folder, entry->d_name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (copies >= 0 && flock(copies, LOCK_EX | LOCK_NB) != 0) {
            say("keeps an earlier copy that an install still reads", entry->d_name);
            close(copies);
            continue;
        }
        DIR *inside = copies >= 0 ? fdopendir(copies) : NULL;
        if (inside) {
            const struct dirent *file;
            while ((file = readdir(inside)) != NULL) {
                if (strcmp(file->d_name, ".") != 0 && strcmp(file->d_name, "..") != 0)
                    unlinkat(copies, file->d_name, 0);
            }
        } else if (copies >= 0) {
            close(copies);
        }
        if (unlinkat(folder, entry->d_name, AT_REMOVEDIR) != 0)
            say("cannot remove an earlier copy", entry->d_name);
        if (inside)
            closedir(inside);
    }
    closedir(entries);
}

static int copyAll(int from, int to)
{
    static char block[BLOCK_BYTES];
    long long total = 0;
    for (;;) {
        const ssize_t got = read(from, block, sizeof block);
        if (got == 0)
            return 1;
        if (got < 0) {
            if (errno == EINTR)
                continue;
            say("cannot read the package", strerror(errno));
            return 0;
        }
        total += got;
        if (total > ZINTRA_INSTALL_HELPER_MAX_BYTES) {
            say("the package grew past the bound while it was copied", NULL);
            return 0;
        }
        for (ssize_t done = 0; done < got;) {
            const ssize_t put = write(to, block + done, (size_t)(got - done));
            if (put < 0 && errno == EINTR)
                continue;
            if (put <= 0) {
                say("cannot write the copy", strerror(errno));
                return 0;
            }
            done += put;
        }
    }
}

static int sha256Hex(const unsigned char *data, size_t size, char hex[DIGEST_HEX_LENGTH + 1])
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(data, size, digest, &length, EVP_sha256(), NULL) != 1 || length * 2 != DIGEST_HEX_LENGTH)
        return 0;
    for (unsigned int i = 0; i < length; ++i)
        snprintf(hex + 2 * i, 3, "%02x", digest[i]);
    return 1;
}

static int signedBy(const unsigned char key[ZINTRA_UPDATE_KEY_BYTES], const unsigned char *data, size_t size,
                    const unsigned char signature[ZINTRA_INSTALL_SIGNATURE_BYTES])
{
    EVP_PKEY *publicKey = EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, NULL, key, ZINTRA_UPDATE_KEY_BYTES);
    EVP_MD_CTX *context = EVP_MD_CTX_new();
    const int verified = publicKey && context && EVP_DigestVerifyInit(context, NULL, NULL, NULL, publicKey) == 1
                         && EVP_DigestVerify(context, signature, ZINTRA_INSTALL_SIGNATURE_BYTES, data, size) == 1;
    EVP_MD_CTX_free(context);
    EVP_PKEY_free(publicKey);
    return verified;
}

/* Checks root's copy, read back from the disk once into a mapping that only
 * root can change: it must be the file the program verified, and the update
 * key must have signed it. */
static int checkCopy(const char *copy, const char *expectedDigest,
                     const unsigned char signature[ZINTRA_INSTALL_SIGNATURE_BYTES])
{
    unsigned char key[ZINTRA_UPDATE_KEY_BYTES];
    if (!updateKey(key))
        return kHelperNotSigned;
    const int fd = open(copy, O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    struct stat info;
    if (fd < 0 || fstat(fd, &info) != 0) {
        say("cannot read the copy back", NULL);
        if (fd >= 0)
            close(fd);
        return kHelperNoPrivateCopy;
    }
    static const unsigned char nothing = 0;
    const size_t size = (size_t)info.st_size;
    void *mapped = size ? mmap(NULL, size, PROT_READ, MAP_PRIVATE, fd, 0) : NULL;
    close(fd);
    if (mapped == MAP_FAILED) {
        say("cannot read the copy back", strerror(errno));
        return kHelperNoPrivateCopy;
    }
    const unsigned char *data = size ? (const unsigned char *)mapped : &nothing;
    char digest[DIGEST_HEX_LENGTH + 1] = {0};
    int status;
    if (!sha256Hex(data, size, digest)) {
        say("cannot digest the copy", NULL);
        status = kHelperNoPrivateCopy;
    } else if (strcmp(digest, expectedDigest) != 0) {
        say("the package is not the one that was verified", NULL);
        status = kHelperDigestMismatch;
    } else if (!signedBy(key, data, size, signature)) {
        say("the package is not signed with the update key", NULL);
        status = kHelperNotSigned;
    } else {
        status = kHelperInstalled;
    }
    if (size)
        munmap(mapped, size);
    return status;
}

/* apt-get holds the copy's lock (copyLock, as its descriptor 3) for as long
 * as it runs; it closes every descriptor above 2 before it starts dpkg, so
 * no daemon a maintainer script starts keeps it. */
static int runAptGet(const char *package, int copyLock)
{
    const pid_t child = fork();
    if (child < 0) {
        say("cannot start apt-get", strerror(errno));
        return 0;
    }
    if (child == 0) {
        /* Nothing of the caller's environment; no prompt can wait for input
         * and a conffile question is answered as unattended installs answer
         * it; the report goes to root's log alone; the files it installs get
         * the modes the package means, not the ones our copies get. Moved
         * above the standard descriptors first, so that none is overwritten
         * before it was taken. Ignored signals would outlive exec, and dpkg's
         * maintainer scripts expect the defaults. */
        const int devNull = open("/dev/null", O_RDWR | O_CLOEXEC);
        const int held = fcntl(copyLock, F_DUPFD_CLOEXEC, 10);
        const int report = devNull < 0 ? -1 : fcntl(installLog >= 0 ? installLog : devNull, F_DUPFD_CLOEXEC, 10);
        if (held < 0 || report < 0 || dup2(devNull, STDIN_FILENO) < 0 || dup2(report, STDOUT_FILENO) < 0
            || dup2(report, STDERR_FILENO) < 0 || dup2(held, 3) < 0)
            _exit(127);
        closeDescriptorsFrom(4);
        signal(SIGPIPE, SIG_DFL);
        signal(SIGXFSZ, SIG_DFL);
        umask(APT_UMASK);
        char *const arguments[] = {"apt-get", "install", "-y", (char *)package, "-o", "Dpkg::Options::=--force-confdef",
                                   "-o", "Dpkg::Options::=--force-confold", NULL};
        char *const environment[] = {"PATH=/usr/sbin:/usr/bin:/sbin:/bin", "DEBIAN_FRONTEND=noninteractive",
                                     "LC_ALL=C.UTF-8", NULL};
        execve(aptGetPath(), arguments, environment);
        _exit(127);
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR)
            return 0;
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

/* Reads, copies, checks and installs, with root's state in place. */
static int install(const char *packagePath, const char *signaturePath, const char *digest)
{
    unsigned char signature[ZINTRA_INSTALL_SIGNATURE_BYTES];
    const int signatureRead = readSignature(signaturePath, signature);
    if (signatureRead < 0)
        return kHelperCannotRead;
    if (signatureRead == 0)
        return kHelperNotSigned;
    const int package = openAsCaller(packagePath, "package", ZINTRA_INSTALL_HELPER_MAX_BYTES);
    if (package < 0)
        return kHelperCannotRead;

    const char *folderPath = privateFolder();
    /* The copies: only we may enter. */
    const int folder = openOwnFolder(folderPath, 077, "private folder");
    if (folder < 0) {
        close(package);
        return kHelperNoPrivateCopy;
    }
    int status = kHelperNoPrivateCopy;
    const int lock = lockInstalls(folder, &status);
    if (lock < 0) {
        close(package);
        close(folder);
        return status;
    }
    removeLeftovers(folder);

    char copyFolder[PATH_MAX];
    char copy[PATH_MAX];
    int copies = -1;
    if (snprintf(copyFolder, sizeof copyFolder, "%s/" COPY_FOLDER_PREFIX "XXXXXX", folderPath) >= (int)sizeof copyFolder
        || !mkdtemp(copyFolder) || snprintf(copy, sizeof copy, "%s/" COPY_NAME, copyFolder) >= (int)sizeof copy
        || (copies = openat(folder, strrchr(copyFolder, '/') + 1, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC)) < 0
        || flock(copies, LOCK_EX | LOCK_NB) != 0) {
        say("cannot make a private folder for the copy", strerror(errno));
        if (copies >= 0)
            close(copies);
        close(package);
        close(lock);
        close(folder);
        return kHelperNoPrivateCopy;
    }

    const int out = openat(copies, COPY_NAME, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (out >= 0) {
        const int copied = copyAll(package, out) && fsync(out) == 0;
        if (close(out) == 0 && copied) {
            status = checkCopy(copy, digest, signature);
            if (status == kHelperInstalled) {
                status = runAptGet(copy, copies) ? kHelperInstalled : kHelperInstallFailed;
                if (status != kHelperInstalled)
                    say("apt-get did not install the package", NULL);
            }
        }
    } else {
        say("cannot make the copy", strerror(errno));
    }
    close(package);
    unlinkat(copies, COPY_NAME, 0);
    unlinkat(folder, strrchr(copyFolder, '/') + 1, AT_REMOVEDIR);
    close(copies);
    /* Removed while still held: a run waiting for it finds the name gone
     * once it has the lock, and looks again. */
    unlinkat(folder, LOCK_NAME, 0);
    close(lock);
    close(folder);
    return status;
}

int main(int argc, char **argv)
{
    clearTimers();
    if (!standardDescriptors())
        return kHelperInstallFailed;
    if (!clearEnvironment(kKeptVariables, KEPT_COUNT)) {
        say("cannot clear the environment", NULL);
        return kHelperInstallFailed;
    }
    if (argc != 4 || argv[1][0] != '/' || strlen(argv[1]) >= PATH_MAX || argv[2][0] != '/'
        || strlen(argv[2]) >= PATH_MAX || !isDigestHex(argv[3])) {
        say("usage: " ZINTRA_INSTALL_HELPER_NAME
            " <absolute path of the package> <absolute path of its signature> <SHA-256 in lower-case hex>",
            NULL);
        return kHelperBadArguments;
    }
#ifndef ZINTRA_HELPER_TEST_BUILD
    if (geteuid() != 0) {
        say("needs root rights", NULL);
        return kHelperNotRoot;
    }
#endif
    if (chdir("/") != 0) {
        say("cannot work from /", strerror(errno));
        return kHelperInstallFailed;
    }
    defaultSignals();
    if (!ownSession()) {
        say("cannot start a session of its own", strerror(errno));
        return kHelperInstallFailed;
    }
    if (!installLimits())
        return kHelperLimits;
    umask(077);
    openInstallLog(argv[3]);
    defaultScheduling();
    const int status = install(argv[1], argv[2], argv[3]);
    sayf("ends with status %d", status);
    return status;
}
