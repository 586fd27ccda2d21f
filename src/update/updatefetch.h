#pragma once

#include <QFile>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

// One file of the update channel (manifest, installer, signature) fetched
// into a local file. Only over https from one of the brand's own domains,
// following at most five redirects, all within the same origin (a longer
// chain is refused, never cut short); the file may not grow past
// its bound, which is checked against the announced length before the body
// and against the bytes as they arrive. A refused, oversized or failed
// answer deletes what was written; a cut connection keeps it, so that the
// fetch can go on. GUI thread only.
class UpdateFetch : public QObject
{
    Q_OBJECT
public:
    enum Failure {
        Refused,      // not https, not the brand's host (or its certificate), redirected elsewhere or too often
        TooLarge,     // announced or delivered past the bound
        BadAnswer,    // an answer other than 2xx, or a range that does not fit
        Interrupted,  // the connection failed or was cut; what arrived is kept
        WriteFailed,  // the local file could not be written
    };
    Q_ENUM(Failure)

    explicit UpdateFetch(QObject *parent = nullptr);
    // Stops a running fetch; the file stays as it is.
    ~UpdateFetch() override;

    // Whether the update channel may fetch from this address at all; `why`
    // says why not.
    static bool isAllowed(const QUrl &url, QString *why = nullptr);

    // A new fetch; a file already at `path` is deleted first. A refused
    // address fails from the event loop, before any request.
    void start(const QUrl &url, const QString &path, qint64 maxBytes);
    // Goes on from the end of the file an interrupted fetch left (a Range
    // request); a server that sends the whole file again starts it over.
    // False when there is nothing to go on with.
    bool resume();
    // Stops the fetch and keeps what arrived.
    void abort();
    // Stops the fetch and deletes the file.
    void discard();

    bool isRunning() const { return m_reply; }
    qint64 received() const { return m_received; }
    QString path() const { return m_file.fileName(); }

signals:
    // The answer's status and total size (-1 when not announced).
    void begun(int httpStatus, qint64 totalSize);
    void progressed(qint64 received, qint64 totalSize);
    void finished();
    void failed(UpdateFetch::Failure failure);

private:
    void send();
    void onMetaDataChanged();
    void onReadyRead();
    void followRedirect();
    void onFinished();
    bool checkAnswer();
    void fail(Failure failure, const QString &why);
    void dropReply();

    QNetworkAccessManager *m_manager;
    QPointer<QNetworkReply> m_reply;
    QFile m_file;
    // The address asked for, and the one of the current hop of its
    // redirects (at most kMaxRedirects, all within its origin).
    QUrl m_url;
    QUrl m_requestUrl;
    int m_redirects = 0;
    qint64 m_maxBytes = 0;
    qint64 m_received = 0;
    qint64 m_total = -1;
    // ETag or Last-Modified of the answer, so a resume gets the same file.
    QByteArray m_validator;
    bool m_answerChecked = false;
    // Counts fetches, so a report queued for an earlier one is dropped.
    int m_serial = 0;
};
