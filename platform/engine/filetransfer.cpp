#include "filetransfer.h"

#include "callbacks.h"
#include "enginecore.h"
#include "enginelog.h"
#include "httpclient.h"
#include "postprocess.h"
#include "rangefetcher.h"

#include <QFile>

#include <curl/curl.h>

#include <algorithm>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace spindral {

namespace {
// Normal mode: a few large ranges.
constexpr qint64 kSplitMinimum = 16LL * 1024 * 1024;
constexpr qint64 kMinChunk = 4LL * 1024 * 1024;
constexpr int kMaxConnections = 4;
// High-speed mode: as many connections to the host for one file as a fast
// download manager opens, on pieces no smaller than this; a server that caps
// each connection then gives that many times its cap.
constexpr int kHighSpeedConnectionsPerHost = 16;
constexpr qint64 kHighSpeedMinPiece = 1LL * 1024 * 1024;
// More connections pay only where the server holds each one back. Servers
// that cap connections do so well below this; where each connection runs
// faster, the line or this machine is the limit, and more connections only
// cost CPU and turns at the one file's write lock. The normal count runs
// this long before its rate is judged.
constexpr qint64 kFastConnectionRate = 40LL * 1024 * 1024;
constexpr int kRampCheckMs = 150;
constexpr int kRampTickMs = 50;
// Far slower: below a quarter of the median rate of the other connections.
// Rates are taken over windows of up to kRateWindowMs; a connection is
// judged on at least kJudgeMs of its own, and one that ended counts with
// what it did in at least kEndedMs. A run gives up only so many ranges, so a
// server that slows down everywhere is not asked round and round.
constexpr int kSlowRatio = 4;
constexpr int kRateWindowMs = 2000;
constexpr int kJudgeMs = 1000;
constexpr int kEndedMs = 100;
constexpr int kMaxGiveUps = 16;
// Retries in a row that gain no byte; one that gains bytes starts afresh.
constexpr int kMaxRetries = 5;
constexpr int kRetryDelayMs = 500;
// A server that mishandles ranges again after the fall-back to one
// connection is not asked forever.
constexpr int kMaxRestarts = 3;
constexpr int kReportMs = 500;
constexpr int kOpenFileError = 98;

using Clock = std::chrono::steady_clock;
} // namespace

FileTransfer::FileTransfer(int id, const QList<TransferTarget> &targets, int flags, int quality)
    : TransferTask(id, flags, quality)
{
    for (const TransferTarget &target : targets) {
        Part part;
        part.target = target;
        m_parts.push_back(std::move(part));
    }
}

FileTransfer::~FileTransfer()
{
    for (Part &part : m_parts) {
        part.fetchers.clear();
        if (part.fd >= 0)
            ::close(part.fd);
    }
}

QStringList FileTransfer::files() const
{
    QStringList list;
    for (const Part &part : m_parts) {
        list.append(part.target.path);
        list.append(ResumeRecord::pathFor(part.target.path));
    }
    return list;
}

TaskOutcome FileTransfer::run(bool resume)
{
    m_resumed = resume;
    m_begunThisRun = false;
    for (auto &entry : m_state) {
        entry.second.retries = 0;
        entry.second.stalled = false;
        entry.second.rate = -1;
        entry.second.windowStart = {};
    }
    for (Part &part : m_parts) {
        part.restarts = 0;
        part.giveUps = 0;
        part.rampStart = {};
    }
    m_lastReport = Clock::now();
    m_lastReportBytes = 0;
    for (const Part &part : m_parts)
        m_lastReportBytes += partBytes(part);
    for (Part &part : m_parts) {
        if (part.complete)
            continue;
        const TaskOutcome outcome = runPart(part);
        if (outcome != TaskOutcome::Finished)
            return outcome;
    }
    if (!m_begunThisRun)
        reportBegin(200);
    reportProgress(true);

    QStringList paths;
    for (const Part &part : m_parts)
        paths.append(part.target.path);
    const int id = m_id;
    const auto cancelled = [this] { return pendingRequest() == TaskRequest::Cancel || Engine::instance().isTerminated(); };
    if (!postProcessDownload(id, paths, m_flags, cancelled)) {
        if (cancelled())
            return interruptedOutcome();
        Callbacks::instance().operateState(m_id, SPINDRAL_STATE_FAILED);
        return TaskOutcome::Failed;
    }
    Callbacks::instance().done(m_id, -1);
    return TaskOutcome::Finished;
}

void FileTransfer::launch(Part &part, RangeFetcher &fetcher)
{
    FetchState &state = m_state[fetcher.index()];
    state.active = true;
    state.lastPos = fetcher.position();
    state.launchPos = fetcher.position();
    state.givingUp = false;
    qCDebug(lcSpindral) << "task" << m_id << "connection" << fetcher.index() << "asks for bytes" << fetcher.position()
                         << "to" << fetcher.end();
    fetcher.setExpectedTotal(part.probed ? part.total : -1);
    fetcher.launch(part.target.url, part.fd, [this] { wake(); });
}

void FileTransfer::stopAll(Part &part)
{
    for (auto &fetcher : part.fetchers)
        fetcher->abort();
    for (auto &fetcher : part.fetchers) {
        fetcher->join();
        m_state[fetcher->index()].active = false;
    }
}

TaskOutcome FileTransfer::runPart(Part &part)
{
    if (part.fd < 0) {
        const QByteArray path = QFile::encodeName(part.target.path);
        part.fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (part.fd < 0) {
            fail(kOpenFileError, 0);
            return TaskOutcome::Failed;
        }
        if (!part.probed && !prepareResume(part) && ::ftruncate(part.fd, 0) != 0) {
            fail(kOpenFileError, 0);
            return TaskOutcome::Failed;
        }
    }
    if (part.fetchers.empty()) {
        part.fetchers.push_back(std::make_unique<RangeFetcher>(m_nextIndex++, 0, -1));
    }
    for (auto &fetcher : part.fetchers) {
        if (!m_state[fetcher->index()].doneReported)
            launch(part, *fetcher);
    }

    for (;;) {
        if (interrupted()) {
            stopAll(part);
            return interruptedOutcome();
        }
        sleepFor(highSpeed() && !part.ramped ? kRampTickMs : 250);

        // The begin report comes before any progress or done of the run.
        if (!part.probed && part.resuming) {
            for (auto &fetcher : part.fetchers) {
                if (!fetcher->headersSeen())
                    continue;
                if (!acceptResumed(part, *fetcher) && !restartSingle(part))
                    return TaskOutcome::Failed;
                break;
            }
        } else if (!part.probed && !part.fetchers.empty()) {
            RangeFetcher &first = *part.fetchers.front();
            if (first.headersSeen() && first.status() >= 200 && first.status() < 300 && !first.rangeMismatch()) {
                part.probed = true;
                part.total = first.resourceSize();
                part.rangesOk = first.acceptsRanges();
                reportBegin(first.status());
                startRecording(part, first);
                if (first.isRunning())
                    addConnections(part);
                saveRecord(part);
            }
        } else if (!m_begunThisRun) {
            for (auto &fetcher : part.fetchers) {
                if (fetcher->headersSeen() && fetcher->status() >= 200 && fetcher->status() < 300
                    && !fetcher->rangeMismatch()) {
                    reportBegin(fetcher->status());
                    break;
                }
            }
        }
        if (highSpeed() != m_highSpeedApplied && part.probed) {
            m_highSpeedApplied = highSpeed();
            part.ramped = false;
            part.rampStart = {};
            addConnections(part);
        }
        if (part.probed) {
            checkRamp(part);
            checkRates(part);
        }
        bool allComplete = true;
        for (size_t i = 0; i < part.fetchers.size(); ++i) {
            RangeFetcher &fetcher = *part.fetchers[i];
            FetchState &state = m_state[fetcher.index()];
            if (state.active && !fetcher.isRunning()) {
                bool restructured = false;
                if (!settle(part, fetcher, restructured)) {
                    stopAll(part);
                    return TaskOutcome::Failed;
                }
                if (restructured) {
                    allComplete = false;
                    break; // the fetcher list changed under us
                }
            }
            if (!state.active && !state.doneReported && state.retryAt != Clock::time_point{}
                && Clock::now() >= state.retryAt && !interrupted()) {
                state.retryAt = {};
                state.windowStart = {}; // the wait is not the connection's rate
                launch(part, fetcher);
            }
            if (!state.doneReported)
                allComplete = false;
        }

        reportProgress(false);
        if (allComplete && part.probed)
            break;
    }

    qint64 size = part.total;
    if (size < 0) {
        size = 0;
        for (auto &fetcher : part.fetchers)
            size = qMax(size, fetcher->position());
    }
    if (::ftruncate(part.fd, size) != 0) {
        fail(kOpenFileError, knownTotal());
        return TaskOutcome::Failed;
    }
    ::close(part.fd);
    part.fd = -1;
    part.complete = true;
    part.recording = false;
    ResumeRecord::remove(part.target.path);
    return TaskOutcome::Finished;
}

bool FileTransfer::prepareResume(Part &part)
{
    ResumeRecord record;
    struct stat info;
    const bool partial = ::fstat(part.fd, &info) == 0 && info.st_size > 0;
    if (!partial || !record.load(part.target.path) || !record.hasValidator()) {
        ResumeRecord::remove(part.target.path);
        return false;
    }
    // Bytes the record counts must be in the file.
    for (const ResumeRecord::Range &range : record.ranges) {
        if (range.pos > info.st_size) {
            ResumeRecord::remove(part.target.path);
            return false;
        }
    }
    bool unfinished = false;
    // Bytes outside every recorded range were written before.
    part.retired = record.total;
    for (const ResumeRecord::Range &range : record.ranges)
        part.retired -= (range.end >= 0 ? range.end : record.total - 1) - range.start + 1;
    part.retired = qMax<qint64>(0, part.retired);
    for (const ResumeRecord::Range &range : record.ranges) {
        auto fetcher = std::make_unique<RangeFetcher>(m_nextIndex++, range.start, range.end);
        fetcher->restartFrom(range.pos);
        fetcher->setIfRange(record.ifRange());
        const qint64 last = range.end >= 0 ? range.end : record.total - 1;
        if (range.pos > last)
            m_state[fetcher->index()].doneReported = true;
        else
            unfinished = true;
        part.fetchers.push_back(std::move(fetcher));
    }
    part.record = record;
    part.recording = true;
    part.resuming = unfinished;
    if (!unfinished) {
        // Every byte was written before the earlier process ended.
        part.probed = true;
        part.total = record.total;
    }
    return true;
}

bool FileTransfer::acceptResumed(Part &part, const RangeFetcher &fetcher)
{
    if (fetcher.status() != 206 || fetcher.rangeMismatch()
        || !part.record.sameFile(fetcher.etag(), fetcher.lastModified(), fetcher.resourceSize()))
        return false;
    part.resuming = false;
    part.probed = true;
    part.total = part.record.total;
    reportBegin(fetcher.status());
    return true;
}

void FileTransfer::startRecording(Part &part, const RangeFetcher &fetcher)
{
    // Without a validator a changed file could not be told apart later.
    if (!fetcher.acceptsRanges() || part.total <= 0 || (fetcher.etag().isEmpty() && fetcher.lastModified().isEmpty()))
        return;
    part.record = ResumeRecord();
    part.record.etag = fetcher.etag();
    part.record.lastModified = fetcher.lastModified();
    part.record.total = part.total;
    part.recording = true;
}

void FileTransfer::saveRecord(Part &part)
{
    if (!part.recording || part.complete)
        return;
    part.record.ranges.clear();
    for (const auto &fetcher : part.fetchers) {
        ResumeRecord::Range range;
        range.start = fetcher->start();
        range.end = fetcher->end();
        range.pos = fetcher->position();
        part.record.ranges.append(range);
    }
    part.record.save(part.target.path);
}

bool FileTransfer::settle(Part &part, RangeFetcher &fetcher, bool &restructured)
{
    FetchState &state = m_state[fetcher.index()];
    fetcher.join();
    state.active = false;
    measure(state, fetcher, kEndedMs);
    if (fetcher.complete()) {
        state.stalled = false;
        if (!state.doneReported) {
            if (takeOver(part, fetcher))
                return true;
            state.doneReported = true;
            reportProgress(true);
            Callbacks::instance().done(m_id, fetcher.index());
        }
        return true;
    }
    if (fetcher.shouldAbort())
        return true; // a pause or cancel is on its way
    if (fetcher.gaveUp()) {
        handOver(part, fetcher);
        return true;
    }
    if (part.resuming && fetcher.headersSeen())
        return true; // the first answer of a continued file decides (acceptResumed)
    if (fetcher.rangeIgnored() || fetcher.rangeMismatch()) {
        // Whatever the server does with ranges, the whole file on one
        // connection is what it can serve.
        qCDebug(lcSpindral) << "task" << m_id << "server mishandled a range request (status" << fetcher.status()
                             << "); one connection from the start";
        restructured = true;
        return restartSingle(part);
    }
    if (fetcher.ioError() != 0) {
        fail(kOpenFileError, knownTotal());
        return false;
    }
    if (fetcher.headersSeen() && fetcher.status() >= 300) {
        fail(fetcher.status(), qMax<qint64>(0, fetcher.resourceSize()));
        return false;
    }
    // A network error or a stall: try again from where the connection
    // stopped. A host that cannot be reached at all is not worth waiting for.
    const int code = fetcher.curlCode();
    const bool unreachable = code == CURLE_COULDNT_RESOLVE_HOST || code == CURLE_COULDNT_CONNECT
        || code == CURLE_URL_MALFORMAT || code == CURLE_UNSUPPORTED_PROTOCOL || code == CURLE_COULDNT_RESOLVE_PROXY;
    // A server that breaks every connection off but still sends something
    // each time gets there in the end.
    const bool gained = fetcher.position() > state.launchPos;
    if (gained)
        state.retries = 0;
    // Two stall periods in a row without a byte: the server promised more
    // than it has, or sends nothing any more.
    const bool silentAgain = fetcher.stalled() && state.stalled && !gained;
    state.stalled = fetcher.stalled();
    if ((unreachable && !part.probed) || silentAgain || ++state.retries > kMaxRetries) {
        const int reported = fetcher.stalled() ? int(CURLE_OPERATION_TIMEDOUT) : code;
        fail(reported != 0 ? reported : int(CURLE_RECV_ERROR), knownTotal());
        return false;
    }
    if (fetcher.stalled())
        qCDebug(lcSpindral) << "task" << m_id << "connection" << fetcher.index() << "received nothing for"
                             << stallPeriodMs() << "ms; again from byte" << fetcher.position();
    state.retryAt = Clock::now() + std::chrono::milliseconds(kRetryDelayMs * state.retries);
    return true;
}

bool FileTransfer::restartSingle(Part &part)
{
    stopAll(part);
    for (auto &fetcher : part.fetchers)
        m_state.erase(fetcher->index());
    part.fetchers.clear();
    part.retired = 0;
    if (++part.restarts > kMaxRestarts) {
        fail(CURLE_RANGE_ERROR, knownTotal());
        return false;
    }
    part.fetchers.push_back(std::make_unique<RangeFetcher>(m_nextIndex++, 0, -1));
    part.probed = false;
    part.singleConnection = true;
    // What was kept belongs to another file, or the server will not serve
    // ranges of it: the record goes with the bytes.
    part.resuming = false;
    part.recording = false;
    ResumeRecord::remove(part.target.path);
    if (::ftruncate(part.fd, 0) != 0) {
        fail(kOpenFileError, 0);
        return false;
    }
    launch(part, *part.fetchers.front());
    return true;
}

RangeFetcher *FileTransfer::largestRunning(Part &part, qint64 *left)
{
    RangeFetcher *largest = nullptr;
    *left = 0;
    for (auto &fetcher : part.fetchers) {
        const FetchState &state = m_state[fetcher->index()];
        // Only a running connection can be cut short safely.
        if (state.doneReported || !state.active || !fetcher->isRunning())
            continue;
        const qint64 rest = lastByte(part, *fetcher) - fetcher->position() + 1;
        if (rest > *left) {
            largest = fetcher.get();
            *left = rest;
        }
    }
    return largest;
}

void FileTransfer::addConnections(Part &part)
{
    const bool fast = highSpeed();
    const int wanted = fast && part.ramped ? kHighSpeedConnectionsPerHost : kMaxConnections;
    const qint64 minChunk = fast ? kHighSpeedMinPiece : kMinChunk;
    if (part.singleConnection || !part.rangesOk || part.total < (fast ? 2 * kHighSpeedMinPiece : kSplitMinimum))
        return;
    for (;;) {
        int open = 0;
        for (auto &fetcher : part.fetchers)
            open += m_state[fetcher->index()].doneReported ? 0 : 1;
        qint64 left = 0;
        RangeFetcher *largest = largestRunning(part, &left);
        if (open >= wanted || !largest || left < 2 * minChunk)
            return;
        const qint64 last = lastByte(part, *largest);
        const qint64 middle = largest->position() + left / 2;
        largest->setEnd(middle - 1);
        part.fetchers.push_back(std::make_unique<RangeFetcher>(m_nextIndex++, middle, last));
        launch(part, *part.fetchers.back());
    }
}

bool FileTransfer::takeOver(Part &part, RangeFetcher &idle)
{
    if (!highSpeed() || !part.probed || part.singleConnection || !part.rangesOk || part.total <= 0)
        return false;
    qint64 left = 0;
    RangeFetcher *largest = largestRunning(part, &left);
    if (!largest || left < 2 * kHighSpeedMinPiece)
        return false;
    const qint64 last = lastByte(part, *largest);
    const qint64 middle = largest->position() + left / 2;
    largest->setEnd(middle - 1);
    qCDebug(lcSpindral) << "task" << m_id << "connection" << idle.index() << "takes over bytes" << middle << "to"
                         << last << "from connection" << largest->index();
    FetchState &state = m_state[idle.index()];
    const qint64 finished = fetchedBytes(idle);
    state.earlier += finished;
    state.retries = 0;
    part.retired += finished;
    idle.assign(middle, last);
    launch(part, idle);
    return true;
}

void FileTransfer::checkRamp(Part &part)
{
    if (!highSpeed() || part.ramped)
        return;
    const Clock::time_point now = Clock::now();
    if (part.rampStart == Clock::time_point{}) {
        part.rampStart = now;
        part.rampBytes = partBytes(part);
        return;
    }
    const qint64 elapsedMs = std::chrono::duration_cast<std::chrono::milliseconds>(now - part.rampStart).count();
    int running = 0;
    for (auto &fetcher : part.fetchers)
        running += m_state[fetcher->index()].active && fetcher->isRunning() ? 1 : 0;
    if (elapsedMs < kRampCheckMs || running == 0)
        return;
    const qint64 perConnection = (partBytes(part) - part.rampBytes) * 1000 / elapsedMs / running;
    if (perConnection >= kFastConnectionRate)
        return;
    qCDebug(lcSpindral) << "task" << m_id << "connections at" << perConnection << "bytes/s each; up to"
                         << kHighSpeedConnectionsPerHost;
    part.ramped = true;
    addConnections(part);
}

void FileTransfer::measure(FetchState &state, const RangeFetcher &fetcher, qint64 minimumMs)
{
    const Clock::time_point now = Clock::now();
    const qint64 bytes = state.earlier + fetchedBytes(fetcher);
    if (state.windowStart == Clock::time_point{}) {
        state.windowStart = now;
        state.windowBytes = bytes;
        return;
    }
    const qint64 elapsedMs = std::chrono::duration_cast<std::chrono::milliseconds>(now - state.windowStart).count();
    if (elapsedMs < minimumMs || elapsedMs <= 0)
        return;
    state.rate = qMax<qint64>(0, bytes - state.windowBytes) * 1000 / elapsedMs;
    state.rateSpanMs = elapsedMs;
    if (elapsedMs >= kRateWindowMs) {
        state.windowStart = now;
        state.windowBytes = bytes;
    }
}

void FileTransfer::checkRates(Part &part)
{
    for (auto &fetcher : part.fetchers) {
        FetchState &state = m_state[fetcher->index()];
        if (state.active && fetcher->isRunning())
            measure(state, *fetcher, kJudgeMs);
    }
    if (!highSpeed() || part.singleConnection || !part.rangesOk || part.total <= 0 || part.giveUps >= kMaxGiveUps)
        return;
    for (auto &fetcher : part.fetchers) {
        FetchState &state = m_state[fetcher->index()];
        if (!state.active || !fetcher->isRunning() || state.givingUp || state.rate < 0 || state.rateSpanMs < kJudgeMs)
            continue;
        // Connections that ended keep their last rate, so the last one
        // running is still measured against the others.
        std::vector<qint64> others;
        for (auto &other : part.fetchers) {
            const qint64 rate = m_state[other->index()].rate;
            if (other != fetcher && rate >= 0)
                others.push_back(rate);
        }
        if (others.empty())
            continue;
        std::nth_element(others.begin(), others.begin() + others.size() / 2, others.end());
        const qint64 median = others[others.size() / 2];
        const qint64 left = lastByte(part, *fetcher) - fetcher->position() + 1;
        // Worth it only when the rest would keep it busy past another window.
        if (state.rate * kSlowRatio < median && left * 1000 > state.rate * kRateWindowMs) {
            qCDebug(lcSpindral) << "task" << m_id << "connection" << fetcher->index() << "at" << state.rate
                                 << "bytes/s against" << median << "gives up bytes" << fetcher->position() << "to"
                                 << lastByte(part, *fetcher);
            fetcher->giveUp();
            state.givingUp = true;
            if (++part.giveUps >= kMaxGiveUps)
                return;
        }
    }
}

void FileTransfer::handOver(Part &part, RangeFetcher &slow)
{
    // The rest goes to a new connection, which connections that finish may
    // then split as any other; the old one's rate says nothing about it.
    FetchState &state = m_state[slow.index()];
    const qint64 finished = fetchedBytes(slow);
    state.earlier += finished;
    state.rate = -1;
    state.rateSpanMs = 0;
    state.windowStart = {};
    state.stalled = false;
    part.retired += finished;
    slow.assign(slow.position(), lastByte(part, slow));
    launch(part, slow);
}

void FileTransfer::fail(int code, qint64 total)
{
    if (!m_begunThisRun) {
        m_begunThisRun = true;
        Callbacks::instance().begin(m_id, code, total);
    }
    Callbacks::instance().operateState(m_id, SPINDRAL_STATE_FAILED);
}

void FileTransfer::reportBegin(int status)
{
    if (m_begunThisRun)
        return;
    m_begunThisRun = true;
    Callbacks::instance().begin(m_id, status, qMax<qint64>(0, knownTotal()));
}

qint64 FileTransfer::fetchedBytes(const RangeFetcher &fetcher) const
{
    const qint64 fetched = fetcher.position() - fetcher.start();
    const qint64 end = fetcher.end();
    // The first connection may run past a boundary set late; do not count
    // bytes its neighbour fetches too.
    return end >= 0 ? qMin(fetched, end - fetcher.start() + 1) : fetched;
}

qint64 FileTransfer::lastByte(const Part &part, const RangeFetcher &fetcher) const
{
    return fetcher.end() >= 0 ? fetcher.end() : part.total - 1;
}

qint64 FileTransfer::partBytes(const Part &part) const
{
    if (part.complete && part.total >= 0)
        return part.total;
    qint64 bytes = part.retired;
    for (const auto &fetcher : part.fetchers)
        bytes += fetchedBytes(*fetcher);
    return bytes;
}

qint64 FileTransfer::knownTotal() const
{
    qint64 total = 0;
    for (const Part &part : m_parts)
        total += part.total >= 0 ? part.total : partBytes(part);
    return total;
}

void FileTransfer::reportProgress(bool force)
{
    const Clock::time_point now = Clock::now();
    const qint64 elapsedMs = std::chrono::duration_cast<std::chrono::milliseconds>(now - m_lastReport).count();
    if (!force && elapsedMs < kReportMs)
        return;
    const double seconds = qMax<qint64>(elapsedMs, 1) / 1000.0;
    const qint64 total = knownTotal();
    Callbacks &callbacks = Callbacks::instance();
    qint64 bytes = 0;
    for (const Part &part : m_parts) {
        bytes += partBytes(part);
        for (const auto &fetcher : part.fetchers) {
            FetchState &state = m_state[fetcher->index()];
            if (!state.active && state.doneReported && !force)
                continue;
            const qint64 block = fetcher->end() >= 0 ? fetcher->end() - fetcher->start() + 1
                                                     : qMax<qint64>(0, (part.total >= 0 ? part.total : 0) - fetcher->start());
            const qint64 pos = fetcher->position();
            const int speed = int(qMax<qint64>(0, pos - state.lastPos) / seconds);
            state.lastPos = pos;
            callbacks.downloading(m_id, fetcher->index(), total, block, fetchedBytes(*fetcher), speed);
        }
    }
    for (Part &part : m_parts)
        saveRecord(part);
    const int speed = int(qMax<qint64>(0, bytes - m_lastReportBytes) / seconds);
    m_lastReportBytes = bytes;
    m_lastReport = now;
    callbacks.downloading(m_id, -1, total, total, bytes, speed);
}

} // namespace spindral
