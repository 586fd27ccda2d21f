// Deleting items: work files and audio parts, library files and emptied
// collection folders, rows marked deleted, signals, and nothing removed
// outside the library folders.
#include "data/datamanage.h"

#include "data/database.h"
#include "engine/storagepath.h"

#include "librarytestutil.h"
#include "support/testmain.h"

#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>

// Each test works on the shared DataManage instance and the library file at
// StoragePath::libraryDbFile(). initTestCase makes a lib folder under the home folder the global
// location. Files placed outside it exist only to show that deleting never reaches them.
class DataManageDeleteTest : public QObject
{
    Q_OBJECT

    DataManage *m_dm = nullptr;
    // The library folder; it ends in a slash so paths such as "playlist/Road/A.mp3" can be
    // appended directly.
    QString m_lib;
    // The location id returned by setGlobalLocation, used to insert a row by hand in the bulk
    // removal test.
    int m_locationId = -1;

    // Inserts a library item as a running download and writes a real file at its filePath, so
    // deletion has something to remove. mediaLocation 17 gets format mp3 and any other value gets
    // mp4.
    LibraryItemPtr downloading(const QString &title, int mediaLocation, const QString &head = QString())
    {
        const LibraryItemPtr item =
            m_dm->insertLibrary(QString(), QString(), 0, 0, 0, title, 0, QString(), "http://h/m", "http://h/p",
                                mediaLocation == 17 ? "mp3" : "mp4", QString(), mediaLocation, 0, QString(), false, head);
        testsupport::writeFile(item->filePath, "content of " + title.toUtf8());
        return item;
    }

    // Waits for the insert worker before ArchiveLibrary, so the row exists when it is marked
    // finished.
    LibraryItemPtr finished(const QString &title, int mediaLocation, const QString &head = QString())
    {
        const LibraryItemPtr item = downloading(title, mediaLocation, head);
        // After a transfer the insert worker has written the row long ago.
        Database::instance()->waitForPendingInserts(20000);
        m_dm->ArchiveLibrary(item->fileId);
        return item;
    }

    // Waits for pending inserts, then reads the state straight from the file through a second
    // connection, looking the row up by insert_time with the item's fileId.
    int state(int fileId)
    {
        Database::instance()->waitForPendingInserts(20000);
        librarytest::Peek peek(StoragePath::libraryDbFile());
        return peek.value(QStringLiteral("SELECT state FROM library WHERE insert_time = ?"), {fileId}).toInt();
    }

    // The folder is a sibling of lib, so "../outside/" relative to the library folder points into
    // it.
    QString outsideFile(const QString &name)
    {
        const QString folder = QDir::homePath() + QStringLiteral("/outside/");
        QDir().mkpath(folder);
        testsupport::writeFile(folder + name, "not the library's");
        return folder + name;
    }

private slots:
    void initTestCase()
    {
        m_dm = DataManage::instance();
        // A 10 ms announce delay keeps the tests from waiting on the storage path's announcements.
        StoragePath::instance()->setAnnounceDelayMs(10);
        m_lib = QDir::homePath() + QStringLiteral("/lib/");
        QDir().mkpath(m_lib);
        m_locationId = StoragePath::instance()->setGlobalLocation(m_lib);
    }

    void downloadingVideoGoesWithItsAudioPart()
    {
        const LibraryItemPtr item = downloading("Both", 18);
        // The separate audio part sits next to the video under the same name with ".mp3" appended;
        // removing the item must delete both.
        const QString audio = item->filePath + ".mp3";
        QVERIFY(testsupport::writeFile(audio, "audio part"));
        QSignalSpy removed(m_dm, &DataManage::sRemoveLibraryItem);
        m_dm->removeLibraryItem(item);
        QVERIFY(!QFileInfo::exists(item->filePath));
        QVERIFY(!QFileInfo::exists(audio));
        QCOMPARE(removed.count(), 1);
        QCOMPARE(state(item->fileId), int(FILE_STATE_DELETED));
        QVERIFY(!m_dm->getLibraryItem(item->fileId, true));
    }

    // An item registered under a reparse callback id must no longer be found under that id once it
    // is removed.
    void pendingRequestIsForgotten()
    {
        const LibraryItemPtr item = downloading("Waiting", 18);
        item->setReparseId(424242);
        m_dm->registerReparseItem(424242, item);
        QCOMPARE(m_dm->itemByCallbackId(424242), item);
        m_dm->removeLibraryItem(item);
        QVERIFY(!m_dm->itemByCallbackId(424242));
    }

    // Two items share the "Road" collection folder. The folder survives the first removal and goes
    // with the second, while the "playlist" parent and the "music" folder of a lone song remain.
    void collectionFolderGoesWithItsLastItem()
    {
        const QString head = R"({"playlistTitle": "Road", "searchType": "playlist"})";
        const LibraryItemPtr a = finished("A", 17, head);
        const LibraryItemPtr b = finished("B", 17, head);
        const LibraryItemPtr song = finished("Alone", 17);
        QCOMPARE(a->filePath, m_lib + "playlist/Road/A.mp3");
        m_dm->removeLibraryItem(a);
        QVERIFY(QFileInfo(m_lib + "playlist/Road").isDir());
        m_dm->removeLibraryItem(b);
        QVERIFY(!QFileInfo::exists(m_lib + "playlist/Road"));
        QVERIFY(QFileInfo(m_lib + "playlist").isDir());
        m_dm->removeLibraryItem(song);
        QVERIFY(!QFileInfo::exists(song->filePath));
        QVERIFY(QFileInfo(m_lib + "music").isDir());
    }

    // A hidden file the user left in the collection folder keeps the folder from being removed,
    // and its content is untouched.
    void hiddenLeftoversKeepTheFolder()
    {
        const LibraryItemPtr item = finished("Last", 18, R"({"playlistTitle": "Mine", "searchType": "channel"})");
        QCOMPARE(item->filePath, m_lib + "channel/Mine/Last.mp4");
        QVERIFY(testsupport::writeFile(m_lib + "channel/Mine/.notes", "the user's"));
        m_dm->removeLibraryItem(item);
        QVERIFY(!QFileInfo::exists(item->filePath));
        QCOMPARE(testsupport::readFile(m_lib + "channel/Mine/.notes"), QByteArray("the user's"));
    }

    // Covers two cases. In the first, a folder inside the library is a link to the outside folder.
    // In the second, the item's file is itself a link to an outside file. In both, the outside
    // file keeps its content, and in the second only the link is removed.
    void linksOutOfTheLibraryAreNotFollowed()
    {
        // A folder of the save location that leads elsewhere.
        const QString target = outsideFile("through-folder.mp4");
        QVERIFY(QFile::link(QFileInfo(target).absolutePath(), m_lib + "elsewhere"));
        const LibraryItemPtr viaFolder = finished("ViaFolder", 18);
        viaFolder->filePath = m_lib + "elsewhere/through-folder.mp4";
        m_dm->removeLibraryItem(viaFolder);
        QCOMPARE(testsupport::readFile(target), QByteArray("not the library's"));

        // The library file itself is a link: the link goes, its target stays.
        const QString linked = outsideFile("linked.mp4");
        const LibraryItemPtr viaLink = finished("ViaLink", 18);
        QVERIFY(QFile::remove(viaLink->filePath));
        QVERIFY(QFile::link(linked, viaLink->filePath));
        m_dm->removeLibraryItem(viaLink);
        QVERIFY(!QFileInfo(viaLink->filePath).isSymLink());
        QCOMPARE(testsupport::readFile(linked), QByteArray("not the library's"));
    }

    void bulkRemovalStaysInsideTheLocation()
    {
        const QString outside = outsideFile("climb.mp4");
        // A row whose relative path climbs out of the location by "../". Its file must survive
        // while its row is still marked deleted.
        const int climbing = Database::instance()->libraryInsert("Climb", 1, "mp4", QString(), 2, m_locationId,
                                                                 "../outside/climb.mp4", QString(), 0, QString(),
                                                                 QString(), 3);
        const LibraryItemPtr inside = finished("Inside", 18);
        QSignalSpy bulk(m_dm, &DataManage::sRemoveLibraryItems);
        QSignalSpy single(m_dm, &DataManage::sRemoveLibraryItem);
        // With false, the removal is announced once through sRemoveLibraryItems carrying the ids
        // in the given order, and no per-item signal is sent.
        m_dm->removeLibraryItems({climbing, inside->fileId}, false);
        QCOMPARE(bulk.count(), 1);
        QCOMPARE(single.count(), 0);
        QCOMPARE(bulk.at(0).at(0).value<QVector<int>>(), QVector<int>({climbing, inside->fileId}));
        QCOMPARE(testsupport::readFile(outside), QByteArray("not the library's"));
        QVERIFY(!QFileInfo::exists(inside->filePath));
        QCOMPARE(state(climbing), int(FILE_STATE_DELETED));
        QCOMPARE(state(inside->fileId), int(FILE_STATE_DELETED));
    }

    void oneByOneAnnouncesEachItemTwice()
    {
        const LibraryItemPtr a = finished("One", 18);
        const LibraryItemPtr b = finished("Two", 18);
        Database::instance()->waitForPendingInserts(20000);
        QSignalSpy single(m_dm, &DataManage::sRemoveLibraryItem);
        // 987654 matches no item. Four single signals for two real items means each is announced
        // twice, and the unknown id adds none, as removeLibraryItemById with it confirms.
        m_dm->removeLibraryItems({a->fileId, b->fileId, 987654}, true);
        QCOMPARE(single.count(), 4);
        QVERIFY(!QFileInfo::exists(a->filePath));
        QVERIFY(!QFileInfo::exists(b->filePath));
        QCOMPARE(state(b->fileId), int(FILE_STATE_DELETED));
        m_dm->removeLibraryItemById(987654);
        QCOMPARE(single.count(), 4);
    }

    void downloadingItemsAreRemovedQuietly()
    {
        const LibraryItemPtr a = downloading("Q1", 17);
        const LibraryItemPtr b = downloading("Q2", 18);
        QSignalSpy single(m_dm, &DataManage::sRemoveLibraryItem);
        // Downloading items are removed without any per-item signal, yet their files go and their
        // rows are marked deleted.
        m_dm->removeDownloadingItems({a->fileId, b->fileId});
        QCOMPARE(single.count(), 0);
        QVERIFY(!QFileInfo::exists(a->filePath));
        QVERIFY(!QFileInfo::exists(b->filePath));
        QCOMPARE(state(a->fileId), int(FILE_STATE_DELETED));
        QVERIFY(!m_dm->getLibraryItem(b->fileId, true));
    }

    void missingFilesAreForgotten()
    {
        const LibraryItemPtr gone = finished("Gone", 17);
        const LibraryItemPtr kept = finished("Kept", 17);
        QVERIFY(QFile::remove(gone->filePath));
        // An image item whose file also does not exist; since only "Gone" is announced,
        // removeMissingFiles passes image items over.
        LibraryItemPtr picture(new LibraryItem);
        picture->mediaLocation = FILE_TYPE_IMAGE;
        picture->filePath = m_lib + "image/none.jpg";
        QSignalSpy removed(m_dm, &DataManage::sRemoveLibraryItem);
        // "Kept" still has its file, so it is neither announced nor removed.
        m_dm->removeMissingFiles({gone, kept, picture});
        QCOMPARE(removed.count(), 1);
        QCOMPARE(removed.at(0).at(0).value<LibraryItemPtr>(), gone);
        QCOMPARE(state(gone->fileId), int(FILE_STATE_DELETED));
        QVERIFY(QFileInfo(kept->filePath).isFile());
    }
};

ZINTRA_TEST_MAIN(DataManageDeleteTest)
#include "tst_datamanage_delete.moc"
