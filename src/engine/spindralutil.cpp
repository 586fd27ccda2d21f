/*
 * Bridges the program to the engine shared library. loadLibrary loads it from the program folder,
 * resolves its exports into SpindralExports and registers free functions as its C callbacks. Each
 * callback forwards to the single instance, either emitting a signal at once or going through a
 * relay method. A relay method first updates a routing table (reused transfers, pending parses,
 * pending searches, high-speed downloads) and then emits. Callbacks run on engine threads, so the
 * tables here are read and changed under their own mutexes, and signals leave from those threads.
 * Login cookies come from the cookie manager through a source function, and a login that completes
 * later replays the operation through onToSpindralOpearate.
 */
#include "engine/spindralutil.h"

#include "common/logging.h"
#include "common/siteurls.h"
#include "engine/spindralutilexports.h"
#include "web/cefcookiesmanage.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QThread>

namespace {
// The engine sits in the program folder; it is never looked up anywhere
// else, so a library planted in the working folder is not loaded.
const QString kLibraryName = QStringLiteral("libspindralutil.so");

// A null pointer gives an empty QString; otherwise the bytes are read as UTF-8 up to the
// terminating zero.
QString fromEngine(const char *text) { return text ? QString::fromUtf8(text) : QString(); }

// The callbacks have plain C signatures so they can be handed to the engine's setters. Each one
// reaches the bridge through instance(), which is never deleted.
void onDownloading(int id, int threadIdx, long long total, long long block, long long done, int speed)
{
    Spindralutil::instance()->relayDownloading(id, threadIdx, total, block, done, speed);
}
void onBegin(int id, int code, long long total) { Spindralutil::instance()->relayBegin(id, code, total); }
void onDone(int id, int threadIdx) { Spindralutil::instance()->relayDone(id, threadIdx); }
void onOperateState(int id, int code) { Spindralutil::instance()->relayOperateState(id, code); }
void onParse(int id, int httpCode, const char *text)
{
    Spindralutil::instance()->relayParseResult(id, httpCode, fromEngine(text));
}
// Unlike parse and search answers, remote-server answers pass through no routing table and are
// emitted with the engine's own id.
void onRemote(int id, int httpCode, const char *text)
{
    emit Spindralutil::instance()->sRequestFromRemoteWwebServer(id, httpCode, fromEngine(text));
}
void onSearch(int id, int httpCode, const char *text)
{
    Spindralutil::instance()->relaySearchResult(id, httpCode, fromEngine(text));
}
void onAssociate(int id, const char *text)
{
    qCDebug(lcEngine) << "[Engine] associate" << fromEngine(text);
    emit Spindralutil::instance()->sAssociate(id, fromEngine(text));
}
void onHistory(int id, const char *text)
{
    qCDebug(lcEngine) << "[Engine] associate history" << fromEngine(text);
    emit Spindralutil::instance()->sAssociateHistory(id, fromEngine(text));
}
void onPerform(int id, int httpCode, const char *text)
{
    emit Spindralutil::instance()->sPerformRemoteUrl(id, httpCode, fromEngine(text));
}
void onConvertProgress(int id, int fileType, int progress)
{
    emit Spindralutil::instance()->sConvertProgress(id, fileType, progress);
}
void onLyrics(int id, const char *path)
{
    emit Spindralutil::instance()->sConvertSubtitleToLyric(id, fromEngine(path));
}
void onMp3(int id, const char *path) { emit Spindralutil::instance()->sConvertVideoToMp3(id, fromEngine(path)); }
// The constructor connects this signal to the cookie manager's onSitesLoginUrlInfo.
void onLoginInfo(const char *json) { emit Spindralutil::instance()->sSitesLoginUrlInfo(fromEngine(json)); }

// The address tests of the utilities ask the engine which pasted addresses
// are search pages.
bool engineIsMixed(const QString &url) { return Spindralutil::instance()->isSearchMixedUlr(url); }
// These are handed to setSearchUrlTests only after a successful load, so they always find a loaded
// library behind the bridge.
bool engineIsList(const QString &url) { return Spindralutil::instance()->isSearchlistUrl(url); }

// Runs when the application object goes, however the process ends: engine
// threads still at work would otherwise call into Qt and into static
// objects while exit tears them down.
void endEngineWithApplication() { Spindralutil::instance()->terminationAll(); }

// A missing export leaves slot null and is logged. isLoginCookiesTagMatched and
// onToSpindralOpearate test their slot before calling it.
template <typename Fn>
void resolve(QLibrary &library, Fn &slot, const char *name)
{
    slot = reinterpret_cast<Fn>(library.resolve(name));
    if (!slot)
        qCWarning(lcEngine) << "[Engine] export missing:" << name;
}

// The setter's type is derived from the callback's own pointer type, so the export must take
// exactly that signature. If a setter is missing, the engine never reports that kind of event.
template <typename Callback>
void registerCallback(QLibrary &library, const char *name, Callback callback)
{
    using Setter = void (*)(Callback);
    if (auto setter = reinterpret_cast<Setter>(library.resolve(name)))
        setter(callback);
    else
        qCWarning(lcEngine) << "[Engine] export missing:" << name;
}
} // namespace

// Called on the shared object before it leaves the table, so any other holder of the same pointer
// sees a cleared request.
void ParseRequest::reset()
{
    page = -1;
    downloadIdx = -1;
    callbackId = -1;
    url.clear();
}

void SearchRequest::reset()
{
    searchIndxId = -1;
    datetime = -1;
    searchSiteType = -1;
}

// A function-local static is built once, thread-safely, by whichever thread calls first.
Spindralutil *Spindralutil::instance()
{
    // Never deleted: engine threads may call back until the process ends.
    static Spindralutil *bridge = new Spindralutil;
    return bridge;
}

// The high-speed registry is given a way to switch one download's flag through
// setHightSpeedDownload.
Spindralutil::Spindralutil()
    : m_highSpeed([this](int callbackId, bool on) { setHightSpeedDownload(callbackId, on); })
    , m_exports(new SpindralExports)
{
    // The network manager of performRemoteUrl lives with the bridge on the
    // GUI thread, whichever thread asked first.
    if (QCoreApplication::instance() && QThread::currentThread() != QCoreApplication::instance()->thread())
        moveToThread(QCoreApplication::instance()->thread());
    // Runs after the move to the GUI thread, so the QLibrary parented to the bridge lives on that
    // thread. If loading fails, the cookie hookup below still happens, and isLoaded reports false.
    loadLibrary();

    // Requests carry a site's login cookies; a login that arrives later has
    // the failed operation repeated here.
    CefCookiesManage *cookies = CefCookiesManage::instance();
    // siteCookies copies this function out under m_cookieMutex and calls it after the lock is
    // released, so the cookie manager does its work without holding that mutex.
    setSiteCookieSource([cookies](const QString &url) {
        QString text;
        cookies->getSiteLoginCookies(url, text);
        return text;
    });
    // A login that arrives later asks for a repeat here; op and param decide what is replayed.
    connect(cookies, &CefCookiesManage::toSpindralOpearate, this, &Spindralutil::onToSpindralOpearate);
    connect(this, &Spindralutil::sSitesLoginUrlInfo, cookies, &CefCookiesManage::onSitesLoginUrlInfo);
}

// Clears every resolved pointer, so a slot test made after destruction sees null.
Spindralutil::~Spindralutil()
{
    *m_exports = SpindralExports();
}

void Spindralutil::loadLibrary()
{
    // The absolute path ties the load to the program folder. On failure, no export or callback is
    // set up and m_library stays null.
    auto *library = new QLibrary(QCoreApplication::applicationDirPath() + QLatin1Char('/') + kLibraryName, this);
    if (!library->load()) {
        qCWarning(lcEngine) << "[Engine] cannot load the engine library:" << library->errorString();
        delete library;
        return;
    }
    // m_library is set only after a successful load, so isLoaded means the library is present,
    // even when some exports are missing.
    m_library = library;
    SpindralExports &x = *m_exports;
    resolve(*library, x.downloadFile, "downloadFile");
    resolve(*library, x.pauseDownload, "pauseDownload");
    resolve(*library, x.goonDownload, "goonDownload");
    resolve(*library, x.cancelDownoad, "cancelDownoad");
    resolve(*library, x.stopDownload, "stopDownload");
    resolve(*library, x.terminationAll, "terminationAll");
    resolve(*library, x.unzipfile, "unzipfile");
    resolve(*library, x.checkUpdateYoutbueDl, "checkUpdateYoutbueDl");
    resolve(*library, x.parseUtubedlUrl, "parseUtubedlUrl");
    resolve(*library, x.requestFromRemoteWwebServer, "requestFromRemoteWwebServer");
    resolve(*library, x.setProxyServer, "setProxyServer");
    resolve(*library, x.search, "search");
    resolve(*library, x.associate, "associate");
    resolve(*library, x.associateHistory, "associateHistory");
    resolve(*library, x.saveAssociateHistory, "saveAssociateHistory");
    resolve(*library, x.eraseAssociateHistory, "eraseAssociateHistory");
    resolve(*library, x.setDownloadTask, "setDownloadTask");
    resolve(*library, x.parseUrl, "parseUrl");
    resolve(*library, x.rsaEncrypt, "rsaEncrypt");
    resolve(*library, x.rsaDecrypt, "rsaDecrypt");
    resolve(*library, x.performRemoteUrl, "performRemoteUrl");
    resolve(*library, x.getMediaDuration, "getMediaDuration");
    resolve(*library, x.isSearchlistUrl, "isSearchlistUrl");
    resolve(*library, x.isSearchMixedUlr, "isSearchMixedUlr");
    resolve(*library, x.isUrlInSupportedSites, "isUrlInSupportedSites");
    resolve(*library, x.convertSubtitleToLyrics, "convertSubtitleToLyrics");
    resolve(*library, x.convertVideoToMp3, "convertVideoToMp3");
    // Resolved without resolve(), so a missing export is not logged; the method then returns
    // false.
    x.isLoginCookiesTagMatched = reinterpret_cast<decltype(x.isLoginCookiesTagMatched)>(library->resolve("isLoginCookiesTagMatched"));
    resolve(*library, x.setMediaMetadatas, "setMediaMetadatas");

    // Callbacks are registered after the exports, so the table of call pointers is complete before
    // the engine can report anything.
    registerCallback(*library, "setDownloadingCallback", &onDownloading);
    registerCallback(*library, "setDownloadBeginCallback", &onBegin);
    registerCallback(*library, "setDownloadDoneCallback", &onDone);
    registerCallback(*library, "setDownloadOperateStateCallback", &onOperateState);
    registerCallback(*library, "setParseUtubedlUrlCallback", &onParse);
    registerCallback(*library, "setRequestFromRemoteWwebServerCallback", &onRemote);
    registerCallback(*library, "setSearchResultCallback", &onSearch);
    registerCallback(*library, "setAssociateCallback", &onAssociate);
    registerCallback(*library, "setAssociateHistoryCallback", &onHistory);
    registerCallback(*library, "setPerformRemoteUrlCallback", &onPerform);
    registerCallback(*library, "setConvertProgressCallback", &onConvertProgress);
    registerCallback(*library, "setConvertSubtitleToLyricsCallback", &onLyrics);
    registerCallback(*library, "setConvertVideoToMp3Callback", &onMp3);
    registerCallback(*library, "setSitesLoginUrlInfoCallback", &onLoginInfo);
    resolve(*library, x.clearBatchParse, "clearBatchParse");
    resolve(*library, x.setHightSpeedDownload, "setHightSpeedDownload");
    setSearchUrlTests(&engineIsMixed, &engineIsList);
    // The post routine runs when the application object is destroyed. It is registered only after
    // a successful load, so terminationAll is not called for an absent library.
    qAddPostRoutine(endEngineWithApplication);
}

bool Spindralutil::isLoaded() const { return m_library != nullptr; }

void Spindralutil::setSiteCookieSource(SiteCookieSource source)
{
    QMutexLocker lock(&m_cookieMutex);
    m_cookieSource = std::move(source);
}

QString Spindralutil::siteCookies(const QString &url)
{
    SiteCookieSource source;
    {
        QMutexLocker lock(&m_cookieMutex);
        source = m_cookieSource;
    }
    // An empty std::function gives empty cookie text.
    return source ? source(url) : QString();
}

bool Spindralutil::isLoginCookiesTagMatched(QString domain, QString cookieName)
{
    if (!m_exports->isLoginCookiesTagMatched)
        return false;
    // The temporary byte arrays live until the full expression ends, so both pointers stay valid
    // through the call.
    return m_exports->isLoginCookiesTagMatched(domain.toLocal8Bit().constData(), cookieName.toLocal8Bit().constData());
}

QString Spindralutil::cachedFormatUrls(QString pageUrl, int kind, int formatNumber)
{
    return m_cache.lookup(pageUrl, kind, formatNumber);
}

// For example, threadIdx 3 gives 8, threadIdx 33 wraps to bit 1 and gives 2, and 0 or a negative
// index gives 0.
int Spindralutil::threadBitsOf(int threadIdx) { return threadIdx > 0 ? (1 << (threadIdx % 32)) : 0; }

// For example, 10206 gives live and 206, while 200 gives not live and 200. Exactly 10000 is not
// above the bound, so it stays not live with code 10000.
void Spindralutil::splitBeginCode(int code, int *httpCode, bool *isHttpLive)
{
    *isHttpLive = code > 10000;
    *httpCode = *isHttpLive ? code % 10000 : code;
}

void Spindralutil::relayDownloading(int callbackId, int threadIdx, qint64 total, qint64 block, qint64 done, int speed)
{
    // The registry hears of every progress report before the signal goes out.
    m_highSpeed.onProgress(callbackId);
    emit sDownloading(callbackId, threadBitsOf(threadIdx), threadIdx, total, block, done, speed);
}

void Spindralutil::relayBegin(int callbackId, int code, qint64 total)
{
    int httpCode = 0;
    bool live = false;
    splitBeginCode(code, &httpCode, &live);
    // Only 200 and 206 keep the download in the high-speed registry. Any other status, including
    // other 2xx codes, ends it there, while the signal still carries that status.
    if (httpCode != 200 && httpCode != 206)
        m_highSpeed.onEnded(callbackId);
    emit sDownloadBegin(callbackId, httpCode, total, live);
}

void Spindralutil::relayDone(int callbackId, int threadIdx)
{
    // -1 marks the end of the whole task. Per-connection reports leave the tables alone and are
    // only re-emitted.
    if (threadIdx == -1) {
        forgetReusedTransfer(callbackId);
        m_highSpeed.onEnded(callbackId);
    }
    emit sDownloadDone(callbackId, threadIdx);
}

void Spindralutil::relayOperateState(int callbackId, int code)
{
    if (code == SPINDRAL_STATE_FAILED) {
        forgetReusedTransfer(callbackId);
        m_highSpeed.onEnded(callbackId);
    }
    emit sDownloadOperateState(callbackId, code);
}

void Spindralutil::forgetReusedTransfer(int callbackId)
{
    // A later request for the same picture must start a new transfer
    // instead of waiting for reports that will never come.
    QMutexLocker lock(&m_urlMutex);
    // Both hashes are kept in step, so the entry is removed in both directions.
    const auto found = m_idUrls.find(callbackId);
    if (found == m_idUrls.end())
        return;
    m_urlIds.remove(found.value());
    m_idUrls.erase(found);
}

void Spindralutil::relayParseResult(int callbackId, int httpCode, const QString &text)
{
    ParseRequest request;
    {
        QMutexLocker lock(&m_parseMutex);
        const auto found = m_parseRequests.find(callbackId);
        if (found == m_parseRequests.end())
            return;
        // An entry found under this id but holding another callbackId is left in place, and the
        // answer is dropped.
        if (found.value()->callbackId == callbackId) {
            // The request is copied before reset, since reset clears the shared object that other
            // holders may still see.
            request = *found.value();
            found.value()->reset();
            m_parseRequests.erase(found);
        } else {
            return;
        }
    }
    // Emitted after m_parseMutex is released, so a directly connected receiver that starts a new
    // parse does not block on that mutex.
    emit sParseUtubedlUrl(callbackId, httpCode, text, request.page, request.downloadIdx);
    // The answer is cached under the page URL recorded when the parse began, after receivers have
    // seen it.
    m_cache.store(text, request.url);
}

void Spindralutil::relaySearchResult(int callbackId, int httpCode, const QString &text)
{
    SearchRequest request;
    {
        // The search lock first: search() holds it from the export call
        // until the request is recorded.
        QMutexLocker lock(&m_searchMutex);
        {
            QMutexLocker idLock(&m_searchIdMutex);
            // A search whose id is not in m_searchIds is dropped here, even if its request is
            // still recorded.
            if (!m_searchIds.contains(callbackId)) {
                qCDebug(lcEngine) << "[Search] answer of a cleared search dropped:" << callbackId;
                return;
            }
        }
        const auto found = m_searchByEngineId.find(callbackId);
        if (found == m_searchByEngineId.end())
            return;
        // Searched again under the same index; only the newest counts.
        if (found.value()->callbackId != callbackId) {
            qCDebug(lcEngine) << "[Search] answer of a superseded search dropped:" << callbackId;
            return;
        }
        request = *found.value();
        found.value()->reset();
        m_searchByEngineId.erase(found);
    }
    // Receivers get the search index and datetime recorded when the search started, not the
    // engine's id.
    emit sSearchResult(request.searchIndxId, request.datetime, request.searchSiteType, httpCode, text);
}

void Spindralutil::onToSpindralOpearate(QString webUrl, QString cookies, int op, QString param, int oldCallbackId)
{
    // param holds fields separated by ';', and their count must match the operation or nothing is
    // done.
    const QStringList fields = param.split(QLatin1Char(';'));
    switch (op) {
    // For example, op 1 with "3;17;7" restarts search index 3 with datetime 17 on site type 7.
    case 1:
        if (fields.size() == 3)
            startSearch(webUrl, cookies, fields.at(0).toInt(), fields.at(1).toInt(), fields.at(2).toInt());
        break;
    case 2:
    case 8:
        if (fields.size() == 2) {
            // The replayed parse gets a new id, and the signal lets holders of oldCallbackId
            // switch to it.
            const int id = startParse(webUrl, cookies, fields.at(0).toInt(), fields.at(1).toInt());
            emit sResetParseCallbackIdChange(id, oldCallbackId);
        }
        break;
    case 4:
        // Of the seven fields, the first is the type, the second the quality, the sixth a flag
        // where nonzero means true, and the rest are text. The export's return value is discarded,
        // and each temporary byte array lives through the call.
        if (fields.size() == 7 && m_exports->parseUrl) {
            m_exports->parseUrl(fields.at(0).toInt(), webUrl.toUtf8().constData(), fields.at(1).toInt(),
                                fields.at(2).toUtf8().constData(), fields.at(3).toUtf8().constData(),
                                fields.at(4).toUtf8().constData(), cookies.toUtf8().constData(), fields.at(5).toInt() != 0,
                                fields.at(6).toUtf8().constData());
        }
        break;
    case 16:
        // param is the item's id; both signals are emitted one after the other.
        emit sReparseDownloadItem(param.toInt());
        emit sReparseAllItems();
        break;
    default:
        break;
    }
}
