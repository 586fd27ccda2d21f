#pragma once

#include <QByteArray>

#include <atomic>
#include <functional>
#include <thread>
#include <vector>

namespace spindral {

// Fetches one byte range of a URL into an open file with pwrite, on a thread
// of its own. The end may be lowered while it runs (a connection's range is
// cut short when part of it goes to another connection). A connection that
// receives no byte for one stall period ends, as stalled.
class RangeFetcher
{
public:
    RangeFetcher(int index, qint64 start, qint64 end);
    ~RangeFetcher();

    int index() const { return m_index; }
    qint64 start() const { return m_start; }
    qint64 end() const { return m_end.load(); }
    void setEnd(qint64 end) { m_end = end; }
    qint64 position() const { return m_pos.load(); }
    void restartFrom(qint64 pos) { m_pos = pos; }
    // Gives an ended fetcher a new range, for its next connection.
    void assign(qint64 start, qint64 end);

    // Sent as If-Range with the next connections, so a server whose file
    // changed answers with the whole new file instead of a range of it.
    void setIfRange(const QByteArray &validator) { m_ifRange = validator; }
    // The size of the file as first seen (-1 unknown); a range of a file of
    // another size is not written.
    void setExpectedTotal(qint64 total) { m_expectedTotal = total; }

    // Starts a connection from position() to end(); notify runs on the
    // fetch thread when the response headers are in and when it is over.
    void launch(const QByteArray &url, int fd, std::function<void()> notify);
    void abort() { m_abort = true; }
    bool shouldAbort() const;
    // Ends the connection so another one can take the rest of its range.
    void giveUp() { m_giveUp = true; }
    // Asked on the fetch thread while the connection runs; false ends it (a
    // pause, a give-up or a stall).
    bool keepGoing();
    void join();
    bool isRunning() const { return m_running.load(); }

    // Results of the last connection, valid once it ended.
    bool headersSeen() const { return m_headersSeen.load(); }
    int status() const { return m_status.load(); }
    qint64 resourceSize() const { return m_resourceSize.load(); } // -1 unknown
    bool acceptsRanges() const { return m_acceptRanges.load(); }
    // Validators of the response; read once headersSeen() is true.
    QByteArray etag() const { return m_etag; }
    QByteArray lastModified() const { return m_lastModified; }
    bool rangeIgnored() const { return m_rangeIgnored; }
    // A 206 for other bytes than asked for; nothing of it was written.
    bool rangeMismatch() const { return m_rangeMismatch; }
    int curlCode() const { return m_curlCode; }
    int ioError() const { return m_ioError; }
    // The range is complete: the end was reached, or a response of unknown
    // length ended cleanly.
    bool complete() const { return m_complete; }
    // No byte came for a stall period; the connection was ended.
    bool stalled() const { return m_stalled; }
    bool gaveUp() const { return m_gaveUp; }

private:
    static size_t onHeader(char *data, size_t size, size_t count, void *user);
    static size_t onBody(char *data, size_t size, size_t count, void *user);
    void touch();
    void runConnection(QByteArray url, int fd);
    // Writes the bytes gathered so far; false on a write error.
    bool flush();
    bool checkResponse();

    const int m_index;
    qint64 m_start;
    std::atomic<qint64> m_end;
    std::atomic<qint64> m_pos;
    std::atomic<bool> m_abort{false};
    std::atomic<bool> m_giveUp{false};
    // Steady-clock time of the last byte received, in ms.
    std::atomic<qint64> m_lastByteMs{0};
    qint64 m_stallMs = 0;
    bool m_stalled = false;
    bool m_gaveUp = false;
    // Received and not yet written; they go at position().
    std::vector<char> m_pending;
    qint64 m_pendingSinceMs = 0;
    std::atomic<bool> m_running{false};
    std::atomic<bool> m_headersSeen{false};
    std::atomic<int> m_status{0};
    std::atomic<qint64> m_resourceSize{-1};
    std::atomic<bool> m_acceptRanges{false};
    void *m_curl = nullptr;
    int m_fd = -1;
    std::function<void()> m_notify;
    bool m_rangeRequested = false;
    bool m_bodyChecked = false;
    bool m_rangeIgnored = false;
    bool m_rangeMismatch = false;
    qint64 m_launchPos = 0;
    qint64 m_expectedTotal = -1;
    qint64 m_contentRangeStart = -1;
    bool m_reachedEnd = false;
    bool m_complete = false;
    int m_curlCode = 0;
    int m_ioError = 0;
    qint64 m_contentRangeTotal = -1;
    QByteArray m_etag;
    QByteArray m_lastModified;
    QByteArray m_ifRange;
    std::thread m_thread;
};

} // namespace spindral
