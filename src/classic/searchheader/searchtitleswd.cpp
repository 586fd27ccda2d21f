/*
 * Builds and runs the header band above a results list. A stacked widget holds four pages indexed
 * by HeaderPage. setHeaderPage switches between them, and fixHeight sizes the band from the page
 * and, on the normal page, from whether the filter bar shows. Search-type tabs are made per site
 * from AppSource, while the channel and account tabs are fixed buttons in exclusive groups whose
 * presses emit a URL rewritten from m_pageUrl. Pictures are requested through the search service,
 * and the replies are told apart by the request ids kept for each page.
 */
#include "classic/searchheader/searchtitleswd.h"

#include "app/appinfo.h"
#include "app/appsource.h"
#include "app/brandconfig.h"
#include "app/brandnames.h"
#include "common/ganalytics.h"
#include "common/textformat.h"
#include "engine/search.h"
#include "widgets/presentationutils.h"
#include "widgets/textmetrics.h"

#include "ui_searchtitleswd.h"

#include <QButtonGroup>
#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

namespace {
constexpr char kTabKey[] = "key";
constexpr char kTabsValue[] = "tabs";
constexpr char kSiteTypeProperty[] = "searchSiteType";
constexpr char kSearchTypeProperty[] = "searchType";
constexpr char kKindNameProperty[] = "kindName";
constexpr char kVideosSearchType[] = "Videos";
constexpr const char *kNoTabsBrand = kBrandSapphel;
constexpr int kYouTube = 1;

constexpr char kChannelVideos[] = "yt_channel_videos";
constexpr char kChannelShorts[] = "yt_channel_shorts";
constexpr char kChannelStreams[] = "yt_channel_streams";
constexpr char kAccountVideos[] = "tiktok_account_videos";
constexpr char kAccountLiked[] = "tiktok_account_liked";
constexpr char kAccountFavorites[] = "tiktok_account_favorites";

constexpr char kViolet[] = "rgba(90, 72, 243, 1)";
constexpr char kVioletHover[] = "rgba(90, 72, 243, 0.7)";
constexpr char kVioletDisabled[] = "rgba(90, 72, 243, 0.3)";
constexpr char kBatchButtonSheet[] =
    "QPushButton{font-size: 14px;font-weight: 460;color:#fff;background:%1;border-radius:6px;}\t\t\t\t\t\t\t\t "
    "QPushButton:hover{background:%2;}QPushButton:disabled{background:%3;} ";
constexpr char kFilterButtonSheet[] = "background:%1;border-radius:15px;";
constexpr char kFilterButtonBackground[] = "rgba(241, 244, 248, 1)";
constexpr char kFilterTextHover[] = "font-size: 14px;font-weight: 400;color: %1;";
constexpr char kFilterTextNormal[] = "font-size: 14px;font-weight: 400;color:rgba(92, 92, 92, 1); ";
constexpr char kFilterIcon[] = ":/image/filter_n.png";
constexpr char kFilterIconHover[] = ":/image/filter_h_%1.png";
constexpr char kCoverPlaceholder[] = ":/image/downloading_picture.png";
constexpr char kAvatarPlaceholder[] = ":/image/channel_background.png";

constexpr int kBatchTextPadding = 8;
// The filter chip is placed by hand: its least width, the fixed gap and icon
// after the word, and the room kept on either side.
constexpr int kFilterChipWidth = 98;
constexpr int kFilterChipParts = 30;
constexpr int kFilterChipPadding = 12;
constexpr int kTitleWidth = 390;
constexpr int kCoverWidth = 180;
constexpr int kCoverHeight = 100;
const QColor kCoverBackground(245, 246, 247);

// The marker the program adds to search URLs; it must not reach a rewrite.
const char *const kSearchMarkers[] = {"/&quillarsearch=1", "/&QuillarSearch=1", "&quillarsearch=1",
                                      "&QuillarSearch=1"};

// Every marker form is removed wherever it appears. The forms with a leading "/" come first, so
// the slash goes with the marker instead of being left behind.
QString withoutSearchMarker(QString url)
{
    for (const char *marker : kSearchMarkers)
        url.remove(QLatin1String(marker));
    return url;
}

// Splits off the query so the path can be edited on its own.
void splitQuery(const QString &url, QString &path, QString &query)
{
    // Example: "/c/name/videos?x=1" gives path "/c/name/videos" and query "?x=1"; with no "?" the
    // query is empty and the path is the whole URL. The query keeps its "?", so path + query
    // rebuilds the URL.
    const int at = url.indexOf(QLatin1Char('?'));
    path = at < 0 ? url : url.left(at);
    query = at < 0 ? QString() : url.mid(at);
}

// Drops the path's last segment when it is one of `words`, and one
// trailing "/".
QString withoutTabSegment(QString path, std::initializer_list<const char *> words)
{
    // Example with videos, shorts and streams: "/c/name/shorts/" loses its trailing slash, its
    // last segment "shorts" matches, and 7 characters are chopped to give "/c/name". A bare
    // "videos" with no slash is kept because the size check fails, and "/likeable" does not equal
    // "like".
    if (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    const QString last = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    for (const char *word : words) {
        if (last == QLatin1String(word) && path.size() > last.size()) {
            path.chop(last.size() + 1);
            break;
        }
    }
    return path;
}

QPixmap circle(const QPixmap &pixmap)
{
    // A radius of half the width turns a square picture into a circle.
    return roundedPixmap(pixmap, pixmap.width() / 2);
}
} // namespace

SearchTitlesWd::SearchTitlesWd(QWidget *parent)
    : QWidget(parent)
    , m_ui(new Ui::SearchTitlesWd)
{
    m_ui->setupUi(this);
    setWindowFlags(Qt::FramelessWindowHint);
    setMouseTracking(true);

    // This widget filters the chip's events to restyle it on hover and to open the filter list;
    // see eventFilter. The icon and the word pass mouse events through, so presses over them reach
    // the chip.
    m_ui->filter_btn->installEventFilter(this);
    m_ui->filter_btn->setCursor(Qt::PointingHandCursor);
    m_ui->filter_btn->setStyleSheet(QString::fromLatin1(kFilterButtonSheet).arg(QLatin1String(kFilterButtonBackground)));
    m_ui->filterIcon->setScaledContents(true);
    m_ui->filterIcon->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_ui->normal_filter_text->setAttribute(Qt::WA_TransparentForMouseEvents);

    const QString batchSheet = QString::fromLatin1(kBatchButtonSheet)
                                   .arg(QLatin1String(kViolet), QLatin1String(kVioletHover),
                                        QLatin1String(kVioletDisabled));
    // All four bulk buttons share one sheet, so their normal, hover and disabled colours stay
    // alike.
    for (QPushButton *button : {m_ui->normal_batch_down, m_ui->channel_batch_down, m_ui->account_batch_down,
                                m_ui->playlist_batch_down})
        button->setStyleSheet(batchSheet);
    // Sizes the bulk buttons and the filter chip to the current texts; see fitTexts for why it
    // also runs here.
    fitTexts();

    m_channelGroup = new QButtonGroup(this);
    m_channelGroup->setExclusive(true);
    const std::pair<QPushButton *, const char *> channelTabs[] = {{m_ui->channel_video_btn, kChannelVideos},
                                                                  {m_ui->channel_short_btn, kChannelShorts},
                                                                  {m_ui->channel_live_btn, kChannelStreams}};
    for (const auto &tab : channelTabs) {
        m_channelGroup->addButton(tab.first);
        // The key property tells onChannelSearchTypeClicked which tab was pressed, and it is also
        // emitted.
        tab.first->setProperty(kTabKey, QLatin1String(tab.second));
    }
    // Reacts on press, not on click, so the rewritten URL goes out as soon as the button goes
    // down.
    connect(m_channelGroup, qOverload<QAbstractButton *>(&QButtonGroup::buttonPressed), this,
            &SearchTitlesWd::onChannelSearchTypeClicked);

    m_accountGroup = new QButtonGroup(this);
    m_accountGroup->setExclusive(true);
    const std::pair<QPushButton *, const char *> accountTabs[] = {{m_ui->account_videos_btn, kAccountVideos},
                                                                  {m_ui->account_liked_btn, kAccountLiked},
                                                                  {m_ui->account_favorites_btn, kAccountFavorites}};
    for (const auto &tab : accountTabs) {
        m_accountGroup->addButton(tab.first);
        tab.first->setProperty(kTabKey, QLatin1String(tab.second));
    }
    connect(m_accountGroup, qOverload<QAbstractButton *>(&QButtonGroup::buttonPressed), this,
            &SearchTitlesWd::onAccountSearchTypeClicked);

    m_ui->playlist_avatar->setScaledContents(true);
    m_ui->channel_avatar->setScaledContents(true);

    // Both calls run fixHeight, so the band starts at the normal page's 60 pixels without the
    // filter bar.
    setFilterBarVisible(false);
    setHeaderPage(NormalPage);

    connect(m_ui->normal_batch_down, &QPushButton::clicked, this, [this] {
        // The normal page asks for the bulk list with false; the playlist, channel and account
        // pages pass true.
        emit sShowBatchList(false);
        GAnalytics::instance()->sendEventByName(QStringLiteral("dl_batch_button_normal"));
    });
    connect(m_ui->playlist_batch_down, &QPushButton::clicked, this, [this] {
        emit sShowBatchList(true);
        GAnalytics::instance()->sendEventByName(QStringLiteral("dl_batch_button_playlist"));
    });
    connect(m_ui->channel_batch_down, &QPushButton::clicked, this, [this] {
        emit sShowBatchList(true);
        GAnalytics::instance()->sendEventByName(QStringLiteral("dl_batch_button_channel"));
    });
    connect(m_ui->account_batch_down, &QPushButton::clicked, this, [this] {
        emit sShowBatchList(true);
        GAnalytics::instance()->sendEventByName(QStringLiteral("dl_batch_button_account"));
    });
    // Replies for every picture request arrive on this one signal, and onUpdateImage acts only on
    // ids that match this header's stored requests.
    connect(Search::instance(), &Search::sUpdateImage, this, &SearchTitlesWd::onUpdateImage);
    connect(Search::instance(), &Search::sChangeSearchType, this, &SearchTitlesWd::onSearchTypeChange);
}

SearchTitlesWd::~SearchTitlesWd()
{
    delete m_ui;
}

void SearchTitlesWd::setSearchTypeTabs(int searchSiteType)
{
    // The old group is freed through the event loop rather than at once. It does not own its
    // buttons, which go with the old layout below.
    if (m_searchTypeGroup)
        m_searchTypeGroup->deleteLater();
    m_searchTypeGroup = new QButtonGroup(m_ui->tabs_wd);
    m_searchTypeGroup->setExclusive(true);
    connect(m_searchTypeGroup, qOverload<QAbstractButton *>(&QButtonGroup::buttonPressed), this,
            &SearchTitlesWd::onSearchTypeClicked);
    // For that brand the header keeps an empty group and builds no tab buttons, so searchTypeGroup
    // is not null after the first call.
    if (AppInfo::instance()->appName() == QLatin1String(kNoTabsBrand))
        return;

    QString checkedKey;
    // checkedKey comes back filled with the key of the tab to show as selected.
    const SearchKindList kinds = AppSource::keywordSearchItems(searchSiteType, checkedKey);
    // Each old button is deleted with its layout item, so repeated calls do not pile up buttons.
    if (QLayout *old = m_ui->tabs_wd->layout()) {
        while (QLayoutItem *item = old->takeAt(0)) {
            if (QWidget *widget = item->widget()) {
                old->removeWidget(widget);
                delete widget;
            }
            delete item;
        }
        delete old;
    }
    auto *layout = new QHBoxLayout(m_ui->tabs_wd);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(16);
    for (const SearchKind &kind : kinds) {
        auto *button = new QPushButton(m_ui->tabs_wd);
        button->setCursor(Qt::PointingHandCursor);
        button->setCheckable(true);
        // Each button carries its site type, search-type key and kind name, so the click and
        // language-change handlers need no lookup table.
        button->setProperty(kTabKey, QLatin1String(kTabsValue));
        button->setProperty(kSiteTypeProperty, searchSiteType);
        button->setProperty(kSearchTypeProperty, kind.first);
        button->setText(AppSource::displayName(kind.second));
        button->setProperty(kKindNameProperty, kind.second);
        button->setMinimumSize(76, 30);
        button->setChecked(kind.first == checkedKey);
        // Shown explicitly because a child added to a widget that is already visible stays hidden
        // otherwise.
        button->show();
        m_searchTypeGroup->addButton(button);
        layout->addWidget(button);
    }
    // The stretch keeps the tabs packed at the left.
    layout->addStretch();
}

void SearchTitlesWd::setSearchTypeTabsVisible(bool visible)
{
    // Before the first setSearchTypeTabs call there is no group and nothing to hide.
    if (!m_searchTypeGroup)
        return;
    for (QAbstractButton *button : m_searchTypeGroup->buttons())
        button->setVisible(visible);
}

void SearchTitlesWd::setHeaderPage(int index)
{
    m_page = index;
    // An index outside the four pages is still stored but leaves the stack where it was. fixHeight
    // then uses its 110-pixel default.
    if (index >= NormalPage && index <= AccountPage)
        m_ui->stack_widget->setCurrentIndex(index);
    fixHeight();
}

void SearchTitlesWd::setFilterBarVisible(bool visible)
{
    m_filterBar = visible;
    m_ui->normalVideoFilterWd->setVisible(visible);
    fixHeight();
}

bool SearchTitlesWd::isFilterBarVisible() const
{
    // Reads the widget's own hidden flag, not m_filterBar; the two agree as long as the bar is
    // changed only through setFilterBarVisible.
    return !m_ui->normalVideoFilterWd->isHidden();
}

void SearchTitlesWd::fixHeight()
{
    // Heights per page: normal 60, or 120 with the filter bar; playlist 122; channel and account
    // 168; any other value 110.
    int height = 110;
    switch (m_page) {
    case NormalPage:
        height = m_filterBar ? 120 : 60;
        break;
    case PlaylistPage:
        height = 122;
        break;
    case ChannelPage:
    case AccountPage:
        height = 168;
        break;
    default:
        break;
    }
    setFixedHeight(height);
}

void SearchTitlesWd::setBatchDownloadEnabled(int index, bool enabled)
{
    // The index order here follows HeaderPage: normal, playlist, channel, account. Other indexes
    // are ignored.
    QPushButton *const buttons[] = {m_ui->normal_batch_down, m_ui->playlist_batch_down, m_ui->channel_batch_down,
                                    m_ui->account_batch_down};
    if (index >= 0 && index < 4)
        buttons[index]->setEnabled(enabled);
}

void SearchTitlesWd::setPlaylistBatchText(const QString &text)
{
    m_ui->playlist_batch_down->setText(text);
}

void SearchTitlesWd::showCount(QLabel *label, const QString &videoCount, bool hideWhenEmpty)
{
    // The count is shown as given, so an empty count reads as the word alone.
    label->setText(videoCount + tr("  videos"));
    // A label hidden for an empty count shows again for a later one.
    label->setVisible(!(hideWhenEmpty && videoCount.isEmpty()));
}

int SearchTitlesWd::requestPicture(const QString &url, int previousId)
{
    // An empty URL sends no request and keeps the old id, so the caller's field is unchanged.
    return url.isEmpty() ? previousId : Search::instance()->requestImage(url);
}

void SearchTitlesWd::setCollectionInfo(bool playlist, const QString &title, const QString &coverUrl,
                                       const QString &videoCount)
{
    QLabel *avatar = playlist ? m_ui->playlist_avatar : m_ui->channel_avatar;
    QLabel *titleLabel = playlist ? m_ui->playlist_title_text : m_ui->channel_title_text;
    // The placeholder shows at once and is replaced in onUpdateImage when the requested picture
    // arrives. The channel placeholder is cut to a circle, like the channel picture.
    if (playlist)
        avatar->setPixmap(QPixmap(QLatin1String(kCoverPlaceholder)));
    else
        avatar->setPixmap(circle(QPixmap(QLatin1String(kAvatarPlaceholder))));
    // Long titles lose their middle to fit 390 pixels, and the full title stays in the tooltip.
    titleLabel->setText(elideTextMiddle(title, titleLabel->font(), kTitleWidth));
    titleLabel->setToolTip(toolTipHtml(title));
    // Playlist and channel counts hide when empty, while the account count in setAccountInfo
    // always shows.
    showCount(playlist ? m_ui->playlist_video_cnt : m_ui->channel_video_cnt, videoCount, true);
    if (playlist)
        m_coverRequestId = requestPicture(coverUrl, m_coverRequestId);
    else
        m_channelAvatarRequestId = requestPicture(coverUrl, m_channelAvatarRequestId);
}

void SearchTitlesWd::setAccountInfo(const QString &title, const QString &avatarUrl, const QString &videoCount)
{
    m_ui->account_avatar->setScaledContents(true);
    m_ui->account_avatar->setPixmap(circle(QPixmap(QLatin1String(kAvatarPlaceholder))));
    m_ui->account_title_text->setText(elideTextMiddle(title, m_ui->account_title_text->font(), kTitleWidth));
    m_ui->account_title_text->setToolTip(toolTipHtml(title));
    showCount(m_ui->account_video_cnt, videoCount, false);
    m_accountAvatarRequestId = requestPicture(avatarUrl, m_accountAvatarRequestId);
}

void SearchTitlesWd::setChannelTab(int index)
{
    QPushButton *const tabs[] = {m_ui->channel_video_btn, m_ui->channel_short_btn, m_ui->channel_live_btn};
    // Checking one button unchecks the others through the exclusive group. setChecked emits no
    // press, so no URL is sent.
    if (index >= 0 && index < 3)
        tabs[index]->setChecked(true);
}

void SearchTitlesWd::setAccountTab(int index)
{
    QPushButton *const tabs[] = {m_ui->account_videos_btn, m_ui->account_liked_btn, m_ui->account_favorites_btn};
    if (index >= 0 && index < 3)
        tabs[index]->setChecked(true);
}

void SearchTitlesWd::clearAvatars()
{
    m_ui->playlist_avatar->setPixmap(QPixmap());
    m_ui->channel_avatar->setPixmap(QPixmap());
}

QString SearchTitlesWd::channelTabUrl(QString url, const QString &key)
{
    QString path;
    QString query;
    // Example: "/c/name/shorts?x=1" with kChannelVideos becomes "/c/name/videos?x=1". Any key
    // other than the videos and shorts keys selects streams.
    splitQuery(withoutSearchMarker(url), path, query);
    path = withoutTabSegment(path, {"videos", "shorts", "streams"});
    if (key == QLatin1String(kChannelVideos))
        path += QLatin1String("/videos");
    else if (key == QLatin1String(kChannelShorts))
        path += QLatin1String("/shorts");
    else
        path += QLatin1String("/streams");
    return path + query;
}

QString SearchTitlesWd::accountTabUrl(QString url, const QString &key)
{
    QString path;
    QString query;
    splitQuery(withoutSearchMarker(url), path, query);
    // The same rewrite with the account segments. Any key other than the videos and liked keys
    // selects favorites, and the liked tab's segment is "like".
    path = withoutTabSegment(path, {"videos", "like", "favorites"});
    if (key == QLatin1String(kAccountVideos))
        path += QLatin1String("/videos");
    else if (key == QLatin1String(kAccountLiked))
        path += QLatin1String("/like");
    else
        path += QLatin1String("/favorites");
    return path + query;
}

void SearchTitlesWd::onSearchTypeClicked(QAbstractButton *btn)
{
    const int siteType = btn->property(kSiteTypeProperty).toInt();
    const QString searchType = btn->property(kSearchTypeProperty).toString();
    // The filter bar shows only for the kYouTube site type with the Videos search type. Any other
    // tab hides it, and fixHeight shrinks the normal page.
    setFilterBarVisible(siteType == kYouTube && searchType == QLatin1String(kVideosSearchType));
    // The signal belongs to the search service, so every header connected in its constructor, this
    // one included, runs onSearchTypeChange and checks its matching tab.
    emit Search::instance()->sChangeSearchType(siteType, searchType);
}

void SearchTitlesWd::onSearchTypeChange(int searchSiteType, QString searchType)
{
    if (!m_searchTypeGroup)
        return;
    for (QAbstractButton *button : m_searchTypeGroup->buttons()) {
        // Site type and key must both match, so tabs of another site stay as they are, and with no
        // match nothing changes.
        if (button->property(kSiteTypeProperty).toInt() == searchSiteType
            && button->property(kSearchTypeProperty).toString() == searchType)
            button->setChecked(true);
    }
}

void SearchTitlesWd::onChannelSearchTypeClicked(QAbstractButton *btn)
{
    const QString key = btn->property(kTabKey).toString();
    // The URL is rebuilt from m_pageUrl on each press, so it never builds on a previous tab's
    // rewrite.
    emit sChannelSearchTypeChange(key, channelTabUrl(m_pageUrl, key));
}

void SearchTitlesWd::onAccountSearchTypeClicked(QAbstractButton *btn)
{
    // The press lands before the group's own check; check it again once the
    // page has reacted.
    QPointer<QAbstractButton> pressed(btn);
    QTimer::singleShot(100, this, [pressed] {
        if (pressed)
            pressed->setChecked(true);
    });
    // Account tabs reuse the channel signal, and the key tells the receiver which tab kind was
    // chosen.
    const QString key = btn->property(kTabKey).toString();
    emit sChannelSearchTypeChange(key, accountTabUrl(m_pageUrl, key));
}

void SearchTitlesWd::onUpdateImage(int callbackId, QImage img)
{
    // A null picture leaves the placeholder in place.
    if (img.isNull())
        return;
    if (callbackId == m_coverRequestId) {
        const QPixmap picture = QPixmap::fromImage(img);
        // The cover is scaled to 100 pixels high and centred on a 180 by 100 canvas. Example: 320
        // by 180 gives width 320*100/180 = 177, drawn at x = 1. A 400 by 100 picture keeps width
        // 400 and is drawn at x = -110, so its sides are cut off. qMax keeps a zero height from
        // dividing.
        const int width = picture.width() * kCoverHeight / qMax(1, picture.height());
        const QPixmap scaled =
            picture.scaled(width, kCoverHeight, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        QPixmap canvas(kCoverWidth, kCoverHeight);
        canvas.fill(kCoverBackground);
        QPainter painter(&canvas);
        painter.drawPixmap((kCoverWidth - width) / 2, 0, scaled);
        painter.end();
        m_ui->playlist_avatar->setPixmap(canvas);
    } else if (callbackId == m_channelAvatarRequestId) {
        m_ui->channel_avatar->setPixmap(circle(QPixmap::fromImage(img)));
    } else if (callbackId == m_accountAvatarRequestId) {
        m_ui->account_avatar->setPixmap(circle(QPixmap::fromImage(img)));
    }
}

bool SearchTitlesWd::eventFilter(QObject *watched, QEvent *event)
{
    // Enter and a press both emit sShowFilterWd, so a list closed while the pointer stays over the
    // chip opens again on a press. Leave restores the normal look and emits sFilterLeave, leaving
    // the owner to decide whether to close.
    if (watched == m_ui->filter_btn) {
        switch (event->type()) {
        case QEvent::Enter:
            m_ui->normal_filter_text->setStyleSheet(QString::fromLatin1(kFilterTextHover).arg(QLatin1String(kViolet)));
            // The hover icon's file name takes the brand key, giving one icon per brand.
            m_ui->filterIcon->setPixmap(QPixmap(QString::fromLatin1(kFilterIconHover).arg(QLatin1String(kBrandKey))));
            emit sShowFilterWd();
            break;
        case QEvent::Leave:
            m_ui->filterIcon->setPixmap(QPixmap(QLatin1String(kFilterIcon)));
            m_ui->normal_filter_text->setStyleSheet(QLatin1String(kFilterTextNormal));
            emit sFilterLeave();
            break;
        case QEvent::MouseButtonPress:
            emit sShowFilterWd();
            break;
        default:
            break;
        }
    }
    // Always passes the event on, so the chip still gets its own enter, leave and press handling.
    return QWidget::eventFilter(watched, event);
}

void SearchTitlesWd::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
}

void SearchTitlesWd::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // retranslateUi resets the designer-made texts. The tab buttons made in code are
        // relabelled from the kind name each one stores.
        m_ui->retranslateUi(this);
        if (m_searchTypeGroup) {
            for (QAbstractButton *button : m_searchTypeGroup->buttons())
                button->setText(AppSource::displayName(button->property(kKindNameProperty).toString()));
        }
        // New texts can be wider or narrower, so the buttons and the chip are resized again.
        fitTexts();
    }
    QWidget::changeEvent(event);
}

// Also run at construction: a header made while a language is already in
// force gets no language-change event.
void SearchTitlesWd::fitTexts()
{
    // Least widths: 125 for the normal bulk button and 159 for the other three.
    const struct {
        QPushButton *button;
        int minimum;
    } batch[] = {{m_ui->normal_batch_down, 125}, {m_ui->channel_batch_down, 159},
                 {m_ui->playlist_batch_down, 159}, {m_ui->account_batch_down, 159}};
    for (const auto &entry : batch) {
        // Measured in the style sheet's font.
        entry.button->ensurePolished();
        fitWidgetWidthToText(entry.button->text(), entry.minimum, entry.button, kBatchTextPadding);
    }
    QLabel *word = m_ui->normal_filter_text;
    word->ensurePolished();
    // The chip is the word's width plus 30 for the gap and icon and 12 on each side, never under
    // 98. Example: a 40-pixel word needs 94, so 98 is used; a 60-pixel word needs 114.
    const int needed = word->fontMetrics().horizontalAdvance(word->text()) + kFilterChipParts + 2 * kFilterChipPadding;
    m_ui->filter_btn->resize(qMax(kFilterChipWidth, needed), m_ui->filter_btn->height());
}
