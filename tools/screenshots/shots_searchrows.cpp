// The results header with its filter pop-up and the search result rows in
// their main states.
#include "shots.h"

#include "app/appsource.h"
#include "app/brandconfig.h"
#include "classic/searchheader/filterwd.h"
#include "classic/searchheader/searchtitleswd.h"
#include "classic/searchrows/listitemprivatedata.h"
#include "classic/searchrows/searchinslistitemwd.h"
#include "classic/searchrows/searchlistitemwd.h"
#include "engine/spindralutil.h"
#include "program/startup.h"

#include <QApplication>
#include <QFont>
#include <QJsonArray>
#include <QJsonDocument>
#include <QListWidget>
#include <QVBoxLayout>

namespace {
QJsonObject stream(const QString &ext, const QString &note, bool hd, const QString &size)
{
    return QJsonObject{{"ext", ext}, {"formatNote", note}, {"hd", hd}, {"fileSize", size}, {"url", "https://v.example/" + note}};
}

QString parseReply()
{
    // Only the second audio track also carries a format_note key, holding a language label.
    QJsonObject track = stream("m4a", "128k", false, "3.1M");
    track.insert("format_note", "English (original)");
    // The reply holds two audios, three videos (2160p, 1080p and 720p) and one English subtitle,
    // and is wrapped in success code "0000".
    const QJsonObject data{
        {"audios", QJsonArray{stream("webm", "160k", true, "4.2M"), track}},
        {"videos", QJsonArray{stream("mp4", "2160p", true, "310M"), stream("mp4", "1080p", true, "96M"),
                              stream("mp4", "720p", false, "48M")}},
        {"subtitles", QJsonArray{QJsonObject{{"abbr", "en"}, {"showname", "English"}, {"url", "https://s/en.vtt"}}}}};
    return QString::fromUtf8(
        QJsonDocument(QJsonObject{{"code", QJsonObject{{"error", "0000"}}}, {"data", data}}).toJson());
}

// A list holding one generic row, like a results page holds it.
QListWidget *genericList(const std::function<void(SearchListItemWd *)> &state)
{
    // The list has no parent and its caller owns it; the data object and the row are parented to
    // the list and go with it.
    auto *list = new QListWidget;
    list->resize(900, 620);
    auto *item = new QListWidgetItem(list);
    auto *data = new ListItemPrivateData(QJsonObject{{"title", "Evening Lights - live at the harbour"}}, list);
    auto *row = new SearchListItemWd(1, item, data, list);
    list->setItemWidget(item, row);
    row->setUrl("https://www.youtube.com/watch?v=evening");
    row->setTitle(data->title());
    row->setViews("1.2M views - 3 weeks ago");
    row->setDuration("4:12", false);
    row->setIndex(1);
    row->setBit(2);
    // The state callback runs last, after the shared fields are set, so it can change any of them,
    // such as the url.
    state(row);
    return list;
}

QListWidget *instagramList(int bit)
{
    auto *list = new QListWidget;
    list->resize(900, 420);
    auto *item = new QListWidgetItem(list);
    auto *data = new ListItemPrivateData(QJsonObject{}, list);
    auto *row = new SearchInsListItemWd(item, data, list);
    list->setItemWidget(item, row);
    row->setParsed(true);
    // A bit of 4 takes the photo path: a jpg extension, one image entry and video mode off. Any
    // other bit gets two mp4 entries and video mode on.
    row->setExt(bit == 4 ? "jpg" : "mp4");
    if (bit == 4) {
        row->setMediaList(QJsonArray{stream("jpg", "1080", false, "820K")});
        row->setVideoMode(false);
    } else {
        row->setMediaList(QJsonArray{stream("mp4", "720p", false, "12M"), stream("mp4", "1080p", true, "25M")});
        row->setVideoMode(true);
    }
    row->setTitle(bit == 4 ? "Morning market in the old town" : "Surfing the north shore");
    row->setPublishedAt("2026-11-30");
    row->setBit(bit);
    row->setIndex(2);
    // Only the video row also has its download button handler called.
    if (bit != 4)
        row->onSearchItemDownloadBtnClicked();
    return list;
}
} // namespace

ZINTRA_SHOTS(searchrows)
{
    // The brand config and the app source are loaded before any widget is built.
    loadBrandConfig();
    AppSource::load(AppSource::instance());
    // In the program's own font and style sheet, as it starts.
    const QString previousSheet = qApp->styleSheet();
    const QFont previousFont = QApplication::font();
    loadStartupFonts();
    applyBrandStyleSheet();

    SearchTitlesWd normal;
    normal.resize(917, 120);
    // The normal header has tab 1 selected and its filter bar shown.
    normal.setSearchTypeTabs(1);
    normal.setFilterBarVisible(true);
    shoot(&normal, "header-normal");

    SearchTitlesWd playlist;
    playlist.resize(917, 122);
    playlist.setPlaylistBatchText("Download Playlist");
    // The playlist header gets a title and a count of "25"; the text argument between them is left
    // empty.
    playlist.setCollectionInfo(true, "Songs for a long drive", QString(), "25");
    playlist.setHeaderPage(SearchTitlesWd::PlaylistPage);
    shoot(&playlist, "header-playlist");

    SearchTitlesWd channel;
    channel.resize(917, 168);
    channel.setCollectionInfo(false, "Harbour Sessions", QString(), "312");
    channel.setChannelTab(1);
    channel.setHeaderPage(SearchTitlesWd::ChannelPage);
    shoot(&channel, "header-channel");

    SearchTitlesWd account;
    account.resize(917, 168);
    account.setAccountInfo("@northshore", QString(), "88");
    account.setAccountTab(0);
    account.setHeaderPage(SearchTitlesWd::AccountPage);
    shoot(&account, "header-account");

    QWidget page;
    page.resize(520, 300);
    // Named, so the page colour stays on the page and does not reach the
    // pop-up's labels and chips.
    page.setObjectName("resultsPage");
    page.setStyleSheet("QWidget#resultsPage { background: #EAEFF3; }");
    // The filter data holds two filters, one marked selected and one disabled, so the pop-up shows
    // both states.
    auto *filters = new filterWd(&page);
    filters->move(10, 10);
    filters->setFilterData(QString::fromUtf8(QJsonDocument(QJsonObject{
        {"data", QJsonObject{{"fit", QJsonArray{
            QJsonObject{{"label", QJsonObject{{"simpleText", "This week"}}}, {"status", "FILTER_STATUS_SELECTED"}},
            QJsonObject{{"label", QJsonObject{{"simpleText", "Live"}}}, {"status", "FILTER_STATUS_DISABLED"}}}}}}}).toJson()));
    filters->show();
    shoot(&page, "filter-popup");

    // Each list is held in a unique_ptr and deleted, with its row, when the function returns.
    std::unique_ptr<QListWidget> closed(genericList([](SearchListItemWd *) {}));
    shoot(closed.get(), "row-closed");
    // Opened the way a click opens it; the engine's answer is not listened
    // to, so the picture keeps the waiting state, and the page it is asked
    // for is a closed local port.
    std::unique_ptr<QListWidget> loading(genericList([](SearchListItemWd *row) {
        // Both the row's data object and the row are cut off from the util's signals before the
        // click, which is why no answer can change the picture.
        QObject::disconnect(Spindralutil::instance(), nullptr, row->itemData(), nullptr);
        QObject::disconnect(Spindralutil::instance(), nullptr, row, nullptr);
        row->setUrl("http://127.0.0.1:9/watch?v=evening");
        row->onSearchItemDownloadBtnClicked();
    }));
    shoot(loading.get(), "row-loading");
    // The canned parse reply is applied directly, so the opened state needs no request at all.
    std::unique_ptr<QListWidget> opened(genericList([](SearchListItemWd *row) { row->applyParseResult(parseReply()); }));
    shoot(opened.get(), "row-opened");
    std::unique_ptr<QListWidget> batch(genericList([](SearchListItemWd *row) {
        // Batch mode and the check mark are both turned on, so the row is shot as a checked batch
        // entry.
        row->setBatchState(true);
        row->setChecked(true);
    }));
    shoot(batch.get(), "row-batch");

    std::unique_ptr<QListWidget> photo(instagramList(4));
    shoot(photo.get(), "instagram-photo");
    std::unique_ptr<QListWidget> video(instagramList(2));
    shoot(video.get(), "instagram-video");
    qApp->setStyleSheet(previousSheet);
    QApplication::setFont(previousFont);
}
