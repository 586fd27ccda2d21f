// Collection headers, the item store and the row builders of a results page.
#include "classic/search/searchpage.h"

#include "app/config.h"
#include "classic/library/downloadbaselistwidget.h"
#include "classic/search/searchpageform.h"
#include "classic/search/searchreply.h"
#include "classic/search/searchresultlist.h"
#include "classic/search/searchtypes.h"
#include "classic/searchheader/batchtitlewd.h"
#include "classic/searchheader/searchtitleswd.h"
#include "classic/searchrows/listitemprivatedata.h"
#include "classic/searchrows/searchinslistitemwd.h"
#include "classic/searchrows/searchlistitemwd.h"
#include "common/pagekinds.h"
#include "data/datamanage.h"

#include <QPushButton>

namespace {
// Item keys. "isShort" is set by the page from the URL, while "is_short" comes with the result;
// addResultRow prefers the second when present.
const char kUuid[] = "uuid";
const char kRow[] = "row";
const char kTitle[] = "title";
const char kUrl[] = "url";
const char kIsShortAdded[] = "isShort";
const char kIsShortEngine[] = "is_short";
const char kSearchType[] = "searchType";
const char kPlaylistTitle[] = "playlistTitle";
const char kIsChecked[] = "isChecked";
const char kIsParsed[] = "isParsed";
const char kBit[] = "bit";
const char kDownloadInfo[] = "download_info";
const char kImages[] = "images";
const char kVideos[] = "videos";
const char kCover[] = "cover";
const char kVideoCount[] = "videoCount";
// Row heights for video rows and photo rows.
constexpr int kRowHeight = 117;
constexpr int kPhotoRowHeight = 114;
// Bit values that select which media list a parsed item passes to its row, and the photo or video
// mode of a photo row.
constexpr int kPhotoBit = 4;
constexpr int kVideoBit = 2;

// A missing key or a non-string value gives an empty string. For example, a numeric videoCount
// yields "".
QString text(const QJsonObject &object, const char *key)
{
    return object.value(QLatin1String(key)).toString();
}

// A new list row of `height`, at the end of the list or at its top.
QListWidgetItem *newListRow(QListWidget *list, int height, bool append)
{
    auto *listItem = new QListWidgetItem;
    // Only the height of the hint is set.
    listItem->setSizeHint(QSize(0, height));
    if (append)
        list->addItem(listItem);
    else
        list->insertItem(0, listItem);
    return listItem;
}

// What an item parsed before it was listed brings to its row: its format
// details and the media list of its kind.
template <typename Row>
void applyParsedItem(Row *row, const QJsonObject &item, int bit)
{
    row->setParsed(true);
    row->setFormatNote(text(item, "formatNote"));
    row->setFileSize(text(item, "fileSize"));
    row->setExt(text(item, "ext"));
    const QJsonObject info = item.value(QLatin1String(kDownloadInfo)).toObject();
    // Bits other than these two get the format details but no media list.
    if (bit == kPhotoBit)
        row->setMediaList(info.value(QLatin1String(kImages)).toArray());
    else if (bit == kVideoBit)
        row->setMediaList(info.value(QLatin1String(kVideos)).toArray());
}

// Title, count text and the last cover picture of a collection header.
void headerInfo(const QJsonObject &header, QString &title, QString &count, QString &picture)
{
    title = text(header, kTitle);
    count = text(header, kVideoCount);
    const QJsonArray covers = header.value(QLatin1String(kCover)).toArray();
    // Uses the last cover's url; with no covers the picture stays empty.
    picture = covers.isEmpty() ? QString() : covers.last().toObject().value(QLatin1String(kUrl)).toString();
}
}

bool SearchPage::parseCollectionHeader(const QString &replyText, int searchSiteType, QString &searchType,
                                       const QString &searchUrl, SearchPageLock &pageLock)
{
    const SearchReply reply = SearchReply::parse(replyText);
    SearchTitlesWd *header = m_form->searchTitleWd2;
    // The page URL is stored only when the reply has a header object.
    if (!reply.data.value(QLatin1String(searchreply::kHeader)).toObject().isEmpty())
        header->setPageUrl(searchUrl);
    const QString type = reply.data.value(QLatin1String(searchreply::kType)).toString();
    int page = 0;
    bool account = false;
    bool playlist = true;
    // Playlist and hashtag replies keep the reply type as searchType and use header page 1.
    // Channels derive it from the URL (page 2, not a playlist). Accounts derive it from the URL
    // too (page 3). Any other type returns false with the caller's lock still held and nothing
    // switched.
    if (type == QLatin1String(searchtypes::kPlaylist) || type == QLatin1String(searchtypes::kTikTokTag)) {
        searchType = type;
        page = 1;
    } else if (type == QLatin1String(searchtypes::kChannel)) {
        searchType = searchtypes::channelSearchType(searchUrl);
        playlist = false;
        page = 2;
    } else if (type == QLatin1String(searchtypes::kTikTokAccount)) {
        searchType = searchtypes::accountSearchType(searchUrl);
        account = true;
        page = 3;
    } else {
        return false;
    }
    // The list switch takes the page lock itself.
    pageLock.release();
    switchToResultList(searchSiteType, searchType);
    if (account)
        showAccountHeader(reply.root, searchType);
    else
        showCollectionHeader(reply.root, playlist, searchType);
    // Set here as well, because the show functions return before setting it when the reply has no
    // header object.
    header->setHeaderPage(page);
    return true;
}

void SearchPage::showCollectionHeader(const QJsonObject &root, bool isPlaylist, const QString &searchType)
{
    // Reads the data object and its header from the reply's root; without header data the header
    // widget is left as it was.
    const QJsonObject data = root.value(QLatin1String(searchreply::kData)).toObject();
    const QJsonObject headerData = data.value(QLatin1String(searchreply::kHeader)).toObject();
    if (headerData.isEmpty())
        return;
    SearchTitlesWd *header = m_form->searchTitleWd2;
    const QString type = data.value(QLatin1String(searchreply::kType)).toString();
    // Only hashtag and playlist replies change the batch button text; other types keep the
    // previous text.
    if (type == QLatin1String(searchtypes::kTikTokTag))
        header->setPlaylistBatchText(tr("Download Hashtag"));
    else if (type == QLatin1String(searchtypes::kPlaylist))
        header->setPlaylistBatchText(tr("Download Playlist"));
    QString title, count, picture;
    headerInfo(headerData, title, count, picture);
    header->setCollectionInfo(isPlaylist, title, picture, count);
    // Channel tabs: 1 for shorts, 2 for streams, 0 for anything else.
    if (!isPlaylist) {
        if (searchType == QLatin1String(searchtypes::kChannelShorts))
            header->setChannelTab(1);
        else if (searchType == QLatin1String(searchtypes::kChannelStreams))
            header->setChannelTab(2);
        else
            header->setChannelTab(0);
    }
    header->setHeaderPage(isPlaylist ? 1 : 2);
    header->show();
}

void SearchPage::showAccountHeader(const QJsonObject &root, const QString &searchType)
{
    const QJsonObject data = root.value(QLatin1String(searchreply::kData)).toObject();
    const QJsonObject headerData = data.value(QLatin1String(searchreply::kHeader)).toObject();
    if (headerData.isEmpty())
        return;
    SearchTitlesWd *header = m_form->searchTitleWd2;
    QString title, count, picture;
    headerInfo(headerData, title, count, picture);
    header->setAccountInfo(title, picture, count);
    // Account tabs: 1 for liked, 2 for favorites, 0 for anything else.
    if (searchType == QLatin1String(searchtypes::kTikTokAccountLiked))
        header->setAccountTab(1);
    else if (searchType == QLatin1String(searchtypes::kTikTokAccountFavorites))
        header->setAccountTab(2);
    else
        header->setAccountTab(0);
    header->setHeaderPage(3);
    header->show();
}

QString SearchPage::playlistTitleFor(const QJsonObject &root, const QString &searchType) const
{
    const QJsonObject data = root.value(QLatin1String(searchreply::kData)).toObject();
    QString title = data.value(QLatin1String(searchreply::kHeader)).toObject().value(QLatin1String(kTitle)).toString();
    // Falls back to the current list's first playlist title only when the reply has no header
    // title and the type is a collection, TikTok account or hashtag type.
    if (title.isEmpty()
        && (searchtypes::isCollectionSearchType(searchType) || isTikTokAccountPage(searchType)
            || searchtypes::isHashtagSearchType(searchType))
        && m_currentList)
        title = m_currentList->firstPlaylistTitle();
    return title;
}

void SearchPage::connectItemData(int uuid)
{
    // A uuid that is not in the current list is ignored.
    ListItemPrivateData *data = m_currentList ? m_currentList->itemData(uuid) : nullptr;
    if (!data)
        return;
    // Every later format announcement reaches this data object.
    connect(this, &SearchPage::sUpdateRepeatDownState, data, &ListItemPrivateData::onUpdateRepeatDownState);
    // Items arriving after the last format announcement (automatic loading,
    // Show all) would otherwise count as new, and "Skip downloaded" would
    // fetch them again.
    data->onUpdateRepeatDownState(currentDownloadFormat());
}

void SearchPage::storeResultItems(const QJsonArray &items, bool holdBackAllowed, const QJsonObject &context)
{
    if (!m_currentList)
        return;
    QJsonArray held;
    // Every item stored in this call starts with the all button's check state.
    const bool allChecked = m_form->batch_title_all_btn->isChecked();
    for (const QJsonValue &value : items) {
        QJsonObject item = value.toObject();
        // Any URL containing "/shorts" is marked short.
        item.insert(QLatin1String(kIsShortAdded), text(item, kUrl).contains(QLatin1String("/shorts")));
        item.insert(QLatin1String(kSearchType), context.value(QLatin1String(kSearchType)));
        item.insert(QLatin1String(kPlaylistTitle), context.value(QLatin1String(kPlaylistTitle)));
        item.insert(QLatin1String(kIsChecked), allChecked);
        // Once the list holds kHoldBackLimit items, the rest of this reply is held without uuids.
        // itemCount grows as items are stored, so the limit can be reached in the middle of an
        // array. Held items get uuids only when onShowAllPage releases them.
        if (holdBackAllowed && m_currentList->itemCount() >= SearchResultList::kHoldBackLimit) {
            held.append(item);
            continue;
        }
        // The uuid is written into the item and is the key for both the item and its data object.
        // The shared counter advances only after both are stored and connected.
        const int uuid = nextItemUuid();
        item.insert(QLatin1String(kUuid), uuid);
        m_currentList->storeItem(uuid, item);
        m_currentList->storeItemData(uuid, new ListItemPrivateData(item, nullptr));
        connectItemData(uuid);
        ++nextItemUuid();
    }
    if (!held.isEmpty())
        m_currentList->setHeldItems(held);
}

void SearchPage::appendResultItems(bool isPhotoLayout, const QJsonArray &items, const QJsonObject &reply,
                                   const QString &searchType)
{
    if (!m_currentList)
        return;
    // Every item of this reply gets the same search type and playlist title.
    const QJsonObject context{{QLatin1String(kSearchType), searchType},
                              {QLatin1String(kPlaylistTitle), playlistTitleFor(reply, searchType)}};
    // Appended replies are never held back.
    storeResultItems(items, false, context);
    updateSelectionCount();
    const int rows = m_currentListWidget->count();
    // With the window already full, at most one row is added from the stored items after the last
    // row.
    if (rows >= SearchResultList::kWindowRows) {
        const QJsonObject next = m_currentList->adjacentItem(true);
        if (!next.isEmpty())
            isPhotoLayout ? addPhotoResultRow(next, true) : addResultRow(next, true);
        return;
    }
    // Fills the free rows, but no further than the stored items after the last row. Example: 5
    // free rows and 3 stored items after the last row build 3 rows.
    const int wanted = qMin(SearchResultList::kWindowRows - rows, m_currentList->countAfterLastRow());
    for (int i = 0; i < wanted; ++i) {
        const QJsonObject next = m_currentList->adjacentItem(true);
        if (next.isEmpty())
            break;
        isPhotoLayout ? addPhotoResultRow(next, true) : addResultRow(next, true);
    }
}

QString SearchPage::viewsLine(const QString &creator, const QString &viewCount, const QString &publishedAt)
{
    // Example: creator "Nature", viewCount "500", publishedAt "X" gives "Nature - 500 views - X".
    // "12 plays" gets no " views" suffix. With an empty viewCount the result is "Nature - X",
    // because the creator brings its own separator.
    QString line = creator.isEmpty() ? QString() : creator + QStringLiteral(" - ");
    line += viewCount;
    if (!viewCount.isEmpty() && !viewCount.contains(QLatin1String("plays")))
        line += tr(" views");
    if (!viewCount.isEmpty() && !publishedAt.isEmpty())
        line += QStringLiteral(" - ");
    return line + publishedAt;
}

void SearchPage::retranslateViewsLines()
{
    // Rebuilds the views line of every row in every list, so the tr(" views") suffix follows the
    // current translation.
    for (SearchResultList *list : qAsConst(m_resultLists)) {
        DownloadBaseListWidget *widget = list->listWidget;
        for (int i = 0; widget && i < widget->count(); ++i) {
            auto *row = qobject_cast<SearchListItemWd *>(widget->itemWidget(widget->item(i)));
            // Rows that are not SearchListItemWd, or whose uuid is not in the list's store, are
            // skipped.
            if (!row || !list->items.contains(row->uuid()))
                continue;
            const QJsonObject item = list->items.value(row->uuid());
            row->setViews(viewsLine(text(item, "creator"), text(item, "viewCount"), text(item, "publishedAt")));
        }
    }
}

QString SearchPage::currentDownloadFormat() const
{
    // While the batch header is shown its format applies; otherwise the configured download format
    // applies.
    return isBatchHeaderShown() ? m_form->batchTitleWd->currentFormat() : Config::instance()->downloadFormat();
}

QListWidgetItem *SearchPage::addResultRow(const QJsonObject &item, bool append)
{
    const int uuid = item.value(QLatin1String(kUuid)).toInt();
    QListWidgetItem *listItem = newListRow(m_currentListWidget, kRowHeight, append);
    // May be null when the uuid is not stored; the check-state choice below handles that.
    ListItemPrivateData *data = m_currentList->itemData(uuid);
    auto *row = new SearchListItemWd(m_siteType, listItem, data, this);
    connect(this, &SearchPage::sUpdateRepeatDownState, row, &SearchListItemWd::onUpdateRepeatDownTag);
    connect(this, &SearchPage::changeBatchState, row, &BaseSearchItemObject::onBatchState);
    connect(row, &BaseSearchItemObject::checkStateChanged, this, &SearchPage::onItemCheckStateChanged);
    // The result's own is_short flag wins over the URL-based guess.
    const bool isShort = item.contains(QLatin1String(kIsShortEngine))
                             ? item.value(QLatin1String(kIsShortEngine)).toBool()
                             : item.value(QLatin1String(kIsShortAdded)).toBool();
    const int bit = item.value(QLatin1String(kBit)).toInt();
    if (item.value(QLatin1String(kIsParsed)).toBool())
        applyParsedItem(row, item, bit);
    const QString url = text(item, kUrl);
    // The downloaded tag is only ever switched on here; later changes arrive through
    // sUpdateRepeatDownState.
    if (DataManage::instance()->isRepeatDownload(url, currentDownloadFormat()))
        row->setDownloadedTag(true);
    row->setIndex(item.value(QLatin1String(kRow)).toInt());
    row->setTitle(text(item, kTitle).simplified());
    row->setViews(viewsLine(text(item, "creator"), text(item, "viewCount"), text(item, "publishedAt")));
    row->setUrl(url);
    row->setDuration(text(item, "duration"), isShort);
    row->setUuid(uuid);
    row->setThumbnail(text(item, "thumbnail"));
    row->setPlayerUrl(text(item, "player"));
    row->setFormat(text(item, "format"));
    row->setBit(bit);
    row->setBatchState(isBatchHeaderShown());
    // Data still in its default check state follows the all button; otherwise the data's own
    // choice is kept.
    if (!data || data->isDefaultChecked())
        row->setChecked(m_form->batch_title_all_btn->isChecked());
    else
        row->setChecked(data->isChecked());
    row->setSharedState(m_sharedState);
    m_currentListWidget->setItemWidget(listItem, row);
    return listItem;
}

QListWidgetItem *SearchPage::addPhotoResultRow(const QJsonObject &item, bool append)
{
    const int uuid = item.value(QLatin1String(kUuid)).toInt();
    QListWidgetItem *listItem = newListRow(m_currentListWidget, kPhotoRowHeight, append);
    auto *row = new SearchInsListItemWd(listItem, m_currentList->itemData(uuid), this);
    // Photo rows follow the all button's clicks directly, unlike video rows, which are changed
    // through the list's setAllChecked.
    connect(m_form->batch_title_all_btn, &QPushButton::clicked, row, &SearchInsListItemWd::onChecked);
    connect(this, &SearchPage::changeBatchState, row, &BaseSearchItemObject::onBatchState);
    connect(row, &BaseSearchItemObject::checkStateChanged, this, &SearchPage::onItemCheckStateChanged);
    QString title = text(item, kTitle);
    // Photo titles only lose their newlines, while video titles are simplified.
    title.remove(QLatin1Char('\n'));
    const int bit = item.value(QLatin1String(kBit)).toInt();
    if (item.value(QLatin1String(kIsParsed)).toBool()) {
        applyParsedItem(row, item, bit);
        // Photo or video mode is set only for parsed items whose bit is one of the two media
        // kinds.
        if (bit == kPhotoBit || bit == kVideoBit)
            row->setVideoMode(bit == kVideoBit);
    }
    row->setUuid(uuid);
    row->setTitle(title);
    row->setPublishedAt(text(item, "publishedAt"));
    row->setDuration(text(item, "duration"));
    row->setThumbnail(text(item, "thumbnail"));
    row->setUrl(text(item, kUrl));
    row->setPlayer(text(item, "player"));
    row->setFormat(text(item, "format"));
    row->setBit(bit);
    row->setBatchState(isBatchHeaderShown());
    // Photo rows always take the all button's state, whatever their stored data holds.
    row->onChecked(m_form->batch_title_all_btn->isChecked());
    row->setSharedState(m_sharedState);
    row->setIndex(item.value(QLatin1String(kRow)).toInt());
    m_currentListWidget->setItemWidget(listItem, row);
    return listItem;
}

void SearchPage::showParsedUrlResult(const QString &replyText)
{
    if (!m_currentListWidget)
        return;
    const SearchReply reply = SearchReply::parse(replyText);
    const QJsonObject info = reply.data.value(QLatin1String(searchreply::kInfo)).toObject();
    QListWidgetItem *listItem = newListRow(m_currentListWidget, kRowHeight, true);
    // Not in the list's store; the row owns it.
    auto *data = new ListItemPrivateData(QJsonObject(), nullptr);
    auto *row = new SearchListItemWd(m_siteType, listItem, data, this);
    // The row becomes the data's parent, so the data object is deleted with the row.
    data->setParent(row);
    m_currentListWidget->setItemWidget(listItem, row);
    m_currentListWidget->show();
    m_form->listWidgetContainer->show();
    connect(this, &SearchPage::sUpdateRepeatDownState, row, &SearchListItemWd::onUpdateRepeatDownTag);
    // The row takes the counter's current value and the counter moves down, so each parsed row
    // gets a different uuid.
    row->setUuid(nextParsedUuid()--);
    row->setBatchState(false);
    row->setSharedState(m_sharedState);
    row->setPlayerUrl(text(info, "player"));
    row->applyParseResult(replyText);
    // A parsed URL result always shows index 1.
    row->setIndex(1);
    row->setTitle(text(info, kTitle).simplified());
    row->setThumbnail(text(info, "thumbnail"));
    row->setDuration(text(info, "duration"), false);
    row->setUrl(reply.sourceUrl);
    const QString views = text(info, "view_count");
    const QString published = text(info, "publishedAt");
    // Unlike viewsLine, there is no creator here and " views" is added to any non-empty count.
    // Example: "300" and "X" give "300 views - X".
    QString line = views;
    if (!views.isEmpty())
        line += tr(" views");
    if (!views.isEmpty() && !published.isEmpty())
        line += QStringLiteral(" - ");
    row->setViews(line + published);
}

void SearchPage::layoutList()
{
    if (!m_currentListWidget)
        return;
    const QRect area = m_form->listWidgetContainer->rect();
    // With the filter bar visible the list fills the container's full height; otherwise it starts
    // 10 pixels lower and is 10 shorter. In both cases it starts 18 pixels from the left and
    // leaves 5 pixels on the right.
    if (m_form->searchTitleWd2->isFilterBarVisible())
        m_currentListWidget->setGeometry(18, 0, area.width() - 23, area.height());
    else
        m_currentListWidget->setGeometry(18, 10, area.width() - 23, area.height() - 10);
}
