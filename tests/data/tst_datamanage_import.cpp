// The import of the older product's media folders and pictures saved under
// a free name: real files, real ffmpeg durations through the engine, the
// real library database.
#include "data/datamanage.h"

#include "data/database.h"
#include "engine/storagepath.h"

#include "librarytestutil.h"
#include "support/mediafiles.h"
#include "support/testhttpserver.h"
#include "support/testmain.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>

// Tests that importing the old product's settings moves media files out of the folders it names
// into the library's kind folders, and that a picture download takes a name not yet in use. Each
// import test writes a JSON settings object into the legacy package file, calls the import, then
// checks the emitted archive signals, the files on disk and the library database row. initTestCase
// must run first: it starts the local HTTP server that serves the picture bytes, and it points the
// global location at a lib folder under the home directory. All tests share the one DataManage
// singleton and that library folder.
class DataManageImportTest : public QObject
{
    Q_OBJECT

    TestHttpServer m_server;
    DataManage *m_dm = nullptr;
    QString m_lib;

    // Makes the folder first because it may not exist yet in the private home. A failed QVERIFY
    // here returns only from this helper, so the calling test goes on.
    void writeSettings(const QJsonObject &settings)
    {
        const QString file = StoragePath::legacyPackageFile();
        QDir().mkpath(QFileInfo(file).absolutePath());
        QVERIFY(testsupport::writeFile(file, QJsonDocument(settings).toJson()));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_server.start());
        m_server.route("/cat.jpg", HttpResponse::text("jpeg bytes", "image/jpeg"));
        m_dm = DataManage::instance();
        // Shortens the storage path's announce delay to 10 ms, so the waits below are not held up
        // by it.
        StoragePath::instance()->setAnnounceDelayMs(10);
        m_lib = QDir::homePath() + QStringLiteral("/lib/");
        QDir().mkpath(m_lib);
        // Every archived file is expected under this root, in a folder by kind such as music/.
        StoragePath::instance()->setGlobalLocation(m_lib);
    }

    void mediaFilesOfTheOldFoldersMoveIn()
    {
        const QString music = QDir::homePath() + "/old/music/";
        QVERIFY(testmedia::make(music + "a.mp3"));
        QVERIFY(testmedia::make(music + "x.m4a"));
        // A text file and a subfolder that the import must leave in place, as checked further
        // down.
        QVERIFY(testsupport::writeFile(music + "b.txt", "not media"));
        QVERIFY(QDir().mkpath(music + "sub"));
        // Read before the import so the moved file can be compared byte for byte. x.m4a ends up as
        // music/x.mp3 with the same bytes, so it is renamed, not converted.
        const QByteArray m4a = testsupport::readFile(music + "x.m4a");
        writeSettings(QJsonObject{{"musicFolderPath", music}});
        QSignalSpy archived(m_dm, &DataManage::sArchivesLibraryItem);

        m_dm->importOldStore();
        // The import runs asynchronously, and the two media files give exactly two signals. The
        // long limit allows for real ffmpeg probing.
        QVERIFY(testsupport::waitUntil([&] { return archived.count() == 2; }, 60000));
        QStringList titles;
        for (const QList<QVariant> &args : archived) {
            const LibraryItemPtr item = args.at(0).value<LibraryItemPtr>();
            titles << item->title;
            QVERIFY(item->fileId > 0);
            QCOMPARE(item->mediaLocation, int(FILE_TYPE_MUSIC));
            QVERIFY(QFileInfo(item->filePath).isFile());
            QVERIFY(item->filePath.startsWith(m_lib + "music/"));
        }
        // The titles have no extension, and they come in the order a, then x.
        QCOMPARE(titles, QStringList({"a", "x"}));
        QCOMPARE(testsupport::readFile(m_lib + "music/x.mp3"), m4a);
        QVERIFY(!QFileInfo::exists(music + "a.mp3"));
        QVERIFY(QFileInfo(music + "b.txt").isFile());
        QVERIFY(QFileInfo(music + "sub").isDir());
        // Rows are written by a queue, so the database is read only after it drains.
        Database::instance()->waitForPendingInserts(20000);
        librarytest::Peek peek(StoragePath::libraryDbFile());
        // The row stores the path relative to the library location and the new format, mp3.
        QCOMPARE(peek.value("SELECT relativepath FROM library WHERE title = 'x' AND format = 'mp3'").toString(),
                 QStringLiteral("music/x.mp3"));
    }

    // The settings now name only a video folder. The count is checked right after the call, with
    // no wait, so importOldStoreFolders emits its signal before it returns.
    void onlyTheNamedFoldersAreRead()
    {
        const QString video = QDir::homePath() + "/old/video/";
        QVERIFY(testmedia::make(video + "clip.mp4"));
        writeSettings(QJsonObject{{"videoFolderPath", video}});
        QSignalSpy archived(m_dm, &DataManage::sArchivesLibraryItem);
        m_dm->importOldStoreFolders();
        QCOMPARE(archived.count(), 1);
        QCOMPARE(archived.at(0).at(0).value<LibraryItemPtr>()->filePath, m_lib + "video/clip.mp4");
        // With the settings file now a JSON array instead of an object, a second call adds no
        // archive signal.
        testsupport::writeFile(StoragePath::legacyPackageFile(), "[1, 2]");
        m_dm->importOldStoreFolders();
        QCOMPARE(archived.count(), 1);
    }

    // cat.jpg and cat(1).jpg are taken, so the download must land at cat(2).jpg, which has the
    // counter in parentheses.
    void picturesGetAFreeName()
    {
        const QString folder = m_lib + "image/";
        QDir().mkpath(folder);
        QVERIFY(testsupport::writeFile(folder + "cat.jpg", "1"));
        QVERIFY(testsupport::writeFile(folder + "cat(1).jpg", "2"));
        m_dm->downloadImageFile(folder, "cat", "jpg", m_server.url("/cat.jpg").toString());
        QVERIFY(testsupport::waitUntil([&] { return testsupport::readFile(folder + "cat(2).jpg") == "jpeg bytes"; },
                                       30000));
        // The question mark is replaced by a space, so the name keeps two spaces: "what  now.jpg".
        m_dm->downloadImageFile(folder, "what? now", "jpg", m_server.url("/cat.jpg").toString());
        QVERIFY(testsupport::waitUntil([&] { return QFileInfo(folder + "what  now.jpg").isFile(); }, 30000));
    }
};

ZINTRA_TEST_MAIN(DataManageImportTest)
#include "tst_datamanage_import.moc"
