// HLS master and media playlists read by the engine's parser, with the
// hostile playlists it must refuse rather than turn into a wrong file.
#include "engine/hlsmedia.h"
#include "engine/hlsplaylist.h"
#include "engine/resultjson.h"

#include "support/fixtures.h"
#include "support/testmain.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>

using namespace spindral;

namespace {
const QByteArray kBase = "https://media.example.com/show/master.m3u8";

HlsPlaylist fixture(const QString &name)
{
    // Reads a fixture from the engine fixture folder and parses it against kBase, so its relative
    // and root-relative URIs resolve the way the expected strings below assume.
    return parseHlsPlaylist(testsupport::readFile(testsupport::fixturePath("engine/" + name)), kBase);
}

// Builds a minimal media playlist with a target duration of 4 and, by default, two 4-second
// segments. Passing an empty segments argument yields a playlist with no segments.
QByteArray mediaPlaylist(const QByteArray &tags, const QByteArray &segments = "#EXTINF:4,\na.ts\n#EXTINF:4,\nb.ts\n")
{
    // Tags are placed before the segments, so a KEY or MAP passed in comes before every segment
    // line.
    return "#EXTM3U\n#EXT-X-TARGETDURATION:4\n" + tags + segments + "#EXT-X-ENDLIST\n";
}
} // namespace

// Each slot with a matching _data slot runs once per row added there, with the row's values read
// back through QFETCH.
class HlsPlaylistTest : public QObject
{
    Q_OBJECT
private slots:
    void masterPlaylistOffersVariantsTracksAndSubtitles()
    {
        const HlsPlaylist master = fixture("hls-master.m3u8");
        QVERIFY2(master.valid, qPrintable(master.error));
        QVERIFY(master.master);
        // Four variants are parsed, but only three appear under "videos" below: the audio-only
        // variant at index 3 is offered as audio instead.
        QCOMPARE(master.variants.size(), 4);
        QCOMPARE(master.variants.at(0).bandwidth, qint64(6200000));
        QCOMPARE(master.variants.at(0).width, 1920);
        QCOMPARE(master.variants.at(0).audioGroup, QString("aac"));
        QCOMPARE(master.variants.at(0).subtitleGroup, QString("subs"));
        QVERIFY(master.variants.at(3).audioOnly());
        QVERIFY(!master.variants.at(2).audioOnly());

        const QJsonObject data = parseData(mediaFromHls(master, QString::fromUtf8(kBase)));
        QStringList videos;
        for (const QJsonValue &v : data.value("videos").toArray())
            videos << v.toObject().value("formatNote").toString() + " " + v.toObject().value("url").toString();
        // Relative variant URIs resolve under /show/; a URI starting at the root keeps the host
        // but drops /show/; the 720p query keeps its percent-escape as written.
        QCOMPARE(videos, QStringList({"1080p https://media.example.com/show/video/1080/index.m3u8",
                                      "720p https://media.example.com/show/video/720/index.m3u8?token=a%2Cb",
                                      "480p https://media.example.com/abs/video/480/index.m3u8"}));
        for (const QJsonValue &v : data.value("videos").toArray())
            QCOMPARE(v.toObject().value("ext").toString(), QString("m3u8"));

        // Audio: the audio-only variant and each rendition with a URI, the
        // default one marked as the original track.
        QStringList audios;
        // Two different keys are read: "formatNote" holds the short label and "format_note" holds
        // the rendition name. The audio-only variant has only a bit-rate label and an empty name.
        for (const QJsonValue &v : data.value("audios").toArray())
            audios << v.toObject().value("formatNote").toString() + "|" + v.toObject().value("format_note").toString() + "|"
                    + v.toObject().value("url").toString();
        // A rendition on another host keeps its absolute address rather than being resolved
        // against kBase.
        QCOMPARE(audios, QStringList({"96k||https://media.example.com/show/audio/only/index.m3u8",
                                      "Original|English original (default)|https://media.example.com/show/audio/en/index.m3u8",
                                      "Original|Deutsch|https://media.example.com/show/audio/de/index.m3u8",
                                      "Original|Español|https://cdn.example.com/audio/es/index.m3u8"}));

        QStringList subtitles;
        for (const QJsonValue &v : data.value("subtitles").toArray())
            subtitles << v.toObject().value("abbr").toString() + "|" + v.toObject().value("showname").toString();
        // The first subtitle's abbr is a language code, while the second's abbr repeats its name.
        QCOMPARE(subtitles, QStringList({"en|English", "Commentary|Commentary"}));
    }

    void audioTrackOfAMasterPlaylist_data()
    {
        QTest::addColumn<QString>("track");
        QTest::addColumn<QString>("audio");
        // Rows select a track by the word "original", by language code and by name. The name
        // "español" is lower case while the rendition is listed as "Español", so a match by name
        // must ignore case.
        QTest::newRow("original track") << "original" << "audio/en/index.m3u8";
        QTest::newRow("by language") << "de" << "audio/de/index.m3u8";
        QTest::newRow("by name") << "español" << "https://cdn.example.com/audio/es/index.m3u8";
    }

    void audioTrackOfAMasterPlaylist()
    {
        QFETCH(QString, track);
        QFETCH(QString, audio);
        DownloadChoice choice;
        choice.type = part::audio;
        choice.audioTrack = track;
        bool ok = false;
        // ok is set by downloadRequest; it must be true before the link is read.
        const QJsonObject request = downloadRequest(mediaFromHls(fixture("hls-master.m3u8"), QString::fromUtf8(kBase)), choice, &ok);
        QVERIFY(ok);
        const QString link = request.value("downloadInfo").toObject().value("audio").toObject().value("link").toString();
        // Relative expectations are completed with the /show/ folder; the row already given as an
        // absolute URI is compared as is.
        QCOMPARE(link, audio.startsWith("https:") ? audio : "https://media.example.com/show/" + audio);
    }

    void noTrackChosenTakesTheDefaultRendition_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("quality");
        // An empty quality, "high" and even the audio-only variant's own "96k" label must all
        // still pick the default rendition when no track is named.
        QTest::newRow("audio, best") << int(part::audio) << "";
        QTest::newRow("audio, high") << int(part::audio) << "high";
        QTest::newRow("audio, 96k") << int(part::audio) << "96k";
    }

    void noTrackChosenTakesTheDefaultRendition()
    {
        // The audio-only variant has a bit rate and no label; the English
        // rendition is the one the master playlist plays by default.
        QFETCH(int, type);
        QFETCH(QString, quality);
        DownloadChoice choice;
        choice.type = type;
        // The quality text is turned into a value by qualityFromText, which is given the part type
        // so the same word can be read per kind of part.
        choice.quality = qualityFromText(quality, type);
        bool ok = false;
        const QJsonObject request = downloadRequest(mediaFromHls(fixture("hls-master.m3u8"), QString::fromUtf8(kBase)), choice, &ok);
        QVERIFY(ok);
        QCOMPARE(request.value("downloadInfo").toObject().value("audio").toObject().value("link").toString(),
                 QString("https://media.example.com/show/audio/en/index.m3u8"));
    }

    void segmentWithoutExtinfLastsTheTargetDuration()
    {
        const HlsPlaylist media = fixture("hls-without-extinf.m3u8");
        QVERIFY2(media.valid, qPrintable(media.error));
        QCOMPARE(media.segments.size(), 4);
        QList<double> durations;
        QList<qint64> sequences;
        for (const HlsSegment &segment : media.segments) {
            durations << segment.duration;
            sequences << segment.sequence;
        }
        // The target duration stands after the first segment without one.
        QCOMPARE(durations, QList<double>({3.5, 6, 6, 2}));
        // The numbers run 20 to 23, one per segment in playlist order.
        QCOMPARE(sequences, QList<qint64>({20, 21, 22, 23}));
        QCOMPARE(media.totalDuration(), 17.5);
        // mediaFromHls carries the same 17.5-second sum into the media's durationSec.
        QCOMPARE(mediaFromHls(media, QString::fromUtf8(kBase)).durationSec, 17.5);
    }

    // A duration that does not read is treated like a missing #EXTINF: the
    // segment lasts the target duration, not nothing.
    void unreadableDurationReadsAsTheTarget_data()
    {
        QTest::addColumn<QByteArray>("info");
        QTest::addColumn<double>("duration");
        QTest::newRow("stated") << QByteArray("#EXTINF:3.5,\n") << 3.5;
        // Zero is a readable duration and is kept. Only values that are unreadable, negative, not
        // a number or too large are replaced by the target.
        QTest::newRow("zero") << QByteArray("#EXTINF:0,\n") << 0.0;
        QTest::newRow("missing") << QByteArray() << 6.0;
        QTest::newRow("words") << QByteArray("#EXTINF:four,\n") << 6.0;
        QTest::newRow("empty") << QByteArray("#EXTINF:,title\n") << 6.0;
        QTest::newRow("negative") << QByteArray("#EXTINF:-3,\n") << 6.0;
        QTest::newRow("not a number") << QByteArray("#EXTINF:nan,\n") << 6.0;
        // 1e400 is beyond what a double holds, so it is refused along with the other bad values.
        QTest::newRow("past a day") << QByteArray("#EXTINF:1e400,\n") << 6.0;
    }

    void unreadableDurationReadsAsTheTarget()
    {
        QFETCH(QByteArray, info);
        QFETCH(double, duration);
        // The target duration stands after the segments.
        const HlsPlaylist media =
            parseHlsPlaylist("#EXTM3U\n#EXTINF:2,\na.ts\n" + info + "b.ts\n#EXT-X-TARGETDURATION:6\n#EXT-X-ENDLIST\n", kBase);
        QVERIFY2(media.valid, qPrintable(media.error));
        QCOMPARE(media.segments.size(), 2);
        QCOMPARE(media.segments.at(0).duration, 2.0);
        QCOMPARE(media.segments.at(1).duration, duration);
        // Checking the sum as well confirms the replaced value, not an unreadable one, is what
        // totalDuration adds up.
        QCOMPARE(media.totalDuration(), 2 + duration);
    }

    void mediaSequenceWithoutANumberIsIgnored_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("empty") << "hls-sequence-empty.m3u8";
        QTest::newRow("text") << "hls-sequence-text.m3u8";
        QTest::newRow("negative") << "hls-sequence-negative.m3u8";
    }

    void mediaSequenceWithoutANumberIsIgnored()
    {
        QFETCH(QString, file);
        const HlsPlaylist media = fixture(file);
        QVERIFY2(media.valid, qPrintable(media.error));
        // An empty, textual or negative media sequence leaves the playlist's sequence at 0 instead
        // of failing the parse.
        QCOMPARE(media.mediaSequence, qint64(0));
        QCOMPARE(media.segments.size(), 2);
        QCOMPARE(media.segments.at(0).sequence, qint64(0));
        // With the sequence at 0, the two segments are numbered 0 and 1.
        QCOMPARE(media.segments.at(1).sequence, qint64(1));
        // The URI after the bad tag still resolves, so that line does not throw the reading out of
        // step.
        QCOMPARE(media.segments.at(1).uri, QByteArray("https://media.example.com/show/b.ts"));
    }

    void byteRangesWithoutOffset_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("expected"); // "file offset length" per segment
        // Trace: the second range has no offset and starts at 0 + 1000; the fourth starts at 5000
        // + 900 = 5900 after the explicit range at 5000.
        QTest::newRow("empty offset") << "hls-byterange-empty-offset.m3u8"
                                      << QStringList({"movie.ts 0 1000", "movie.ts 1000 1200", "movie.ts 5000 900",
                                                      "movie.ts 5900 800"});
        // Each resource continues its own last range; the first range of a
        // resource starts at its first byte.
        QTest::newRow("other resources between") << "hls-byterange-resources.m3u8"
                                                 << QStringList({"main.ts 0 1000", "insert.ts 0 300", "main.ts 1000 1100",
                                                                 "whole.ts -1 -1", "main.ts 2100 1200", "insert.ts 300 400"});
    }

    void byteRangesWithoutOffset()
    {
        QFETCH(QString, file);
        QFETCH(QStringList, expected);
        const HlsPlaylist media = fixture(file);
        QVERIFY2(media.valid, qPrintable(media.error));
        QStringList ranges;
        for (const HlsSegment &segment : media.segments)
            ranges << QString::fromUtf8(segment.uri.mid(segment.uri.lastIndexOf('/') + 1)) + ' ' + QString::number(segment.offset)
                    + ' ' + QString::number(segment.length);
        QCOMPARE(ranges, expected);
    }

    void ivIsA128BitNumber_data()
    {
        QTest::addColumn<QByteArray>("iv");
        QTest::addColumn<QByteArray>("expected"); // hex; empty when refused
        // The hex digits after 0x are read as one 128-bit number and compared in lower-case hex of
        // the 16 stored bytes.
        QTest::newRow("16 bytes") << QByteArray("0x000102030405060708090A0B0C0D0E0F") << QByteArray("000102030405060708090a0b0c0d0e0f");
        // The prefix is accepted in upper case as "0X", and a short value is padded with zero
        // bytes in front up to 16.
        QTest::newRow("short, padded in front") << QByteArray("0X1f") << QByteArray("0000000000000000000000000000001f");
        // An odd number of digits is still read as a number: 0x123 becomes ...0123, not a half
        // byte.
        QTest::newRow("odd digits") << QByteArray("0x123") << QByteArray("00000000000000000000000000000123");
        // Seventeen bytes do not fit in 128 bits, and "0x" with no digits is not a number; both
        // make the whole playlist invalid.
        QTest::newRow("17 bytes") << QByteArray("0x000102030405060708090a0b0c0d0e0f10") << QByteArray();
        QTest::newRow("no digits") << QByteArray("0x") << QByteArray();
    }

    void ivIsA128BitNumber()
    {
        QFETCH(QByteArray, iv);
        QFETCH(QByteArray, expected);
        const HlsPlaylist media = parseHlsPlaylist(mediaPlaylist("#EXT-X-KEY:METHOD=AES-128,URI=\"k.bin\",IV=" + iv + "\n"), kBase);
        QCOMPARE(media.valid, !expected.isEmpty());
        if (expected.isEmpty()) {
            // When refused, the error text names the IV, so the cause can be found from the
            // message alone.
            QVERIFY(media.error.contains("IV"));
            return;
        }
        QCOMPARE(media.keys.size(), 1);
        QCOMPARE(media.keys.first().iv.toHex(), expected);
    }

    void mediaPlaylistSegments()
    {
        const HlsPlaylist media = fixture("hls-media.m3u8");
        QVERIFY2(media.valid, qPrintable(media.error));
        QVERIFY(!media.master);
        QVERIFY(media.endList);
        // The fixture's sequence starts at 1040, so its four segments are expected as 1040 to
        // 1043.
        QCOMPARE(media.mediaSequence, qint64(1040));
        QCOMPARE(media.targetDuration, 6.0);
        QCOMPARE(media.segments.size(), 4);
        QCOMPARE(media.totalDuration(), 19.75);

        QCOMPARE(media.maps.size(), 1);
        QCOMPARE(media.maps.first().uri, QByteArray("https://media.example.com/show/init.mp4"));
        QCOMPARE(media.maps.first().offset, qint64(0));
        // The map covers bytes 0 to 719, and the first segment's range starts right after it at
        // 720.
        QCOMPARE(media.maps.first().length, qint64(720));

        struct Expected { const char *uri; qint64 sequence, offset, length; int key; };
        const Expected expected[] = {
            {"https://media.example.com/show/media.mp4", 1040, 720, 500000, -1},
            // A range without offset continues the previous range of the same file.
            {"https://media.example.com/show/media.mp4", 1041, 500720, 480000, -1},
            {"https://media.example.com/show/part3.m4s", 1042, -1, -1, 0},
            {"https://cdn.example.com/tail/part4.m4s", 1043, -1, -1, -1},
        };
        for (int i = 0; i < 4; ++i) {
            const HlsSegment &segment = media.segments.at(i);
            QCOMPARE(segment.uri, QByteArray(expected[i].uri));
            QCOMPARE(segment.sequence, expected[i].sequence);
            QCOMPARE(segment.offset, expected[i].offset);
            QCOMPARE(segment.length, expected[i].length);
            QCOMPARE(segment.key, expected[i].key);
            // All four segments share the single map at index 0.
            QCOMPARE(segment.map, 0);
        }
        QCOMPARE(media.keys.first().method, QByteArray("AES-128"));
        QCOMPARE(media.keys.first().uri, QByteArray("https://media.example.com/show/keys/k1.bin"));
        QCOMPARE(media.keys.first().iv, QByteArray::fromHex("000102030405060708090a0b0c0d0e0f"));
    }

    void hostilePlaylists_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("segments");
        QTest::newRow("no header") << QByteArray("#EXTINF:4,\na.ts\n") << false << 0;
        // A playlist with a header but no segment lines is refused, even when it has tags and
        // comments.
        QTest::newRow("no segments") << mediaPlaylist("", "") << false << 0;
        QTest::newRow("only tags and comments") << mediaPlaylist("#EXT-X-MEDIA-SEQUENCE:3\n# comment\n", "") << false << 0;
        // A STREAM-INF line with no URI after it does not make a usable master playlist.
        QTest::newRow("master without variants") << QByteArray("#EXTM3U\n#EXT-X-STREAM-INF:BANDWIDTH=1\n") << false << 0;
        QTest::newRow("map without URI") << mediaPlaylist("#EXT-X-MAP:BYTERANGE=\"100@0\"\n") << false << 0;
        QTest::newRow("key without URI") << mediaPlaylist("#EXT-X-KEY:METHOD=AES-128\n") << false << 0;
        // An offset and a length that are each the largest qint64 cannot both fit, since their sum
        // would pass 64 bits.
        QTest::newRow("byte range past 64 bits") << mediaPlaylist("", "#EXTINF:4,\n#EXT-X-BYTERANGE:9223372036854775807@9223372036854775807\na.ts\n")
                                                 << false << 0;
        QTest::newRow("byte range length overflowing") << mediaPlaylist("", "#EXTINF:4,\n#EXT-X-BYTERANGE:99999999999999999999999\na.ts\n")
                                                       << false << 0;
        QTest::newRow("negative byte range") << mediaPlaylist("", "#EXTINF:4,\n#EXT-X-BYTERANGE:-5@-10\na.ts\n") << false << 0;
        // Here each number fits, but the second range continues from the first one's end, and that
        // position must also pass the parser's offset check.
        QTest::newRow("ranges adding up past the largest offset") << mediaPlaylist(
            "", "#EXTINF:4,\n#EXT-X-BYTERANGE:1125899906842624@1125899906842624\na.ts\n#EXTINF:4,\n#EXT-X-BYTERANGE:1000\na.ts\n")
                                                                  << false << 0;
        QTest::newRow("map byte range past 64 bits") << mediaPlaylist("#EXT-X-MAP:URI=\"i.mp4\",BYTERANGE=\"18446744073709551616@0\"\n")
                                                     << false << 0;
        // A start at the largest qint64 leaves no room to number the second of the two segments.
        QTest::newRow("media sequence at the top of 64 bits") << mediaPlaylist("#EXT-X-MEDIA-SEQUENCE:9223372036854775807\n") << false << 0;
        QTest::newRow("media sequence past 64 bits") << mediaPlaylist("#EXT-X-MEDIA-SEQUENCE:99999999999999999999\n") << false << 0;
        // A 1 followed by 32 zeros is 33 hex digits, which is more than 128 bits.
        QTest::newRow("IV past 128 bits") << mediaPlaylist("#EXT-X-KEY:METHOD=AES-128,URI=\"k\",IV=0x1" + QByteArray(32, '0') + "\n")
                                          << false << 0;
        QTest::newRow("IV not hex") << mediaPlaylist("#EXT-X-KEY:METHOD=AES-128,URI=\"k\",IV=0x00112233445566778899aabbccddeefg\n")
                                    << false << 0;
        QTest::newRow("IV without 0x") << mediaPlaylist("#EXT-X-KEY:METHOD=AES-128,URI=\"k\",IV=00112233445566778899aabbccddeeff\n")
                                       << false << 0;
        // A range of zero bytes is refused even though its offset is in range.
        QTest::newRow("byte range of no bytes") << mediaPlaylist("", "#EXTINF:4,\n#EXT-X-BYTERANGE:0@100\na.ts\n") << false << 0;
        // Nonsense that harms nothing is read as unknown.
        QTest::newRow("durations not numbers") << mediaPlaylist("#EXT-X-TARGETDURATION:inf\n", "#EXTINF:nan,\na.ts\n#EXTINF:1e400,\nb.ts\n")
                                               << true << 2;
        // 4294967296 is past the 32-bit range but well inside 64 bits, so it is accepted.
        QTest::newRow("large but real sequence") << mediaPlaylist("#EXT-X-MEDIA-SEQUENCE:4294967296\n") << true << 2;
        // Lines ending in CR LF must still yield a clean URI; the prefix check below would fail if
        // a trailing carriage return stayed in the URI.
        QTest::newRow("CRLF lines") << QByteArray("#EXTM3U\r\n#EXTINF:4,\r\na.ts\r\n#EXT-X-ENDLIST\r\n") << true << 1;
    }

    void hostilePlaylists()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, valid);
        QFETCH(int, segments);
        const HlsPlaylist playlist = parseHlsPlaylist(text, kBase);
        QCOMPARE(playlist.valid, valid);
        // The error text is set exactly when the playlist is invalid, never on an accepted one.
        QCOMPARE(playlist.error.isEmpty(), valid);
        if (valid) {
            QCOMPARE(playlist.segments.size(), segments);
            // Both default segments state 4 seconds, so a total outside 0 to 8 would mean a bad
            // duration was added.
            QVERIFY(playlist.totalDuration() >= 0 && playlist.totalDuration() <= 8);
            for (const HlsSegment &segment : playlist.segments)
                QVERIFY(segment.uri.startsWith("https://media.example.com/show/"));
        }
    }

    void byteOrderMarkIsNoSegment()
    {
        // The UTF-8 byte order mark before #EXTM3U must neither hide the header nor be read as a
        // URI line.
        const HlsPlaylist playlist = parseHlsPlaylist("\xEF\xBB\xBF#EXTM3U\n#EXT-X-MEDIA-SEQUENCE:7\n#EXTINF:4,\na.ts\n#EXT-X-ENDLIST\n", kBase);
        QVERIFY2(playlist.valid, qPrintable(playlist.error));
        QCOMPARE(playlist.segments.size(), 1);
        QCOMPARE(playlist.segments.first().uri, QByteArray("https://media.example.com/show/a.ts"));
        // Sequence 7 shows that the tags after the marked header line were still read.
        QCOMPARE(playlist.segments.first().sequence, qint64(7));
    }

    void longVodPlaylistReadsQuickly()
    {
        // A day of 2-second segments with long signed addresses: past the old
        // 8 MiB reply cap, well below the playlist cap.
        const int count = 43200;
        const QByteArray signature = "?sig=" + QByteArray(180, 'a');
        QByteArray text = "#EXTM3U\n#EXT-X-TARGETDURATION:2\n#EXT-X-PLAYLIST-TYPE:VOD\n";
        for (int i = 0; i < count; ++i)
            text += "#EXTINF:2.000,\nhttps://cdn.example.com/vod/segment-" + QByteArray::number(i) + ".ts" + signature + '\n';
        text += "#EXT-X-ENDLIST\n";
        // Both size limits are checked on the built text first, so a later failure is down to the
        // parser and not to the input.
        QVERIFY(text.size() > 8 * 1024 * 1024);
        QVERIFY(text.size() < kMaxPlaylistBytes);
        QElapsedTimer timer;
        timer.start();
        const HlsPlaylist playlist = parseHlsPlaylist(text, kBase);
        // The elapsed time is printed on failure, and the bound is a generous 20 seconds so a slow
        // machine does not fail the test.
        QVERIFY2(timer.elapsed() < 20000, qPrintable(QString::number(timer.elapsed())));
        QVERIFY(playlist.valid);
        QCOMPARE(playlist.segments.size(), count);
        QCOMPARE(playlist.totalDuration(), 2.0 * count);
        // With no media sequence tag, numbering starts at 0, so the last segment is count - 1 =
        // 43199.
        QCOMPARE(playlist.segments.last().sequence, qint64(count - 1));
    }
};

ZINTRA_TEST_MAIN(HlsPlaylistTest)
#include "tst_hlsplaylist.moc"
