#pragma once

// Library rows and play-queue entries for the player tests, written into the
// real library database of the test's private home.

#include "data/database.h"
#include "data/librarytestutil.h"
#include "data/playlist.h"
#include "engine/storagepath.h"

#include <QDataStream>
#include <QDir>
#include <QFile>

namespace playertest {

// A library folder with music rows in it.
class Library
{
public:
    Library()
    {
        m_folder = QDir::homePath() + QStringLiteral("/music-library/");
        QDir().mkpath(m_folder);
        m_locationId = StoragePath::instance()->addLocation(m_folder);
    }

    QString folder() const { return m_folder; }
    QString path(const QString &fileName) const { return m_folder + fileName; }

    // A finished music row; returns its file id.
    int addTrack(const QString &title, const QString &fileName, const QString &duration = QStringLiteral("00:01"),
                 const QString &snapshot = QString())
    {
        const int fileId = ++m_lastFileId;
        librarytest::Peek(StoragePath::libraryDbFile())
            .exec(QStringLiteral("INSERT INTO library(insert_time, title, medialocation, state, locationId, "
                                 "relativepath, duration, snapshot) VALUES(?, ?, 1, 3, ?, ?, ?, ?)"),
                  {fileId, title, m_locationId, fileName, duration, snapshot.isNull() ? QStringLiteral("") : snapshot});
        return fileId;
    }
    // Adds a track and puts it in the default play queue.
    int queueTrack(const QString &title, const QString &fileName, const QString &duration = QStringLiteral("00:01"))
    {
        const int fileId = addTrack(title, fileName, duration);
        Playlist::instance()->addMusic(fileId, 1);
        return fileId;
    }
    int fileState(int fileId) const
    {
        return librarytest::Peek(StoragePath::libraryDbFile())
            .value(QStringLiteral("SELECT state FROM library WHERE insert_time = ?"), {fileId})
            .toInt();
    }
    // Empties the play queue and the library between cases.
    static void reset()
    {
        librarytest::Peek peek(StoragePath::libraryDbFile());
        peek.exec(QStringLiteral("DELETE FROM playlist"));
        peek.exec(QStringLiteral("DELETE FROM library"));
        QFile::remove(StoragePath::currentMusicFile());
    }

private:
    QString m_folder;
    int m_locationId = -1;
    // File ids grow across cases, so a stale signal never names a new row.
    static inline int m_lastFileId = 1000;
};

// The player state file as the player writes it: five big-endian 32-bit ints.
inline QByteArray stateBytes(qint32 fileId, qint32 position, qint32 duration, qint32 mode, qint32 volume)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << fileId << position << duration << mode << volume;
    return bytes;
}

inline QByteArray readStateFile()
{
    QFile file(StoragePath::currentMusicFile());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void writeStateFile(const QByteArray &bytes)
{
    QFile file(StoragePath::currentMusicFile());
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(bytes);
}

} // namespace playertest
