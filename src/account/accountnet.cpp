#include "account/accountnet.h"

#include "common/logging.h"

#include <QAtomicInteger>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

#include <cmath>

namespace {
// Per mille, so it can be read and written without a lock.
QAtomicInteger<int> s_scalePerMille(1000);
} // namespace

namespace accountnet {

int scaled(int milliseconds)
{
    return int(std::lround(double(milliseconds) * s_scalePerMille.loadRelaxed() / 1000.0));
}

void setTimeScale(double scale)
{
    s_scalePerMille.storeRelaxed(int(std::lround(scale * 1000)));
}

QNetworkReply *postJson(QNetworkAccessManager *manager, const QString &url, const QString &body,
                        int transferTimeoutMs, const QByteArray &userAgent)
{
    QNetworkRequest request(QUrl(url, QUrl::TolerantMode));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    if (!userAgent.isEmpty())
        request.setRawHeader("User-Agent", userAgent);
    request.setTransferTimeout(scaled(transferTimeoutMs));
    return manager->post(request, body.toUtf8());
}

bool readReply(QNetworkReply *reply, const char *tag, QString *body)
{
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid()) {
        qCDebug(lcAccount) << tag << "QNetworkRequest::HttpStatusCodeAttribute" << status << reply->errorString();
        return false;
    }
    if (reply->error() != QNetworkReply::NoError) {
        qCDebug(lcAccount) << tag << "QNetworkReply::NetworkError" << reply->error() << status.toInt();
        return false;
    }
    const QByteArray bytes = reply->read(kMaxReplyBytes + 1);
    if (bytes.size() > kMaxReplyBytes) {
        qCWarning(lcAccount) << tag << "reply longer than" << kMaxReplyBytes << "bytes refused";
        return false;
    }
    *body = QString::fromUtf8(bytes);
    return true;
}

bool isDelivered(int httperror)
{
    return httperror >= 200 && httperror < 300;
}

} // namespace accountnet
