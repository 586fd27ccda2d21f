/*
 * Plumbing of the account requests: two test scales held as per-mille integers, a JSON POST
 * helper, the e-mail check and reply reading. postJson passes each time-out through timeout(), so
 * one test scale shortens the transfer limit of every account request.
 */
#include "account/accountnet.h"

#include "account/accountreply.h"
#include "app/appurl.h"
#include "common/jsonutils.h"
#include "common/logging.h"

#include <QAtomicInteger>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

#include <cmath>

namespace {
constexpr int kEmailCheckTimeoutMs = 10000;
// Per mille, so they can be read and written without a lock.
QAtomicInteger<int> s_delayPerMille(1000);
QAtomicInteger<int> s_timeoutPerMille(1000);

int applyScale(int milliseconds, const QAtomicInteger<int> &perMille)
{
    // 10000 ms at 500 per mille gives 5000 ms; lround rounds half away from zero.
    return int(std::lround(double(milliseconds) * perMille.loadRelaxed() / 1000.0));
}
} // namespace

namespace accountnet {

int scaled(int milliseconds)
{
    return applyScale(milliseconds, s_delayPerMille);
}

void setTimeScale(double scale)
{
    // A scale of 0.25 is stored as 250.
    s_delayPerMille.storeRelaxed(int(std::lround(scale * 1000)));
}

int timeout(int milliseconds)
{
    return applyScale(milliseconds, s_timeoutPerMille);
}

void setTimeoutScale(double scale)
{
    s_timeoutPerMille.storeRelaxed(int(std::lround(scale * 1000)));
}

QNetworkReply *postJson(QNetworkAccessManager *manager, const QString &url, const QString &body,
                        int transferTimeoutMs, const QByteArray &userAgent)
{
    QNetworkRequest request(QUrl(url, QUrl::TolerantMode));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    if (!userAgent.isEmpty())
        request.setRawHeader("User-Agent", userAgent);
    // Qt aborts the transfer when no data moves for this long, not after a total time.
    request.setTransferTimeout(timeout(transferTimeoutMs));
    return manager->post(request, body.toUtf8());
}

void postEmailCheck(QNetworkAccessManager *manager, const QString &action, const QString &email, const char *tag)
{
    const QJsonObject body{{QLatin1String(AccountKeys::kAction), action},
                           {QLatin1String(AccountKeys::kEmail), email},
                           {QLatin1String(AccountKeys::kSite), AppUrl::instance()->argSite()}};
    const QString url = AppUrl::instance()->checkEmail();
    const QString text = jsonObjectToString(body);
    qCDebug(lcAccount) << tag << url << " : " << text;
    // The reply is not kept here, so its end reaches the caller only through the manager's
    // finished signal.
    postJson(manager, url, text, kEmailCheckTimeoutMs);
}

bool readReply(QNetworkReply *reply, const char *tag, QString *body)
{
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // No status means no HTTP answer arrived at all, as on a refused connection.
    if (!status.isValid()) {
        qCDebug(lcAccount) << tag << "QNetworkRequest::HttpStatusCodeAttribute" << status << reply->errorString();
        return false;
    }
    if (reply->error() != QNetworkReply::NoError) {
        qCDebug(lcAccount) << tag << "QNetworkReply::NetworkError" << reply->error() << status.toInt();
        return false;
    }
    // One byte past the limit is read, so a body of exactly kMaxReplyBytes passes and a longer one
    // is found without reading it whole.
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
    // 204 counts as delivered; 301 and 404 do not.
    return httperror >= 200 && httperror < 300;
}

} // namespace accountnet
