/*
 * Builds and drives one search result row: a compact header with thumbnail, title, views, duration
 * and two download buttons. Below it sits a detail panel, created on first need, that holds the
 * retry, loading, player, quality and ad blocks. updateRowLayout adds the heights of the shown
 * blocks to a base height and writes the sum to both the widget and its list item, with a fixed
 * shorter layout in batch mode. The constructor wires signals from the singletons and from the
 * item's private data, so the row follows them for its whole life. Any code that touches
 * m_detailUi must first call ensureDetailPanel or check it for null.
 */
#include "classic/searchrows/searchlistitemwd.h"

#include "app/appcolor.h"
#include "app/brandconfig.h"
#include "app/config.h"
#include "app/doveltranslatormanage.h"
#include "classic/searchrows/listitemprivatedata.h"
#include "classic/searchrows/searchrowlook.h"
#include "common/colorutils.h"
#include "common/logging.h"
#include "engine/search.h"
#include "engine/spindralutil.h"
#include "engine/storagepath.h"
#include "account/user.h"
#include "shell/ad.h"
#include "shell/aditem.h"
#include "widgets/autoclosefloattip.h"
#include "widgets/bubbletipswidget.h"
#include "widgets/presentationutils.h"
#include "widgets/stdloading.h"
#include "widgets/textmetrics.h"

#include "ui_searchitemdetailinfo.h"
#include "ui_searchlistitemwd.h"

#include <QButtonGroup>
#include <QEvent>
#include <QListWidget>
#include <QPainter>

using namespace searchrowlook;

namespace {
// The checkbox sheet is assembled from three rules; only the checked rule's image name takes the
// brand key.
constexpr char kCheckboxSheet[] = "QPushButton{margin-right: 16px;border-image:url(:/image/batch_chackable.png);}";
constexpr char kCheckboxChecked[] = "QPushButton:checked{border-image:url(:/image/batch_checked_%1.png);}";
constexpr char kCheckboxUnchecked[] = "QPushButton:!checked{ border-image:url(:/image/batch_chackable.png);}";
// The number of spaces placed between the checkbox rules; whitespace between rules does not change
// the sheet.
constexpr int kCheckboxRuleGap = 49;
constexpr char kLiveBadgeSheet[] = "border-image:url(:/image/download_list_widget/live.png)";
constexpr char kDownloadedBadge[] = ":/image/download_list_widget/downloaded.png";
constexpr char kLabelSheet[] = "font-size: 14px;  color: %1;";
constexpr char kChangeButtonSheet[] = "border: 0; font-size: 12px;  color: %1; text-align:bottom;";
constexpr char kRetryButtonSheet[] = "QPushButton#searchItemRetryBtn { background: %1; border-radius: 8px;\t"
                                     "font-size: 16px;  color: %3; }QPushButton#searchItemRetryBtn:hover { "
                                     "background: %2; }";
constexpr char kQualityButtonSheet[] = "QPushButton#searchItemQualityDownloadBtn { background: %1; border-radius: 8px; "
                                       "font-size: 16px; color: %3; }"
                                       "QPushButton#searchItemQualityDownloadBtn:hover { background: %2; }";
// Marked with QT_TRANSLATE_NOOP so the extractor finds it; setAudioTrackTipText translates it at
// run time with tr().
constexpr char kAudioTrackHelp[] =
    QT_TRANSLATE_NOOP("SearchListItemWd", "The video has multiple language versions (audio tracks). Just choose your "
                                          "preferred one.");
// Sites that stream live: an item there without a duration is a live one.
const char *const kLiveHosts[] = {"youtube.com", "youtu.be", "facebook.com", "tiktok.com", "twitch.tv"};
constexpr int kTikTok = 7;
constexpr int kThumbWidth = 160;
constexpr int kThumbHeight = 90;
constexpr int kBadgeSide = 20;
constexpr int kRowHeight = 114;
constexpr int kBatchRowHeight = 96;
constexpr int kLoadingHeight = 85;
constexpr int kRetryHeight = 248;
constexpr int kPathWidth = 310;
constexpr int kTitleMargin = 280;
// Only the row at this list index shows the first-parse tip.
constexpr int kTipRow = 2;

// Button width for the language at construction: "de" gets 145, "fr" 140, and any unlisted
// language such as "en" 116.
int downloadButtonWidthAtStart(const QString &language)
{
    if (language == QLatin1String("de"))
        return 145;
    for (const char *code : {"fr", "pl", "sv", "nl", "ja", "es"}) {
        if (language == QLatin1String(code))
            return 140;
    }
    return 116;
}

// Used after a language change and differs from the start table: "de" gets 140 here, and "es"
// falls back to 116.
int downloadButtonWidthAfterChange(const QString &language)
{
    for (const char *code : {"fr", "de", "pl", "sv", "nl", "ja"}) {
        if (language == QLatin1String(code))
            return 140;
    }
    return 116;
}
} // namespace

SearchListItemWd::SearchListItemWd(int siteType, QListWidgetItem *listItem, ListItemPrivateData *data,
                                   QWidget *parent)
    : BaseSearchItemObject(siteType, listItem, data, parent)
    , m_ui(new Ui::SearchListItemWd)
{
    m_ui->setupUi(this);
    m_ui->searchItemDuration->setScaledContents(true);
    // The checkbox ignores the mouse and is changed only through setChecked and toggleChecked.
    m_ui->batchItemCheckbox->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Exclusive group, so checking one quick button unchecks the others; its clicks go to
    // onQuickBtnClick.
    m_quickButtonGroup = new QButtonGroup(this);
    m_quickButtonGroup->setExclusive(true);
    m_ui->searchItemDescBtn->hide();

    const QString textSheet = QString::fromLatin1(kButtonTextSheet).arg(QLatin1String(kViolet));
    m_ui->horizontalLayout->setContentsMargins(12, 0, 0, 0);
    m_ui->horizontalLayout->setSpacing(8);
    m_ui->mp3BtnText->setStyleSheet(textSheet);
    styleOutlineButton(m_ui->searchItemQuickDownloadBtn);
    m_ui->horizontalLayout_7->setContentsMargins(12, 0, 6, 0);
    m_ui->horizontalLayout_7->setSpacing(8);
    m_ui->downloadBtnTitle->setStyleSheet(textSheet);
    styleOutlineButton(m_ui->searchItemDownloadBtn);

    // The quick button shows the configured download format in upper case, so "mp3" shows "MP3".
    m_ui->mp3BtnText->setText(Config::instance()->downloadFormat().toUpper());
    m_ui->mp3BtnIcon->setPixmap(QPixmap(brandPicture(kDownloadArrowPicture)));
    m_ui->mp3BtnIcon->setScaledContents(true);
    const QString gap(kCheckboxRuleGap, QLatin1Char(' '));
    m_ui->batchItemCheckbox->setStyleSheet(QLatin1String(kCheckboxSheet) + gap
                                           + QString::fromLatin1(kCheckboxChecked).arg(QLatin1String(kBrandKey)) + gap
                                           + QLatin1String(kCheckboxUnchecked));

    // The leave handlers set the initial non-hover look; onDownloadBtnLeave picks the arrow from
    // which blocks are open.
    onQuickDownloadBtnLeave();
    onDownloadBtnLeave();
    updateQuickDownloadTip();
    m_ui->searchItemDownloadBtn->setFixedWidth(
        downloadButtonWidthAtStart(DovelTranslatorManage::instance()->language()));

    connect(m_ui->searchItemQuickDownloadBtn, &Button::sEnter, this, &SearchListItemWd::onQuickDownloadBtnEnter);
    connect(m_ui->searchItemQuickDownloadBtn, &Button::sLeave, this, &SearchListItemWd::onQuickDownloadBtnLeave);
    connect(m_ui->searchItemQuickDownloadBtn, &QPushButton::clicked, this,
            &SearchListItemWd::onQuickDownloadBtnClicked);
    connect(m_ui->searchItemDownloadBtn, &Button::sEnter, this, &SearchListItemWd::onDownloadBtnEnter);
    connect(m_ui->searchItemDownloadBtn, &Button::sLeave, this, &SearchListItemWd::onDownloadBtnLeave);
    connect(m_ui->searchItemDownloadBtn, &QPushButton::clicked, this,
            &SearchListItemWd::onSearchItemDownloadBtnClicked);
    connect(m_ui->searchItemPlayBtn, &QPushButton::clicked, this, &SearchListItemWd::onSearchItemPlayBtnClicked);
    connect(m_ui->searchItemTitle, &StdLabel::sClicked, this, &SearchListItemWd::onSearchItemTitleClicked);
    connect(Search::instance(), &Search::sUpdateImageV2, this, &SearchListItemWd::onUpdateImage);
    connect(Ad::instance(), &Ad::sAdInfoUpdate, this, &SearchListItemWd::onAdInfoUpdate);
    connect(Config::instance(), &Config::sShowAdWidget, this, &SearchListItemWd::onAdInfoUpdate);
    connect(User::instance(), &User::sUserInfoUpdate, this, &SearchListItemWd::onUserInfoUpdate);
    // The private data may be null; then the row gets no parse-reply or check-state connections.
    if (data) {
        connect(data, &ListItemPrivateData::sParseUtubedlUrl, this, &SearchListItemWd::onParseUtubedlUrl);
        data->connectEngine();
    }
    connect(StoragePath::instance(), &StoragePath::sUseLocation, this, &SearchListItemWd::onUseLocation);
    connect(Config::instance(), &Config::sSettingDownloadFormatChanged, this,
            &SearchListItemWd::onSettingDownloadFormatChanged);
    connect(Config::instance(), &Config::sSettingDownloadQualityChanged, this,
            &SearchListItemWd::onSettingDownloadQualityChanged);
    connect(m_quickButtonGroup, qOverload<QAbstractButton *>(&QButtonGroup::buttonClicked), this,
            &SearchListItemWd::onQuickBtnClick);
    if (data)
        connect(data, &ListItemPrivateData::sChecked, this, &SearchListItemWd::onCheckedChange);
    // The format-changed signal is connected a second time, so both handlers run, in connection
    // order.
    connect(Config::instance(), &Config::sSettingDownloadFormatChanged, this,
            &SearchListItemWd::onFastDownloadFormatChanged);

    applyBatchState();
    m_firstParseTipShown = false;
}

SearchListItemWd::~SearchListItemWd()
{
    qCDebug(lcClassic) << "~SearchListItemWd()";
    // Deleting a null m_detailUi does nothing, so a row whose panel was never built is destroyed
    // without issue.
    delete m_detailUi;
    delete m_ui;
}

void SearchListItemWd::setTitle(const QString &title)
{
    m_title = title;
    m_ui->searchItemTitle->setText(title);
    m_ui->searchItemTitle_2->setText(title);
    onAdInfoUpdate();
}

void SearchListItemWd::setViews(const QString &views)
{
    QString shown = views;
    // Only text that starts with "views" after trimming is changed, and then every "views" in it
    // is removed: " views 12" becomes "  12", while "12 views" stays.
    if (views.trimmed().startsWith(QLatin1String("views")))
        shown.remove(QLatin1String("views"));
    m_ui->searchViewsLabel->setText(shown);
    m_ui->searchViewsLabel_2->setText(shown);
}

void SearchListItemWd::setDuration(const QString &duration, bool isShort)
{
    m_duration = duration;
    m_ui->searchItemDuration->setText(duration);
    // A non-empty duration is shown as text and ends here; the live badge is only for empty
    // durations.
    if (!duration.isEmpty())
        return;
    bool liveSite = false;
    // Reads m_url, so the row URL must be set before this call; a short item never gets the live
    // badge.
    if (!isShort) {
        for (const char *host : kLiveHosts)
            liveSite = liveSite || m_url.contains(QLatin1String(host));
    }
    if (liveSite) {
        m_ui->searchItemDuration->setFixedSize(48, 20);
        m_ui->searchItemDuration->setStyleSheet(QLatin1String(kLiveBadgeSheet));
    } else {
        m_ui->searchItemDuration->hide();
    }
}

void SearchListItemWd::setThumbnail(const QString &url)
{
    m_thumbnailUrl = url;
    // Without a uuid or a cached snapshot the image is requested, and the request id is kept in
    // m_thumbnailRequestId; Search's sUpdateImageV2 is connected to onUpdateImage in the
    // constructor.
    if (uuid() == -1 || !snapshotCache().contains(uuid())) {
        m_thumbnailRequestId = Search::instance()->requestImage(url);
        return;
    }
    const QString file = snapshotCache().value(uuid());
    // The kTikTok site type gets a letterboxed thumbnail, left unchanged if the result is null;
    // other sites get rounded corners.
    if (siteType() == kTikTok) {
        const QPixmap canvas = letterboxedThumbnail(QPixmap(file));
        if (!canvas.isNull())
            m_ui->searchItemSnapshot->setPixmap(canvas);
        return;
    }
    m_ui->searchItemSnapshot->setPixmap(roundedPixmap(QPixmap(file), kThumbnailRadius));
}

void SearchListItemWd::setIndex(int index)
{
    m_rowIndex = index;
    // Indexes up to 9 get a leading zero: 5 shows "05" and 12 shows "12". indexNumber parses this
    // text back.
    m_indexText = index <= 9 ? QStringLiteral("0%1").arg(index) : QString::number(index);
    m_ui->searchItemIndex->setText(m_indexText);
}

void SearchListItemWd::setChecked(bool checked)
{
    m_ui->batchItemCheckbox->setChecked(checked);
    if (itemData())
        itemData()->setChecked(checked);
}

void SearchListItemWd::setDownloadedTag(bool shown)
{
    // The badge is created on first use as a child of the snapshot, in its top-right corner; a
    // 160-pixel-wide snapshot puts it at x 140.
    if (!m_downloadedBadge) {
        m_downloadedBadge = new QLabel(m_ui->searchItemSnapshot);
        m_downloadedBadge->setFixedSize(kBadgeSide, kBadgeSide);
        m_downloadedBadge->setGeometry(m_ui->searchItemSnapshot->width() - kBadgeSide, 0, kBadgeSide, kBadgeSide);
        m_downloadedBadge->setPixmap(QPixmap(QLatin1String(kDownloadedBadge)));
        m_downloadedBadge->setScaledContents(true);
    }
    m_downloadedBadge->setVisible(shown);
    // The private data is told too, so its repeat-download state follows the badge.
    if (itemData())
        itemData()->setRepeatDownload(shown);
    qCDebug(lcClassic) << "setRepeatDown:" << shown;
}

void SearchListItemWd::addSubtitleLanguages(const QJsonArray &subtitles)
{
    // English, matched on showname in any case, goes first, then the rest in their order: [fr,
    // English, de] appends English, fr, de. Entries are appended to m_subtitleList without
    // clearing it.
    int english = -1;
    for (int i = 0; i < subtitles.size(); ++i) {
        if (subtitles.at(i).toObject().value(QLatin1String("showname")).toString().toLower()
            == QLatin1String("english")) {
            english = i;
            break;
        }
    }
    if (english >= 0)
        m_subtitleList.append(subtitles.at(english));
    for (int i = 0; i < subtitles.size(); ++i) {
        if (i != english)
            m_subtitleList.append(subtitles.at(i));
    }
}

void SearchListItemWd::showParseTip()
{
    QListWidgetItem *item = listItem();
    // Shows at most once per row, only on list row kTipRow and only while the download button is
    // visible.
    if (!item || !item->listWidget() || item->listWidget()->row(item) != kTipRow)
        return;
    if (m_ui->searchItemDownloadBtn->isHidden() || m_firstParseTipShown)
        return;
    m_firstParseTipShown = true;
    // The tip points 65 pixels below the top of the download button, at its horizontal middle.
    const QPoint corner = m_ui->searchItemDownloadBtn->geometry().topLeft()
        + QPoint(m_ui->searchItemDownloadBtn->width() / 2, 65);
    AutoCloseFloatTip::showHiResTip(m_ui->downloadedData->mapToGlobal(corner));
}

bool SearchListItemWd::isBatchChecked() const
{
    // A checked box counts only in batch state.
    return isBatchState() && m_ui->batchItemCheckbox->isChecked();
}

int SearchListItemWd::indexNumber() const
{
    return m_ui->searchItemIndex->text().toInt();
}

QPoint SearchListItemWd::tipAnchorPos() const
{
    return m_ui->searchItemQuickDownloadBtn->mapToGlobal(QPoint(0, 0));
}

void SearchListItemWd::applyParseResult(const QString &reply)
{
    // The reply goes through the same handler as a parser reply, under the id just stored and
    // status 200; then the row acts as if its download button was clicked.
    m_parseCallbackId = 1;
    onParseUtubedlUrl(1, 200, reply, 0, 0);
    onSearchItemDownloadBtnClicked();
}

void SearchListItemWd::toggleChecked()
{
    // Flips the box, mirrors it into the private data and emits checkStateChanged; setChecked does
    // the same without the signal.
    const bool checked = !m_ui->batchItemCheckbox->isChecked();
    m_ui->batchItemCheckbox->setChecked(checked);
    if (itemData())
        itemData()->setChecked(checked);
    emit checkStateChanged(checked);
}

void SearchListItemWd::closePlayer()
{
    ensureDetailPanel();
    setPlayerShown(false);
    setPreviewVideo(QString());
    m_ui->searchItemPlayBtn->setIcon(QIcon(QLatin1String(kPlayIcon)));
}

void SearchListItemWd::closeDownloadPanel()
{
    // Only the loading state is cleared here, yet the title and the down arrow are reset even if
    // other blocks are open.
    ensureDetailPanel();
    setLoadingShown(false);
    m_ui->downloadBtnTitle->setText(tr("Download"));
    applyDownloadArrow(false);
}

void SearchListItemWd::ensureDetailPanel()
{
    // Built once; later calls return at once.
    if (m_detailUi)
        return;
    m_detailUi = new Ui::searchItemDetailInfo;
    m_detailUi->setupUi(m_ui->detailBlockWd);
    // Every block starts hidden; updateRowLayout decides later which ones show.
    for (QFrame *block : {m_detailUi->retryBlock, m_detailUi->moviePlayerBlock, m_detailUi->loadingBlock,
                          m_detailUi->descBlock, m_detailUi->detailBlock, m_detailUi->adBlock}) {
        block->hide();
        block->setFrameShape(QFrame::NoFrame);
    }
    m_detailUi->loadingLabel->setMaxDotDiameter(6);
    m_detailUi->loadingLabel->setMinDotDiameter(1);
    m_detailUi->loadingLabel->start();
    m_detailUi->mp3BtnTitle_3->setPixmap(QPixmap(QStringLiteral(":/image/parse_retry.png")));
    // The failure block starts as a plain retry; a failure that names no
    // cause keeps whichever variant the block last showed.
    m_detailUi->label_10->hide();
    m_detailUi->label_3->setStyleSheet(QString::fromLatin1(kLabelSheet).arg(QLatin1String(kViolet)));
    m_detailUi->searchItemChangeBtn->setStyleSheet(
        QString::fromLatin1(kChangeButtonSheet).arg(QLatin1String(kViolet)));
    const QString buttonText = AppColor::instance()->appButtonText();
    // The retry and quality button rules are appended to each container's own sheet, using violet,
    // its hover shade and the app's button text color.
    m_detailUi->widget_9->setStyleSheet(m_detailUi->widget_9->styleSheet()
                                        + QString::fromLatin1(kRetryButtonSheet)
                                              .arg(QLatin1String(kViolet), QLatin1String(kVioletHover), buttonText));
    m_detailUi->widget_14->setStyleSheet(m_detailUi->widget_14->styleSheet()
                                         + QString::fromLatin1(kQualityButtonSheet)
                                               .arg(QLatin1String(kViolet), QLatin1String(kVioletHover), buttonText));
    connect(m_detailUi->searchItemRetryBtn, &QPushButton::clicked, this,
            &SearchListItemWd::onSearchItemRetryBtnClicked);
    connect(m_detailUi->searchItemChangeBtn, &QPushButton::clicked, this,
            &SearchListItemWd::onSearchItemChangeBtnClicked);
    connect(m_detailUi->searchItemQualityDownloadBtn, &QPushButton::clicked, this,
            &SearchListItemWd::onSearchItemQualityDownloadBtnClicked);
    // The panel starts with the global save location in the path label, elided to kPathWidth.
    m_location = StoragePath::instance()->globalLocation(false);
    showLocation(m_location, kPathWidth);
    connect(m_detailUi->adPic, &StdLabel::sClicked, this, &SearchListItemWd::onAdPicClicked);

    // The audio-track bubble is parented to the row's parent widget and tied to hovering over
    // helpBtn. Its text goes through setAudioTrackTipText so that a language change can refresh
    // it.
    m_audioTrackTip = new BubbleTipsWidget(parentWidget(), false);
    m_audioTrackTip->setHoverWidget(m_detailUi->helpBtn);
    m_audioTrackTip->setArrow(BubbleTipsWidget::ArrowTop, 0.46);
    setAudioTrackTipText();
    m_audioTrackTip->setTextWidth(360);
}

void SearchListItemWd::setAudioTrackTipText()
{
    // Does nothing before the panel exists; changeEvent calls it again on each language change.
    if (m_audioTrackTip)
        m_audioTrackTip->setText(tr(kAudioTrackHelp), QColor(255, 255, 255, 255), true);
}

void SearchListItemWd::showLocation(const QString &folder, int width)
{
    if (m_detailUi)
        m_detailUi->searchItemPathLabel->setText(elideTextMiddle(folder, m_detailUi->searchItemPathLabel->font(), width));
}

void SearchListItemWd::updateRowLayout()
{
    // A row with no list item has no size hint to set, so nothing happens.
    if (!listItem())
        return;
    // Hidden while sizes change and shown again at the end.
    hide();
    // Batch rows hide every block but the description and use a fixed 96-pixel height with a
    // 128x72 snapshot; the badge moves to x 108, the snapshot's right edge.
    if (isBatchState()) {
        if (m_detailUi) {
            for (QFrame *block : {m_detailUi->retryBlock, m_detailUi->moviePlayerBlock, m_detailUi->loadingBlock,
                                  m_detailUi->detailBlock, m_detailUi->adBlock})
                block->hide();
        }
        listItem()->setSizeHint(QSize(0, kBatchRowHeight));
        m_ui->searchItemSnapshot->setFixedSize(128, 72);
        if (m_downloadedBadge)
            m_downloadedBadge->setGeometry(108, 0, kBadgeSide, kBadgeSide);
        m_ui->horizontalLayout_4->setContentsMargins(0, 12, 0, 12);
        setFixedHeight(kBatchRowHeight);
        m_ui->headConWd->setFixedWidth(70);
    } else {
        // The height is the base plus each shown block: loading and retry give 114 + 85 + 248 =
        // 447, and the size hint adds 3 more, for 450.
        int height = kRowHeight;
        if (isLoadingShown())
            height += kLoadingHeight;
        if (isRetryShown())
            height += kRetryHeight;
        if (isDetailShown()) {
            height += detailHeight();
            if (m_detailUi)
                m_detailUi->detailBlock->setFixedHeight(detailHeight() - 10);
        }
        // The ad adds its height and offset only when it has a banner.
        if (isAdShown() && m_adItem && !m_adItem->newProductBanner.isEmpty())
            height += m_adItem->height + m_adItem->y;
        if (isPlayerShown()) {
            const int player = playerBlockHeight();
            height += player;
            if (m_detailUi)
                m_detailUi->moviePlayerBlock->setFixedHeight(player);
        }
        listItem()->setSizeHint(QSize(0, height + 3));
        m_ui->searchItemSnapshot->setFixedSize(kThumbWidth, kThumbHeight);
        if (m_downloadedBadge)
            m_downloadedBadge->setGeometry(kThumbWidth - kBadgeSide, 0, kBadgeSide, kBadgeSide);
        m_ui->horizontalLayout_4->setContentsMargins(8, 12, 0, 12);
        setFixedHeight(height);
        if (m_detailUi) {
            m_detailUi->retryBlock->setVisible(isRetryShown());
            m_detailUi->moviePlayerBlock->setVisible(isPlayerShown());
            m_detailUi->loadingBlock->setVisible(isLoadingShown());
            m_detailUi->detailBlock->setVisible(isDetailShown());
            m_detailUi->adBlock->setVisible(isAdShown());
        }
        m_ui->headConWd->setFixedWidth(40);
    }
    show();
    update();
}

void SearchListItemWd::retranslate()
{
    m_ui->retranslateUi(this);
    updateQuickDownloadTip();
}

void SearchListItemWd::resizeEvent(QResizeEvent *event)
{
    // The title is elided to the width minus kTitleMargin, so a 900-pixel row leaves 620 pixels;
    // the full title stays in m_title.
    const QString elided = elideTextRight(m_title, m_ui->searchItemTitle->font(), width() - kTitleMargin);
    m_ui->searchItemTitle->setText(elided);
    m_ui->searchItemTitle_2->setText(elided);
    if (m_downloadedBadge)
        m_downloadedBadge->setGeometry(m_ui->searchItemSnapshot->width() - kBadgeSide, 0, kBadgeSide, kBadgeSide);
    QWidget::resizeEvent(event);
}

void SearchListItemWd::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
}

void SearchListItemWd::changeEvent(QEvent *event)
{
    // Only language changes are handled here, and they do not reach QWidget::changeEvent.
    if (event->type() != QEvent::LanguageChange) {
        QWidget::changeEvent(event);
        return;
    }
    m_ui->mp3BtnText->setText(Config::instance()->downloadFormat().toUpper());
    if (m_detailUi) {
        // The button says "Cancel" while loading, retry or detail is shown; before the panel
        // exists it always says "Download".
        const bool open = isLoadingShown() || isRetryShown() || isDetailShown();
        m_ui->downloadBtnTitle->setText(open ? tr("Cancel") : tr("Download"));
        // Literal context and texts in each call, so the extractor sees them.
        m_detailUi->label_4->setText(QCoreApplication::translate("searchItemDetailInfo", "subtitles/lyrics"));
        m_detailUi->audioTrackLab->setText(QCoreApplication::translate("searchItemDetailInfo", "Audio Track"));
        m_detailUi->label_3->setText(QCoreApplication::translate("searchItemDetailInfo", "Loading..."));
        m_detailUi->label_8->setText(QCoreApplication::translate("searchItemDetailInfo", "Parsing failed"));
        m_detailUi->label_7->setText(QCoreApplication::translate("searchItemDetailInfo", "Please try again later."));
        m_detailUi->label_10->setText(QCoreApplication::translate(
            "searchItemDetailInfo", "Please log in to your YouTube account and try again."));
        m_detailUi->mp3BtnIcon_3->setText(QCoreApplication::translate("searchItemDetailInfo", "Retry"));
        m_detailUi->searchItemChangeBtn->setText(QCoreApplication::translate("searchItemDetailInfo", "Change "));
        m_detailUi->mp3BtnIcon_2->setText(QCoreApplication::translate("searchItemDetailInfo", "Download"));
        retranslateChoiceDefaults();
        setAudioTrackTipText();
    } else {
        m_ui->downloadBtnTitle->setText(tr("Download"));
    }
    // Uses the after-change table, which can give a different width than construction did for the
    // same language.
    m_ui->searchItemDownloadBtn->setFixedWidth(
        downloadButtonWidthAfterChange(DovelTranslatorManage::instance()->language()));
}

void SearchListItemWd::applyDownloadArrow(bool up)
{
    m_ui->downloadBtnIcon->setPixmap(QPixmap(brandPicture(up ? kArrowUpPicture : kArrowDownPicture)));
}

void SearchListItemWd::setDownloadTitle(const QString &text)
{
    m_ui->downloadBtnTitle->setText(text);
}

void SearchListItemWd::onDownloadBtnEnter()
{
    m_downloadBtnHovered = true;
    // The hover flag is recorded, but the arrow depends only on whether loading, retry or detail
    // is shown, so enter and leave give the same arrow.
    applyDownloadArrow(isLoadingShown() || isRetryShown() || isDetailShown());
}

void SearchListItemWd::onDownloadBtnLeave()
{
    m_downloadBtnHovered = false;
    applyDownloadArrow(isLoadingShown() || isRetryShown() || isDetailShown());
}
