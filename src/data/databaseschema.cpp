// Tables, initial rows and upgrade steps of the library file.
#include "data/database.h"

#include "common/fileutils.h"
#include "data/databasekeys.h"
#include "data/sqltransaction.h"
#include "engine/storagepath.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace {
struct TableStatement
{
    const char *table;
    const char *create;
};

// Every change and look-up of a row finds it by its key; without an index
// each one reads the whole table, on the window's thread too. Files of
// earlier builds gain it at their next start.
const char kKeyIndex[] = "CREATE INDEX IF NOT EXISTS library_insert_time ON library(insert_time)";

const TableStatement kLibrary = {
    "library",
    "CREATE TABLE library (fileId  INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL,title  TEXT,filesize  INTEGER,"
    "downloadUrl  TEXT,sourceUrl  TEXT,format  TEXT,duration TEXT,meta TEXT DEFAULT '' NOT NULL,createtm "
    "TIMESTAMP default (datetime('now', 'localtime')),medialocation  INTEGER,state  INTEGER default 1 not null,"
    "locationId INTEGER default 1 not null,relativepath  TEXT)"};
const TableStatement kPlaylistCategory = {
    "playlistcategory", "CREATE TABLE playlistcategory (id  INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL,title TEXT)"};
const TableStatement kPlaylist = {
    "playlist",
    "CREATE TABLE playlist (id  INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL,fileId  INTEGER,categoryId  INTEGER "
    "default 1 not null,path  TEXT,url  TEXT,duration  TEXT,title TEXT)"};
const TableStatement kLocation = {
    "location", "CREATE TABLE location ( id  INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, path  TEXT NOT NULL)"};
const TableStatement kConfig = {
    "config",
    "CREATE TABLE config ( id  INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, param  TEXT NOT NULL, value  TEXT "
    "NOT NULL)"};
const TableStatement kLoginEmails = {
    "login_emails",
    "CREATE TABLE login_emails ( id  INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, email  TEXT NOT NULL, pwd  TEXT "
    "NOT NULL,createtm TIMESTAMP default (datetime('now', 'localtime')))"};
const TableStatement kDownloadedSubtitles = {
    "downloaded_subtitles", "CREATE TABLE downloaded_subtitles (fileId INTEGER, path TEXT)"};
const TableStatement kSearchHistory = {
    "search_history",
    "CREATE TABLE search_history (id  INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL,keyword  TEXT,times  INTEGER,"
    "createtm TIMESTAMP default (datetime('now', 'localtime')))"};

const TableStatement *const kAllTables[] = {
    &kLibrary, &kPlaylistCategory, &kPlaylist, &kLocation, &kConfig, &kLoginEmails, &kDownloadedSubtitles,
    &kSearchHistory,
};

struct ColumnStatement
{
    const char *column;
    const char *alter;
};

const ColumnStatement kSnapshot = {"snapshot", "ALTER TABLE library ADD COLUMN snapshot TEXT DEFAULT '' NOT NULL;"};
const ColumnStatement kFavicon = {"favicon", "ALTER TABLE library ADD COLUMN favicon TEXT DEFAULT '' NOT NULL;"};
const ColumnStatement kQuality = {"quality", "ALTER TABLE library ADD COLUMN quality INTEGER DEFAULT 0 NOT NULL;"};
const ColumnStatement kHasCc = {"has_cc", "ALTER TABLE library ADD COLUMN has_cc INTEGER DEFAULT 0 NOT NULL;"};
const ColumnStatement kShowSnapshot = {
    "show_snapshot", "ALTER TABLE library ADD COLUMN show_snapshot INTEGER DEFAULT 0 NOT NULL;"};
const ColumnStatement kIsBatch = {"is_batch", "ALTER TABLE library ADD COLUMN is_batch INTEGER DEFAULT 0 NOT NULL;"};
const ColumnStatement kSpecQuality = {
    "spec_quality", "ALTER TABLE library ADD COLUMN spec_quality INTEGER DEFAULT 0 NOT NULL;"};
const ColumnStatement kMeta = {"meta", "ALTER TABLE library ADD COLUMN meta TEXT DEFAULT '' NOT NULL;"};
const ColumnStatement kPlaylistHead = {
    "playlist_head", "ALTER TABLE library ADD COLUMN playlist_head TEXT DEFAULT '' NOT NULL;"};
const ColumnStatement kInsertTime = {
    "insert_time", "ALTER TABLE library ADD COLUMN insert_time INTEGER DEFAULT 0 NOT NULL;"};

// Columns a new file adds after creating `library`, in this order.
const ColumnStatement *const kNewFileColumns[] = {
    &kSnapshot, &kFavicon, &kQuality, &kHasCc, &kShowSnapshot, &kIsBatch, &kSpecQuality, &kPlaylistHead,
    &kInsertTime,
};
// Every added column, for files whose upgrade history left one out.
const ColumnStatement *const kAllAddedColumns[] = {
    &kSnapshot, &kFavicon, &kQuality, &kHasCc, &kShowSnapshot, &kIsBatch, &kSpecQuality, &kMeta, &kPlaylistHead,
    &kInsertTime,
};

const int kUpgradeSteps[] = {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 15};

QString str(const char *text)
{
    return QString::fromLatin1(text);
}
} // namespace

bool Database::hasTable(const QString &table)
{
    return queryInt(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = :name"),
                    {{":name", table}}, 0)
        > 0;
}

QStringList Database::tableColumns(const QString &table)
{
    return queryTexts(QStringLiteral("SELECT name FROM pragma_table_info(:table)"), {{":table", table}}).toList();
}

void Database::createSchema()
{
    // One transaction: a first start cut off half-way leaves no `library`
    // table, and the next start creates the file afresh.
    SqlTransaction tx(this);
    for (const TableStatement *t : {&kLibrary, &kPlaylistCategory, &kPlaylist, &kLocation, &kConfig, &kLoginEmails})
        exec(str(t->create));
    for (const ColumnStatement *c : kNewFileColumns)
        exec(str(c->alter));
    exec(str(kDownloadedSubtitles.create));
    exec(str(kSearchHistory.create));
    setConfigValue(str(DbKeys::kDbVersion), QString::number(CURRENT_DB_VERSION));
    setConfigValue(str(DbKeys::kDownloadTipShowNum), QStringLiteral("0"));
    setConfigValue(str(DbKeys::kShowSitesDownloadTip), QStringLiteral("1"));
    setConfigValue(str(DbKeys::kMemberRememberLogin), QStringLiteral("1"));
    setConfigValue(str(DbKeys::kPasteUrlNoAutoClipboard), QStringLiteral("yes"));
    insertPlaylistCategory(str(DbKeys::kDefaultPlaylistCategory));
    initDefaultLocation();
    setConfigValue(str(DbKeys::kClearWebCacheFlag), QStringLiteral("0"));
    setConfigValue(str(DbKeys::kAudioTrackLanguage), str(DbKeys::kOriginalAudio));
    tx.commit();
}

void Database::restoreCurrentLocation()
{
    int id = -1;
    QString path;
    {
        QSqlQuery query(acquireConnection());
        if (prepareAndExec(query,
                           QStringLiteral("select id, path from location where id in (select value from config "
                                          "where param = :param);"),
                           {{":param", str(DbKeys::kCurLocationId)}})
            && query.next()) {
            id = query.value(0).toInt();
            path = query.value(1).toString();
        }
    }
    if (id < 0)
        initDefaultLocation();
    else
        applyLocation(id, normalizeFolderPath(path));
}

void Database::upgradeSchema(int storedVersion)
{
    if (storedVersion != CURRENT_DB_VERSION)
        setConfigValue(str(DbKeys::kClearWebCacheFlag), QStringLiteral("0"));
    if (getConfigValue(str(DbKeys::kAudioTrackLanguage)).isEmpty())
        setConfigValue(str(DbKeys::kAudioTrackLanguage), str(DbKeys::kOriginalAudio));
    if (storedVersion <= 0 || storedVersion >= CURRENT_DB_VERSION) {
        // A file without a version runs no step; its gaps are filled below.
        if (storedVersion == 0)
            setConfigValue(str(DbKeys::kDbVersion), QString::number(CURRENT_DB_VERSION));
        return;
    }

    const QStringList columns = tableColumns(str(kLibrary.table));
    auto addColumn = [&](const ColumnStatement &c) {
        // A column the file already has stays as it is.
        if (!columns.contains(QLatin1String(c.column)))
            exec(str(c.alter));
    };
    auto setVersion = [&](int v) { setConfigValue(str(DbKeys::kDbVersion), QString::number(v)); };

    for (int step : kUpgradeSteps) {
        if (storedVersion >= step)
            continue;
        // A step and its version number land together, so an interrupted
        // upgrade repeats whole steps only.
        SqlTransaction tx(this);
        switch (step) {
        case 3:
            for (const ColumnStatement *c :
                 {&kSnapshot, &kFavicon, &kQuality, &kHasCc, &kShowSnapshot, &kIsBatch, &kSpecQuality})
                addColumn(*c);
            break;
        case 4:
            setConfigValue(str(DbKeys::kMemberRememberLogin), QStringLiteral("1"));
            break;
        case 5:
            if (!hasTable(str(kLoginEmails.table)))
                exec(str(kLoginEmails.create));
            break;
        case 7:
            addColumn(kMeta);
            break;
        case 8:
            if (!hasTable(str(kDownloadedSubtitles.table)))
                exec(str(kDownloadedSubtitles.create));
            break;
        case 9:
            setConfigValue(str(DbKeys::kPasteUrlNoAutoClipboard), QStringLiteral("yes"));
            setVersion(step);
            setConfigValue(str(DbKeys::kClearWebCacheFlag), QStringLiteral("1"));
            break;
        case 10:
            addColumn(kPlaylistHead);
            break;
        case 11:
            addColumn(kInsertTime);
            exec(QStringLiteral("UPDATE library SET insert_time=fileId WHERE insert_time=0;"));
            break;
        default:
            break;
        }
        if (step != 9)
            setVersion(step);
        tx.commit();
    }
    // The last step is numbered below the current version; without this a
    // file would look out of date on every start.
    setVersion(CURRENT_DB_VERSION);
}

void Database::ensureSchema()
{
    // Files made by earlier builds lack `search_history`, and a file whose
    // version row was lost has run no step: fill whatever is missing.
    for (const TableStatement *t : kAllTables) {
        if (!hasTable(str(t->table)))
            exec(str(t->create));
    }
    const QStringList columns = tableColumns(str(kLibrary.table));
    for (const ColumnStatement *c : kAllAddedColumns) {
        if (!columns.contains(QLatin1String(c->column)))
            exec(str(c->alter));
    }
    // Every operation finds a row by its key: rows written without one
    // (imports of earlier builds) take their row id, as the key upgrade did.
    exec(QStringLiteral("UPDATE library SET insert_time=fileId WHERE insert_time=0;"));
    exec(str(kKeyIndex));
}
