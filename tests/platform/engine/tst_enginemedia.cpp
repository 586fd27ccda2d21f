// Subtitles to lyrics, media duration, tags and conversions of the real
// engine library, with real ffmpeg on files the test makes from lavfi sources.
#include "enginelibrary.h"

#include "support/testhttpserver.h"
#include "support/fixtures.h"
#include "support/testmain.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

namespace {
// Runs ffmpeg to completion and waits for it. The banner is hidden, only errors are logged, and -y
// overwrites existing outputs. Returns true only on exit code 0. QProcess::execute returns a
// negative value when ffmpeg cannot start or crashes, so both of those count as failure.
bool ffmpeg(const QStringList &args)
{
    return QProcess::execute("ffmpeg", QStringList{"-hide_banner", "-loglevel", "error", "-y"} + args) == 0;
}

// Has ffprobe print the container and every stream as JSON, waits up to 60 s, and parses stdout.
// If ffprobe cannot run, times out or prints bad JSON, the result is an empty object. Later
// lookups then give empty strings, so comparisons fail cleanly instead of crashing.
QJsonObject probe(const QString &path)
{
    QProcess process;
    process.start("ffprobe", {"-v", "error", "-print_format", "json", "-show_format", "-show_streams", path});
    process.waitForFinished(60000);
    return QJsonDocument::fromJson(process.readAllStandardOutput()).object();
}

// Keeps ffprobe's stream order, for example "video" then "audio" for movie.mp4. Callers that only
// care which kinds exist sort the list first.
QStringList streamTypes(const QJsonObject &info)
{
    QStringList types;
    for (const QJsonValue &s : info.value("streams").toArray())
        types << s.toObject().value("codec_type").toString();
    return types;
}

// Waits up to 60 s for either a Done event with code -1 or a State event with code 64 for this
// task, whichever comes first, and returns false on timeout. The State case also ends the wait, so
// callers follow with hasDone to learn which ending happened.
bool finished(int id)
{
    return EngineLibrary::waitFor([id](const EngineEvent &e) {
        return e.id == id && ((e.type == EngineEvent::Done && e.code == -1) || (e.type == EngineEvent::State && e.code == 64));
    }, 60000);
}

// Looks only at Done events already recorded for the task. Done events with any other code do not
// count.
bool hasDone(int id)
{
    for (const EngineEvent &e : EngineLibrary::events(id, EngineEvent::Done)) {
        if (e.code == -1)
            return true;
    }
    return false;
}
} // namespace

class EngineMediaTest : public QObject
{
    Q_OBJECT
private slots:
    // Every later test depends on these three generated 3-second files and the routes. A failed
    // QVERIFY here stops the whole class. In movie.mp4, -shortest makes the output end with the
    // shorter of the two generated inputs.
    void initTestCase()
    {
        QVERIFY2(m_engine.load(), qPrintable(m_engine.errorString()));
        QVERIFY(m_server.start());
        QVERIFY(ffmpeg({"-f", "lavfi", "-i", "sine=frequency=440:duration=3", "-c:a", "aac", m_dir.filePath("tone.m4a")}));
        QVERIFY(ffmpeg({"-f", "lavfi", "-i", "testsrc=size=160x120:rate=10:duration=3", "-c:v", "libx264", "-pix_fmt", "yuv420p",
                        m_dir.filePath("silent.mp4")}));
        QVERIFY(ffmpeg({"-f", "lavfi", "-i", "testsrc=size=160x120:rate=10:duration=3", "-f", "lavfi", "-i",
                        "sine=frequency=220:duration=3", "-c:v", "libx264", "-pix_fmt", "yuv420p", "-c:a", "aac", "-shortest",
                        m_dir.filePath("movie.mp4")}));
        // Only the tone, the video-only clip and the WebVTT fixture are reachable over HTTP.
        // movie.mp4 is used through its local path only.
        m_server.route("/tone.m4a", HttpResponse::file(m_dir.filePath("tone.m4a"), "audio/mp4"));
        m_server.route("/silent.mp4", HttpResponse::file(m_dir.filePath("silent.mp4"), "video/mp4"));
        m_server.route("/rolling.vtt", HttpResponse::text(testsupport::readFile(testsupport::fixturePath("engine/rolling.vtt")), "text/vtt"));
    }

    // Each row pairs a subtitle fixture with the LRC fixture that the engine's output must match
    // byte for byte.
    void subtitlesBecomeLyrics_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("expected");
        QTest::newRow("webvtt with tags and rolling lines") << "engine/rolling.vtt" << "engine/rolling.lrc";
        QTest::newRow("subrip with CRLF and positions") << "engine/plain.srt" << "engine/plain.lrc";
    }

    void subtitlesBecomeLyrics()
    {
        QFETCH(QString, source);
        QFETCH(QString, expected);
        // The fixture is copied into m_dir because the .lrc is expected beside the input, named
        // after its completeBaseName: plain.srt gives plain.lrc in m_dir. The stale copy is
        // removed first because QFile::copy does not overwrite.
        const QString copy = m_dir.filePath(QFileInfo(source).fileName());
        QFile::remove(copy);
        QVERIFY(QFile::copy(testsupport::fixturePath(source), copy));
        // The path is passed in local 8-bit file-name encoding. The Lyrics event's text carries
        // the written path back in the same encoding, so it is decoded with decodeName.
        const int id = m_engine.convertSubtitleToLyrics(QFile::encodeName(copy).constData());
        QVERIFY(id > 0);
        QVERIFY(EngineLibrary::waitFor(id, EngineEvent::Lyrics));
        const QString lyrics = QFile::decodeName(EngineLibrary::first(id, EngineEvent::Lyrics).text);
        QCOMPARE(lyrics, m_dir.filePath(QFileInfo(source).completeBaseName() + ".lrc"));
        QCOMPARE(testsupport::readFile(lyrics), testsupport::readFile(testsupport::fixturePath(expected)));
    }

    // A .vtt is downloaded to a .lrc target. The file on disk must equal the rolling.lrc fixture
    // rather than the raw WebVTT, so the conversion happens as part of the download task.
    void lyricsDownloadIsConverted()
    {
        const QString target = m_dir.filePath("downloaded.lrc");
        const int id = m_engine.downloadFile(m_server.url("/rolling.vtt").toEncoded().constData(),
                                             QFile::encodeName(target).constData(), false, 0, -1, "");
        QVERIFY(finished(id));
        QVERIFY(hasDone(id));
        QCOMPARE(testsupport::readFile(target), testsupport::readFile(testsupport::fixturePath("engine/rolling.lrc")));
    }

    void hlsSubtitlePlaylistBecomesOneFile()
    {
        // A cue that spans a segment boundary is repeated in both segments.
        m_server.route("/subs/0.vtt", HttpResponse::text("WEBVTT\nX-TIMESTAMP-MAP=MPEGTS:900000,LOCAL:00:00:00.000\n\n"
                                                         "00:00:01.000 --> 00:00:02.000\nOne\n\n"
                                                         "00:00:05.500 --> 00:00:06.500\nAcross\n", "text/vtt"));
        m_server.route("/subs/1.vtt", HttpResponse::text("WEBVTT\nX-TIMESTAMP-MAP=MPEGTS:900000,LOCAL:00:00:00.000\n\n"
                                                         "00:00:05.500 --> 00:00:06.500\nAcross\n\n"
                                                         "00:00:07.000 --> 00:00:08.000\nTwo\n", "text/vtt"));
        m_server.route("/subs/index.m3u8", HttpResponse::text("#EXTM3U\n#EXT-X-TARGETDURATION:6\n#EXTINF:6,\n0.vtt\n#EXTINF:6,\n1.vtt\n#EXT-X-ENDLIST\n",
                                                              "application/vnd.apple.mpegurl"));
        const QString target = m_dir.filePath("joined.lrc");
        // Kind 12 is what the download manager passes for an HLS subtitle playlist.
        const int id = m_engine.downloadFile(m_server.url("/subs/index.m3u8").toEncoded().constData(),
                                             QFile::encodeName(target).constData(), false, 12, -1, "");
        QVERIFY(finished(id));
        QVERIFY(hasDone(id));
        // The shared "Across" cue appears once, and all cues are in time order as [mm:ss.cc]
        // lines: 1.000 s becomes [00:01.00] and 5.500 s becomes [00:05.50].
        QCOMPARE(testsupport::readFile(target), QByteArray("[00:01.00]One\n[00:05.50]Across\n[00:07.00]Two\n"));
    }

    // Durations are whole seconds: 3 for both 3-second files, 0 for a readable file that is not
    // media, and a negative value for a path that does not exist. A caller can therefore tell
    // unreadable input from missing input.
    void durationOfFiles()
    {
        QCOMPARE(m_engine.getMediaDuration(QFile::encodeName(m_dir.filePath("tone.m4a")).constData()), 3);
        QCOMPARE(m_engine.getMediaDuration(QFile::encodeName(m_dir.filePath("movie.mp4")).constData()), 3);
        const QString text = m_dir.filePath("notes.txt");
        QVERIFY(testsupport::writeFile(text, "not media at all"));
        QCOMPARE(m_engine.getMediaDuration(QFile::encodeName(text).constData()), 0);
        QVERIFY(m_engine.getMediaDuration(QFile::encodeName(m_dir.filePath("missing.mp3")).constData()) < 0);
    }

    void tagsAreWritten()
    {
        const QString song = m_dir.filePath("tagged.mp3");
        QVERIFY(ffmpeg({"-f", "lavfi", "-i", "sine=frequency=330:duration=2", "-c:a", "libmp3lame", song}));
        // An empty metadata string must be rejected before anything is written.
        QVERIFY(!m_engine.setMediaMetadatas(QFile::encodeName(song).constData(), ""));
        const QByteArray meta = R"({"title":"Night Drive","artist":"Zintra Band","album":"Roads","track":"3"})";
        // The tags are written into the same file, then read back from ffprobe's format-level
        // tags, not stream tags.
        QVERIFY(m_engine.setMediaMetadatas(song.toUtf8().constData(), meta.constData()));
        const QJsonObject tags = probe(song).value("format").toObject().value("tags").toObject();
        QCOMPARE(tags.value("title").toString(), QString("Night Drive"));
        QCOMPARE(tags.value("artist").toString(), QString("Zintra Band"));
        QCOMPARE(tags.value("album").toString(), QString("Roads"));
        QCOMPARE(tags.value("track").toString(), QString("3"));
        // After the rewrite the file must still hold exactly one stream, and it must be audio.
        QCOMPARE(streamTypes(probe(song)), QStringList{"audio"});
        QVERIFY(!m_engine.setMediaMetadatas(QFile::encodeName(m_dir.filePath("missing.mp3")).constData(), meta.constData()));
    }

    void videoToMp3()
    {
        // The test expects the output beside the input with an .mp3 extension. The last
        // ConvertProgress event must carry 100 in code and the first argument, 2, in block.
        const int id = m_engine.convertVideoToMp3(2, QFile::encodeName(m_dir.filePath("movie.mp4")).constData(), 128);
        QVERIFY(EngineLibrary::waitFor(id, EngineEvent::Mp3, 60000));
        const QString mp3 = QFile::decodeName(EngineLibrary::first(id, EngineEvent::Mp3).text);
        QCOMPARE(mp3, m_dir.filePath("movie.mp3"));
        const QJsonObject info = probe(mp3);
        QCOMPARE(info.value("format").toObject().value("format_name").toString(), QString("mp3"));
        QCOMPARE(streamTypes(info), QStringList{"audio"});
        const QList<EngineEvent> progress = EngineLibrary::events(id, EngineEvent::ConvertProgress);
        QVERIFY(!progress.isEmpty());
        QCOMPARE(progress.last().code, 100);
        QCOMPARE(progress.last().block, qint64(2));
    }

    void audioDownloadIntoMp3IsConverted()
    {
        const QString target = m_dir.filePath("tone-work.mp3");
        // The source is AAC in MP4, so a format_name of "mp3" below shows the data was transcoded,
        // not just saved under an .mp3 name.
        const int id = m_engine.downloadFile(m_server.url("/tone.m4a").toEncoded().constData(),
                                             QFile::encodeName(target).constData(), false, 1, 128, "");
        QVERIFY(finished(id));
        QVERIFY(hasDone(id));
        QCOMPARE(probe(target).value("format").toObject().value("format_name").toString(), QString("mp3"));
        const QList<EngineEvent> progress = EngineLibrary::events(id, EngineEvent::ConvertProgress);
        QVERIFY(!progress.isEmpty());
        QCOMPARE(progress.last().code, 100);
        // Conversion comes before the end of the task.
        QCOMPARE(EngineLibrary::events(id).last().type, EngineEvent::Done);
    }

    void videoAndAudioPartsAreJoined()
    {
        const QString target = m_dir.filePath("joined.mp4");
        // URLs and target paths are ';'-separated lists in matching order. The audio part is saved
        // next to the target under an extra .mp3 suffix.
        const QByteArray urls = m_server.url("/silent.mp4").toEncoded() + ';' + m_server.url("/tone.m4a").toEncoded();
        const QByteArray paths = QFile::encodeName(target + ";" + target + ".mp3");
        const int id = m_engine.downloadFile(urls.constData(), paths.constData(), true, 2, 120, "");
        QVERIFY(finished(id));
        QVERIFY(hasDone(id));
        // Done events with other codes are not counted. The whole task must report code -1 exactly
        // once.
        int wholeDone = 0;
        for (const EngineEvent &e : EngineLibrary::events(id, EngineEvent::Done))
            wholeDone += e.code == -1 ? 1 : 0;
        QCOMPARE(wholeDone, 1);
        QStringList types = streamTypes(probe(target));
        types.sort();
        // The joined file holds the video from silent.mp4 and the audio from tone.m4a, and the
        // separate audio part file is gone afterwards.
        QCOMPARE(types, QStringList({"audio", "video"}));
        QVERIFY(!QFile::exists(target + ".mp3"));
    }

private:
    // Shared by all tests in the class. Routes added by one test stay on m_server for later ones.
    EngineLibrary m_engine;
    TestHttpServer m_server;
    // Removed with its contents when the test object is destroyed, which is QTemporaryDir's
    // default. It holds the generated media and every output.
    QTemporaryDir m_dir;
};

ZINTRA_TEST_MAIN(EngineMediaTest)
#include "tst_enginemedia.moc"
