#pragma once

#include <QByteArray>
#include <QSqlDatabase>
#include <QString>

// Password of the library file's connections. Built in so that existing
// files keep opening; a settings store may supply another one later.
inline constexpr char kDefaultLibraryDbPassword[] = "qwrt5836";
QString libraryDbPassword();

// Key of the stored download addresses (read through here only). The
// settings store hands in the configured key when it starts; until then the
// built-in one applies, which is also the setting's default.
QByteArray storedUrlKey();
void setStoredUrlKey(const QByteArray &key);
// Enciphered form written into `library.downloadUrl`; empty stays empty.
QString encryptStoredUrl(const QString &url);
// The address held by a stored value: plain "http..." text as it is, else
// the deciphered text when it starts with "http" (hashed key first, then the
// key as given), else empty text.
QString decodeStoredUrl(const QString &stored);

// How long a statement waits for another writer's lock before it fails.
// Connections opened later, and the database's own connections at their
// next statement, take a new value; tests shorten it.
inline constexpr int kLibraryBusyTimeoutMs = 10000;
int libraryBusyTimeoutMs();
void setLibraryBusyTimeoutMs(int ms);

// The library file holds account e-mail addresses and download history: it
// is readable by its owner only. Makes its folder 0700 and the file (created
// empty when missing) and SQLite's side files 0600, also when an older run
// left them open to others; the contents are not touched. False (with a
// warning) when a mode could not be set.
bool restrictLibraryFileToOwner(const QString &path);

// Statements every library connection runs once it is open. In WAL mode a
// commit at synchronous NORMAL skips the wait for the disk: a power cut may
// take back the last commits, never corrupt the file; a crash of the
// program alone loses nothing.
inline constexpr const char *kLibraryConnectionPragmas[] = {
    "PRAGMA journal_mode=WAL",
    "PRAGMA synchronous=NORMAL",
};

// Registers and opens a connection to the library file under `name`, with
// the statements and the busy wait above; it belongs to the calling thread.
// The handle is returned even when the open failed (the error is logged).
QSqlDatabase openLibraryConnection(const QString &name, const QString &path);
