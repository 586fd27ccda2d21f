/*
 * Checks the playlist layer: Database's playlist and playlist category tables, and the signals of
 * the Playlist object over them. Before each test a fresh database file is made and a TestPlaylist
 * is built on it, and every playlist signal is logged with its arguments, in order, in m_signals,
 * so a test compares the exact sequence its calls produced. Library rows are written directly with
 * Peek, which lets entries point at rows of chosen state, media location and location id. After
 * each test the playlist is destroyed before its database.
 */
#include "data/database.h"
#include "data/playlist.h"
#include "librarytestutil.h"
#include "support/testmain.h"

#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>

using librarytest::Peek;

namespace {
class TestPlaylist : public Playlist
{
public:
    // Builds a Playlist over the Database given, so each test works on its own file.
    explicit TestPlaylist(Database *db) : Playlist(db) {}
};

// Keeps only the signal names of the log, in the order they were emitted.
QStringList signalNames(const QVector<QPair<QString, QVariantList>> &log)
{
    QStringList names;
    for (const auto &entry : log)
        names << entry.first;
    return names;
}
} // namespace

class PlaylistTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<Database> m_db;
    std::unique_ptr<TestPlaylist> m_playlist;
    QVector<QPair<QString, QVariantList>> m_signals;
    QString m_path;
    int m_file = 0;

    // The relative path is built from the title under music/, which fullPath then turns into the
    // full path under location 1.
    void addRow(int key, const QString &title, int medialocation = 1, int state = 1, int locationId = 1)
    {
        QVERIFY(Peek(m_path).exec("INSERT INTO library(insert_time, title, medialocation, state, locationId, "
                                  "relativepath, duration) VALUES(?, ?, ?, ?, ?, ?, '03:00')",
                                  {key, title, medialocation, state, locationId, "music/" + title + ".mp3"}));
    }
    // Location 1's folder as the database reports it, plus the path addRow stored.
    QString fullPath(const QString &title) { return m_db->getLocationPath(1) + "music/" + title + ".mp3"; }
    void record(const QString &name, const QVariantList &args) { m_signals.append({name, args}); }

private slots:
    void init()
    {
        Database::setLocationApplier(nullptr);
        // A new numbered file per test keeps each test's rows apart.
        m_path = m_dir.filePath(QStringLiteral("p%1.db").arg(++m_file));
        m_db.reset(new Database);
        m_db->init(m_path);
        m_playlist.reset(new TestPlaylist(m_db.get()));
        m_signals.clear();
        Playlist *p = m_playlist.get();
        connect(p, &Playlist::sCurrentMediaChanged, this,
                [this](int f, QString t, QString path) { record("current", {f, t, path}); });
        connect(p, &Playlist::sCurrentMediaStateChanged, this,
                [this](int f, Playlist::PlaylistState s) { record("currentState", {f, int(s)}); });
        connect(p, &Playlist::sMediaStateChanged, this,
                [this](int f, Playlist::PlaylistState s) { record("state", {f, int(s)}); });
        connect(p, &Playlist::sAddMusic, this, [this](int f, int id) { record("add", {f, id}); });
        connect(p, &Playlist::sRemoveMusic, this, [this](int f) { record("remove", {f}); });
        connect(p, &Playlist::sAlreadyInPlaylist, this, [this](int f) { record("already", {f}); });
        connect(p, &Playlist::sClearMusics, this, [this](int c) { record("clear", {c}); });
        connect(p, &Playlist::sRefreshMusics, this, [this](int c) { record("refresh", {c}); });
        connect(p, &Playlist::sShowPlayer, this, [this](bool s) { record("show", {s}); });
    }
    void cleanup()
    {
        // The playlist goes before the database it was built on.
        m_playlist.reset();
        m_db.reset();
    }

    void entriesKeepTrickyTexts()
    {
        // Apostrophes and %1 in titles and paths must come back from the table as given; keys that
        // were never stored give -1.
        const QString title = "Don't stop %1 100%";
        const QString path = "/home/o'neil/music/it's.mp3";
        const int id = m_db->insertPlaylistMusic(5, 1, path, title, "3'00");
        QVERIFY(id > 0);
        QCOMPARE(Peek(m_path).rows("SELECT fileId, categoryId, path, title, duration FROM playlist WHERE id = ?", {id}),
                 (QVector<QStringList>{{"5", "1", path, title, "3'00"}}));
        QCOMPARE(m_db->getPlaylistId(5, 1), id);
        QCOMPARE(m_db->getPlaylistId(6, 1), -1);
        QCOMPARE(m_db->getPlaylistFileId(id), 5);
        QCOMPARE(m_db->getPlaylistFileId(999), -1);
    }

    // Entry reads join the library: only file 10, listed, not deleted and at a known location,
    // appears in the list, and its title, duration and path come from the library row, not from
    // the stale values stored in the entry.
    void entryReadsJoinTheLibrary()
    {
        addRow(10, "Listed");
        addRow(11, "Deleted", 1, FILE_STATE_DELETED);
        addRow(12, "No folder", 1, 1, 42);
        const int listed = m_db->insertPlaylistMusic(10, 1, "stale", "stale", "");
        const int deleted = m_db->insertPlaylistMusic(11, 1, "", "", "");
        const int orphan = m_db->insertPlaylistMusic(12, 1, "", "", "");
        const int missing = m_db->insertPlaylistMusic(13, 1, "", "", "");

        const QVector<PlaylistMusicPtr> musics = m_db->getPlaylistMusics(1);
        QCOMPARE(musics.size(), 1);
        QCOMPARE(musics[0]->id, listed);
        QCOMPARE(musics[0]->fileId, 10);
        QCOMPARE(musics[0]->title, QStringLiteral("Listed"));
        QCOMPARE(musics[0]->duration, QStringLiteral("03:00"));
        QCOMPARE(musics[0]->path, fullPath("Listed"));
        QCOMPARE(musics[0]->categoryId, 1);
        // A single read by id still returns an entry whose row is deleted, but not one whose row
        // has unknown location 42 or no library row at all.
        QVERIFY(m_db->getPlaylistMusic(deleted));
        QVERIFY(!m_db->getPlaylistMusic(orphan));
        QVERIFY(!m_db->getPlaylistMusic(missing));
    }

    // Batch inserts number new entries after the largest id present: 1 to 3 first, then 8 and 9
    // after a row with id 7 is added by hand. Empty batches add nothing, so 3 + 1 + 2 = 6 rows
    // remain.
    void freshIdsForEntries()
    {
        QVector<PlaylistMusicPtr> musics;
        for (int i = 0; i < 3; ++i) {
            PlaylistMusicPtr m(new PlaylistMusic);
            m->fileId = 100 + i;
            m->title = "it's " + QString::number(i);
            musics << m;
        }
        m_db->insertPlaylistMusics(musics);
        QCOMPARE(musics[0]->id, 1);
        QCOMPARE(musics[2]->id, 3);
        QVERIFY(Peek(m_path).exec("INSERT INTO playlist(id, fileId) VALUES(7, 1)"));
        const QVector<PlaylistMusicPtr> two{PlaylistMusicPtr(new PlaylistMusic), PlaylistMusicPtr(new PlaylistMusic)};
        m_db->insertPlaylistMusics(two);
        QCOMPARE(two[0]->id, 8);
        QCOMPARE(two[1]->id, 9);
        QCOMPARE(Peek(m_path).value("SELECT title FROM playlist WHERE id = 2").toString(), QStringLiteral("it's 1"));
        m_db->insertPlaylistMusics({});
        m_db->insertPlaylistItems({}, 1);
        QCOMPARE(Peek(m_path).count("playlist"), 6);
    }

    void positionsAndRemovals()
    {
        for (int f = 1; f <= 3; ++f)
            m_db->insertPlaylistMusic(f, 2, "", "", "");
        m_db->insertPlaylistMusic(1, 1, "", "", "");
        // Positions count from 0 within a category, and one past the last gives -1.
        QCOMPARE(m_db->getPlaylistIdAt(0, 2), 1);
        QCOMPARE(m_db->getPlaylistIdAt(2, 2), 3);
        QCOMPARE(m_db->getPlaylistIdAt(3, 2), -1);
        QCOMPARE(m_db->getPlaylistIndex(2, 3), 2);
        QCOMPARE(m_db->getPlaylistIndex(2, 4), -1);
        // A file's ids span all categories.
        QCOMPARE(m_db->getPlaylistIdsOfFile(1), (QVector<int>{1, 4}));
        // Removing id 2 moves the third entry of category 2 up to index 1.
        m_db->removePlaylistRow(2);
        QCOMPARE(m_db->getPlaylistIndex(2, 3), 1);
        // Only category 1 is cleared, so file 1 keeps id 1 in category 2.
        m_db->clearDefaultPlaylist();
        QCOMPARE(m_db->getPlaylistIdsOfFile(1), (QVector<int>{1}));
        m_db->clearPlaylistCategory(2);
        QCOMPARE(Peek(m_path).count("playlist"), 0);
    }

    void categories()
    {
        // The first new category takes id 2 after the default, and the same title may be stored
        // twice; renaming changes every category with that title.
        QCOMPARE(m_db->insertPlaylistCategory("it's mine"), 2);
        QCOMPARE(m_db->insertPlaylistCategory("it's mine"), 3);
        m_db->renamePlaylistCategory("it's mine", "ours %1");
        QCOMPARE(Peek(m_path).rows("SELECT title FROM playlistcategory ORDER BY id"),
                 (QVector<QStringList>{{"default"}, {"ours %1"}, {"ours %1"}}));
        addRow(20, "s", 1, FILE_STATE_NEW);
        const int id = m_db->insertPlaylistMusic(20, 1, "", "", "");
        // Sets the library row behind entry id to state 1.
        m_db->setPlaylistFileOpened(id);
        QCOMPARE(Peek(m_path).value("SELECT state FROM library WHERE insert_time = 20").toInt(), 1);
    }

    // addMusic returns true only for the first add, emitting show then add with the file and its
    // new playlist id; a repeat emits show then already, and a file with no library row emits
    // nothing and returns false.
    void addMusicOnceThenAlreadyThere()
    {
        addRow(1, "Song");
        QVERIFY(m_playlist->addMusic(1, 1));
        QCOMPARE(signalNames(m_signals), (QStringList{"show", "add"}));
        QCOMPARE(m_signals[1].second, (QVariantList{1, m_db->getPlaylistId(1, 1)}));
        m_signals.clear();
        QVERIFY(!m_playlist->addMusic(1, 1));
        QCOMPARE(signalNames(m_signals), (QStringList{"show", "already"}));
        m_signals.clear();
        QVERIFY(!m_playlist->addMusic(99, 1));
        QVERIFY(m_signals.isEmpty());
        const QVector<PlaylistMusicPtr> musics = m_playlist->getMusics(1);
        QCOMPARE(musics.size(), 1);
        QCOMPARE(m_playlist->getMusic(musics[0]->id)->fileId, 1);
    }

    void playMusicAnnouncesTheItem()
    {
        addRow(1, "Song");
        // The first play adds the entry and then announces it as current with its library title
        // and full path; a second play skips the add, and an unknown file emits nothing.
        m_playlist->playMusic(1, 1);
        QCOMPARE(signalNames(m_signals), (QStringList{"show", "add", "current"}));
        QCOMPARE(m_signals[2].second, (QVariantList{1, "Song", fullPath("Song")}));
        m_signals.clear();
        m_playlist->playMusic(1, 1);
        QCOMPARE(signalNames(m_signals), (QStringList{"show", "current"}));
        m_signals.clear();
        m_playlist->playMusic(42, 1);
        QVERIFY(m_signals.isEmpty());
    }

    // On an empty library playAll emits nothing. Otherwise the category's entries are replaced by
    // rows with media location 1, newest key first, so the stale entry for file 50 and the rows
    // with media location 2 and 17 are dropped, and the newest row becomes current.
    void playAllRefillsNewestFirst()
    {
        m_playlist->playAll(1);
        QVERIFY(m_signals.isEmpty());
        m_db->insertPlaylistMusic(50, 1, "", "", "");
        addRow(1, "Old");
        addRow(2, "Video", 2);
        addRow(3, "Middle");
        addRow(4, "Downloading", 17);
        addRow(5, "New");
        m_playlist->playAll(1);
        QCOMPARE(signalNames(m_signals), (QStringList{"show", "refresh", "current"}));
        QCOMPARE(m_signals[2].second, (QVariantList{5, "New", fullPath("New")}));
        QStringList titles;
        for (const PlaylistMusicPtr &m : m_playlist->getMusics(1))
            titles << m->title;
        QCOMPARE(titles, (QStringList{"New", "Middle", "Old"}));
        QCOMPARE(m_playlist->allMusicItems().size(), 3);
    }

    void removeAndClear()
    {
        addRow(1, "Song");
        m_db->insertPlaylistMusic(1, 1, "", "", "");
        m_db->insertPlaylistMusic(1, 2, "", "", "");
        m_db->insertPlaylistMusic(2, 2, "", "", "");
        // Entries of file 1 go from every category, with one remove signal.
        m_playlist->removeMusic(1);
        QCOMPARE(m_db->getPlaylistIdsOfFile(1), QVector<int>());
        QCOMPARE(signalNames(m_signals), (QStringList{"remove"}));
        m_signals.clear();
        // Clearing a category emits clear and then hides the player with show false.
        m_playlist->clearMusics(2);
        QCOMPARE(Peek(m_path).count("playlist"), 0);
        QCOMPARE(signalNames(m_signals), (QStringList{"clear", "show"}));
        QCOMPARE(m_signals[1].second, (QVariantList{false}));
    }

    void playbackStates()
    {
        // Playing then pausing the current media gives currentState with Playing then Paused;
        // setMediaState accepts -1 and emits state with Stopped, whose value is 0.
        m_playlist->setCurrentMediaPlaying(3, true);
        m_playlist->setCurrentMediaPlaying(3, false);
        m_playlist->setMediaState(-1, Playlist::Stopped);
        QCOMPARE(m_signals.size(), 3);
        QCOMPARE(m_signals[0].second, (QVariantList{3, int(Playlist::Playing)}));
        QCOMPARE(m_signals[1].second, (QVariantList{3, int(Playlist::Paused)}));
        QCOMPARE(m_signals[2], (QPair<QString, QVariantList>{"state", {-1, 0}}));
    }
};

ZINTRA_TEST_MAIN(PlaylistTest)
#include "tst_playlist.moc"
