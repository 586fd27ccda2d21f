/*
 * Aborts a network reply that is still running when a single-shot timer fires.
 */
#include "common/qreplytimeout.h"

#include <QNetworkReply>
#include <QTimer>

QReplyTimeout::QReplyTimeout(QNetworkReply *reply, int timeoutMs) : QObject(reply)
{
    // No timer starts for a null or already finished reply.
    if (reply && reply->isRunning())
        QTimer::singleShot(timeoutMs, this, &QReplyTimeout::onTimeout);
}

void QReplyTimeout::onTimeout()
{
    auto *reply = qobject_cast<QNetworkReply *>(parent());
    if (!reply || !reply->isRunning())
        return;
    reply->abort();
    reply->deleteLater();
    emit timeout();
}
