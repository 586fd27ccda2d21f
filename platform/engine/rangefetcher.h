#pragma once

#include <QByteArray>

#include <atomic>
#include <functional>
#include <thread>

namespace spindral {

// Fetches one byte range of a URL into an open file with pwrite, on a thread
// of its own. The end may be lowered while it runs (the first connection of
// a file is cut short when the rest is split across more connections).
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

private:
    static size_t onHeader(char *data, size_t size, size_t count, void *user);
    static size_t onBody(char *data, size_t size, size_t count, void *user);
    void runConnection(QByteArray url, int fd);
    bool checkResponse();

    const int m_index;
    const qint64 m_start;
    std::atomic<qint64> m_end;
    std::atomic<qint64> m_pos;
    std::atomic<bool> m_abort{false};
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
