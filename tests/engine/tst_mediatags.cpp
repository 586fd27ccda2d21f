/*
 * Tests embedMediaTags and downloadSnapshot against a local HTTP server that serves a generated
 * 600x200 PNG cover, an empty picture and a 500 error. initTestCase makes a one-second MP3 with
 * ffmpeg once, and each test tags its own fresh copy of it, so tags written by one test never show
 * up in another. Results are read back by running ffprobe and parsing its JSON, where an embedded
 * cover appears as a video stream. cleanup runs after every test, restoring the ffmpeg time-out
 * and emptying the server's request log so each test counts only its own requests. The whole class
 * is skipped when ffmpeg or ffprobe cannot be found.
 */
#include "common/textcrypto.h"
#include "engine/mediatags.h"
#include "engine/storagepath.h"
#include "support/testhttpserver.h"
#include "support/testmain.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <sys/stat.h>

namespace {
// Waits up to 60 seconds and succeeds only on a normal exit with code zero. On a time-out it
// returns false without touching output; after a finished but failing run, output still receives
// what the program printed.
bool runTool(const QString &program, const QStringList &arguments, QByteArray *output = nullptr)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000))
        return false;
    if (output)
        *output = process.readAllStandardOutput();
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// When ffprobe fails, or prints something that is not a JSON object, the result is an empty
// object, so later lookups give empty values and the comparisons fail instead of crashing.
QJsonObject probe(const QString &file)
{
    QByteArray json;
    if (!runTool(QStringLiteral("ffprobe"), {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_streams"),
                                             QStringLiteral("-show_format"), QStringLiteral("-of"), QStringLiteral("json"), file},
                 &json))
        return {};
    return QJsonDocument::fromJson(json).object();
}

// Container-level tags only; a missing "format" or "tags" key gives an empty object through
// toObject.
QJsonObject formatTags(const QJsonObject &probed)
{
    return probed.value(QStringLiteral("format")).toObject().value(QStringLiteral("tags")).toObject();
}

// In an MP3 the only video stream is an attached picture, so the size of this list tells how many
// covers are embedded.
QList<QJsonObject> videoStreams(const QJsonObject &probed)
{
    QList<QJsonObject> streams;
    for (const QJsonValue &v : probed.value(QStringLiteral("streams")).toArray()) {
        if (v.toObject().value(QStringLiteral("codec_type")).toString() == QLatin1String("video"))
            streams << v.toObject();
    }
    return streams;
}

// snapshotSuffix compares a stored file byte for byte with a second call made with the same
// arguments, so it relies on equal input always encoding to equal bytes.
QByteArray pngOf(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(200, 40, 40));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Dot-named files in the test folder; after a successful or a failing tag run there must be none
// left beside the media.
QStringList hiddenEntries(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden).filter(QRegularExpression(QStringLiteral("^\\.")));
}
} // namespace

class MediaTagsTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // ffmpegProgram() is the engine's own lookup of ffmpeg; ffprobe is looked up on PATH
        // because only the test uses it.
        if (ffmpegProgram().isEmpty() || QStandardPaths::findExecutable(QStringLiteral("ffprobe")).isEmpty())
            QSKIP("ffmpeg is not installed (tools/install-deps brings it)");
        QVERIFY(m_server.start());
        HttpResponse cover = HttpResponse::text(pngOf(600, 200), "image/png");
        // The wildcard answers any path under /covers, queries included, with the same 600x200
        // PNG, so each test picks its own cover URL and still gets the same picture.
        m_server.route(QStringLiteral("/covers/*"), cover);
        // An empty 200 body and a 500 answer are the two cover failures that
        // unavailableCoverStillTags and snapshotFailureKeepsPath expect to be tolerated.
        m_server.route(QStringLiteral("/empty.png"), HttpResponse::text(QByteArray(), "image/png"));
        m_server.route(QStringLiteral("/broken.png"), HttpResponse::text("gone", "text/plain", 500));
        QVERIFY(m_dir.isValid());
        // A second of sine tone, made fresh so the test needs no media fixture.
        m_sample = m_dir.filePath(QStringLiteral("sample.mp3"));
        // The lavfi sine source encoded with libmp3lame yields a valid MP3 made on the spot in the
        // temporary folder.
        QVERIFY(runTool(ffmpegProgram(), {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-f"),
                                          QStringLiteral("lavfi"), QStringLiteral("-i"),
                                          QStringLiteral("sine=frequency=440:duration=1"), QStringLiteral("-c:a"),
                                          QStringLiteral("libmp3lame"), m_sample}));
    }

    void cleanup()
    {
        // hangingFfmpegIsStopped lowers the limit to one second; putting it back here keeps later
        // tests from running under that limit, even when that test fails part way.
        setFfmpegTimeoutMs(0);
        m_server.clearRequests();
    }

    void tagsAndCoverAreWritten()
    {
        // The space in the name checks that a path with spaces reaches ffmpeg as one argument.
        const QString file = freshCopy(QStringLiteral("My Song.mp3"));
        // These mode bits are checked again after tagging, to show the rewritten file keeps the
        // permissions the original had.
        QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
        // The query would give the name a ".gif" suffix if it were read.
        const QString coverUrl = m_server.url(QStringLiteral("/covers/art.png?fmt=x.gif")).toString();
        // "A=B" checks that an equals sign in a value is written as it stands, and the album
        // checks that non-ASCII letters pass through intact; 0 means success.
        QCOMPARE(embedMediaTags(file, coverUrl, QStringLiteral("A=B"), QStringLiteral("The Artist"),
                                QStringLiteral("Grüße Album"), QStringLiteral("3")),
                 0);

        const QJsonObject probed = probe(file);
        const QJsonObject tags = formatTags(probed);
        QCOMPARE(tags.value(QStringLiteral("title")).toString(), QStringLiteral("A=B"));
        QCOMPARE(tags.value(QStringLiteral("artist")).toString(), QStringLiteral("The Artist"));
        QCOMPARE(tags.value(QStringLiteral("album")).toString(), QStringLiteral("Grüße Album"));
        QCOMPARE(tags.value(QStringLiteral("track")).toString(), QStringLiteral("3"));
        const QList<QJsonObject> covers = videoStreams(probed);
        QCOMPARE(covers.size(), 1);
        QCOMPARE(covers[0].value(QStringLiteral("codec_name")).toString(), QStringLiteral("mjpeg"));
        // The 600x200 PNG arrives as a 300x100 MJPEG stream, and in cachedCoverIsNotFetched
        // 120x240 becomes 75x150: the aspect ratio is kept and both results fit within 300 by 150.
        QCOMPARE(covers[0].value(QStringLiteral("width")).toInt(), 300);
        QCOMPARE(covers[0].value(QStringLiteral("height")).toInt(), 100);
        // The attached_pic disposition and the "Cover (front)" comment mark the stream as a front
        // cover picture rather than a video track.
        QCOMPARE(covers[0].value(QStringLiteral("disposition")).toObject().value(QStringLiteral("attached_pic")).toInt(), 1);
        QCOMPARE(covers[0].value(QStringLiteral("tags")).toObject().value(QStringLiteral("comment")).toString(),
                 QStringLiteral("Cover (front)"));

        // The User bits describe what the current user may do, not the mode stored on the file, so
        // they are masked off before comparing with what was set above.
        const QFile::Permissions modeBits = QFile::permissions(file) & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser);
        QCOMPARE(modeBits, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
        QCOMPARE(hiddenEntries(m_dir.path()), QStringList());
        // The picture was stored under a picture suffix of the path alone.
        const QDir snapshots(QFileInfo(StoragePath::snapshotFile(coverUrl)).absolutePath());
        const QStringList stored = snapshots.entryList({QStringLiteral("*.png")}, QDir::Files);
        // Exactly one stored picture, named with ".png" even though the query ends in ".gif": only
        // the URL path decides the suffix.
        QCOMPARE(stored.size(), 1);
        // The converted cover sits beside it with ".jpg" appended to the whole name, as in
        // "name.png.jpg".
        QVERIFY(QFile::exists(snapshots.filePath(stored.first() + QStringLiteral(".jpg"))));
        QVERIFY(snapshots.entryList({QStringLiteral("*.gif*")}, QDir::Files).isEmpty());
    }

    void existingCoverIsReplaced()
    {
        // Tagging the same file twice: the second title wins and there is still one video stream,
        // so the earlier cover is replaced, not joined by a second one.
        const QString file = freshCopy(QStringLiteral("twice.mp3"));
        const QString coverUrl = m_server.url(QStringLiteral("/covers/twice.png")).toString();
        QCOMPARE(embedMediaTags(file, coverUrl, QStringLiteral("One"), QString(), QString(), QString()), 0);
        QCOMPARE(embedMediaTags(file, coverUrl, QStringLiteral("Two"), QString(), QString(), QString()), 0);
        const QJsonObject probed = probe(file);
        QCOMPARE(formatTags(probed).value(QStringLiteral("title")).toString(), QStringLiteral("Two"));
        QCOMPARE(videoStreams(probed).size(), 1);
    }

    void cachedCoverIsNotFetched()
    {
        const QString coverUrl = m_server.url(QStringLiteral("/covers/cached.png")).toString();
        const QString cacheName = StoragePath::snapshotFile(coverUrl);
        // The cache name is the app data path, a fixed folder chain, the MD5 hex of the full URL
        // and ".png".
        QCOMPARE(cacheName, StoragePath::appDataPath() + QStringLiteral("storage/../.10c5d0172/5a869/58bb80/snapshot/")
                                + md5Hex(coverUrl) + QStringLiteral(".png"));
        // The test writes the picture itself below, so the folder has to exist before any download
        // has happened.
        QVERIFY(QFileInfo(QFileInfo(cacheName).absolutePath()).isDir());
        QImage tall(120, 240, QImage::Format_RGB32);
        tall.fill(Qt::blue);
        // A blue 120x240 picture put where a download of this URL would be stored, so the result
        // tells whether the cache or the server was used.
        QVERIFY(tall.save(cacheName, "PNG"));
        const QString file = freshCopy(QStringLiteral("cached.mp3"));
        QCOMPARE(embedMediaTags(file, coverUrl, QString(), QString(), QString(), QString()), 0);
        // No request reached the server, so the picture already stored under the cache name was
        // used instead of fetching.
        QCOMPARE(m_server.requestCount(), 0);
        const QImage converted(cacheName + QStringLiteral(".jpg"));
        // The cached picture is converted too: 120x240 comes out at 75x150 in the ".jpg" beside
        // it.
        QCOMPARE(converted.size(), QSize(75, 150));
        QCOMPARE(videoStreams(probe(file)).size(), 1);
    }

    void unavailableCoverStillTags_data()
    {
        QTest::addColumn<QString>("path");
        // Three ways the cover can be missing: an error status, a 200 answer with no bytes, and a
        // path the server has no route for.
        QTest::newRow("server error") << "/broken.png";
        QTest::newRow("empty body") << "/empty.png";
        QTest::newRow("not found") << "/nothing-here.jpg";
    }

    void unavailableCoverStillTags()
    {
        QFETCH(QString, path);
        const QString file = freshCopy(QStringLiteral("nocover.mp3"));
        // A cover that cannot be fetched does not fail the call: the tags are still written and
        // the file ends with no video stream.
        QCOMPARE(embedMediaTags(file, m_server.url(path).toString(), QStringLiteral("Plain"), QString(), QString(), QString()),
                 0);
        const QJsonObject probed = probe(file);
        QCOMPARE(formatTags(probed).value(QStringLiteral("title")).toString(), QStringLiteral("Plain"));
        QVERIFY(videoStreams(probed).isEmpty());
    }

    void emptyTagsAddNoMetadata()
    {
        const QString file = freshCopy(QStringLiteral("bare.mp3"));
        // With every value empty the call still succeeds but writes none of the four tags, and
        // with no cover URL nothing is fetched.
        QCOMPARE(embedMediaTags(file, QString(), QString(), QString(), QString(), QString()), 0);
        const QJsonObject tags = formatTags(probe(file));
        for (const char *key : {"title", "artist", "album", "track"})
            QVERIFY2(!tags.contains(QLatin1String(key)), key);
        QCOMPARE(m_server.requestCount(), 0);
    }

    void missingMediaFails()
    {
        const QString coverUrl = m_server.url(QStringLiteral("/covers/never.png")).toString();
        // A media file that does not exist gives -1 and the cover is never requested, so the file
        // is checked before any download starts.
        QCOMPARE(embedMediaTags(m_dir.filePath(QStringLiteral("absent.mp3")), coverUrl, QStringLiteral("T"), QString(),
                                QString(), QString()),
                 -1);
        QCOMPARE(m_server.requestCount(), 0);
    }

    void failingFfmpegKeepsOriginal()
    {
        const QString file = m_dir.filePath(QStringLiteral("not-audio.mp3"));
        const QByteArray junk("this is not an mp3 file at all\n");
        QVERIFY(testsupport::writeFile(file, junk));
        // ffmpeg fails on text that is not audio; the call returns -1, the file keeps its exact
        // bytes and no hidden file stays behind.
        QCOMPARE(embedMediaTags(file, QString(), QStringLiteral("T"), QString(), QString(), QString()), -1);
        QCOMPARE(testsupport::readFile(file), junk);
        QCOMPARE(hiddenEntries(m_dir.path()), QStringList());
    }

    void missingFfmpegKeepsOriginal()
    {
        // The skip message says a program folder may carry its own ffmpeg; when one sits next to
        // the test binary, clearing PATH below would not hide it.
        if (QFileInfo(QCoreApplication::applicationDirPath() + QStringLiteral("/ffmpeg")).exists())
            QSKIP("the program folder ships its own ffmpeg");
        const QString file = freshCopy(QStringLiteral("noffmpeg.mp3"));
        const QByteArray before = testsupport::readFile(file);
        const QByteArray oldPath = qgetenv("PATH");
        // PATH now names a folder that was never created, so no ffmpeg can be found through it.
        qputenv("PATH", QFile::encodeName(m_dir.path() + QStringLiteral("/empty-bin")));
        const int result = embedMediaTags(file, QString(), QStringLiteral("T"), QString(), QString(), QString());
        // PATH is put back before any check, because a failing QCOMPARE returns at once and would
        // leave it changed for the remaining tests.
        qputenv("PATH", oldPath);
        QCOMPARE(result, -1);
        QCOMPARE(testsupport::readFile(file), before);
    }

    void hangingFfmpegIsStopped()
    {
        // ffmpeg blocks opening a pipe that nobody writes to.
        const QString fifo = m_dir.filePath(QStringLiteral("stuck.mp3"));
        // A named pipe with mode 0600; opening it for reading blocks because no process ever opens
        // it for writing.
        QCOMPARE(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        setFfmpegTimeoutMs(1000);
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(embedMediaTags(fifo, QString(), QStringLiteral("T"), QString(), QString(), QString()), -1);
        // Thirty seconds is far above the one-second limit, so this fails only when the stuck
        // ffmpeg is not stopped.
        QVERIFY(clock.elapsed() < 30000);
        QFileInfo info(fifo);
        // The pipe still exists and is still not a regular file, so no output was moved over it
        // after the failure.
        QVERIFY(info.exists() && !info.isFile());
        QCOMPARE(hiddenEntries(m_dir.path()), QStringList());
        QFile::remove(fifo);
    }

    void snapshotSuffix_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("suffix");
        // Suffixes come from the URL path only and are lowercased; a path ending in a non-picture
        // suffix such as ".php", or in none, is stored as "jpg", whatever the query says.
        QTest::newRow("upper case jpg") << "/covers/a/b.JPG?w=1" << "jpg";
        QTest::newRow("webp") << "/covers/b.webp" << "webp";
        QTest::newRow("script with picture query") << "/covers/img.php?name=x.png" << "jpg";
        QTest::newRow("no suffix") << "/covers/picture" << "jpg";
        // "/../" inside the query must neither change the suffix nor move the file out of the
        // snapshot folder.
        QTest::newRow("path climb in query") << "/covers/p.png?x=/../../../evil.sh" << "png";
    }

    void snapshotSuffix()
    {
        QFETCH(QString, path);
        QFETCH(QString, suffix);
        // downloadSnapshot writes the stored path into this string only on success; the marker
        // shows whether it was touched.
        QString stored = QStringLiteral("unchanged");
        QVERIFY(downloadSnapshot(m_server.url(path).toString(), stored));
        const QFileInfo info(stored);
        QCOMPARE(info.suffix(), suffix);
        // The folder equals the one snapshotFile gives for an unrelated URL, so nothing in the URL
        // can choose another folder.
        QCOMPARE(info.absolutePath(), QFileInfo(StoragePath::snapshotFile(QStringLiteral("x"))).absolutePath());
        // The stored file holds exactly the bytes the server sent.
        QCOMPARE(testsupport::readFile(stored), pngOf(600, 200));
    }

    void snapshotFailureKeepsPath()
    {
        QString stored = QStringLiteral("unchanged");
        // An error status, an empty body and an empty URL all return false and leave the out
        // parameter as it was.
        QVERIFY(!downloadSnapshot(m_server.url(QStringLiteral("/broken.png")).toString(), stored));
        QVERIFY(!downloadSnapshot(m_server.url(QStringLiteral("/empty.png")).toString(), stored));
        QVERIFY(!downloadSnapshot(QString(), stored));
        QCOMPARE(stored, QStringLiteral("unchanged"));
    }

private:
    // Gives each test its own copy of the generated MP3 under the given name.
    QString freshCopy(const QString &name)
    {
        const QString path = m_dir.filePath(name);
        // QFile::copy does not overwrite an existing file, so any earlier copy with this name is
        // removed first.
        QFile::remove(path);
        // An empty path on a failed copy makes the next embedMediaTags call fail, which the test
        // then reports.
        return QFile::copy(m_sample, path) ? path : QString();
    }

    // One server for the whole class; its request log is emptied in cleanup after each test.
    TestHttpServer m_server;
    // Holds the sample, every copy and the pipe; the folder and its contents are removed with the
    // test object.
    QTemporaryDir m_dir;
    QString m_sample;
};

ZINTRA_TEST_MAIN(MediaTagsTest)
#include "tst_mediatags.moc"
