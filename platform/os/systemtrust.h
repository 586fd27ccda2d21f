#pragma once

/* What the self-update trusts, as only root can set it: the release key
 * every update package must be signed with, and certificate authorities
 * for a private mirror. Read by the root helper, which installs only what
 * that key signed, and by the program, which checks the same key before it
 * asks for the password. Both read this one file the same way, so neither
 * can be told something else.
 *
 * The file is honoured only when it, and every folder above it, belongs to
 * root and no one else can write it: a user's own files, environment or
 * folders never name the key. Without it the built-in key stands; a file
 * that is there but refused, or names a key that is not usable, leaves no
 * key at all, so a damaged file never widens trust to the built-in key. */

#include <stddef.h>
#include <sys/types.h>

#ifdef __cplusplus
extern "C" {
#endif

#define ZINTRA_SYSTEM_DEPLOYMENT_FILE "/etc/zintra/deployment.json"
/* Base64 of the raw Ed25519 key built into this build; its private half is
 * not kept with the sources, so a deployment that publishes updates names
 * its release key in the system file. */
#define ZINTRA_BUILT_IN_UPDATE_KEY "piBDUZZIBkNrh0U32wp/KOQLebBN9Mqyjc4ZcU1s8hc="
#define ZINTRA_UPDATE_KEY_BYTES 32
/* Members of the system file; any other member is left alone. */
#define ZINTRA_SYSTEM_KEY_MEMBER "updatePublicKey"
#define ZINTRA_SYSTEM_CA_MEMBER "updateCaFile"
/* Larger system files are refused, not cut. */
#define ZINTRA_SYSTEM_FILE_MAX_BYTES (64 * 1024)
#define ZINTRA_SYSTEM_PATH_MAX 4096
#define ZINTRA_SYSTEM_PROBLEM_MAX 512

enum ZintraSystemTrustStatus {
    kSystemTrustAbsent = 0,  /* no system file: the built-in key stands */
    kSystemTrustRead = 1,    /* read; what it names is in the result */
    kSystemTrustRefused = 2, /* not root's alone, unreadable, too large or not a JSON object */
};

struct ZintraSystemTrust {
    /* The file has an updatePublicKey member, usable or not. */
    int namesPublicKey;
    int hasPublicKey;
    unsigned char publicKey[ZINTRA_UPDATE_KEY_BYTES];
    int hasCaFile;
    char caFile[ZINTRA_SYSTEM_PATH_MAX];
    /* Why the file, or a member of it, was refused; empty otherwise. */
    char problem[ZINTRA_SYSTEM_PROBLEM_MAX];
};

/* Opens `path` read-only when it is a regular file that `owner` owns and no
 * one else may write, in folders that are the same all the way up to `top`
 * ("/" but in test builds). `path` must be absolute, without "." or ".."
 * parts; no symlink is followed. Returns the descriptor, or -1 with errno
 * set (ENOENT when nothing is there) and the reason in `problem`. */
int zintra_open_owned_file(const char *path, const char *top, uid_t owner, char *problem, size_t problemSize);

/* Reads the system file at `path` under the rules above. A member that is
 * not usable (a key that is not base64 of 32 bytes, a CA path that is not
 * absolute) is left out and named in `problem`. */
enum ZintraSystemTrustStatus zintra_read_system_trust(const char *path, const char *top, uid_t owner,
                                                      struct ZintraSystemTrust *trust);

/* Which update key is in force; the one rule for the helper and the
 * program. */
enum ZintraUpdateKeySource {
    kUpdateKeyBuiltIn = 0, /* no system file, or one that names no key */
    kUpdateKeySystem = 1,  /* the key the system file names, in trust->publicKey */
    kUpdateKeyNone = 2,    /* a system file refused, or naming an unusable key: nothing verifies */
};

/* Reads the system file as zintra_read_system_trust does and tells which
 * key stands; `trust->problem` says what is wrong with the file. */
enum ZintraUpdateKeySource zintra_read_update_key(const char *path, const char *top, uid_t owner,
                                                  struct ZintraSystemTrust *trust);

/* Decodes standard, padded base64 of exactly ZINTRA_UPDATE_KEY_BYTES bytes;
 * 0 for anything else. */
int zintra_decode_update_key(const char *base64, unsigned char key[ZINTRA_UPDATE_KEY_BYTES]);

#ifdef __cplusplus
}
#endif
