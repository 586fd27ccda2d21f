// The browser parse panel against the real engine library, the download
// manager, the library database and the local test server: its states, the
// request ids that guard it, the site-login request, the choices it builds
// from a result and the download request it makes of them.
#include "classic/parsing/webparsewd.h"

#include "classic/searchrows/searchlistitemqualitywd.h"
#include "classic/searchrows/searchlistitemvideowd.h"

#include "app/brandconfig.h"
#include "app/config.h"
#include "data/datamanage.h"
#include "data/librarytestutil.h"
#include "dialogs/diskfulldialog.h"
#include "engine/search.h"
#include "engine/spindralutil.h"
#include "engine/storagepath.h"
#include "support/mediafiles.h"
#include "support/remotemarkup.h"
#include "support/testhttpserver.h"
#include "support/testmain.h"
#include "web/cefcookiesmanage.h"
#include "web/multicefbrowser.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {
// Bound for waits on real engine parses and downloads: 120000 ms, two minutes.
constexpr int kLongWaitMs = 120000;

// Builds one stream entry in the form the reply's audio and video arrays use; the file size is
// always "1.2MB".
QJsonObject stream(const QString &ext, const QString &note, const QString &url, bool hd = false)
{
    return QJsonObject{{"ext", ext}, {"fileSize", "1.2MB"}, {"formatNote", note}, {"url", url}, {"hd", hd}};
}

// An audio stream whose format_note carries the track name that the audio-track combo lists.
QJsonObject track(const QString &ext, const QString &note, const QString &trackName, const QString &url)
{
    QJsonObject audio = stream(ext, note, url);
    audio.insert("format_note", trackName);
    return audio;
}

// audio_exist is true only when no separate audio link is given. With one, the link is added under
// the key orgin_audio_url.
QJsonObject video(const QString &note, const QString &url, const QString &separateAudio = QString())
{
    QJsonObject v = stream("mp4", note, url);
    v.insert("audio_exist", separateAudio.isEmpty());
    if (!separateAudio.isEmpty())
        v.insert("orgin_audio_url", separateAudio);
    return v;
}

// Builds a whole engine reply with error code "0000". The info title is padded with blanks while
// meta holds "A Title", the text the header shows. An empty publishedAt drops the date from the
// views line.
QString reply(const QJsonArray &audios, const QJsonArray &videos, const QJsonArray &subtitles = {},
              const QJsonArray &images = {}, const QString &publishedAt = "2 years ago",
              const QString &duration = "03:21")
{
    const QJsonObject info{{"title", "  A   Title "}, {"thumbnail", "http://127.0.0.1:1/t.jpg"},
                           {"duration", duration}, {"view_count", "104M"}, {"publishedAt", publishedAt}};
    const QJsonObject data{{"info", info},         {"audios", audios}, {"videos", videos},
                           {"images", images},     {"subtitles", subtitles},
                           {"meta", QJsonObject{{"title", "A Title"}}}};
    return QJsonDocument(QJsonObject{{"code", QJsonObject{{"error", "0000"}}}, {"data", data}})
        .toJson(QJsonDocument::Compact);
}

QJsonObject subtitle(const QString &name, const QString &code)
{
    return QJsonObject{{"showname", name}, {"abbr", code}, {"url", "http://s/" + code + ".vtt"}};
}
} // namespace

// Most tests start a parse that never answers and then hand in a built reply under the panel's id.
// The rest let the engine parse pages from the local server.
class WebParseWdTest : public QObject
{
    Q_OBJECT

    TestHttpServer m_server;
    // Holds the clip the server delivers as /clip.mp4.
    QTemporaryDir m_media;
    DataManage *m_dm = nullptr;
    // Library folder set as the global save location, which downloads are checked against.
    QString m_lib;
    // The app info as it was at start; setBrand edits a copy of it, so each brand change starts
    // from the same values.
    QJsonObject m_info;

    // Absolute link to a path on the local test server.
    QString url(const QString &path) const { return m_server.url(path).toString(); }

    // Re-evaluated on each poll by the QTRY macros.
    static WebParseWd::State stateOf(WebParseWd &panel) { return panel.state(); }

    // A panel whose own engine request never answers, so fixture replies
    // can be handed in under its id.
    void startWaiting(WebParseWd &panel, const QString &path = "/stall.html")
    {
        // The /stall pages trickle out one byte a second, so the engine's request stays pending.
        panel.parseUrl(url(path));
        QCOMPARE(panel.state(), WebParseWd::StateLoading);
        // A positive id marks a pending parse.
        QVERIFY(panel.parseRequestId() > 0);
    }

    void answer(WebParseWd &panel, const QString &text, int httpCode = 200)
    {
        // Delivered as if the engine had answered the panel's current request.
        panel.onParseUtubedlUrl(panel.parseRequestId(), httpCode, text, 0, 0);
    }

    // Replaces only appName and useMP4 in the app info.
    void setBrand(const QString &name, bool useMp4)
    {
        QJsonObject info = m_info;
        info["appName"] = name;
        info["useMP4"] = useMp4;
        setAppInfoJson(info);
    }

private slots:
    void initTestCase()
    {
        qputenv("SPINDRAL_YTDLP", "none");
        QVERIFY(m_server.start());
        QVERIFY(Spindralutil::instance()->isLoaded());
        QVERIFY(testmedia::serve(m_server, m_media.path(), "clip.mp4", 2));
        // Two pages of one clip: a page downloaded once is not downloaded again.
        for (const char *path : {"/page.html", "/tab.html"})
            m_server.route(path, HttpResponse::text("<html><head><title>Panel Clip</title></head><body>"
                                                    "<video controls><source src=\"/clip.mp4\" type=\"video/mp4\">"
                                                    "</video></body></html>",
                                                    "text/html"));
        // Answers 401 to drive the site-login request.
        m_server.route("/locked.html", HttpResponse::text("sign in first", "text/plain", 401));
        m_server.route("/missing.html", HttpResponse::text("gone", "text/plain", 404));
        // 4096 bytes at one byte a second take over an hour, longer than any test waits.
        HttpResponse stall = HttpResponse::text(QByteArray(4096, ' '), "text/html");
        stall.bytesPerSecond = 1;
        // The wildcard serves /stall.html, /stall-a.html and the other stall pages alike.
        m_server.route("/stall*", stall);
        QVERIFY(librarytest::useLocalApiServer(m_server.baseUrl()));
        m_info = appInfoJson();
        m_dm = DataManage::instance();
        StoragePath::instance()->setAnnounceDelayMs(10);
        m_lib = QDir::homePath() + QStringLiteral("/lib/");
        QVERIFY(QDir().mkpath(m_lib));
        StoragePath::instance()->setGlobalLocation(m_lib);
        // The space check always passes, so DiskFullDialog never stops a download.
        DiskFullDialog::setSpaceCheck([](const QString &) { return true; });
    }

    // Each test starts under the first brand with MP4 off.
    void init() { setBrand("Zintra", false); }

    void localPageDownloadsIntoTheLibrary()
    {
        WebParseWd panel;
        QSignalSpy hide(&panel, &WebParseWd::sHideWd);
        QSignalSpy inserted(m_dm, &DataManage::sInsertLibraryItem);
        QSignalSpy finished(m_dm, &DataManage::sArchivesLibraryItem);
        panel.parseUrl(url("/page.html"));
        // The panel shows itself as soon as a parse starts.
        QVERIFY(panel.isVisible());
        QTRY_COMPARE_WITH_TIMEOUT(stateOf(panel), WebParseWd::StateResult, kLongWaitMs);
        QCOMPARE(panel.findChild<QLabel *>("searchItemTitle")->text(), QString("Panel Clip"));
        panel.findChild<QPushButton *>("searchItemQualityDownloadBtn")->click();
        // Clicking Download hides the panel once.
        QCOMPARE(hide.count(), 1);
        QVERIFY(testsupport::waitUntil([&] { return !finished.isEmpty(); }, kLongWaitMs));
        const LibraryItemPtr item = finished.first().at(0).value<LibraryItemPtr>();
        // The finished item is traced back to the parsed page, and its file lies inside the
        // library folder.
        QCOMPARE(DataManage::pageUrlOf(item->sourceUrl), url("/page.html"));
        QVERIFY2(item->filePath.startsWith(m_lib), qPrintable(item->filePath));
        QVERIFY(QFileInfo(item->filePath).size() > 0);
    }

    // A site-browser tab makes this panel its own: its parse button opens it
    // on the tab's page, and a download from it closes it again. Early, as
    // the stalled pages below keep the engine's parse workers busy.
    void siteBrowserTabOpensThisPanel()
    {
        QWidget browser;
        browser.resize(1200, 800);
        auto *tabs = new QWidget(&browser);
        auto *page = new MultiCefBrowser(nullptr, tabs);
        browser.show();
        // The tab owns a panel of its own, hidden until the parse button is clicked.
        auto *panel = qobject_cast<WebParseWd *>(page->parsePanel());
        QVERIFY(panel);
        QVERIFY(!panel->isVisible());
        // Built from the server's port, so it names the same server as the panel's other pages.
        const QString address = QStringLiteral("http://localhost:%1/tab.html").arg(m_server.port());
        page->loadUrl(address, false);
        page->onParseBtnClicked();
        QVERIFY(page->isPanelOpen());
        QVERIFY(panel->isVisible());
        QCOMPARE(panel->pageUrl(), address);
        QTRY_COMPARE_WITH_TIMEOUT(stateOf(*panel), WebParseWd::StateResult, kLongWaitMs);
        QSignalSpy finished(m_dm, &DataManage::sArchivesLibraryItem);
        panel->findChild<QPushButton *>("searchItemQualityDownloadBtn")->click();
        // A download from the tab's panel closes both the panel and the tab's open-panel flag.
        QVERIFY(!panel->isVisible());
        QVERIFY(!page->isPanelOpen());
        QVERIFY(testsupport::waitUntil([&] { return !finished.isEmpty(); }, kLongWaitMs));
    }

    // Real parses, before the stalled pages below take the engine's parse
    // workers until its own read bound ends them.
    void realFailureOffersRetry()
    {
        WebParseWd panel;
        panel.parseUrl(url("/missing.html"));
        QTRY_COMPARE_WITH_TIMEOUT(stateOf(panel), WebParseWd::StateFailed, kLongWaitMs);
        // The route now serves a page with a video, so the retry succeeds.
        m_server.route("/missing.html", HttpResponse::text("<html><body><video src=\"/clip.mp4\"></video>"
                                                           "</body></html>",
                                                           "text/html"));
        panel.findChild<QPushButton *>("searchItemRetryBtn")->click();
        // Retry enters Loading at once, before any answer.
        QCOMPARE(panel.state(), WebParseWd::StateLoading);
        QTRY_COMPARE_WITH_TIMEOUT(stateOf(panel), WebParseWd::StateResult, kLongWaitMs);
    }

    void lockedPageAsksForASiteLogin()
    {
        CefCookiesManage *cookies = CefCookiesManage::instance();
        QSignalSpy login(cookies, &CefCookiesManage::toWebLogin);
        WebParseWd panel;
        // A 400 ms login wait brings the failure well within the 5000 ms bound below.
        panel.setLoginWaitMs(400);
        panel.parseUrl(url("/locked.html"));
        QVERIFY(login.wait(kLongWaitMs));
        const QString loginUrl = login.first().at(0).toString();
        QVERIFY(loginUrl.startsWith("http"));
        const auto record = cookies->getCookieInfo(loginUrl);
        QVERIFY(record);
        QCOMPARE(int(record->op), int(CookiesManageBase::SpindralParsePanel));
        // The record carries the panel's operation and the current request id, tying a later login
        // to this parse.
        QCOMPARE(record->param, QString("0;0"));
        QCOMPARE(record->oldCallbackId, panel.parseRequestId());
        QCOMPARE(panel.state(), WebParseWd::StateLoading);
        // No login comes: the wait ends in Failed with Retry.
        QTRY_COMPARE_WITH_TIMEOUT(stateOf(panel), WebParseWd::StateFailed, 5000);
        // A failed parse leaves no pending id.
        QCOMPARE(panel.parseRequestId(), -1);
    }

    void samePageOnceNewPageAgain()
    {
        WebParseWd panel;
        startWaiting(panel, "/stall-a.html");
        const int first = panel.parseRequestId();
        // The same page keeps its id, so no second request is made; a new page gets a new id.
        panel.parseUrl(url("/stall-a.html"));
        QCOMPARE(panel.parseRequestId(), first);
        panel.parseUrl(url("/stall-b.html"));
        QVERIFY(panel.parseRequestId() != first);
        // The answer to the first page is too late to count.
        panel.onParseUtubedlUrl(first, 200, reply({}, QJsonArray{video("720p", "http://v/1")}), 0, 0);
        QCOMPARE(panel.state(), WebParseWd::StateLoading);
    }

    void failedStates_data()
    {
        QTest::addColumn<int>("httpCode");
        QTest::addColumn<QString>("text");
        QTest::newRow("http error") << 500 << reply({}, QJsonArray{video("720p", "http://v/1")});
        QTest::newRow("not json") << 200 << "<html>";
        QTest::newRow("error status") << 200 << R"({"code":{"error":"20001"},"data":{}})";
        QTest::newRow("nothing to download") << 200 << reply({}, {});
        // A redirect to a file link counts as a failure, not a login.
        QTest::newRow("login page is no web page")
            << 200 << R"({"code":{"error":"10003","redirect_url":"file:///etc/passwd","source_url":"x"}})";
    }

    void failedStates()
    {
        QFETCH(int, httpCode);
        QFETCH(QString, text);
        WebParseWd panel;
        startWaiting(panel);
        answer(panel, text, httpCode);
        QCOMPARE(panel.state(), WebParseWd::StateFailed);
        // isVisibleTo is used because the panel itself is never shown.
        QVERIFY(panel.findChild<QWidget *>("retryBlock")->isVisibleTo(&panel));
    }

    void repeatedParseIdIsAdopted()
    {
        WebParseWd panel;
        startWaiting(panel);
        const int old = panel.parseRequestId();
        // The first argument is the new id and the second the one it replaces. It is adopted only
        // when the second matches the pending id, so old + 1 changes nothing.
        panel.onResetParseCallbackIdChange(old + 500, old + 1);
        QCOMPARE(panel.parseRequestId(), old);
        panel.onResetParseCallbackIdChange(old + 500, old);
        QCOMPARE(panel.parseRequestId(), old + 500);
        // Once the id is adopted, an answer under the old id is ignored and one under the new id
        // gives a result.
        panel.onParseUtubedlUrl(old, 200, reply({}, QJsonArray{video("720p", "http://v/1")}), 0, 0);
        QCOMPARE(panel.state(), WebParseWd::StateLoading);
        panel.onParseUtubedlUrl(old + 500, 200, reply({}, QJsonArray{video("720p", "http://v/1")}), 0, 0);
        QCOMPARE(panel.state(), WebParseWd::StateResult);
    }

    void headerOfAResult()
    {
        WebParseWd panel;
        startWaiting(panel);
        // An empty publishedAt leaves the views line without a date.
        answer(panel, reply({}, QJsonArray{video("720p", "http://v/1")}, {}, {}, QString()));
        QCOMPARE(panel.findChild<QLabel *>("searchItemTitle")->text(), QString("A Title"));
        QCOMPARE(panel.findChild<QLabel *>("searchItemDuration")->text(), QString("03:21"));
        QCOMPARE(panel.findChild<QLabel *>("searchViewsLabel")->text(), QString("104M views"));
        // A new page is needed, since the same page would not start another request.
        startWaiting(panel, "/stall-c.html");
        answer(panel, reply({}, QJsonArray{video("720p", "http://v/1")}));
        QCOMPARE(panel.findChild<QLabel *>("searchViewsLabel")->text(), QString("104M views - 2 years ago"));

        // A date or a duration with markup from the site drew a local picture.
        RemoteMarkup markup;
        startWaiting(panel, "/stall-d.html");
        answer(panel, reply({}, QJsonArray{video("720p", "http://v/1")}, {}, {}, markup.text("2 years ago"),
                            markup.text("03:21")));
        auto *views = panel.findChild<QLabel *>("searchViewsLabel");
        auto *duration = panel.findChild<QLabel *>("searchItemDuration");
        QVERIFY(views->text().endsWith(markup.text("2 years ago")));
        QCOMPARE(duration->text(), markup.text("03:21"));
        for (QLabel *label : {views, duration}) {
            label->resize(600, 40);
            QVERIFY2(markup.shownAsPlainText(label), qPrintable(label->objectName()));
        }
    }

    // Each row gives the brand and useMP4, whether the reply has videos, the row expected to be
    // checked and whether the video section comes first.
    void preselection_data()
    {
        QTest::addColumn<QString>("brand");
        QTest::addColumn<bool>("useMp4");
        QTest::addColumn<bool>("withVideo");
        QTest::addColumn<QString>("checked");
        QTest::addColumn<bool>("videoFirst");
        QTest::newRow("audio brand") << "Zintra" << false << true << "320k" << false;
        QTest::newRow("MP4 brand") << "Zintra" << true << true << "720p" << false;
        // With no videos but one image, the 128k audio row is checked even though useMP4 is set.
        QTest::newRow("MP4 brand, only pictures") << "Zintra" << true << false << "128k" << false;
        QTest::newRow("video-first brand") << "Culmera" << false << true << "720p" << true;
        QTest::newRow("other video-first brand") << "Grastow" << false << true << "720p" << true;
    }

    void preselection()
    {
        QFETCH(QString, brand);
        QFETCH(bool, useMp4);
        QFETCH(bool, withVideo);
        QFETCH(QString, checked);
        QFETCH(bool, videoFirst);
        setBrand(brand, useMp4);
        WebParseWd panel;
        startWaiting(panel);
        const QJsonArray videos = withVideo ? QJsonArray{video("720p", "http://v/720"), video("360p", "http://v/360")}
                                            : QJsonArray();
        // Every reply carries one image, so there is a result even without videos.
        answer(panel, reply({}, videos, {}, QJsonArray{QJsonObject{{"url", "http://i/1.jpg"}}}));
        QCOMPARE(panel.state(), WebParseWd::StateResult);
        const QJsonObject request = panel.downloadRequest();
        const QJsonObject info = request.value("downloadInfo").toObject();
        // A trailing "k" marks an audio row. chopped(1) drops the unit, so "320k" gives 320 and
        // "720p" gives 720.
        if (checked.endsWith('k')) {
            QCOMPARE(info.value("audio").toObject().value("quality").toInt(), checked.chopped(1).toInt());
            QCOMPARE(request.value("ext").toString(), QString("mp3"));
        } else {
            QCOMPARE(info.value("video").toObject().value("quality").toInt(), checked.chopped(1).toInt());
        }
        // Which section stands first in the quality area.
        QWidget *area = panel.findChild<QWidget *>("qualityWd");
        // The first layout item of the quality area is a section widget; the video section is the
        // one holding SearchListItemVideoWd rows.
        QWidget *firstSection = area->layout()->itemAt(0)->widget();
        QVERIFY(firstSection);
        const bool videoSectionFirst = !firstSection->findChildren<SearchListItemVideoWd *>().isEmpty();
        QCOMPARE(videoSectionFirst, videoFirst && withVideo);
    }

    // Under the default brand the checked row is an audio row, so downloading it is counted as a
    // batch of one new item.
    void convertedMp3IsAOneItemBatch()
    {
        WebParseWd panel;
        startWaiting(panel);
        answer(panel, reply({}, QJsonArray{video("720p", "http://v/720")}));
        QSignalSpy count(m_dm, &DataManage::sBatchNewItemCount);
        panel.findChild<QPushButton *>("searchItemQualityDownloadBtn")->click();
        // The batch reaches the manager's queue: it counts its new items.
        QVERIFY(count.wait(kLongWaitMs));
        QCOMPARE(count.first().at(0).toInt(), 1);
    }

    void m4aStreamsAndTracks_data()
    {
        QTest::addColumn<QString>("remembered");
        QTest::addColumn<QString>("selectedTrack");
        QTest::addColumn<QStringList>("tracks");
        QTest::newRow("original marked") << "" << "English (original)"
                                         << QStringList{"English (original)", "German"};
        // The remembered "german" matches the "German" track despite the case.
        QTest::newRow("remembered other") << "german" << "German" << QStringList{"English (original)", "German"};
    }

    void m4aStreamsAndTracks()
    {
        QFETCH(QString, remembered);
        QFETCH(QString, selectedTrack);
        QFETCH(QStringList, tracks);
        // Set before the panel is built, so the reply is matched against it.
        Config::instance()->setSearchAudioTrackLanguage(remembered);
        WebParseWd panel;
        startWaiting(panel);
        // "M4A" counts as m4a, so both tracks fall under one row, while webm gets a row of its
        // own.
        const QJsonArray audios{track("m4a", "128k", "English (original)", "http://a/en"),
                                track("M4A", "129k", "German", "http://a/de"), stream("webm", "160k", "http://a/webm")};
        answer(panel, reply(audios, {}));
        auto *choice = panel.findChild<QComboBox *>("audioTrackCom");
        QStringList shown;
        for (int i = 0; i < choice->count(); ++i)
            shown << choice->itemText(i);
        QCOMPARE(shown, tracks);
        QCOMPARE(choice->currentText(), selectedTrack);
        QVERIFY(panel.findChild<QWidget *>("audioTrackWd")->isVisibleTo(&panel));
        // Rows for the first m4a and the other extension only.
        int rows = 0;
        rows = panel.findChildren<SearchListItemQualityWd *>().size();
        QCOMPARE(rows, 2);
        // The chosen track's stream is what the audio row downloads.
        const QJsonObject audio = panel.downloadRequest().value("downloadInfo").toObject().value("audio").toObject();
        // The link follows the chosen track, but the quality stays 128, taken from the first m4a
        // stream even when German's 129k is chosen.
        QCOMPARE(audio.value("link").toString(), selectedTrack == "German" ? QString("http://a/de") : QString("http://a/en"));
        QCOMPARE(audio.value("quality").toInt(), 128);
    }

    void subtitleChoice_data()
    {
        QTest::addColumn<QString>("remembered");
        QTest::addColumn<QJsonArray>("subtitles");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("link");
        const QJsonArray withEnglish{subtitle("German", "de"), subtitle("English", "en"), subtitle("French", "fr")};
        const QJsonArray withoutEnglish{subtitle("German", "de"), subtitle("French", "fr")};
        QTest::newRow("nothing remembered, English first") << "" << withEnglish << "English" << "http://s/en.vtt";
        // A remembered "None" selects None and sends an empty subtitle link.
        QTest::newRow("remembered None") << "None" << withEnglish << "None" << "";
        // The remembered "FR" selects the entry whose code is "fr".
        QTest::newRow("remembered French") << "FR" << withEnglish << "French" << "http://s/fr.vtt";
        QTest::newRow("no English: the first") << "" << withoutEnglish << "German" << "http://s/de.vtt";
        QTest::newRow("no subtitles") << "en" << QJsonArray() << "" << "";
    }

    void subtitleChoice()
    {
        QFETCH(QString, remembered);
        QFETCH(QJsonArray, subtitles);
        QFETCH(QString, selected);
        QFETCH(QString, link);
        Config::instance()->setSearchSubtitleLanguage(remembered);
        WebParseWd panel;
        startWaiting(panel);
        answer(panel, reply({}, QJsonArray{video("720p", "http://v/720")}, subtitles));
        auto *choice = panel.findChild<QComboBox *>("subtitlesCombo");
        // With no subtitles both the combo and its label stay hidden.
        QCOMPARE(choice->isVisibleTo(&panel), !subtitles.isEmpty());
        QCOMPARE(panel.findChild<QLabel *>("subtitleLab")->isVisibleTo(&panel), !subtitles.isEmpty());
        QCOMPARE(choice->currentText(), selected);
        QCOMPARE(panel.downloadRequest().value("subtitles").toString(), link);
    }

    void requestOfTheCheckedRow_data()
    {
        QTest::addColumn<QJsonArray>("videos");
        QTest::addColumn<QJsonObject>("info");
        QTest::newRow("video with sound")
            << QJsonArray{video("1080p60", "http://v/1080")}
            << QJsonObject{{"video", QJsonObject{{"link", "http://v/1080"}, {"quality", 1080}}}, {"bit", 2}};
        // A silent video adds an audio entry with its separate link and quality 0.
        QTest::newRow("silent video with its audio")
            << QJsonArray{video("720p", "http://v/720", "http://a/orig")}
            << QJsonObject{{"video", QJsonObject{{"link", "http://v/720"}, {"quality", 720}}},
                           {"audio", QJsonObject{{"link", "http://a/orig"}, {"quality", 0}}},
                           {"bit", 3}};
    }

    void requestOfTheCheckedRow()
    {
        QFETCH(QJsonArray, videos);
        QFETCH(QJsonObject, info);
        // MP4 on, so the video row is checked rather than an audio row.
        setBrand("Zintra", true);
        WebParseWd panel;
        startWaiting(panel);
        answer(panel, reply({}, videos));
        const QJsonObject request = panel.downloadRequest();
        QJsonObject expectedInfo = info;
        // The reply's meta is copied into the download info.
        expectedInfo.insert("meta", QJsonObject{{"title", "A Title"}});
        QCOMPARE(request.value("downloadInfo").toObject(), expectedInfo);
        QCOMPARE(request.value("name").toString(), QString("A Title"));
        // The download link is the parsed page's address, and the save location is left empty.
        QCOMPARE(request.value("downloadUrl").toString(), url("/stall.html"));
        QCOMPARE(request.value("duration").toString(), QString("03:21"));
        QCOMPARE(request.value("saveLocation").toString(), QString());
        QCOMPARE(request.value("ext").toString(), QString("mp4"));
    }

    void thumbnailCanvas_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("width");
        // A 16:9 picture fills the 160 by 90 canvas. A square one is scaled to 90 by 90 and
        // centred, starting at (160 - 90) / 2 = 35.
        QTest::newRow("16:9") << QSize(1280, 720) << 0 << 160;
        QTest::newRow("square") << QSize(500, 500) << 35 << 90;
    }

    void thumbnailCanvas()
    {
        QFETCH(QSize, size);
        QFETCH(int, left);
        QFETCH(int, width);
        QImage image(size, QImage::Format_RGB32);
        image.fill(QColor(200, 0, 0));
        const QImage canvas = WebParseWd::thumbnailCanvas(image).toImage();
        QCOMPARE(canvas.size(), QSize(160, 90));
        // The picture's middle pixel keeps its colour, and 2 px outside either edge is the grey
        // background.
        QCOMPARE(QColor(canvas.pixel(left + width / 2, 45)), QColor(200, 0, 0));
        if (left > 0) {
            QCOMPARE(QColor(canvas.pixel(left - 2, 45)), QColor(247, 247, 247));
            QCOMPARE(QColor(canvas.pixel(left + width + 2, 45)), QColor(247, 247, 247));
        }
        // A null image gives a null pixmap.
        QVERIFY(WebParseWd::thumbnailCanvas(QImage()).isNull());
    }

    void thumbnailsOfTheLatestRequestOnly()
    {
        WebParseWd panel;
        startWaiting(panel);
        answer(panel, reply({}, QJsonArray{video("720p", "http://v/720")}));
        auto *snapshot = panel.findChild<QLabel *>("searchItemSnapshot");
        const QImage placeholder = snapshot->pixmap()->toImage();
        QImage red(320, 180, QImage::Format_RGB32);
        red.fill(Qt::red);
        // Only the current thumbnail id counts: a later id is ignored, and so is a null image
        // under the right id.
        panel.onUpdateImage(panel.thumbnailRequestId() + 1, red);
        QCOMPARE(snapshot->pixmap()->toImage(), placeholder);
        panel.onUpdateImage(panel.thumbnailRequestId(), QImage());
        QCOMPARE(snapshot->pixmap()->toImage(), placeholder);
        panel.onUpdateImage(panel.thumbnailRequestId(), red);
        // The point (80, 45) is the middle of the 160 by 90 canvas.
        QCOMPARE(QColor(snapshot->pixmap()->toImage().pixel(80, 45)), QColor(Qt::red));
    }

    void languageChangeSetsTheTexts()
    {
        WebParseWd panel;
        auto *change = panel.findChild<QPushButton *>("searchItemChangeBtn");
        // Before a language change the button text still has its trailing blank; the
        // LanguageChange event sets the text without it.
        QCOMPARE(change->text(), QString("Change "));
        QEvent event(QEvent::LanguageChange);
        QCoreApplication::sendEvent(&panel, &event);
        QCOMPARE(change->text(), QString("Change"));
    }
};

ZINTRA_TEST_MAIN(WebParseWdTest)
#include "tst_webparsewd.moc"
