#pragma once

/* The root helper that installs a verified update package, shared by the
 * helper (C) and the program that runs it through pkexec (C++).
 *
 *   zintra-install-update <package> <its detached signature> <SHA-256, 64 lower-case hex digits>
 *
 * (both paths absolute). It installs only a package that the update key root
 * trusts signed (systemtrust.h).
 *
 * Its exit status says how it ended; pkexec itself ends with 126 (the prompt
 * was dismissed) or 127 (not authorised, or pkexec failed), so the helper
 * uses neither. */

/* Installed beside the program, root-owned: the one file pkexec runs for the
 * self-update (its polkit action names it). */
#define ZINTRA_INSTALL_HELPER_NAME "zintra-install-update"

/* Largest package the helper copies, as the update channel's own bound. */
#define ZINTRA_INSTALL_HELPER_MAX_BYTES (512LL * 1024 * 1024)
/* A detached Ed25519 signature: the raw 64 bytes, and nothing else. */
#define ZINTRA_INSTALL_SIGNATURE_BYTES 64

enum ZintraInstallHelperStatus {
    kHelperInstalled = 0,      /* apt-get installed the checked copy */
    kHelperNotRoot = 1,        /* not run with root rights */
    kHelperBadArguments = 2,   /* not exactly two absolute paths and a digest */
    kHelperCannotRead = 3,     /* a file that is no regular file the caller may read, a symlink, or too large */
    kHelperDigestMismatch = 4, /* the copy is not the file the program verified */
    kHelperInstallFailed = 5,  /* apt-get failed on the copy */
    kHelperNoPrivateCopy = 6,  /* the root-only folder or the copy could not be made */
    kHelperNotSigned = 7,      /* the update key root trusts did not sign the copy */
    kHelperBusy = 8,           /* another install held the lock past the wait */
    kHelperLimits = 9,         /* a resource limit the caller set cannot be lifted */
};
