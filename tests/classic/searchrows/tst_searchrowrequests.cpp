// The pieces of the rows' download requests: durations, favicons, quality
// numbers and the parse-result cache keyed by them, the one-click item
// against the real settings store, and the "downloadInfo" built from a
// chosen quality row.
#include "classic/searchrows/searchrowrequests.h"

#include "app/config.h"
#include "classic/searchrows/searchlistitemqualitywd.h"
#include "engine/spindralutilcache.h"

#include "support/testmain.h"

#include <QJsonArray>
#include <QJsonDocument>

using namespace searchrowrequests;

// Tests the request-building helpers directly, without a server or engine; only the one-click item
// test touches the settings store, and the cache test feeds a hand-built parse reply.
class SearchRowRequestsTest : public QObject
{
    Q_OBJECT

private slots:
    // normalizeDuration pads each colon-separated part shorter than two digits with a leading
    // zero, so "3:5" becomes "03:05". An empty part stays empty, so "1::2" becomes "01::02", and
    // empty input gives empty output.
    void durationsAndFavicons_data()
    {
        QTest::addColumn<QString>("duration");
        QTest::addColumn<QString>("normalized");
        QTest::newRow("minutes and seconds") << "3:5" << "03:05";
        QTest::newRow("hours") << "1:2:33" << "01:02:33";
        QTest::newRow("empty part kept") << "1::2" << "01::02";
        QTest::newRow("single number") << "5" << "05";
        QTest::newRow("already long") << "12:34" << "12:34";
        QTest::newRow("empty") << "" << "";
    }

    void durationsAndFavicons()
    {
        QFETCH(QString, duration);
        QFETCH(QString, normalized);
        QCOMPARE(normalizeDuration(duration), normalized);
    }

    // faviconUrl keeps the scheme, host and port of a page and appends /favicon.ico; a page with
    // nothing after the host, or text with no scheme, gives an empty string.
    void favicons_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("favicon");
        QTest::newRow("https page") << "https://www.youtube.com/watch?v=1" << "https://www.youtube.com/favicon.ico";
        QTest::newRow("http with port") << "http://127.0.0.1:8080/a/b" << "http://127.0.0.1:8080/favicon.ico";
        QTest::newRow("host only") << "https://example.com" << "";
        QTest::newRow("short text") << "a/b" << "";
    }

    void favicons()
    {
        QFETCH(QString, page);
        QFETCH(QString, favicon);
        QCOMPARE(faviconUrl(page), favicon);
    }

    // For kinds 1 to 3 the number is the leading digits of the name, whatever follows them:
    // "720p60" gives 720 and "128K" gives 128. Kind 4 needs the whole name to be digits, so
    // "1080p" gives 0. A name with no leading digits gives 0.
    void qualityNumbers_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("number");
        QTest::newRow("audio bit rate") << 1 << "320k" << 320;
        QTest::newRow("audio in capitals") << 1 << "128K" << 128;
        QTest::newRow("video height") << 2 << "1080p" << 1080;
        QTest::newRow("video with frame rate") << 2 << "720p60" << 720;
        QTest::newRow("video with audio") << 3 << "480p" << 480;
        QTest::newRow("image whole name") << 4 << "1080" << 1080;
        QTest::newRow("no number") << 2 << "best" << 0;
        QTest::newRow("image with letters") << 4 << "1080p" << 0;
    }

    void qualityNumbers()
    {
        QFETCH(int, kind);
        QFETCH(QString, name);
        QFETCH(int, number);
        QCOMPARE(qualityNumber(kind, name), number);
    }

    // A download looks up its backup addresses in the parse-result cache
    // under the number the row made of the video's quality label.
    void videoQualityFindsItsCachedBackups_data()
    {
        QTest::addColumn<QString>("label");
        QTest::newRow("height") << "1080p";
        QTest::newRow("height and frame rate") << "720p60";
        QTest::newRow("capitals") << "2160P60";
        QTest::newRow("no unit") << "4k";
        QTest::newRow("no number") << "best";
    }

    // The reply has the shape the cache parses: an error code of "0000" and the video under
    // data.videos. The test passes for every label, including "best" with number 0, only if the
    // cache files the video under the same number qualityNumber makes of its formatNote.
    void videoQualityFindsItsCachedBackups()
    {
        QFETCH(QString, label);
        const QString page = QStringLiteral("https://www.youtube.com/watch?v=q");
        const QJsonObject video{{"formatNote", label},
                                {"url", "https://cdn.example/main"},
                                {"standby_items", QJsonArray{QJsonObject{{"url", "https://cdn.example/backup"}}}}};
        const QJsonObject reply{{"code", QJsonObject{{"error", "0000"}}},
                                {"data", QJsonObject{{"videos", QJsonArray{video}}}}};
        ParseResultCache cache;
        cache.store(QString::fromUtf8(QJsonDocument(reply).toJson()), page);
        QCOMPARE(cache.lookup(page, 64, qualityNumber(SearchListItemQualityWd::KindVideo, label)),
                 QStringLiteral("https://cdn.example/backup"));
    }

    // Types 1, 2 and 3 give music/mp3, video/mp4 and image/png; type 4 leaves out checkedType and
    // checkedExt, which then read as empty strings.
    void quickItemCarriesTheRowAndSettings_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("subtitles");
        QTest::addColumn<QString>("checkedType");
        QTest::addColumn<QString>("checkedExt");
        QTest::newRow("music with subtitles") << 1 << true << "music" << "mp3";
        QTest::newRow("video without subtitles") << 2 << false << "video" << "mp4";
        QTest::newRow("image") << 3 << true << "image" << "png";
        QTest::newRow("unknown type") << 4 << true << "" << "";
    }

    // Whatever the subtitle setting, checkedNeedSubtitles is false; the setting only decides
    // whether subtitleLanguage is added. The quality argument 8640 is stored as the string "8640",
    // the duration appears both normalized ("03:07") and raw ("3:7"), and the favicon comes from
    // the page URL.
    void quickItemCarriesTheRowAndSettings()
    {
        QFETCH(int, type);
        QFETCH(bool, subtitles);
        QFETCH(QString, checkedType);
        QFETCH(QString, checkedExt);
        Config::instance()->setDownloadSubtitles(subtitles);
        Config::instance()->setSubtitleLanguage("de");
        QuickItemSource source;
        source.title = "Song";
        source.pageUrl = "https://www.youtube.com/watch?v=abc";
        source.duration = "3:7";
        source.thumbnail = "https://i.example/t.jpg";
        source.locationChanged = true;
        source.chosenLocation = "/tmp/music/";
        const QJsonObject item = quickItem(source, type, 8640);
        QCOMPARE(item.value("checkedTitle").toString(), QStringLiteral("Song"));
        QCOMPARE(item.value("checkedUrl").toString(), source.pageUrl);
        QCOMPARE(item.value("checkedQuality").toString(), QStringLiteral("8640"));
        QCOMPARE(item.contains("checkedType"), !checkedType.isEmpty());
        QCOMPARE(item.value("checkedType").toString(), checkedType);
        QCOMPARE(item.value("checkedExt").toString(), checkedExt);
        QCOMPARE(item.value("needChangeLocation").toBool(), true);
        QCOMPARE(item.value("checkedLocation").toString(), QStringLiteral("/tmp/music/"));
        QCOMPARE(item.value("checkedNeedSubtitles"), QJsonValue(false));
        QCOMPARE(item.value("duration").toString(), QStringLiteral("03:07"));
        QCOMPARE(item.value("checkedDuration").toString(), QStringLiteral("3:7"));
        QCOMPARE(item.value("checkedFavicon").toString(), QStringLiteral("https://www.youtube.com/favicon.ico"));
        QCOMPARE(item.value("checkedThumbnail").toString(), source.thumbnail);
        QCOMPARE(item.contains("subtitleLanguage"), subtitles);
        if (subtitles)
            QCOMPARE(item.value("subtitleLanguage").toString(), QStringLiteral("de"));
        // wrapItems puts the item as the only element of the "url" array.
        QCOMPARE(wrapItems(item).value("url").toArray(), QJsonArray{item});
    }

    // The kind picks the key: 1 audio, 2 video, 4 image; link is the row URL and quality is its
    // qualityNumber. A non-empty track URL replaces an audio link. A video with its own audio URL
    // also gets an audio entry of quality 0, and bit 3 instead of 2. bkUrls appear only on video
    // and only when backups is true; meta is passed through unchanged.
    void downloadInfoFollowsTheChosenRow_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("quality");
        QTest::addColumn<QString>("audioUrl");
        QTest::addColumn<QString>("trackUrl");
        QTest::addColumn<bool>("backups");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("audio") << 1 << "320k" << "" << "" << true
                               << QByteArray(R"({"audio":{"link":"s/row","quality":320},"bit":1,"meta":{"a":1}})");
        QTest::newRow("audio in another track") << 1 << "128k" << "" << "s/track" << true
                                                << QByteArray(R"({"audio":{"link":"s/track","quality":128},"bit":1,"meta":{"a":1}})");
        QTest::newRow("video with sound") << 2 << "1080p" << "" << "" << true
                                          << QByteArray(R"({"video":{"link":"s/row","quality":1080,"bkUrls":"b1QUOTEb2"},"bit":2,"meta":{"a":1}})");
        QTest::newRow("silent video takes its audio") << 2 << "720p" << "s/audio" << "" << false
                                                      << QByteArray(R"({"video":{"link":"s/row","quality":720},"audio":{"link":"s/audio","quality":0},"bit":3,"meta":{"a":1}})");
        QTest::newRow("silent video in a chosen track") << 2 << "720p" << "s/audio" << "s/track" << true
                                                        << QByteArray(R"({"video":{"link":"s/row","quality":720,"bkUrls":"b1QUOTEb2"},"audio":{"link":"s/track","quality":0},"bit":3,"meta":{"a":1}})");
        QTest::newRow("image") << 4 << "1080" << "" << "" << true
                               << QByteArray(R"({"image":{"link":"s/row","quality":1080},"bit":4,"meta":{"a":1}})");
    }

    void downloadInfoFollowsTheChosenRow()
    {
        QFETCH(int, kind);
        QFETCH(QString, quality);
        QFETCH(QString, audioUrl);
        QFETCH(QString, trackUrl);
        QFETCH(bool, backups);
        QFETCH(QByteArray, expected);
        SearchListItemQualityWd row;
        // The extension is not part of any expected result.
        row.setExt("mp4");
        row.setQuality(kind, false, quality);
        row.setUrl("s/row");
        row.setAudioUrl(audioUrl);
        // One backup string holding a double quote; bkUrls carries it as is.
        row.setBackupUrls("b1\"b2");
        const QJsonObject info = downloadInfo(&row, trackUrl, QJsonObject{{"a", 1}}, backups);
        // The backup URLs are joined by a double quote, escaped in the JSON text.
        expected.replace("QUOTE", "\\\"");
        QCOMPARE(info, QJsonDocument::fromJson(expected).object());
    }

    // With no row, only bit 0 and the given meta remain; the track URL and backups flag have
    // nothing to attach to.
    void downloadInfoWithoutARow()
    {
        QCOMPARE(downloadInfo(nullptr, "s/track", QJsonObject(), true),
                 (QJsonObject{{"bit", 0}, {"meta", QJsonObject()}}));
    }
};

ZINTRA_TEST_MAIN(SearchRowRequestsTest)
#include "tst_searchrowrequests.moc"
