#pragma once

#include <QObject>
#include <QString>

// Where the program keeps its per-user files. The static getters hold no
// state and may be called from any thread, before anything else exists.
class StoragePath : public QObject
{
    Q_OBJECT
public:
    // The writable application-local data folder, with a trailing "/".
    static QString appDataPath();
    // Work folder of downloads in progress; created when missing.
    static QString storagePath();
    // Hidden folder of the library database; created when missing.
    static QString libraryDbFolder();
    // Full path of the library database file (its folder is created).
    static QString libraryDbFile();
    // The user's Downloads folder, the application name and "/"; creates nothing.
    static QString defaultDownloadPath();
    // Cache name of a cover picture: the snapshot folder (created when
    // missing), the MD5 hex of the address and ".png". The file need not exist.
    static QString snapshotFile(const QString &pictureUrl);

    // The stored interface language code (empty for English; older files may
    // hold a display name, read as its code); empty text when the language
    // file cannot be read.
    static QString readLanguage();
    // With empty text: the stored code, or "en" when the file cannot be read.
    // With a code: stores it (English as an empty file) and returns it, or
    // empty text when the file cannot be written.
    static QString language(const QString &lan);
};
