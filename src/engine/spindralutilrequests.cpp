// The request operations: Qt values into the byte strings the engine takes,
// the site's login cookies added, and the records the callbacks route by.
#include "engine/spindralutil.h"

#include "common/logging.h"
#include "engine/spindralutilexports.h"

#include <QDebug>
#include <QRegularExpression>
#include <QUrlQuery>

namespace {
const QString kQualityMarker = QStringLiteral("&tavrel_quality=");
const QString kSearchFlag = QString::fromLatin1(kQuillarSearchMark);
const QString kSearchFlagSpaced = QStringLiteral("&QuillarSearch = 1");
// The answer of a search the engine did not take: no HTTP status, no text.
constexpr int kRefusedHttpCode = 0;

// Output buffer of the two text exports.
QString bufferText(const QByteArray &buffer) { return QString::fromUtf8(buffer.constData()); }
} // namespace

// Cuts from the last occurrence of the marker, e.g. "a/v&tavrel_quality=720" gives "a/v". Because
// the test is "at > 0", a missing marker (-1) and a marker at index 0 both leave the url whole.
QString Spindralutil::urlWithoutQualityMarker(const QString &url)
{
    const int at = url.lastIndexOf(kQualityMarker);
    return at > 0 ? url.left(at) : url;
}

QString Spindralutil::rewriteShortLink(const QString &url)
{
    // "youtu.be/ID?t=5" names the page "www.youtube.com/watch?v=ID&t=5"; a
    // plain host swap would give a path the site does not serve.
    static const QRegularExpression shortLink(QStringLiteral(R"(^(https?://)(?:www\.)?youtu\.be/([A-Za-z0-9_-]+)(?:\?([^#]*))?(#.*)?$)"));
    const QRegularExpressionMatch m = shortLink.match(url.trimmed());
    if (!m.hasMatch())
        return url;
    QString result = m.captured(1) + QStringLiteral("www.youtube.com/watch?v=") + m.captured(2);
    if (!m.captured(3).isEmpty())
        result += QLatin1Char('&') + m.captured(3);
    return result + m.captured(4);
}

// One mutex guards every counter drawn through here. The pre-increment makes the first draw from a
// zeroed counter 1.
int Spindralutil::drawCounter(int *counter)
{
    QMutexLocker lock(&m_counterMutex);
    return ++*counter;
}

// Only quality -2 takes the shared-transfer path below; any other quality starts a new engine
// transfer on every call.
int Spindralutil::downloadFile(QString url, QString filePath, QString extra, bool option, int flags, int quality)
{
    if (!m_exports->downloadFile)
        return -1;
    const QString engineUrl = urlWithoutQualityMarker(url);
    // The engine reads the path from a buffer of 2160 bytes; a longer one
    // would be cut and written somewhere else, so it is refused.
    const QByteArray path = filePath.toLocal8Bit();
    // The ">=" keeps at least one zero byte after the path. With a buffer of N bytes, a path of
    // N-1 bytes is accepted and one of N bytes is refused.
    if (path.size() >= SPINDRAL_PATH_BUFFER) {
        qCWarning(lcEngine) << "[Engine] download refused, target path too long:" << path.size() << "bytes";
        return -1;
    }
    // The buffer is zero-filled and the path is copied over its front, so the engine always gets
    // the full buffer size with the path terminated inside it.
    QByteArray buffer(SPINDRAL_PATH_BUFFER, '\0');
    buffer.replace(0, path.size(), path);
    // These byte arrays are kept as locals so that their constData pointers stay valid for the
    // whole engine call.
    const QByteArray engineUrlBytes = engineUrl.toLocal8Bit();
    const QByteArray extraBytes = extra.toLocal8Bit();
    if (quality != -2) {
        const int id = m_exports->downloadFile(engineUrlBytes.constData(), buffer.constData(), option, flags, quality,
                                               extraBytes.constData());
        m_highSpeed.onStarted(id);
        return id;
    }

    // Rows that ask for the same picture share one transfer. Looked up,
    // started and recorded under one lock, so a second row cannot start a
    // second transfer meanwhile.
    QMutexLocker lock(&m_urlMutex);
    // The sharing key is the url as given, marker included, while the engine gets the stripped
    // url. So two qualities of one page never share a transfer.
    const int known = m_urlIds.value(url, 0);
    if (known >= 1)
        return known;
    const int id = m_exports->downloadFile(engineUrlBytes.constData(), buffer.constData(), option, flags, quality,
                                           extraBytes.constData());
    // A failed start (id below 1) is not recorded, so the next row asking for the same url tries
    // the engine again instead of reusing the failure.
    if (id >= 1) {
        m_urlIds.insert(url, id);
        m_idUrls.insert(id, url);
    }
    // The url lock is released before the high-speed bookkeeping runs, so that bookkeeping never
    // runs while other rows are blocked on m_urlMutex.
    lock.unlock();
    m_highSpeed.onStarted(id);
    return id;
}

// The transfer is marked ended before the engine pauses it. goonDownload does the mirror order: it
// resumes first, then marks the transfer started.
void Spindralutil::pauseDownload(int callbackId)
{
    m_highSpeed.onEnded(callbackId);
    if (m_exports->pauseDownload)
        m_exports->pauseDownload(callbackId);
}

void Spindralutil::goonDownload(int callbackId)
{
    if (m_exports->goonDownload)
        m_exports->goonDownload(callbackId);
    m_highSpeed.onStarted(callbackId);
}

void Spindralutil::cancelDownoad(int callbackId)
{
    // Cancel, unlike pause, also hands the id to forgetReusedTransfer. m_idUrls, filled in
    // downloadFile, is what maps an id back to its shared url.
    forgetReusedTransfer(callbackId);
    m_highSpeed.onEnded(callbackId);
    if (m_exports->cancelDownoad)
        m_exports->cancelDownoad(callbackId);
}

int Spindralutil::stopDownload(int callbackId)
{
    // This operation answers 0, not -1, when the export is missing.
    return m_exports->stopDownload ? m_exports->stopDownload(callbackId) : 0;
}

void Spindralutil::terminationAll()
{
    if (m_exports->terminationAll)
        m_exports->terminationAll();
}

void Spindralutil::setDownloadTask(int n)
{
    if (m_exports->setDownloadTask)
        m_exports->setDownloadTask(n);
}

void Spindralutil::setHightSpeedDownload(int callbackId, bool on)
{
    if (m_exports->setHightSpeedDownload)
        m_exports->setHightSpeedDownload(callbackId, on);
}

// The mode flag lives only in m_highSpeed on the bridge side. Per-transfer engine switching goes
// through setHightSpeedDownload, and these two calls do not touch each other.
void Spindralutil::setHighSpeedMode(bool on) { m_highSpeed.setOn(on); }

bool Spindralutil::isHighSpeedMode() const { return m_highSpeed.isOn(); }

int Spindralutil::startParse(const QString &url, const QString &cookies, int page, int downloadIdx)
{
    if (!m_exports->parseUtubedlUrl)
        return -1;
    // Recorded under the lock the result callback takes, so a result that
    // comes at once waits for its record.
    QMutexLocker lock(&m_parseMutex);
    // The toUtf8 temporaries live until the end of the full expression, so their pointers stay
    // valid during the engine call. A negative id leaves no record behind.
    const int id = m_exports->parseUtubedlUrl(url.toUtf8().constData(), cookies.toUtf8().constData());
    if (id < 0)
        return id;
    auto request = QSharedPointer<ParseRequest>::create();
    request->page = page;
    request->downloadIdx = downloadIdx;
    request->callbackId = id;
    request->url = url;
    // The record is keyed by the engine's id, which is the id the result callback routes by.
    m_parseRequests.insert(id, request);
    return id;
}

int Spindralutil::parseUtubedlUrl(QString url, int page, int downloadIdx)
{
    const QString rewritten = rewriteShortLink(url);
    // Cookies are chosen from the rewritten url, so a short link gets the cookies of the full
    // site.
    return startParse(rewritten, siteCookies(rewritten), page, downloadIdx);
}

int Spindralutil::parseUrl(int type, QString url, int quality, QString subtitleFormat, QString subtitleLanguage,
                           QString folder, bool flag, QString taskText)
{
    if (!m_exports->parseUrl)
        return -1;
    const QString rewritten = rewriteShortLink(url);
    const QString cookies = siteCookies(rewritten);
    // No ParseRequest is recorded on this path. The cookies travel as the seventh argument,
    // between folder and flag.
    return m_exports->parseUrl(type, rewritten.toUtf8().constData(), quality, subtitleFormat.toUtf8().constData(),
                               subtitleLanguage.toUtf8().constData(), folder.toUtf8().constData(),
                               cookies.toUtf8().constData(), flag, taskText.toUtf8().constData());
}

int Spindralutil::requestFromRemoteWwebServer(QString url)
{
    if (!m_exports->requestFromRemoteWwebServer)
        return -1;
    const QString cookies = siteCookies(url);
    // Unlike the parse and search paths, the url is passed on without the short-link rewrite.
    return m_exports->requestFromRemoteWwebServer(url.toUtf8().constData(), cookies.toUtf8().constData());
}

void Spindralutil::clearBatchParse()
{
    if (m_exports->clearBatchParse)
        m_exports->clearBatchParse();
}

int Spindralutil::startSearch(const QString &url, const QString &cookies, int searchIndxId, int datetime,
                              int searchSiteType)
{
    if (!m_exports->search)
        return -1;
    // Lock order is m_searchMutex, then m_searchIdMutex. clearSearchIds takes only the inner lock,
    // so it empties the id set without touching the request maps.
    QMutexLocker lock(&m_searchMutex);
    const int id = m_exports->search(url.toUtf8().constData(), cookies.toUtf8().constData());
    if (id < 0)
        return id;
    {
        QMutexLocker idLock(&m_searchIdMutex);
        m_searchIds.insert(id);
    }
    // operator[] inserts a null pointer for a new index id, which is replaced below. A known index
    // id reuses its record, so older engine ids in m_searchByEngineId see the new callbackId and
    // datetime too.
    QSharedPointer<SearchRequest> &request = m_searchByIndexId[searchIndxId];
    if (!request)
        request = QSharedPointer<SearchRequest>::create();
    request->searchIndxId = searchIndxId;
    request->datetime = datetime;
    request->callbackId = id;
    request->searchSiteType = searchSiteType;
    m_searchByEngineId.insert(id, request);
    return id;
}

int Spindralutil::search(QString url, int searchSiteType, bool newDatetime)
{
    qCDebug(lcEngine).noquote() << QStringLiteral("search url: %1").arg(url);
    // The index id and the datetime come from separate counters. With newDatetime false, the
    // datetime is 0.
    const int searchIndxId = drawCounter(&m_searchIndexCounter);
    const int datetime = newDatetime ? drawCounter(&m_datetimeCounter) : 0;
    const QString rewritten = rewriteShortLink(url);
    const QString cookies = siteCookies(rewritten);
    // This check only decides a debug line; the url and cookies go to the engine either way.
    if (!rewritten.endsWith(kSearchFlagSpaced) && !rewritten.endsWith(kSearchFlag)) {
        // Whether cookies go along, never what they are.
        qCDebug(lcEngine) << "[Search] Search without cookie!" << (cookies.isEmpty() ? "(no site cookies)" : "(site cookies attached)");
    }
    if (startSearch(rewritten, cookies, searchIndxId, datetime, searchSiteType) < 0) {
        // The caller waits for an answer under its id: it gets a failure,
        // after it has recorded the id.
        qCWarning(lcEngine) << "[Search] the engine refused search" << searchIndxId;
        // Queued, so the failure signal is delivered after search has returned its index id. It
        // carries code 0 and an empty text.
        QMetaObject::invokeMethod(
            this,
            [this, searchIndxId, datetime, searchSiteType] {
                emit sSearchResult(searchIndxId, datetime, searchSiteType, kRefusedHttpCode, QString());
            },
            Qt::QueuedConnection);
    }
    // The caller always gets the index id, never the engine's id, even when the engine refused the
    // search.
    return searchIndxId;
}

void Spindralutil::clearSearchIds()
{
    QMutexLocker lock(&m_searchIdMutex);
    m_searchIds.clear();
}

int Spindralutil::associate(QString keyword)
{
    return m_exports->associate ? m_exports->associate(keyword.toUtf8().constData()) : -1;
}

int Spindralutil::associateHistory() { return m_exports->associateHistory ? m_exports->associateHistory() : -1; }

void Spindralutil::saveAssociateHistory(QString keyword)
{
    if (m_exports->saveAssociateHistory)
        m_exports->saveAssociateHistory(keyword.toUtf8().constData());
}

void Spindralutil::eraseAssociateHistory(QString keyword)
{
    if (m_exports->eraseAssociateHistory)
        m_exports->eraseAssociateHistory(keyword.toUtf8().constData());
}

void Spindralutil::checkUpdateYoutbueDl(QString path)
{
    // File paths go to the engine in the local 8-bit encoding; urls, keywords and parse arguments
    // go in UTF-8.
    if (m_exports->checkUpdateYoutbueDl)
        m_exports->checkUpdateYoutbueDl(path.toLocal8Bit().constData());
}

void Spindralutil::unzipfile(QString path)
{
    if (m_exports->unzipfile)
        m_exports->unzipfile(path.toLocal8Bit().constData());
}

void Spindralutil::setProxyServer(QString proxy, QString credentials)
{
    if (m_exports->setProxyServer)
        m_exports->setProxyServer(proxy.toLocal8Bit().constData(), credentials.toLocal8Bit().constData());
}

bool Spindralutil::isSearchlistUrl(QString url)
{
    return m_exports->isSearchlistUrl && m_exports->isSearchlistUrl(url.toUtf8().constData());
}

bool Spindralutil::isSearchMixedUlr(QString url)
{
    return m_exports->isSearchMixedUlr && m_exports->isSearchMixedUlr(url.toUtf8().constData());
}

bool Spindralutil::isUrlInSupportedSites(QString url)
{
    return m_exports->isUrlInSupportedSites && m_exports->isUrlInSupportedSites(url.toUtf8().constData());
}

int Spindralutil::getMediaDuration(QString filePath)
{
    return m_exports->getMediaDuration ? m_exports->getMediaDuration(filePath.toLocal8Bit().constData()) : -1;
}

bool Spindralutil::setMediaMetadatas(QString filePath, QString metadata)
{
    // Empty metadata answers false without calling the engine. This export takes its path in
    // UTF-8, unlike the other path exports.
    if (metadata.isEmpty() || !m_exports->setMediaMetadatas)
        return false;
    return m_exports->setMediaMetadatas(filePath.toUtf8().constData(), metadata.toUtf8().constData());
}

int Spindralutil::convertSubtitleToLyrics(QString filePath)
{
    return m_exports->convertSubtitleToLyrics ? m_exports->convertSubtitleToLyrics(filePath.toLocal8Bit().constData()) : -1;
}

int Spindralutil::convertVideoToMp3(QString filePath, int first, int second)
{
    if (!m_exports->convertVideoToMp3)
        return -1;
    // The export's parameter order differs from this method's: second comes first, then the path,
    // then first.
    return m_exports->convertVideoToMp3(second, filePath.toLocal8Bit().constData(), first);
}

QString Spindralutil::rsaEncrypt(QString text)
{
    if (!m_exports->rsaEncrypt)
        return {};
    QByteArray buffer(SPINDRAL_RSA_BUFFER, '\0');
    m_exports->rsaEncrypt(text.toUtf8().constData(), buffer.data());
    // Forcing the last byte to zero bounds the read even if the engine filled the whole buffer,
    // since bufferText stops at the first zero byte.
    buffer[SPINDRAL_RSA_BUFFER - 1] = '\0';
    return bufferText(buffer);
}

QString Spindralutil::rsaDecrypt(QString text)
{
    if (!m_exports->rsaDecrypt)
        return {};
    QByteArray buffer(SPINDRAL_RSA_BUFFER, '\0');
    m_exports->rsaDecrypt(text.toUtf8().constData(), buffer.data());
    buffer[SPINDRAL_RSA_BUFFER - 1] = '\0';
    return bufferText(buffer);
}
