/*
 * Builds and drives the list row for one post. The constructor sets up the compact form and its
 * styles, and connects button clicks and the signals of the search, ad, storage, config and engine
 * singletons. The detail form (quality list, player block, ad block and folder label) is built
 * only on demand by ensureDetailPanel. The methods here that touch it either build it first or
 * check it for null. Setters fill in labels and start a thumbnail request whose reply comes back
 * through onUpdateImage, matched by request id. updateRowLayout turns the blocks that are shown
 * into a row height and the list item's size hint. applyBatchState switches between the normal
 * layout and the batch layout.
 */
#include "classic/searchrows/searchinslistitemwd.h"

#include "app/appcolor.h"
#include "app/appurl.h"
#include "app/brandconfig.h"
#include "app/config.h"
#include "classic/searchrows/listitemprivatedata.h"
#include "classic/searchrows/searchlistitemqualitywd.h"
#include "classic/searchrows/searchrowlook.h"
#include "common/desktoputils.h"
#include "common/ganalytics.h"
#include "engine/pages.h"
#include "engine/search.h"
#include "engine/spindralutil.h"
#include "engine/storagepath.h"
#include "account/user.h"
#include "shell/ad.h"
#include "shell/aditem.h"
#include "widgets/textmetrics.h"

#include "ui_searchinsitemdetailinfowd.h"
#include "ui_searchinslistitemwd.h"

#include <QButtonGroup>
#include <QEvent>
#include <QFileDialog>
#include <QListWidget>
#include <QRegularExpression>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace searchrowlook;

namespace {
constexpr int kInstagram = 6;
constexpr int kPhotoBit = 4;
constexpr char kPhotoIcon[] = ":/image/downloaded_photo@2x.png";
constexpr char kPhotoTypeIcon[] = ":/image/ins_picture_sm@2x.png";
constexpr char kVideoTypeIcon[] = ":/image/ins_video_sm@2x.png";
constexpr char kTitleSheet[] = "color:%1;font-size: 14px;font-weight: 460;";
constexpr char kSmallButtonSheet[] = "color:%1;;font-size: 14px;font-weight:460;";
// %1 takes the brand key and picks the image drawn for the checked state.
constexpr char kCheckboxRules[] = "QPushButton{border-image:url(:/image/batch_chackable.png);}"
                                  "                                                 "
                                  "QPushButton:checked{border-image:url(:/image/batch_checked_%1.png);}"
                                  "                                                 "
                                  "QPushButton:!checked{ border-image:url(:/image/batch_chackable.png);}";
// Without a border rule the style draws its own button face under the
// transparent background, which shows black.
constexpr char kChangeButtonSheet[] = "QPushButton { background:transparent; border: 0; font-size: 14px;  color: %1; }"
                                      "QPushButton:hover { color: %2; }";
constexpr char kPanelContext[] = "SearchInsItemDetailInfoWd";
constexpr char kBannerPlace[] = "SearchResultList";
constexpr char kListAreaSheet[] = "border: 0; background-color: transparent;";
// The site whose media the preview fetches through the media proxy.
constexpr char kInstagramDomain[] = "instagram.com";
// rewritePlayer puts the proxy origin in front of the value of this attribute and of the next one.
constexpr char kPosterAttribute[] = "poster=\"";
constexpr char kSourceAttribute[] = "source src=\"";
// Only the row at this index takes the result banner.
constexpr int kBannerRow = 1;
// The compact row height. The detail and player heights are added on top of it in updateRowLayout.
constexpr int kRowHeight = 114;
constexpr int kBatchRowHeight = 100;
constexpr int kRowLineHeight = 30;
// Added to 30 px per quality line. For example, 3 entries give 3 * 30 + 90 = 180.
constexpr int kDetailBase = 90;
constexpr int kUseLocationWidth = 356;
constexpr int kTitleMargin = 280;
constexpr int kDownloadButtonWidth = 140;

// Trailing slashes are stripped so that the single '/' added by rewritePlayer leaves exactly one.
// For example, "origin//" becomes "origin", and the prefix becomes "origin/".
QString mediaProxyOrigin()
{
    QString origin = AppUrl::instance()->mediaProxyServer();
    while (origin.endsWith(QLatin1Char('/')))
        origin.chop(1);
    return origin;
}
} // namespace

SearchInsListItemWd::SearchInsListItemWd(QListWidgetItem *listItem, ListItemPrivateData *data, QWidget *parent)
    : BaseSearchItemObject(kInstagram, listItem, data, parent)
    , m_ui(new Ui::SearchInsListItemWd)
    , m_resultsPage(parent)
{
    m_ui->setupUi(this);
    m_ui->mainBlock->setFrameShape(QFrame::NoFrame);
    // Clicks pass through the box to the row. Its state is changed only from code: toggleChecked,
    // onChecked and onAdPicClicked.
    m_ui->batchItemCheckbox->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_qualityGroup = new QButtonGroup(this);
    // Exclusive, so checking one quality row unchecks the others.
    m_qualityGroup->setExclusive(true);

    m_ui->horizontalLayout_7->setContentsMargins(12, 0, 12, 0);
    m_ui->horizontalLayout_7->setSpacing(8);
    m_ui->downloadBtnTitle->setStyleSheet(QString::fromLatin1(kTitleSheet).arg(QLatin1String(kViolet)));
    const QString smallSheet = QString::fromLatin1(kSmallButtonSheet).arg(QLatin1String(kViolet));
    m_ui->horizontalLayout_9->setContentsMargins(12, 0, 0, 0);
    m_ui->horizontalLayout_9->setSpacing(8);
    m_ui->mp3BtnText->setStyleSheet(smallSheet);
    m_ui->horizontalLayout_10->setContentsMargins(12, 0, 0, 0);
    m_ui->horizontalLayout_10->setSpacing(8);
    m_ui->imgBtnText->setStyleSheet(smallSheet);
    for (ButtonV2 *button : {m_ui->searchItemDownloadBtn, m_ui->searchItemQuickDownloadBtn, m_ui->imageDownloadBtn})
        styleOutlineButton(button);
    m_ui->mp3BtnText->setText(Config::instance()->downloadFormat().toUpper());
    m_ui->imgBtnIcon->setPixmap(QPixmap(brandPicture(kDownloadArrowPicture)));
    m_ui->batchItemCheckbox->setStyleSheet(QString::fromLatin1(kCheckboxRules).arg(QLatin1String(kBrandKey)));
    // Sets the arrow picture that matches whether the detail is shown.
    onDownloadBtnLeave();

    connect(m_ui->searchItemDownloadBtn, &Button::sEnter, this, &SearchInsListItemWd::onDownloadBtnEnter);
    connect(m_ui->searchItemDownloadBtn, &Button::sLeave, this, &SearchInsListItemWd::onDownloadBtnLeave);
    connect(m_ui->searchItemDownloadBtn, &QPushButton::clicked, this,
            &SearchInsListItemWd::onSearchItemDownloadBtnClicked);
    // The image button and the video download button share one slot.
    connect(m_ui->imageDownloadBtn, &QPushButton::clicked, this, &SearchInsListItemWd::onSearchItemDownloadBtnClicked);
    connect(m_ui->searchItemPlayBtn, &QPushButton::clicked, this, &SearchInsListItemWd::onSearchItemPlayBtnClicked);
    connect(m_ui->searchItemTitle, &StdLabel::sClicked, this, &SearchInsListItemWd::onSearchItemTitleClicked);
    connect(m_ui->searchItemTitle_2, &StdLabel::sClicked, this, &SearchInsListItemWd::onSearchItemTitleClicked);
    connect(m_ui->searchItemQuickDownloadBtn, &QPushButton::clicked, this,
            &SearchInsListItemWd::onQuickDownloadBtnClicked);
    connect(Search::instance(), &Search::sUpdateImage, this, &SearchInsListItemWd::onUpdateImage);
    connect(Ad::instance(), &Ad::sAdInfoUpdate, this, &SearchInsListItemWd::onAdInfoUpdate);
    connect(Config::instance(), &Config::sShowAdWidget, this, &SearchInsListItemWd::onAdInfoUpdate);
    // Relays each change of the box through the base class's checkStateChanged signal.
    connect(m_ui->batchItemCheckbox, &QPushButton::toggled, this, &BaseSearchItemObject::checkStateChanged);
    connect(StoragePath::instance(), &StoragePath::sUseLocation, this, &SearchInsListItemWd::onUseLocation);
    connect(Spindralutil::instance(), &Spindralutil::sDownloadBegin, this, &SearchInsListItemWd::onDownloadBegin);
    connect(Spindralutil::instance(), &Spindralutil::sDownloadOperateState, this,
            &SearchInsListItemWd::onDownloadOperateState);
    connect(Config::instance(), &Config::sSettingDownloadFormatChanged, this,
            &SearchInsListItemWd::onFastDownloadFormatChanged);
    // Queued, so onDownloadDone runs later from the event loop and not inside the emitter's call.
    connect(Spindralutil::instance(), &Spindralutil::sDownloadDone, this, &SearchInsListItemWd::onDownloadDone,
            Qt::QueuedConnection);
    // Puts the new row straight into the page's current mode, batch or normal.
    applyBatchState();
}

SearchInsListItemWd::~SearchInsListItemWd()
{
    // The detail form may never have been built; deleting a null pointer does nothing.
    delete m_detailUi;
    delete m_ui;
}

void SearchInsListItemWd::setTitle(const QString &title)
{
    m_title = title;
    m_ui->searchItemTitle->setText(title);
    m_ui->searchItemTitle_2->setText(title);
}

void SearchInsListItemWd::setPublishedAt(const QString &publishedAt)
{
    m_ui->searchViewsLabel->setText(publishedAt);
    m_ui->searchViewsLabel_2->setText(publishedAt);
}

void SearchInsListItemWd::setThumbnail(const QString &url)
{
    m_thumbnailUrl = url;
    m_imageRequestId = Search::instance()->requestImage(url);
}

QString SearchInsListItemWd::rewritePlayer(const QString &markup, const QString &proxyOrigin)
{
    const QString poster = QLatin1String(kPosterAttribute);
    // The markup is left unchanged when the poster attribute is absent or at position 0, or when
    // the markup does not mention the domain constant.
    if (markup.indexOf(poster) <= 0 || !markup.contains(QLatin1String(kInstagramDomain)))
        return markup;
    const QString prefix = proxyOrigin + QLatin1Char('/');
    QString rewritten = markup;
    // Every occurrence is replaced. For example, poster="x" with origin "o" becomes poster="o/x",
    // and source src="y" becomes source src="o/y".
    rewritten.replace(poster, poster + prefix);
    rewritten.replace(QLatin1String(kSourceAttribute), QLatin1String(kSourceAttribute) + prefix);
    return rewritten;
}

void SearchInsListItemWd::setPlayer(const QString &player)
{
    m_playerHtml = rewritePlayer(player, mediaProxyOrigin());
}

QString SearchInsListItemWd::playerMediaUrl() const
{
    // The play page takes a media address only, never markup: the address
    // is read out of the source tag and must be a web address.
    static const QRegularExpression source(QStringLiteral("source src=\"([^\"]+)\""));
    const QRegularExpressionMatch match = source.match(m_playerHtml);
    // When there is no source tag, the whole trimmed markup is tried as the address.
    const QString url = match.hasMatch() ? match.captured(1) : m_playerHtml.trimmed();
    const QUrl parsed(url);
    // Anything without an http or https scheme yields empty text, including a relative address or
    // plain markup.
    if (!parsed.isValid() || (parsed.scheme() != QLatin1String("http") && parsed.scheme() != QLatin1String("https")))
        return QString();
    return url;
}

void SearchInsListItemWd::setBit(int bit)
{
    m_bit = bit;
    // Any bit other than the photo bit gets the play and video icons.
    const bool photo = bit == kPhotoBit;
    m_ui->searchItemPlayBtn->setIcon(QIcon(QLatin1String(photo ? kPhotoIcon : kPlayIcon)));
    m_ui->searchItemTypeIcon->setPixmap(QPixmap(QLatin1String(photo ? kPhotoTypeIcon : kVideoTypeIcon)));
    if (photo)
        m_ui->downloadBtnIcon->hide();
}

void SearchInsListItemWd::setExt(const QString &ext)
{
    m_ext = ext;
    m_ui->imgBtnText->setText(ext.toUpper());
    m_ui->imageDownloadBtn->setText(ext.toUpper());
}

void SearchInsListItemWd::setIndex(int index)
{
    // Pads to two digits: 7 shows as "07", while 12 stays "12".
    m_ui->searchItemIndex->setText(index < 10 ? QStringLiteral("0%1").arg(index) : QString::number(index));
}

int SearchInsListItemWd::setMediaList(const QJsonArray &list)
{
    ensureDetailPanel();
    m_mediaList = list;
    // An empty list builds no scroll area, but the height below still comes to kDetailBase, which
    // is 90.
    if (!list.isEmpty()) {
        auto *area = new QScrollArea(m_detailUi->qualityWd);
        area->setStyleSheet(QLatin1String(kListAreaSheet));
        area->setMinimumWidth(250);
        m_detailUi->qualityWd->layout()->addWidget(area);
        auto *container = new QWidget(area);
        auto *layout = new QVBoxLayout(container);
        layout->setSpacing(0);
        layout->setContentsMargins(0, 0, 0, 0);
        bool checked = false;
        SearchListItemQualityWd *last = nullptr;
        for (const QJsonValue &value : list) {
            const QJsonObject entry = value.toObject();
            const bool hd = entry.value(QLatin1String("hd")).toBool();
            // When the entry already has audio, the separate audio address is left empty.
            const QString audioUrl = entry.value(QLatin1String("audio_exist")).toBool()
                ? QString()
                : entry.value(QLatin1String("orgin_audio_url")).toString();
            auto *row = new SearchListItemQualityWd(container);
            row->setExt(entry.value(QLatin1String("ext")).toString());
            row->setQuality(SearchListItemQualityWd::KindVideo, hd, entry.value(QLatin1String("formatNote")).toString());
            row->setFileSize(entry.value(QLatin1String("fileSize")).toString());
            row->setUrl(entry.value(QLatin1String("url")).toString());
            // Overwritten on each pass, so these keep the last row's URL and quality, not the
            // checked row's.
            m_mediaUrl = row->url();
            m_mediaQuality = row->quality();
            row->setAudioUrl(audioUrl);
            layout->addWidget(row);
            m_qualityGroup->addButton(row->button());
            // The first non-HD row starts checked. When every row is HD, the last row is checked
            // instead.
            if (!hd && !checked) {
                row->button()->setChecked(true);
                checked = true;
            }
            last = row;
        }
        area->setWidget(container);
        // 30 px per line plus 2. For example, 3 entries give 92.
        area->setMinimumHeight(list.size() * kRowLineHeight + 2);
        // The form's own minimum of one line would otherwise win over the
        // list's height and cut every row after the first.
        m_detailUi->qualityWd->setMinimumHeight(area->minimumHeight());
        if (!checked && last)
            last->button()->setChecked(true);
    }
    // For example, 3 entries give 180. The value is stored through setDetailHeight and also
    // returned.
    const int height = list.size() * kRowLineHeight + kDetailBase;
    setDetailHeight(height);
    return height;
}

void SearchInsListItemWd::setVideoMode(bool video)
{
    // Video mode shows both video download buttons and hides the image button; photo mode does the
    // reverse.
    m_ui->searchItemQuickDownloadBtn->setVisible(video);
    m_ui->searchItemDownloadBtn->setVisible(video);
    m_ui->imageDownloadBtn->setVisible(!video);
}

bool SearchInsListItemWd::isBatchChecked() const
{
    return isBatchState() && m_ui->batchItemCheckbox->isChecked();
}

void SearchInsListItemWd::ensureDetailPanel()
{
    // The form is built once; later calls return here.
    if (m_detailUi)
        return;
    m_detailUi = new Ui::SearchInsItemDetailInfoWd;
    m_detailUi->setupUi(m_ui->detailBlockWd);
    const QString hover = AppColor::instance()->appButtonHover();
    // When the app's hover colour is empty, the violet hover constant is used instead.
    m_detailUi->searchItemChangeBtn->setStyleSheet(QString::fromLatin1(kChangeButtonSheet)
                                                       .arg(QLatin1String(kViolet),
                                                            hover.isEmpty() ? QLatin1String(kVioletHover) : hover));
    // All three blocks start hidden. updateRowLayout shows each one according to the row's state.
    for (QFrame *block : {m_detailUi->moviePlayerBlock, m_detailUi->detailBlock, m_detailUi->adBlock}) {
        block->setFrameShape(QFrame::NoFrame);
        block->hide();
    }
    m_detailUi->searchItemPathLabel->setText(StoragePath::instance()->globalLocation(false));
    m_detailUi->horizontalLayout_8->setContentsMargins(12, 0, 12, 0);
    m_detailUi->horizontalLayout_8->setSpacing(8);
    m_detailUi->mp3BtnIcon_2->setStyleSheet(QString::fromLatin1(kTitleSheet).arg(QLatin1String(kViolet)));
    const QPixmap arrow(brandPicture(kDownloadArrowPicture));
    m_ui->mp3BtnIcon->setPixmap(arrow);
    m_ui->mp3BtnIcon->setScaledContents(true);
    m_detailUi->mp3BtnTitle_2->setPixmap(arrow);
    m_detailUi->mp3BtnTitle_2->setScaledContents(true);
    styleOutlineButton(m_detailUi->searchItemQualityDownloadBtn);
    connect(m_detailUi->adPic, &StdLabel::sClicked, this, &SearchInsListItemWd::onAdPicClicked);
    connect(m_detailUi->searchItemChangeBtn, &QPushButton::clicked, this,
            &SearchInsListItemWd::onSearchItemChangeBtnClicked);
    connect(m_detailUi->searchItemQualityDownloadBtn, &QPushButton::clicked, this,
            &SearchInsListItemWd::onSearchItemQualityDownloadBtnClicked);
}

void SearchInsListItemWd::updateRowLayout()
{
    // Without a list item there is no size hint to set, so nothing is laid out.
    if (!listItem())
        return;
    const bool batch = isBatchState();
    // Page 1 of the stack is the batch look and page 0 the normal look.
    m_ui->stackedWidget->setCurrentIndex(batch ? 1 : 0);
    if (batch) {
        if (m_detailUi) {
            for (QFrame *block : {m_detailUi->moviePlayerBlock, m_detailUi->detailBlock, m_detailUi->adBlock})
                block->hide();
        }
        // A batch row has a fixed 100 px height and hides all detail blocks, whatever their shown
        // flags say.
        listItem()->setSizeHint(QSize(0, kBatchRowHeight));
        m_ui->searchItemSnapshot->setFixedSize(128, 72);
        m_ui->indexSpacer->changeSize(15, 1, QSizePolicy::Fixed, QSizePolicy::Fixed);
        m_ui->horizontalLayout_21->invalidate();
        setFixedHeight(kBatchRowHeight);
        return;
    }
    // For example, with a detail height of 180 and no player, the row is fixed at 294 px and the
    // size hint is 297.
    int height = kRowHeight;
    if (isDetailShown()) {
        height += detailHeight();
        if (m_detailUi)
            m_detailUi->detailBlock->setFixedHeight(detailHeight() - 10);
    }
    if (isPlayerShown())
        height += playerBlockHeight();
    listItem()->setSizeHint(QSize(0, height + 3));
    m_ui->searchItemSnapshot->setFixedSize(160, 90);
    m_ui->indexSpacer->changeSize(6, 1, QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_ui->horizontalLayout_21->invalidate();
    setFixedHeight(height);
    if (m_detailUi) {
        m_detailUi->moviePlayerBlock->setVisible(isPlayerShown());
        m_detailUi->detailBlock->setVisible(isDetailShown());
        m_detailUi->adBlock->setVisible(isAdShown());
    }
}

void SearchInsListItemWd::applyBatchState()
{
    const bool batch = isBatchState();
    m_ui->batchItemCheckbox->setVisible(batch);
    m_ui->searchItemTypeWd->setVisible(batch);
    m_ui->searchItemIndex->setVisible(!batch);
    m_ui->downloadedData->setVisible(!batch);
    m_ui->searchItemPlayBtn->setVisible(!batch);
    m_ui->searchItemTitle->setEnabled(!batch);
    QListWidgetItem *item = listItem();
    // Only the row at index 0 calls resetActiveRows, so the call comes from a single row of the
    // list.
    if (item && item->listWidget() && item->listWidget()->row(item) == 0)
        resetActiveRows();
    updateRowLayout();
}

void SearchInsListItemWd::toggleChecked()
{
    // Inverts the box and also stores the new state in the shared item data, so a row rebuilt for
    // this item shows the same state.
    const bool checked = !m_ui->batchItemCheckbox->isChecked();
    m_ui->batchItemCheckbox->setChecked(checked);
    if (itemData())
        itemData()->setChecked(checked);
    emit checkStateChanged(checked);
}

void SearchInsListItemWd::onChecked(bool ischecked)
{
    // Sets only the box. Its toggled signal is relayed as checkStateChanged by the constructor's
    // connection.
    m_ui->batchItemCheckbox->setChecked(ischecked);
}

void SearchInsListItemWd::onUpdateImage(int callbackId, QImage img)
{
    Q_UNUSED(img)
    if (callbackId != m_imageRequestId)
        return;
    m_snapshotPath = StoragePath::snapshotFile(m_thumbnailUrl);
    const QPixmap picture(m_snapshotPath);
    // If the file is missing or unreadable, the current snapshot stays as it is.
    if (picture.isNull())
        return;
    m_ui->searchItemSnapshot->setPixmap(letterboxedThumbnail(picture));
}

void SearchInsListItemWd::onSearchItemPlayBtnClicked()
{
    ensureDetailPanel();
    // For a photo the play button opens the saved snapshot file instead of a preview. Before the
    // snapshot arrives it does nothing.
    if (m_bit == kPhotoBit) {
        if (!m_snapshotPath.isEmpty())
            openLocalFile(m_snapshotPath);
        return;
    }
    // A second click on a video row closes the open preview.
    if (isPlayerShown()) {
        closePlayer();
        return;
    }
    GAnalytics::instance()->sendEventByName(QStringLiteral("search_result_preview"));
    // playerMediaUrl may return empty text when the markup holds no web address.
    startRowPreview(this, m_ui->searchItemPlayBtn, m_detailUi->moviePlayerBlock, playerMediaUrl());
    // The row grows with the player, so it is scrolled into view.
    if (listItem() && listItem()->listWidget())
        listItem()->listWidget()->scrollToItem(listItem(), QAbstractItemView::EnsureVisible);
}

void SearchInsListItemWd::closePlayer()
{
    ensureDetailPanel();
    setPlayerShown(false);
    setPreviewVideo(QString());
    // Restores the photo icon and keeps the download arrow hidden, as setBit does for photos.
    if (m_bit == kPhotoBit) {
        m_ui->searchItemPlayBtn->setIcon(QIcon(QLatin1String(kPhotoIcon)));
        m_ui->downloadBtnIcon->hide();
    } else {
        m_ui->searchItemPlayBtn->setIcon(QIcon(QLatin1String(kPlayIcon)));
    }
}

void SearchInsListItemWd::closeDownloadPanel()
{
    ensureDetailPanel();
    setLoadingShown(false);
    m_ui->downloadBtnTitle->setText(tr("Download"));
}

bool SearchInsListItemWd::chooseSaveFolder()
{
    const QString start = StoragePath::instance()->globalLocation(false);
    const QString answer =
        QFileDialog::getExistingDirectory(this, tr("Change saved Folder"), start, QFileDialog::ShowDirsOnly);
    // An empty answer, such as a cancelled dialog, changes nothing and returns false.
    if (answer.isEmpty())
        return false;
    // Ensures a trailing slash; for example, "Downloads" becomes "Downloads/".
    const QString folder = answer.endsWith(QLatin1Char('/')) ? answer : answer + QLatin1Char('/');
    StoragePath::instance()->setGlobalLocation(folder);
    GAnalytics::instance()->sendEvent(QStringLiteral("User"), QStringLiteral("set_chage_location"),
                                      QStringLiteral("id"), QStringLiteral("Search"));
    if (m_detailUi)
        m_detailUi->searchItemPathLabel->setText(folder);
    // Kept for isFolderChanged and chosenFolder.
    m_folderChanged = true;
    m_chosenFolder = folder;
    return true;
}

void SearchInsListItemWd::onSearchItemChangeBtnClicked()
{
    ensureDetailPanel();
    chooseSaveFolder();
}

void SearchInsListItemWd::onSearchItemTitleClicked()
{
    Pages::instance()->browseUrl(m_pageUrl, false);
}

void SearchInsListItemWd::onUseLocation(int locationId, const QString &location)
{
    Q_UNUSED(locationId)
    if (m_detailUi)
        m_detailUi->searchItemPathLabel->setText(
            elideTextMiddle(location, m_detailUi->searchItemPathLabel->font(), kUseLocationWidth));
}

void SearchInsListItemWd::onAdInfoUpdate()
{
    ensureDetailPanel();
    QListWidgetItem *item = listItem();
    // Only the row at kBannerRow takes the banner.
    if (!item || !item->listWidget() || item->listWidget()->row(item) != kBannerRow)
        return;
    // When no ad item exists for the place, the banner held before is kept.
    if (const std::shared_ptr<AdItem> banner = Ad::instance()->adItem(QLatin1String(kBannerPlace))) {
        m_banner = banner;
        // The Instagram list keeps the banner without showing a block for it.
        setAdShown(false);
    }
}

void SearchInsListItemWd::onAdPicClicked()
{
    // In batch mode a click on the ad picture also flips the row's box.
    if (isBatchState())
        m_ui->batchItemCheckbox->setChecked(!m_ui->batchItemCheckbox->isChecked());
    if (!m_banner)
        return;
    openResultBanner(*m_banner);
}

void SearchInsListItemWd::retranslate()
{
    m_ui->downloadBtnTitle->setText(tr("Download"));
    if (m_detailUi) {
        m_detailUi->mp3BtnIcon_2->setText(tr("Download"));
        m_detailUi->searchItemChangeBtn->setText(QCoreApplication::translate(kPanelContext, "Change "));
    }
    // The button width is set again after the text is retranslated.
    m_ui->searchItemDownloadBtn->setFixedWidth(kDownloadButtonWidth);
}

void SearchInsListItemWd::changeEvent(QEvent *event)
{
    // Language changes are handled here and are not passed to the base class.
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        return;
    }
    QWidget::changeEvent(event);
}

void SearchInsListItemWd::resizeEvent(QResizeEvent *event)
{
    // The banner check runs on every resize because the row's index in the list can differ by
    // then.
    onAdInfoUpdate();
    // Elides from the stored full title, not from the label text, so repeated resizes never elide
    // text that is already shortened. The width is the row width minus 280.
    const QString elided = elideTextRight(m_title, m_ui->searchItemTitle->font(), width() - kTitleMargin);
    m_ui->searchItemTitle->setText(elided);
    m_ui->searchItemTitle_2->setText(elided);
    QWidget::resizeEvent(event);
}

void SearchInsListItemWd::onDownloadBtnEnter()
{
    // Shows the up arrow while the detail is shown and the down arrow otherwise.
    m_ui->downloadBtnIcon->setPixmap(QPixmap(brandPicture(isDetailShown() ? kArrowUpPicture : kArrowDownPicture)));
}

void SearchInsListItemWd::onDownloadBtnLeave()
{
    onDownloadBtnEnter();
}

void SearchInsListItemWd::onFastDownloadFormatChanged()
{
    m_ui->mp3BtnText->setText(Config::instance()->downloadFormat().toLower());
}

SearchListItemQualityWd *SearchInsListItemWd::checkedQualityRow() const
{
    // The group's buttons sit inside quality rows, so the checked one is mapped back to its row.
    // The result is null when nothing is checked or the parent is not a quality row.
    for (QAbstractButton *button : m_qualityGroup->buttons()) {
        if (button->isChecked())
            return qobject_cast<SearchListItemQualityWd *>(button->parentWidget());
    }
    return nullptr;
}
