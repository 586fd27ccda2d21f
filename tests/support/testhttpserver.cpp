/*
 * Runs a small HTTP/1.1 test server on a thread of its own, optionally over TLS. TestHttpServer
 * owns that thread and a worker listening on loopback. Each accepted socket gets a
 * TestHttpConnection that parses requests, records them and asks respond() for the matching
 * route's HttpResponse. It then streams the answer, honouring ranges, throttling, delays, cuts and
 * stalls. Routes, recorded requests and the open-connection count are shared by the test thread
 * and the server thread under one mutex.
 */
#include "testhttpserver.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QSemaphore>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>

// Names match case-insensitively and the first match wins; an absent header gives an empty array.
QByteArray RecordedRequest::header(const QByteArray &name) const
{
    for (const auto &h : headers) {
        if (h.first.compare(name, Qt::CaseInsensitive) == 0)
            return h.second;
    }
    return {};
}

// Only Content-Type is set here; Content-Length is added by the connection when it answers.
HttpResponse HttpResponse::text(const QByteArray &body, const QByteArray &contentType, int status)
{
    HttpResponse r;
    r.status = status;
    r.body = body;
    r.headers.append({"Content-Type", contentType});
    return r;
}

HttpResponse HttpResponse::page(const QByteArray &title, const QByteArray &head, const QByteArray &body)
{
    return text("<!doctype html><html><head><meta charset=\"utf-8\"><title>" + title + "</title>" + head
                    + "</head><body>" + body + "</body></html>",
                "text/html; charset=utf-8");
}

HttpResponse HttpResponse::json(const QByteArray &body, int status)
{
    return text(body, "application/json", status);
}

// The file is opened only when the answer is sent; if it cannot be opened, the client gets a 404.
HttpResponse HttpResponse::file(const QString &path, const QByteArray &contentType)
{
    HttpResponse r;
    r.filePath = path;
    r.headers.append({"Content-Type", contentType});
    return r;
}

// Headers are appended, so setting a name twice sends it twice; returning *this allows chaining.
HttpResponse &HttpResponse::withHeader(const QByteArray &name, const QByteArray &value)
{
    headers.append({name, value});
    return *this;
}

namespace {

// Codes not listed still produce a valid status line, with the generic phrase "Status".
QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200: return "OK";
    case 201: return "Created";
    case 204: return "No Content";
    case 206: return "Partial Content";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 304: return "Not Modified";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 416: return "Range Not Satisfiable";
    case 500: return "Internal Server Error";
    case 503: return "Service Unavailable";
    default: return "Status";
    }
}

bool hasHeader(const HttpHeaders &headers, const QByteArray &name)
{
    for (const auto &h : headers) {
        if (h.first.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

} // namespace

// Serves one socket: parses requests one after another (keep-alive) and
// writes each answer, throttled and delayed as its route asks.
class TestHttpConnection : public QObject
{
public:
    // The connection is a child of its socket, so deleting the socket on disconnect also deletes
    // this object.
    TestHttpConnection(QTcpSocket *socket, TestHttpServer *server)
        : QObject(socket), m_socket(socket), m_server(server)
    {
        connect(socket, &QTcpSocket::readyRead, this, &TestHttpConnection::onReadyRead);
        // Each write the socket drains calls pump() again, which refills the queue.
        connect(socket, &QTcpSocket::bytesWritten, this, &TestHttpConnection::pump);
        // A TLS socket encrypts at once into a buffer of its own, which
        // drains later.
        if (auto *tls = qobject_cast<QSslSocket *>(socket))
            connect(tls, &QSslSocket::encryptedBytesWritten, this, &TestHttpConnection::pump);
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }

private:
    // While an answer is in progress, bytes only accumulate; pump() parses them once that answer
    // ends.
    void onReadyRead()
    {
        m_buffer += m_socket->readAll();
        if (!m_busy)
            parseNext();
    }

    // Returns false when more bytes are needed.
    bool parseNext()
    {
        // Nothing is parsed until the whole header block, ending in a blank line, is buffered.
        const int headerEnd = m_buffer.indexOf("\r\n\r\n");
        if (headerEnd < 0)
            return false;
        const QList<QByteArray> lines = m_buffer.left(headerEnd).split('\n');
        RecordedRequest req;
        // A request line such as "GET /a?x=1 HTTP/1.1" gives method "GET" and target "/a?x=1".
        const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
        req.method = first.value(0);
        req.target = first.value(1);
        for (int i = 1; i < lines.size(); ++i) {
            const QByteArray line = lines.at(i).trimmed();
            const int colon = line.indexOf(':');
            // A colon at position 0 or no colon at all means the line has no header name, so it is
            // skipped.
            if (colon > 0)
                req.headers.append({line.left(colon).trimmed(), line.mid(colon + 1).trimmed()});
        }
        int pos = headerEnd + 4;
        // Each chunk is a hex size line, then the data, then CRLF. For "5\r\nhello\r\n0\r\n\r\n",
        // pos advances 10 and then 5, and the body is "hello".
        if (req.header("Transfer-Encoding").toLower().contains("chunked")) {
            QByteArray body;
            for (;;) {
                const int lineEnd = m_buffer.indexOf("\r\n", pos);
                if (lineEnd < 0)
                    return false;
                bool ok = false;
                const int size = m_buffer.mid(pos, lineEnd - pos).split(';').value(0).trimmed().toInt(&ok, 16);
                if (!ok)
                    return false;
                // The chunk data and its trailing CRLF must both be buffered; otherwise the method
                // waits for more bytes.
                if (m_buffer.size() < lineEnd + 2 + size + 2)
                    return false;
                body += m_buffer.mid(lineEnd + 2, size);
                pos = lineEnd + 2 + size + 2;
                if (size == 0)
                    break;
            }
            req.body = body;
        } else {
            // A missing Content-Length reads as 0, which gives an empty body.
            const int length = req.header("Content-Length").toInt();
            if (m_buffer.size() < pos + length)
                return false;
            req.body = m_buffer.mid(pos, length);
            pos += length;
        }
        // Consumed bytes are dropped only once the request is complete, so a pipelined request
        // that follows stays buffered.
        m_buffer.remove(0, pos);

        // The decoded path is used for routing; url is rebuilt from the server's base with the
        // encoded path and query.
        const QUrl target = QUrl(QString::fromLatin1(req.target));
        req.path = target.path(QUrl::FullyDecoded);
        req.url = QUrl(m_server->baseUrl());
        req.url.setPath(target.path(QUrl::FullyEncoded), QUrl::TolerantMode);
        req.url.setQuery(target.query(QUrl::FullyEncoded));
        m_closeAfter = req.header("Connection").toLower() == "close";
        // The request is recorded before its handler runs, so the handler already sees it in
        // requests().
        m_server->record(req);
        m_busy = true;
        m_head = req.method == "HEAD";
        const HttpResponse response = m_server->respond(req);
        // The delayed lambda holds copies of response and req, because this stack frame has
        // returned by the time the timer fires.
        if (response.delayMs > 0)
            QTimer::singleShot(response.delayMs, this, [this, response, req] { begin(response, req); });
        else
            begin(response, req);
        return true;
    }

    void begin(HttpResponse response, const RecordedRequest &req)
    {
        if (response.dropConnection) {
            // The client gets no status line at all, only a reset connection.
            m_socket->abort();
            m_socket->deleteLater();
            return;
        }
        m_file.reset();
        qint64 size = response.body.size();
        if (!response.filePath.isEmpty()) {
            m_file.reset(new QFile(response.filePath));
            if (!m_file->open(QIODevice::ReadOnly)) {
                m_file.reset();
                response.status = 404;
                response.body = "missing fixture file";
                size = response.body.size();
            } else {
                size = m_file->size();
            }
        }
        // By default the range is the whole body; an empty body gives to = -1 and a length of 0.
        qint64 from = 0;
        qint64 to = size - 1;
        const QByteArray range = req.header("Range");
        // Only a 200 answer with rangeSupport honours Range. For a 100-byte body: "bytes=10-"
        // serves 10–99, "bytes=-30" serves 70–99, "bytes=10-500" serves 10–99, and "bytes=150-"
        // gives 416. A header that does not match the pattern is ignored, and the full 200 is
        // sent.
        if (response.status == 200 && response.rangeSupport && range.startsWith("bytes=")) {
            static const QRegularExpression re(QStringLiteral("^bytes=(\\d*)-(\\d*)$"));
            const auto m = re.match(QString::fromLatin1(range));
            if (m.hasMatch()) {
                if (m.captured(1).isEmpty()) { // suffix range
                    const qint64 n = m.captured(2).toLongLong();
                    from = qMax<qint64>(0, size - n);
                } else {
                    from = m.captured(1).toLongLong();
                    if (!m.captured(2).isEmpty())
                        to = qMin(to, m.captured(2).toLongLong());
                }
                if (from >= size || from > to) {
                    response.status = 416;
                    response.headers.append({"Content-Range", "bytes */" + QByteArray::number(size)});
                    response.body.clear();
                    m_file.reset();
                    size = 0;
                    from = 0;
                    to = -1;
                } else {
                    response.status = 206;
                    response.headers.append({"Content-Range", "bytes " + QByteArray::number(from) + "-"
                                                                   + QByteArray::number(to) + "/"
                                                                   + QByteArray::number(size)});
                }
            }
        }
        QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) + " " + reasonPhrase(response.status)
                          + "\r\n";
        for (const auto &h : response.headers)
            head += h.first + ": " + h.second + "\r\n";
        if (response.rangeSupport && !hasHeader(response.headers, "Accept-Ranges"))
            head += "Accept-Ranges: bytes\r\n";
        // declaredExtraBytes inflates Content-Length beyond the bytes that exist; a 416 never
        // carries it.
        const qint64 promised = response.status == 416 ? 0 : response.declaredExtraBytes;
        // An endless answer has no Content-Length, so the client reads until the connection ends.
        if (!response.endless)
            head += "Content-Length: " + QByteArray::number(qMax<qint64>(0, to - from + 1) + promised) + "\r\n";
        if (m_closeAfter)
            head += "Connection: close\r\n";
        head += "\r\n";
        m_socket->write(head);

        m_body = m_file ? QByteArray() : response.body.mid(from, to - from + 1);
        m_bodyPos = 0;
        m_fileRemaining = m_file ? to - from + 1 : 0;
        if (m_file)
            m_file->seek(from);
        // HEAD keeps the same status and headers, including Content-Length, but sends no body.
        if (m_head) {
            m_body.clear();
            m_fileRemaining = 0;
        }
        m_rate = response.bytesPerSecond;
        m_cutAfter = response.cutAfterBytes;
        m_stallAfter = response.stallAfterBytes;
        // A promise beyond the body is never kept: silence after the last byte.
        if (promised > 0)
            m_stallAfter = m_stallAfter >= 0 ? qMin(m_stallAfter, remaining()) : remaining();
        // Looping requires an in-memory body that is not empty; otherwise the answer ends
        // normally.
        m_endless = response.endless && !m_file && !m_body.isEmpty();
        m_clock.start();
        m_sentSinceStart = 0;
        pump();
    }

    // For an endless body this never reaches 0, because m_bodyPos wraps back to the start.
    qint64 remaining() const { return m_file ? m_fileRemaining : m_body.size() - m_bodyPos; }

    // Bytes queued in the socket, before and after encryption.
    qint64 pending() const
    {
        if (auto *tls = qobject_cast<QSslSocket *>(m_socket))
            return tls->bytesToWrite() + tls->encryptedBytesToWrite();
        return m_socket->bytesToWrite();
    }

    // Keeps a bounded amount of data queued in the socket, honouring the rate.
    void pump()
    {
        if (!m_busy || m_waitingForTimer)
            return;
        // Silent for good: the client has to give up on this connection.
        if (m_stallAfter >= 0 && m_sentSinceStart >= m_stallAfter)
            return;
        // At most 256 KiB is queued in the socket, written in chunks of up to 64 KiB.
        while (remaining() > 0 && pending() < 256 * 1024) {
            if (m_stallAfter >= 0 && m_sentSinceStart >= m_stallAfter)
                return;
            // The chunk is clipped below so exactly m_cutAfter bytes go out before the close.
            if (m_cutAfter >= 0 && m_sentSinceStart >= m_cutAfter) {
                // A TLS socket's flush reports written bytes at once, which
                // must not come back here.
                m_busy = false;
                m_socket->flush();
                m_socket->disconnectFromHost(); // sends what was queued, then closes
                return;
            }
            qint64 chunk = qMin<qint64>(64 * 1024, remaining());
            if (m_cutAfter >= 0)
                chunk = qMin(chunk, m_cutAfter - m_sentSinceStart);
            if (m_stallAfter >= 0)
                chunk = qMin(chunk, m_stallAfter - m_sentSinceStart);
            if (m_rate > 0) {
                // Sending is capped at rate × elapsed ms / 1000 bytes in total. At 1000 B/s, 500
                // ms in and 400 bytes sent, 100 more are allowed.
                const qint64 allowed = m_rate * qMax<qint64>(1, m_clock.elapsed()) / 1000 - m_sentSinceStart;
                if (allowed <= 0) {
                    // The flag stops bytesWritten-driven calls from stacking up more timers; a
                    // retry comes every 20 ms.
                    m_waitingForTimer = true;
                    QTimer::singleShot(20, this, [this] {
                        m_waitingForTimer = false;
                        pump();
                    });
                    return;
                }
                chunk = qMin(chunk, allowed);
            }
            QByteArray data;
            if (m_file) {
                data = m_file->read(chunk);
                if (data.isEmpty()) { // file shrank: end the answer short
                    m_socket->abort();
                    return;
                }
                m_fileRemaining -= data.size();
            } else {
                data = m_body.mid(m_bodyPos, chunk);
                m_bodyPos += data.size();
                if (m_endless && m_bodyPos == m_body.size())
                    m_bodyPos = 0;
            }
            m_sentSinceStart += data.size();
            if (m_socket->write(data) < 0)
                return;
        }
        // The answer is complete: the connection closes if the request asked for that, otherwise
        // any pipelined request is parsed.
        if (remaining() == 0) {
            m_busy = false;
            m_file.reset();
            m_body.clear();
            if (m_closeAfter) {
                m_socket->disconnectFromHost();
                return;
            }
            if (!m_buffer.isEmpty())
                parseNext();
        }
    }

    QTcpSocket *m_socket;
    TestHttpServer *m_server;
    QByteArray m_buffer;
    bool m_busy = false;
    bool m_head = false;
    bool m_closeAfter = false;
    bool m_waitingForTimer = false;
    QByteArray m_body;
    qint64 m_bodyPos = 0;
    QScopedPointer<QFile> m_file;
    qint64 m_fileRemaining = 0;
    qint64 m_rate = 0;
    qint64 m_cutAfter = -1;
    qint64 m_stallAfter = -1;
    bool m_endless = false;
    qint64 m_sentSinceStart = 0;
    QElapsedTimer m_clock;
};

// Hands out sockets that start the server side of a TLS handshake at once.
class TlsTcpServer : public QTcpServer
{
public:
    TlsTcpServer(const QSslCertificate &certificate, const QSslKey &key, QObject *parent)
        : QTcpServer(parent), m_certificate(certificate), m_key(key)
    {
    }

protected:
    void incomingConnection(qintptr descriptor) override
    {
        // The socket is queued for nextPendingConnection before the handshake starts. VerifyNone
        // means the client is not asked for a certificate.
        auto *socket = new QSslSocket(this);
        if (!socket->setSocketDescriptor(descriptor)) {
            delete socket;
            return;
        }
        socket->setLocalCertificate(m_certificate);
        socket->setPrivateKey(m_key);
        socket->setPeerVerifyMode(QSslSocket::VerifyNone);
        addPendingConnection(socket);
        socket->startServerEncryption();
    }

private:
    QSslCertificate m_certificate;
    QSslKey m_key;
};

// Lives on the server thread and owns the listening server as its child.
class TestHttpServerWorker : public QObject
{
public:
    explicit TestHttpServerWorker(TestHttpServer *owner) : m_owner(owner) {}

    // Port 0 lets the system pick a free loopback port; a return of 0 means listening failed.
    quint16 listen()
    {
        if (m_owner->m_tls)
            m_server = new TlsTcpServer(m_owner->m_certificate, m_owner->m_key, this);
        else
            m_server = new QTcpServer(this);
        if (!m_server->listen(QHostAddress::LocalHost, 0))
            return 0;
        // Sockets accepted and not yet destroyed are counted under the owner's mutex, because
        // tests read the count from their own thread.
        connect(m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = m_server->nextPendingConnection()) {
                {
                    QMutexLocker lock(&m_owner->m_mutex);
                    ++m_owner->m_openConnections;
                }
                connect(socket, &QObject::destroyed, this, [this] {
                    QMutexLocker lock(&m_owner->m_mutex);
                    --m_owner->m_openConnections;
                });
                new TestHttpConnection(socket, m_owner);
            }
        });
        return m_server->serverPort();
    }

private:
    TestHttpServer *m_owner;
    QTcpServer *m_server = nullptr;
};

TestHttpServer::TestHttpServer(QObject *parent) : QObject(parent) {}

// The worker is deleted on its own thread, which takes its child server with it; the call blocks
// until that is done, and only then is the thread stopped and joined.
TestHttpServer::~TestHttpServer()
{
    if (m_thread) {
        QMetaObject::invokeMethod(m_worker, [this] { delete m_worker; }, Qt::BlockingQueuedConnection);
        m_thread->quit();
        m_thread->wait();
        delete m_thread;
    }
}

// A second call only reports the first call's outcome. listen() runs on the server thread, but the
// call blocks, so the port is known on return.
bool TestHttpServer::start()
{
    if (m_thread)
        return m_port != 0;
    m_thread = new QThread;
    m_thread->setObjectName(QStringLiteral("TestHttpServer"));
    m_worker = new TestHttpServerWorker(this);
    m_worker->moveToThread(m_thread);
    m_thread->start();
    quint16 port = 0;
    QMetaObject::invokeMethod(m_worker, [&] { port = m_worker->listen(); }, Qt::BlockingQueuedConnection);
    m_port = port;
    return m_port != 0;
}

bool TestHttpServer::startTls(const QSslCertificate &certificate, const QSslKey &key)
{
    // TLS settings are read when listen() runs, so this works only before start().
    if (m_thread)
        return false;
    m_tls = true;
    m_certificate = certificate;
    m_key = key;
    return start();
}

QString TestHttpServer::baseUrl() const
{
    return QStringLiteral("%1://127.0.0.1:%2").arg(m_tls ? "https" : "http").arg(m_port);
}

QUrl TestHttpServer::url(const QString &pathAndQuery) const
{
    return QUrl(baseUrl() + pathAndQuery);
}

void TestHttpServer::route(const QString &path, const HttpResponse &response)
{
    route(path, [response](const RecordedRequest &) { return response; });
}

// Registering a path again replaces its handler and keeps its place in the list.
void TestHttpServer::route(const QString &path, const HttpHandler &handler)
{
    QMutexLocker lock(&m_mutex);
    for (auto &r : m_routes) {
        if (r.path == path) {
            r.handler = handler;
            return;
        }
    }
    m_routes.append({path, handler});
}

void TestHttpServer::removeRoute(const QString &path)
{
    QMutexLocker lock(&m_mutex);
    for (int i = 0; i < m_routes.size(); ++i) {
        if (m_routes.at(i).path == path) {
            m_routes.removeAt(i);
            return;
        }
    }
}

void TestHttpServer::clearRoutes()
{
    QMutexLocker lock(&m_mutex);
    m_routes.clear();
}

// This runs on the server thread. The handler is copied under the lock and called after the lock
// is released, so a handler may itself call route() or requests().
HttpResponse TestHttpServer::respond(const RecordedRequest &request)
{
    HttpHandler handler;
    {
        QMutexLocker lock(&m_mutex);
        // An exact path wins over a prefix; the longest prefix wins among prefixes.
        int best = -1;
        int bestLength = -1;
        for (int i = 0; i < m_routes.size(); ++i) {
            const QString &p = m_routes.at(i).path;
            if (p == request.path) {
                best = i;
                break;
            }
            // A pattern ending in '*' is a prefix. For "/a/b/c", "/a/b*" beats "/a*"; a lone "*"
            // matches any path. Among prefixes of equal length, the earliest listed wins.
            if (p.endsWith(QLatin1Char('*')) && request.path.startsWith(p.left(p.size() - 1))
                && p.size() > bestLength) {
                best = i;
                bestLength = p.size();
            }
        }
        if (best >= 0)
            handler = m_routes.at(best).handler;
    }
    if (!handler)
        return HttpResponse::text("not found", "text/plain", 404);
    return handler(request);
}

void TestHttpServer::record(const RecordedRequest &request)
{
    QMutexLocker lock(&m_mutex);
    m_requests.append(request);
}

// The result is a copy taken under the lock, so the caller can keep using it while new requests
// arrive.
QList<RecordedRequest> TestHttpServer::requests() const
{
    QMutexLocker lock(&m_mutex);
    return m_requests;
}

QList<RecordedRequest> TestHttpServer::requests(const QString &path) const
{
    QMutexLocker lock(&m_mutex);
    QList<RecordedRequest> out;
    for (const auto &r : m_requests) {
        if (r.path == path)
            out.append(r);
    }
    return out;
}

int TestHttpServer::requestCount(const QString &path) const
{
    // An empty path counts every recorded request.
    return path.isEmpty() ? requests().size() : requests(path).size();
}

void TestHttpServer::clearRequests()
{
    QMutexLocker lock(&m_mutex);
    m_requests.clear();
}

bool TestHttpServer::waitForRequests(int count, int timeoutMs, const QString &path) const
{
    QDeadlineTimer deadline(timeoutMs);
    // Events on the calling thread keep being processed while polling, so clients in the test can
    // progress; the server runs on its own thread anyway.
    while (requestCount(path) < count) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return true;
}

// Counts sockets that have been accepted and not yet destroyed; a socket is destroyed after it
// disconnects.
int TestHttpServer::openConnections() const
{
    QMutexLocker lock(&m_mutex);
    return m_openConnections;
}
