/*
 * Parses the click address in strict mode and compares the scheme case-insensitively, so a scheme
 * written in capitals passes. An ftp address, or one without a host, gives an empty string, and
 * addresses on other hosts come back unchanged.
 */
#include "shell/bannerurl.h"

#include "account/user.h"
#include "app/appurl.h"
#include "common/logging.h"

#include <QUrl>

QString exitBannerPageUrl(const QString &clickUrl)
{
    if (clickUrl.isEmpty())
        return QString();
    const QUrl url(clickUrl, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        qCWarning(lcShell) << "[Ad] exit banner address refused:" << clickUrl;
        return QString();
    }
    if (!AppUrl::instance()->isBrandHost(url.host()))
        return clickUrl;
    return User::instance()->addUserQuery(clickUrl);
}
