// What the library lists do with the library: items finished meanwhile,
// deletions asked for and announced, playing and opening files, the folder
// each list opens, the Music list's Play All, "new" marks, and the sweep of
// items whose files are gone. Real database, real
// files, the real download manager.
#include "classic/library/nofilesyet.h"
#include "dialogs/deletemessagebox.h"
#include "data/playlist.h"
#include "data/playlistmusic.h"
#include "web/cefbridge.h"
#include "widgets/autoclosefailedbox.h"
#include "widgets/kitsupport.h"

#include "listpages.h"

#include "support/modalanswer.h"
#include "support/testmain.h"

#include <QLabel>
#include <QSignalSpy>

#include <sys/stat.h>

using namespace listpages;
using libraryfixture::Library;

namespace {
// Answers the next delete question; `asked` gets its text.
void answerDelete(QObject *context, bool yes, QString *asked)
{
    // The handler is registered before the delete is triggered and runs once the box is shown; it
    // presses one of the two buttons by object name, so the test never blocks on the question.
    whenModal<DeleteMessageBox>(context, [yes, asked](DeleteMessageBox *box) {
        // A null `asked` means the caller only wants the answer given, not the question's text.
        if (asked)
            *asked = box->findChild<QLabel *>("title")->text();
        box->findChild<QPushButton *>(yes ? "deleteMsgBox_deleteBtn" : "cancelBtn")->click();
    });
}

// Reads the path from the stored library row, so the id must already exist there or the
// dereference fails.
QString filePathOf(int fileId)
{
    return DataManage::instance()->getLibraryItem(fileId, false)->filePath;
}
} // namespace

class LibraryListActionsTest : public QObject
{
    Q_OBJECT

    Library *m_library = nullptr;

    // A finished download, filed by the download manager as after a transfer.
    LibraryItemPtr archive(const QString &title, int downloadingLocation, const QString &format)
    {
        // Inserts the row with the given title, downloading location and format; the item's
        // filePath is then used to put real bytes on disk before archiving.
        const LibraryItemPtr item = DataManage::instance()->insertLibrary(
            QString(), QString(), 320, 0, 0, title, 0, QString(), "https://media.example/f", "https://media.example/p",
            format, QString(), downloadingLocation, 0, QString(), false, QString());
        testsupport::writeFile(item->filePath, "downloaded " + title.toUtf8());
        // After a transfer the insert worker has written the row long ago.
        Database::instance()->waitForPendingInserts(20000);
        // The archive call gets the id only, so it works on the stored row that the wait above
        // made sure is written.
        return DataManage::instance()->ArchiveLibrary(item->fileId);
    }

private slots:
    void initTestCase()
    {
        // One library fixture serves every test; init() empties it before each one.
        m_library = new Library;
        // Shortens the kit's feedback delays so timed feedback ends within the test's waits.
        kit::setFeedbackDelayScale(0.01);
        // The bridge is set up once so play tests can spy on CefBridge::instance() and its
        // toRunJsEx signal.
        CefBridge::init(this);
    }

    void cleanupTestCase() { delete m_library; }

    // Every test starts from an empty library, so addMany numbers titles from 0 and ids come
    // fresh.
    void init() { Library::clear(); }

    void finishedItemComesInFront_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("downloading");
        QTest::addColumn<QString>("format");
        QTest::addColumn<bool>("taken");
        // Each row pairs a list with the downloading location and format the finished item is
        // archived with; `taken` says whether that list should show it.
        QTest::newRow("video to video") << "video" << 18 << "mp4" << true;
        QTest::newRow("music to music") << "music" << 17 << "mp3" << true;
        QTest::newRow("music to all") << "all" << 17 << "mp3" << true;
        QTest::newRow("music not to video") << "video" << 17 << "mp3" << false;
        QTest::newRow("video not to music") << "music" << 18 << "mp4" << false;
    }

    void finishedItemComesInFront()
    {
        QFETCH(QString, list);
        QFETCH(int, downloading);
        QFETCH(QString, format);
        QFETCH(bool, taken);
        // Three older items of the list's own kind are seeded, so a taken item must land ahead of
        // rows that are already shown.
        m_library->addMany("Old", 3, info(list).mediaLocation, info(list).format);
        auto page = make(list);
        page->setLibraryItems(itemsFor(list));
        // The spy is created after the first load, so it records only counts caused by the
        // archive; an untaken item must leave it empty.
        QSignalSpy counts(page.get(), &LibraryListPage::sUpdateTableWidgetCount);
        const LibraryItemPtr item = archive("Fresh", downloading, format);
        QVERIFY(!item->isDownloading());
        if (!taken) {
            QCOMPARE(titles(*page, false), names("Old", 0, 3));
            QVERIFY(counts.isEmpty());
            return;
        }
        // The new item goes in front, and all rows are renumbered: Fresh is 01 and Old 2 becomes
        // 04.
        QCOMPARE(titles(*page, false), QStringList({"Fresh", "Old 0", "Old 1", "Old 2"}));
        QCOMPARE(numbers(*page, false), QStringList({"01", "02", "03", "04"}));
        QVERIFY(page->rowAt(false, 0)->isNewMarked());
        // The count signal carries the list's count kind and the new total of 3 + 1 = 4.
        QCOMPARE(counts.last(), QVariantList({info(list).countKind, 4}));
    }

    void finishedItemWaitsOutsideAMovedWindow()
    {
        // Sixteen items fill the 15-row window, so the new item has no visible slot at the top.
        m_library->addMany("Old", 16, FILE_TYPE_VIDEO, "mp4");
        auto page = make("video");
        page->setLibraryItems(itemsFor("video"));
        const LibraryItemPtr item = archive("Fresh", 18, "mp4");
        // The window stays at 15 rows and keeps showing Old 0 to Old 14, but Old 0 is now numbered
        // 02 because Fresh holds 01 outside the window.
        QCOMPARE(page->mainList()->count(), 15);
        QCOMPARE(page->rowAt(false, 0)->libraryItem()->title, QStringLiteral("Old 0"));
        QCOMPARE(page->rowAt(false, 0)->indexText(), QStringLiteral("02"));
        // Pushing the top edge brings the waiting Fresh row into view as 01.
        emit page->mainList()->sScrollBarMin();
        QCOMPARE(page->rowAt(false, 0)->libraryItem()->title, QStringLiteral("Fresh"));
        QCOMPARE(page->rowAt(false, 0)->indexText(), QStringLiteral("01"));
    }

    void rowDeleteAsksAndRemovesTheFile_data()
    {
        QTest::addColumn<bool>("confirm");
        QTest::newRow("confirmed") << true;
        QTest::newRow("declined") << false;
    }

    void rowDeleteAsksAndRemovesTheFile()
    {
        QFETCH(bool, confirm);
        // Twenty items overfill the 15-row video window, so a deleted row's slot can be refilled.
        const QVector<int> ids = m_library->addMany("Item", 20, FILE_TYPE_VIDEO, "mp4");
        auto page = make("video");
        page->setLibraryItems(itemsFor("video"));
        const QString file = filePathOf(ids.first());
        QVERIFY(QFileInfo::exists(file));
        QString asked;
        answerDelete(this, confirm, &asked);
        // Deletion starts from the row's own signal, which asks first; the modal handler above
        // answers it.
        emit page->rowAt(false, 0)->sRemoveItem(ids.first());
        // The question is asked whatever the answer, so its text is checked before the two
        // branches.
        QVERIFY(asked.contains("deleted from your disk"));
        if (!confirm) {
            QVERIFY(QFileInfo::exists(file));
            QCOMPARE(titles(*page, false), names("Item", 0, 15));
            // Declining must leave file, rows and stored state untouched, so the state is still
            // FILE_STATE_NEW.
            QCOMPARE(Library::storedState(ids.first()), int(FILE_STATE_NEW));
            return;
        }
        QVERIFY(!QFileInfo::exists(file));
        QCOMPARE(Library::storedState(ids.first()), int(FILE_STATE_DELETED));
        // The window refills and moves on by one: rows 02 to 16 of the rest.
        QCOMPARE(titles(*page, false), names("Item", 2, 17));
        QCOMPARE(numbers(*page, false).first(), QStringLiteral("02"));
        // The total drops from 20 to 19 even though the window still holds 15 rows.
        QCOMPARE(page->count(), 19);
    }

    void deleteAllAsksOnceForEveryItem()
    {
        auto page = make("all");
        // An empty load gives the button nothing to act on.
        page->setLibraryItems({});
        // Nothing to delete: no question (a question would block here).
        page->onEmptyallClicked();

        // Twenty-five items are more than the All list's 20-row window, so the delete must reach
        // items that are not shown.
        const QVector<int> ids = m_library->addMany("Item", 25, FILE_TYPE_VIDEO, "mp4");
        page->setLibraryItems(itemsFor("all"));
        QStringList files;
        for (int id : ids)
            files << filePathOf(id);
        QString asked;
        answerDelete(this, true, &asked);
        // The All list's empty-all button is found by the list's prefix plus "_emptyallBtn".
        button(*page, "all", "_emptyallBtn")->click();
        QVERIFY(asked.contains("deleted from your disk"));
        // Every file is checked, including the 5 items outside the window.
        for (const QString &file : qAsConst(files))
            QVERIFY2(!QFileInfo::exists(file), qPrintable(file));
        QCOMPARE(page->mainList()->count(), 0);
        QCOMPARE(page->count(), 0);
        // With nothing left, the empty page shows again.
        QVERIFY(page->emptyPage()->isVisibleTo(page.get()));
        // Checking the last id shows that unshown items were marked deleted too.
        QCOMPARE(Library::storedState(ids.last()), int(FILE_STATE_DELETED));
    }

    void announcedRemovalsLeaveEveryList()
    {
        // Eighteen items overfill the video window, so a freed slot can be refilled from the 3
        // waiting items.
        const QVector<int> ids = m_library->addMany("Item", 18, FILE_TYPE_VIDEO, "mp4");
        auto all = make("all");
        auto video = make("video");
        all->setLibraryItems(itemsFor("all"));
        video->setLibraryItems(itemsFor("video"));
        // One item: its row goes and the next one comes in.
        DataManage::instance()->removeLibraryItemById(ids.at(3));
        // Removal is announced through DataManage, and both pages react without being called
        // directly.
        QVERIFY(!titles(*video, false).contains("Item 3"));
        QCOMPARE(video->mainList()->count(), 15);
        // The All window holds 20, so it shows all 17 that are left after one removal.
        QCOMPARE(titles(*all, false).size(), 17);
        // Many at once: rows go, none come in.
        DataManage::instance()->removeLibraryItems({ids.at(0), ids.at(1)}, false);
        // After this bulk removal the video window keeps Item 2 and Item 4 to Item 15 and takes in
        // no more, so it holds 14 rows while the count is 15.
        QCOMPARE(titles(*video, false), names("Item", 2, 3) + names("Item", 4, 16));
        QCOMPARE(video->count(), 15);
        QCOMPARE(all->count(), 15);
        // Numbering starts again at 01 after rows ahead of it are removed.
        QCOMPARE(numbers(*all, false).first(), QStringLiteral("01"));
    }

    void playHandsOnlyLibraryFilesToTheDesktop_data()
    {
        QTest::addColumn<QString>("relativePath");
        // What the row's path is: "file", "link:<target>" (a symbolic link,
        // relative to the row's folder), "folder" or "fifo".
        QTest::addColumn<QString>("kind");
        // The file handed to the desktop (relative to the library), or empty.
        QTest::addColumn<QString>("opened");
        // The # and % in the name must reach the desktop as a file name, not be read as URL
        // syntax.
        QTest::newRow("name with # and %") << "video/Clip #1 100%.mp4" << "file" << "video/Clip #1 100%.mp4";
        QTest::newRow("outside the library") << "../elsewhere/clip.mp4" << "file" << "";
        QTest::newRow("not a media file") << "video/clip.sh" << "file" << "";
        // Each link row points from video/clip.mp4 to a target inside or outside the library; only
        // the one that resolves to media inside should open.
        QTest::newRow("link to a program outside") << "video/clip.mp4" << "link:../../outside/run.sh" << "";
        QTest::newRow("link to media outside") << "video/clip.mp4" << "link:../../outside/real.mp4" << "";
        QTest::newRow("link to a program inside") << "video/clip.mp4" << "link:run.sh" << "";
        QTest::newRow("link to media inside") << "video/clip.mp4" << "link:real.mp4" << "video/real.mp4";
        QTest::newRow("folder with a media name") << "video/clip.mp4" << "folder" << "";
        QTest::newRow("pipe with a media name") << "video/clip.mp4" << "fifo" << "";
    }

    void playHandsOnlyLibraryFilesToTheDesktop()
    {
        QFETCH(QString, relativePath);
        QFETCH(QString, kind);
        QFETCH(QString, opened);
        // The library root ends in a slash, so relative paths are appended directly.
        const QString path = m_library->root() + relativePath;
        // What an earlier row left under the same name goes first.
        const QFileInfo earlier(path);
        // A link to a folder also reports isDir, so links are excluded here; otherwise
        // removeRecursively would empty the folder the link points to rather than remove the link.
        if (earlier.isDir() && !earlier.isSymLink())
            QVERIFY(QDir(path).removeRecursively());
        else
            QFile::remove(path);
        QDir().mkpath(QFileInfo(path).absolutePath());
        // Each row gets both a script and a media target inside and outside the library, so a link
        // row can point at any of the four.
        QDir().mkpath(m_library->root() + "../outside");
        QVERIFY(testsupport::writeFile(m_library->root() + "../outside/run.sh", "#!/bin/sh\necho run\n"));
        QVERIFY(testsupport::writeFile(m_library->root() + "../outside/real.mp4", "outside media"));
        QVERIFY(testsupport::writeFile(m_library->root() + "video/run.sh", "#!/bin/sh\necho run\n"));
        QVERIFY(testsupport::writeFile(m_library->root() + "video/real.mp4", "inside media"));
        libraryfixture::Entry entry;
        entry.title = "Clip";
        entry.relativePath = relativePath;
        // Only the plain "file" kind lets the fixture write the file; for the other kinds the test
        // makes the path itself as a link, folder or pipe.
        entry.writeFile = kind == QLatin1String("file");
        if (kind.startsWith(QLatin1String("link:")))
            QVERIFY(QFile::link(QFileInfo(path).absolutePath() + '/' + kind.mid(5), path));
        else if (kind == QLatin1String("folder"))
            QVERIFY(QDir().mkpath(path));
        else if (kind == QLatin1String("fifo"))
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        // The row is stored after its path exists in whatever form this row needs.
        const int id = m_library->add(entry);
        auto page = make("video");
        page->show();
        page->setLibraryItems(itemsFor("video"));
        // catcher.urls collects the file URLs the page hands to the desktop, so the test can
        // compare them.
        UrlCatcher catcher({"file"});
        QString toast;
        // A refused row is expected to show a failure box, so its text is captured only in that
        // case.
        if (opened.isEmpty()) {
            whenModal<AutoCloseFailedBox>(this, [&toast](AutoCloseFailedBox *box) {
                toast = box->findChild<QLabel *>("msgText")->text();
            });
        }
        // The web pages are told about the play even when the file is refused.
        QSignalSpy toPages(CefBridge::instance(), &CefBridge::toRunJsEx);
        emit page->rowAt(false, 0)->sPlayItem(id);
        QCOMPARE(toPages.count(), 1);
        // The third argument of the JS call carries the play_video call.
        QVERIFY(toPages.first().at(2).toString().contains("play_video"));
        if (!opened.isEmpty()) {
            // canonicalFilePath resolves links, so "link to media inside" expects video/real.mp4,
            // not the link's own path.
            const QString target = QFileInfo(m_library->root() + opened).canonicalFilePath();
            QCOMPARE(catcher.urls, QList<QUrl>({QUrl::fromLocalFile(target)}));
        } else {
            QVERIFY(catcher.urls.isEmpty());
            // The failure box may come after the play call returns, so the test polls until the
            // text is set.
            QTRY_VERIFY(!toast.isEmpty());
        }
        // The opened state is stored whether or not the desktop got the file.
        QCOMPARE(Library::storedState(id), int(FILE_STATE_OPENED));
    }

    // The All and Music lists announce a played item's opened state to every
    // list; the Video and Image lists hand the file to the desktop and store
    // the state without announcing it.
    void playAnnouncesTheOpenedStateFromAllAndMusicOnly_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("mediaLocation");
        QTest::addColumn<QString>("format");
        QTest::addColumn<bool>("announced");
        QTest::newRow("all") << "all" << int(FILE_TYPE_VIDEO) << "mp4" << true;
        QTest::newRow("music") << "music" << int(FILE_TYPE_MUSIC) << "mp3" << true;
        QTest::newRow("video") << "video" << int(FILE_TYPE_VIDEO) << "mp4" << false;
        QTest::newRow("image") << "image" << int(FILE_TYPE_IMAGE) << "jpg" << false;
    }

    void playAnnouncesTheOpenedStateFromAllAndMusicOnly()
    {
        QFETCH(QString, list);
        QFETCH(int, mediaLocation);
        QFETCH(QString, format);
        QFETCH(bool, announced);
        // A single item puts its row first, so row 0 is the played one.
        const int id = m_library->add("Played", mediaLocation, format);
        auto page = make(list);
        page->setLibraryItems(itemsFor(list));
        UrlCatcher catcher({"file"});
        // Only this signal counts as an announcement; the stored state is checked apart from it.
        QSignalSpy changed(DataManage::instance(), &DataManage::sChangeFileState);
        emit page->rowAt(false, 0)->sPlayItem(id);
        QCOMPARE(changed.count(), announced ? 1 : 0);
        if (announced)
            QCOMPARE(changed.first().at(0).toInt(), id);
        QCOMPARE(Library::storedState(id), int(FILE_STATE_OPENED));
        // The page's own item also loses its new flag, whether or not it was announced.
        QVERIFY(!page->libraryItems().first()->isNewFile());
        // Music goes to the in-app player instead, so only non-music rows reach the desktop.
        QCOMPARE(catcher.urls.size(), mediaLocation == FILE_TYPE_MUSIC ? 0 : 1);
    }

    // An applied location gets its video folder back from the Video and the
    // Image list.
    void appliedLocationGetsItsVideoFolder_data()
    {
        QTest::addColumn<QString>("list");
        QTest::newRow("video") << "video";
        QTest::newRow("image") << "image";
    }

    void appliedLocationGetsItsVideoFolder()
    {
        QFETCH(QString, list);
        StoragePath *storage = StoragePath::instance();
        // The location is shared, so it is put back by a scope guard even when a check fails.
        const QString before = storage->globalLocation(false);
        auto restore = qScopeGuard([&] { storage->setGlobalLocation(before); });
        // Each data row uses its own root under the home folder.
        const QString root = QDir::homePath() + "/location-" + list + "/";
        storage->setGlobalLocation(root);
        // removeRecursively also succeeds when the folder is not there, so this only makes sure
        // the page must create it.
        QVERIFY(QDir(root + "video").removeRecursively());
        QVERIFY(!QFileInfo::exists(root + "video"));
        auto page = make(list);
        // The folder must exist as soon as the signal returns, so it is created synchronously.
        emit storage->sUseLocation(storage->locationId(QString()), root);
        QVERIFY(QFileInfo(root + "video").isDir());
    }

    void musicPlaysInThePlayer()
    {
        const int id = m_library->add("Song", FILE_TYPE_MUSIC, "mp3");
        auto page = make("all");
        page->setLibraryItems(itemsFor("all"));
        UrlCatcher catcher({"file"});
        // The player reports the id of the item it starts.
        QSignalSpy playing(Playlist::instance(), &Playlist::sCurrentMediaChanged);
        emit page->rowAt(false, 0)->sPlayItem(id);
        QCOMPARE(playing.count(), 1);
        QCOMPARE(playing.first().first().toInt(), id);
        // A music item is not handed to the desktop.
        QVERIFY(catcher.urls.isEmpty());
        QCOMPARE(Library::storedState(id), int(FILE_STATE_OPENED));
    }

    void openFolderOpensTheListsFolder_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("folder");
        // An empty folder means the library root itself, the save folder.
        QTest::newRow("all: the save folder") << "all" << "";
        QTest::newRow("image: the save folder") << "image" << "";
        QTest::newRow("music") << "music" << "music";
        QTest::newRow("video") << "video" << "video";
    }

    void openFolderOpensTheListsFolder()
    {
        QFETCH(QString, list);
        QFETCH(QString, folder);
        m_library->add("Listed", info(list).mediaLocation, info(list).format);
        auto page = make(list);
        page->setLibraryItems(itemsFor(list));
        UrlCatcher catcher({"file"});
        button(*page, list, "_openfolderBtn")->click();
        QCOMPARE(catcher.urls.size(), 1);
        // cleanPath evens out trailing slashes and doubled separators between the URL's path and
        // the expected one.
        QCOMPARE(QDir::cleanPath(catcher.urls.first().toLocalFile()), QDir::cleanPath(m_library->root() + folder));
    }

    void musicPlayAllQueuesTheWholeLibraryNewestFirst()
    {
        m_library->add("Old song", FILE_TYPE_MUSIC, "mp3");
        m_library->add("A video", FILE_TYPE_VIDEO, "mp4");
        // Added last, this is the newest song and must be queued first.
        const int newest = m_library->add("New song", FILE_TYPE_MUSIC, "mp3");
        auto page = make("music");
        page->setLibraryItems(itemsFor("music"));
        // What the list shows plays no part: a search narrows the list only.
        searchEdit(*page, "music")->setText("Old");
        QSignalSpy current(Playlist::instance(), &Playlist::sCurrentMediaChanged);
        QSignalSpy shown(Playlist::instance(), &Playlist::sShowPlayer);
        // Play All takes the whole library from storage: the video is left out, and the "Old"
        // search does not narrow the queue.
        button(*page, "music", "_playallBtn")->click();
        QCOMPARE(current.count(), 1);
        QCOMPARE(current.first().first().toInt(), newest);
        QCOMPARE(shown.count(), 1);
        // The player is asked to show, with true as its argument.
        QCOMPARE(shown.first().first().toBool(), true);
        QStringList queued;
        for (const PlaylistMusicPtr &music : Playlist::instance()->getMusics(1))
            queued << music->title;
        // Only the two songs are queued, newest first.
        QCOMPARE(queued, QStringList({"New song", "Old song"}));
    }

    void clickMarksOpenedInListAndLibrary()
    {
        const int id = m_library->add("Song", FILE_TYPE_MUSIC, "mp3");
        auto page = make("music");
        page->setLibraryItems(itemsFor("music"));
        DownloadedOperateWd *row = page->rowAt(false, 0);
        // A freshly added item starts marked new.
        QVERIFY(row->isNewMarked());
        QSignalSpy told(page.get(), &LibraryListPage::sNotNewFile);
        // The click at (5, 5) lands inside the row.
        QTest::mouseClick(row, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QVERIFY(!row->isNewMarked());
        QCOMPARE(told.count(), 1);
        // One click clears the mark on screen, tells listeners once and stores the opened state.
        QCOMPARE(Library::storedState(id), int(FILE_STATE_OPENED));
        QVERIFY(!page->libraryItems().first()->isNewFile());
    }

    void sweepKeepsItemsOfAMissingLocation()
    {
        const int gone = m_library->add("Gone", FILE_TYPE_VIDEO, "mp4");
        const int kept = m_library->add("Here", FILE_TYPE_MUSIC, "mp3");
        // This id must outlive the block, so it is declared outside it.
        int unmounted = -1;
        {
            // A second library under a "drive" folder in home gives an item on another location;
            // the block ends that fixture before the sweep.
            Library drive("drive");
            unmounted = drive.add("Away", FILE_TYPE_VIDEO, "mp4");
        }
        // The global location is the main library, not the drive.
        StoragePath::instance()->setGlobalLocation(m_library->root());
        DownloadedWd page;
        page.setLibraryItems(itemsFor("all"));
        // The list holds items from both locations before the sweep.
        QCOMPARE(page.count(), 3);
        QVERIFY(QFile::remove(filePathOf(gone)));
        // The whole drive folder goes, so its item's location is missing rather than one file.
        QVERIFY(QDir(QDir::homePath() + "/drive").removeRecursively());

        QSignalSpy removed(DataManage::instance(), &DataManage::sRemoveLibraryItem);
        page.checkInvalidFiles();
        // Only the item whose own file is gone is removed, and that removal is announced once.
        QCOMPARE(removed.count(), 1);
        QCOMPARE(removed.first().first().value<LibraryItemPtr>()->fileId, gone);
        QCOMPARE(page.count(), 2);
        QCOMPARE(Library::storedState(gone), int(FILE_STATE_DELETED));
        // An item whose whole location is missing keeps its new state rather than being marked
        // deleted.
        QCOMPARE(Library::storedState(unmounted), int(FILE_STATE_NEW));
        QCOMPARE(Library::storedState(kept), int(FILE_STATE_NEW));
    }
};

ZINTRA_TEST_MAIN(LibraryListActionsTest)
#include "tst_librarylistactions.moc"
