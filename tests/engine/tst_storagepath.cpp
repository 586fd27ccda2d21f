// Per-user folder layout, the stored language and the save location with
// its fallbacks, on a private home and the real library database.
#include "engine/storagepath.h"

#include "data/database.h"
#include "data/databasekeys.h"

#include "support/testmain.h"

#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>
#include <QStandardPaths>

#include <unistd.h>

namespace {
// Returns the app-local data folder with a trailing slash, so the expected paths below can be
// built by plain concatenation; every folder path the service returns is also expected to end in
// "/".
QString appData()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QLatin1Char('/');
}

// Earlier location changes announce themselves too; wait for this one.
bool announced(const QSignalSpy &spy, int id, const QString &path)
{
    // Scans every recorded emission, not just the last one, and needs both the id (argument 0) and
    // the path (argument 1) to match, so an older emission with the same path but another id does
    // not count; it polls for up to 5000 ms.
    return testsupport::waitUntil(
        [&] {
            for (const QList<QVariant> &args : spy) {
                if (args.at(0).toInt() == id && args.at(1).toString() == path)
                    return true;
            }
            return false;
        },
        5000);
}

// storagePath() ends in "/", so the language file lives inside the storage folder: appData() +
// "storage/" + ".lan" gives ".../storage/.lan".
QString languageFile()
{
    return StoragePath::storagePath() + QStringLiteral(".lan");
}
} // namespace

// Every case drives the one StoragePath singleton and the one library database, so the language
// file and the current location left by one case carry into the next.
class StoragePathTest : public QObject
{
    Q_OBJECT

    QString m_home;
    // Singleton taken in initTestCase and not owned by the test.
    StoragePath *m_storage = nullptr;

    // Deletes any leftover from an earlier row or run but does not create the folder, so the
    // service under test has to make it. The returned path has no trailing slash.
    QString freshFolder(const QString &name)
    {
        const QString path = m_home + QLatin1Char('/') + name;
        QDir(path).removeRecursively();
        return path;
    }

    // Read-only keeps read and execute for the owner, so the folder can still be listed but not
    // written to. Otherwise the folder is deleted and a regular file is written at its cleaned
    // path, for example ".../taken/" becomes ".../taken", so the path exists but is no longer a
    // directory.
    void makeUnusable(const QString &folder, bool readOnly)
    {
        if (readOnly) {
            QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
            return;
        }
        QDir(folder).removeRecursively();
        QDir(folder).rmdir(QStringLiteral("."));
        testsupport::writeFile(QDir::cleanPath(folder), "not a folder");
    }

    // Undoes makeUnusable so later rows and cases can reuse the same folder name: write permission
    // comes back, or the placeholder file is removed.
    void restore(const QString &folder, bool readOnly)
    {
        if (readOnly)
            QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        else
            QFile::remove(QDir::cleanPath(folder));
    }

private slots:
    // The 50 ms announce delay keeps the waits in announced() short. Touching the database makes
    // its start-up apply the stored location, after which the current location (queried with an
    // empty path) must already have a positive id.
    void initTestCase()
    {
        m_home = QDir::homePath();
        m_storage = StoragePath::instance();
        m_storage->setAnnounceDelayMs(50);
        // The database start-up applies the stored location through the service.
        Database::instance();
        QVERIFY(m_storage->locationId(QString()) > 0);
    }

    // Folder rows end in "/" and file rows do not; folderMade marks the getters that must create
    // their folder as a side effect of being called.
    void foldersAndFiles_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("folderMade");
        QTest::newRow("storage") << StoragePath::storagePath() << appData() + "storage/" << true;
        QTest::newRow("database folder") << StoragePath::libraryDbFolder()
                                         << appData() + ".10c5d0172/dd03a29b/257bd3/ef764b/" << true;
        QTest::newRow("database file") << StoragePath::libraryDbFile()
                                       << appData() + ".10c5d0172/dd03a29b/257bd3/ef764b/.dovel.db" << false;
        QTest::newRow("work folder") << StoragePath::downloadingPath()
                                     << appData() + ".10c5d0172/5a869/58bb80/downloading/" << true;
        QTest::newRow("cookies") << StoragePath::webCookiesFile() << appData() + "QtWebEngine/Default/Cookies" << false;
        QTest::newRow("history") << StoragePath::historyFile() << appData() + ".dovel/results/history.txt" << false;
        QTest::newRow("logs") << StoragePath::logsPath() << appData() + "logs/" << true;
        QTest::newRow("player state") << StoragePath::currentMusicFile() << appData() + "storage/curnMusic.data"
                                      << false;
        // Unlike the other rows, this file is under the home folder itself and not under the app
        // data folder.
        QTest::newRow("old product") << StoragePath::legacyPackageFile()
                                     << QDir::homePath() + "/.morvane/package.json" << false;
    }

    void foldersAndFiles()
    {
        QFETCH(QString, path);
        QFETCH(QString, expected);
        QFETCH(bool, folderMade);
        QCOMPARE(path, expected);
        if (folderMade)
            QVERIFY(QFileInfo(path).isDir());
    }

    // Snapshot names depend only on the address: the same URL gives the same file and a different
    // URL gives a different file, all in one snapshot folder that must already exist. cleanPath is
    // needed because absolutePath() has no trailing slash.
    void snapshotNamesFollowTheAddress()
    {
        const QString a = StoragePath::snapshotFile(QStringLiteral("http://h/a.png"));
        QCOMPARE(StoragePath::snapshotFile(QStringLiteral("http://h/a.png")), a);
        QVERIFY(a != StoragePath::snapshotFile(QStringLiteral("http://h/b.png")));
        QCOMPARE(QFileInfo(a).absolutePath(), QDir::cleanPath(appData() + ".10c5d0172/5a869/58bb80/snapshot"));
        QVERIFY(QFileInfo(QFileInfo(a).absolutePath()).isDir());
        QVERIFY(StoragePath::playerUrl().startsWith(QStringLiteral("file:///")));
        QVERIFY(StoragePath::playerUrl().endsWith(QStringLiteral("/player/")));
    }

    // "language" is what language(QString()) returns (reading without setting), and "read" is what
    // readLanguage() returns.
    void language_data()
    {
        QTest::addColumn<QByteArray>("fileText"); // "-" for no file
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("read");
        // With no file, language() reports "en" while readLanguage() reports empty. An empty file
        // means English and gives empty from both. An older display name with a CRLF ending maps
        // to its code, and the display name of English maps to empty.
        QTest::newRow("missing file") << QByteArray("-") << "en" << "";
        QTest::newRow("english stored empty") << QByteArray("") << "" << "";
        QTest::newRow("code") << QByteArray("de") << "de" << "de";
        QTest::newRow("display name of older versions") << QByteArray("German\r\n") << "de" << "de";
        QTest::newRow("display name of english") << QByteArray("English") << "" << "";
    }

    // The file is removed first in every row, so each row starts either from no file or from
    // exactly the bytes it writes.
    void language()
    {
        QFETCH(QByteArray, fileText);
        QFile::remove(languageFile());
        if (fileText != "-")
            QVERIFY(testsupport::writeFile(languageFile(), fileText));
        QTEST(StoragePath::language(QString()), "language");
        QTEST(StoragePath::readLanguage(), "read");
    }

    // Choosing "en" stores an empty file (size 0), and reading it back gives an empty string, not
    // "en". "pt" is stored as its two bytes with no newline. The file is left holding "pt".
    void languageIsStored()
    {
        QCOMPARE(StoragePath::language(QStringLiteral("en")), QStringLiteral("en"));
        QCOMPARE(QFileInfo(languageFile()).size(), 0);
        QCOMPARE(StoragePath::language(QString()), QString());
        QCOMPARE(StoragePath::language(QStringLiteral("pt")), QStringLiteral("pt"));
        QCOMPARE(testsupport::readFile(languageFile()), QByteArray("pt"));
    }

    // A path given with backslashes is normalised to slashes and gets a trailing slash, so
    // "<home>\media" comes back as "<home>/media/". sGlobalLocationChange is emitted at once;
    // sUseLocation is only checked through announced().
    void chosenLocationIsAnnounced()
    {
        const QString folder = freshFolder(QStringLiteral("media"));
        QSignalSpy changed(m_storage, &StoragePath::sGlobalLocationChange);
        QSignalSpy used(m_storage, &StoragePath::sUseLocation);
        const QString given = QString(folder).replace(QLatin1Char('/'), QLatin1Char('\\'));
        const int id = m_storage->setGlobalLocation(given);
        const QString expected = folder + QLatin1Char('/');
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toString(), expected);
        QCOMPARE(used.count(), 0); // later, from the event loop
        QVERIFY(announced(used, id, expected));
        // The id must be stored both as a location row and as the current-location config value.
        QCOMPARE(Database::instance()->getLocationPath(id), expected);
        QCOMPARE(Database::instance()->getConfigValue(DbKeys::kCurLocationId), QString::number(id));
        // Setting the same path again returns the existing id instead of adding a row.
        QCOMPARE(m_storage->setGlobalLocation(expected), id);
        // Applying the location creates "music" and "video" under it; subtitles go to the video
        // folder.
        QVERIFY(QFileInfo(folder + "/music").isDir());
        QVERIFY(QFileInfo(folder + "/video").isDir());
        QCOMPARE(m_storage->musicLocationDir(), folder + "/music");
        QCOMPARE(m_storage->subtitleLocationDir(), folder + "/video");
        QCOMPARE(m_storage->locationPath(id), expected);
        // An unknown id such as 987654 resolves to the current location's path, while an unknown
        // path gives -1.
        QCOMPARE(m_storage->locationPath(987654), expected);
        QCOMPARE(m_storage->locationId(QString()), id);
        QCOMPARE(m_storage->locationId(expected), id);
        QCOMPARE(m_storage->locationId(QStringLiteral("/nowhere/")), -1);
    }

    // The folder is applied while usable, then taken away: a file stands
    // in its place (as when a drive is gone), or it turns read-only.
    void unusableLocationFallsBack_data()
    {
        QTest::addColumn<bool>("readOnly");
        QTest::newRow("gone") << false;
        // Root writes anywhere, so only a normal user sees a read-only folder.
        if (::geteuid() != 0)
            QTest::newRow("read-only") << true;
    }

    // 4242 is applied while the folder is usable. Once the folder is unusable, the same
    // globalLocation(false) call returns storagePath() and emits sUseLocation synchronously, which
    // is why the count is checked right away without waiting.
    void unusableLocationFallsBack()
    {
        QFETCH(bool, readOnly);
        const QString folder = freshFolder(QStringLiteral("taken")) + QLatin1Char('/');
        m_storage->applyLocation(4242, folder);
        QCOMPARE(m_storage->globalLocation(false), folder);
        makeUnusable(folder, readOnly);
        QSignalSpy used(m_storage, &StoragePath::sUseLocation);
        const QString location = m_storage->globalLocation(false);
        QCOMPARE(location, StoragePath::storagePath());
        QCOMPARE(used.count(), 1); // announced although not asked to
        // The fallback registers its own location, so its id is read from the signal instead of
        // assuming 4242.
        const int id = used.at(0).at(0).toInt();
        QCOMPARE(used.at(0).at(1).toString(), location);
        QCOMPARE(Database::instance()->getLocationPath(id), location);
        QCOMPARE(Database::instance()->getConfigValue(DbKeys::kCurLocationId), QString::number(id));
        QCOMPARE(m_storage->locationId(QString()), id);
        restore(folder, readOnly);
    }

    // Runs over the same "gone" and "read-only" rows as the previous test.
    void saveLocationFallsBackToDownloads_data() { unusableLocationFallsBack_data(); }

    // Unlike globalLocation, saveLocation falls back to the default download folder, and that
    // folder becomes the current location.
    void saveLocationFallsBackToDownloads()
    {
        QFETCH(bool, readOnly);
        const QString folder = freshFolder(QStringLiteral("save")) + QLatin1Char('/');
        m_storage->applyLocation(4243, folder);
        makeUnusable(folder, readOnly);
        QSignalSpy used(m_storage, &StoragePath::sUseLocation);
        QCOMPARE(m_storage->saveLocation(false), StoragePath::defaultDownloadPath());
        QCOMPARE(used.count(), 1);
        QCOMPARE(m_storage->locationPath(m_storage->locationId(QString())), StoragePath::defaultDownloadPath());
        restore(folder, readOnly);
    }

    void announcementFromAThreadWithoutEventLoop()
    {
        // A worker's run() has no event loop; the announcement must still come.
        const QString folder = freshFolder(QStringLiteral("worker")) + QLatin1Char('/');
        QSignalSpy used(m_storage, &StoragePath::sUseLocation);
        // The lambda captures folder by reference; the wait() below returns before folder goes out
        // of scope.
        QThread *worker = QThread::create([&] { m_storage->applyLocation(77, folder); });
        worker->start();
        QVERIFY(worker->wait(10000));
        delete worker;
        // The apply ran on the worker thread, but the signal is only checked here, from the main
        // thread's spy.
        QVERIFY(announced(used, 77, folder));
    }

    // The photo location is returned exactly as it was given.
    void photoLocationIsKept()
    {
        m_storage->setPhotoLocation(QStringLiteral("/p/"));
        QCOMPARE(m_storage->photoLocation(), QStringLiteral("/p/"));
    }
};

ZINTRA_TEST_MAIN(StoragePathTest)
#include "tst_storagepath.moc"
