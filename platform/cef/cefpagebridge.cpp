/*
 * Exposes a QObject over the web channel so page script can call the host. invokeMethod and query
 * forward to the onInvoke and onQuery callbacks when they are set, and do nothing otherwise.
 * clientScript prepends the web-channel library to the client script. The bridge name and channel
 * object name are inserted as escaped JavaScript literals.
 */
#include "cef/cefpagebridge.h"

#include "common/logging.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

namespace {
QString resourceText(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        qCWarning(lcPlatform) << "[QCefView] missing resource" << path;
        return QString();
    }
    return QString::fromUtf8(f.readAll());
}

// A JavaScript string literal for any text (JSON string syntax).
QString jsString(const QString &text)
{
    // Wraps the text in a one-element JSON array and cuts off the brackets, leaving a quoted,
    // escaped string.
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(array.mid(1, array.size() - 2));
}
}

const QString CefPageBridge::ChannelName = QStringLiteral("cefViewBridge");

CefPageBridge::CefPageBridge(QObject *parent) : QObject(parent) {}

void CefPageBridge::invokeMethod(const QString &method, const QVariantList &arguments)
{
    if (onInvoke)
        onInvoke(method, arguments);
}

void CefPageBridge::query(const QString &request, double id)
{
    // The id arrives as a JavaScript number, a double, and is truncated to a 64-bit integer.
    if (onQuery)
        onQuery(request, qint64(id));
}

QString CefPageBridge::clientScript(const QString &bridgeName)
{
    // Both resources are read once per process; only the bridge name is filled in on each call.
    static const QString channel = resourceText(QStringLiteral(":/qtwebchannel/qwebchannel.js"));
    static const QString client = resourceText(QStringLiteral(":/cef/cefclient.js"));
    QString script = client;
    script.replace(QLatin1String("__BRIDGE_NAME__"), jsString(bridgeName));
    script.replace(QLatin1String("__CHANNEL_OBJECT__"), jsString(ChannelName));
    return channel + QLatin1Char('\n') + script;
}
