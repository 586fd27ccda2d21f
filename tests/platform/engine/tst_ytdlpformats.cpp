// yt-dlp -J documents read into formats and into the parse result and
// download requests the program receives, without running yt-dlp.
#include "engine/resultjson.h"
#include "engine/ytdlpformats.h"

#include "support/fixtures.h"
#include "support/testmain.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace spindral;

namespace {
// Page address the documents are read for; download requests echo it as downloadUrl, and a single
// video listed as a search result carries it as its address.
const QString kPage = QStringLiteral("https://video.example.com/watch/abc123");
// Prefix of every media file from ytdlp-video.json that the tests name.
const QString kMedia = QStringLiteral("https://media.example.com/abc123/");

// A missing or unparsable file gives an empty object, since QJsonDocument::fromJson then returns a
// null document.
QJsonObject fixture(const QString &name)
{
    return QJsonDocument::fromJson(testsupport::readFile(testsupport::fixturePath("engine/" + name))).object();
}

// JSON written with single quotes, to keep the tables readable.
QByteArray doc(const char *text) { return QByteArray(text).replace('\'', '"'); }

// Runs both steps the data takes, yt-dlp JSON to ParsedMedia and then to the JSON object of rows,
// reparsing the file on every call.
QJsonObject videoData() { return parseData(mediaFromYtDlp(fixture("ytdlp-video.json"), kPage)); }

// An item without a url string adds an empty string, so the list stays aligned with the items.
QStringList urlsOf(const QJsonArray &items)
{
    QStringList urls;
    for (const QJsonValue &item : items)
        urls << item.toObject().value("url").toString();
    return urls;
}

// Returns the first row whose formatNote equals note; a non-empty track must also begin that row's
// format_note, which tells apart audio rows of one rate. No match gives an empty object, whose
// values read as empty.
QJsonObject rowWithNote(const QJsonArray &rows, const QString &note, const QString &track = QString())
{
    for (const QJsonValue &row : rows) {
        const QJsonObject object = row.toObject();
        if (object.value("formatNote").toString() == note
            && (track.isEmpty() || object.value("format_note").toString().startsWith(track)))
            return object;
    }
    return {};
}
} // namespace

class YtDlpFormatsTest : public QObject
{
    Q_OBJECT
private slots:
    // One row per height: its label, the chosen file, the other files of that height, the HD and
    // sound flags and the size text.
    void videoRowsPerHeight_data()
    {
        QTest::addColumn<QString>("note");
        QTest::addColumn<QString>("url");
        QTest::addColumn<QStringList>("standby");
        QTest::addColumn<bool>("hd");
        QTest::addColumn<bool>("sound");
        QTest::addColumn<QString>("size");
        // MP4 before WebM of the same height; a file with sound before one
        // without; a direct file before a stream; DASH fragments and
        // storyboards are no rows.
        QTest::newRow("1080p without sound") << "1080p" << kMedia + "v1080.mp4" << QStringList{kMedia + "v1080.webm"}
                                             << true << false << "103.86 MB";
        // The 720p MP4 is chosen over the HLS playlist of the same height, which becomes the
        // alternative.
        QTest::newRow("720p direct before stream") << "720p" << kMedia + "v720.mp4" << QStringList{kMedia + "hls/720.m3u8"}
                                                   << true << true << "63.32 MB";
        // 360p has no alternative and is not HD, while 720p and 1080p are.
        QTest::newRow("360p") << "360p" << kMedia + "v360.mp4" << QStringList() << false << true << "16.50 MB";
    }

    void videoRowsPerHeight()
    {
        QFETCH(QString, note);
        QFETCH(QString, url);
        QFETCH(QStringList, standby);
        QFETCH(bool, hd);
        QFETCH(bool, sound);
        QFETCH(QString, size);
        const QJsonArray videos = videoData().value("videos").toArray();
        QStringList notes;
        for (const QJsonValue &v : videos)
            notes << v.toObject().value("formatNote").toString();
        // Heights run from tallest down, one row each.
        QCOMPARE(notes, QStringList({"1080p", "720p", "360p"}));

        const QJsonObject row = rowWithNote(videos, note);
        QCOMPARE(row.value("url").toString(), url);
        QCOMPARE(row.value("ext").toString(), QString("mp4"));
        // standby_items holds the other files of the same height, in the order set by the rule
        // above.
        QCOMPARE(urlsOf(row.value("standby_items").toArray()), standby);
        QCOMPARE(row.value("hd").toBool(), hd);
        QCOMPARE(row.value("audio_exist").toBool(), sound);
        // The size text fits MB as units of 1048576 bytes: the 108900000-byte 1080p file implied
        // by the totals below gives 103.86.
        QCOMPARE(row.value("fileSize").toString(), size);
        // A silent video names the audio to add: the best direct audio file.
        QCOMPARE(row.value("orgin_audio_url").toString(), sound ? QString() : kMedia + "a-en-med.m4a");
        // Video rows leave format_note empty; only audio rows use it, for the track.
        QCOMPARE(row.value("format_note").toString(), QString());
    }

    void audioRowsPerTrackAndRate()
    {
        const QJsonArray audios = videoData().value("audios").toArray();
        QStringList rows;
        for (const QJsonValue &v : audios) {
            const QJsonObject a = v.toObject();
            // The part of format_note before its first comma is the track name.
            rows << a.value("formatNote").toString() + " " + a.value("format_note").toString().section(',', 0, 0) + " "
                    + a.value("url").toString().section('/', -1);
        }
        // Opus and M4A of one track and rate are one row, M4A first.
        QCOMPARE(rows, QStringList({"130k English original (default) a-en-med.m4a", "128k German a-de-med.m4a",
                                    "128k Spanish a-es-med.m4a", "49k English original (default) a-en-low.m4a"}));
        // The Opus file of the 130k English track is kept as the M4A row's alternative.
        QCOMPARE(urlsOf(rowWithNote(audios, "130k").value("standby_items").toArray()),
                 QStringList{kMedia + "a-en-opus.webm"});
        QCOMPARE(rowWithNote(audios, "128k", "German").value("fileSize").toString(), QString("3.22 MB"));
        // The Spanish row is expected with no size text, unlike the German row of the same rate.
        QCOMPARE(rowWithNote(audios, "128k", "Spanish").value("fileSize").toString(), QString());
    }

    void pageInfoSubtitlesAndTags()
    {
        const QJsonObject data = videoData();
        const QJsonObject info = data.value("info").toObject();
        QCOMPARE(info.value("title").toString(), QString("Harbour at Dusk"));
        QCOMPARE(info.value("thumbnail").toString(), QString("https://img.example.com/abc123/large.jpg"));
        // Durations under an hour are written as mm:ss.
        QCOMPARE(info.value("duration").toString(), QString("03:32"));
        QCOMPARE(info.value("view_count").toString(), QString("48213"));
        QCOMPARE(info.value("publishedAt").toString(), QString("2024-01-31"));
        // All four tags come back as strings, the track number included.
        QCOMPARE(data.value("meta").toObject(), QJsonObject({{"title", "Harbour Theme"}, {"artist", "The Quay Band"},
                                                             {"album", "Night Boats"}, {"track", "3"}}));

        // WebVTT before SubRip before the first offered; no live chat; the
        // automatic captions are not offered as subtitles.
        QStringList subtitles;
        for (const QJsonValue &v : data.value("subtitles").toArray()) {
            const QJsonObject s = v.toObject();
            subtitles << s.value("abbr").toString() + "|" + s.value("showname").toString() + "|"
                    + s.value("url").toString().section('/', -1);
        }
        QCOMPARE(subtitles, QStringList({"de|Deutsch|de.srt", "en|English|en.vtt", "pt-BR|pt-BR|pt-BR.ttml"}));
        // This page yields no images, which is why an image request fails in
        // downloadRequestSubtitleAndMissingKinds.
        QVERIFY(data.value("images").toArray().isEmpty());
    }

    void downloadRequestChoosesTrackAndQuality_data()
    {
        // type and bits use the part flags; quality is a rate in k for audio and a height for
        // video, with 0 asking for the best.
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("quality");
        QTest::addColumn<QString>("track");
        QTest::addColumn<QString>("videoFile");
        QTest::addColumn<QString>("audioFile");
        QTest::addColumn<int>("bits");
        QTest::addColumn<double>("totalSize");
        QTest::newRow("audio, best of the original track") << part::audio << 0 << "" << "" << "a-en-med.m4a" << part::audio << 3400000.0;
        // With a 64k ceiling the 49k file is the best that fits.
        QTest::newRow("audio, at most 64k") << part::audio << 64 << "" << "" << "a-en-low.m4a" << part::audio << 1300000.0;
        // 8k is below every rate, so the smallest file is taken rather than none.
        QTest::newRow("audio, below every rate takes the smallest") << part::audio << 8 << "" << "" << "a-en-low.m4a" << part::audio << 1300000.0;
        QTest::newRow("audio track by language") << part::audio << 0 << "de" << "" << "a-de-med.m4a" << part::audio << 3380000.0;
        // The track name matches regardless of case and the 320 ceiling takes the best Spanish
        // file; its size is unknown, so the total is 0.
        QTest::newRow("audio track by name") << part::audio << 320 << "spanish" << "" << "a-es-med.m4a" << part::audio << 0.0;
        // A language not offered falls back to every track and so to the original English one.
        QTest::newRow("track not offered falls back to all") << part::audio << 0 << "ja" << "" << "a-en-med.m4a" << part::audio << 3400000.0;
        // The 1080p file is silent, so the German audio is added and bits holds both parts:
        // 108900000 video bytes plus 3380000 give 112280000, against 112300000 with the
        // 3400000-byte English file.
        QTest::newRow("silent video gets the asked track") << part::video << 1080 << "de" << "v1080.mp4" << "a-de-med.m4a"
                                                           << (part::video | part::audio) << 112280000.0;
        QTest::newRow("silent video gets the original track") << part::video << 0 << "" << "v1080.mp4" << "a-en-med.m4a"
                                                              << (part::video | part::audio) << 112300000.0;
        // The 720p file has sound, so no audio is added and the asked track is ignored.
        QTest::newRow("video with sound alone") << part::video << 720 << "de" << "v720.mp4" << "" << part::video << 66400000.0;
        // 480 takes the tallest file not above it, which is 360p.
        QTest::newRow("video at or below the asked height") << part::video << 480 << "" << "v360.mp4" << "" << part::video << 17300000.0;
        // 2160 is above every height, so the tallest, silent 1080p file is taken with the original
        // audio.
        QTest::newRow("video above every height takes the tallest") << part::video << 2160 << "" << "v1080.mp4" << "a-en-med.m4a"
                                                                    << (part::video | part::audio) << 112300000.0;
    }

    void downloadRequestChoosesTrackAndQuality()
    {
        QFETCH(int, type);
        QFETCH(int, quality);
        QFETCH(QString, track);
        QFETCH(QString, videoFile);
        QFETCH(QString, audioFile);
        QFETCH(int, bits);
        QFETCH(double, totalSize);
        // Fields left unset keep the defaults of DownloadChoice.
        DownloadChoice choice;
        choice.type = type;
        choice.quality = quality;
        choice.audioTrack = track;
        // param is expected back unchanged in the request.
        choice.param = "41";
        bool ok = false;
        // ok reports whether a request could be built at all.
        const QJsonObject request = downloadRequest(mediaFromYtDlp(fixture("ytdlp-video.json"), kPage), choice, &ok);
        QVERIFY(ok);
        const QJsonObject info = request.value("downloadInfo").toObject();
        QCOMPARE(info.value("bit").toInt(), bits);
        QCOMPARE(info.value("video").toObject().value("link").toString(), videoFile.isEmpty() ? QString() : kMedia + videoFile);
        QCOMPARE(info.value("audio").toObject().value("link").toString(), audioFile.isEmpty() ? QString() : kMedia + audioFile);
        QCOMPARE(request.value("totalSize").toDouble(), totalSize);
        // The extension follows the asked kind: m4a for audio, mp4 for video, even when audio is
        // joined to the video.
        QCOMPARE(request.value("ext").toString(), QString(type == part::audio ? "m4a" : "mp4"));
        QCOMPARE(request.value("type").toString(), QString(type == part::audio ? "audio" : "video"));
        QCOMPARE(request.value("param").toString(), QString("41"));
        // downloadUrl is the page address, not a media file.
        QCOMPARE(request.value("downloadUrl").toString(), kPage);
        QCOMPARE(request.value("name").toString(), QString("Harbour at Dusk"));
    }

    void downloadRequestSubtitleAndMissingKinds()
    {
        const ParsedMedia media = mediaFromYtDlp(fixture("ytdlp-video.json"), kPage);
        DownloadChoice choice;
        bool ok = false;
        // "pt" matches the pt-BR track, so a bare language picks a regional variant.
        choice.subtitleLanguage = "pt";
        QCOMPARE(downloadRequest(media, choice, &ok).value("subtitles").toString(),
                 QString("https://subs.example.com/abc123/pt-BR.ttml"));
        // Language matching ignores case.
        choice.subtitleLanguage = "EN";
        QCOMPARE(downloadRequest(media, choice, &ok).value("subtitles").toString(),
                 QString("https://subs.example.com/abc123/en.vtt"));
        choice.subtitleLanguage = "ja"; // only an automatic caption
        QCOMPARE(downloadRequest(media, choice, &ok).value("subtitles").toString(), QString());
        // A subtitle that cannot be found leaves the request valid.
        QVERIFY(ok);

        choice.type = part::image;
        // An image request on a page without images gives an empty object and ok false.
        QVERIFY(downloadRequest(media, choice, &ok).isEmpty());
        QVERIFY(!ok);
    }

    void severalPlayersOnOnePage()
    {
        const ParsedMedia media = mediaFromYtDlp(fixture("ytdlp-players.json"), "https://video.example.com/page");
        const QJsonObject data = parseData(media);
        // Heights unknown: each player stays a row of its own.
        QCOMPARE(urlsOf(data.value("videos").toArray()),
                 QStringList({"https://media.example.com/page/first.mp4", "https://media.example.com/page/second.webm"}));
        // A row without a height is labelled Original.
        QCOMPARE(data.value("videos").toArray().first().toObject().value("formatNote").toString(), QString("Original"));
        QCOMPARE(urlsOf(data.value("audios").toArray()), QStringList({"https://media.example.com/page/sound.mp3"}));
        QCOMPARE(data.value("audios").toArray().first().toObject().value("formatNote").toString(), QString("Original"));
        // Only the second player's subtitle is listed.
        QCOMPARE(urlsOf(data.value("subtitles").toArray()), QStringList({"https://subs.example.com/page/second.fr.vtt"}));
        QCOMPARE(data.value("info").toObject().value("title").toString(), QString("Two players on one page"));
        QCOMPARE(data.value("info").toObject().value("duration").toString(), QString("01:01"));
    }

    void smallAndHostileDocuments_data()
    {
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<QStringList>("videoNotes");
        QTest::addColumn<QStringList>("images");
        QTest::addColumn<QString>("duration");
        QTest::newRow("picture post") << doc("{'title':'Photo','thumbnail':'/p/1.webp'}") << QStringList()
                                      << QStringList{"https://video.example.com/p/1.webp"} << "";
        QTest::newRow("nothing at all") << QByteArray("{}") << QStringList() << QStringList() << "";
        // Out-of-range numbers are dropped rather than shown: the huge duration leaves it empty,
        // and the 1e300 height gives the Original label instead of a height.
        QTest::newRow("numbers past every range") << doc("{'duration':1e308,'view_count':-1,'formats':[{'url':'https://m.example.com/a.mp4','vcodec':'avc1',"
                                                      "'acodec':'none','height':1e300,'filesize':-5,'tbr':'x','abr':1e40}]}")
                                                  << QStringList{"Original"} << QStringList() << "";
        // Fields of the wrong JSON type are ignored, leaving no rows and no images.
        QTest::newRow("wrong types everywhere") << doc("{'title':7,'formats':{'url':1},'entries':'x','subtitles':[1],"
                                                    "'thumbnails':{},'duration':'long'}") << QStringList() << QStringList() << "";
        // The number and the null among the entries are skipped; the object gives a 480p row.
        QTest::newRow("entry of wrong type") << doc(
            "{'entries':[3,null,{'url':'https://m.example.com/b.mp4','height':480,'vcodec':'avc1','acodec':'mp4a'}]}")
                                             << QStringList{"480p"} << QStringList() << "";
    }

    void smallAndHostileDocuments()
    {
        QFETCH(QByteArray, document);
        QFETCH(QStringList, videoNotes);
        QFETCH(QStringList, images);
        QFETCH(QString, duration);
        const QJsonObject data = parseData(mediaFromYtDlp(QJsonDocument::fromJson(document).object(), kPage.left(kPage.indexOf("/watch"))));
        QStringList notes;
        for (const QJsonValue &v : data.value("videos").toArray())
            notes << v.toObject().value("formatNote").toString();
        QCOMPARE(notes, videoNotes);
        QCOMPARE(urlsOf(data.value("images").toArray()), images);
        QCOMPARE(data.value("info").toObject().value("duration").toString(), duration);
        // No row gives a view count; the -1 in one document is not shown.
        QCOMPARE(data.value("info").toObject().value("view_count").toString(), QString());
    }

    void searchPages_data()
    {
        QTest::addColumn<int>("pageSize");
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<bool>("hasMore");
        // An entry without an address is skipped without taking a row.
        QTest::newRow("two a page") << 2 << QStringList{"s1", "s2"} << true;
        // Three rows take s1, s2 and s4, and more is still reported.
        QTest::newRow("three a page") << 3 << QStringList{"s1", "s2", "s4"} << true;
        // With four a page the same three come back and no more is reported.
        QTest::newRow("all on one page") << 4 << QStringList{"s1", "s2", "s4"} << false;
    }

    void searchPages()
    {
        QFETCH(int, pageSize);
        QFETCH(QStringList, ids);
        QFETCH(bool, hasMore);
        // more starts as the opposite of the expected value, so the check proves the function
        // writes it.
        bool more = !hasMore;
        const QJsonObject data = searchDataFromYtDlp(fixture("ytdlp-list.json"), pageSize, &more);
        QCOMPARE(more, hasMore);
        QCOMPARE(data.value("is_next_page").toBool(), hasMore);
        QCOMPARE(data.value("type").toString(), QString("playlist"));
        QCOMPARE(data.value("header").toObject().value("title").toString(), QString("Harbour sessions"));
        const QJsonArray items = data.value("items").toArray();
        QStringList seen;
        for (int row = 0; row < items.size(); ++row) {
            seen << items.at(row).toObject().value("id").toString();
            // Rows are numbered from 0 without gaps, even past the skipped entry.
            QCOMPARE(items.at(row).toObject().value("row").toInt(), row);
        }
        QCOMPARE(seen, ids);

        const QJsonObject first = items.at(0).toObject();
        QCOMPARE(first.value("url").toString(), QString("https://video.example.com/watch/s1"));
        // Durations of an hour or more are written as h:mm:ss, with no leading zero on the hour.
        QCOMPARE(first.value("duration").toString(), QString("1:02:05"));
        QCOMPARE(first.value("viewCount").toString(), QString("1200"));
        // A watch page is no media the preview player could show.
        QCOMPARE(first.value("player").toString(), QString());
        QCOMPARE(first.value("creator").toString(), QString("Quay Films"));
        QCOMPARE(first.value("publishedAt").toString(), QString("2023-11-02"));
        QCOMPARE(first.value("thumbnail").toString(), QString("https://img.example.com/s1/b.jpg"));
        QCOMPARE(first.value("isShort").toBool(), false);
        // A flat entry without a full address is parsed through its page.
        const QJsonObject second = items.at(1).toObject();
        // A flat entry's address is built from its page, here a shorts page, and that marks it as
        // short.
        QCOMPARE(second.value("url").toString(), QString("https://video.example.com/shorts/s2"));
        QCOMPARE(second.value("isShort").toBool(), true);
        QCOMPARE(second.value("creator").toString(), QString("Harbour Crew"));
        // Under an hour the two-digit mm:ss form is used, as in the video's info.
        QCOMPARE(second.value("duration").toString(), QString("01:00"));
    }

    // A single video rather than a playlist comes back as one item of type video.
    void singleVideoAsSearchResult()
    {
        bool more = true;
        const QJsonObject data = searchDataFromYtDlp(fixture("ytdlp-video.json"), 20, &more);
        // more was set true beforehand, so false proves the function clears it.
        QVERIFY(!more);
        QCOMPARE(data.value("type").toString(), QString("video"));
        const QJsonArray items = data.value("items").toArray();
        QCOMPARE(items.size(), 1);
        QCOMPARE(items.first().toObject().value("url").toString(), kPage);
    }

    void mediaFileEntryCanBePreviewed()
    {
        bool more = true;
        const QJsonObject info{{"_type", "playlist"},
                               {"entries", QJsonArray{QJsonObject{{"id", "a"}, {"title", "A"},
                                                                  {"url", "http://127.0.0.1:9/media/a.mp4"},
                                                                  {"view_count", 7}}}}};
        const QJsonObject item = searchDataFromYtDlp(info, 20, &more).value("items").toArray().first().toObject();
        // A direct media file address is handed on as the player, unlike a watch page.
        QCOMPARE(item.value("player").toString(), QString("http://127.0.0.1:9/media/a.mp4"));
        // The numeric view_count is turned into the string "7".
        QCOMPARE(item.value("viewCount").toString(), QString("7"));
    }
};

ZINTRA_TEST_MAIN(YtDlpFormatsTest)
#include "tst_ytdlpformats.moc"
