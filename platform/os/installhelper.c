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
 * its terminal or process group, its resource limits, its umask or its open
 * descriptors. */
#define _GNU_SOURCE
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
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <openssl/evp.h>

#define DIGEST_HEX_LENGTH 64
#define COPY_FOLDER_PREFIX "install-"
#define COPY_NAME "update.deb"
#define BLOCK_BYTES (1 << 16)
#define APT_UMASK 022

/* The test build takes its tool and folder from the test; the shipped one
 * knows only the system's. */
#ifdef ZINTRA_HELPER_TEST_BUILD
static const char *aptGetPath(void)
{
    const char *path = getenv("ZINTRA_TEST_HELPER_APT_GET");
    return path ? path : "/nonexistent/apt-get";
}
static const char *privateFolder(void)
{
    const char *path = getenv("ZINTRA_TEST_HELPER_FOLDER");
    return path ? path : "/nonexistent/zintra";
}
/* The system file under a folder of the test's, owned by whoever runs the
 * test, in place of root's /etc. */
static const char *systemRoot(void)
{
    const char *path = getenv("ZINTRA_TEST_SYSTEM_ROOT");
    return path ? path : "/nonexistent";
}
static uid_t systemOwner(void)
{
    return geteuid();
}
/* A pair the tests hold, so that they can sign what this build has built in. */
static const char kBuiltInKey[] = ZINTRA_TEST_BUILT_IN_UPDATE_KEY;
#else
static const char *aptGetPath(void)
{
    return "/usr/bin/apt-get";
}
static const char *privateFolder(void)
{
    return "/var/cache/zintra";
}
static const char *systemRoot(void)
{
    return "";
}
static uid_t systemOwner(void)
{
    return 0;
}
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
    "ZINTRA_TEST_SYSTEM_ROOT",
#endif
};
#define KEPT_COUNT (sizeof kKeptVariables / sizeof kKeptVariables[0])

static void say(const char *text, const char *detail)
{
    fprintf(stderr, "%s: %s%s%s\n", ZINTRA_INSTALL_HELPER_NAME, text, detail ? ": " : "", detail ? detail : "");
}

static int clearEnvironment(void)
{
    char *kept[KEPT_COUNT];
    int ok = 1;
    for (size_t i = 0; i < KEPT_COUNT; ++i) {
        const char *value = getenv(kKeptVariables[i]);
        kept[i] = value ? strdup(value) : NULL;
        if (value && !kept[i])
            ok = 0;
    }
    if (clearenv() != 0)
        ok = 0;
    for (size_t i = 0; i < KEPT_COUNT; ++i) {
        if (kept[i] && setenv(kKeptVariables[i], kept[i], 1) != 0)
            ok = 0;
        free(kept[i]);
    }
    return ok;
}

/* The caller chose which signals we ignore or block; an ignored SIGCHLD, for
 * one, would lose apt-get's status. */
static void defaultSignals(void)
{
    for (int signalNumber = 1; signalNumber < NSIG; ++signalNumber)
        signal(signalNumber, SIG_DFL);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, NULL);
}

/* Started from a terminal, the caller's Ctrl+C, or any signal sent to its
 * process group, would stop us, apt-get and dpkg halfway through an install.
 * A session of our own has no terminal and is in no one's group. A process
 * group leader cannot start one: then a child goes on in the new session,
 * and this process only waits for it, deaf to what reaches the caller's
 * group, and ends as it ended, for the caller waits for this one. */
static int ownSession(void)
{
    if (setsid() >= 0)
        return 1;
    if (errno != EPERM)
        return 0;
    const pid_t child = fork();
    if (child < 0)
        return 0;
    if (child == 0)
        return setsid() >= 0;
    static const int kGroupSignals[] = {SIGINT, SIGQUIT, SIGHUP, SIGTERM, SIGTSTP, SIGTTIN, SIGTTOU};
    for (size_t i = 0; i < sizeof kGroupSignals / sizeof kGroupSignals[0]; ++i)
        signal(kGroupSignals[i], SIG_IGN);
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR)
            _exit(kHelperInstallFailed);
    }
    if (WIFSIGNALED(status)) {
        signal(WTERMSIG(status), SIG_DFL);
        raise(WTERMSIG(status));
    }
    _exit(WIFEXITED(status) ? WEXITSTATUS(status) : kHelperInstallFailed);
}

/* The caller's resource limits would hold for root's install too: a low
 * file size limit ends the copy, or dpkg halfway through writing the
 * system's files; a time or memory limit ends apt-get or dpkg midway. So
 * the defaults root has, and no core file at all: a dump of root's memory
 * holds what root read, and a caller could have it written where it likes. */
static void rootLimits(void)
{
    static const struct
    {
        int resource;
        rlim_t value;
    } kLimits[] = {
        {RLIMIT_FSIZE, RLIM_INFINITY}, {RLIMIT_CPU, RLIM_INFINITY}, {RLIMIT_AS, RLIM_INFINITY},
        {RLIMIT_DATA, RLIM_INFINITY},  {RLIMIT_CORE, 0},
    };
    for (size_t i = 0; i < sizeof kLimits / sizeof kLimits[0]; ++i) {
        struct rlimit limit = {kLimits[i].value, kLimits[i].value};
        if (setrlimit(kLimits[i].resource, &limit) == 0 || getrlimit(kLimits[i].resource, &limit) != 0)
            continue;
        /* Without the right to raise a hard limit (the test build; root in
         * a container without it) up to the hard limit only. */
        limit.rlim_cur = kLimits[i].value < limit.rlim_max ? kLimits[i].value : limit.rlim_max;
        setrlimit(kLimits[i].resource, &limit);
    }
    /* Where a limit stays, a write past it fails and is reported, and the
     * copy is removed, instead of the signal ending us. */
    signal(SIGXFSZ, SIG_IGN);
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
        fprintf(stderr, "%s: cannot open the %s: %s\n", ZINTRA_INSTALL_HELPER_NAME, what, strerror(openError));
        return -1;
    }
    struct stat info;
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        fprintf(stderr, "%s: the %s is no regular file: %s\n", ZINTRA_INSTALL_HELPER_NAME, what, path);
        close(fd);
        return -1;
    }
    if (info.st_size > maxBytes) {
        fprintf(stderr, "%s: the %s is too large: %s\n", ZINTRA_INSTALL_HELPER_NAME, what, path);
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

/* The folder of the copies: ours, a real folder, writable by us alone. */
static int trustPrivateFolder(const char *folder)
{
    if (mkdir(folder, 0700) != 0 && errno != EEXIST) {
        say("cannot make the private folder", strerror(errno));
        return 0;
    }
    struct stat info;
    if (lstat(folder, &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != geteuid()) {
        say("the private folder is not ours", folder);
        return 0;
    }
    if ((info.st_mode & 077) != 0 && chmod(folder, 0700) != 0) {
        say("cannot close the private folder", strerror(errno));
        return 0;
    }
    return 1;
}

/* Held for the whole run: a helper started meanwhile waits here rather
 * than take our copy for one left behind. */
static int lockPrivateFolder(const char *folder)
{
    const int fd = open(folder, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    struct stat info;
    if (fd < 0 || fstat(fd, &info) != 0 || info.st_uid != geteuid() || (info.st_mode & 077) != 0) {
        say("the private folder is not ours", folder);
        if (fd >= 0)
            close(fd);
        return -1;
    }
    while (flock(fd, LOCK_EX) != 0) {
        if (errno != EINTR) {
            say("cannot lock the private folder", strerror(errno));
            close(fd);
            return -1;
        }
    }
    return fd;
}

/* Copies of a run that ended before it could remove them (a power cut, a
 * kill); with the folder locked, none of them is in use. */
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
        DIR *inside = copies >= 0 ? fdopendir(copies) : NULL;
        if (inside) {
            const struct dirent *file;
            while ((file = readdir(inside)) != NULL) {
                if (strcmp(file->d_name, ".") != 0 && strcmp(file->d_name, "..") != 0)
                    unlinkat(copies, file->d_name, 0);
            }
            closedir(inside);
        } else if (copies >= 0) {
            close(copies);
        }
        if (unlinkat(folder, entry->d_name, AT_REMOVEDIR) != 0)
            say("cannot remove an earlier copy", entry->d_name);
    }
    closedir(entries);
}

/* Whatever the caller left open, up to the highest number it could have. */
static void closeStrayDescriptors(void)
{
    if (close_range(3, ~0U, 0) == 0)
        return;
    struct rlimit limit;
    const rlim_t kMostTried = 1 << 16;
    const rlim_t highest = getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_max < kMostTried ? limit.rlim_max
                                                                                                  : kMostTried;
    for (rlim_t fd = 3; fd < highest; ++fd)
        close((int)fd);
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

static int runAptGet(const char *package)
{
    const pid_t child = fork();
    if (child < 0) {
        say("cannot start apt-get", strerror(errno));
        return 0;
    }
    if (child == 0) {
        /* Nothing of the caller's environment; no prompt can wait for input;
         * the files it installs get the modes the package means, not the
         * ones our copies get. */
        const int devNull = open("/dev/null", O_RDONLY | O_CLOEXEC);
        if (devNull < 0 || dup2(devNull, STDIN_FILENO) < 0)
            _exit(127);
        closeStrayDescriptors();
        signal(SIGXFSZ, SIG_DFL);
        umask(APT_UMASK);
        char *const arguments[] = {"apt-get", "install", "-y", (char *)package, NULL};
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

int main(int argc, char **argv)
{
    if (!clearEnvironment()) {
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
    defaultSignals();
    if (!ownSession()) {
        say("cannot start a session of its own", strerror(errno));
        return kHelperInstallFailed;
    }
    rootLimits();
    umask(077);

    unsigned char signature[ZINTRA_INSTALL_SIGNATURE_BYTES];
    const int signatureRead = readSignature(argv[2], signature);
    if (signatureRead < 0)
        return kHelperCannotRead;
    if (signatureRead == 0)
        return kHelperNotSigned;
    const int package = openAsCaller(argv[1], "package", ZINTRA_INSTALL_HELPER_MAX_BYTES);
    if (package < 0)
        return kHelperCannotRead;

    const char *folder = privateFolder();
    char copyFolder[PATH_MAX];
    char copy[PATH_MAX];
    const int lock = trustPrivateFolder(folder) ? lockPrivateFolder(folder) : -1;
    if (lock < 0) {
        close(package);
        return kHelperNoPrivateCopy;
    }
    removeLeftovers(lock);
    if (snprintf(copyFolder, sizeof copyFolder, "%s/" COPY_FOLDER_PREFIX "XXXXXX", folder) >= (int)sizeof copyFolder
        || !mkdtemp(copyFolder)
        || snprintf(copy, sizeof copy, "%s/" COPY_NAME, copyFolder) >= (int)sizeof copy) {
        say("cannot make a private folder for the copy", strerror(errno));
        close(package);
        close(lock);
        return kHelperNoPrivateCopy;
    }

    int status = kHelperNoPrivateCopy;
    const int out = open(copy, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (out >= 0) {
        const int copied = copyAll(package, out) && fsync(out) == 0;
        if (close(out) == 0 && copied) {
            status = checkCopy(copy, argv[3], signature);
            if (status == kHelperInstalled) {
                status = runAptGet(copy) ? kHelperInstalled : kHelperInstallFailed;
                if (status != kHelperInstalled)
                    say("apt-get did not install the package", NULL);
            }
        }
    } else {
        say("cannot make the copy", strerror(errno));
    }
    close(package);
    unlink(copy);
    rmdir(copyFolder);
    close(lock);
    return status;
}
