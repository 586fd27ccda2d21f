/*
 * Reads a small JSON trust file that names an update key and a CA file path, refusing it unless
 * every folder from the file up to a given top, and the file itself, belong to one owner and can
 * be written by nobody else. zintra_open_owned_file checks that chain, zintra_read_system_trust
 * reads a bounded number of bytes and hands them to a strict JSON reader, and
 * zintra_read_update_key turns the outcome into a choice of key. Faults are kept as text in the
 * trust structure, which is zeroed on entry and has its key and CA flags cleared whenever the file
 * is refused.
 */
#define _GNU_SOURCE
#include "systemtrust.h"

#include <errno.h>
#include <fcntl.h>
#include <stdarg.h>
#include <stdio.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

/* Deepest nesting skipValue follows, which bounds its recursion on hostile input. */
#define MAX_DEPTH 32
/* A member name longer than this, less its NUL, cannot match either trust name and is only
   skipped. */
#define NAME_MAX_BYTES 64
/* Ample room for the 44 characters of a base64 key; a longer text does not fit and is noted as
   unusable. */
#define KEY_TEXT_MAX_BYTES 128

/* Overwrites the buffer with the formatted text, truncated to size; a null buffer or zero size is
   ignored, so callers may pass none. */
static void note(char *problem, size_t size, const char *format, ...)
{
    if (!problem || size == 0)
        return;
    va_list arguments;
    va_start(arguments, format);
    vsnprintf(problem, size, format, arguments);
    va_end(arguments);
}

/* Adds to what was noted already: a file may have more than one fault. */
static void addNote(char *problem, size_t size, const char *format, ...)
{
    /* Needs a NUL-terminated text already in problem. When fewer than three bytes are left nothing
       is added; otherwise "; " separates the new text from the old, and an empty buffer takes the
       text alone. */
    const size_t used = strlen(problem);
    if (used + 2 >= size)
        return;
    if (used) {
        memcpy(problem + used, "; ", 3);
        problem += used + 2;
        size -= used + 2;
    }
    va_list arguments;
    va_start(arguments, format);
    vsnprintf(problem, size, format, arguments);
    va_end(arguments);
}

/* Nobody but the owner may change what stands here. */
static int ownedAlone(const struct stat *info, uid_t owner)
{
    /* Group or other write bits would let someone else rename or replace what the folder holds;
       the owner must match exactly. */
    return info->st_uid == owner && (info->st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

/* Refuses empty components, "." and "..", so "/a//b", "/a/./b", "/a/" and "/" itself fail while
   "/a/b" passes; the folder walk relies on this to climb one real folder per step. */
static int isPlainAbsolute(const char *path)
{
    if (path[0] != '/')
        return 0;
    for (const char *part = path + 1;;) {
        const char *slash = strchr(part, '/');
        const size_t length = slash ? (size_t)(slash - part) : strlen(part);
        if (length == 0 || (length == 1 && part[0] == '.') || (length == 2 && part[0] == '.' && part[1] == '.'))
            return 0;
        if (!slash)
            return 1;
        part = slash + 1;
    }
}

int zintra_open_owned_file(const char *path, const char *top, uid_t owner, char *problem, size_t problemSize)
{
    /* Cleared first, so a caller sees an empty problem on success. */
    note(problem, problemSize, "%s", "");
    char folder[ZINTRA_SYSTEM_PATH_MAX];
    if (!path || !top || !isPlainAbsolute(path) || strlen(path) >= sizeof folder) {
        note(problem, problemSize, "not a plain absolute path: %s", path ? path : "");
        errno = EINVAL;
        return -1;
    }
    /* The folders first, from the file's own up to the top: once they are
     * the owner's alone, nobody else can swap what lies in them. */
    strcpy(folder, path);
    /* Each pass cuts the last component: for "/etc/x/trust.json" with top "/etc" it checks
       "/etc/x", then "/etc", and stops there. A top that is no ancestor of path is never matched,
       so the walk goes on up to "/". */
    for (;;) {
        char *slash = strrchr(folder, '/');
        if (slash == folder)
            folder[1] = '\0';
        else
            *slash = '\0';
        struct stat info;
        /* lstat sees a symlinked folder as a link, which then fails the folder test instead of
           being followed. */
        if (lstat(folder, &info) != 0) {
            /* Saved because formatting the note may change errno before the caller reads it. */
            const int error = errno;
            note(problem, problemSize, "cannot look at %s: %s", folder, strerror(error));
            errno = error;
            return -1;
        }
        if (!S_ISDIR(info.st_mode) || !ownedAlone(&info, owner)) {
            note(problem, problemSize, "%s is not a folder that only its owner %ld can write", folder, (long)owner);
            errno = EPERM;
            return -1;
        }
        if (strcmp(folder, top) == 0 || strcmp(folder, "/") == 0)
            break;
    }
    /* O_NOFOLLOW refuses a symlink as the last component, and O_NONBLOCK keeps open from hanging
       on a FIFO before fstat can show it is no regular file. Ownership is then checked on the open
       descriptor, so the file checked is the one read. */
    const int fd = open(path, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        note(problem, problemSize, "cannot open %s: %s", path, strerror(error));
        errno = error;
        return -1;
    }
    struct stat info;
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || !ownedAlone(&info, owner)) {
        note(problem, problemSize, "%s is not a file that only its owner %ld can write", path, (long)owner);
        close(fd);
        errno = EPERM;
        return -1;
    }
    /* Blocking again for the reads that follow. */
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

static int base64Value(char c)
{
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    return -1;
}

int zintra_decode_update_key(const char *base64, unsigned char key[ZINTRA_UPDATE_KEY_BYTES])
{
    /* 32 bytes: ten full groups and one of two bytes, "xxx=". */
    const size_t kText = (ZINTRA_UPDATE_KEY_BYTES + 2) / 3 * 4;
    if (!base64 || strlen(base64) != kText || base64[kText - 1] != '=')
        return 0;
    unsigned char out[ZINTRA_UPDATE_KEY_BYTES + 2];
    size_t written = 0;
    for (size_t at = 0; at < kText; at += 4) {
        unsigned long group = 0;
        for (size_t i = 0; i < 4; ++i) {
            /* The final '=' counts as six zero bits; any other character outside the alphabet, a
               second '=' included, refuses the key. */
            const int value = at + i == kText - 1 ? 0 : base64Value(base64[at + i]);
            if (value < 0)
                return 0;
            group = (group << 6) | (unsigned long)value;
        }
        out[written++] = (unsigned char)(group >> 16);
        out[written++] = (unsigned char)(group >> 8);
        out[written++] = (unsigned char)group;
    }
    /* Eleven groups give 33 bytes; the last one comes only from the padding and is dropped. */
    memcpy(key, out, ZINTRA_UPDATE_KEY_BYTES);
    return 1;
}

/* A strict JSON reader, just enough to find two string members of the top
 * object; anything that is not JSON refuses the whole file. */
struct Reader
{
    /* at is the next unread byte and end one past the last; every reader compares the two, so the
       text needs no NUL. */
    const char *at;
    const char *end;
};

static void skipSpace(struct Reader *r)
{
    while (r->at < r->end && (*r->at == ' ' || *r->at == '\t' || *r->at == '\n' || *r->at == '\r'))
        ++r->at;
}

/* Skips whitespace, then consumes c only when it comes next; on a mismatch the reader stays after
   the whitespace. */
static int take(struct Reader *r, char c)
{
    skipSpace(r);
    if (r->at < r->end && *r->at == c) {
        ++r->at;
        return 1;
    }
    return 0;
}

static int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

static int readHex4(struct Reader *r, unsigned long *value)
{
    /* Needs four bytes left; a non-hex digit fails the string, and with it the whole file. */
    if (r->end - r->at < 4)
        return 0;
    *value = 0;
    for (int i = 0; i < 4; ++i) {
        const int digit = hexValue(*r->at++);
        if (digit < 0)
            return 0;
        *value = (*value << 4) | (unsigned long)digit;
    }
    return 1;
}

/* Appends one code point as UTF-8; `*fits` drops to 0 once `out` is full or
 * the text holds a NUL, which no name or path of ours has. */
static void put(char *out, size_t size, size_t *length, int *fits, unsigned long code)
{
    /* Encodes the code point as one to four UTF-8 bytes by range: U+00E9 gives C3 A9, U+1F600
       gives F0 9F 98 80. */
    unsigned char bytes[4];
    size_t count;
    if (code < 0x80) {
        bytes[0] = (unsigned char)code;
        count = 1;
    } else if (code < 0x800) {
        bytes[0] = (unsigned char)(0xC0 | (code >> 6));
        bytes[1] = (unsigned char)(0x80 | (code & 0x3F));
        count = 2;
    } else if (code < 0x10000) {
        bytes[0] = (unsigned char)(0xE0 | (code >> 12));
        bytes[1] = (unsigned char)(0x80 | ((code >> 6) & 0x3F));
        bytes[2] = (unsigned char)(0x80 | (code & 0x3F));
        count = 3;
    } else {
        bytes[0] = (unsigned char)(0xF0 | (code >> 18));
        bytes[1] = (unsigned char)(0x80 | ((code >> 12) & 0x3F));
        bytes[2] = (unsigned char)(0x80 | ((code >> 6) & 0x3F));
        bytes[3] = (unsigned char)(0x80 | (code & 0x3F));
        count = 4;
    }
    /* The bytes must leave room for the terminating NUL; when they do not, nothing is written and
       fits stays 0 for the rest of the string. */
    if (code == 0 || !out || *length + count >= size) {
        *fits = 0;
        return;
    }
    memcpy(out + *length, bytes, count);
    *length += count;
    out[*length] = '\0';
}

/* A string, decoded into `out` when it fits (`*fits`); 0 when it is not a
 * well-formed JSON string. */
static int readString(struct Reader *r, char *out, size_t size, int *fits)
{
    size_t length = 0;
    *fits = out != NULL && size > 0;
    if (*fits)
        out[0] = '\0';
    if (!take(r, '"'))
        return 0;
    while (r->at < r->end) {
        const unsigned char c = (unsigned char)*r->at++;
        if (c == '"')
            return 1;
        /* Raw control characters are not allowed inside a JSON string. */
        if (c < 0x20)
            return 0;
        if (c != '\\') {
            /* UTF-8 passes through byte by byte. */
            if (*fits && length + 1 < size) {
                out[length++] = (char)c;
                out[length] = '\0';
            } else {
                *fits = 0;
            }
            continue;
        }
        if (r->at >= r->end)
            return 0;
        const char escape = *r->at++;
        unsigned long code = 0;
        switch (escape) {
        case '"': code = '"'; break;
        case '\\': code = '\\'; break;
        case '/': code = '/'; break;
        case 'b': code = '\b'; break;
        case 'f': code = '\f'; break;
        case 'n': code = '\n'; break;
        case 'r': code = '\r'; break;
        case 't': code = '\t'; break;
        case 'u': {
            if (!readHex4(r, &code))
                return 0;
            if (code >= 0xD800 && code <= 0xDBFF) {
                unsigned long low = 0;
                if (r->end - r->at < 2 || r->at[0] != '\\' || r->at[1] != 'u')
                    return 0;
                r->at += 2;
                if (!readHex4(r, &low) || low < 0xDC00 || low > 0xDFFF)
                    return 0;
                code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
            } else if (code >= 0xDC00 && code <= 0xDFFF) {
                return 0;
            }
            break;
        }
        default:
            return 0;
        }
        if (*fits)
            put(out, size, &length, fits, code);
    }
    return 0;
}

/* Follows the JSON number form: digits are required after '.' and after the exponent. "01" reads
   as 0 and leaves "1", on which the caller's next take fails, so the file is refused. */
static int readNumber(struct Reader *r)
{
    skipSpace(r);
    const char *start = r->at;
    if (r->at < r->end && *r->at == '-')
        ++r->at;
    if (r->at < r->end && *r->at == '0') {
        ++r->at;
    } else {
        if (r->at >= r->end || *r->at < '1' || *r->at > '9')
            return 0;
        while (r->at < r->end && *r->at >= '0' && *r->at <= '9')
            ++r->at;
    }
    if (r->at < r->end && *r->at == '.') {
        ++r->at;
        if (r->at >= r->end || *r->at < '0' || *r->at > '9')
            return 0;
        while (r->at < r->end && *r->at >= '0' && *r->at <= '9')
            ++r->at;
    }
    if (r->at < r->end && (*r->at == 'e' || *r->at == 'E')) {
        ++r->at;
        if (r->at < r->end && (*r->at == '+' || *r->at == '-'))
            ++r->at;
        if (r->at >= r->end || *r->at < '0' || *r->at > '9')
            return 0;
        while (r->at < r->end && *r->at >= '0' && *r->at <= '9')
            ++r->at;
    }
    return r->at > start;
}

static int readWord(struct Reader *r, const char *word)
{
    skipSpace(r);
    const size_t length = strlen(word);
    /* Matches the word's bytes only; "nullx" passes here and fails on the caller's next expected
       character. */
    if ((size_t)(r->end - r->at) < length || memcmp(r->at, word, length) != 0)
        return 0;
    r->at += length;
    return 1;
}

static int skipValue(struct Reader *r, int depth)
{
    int fits;
    /* Each container adds one level, so a value reached deeper than MAX_DEPTH is refused instead
       of recursing further. */
    if (depth > MAX_DEPTH)
        return 0;
    skipSpace(r);
    if (r->at >= r->end)
        return 0;
    /* The first byte picks the kind; anything else is tried as a number, which refuses it unless
       it starts with '-' or a digit. */
    switch (*r->at) {
    case '"':
        return readString(r, NULL, 0, &fits);
    case '{':
        ++r->at;
        if (take(r, '}'))
            return 1;
        do {
            if (!readString(r, NULL, 0, &fits) || !take(r, ':') || !skipValue(r, depth + 1))
                return 0;
        } while (take(r, ','));
        return take(r, '}');
    case '[':
        ++r->at;
        if (take(r, ']'))
            return 1;
        do {
            if (!skipValue(r, depth + 1))
                return 0;
        } while (take(r, ','));
        return take(r, ']');
    case 't':
        return readWord(r, "true");
    case 'f':
        return readWord(r, "false");
    case 'n':
        return readWord(r, "null");
    default:
        return readNumber(r);
    }
}

/* A trust member's value: a string that fits, or 0 with the problem noted. */
static int readMember(struct Reader *r, const char *name, char *value, size_t size, int *usable, char *problem)
{
    /* A string that fits makes the member usable; any other JSON value, or a string too long or
       holding a NUL, is accepted as JSON but left unusable with a note, so the rest of the file is
       still read. */
    int fits = 0;
    skipSpace(r);
    if (r->at < r->end && *r->at == '"') {
        if (!readString(r, value, size, &fits))
            return 0;
    } else if (!skipValue(r, 1)) {
        return 0;
    }
    *usable = fits;
    if (!fits)
        addNote(problem, ZINTRA_SYSTEM_PROBLEM_MAX, "%s is not a usable text", name);
    return 1;
}

/* Refuses the whole file; what a member said before no longer matters. */
static enum ZintraSystemTrustStatus notJson(const char *path, struct ZintraSystemTrust *trust)
{
    note(trust->problem, sizeof trust->problem, "%s is not a JSON object", path);
    return kSystemTrustRefused;
}

static enum ZintraSystemTrustStatus parse(const char *path, const char *text, size_t length,
                                          struct ZintraSystemTrust *trust)
{
    struct Reader r = {text, text + length};
    char keyText[KEY_TEXT_MAX_BYTES];
    int keySeen = 0;
    int caSeen = 0;
    int keyUsable = 0;
    /* The text must be one object; an empty {} is read with nothing set. */
    if (!take(&r, '{'))
        return notJson(path, trust);
    if (!take(&r, '}')) {
        do {
            char name[NAME_MAX_BYTES];
            int nameFits = 0;
            if (!readString(&r, name, sizeof name, &nameFits) || !take(&r, ':'))
                return notJson(path, trust);
            /* A name that did not fit matches neither trust name and is skipped like any unknown
               member. */
            const int isKey = nameFits && strcmp(name, ZINTRA_SYSTEM_KEY_MEMBER) == 0;
            const int isCa = nameFits && strcmp(name, ZINTRA_SYSTEM_CA_MEMBER) == 0;
            /* Two values for one trust member leave no telling which holds. */
            if ((isKey && keySeen++) || (isCa && caSeen++)) {
                note(trust->problem, sizeof trust->problem, "%s is named twice", name);
                return kSystemTrustRefused;
            }
            int ok;
            /* Set once the key member appears, whatever its value, so an unusable key still counts
               as named and later selects no key rather than the built-in one. */
            trust->namesPublicKey |= isKey;
            if (isKey)
                ok = readMember(&r, name, keyText, sizeof keyText, &keyUsable, trust->problem);
            else if (isCa)
                ok = readMember(&r, name, trust->caFile, sizeof trust->caFile, &trust->hasCaFile, trust->problem);
            else
                ok = skipValue(&r, 1);
            if (!ok)
                return notJson(path, trust);
        } while (take(&r, ','));
        if (!take(&r, '}'))
            return notJson(path, trust);
    }
    /* Only whitespace may follow the closing brace; any trailing byte refuses the file. */
    skipSpace(&r);
    if (r.at != r.end)
        return notJson(path, trust);
    /* The key is decoded only after the whole text has passed as JSON. */
    if (keyUsable) {
        trust->hasPublicKey = zintra_decode_update_key(keyText, trust->publicKey);
        if (!trust->hasPublicKey)
            addNote(trust->problem, sizeof trust->problem, "%s is not base64 of %d bytes", ZINTRA_SYSTEM_KEY_MEMBER,
                    ZINTRA_UPDATE_KEY_BYTES);
    }
    /* A relative CA path is noted and dropped, while the file still counts as read. */
    if (trust->hasCaFile && trust->caFile[0] != '/') {
        addNote(trust->problem, sizeof trust->problem, "%s is not an absolute path", ZINTRA_SYSTEM_CA_MEMBER);
        trust->hasCaFile = 0;
    }
    /* Clears whatever a string too long for caFile left there in part. */
    if (!trust->hasCaFile)
        trust->caFile[0] = '\0';
    /* Faults noted in single members still give kSystemTrustRead; callers go by the flags. */
    return kSystemTrustRead;
}

enum ZintraSystemTrustStatus zintra_read_system_trust(const char *path, const char *top, uid_t owner,
                                                      struct ZintraSystemTrust *trust)
{
    /* Zeroed first, so every flag starts false and problem empty on every return path. */
    memset(trust, 0, sizeof *trust);
    const int fd = zintra_open_owned_file(path, top, owner, trust->problem, sizeof trust->problem);
    if (fd < 0) {
        const int error = errno;
        /* Only a permission failure gets this longer explanation, which replaces the open's note;
           it still refuses the file below. */
        if (error == EACCES) {
            /* Root's helper reads it all the same; the program, run by a
             * user, would then hold no key. */
            note(trust->problem, sizeof trust->problem,
                 "%s cannot be read: %s; it should be mode 0644 in folders of mode 0755, as the key is public, "
                 "and writable by root alone",
                 path, strerror(EACCES));
        }
        /* ENOENT from a folder's lstat or from the open means there is no file; any other failure
           refuses it. */
        if (error != ENOENT)
            return kSystemTrustRefused;
        /* Nothing there is the usual case, not a problem. */
        trust->problem[0] = '\0';
        return kSystemTrustAbsent;
    }
    /* One byte more than the limit is read, so a file of exactly the limit can be told from a
       larger one. */
    char text[ZINTRA_SYSTEM_FILE_MAX_BYTES + 1];
    size_t length = 0;
    for (;;) {
        /* A short read goes on until end of file or a full buffer; EINTR is retried. */
        const ssize_t got = read(fd, text + length, sizeof text - length);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            note(trust->problem, sizeof trust->problem, "cannot read %s: %s", path, strerror(errno));
            close(fd);
            return kSystemTrustRefused;
        }
        length += (size_t)got;
        if (got == 0 || length == sizeof text)
            break;
    }
    close(fd);
    if (length > ZINTRA_SYSTEM_FILE_MAX_BYTES) {
        note(trust->problem, sizeof trust->problem, "%s is larger than %d bytes", path, ZINTRA_SYSTEM_FILE_MAX_BYTES);
        return kSystemTrustRefused;
    }
    const enum ZintraSystemTrustStatus status = parse(path, text, length, trust);
    /* A refusal after some members were read may have set a CA path; both flags and the path are
       cleared so a refused file yields neither. */
    if (status == kSystemTrustRefused) {
        trust->hasPublicKey = 0;
        trust->hasCaFile = 0;
        trust->caFile[0] = '\0';
    }
    return status;
}

enum ZintraUpdateKeySource zintra_read_update_key(const char *path, const char *top, uid_t owner,
                                                  struct ZintraSystemTrust *trust)
{
    /* Absent, or read without naming a key: the built-in key. Naming a key: that key when it
       decoded, and no key when it did not. */
    switch (zintra_read_system_trust(path, top, owner, trust)) {
    case kSystemTrustAbsent:
        return kUpdateKeyBuiltIn;
    case kSystemTrustRead:
        if (!trust->namesPublicKey)
            return kUpdateKeyBuiltIn;
        return trust->hasPublicKey ? kUpdateKeySystem : kUpdateKeyNone;
    case kSystemTrustRefused:
        break;
    }
    /* The administrator meant something the file no longer says clearly;
     * the built-in key is not what they meant either. */
    return kUpdateKeyNone;
}
