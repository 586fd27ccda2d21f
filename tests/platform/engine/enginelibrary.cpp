/*
 * Loads the engine's shared library from the program folder, fills every SpindralExports function
 * pointer by its export name, and registers file-local callbacks that each turn an engine callback
 * into an EngineEvent. Each event is appended to one process-wide list under a mutex, so events
 * from all EngineLibrary objects and all engine threads land together. Tests read copies of that
 * list through the static events() overloads, filter it by id and type, or wait with waitFor until
 * a match appears. clearEvents empties the list between cases.
 */
#include "enginelibrary.h"

#include "support/testhome.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QThread>

namespace {
// Callbacks can arrive on engine threads while a test reads the list, so every access to g_events
// goes through this mutex.
QMutex g_mutex;
QList<EngineEvent> g_events;

void record(EngineEvent event)
{
    // Computed before the lock is taken, and relies on a QCoreApplication instance. It is true
    // only when the engine called back on the application's main thread.
    event.onCallingThread = QThread::currentThread() == QCoreApplication::instance()->thread();
    QMutexLocker lock(&g_mutex);
    g_events.append(event);
}

EngineEvent make(EngineEvent::Type type, int id, int code = 0, const char *text = nullptr)
{
    EngineEvent event;
    event.type = type;
    event.id = id;
    event.code = code;
    // A null text pointer becomes an empty array, so callbacks that pass no string compare equal
    // to an empty string.
    event.text = text ? QByteArray(text) : QByteArray();
    return event;
}

void onDownloading(int id, int threadIdx, long long total, long long block, long long done, int speed)
{
    // The thread index goes into code, which is one of the meanings listed for that field in the
    // header.
    EngineEvent event = make(EngineEvent::Progress, id, threadIdx);
    event.total = total;
    event.block = block;
    event.done = done;
    event.speed = speed;
    record(event);
}
void onBegin(int id, int code, long long total)
{
    EngineEvent event = make(EngineEvent::Begin, id, code);
    event.total = total;
    record(event);
}
void onDone(int id, int threadIdx) { record(make(EngineEvent::Done, id, threadIdx)); }
void onState(int id, int code) { record(make(EngineEvent::State, id, code)); }
void onParse(int id, int http, const char *text) { record(make(EngineEvent::Parse, id, http, text)); }
void onRemote(int id, int http, const char *text) { record(make(EngineEvent::Remote, id, http, text)); }
void onSearch(int id, int http, const char *text) { record(make(EngineEvent::Search, id, http, text)); }
void onAssociate(int id, const char *text) { record(make(EngineEvent::Associate, id, 0, text)); }
void onHistory(int id, const char *text) { record(make(EngineEvent::History, id, 0, text)); }
void onPerform(int id, int http, const char *text) { record(make(EngineEvent::Perform, id, http, text)); }
void onConvertProgress(int id, int kind, int percent)
{
    // The percentage goes into code and the kind into block. For example, kind 1 at 40 percent is
    // recorded as code 40 and block 1.
    EngineEvent event = make(EngineEvent::ConvertProgress, id, percent);
    event.block = kind;
    record(event);
}
void onLyrics(int id, const char *path) { record(make(EngineEvent::Lyrics, id, 0, path)); }
void onMp3(int id, const char *path) { record(make(EngineEvent::Mp3, id, 0, path)); }
void onLoginInfo(const char *json) { record(make(EngineEvent::LoginInfo, 0, 0, json)); }
} // namespace

bool EngineLibrary::load(Build build)
{
    // An absolute path loads the library that sits next to the test binary, the same way the
    // program loads it.
    m_library.setFileName(QCoreApplication::applicationDirPath()
                          + (build == Build::Test ? QStringLiteral("/libspindralutil_test.so")
                                                  : QStringLiteral("/libspindralutil.so")));
    if (!m_library.load())
        return false;
    bool ok = true;
    // Casts each resolved symbol to the exact pointer type of the member it fills. A missing name
    // leaves that member null and makes load return false, but the remaining names are still
    // resolved.
    auto resolve = [&](auto &fn, const char *name) {
        fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(m_library.resolve(name));
        ok = ok && fn;
    };
    resolve(downloadFile, "downloadFile");
    resolve(pauseDownload, "pauseDownload");
    resolve(goonDownload, "goonDownload");
    resolve(cancelDownoad, "cancelDownoad");
    resolve(stopDownload, "stopDownload");
    resolve(terminationAll, "terminationAll");
    resolve(setDownloadTask, "setDownloadTask");
    resolve(setProxyServer, "setProxyServer");
    resolve(checkUpdateYoutbueDl, "checkUpdateYoutbueDl");
    resolve(parseUtubedlUrl, "parseUtubedlUrl");
    resolve(requestFromRemoteWwebServer, "requestFromRemoteWwebServer");
    resolve(parseUrl, "parseUrl");
    resolve(clearBatchParse, "clearBatchParse");
    resolve(search, "search");
    resolve(associate, "associate");
    resolve(associateHistory, "associateHistory");
    resolve(saveAssociateHistory, "saveAssociateHistory");
    resolve(eraseAssociateHistory, "eraseAssociateHistory");
    resolve(isSearchlistUrl, "isSearchlistUrl");
    resolve(isSearchMixedUlr, "isSearchMixedUlr");
    resolve(isUrlInSupportedSites, "isUrlInSupportedSites");
    resolve(isLoginCookiesTagMatched, "isLoginCookiesTagMatched");
    resolve(getMediaDuration, "getMediaDuration");
    resolve(setMediaMetadatas, "setMediaMetadatas");
    resolve(convertSubtitleToLyrics, "convertSubtitleToLyrics");
    resolve(convertVideoToMp3, "convertVideoToMp3");
    resolve(rsaEncrypt, "rsaEncrypt");
    resolve(rsaDecrypt, "rsaDecrypt");
    resolve(unzipfile, "unzipfile");
    resolve(performRemoteUrl, "performRemoteUrl");
    resolve(setHightSpeedDownload, "setHightSpeedDownload");

    // Each set...Callback export is called through a one-pointer signature with the handler passed
    // as void*. If a setter is missing, that callback stays unregistered and load fails.
    auto reg = [&](const char *name, void *fn) {
        using Setter = void (*)(void *);
        auto setter = reinterpret_cast<Setter>(m_library.resolve(name));
        ok = ok && setter;
        if (setter)
            setter(fn);
    };
    reg("setDownloadingCallback", reinterpret_cast<void *>(&onDownloading));
    reg("setDownloadBeginCallback", reinterpret_cast<void *>(&onBegin));
    reg("setDownloadDoneCallback", reinterpret_cast<void *>(&onDone));
    reg("setDownloadOperateStateCallback", reinterpret_cast<void *>(&onState));
    reg("setParseUtubedlUrlCallback", reinterpret_cast<void *>(&onParse));
    reg("setRequestFromRemoteWwebServerCallback", reinterpret_cast<void *>(&onRemote));
    reg("setSearchResultCallback", reinterpret_cast<void *>(&onSearch));
    reg("setAssociateCallback", reinterpret_cast<void *>(&onAssociate));
    reg("setAssociateHistoryCallback", reinterpret_cast<void *>(&onHistory));
    reg("setPerformRemoteUrlCallback", reinterpret_cast<void *>(&onPerform));
    reg("setConvertProgressCallback", reinterpret_cast<void *>(&onConvertProgress));
    reg("setConvertSubtitleToLyricsCallback", reinterpret_cast<void *>(&onLyrics));
    reg("setConvertVideoToMp3Callback", reinterpret_cast<void *>(&onMp3));
    reg("setSitesLoginUrlInfoCallback", reinterpret_cast<void *>(&onLoginInfo));
    return ok;
}

QList<EngineEvent> EngineLibrary::events()
{
    QMutexLocker lock(&g_mutex);
    // Returns a copy, so callers can iterate without holding the lock while callbacks keep
    // appending.
    return g_events;
}

QList<EngineEvent> EngineLibrary::events(int id)
{
    QList<EngineEvent> list;
    for (const EngineEvent &event : events()) {
        if (event.id == id)
            list.append(event);
    }
    return list;
}

QList<EngineEvent> EngineLibrary::events(int id, EngineEvent::Type type)
{
    QList<EngineEvent> list;
    for (const EngineEvent &event : events(id)) {
        if (event.type == type)
            list.append(event);
    }
    return list;
}

void EngineLibrary::clearEvents()
{
    QMutexLocker lock(&g_mutex);
    g_events.clear();
}

bool EngineLibrary::waitFor(const std::function<bool(const EngineEvent &)> &match, int timeoutMs)
{
    // Every poll takes a fresh copy of the list, so events recorded by other threads during the
    // wait are seen.
    return testsupport::waitUntil(
        [&] {
            for (const EngineEvent &event : events()) {
                if (match(event))
                    return true;
            }
            return false;
        },
        timeoutMs);
}

bool EngineLibrary::waitFor(int id, EngineEvent::Type type, int timeoutMs)
{
    // Captures id and type by value, so the predicate does not depend on this call's stack frame.
    return waitFor([=](const EngineEvent &e) { return e.id == id && e.type == type; }, timeoutMs);
}

EngineEvent EngineLibrary::first(int id, EngineEvent::Type type)
{
    const QList<EngineEvent> list = events(id, type);
    // When nothing matches, this returns a default event with type Progress and id 0. Check
    // events(id, type) first if a real event of that shape is possible.
    return list.isEmpty() ? EngineEvent() : list.first();
}

QByteArray randomBytes(int size, quint32 seed)
{
    // A fixed seed makes the output repeatable: randomBytes(4, 7) gives the same four bytes on
    // every call. bounded(256) keeps each value in 0..255.
    QRandomGenerator generator(seed);
    QByteArray data(size, '\0');
    for (int i = 0; i < size; ++i)
        data[i] = char(generator.bounded(256));
    return data;
}
