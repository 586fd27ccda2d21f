/*
 * UpdateFetch drives one network reply at a time into m_file and reports through signals. start
 * resets the state, checks the address and calls send, which opens the file (appending when it
 * already holds bytes) and issues a GET with Range and If-Range. For each hop, whichever of
 * metaDataChanged, readyRead or finished comes first runs checkAnswer exactly once; it follows
 * redirects with a request of its own, checks the status, the range and the announced size, then
 * emits begun. onReadyRead writes bounded chunks, and fail and dropReply end a hop. m_serial makes
 * reports queued for an earlier fetch do nothing.
 */
#include "update/updatefetch.h"

#include "app/servicedomains.h"
#include "update/updatetrust.h"
#include "common/logging.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QSslConfiguration>
#include <QTimer>

namespace {
constexpr char kHttps[] = "https";
// Checked in followRedirect before the count rises, so hops one to five are followed and a sixth
// redirect is refused.
constexpr int kMaxRedirects = 5;
// What Qt may hold unread while the GUI thread is busy.
constexpr qint64 kReadBufferBytes = 256 * 1024;

// Other 3xx answers, such as 300 or 304, are not followed; checkAnswer reports them as BadAnswer.
bool isRedirect(int status)
{
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

bool isSameOrigin(const QUrl &a, const QUrl &b)
{
    return a.scheme().compare(b.scheme(), Qt::CaseInsensitive) == 0
           && a.host(QUrl::FullyEncoded).compare(b.host(QUrl::FullyEncoded), Qt::CaseInsensitive) == 0
           && a.port(443) == b.port(443);
}

// Start and total of "bytes a-b/c"; total -1 for "*". False when malformed.
bool parseContentRange(const QByteArray &value, qint64 *start, qint64 *total)
{
    static const QRegularExpression pattern(QStringLiteral("^bytes (\\d+)-(\\d+)/(\\d+|\\*)$"));
    const QRegularExpressionMatch match = pattern.match(QString::fromLatin1(value.trimmed()));
    if (!match.hasMatch())
        return false;
    *start = match.captured(1).toLongLong();
    *total = match.captured(3) == QLatin1String("*") ? -1 : match.captured(3).toLongLong();
    return true;
}
} // namespace

UpdateFetch::UpdateFetch(QObject *parent)
    : QObject(parent)
    , m_manager(new QNetworkAccessManager(this))
{
}

UpdateFetch::~UpdateFetch()
{
    // dropReply also closes the file, which stays on disk.
    dropReply();
}

bool UpdateFetch::isAllowed(const QUrl &url, QString *why)
{
    QString reason;
    // The first failing test gives the reason; an empty reason means the address is allowed.
    if (!url.isValid() || url.host().isEmpty())
        reason = QStringLiteral("not an address");
    else if (url.scheme().compare(QLatin1String(kHttps), Qt::CaseInsensitive) != 0)
        reason = QStringLiteral("not https");
    else if (!url.userInfo().isEmpty())
        reason = QStringLiteral("carries user information");
    else if (!isOnBrandDomain(url))
        reason = QStringLiteral("%1 is not one of the brand's hosts").arg(url.host(QUrl::FullyEncoded));
    if (why)
        *why = reason;
    return reason.isEmpty();
}

void UpdateFetch::start(const QUrl &url, const QString &path, qint64 maxBytes)
{
    dropReply();
    // A failure report still queued for the previous fetch now finds another serial and is
    // dropped.
    ++m_serial;
    m_url = url;
    m_maxBytes = maxBytes;
    m_received = 0;
    m_total = -1;
    m_validator.clear();
    m_file.setFileName(path);
    // With no file left on disk, send opens it fresh instead of taking old bytes as a partial
    // download.
    QFile::remove(path);
    // A new fetch proves the host's certificate again, with no TLS session
    // or connection kept from an earlier one.
    m_manager->clearConnectionCache();
    QString why;
    if (!isAllowed(url, &why)) {
        const int serial = m_serial;
        // The refusal is reported from the event loop. Any later start, abort or failure changes
        // m_serial, which silences it.
        QTimer::singleShot(0, this, [this, serial, why] {
            if (serial == m_serial)
                fail(Refused, why);
        });
        return;
    }
    m_requestUrl = url;
    m_redirects = 0;
    send();
}

bool UpdateFetch::resume()
{
    // The file must still exist: every failure other than Interrupted deletes it, so only a cut
    // transfer can be resumed.
    if (m_reply || m_url.isEmpty() || !m_file.exists())
        return false;
    ++m_serial;
    // A redirect may have been for the moment only: ask the address itself.
    m_requestUrl = m_url;
    m_redirects = 0;
    send();
    return true;
}

void UpdateFetch::abort()
{
    // Silences any failure report already queued for this fetch.
    ++m_serial;
    dropReply();
    // The fetch outlives its window: a stopped one keeps no connection open.
    m_manager->clearConnectionCache();
}

void UpdateFetch::discard()
{
    abort();
    m_received = 0;
    QFile::remove(m_file.fileName());
}

void UpdateFetch::send()
{
    m_answerChecked = false;
    // m_received follows the file size. For example, 4096 bytes on disk gives "Range:
    // bytes=4096-"; an empty or missing file is truncated and fetched whole.
    const bool append = m_file.exists() && m_file.size() > 0;
    if (!m_file.open(append ? QIODevice::Append : QIODevice::WriteOnly | QIODevice::Truncate)) {
        const int serial = m_serial;
        const QString why = m_file.errorString();
        QTimer::singleShot(0, this, [this, serial, why] {
            if (serial == m_serial)
                fail(WriteFailed, why);
        });
        return;
    }
    m_received = m_file.size();

    QNetworkRequest request(m_requestUrl);
    // Each hop is a request of its own (followRedirect): Qt's own following
    // mixes up the answers of a longer chain on connections the server
    // closes, and ends it with a status never sent.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    // Each hop goes to the server; no cached answer is taken as the file.
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    // The bytes counted are the bytes on the wire and in the file.
    request.setRawHeader("Accept-Encoding", "identity");
    request.setRawHeader("Connection", "close");
    if (m_received > 0) {
        request.setRawHeader("Range", "bytes=" + QByteArray::number(m_received) + '-');
        // With the validator of the earlier answer, a server whose file has changed sends it whole
        // with 200, and checkAnswer then starts the file over.
        if (!m_validator.isEmpty())
            request.setRawHeader("If-Range", m_validator);
    }
    const QList<QSslCertificate> extra = UpdateTrust::extraCaCertificates();
    if (!extra.isEmpty()) {
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        // The extra CAs are added to the system's, not put in their place; with none, the request
        // keeps Qt's default TLS setup.
        tls.setCaCertificates(QSslConfiguration::systemCaCertificates() + extra);
        request.setSslConfiguration(tls);
    }
    m_reply = m_manager->get(request);
    m_reply->setReadBufferSize(kReadBufferBytes);
    connect(m_reply, &QNetworkReply::metaDataChanged, this, &UpdateFetch::onMetaDataChanged);
    connect(m_reply, &QNetworkReply::readyRead, this, &UpdateFetch::onReadyRead);
    connect(m_reply, &QNetworkReply::finished, this, &UpdateFetch::onFinished);
    qCDebug(lcUpdate) << "[UpdateFetch]" << m_requestUrl.toString() << "from byte" << m_received << "at most"
                      << m_maxBytes;
}

void UpdateFetch::followRedirect()
{
    const QByteArray location = m_reply->rawHeader("Location");
    if (location.isEmpty()) {
        fail(BadAnswer, QStringLiteral("a redirect without a target"));
        return;
    }
    // A relative Location is resolved against the current hop's address.
    const QUrl next = m_reply->url().resolved(QUrl::fromEncoded(location, QUrl::StrictMode));
    if (!next.isValid()) {
        fail(Refused, QStringLiteral("a redirect to an unreadable address"));
        return;
    }
    const QString shown = next.toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery);
    // The origin is compared with the address given to start, not with the current hop, so no
    // chain can drift hop by hop to another origin. It is checked before the count, so a
    // cross-origin hop is reported as such.
    if (!isSameOrigin(next, m_url) || !isAllowed(next)) {
        fail(Refused, QStringLiteral("redirected to another origin: %1").arg(shown));
        return;
    }
    if (m_redirects >= kMaxRedirects) {
        fail(Refused, QStringLiteral("more than %1 redirects, the last to %2").arg(kMaxRedirects).arg(shown));
        return;
    }
    ++m_redirects;
    qCDebug(lcUpdate) << "[UpdateFetch] redirect" << m_redirects << "to" << shown;
    // Drops this hop before send reopens the file for the next one. A redirect's body is never
    // written, because checkAnswer runs before onReadyRead writes anything.
    dropReply();
    m_requestUrl = next;
    send();
}

void UpdateFetch::onMetaDataChanged()
{
    // Qt reports 100 for an answer whose status line it has not read yet.
    if (m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() < 200)
        return;
    // Only once per hop; send clears the flag for each new request.
    if (!m_answerChecked)
        checkAnswer();
}

bool UpdateFetch::checkAnswer()
{
    // Set first, so the calls checkAnswer makes (followRedirect, fail) cannot lead back into it
    // for the same hop.
    m_answerChecked = true;
    const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (isRedirect(status)) {
        followRedirect();
        return false;
    }
    // Never a status the server did not send.
    if (status < 200) {
        fail(BadAnswer, QStringLiteral("no final status in the answer"));
        return false;
    }
    if (status >= 300) {
        fail(BadAnswer, QStringLiteral("HTTP %1").arg(status));
        return false;
    }
    const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
    // Content-Length covers only this answer; for a 206 the whole file's total from Content-Range
    // replaces it.
    qint64 total = length.isValid() ? length.toLongLong() : -1;
    if (m_received > 0) {
        if (status == 206) {
            qint64 start = -1;
            // For example, resuming at byte 4096 accepts "bytes 4096-9999/10000" with total 10000,
            // but refuses a range that starts at 4000.
            if (!parseContentRange(m_reply->rawHeader("Content-Range"), &start, &total) || start != m_received) {
                fail(BadAnswer, QStringLiteral("the range does not go on from byte %1").arg(m_received));
                return false;
            }
        } else {
            // The whole file again: it starts over.
            m_file.resize(0);
            m_received = 0;
        }
    }
    // An unannounced size (-1) is never too large; it is then bounded only by the bytes that
    // arrive.
    if (total > m_maxBytes) {
        fail(TooLarge, QStringLiteral("%1 bytes announced, at most %2").arg(total).arg(m_maxBytes));
        return false;
    }
    m_total = total;
    const QByteArray etag = m_reply->rawHeader("ETag");
    // ETag is preferred; with neither header the validator is empty and a later resume sends no
    // If-Range.
    m_validator = etag.isEmpty() ? m_reply->rawHeader("Last-Modified") : etag;
    emit begun(status, m_total);
    // A slot connected to begun may abort or fail the fetch; false then stops the caller from
    // reading a reply that is gone.
    return !m_reply.isNull();
}

void UpdateFetch::onReadyRead()
{
    // Data can arrive before metaDataChanged, so the answer is checked here too.
    if (!m_answerChecked && !checkAnswer())
        return;
    if (!m_reply)
        return;
    const QByteArray data = m_reply->readAll();
    if (data.isEmpty())
        return;
    // Checked before writing, so the file never grows past m_maxBytes.
    if (m_received + data.size() > m_maxBytes) {
        fail(TooLarge, QStringLiteral("more than %1 bytes arrived").arg(m_maxBytes));
        return;
    }
    if (m_file.write(data) != data.size()) {
        fail(WriteFailed, m_file.errorString());
        return;
    }
    m_received += data.size();
    emit progressed(m_received, m_total);
}

void UpdateFetch::onFinished()
{
    // Kept because onReadyRead may fail or redirect, which changes m_reply.
    QNetworkReply *const reply = m_reply;
    if (!reply)
        return;
    const QNetworkReply::NetworkError error = reply->error();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Drains the last buffered bytes of a successful or 2xx answer before judging how it ended.
    if (error == QNetworkReply::NoError || (status >= 200 && status < 300)) {
        onReadyRead();
        // Failed, or a redirect that went on with a request of its own.
        if (m_reply != reply)
            return;
    }
    // A status of 0 means no answer arrived; the error branches below handle that.
    if (!m_answerChecked && status > 0 && !checkAnswer())
        return;
    if (error == QNetworkReply::SslHandshakeFailedError) {
        // A host that cannot prove it is the brand's is refused, not retried.
        fail(Refused, m_reply->errorString());
        return;
    }
    if (error != QNetworkReply::NoError) {
        fail(Interrupted, m_reply->errorString());
        return;
    }
    // An unannounced total cannot be compared, so whatever arrived counts as the whole file.
    if (m_total >= 0 && m_received != m_total) {
        fail(Interrupted, QStringLiteral("%1 of %2 bytes arrived").arg(m_received).arg(m_total));
        return;
    }
    // Dropped before finished is emitted, so handlers see isRunning() false.
    dropReply();
    qCDebug(lcUpdate) << "[UpdateFetch] done" << m_requestUrl.toString() << m_received << "bytes";
    emit finished();
}

void UpdateFetch::fail(Failure failure, const QString &why)
{
    qCWarning(lcUpdate) << "Update file refused or failed:" << m_url.toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery)
                        << why;
    ++m_serial;
    dropReply();
    // A cut transfer may go on; anything else must not be mistaken for the
    // file later.
    if (failure != Interrupted) {
        // m_received is reset with the file, so a later resume finds nothing to go on with.
        QFile::remove(m_file.fileName());
        m_received = 0;
    }
    emit failed(failure);
}

void UpdateFetch::dropReply()
{
    if (m_reply) {
        QNetworkReply *reply = m_reply;
        m_reply = nullptr;
        // Disconnected first, so the finished signal that abort causes never reaches onFinished.
        disconnect(reply, nullptr, this, nullptr);
        // Not from inside the reply's own signal, which Qt does not expect.
        QMetaObject::invokeMethod(reply, &QNetworkReply::abort, Qt::QueuedConnection);
        reply->deleteLater();
    }
    if (m_file.isOpen())
        m_file.close();
}
