// Subtitle and lyrics files through the real engine library from the local
// test server: temporary names, final names, renames after the media file
// and deletion, with the library database recording each file.
#include "engine/subtitledownloader.h"

#include "data/database.h"
#include "engine/spindralutil.h"
#include "engine/storagepath.h"

#include "support/testhttpserver.h"
#include "support/testmain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
// Two cues. The first starts at 00:00:01.000, which the lyrics test expects to see as "[00:01"
// after conversion.
const QByteArray kVtt = "WEBVTT\n\n00:00:01.000 --> 00:00:02.500\nHello there\n\n"
                        "00:00:03.000 --> 00:00:04.000\nSecond line\n";

// The database order of rows is not relied on. Because '(' sorts before '.', "My Song_temp(1).vtt"
// comes before "My Song_temp.vtt".
QStringList sorted(QVector<QString> paths)
{
    QStringList list = paths.toList();
    list.sort();
    return list;
}
} // namespace

// One downloader and one database are shared by all cases; each case uses its own folder and media
// id so that recorded rows do not mix.
class SubtitleDownloaderTest : public QObject
{
    Q_OBJECT

    TestHttpServer m_server;
    SubtitleDownloader *m_subs = nullptr;
    Database *m_db = nullptr;
    QString m_library; // the save location, ends with "/"

    // Creates the folder under the library and returns it without a trailing slash.
    QString folder(const QString &name)
    {
        const QString path = m_library + name;
        QDir().mkpath(path);
        return path;
    }

    // Polls the downloader's pending job count until it reaches zero, for up to 30 s.
    bool waitForJobs() { return testsupport::waitUntil([this] { return m_subs->pendingJobCount() == 0; }, 30000); }

private slots:
    // Making the library the save location places the case folders under it; the 100 ms finish
    // delay keeps waitForJobs short.
    void initTestCase()
    {
        QVERIFY(m_server.start());
        m_server.route("/sub.vtt", HttpResponse::text(kVtt, "text/vtt"));
        QVERIFY(Spindralutil::instance()->isLoaded());
        m_db = Database::instance();
        m_library = QDir::homePath() + QStringLiteral("/library/");
        StoragePath::instance()->setGlobalLocation(m_library);
        m_subs = SubtitleDownloader::instance();
        m_subs->setFinishDelayMs(100);
    }

    // Each download asks for the same name, but it is saved with "_temp" added before the
    // extension. Once that name is taken, "(1)" and then "(2)" are appended. Waiting for each job
    // before starting the next makes the numbers come in order.
    void subtitlesGetTemporaryNamesInTurn()
    {
        const QString dir = folder("video");
        const QString url = m_server.url("/sub.vtt").toString();
        const QStringList expected = {"My Song_temp.vtt", "My Song_temp(1).vtt", "My Song_temp(2).vtt"};
        for (const QString &name : expected) {
            QVERIFY(m_subs->download(1001, url, dir + "/My Song.vtt", 0) > 0);
            QVERIFY(waitForJobs());
            QVERIFY2(QFileInfo(dir + "/" + name).isFile(), qPrintable(name));
            QCOMPARE(testsupport::readFile(dir + "/" + name), kVtt);
        }
        QCOMPARE(sorted(m_db->getDownloadedSubtitles(1001)),
                 QStringList({dir + "/My Song_temp(1).vtt", dir + "/My Song_temp(2).vtt", dir + "/My Song_temp.vtt"}));
        // No download is left under its temporary UUID name.
        QCOMPARE(QDir(dir).entryList({"{*"}, QDir::Files), QStringList());
    }

    // Asking for a ".lrc" name makes the VTT body be converted to timed lyrics; the WEBVTT header
    // is gone in the saved file.
    void lyricsAreConvertedBeforeTheyGetTheirName()
    {
        const QString dir = folder("music");
        QVERIFY(m_subs->download(1002, m_server.url("/sub.vtt").toString(), dir + "/Tune.lrc", 0) > 0);
        QVERIFY(waitForJobs());
        const QString lyrics = dir + "/Tune_temp.lrc";
        QCOMPARE(m_db->getDownloadedSubtitles(1002), QVector<QString>{lyrics});
        const QByteArray text = testsupport::readFile(lyrics);
        QVERIFY2(text.contains("[00:01") && text.contains("Hello there") && !text.contains("WEBVTT"), text.constData());
        QCOMPARE(QDir(dir).entryList({"{*"}, QDir::Files), QStringList());
    }

    // QFileInfo reports a dangling link as not existing, so the temporary name looks free. Only
    // the content and the single row are checked, not the final name.
    void failedRenameKeepsTheDownloadedFile()
    {
        const QString dir = folder("clash");
        // A dangling link holds the name: it looks free, but the rename fails.
        QVERIFY(QFile::link(QDir::homePath() + "/nowhere/x", dir + "/Clash_temp.vtt"));
        QVERIFY(m_subs->download(1003, m_server.url("/sub.vtt").toString(), dir + "/Clash.vtt", 0) > 0);
        QVERIFY(waitForJobs());
        const QVector<QString> rows = m_db->getDownloadedSubtitles(1003);
        QCOMPARE(rows.size(), 1);
        QVERIFY2(QFileInfo(rows.first()).isFile(), qPrintable(rows.first()));
        QCOMPARE(testsupport::readFile(rows.first()), kVtt);
    }

    // Each recorded file takes the media file's path and base name and keeps its own extension:
    // "a_temp.vtt" with ".../final/Title(1).mp4" becomes ".../final/Title(1).vtt". The rows are
    // updated to match.
    void renameFollowsTheMediaFile()
    {
        const QString dir = folder("rename");
        QVERIFY(testsupport::writeFile(dir + "/a_temp.vtt", "v"));
        QVERIFY(testsupport::writeFile(dir + "/a_temp.lrc", "l"));
        m_db->insertDownloadedSubtitle(2002, dir + "/a_temp.vtt");
        m_db->insertDownloadedSubtitle(2002, dir + "/a_temp.lrc");
        const QString media = folder("rename/final") + "/Title(1).mp4";

        m_subs->renameSubtitles(2002, media);
        const QString base = m_library + "rename/final/Title(1).";
        QCOMPARE(sorted(m_db->getDownloadedSubtitles(2002)), QStringList({base + "lrc", base + "vtt"}));
        QCOMPARE(testsupport::readFile(base + "vtt"), QByteArray("v"));
        QCOMPARE(testsupport::readFile(base + "lrc"), QByteArray("l"));

        // A media folder that is not there: files and rows stay as they are.
        m_subs->renameSubtitles(2002, m_library + "missing/Other.mp4");
        QCOMPARE(sorted(m_db->getDownloadedSubtitles(2002)), QStringList({base + "lrc", base + "vtt"}));
        QVERIFY(QFileInfo(base + "vtt").isFile());

        // Deletion removes both the files and the rows.
        m_subs->deleteSubtitles(2002);
        QVERIFY(m_db->getDownloadedSubtitles(2002).isEmpty());
        QVERIFY(!QFileInfo::exists(base + "vtt"));
        QVERIFY(!QFileInfo::exists(base + "lrc"));
        // Nothing recorded: nothing happens.
        m_subs->deleteSubtitles(2002);
    }

    // Both rows are dropped, but the file outside the library survives whether it is named
    // directly or through a library folder that links out.
    void deletionStaysInsideTheLibraryFolders()
    {
        const QString outside = QDir::homePath() + "/outside";
        QDir().mkpath(outside);
        QVERIFY(testsupport::writeFile(outside + "/keep.vtt", "k"));
        // A folder of the library that is a link to somewhere else.
        QVERIFY(QFile::link(outside, m_library + "linked"));
        m_db->insertDownloadedSubtitle(3003, outside + "/keep.vtt");
        m_db->insertDownloadedSubtitle(3003, m_library + "linked/keep.vtt");
        m_subs->deleteSubtitles(3003);
        QVERIFY(m_db->getDownloadedSubtitles(3003).isEmpty());
        QCOMPARE(testsupport::readFile(outside + "/keep.vtt"), QByteArray("k"));
    }
};

ZINTRA_TEST_MAIN(SubtitleDownloaderTest)
#include "tst_subtitledownloader.moc"
