// The Instagram result row on its own, offscreen: the player markup and the
// one address the play page gets, the quality list built from the search
// reply, heights, texts (site texts as text), the photo file name, the
// requests it hands over and its reaction to the engine's reports on a photo
// download.
#include "classic/searchrows/searchinslistitemwd.h"

#include "app/brandconfig.h"
#include "app/config.h"
#include "classic/searchheader/searchitemsharedstate.h"
#include "classic/searchrows/searchlistitemqualitywd.h"
#include "common/fileutils.h"
#include "engine/spindralutil.h"
#include "web/cefbridge.h"
#include "widgets/autoclosefailedbox.h"

#include "ui_searchinsitemdetailinfowd.h"

#include "rowtestutil.h"
#include "support/remotemarkup.h"
#include "support/testmain.h"

#include <QDir>
#include <QJsonArray>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QSignalSpy>

using namespace rowtest;

namespace {
// Builds an Instagram row with empty item data. Unless a shared list is passed, the row sits in a
// list of its own.
struct InsHolder : Holder<SearchInsListItemWd>
{
    explicit InsHolder(QListWidget *list = nullptr)
        : Holder(QJsonObject{}, list, [](QListWidgetItem *item, ListItemPrivateData *data, QWidget *parent) {
            return new SearchInsListItemWd(item, data, parent);
        })
    {
    }
};

QJsonObject entry(const QString &note, bool hd, bool audioExists = true)
{
    return QJsonObject{{"ext", "mp4"},       {"fileSize", "2048"},           {"formatNote", note},
                       {"url", "http://m/" + note}, {"hd", hd},          {"audio_exist", audioExists},
                       {"orgin_audio_url", "http://m/audio"}};
}

// The part of `widget` its parents up to `top` leave in sight, in its own
// coordinates.
QRect shownPart(QWidget *widget, QWidget *top)
{
    // Starts from the widget's full rect and narrows it by each parent in turn.
    QRect shown = widget->rect();
    QPoint offset;
    for (QWidget *w = widget; w != top; w = w->parentWidget()) {
        // offset accumulates the widget's position inside each ancestor reached so far.
        offset += w->pos();
        // The parent's rect is moved into the widget's coordinates before intersecting. For
        // example, a widget 30 high at y=80 inside a parent 100 high keeps y 0 to 19, because 10
        // px are cut off. top must be an ancestor of widget.
        shown &= w->parentWidget()->rect().translated(-offset);
    }
    return shown;
}

// This is the proxy prefix the rewrite cases pass in. The play-page case expects the same prefix
// from the configured proxy.
constexpr char kProxy[] = "https://media.zintra.example";
} // namespace

class SearchInsListItemWdTest : public QObject
{
    Q_OBJECT

private slots:
    // Brand settings and the web bridge are set up first. Row code and the preview test read both.
    void initTestCase()
    {
        QVERIFY(loadBrandConfig());
        CefBridge::init(this);
    }

    void playerMarkupRewrite_data()
    {
        QTest::addColumn<QString>("markup");
        QTest::addColumn<QString>("rewritten");
        const QString media = "<video poster=\"https://scontent.cdninstagram.com/p.jpg\"><source src=\"https://"
                              "scontent.cdninstagram.com/v.mp4\"></video>";
        // In Instagram markup, the poster and every source address get the proxy prefix followed
        // by the original address.
        QTest::newRow("poster and sources go through the proxy")
            << media
            << "<video poster=\"https://media.zintra.example/https://scontent.cdninstagram.com/p.jpg\"><source "
               "src=\"https://media.zintra.example/https://scontent.cdninstagram.com/v.mp4\"></video>";
        // A poster at the very start of the text is left untouched.
        QTest::newRow("poster at the start stays") << "poster=\"x\" instagram.com" << "poster=\"x\" instagram.com";
        // Markup without an Instagram address is returned as it was.
        QTest::newRow("other site stays") << "<video poster=\"a\"><source src=\"https://v.example/v.mp4\">"
                                          << "<video poster=\"a\"><source src=\"https://v.example/v.mp4\">";
        // Without a poster attribute the sources stay as they are, even on an Instagram host.
        QTest::newRow("no poster keeps its sources")
            << "<video><source src=\"https://cdninstagram.com/v.mp4\"></video> instagram.com"
            << "<video><source src=\"https://cdninstagram.com/v.mp4\"></video> instagram.com";
        // Matching is case-sensitive, so an upper-case POSTER is left as it is.
        QTest::newRow("upper-case poster is not rewritten") << "<video POSTER=\"a\"> instagram.com"
                                                            << "<video POSTER=\"a\"> instagram.com";
    }

    void playerMarkupRewrite()
    {
        QFETCH(QString, markup);
        QFETCH(QString, rewritten);
        QCOMPARE(SearchInsListItemWd::rewritePlayer(markup, kProxy), rewritten);
    }

    // From Instagram markup the play page gets only the first source address, run through the
    // proxy. A bare address passes as it is. Markup without a media source and a javascript:
    // source both give an empty string.
    void playPageGetsOnlyAMediaAddress_data()
    {
        QTest::addColumn<QString>("player");
        QTest::addColumn<QString>("address");
        QTest::newRow("source of instagram markup through the configured proxy")
            << "<video poster=\"p\"><source src=\"https://x.instagram.com/v.mp4\"></video>"
            << "https://media.zintra.example/https://x.instagram.com/v.mp4";
        QTest::newRow("plain address") << "https://v.example/v.mp4" << "https://v.example/v.mp4";
        QTest::newRow("script is no address") << "<img src=x onerror=alert(1)>" << "";
        QTest::newRow("javascript source refused") << "<source src=\"javascript:alert(1)\">" << "";
    }

    void playPageGetsOnlyAMediaAddress()
    {
        QFETCH(QString, player);
        QFETCH(QString, address);
        InsHolder row;
        row.row->setPlayer(player);
        QCOMPARE(row.row->playerMediaUrl(), address);
    }

    // Height is 90 plus 30 per entry, so 3 entries give 180, 2 give 150 and none give 90. The
    // first entry without hd is checked. When every entry has hd, the last one is checked.
    void mediaListChecksAndSizes_data()
    {
        QTest::addColumn<QList<bool>>("hd");
        QTest::addColumn<int>("checked");
        QTest::addColumn<int>("height");
        QTest::newRow("all hd checks the last") << QList<bool>{true, true, true} << 2 << 180;
        QTest::newRow("first without hd") << QList<bool>{true, false, false} << 1 << 180;
        QTest::newRow("two entries") << QList<bool>{false, true} << 0 << 150;
        QTest::newRow("empty") << QList<bool>{} << -1 << 90;
    }

    void mediaListChecksAndSizes()
    {
        QFETCH(QList<bool>, hd);
        QFETCH(int, checked);
        QFETCH(int, height);
        InsHolder row;
        QJsonArray list;
        for (int i = 0; i < hd.size(); ++i)
            list.append(entry(QStringLiteral("%1p").arg(360 * (i + 1)), hd.at(i), i != 0));
        QCOMPARE(row.row->setMediaList(list), height);
        QCOMPARE(row.row->detailHeight(), height);
        const QList<QAbstractButton *> buttons = row.row->qualityGroup()->buttons();
        QCOMPARE(buttons.size(), hd.size());
        // A scroll area is created only when there is at least one entry.
        QCOMPARE(row.row->detailForm()->qualityWd->findChildren<QScrollArea *>().size(), hd.isEmpty() ? 0 : 1);
        if (checked < 0)
            return;
        QVERIFY(buttons.at(checked)->isChecked());
        auto *first = qobject_cast<SearchListItemQualityWd *>(buttons.first()->parentWidget());
        // The first row, whose entry has no audio of its own, carries the separate audio URL. The
        // last row, whose entry has audio, carries none.
        QCOMPARE(first->audioUrl(), QStringLiteral("http://m/audio"));
        QCOMPARE(qobject_cast<SearchListItemQualityWd *>(buttons.last()->parentWidget())->audioUrl(), QString());
        QCOMPARE(row.row->downloadUrl(), QStringLiteral("http://m/%1p").arg(360 * hd.size()));
        QCOMPARE(row.row->quality(), QStringLiteral("%1p").arg(360 * hd.size()));

        row.row->setDetailShown(true);
        // Opening the detail adds the list height to a base of 114. The detail block is 10 px
        // shorter than the list height.
        QCOMPARE(row.row->height(), 114 + height);
        QCOMPARE(row.row->detailForm()->detailBlock->height(), height - 10);
        // Every quality row shows whole, none cut off by a parent's edge.
        row.list->show();
        QVERIFY(QTest::qWaitForWindowExposed(row.list));
        for (QAbstractButton *button : buttons) {
            QWidget *quality = button->parentWidget();
            // QTRY_COMPARE waits for layouts to settle after the list is shown.
            QTRY_COMPARE(shownPart(quality, row.row), quality->rect());
        }
        row.row->setPlayerShown(true);
        // Showing the player adds another 284.
        QCOMPARE(row.row->height(), 114 + height + 284);
        row.row->setBatchState(true);
        // Batch state pins the row at 100, and the list item's size hint follows so the list row
        // matches.
        QCOMPARE(row.row->height(), 100);
        QCOMPARE(row.item->sizeHint().height(), 100);
    }

    void textsAndFileName()
    {
        InsHolder row;
        // Indexes below 10 get a leading zero, and wider numbers are shown whole.
        const std::pair<int, const char *> indexes[] = {{1, "01"}, {9, "09"}, {10, "10"}, {123, "123"}};
        for (const auto &index : indexes) {
            row.row->setIndex(index.first);
            QCOMPARE(row.child<QLabel>("searchItemIndex")->text(), QLatin1String(index.second));
        }
        row.row->setTitle("party");
        // "jpeg" makes the file name end in ".jpg", while the label shows the extension in
        // capitals.
        row.row->setExt("jpeg");
        QCOMPARE(row.row->photoFileName(), QStringLiteral("party.jpg"));
        QCOMPARE(row.child<QLabel>("imgBtnText")->text(), QStringLiteral("JPEG"));
        row.row->setExt("png");
        QCOMPARE(row.row->photoFileName(), QStringLiteral("party.png"));
        // A path-like title is passed through sanitizeFileName, and the odd extension "../jpeg"
        // still ends the name in ".jpg".
        row.row->setTitle("../../etc/passwd");
        row.row->setExt("../jpeg");
        const QString name = row.row->photoFileName();
        QVERIFY(!name.contains('/'));
        QCOMPARE(name, sanitizeFileName("../../etc/passwd") + ".jpg");
        // Only the extension is normalised, so "jpeg" inside the title stays.
        row.row->setTitle("jpeg lovers");
        row.row->setExt("jpeg");
        QCOMPARE(row.row->photoFileName(), QStringLiteral("jpeg lovers.jpg"));
    }

    // A date line or a photo's extension with markup from the site drew a
    // local picture. The extension is shown in capitals, so the picture is
    // named the same in both.
    void siteTextsAreShownAsText()
    {
        RemoteMarkup markup;
        const QString before = QDir::currentPath();
        QVERIFY(QDir::setCurrent(markup.folder()));
        const auto restore = qScopeGuard([&before] { QDir::setCurrent(before); });
        InsHolder row;
        const QString text = markup.caseFreeText(QStringLiteral("2 days ago"));
        row.row->setPublishedAt(text);
        row.row->setExt(markup.caseFreeText(QStringLiteral("jpg")));
        // The published date fills two labels, and both must show it as text.
        const std::pair<const char *, QString> labels[] = {
            {"searchViewsLabel", text}, {"searchViewsLabel_2", text},
            {"imgBtnText", markup.caseFreeText(QStringLiteral("jpg")).toUpper()}};
        for (const auto &[name, shown] : labels) {
            auto *label = row.child<QLabel>(name);
            QCOMPARE(label->text(), shown);
            QVERIFY2(markup.shownAsPlainText(label), name);
        }
    }

    void photoAndVideoLooks()
    {
        InsHolder photo;
        // A photo row (bit 4, no video mode) shows the image download button and hides the
        // download icon and the quick download button.
        photo.row->setBit(4);
        photo.row->setVideoMode(false);
        QVERIFY(photo.child<QLabel>("downloadBtnIcon")->isHidden());
        QVERIFY(!photo.child<QWidget>("imageDownloadBtn")->isHidden());
        QVERIFY(photo.child<QWidget>("searchItemQuickDownloadBtn")->isHidden());
        InsHolder video;
        video.row->setBit(2);
        video.row->setVideoMode(true);
        QVERIFY(video.child<QWidget>("imageDownloadBtn")->isHidden());
        QVERIFY(!video.child<QWidget>("searchItemDownloadBtn")->isHidden());
        video.row->setBatchState(true);
        QVERIFY(!video.child<QWidget>("batchItemCheckbox")->isHidden());
        QVERIFY(!video.child<QWidget>("searchItemTypeWd")->isHidden());
        // One toggleChecked emits checkStateChanged twice, both times with true. The item data and
        // the batch checkbox both end up checked.
        QSignalSpy changed(video.row, &BaseSearchItemObject::checkStateChanged);
        video.row->toggleChecked();
        QCOMPARE(changed.count(), 2);
        QCOMPARE(changed.at(0).first().toBool(), true);
        QCOMPARE(changed.at(1).first().toBool(), true);
        QVERIFY(video.data->isChecked());
        QVERIFY(video.row->isBatchChecked());
    }

    void requests()
    {
        // Subtitle download is switched off so the request's subtitles field comes out empty. It
        // is switched back on at the end.
        Config::instance()->setDownloadSubtitles(false);
        InsHolder row;
        row.row->setTitle("Reel");
        // The duration "3:7" is padded to "03:07" in the quick request.
        row.row->setDuration("3:7");
        row.row->setUrl("https://www.instagram.com/p/abc/");
        row.row->setThumbnail("https://scontent.cdninstagram.com/t.jpg");
        row.row->setBit(2);
        row.row->setFileSize("4096");
        row.row->setMediaList(QJsonArray{entry("720p", false, false)});
        // Arguments 2 and 1080 give checkedType "video" and checkedQuality "1080". The favicon is
        // built from the item URL's host.
        const QJsonObject quick = row.row->quickDownloadItem(2, 1080);
        QCOMPARE(quick.value("checkedType").toString(), QStringLiteral("video"));
        QCOMPARE(quick.value("checkedQuality").toString(), QStringLiteral("1080"));
        QCOMPARE(quick.value("duration").toString(), QStringLiteral("03:07"));
        QCOMPARE(quick.value("checkedFavicon").toString(), QStringLiteral("https://www.instagram.com/favicon.ico"));
        for (const char *key : {"playlistTitle", "searchType", "audioTrackLanguage", "subtitleLanguage"})
            QVERIFY2(!quick.contains(key), key);

        const QJsonObject request = row.row->chosenQualityRequest();
        QCOMPARE(request.value("ext").toString(), QStringLiteral("mp4"));
        // totalSize comes from the row's own file size (4096), not from the entry's 2048.
        QCOMPARE(request.value("totalSize").toVariant().toLongLong(), 4096);
        QCOMPARE(request.value("subtitles").toString(), QString());
        // The single entry has no audio of its own, so the request adds the separate audio link.
        // The video quality 720 is read from the note "720p".
        QCOMPARE(request.value("downloadInfo").toObject(),
                 (QJsonObject{{"video", QJsonObject{{"link", "http://m/720p"}, {"quality", 720}}},
                              {"audio", QJsonObject{{"link", "http://m/audio"}, {"quality", 0}}},
                              {"bit", 3},
                              {"meta", QJsonObject()}}));
        Config::instance()->setDownloadSubtitles(true);
    }

    void photoReportsOnlyForItsOwnDownloads()
    {
        InsHolder row;
        QString toast;
        // Not a photo download of this row: no toast.
        row.row->onDownloadBegin(4242, 404, 0, false);
        row.row->onDownloadOperateState(4242, 64);
        // If a failure box appeared, closeModal would copy its texts into toast and close it. The
        // 200 ms wait gives it time to show.
        closeModal<AutoCloseFailedBox>(this, &toast);
        QTest::qWait(200);
        QVERIFY(toast.isEmpty());
    }

    void previewOfAVideoRow()
    {
        // The shared state supplies the one player widget that rows take turns to show.
        auto shared = QSharedPointer<SearchItemSharedState>::create();
        auto *player = new QWidget;
        shared->playerWidget = player;
        InsHolder row;
        row.row->setSharedState(shared);
        row.row->setBit(2);
        row.row->setPlayer("<video poster=\"p\"><source src=\"https://x.instagram.com/v.mp4\"></video>");
        QSignalSpy scripts(CefBridge::instance(), &CefBridge::toRunJsEx);
        // The first click shows the player, moves the shared widget into this row's player block
        // and adds 284 to the base height of 114.
        row.row->onSearchItemPlayBtnClicked();
        QVERIFY(row.row->isPlayerShown());
        QVERIFY(row.row->detailForm()->moviePlayerBlock->isAncestorOf(player));
        QCOMPARE(row.row->height(), 114 + 284);
        // The script sent to the web view carries the proxied address and none of the raw video
        // markup.
        QVERIFY(scripts.last().at(2).toString().contains("media.zintra.example"));
        QVERIFY(!scripts.last().at(2).toString().contains("<video"));
        // A second click hides the player again and returns the row to 114.
        row.row->onSearchItemPlayBtnClicked();
        QVERIFY(!row.row->isPlayerShown());
        QCOMPARE(row.row->height(), 114);
        delete row.row;
        delete player;
    }
};

ZINTRA_TEST_MAIN(SearchInsListItemWdTest)
#include "tst_searchinslistitemwd.moc"
