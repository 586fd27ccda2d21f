/*
 * Walks a paged playlist search one page at a time and hands each page's entries to the batch
 * downloader. The constructor sets up a placeholder library item and subscribes to the shared
 * search-result signal. loadPage sends a search and keeps its id; onSearchResult ignores answers
 * with any other id. A failure marks the placeholder failed, while a good page becomes a download
 * request (pageRequest) and then either loads next_page or finishes. stop disconnects and blocks
 * further loads, and onTryAgainLoadPage restarts from the current address as if it were a first
 * page.
 */
#include "data/playlistautoload.h"

#include "app/config.h"
#include "common/jsonparse.h"
#include "common/logging.h"
#include "data/datamanage.h"
#include "data/downloadkeys.h"
#include "engine/engineresult.h"
#include "engine/spindralutil.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {
const char kInstagramDomain[] = "instagram.com";
const char kTikTokDomain[] = "tiktok.com";
const char kPhotoPath[] = "/photo";
// The value of code.error in a successful response.
const char kSuccess[] = "0000";

// A missing key or a non-string value gives empty text.
QString textOf(const QJsonObject &object, const char *key) { return object.value(QLatin1String(key)).toString(); }

// The site's icon beside the scheme and host of an address.
QString faviconOf(const QString &url)
{
    const int slash = url.indexOf(QLatin1Char('/'), 9);
    return slash < 0 ? QString() : url.left(slash) + QStringLiteral("/favicon.ico");
}
} // namespace

PlaylistAutoLoad::PlaylistAutoLoad(const QString &url, bool showBall, QPoint startPoint, LibraryItemPtr item,
                                   QObject *parent)
    : QObject(parent), m_url(url), m_showBall(showBall)
{
    DataManage *manager = DataManage::instance();
    // With no item passed in, a new placeholder is made; a passed item is reused, reset to waiting
    // and announced.
    if (!item) {
        // Made at once: the first page may answer before any timer would fire.
        m_item = manager->insertPlaylistLoadItem(url, showBall, startPoint);
    } else {
        m_item = item;
        m_item->setProgressState(PROGRESS_STATE_WAITING);
        emit manager->sUpdateLibraryItem(m_item);
    }
    // Every loader hears every search result through this one signal, so onSearchResult filters by
    // m_searchId.
    connect(Spindralutil::instance(), &Spindralutil::sSearchResult, this, &PlaylistAutoLoad::onSearchResult);
}

void PlaylistAutoLoad::loadPage()
{
    // After stop, no further search is ever sent.
    if (m_stopped)
        return;
    m_running = true;
    const bool marked = m_url.contains(QLatin1String(kInstagramDomain))
        || (m_url.contains(QLatin1String(kTikTokDomain)) && m_url.contains(QLatin1String(kPhotoPath)));
    // Once: a second try of the same page must not mark it twice.
    if (marked && !m_url.endsWith(QLatin1String(kQuillarSearchMark)))
        m_url += QLatin1String(kQuillarSearchMark);
    // Keeping the id makes answers to any earlier search of this loader fall through the guard in
    // onSearchResult.
    m_searchId = Spindralutil::instance()->search(m_url, kSearchSiteType, true);
}

void PlaylistAutoLoad::stop()
{
    // Clearing m_running drops an answer still on its way; m_stopped keeps loadPage a no-op from
    // now on.
    m_running = false;
    m_stopped = true;
    disconnect(Spindralutil::instance(), &Spindralutil::sSearchResult, this, &PlaylistAutoLoad::onSearchResult);
}

void PlaylistAutoLoad::onTryAgainLoadPage()
{
    // Restores first-page handling, so a failure ends the load at once instead of re-inserting the
    // placeholder. The search starts from m_url as it stands, which after earlier pages is the
    // last next_page address.
    m_firstPage = true;
    m_searchId = 0;
    loadPage();
}

void PlaylistAutoLoad::failItem(int status)
{
    // The status is stored before the state changes, so views refreshed by the signal see both.
    m_item->setStatusCode(status);
    m_item->setProgressState(PROGRESS_STATE_FAILED);
    emit DataManage::instance()->sUpdateLibraryItem(m_item);
}

void PlaylistAutoLoad::failLaterPage(int status)
{
    qCWarning(lcData) << "[PlaylistAutoLoad] a later page failed:" << m_url << status;
    // The pages so far are downloading, but the earlier pages took the
    // placeholder out of the lists: it comes back, failed, so the user sees
    // that the list is not complete.
    m_item->sourceUrl = m_url;
    emit DataManage::instance()->sInsertLibraryItem(m_item);
    failItem(status);
    finishLoading();
}

void PlaylistAutoLoad::finishLoading()
{
    // Clearing m_running makes any later answer fall through the guard in onSearchResult.
    m_running = false;
    emit sLoadPageFinish(m_uuid);
}

void PlaylistAutoLoad::onSearchResult(int searchIndxId, int datetime, int searchSiteType, int httpcode,
                                      QString response)
{
    Q_UNUSED(datetime)
    Q_UNUSED(searchSiteType)
    if (searchIndxId != m_searchId || !m_running || !m_item)
        return;
    QJsonObject root;
    parseJsonObject(response, root);
    const QJsonObject codeObject = root.value(QStringLiteral("code")).toObject();
    const QString code = textOf(codeObject, "error");
    // Success needs both HTTP 200 and the success code text; either alone counts as a failure.
    const bool ok = httpcode == 200 && code == QLatin1String(kSuccess);

    if (!ok && m_firstPage) {
        // For a login code, the item keeps the redirect and source addresses from the answer and
        // its reparse id becomes -1. The status comes from code.toInt(), which is 0 for text that
        // is not a number.
        if (engineresult::isLoginCode(code)) {
            m_item->redirectUrl = textOf(codeObject, "redirect_url");
            m_item->sourceUrl = textOf(codeObject, "source_url");
            m_item->setReparseId(-1);
        }
        failItem(code.toInt());
        finishLoading();
        return;
    }
    const QJsonObject data = root.value(QStringLiteral("data")).toObject();
    const QJsonArray items = data.value(QStringLiteral("items")).toArray();
    if (!ok) {
        // The code wins when it is a positive number, then any HTTP status other than 200, then
        // kNoItemsStatus. For example, code "12" gives 12; no code with HTTP 500 gives 500; no
        // code with HTTP 200 gives kNoItemsStatus.
        const int status = code.toInt() > 0 ? code.toInt() : (httpcode > 0 && httpcode != 200 ? httpcode : kNoItemsStatus);
        failLaterPage(status);
        return;
    }
    if (items.isEmpty()) {
        if (m_firstPage) {
            failItem(kNoItemsStatus);
            finishLoading();
        } else {
            // The engine announced this page and it came back empty.
            failLaterPage(kNoItemsStatus);
        }
        return;
    }
    // From here on, any failure goes through failLaterPage.
    m_firstPage = false;
    const QString type = textOf(data, "type");
    const QString title = data.value(QStringLiteral("header")).toObject().value(QStringLiteral("title")).toString();
    // A page that omits its type or title keeps the values from an earlier page.
    if (!type.isEmpty())
        m_type = type;
    if (!title.isEmpty())
        m_playlistTitle = title;
    // Set before loadPage reads it; a missing next_page gives empty text.
    m_url = textOf(data, "next_page");
    // m_running is still true here, so the page is queued even when this is the last page.
    downloadPageItems(items, m_playlistTitle, m_type);
    if (data.value(QStringLiteral("is_next_page")).toBool())
        loadPage();
    else
        finishLoading();
    // Runs after each good page, so the placeholder leaves the lists; failLaterPage brings it back
    // if a later page fails.
    DataManage::instance()->removeVirtualLibraryItem(m_item);
}

// An empty or MP3 format accepts 320, 192 or 128 and falls back to "320k"; for example "192" gives
// "192k" and "256" gives "320k". MP4 accepts the listed heights, so "1080" gives "1080p", and
// anything else gives "8640p". Any other format gives empty text.
QString PlaylistAutoLoad::requestQuality(const QString &format, const QString &quality)
{
    const QString f = format.toUpper();
    const int q = quality.toInt();
    if (f == QLatin1String("MP3") || f.isEmpty()) {
        if (q == 320 || q == 192 || q == 128)
            return QString::number(q) + QLatin1Char('k');
        return QStringLiteral("320k");
    }
    if (f == QLatin1String("MP4")) {
        for (int height : {8640, 4320, 2160, 1440, 1080, 720, 480, 360, 240}) {
            if (q == height)
                return QString::number(q) + QLatin1Char('p');
        }
        return QStringLiteral("8640p");
    }
    return QString();
}

QJsonObject PlaylistAutoLoad::pageRequest(const QJsonArray &items, const QString &playlistTitle,
                                          const QString &searchType) const
{
    Config *config = Config::instance();
    const int videoKind = DownloadKeys::kBitVideo | DownloadKeys::kBitAudio;
    // An "mp4" loader format means video plus audio; any other value means audio only.
    const int defaultKind = m_format.toLower() == QLatin1String("mp4") ? videoKind : DownloadKeys::kBitAudio;
    const QString quality = requestQuality(config->pasteUrlFormat(), config->pasteUrlQuality());
    const QString language = config->pasteUrlLang();
    const bool skipDownloaded = config->isSkipDownloadedNew();
    QJsonArray entries;
    for (const QJsonValue &value : items) {
        const QJsonObject element = value.toObject();
        QString url = textOf(element, "url");
        const bool parsed = element.value(QStringLiteral("isParsed")).toBool();
        QJsonObject entry{{QStringLiteral("checkedTitle"), textOf(element, "title").simplified()},
                          {QStringLiteral("checkedUrl"), url},
                          {QStringLiteral("isParse"), parsed},
                          {QStringLiteral("subtitleLanguage"), language}};
        // Each element from the loader's own kind: one parsed element must
        // not turn the plain ones after it into its kind.
        int kind = defaultKind;
        if (parsed) {
            // A parsed element takes its kind from its "bit" value and is flagged isInstagram.
            kind = element.value(QStringLiteral("bit")).toInt();
            entry.insert(QStringLiteral("isInstagram"), true);
            if (kind == DownloadKeys::kBitImage) {
                const QJsonArray images =
                    element.value(QStringLiteral("download_info")).toObject().value(QStringLiteral("images")).toArray();
                // An image element with no images is dropped from the request.
                if (images.isEmpty())
                    continue;
                // The first image's address replaces the page address, so the favicon and the
                // repeat check below also use it.
                url = images.first().toObject().value(QStringLiteral("url")).toString();
                entry.insert(QStringLiteral("downloadUrl"), url);
            }
        }
        // A kind that matches none of the branches gets no checkedType and keeps the "mp3"
        // extension.
        QString ext = QStringLiteral("mp3");
        if (kind == DownloadKeys::kBitAudio) {
            entry.insert(QStringLiteral("checkedType"), QStringLiteral("music"));
        } else if (kind == DownloadKeys::kBitVideo || kind == videoKind) {
            entry.insert(QStringLiteral("checkedType"), QStringLiteral("video"));
            ext = QStringLiteral("mp4");
        } else if (kind == DownloadKeys::kBitImage) {
            entry.insert(QStringLiteral("checkedType"), QStringLiteral("image"));
            ext = QStringLiteral("jpg");
        }
        entry.insert(QStringLiteral("needChangeLocation"), false);
        entry.insert(QStringLiteral("checkedLocation"), QString());
        entry.insert(QStringLiteral("checkedNeedSubtitles"), false);
        entry.insert(QStringLiteral("checkedExt"), ext);
        entry.insert(QStringLiteral("checkedQuality"), quality);
        entry.insert(QStringLiteral("checkedFavicon"), faviconOf(url));
        entry.insert(QStringLiteral("checkedDuration"), textOf(element, "duration"));
        entry.insert(QStringLiteral("checkedThumbnail"), textOf(element, "thumbnail"));
        entry.insert(QStringLiteral("duration"), textOf(element, "duration"));
        entry.insert(QStringLiteral("playlistTitle"), playlistTitle);
        entry.insert(QStringLiteral("searchType"), searchType);
        // Checked last, with the final address and extension, so a skipped element still costs the
        // entry built above.
        if (skipDownloaded && DataManage::instance()->isRepeatDownload(url, ext))
            continue;
        entries.append(entry);
    }
    QJsonObject request{{QStringLiteral("url"), entries}, {QStringLiteral("paste_url_dl"), QStringLiteral("yes")}};
    // allPause is added only when m_allPause is set; otherwise the key is absent.
    if (m_allPause)
        request.insert(QStringLiteral("allPause"), QStringLiteral("yes"));
    return request;
}

void PlaylistAutoLoad::downloadPageItems(const QJsonArray &items, const QString &playlistTitle,
                                         const QString &searchType)
{
    qCDebug(lcData).noquote() << "[PlaylistAutoLoad] page items" << QJsonDocument(items).toJson(QJsonDocument::Compact);
    // The request is built even when the loader has stopped in the meantime.
    const QJsonObject request = pageRequest(items, playlistTitle, searchType);
    // Only a loader still running queues downloads, so a page answered after stop queues nothing.
    if (m_running)
        DataManage::instance()->batchDownload(request, false);
}
