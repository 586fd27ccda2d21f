#include "sitecookies.h"

#include <QUrl>

namespace spindral {

namespace {
// QtCore only: an IPv6 host has colons, an IPv4 host only digits and dots.
bool isIpAddress(const QString &host)
{
    if (host.contains(QLatin1Char(':')))
        return true;
    for (const QChar c : host) {
        if (!c.isDigit() && c != QLatin1Char('.'))
            return false;
    }
    return !host.isEmpty();
}

// Empty when the host has no registrable domain of its own.
QString registrablePart(const QString &host)
{
    if (!host.contains(QLatin1Char('.')) || isIpAddress(host))
        return {};
    // Qt's copy of the public suffix list; deprecated only as a URL method.
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    QString suffix = QUrl(QStringLiteral("http://") + host).topLevelDomain();
    QT_WARNING_POP
    if (suffix.startsWith(QLatin1Char('.')))
        suffix.remove(0, 1);
    if (suffix.isEmpty() || host == suffix || !host.endsWith(QLatin1Char('.') + suffix))
        return {};
    const QString rest = host.left(host.size() - suffix.size() - 1);
    return rest.mid(rest.lastIndexOf(QLatin1Char('.')) + 1) + QLatin1Char('.') + suffix;
}
} // namespace

QByteArray siteCookieLines(const QByteArray &url, const QByteArray &cookieHeader)
{
    const QUrl parsed = QUrl::fromEncoded(url);
    const QString host = parsed.host(QUrl::FullyEncoded).toLower();
    if (host.isEmpty())
        return {};
    // A cookie for a named site covers its subdomains; one for an address,
    // a bare name or a public suffix goes to that host alone.
    const QString registrable = registrablePart(host);
    const bool subdomains = !registrable.isEmpty();
    const QString domain = subdomains ? registrable : host;
    const QByteArray secure = parsed.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0 ? "TRUE" : "FALSE";
    const QByteArray prefix = (subdomains ? "." : "") + domain.toUtf8() + '\t' + (subdomains ? "TRUE" : "FALSE")
        + "\t/\t" + secure + "\t0\t";
    QByteArray lines;
    for (const QByteArray &part : cookieHeader.split(';')) {
        const int eq = part.indexOf('=');
        if (eq <= 0)
            continue;
        const QByteArray name = part.left(eq).trimmed();
        const QByteArray value = part.mid(eq + 1).trimmed();
        bool clean = !name.isEmpty();
        for (const char c : name + value)
            clean = clean && c != '\t' && c != '\n' && c != '\r' && c != '\0';
        if (clean)
            lines += prefix + name + '\t' + value + '\n';
    }
    return lines;
}

} // namespace spindral
