// The download manager files downloads into the library: insertion in the
// work folder, archive folders by kind and collection, completion with real
// ffmpeg tags, subtitle names and failures that keep the file. Real
// database, real engine library, real files in a private home.
#include "data/datamanage.h"

#include "app/config.h"
#include "data/database.h"
#include "data/libraryconnection.h"
#include "engine/storagepath.h"
#include "engine/subtitledownloader.h"

#include "librarytestutil.h"
#include "support/logcapture.h"
#include "support/mediafiles.h"
#include "support/testhttpserver.h"
#include "support/testmain.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPointer>
#include <QScopeGuard>
#include <QSemaphore>
#include <QThread>
#include <QSignalSpy>

#include <unistd.h>

namespace {
// Tests how DataManage takes a download item from creation to its archived place. insertLibrary
// puts the item in the downloading work folder and queues its row. ArchiveLibrary moves the
// finished file into a folder chosen by kind and collection, writes tags and duration, updates the
// row and emits signals. The failure tests block the target folder, hold the database write lock
// from another thread, or stall the insert queue with triggers, then check that the file stays in
// the work folder and the item is marked failed. The tests share the singleton, the library folder
// and m_locationId, and every test that moves the global location puts it back.
constexpr int kVideoDownloading = 18;
constexpr int kMusicDownloading = 17;
// Rows that hold up the insert queue, each for five tries a second apart.
constexpr int kHeldRows = 3;
// The held rows are found by this title, both in the blocking trigger and in the cleanup that
// deletes them.
const char kHeldTitle[] = "queue held";

// canonicalFilePath resolves links, so a work folder reached through a symlinked home still
// compares equal. It gives an empty string if the folder does not exist.
QString canonicalFolderOf(const QString &path)
{
    return QFileInfo(QFileInfo(path).absolutePath()).canonicalFilePath();
}

// Another writer: holds the library's write lock from a connection and a
// thread of its own until released, or until `file` appears (the manager has
// moved a finished file and goes on to write its row) and a moment after.
class LockHolder : public QThread
{
public:
    explicit LockHolder(const QString &file) : m_file(file) {}
    // The semaphore is released even when BEGIN IMMEDIATE fails. A true result therefore means the
    // thread got that far, not that it holds the lock.
    bool waitTaken() { return m_taken.tryAcquire(1, 10000); }
    void release() { m_release.release(); }

protected:
    void run() override
    {
        // The connection is opened inside run, so it belongs to this thread and not to the test's
        // thread.
        librarytest::Peek peek(StoragePath::libraryDbFile());
        // BEGIN IMMEDIATE takes SQLite's write lock at once. Other writers then find the database
        // busy until COMMIT.
        const bool locked = peek.exec(QStringLiteral("BEGIN IMMEDIATE"));
        m_taken.release();
        if (!locked)
            return;
        if (m_file.isEmpty()) {
            // No file to watch for, so the lock is held until release() is called, or for at most
            // 60 s.
            m_release.tryAcquire(1, 60000);
        } else {
            QElapsedTimer waited;
            waited.start();
            // Polls every 5 ms, for up to 20 s, until the manager has moved the file into place.
            while (!QFileInfo::exists(m_file) && waited.elapsed() < 20000)
                QThread::msleep(5);
            // Keeps the lock another 150 ms, so the manager's row update finds the database busy
            // and must wait within its busy timeout.
            QThread::msleep(150);
        }
        peek.exec(QStringLiteral("COMMIT"));
    }

private:
    QString m_file;
    QSemaphore m_taken;
    QSemaphore m_release;
};
} // namespace

class DataManageLibraryTest : public QObject
{
    Q_OBJECT

    TestHttpServer m_server;
    DataManage *m_dm = nullptr;
    QString m_lib;
    // The id that setGlobalLocation returned for m_lib. Row checks compare against it, so any test
    // that moves the global location must reassign it.
    int m_locationId = -1;

    LibraryItemPtr newItem(const QString &title, const QString &format, int mediaLocation,
                           const QString &folder = QString(), const QString &meta = QString(),
                           const QString &head = QString())
    {
        // The fixed values (720, the placeholder URLs, zero counts) do not matter to these tests.
        // An empty folder means the global location, meta holds tag JSON and head holds playlist
        // head JSON.
        return m_dm->insertLibrary(QString(), QString(), 720, 0, 0, title, 0, QString(), "http://h/media",
                                   "http://h/page", format, folder, mediaLocation, 0, meta, false, head);
    }

    // The row of an item as the database holds it.
    QStringList row(int fileId)
    {
        // The insert is queued, so the queue is drained first. fileId is matched against the
        // insert_time column. The list holds, in order, state, medialocation, relativepath,
        // filesize and locationId, or is empty if there is no row.
        Database::instance()->waitForPendingInserts(20000);
        librarytest::Peek peek(StoragePath::libraryDbFile());
        const auto rows = peek.rows(QStringLiteral("SELECT state, medialocation, relativepath, filesize, locationId "
                                                   "FROM library WHERE insert_time = ?"),
                                    {fileId});
        return rows.isEmpty() ? QStringList() : rows.first();
    }

    // Archives as after a transfer, by which time the insert worker has
    // written the item's row; a row still queued has a test of its own.
    LibraryItemPtr archive(const LibraryItemPtr &item)
    {
        // A real transfer ends after the row exists, so the queue is drained before archiving.
        Database::instance()->waitForPendingInserts(20000);
        return m_dm->ArchiveLibrary(item->fileId);
    }

    // Row and file agree after an archive whose row was not written: both
    // name the work file, the save folder got nothing, and the item shows
    // the failure.
    void checkPutBack(const LibraryItemPtr &item, const QString &workFile, const QString &workRelative,
                      const QByteArray &content)
    {
        QCOMPARE(item->progressState(), int(PROGRESS_STATE_FAILED));
        QCOMPARE(item->statusCode(), DataManage::kWriteErrorCode);
        QCOMPARE(item->filePath, workFile);
        QCOMPARE(testsupport::readFile(workFile), content);
        // No file whose name starts with the title reached the library's video folder.
        QVERIFY(QDir(m_lib + "video").entryList({item->title + "*"}).isEmpty());
        // mid(1, 2) takes medialocation and relativepath: the row still says downloading video
        // (18) and still holds the work path.
        QCOMPARE(row(item->fileId).mid(1, 2), QStringList({"18", workRelative}));
        // The lookup with true, which finds items that have not finished, still returns the same
        // object.
        QCOMPARE(m_dm->getLibraryItem(item->fileId, true), item);
    }

    QString freshFolder(const QString &name)
    {
        // The trailing slash lets callers append names directly. Removing the folder first makes
        // reruns start from an empty folder.
        const QString path = QDir::homePath() + QLatin1Char('/') + name + QLatin1Char('/');
        QDir(path).removeRecursively();
        QDir().mkpath(path);
        return path;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_server.start());
        m_server.route("/sub.vtt", HttpResponse::text("WEBVTT\n\n00:00:00.500 --> 00:00:01.000\nHi\n", "text/vtt"));
        m_dm = DataManage::instance();
        // Once the manager exists, asking with a parent returns that same instance.
        QCOMPARE(DataManage::instance(this), m_dm);
        StoragePath::instance()->setAnnounceDelayMs(10);
        // Shortens the subtitle downloader's finish delay so the subtitle test does not wait long.
        SubtitleDownloader::instance()->setFinishDelayMs(50);
        m_lib = freshFolder(QStringLiteral("lib"));
        m_locationId = StoragePath::instance()->setGlobalLocation(m_lib);
        // A positive id shows the library location was registered.
        QVERIFY(m_locationId > 0);
    }

    void insertedItemWaitsInTheWorkFolder()
    {
        const LibraryItemPtr item = newItem("Song", "mp3", kMusicDownloading);
        // Two items with the same title must still get distinct ids and distinct work files.
        const LibraryItemPtr second = newItem("Song", "mp3", kMusicDownloading);
        QVERIFY(item->fileId > 0);
        QVERIFY(second->fileId != item->fileId);
        QCOMPARE(item->progressState(), int(PROGRESS_STATE_WAITING));
        QCOMPARE(canonicalFolderOf(item->filePath), QFileInfo(StoragePath::downloadingPath()).canonicalFilePath());
        QVERIFY(item->relativePath.endsWith(".mp3"));
        QVERIFY(item->relativePath != second->relativePath);
        QCOMPARE(m_dm->getLibraryItem(item->fileId, true), item);
        QCOMPARE(row(item->fileId),
                 QStringList({"3", "17", item->relativePath, "0", QString::number(m_locationId)}));
        QVERIFY(!m_dm->getLibraryItem(987654, true));
        QVERIFY(!m_dm->getLibraryItem(987654, false));
        // An item with no linked callback reports -1.
        QCOMPARE(m_dm->getLinkedCallbackId(item->fileId), -1);
    }

    void requestedFolderIsMadeAtCompletion_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("creatable");
        const QString file = QDir::homePath() + "/plain-file";
        testsupport::writeFile(file, "x");
        QTest::newRow("existing folder") << freshFolder("chosen") << true;
        QTest::newRow("missing folder") << QDir::homePath() + "/not-there/yet/" << true;
        // Backslashes in the request must still produce a usable folder.
        QTest::newRow("windows separators") << QDir::homePath() + "\\back\\slashed" << true;
        // A path that goes through a regular file can never be created.
        QTest::newRow("folder below a file") << file + "/sub/" << false;
        // Skipped for root, which ignores permission bits and could write to the folder anyway.
        if (::geteuid() != 0) {
            const QString locked = freshFolder("locked");
            QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
            QTest::newRow("read-only folder") << locked << false;
        }
    }

    void requestedFolderIsMadeAtCompletion()
    {
        QFETCH(QString, folder);
        QFETCH(bool, creatable);
        // requestFolder gives the folder in the form the database stores it, which is compared
        // with the item's location path below.
        const QString wanted = DataManage::requestFolder(folder);
        const LibraryItemPtr item = newItem("Where", "mp4", kVideoDownloading, folder);
        // A requested folder gets its own location, separate from the global one.
        QVERIFY(item->locationId != m_locationId);
        QCOMPARE(Database::instance()->getLocationPath(item->locationId), wanted);
        // Stands in for the finished download at the work path.
        QVERIFY(testsupport::writeFile(item->filePath, "clip"));
        LogCapture log;
        QSignalSpy archived(m_dm, &DataManage::sArchivesLibraryItem);

        archive(item);
        QCOMPARE(archived.count(), 1);
        QCOMPARE(testsupport::readFile(item->filePath), QByteArray("clip"));
        if (creatable) {
            QVERIFY2(item->filePath.startsWith(wanted + "video/Where"), qPrintable(item->filePath));
            QVERIFY(!log.contains("cannot be made"));
        } else {
            // Only a folder that cannot be made falls back, visibly, and the
            // item and its row name the folder it went to.
            QVERIFY(item->filePath.startsWith(StoragePath::defaultDownloadPath() + "video/Where"));
            QVERIFY(log.contains("cannot be made"));
            QCOMPARE(StoragePath::instance()->locationPath(item->locationId), StoragePath::defaultDownloadPath());
            QCOMPARE(row(item->fileId).value(4), QString::number(item->locationId));
            // The fallback moved the global location, so it is set back to m_lib for the later
            // tests.
            m_locationId = StoragePath::instance()->setGlobalLocation(m_lib);
        }
    }

    void archiveFolders_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("format");
        QTest::addColumn<int>("mediaLocation");
        QTest::addColumn<QString>("head");
        QTest::addColumn<QString>("expected");
        auto head = [](const QString &title, const QString &type) {
            // Builds playlist head JSON in which playlistTitle names the collection folder and
            // searchType chooses its parent folder.
            return QString("{\"playlistTitle\": \"%1\", \"searchType\": \"%2\"}").arg(title, type);
        };
        // The medialocation values used here are 17 and 18 for music and video, 50 for hls video
        // and 24 for images. Value 20 is split by format: lrc goes to music and vtt to video.
        QTest::newRow("music") << "Song" << "mp3" << 17 << "" << "music/Song";
        // A colon becomes a space, so "a:b" is stored as "a b".
        QTest::newRow("video title with a colon") << "a:b" << "mp4" << 18 << "" << "video/a b";
        QTest::newRow("hls video") << "Live" << "mp4" << 50 << "" << "video/Live";
        QTest::newRow("image") << "Pic" << "jpg" << 24 << "" << "image/Pic";
        QTest::newRow("lyrics") << "Words" << "lrc" << 20 << "" << "music/Words";
        QTest::newRow("subtitles") << "Words" << "vtt" << 20 << "" << "video/Words";
        QTest::newRow("playlist") << "Song" << "mp3" << 17 << head("My List", "playlist") << "playlist/My List/Song";
        QTest::newRow("youtube channel") << "Clip" << "mp4" << 18 << head("Chan", "channel") << "channel/Chan/Clip";
        // The searchType tiktok_account maps to account/ and tiktok_tag maps to hashtag/.
        QTest::newRow("tiktok account") << "Clip" << "mp4" << 18 << head("Me", "tiktok_account") << "account/Me/Clip";
        QTest::newRow("tiktok hashtag") << "Clip" << "mp4" << 18 << head("Tag", "tiktok_tag") << "hashtag/Tag/Clip";
        // A title made only of dots falls back to "file", and so does an emoji-only title.
        QTest::newRow("dot-dot playlist title") << "Song" << "mp3" << 17 << head("..", "playlist")
                                                << "playlist/file/Song";
        // Climbing parts are dropped: "../../etc" keeps only "etc", and "../x" keeps only "x".
        QTest::newRow("climbing playlist title") << "../x" << "mp3" << 17 << head("../../etc", "playlist")
                                                 << "playlist/etc/x";
        QTest::newRow("emoji-only titles") << "🎵" << "mp4" << 18 << head("♥♥", "playlist") << "playlist/file/file";
    }

    void archiveFolders()
    {
        QFETCH(QString, title);
        QFETCH(QString, format);
        QFETCH(int, mediaLocation);
        QFETCH(QString, head);
        LibraryItem item;
        item.title = title;
        item.format = format;
        item.mediaLocation = mediaLocation;
        item.playlistHead = head;
        // archiveRelativePath is static and only computes the path, without an extension, so no
        // files are touched.
        QTEST(DataManage::archiveRelativePath(item), "expected");
    }

    void completionMovesTaggedMusicIntoPlace()
    {
        // The meta JSON supplies the tags to write. The file is still named after the item title,
        // Song, not after the tag title.
        const LibraryItemPtr item = newItem("Song", "mp3", kMusicDownloading, QString(),
                                            R"({"title": "Tagged", "artist": "Band", "album": "Rec", "track": "3"})");
        const QString workFile = item->filePath;
        // The second argument makes the media two seconds long, which is why the duration reads
        // 00:02.
        QVERIFY(testmedia::make(workFile, 2));
        QSignalSpy archived(m_dm, &DataManage::sArchivesLibraryItem);
        QSignalSpy complete(m_dm, &DataManage::sDownloadComplete);

        QCOMPARE(archive(item), item);
        // After archiving, medialocation changes from 17 (downloading music) to 1.
        QCOMPARE(item->mediaLocation, 1);
        QCOMPARE(item->filePath, m_lib + "music/Song.mp3");
        QCOMPARE(item->relativePath, QStringLiteral("music/Song.mp3"));
        QCOMPARE(item->progressState(), 0);
        QVERIFY(!QFileInfo::exists(workFile));
        QCOMPARE(testmedia::tag(item->filePath, "title"), QStringLiteral("Tagged"));
        QCOMPARE(testmedia::tag(item->filePath, "artist"), QStringLiteral("Band"));
        QCOMPARE(testmedia::tag(item->filePath, "album"), QStringLiteral("Rec"));
        QCOMPARE(item->duration(), QStringLiteral("00:02"));
        QCOMPARE(item->totalSize(), QFileInfo(item->filePath).size());
        QCOMPARE(archived.count(), 1);
        QCOMPARE(archived.at(0).at(0).value<LibraryItemPtr>(), item);
        QCOMPARE(complete.count(), 1);
        // The row now holds medialocation 1, the archived relative path and the real file size.
        QCOMPARE(row(item->fileId), QStringList({"3", "1", "music/Song.mp3",
                                                 QString::number(QFileInfo(item->filePath).size()),
                                                 QString::number(m_locationId)}));
        // Once archived, the item is no longer found among unfinished items but is found among
        // stored ones.
        QVERIFY(!m_dm->getLibraryItem(item->fileId, true));
        const LibraryItemPtr stored = m_dm->getLibraryItem(item->fileId, false);
        QVERIFY(stored);
        QCOMPARE(stored->filePath, item->filePath);
        // Archived once; a second report changes nothing.
        QCOMPARE(archive(item), LibraryItemPtr());
        QCOMPARE(archived.count(), 1);
    }

    void untaggedFormatsAreMovedUnchanged()
    {
        // m4a files are not tagged, so the title tag "Never" is never written and the bytes stay
        // identical.
        const LibraryItemPtr item = newItem("Tone", "m4a", kMusicDownloading, QString(), R"({"title": "Never"})");
        QVERIFY(testmedia::make(item->filePath));
        const QByteArray content = testsupport::readFile(item->filePath);
        archive(item);
        QCOMPARE(item->filePath, m_lib + "music/Tone.m4a");
        QCOMPARE(testsupport::readFile(item->filePath), content);
    }

    void completionRenamesTheSubtitles()
    {
        const LibraryItemPtr item = newItem("Clip", "mp4", kVideoDownloading);
        const QString wanted = StoragePath::instance()->videoLocationDir() + "/Clip.vtt";
        SubtitleDownloader *subs = SubtitleDownloader::instance();
        // Asks for Clip.vtt. The downloader writes Clip_temp.vtt until the video is archived.
        QVERIFY(subs->download(item->fileId, m_server.url("/sub.vtt").toString(), wanted, 0) > 0);
        QVERIFY(testsupport::waitUntil([subs] { return subs->pendingJobCount() == 0; }, 30000));
        QVERIFY(QFileInfo(m_lib + "video/Clip_temp.vtt").isFile());

        QVERIFY(testmedia::make(item->filePath));
        archive(item);
        QCOMPARE(item->filePath, m_lib + "video/Clip.mp4");
        QVERIFY(QFileInfo(m_lib + "video/Clip.vtt").isFile());
        QVERIFY(!QFileInfo::exists(m_lib + "video/Clip_temp.vtt"));
        // The database records the subtitle under its final name.
        QCOMPARE(Database::instance()->getDownloadedSubtitles(item->fileId), QVector<QString>{m_lib + "video/Clip.vtt"});
    }

    void sameTitleGetsACounterAndCollectionsTheirFolder()
    {
        const LibraryItemPtr first = newItem("Twin", "mp4", kVideoDownloading);
        const LibraryItemPtr second = newItem("Twin", "mp4", kVideoDownloading);
        const LibraryItemPtr listed = newItem("Track", "mp3", kMusicDownloading, QString(), QString(),
                                              R"({"playlistTitle": "Road/Trip", "searchType": "playlist"})");
        for (const LibraryItemPtr &item : {first, second, listed}) {
            QVERIFY(testsupport::writeFile(item->filePath, "media of " + item->title.toUtf8()));
            archive(item);
        }
        QCOMPARE(first->filePath, m_lib + "video/Twin.mp4");
        // The second copy of the same title gets the counter (1), and its content is its own, not
        // the first file's.
        QCOMPARE(second->filePath, m_lib + "video/Twin(1).mp4");
        QCOMPARE(listed->filePath, m_lib + "playlist/Road Trip/Track.mp3");
        QCOMPARE(testsupport::readFile(second->filePath), QByteArray("media of Twin"));
    }

    void blockedTargetFailsTheItemAndKeepsTheFile_data()
    {
        QTest::addColumn<bool>("readOnly");
        QTest::newRow("video folder is a file") << false;
        if (::geteuid() != 0)
            QTest::newRow("read-only video folder") << true;
    }

    void blockedTargetFailsTheItemAndKeepsTheFile()
    {
        QFETCH(bool, readOnly);
        const QString location = freshFolder(readOnly ? "readonly-location" : "blocked-location");
        if (readOnly) {
            QDir().mkpath(location + "video");
            QFile::setPermissions(location + "video", QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        } else {
            // A regular file named video stops the kind folder from being created.
            QVERIFY(testsupport::writeFile(location + "video", "in the way"));
        }
        const LibraryItemPtr item = newItem("Stuck", "mp4", kVideoDownloading, location);
        QCOMPARE(Database::instance()->getLocationPath(item->locationId), location);
        const QString workFile = item->filePath;
        const QString workRelative = item->relativePath;
        QVERIFY(testsupport::writeFile(workFile, "every byte of it"));
        QSignalSpy archived(m_dm, &DataManage::sArchivesLibraryItem);
        QSignalSpy updated(m_dm, &DataManage::sUpdateLibraryItem);

        archive(item);
        QCOMPARE(item->progressState(), int(PROGRESS_STATE_FAILED));
        QCOMPARE(item->statusCode(), DataManage::kWriteErrorCode);
        QCOMPARE(item->filePath, workFile);
        // A failure leaves everything in the downloading state: medialocation stays 18 and the
        // path stays the work file.
        QCOMPARE(item->mediaLocation, int(kVideoDownloading));
        QCOMPARE(testsupport::readFile(workFile), QByteArray("every byte of it"));
        QCOMPARE(archived.count(), 0);
        // The failure is announced once through the update signal, never through the archive
        // signal.
        QCOMPARE(updated.count(), 1);
        QCOMPARE(row(item->fileId).mid(0, 3), QStringList({"3", "18", workRelative}));
        QCOMPARE(m_dm->getLibraryItem(item->fileId, true), item);
        if (readOnly)
            QFile::setPermissions(location + "video", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    void lockedLibraryAtCompletion_data()
    {
        QTest::addColumn<int>("busyWaitMs");
        QTest::addColumn<bool>("written");
        // With the full busy timeout, the holder commits 150 ms after the moved file appears,
        // which is within the wait. With 150 ms, the lock outlasts the wait.
        QTest::newRow("lock released within the wait") << kLibraryBusyTimeoutMs << true;
        QTest::newRow("lock held past the wait") << 150 << false;
    }

    void lockedLibraryAtCompletion()
    {
        QFETCH(int, busyWaitMs);
        QFETCH(bool, written);
        const QString title = written ? QStringLiteral("Waited") : QStringLiteral("Locked");
        const LibraryItemPtr item = newItem(title, "mp4", kVideoDownloading);
        const QString workFile = item->filePath;
        const QString workRelative = item->relativePath;
        QVERIFY(testsupport::writeFile(workFile, "all of it"));
        QCOMPARE(row(item->fileId).value(1), QStringLiteral("18"));
        QSignalSpy archived(m_dm, &DataManage::sArchivesLibraryItem);
        // Sets how long the library write waits on a busy database before it fails.
        setLibraryBusyTimeoutMs(busyWaitMs);
        // In the written case the holder watches for the archived file. Otherwise it holds the
        // lock until release().
        LockHolder writer(written ? m_lib + "video/" + title + ".mp4" : QString());
        writer.start();
        QVERIFY(writer.waitTaken());

        archive(item);
        // Released only after the archive returns, so the failing case really meets the lock. The
        // thread is joined before the timeout is reset.
        writer.release();
        QVERIFY(writer.wait(20000));
        setLibraryBusyTimeoutMs(kLibraryBusyTimeoutMs);
        if (written) {
            QCOMPARE(archived.count(), 1);
            // The archived video row reads medialocation 2.
            QCOMPARE(row(item->fileId).mid(1, 2), QStringList({"2", item->relativePath}));
            QCOMPARE(testsupport::readFile(item->filePath), QByteArray("all of it"));
            return;
        }
        QCOMPARE(archived.count(), 0);
        checkPutBack(item, workFile, workRelative, "all of it");
    }

    void queuedRowAtCompletion_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("written");
        QTest::newRow("row written after its insert") << "Queued" << true;
        QTest::newRow("row refused after its insert") << "Refused" << false;
    }

    // A download can finish while its row still waits in the insert queue.
    // Nothing waits for the queue; the item is announced, or its file goes
    // back and it fails, once the row is written or refused.
    void queuedRowAtCompletion()
    {
        QFETCH(QString, title);
        QFETCH(bool, written);
        Database *db = Database::instance();
        librarytest::Peek peek(StoragePath::libraryDbFile());
        // The queue is drained first, so only the held rows below stand ahead of the item's row.
        QVERIFY(db->waitForPendingInserts(20000));
        // Aborts any update that would give a Refused item its archive path, which makes the
        // refused case fail after the row exists.
        QVERIFY(peek.exec(QStringLiteral("CREATE TRIGGER refuse_archive BEFORE UPDATE OF relativepath ON library "
                                         "WHEN NEW.relativepath LIKE 'video/Refused%' BEGIN "
                                         "SELECT RAISE(ABORT, 'archive refused'); END")));
        // Rows ahead of the item's own that undo their whole batch until the
        // trigger goes. Each is tried five times, a second apart, before it
        // is given up, so the item's row stays queued for many seconds while
        // this thread's statements, unlike behind a held lock, go on.
        QVERIFY(peek.exec(QStringLiteral("CREATE TRIGGER hold_queue BEFORE INSERT ON library WHEN NEW.title = '%1' "
                                         "BEGIN SELECT RAISE(ROLLBACK, 'queue held'); END")
                              .arg(kHeldTitle)));
        // Runs even when a check fails. It drops the hold, lets the queue drain, and only then
        // drops the refusal trigger and deletes the held rows that were written after the hold was
        // lifted.
        const auto restore = qScopeGuard([&] {
            peek.exec(QStringLiteral("DROP TRIGGER IF EXISTS hold_queue"));
            db->waitForPendingInserts(60000);
            peek.exec(QStringLiteral("DROP TRIGGER refuse_archive"));
            peek.exec(QStringLiteral("DELETE FROM library WHERE title = ?"), {kHeldTitle});
        });
        for (int i = 0; i < kHeldRows; ++i) {
            // Three rows with the held title, queued ahead of the item, each rolled back by the
            // hold trigger.
            db->libraryWithSnapshotInsert(QString(), QString(), 0, 0, 0, kHeldTitle, 0, "mp4", QString(),
                                          kVideoDownloading, m_locationId, "r", QString(), QString(), QString(), 0,
                                          FILE_STATE_NEW, QString());
        }
        const LibraryItemPtr item = newItem(title, "mp4", kVideoDownloading);
        const QString workFile = item->filePath;
        const QString workRelative = item->relativePath;
        QVERIFY(testsupport::writeFile(workFile, "late row"));
        QSignalSpy archived(m_dm, &DataManage::sArchivesLibraryItem);
        QSignalSpy complete(m_dm, &DataManage::sDownloadComplete);
        QSignalSpy updated(m_dm, &DataManage::sUpdateLibraryItem);

        // Calls ArchiveLibrary directly, because the archive() helper would wait for the stalled
        // queue.
        QCOMPARE(m_dm->ArchiveLibrary(item->fileId), item);
        // The row was not written when the archive asked for its change.
        QCOMPARE(peek.value(QStringLiteral("SELECT count(*) FROM library WHERE insert_time = ?"), {item->fileId})
                     .toInt(),
                 0);
        // Until the row exists, no signal of any kind has been emitted.
        QCOMPARE(archived.count() + complete.count() + updated.count(), 0);
        QCOMPARE(m_dm->getLibraryItem(item->fileId, true), item);
        // Dropping the hold lets the queue move: the held rows, then the item's row, then the
        // deferred archive change, which is either applied or refused.
        QVERIFY(peek.exec(QStringLiteral("DROP TRIGGER hold_queue")));
        QVERIFY(testsupport::waitUntil([&] { return archived.count() + updated.count() > 0; }, 30000));
        if (written) {
            QCOMPARE(archived.count(), 1);
            QCOMPARE(complete.count(), 1);
            QCOMPARE(updated.count(), 0);
            QCOMPARE(item->filePath, m_lib + "video/Queued.mp4");
            QCOMPARE(item->progressState(), 0);
            QCOMPARE(testsupport::readFile(item->filePath), QByteArray("late row"));
            QCOMPARE(row(item->fileId).mid(1, 2), QStringList({"2", "video/Queued.mp4"}));
            QVERIFY(!m_dm->getLibraryItem(item->fileId, true));
            return;
        }
        QCOMPARE(archived.count(), 0);
        QCOMPARE(complete.count(), 0);
        QCOMPARE(updated.count(), 1);
        checkPutBack(item, workFile, workRelative, "late row");
    }

    void missingLocationFallsBackToTheDownloadFolder()
    {
        const QString location = freshFolder("drive");
        const LibraryItemPtr item = newItem("Away", "mp4", kVideoDownloading, location);
        QVERIFY(testsupport::writeFile(item->filePath, "clip"));
        // The drive is gone: a file stands where the folder was.
        QDir(location).removeRecursively();
        // A regular file at the location path stops the folder from being recreated.
        QVERIFY(testsupport::writeFile(QDir::cleanPath(location), "x"));
        QSignalSpy changed(StoragePath::instance(), &StoragePath::sGlobalLocationChange);

        archive(item);
        QCOMPARE(item->filePath, StoragePath::defaultDownloadPath() + "video/Away.mp4");
        QCOMPARE(testsupport::readFile(item->filePath), QByteArray("clip"));
        // The fallback announces exactly one change of the global location, which now points to
        // the default download path.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(StoragePath::instance()->locationPath(item->locationId), StoragePath::defaultDownloadPath());
        // An empty path looks up the global location, which is now the item's location.
        QCOMPARE(StoragePath::instance()->locationId(QString()), item->locationId);
        QCOMPARE(row(item->fileId).value(4), QString::number(item->locationId));
        QFile::remove(QDir::cleanPath(location));
        // The blocking file is removed and the global location set back for the later tests.
        m_locationId = StoragePath::instance()->setGlobalLocation(m_lib);
    }

    void imagesAndPlaylistPlaceholders()
    {
        const QString picture = m_lib + "image/cat.jpg";
        QVERIFY(testsupport::writeFile(picture, "jpeg bytes"));
        // Registers a picture already saved on disk, so it is stored at once instead of passing
        // through the work folder.
        const LibraryItemPtr image = m_dm->insertImageLibrary(picture, QString(), "cat", QString(), "http://h/p",
                                                              "JPG", m_lib, "image/cat.jpg");
        QVERIFY(image->fileId > 0);
        QCOMPARE(image->mediaLocation, int(FILE_TYPE_IMAGE));
        // 10 is the byte length of "jpeg bytes".
        QCOMPARE(image->totalSize(), 10);
        QVERIFY(!m_dm->getLibraryItem(image->fileId, true));
        // The image row holds medialocation 8 and the picture's size.
        QCOMPARE(row(image->fileId), QStringList({"3", "8", "image/cat.jpg", "10", QString::number(m_locationId)}));

        QSignalSpy ball(m_dm, qOverload<QPoint>(&DataManage::sShowBallAnimation));
        QSignalSpy inserted(m_dm, &DataManage::sInsertLibraryItem);
        // A playlist placeholder shows its URL as its title, and the point is passed on to the
        // ball animation signal.
        const LibraryItemPtr placeholder = m_dm->insertPlaylistLoadItem("http://h/list", true, QPoint(3, 4));
        QCOMPARE(ball.count(), 1);
        QCOMPARE(ball.at(0).at(0).toPoint(), QPoint(3, 4));
        QCOMPARE(inserted.count(), 1);
        QCOMPARE(placeholder->mediaLocation, int(FILE_TYPE_PLAYLIST_PLACEHOLDER));
        QVERIFY(placeholder->isPlaylistPlaceholder());
        QCOMPARE(placeholder->title, QStringLiteral("http://h/list"));
    }

    void readerBridgeDeliversTheLibrary()
    {
        const LibraryItemPtr item = newItem("Listed", "mp4", kVideoDownloading);
        QVERIFY(testsupport::writeFile(item->filePath, "x"));
        archive(item);
        Database::instance()->waitForPendingInserts(20000);
        QSignalSpy all(m_dm, &DataManage::sAllLibraryData);
        // Loading runs asynchronously and delivers the whole library as a vector in the signal.
        m_dm->loadAllLibrary();
        QVERIFY(all.wait(20000));
        const auto items = all.at(0).at(0).value<QVector<LibraryItemPtr>>();
        const bool found = std::any_of(items.begin(), items.end(),
                                       [&](const LibraryItemPtr &i) { return i->fileId == item->fileId; });
        QVERIFY(found);
        // The archived item is among the ids that reloadDownloadedItems returns.
        QVERIFY(m_dm->reloadDownloadedItems(true).contains(item->fileId));
    }

    void largeDownloadListShowsTheTipOncePerDay()
    {
        // A tip time of 0 means no tip has been shown yet.
        Config::instance()->setLargeDownloadTipTime(0);
        QSignalSpy tip(m_dm, &DataManage::sShowLargeDownloadTip);
        // Adds items until more than 301 are active. Items left unfinished by earlier tests count
        // too, so fewer may be needed.
        while (m_dm->activeItemCount() <= 301)
            newItem("Many", "mp3", kMusicDownloading);
        QCOMPARE(tip.count(), 1);
        QVERIFY(qAbs(Config::instance()->largeDownloadTipTime() - QDateTime::currentSecsSinceEpoch()) < 60);
        // 86390 s is 10 s short of a day (86400 s), so no new tip.
        Config::instance()->setLargeDownloadTipTime(QDateTime::currentSecsSinceEpoch() - 86390);
        newItem("Many", "mp3", kMusicDownloading);
        QCOMPARE(tip.count(), 1);
        // 86401 s is just past a day, so one more item brings the tip back.
        Config::instance()->setLargeDownloadTipTime(QDateTime::currentSecsSinceEpoch() - 86401);
        newItem("Many", "mp3", kMusicDownloading);
        QCOMPARE(tip.count(), 2);
    }

    // The classic window makes the manager as its child. Once the window is
    // gone, the next caller (another window) gets a working manager.
    void managerGoneWithItsParentIsMadeAgain()
    {
        // Drops the shared manager so the next instance() call creates one under the given parent.
        DataManage::releaseInstance();
        m_dm = nullptr;
        auto *owner = new QObject;
        const QPointer<DataManage> first = DataManage::instance(owner);
        QCOMPARE(first->parent(), owner);
        // Deleting the parent deletes the manager as its QObject child, which the QPointer then
        // shows.
        delete owner;
        QVERIFY(first.isNull());
        DataManage *next = DataManage::instance();
        QVERIFY(!next->parent());
        QSignalSpy all(next, &DataManage::sAllLibraryData);
        next->loadAllLibrary();
        QVERIFY(all.wait(20000));
        QCOMPARE(DataManage::instance(), next);
        // Later tests use the new manager.
        m_dm = next;
    }
};

ZINTRA_TEST_MAIN(DataManageLibraryTest)
#include "tst_datamanage_library.moc"
