#pragma once

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QPair>
#include <QSslCertificate>
#include <QSslKey>
#include <QString>
#include <QUrl>
#include <QWaitCondition>
#include <functional>

class QThread;

using HttpHeaders = QList<QPair<QByteArray, QByteArray>>;

// One request as the server saw it, for assertions.
struct RecordedRequest
{
    QByteArray method;
    QByteArray target;   // path with query, as sent
    QString path;        // decoded path without query
    QUrl url;            // full URL on the test server
    HttpHeaders headers;
    QByteArray body;

    // Case-insensitive; empty when absent.
    QByteArray header(const QByteArray &name) const;
};

// What a route answers. A file path streams the file instead of `body`.
struct HttpResponse
{
    int status = 200;
    HttpHeaders headers;
    QByteArray body;
    QString filePath;
    int delayMs = 0;               // wait before the status line
    qint64 bytesPerSecond = 0;     // throttle the body; 0 sends at once
    bool rangeSupport = true;      // honour "Range: bytes=a-b" with 206
    bool dropConnection = false;   // close the socket without answering
    qint64 cutAfterBytes = -1;     // close the socket after this many body bytes
    qint64 stallAfterBytes = -1;   // go silent after this many body bytes, socket left open
    qint64 declaredExtraBytes = 0; // Content-Length promises this many more bytes than are sent
    bool endless = false;          // no Content-Length; the body repeats until the client goes

    static HttpResponse text(const QByteArray &body, const QByteArray &contentType = "text/plain; charset=utf-8",
                             int status = 200);
    static HttpResponse json(const QByteArray &body, int status = 200);
    // A small UTF-8 HTML page: title, extra head elements and body.
    static HttpResponse page(const QByteArray &title, const QByteArray &head = QByteArray(),
                             const QByteArray &body = QByteArray());
    static HttpResponse file(const QString &path, const QByteArray &contentType = "application/octet-stream");
    HttpResponse &withHeader(const QByteArray &name, const QByteArray &value);
};

using HttpHandler = std::function<HttpResponse(const RecordedRequest &)>;

class TestHttpServerWorker;
class TestHttpConnection;

// Scripted HTTP/1.1 server on 127.0.0.1 running on a thread of its own, so code
// under test may block the test's thread (nested loops, engine worker threads)
// and still be answered. Routes match the path exactly, or by prefix when the
// registered path ends with "*". Unknown paths answer 404.
class TestHttpServer : public QObject
{
    Q_OBJECT
public:
    explicit TestHttpServer(QObject *parent = nullptr);
    ~TestHttpServer() override;

    bool start();
    // The same server speaking https with the given identity (see
    // testcrypto::TlsIdentity); clients must trust its authority.
    bool startTls(const QSslCertificate &certificate, const QSslKey &key);
    quint16 port() const { return m_port; }
    QString baseUrl() const;                 // "http://127.0.0.1:<port>" ("https" with TLS)
    QUrl url(const QString &pathAndQuery) const;

    void route(const QString &path, const HttpResponse &response);
    void route(const QString &path, const HttpHandler &handler);
    void removeRoute(const QString &path);
    void clearRoutes();

    QList<RecordedRequest> requests() const;
    QList<RecordedRequest> requests(const QString &path) const;
    int requestCount(const QString &path = QString()) const;
    void clearRequests();
    // Runs the caller's event loop until `count` requests to `path` (any path
    // when empty) were recorded or the time is up.
    bool waitForRequests(int count, int timeoutMs = 5000, const QString &path = QString()) const;

    // Number of connections currently open; lets tests see a client give up.
    int openConnections() const;

private:
    friend class TestHttpServerWorker;
    friend class TestHttpConnection;
class TestHttpConnection;
    HttpResponse respond(const RecordedRequest &request);
    void record(const RecordedRequest &request);

    struct Route
    {
        QString path;
        HttpHandler handler;
    };

    mutable QMutex m_mutex;
    QList<Route> m_routes;
    QList<RecordedRequest> m_requests;
    int m_openConnections = 0;
    quint16 m_port = 0;
    bool m_tls = false;
    QSslCertificate m_certificate;
    QSslKey m_key;
    QThread *m_thread = nullptr;
    TestHttpServerWorker *m_worker = nullptr;
};
