#pragma once

#include <QList>
#include <QNetworkProxy>
#include <QString>

// The system's proxy for an ordinary HTTPS address. Caller's thread; nothing
// is sent. Credentials never reach the debug log.

// The proxy as the engine takes it: the host, ":" and the port when it is not
// 0, with "socks5h://" in front for a SOCKS5 proxy; credentials are user ":"
// password when both are set, else empty. Both out-texts are always
// overwritten (empty when no proxy is set); true when a proxy was found.
bool system_proxy_server(QString &proxy, QString &credentials);

// Makes that proxy the application-wide proxy of Qt's network access; false
// when there is none.
bool use_system_proxy_server();

// The *_proxy / *_PROXY environment variables as curl reads them
// (https_proxy, all_proxy, http_proxy; scheme-less values are HTTP proxies;
// no_proxy honoured); without them, Qt's system answer for the probe address
// (desktop or automatic configuration where Qt supports it).
QList<QNetworkProxy> systemProxyCandidates();

// One proxy environment value ("http://user:pw@host:port", "socks5://host",
// "host:port"); a NoProxy entry when it cannot be used.
QNetworkProxy proxyFromEnvironmentValue(const QString &value);
