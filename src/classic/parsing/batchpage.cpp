/*
 * Fills a list view with one row widget per JSON result, keeps the bar's select-all button and
 * count in step with the rows' checkboxes, and turns the checked rows into one batch request for
 * the download manager. The model holds only empty items; each row is a widget set as the index
 * widget of its model row, and row() reads it back. The mode flag decides at load time which row
 * class is built and at download time how each row's type and URL are chosen.
 */
#include "classic/parsing/batchpage.h"

#include "classic/parsing/batchlistinsitemwd.h"
#include "classic/parsing/batchlistitemwd.h"
#include "classic/searchrows/batchrequest.h"
#include "common/logging.h"
#include "data/datamanage.h"
#include "classic/searchheader/batchtitlewd.h"
#include "ui_batchpage.h"

#include <QStandardItemModel>

namespace {
// A missing key or a non-string value gives an empty string.
QString textAt(const QJsonObject &object, const char *key)
{
    return object.value(QLatin1String(key)).toString();
}
} // namespace

BatchPage::BatchPage(QWidget *parent)
    : QFrame(parent)
    , m_ui(new Ui::BatchPage)
{
    m_ui->setupUi(this);
    connect(m_ui->batchTitleFrame, &BatchTitleWd::sClose, this, &BatchPage::sClose);
    connect(m_ui->batchTitleFrame, &BatchTitleWd::sDownload, this, &BatchPage::onDownload);
    connect(m_ui->batchMidFrame, &BatchMidWd::sAllToggled, this, &BatchPage::onAllBtnToggled);
    m_model = new QStandardItemModel(this);
    m_ui->batchListView->setModel(m_model);
}

BatchPage::~BatchPage()
{
    delete m_ui;
}

int BatchPage::rowCount() const
{
    return m_model->rowCount();
}

BatchRowBase *BatchPage::row(int index) const
{
    return qobject_cast<BatchRowBase *>(m_ui->batchListView->indexWidget(m_model->index(index, 0)));
}

void BatchPage::loadItems(const QJsonArray &items)
{
    // Rows are made while the list is hidden and shown once at the end.
    m_ui->batchListView->hide();
    // Clears the previous load so that row indexes start at zero again.
    m_model->clear();
    // Every model row has to exist before setIndexWidget can place a widget on it.
    for (int i = 0; i < items.size(); ++i)
        m_model->insertRow(i, new QStandardItem);
    int made = 0;
    for (const QJsonValue &value : items) {
        const QJsonObject item = value.toObject();
        // A missing bit reads as 0, which neither media branch below matches.
        const int bit = item.value(QLatin1String("bit")).toInt();
        BatchRowBase *rowWidget = nullptr;
        if (m_instagramMode) {
            auto *ins = new BatchListInsItemWd(this);
            ins->setTitle(textAt(item, "title"));
            ins->setPublishedAt(textAt(item, "publishedAt"));
            ins->setDuration(textAt(item, "duration"));
            ins->setThumbnail(textAt(item, "thumbnail"));
            ins->setUrl(textAt(item, "url"));
            ins->setBit(bit);
            // Only parsed posts carry download_info; a photo post (bit 4) takes its images, bit 2
            // its videos, and any other bit leaves the media URL empty.
            if (item.value(QLatin1String("isParsed")).toBool()) {
                const QJsonObject info = item.value(QLatin1String("download_info")).toObject();
                if (bit == BatchListInsItemWd::kPhotoPost)
                    ins->setMediaUrls(info.value(QLatin1String("images")).toArray());
                else if (bit == 2)
                    ins->setMediaUrls(info.value(QLatin1String("videos")).toArray());
            }
            rowWidget = ins;
        } else {
            auto *plain = new BatchListItemWd(this);
            plain->setTitle(textAt(item, "title"));
            // For viewCount 1200 the text is "1200 views - " followed by publishedAt, with the
            // middle part translated.
            plain->setViews(textAt(item, "viewCount") + tr(" views - ") + textAt(item, "publishedAt"));
            plain->setDuration(textAt(item, "duration"));
            plain->setThumbnail(textAt(item, "thumbnail"));
            plain->setUrl(textAt(item, "url"));
            plain->setBit(bit);
            rowWidget = plain;
        }
        connect(rowWidget, &BatchRowBase::sBatchItemChecked, this, &BatchPage::onBatchItemChecked);
        // made counts up with the loop, so model row k gets the widget for element k.
        m_ui->batchListView->setIndexWidget(m_model->index(made, 0), rowWidget);
        ++made;
    }
    m_ui->batchListView->show();
    // A fresh load starts with nothing checked, for example (0/5) for five items.
    m_ui->batchMidFrame->setSelectedCount(0, made);
}

void BatchPage::onAllBtnToggled(bool bToggled)
{
    const int n = rowCount();
    for (int i = 0; i < n; ++i) {
        BatchRowBase *r = row(i);
        if (!r)
            continue;
        // The page's own changes do not come back to it.
        disconnect(r, &BatchRowBase::sBatchItemChecked, this, &BatchPage::onBatchItemChecked);
        r->setChecked(bToggled);
        connect(r, &BatchRowBase::sBatchItemChecked, this, &BatchPage::onBatchItemChecked);
    }
    // The count follows the button: all n rows or none.
    m_ui->batchMidFrame->setSelectedCount(bToggled ? n : 0, n);
}

void BatchPage::onBatchItemChecked(bool bToggled)
{
    const int n = rowCount();
    int checked = 0;
    for (int i = 0; i < n; ++i) {
        // Every row is read because the signal only tells which way one row moved.
        if (row(i) && row(i)->isChecked())
            ++checked;
    }
    // Select-all lights up only when this change was a check and every row is now checked; with 4
    // of 5 checked it stays off and the count reads (4/5).
    const bool all = bToggled && checked == n;
    m_ui->batchMidFrame->setAllChecked(all);
    m_ui->batchMidFrame->setSelectedCount(checked, n);
}

QJsonObject BatchPage::batchRequest(int type, const QString &quality, const QString &path) const
{
    QJsonArray entries;
    for (int i = 0; i < rowCount(); ++i) {
        BatchRowBase *r = row(i);
        if (!r || !r->isChecked())
            continue;
        BatchRequestEntry entry;
        // The header's type applies to ordinary rows; in Instagram mode each row's own bit
        // replaces it.
        int rowType = type;
        entry.url = r->url();
        if (m_instagramMode) {
            auto *ins = qobject_cast<BatchListInsItemWd *>(r);
            rowType = ins ? ins->bit() : 0;
            if (rowType == BatchListInsItemWd::kPhotoPost) {
                // A photo post is fetched from its media URL instead of the post link.
                entry.url = ins->mediaUrl();
                // A photo post that was never parsed has nothing to fetch.
                if (entry.url.isEmpty())
                    continue;
            }
        }
        entry.title = r->title();
        entry.typeWord = batchTypeWord(rowType);
        entry.ext = batchExtension(rowType);
        entry.quality = quality;
        // An empty path leaves the entry without a location change.
        entry.needChangeLocation = !path.isEmpty();
        entry.location = path;
        entry.duration = r->duration();
        entry.thumbnail = r->thumbnail();
        entries.append(batchRequestEntry(entry));
    }
    // The global scope is named explicitly because this member function has the same name.
    return ::batchRequest(entries);
}

void BatchPage::onDownload(int type, QString quality, QString path)
{
    const QJsonObject request = batchRequest(type, quality, path);
    // Nothing checked: nothing is queued and no ball flies.
    if (request.value(QLatin1String("url")).toArray().isEmpty()) {
        qCDebug(lcClassic) << "[Batch] no row checked";
        return;
    }
    DataManage::instance()->batchDownload(request, true);
}
