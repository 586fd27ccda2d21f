#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// Browser-wide settings handed to QCefContext. On this platform they map to
// the Qt WebEngine profile and to environment variables that Chromium reads
// once, when the first profile is made.
class QCefConfig
{
public:
    QCefConfig();

    void setUserAgent(const QString &agent);
    QString userAgent() const { return m_userAgent; }

    // Chromium logging severity; Qt WebEngine logs nothing unless asked, so
    // the value is kept for callers only.
    void setLogLevel(int level);
    int logLevel() const { return m_logLevel; }

    // Name of the object pages call the program through (window.<name>).
    void setBridgeObjectName(const QString &name);
    QString bridgeObjectName() const { return m_bridgeObjectName; }

    // Pages navigating to <scheme>:// raise QCefView::cefUrlRequest.
    void setBuiltinSchemeName(const QString &name);
    QString builtinSchemeName() const { return m_builtinSchemeName; }

    // Recorded only: the debugging port opens solely when the environment
    // variable ZINTRA_REMOTE_DEBUGGING_PORT asks for it (see environment()).
    void setRemoteDebuggingPort(int port);
    int remoteDebuggingPort() const { return m_remoteDebuggingPort; }

    void setWindowlessRenderingEnabled(bool enabled);
    bool windowlessRenderingEnabled() const { return m_windowlessRenderingEnabled; }

    void setSandboxDisabled(bool disabled);
    bool sandboxDisabled() const { return m_sandboxDisabled; }

    void addCommandLineSwitch(const QString &name);
    void addCommandLineSwitchWithValue(const QString &name, const QString &value);
    // "--name" or "--name=value", in the order added, unusable ones left out.
    QStringList commandLineSwitches() const;

    void setCachePath(const QString &path);
    QString cachePath() const { return m_cachePath; }

    // The variables to set before Chromium starts, given the current
    // environment: QTWEBENGINE_CHROMIUM_FLAGS (current flags kept first),
    // QTWEBENGINE_DISABLE_SANDBOX and QTWEBENGINE_REMOTE_DEBUGGING. A variable
    // the user set already is left as it is.
    QList<QPair<QByteArray, QByteArray>> environment(const QProcessEnvironment &current) const;

private:
    QString m_userAgent;
    int m_logLevel = 0;
    QString m_bridgeObjectName;
    QString m_builtinSchemeName;
    int m_remoteDebuggingPort = 0;
    bool m_windowlessRenderingEnabled = false;
    bool m_sandboxDisabled = false;
    QList<QPair<QString, QString>> m_switches;   // value null for plain switches
    QString m_cachePath;
};
