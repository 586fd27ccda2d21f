#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>

#include <functional>

// The object a page's web channel talks to. Only its invokable methods are
// visible to the page; what they do is handed in by the owning view.
class CefPageBridge : public QObject
{
    Q_OBJECT
public:
    // Name under which the channel publishes the object to the client script.
    static const QString ChannelName;

    std::function<void(const QString &method, const QVariantList &arguments)> onInvoke;
    std::function<void(const QString &request, qint64 id)> onQuery;

    explicit CefPageBridge(QObject *parent = nullptr);

    Q_INVOKABLE void invokeMethod(const QString &method, const QVariantList &arguments);
    Q_INVOKABLE void query(const QString &request, double id);

    // The script every main frame gets at document creation: Qt's web channel
    // client plus window.<bridgeName>.invokeMethod and window.cefViewQuery,
    // which queue their calls until the channel is up.
    static QString clientScript(const QString &bridgeName);
};
