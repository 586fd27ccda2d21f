// The bridge's own JSON web request, on its Qt network manager.
#include "engine/spindralutil.h"

#include "common/logging.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QThread>
#include <QUrl>

namespace {
const char kCallbackIdProperty[] = "callbackId";
const char kTooLongProperty[] = "tooLong";
// Callers compare with this; every 2xx success is reported as it.
constexpr int kHttpOk = 200;

bool isSuccessStatus(int status) { return status >= 200 && status < 300; }
}

int Spindralutil::performRemoteUrl(QString url, QString body, bool post)
{
    const int id = ++m_remoteCounter;
    if (QThread::currentThread() == thread()) {
        sendRemote(id, url, body, post);
    } else {
        // The network manager belongs to the bridge's thread.
        QMetaObject::invokeMethod(this, [this, id, url, body, post] { sendRemote(id, url, body, post); },
                                  Qt::QueuedConnection);
    }
    return id;
}

void Spindralutil::sendRemote(int id, QString url, QString body, bool post)
{
    QNetworkRequest request(QUrl(url, QUrl::TolerantMode));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    request.setTransferTimeout(m_remoteTimeoutMs);
    // A redirect is reported, not followed: the body (a sign-in, a password)
    // goes only where the caller sent it.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    if (!m_network)
        m_network = new QNetworkAccessManager(this);
    QNetworkReply *reply = post ? m_network->post(request, body.toUtf8()) : m_network->get(request);
    reply->setProperty(kCallbackIdProperty, id);
    // Stopped as soon as it outgrows the bound, so a runaway server never
    // fills the memory.
    connect(reply, &QNetworkReply::downloadProgress, this, [reply](qint64 received, qint64 total) {
        if (received > kMaxRemoteReplyBytes || total > kMaxRemoteReplyBytes) {
            reply->setProperty(kTooLongProperty, true);
            reply->abort();
        }
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply] { onRemoteFinished(reply); });
}

void Spindralutil::onRemoteFinished(QNetworkReply *reply)
{
    const int id = reply->property(kCallbackIdProperty).toInt();
    if (reply->property(kTooLongProperty).toBool() || reply->bytesAvailable() > kMaxRemoteReplyBytes) {
        qCWarning(lcEngine) << "[performRemoteUrl] reply longer than" << kMaxRemoteReplyBytes << "bytes refused";
        reply->deleteLater();
        emit sPerformRemoteUrl(id, 0, QString());
        return;
    }
    // 0 when there was no status (time-out, connection failure).
    int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() == QNetworkReply::NoError && isSuccessStatus(status) && status != kHttpOk) {
        qCDebug(lcEngine) << "[performRemoteUrl] success status" << status << "reported as" << kHttpOk;
        status = kHttpOk;
    } else if (reply->error() == QNetworkReply::NoError && !isSuccessStatus(status)) {
        // A redirect ends here without an error of its own; it is no answer.
        qCWarning(lcEngine) << "[performRemoteUrl] request" << id << "answered with status" << status;
    }
    const QByteArray bytes = reply->isOpen() ? reply->readAll() : QByteArray();
    const int nul = bytes.indexOf('\0');
    const QString text = QString::fromUtf8(nul < 0 ? bytes : bytes.left(nul));
    reply->deleteLater();
    emit sPerformRemoteUrl(id, status, text);
}
