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
#include <QRegularExpression>
#include <QSet>
#include <QWidget>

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

// Pictures that the style sheets of `root` and its children, and the rules
// of the brand style sheet for them, name but the resources lack: such a
// widget draws blank.
inline QStringList missingPictures(const QWidget *root)
{
    QList<const QWidget *> widgets{root};
    for (const QWidget *w : root->findChildren<QWidget *>())
        widgets << w;
    QString sheets;
    QSet<QString> names;
    for (const QWidget *w : widgets) {
        sheets += w->styleSheet();
        if (!w->objectName().isEmpty())
            names << w->objectName();
    }
    QFile brand(QStringLiteral(":/qss/quillar_zintra.qss"));
    if (brand.open(QIODevice::ReadOnly)) {
        const QString text = QString::fromUtf8(brand.readAll());
        static const QRegularExpression rule(QStringLiteral("([^{}]*)\\{([^}]*)\\}"));
        for (auto it = rule.globalMatch(text); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            for (const QString &name : names) {
                if (QRegularExpression(QStringLiteral("#%1\\b").arg(QRegularExpression::escape(name)))
                        .match(m.captured(1))
                        .hasMatch()) {
                    sheets += m.captured(2);
                    break;
                }
            }
        }
    }
    QStringList missing;
    static const QRegularExpression url(QStringLiteral("url\\(\\s*:?(/?image/[^)\\s]+)\\s*\\)"));
    for (auto it = url.globalMatch(sheets); it.hasNext();) {
        QString path = it.next().captured(1);
        if (!path.startsWith(QLatin1Char('/')))
            path.prepend(QLatin1Char('/'));
        if (!QFile::exists(QLatin1Char(':') + path) && !missing.contains(path))
            missing << path;
    }
    return missing;
}

} // namespace playertest
