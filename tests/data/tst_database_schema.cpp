/*
 * Checks how Database::init creates, upgrades and repairs the library SQLite file. Each test gets
 * a fresh file from newPath and lets a short-lived Database initialise it through open(). It then
 * reads the result back over a separate Peek connection and compares column lists, config settings
 * and library rows with expected values. Before every test, init() installs a location applier
 * that records the id and path the database reports and counts the calls. Fixture files of
 * versions 2, 9 and 15 drive the upgrade steps. Further tests cover a file with no version, an
 * empty file, a missing location, file modes and the default file place.
 */
#include "data/database.h"
#include "data/libraryconnection.h"
#include "engine/storagepath.h"
#include "librarytestutil.h"
#include "support/testmain.h"

#include <QTemporaryDir>

#include <sys/stat.h>

using librarytest::Peek;

namespace {
// PRAGMA table_info rows: name|type|notnull|default|pk.
const QStringList kLibraryBase = {
    "fileId|INTEGER|1||1",
    "title|TEXT|0||0",
    "filesize|INTEGER|0||0",
    "downloadUrl|TEXT|0||0",
    "sourceUrl|TEXT|0||0",
    "format|TEXT|0||0",
    "duration|TEXT|0||0",
};
// Kept apart from kLibraryBase because its position differs. A new file has meta right after
// duration, while an upgraded file gets it appended after kStep3Columns, next to playlist_head and
// insert_time.
const QString kMeta = "meta|TEXT|1|''|0";
// Shared by every table with a creation stamp. dflt_value reports the default's SQL text, so the
// expression appears here verbatim.
const QString kCreatetm = "createtm|TIMESTAMP|0|datetime('now', 'localtime')|0";
const QStringList kLibraryTail = {
    "medialocation|INTEGER|0||0",
    "state|INTEGER|1|1|0",
    "locationId|INTEGER|1|1|0",
    "relativepath|TEXT|0||0",
};
// Each of these seven columns is NOT NULL with an empty-text or zero default, which SQLite
// requires when such a column is added to a table that already has rows.
const QStringList kStep3Columns = {
    "snapshot|TEXT|1|''|0",     "favicon|TEXT|1|''|0",     "quality|INTEGER|1|0|0",
    "has_cc|INTEGER|1|0|0",     "show_snapshot|INTEGER|1|0|0", "is_batch|INTEGER|1|0|0",
    "spec_quality|INTEGER|1|0|0",
};
const QString kPlaylistHead = "playlist_head|TEXT|1|''|0";
const QString kInsertTime = "insert_time|INTEGER|1|0|0";

QStringList tableInfo(const Peek &peek, const QString &table)
{
    QStringList rows;
    for (const QStringList &r :
         peek.rows(QStringLiteral("SELECT name, type, \"notnull\", dflt_value, pk FROM pragma_table_info(?)"), {table}))
        rows << r.join(QLatin1Char('|'));
    return rows;
}

// Masks with 07777 so only the permission bits remain; a file created with mode 0600 gives 0600
// regardless of its file-type bits. Returns -1 when stat fails, for example when the path does not
// exist.
int modeOf(const QString &path)
{
    struct stat info;
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return -1;
    return int(info.st_mode & 07777);
}

// Sorted by param so the comparison does not depend on the order in which init inserted the
// settings.
QVector<QStringList> configRows(const Peek &peek)
{
    return peek.rows(QStringLiteral("SELECT param, value FROM config ORDER BY param"));
}

// The last id and path handed to the location applier, plus how many times it was called.
struct AppliedLocation
{
    int id = 0;
    QString path;
    int calls = 0;
};
} // namespace

class DatabaseSchemaTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    AppliedLocation m_applied;
    // Numbers the files so each test, and each data row, works on a file of its own.
    int m_file = 0;

    // Pre-increments, so the first file is lib1.db and no name is ever handed out twice in a run.
    QString newPath() { return m_dir.filePath(QStringLiteral("lib%1.db").arg(++m_file)); }

    // The Database is destroyed before returning, so each call stands for one start of the
    // program; tests call it twice to model a second launch.
    void open(const QString &path)
    {
        Database db;
        db.init(path);
    }

private slots:
    // Qt runs this before every test function. Resetting the record and re-installing the applier
    // means calls counts only the starts made by the current test.
    void init()
    {
        m_applied = AppliedLocation();
        Database::setLocationApplier([this](int id, const QString &path) {
            m_applied.id = id;
            m_applied.path = path;
            ++m_applied.calls;
        });
    }

    void newFileHasEveryTableColumnByColumn_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QStringList>("columns");
        // The 22 columns of a new library table: 7 base, meta and createtm, 4 tail, 7 from
        // kStep3Columns, then playlist_head and insert_time.
        QTest::newRow("library") << "library"
                                 << (kLibraryBase + QStringList{kMeta, kCreatetm} + kLibraryTail + kStep3Columns
                                     + QStringList{kPlaylistHead, kInsertTime});
        QTest::newRow("playlistcategory") << "playlistcategory"
                                          << QStringList{"id|INTEGER|1||1", "title|TEXT|0||0"};
        QTest::newRow("playlist") << "playlist"
                                  << QStringList{"id|INTEGER|1||1",   "fileId|INTEGER|0||0",
                                                 "categoryId|INTEGER|1|1|0", "path|TEXT|0||0",
                                                 "url|TEXT|0||0",     "duration|TEXT|0||0",
                                                 "title|TEXT|0||0"};
        QTest::newRow("location") << "location" << QStringList{"id|INTEGER|1||1", "path|TEXT|1||0"};
        QTest::newRow("config") << "config"
                                << QStringList{"id|INTEGER|1||1", "param|TEXT|1||0", "value|TEXT|1||0"};
        QTest::newRow("login_emails") << "login_emails"
                                      << QStringList{"id|INTEGER|1||1", "email|TEXT|1||0", "pwd|TEXT|1||0",
                                                     "createtm|TIMESTAMP|0|datetime('now', 'localtime')|0"};
        QTest::newRow("downloaded_subtitles") << "downloaded_subtitles"
                                              << QStringList{"fileId|INTEGER|0||0", "path|TEXT|0||0"};
        QTest::newRow("search_history") << "search_history"
                                        << QStringList{"id|INTEGER|1||1", "keyword|TEXT|0||0",
                                                       "times|INTEGER|0||0",
                                                       "createtm|TIMESTAMP|0|datetime('now', 'localtime')|0"};
    }
    void newFileHasEveryTableColumnByColumn()
    {
        QFETCH(QString, table);
        QFETCH(QStringList, columns);
        const QString path = newPath();
        // The file must not exist yet, so init takes the creation path rather than an upgrade.
        QVERIFY(!QFile::exists(path));
        open(path);
        Peek peek(path);
        QCOMPARE(tableInfo(peek, table), columns);
    }

    void newFileInitialRows()
    {
        const QString path = newPath();
        open(path);
        Peek peek(path);
        const QString downloads = StoragePath::defaultDownloadPath();
        // Eight settings a new file starts with, in param order; dbversion 16 is the current
        // schema version the upgrade tests also expect.
        QCOMPARE(configRows(peek), (QVector<QStringList>{
                                       {"CurLocationId", "1"},
                                       {"DownloadTipShowNum", "0"},
                                       {"cache/clear_web_cache_flag", "0"},
                                       {"dbversion", "16"},
                                       {"member_remember_login", "1"},
                                       {"pasteurl_noautoclipboard", "yes"},
                                       {"settings_audiotrack_language", "Original Audio"},
                                       {"show_sites_download_tip", "1"},
                                   }));
        QCOMPARE(peek.rows("SELECT id, title FROM playlistcategory"), (QVector<QStringList>{{"1", "default"}}));
        // One location, id 1, holding the default download path; the applier is told about it
        // exactly once.
        QCOMPARE(peek.rows("SELECT id, path FROM location"), (QVector<QStringList>{{"1", downloads}}));
        QCOMPARE(m_applied.calls, 1);
        QCOMPARE(m_applied.id, 1);
        QCOMPARE(m_applied.path, downloads);
        // The journal mode is stored in the file itself, so even the separate Peek connection
        // reports wal.
        QCOMPARE(peek.value("PRAGMA journal_mode").toString(), QStringLiteral("wal"));
        // Every library connection: NORMAL (1), under WAL a power cut may
        // undo the last commits but never corrupts the file; OFF (0) could.
        {
            // synchronous is a per-connection setting, so it has to be read through a library
            // connection and not through Peek.
            QSqlQuery synchronous(openLibraryConnection(QStringLiteral("synchronous_check"), path));
            QVERIFY(synchronous.exec("PRAGMA synchronous") && synchronous.next());
            QCOMPARE(synchronous.value(0).toInt(), 1);
        }
        // Closed and removed only after the query's scope has ended; Qt's removeDatabase warns
        // when queries still use the connection.
        QSqlDatabase::database(QStringLiteral("synchronous_check"), false).close();
        QSqlDatabase::removeDatabase(QStringLiteral("synchronous_check"));
    }

    void upgradeFromOlderFiles_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QStringList>("libraryColumns");
        QTest::addColumn<QVector<QStringList>>("settings");
        QTest::addColumn<int>("appliedId");
        QTest::addColumn<QString>("appliedPath");
        QTest::addColumn<QVector<QStringList>>("keys");

        // Same columns as a new file, but meta moves to just before playlist_head because the
        // upgrade appends it.
        const QStringList upgradedColumns = kLibraryBase + QStringList{kCreatetm} + kLibraryTail + kStep3Columns
            + QStringList{kMeta, kPlaylistHead, kInsertTime};
        // Steps 3 to 15 in order; step 9 leaves the web-cache flag set.
        QTest::newRow("version 2") << "library-v2.sql" << upgradedColumns
                                   << QVector<QStringList>{{"CurLocationId", "2"},
                                                           {"cache/clear_web_cache_flag", "1"},
                                                           {"dbversion", "16"},
                                                           {"member_remember_login", "1"},
                                                           {"pasteurl_noautoclipboard", "yes"},
                                                           {"settings_audiotrack_language", "Original Audio"}}
                                   << 2 << "D:/Media/"
                                   << QVector<QStringList>{{"1", "1", "2"}, {"2", "2", "1"}};
        // Steps 10, 11, 12 and 15 only: earlier choices stay.
        QTest::newRow("version 9") << "library-v9.sql" << upgradedColumns
                                   << QVector<QStringList>{{"CurLocationId", "1"},
                                                           {"cache/clear_web_cache_flag", "0"},
                                                           {"dbversion", "16"},
                                                           {"member_remember_login", "0"},
                                                           {"pasteurl_noautoclipboard", "no"},
                                                           {"settings_audiotrack_language", "German"}}
                                   << 1 << "/home/me/Downloads/Zintra/"
                                   << QVector<QStringList>{{"1", "1", "1"}};
        // No step; the location named by the settings is gone, so location 1
        // is reused; the imported row without a key gets one.
        QTest::newRow("version 15") << "library-v15.sql"
                                    << (kLibraryBase + QStringList{kCreatetm} + kLibraryTail + kStep3Columns
                                        + QStringList{kMeta, kPlaylistHead, kInsertTime})
                                    << QVector<QStringList>{{"CurLocationId", "1"},
                                                            {"cache/clear_web_cache_flag", "0"},
                                                            {"dbversion", "16"},
                                                            {"settings_audiotrack_language", "Original Audio"}}
                                    << 1 << "/home/me/Music/Zintra/"
                                    << QVector<QStringList>{{"1", "1700000000", "1"}, {"2", "2", "1"}};
    }
    // Builds the old file from its fixture, opens it once to upgrade it, and checks the columns,
    // the settings, the reported location, the row keys and that no location row was added. A
    // second open must then leave everything as it was.
    void upgradeFromOlderFiles()
    {
        QFETCH(QString, fixture);
        QFETCH(QStringList, libraryColumns);
        QFETCH(QVector<QStringList>, settings);
        QFETCH(int, appliedId);
        QFETCH(QString, appliedPath);
        QFETCH(QVector<QStringList>, keys);

        const QString path = newPath();
        QVERIFY(librarytest::buildFromFixture(fixture, path));
        // Counted before the upgrade so the check further down proves that the upgrade reuses a
        // location instead of inserting one.
        const int locationsBefore = Peek(path).count("location");
        open(path);

        Peek peek(path);
        QCOMPARE(tableInfo(peek, "library"), libraryColumns);
        for (const char *table : {"login_emails", "downloaded_subtitles", "search_history"})
            QVERIFY2(!peek.columns(table).isEmpty(), table);
        QCOMPARE(configRows(peek), settings);
        QCOMPARE(m_applied.calls, 1);
        QCOMPARE(m_applied.id, appliedId);
        QCOMPARE(m_applied.path, appliedPath);
        // Version 2 keeps its two locations and version 9 its one; no row is added even though the
        // applier fires.
        QCOMPARE(peek.count("location"), locationsBefore);
        // Rows keep their data, get keys, and the -1 location becomes 1.
        QCOMPARE(peek.rows("SELECT fileId, insert_time, locationId FROM library ORDER BY fileId"), keys);

        // A second start finds the file current and changes no setting.
        open(path);
        // Same settings and columns after the second open, so no upgrade step ran again on a file
        // already at version 16.
        QCOMPARE(configRows(Peek(path)), settings);
        QCOMPARE(tableInfo(Peek(path), "library"), libraryColumns);
    }

    // An upgraded version 9 row is read back through the Database API. filePath is the reported
    // location "/home/me/Downloads/Zintra/" followed by "music/Nine.mp3", which shows that
    // relativepath is joined onto the location path.
    void upgradeKeepsExistingRowsReadable()
    {
        const QString path = newPath();
        QVERIFY(librarytest::buildFromFixture("library-v9.sql", path));
        Database db;
        db.init(path);
        const LibraryItemPtr item = db.getLibraryItem(1);
        QVERIFY(item);
        QCOMPARE(item->title, QStringLiteral("Nine"));
        QCOMPARE(item->meta, QStringLiteral("{\"artist\":\"n\"}"));
        QCOMPARE(item->quality, 128);
        QCOMPARE(item->filePath, QStringLiteral("/home/me/Downloads/Zintra/music/Nine.mp3"));
        QCOMPARE(db.getPlaylistMusics(1).size(), 1);
    }

    // With dbversion deleted, the version 9 choices (remember login "0", paste "no") survive, so
    // no step ran. Columns and tables are still completed, dbversion is written as 16, and row 1
    // gets insert_time 1.
    void fileWithoutVersionGetsMissingPartsOnly()
    {
        const QString path = newPath();
        QVERIFY(librarytest::buildFromFixture("library-v9.sql", path));
        QVERIFY(Peek(path).exec("DELETE FROM config WHERE param = 'dbversion'"));
        open(path);
        Peek peek(path);
        // No step ran (their settings stay), but no column or table is missing.
        QCOMPARE(peek.config("member_remember_login"), QStringLiteral("0"));
        QCOMPARE(peek.config("pasteurl_noautoclipboard"), QStringLiteral("no"));
        QCOMPARE(peek.config("dbversion"), QStringLiteral("16"));
        QVERIFY(peek.columns("library").contains("insert_time"));
        QVERIFY(peek.columns("library").contains("playlist_head"));
        QVERIFY(!peek.columns("search_history").isEmpty());
        QCOMPARE(peek.value("SELECT insert_time FROM library WHERE fileId = 1").toInt(), 1);
    }

    // A zero-byte file is treated like a missing one: it is built from scratch with version 16,
    // the default category and all 22 library columns.
    void emptyFileIsCreatedAfresh()
    {
        // What an interrupted first start leaves behind.
        const QString path = newPath();
        QVERIFY(testsupport::writeFile(path, QByteArray()));
        open(path);
        Peek peek(path);
        QCOMPARE(peek.config("dbversion"), QStringLiteral("16"));
        QCOMPARE(peek.count("playlistcategory"), 1);
        QCOMPARE(tableInfo(peek, "library").size(), 22);
    }

    // With no location rows and no CurLocationId setting, init inserts location 1 with the default
    // download path, records it in the config and reports it through the applier.
    void missingCurrentLocationInsertsTheDefault()
    {
        const QString path = newPath();
        QVERIFY(librarytest::buildFromFixture("library-v9.sql", path));
        QVERIFY(Peek(path).exec("DELETE FROM location"));
        QVERIFY(Peek(path).exec("DELETE FROM config WHERE param = 'CurLocationId'"));
        open(path);
        Peek peek(path);
        QCOMPARE(peek.rows("SELECT id, path FROM location"),
                 (QVector<QStringList>{{"1", StoragePath::defaultDownloadPath()}}));
        QCOMPARE(peek.config("CurLocationId"), QStringLiteral("1"));
        QCOMPARE(m_applied.id, 1);
        QCOMPARE(m_applied.path, StoragePath::defaultDownloadPath());
    }

    // Another user of the machine must not read the account addresses in
    // the library: a new file is made for its owner only, and a file an
    // older run left readable is closed to others without losing a row.
    void libraryFileIsForItsOwnerOnly()
    {
        // The usual umask, restored also when a check fails.
        struct Umask
        {
            // umask returns the mask it replaces. With 022, new files default to 0644 and folders
            // to 0755, so modes of 0600 and 0700 can only come from the library code.
            mode_t previous = ::umask(022);
            // Restores the caller's mask when the scope ends, even when a QVERIFY returns from the
            // test early.
            ~Umask() { ::umask(previous); }
        } umask;
        // The folder as the data folder makes it: open to others.
        const QString folder = m_dir.filePath(QStringLiteral("home/.share/lib"));
        QVERIFY(QDir().mkpath(folder));
        // Confirms that the folder starts open to others, so the 0700 checked later was set by
        // init.
        QCOMPARE(modeOf(folder), 0755);
        const QString path = folder + QStringLiteral("/fresh.db");
        {
            Database db;
            db.init(path);
            // A write forces SQLite to create the -wal file, so its mode can be checked while the
            // database is still open.
            QVERIFY(db.exec(QStringLiteral("INSERT INTO config (param, value) VALUES ('probe', 'x')")));
            // SQLite's write-ahead log takes the file's mode.
            QCOMPARE(modeOf(path + QStringLiteral("-wal")), 0600);
        }
        // Closing the library narrows both the folder and the file to their owner.
        QCOMPARE(modeOf(folder), 0700);
        QCOMPARE(modeOf(path), 0600);
        QCOMPARE(Peek(path).config("probe"), QStringLiteral("x"));

        const QString old = m_dir.filePath(QStringLiteral("open/old.db"));
        QVERIFY(QDir().mkpath(QFileInfo(old).absolutePath()));
        QVERIFY(librarytest::buildFromFixture("library-v9.sql", old));
        // Makes the old file and its folder readable by others, as a file left by an earlier run
        // might be.
        QVERIFY(::chmod(QFile::encodeName(old).constData(), 0644) == 0);
        QVERIFY(::chmod(QFile::encodeName(QFileInfo(old).absolutePath()).constData(), 0755) == 0);
        {
            Database db;
            db.init(old);
            const LibraryItemPtr item = db.getLibraryItem(1);
            QVERIFY(item);
            QCOMPARE(item->title, QStringLiteral("Nine"));
        }
        // The old file's folder and file are narrowed in the same way, and the title read
        // afterwards shows no row was lost.
        QCOMPARE(modeOf(QFileInfo(old).absolutePath()), 0700);
        QCOMPARE(modeOf(old), 0600);
        QCOMPARE(Peek(old).value("SELECT title FROM library WHERE fileId = 1").toString(), QStringLiteral("Nine"));
    }

    void defaultFileLivesInTheHiddenDataFolder()
    {
        const QString file = StoragePath::libraryDbFile();
        // The file lives in a fixed chain of hidden folders under the app data path; only its
        // prefix and its file name are checked.
        QVERIFY(file.startsWith(StoragePath::appDataPath() + ".10c5d0172/dd03a29b/257bd3/ef764b/"));
        QVERIFY(file.endsWith("/.dovel.db"));
        QVERIFY(QFileInfo(file).dir().exists());
        QVERIFY(StoragePath::appDataPath().endsWith('/'));
        QVERIFY(QDir(StoragePath::storagePath()).exists());
        // storagePath is the "storage/" subfolder of appDataPath, which itself ends in a slash, so
        // the two join without a separator.
        QCOMPARE(StoragePath::storagePath(), StoragePath::appDataPath() + "storage/");
    }
};

ZINTRA_TEST_MAIN(DatabaseSchemaTest)
#include "tst_database_schema.moc"
