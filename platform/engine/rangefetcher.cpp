/*
 * Implements RangeFetcher. launch runs one libcurl transfer on its own thread for bytes position()
 * through end(), writing them with pwrite at their file offsets so several fetchers can fill one
 * file. onHeader gathers validators and Content-Range, checkResponse judges the final response
 * before its first body byte is kept, onBody gathers bytes in m_pending, and flush writes them and
 * advances m_pos. keepGoing, called from curl's progress callback, writes aged data and ends the
 * transfer on abort, termination, give-up or stall. Because m_end can be lowered from another
 * thread, onBody and flush both clamp to its current value.
 */
#include "rangefetcher.h"

#include "enginecore.h"
#include "httpclient.h"

#include <curl/curl.h>

#include <cerrno>
#include <chrono>
#include <unistd.h>

namespace spindral {

namespace {
// The receive buffer size asked of curl.
constexpr long kBufferSize = 512 * 1024;
// curl hands a body over in pieces of 16 KiB; a write for each takes the
// file's lock as often, and the connections of one file queue for it. They
// are gathered up to this size, or this age so progress keeps moving.
constexpr qint64 kFlushBytes = 512 * 1024;
constexpr qint64 kFlushAgeMs = 100;

// A steady clock, so a change of the wall clock cannot fake or hide a stall.
qint64 nowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
} // namespace

// curl calls this about once a second also while nothing arrives.
int onFetchProgress(void *user, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    // A nonzero return makes curl abort the transfer.
    return static_cast<RangeFetcher *>(user)->keepGoing() ? 0 : 1;
}

// Writing aged data here covers pauses in arrival, because onBody checks the age only when new
// bytes come. An abort or termination is checked before a give-up, so m_gaveUp is set only when
// nothing else ended the connection. A stall means no header or body byte for m_stallMs, the
// period taken at launch.
bool RangeFetcher::keepGoing()
{
    if (!m_pending.empty() && nowMs() - m_pendingSinceMs >= kFlushAgeMs && !flush())
        return false;
    if (shouldAbort())
        return false;
    if (m_giveUp) {
        m_gaveUp = true;
        return false;
    }
    if (nowMs() - m_lastByteMs.load() >= m_stallMs) {
        m_stalled = true;
        return false;
    }
    return true;
}

// Called for every header line and body piece, so headers also count as activity.
void RangeFetcher::touch()
{
    m_lastByteMs = nowMs();
}

RangeFetcher::RangeFetcher(int index, qint64 start, qint64 end) : m_index(index), m_start(start), m_end(end), m_pos(start)
{
}

// Stops and joins the thread before the members it uses through this are destroyed.
RangeFetcher::~RangeFetcher()
{
    abort();
    join();
}

void RangeFetcher::join()
{
    if (m_thread.joinable())
        m_thread.join();
}

// Joins first so that a previous thread no longer moves m_pos.
void RangeFetcher::assign(qint64 start, qint64 end)
{
    join();
    m_start = start;
    m_pos = start;
    m_end = end;
}

// Joins any previous connection, then resets every result so it describes this connection only.
// m_launchPos is the start that a 206's Content-Range must match. touch starts the stall clock at
// launch. The thread clears m_running before its last notify, so notify sees the connection as
// ended.
void RangeFetcher::launch(const QByteArray &url, int fd, std::function<void()> notify)
{
    join();
    m_notify = notify;
    m_abort = false;
    m_giveUp = false;
    m_stalled = false;
    m_gaveUp = false;
    m_stallMs = stallPeriodMs();
    touch();
    m_running = true;
    m_headersSeen = false;
    m_status = 0;
    m_rangeIgnored = false;
    m_rangeMismatch = false;
    m_launchPos = m_pos.load();
    m_contentRangeStart = -1;
    m_reachedEnd = false;
    m_complete = false;
    m_curlCode = 0;
    m_ioError = 0;
    m_bodyChecked = false;
    m_contentRangeTotal = -1;
    m_etag.clear();
    m_lastModified.clear();
    m_thread = std::thread([this, url, fd] {
        runConnection(url, fd);
        m_running = false;
        m_notify();
    });
}

// curl passes one header line per call, status line included. Returning the byte count lets the
// transfer go on.
size_t RangeFetcher::onHeader(char *data, size_t size, size_t count, void *user)
{
    auto *self = static_cast<RangeFetcher *>(user);
    const size_t bytes = size * count;
    self->touch();
    const QByteArray line = QByteArray(data, int(bytes)).trimmed();
    // With redirects, headers of several responses arrive; each starts with a status line, so only
    // the final response's values remain.
    if (line.startsWith("HTTP/")) {
        // A new response (after a redirect): forget the previous headers.
        self->m_contentRangeTotal = -1;
        self->m_contentRangeStart = -1;
        self->m_acceptRanges = false;
        self->m_etag.clear();
        self->m_lastModified.clear();
        return bytes;
    }
    const int colon = line.indexOf(':');
    if (colon <= 0)
        return bytes;
    const QByteArray name = line.left(colon).trimmed().toLower();
    const QByteArray value = line.mid(colon + 1).trimmed();
    if (name == "etag") {
        self->m_etag = value;
    } else if (name == "last-modified") {
        self->m_lastModified = value;
    } else if (name == "accept-ranges") {
        self->m_acceptRanges = value.toLower().contains("bytes");
    } else if (name == "content-range") {
        // "bytes a-b/total"
        self->m_acceptRanges = true;
        const int slash = value.lastIndexOf('/');
        bool ok = false;
        const qint64 total = value.mid(slash + 1).toLongLong(&ok);
        if (slash > 0 && ok)
            self->m_contentRangeTotal = total;
        const int dash = value.indexOf('-');
        const qint64 start = value.startsWith("bytes ") && dash > 6 ? value.mid(6, dash - 6).trimmed().toLongLong(&ok) : -1;
        self->m_contentRangeStart = ok ? start : -1;
    }
    return bytes;
}

// Looks at the final response once, before its first byte is stored.
bool RangeFetcher::checkResponse()
{
    m_bodyChecked = true;
    long status = 0;
    curl_easy_getinfo(m_curl, CURLINFO_RESPONSE_CODE, &status);
    m_status = int(status);
    if (status == 206) {
        m_resourceSize = m_contentRangeTotal;
        // Bytes from elsewhere in the file, or from a file of another size,
        // would land at the wrong place.
        if (m_contentRangeStart != m_launchPos || (m_expectedTotal >= 0 && m_contentRangeTotal != m_expectedTotal))
            m_rangeMismatch = true;
    } else {
        curl_off_t length = -1;
        curl_easy_getinfo(m_curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        m_resourceSize = length;
    }
    m_headersSeen = true;
    m_notify(); // lets the task split the rest of a large file at once
    if (status >= 300 || m_rangeMismatch)
        return false;
    if (status == 200 && m_rangeRequested && m_pos.load() > 0) {
        // The server sent the whole file instead of the range.
        m_rangeIgnored = true;
        return false;
    }
    return true;
}

size_t RangeFetcher::onBody(char *data, size_t size, size_t count, void *user)
{
    auto *self = static_cast<RangeFetcher *>(user);
    const size_t bytes = size * count;
    self->touch();
    // A false verdict returns 0, which makes curl stop the transfer with a write error.
    if (!self->m_bodyChecked && !self->checkResponse())
        return 0;
    if (self->m_abort)
        return 0;
    // New bytes belong after those already written and those still pending.
    const qint64 pos = self->m_pos.load() + qint64(self->m_pending.size());
    qint64 wanted = qint64(bytes);
    const qint64 end = self->m_end.load();
    // Example: m_pos 0, nothing pending, end 9999 and a 16384-byte piece give wanted 10000 and set
    // m_reachedEnd.
    if (end >= 0)
        wanted = qMax<qint64>(0, qMin(wanted, end - pos + 1));
    if (self->m_pending.empty())
        self->m_pendingSinceMs = nowMs();
    self->m_pending.insert(self->m_pending.end(), data, data + wanted);
    if (wanted < qint64(bytes))
        self->m_reachedEnd = true;
    const bool due = self->m_reachedEnd || qint64(self->m_pending.size()) >= kFlushBytes
        || nowMs() - self->m_pendingSinceMs >= kFlushAgeMs;
    if (due && !self->flush())
        return 0;
    // Returning less than was handed over stops curl once the range is filled; runConnection still
    // counts that as complete.
    return self->m_reachedEnd ? 0 : bytes;
}

// pwrite does not move a shared file offset, so fetchers on one descriptor do not disturb each
// other. Short writes loop, and EINTR is retried. On any other error the pending bytes are
// dropped, errno is kept and m_pos does not move.
bool RangeFetcher::flush()
{
    const qint64 pos = m_pos.load();
    qint64 length = qint64(m_pending.size());
    // The end may have come closer since the bytes arrived.
    const qint64 end = m_end.load();
    // Example: pos 5000, 3000 bytes pending and an end lowered to 6999 write only 2000 bytes and
    // mark the range as reached.
    if (end >= 0 && pos + length > end) {
        length = qMax<qint64>(0, end - pos + 1);
        m_reachedEnd = true;
    }
    qint64 written = 0;
    while (written < length) {
        const ssize_t n = ::pwrite(m_fd, m_pending.data() + written, size_t(length - written), pos + written);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            m_ioError = errno;
            m_pending.clear();
            return false;
        }
        written += n;
    }
    m_pos = pos + written;
    m_pending.clear();
    return true;
}

bool RangeFetcher::shouldAbort() const
{
    return m_abort || Engine::instance().isTerminated();
}

// The Range header is sent only when needed: pos 0 with no end sends none, pos 1000 sends "1000-",
// and pos 0 with end 999 sends "0-999". If-Range goes only with a range.
void RangeFetcher::runConnection(QByteArray url, int fd)
{
    CURL *curl = curl_easy_init();
    if (!curl) {
        m_curlCode = CURLE_FAILED_INIT;
        return;
    }
    m_curl = curl;
    m_fd = fd;
    applyCommonOptions(curl, Engine::instance().proxy());
    curl_easy_setopt(curl, CURLOPT_URL, url.constData());
    curl_easy_setopt(curl, CURLOPT_BUFFERSIZE, kBufferSize);
    m_pending.reserve(size_t(kFlushBytes));
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, &RangeFetcher::onHeader);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &RangeFetcher::onBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, onFetchProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, this);
    const qint64 pos = m_pos.load();
    const qint64 end = m_end.load();
    QByteArray range;
    if (pos > 0 || end >= 0)
        range = QByteArray::number(pos) + '-' + (end >= 0 ? QByteArray::number(end) : QByteArray());
    m_rangeRequested = !range.isEmpty();
    if (m_rangeRequested)
        curl_easy_setopt(curl, CURLOPT_RANGE, range.constData());
    struct curl_slist *headers = nullptr;
    if (m_rangeRequested && !m_ifRange.isEmpty()) {
        headers = curl_slist_append(headers, ("If-Range: " + m_ifRange).constData());
        curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    }

    // Blocks this thread for the whole transfer; the callbacks run on it.
    const CURLcode code = curl_easy_perform(curl);
    if (!m_bodyChecked)
        checkResponse(); // empty bodies never reach onBody
    // Whatever ended the connection, the bytes it brought belong where they go.
    if (!m_pending.empty())
        flush();
    // Swapping with an empty vector releases the buffer's memory, which clear() would keep.
    std::vector<char>().swap(m_pending);
    m_curl = nullptr;
    curl_easy_cleanup(curl);
    curl_slist_free_all(headers);

    // Reaching the end with a good response counts as complete, even though the early stop in
    // onBody makes curl report an error.
    const bool httpOk = m_status >= 200 && m_status < 300 && !m_rangeIgnored && !m_rangeMismatch;
    if (m_reachedEnd && httpOk) {
        m_complete = true;
        m_curlCode = 0;
        return;
    }
    m_curlCode = int(code);
    // A clean end with an unknown end counts as complete. A clean end before the end becomes
    // CURLE_PARTIAL_FILE.
    if (code == CURLE_OK && httpOk) {
        const qint64 endNow = m_end.load();
        // A clean end short of the range means the connection was cut.
        m_complete = endNow < 0 || m_pos.load() > endNow;
        if (!m_complete)
            m_curlCode = CURLE_PARTIAL_FILE;
    }
}

} // namespace spindral
