// The C face of the engine: every export copies its texts at once, hands
// the work to an engine thread and returns.
#include "engine/spindralutilapi.h"

#include "callbacks.h"
#include "enginelog.h"
#include "enginecore.h"
#include "filetransfer.h"
#include "hlstransfer.h"
#include "httpclient.h"
#include "jobpool.h"
#include "keywordhistory.h"
#include "mediatools.h"
#include "parsedmedia.h"
#include "resolver.h"
#include "resultjson.h"
#include "rsakeypair.h"
#include "sites.h"
#include "streamcopytransfer.h"
#include "subtitleconvert.h"
#include "transfermanager.h"
#include "ziparchive.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSaveFile>

#include <cstring>

using namespace spindral;

namespace {
// Null pointers from the C caller become empty strings instead of being dereferenced.
QString utf8(const char *text) { return text ? QString::fromUtf8(text) : QString(); }
QByteArray bytes(const char *text) { return text ? QByteArray(text) : QByteArray(); }
// Paths come in the local 8-bit encoding.
QString localPath(const char *text) { return text ? QFile::decodeName(QByteArray(text)) : QString(); }

// Starts work on a pool; the reply waits until this export has returned.
int submit(JobPool &pool, bool batch, std::function<void(int, const Cancelled &)> work)
{
    // Returns -1 without queuing once the engine is terminated; otherwise the id returned is the
    // one every callback of the job carries.
    Engine &engine = Engine::instance();
    if (engine.isTerminated())
        return -1;
    const int id = engine.nextId();
    // The latch goes to the pool so that a callback never carries an id its caller has not yet
    // received.
    ReleaseOnReturn release;
    pool.submit(id, batch, release.latch(), [id, work](const Cancelled &cancelled) { work(id, cancelled); });
    return id;
}

std::shared_ptr<TransferTask> makeTask(int id, const QByteArray &url, const QString &path, int flags, int quality)
{
    // Splitting gives one element for a plain link, so only two non-empty links with two non-empty
    // paths take the two-part form; e.g. "a;b" with a single path falls through and is treated as
    // one link "a;b".
    const QList<QByteArray> urls = url.split(';');
    const QStringList paths = path.split(QLatin1Char(';'));
    // A video and an audio part go as "v;a" to "p;p.mp3".
    if (urls.size() == 2 && paths.size() == 2 && !urls.at(0).isEmpty() && !urls.at(1).isEmpty()
        && !paths.at(0).isEmpty() && !paths.at(1).isEmpty()) {
        return std::make_shared<FileTransfer>(id, QList<TransferTarget>{{urls.at(0), paths.at(0)}, {urls.at(1), paths.at(1)}},
                                              flags, quality);
    }
    const TransferTarget target{url, path};
    // Flags force a kind; otherwise the link's own form decides. The HLS test runs first, so it
    // wins when both apply, and anything else is fetched as a plain file.
    const LinkKind kind = linkKindOf(QString::fromUtf8(url));
    if ((flags & SPINDRAL_KIND_HLS) || kind == LinkKind::Hls)
        return std::make_shared<HlsTransfer>(id, target, flags, quality);
    if ((flags & SPINDRAL_KIND_DASH) || kind == LinkKind::Dash)
        return std::make_shared<StreamCopyTransfer>(id, target, flags, quality);
    return std::make_shared<FileTransfer>(id, QList<TransferTarget>{target}, flags, quality);
}

// Puts text into the caller's buffer of SPINDRAL_RSA_BUFFER bytes; text that
// does not fit whole, or that holds a NUL, gives an empty buffer.
int toRsaBuffer(bool ok, const QByteArray &text, char *out)
{
    // The size must stay strictly below the buffer to leave room for the terminating NUL; e.g.
    // with a 4-byte buffer, 3 bytes fit and 4 do not. An embedded NUL would make the C string
    // shorter than the returned length.
    if (!ok || text.size() >= SPINDRAL_RSA_BUFFER || text.contains('\0'))
        return -1;
    std::memcpy(out, text.constData(), size_t(text.size()));
    out[text.size()] = '\0';
    return text.size();
}

QString siblingPath(const QString &path, const QString &suffix)
{
    const QFileInfo info(path);
    // completeBaseName drops only the last suffix, so "clip.en.srt" gives "clip.en.lrc". When the
    // file already has the target suffix, e.g. "song.mp3", "(1)" is added to give "song(1).mp3"
    // rather than the source's own path.
    const QString stem = info.absolutePath() + QLatin1Char('/') + info.completeBaseName();
    const QString candidate = stem + QLatin1Char('.') + suffix;
    return candidate != info.absoluteFilePath() ? candidate : stem + QStringLiteral("(1).") + suffix;
}
} // namespace

extern "C" {

// Returns the new id, or -1 for missing text, a path cut short by the caller's buffer, a
// terminated engine or a task the transfer manager does not start.
int downloadFile(const char *url, const char *filePath, bool option, int flags, int quality, const char *extra)
{
    Q_UNUSED(option)
    Q_UNUSED(extra)
    if (!url || !*url || !filePath || !*filePath)
        return -1;
    // The caller's buffer holds 2160 bytes; a path that does not end inside
    // it was cut and must not be written to.
    if (::strnlen(filePath, SPINDRAL_PATH_BUFFER) >= SPINDRAL_PATH_BUFFER)
        return -1;
    Engine &engine = Engine::instance();
    if (engine.isTerminated())
        return -1;
    const int id = engine.nextId();
    ReleaseOnReturn release;
    const auto task = makeTask(id, bytes(url).trimmed(), localPath(filePath), flags, quality);
    if (!engine.transfers().start(task, release.latch()))
        return -1;
    return id;
}

void pauseDownload(int callbackId)
{
    Engine &engine = Engine::instance();
    engine.transfers().pause(callbackId);
    // A page request paused by the download manager is no longer wanted.
    engine.parsePool().cancel(callbackId);
}

void goonDownload(int callbackId) { Engine::instance().transfers().resume(callbackId); }

// Ids come from one counter shared by transfers and both pools, so the caller need not say where
// the id lives; all three are asked.
void cancelDownoad(int callbackId)
{
    Engine &engine = Engine::instance();
    engine.transfers().cancel(callbackId);
    engine.parsePool().cancel(callbackId);
    engine.workPool().cancel(callbackId);
}

int stopDownload(int callbackId) { return Engine::instance().transfers().stop(callbackId); }

void setHightSpeedDownload(int callbackId, bool on) { Engine::instance().transfers().setHighSpeed(callbackId, on); }

void terminationAll(void) { Engine::instance().terminate(); }

void setDownloadTask(int maxTasks) { Engine::instance().transfers().setLimit(maxTasks); }

void setProxyServer(const char *proxy, const char *credentials)
{
    ProxySettings settings;
    // Only the proxy is trimmed; the credentials are kept byte for byte.
    settings.proxy = bytes(proxy).trimmed();
    settings.credentials = bytes(credentials);
    Engine::instance().setProxy(settings);
}

void checkUpdateYoutbueDl(const char *path)
{
    // "data folder/" '"' "program folder/python3.zip", or the zip path alone.
    // Only recorded: the engine never fetches or runs code.
    const QString text = localPath(path);
    // With "a\"b" the data folder becomes "a" and the runtime path "b"; a quote at index 0 leaves
    // the data folder unchanged and takes the rest as the runtime path; with no quote the whole
    // text is the runtime path.
    const int quote = text.indexOf(QLatin1Char('"'));
    Engine &engine = Engine::instance();
    if (quote > 0)
        engine.setDataFolder(text.left(quote));
    engine.setRuntimePath(quote >= 0 ? text.mid(quote + 1) : text);
    // Each call also queues a job that reports the site login info, whatever the path held.
    submit(engine.workPool(), false, [](int, const Cancelled &) {
        Callbacks::instance().sitesLoginInfo(sites::loginUrlInfoJson());
    });
}

void unzipfile(const char *path)
{
    const QString archive = localPath(path);
    if (archive.isEmpty())
        return;
    QString error;
    // Failures are only logged; the C caller gets no result.
    if (!unzipBesideArchive(archive, &error))
        qCWarning(lcSpindral) << "archive not unpacked:" << archive << error;
}

int parseUtubedlUrl(const char *url, const char *cookies)
{
    const QString link = utf8(url).trimmed();
    const QByteArray cookieText = bytes(cookies);
    return submit(Engine::instance().parsePool(), false, [link, cookieText](int id, const Cancelled &cancelled) {
        // Checking cancellation after resolving drops the reply of a job paused or cancelled
        // meanwhile, so no callback arrives for an id the program gave up.
        const Reply reply = parseReply(resolvePage(link, cookieText, cancelled));
        if (!cancelled())
            Callbacks::instance().parseResult(id, reply.httpCode, reply.text);
    });
}

int requestFromRemoteWwebServer(const char *url, const char *cookies)
{
    QString link;
    const DownloadChoice choice = parsePackedRequest(utf8(url), &link);
    const QByteArray cookieText = bytes(cookies);
    // Queued as a batch job, so clearBatchParse applies to it; the packed request yields both the
    // link and the download choice.
    return submit(Engine::instance().parsePool(), true, [link, choice, cookieText](int id, const Cancelled &cancelled) {
        const Reply reply = downloadReply(resolvePage(link, cookieText, cancelled), choice);
        if (!cancelled())
            Callbacks::instance().remoteResult(id, reply.httpCode, reply.text);
    });
}

int parseUrl(int type, const char *url, int quality, const char *subtitleFormat, const char *subtitleLanguage,
             const char *folder, const char *cookies, bool flag, const char *taskText)
{
    Q_UNUSED(subtitleFormat) // the download manager names the subtitle file itself
    Q_UNUSED(flag)
    DownloadChoice choice;
    // Any type other than audio or image is taken as video.
    choice.type = (type == part::audio || type == part::image) ? type : part::video;
    choice.quality = quality;
    choice.subtitleLanguage = utf8(subtitleLanguage).trimmed();
    choice.saveLocation = utf8(folder);
    // The task text fills choice.param and the audio track.
    splitTaskText(utf8(taskText), &choice.param, &choice.audioTrack);
    const QString link = utf8(url).trimmed();
    const QByteArray cookieText = bytes(cookies);
    // Answers through the same remote-result callback as requestFromRemoteWwebServer.
    return submit(Engine::instance().parsePool(), true, [link, choice, cookieText](int id, const Cancelled &cancelled) {
        const Reply reply = downloadReply(resolvePage(link, cookieText, cancelled), choice);
        if (!cancelled())
            Callbacks::instance().remoteResult(id, reply.httpCode, reply.text);
    });
}

void clearBatchParse(void) { Engine::instance().parsePool().cancelBatch(); }

int search(const char *url, const char *cookies)
{
    const QString link = utf8(url).trimmed();
    const QByteArray cookieText = bytes(cookies);
    return submit(Engine::instance().parsePool(), false, [link, cookieText](int id, const Cancelled &cancelled) {
        const Reply reply = searchReply(link, cookieText, cancelled);
        if (!cancelled())
            Callbacks::instance().searchResult(id, reply.httpCode, reply.text);
    });
}

int performRemoteUrl(const char *url, const char *body, bool post)
{
    HttpRequest request;
    request.url = bytes(url).trimmed();
    request.body = bytes(body);
    request.method = post ? "POST" : "GET";
    // Every request is labelled JSON, a GET with no body included.
    request.headers.append("Content-Type: application/json");
    request.timeoutSeconds = 30;
    return submit(Engine::instance().workPool(), false, [request](int id, const Cancelled &cancelled) {
        const HttpReply reply = httpFetch(request, cancelled);
        if (cancelled())
            return;
        // Transport failures report 0, any reply ok() accepts reports 200, and other HTTP statuses
        // pass through, e.g. a 404 gives 404 while a curl error such as a timeout gives 0.
        const int status = reply.curlCode != 0 ? 0 : (reply.ok() ? 200 : reply.status);
        Callbacks::instance().performRemote(id, status, reply.body);
    });
}

int associate(const char *keyword)
{
    const QString text = utf8(keyword);
    // This job does not look at the cancel flag once running.
    return submit(Engine::instance().workPool(), false, [text](int id, const Cancelled &) {
        Callbacks::instance().associate(id, keywordhistory::toJson(keywordhistory::suggestions(text)));
    });
}

int associateHistory(void)
{
    return submit(Engine::instance().workPool(), false, [](int id, const Cancelled &) {
        Callbacks::instance().associateHistory(id, keywordhistory::toJson(keywordhistory::load()));
    });
}

// Saving and erasing run on the calling thread, unlike the queued lookups.
void saveAssociateHistory(const char *keyword) { keywordhistory::save(utf8(keyword)); }

void eraseAssociateHistory(const char *keyword) { keywordhistory::erase(utf8(keyword)); }

bool isSearchlistUrl(const char *url) { return sites::isSearchListUrl(utf8(url)); }

bool isSearchMixedUlr(const char *url) { return sites::isMixedUrl(utf8(url)); }

bool isUrlInSupportedSites(const char *url) { return sites::isSupported(utf8(url).trimmed()); }

bool isLoginCookiesTagMatched(const char *domain, const char *cookieName)
{
    // Domain and cookie name are decoded with the local path encoding, not UTF-8.
    return sites::isLoginCookie(localPath(domain), localPath(cookieName));
}

int getMediaDuration(const char *filePath) { return mediaDurationSeconds(localPath(filePath)); }

bool setMediaMetadatas(const char *filePath, const char *metadata)
{
    // Text that is not a JSON object, or an empty object, writes nothing and returns false.
    const QJsonObject meta = QJsonDocument::fromJson(bytes(metadata)).object();
    if (meta.isEmpty())
        return false;
    // The file path is read as UTF-8 here, unlike the local-encoding paths of the other exports.
    return writeMediaTags(utf8(filePath), meta);
}

int convertSubtitleToLyrics(const char *filePath)
{
    const QString path = localPath(filePath);
    return submit(Engine::instance().workPool(), false, [path](int id, const Cancelled &) {
        QString result;
        QFile file(path);
        // Any failure (unreadable file, no cues, failed write or commit) reports an empty path;
        // QSaveFile leaves no partial .lrc when commit is not reached.
        if (file.open(QIODevice::ReadOnly)) {
            const QList<SubtitleCue> cues = parseSubtitleCues(file.readAll());
            const QString target = siblingPath(path, QStringLiteral("lrc"));
            QSaveFile out(target);
            if (!cues.isEmpty() && out.open(QIODevice::WriteOnly) && out.write(cuesToLrc(cues)) >= 0 && out.commit())
                result = target;
        }
        // The job ignores the cancel flag, so once running it always reports.
        Callbacks::instance().lyricsDone(id, QFile::encodeName(result));
    });
}

int convertVideoToMp3(int progressKind, const char *filePath, int bitrateKbps)
{
    const QString path = localPath(filePath);
    // A zero or negative progress kind becomes 1; the kind is echoed as the fileType of each
    // progress callback.
    const int kind = progressKind > 0 ? progressKind : 1;
    return submit(Engine::instance().workPool(), false, [path, kind, bitrateKbps](int id, const Cancelled &cancelled) {
        const QString target = siblingPath(path, QStringLiteral("mp3"));
        const bool ok = target != path
            && convertToMp3(path, target, bitrateKbps,
                            [id, kind](int percent) { Callbacks::instance().convertProgress(id, kind, percent); },
                            cancelled);
        // A cancelled conversion sends no completion; a failed one sends an empty path.
        if (!cancelled())
            Callbacks::instance().mp3Done(id, ok ? QFile::encodeName(target) : QByteArray());
    });
}

int rsaEncrypt(const char *text, char *out)
{
    if (!out)
        return -1;
    // The buffer is emptied first so every failure leaves an empty string in it.
    out[0] = '\0';
    QByteArray cipher;
    // Null input counts as failure without calling the RSA code.
    const bool ok = text && rsakeypair::encrypt(QByteArray(text), &cipher);
    return toRsaBuffer(ok, cipher, out);
}

int rsaDecrypt(const char *text, char *out)
{
    if (!out)
        return -1;
    out[0] = '\0';
    QByteArray plain;
    const bool ok = text && rsakeypair::decrypt(QByteArray(text), &plain);
    return toRsaBuffer(ok, plain, out);
}

// Each setter is an atomic store, so a callback can be swapped or cleared while engine threads
// call others; passing null silences that event.
void setDownloadingCallback(SpindralDownloadingCallback cb) { Callbacks::instance().downloadingFn = cb; }
void setDownloadBeginCallback(SpindralDownloadBeginCallback cb) { Callbacks::instance().beginFn = cb; }
void setDownloadDoneCallback(SpindralDownloadDoneCallback cb) { Callbacks::instance().doneFn = cb; }
void setDownloadOperateStateCallback(SpindralDownloadOperateStateCallback cb) { Callbacks::instance().operateFn = cb; }
void setParseUtubedlUrlCallback(SpindralParseUtubedlUrlCallback cb) { Callbacks::instance().parseFn = cb; }
void setRequestFromRemoteWwebServerCallback(SpindralRequestFromRemoteWwebServerCallback cb)
{
    Callbacks::instance().remoteFn = cb;
}
void setSearchResultCallback(SpindralSearchResultCallback cb) { Callbacks::instance().searchFn = cb; }
void setAssociateCallback(SpindralAssociateCallback cb) { Callbacks::instance().associateFn = cb; }
void setAssociateHistoryCallback(SpindralAssociateHistoryCallback cb) { Callbacks::instance().historyFn = cb; }
void setPerformRemoteUrlCallback(SpindralPerformRemoteUrlCallback cb) { Callbacks::instance().performFn = cb; }
void setConvertProgressCallback(SpindralConvertProgressCallback cb) { Callbacks::instance().convertProgressFn = cb; }
void setConvertSubtitleToLyricsCallback(SpindralConvertSubtitleToLyricsCallback cb)
{
    Callbacks::instance().lyricsFn = cb;
}
void setConvertVideoToMp3Callback(SpindralConvertVideoToMp3Callback cb) { Callbacks::instance().mp3Fn = cb; }
void setSitesLoginUrlInfoCallback(SpindralSitesLoginUrlInfoCallback cb) { Callbacks::instance().loginInfoFn = cb; }

} // extern "C"
