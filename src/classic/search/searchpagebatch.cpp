// Batch download from the checked results of a page.
#include "classic/search/searchpage.h"

#include "app/config.h"
#include "classic/library/downloadbaselistwidget.h"
#include "classic/search/searchpageform.h"
#include "classic/search/searchphotosaver.h"
#include "classic/search/searchresultlist.h"
#include "classic/searchheader/batchtitlewd.h"
#include "classic/searchrows/listitemprivatedata.h"
#include "classic/searchrows/searchinslistitemwd.h"
#include "common/fileutils.h"
#include "common/logging.h"
#include "data/datamanage.h"
#include "engine/storagepath.h"
#include "widgets/autoclosefailedbox.h"
#include "widgets/autoclosemessagebox.h"

#include <QFileDialog>
#include <QJsonArray>

namespace {
const char kUrlList[] = "url";
const char kCheckedTitle[] = "checkedTitle";
const char kCheckedUrl[] = "checkedUrl";
const char kIsInstagram[] = "isInstagram";
const char kPlaylistTitle[] = "playlistTitle";
const char kSearchType[] = "searchType";
const char kDownloadUrl[] = "downloadUrl";
const char kCheckedType[] = "checkedType";
const char kNeedChangeLocation[] = "needChangeLocation";
const char kCheckedLocation[] = "checkedLocation";
const char kCheckedNeedSubtitles[] = "checkedNeedSubtitles";
const char kCheckedExt[] = "checkedExt";
const char kCheckedQuality[] = "checkedQuality";
const char kCheckedFavicon[] = "checkedFavicon";
const char kCheckedDuration[] = "checkedDuration";
const char kCheckedThumbnail[] = "checkedThumbnail";
const char kDuration[] = "duration";
constexpr int kPhotoKind = 4;
constexpr int kSchemeSkip = 9;

// "checkedType" and "checkedExt" of a media kind; false for a kind that
// names neither.
bool kindOf(int kind, QString *type, QString *ext)
{
    switch (kind) {
    case 1:
        *type = QStringLiteral("music");
        *ext = QStringLiteral("mp3");
        return true;
    case 2:
    case 3:
        *type = QStringLiteral("video");
        *ext = QStringLiteral("mp4");
        return true;
    case kPhotoKind:
        *type = QStringLiteral("image");
        *ext = QStringLiteral("jpg");
        return true;
    default:
        return false;
    }
}

// Scheme and host of the page with "/favicon.ico"; empty without a path.
QString faviconOf(const QString &pageUrl)
{
    const int slash = pageUrl.indexOf(QLatin1Char('/'), kSchemeSkip);
    return slash < 0 ? QString() : pageUrl.left(slash) + QStringLiteral("/favicon.ico");
}

// The media fields of an entry; a kind that names none takes the header's.
void setKind(QJsonObject &entry, int kind, int headerKind)
{
    QString type;
    QString ext;
    if (!kindOf(kind, &type, &ext))
        kindOf(headerKind, &type, &ext);
    if (!type.isEmpty())
        entry.insert(QLatin1String(kCheckedType), type);
    entry.insert(QLatin1String(kCheckedExt), ext);
}
}

void SearchPage::onBatchDownload(int type, QString quality, QString path)
{
    if (!m_currentList)
        return;
    const bool photoLayout = m_siteType == SiteInstagram || m_photoLayout;
    const QMap<int, ListItemPrivateData *> items = m_currentList->itemDataSnapshot();
    const bool skipDownloaded = Config::instance()->isSkipDownloadedNew();
    QJsonArray entries;
    bool anyChecked = false;
    for (ListItemPrivateData *data : items) {
        anyChecked = anyChecked || data->isChecked();
        if (skipDownloaded && data->isRepeatDownload()) {
            qCDebug(lcClassic) << "onBatchDownload"
                               << "@skip download title: " << data->title() << ",url:" << data->url();
            continue;
        }
        if (!data->isChecked())
            continue;
        QJsonObject entry{{QLatin1String(kCheckedTitle), data->title()},
                          {QLatin1String(kCheckedUrl), data->url()},
                          {QLatin1String(kIsInstagram), photoLayout},
                          {QLatin1String(kPlaylistTitle), data->playlistTitle()},
                          {QLatin1String(kSearchType), data->searchType()},
                          {QLatin1String(kNeedChangeLocation), !path.isEmpty()},
                          {QLatin1String(kCheckedLocation), path},
                          {QLatin1String(kCheckedNeedSubtitles), false},
                          {QLatin1String(kCheckedQuality), quality},
                          {QLatin1String(kCheckedFavicon), faviconOf(data->url())},
                          {QLatin1String(kCheckedDuration), data->duration()},
                          {QLatin1String(kCheckedThumbnail), data->thumbnail()},
                          {QLatin1String(kDuration), data->duration()}};
        if (photoLayout)
            entry.insert(QLatin1String(kDownloadUrl), data->downloadUrl());
        setKind(entry, photoLayout ? data->bit() : type, type);
        entries.append(entry);
    }
    if (!entries.isEmpty()) {
        DataManage::instance()->batchDownload(QJsonObject{{QLatin1String(kUrlList), entries}}, true);
        return;
    }
    if (anyChecked)
        showToast(tr("Files are already downloaded."), false);
    else
        showToast(tr("Select to download."), true);
}

void SearchPage::onBatchTitleDownloadBtnClicked()
{
    if (!m_currentListWidget)
        return;
    const QString folder = StoragePath::instance()->globalLocation(false);
    const int headerKind = m_form->batchTitleWd->currentFormat() == QLatin1String("mp3") ? 1 : 3;
    QJsonArray entries;
    QList<SearchPhotoSaver::Photo> photos;
    for (int i = 0; i < m_currentListWidget->count(); ++i) {
        auto *row = qobject_cast<SearchInsListItemWd *>(m_currentListWidget->itemWidget(m_currentListWidget->item(i)));
        if (!row || !row->isBatchChecked())
            continue;
        if (row->bit() == kPhotoKind) {
            photos.append({row->downloadUrl(), row->photoFileName(), row->title(), row->url()});
            continue;
        }
        QJsonObject entry{{QLatin1String(kCheckedTitle), row->title()},
                          {QLatin1String(kCheckedUrl), row->url()},
                          {QLatin1String(kIsInstagram), true},
                          {QLatin1String(kDownloadUrl), row->downloadUrl()},
                          {QLatin1String(kNeedChangeLocation), !folder.isEmpty()},
                          {QLatin1String(kCheckedLocation), folder},
                          {QLatin1String(kCheckedNeedSubtitles), false},
                          {QLatin1String(kCheckedQuality), row->quality()},
                          {QLatin1String(kCheckedFavicon), faviconOf(row->url())},
                          {QLatin1String(kCheckedDuration), row->duration()},
                          {QLatin1String(kCheckedThumbnail), row->thumbnail()}};
        setKind(entry, row->bit(), headerKind);
        entries.append(entry);
    }
    if (entries.isEmpty() && photos.isEmpty()) {
        m_form->batchTitleWd->notifyNothingSelected();
        return;
    }
    if (!photos.isEmpty()) {
        QString target = StoragePath::instance()->photoLocation();
        if (target.isEmpty() || !dirExists(target)) {
            const QString chosen = QFileDialog::getExistingDirectory(
                this, tr("Change saved Folder"), folder + QStringLiteral("/image"), QFileDialog::ShowDirsOnly);
            target = chosen.isEmpty() ? QString() : chosen + QLatin1Char('/');
        }
        if (!target.isEmpty()) {
            StoragePath::instance()->setPhotoLocation(target);
            m_photoSaver->save(target, photos);
        }
    }
    // An empty request would only wake the download manager for nothing.
    if (!entries.isEmpty())
        DataManage::instance()->batchDownload(QJsonObject{{QLatin1String(kUrlList), entries}}, true);
}

void SearchPage::showToast(const QString &message, bool failure)
{
    const QRect area(mapToGlobal(QPoint(0, 0)), size());
    if (failure)
        AutoCloseFailedBox::showTip(message, area, this, true);
    else
        AutoCloseMessageBox::showTip(message, area, this, 0, 0, false, true);
}
