/*
 * Builds a mailto link by percent-encoding address, subject and body one by one, leaving only "@"
 * unencoded in the address, then parses it strictly.
 */
#include "dialogs/mailcompose.h"

QUrl composeMail(const QString &address, const QString &subject, const QString &body)
{
    const QString text = QLatin1String("mailto:") + QString::fromLatin1(QUrl::toPercentEncoding(address, "@"))
                         + QLatin1String("?subject=") + QString::fromLatin1(QUrl::toPercentEncoding(subject))
                         + QLatin1String("&body=") + QString::fromLatin1(QUrl::toPercentEncoding(body));
    return QUrl(text, QUrl::StrictMode);
}
