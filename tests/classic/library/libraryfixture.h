#pragma once

// A library of finished items for the list tests: real files in a save
// location of the temporary home, real rows in the library database, read
// back by the download manager as the program reads them.

#include "data/database.h"
#include "data/datamanage.h"
#include "data/libraryitem.h"
#include "engine/storagepath.h"

#include "support/testhome.h"

#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QtTest>

namespace libraryfixture {

struct Entry
{
    QString title;
    int mediaLocation = FILE_TYPE_VIDEO;
    QString format = QStringLiteral("mp4");
    int quality = 720;
    int hasCc = 0;
    QString duration = QStringLiteral("03:25");
    QString snapshot;
    QString favicon;
    QString sourceUrl = QStringLiteral("https://media.example/page");
    // Empty: a name made from the title in the kind's folder.
    QString relativePath;
    bool writeFile = true;
};

inline QString folderOf(int mediaLocation)
{
    if (mediaLocation & FILE_TYPE_MUSIC)
        return QStringLiteral("music/");
    if (mediaLocation & FILE_TYPE_VIDEO)
        return QStringLiteral("video/");
    if (mediaLocation & FILE_TYPE_IMAGE)
        return QStringLiteral("image/");
    return QStringLiteral("subtitles/");
}

class Library
{
public:
    // Makes `folder` (below the home) the current save location.
    explicit Library(const QString &folder = QStringLiteral("lib"))
    {
        DataManage::instance();
        m_root = QDir::homePath() + QLatin1Char('/') + folder + QLatin1Char('/');
        QDir().mkpath(m_root);
        StoragePath::instance()->setAnnounceDelayMs(10);
        m_locationId = StoragePath::instance()->setGlobalLocation(m_root);
    }

    QString root() const { return m_root; }
    int locationId() const { return m_locationId; }

    // A new item, new (not opened); returns its fileId.
    int add(const Entry &entry)
    {
        QString relative = entry.relativePath;
        if (relative.isEmpty())
            relative = folderOf(entry.mediaLocation) + entry.title + QLatin1Char('.') + entry.format;
        const QString path = m_root + relative;
        QDir().mkpath(QFileInfo(path).absolutePath());
        if (entry.writeFile)
            testsupport::writeFile(path, "content of " + entry.title.toUtf8());
        const int fileId = Database::instance()->libraryWithSnapshotInsert(
            entry.snapshot, entry.favicon, entry.quality, entry.hasCc, entry.snapshot.isEmpty() ? 1 : 0, entry.title,
            entry.writeFile ? QFileInfo(path).size() : 0, entry.format, QString(), entry.mediaLocation, m_locationId,
            relative, entry.duration, QStringLiteral("https://media.example/file"), entry.sourceUrl, 0, FILE_STATE_NEW,
            QString());
        // The insert is written on the database's thread; readers come next.
        Database::instance()->waitForPendingInserts(20000);
        return fileId;
    }

    int add(const QString &title, int mediaLocation, const QString &format)
    {
        Entry entry;
        entry.title = title;
        entry.mediaLocation = mediaLocation;
        entry.format = format;
        return add(entry);
    }

    // `count` items of a kind titled "<prefix> 0" ..., added so that the
    // load lists them in that order.
    QVector<int> addMany(const QString &prefix, int count, int mediaLocation, const QString &format)
    {
        QVector<int> ids(count);
        for (int i = count - 1; i >= 0; --i)
            ids[i] = add(QStringLiteral("%1 %2").arg(prefix).arg(i), mediaLocation, format);
        return ids;
    }

    // Every listed item, newest first, as the download manager reads them.
    static QVector<LibraryItemPtr> load()
    {
        Database::instance()->waitForPendingInserts(20000);
        QSignalSpy loaded(DataManage::instance(), &DataManage::sAllLibraryData);
        DataManage::instance()->loadAllLibrary();
        if (loaded.isEmpty() && !loaded.wait(20000))
            return {};
        return loaded.first().first().value<QVector<LibraryItemPtr>>();
    }

    static QList<LibraryItemPtr> loadKind(bool (LibraryItem::*test)() const)
    {
        QList<LibraryItemPtr> items;
        for (const LibraryItemPtr &item : load()) {
            if ((item.data()->*test)() && !item->isDownloading())
                items.append(item);
        }
        return items;
    }

    static int storedState(int fileId)
    {
        QSqlQuery query(Database::instance()->acquireConnection());
        query.prepare(QStringLiteral("SELECT state FROM library WHERE insert_time = ?"));
        query.addBindValue(fileId);
        return query.exec() && query.next() ? query.value(0).toInt() : -1;
    }

    // Removes every item from the library (rows marked deleted).
    static void clear()
    {
        QVector<int> ids;
        for (const LibraryItemPtr &item : load())
            ids.append(item->fileId);
        Database::instance()->markDeletedBatch(ids);
    }

private:
    QString m_root;
    int m_locationId = -1;
};

} // namespace libraryfixture
