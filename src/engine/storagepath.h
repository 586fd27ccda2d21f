#pragma once

#include <QMutex>
#include <QObject>
#include <QString>

// Where the program keeps its per-user files and where it saves downloads.
// The static getters hold no state and may be called from any thread, before
// anything else exists. The instance holds the current save location; it is
// read from the download manager's threads while the GUI thread changes it,
// so the pair (id, folder) is kept under one lock.
class StoragePath : public QObject
{
    Q_OBJECT
public:
    static StoragePath *instance();

    // The writable application-local data folder, with a trailing "/".
    static QString appDataPath();
    // Folder of per-user state files; created when missing.
    static QString storagePath();
    // Hidden folder of the library database; created when missing.
    static QString libraryDbFolder();
    // Full path of the library database file (its folder is created).
    static QString libraryDbFile();
    // Hidden work folder of downloads in progress; created when missing.
    static QString downloadingPath();
    // Cache name of a cover picture: the snapshot folder (created when
    // missing), the MD5 hex of the address and ".png". The file need not exist.
    static QString snapshotFile(const QString &pictureUrl);
    static QString webCookiesFile();
    static QString historyFile();
    // Created when missing.
    static QString logsPath();
    // Player state file; the storage folder is created.
    static QString currentMusicFile();
    static QString playerUrl();
    // The user's Downloads folder, the application name and "/"; creates nothing.
    static QString defaultDownloadPath();
    // Settings file of the older sibling product; not tested for existence.
    static QString legacyPackageFile();

    // The stored interface language code (empty for English; older files may
    // hold a display name, read as its code); empty text when the language
    // file cannot be read.
    static QString readLanguage();
    // With empty text: the stored code, or "en" when the file cannot be read.
    // With a code: stores it (English as an empty file) and returns it, or
    // empty text when the file cannot be written.
    static QString language(const QString &lan);

    // True for an existing directory the program may write into.
    static bool isUsableFolder(const QString &path);

    // Adds a location row; the current location stays.
    int addLocation(const QString &path);
    // Makes the folder (either separator, with or without a trailing one) the
    // current location, announcing it at once through sGlobalLocationChange
    // and 500 ms later through sUseLocation. Returns its id.
    int setGlobalLocation(QString path);
    // Makes (id, path) current without normalising path and creates its
    // sub-folders.
    void applyLocation(int id, const QString &path);
    // Current id for empty text, else the id of the row holding the path (-1).
    int locationId(const QString &path);
    // The folder of a location row with a trailing "/", else the current one.
    QString locationPath(int id);
    // The current save folder; when it cannot be used the storage folder
    // becomes current (stored and always announced).
    QString globalLocation(bool announce);
    // As globalLocation, without creating the folder; the fallback is the
    // default download folder.
    QString saveLocation(bool announce);
    // Native folder paths without a trailing separator; created when missing.
    QString globalLocationDir();
    QString saveLocationDir();
    QString musicLocationDir();
    QString videoLocationDir();
    QString subtitleLocationDir();
    // Type 1 music, 2 video, 4 subtitles, else the location itself.
    void openLocationFolder(int type);

    QString photoLocation() const;
    void setPhotoLocation(const QString &path);

    // Test seam: delay of the sUseLocation announcement (500 ms).
    void setAnnounceDelayMs(int ms) { m_announceDelayMs = ms; }

signals:
    void sUseLocation(int locationId, QString location);
    void sGlobalLocationChange(QString location);

private:
    StoragePath();

    QString currentLocation(int *id = nullptr) const;
    // Falls back to `folder`: stores it as the current location and
    // announces it.
    QString fallBackTo(const QString &folder);
    QString nativeDir(const QString &folder);

    mutable QMutex m_mutex;
    int m_locationId = -1;
    QString m_location;
    QString m_photoLocation;
    int m_announceDelayMs = 500;
};
