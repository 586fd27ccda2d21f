#include "hlstransfer.h"

#include "callbacks.h"
#include "enginecore.h"
#include "httpclient.h"
#include "postprocess.h"
#include "subtitleconvert.h"

#include <QFile>
#include <QSaveFile>

#include <openssl/evp.h>

#include <curl/curl.h>

#include <fcntl.h>
#include <unistd.h>

namespace spindral {

namespace {
constexpr int kWorkers = 4;
constexpr int kAhead = 8; // segments fetched ahead of the writer, bounds memory
constexpr int kRetries = 3;
constexpr int kReportMs = 500;
constexpr qint64 kMaxSegment = 512LL * 1024 * 1024;
constexpr int kOpenFileError = 98;
constexpr int kDownloadError = 3007;

using Clock = std::chrono::steady_clock;

QByteArray aes128CbcDecrypt(const QByteArray &data, const QByteArray &key, const QByteArray &iv, bool &ok)
{
    ok = false;
    if (key.size() != 16 || iv.size() != 16)
        return {};
    EVP_CIPHER_CTX *ctx = EVP_CIPHER_CTX_new();
    QByteArray out(data.size() + 16, '\0');
    int length = 0;
    int tail = 0;
    ok = EVP_DecryptInit_ex(ctx, EVP_aes_128_cbc(), nullptr, reinterpret_cast<const unsigned char *>(key.constData()),
                            reinterpret_cast<const unsigned char *>(iv.constData()))
            == 1
        && EVP_DecryptUpdate(ctx, reinterpret_cast<unsigned char *>(out.data()), &length,
                             reinterpret_cast<const unsigned char *>(data.constData()), data.size())
            == 1
        && EVP_DecryptFinal_ex(ctx, reinterpret_cast<unsigned char *>(out.data()) + length, &tail) == 1;
    EVP_CIPHER_CTX_free(ctx);
    out.resize(ok ? length + tail : 0);
    return out;
}

QByteArray sequenceIv(qint64 sequence)
{
    QByteArray iv(16, '\0');
    for (int i = 0; i < 8; ++i)
        iv[15 - i] = char((quint64(sequence) >> (8 * i)) & 0xff);
    return iv;
}

QByteArray rangeText(qint64 offset, qint64 length)
{
    return QByteArray::number(offset) + '-' + QByteArray::number(offset + length - 1);
}
} // namespace

HlsTransfer::HlsTransfer(int id, const TransferTarget &target, int flags, int quality)
    : TransferTask(id, flags, quality), m_target(target), m_textMode(isSubtitlePath(target.path))
{
}

HlsTransfer::~HlsTransfer()
{
    stopWorkers(false);
    if (m_fd >= 0)
        ::close(m_fd);
}

void HlsTransfer::chooseVariant(const HlsPlaylist &master, QByteArray &url) const
{
    if (m_textMode) {
        for (const HlsRendition &rendition : master.renditions) {
            if (rendition.type == QLatin1String("SUBTITLES") && !rendition.uri.isEmpty()) {
                url = rendition.uri;
                return;
            }
        }
    }
    const bool audioWanted = (m_flags & SPINDRAL_KIND_AUDIO) && !(m_flags & SPINDRAL_KIND_VIDEO);
    QList<HlsVariant> candidates;
    for (const HlsVariant &variant : master.variants) {
        if (variant.audioOnly() == audioWanted)
            candidates.append(variant);
    }
    if (audioWanted && candidates.isEmpty()) {
        for (const HlsRendition &rendition : master.renditions) {
            if (rendition.type == QLatin1String("AUDIO") && !rendition.uri.isEmpty()
                && (rendition.isDefault || url.isEmpty()))
                url = rendition.uri;
        }
        if (!url.isEmpty())
            return;
    }
    if (candidates.isEmpty())
        candidates = master.variants;
    if (candidates.isEmpty())
        return;
    const HlsVariant *best = nullptr;
    for (const HlsVariant &variant : candidates) {
        if (audioWanted || m_quality <= 0) {
            if (!best || variant.bandwidth > best->bandwidth)
                best = &variant;
        } else if (variant.height <= m_quality) {
            // The tallest at or below the wanted height, then the richer one.
            if (!best || best->height > m_quality || variant.height > best->height
                || (variant.height == best->height && variant.bandwidth > best->bandwidth))
                best = &variant;
        } else if (!best || (best->height > m_quality && variant.height < best->height)) {
            best = &variant;
        }
    }
    url = best->uri;
}

bool HlsTransfer::loadPlaylist(int &failCode)
{
    const auto cancelled = [this] { return interrupted(); };
    HttpRequest request;
    request.url = m_target.url;
    request.maxBytes = kMaxPlaylistBytes;
    HttpReply reply = httpFetch(request, cancelled);
    if (!reply.ok()) {
        failCode = reply.curlCode != 0 ? reply.curlCode : reply.status;
        return false;
    }
    HlsPlaylist playlist = parseHlsPlaylist(reply.body, reply.effectiveUrl);
    if (playlist.valid && playlist.master) {
        QByteArray url;
        chooseVariant(playlist, url);
        if (url.isEmpty()) {
            failCode = kDownloadError;
            return false;
        }
        request.url = url;
        reply = httpFetch(request, cancelled);
        if (!reply.ok()) {
            failCode = reply.curlCode != 0 ? reply.curlCode : reply.status;
            return false;
        }
        playlist = parseHlsPlaylist(reply.body, reply.effectiveUrl);
    }
    if (!playlist.valid || playlist.master) {
        failCode = kDownloadError;
        return false;
    }
    m_mediaUrl = reply.effectiveUrl;
    m_live = !playlist.endList;
    m_lastRefresh = Clock::now();
    std::lock_guard<std::mutex> lock(m_mutex);
    m_playlist = playlist;
    return true;
}

bool HlsTransfer::refreshLive()
{
    m_lastRefresh = Clock::now();
    HttpRequest request;
    request.url = m_mediaUrl;
    request.maxBytes = kMaxPlaylistBytes;
    const HttpReply reply = httpFetch(request, [this] { return interrupted(); });
    if (!reply.ok())
        return false;
    const HlsPlaylist fresh = parseHlsPlaylist(reply.body, reply.effectiveUrl);
    if (!fresh.valid || fresh.master)
        return false;
    std::lock_guard<std::mutex> lock(m_mutex);
    const qint64 last = m_playlist.segments.isEmpty() ? fresh.mediaSequence - 1 : m_playlist.segments.last().sequence;
    for (HlsSegment segment : fresh.segments) {
        if (segment.sequence <= last)
            continue;
        if (segment.key >= 0) {
            m_playlist.keys.append(fresh.keys.at(segment.key));
            segment.key = m_playlist.keys.size() - 1;
        }
        if (segment.map >= 0) {
            m_playlist.maps.append(fresh.maps.at(segment.map));
            segment.map = m_playlist.maps.size() - 1;
        }
        m_playlist.segments.append(segment);
    }
    m_playlist.targetDuration = fresh.targetDuration;
    if (fresh.endList)
        m_playlist.endList = true;
    m_cv.notify_all();
    return true;
}

QByteArray HlsTransfer::keyFor(int keyIndex, int &code)
{
    HlsKey key;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        key = m_playlist.keys.at(keyIndex);
        const auto cached = m_keyCache.find(key.uri);
        if (cached != m_keyCache.end())
            return cached->second;
    }
    if (key.method != "AES-128") {
        code = kDownloadError; // SAMPLE-AES and others need a player's DRM
        return {};
    }
    HttpRequest request;
    request.url = key.uri;
    request.maxBytes = 1024;
    const HttpReply reply = httpFetch(request, [this] { return interrupted(); });
    if (!reply.ok() || reply.body.size() != 16) {
        code = reply.curlCode != 0 ? reply.curlCode : (reply.status >= 300 ? reply.status : kDownloadError);
        return {};
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    m_keyCache[key.uri] = reply.body;
    return reply.body;
}

QByteArray HlsTransfer::fetchSegment(const HlsSegment &segment, int &code, bool &ok)
{
    ok = false;
    HttpRequest request;
    request.url = segment.uri;
    request.maxBytes = kMaxSegment;
    request.timeoutSeconds = 300;
    if (segment.offset >= 0 && segment.length > 0)
        request.range = rangeText(segment.offset, segment.length);
    for (int attempt = 0; attempt <= kRetries; ++attempt) {
        if (interrupted())
            return {};
        const HttpReply reply = httpFetch(request, [this] {
            std::lock_guard<std::mutex> lock(m_mutex);
            return m_stopWorkers || Engine::instance().isTerminated();
        });
        if (reply.ok() && !reply.stoppedEarly) {
            if (segment.key < 0) {
                ok = true;
                return reply.body;
            }
            int keyCode = 0;
            const QByteArray key = keyFor(segment.key, keyCode);
            if (key.isEmpty()) {
                code = keyCode;
                return {};
            }
            QByteArray iv;
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                iv = m_playlist.keys.at(segment.key).iv;
            }
            const QByteArray clear = aes128CbcDecrypt(reply.body, key, iv.isEmpty() ? sequenceIv(segment.sequence) : iv, ok);
            if (ok)
                return clear;
            code = kDownloadError;
            return {};
        }
        if (reply.stoppedEarly)
            code = kDownloadError;
        else
            code = reply.curlCode != 0 ? reply.curlCode : reply.status;
        if (interrupted())
            code = 0;
        if (reply.status == 403 || reply.status == 404 || reply.status == 410)
            return {}; // not worth asking again
    }
    return {};
}

void HlsTransfer::workerMain(int worker)
{
    for (;;) {
        int index = -1;
        HlsSegment segment;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_cv.wait(lock, [this] {
                return m_stopWorkers || m_error != 0
                    || (m_nextFetch < m_playlist.segments.size() && m_nextFetch - m_nextWrite < kAhead);
            });
            if (m_stopWorkers || m_error != 0)
                return;
            index = m_nextFetch++;
            segment = m_playlist.segments.at(index);
        }
        int code = 0;
        bool ok = false;
        const QByteArray data = fetchSegment(segment, code, ok);
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_stopWorkers || (!ok && code == 0))
            return;
        if (!ok) {
            m_error = code;
            m_cv.notify_all();
            return;
        }
        m_ready[index] = data;
        m_workerBytes[size_t(worker)] += data.size();
        m_cv.notify_all();
        wake();
    }
}

void HlsTransfer::startWorkers()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_stopWorkers = false;
    m_error = 0;
    m_nextFetch = m_nextWrite;
    m_ready.clear();
    m_workerBytes.assign(kWorkers, 0);
    m_workerReported.assign(kWorkers, 0);
    for (int i = 0; i < kWorkers; ++i)
        m_workers.emplace_back(&HlsTransfer::workerMain, this, i);
}

void HlsTransfer::stopWorkers(bool reportDone)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopWorkers = true;
        m_cv.notify_all();
    }
    for (std::thread &worker : m_workers)
        worker.join();
    m_workers.clear();
    if (reportDone) {
        for (int i = 0; i < int(m_workerBytes.size()); ++i)
            Callbacks::instance().done(m_id, i + 1);
    }
    m_workerBytes.clear();
}

bool HlsTransfer::writeBytes(const QByteArray &data)
{
    if (m_textMode) {
        m_text.append(data);
        m_written += data.size();
        return true;
    }
    qint64 done = 0;
    while (done < data.size()) {
        const ssize_t n = ::pwrite(m_fd, data.constData() + done, size_t(data.size() - done), m_written + done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        done += n;
    }
    m_written += data.size();
    return true;
}

// Writes the segments that are next in order; false on a write error.
bool HlsTransfer::writeReady()
{
    for (;;) {
        QByteArray data;
        int map = -1;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            auto it = m_ready.find(m_nextWrite);
            if (it == m_ready.end())
                return true;
            data = it->second;
            m_ready.erase(it);
            map = m_playlist.segments.at(m_nextWrite).map;
        }
        if (map >= 0 && map != m_lastMap) {
            HlsMap init;
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                init = m_playlist.maps.at(map);
            }
            HttpRequest request;
            request.url = init.uri;
            if (init.offset >= 0 && init.length > 0)
                request.range = rangeText(init.offset, init.length);
            const HttpReply reply = httpFetch(request, [this] { return interrupted(); });
            if (!reply.ok())
                return false;
            if (!writeBytes(reply.body))
                return false;
            m_lastMap = map;
        }
        if (!writeBytes(data))
            return false;
        std::lock_guard<std::mutex> lock(m_mutex);
        ++m_nextWrite;
        m_cv.notify_all();
    }
}

void HlsTransfer::fail(int code)
{
    Callbacks::instance().begin(m_id, code, 0);
    Callbacks::instance().operateState(m_id, SPINDRAL_STATE_FAILED);
}

TaskOutcome HlsTransfer::run(bool resume)
{
    Q_UNUSED(resume)
    if (!m_loaded) {
        int code = 0;
        if (!loadPlaylist(code)) {
            if (interrupted())
                return interruptedOutcome();
            fail(code);
            return TaskOutcome::Failed;
        }
        m_loaded = true;
        if (!m_textMode) {
            m_fd = ::open(QFile::encodeName(m_target.path).constData(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
            if (m_fd < 0) {
                fail(kOpenFileError);
                return TaskOutcome::Failed;
            }
        }
    } else if (m_fd >= 0 && ::ftruncate(m_fd, m_written) != 0) {
        fail(kOpenFileError);
        return TaskOutcome::Failed;
    }
    Callbacks::instance().begin(m_id, (m_live ? SPINDRAL_LIVE_OFFSET : 0) + 200, 0);
    m_lastReport = Clock::now();
    m_lastReportBytes = m_written;
    startWorkers();

    for (;;) {
        if (interrupted()) {
            if (pendingRequest() == TaskRequest::Pause && m_live && !Engine::instance().isTerminated()) {
                clearRequest(); // a live stream cannot be paused
                continue;
            }
            const bool finishNow = pendingRequest() == TaskRequest::Stop && !Engine::instance().isTerminated();
            stopWorkers(finishNow);
            if (finishNow)
                return finish();
            return interruptedOutcome();
        }
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_cv.wait_for(lock, std::chrono::milliseconds(250));
        }
        if (!writeReady()) {
            stopWorkers(false);
            Callbacks::instance().operateState(m_id, SPINDRAL_STATE_FAILED);
            return TaskOutcome::Failed;
        }
        int error = 0;
        bool allWritten = false;
        bool ended = false;
        double target = 0;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            error = m_error;
            allWritten = m_nextWrite >= m_playlist.segments.size();
            ended = m_playlist.endList;
            target = m_playlist.targetDuration;
        }
        if (error != 0) {
            stopWorkers(false);
            Callbacks::instance().operateState(m_id, SPINDRAL_STATE_FAILED);
            return TaskOutcome::Failed;
        }
        if (allWritten && ended)
            break;
        if (m_live && !ended) {
            const qint64 sinceRefresh =
                std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - m_lastRefresh).count();
            if (sinceRefresh >= qMax(1000, int(target * 500)))
                refreshLive();
        }
        reportProgress(false);
    }
    stopWorkers(true);
    return finish();
}

TaskOutcome HlsTransfer::finish()
{
    reportProgress(true);
    if (m_textMode) {
        const QByteArray merged = convertForTarget(cuesToWebVtt(mergeSubtitleSegments(m_text)), m_target.path);
        QSaveFile out(m_target.path);
        if (!out.open(QIODevice::WriteOnly) || out.write(merged) != merged.size() || !out.commit()) {
            Callbacks::instance().operateState(m_id, SPINDRAL_STATE_FAILED);
            return TaskOutcome::Failed;
        }
    } else if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    const auto cancelled = [this] { return pendingRequest() == TaskRequest::Cancel || Engine::instance().isTerminated(); };
    if (!m_textMode && !postProcessDownload(m_id, {m_target.path}, m_flags | SPINDRAL_KIND_HLS, cancelled))
        return interruptedOutcome();
    Callbacks::instance().done(m_id, -1);
    return TaskOutcome::Finished;
}

void HlsTransfer::reportProgress(bool force)
{
    const Clock::time_point now = Clock::now();
    const qint64 elapsedMs = std::chrono::duration_cast<std::chrono::milliseconds>(now - m_lastReport).count();
    if (!force && elapsedMs < kReportMs)
        return;
    const double seconds = qMax<qint64>(elapsedMs, 1) / 1000.0;
    qint64 total = m_written;
    std::vector<qint64> perWorker;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const int count = m_playlist.segments.size();
        // The size is known only after the fact; estimate it from the
        // segments written so far.
        if (!m_live && m_nextWrite > 0 && count > m_nextWrite)
            total = m_written * count / m_nextWrite;
        perWorker = m_workerBytes;
    }
    Callbacks &callbacks = Callbacks::instance();
    for (size_t i = 0; i < perWorker.size(); ++i) {
        const qint64 delta = perWorker[i] - (i < m_workerReported.size() ? m_workerReported[i] : 0);
        if (i < m_workerReported.size())
            m_workerReported[i] = perWorker[i];
        callbacks.downloading(m_id, int(i) + 1, total, perWorker[i], perWorker[i], int(delta / seconds));
    }
    const int speed = int(qMax<qint64>(0, m_written - m_lastReportBytes) / seconds);
    m_lastReportBytes = m_written;
    m_lastReport = now;
    callbacks.downloading(m_id, -1, total, total, m_written, speed);
}

} // namespace spindral
