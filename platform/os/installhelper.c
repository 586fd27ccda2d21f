/* The root side of the self-update, run through pkexec by fixed path:
 *
 *   zintra-install-update <absolute path of the package> <SHA-256 in hex>
 *
 * The package lies in the user's own folder, where any process of that user
 * can replace it while the password prompt is up. So nothing here trusts the
 * path beyond opening it once: the file is read as the calling user (root
 * reads nothing for the user that the user could not read), copied into a
 * fresh folder only root can write, and the copy must have the digest the
 * program computed over the very bytes whose signature it verified. Only
 * then does apt-get install that copy. The exit status tells the outcome
 * (installhelperstatus.h). */
#define _GNU_SOURCE
#include "installhelperstatus.h"

#include <errno.h>
#include <fcntl.h>
#include <grp.h>
#include <limits.h>
#include <pwd.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <openssl/evp.h>

#define DIGEST_HEX_LENGTH 64
#define COPY_NAME "update.deb"
#define BLOCK_BYTES (1 << 16)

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
#else
static const char *aptGetPath(void)
{
    return "/usr/bin/apt-get";
}
static const char *privateFolder(void)
{
    return "/var/cache/zintra";
}
#endif

static void say(const char *text, const char *detail)
{
    fprintf(stderr, "%s: %s%s%s\n", ZINTRA_INSTALL_HELPER_NAME, text, detail ? ": " : "", detail ? detail : "");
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

/* Opens the package with the caller's rights, never through a symlink and
 * without blocking on a FIFO; -1 when it is no regular file. */
static int openAsCaller(const char *path)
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
        say("cannot open the package", strerror(openError));
        return -1;
    }
    struct stat info;
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        say("the package is no regular file", path);
        close(fd);
        return -1;
    }
    if (info.st_size > ZINTRA_INSTALL_HELPER_MAX_BYTES) {
        say("the package is too large", path);
        close(fd);
        return -1;
    }
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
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

/* SHA-256 of the copy, read back from the disk. */
static int digestOf(const char *path, char hex[DIGEST_HEX_LENGTH + 1])
{
    const int fd = open(path, O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return 0;
    EVP_MD_CTX *context = EVP_MD_CTX_new();
    int ok = context && EVP_DigestInit_ex(context, EVP_sha256(), NULL) == 1;
    static char block[BLOCK_BYTES];
    while (ok) {
        const ssize_t got = read(fd, block, sizeof block);
        if (got == 0)
            break;
        if (got < 0 && errno == EINTR)
            continue;
        ok = got > 0 && EVP_DigestUpdate(context, block, (size_t)got) == 1;
    }
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    ok = ok && EVP_DigestFinal_ex(context, digest, &length) == 1 && length * 2 == DIGEST_HEX_LENGTH;
    EVP_MD_CTX_free(context);
    close(fd);
    for (unsigned int i = 0; ok && i < length; ++i)
        snprintf(hex + 2 * i, 3, "%02x", digest[i]);
    return ok;
}

static int runAptGet(const char *package)
{
    const pid_t child = fork();
    if (child < 0) {
        say("cannot start apt-get", strerror(errno));
        return 0;
    }
    if (child == 0) {
        /* Nothing of the caller's environment; no prompt can wait for input. */
        const int devNull = open("/dev/null", O_RDONLY);
        if (devNull >= 0)
            dup2(devNull, STDIN_FILENO);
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
    if (argc != 3 || argv[1][0] != '/' || strlen(argv[1]) >= PATH_MAX || !isDigestHex(argv[2])) {
        say("usage: " ZINTRA_INSTALL_HELPER_NAME " <absolute path of the package> <SHA-256 in lower-case hex>",
            NULL);
        return kHelperBadArguments;
    }
#ifndef ZINTRA_HELPER_TEST_BUILD
    if (geteuid() != 0) {
        say("needs root rights", NULL);
        return kHelperNotRoot;
    }
#endif
    umask(077);

    const int package = openAsCaller(argv[1]);
    if (package < 0)
        return kHelperCannotRead;

    const char *folder = privateFolder();
    char copyFolder[PATH_MAX];
    char copy[PATH_MAX];
    if (!trustPrivateFolder(folder)) {
        close(package);
        return kHelperNoPrivateCopy;
    }
    if (snprintf(copyFolder, sizeof copyFolder, "%s/install-XXXXXX", folder) >= (int)sizeof copyFolder
        || !mkdtemp(copyFolder)
        || snprintf(copy, sizeof copy, "%s/" COPY_NAME, copyFolder) >= (int)sizeof copy) {
        say("cannot make a private folder for the copy", strerror(errno));
        close(package);
        return kHelperNoPrivateCopy;
    }

    int status = kHelperNoPrivateCopy;
    const int out = open(copy, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (out >= 0) {
        const int copied = copyAll(package, out) && fsync(out) == 0;
        if (close(out) == 0 && copied) {
            char digest[DIGEST_HEX_LENGTH + 1] = {0};
            if (!digestOf(copy, digest)) {
                say("cannot read the copy back", NULL);
            } else if (strcmp(digest, argv[2]) != 0) {
                say("the package is not the one that was verified", argv[1]);
                status = kHelperDigestMismatch;
            } else {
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
    return status;
}
