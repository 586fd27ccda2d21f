/*
 * Finds the proxy the system sets for an ordinary HTTPS address and passes it on, either as engine
 * text or as Qt's application proxy. Both public entry points go through systemProxyCandidates. A
 * no_proxy match for the probe host means no proxy. Otherwise the first set proxy variable is
 * parsed, and Qt's own system lookup answers only when that variable gives no usable host. Each
 * entry point then takes the first candidate that has a host.
 */
#include "common/systemproxy.h"

#include "common/logging.h"

#include <QNetworkProxyFactory>
#include <QNetworkProxyQuery>
#include <QUrl>

namespace {
// Any stable public HTTPS page; only the system's choice of proxy for it counts.
const QLatin1String kProbeHost("www.wikipedia.org");
const QLatin1String kSocksPrefix("socks5h://");
constexpr quint16 kDefaultHttpProxyPort = 8080;
constexpr quint16 kDefaultSocksPort = 1080;

QUrl probeUrl()
{
    return QUrl(QStringLiteral("https://") + kProbeHost + QLatin1Char('/'));
}

QString environmentValue(const char *lower, const char *upper)
{
    // The lower-case name wins; the upper-case one is read only when the lower-case one is unset
    // or blank.
    QString value = qEnvironmentVariable(lower).trimmed();
    if (value.isEmpty())
        value = qEnvironmentVariable(upper).trimmed();
    return value;
}

// no_proxy entries are host suffixes ("example.org", ".example.org") or "*".
bool probeHostExcluded()
{
    const QStringList entries = environmentValue("no_proxy", "NO_PROXY").split(QLatin1Char(','), Qt::SkipEmptyParts);
    // Both the entries and the host get a leading dot, so a suffix matches only at a label
    // boundary. "wikipedia.org" becomes ".wikipedia.org" and matches, while "pedia.org" becomes
    // ".pedia.org" and does not. A leading "*" is dropped first, so "*.wikipedia.org" matches too.
    const QString host = QLatin1Char('.') + kProbeHost;
    for (QString entry : entries) {
        entry = entry.trimmed().toLower();
        if (entry == QLatin1String("*"))
            return true;
        if (entry.startsWith(QLatin1Char('*')))
            entry.remove(0, 1);
        if (entry.isEmpty())
            continue;
        if (!entry.startsWith(QLatin1Char('.')))
            entry.prepend(QLatin1Char('.'));
        if (host.endsWith(entry))
            return true;
    }
    return false;
}

QList<QNetworkProxy> environmentCandidates()
{
    // Only the first set variable is used, in this order. Its value is returned even when it
    // parses to NoProxy, and the caller then falls back to Qt.
    for (const auto &names : {std::make_pair("https_proxy", "HTTPS_PROXY"), std::make_pair("all_proxy", "ALL_PROXY"),
                              std::make_pair("http_proxy", "HTTP_PROXY")}) {
        const QString value = environmentValue(names.first, names.second);
        if (!value.isEmpty())
            return {proxyFromEnvironmentValue(value)};
    }
    return {};
}

bool hasHost(const QNetworkProxy &proxy)
{
    return proxy.type() != QNetworkProxy::NoProxy && !proxy.hostName().trimmed().isEmpty();
}

QString describeForLog(const QNetworkProxy &proxy)
{
    // The password itself is never written; the log shows "(set)" when one exists.
    return QStringLiteral("isSocks5: %1 host: %2 port: %3 user: %4 password: %5")
        .arg(proxy.type() == QNetworkProxy::Socks5Proxy ? QStringLiteral("true") : QStringLiteral("false"),
             proxy.hostName(), QString::number(proxy.port()), proxy.user(),
             proxy.password().isEmpty() ? QString() : QStringLiteral("(set)"));
}
} // namespace

QNetworkProxy proxyFromEnvironmentValue(const QString &value)
{
    QString text = value.trimmed();
    if (!text.contains(QLatin1String("://")))
        text.prepend(QLatin1String("http://"));
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return QNetworkProxy(QNetworkProxy::NoProxy);
    const QString scheme = url.scheme().toLower();
    QNetworkProxy::ProxyType type;
    quint16 defaultPort;
    if (scheme == QLatin1String("http")) {
        type = QNetworkProxy::HttpProxy;
        defaultPort = kDefaultHttpProxyPort;
    } else if (scheme == QLatin1String("socks5") || scheme == QLatin1String("socks5h")) {
        type = QNetworkProxy::Socks5Proxy;
        defaultPort = kDefaultSocksPort;
    } else {
        // Any other scheme, https included, gives NoProxy.
        return QNetworkProxy(QNetworkProxy::NoProxy);
    }
    return QNetworkProxy(type, url.host(), quint16(url.port(defaultPort)), url.userName(), url.password());
}

QList<QNetworkProxy> systemProxyCandidates()
{
    // Qt's own no_proxy matching misses "*".
    if (probeHostExcluded())
        return {};
    // The variables are read first: Qt reads only some of them and turns a
    // missing port into 65535.
    const QList<QNetworkProxy> fromEnvironment = environmentCandidates();
    // A variable that is set but yields no host does not end the search; Qt's answer is used
    // instead.
    if (!fromEnvironment.isEmpty() && hasHost(fromEnvironment.first()))
        return fromEnvironment;
    return QNetworkProxyFactory::systemProxyForQuery(QNetworkProxyQuery(probeUrl(), QNetworkProxyQuery::UrlRequest));
}

bool system_proxy_server(QString &proxy, QString &credentials)
{
    const QList<QNetworkProxy> candidates = systemProxyCandidates();
    for (const QNetworkProxy &entry : candidates)
        qCDebug(lcCommon) << "[system_proxy_server] list" << describeForLog(entry);

    for (const QNetworkProxy &entry : candidates) {
        if (!hasHost(entry))
            continue;
        QString address = entry.hostName().trimmed();
        if (entry.type() == QNetworkProxy::Socks5Proxy)
            address.prepend(kSocksPrefix);
        if (entry.port() != 0)
            address += QLatin1Char(':') + QString::number(entry.port());
        const QString user = entry.user().trimmed();
        const QString password = entry.password().trimmed();
        proxy = address;
        // A user without a password, or a password without a user, gives no credentials at all.
        credentials = (!user.isEmpty() && !password.isEmpty()) ? user + QLatin1Char(':') + password : QString();
        qCDebug(lcCommon) << "[system_proxy_server]" << proxy << (credentials.isEmpty() ? QString() : user + QLatin1String(":***"));
        return true;
    }
    proxy.clear();
    credentials.clear();
    qCDebug(lcCommon) << "[system_proxy_server] failed";
    return false;
}

bool use_system_proxy_server()
{
    const QList<QNetworkProxy> candidates = systemProxyCandidates();
    for (const QNetworkProxy &entry : candidates) {
        if (!hasHost(entry))
            continue;
        // The proxy then applies to every Qt network request that does not set a proxy of its own.
        QNetworkProxy::setApplicationProxy(entry);
        qCDebug(lcCommon) << "[use_system_proxy_server]" << describeForLog(entry);
        return true;
    }
    qCDebug(lcCommon) << "[use_system_proxy_server] failed";
    return false;
}
