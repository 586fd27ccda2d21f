/*
 * Downloads one HLS stream into a file, or into memory as subtitle text. loadPlaylist fetches the
 * media playlist, choosing a variant when the link is a master. Worker threads each take the next
 * unassigned segment, fetch it, decrypt it when it is under AES-128, and pass its bytes to
 * deliver. Only the segment at m_nextWrite writes to the file; later ones are held in memory
 * within m_budget until complete makes them the head. Shared state lives under m_mutex, with m_cv
 * waking waiters. run polls to grow the worker count, refresh a live playlist and report progress,
 * and finish truncates, converts or post-processes the result.
 */
#include "hlstransfer.h"

#include "callbacks.h"
#include "enginecore.h"
#include "enginelog.h"
#include "enginetuning.h"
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
// Connections: the segment next in order goes first and alone; once its
// bytes flow, kStartWorkers fetch side by side, doubling while each
// doubling paid in bytes per second (servers that cap each connection),
// up to kMaxWorkers.
constexpr int kStartWorkers = 4;
constexpr int kMaxWorkers = 16;
// Servers that cap a connection often count its bytes by whole seconds
// (nginx's limit_rate): shorter windows would see bursts, not rates.
constexpr int kGrowWindowMs = 1000;
// A doubling paid when the rate rose by this part of what the added
// connections would bring at the rate of the others.
constexpr double kGrowthPaid = 0.5;
// Windows in a row that did not pay before growth ends.
constexpr int kGrowthMisses = 2;
// Segments taken ahead of the writer, per connection.
constexpr int kAheadPerWorker = 2;
// Extra attempts after the first, so a segment is asked for at most four times.
constexpr int kRetries = 3;
// Least gap between progress reports that are not forced.
constexpr int kReportMs = 500;
// A segment body past 512 MiB is refused as bad data.
constexpr qint64 kMaxSegment = 512LL * 1024 * 1024;
constexpr int kOpenFileError = 98;
constexpr int kDownloadError = 3007;

using Clock = std::chrono::steady_clock;

// AES-128-CBC with PKCS#7 padding, fed piece by piece.
class CbcDecryptor
{
public:
    CbcDecryptor() = default;
    // Copies would free the same OpenSSL context twice, so copying is removed.
    CbcDecryptor(const CbcDecryptor &) = delete;
    CbcDecryptor &operator=(const CbcDecryptor &) = delete;
    ~CbcDecryptor() { EVP_CIPHER_CTX_free(m_ctx); }

    // Frees any earlier context and builds a fresh one, so one decryptor can be started again. A
    // key or IV that is not exactly 16 bytes makes it fail.
    bool start(const QByteArray &key, const QByteArray &iv)
    {
        EVP_CIPHER_CTX_free(m_ctx);
        m_ctx = EVP_CIPHER_CTX_new();
        return m_ctx && key.size() == 16 && iv.size() == 16
            && EVP_DecryptInit_ex(m_ctx, EVP_aes_128_cbc(), nullptr, reinterpret_cast<const unsigned char *>(key.constData()),
                                  reinterpret_cast<const unsigned char *>(iv.constData()))
            == 1;
    }
    bool update(const char *data, qint64 size, QByteArray &out)
    {
        // OpenSSL may write up to one block more than the input here, because it keeps the last
        // block back for the padding check.
        out.resize(int(size) + 16);
        int length = 0;
        const bool ok = EVP_DecryptUpdate(m_ctx, reinterpret_cast<unsigned char *>(out.data()), &length,
                                          reinterpret_cast<const unsigned char *>(data), int(size))
            == 1;
        // On failure out is emptied, so no partial bytes are passed on.
        out.resize(ok ? length : 0);
        return ok;
    }
    bool finish(QByteArray &out)
    {
        // The final call gives back at most the held-back last block without its padding. It fails
        // when the padding does not check out.
        out.resize(16);
        int length = 0;
        const bool ok = EVP_DecryptFinal_ex(m_ctx, reinterpret_cast<unsigned char *>(out.data()), &length) == 1;
        out.resize(ok ? length : 0);
        return ok;
    }

private:
    EVP_CIPHER_CTX *m_ctx = nullptr;
};

// The IV used when the key tag gives none: the media sequence number as a big-endian 128-bit
// value. Sequence 5 gives fifteen zero bytes and then 0x05.
QByteArray sequenceIv(qint64 sequence)
{
    QByteArray iv(16, '\0');
    for (int i = 0; i < 8; ++i)
        iv[15 - i] = char((quint64(sequence) >> (8 * i)) & 0xff);
    return iv;
}

// HTTP Range text, with an inclusive last byte: offset 100 and length 50 give 100-149.
QByteArray rangeText(qint64 offset, qint64 length)
{
    return QByteArray::number(offset) + '-' + QByteArray::number(offset + length - 1);
}
} // namespace

// A subtitle path switches to text mode, where segments are collected in memory rather than
// written to a descriptor.
HlsTransfer::HlsTransfer(int id, const TransferTarget &target, int flags, int quality)
    : TransferTask(id, flags, quality), m_target(target), m_textMode(isSubtitlePath(target.path)),
      m_budget(hlsBufferBudget())
{
}

HlsTransfer::~HlsTransfer()
{
    // Workers are joined before the descriptor closes, because they write through it.
    stopWorkers(false);
    if (m_fd >= 0)
        ::close(m_fd);
}

// Leaves url empty when nothing fits, and loadPlaylist fails the task on that.
void HlsTransfer::chooseVariant(const HlsPlaylist &master, QByteArray &url) const
{
    // A subtitle target takes the first subtitle rendition that has a link.
    if (m_textMode) {
        for (const HlsRendition &rendition : master.renditions) {
            if (rendition.type == QLatin1String("SUBTITLES") && !rendition.uri.isEmpty()) {
                url = rendition.uri;
                return;
            }
        }
    }
    // Audio is wanted only when the flags ask for audio and not for video.
    const bool audioWanted = (m_flags & SPINDRAL_KIND_AUDIO) && !(m_flags & SPINDRAL_KIND_VIDEO);
    if (audioWanted) {
        // The default rendition is what a viewer of the stream hears.
        for (const HlsRendition &rendition : master.renditions) {
            if (rendition.type == QLatin1String("AUDIO") && !rendition.uri.isEmpty() && rendition.isDefault) {
                url = rendition.uri;
                return;
            }
        }
    }
    // Candidates are the variants of the wanted kind; when there are none, every variant counts.
    QList<HlsVariant> candidates;
    for (const HlsVariant &variant : master.variants) {
        if (variant.audioOnly() == audioWanted)
            candidates.append(variant);
    }
    // With no audio-only variant, any audio rendition with a link comes before falling back to
    // video variants.
    if (audioWanted && candidates.isEmpty()) {
        for (const HlsRendition &rendition : master.renditions) {
            if (rendition.type == QLatin1String("AUDIO") && !rendition.uri.isEmpty()) {
                url = rendition.uri;
                return;
            }
        }
    }
    if (candidates.isEmpty())
        candidates = master.variants;
    if (candidates.isEmpty())
        return;
    // Audio, or a quality of 0 or less, takes the highest bandwidth. Otherwise, with quality 720
    // and heights 1080, 720 and 480, the 720 wins. With only 1080 and 2160, the shorter 1080 wins.
    // A variant without a stated height counts as 0 and fits any quality.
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
    // best is set here, because candidates is not empty and its first entry sets best in every
    // branch.
    url = best->uri;
}

// On failure, failCode holds the curl code when there is one, else the HTTP status, or the
// download error for a playlist that cannot be used.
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
    // Links inside the playlist resolve against the reply's effective link.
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
    // A master that leads to another master is refused, as is any invalid playlist.
    if (!playlist.valid || playlist.master) {
        failCode = kDownloadError;
        return false;
    }
    // Live refreshes ask this media link again, not the master.
    m_mediaUrl = reply.effectiveUrl;
    // With no end list the stream is live: run refreshes it and turns a pause request away.
    m_live = !playlist.endList;
    m_lastRefresh = Clock::now();
    std::lock_guard<std::mutex> lock(m_mutex);
    m_playlist = playlist;
    return true;
}

// Appends only segments newer than the last known one. A failure returns false and is tried again
// one interval later, since m_lastRefresh is set first.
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
    // With no segments yet, everything from the fresh media sequence on counts as new.
    const qint64 last = m_playlist.segments.isEmpty() ? fresh.mediaSequence - 1 : m_playlist.segments.last().sequence;
    for (HlsSegment segment : fresh.segments) {
        if (segment.sequence <= last)
            continue;
        // Key and map indices point into the fresh playlist's lists, so each new segment's key and
        // map are appended here and its index is moved to the copy.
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
    // Workers waiting for segments past the old end may take the new ones.
    m_cv.notify_all();
    return true;
}

// Keys are cached by URI, so segments under one key fetch it once. The lock is released during the
// network fetch.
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
    // Only AES-128 is decrypted; any other method fails the segment.
    if (key.method != "AES-128") {
        code = kDownloadError; // SAMPLE-AES and others need a player's DRM
        return {};
    }
    HttpRequest request;
    request.url = key.uri;
    request.maxBytes = 1024;
    const HttpReply reply = httpFetch(request, [this] { return interrupted(); });
    // An AES-128 key is exactly 16 bytes. Otherwise the code is the curl code, then a status of
    // 300 or above, and else the download error.
    if (!reply.ok() || reply.body.size() != 16) {
        code = reply.curlCode != 0 ? reply.curlCode : (reply.status >= 300 ? reply.status : kDownloadError);
        return {};
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    m_keyCache[key.uri] = reply.body;
    return reply.body;
}

// Streams one segment into deliver and calls complete on success. It returns false with code 0
// when the task stopped, and with the reason otherwise.
bool HlsTransfer::fetchSegment(int index, const HlsSegment &segment, int worker, int &code)
{
    HttpRequest request;
    request.url = segment.uri;
    request.timeoutSeconds = 300;
    // A byte-range segment asks only for its sub-range.
    if (segment.offset >= 0 && segment.length > 0)
        request.range = rangeText(segment.offset, segment.length);
    // Aborts the stream once workers must stop, another worker has set an error, or the engine
    // terminates.
    const auto stopped = [this] {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_stopWorkers || m_error != 0 || Engine::instance().isTerminated();
    };
    for (int attempt = 0; attempt <= kRetries; ++attempt) {
        if (interrupted())
            return false;
        // Every attempt starts the segment from its first byte, so bytes held from an earlier try
        // are dropped.
        restartSegment(index);
        // Each attempt gets a fresh decryptor, because CBC output depends on every byte before it.
        CbcDecryptor decryptor;
        if (segment.key >= 0) {
            const QByteArray key = keyFor(segment.key, code);
            if (key.isEmpty())
                return false;
            QByteArray iv;
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                iv = m_playlist.keys.at(segment.key).iv;
            }
            // A decryptor that cannot start marks the task undecryptable, and run then empties the
            // file.
            if (!decryptor.start(key, iv.isEmpty() ? sequenceIv(segment.sequence) : iv)) {
                code = kDownloadError;
                m_undecryptable = true;
                return false;
            }
        }
        qint64 received = 0;
        bool badData = false;
        bool badCipher = false;
        const BodySink sink = [&](const char *data, qint64 size) {
            received += size;
            if (received > kMaxSegment) {
                badData = true; // cut short it would pass for a whole segment
                return false;
            }
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                // Per-worker counts of received, still encrypted bytes feed progress reports and
                // the growth rate in adjustWorkers.
                m_workerBytes[size_t(worker)] += size;
            }
            // Clear bytes go over without a copy; deliver copies them only if it must hold them.
            if (segment.key < 0)
                return deliver(index, QByteArray::fromRawData(data, int(size)));
            QByteArray clear;
            if (!decryptor.update(data, size, clear)) {
                badCipher = true;
                return false;
            }
            return deliver(index, clear);
        };
        const HttpReply reply = httpStream(request, sink, stopped);
        QByteArray tail;
        if (reply.ok() && !badData && !badCipher && segment.key >= 0 && !decryptor.finish(tail))
            badCipher = true; // wrong key, IV or length: the bytes so far are noise
        if (reply.ok() && !badData && !badCipher) {
            // The final block goes out last. A failed delivery means the task stopped or failed
            // elsewhere, so code 0 leaves that error as it is.
            if (segment.key >= 0 && !deliver(index, tail)) {
                code = 0;
                return false;
            }
            return complete(index);
        }
        // A stop is not this segment's failure: code 0 sets no task error.
        if (stopped() || interrupted()) {
            code = 0;
            return false;
        }
        if (badCipher) {
            m_undecryptable = true;
            code = kDownloadError;
            return false;
        }
        // Other failures try again until kRetries runs out; code then keeps the last reason.
        code = badData ? kDownloadError : (reply.curlCode != 0 ? reply.curlCode : reply.status);
        if (badData || reply.status == 403 || reply.status == 404 || reply.status == 410)
            return false; // not worth asking again
    }
    return false;
}

// Gives a segment's held bytes back to the budget before a new attempt.
void HlsTransfer::restartSegment(int index)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Slot &slot = m_slots[index];
    m_held -= slot.heldBytes;
    slot.held.clear();
    slot.heldBytes = 0;
    // What an earlier attempt streamed is overwritten from the segment's start.
    if (slot.inFile > 0 && index == m_nextWrite)
        m_headText.clear();
    // The next attempt writes from the segment's first byte again.
    slot.inFile = 0;
}

// The head segment writes straight to the file when no other thread is writing. A later segment
// holds a copy while the budget allows, and otherwise waits. Returns false once the task stops or
// fails.
bool HlsTransfer::deliver(int index, const QByteArray &data)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        if (m_stopWorkers || m_error != 0)
            return false;
        Slot &slot = m_slots[index];
        if (index == m_nextWrite && !m_writing) {
            // m_writing gives one thread the writer role. The lock is released during file I/O so
            // other workers can go on holding bytes.
            m_writing = true;
            std::vector<QByteArray> pending;
            // Bytes held before this segment became the head go out first, keeping their order.
            pending.swap(slot.held);
            m_held -= slot.heldBytes;
            slot.heldBytes = 0;
            qint64 offset = slot.inFile;
            lock.unlock();
            const bool ok = writeHeld(pending, data, offset);
            lock.lock();
            m_writing = false;
            m_cv.notify_all();
            if (!ok) {
                m_error = kOpenFileError;
                return false;
            }
            // inFile is how far this segment has reached in the file, so its next chunk continues
            // there.
            m_slots[index].inFile = offset;
            return true;
        }
        // The head segment never holds. While another thread writes, it waits for its turn so
        // bytes stay in order.
        if (index != m_nextWrite && m_held + data.size() <= m_budget) {
            // A copy of its own: data may lie in the transfer's buffer.
            slot.held.emplace_back(data.constData(), data.size());
            slot.heldBytes += data.size();
            m_held += data.size();
            m_peakHeld = qMax(m_peakHeld, m_held);
            return true;
        }
        // Woken when a write ends, a segment completes, or workers are told to stop.
        m_cv.wait(lock);
    }
}

// Flushes every complete segment at the head in turn. If 5, 6 and 7 are complete when 4 completes,
// this one call writes all four and moves m_nextWrite to 8.
bool HlsTransfer::complete(int index)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_slots[index].complete = true;
    // Whoever holds the writer role sees this segment when it is its turn.
    while (!m_writing && !m_stopWorkers && m_error == 0) {
        auto it = m_slots.find(m_nextWrite);
        if (it == m_slots.end() || !it->second.complete)
            break;
        m_writing = true;
        const int head = m_nextWrite;
        std::vector<QByteArray> pending;
        pending.swap(it->second.held);
        qint64 offset = it->second.inFile;
        m_held -= it->second.heldBytes;
        it->second.heldBytes = 0;
        lock.unlock();
        const bool ok = writeHeld(pending, QByteArray(), offset);
        lock.lock();
        m_writing = false;
        if (!ok) {
            m_error = kOpenFileError;
            m_cv.notify_all();
            return false;
        }
        // offset is now the segment's full length in the file, so m_written moves to its end.
        m_written += offset;
        // A segment's text joins m_text only once it is complete, so a restarted attempt can still
        // drop it.
        if (m_textMode) {
            m_text.append(m_headText);
            m_headText.clear();
        }
        // The slot is erased; a later segment's slot is created on first use through
        // m_slots[index].
        m_slots.erase(head);
        ++m_nextWrite;
        m_cv.notify_all();
        wake();
    }
    // Also true when stopped, so a stop is not taken as this segment's failure.
    return m_error == 0 || m_stopWorkers;
}

// offsetInSegment ends at the segment's new length in the file.
bool HlsTransfer::writeHeld(const std::vector<QByteArray> &held, const QByteArray &data, qint64 &offsetInSegment)
{
    for (const QByteArray &chunk : held) {
        if (!writeHead(chunk, offsetInSegment))
            return false;
        offsetInSegment += chunk.size();
    }
    // Also when there is nothing: a segment's start writes its init section.
    if (!writeHead(data, offsetInSegment))
        return false;
    offsetInSegment += data.size();
    return true;
}

// At a segment's first byte, fetches and writes its init section when it differs from the last one
// written. Segment bytes then go at m_written plus their offset.
bool HlsTransfer::writeHead(const QByteArray &data, qint64 offsetInSegment)
{
    if (offsetInSegment == 0) {
        int map = -1;
        HlsMap init;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            // Only the writer calls this, so m_nextWrite names the segment these bytes belong to.
            map = m_playlist.segments.at(m_nextWrite).map;
            if (map >= 0)
                init = m_playlist.maps.at(map);
        }
        if (map >= 0 && map != m_lastMap) {
            HttpRequest request;
            request.url = init.uri;
            if (init.offset >= 0 && init.length > 0)
                request.range = rangeText(init.offset, init.length);
            const HttpReply reply = httpFetch(request, [this] { return interrupted(); });
            if (!reply.ok() || reply.stoppedEarly)
                return false;
            if (m_textMode)
                m_text.append(reply.body);
            else if (!writeAt(m_written, reply.body))
                return false;
            // The init section counts into m_written ahead of the segment, so the segment's bytes
            // land after it.
            m_written += reply.body.size();
            m_lastMap = map;
        }
    }
    if (m_textMode) {
        // Text mode keeps the head segment's text apart until complete moves it into m_text.
        m_headText += data;
        return true;
    }
    return writeAt(m_written + offsetInSegment, data);
}

// pwrite may write less than asked or be interrupted by a signal. The loop goes on until every
// byte is out or another error occurs.
bool HlsTransfer::writeAt(qint64 offset, const QByteArray &data)
{
    qint64 done = 0;
    while (done < data.size()) {
        const ssize_t n = ::pwrite(m_fd, data.constData() + done, size_t(data.size() - done), offset + done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        done += n;
    }
    return true;
}

// Each worker takes segments in order but stays within kAheadPerWorker per worker of the writer.
// With 4 workers, at most segments m_nextWrite to m_nextWrite+7 are assigned.
void HlsTransfer::workerMain(int worker)
{
    for (;;) {
        int index = -1;
        HlsSegment segment;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_cv.wait(lock, [this] {
                return m_stopWorkers || m_error != 0
                    || (m_nextFetch < m_playlist.segments.size()
                        && m_nextFetch - m_nextWrite < kAheadPerWorker * m_workerCount);
            });
            if (m_stopWorkers || m_error != 0)
                return;
            index = m_nextFetch++;
            // A copy, because refreshLive may append to the list while the segment is fetched.
            segment = m_playlist.segments.at(index);
        }
        int code = 0;
        if (fetchSegment(index, segment, worker, code)) {
            wake();
            continue;
        }
        // The worker ends. The first nonzero code becomes the task's error and wakes run and the
        // other workers.
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_stopWorkers && m_error == 0 && code != 0)
            m_error = code;
        m_cv.notify_all();
        wake();
        return;
    }
}

// Resets per-run state. Fetching resumes at the first segment not yet written, so a resumed run
// fetches nothing that is already in the file.
void HlsTransfer::startWorkers()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_stopWorkers = false;
    m_error = 0;
    m_nextFetch = m_nextWrite;
    m_firstFetch = m_nextWrite;
    m_slots.clear();
    m_held = 0;
    m_headText.clear();
    m_workerBytes.clear();
    m_workerReported.clear();
    m_workerCount = 0;
    m_growth = Growth();
    // The segment next in order asks first and alone: later ones must not
    // keep its request waiting or share its first bytes.
    addWorkersLocked(1);
}

// The caller holds m_mutex. Workers are numbered from 0, and the count never passes kMaxWorkers.
void HlsTransfer::addWorkersLocked(int count)
{
    for (int i = 0; i < count && m_workerCount < kMaxWorkers; ++i) {
        // The byte counter exists before the thread that indexes it starts.
        m_workerBytes.push_back(0);
        m_workers.emplace_back(&HlsTransfer::workerMain, this, m_workerCount);
        ++m_workerCount;
    }
    // Workers waiting at the old limit of segments ahead may go on.
    m_cv.notify_all();
}

// Called on each pass of run. With one worker it grows to kStartWorkers once the first segment's
// bytes are in the file. After that it doubles after each kGrowWindowMs window that paid.
void HlsTransfer::adjustWorkers()
{
    const Clock::time_point now = Clock::now();
    std::lock_guard<std::mutex> lock(m_mutex);
    const int unassigned = m_playlist.segments.size() - m_nextFetch;
    if (m_stopWorkers || m_error != 0 || m_workerCount >= kMaxWorkers || unassigned <= 0 || m_growth.stopped)
        return;
    qint64 received = 0;
    for (const qint64 bytes : m_workerBytes)
        received += bytes;
    if (m_workerCount == 1) {
        const auto first = m_slots.find(m_firstFetch);
        if (m_nextWrite == m_firstFetch && (first == m_slots.end() || first->second.inFile == 0))
            return; // the first segment's bytes are not in the file yet
    } else {
        const qint64 ms = std::chrono::duration_cast<std::chrono::milliseconds>(now - m_growth.since).count();
        if (ms < kGrowWindowMs)
            return;
        // Bytes per second over the window, counted across all workers.
        const double rate = double(received - m_growth.bytes) * 1000.0 / double(ms);
        m_growth.since = now;
        m_growth.bytes = received;
        // More connections pay only where the server caps each one; where
        // the line is full they would only share it. A window that missed
        // is measured once more before growth ends.
        const bool paid = m_growth.workers == 0
            || rate >= m_growth.rate * (1.0 + kGrowthPaid * double(m_workerCount - m_growth.workers) / m_growth.workers);
        if (!paid) {
            if (++m_growth.misses >= kGrowthMisses) {
                m_growth.stopped = true;
                qCDebug(lcSpindral) << "HLS task" << m_id << "keeps" << m_workerCount << "connections at" << qint64(rate)
                                    << "bytes/s";
            }
            return;
        }
        // Held bytes past half the budget: the writer or the segment next
        // in order is behind, not the connections.
        if (m_held > m_budget / 2)
            return;
        m_growth.rate = rate;
        m_growth.workers = m_workerCount;
        m_growth.misses = 0;
    }
    // Growth never passes the segments left to assign: 8 workers with 3 unassigned grow only to
    // 11.
    const int wanted = qMin(m_workerCount == 1 ? kStartWorkers : 2 * m_workerCount, m_workerCount + unassigned);
    if (wanted <= m_workerCount)
        return;
    // The window restarts at the growth, so the next measure sees only the new count.
    m_growth.since = now;
    m_growth.bytes = received;
    addWorkersLocked(wanted - m_workerCount);
    qCDebug(lcSpindral) << "HLS task" << m_id << "fetches with" << m_workerCount << "connections";
}

// Joins every worker. With reportDone, each connection is reported done, numbered from 1 as in the
// progress reports.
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
    m_workerCount = 0;
    if (reportDone) {
        for (int i = 0; i < int(m_workerBytes.size()); ++i)
            Callbacks::instance().done(m_id, i + 1);
    }
    m_workerBytes.clear();
}

void HlsTransfer::discardOutput()
{
    // Every segment under the same key may have decrypted into noise, and a
    // padding check passes by chance now and then: nothing written stays.
    qCWarning(lcSpindral) << "HLS task" << m_id << "could not decrypt a segment; its file is emptied";
    if (m_fd >= 0 && ::ftruncate(m_fd, 0) != 0)
        qCWarning(lcSpindral) << "HLS task" << m_id << "could not empty its file";
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    m_written = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_nextWrite = 0;
    }
    m_lastMap = -1;
    m_text.clear();
    m_headText.clear();
    m_keyCache.clear();
    m_undecryptable = false;
    // A retry by hand starts over with a fresh playlist and keys.
    m_loaded = false;
}

// Reports begin with the failure code, then the failed state.
void HlsTransfer::fail(int code)
{
    Callbacks::instance().begin(m_id, code, 0);
    Callbacks::instance().operateState(m_id, SPINDRAL_STATE_FAILED);
}

TaskOutcome HlsTransfer::run(bool resume)
{
    // A later run of a loaded task continues the same file from m_written with the same playlist,
    // whatever resume says.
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
            // A first load starts from an empty file.
            m_fd = ::open(QFile::encodeName(m_target.path).constData(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
            if (m_fd < 0) {
                fail(kOpenFileError);
                return TaskOutcome::Failed;
            }
        }
    } else if (m_fd >= 0 && ::ftruncate(m_fd, m_written) != 0) {
        // Bytes past m_written belong to a segment cut short by the pause, and they are dropped
        // before fetching resumes.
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
            // A stop finishes with the segments written so far, unless the engine is terminating.
            const bool finishNow = pendingRequest() == TaskRequest::Stop && !Engine::instance().isTerminated();
            // Connections are reported done only for a stop that finishes with output that could
            // be decrypted.
            stopWorkers(finishNow && !m_undecryptable);
            // Undecryptable output fails the task and its file is emptied, unless the task is
            // cancelled or the engine terminates.
            if (m_undecryptable && pendingRequest() != TaskRequest::Cancel && !Engine::instance().isTerminated()) {
                discardOutput();
                Callbacks::instance().operateState(m_id, SPINDRAL_STATE_FAILED);
                return TaskOutcome::Failed;
            }
            if (finishNow)
                return finish();
            return interruptedOutcome();
        }
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            // Wakes on any notify or after 250 ms, so interruptions and refreshes are checked at
            // least that often.
            m_cv.wait_for(lock, std::chrono::milliseconds(250));
        }
        int error = 0;
        bool allWritten = false;
        bool ended = false;
        double target = 0;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            error = m_error;
            // A live stream does not end when all its segments are written; it waits for more
            // until an end list appears.
            allWritten = m_nextWrite >= m_playlist.segments.size();
            ended = m_playlist.endList;
            target = m_playlist.targetDuration;
        }
        if (error != 0) {
            stopWorkers(false);
            if (m_undecryptable)
                discardOutput();
            Callbacks::instance().operateState(m_id, SPINDRAL_STATE_FAILED);
            return TaskOutcome::Failed;
        }
        if (allWritten && ended)
            break;
        adjustWorkers();
        if (m_live && !ended) {
            const qint64 sinceRefresh =
                std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - m_lastRefresh).count();
            // Refreshes every half target duration, but at most once a second: a 6-second target
            // refreshes every 3 seconds.
            if (sinceRefresh >= qMax(1000, int(target * 500)))
                refreshLive();
        }
        reportProgress(false);
    }
    // The workers are now waiting for segments that will not come; stopping joins them.
    stopWorkers(true);
    return finish();
}

TaskOutcome HlsTransfer::finish()
{
    reportProgress(true);
    qCDebug(lcSpindral) << "HLS task" << m_id << "held at most" << m_peakHeld << "bytes ahead of the file, budget" << m_budget;
    if (m_textMode) {
        // Subtitle segments are merged into WebVTT cues, converted for the target path and saved
        // through QSaveFile, which replaces the target only on commit.
        const QByteArray merged = convertForTarget(cuesToWebVtt(mergeSubtitleSegments(m_text)), m_target.path);
        QSaveFile out(m_target.path);
        if (!out.open(QIODevice::WriteOnly) || out.write(merged) != merged.size() || !out.commit()) {
            Callbacks::instance().operateState(m_id, SPINDRAL_STATE_FAILED);
            return TaskOutcome::Failed;
        }
    } else if (m_fd >= 0) {
        // A segment cut short by a stop is not part of the file.
        const bool cut = ::ftruncate(m_fd, m_written) != 0;
        ::close(m_fd);
        m_fd = -1;
        if (cut) {
            Callbacks::instance().operateState(m_id, SPINDRAL_STATE_FAILED);
            return TaskOutcome::Failed;
        }
    }
    const auto cancelled = [this] { return pendingRequest() == TaskRequest::Cancel || Engine::instance().isTerminated(); };
    // A failed post-processing step gives the interrupted outcome, not Failed.
    if (!m_textMode && !postProcessDownload(m_id, {m_target.path}, m_flags | SPINDRAL_KIND_HLS, cancelled))
        return interruptedOutcome();
    Callbacks::instance().done(m_id, -1);
    return TaskOutcome::Finished;
}

// Reports each connection's bytes and rate, then the whole task under index -1.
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
    m_workerReported.resize(perWorker.size(), 0);
    for (size_t i = 0; i < perWorker.size(); ++i) {
        // A connection's rate is its bytes since the last report over the elapsed time, taken as
        // at least 1 ms.
        const qint64 delta = perWorker[i] - m_workerReported[i];
        m_workerReported[i] = perWorker[i];
        callbacks.downloading(m_id, int(i) + 1, total, perWorker[i], perWorker[i], int(delta / seconds));
    }
    const int speed = int(qMax<qint64>(0, m_written - m_lastReportBytes) / seconds);
    m_lastReportBytes = m_written;
    m_lastReport = now;
    callbacks.downloading(m_id, -1, total, total, m_written, speed);
}

} // namespace spindral
