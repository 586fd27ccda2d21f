// The generic row's preview in the page's shared player, its banner, the
// arrival of its thumbnail and its batch look.
#include "classic/searchrows/searchlistitemwd.h"

#include "account/user.h"
#include "classic/searchrows/listitemprivatedata.h"
#include "classic/searchrows/searchrowlook.h"
#include "common/desktoputils.h"
#include "common/fileutils.h"
#include "common/ganalytics.h"
#include "common/logging.h"
#include "engine/pages.h"
#include "shell/ad.h"
#include "shell/aditem.h"
#include "widgets/presentationutils.h"
#include "widgets/textmetrics.h"

#include "ui_searchitemdetailinfo.h"
#include "ui_searchlistitemwd.h"

#include <QImage>
#include <QListWidget>

using namespace searchrowlook;

namespace {
constexpr char kBannerPlace[] = "SearchResultList";
// Only the row at this index ever fills in or shows the result banner.
constexpr int kBannerRow = 1;
constexpr int kTikTok = 7;
constexpr int kUseLocationWidth = 356;
// Thumbnails are kept at the row's 124 x 70 shape; taller pictures are cut
// to that shape around their middle.
constexpr int kSnapshotWidth = 124;
constexpr int kSnapshotHeight = 70;
constexpr int kLargeSnapshot = 500;
} // namespace

// Works as a toggle. If the player is already shown it closes, and nothing is reported.
void SearchListItemWd::onSearchItemPlayBtnClicked()
{
    // The detail panel has to exist before its player block or the banner widgets are used.
    ensureDetailPanel();
    if (isPlayerShown()) {
        closePlayer();
        return;
    }
    // The report is sent only when a preview starts, and carries the row's duration as its value.
    GAnalytics::instance()->sendEvent(QStringLiteral("User"), QStringLiteral("search_result_preview"),
                                      QStringLiteral("view_time"), m_duration);
    qCDebug(lcClassic) << "[Player]" << m_playerUrl;
    startRowPreview(this, m_ui->searchItemPlayBtn, m_detailUi->moviePlayerBlock, m_playerUrl);
    if (QListWidgetItem *item = listItem()) {
        if (QListWidget *list = item->listWidget()) {
            // For the last row, item() returns null, so the row itself is scrolled to. Otherwise
            // the next row goes to the bottom, which brings the whole expanded preview into view.
            QListWidgetItem *next = list->item(list->row(item) + 1);
            list->scrollToItem(next ? next : item, QAbstractItemView::PositionAtBottom);
        }
    }
}

void SearchListItemWd::onAdInfoUpdate()
{
    if (m_rowIndex != kBannerRow)
        return;
    const std::shared_ptr<AdItem> item = Ad::instance()->adItem(QLatin1String(kBannerPlace));
    if (!item)
        return;
    // The item is stored before the empty-banner check, so onAdPicClicked can open it even while
    // the picture stays hidden.
    m_adItem = item;
    GAnalytics::instance()->sendEventByName(QStringLiteral("ad_view_search_result_banner"));
    if (item->newProductBanner.isEmpty()) {
        setAdShown(false);
        return;
    }
    ensureDetailPanel();
    // A width of 0 means the banner stretches from x to the row's right edge: a row 800 wide with
    // x 20 gives 780.
    const int bannerWidth = item->width != 0 ? item->width : width() - item->x;
    const QRect place(item->x, item->y, bannerWidth, item->height);
    if (fileExists(item->newProductBanner)) {
        m_detailUi->adPic->setGeometry(place);
        m_detailUi->adPic->setFixedSize(place.size());
        m_detailUi->adPic->setPixmap(QPixmap(item->newProductBanner));
        m_detailUi->adPic->setScaledContents(true);
    }
    // The block height and the shown state are set even when the banner file is missing, which
    // leaves empty space of y + height pixels.
    m_detailUi->adBlock->setFixedHeight(item->y + item->height);
    setAdShown(true);
    GAnalytics::instance()->sendEventByName(Ad::instance()->isSearchKeyword
                                                ? QStringLiteral("ad_view_search_keywords_result_banner")
                                                : QStringLiteral("ad_view_search_url_result_banner"));
}

void SearchListItemWd::onAdPicClicked()
{
    // Clicks before any banner item has arrived do nothing.
    if (!m_adItem)
        return;
    openResultBanner(*m_adItem);
}

void SearchListItemWd::onUserInfoUpdate(int type)
{
    Q_UNUSED(type)
    onAdInfoUpdate();
}

void SearchListItemWd::onUseLocation(int locationId, QString location)
{
    Q_UNUSED(locationId)
    showLocation(location, kUseLocationWidth);
}

// Replies meant for an earlier or another request are told apart by their id and ignored.
void SearchListItemWd::onUpdateImage(int callbackId, QString filePath)
{
    if (callbackId != m_thumbnailRequestId)
        return;
    QImage picture(filePath);
    // The path is cached under the row's uuid only when it holds a readable image.
    if (!picture.isNull())
        snapshotCache().insert(uuid(), filePath);
    if (siteType() == kTikTok) {
        // An image that failed to load has height 0, so the row keeps its old thumbnail.
        if (picture.height() == 0)
            return;
        m_ui->searchItemSnapshot->setPixmap(letterboxedThumbnail(QPixmap::fromImage(picture)));
        return;
    }
    if (!picture.isNull() && fileExists(filePath)) {
        const int w = picture.width();
        const int h = picture.height();
        // The height that matches the 124:70 shape at this width. A 1280 x 1280 picture gives a
        // band of 722, cut from row 279 down, then scaled to 124 x 70 because it is wider than
        // 500.
        const int band = int(w * double(kSnapshotHeight) / kSnapshotWidth);
        // A picture no taller than that shape is left uncut and unsaved.
        if (band < h) {
            picture = picture.copy(0, (h - band) / 2, w, band);
            if (w > kLargeSnapshot || band > kLargeSnapshot)
                picture = picture.scaled(kSnapshotWidth, kSnapshotHeight, Qt::IgnoreAspectRatio, Qt::FastTransformation);
            // The cut picture overwrites the file, so later loads of this path get the cut form.
            if (!picture.save(filePath))
                qCWarning(lcClassic) << "thumbnail could not be saved again:" << filePath;
        }
    }
    // A picture that failed to load still reaches here and sets an empty, rounded pixmap.
    m_ui->searchItemSnapshot->setPixmap(roundedPixmap(QPixmap::fromImage(picture), kThumbnailRadius));
}

void SearchListItemWd::applyBatchState()
{
    const bool batch = isBatchState();
    m_ui->batchItemCheckbox->setVisible(batch);
    m_ui->downloadedData->setVisible(!batch);
    m_ui->searchItemPlayBtn->setVisible(!batch);
    m_ui->searchItemTitle->setEnabled(!batch);
    // Page 1 of the stack is the batch layout and page 0 the normal one.
    m_ui->stackedWidget->setCurrentIndex(batch ? 1 : 0);
    // The layout is recomputed after the visibility changes, so the hidden widgets no longer take
    // up space.
    updateRowLayout();
}
