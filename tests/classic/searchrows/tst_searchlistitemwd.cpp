// The generic result row on its own, offscreen: its heights, texts and
// thumbnail cut to the row's shape and cached, the download panel against
// engine replies, the requests it hands over, the disk-full question, the
// shared preview and the banner under the first row.
// Replies are fed through the item data while the real engine still works
// on a slow page, so each case controls exactly what the row receives.
#include "classic/searchrows/searchlistitemwd.h"

#include "app/brandconfig.h"
#include "app/config.h"
#include "classic/searchheader/searchitemsharedstate.h"
#include "classic/searchrows/listitemprivatedata.h"
#include "classic/searchrows/searchlistitemqualitywd.h"
#include "common/ganalytics.h"
#include "data/datamanage.h"
#include "dialogs/diskfulldialog.h"
#include "engine/pages.h"
#include "engine/search.h"
#include "engine/spindralutil.h"
#include "engine/storagepath.h"
#include "shell/ad.h"
#include "web/cefbridge.h"
#include "widgets/stdlabel.h"
#include "widgets/autoclosefailedbox.h"
#include "widgets/icondropdown.h"

#include "ui_searchitemdetailinfo.h"

#include "rowtestutil.h"
#include "support/analyticsqueue.h"
#include "support/mediafiles.h"
#include "support/modalanswer.h"
#include "support/queuedsignalspy.h"
#include "support/remotemarkup.h"
#include "support/testhttpserver.h"
#include "support/testmain.h"

#include <QBuffer>
#include <QButtonGroup>
#include <QFile>
#include <QJsonDocument>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>

using namespace rowtest;

namespace {
// Wraps data in the envelope the engine parse replies use: a "code" object whose "error" string
// defaults to "0000", beside a "data" object. For example, reply({{"audios", []}}) serializes to
// {"code":{"error":"0000"},"data":{"audios":[]}}. Every panel case that reaches the detail block
// is built with this default code, while the login and other-code cases write their envelope by
// hand.
QByteArray reply(const QJsonObject &data, const QString &code = "0000")
{
    return QJsonDocument(QJsonObject{{"code", QJsonObject{{"error", code}}}, {"data", data}}).toJson();
}

// Binds the site number into the factory that Holder calls, so each holder builds a
// SearchListItemWd for that site from the list item, private data and parent that Holder supplies;
// the cases then reach them as row.item, row.data and row.row.
struct RowHolder : Holder<SearchListItemWd>
{
    // The list is null for a standalone row; the banner and preview cases pass one shared
    // QListWidget so two rows sit in the same list.
    RowHolder(int site, QJsonObject json, QListWidget *list = nullptr)
        : Holder(json, list, [site](QListWidgetItem *item, ListItemPrivateData *data, QWidget *parent) {
            return new SearchListItemWd(site, item, data, parent);
        })
    {
    }
};

// One format entry of a parse reply. The note becomes the quality row's name that the panel case
// compares ("160k", "1080p"), fileSize is always the string "1024", and hd defaults to false.
QJsonObject stream(const QString &ext, const QString &note, const QString &url, bool hd = false)
{
    return QJsonObject{{"ext", ext}, {"formatNote", note}, {"url", url}, {"fileSize", "1024"}, {"hd", hd}};
}

// One banner of the results list as the banner service sends it.
QJsonObject resultBanner(const QString &picture, const QString &width)
{
    // Picture is left empty and the image goes in newProductBannerUrl, which is what the banner
    // case waits to see drawn. The Behavior block is what the click check later expects to be
    // opened as an https URL.
    const QJsonObject broadcast{{"Picture", ""},
                                {"Text", "results"},
                                {"showBanner", false},
                                {"newProductBannerUrl", picture},
                                {"Behavior", QJsonObject{{"ClickType", "explorer"}, {"Url", "https://www.zintra.example/offer"}}}};
    // The rect places the banner on the SearchResultList bar at (12, 8), 40 high. Width is a
    // string, either a pixel count such as "300" or "match-parent", which the banner case reads as
    // the row width minus the x offset of 12.
    return QJsonObject{{"Broadcasts", QJsonArray{broadcast}},
                       {"BroadcastRect", QJsonObject{{"Bar", "SearchResultList"},
                                                     {"Width", width},
                                                     {"Height", "40"},
                                                     {"Pos", QJsonObject{{"Direction", "LeftTop"},
                                                                         {"Point", QJsonObject{{"X", 12}, {"Y", 8}}}}}}}};
}

// Counts the queued analytics events with this name. The queue lives for the whole run, so the
// cases read it before and after and compare the difference rather than the absolute count.
int events(const QString &name) { return testsupport::queuedAnalyticsEvents().count(name); }
} // namespace

class SearchListItemWdTest : public QObject
{
    Q_OBJECT

    TestHttpServer m_server;
    // Counts the real parses openAndFeed started, so cleanupTestCase knows how many engine replies
    // it must still wait for.
    int m_slowParses = 0;
    // Created in initTestCase before any case starts a parse, so no engine reply is missed, and
    // deleted in cleanupTestCase.
    QueuedSignalSpy *m_engineReplies = nullptr;

    // A row whose page the engine takes a while to answer, so the reply the
    // test feeds arrives first.
    RowHolder slowRow(int site = 1)
    {
        // The row's page is /slow.html, which the server holds for 3000 ms. The reply fed by
        // openAndFeed therefore always lands before the engine's own one.
        RowHolder row(site, QJsonObject{{"url", m_server.url("/slow.html").toString()}});
        // Keeps the widget's url equal to the data's. requestsAsJson expects the request's
        // downloadUrl to match data->url().
        row.row->setUrl(row.data->url());
        return row;
    }

    // Clicking download starts a real parse and shows the loading block. The test then hands its
    // own reply to the data under the callback id the data recorded, so the row sees exactly that
    // text.
    void openAndFeed(RowHolder &row, int httpCode, const QByteArray &text)
    {
        row.row->onSearchItemDownloadBtnClicked();
        QVERIFY(row.row->isLoadingShown());
        // Counted only after the loading check passes. If the check fails, QVERIFY returns from
        // the helper first, so a parse that never started is not waited for at cleanup.
        ++m_slowParses;
        const int id = row.data->parseCallbackId();
        // A zero id would mean no parse request was recorded. The fed reply could then match
        // nothing.
        QVERIFY(id > 0);
        row.data->onParseUtubedlUrl(id, httpCode, QString::fromUtf8(text), 0, 0);
    }

private slots:
    // The order matters. The server starts first because row and thumbnail URLs come from it, and
    // the engine must be loaded before the spy attaches to its reply signal. Analytics sending is
    // turned off so events only pile up in the queue that events() reads. The stored subtitle and
    // audio-track languages are cleared, so no preference sways the preselection the panel case
    // expects: the original track and "None".
    void initTestCase()
    {
        QVERIFY(m_server.start());
        QVERIFY(loadBrandConfig());
        CefBridge::init(this);
        QVERIFY(Spindralutil::instance()->isLoaded());
        m_engineReplies = new QueuedSignalSpy(Spindralutil::instance(), &Spindralutil::sParseUtubedlUrl);
        HttpResponse slow = HttpResponse::text("<html><body>slow</body></html>", "text/html");
        slow.delayMs = 3000;
        m_server.route("/slow.html", slow);
        Search::instance()->setImageReadDelay(10);
        GAnalytics::instance()->setSendingEnabled(false);
        Config::instance()->setSearchSubtitleLanguage(QString());
        Config::instance()->setSearchAudioTrackLanguage(QString());
    }

    // Waits up to 200000 ms for the engine's own replies to catch up with m_slowParses. Each slow
    // page started by openAndFeed is still being parsed after its case ends.
    void cleanupTestCase()
    {
        // Let the engine finish the slow pages before the process ends. It
        // takes them one by one, each a yt-dlp run, which on a busy machine
        // adds up to more than a minute.
        QTRY_VERIFY_WITH_TIMEOUT(m_engineReplies->count() >= m_slowParses, 200000);
        delete m_engineReplies;
    }

    // The bits are 1 loading, 2 retry, 4 detail and 16 player. Heights start from a bare row of
    // 114. With a detail height of 112 and a player of 296, "detail and preview" gives 114 + 112 +
    // 296 = 522. On site 2 the player is 152, giving 114 + 152 = 266. Loading adds 85 (199) and
    // retry adds 248 (362). Batch mode is a flat 96 whatever the bits.
    void heightsFollowTheBlocks_data()
    {
        QTest::addColumn<int>("site");
        QTest::addColumn<bool>("batch");
        QTest::addColumn<int>("bits");
        QTest::addColumn<int>("height");
        QTest::newRow("plain") << 1 << false << 0 << 114;
        QTest::newRow("loading") << 1 << false << 1 << 199;
        QTest::newRow("retry") << 1 << false << 2 << 362;
        QTest::newRow("detail and preview on youtube") << 1 << false << (4 | 16) << 522;
        QTest::newRow("preview on 4shared") << 2 << false << 16 << 266;
        QTest::newRow("batch whatever the bits") << 1 << true << (4 | 16) << 96;
    }

    void heightsFollowTheBlocks()
    {
        QFETCH(int, site);
        QFETCH(bool, batch);
        QFETCH(int, bits);
        QFETCH(int, height);
        // ensureDetailPanel builds the detail form up front, because the checks below dereference
        // detailForm() even for the plain row.
        RowHolder row(site, QJsonObject{});
        row.row->ensureDetailPanel();
        // Set before the blocks are toggled, so the detail block's height follows it.
        row.row->setDetailHeight(112);
        row.row->setBatchState(batch);
        row.row->setLoadingShown(bits & 1);
        row.row->setRetryShown(bits & 2);
        row.row->setDetailShown(bits & 4);
        row.row->setPlayerShown(bits & 16);
        // The list item asks for 3 pixels more than the widget, except in batch mode, where both
        // are 96.
        QCOMPARE(row.row->height(), height);
        QCOMPARE(row.item->sizeHint().height(), batch ? 96 : height + 3);
        Ui::searchItemDetailInfo *panel = row.row->detailForm();
        if (!batch && (bits & 4)) {
            // The detail block itself is 102, ten less than the detail height of 112 given above.
            QCOMPARE(panel->detailBlock->height(), 102);
            QVERIFY(!panel->detailBlock->isHidden());
        }
        if (!batch && (bits & 16))
            QCOMPARE(panel->moviePlayerBlock->height(), site == 2 ? 152 : 296);
        if (batch) {
            QVERIFY(panel->detailBlock->isHidden());
            QVERIFY(panel->moviePlayerBlock->isHidden());
        }
        // The snapshot shrinks from 160 x 90 to 128 x 72 in batch mode, keeping the same 16:9
        // shape.
        QCOMPARE(row.child<QLabel>("searchItemSnapshot")->size(), batch ? QSize(128, 72) : QSize(160, 90));
    }

    void indexViewsAndDuration()
    {
        RowHolder row(1, QJsonObject{});
        // The index is padded to two digits and never cut: 0 becomes "00", 7 becomes "07", and 123
        // stays "123". indexNumber still returns the plain integer.
        const std::pair<int, const char *> indexes[] = {{0, "00"}, {7, "07"}, {10, "10"}, {123, "123"}};
        for (const auto &index : indexes) {
            row.row->setIndex(index.first);
            QCOMPARE(row.child<QLabel>("searchItemIndex")->text(), QLatin1String(index.second));
            QCOMPARE(row.row->indexNumber(), index.first);
        }
        // The first views label drops each "views" word and keeps every space. "  views 12 views"
        // becomes "  " + " 12 ", which is "   12 ".
        row.row->setViews("  views 12 views");
        QCOMPARE(row.child<QLabel>("searchViewsLabel")->text(), QStringLiteral("   12 "));
        // The second views label shows the text exactly as given.
        row.row->setViews("12 views - 2 days ago");
        QCOMPARE(row.child<QLabel>("searchViewsLabel_2")->text(), QStringLiteral("12 views - 2 days ago"));

        auto *duration = row.child<QLabel>("searchItemDuration");
        // On site 1, with an empty duration and no short flag, the duration label turns into a 48
        // x 20 live badge styled with live.png.
        row.row->setUrl("https://www.youtube.com/watch?v=1");
        row.row->setDuration(QString(), false);
        QCOMPARE(duration->size(), QSize(48, 20));
        QVERIFY(duration->styleSheet().contains("live.png"));
        RowHolder shortRow(1, QJsonObject{});
        shortRow.row->setUrl("https://www.youtube.com/shorts/1");
        // An empty duration on a shorts URL with the short flag hides the label instead of showing
        // the badge.
        shortRow.row->setDuration(QString(), true);
        QVERIFY(shortRow.child<QLabel>("searchItemDuration")->isHidden());
        // On site 3 an empty duration hides the label even without the short flag.
        RowHolder other(3, QJsonObject{});
        other.row->setUrl("https://archive.org/details/x");
        other.row->setDuration(QString(), false);
        QVERIFY(other.child<QLabel>("searchItemDuration")->isHidden());
    }

    // A creator or views line, or a duration, with markup from the site drew
    // a local picture.
    void siteLinesAreShownAsText()
    {
        // Each label must show the markup string unchanged and still render it as plain text. The
        // QVERIFY2 message names the label that failed.
        RemoteMarkup markup;
        RowHolder row(1, QJsonObject{});
        const QString text = markup.text(QStringLiteral("Creator - 12 views"));
        const QString duration = markup.text(QStringLiteral("3:07"));
        row.row->setViews(text);
        row.row->setDuration(duration, false);
        const std::pair<const char *, QString> labels[] = {
            {"searchViewsLabel", text}, {"searchViewsLabel_2", text}, {"searchItemDuration", duration}};
        for (const auto &[name, shown] : labels) {
            auto *label = row.child<QLabel>(name);
            QCOMPARE(label->text(), shown);
            QVERIFY2(markup.shownAsPlainText(label), name);
        }
    }

    // block names which panel the reply leads to: "detail", "retry" or "login". button is the
    // retry panel's button text. The four lists are the expected audio and video quality rows,
    // audio-track combo entries and subtitle combo entries, and an empty list means that widget
    // stays hidden.
    void panelAgainstEngineReplies_data()
    {
        QTest::addColumn<int>("httpCode");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("block");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("audioRows");
        QTest::addColumn<QStringList>("videoRows");
        QTest::addColumn<QStringList>("tracks");
        QTest::addColumn<QStringList>("subtitles");

        // The reply lists French before english. The expected combo puts "None" first and then
        // english before French.
        const QJsonArray subtitles{QJsonObject{{"abbr", "fr"}, {"showname", "French"}, {"url", "http://s/fr.vtt"}},
                                   QJsonObject{{"abbr", "en"}, {"showname", "english"}, {"url", "http://s/en.vtt"}}};
        QTest::newRow("audio, video and subtitles")
            << 200
            << reply(QJsonObject{{"audios", QJsonArray{stream("webm", "160k", "http://s/a1", true)}},
                                 {"videos", QJsonArray{stream("mp4", "1080p", "http://s/v1", true),
                                                       stream("mp4", "720p", "http://s/v2")}},
                                 {"subtitles", subtitles}})
            << "detail" << "" << QStringList{"160k"} << QStringList{"1080p", "720p"} << QStringList()
            << QStringList{"None", "english", "French"};
        // A reply with videos but no audios still offers audio, as two placeholder rows, "320k"
        // and "128k".
        QTest::newRow("no audio gives the bit-rate placeholders")
            << 200 << reply(QJsonObject{{"videos", QJsonArray{stream("mp4", "480p", "http://s/v")}}}) << "detail" << ""
            << QStringList{"320k", "128k"} << QStringList{"480p"} << QStringList() << QStringList();
        // trackA (m4a) and trackB (M4A) share one 128k row even though their extensions differ in
        // case, while the opus track gets its own 160k row. The three format_note values fill the
        // track combo in reply order.
        QJsonObject trackA = stream("m4a", "128k", "http://s/en");
        trackA.insert("format_note", "English");
        QJsonObject trackB = stream("M4A", "128k", "http://s/de");
        trackB.insert("format_note", "German (original)");
        QJsonObject trackC = stream("opus", "160k", "http://s/o");
        trackC.insert("format_note", "French");
        QTest::newRow("one row for the m4a tracks, original first")
            << 200 << reply(QJsonObject{{"audios", QJsonArray{trackA, trackB, trackC}}}) << "detail" << ""
            << QStringList{"128k", "160k"} << QStringList() << QStringList{"English", "German (original)", "French"}
            << QStringList();
        QTest::newRow("nothing to download") << 200 << reply(QJsonObject{{"audios", QJsonArray{}}}) << "retry"
                                             << "Retry" << QStringList() << QStringList() << QStringList()
                                             << QStringList();
        // Error "10003" with a redirect URL leads to the login panel with a "Login" button, not
        // the retry panel.
        QTest::newRow("login needed") << 200
                                      << QJsonDocument(QJsonObject{{"code", QJsonObject{{"error", "10003"},
                                                                                        {"redirect_url", "https://l/login"},
                                                                                        {"source_url", "https://l/v"}}}})
                                             .toJson()
                                      << "login" << "Login" << QStringList() << QStringList() << QStringList()
                                      << QStringList();
        // Any other error code, an HTTP 500, or a body that is not JSON all end on the retry
        // panel.
        QTest::newRow("other code") << 200 << QByteArray(R"({"code":{"error":"404"}})") << "retry" << "Retry"
                                    << QStringList() << QStringList() << QStringList() << QStringList();
        QTest::newRow("http failure") << 500 << QByteArray("{}") << "retry" << "Retry" << QStringList()
                                      << QStringList() << QStringList() << QStringList();
        QTest::newRow("not JSON") << 200 << QByteArray("<html>") << "retry" << "Retry" << QStringList()
                                  << QStringList() << QStringList() << QStringList();
    }

    void panelAgainstEngineReplies()
    {
        QFETCH(int, httpCode);
        QFETCH(QByteArray, text);
        QFETCH(QString, block);
        QFETCH(QString, button);
        QFETCH(QStringList, audioRows);
        QFETCH(QStringList, videoRows);
        QFETCH(QStringList, tracks);
        QFETCH(QStringList, subtitles);

        // Only the fed reply is ever seen by this row. The engine's own reply for /slow.html
        // arrives seconds later.
        RowHolder row = slowRow();
        openAndFeed(row, httpCode, text);
        Ui::searchItemDetailInfo *panel = row.row->detailForm();
        // The detail and retry panels are exclusive, and the loading block is gone in every case.
        QCOMPARE(row.row->isDetailShown(), block == "detail");
        QCOMPARE(row.row->isRetryShown(), block != "detail");
        QVERIFY(!row.row->isLoadingShown());
        // On the retry and login panels, label_10 shows only for login and mp3BtnTitle_3 hides
        // only for login. The callback id is reset to 0 there, so no answer is pending on that
        // path.
        if (block != "detail") {
            QCOMPARE(panel->mp3BtnIcon_3->text(), button);
            QCOMPARE(panel->label_10->isHidden(), block != "login");
            QCOMPARE(panel->mp3BtnTitle_3->isHidden(), block == "login");
            QCOMPARE(row.row->parseCallbackId(), 0);
            return;
        }
        QCOMPARE(qualityNames(row.row->quickButtonGroup(), SearchListItemQualityWd::KindAudio), audioRows);
        QCOMPARE(qualityNames(row.row->quickButtonGroup(), SearchListItemQualityWd::KindVideo), videoRows);
        // Some quality row is preselected as soon as the lists are built.
        QVERIFY(row.row->checkedQualityRow());
        QCOMPARE(panel->audioTrackWd->isHidden(), tracks.isEmpty());
        if (!tracks.isEmpty())
            QCOMPARE(comboTexts(panel->audioTrackCombo), tracks);
        QCOMPARE(comboTexts(panel->subtitlesCombo), subtitles);
        QCOMPARE(panel->subtitleConWd->isHidden(), subtitles.isEmpty());
        // The track combo preselects "German (original)" although it is listed second.
        if (!tracks.isEmpty())
            QCOMPARE(panel->audioTrackCombo->currentText(), QStringLiteral("German (original)"));
        if (!subtitles.isEmpty())
            QCOMPARE(panel->subtitlesCombo->currentText(), QStringLiteral("None"));
        // Once open, the row is the bare 114 plus its detail height.
        QCOMPARE(row.row->height(), 114 + row.row->detailHeight());
        // A late second answer changes nothing once the lists exist.
        const int rows = row.row->quickButtonGroup()->buttons().size();
        // Feeding the same reply again under the current id must not add buttons, so a duplicate
        // answer cannot double the quality rows.
        row.data->onParseUtubedlUrl(row.data->parseCallbackId(), 200, QString::fromUtf8(text), 0, 0);
        QCOMPARE(row.row->quickButtonGroup()->buttons().size(), rows);
    }

    void requestsAsJson()
    {
        // Subtitles are turned off so quickDownloadItem carries no subtitleLanguage. The setting
        // is turned back on at the end of the case.
        Config::instance()->setDownloadSubtitles(false);
        RowHolder row = slowRow();
        row.row->setTitle("Song");
        // The duration is padded in the quick item, so "3:5" comes out as "03:05".
        row.row->setDuration("3:5", false);
        // Port 1 on localhost serves nothing, so the thumbnail never loads during this case.
        row.row->setThumbnail("http://127.0.0.1:1/t.jpg");
        row.row->setBit(2);
        QJsonObject silent = stream("mp4", "720p", "http://s/v720");
        // A video without its own audio comes with orgin_audio_url and two standby URLs. The
        // request joins the standby URLs into bkUrls.
        silent.insert("audio_exist", false);
        silent.insert("orgin_audio_url", "http://s/orig");
        silent.insert("standby_items", QJsonArray{QJsonObject{{"url", "http://b/1"}}, QJsonObject{{"url", "http://b/2"}}});
        QJsonObject track = stream("m4a", "128k", "http://s/track-de");
        track.insert("format_note", "German");
        openAndFeed(row, 200,
                    reply(QJsonObject{{"audios", QJsonArray{track}}, {"videos", QJsonArray{silent}},
                                      {"meta", QJsonObject{{"artist", "A"}}}}));
        // Choose the video row and the German track.
        Ui::searchItemDetailInfo *panel = row.row->detailForm();
        for (QAbstractButton *button : row.row->quickButtonGroup()->buttons()) {
            if (qobject_cast<SearchListItemQualityWd *>(button->parentWidget())->kind() == 2)
                button->setChecked(true);
        }
        panel->audioTrackCombo->setCurrentText("German");
        const QJsonObject request = row.row->chosenQualityRequest();
        QCOMPARE(request.value("name").toString(), QStringLiteral("Song"));
        QCOMPARE(request.value("ext").toString(), QStringLiteral("mp4"));
        // Although every format reports fileSize "1024", the request's totalSize is 0.
        QCOMPARE(request.value("totalSize").toVariant().toLongLong(), 0);
        QCOMPARE(request.value("downloadUrl").toString(), row.data->url());
        const QJsonObject info = request.value("downloadInfo").toObject();
        // The request reports bit 3 although setBit(2) was called; the case pins that value.
        QCOMPARE(info.value("bit").toInt(), 3);
        QCOMPARE(info.value("video").toObject().value("bkUrls").toString(), QStringLiteral("http://b/1\"http://b/2"));
        // The audio part links to the German track chosen in the combo, with quality 0. The meta
        // object from the reply passes through unchanged.
        QCOMPARE(info.value("audio").toObject(), (QJsonObject{{"link", "http://s/track-de"}, {"quality", 0}}));
        QCOMPARE(info.value("meta").toObject(), (QJsonObject{{"artist", "A"}}));

        // checkedQuality carries the integer 8640 as the string "8640".
        const QJsonObject quick = row.row->quickDownloadItem(2, 8640);
        QCOMPARE(quick.value("checkedQuality").toString(), QStringLiteral("8640"));
        QCOMPARE(quick.value("duration").toString(), QStringLiteral("03:05"));
        QVERIFY(!quick.contains("subtitleLanguage"));
        QVERIFY(quick.contains("playlistTitle"));
        Config::instance()->setDownloadSubtitles(true);
    }

    void placeholderAndNothingChosen()
    {
        // The space check is stubbed to true so no disk-full dialog opens. It is reset to an empty
        // function at the end of the case.
        DiskFullDialog::setSpaceCheck([](const QString &) { return true; });
        RowHolder row = slowRow();
        row.row->setBit(1);
        openAndFeed(row, 200, reply(QJsonObject{{"videos", QJsonArray{stream("mp4", "480p", "http://s/v")}}}));
        // Choose the 128k placeholder: the page goes to the one-click queue.
        for (QAbstractButton *button : row.row->quickButtonGroup()->buttons()) {
            if (qobject_cast<SearchListItemQualityWd *>(button->parentWidget())->quality() == "128k")
                button->setChecked(true);
        }
        // The ball animation is counted as the sign that a download was queued.
        QSignalSpy queued(DataManage::instance(), qOverload<QPoint>(&DataManage::sShowBallAnimation));
        QSignalSpy inserted(DataManage::instance(), &DataManage::sInsertLibraryItem);
        row.row->onSearchItemQualityDownloadBtnClicked();
        QCOMPARE(queued.count(), 1);
        // Empties the batch queue so later cases start from nothing queued.
        DataManage::instance()->clearBatchQueue();

        // Nothing chosen: no empty task, a failure toast instead.
        row.row->quickButtonGroup()->setExclusive(false);
        for (QAbstractButton *button : row.row->quickButtonGroup()->buttons())
            button->setChecked(false);
        row.row->setBit(2);
        QString toast;
        // The failure box is modal and opens during the click below, so the catcher is armed first
        // and copies its text into toast.
        closeModal<AutoCloseFailedBox>(this, &toast);
        row.row->onSearchItemQualityDownloadBtnClicked();
        QVERIFY(toast.contains("Failed to add."));
        QCOMPARE(inserted.count(), 0);
        // Neither a library item nor a second queue event came from the empty choice.
        QCOMPARE(queued.count(), 1);
        DiskFullDialog::setSpaceCheck({});
    }

    void diskFullAcceptOrDecline_data()
    {
        QTest::addColumn<bool>("accept");
        QTest::newRow("accept opens the settings") << true;
        QTest::newRow("decline downloads anyway") << false;
    }

    void diskFullAcceptOrDecline()
    {
        QFETCH(bool, accept);
        // With the space check returning false, the quick download raises DiskFullDialog.
        // Accepting shows the settings page and queues nothing, while declining queues exactly
        // once.
        DiskFullDialog::setSpaceCheck([](const QString &) { return false; });
        RowHolder row(1, QJsonObject{});
        row.row->setUrl(m_server.url("/missing.html").toString());
        row.row->setBit(2);
        QSignalSpy settings(Pages::instance(), &Pages::sShowSettingPage);
        QSignalSpy queued(DataManage::instance(), qOverload<QPoint>(&DataManage::sShowBallAnimation));
        answerModal<DiskFullDialog>(this, accept);
        row.row->onQuickDownloadBtnClicked();
        QCOMPARE(settings.count(), accept ? 1 : 0);
        QCOMPARE(queued.count(), accept ? 0 : 1);
        DataManage::instance()->clearBatchQueue();
        DiskFullDialog::setSpaceCheck({});
    }

    void imageResultCannotBeAddedInOneClick()
    {
        DiskFullDialog::setSpaceCheck([](const QString &) { return true; });
        RowHolder row(1, QJsonObject{});
        // Bit 4 is the case the name calls an image result. One-click adding fails with a toast
        // and queues nothing.
        row.row->setBit(4);
        QSignalSpy queued(DataManage::instance(), qOverload<QPoint>(&DataManage::sShowBallAnimation));
        QString toast;
        closeModal<AutoCloseFailedBox>(this, &toast);
        row.row->onQuickDownloadBtnClicked();
        QVERIFY(toast.contains("Failed to add."));
        QCOMPARE(queued.count(), 0);
        DiskFullDialog::setSpaceCheck({});
    }

    // Pictures are cut to the row's 16:9 band. 1280 x 720 already fits and stays as it is. 600 x
    // 600 is cut to a band and shrunk to 124 x 70. 200 x 300 is cut to 200 x 112, because 200 * 9
    // / 16 = 112.5. On site 7 a portrait picture is drawn inside a 160 x 90 canvas while the saved
    // file keeps the full 720 x 1280.
    void thumbnailIsCutToTheRowShapeAndCached_data()
    {
        QTest::addColumn<int>("site");
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QSize>("shown");
        QTest::addColumn<QSize>("saved");
        QTest::newRow("wide enough: kept as it is") << 1 << QSize(1280, 720) << QSize(1280, 720) << QSize(1280, 720);
        QTest::newRow("large square: cut and shrunk") << 1 << QSize(600, 600) << QSize(124, 70) << QSize(124, 70);
        QTest::newRow("small and tall: cut only") << 1 << QSize(200, 300) << QSize(200, 112) << QSize(200, 112);
        QTest::newRow("tiktok portrait: on a grey canvas") << 7 << QSize(720, 1280) << QSize(160, 90) << QSize(720, 1280);
    }

    void thumbnailIsCutToTheRowShapeAndCached()
    {
        QFETCH(int, site);
        QFETCH(QSize, picture);
        QFETCH(QSize, shown);
        QFETCH(QSize, saved);
        // Each data row gets a fresh uuid, so a cache entry left by an earlier row cannot satisfy
        // the wait below.
        static int uuid = 7000;
        ++uuid;
        // The path includes the site and size, so each data row has its own route and its own
        // request count.
        const QString path = QStringLiteral("/thumb-%1-%2x%3.png").arg(site).arg(picture.width()).arg(picture.height());
        // Red above, blue below: a cut shows which band was kept.
        QImage image(picture, QImage::Format_RGB32);
        image.fill(Qt::red);
        for (int y = picture.height() / 2; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                image.setPixelColor(x, y, Qt::blue);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(image.save(&buffer, "PNG"));
        m_server.route(path, HttpResponse::text(bytes, "image/png"));
        const QString url = m_server.url(path).toString();
        // Removes any snapshot file left from an earlier run, so the picture has to be fetched and
        // cut again.
        QFile::remove(StoragePath::snapshotFile(url));

        RowHolder row(site, QJsonObject{});
        row.row->setUuid(uuid);
        row.row->setThumbnail(url);
        auto *label = row.child<QLabel>("searchItemSnapshot");
        // Waits up to 60000 ms for the cache to record the uuid, then checks it maps to the
        // snapshot file for this URL.
        QTRY_VERIFY_WITH_TIMEOUT(snapshotCache().contains(uuid), 60000);
        QVERIFY(label->pixmap());
        QCOMPARE(label->pixmap()->size(), shown);
        QCOMPARE(snapshotCache().value(uuid), StoragePath::snapshotFile(url));
        const QImage file(StoragePath::snapshotFile(url));
        QCOMPARE(file.size(), saved);
        const QImage onScreen = label->pixmap()->toImage();
        // 720 x 1280 scaled to a height of 90 is about 50 wide, centred from x 55 to 104. x 54 and
        // x 105 are therefore canvas, while x 80 is red at y 20 and blue at y 70.
        if (site == 7) {
            // 50 x 90 in the middle of 160 x 90, light grey on both sides.
            QCOMPARE(onScreen.pixelColor(54, 45), QColor(247, 247, 247));
            QCOMPARE(onScreen.pixelColor(105, 45), QColor(247, 247, 247));
            QCOMPARE(onScreen.pixelColor(80, 20), QColor(Qt::red));
            QCOMPARE(onScreen.pixelColor(80, 70), QColor(Qt::blue));
        } else {
            // Both halves of the middle band stay; the corners are rounded.
            QCOMPARE(onScreen.pixelColor(shown.width() / 2, shown.height() / 2 - 2), QColor(Qt::red));
            QCOMPARE(onScreen.pixelColor(shown.width() / 2, shown.height() / 2 + 2), QColor(Qt::blue));
            // Alpha 0 at (0, 0) shows the rounded corner.
            QCOMPARE(onScreen.pixelColor(0, 0).alpha(), 0);
        }

        // Another row of the same result shows the cached file at once and
        // asks for nothing.
        const int requests = m_server.requestCount(path);
        RowHolder again(site, QJsonObject{});
        again.row->setUuid(uuid);
        again.row->setThumbnail(url);
        const QPixmap *cached = again.child<QLabel>("searchItemSnapshot")->pixmap();
        // The pixmap is checked straight away, without waiting, because a cached file should be
        // shown at once.
        QVERIFY(cached && !cached->isNull());
        QCOMPARE(cached->size(), shown);
        QCOMPARE(m_server.requestCount(path), requests);
    }

    void bannerUnderTheFirstRowOnly_data()
    {
        QTest::addColumn<QString>("width");
        QTest::addColumn<int>("shownWidth");
        // Width "300" is used as is, while "match-parent" expects the row width minus the x offset
        // of 12.
        QTest::newRow("own width") << "300" << 300;
        QTest::newRow("row width less x") << "match-parent" << -1;
    }

    void bannerUnderTheFirstRowOnly()
    {
        QFETCH(QString, width);
        QFETCH(int, shownWidth);
        // Each data row gets its own banner path, and its cached file is removed, so the picture
        // is always fetched fresh.
        static int banners = 0;
        const QString path = QStringLiteral("/result-banner-%1.png").arg(++banners);
        m_server.route(path, HttpResponse::text(testmedia::imageBytes(QSize(60, 30), Qt::green), "image/png"));
        const QString picture = m_server.url(path).toString();
        QFile::remove(StoragePath::snapshotFile(picture));
        QListWidget list;
        RowHolder first(1, QJsonObject{}, &list);
        RowHolder second(1, QJsonObject{}, &list);
        first.row->setIndex(1);
        second.row->setIndex(2);
        // The banner takes the row's width when its picture arrives, so the
        // rows are laid out first.
        QTRY_VERIFY(first.row->width() > 0 && first.row->width() == list.visualItemRect(first.item).width());
        QSignalSpy updates(Ad::instance(), &Ad::sAdInfoUpdate);
        const int views = events("ad_view_search_result_banner");
        const int keywordViews = events("ad_view_search_keywords_result_banner");
        // With isSearchKeyword set, each view counts both as a result-banner view and as a keyword
        // result-banner view.
        Ad::instance()->isSearchKeyword = true;

        // parseBroadcasts must accept the banner list before anything can be shown.
        QVERIFY(Ad::instance()->parseBroadcasts(QJsonArray{resultBanner(picture, width)}));
        // The picture comes through the engine, and row 1 shows it in the
        // banner's place (a banner shown before keeps it until then).
        const QRect place(12, 8, shownWidth > 0 ? shownWidth : first.row->width() - 12, 40);
        const auto shown = [&] {
            const Ui::searchItemDetailInfo *panel = first.row->detailForm();
            return panel && panel->adPic->geometry() == place && panel->adPic->pixmap()
                   && !panel->adPic->pixmap()->isNull();
        };
        // Waits up to 60000 ms for the picture to arrive and for adPic to sit exactly in place.
        QTRY_VERIFY_WITH_TIMEOUT(shown(), 60000);
        Ui::searchItemDetailInfo *panel = first.row->detailForm();
        QVERIFY(first.row->isAdShown());
        // The ad block is 48 high, the banner's 40 plus its y offset of 8, and row 1 grows by that
        // amount.
        QCOMPARE(panel->adBlock->height(), 48);
        QCOMPARE(first.row->height(), 114 + 48);
        // Row 2, with index 2, neither shows the banner nor grows.
        QVERIFY(!second.row->isAdShown());
        QCOMPARE(second.row->height(), 114);
        // Each announcement is one view of row 1; row 2 counts none.
        QVERIFY(updates.count() >= 1);
        // Each sAdInfoUpdate announcement adds one view event of each kind, so both differences
        // equal the update count.
        QCOMPARE(events("ad_view_search_result_banner") - views, updates.count());
        QCOMPARE(events("ad_view_search_keywords_result_banner") - keywordViews, updates.count());

        // Catches https URLs that are opened, so the click can be checked without a browser.
        UrlCatcher catcher({"https"});
        const int clicks = events("ad_click_search_keywords_result_banner");
        // Emitting sClicked stands for a user's click on the banner. It should open the Behavior
        // URL once and add one keyword click event.
        emit static_cast<StdLabel *>(panel->adPic)->sClicked();
        QCOMPARE(catcher.urls, QList<QUrl>({QUrl("https://www.zintra.example/offer")}));
        QCOMPARE(events("ad_click_search_keywords_result_banner"), clicks + 1);
        // Both rows are deleted here, before the list goes out of scope.
        delete first.row;
        delete second.row;
    }

    void previewMovesBetweenRows()
    {
        // Both rows hold the same shared state, which owns the single player widget and records
        // the row it sits in as playerHost.
        auto shared = QSharedPointer<SearchItemSharedState>::create();
        auto *player = new QWidget;
        shared->playerWidget = player;
        QListWidget list;
        RowHolder first(1, QJsonObject{}, &list);
        RowHolder second(1, QJsonObject{}, &list);
        first.row->setSharedState(shared);
        second.row->setSharedState(shared);
        first.row->setPlayerUrl("https://www.youtube.com/embed/a?x='1'");
        second.row->setPlayerUrl("https://www.youtube.com/embed/b");
        // Argument 2 of each toRunJsEx emission is the script text, which the checks read from the
        // last emission.
        QSignalSpy scripts(CefBridge::instance(), &CefBridge::toRunJsEx);

        // Playing moves the player widget into this row's movie block and makes this row its host.
        first.row->onSearchItemPlayBtnClicked();
        QVERIFY(first.row->isPlayerShown());
        QVERIFY(first.row->detailForm()->moviePlayerBlock->isAncestorOf(player));
        QCOMPARE(shared->playerHost, first.row);
        QVERIFY(scripts.last().at(2).toString().contains("embed/a?x=\\u00271\\u0027")
                || scripts.last().at(2).toString().contains("embed/a?x='1'"));

        // Playing in the second row takes the player from the first. The first falls back to 114,
        // and the second grows by the site-1 player height of 296.
        second.row->onSearchItemPlayBtnClicked();
        QVERIFY(!first.row->isPlayerShown());
        QVERIFY(second.row->isPlayerShown());
        QVERIFY(second.row->detailForm()->moviePlayerBlock->isAncestorOf(player));
        QCOMPARE(first.row->height(), 114);
        QCOMPARE(second.row->height(), 114 + 296);

        // A second click on the row that holds the player closes it and sends setVideoData with an
        // empty string.
        second.row->onSearchItemPlayBtnClicked();
        QVERIFY(!second.row->isPlayerShown());
        QVERIFY(scripts.last().at(2).toString().contains("setVideoData(\"\")"));
        delete first.row;
        delete second.row;
        // The player is deleted last, after both rows that could hold it.
        delete player;
    }
};

// Builds the program's main around this class. The moc include that follows is needed because the
// class declares Q_OBJECT inside this .cpp file.
ZINTRA_TEST_MAIN(SearchListItemWdTest)
#include "tst_searchlistitemwd.moc"
