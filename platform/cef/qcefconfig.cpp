/*
 * Holds browser-wide settings and turns them into the environment variables Qt WebEngine reads
 * when Chromium starts. Setters only store values. commandLineSwitches filters and formats the
 * switches in the order added, and environment merges them with the current environment, leaving
 * variables already set untouched.
 */
#include "cef/qcefconfig.h"

#include "common/logging.h"

#include <QRegularExpression>

namespace {
const char kChromiumFlags[] = "QTWEBENGINE_CHROMIUM_FLAGS";
const char kDisableSandbox[] = "QTWEBENGINE_DISABLE_SANDBOX";
const char kRemoteDebugging[] = "QTWEBENGINE_REMOTE_DEBUGGING";
const char kDebugPortRequest[] = "ZINTRA_REMOTE_DEBUGGING_PORT";

// Qt splits QTWEBENGINE_CHROMIUM_FLAGS at blanks and offers no quoting.
bool usableSwitchPart(const QString &text)
{
    // Static so the pattern compiles once; any whitespace character, not only a space, makes a
    // part unusable.
    static const QRegularExpression blank(QStringLiteral("\\s"));
    return !text.contains(blank);
}

QString switchName(QString name)
{
    // Strips every leading dash, so "---x" becomes "x" and "--" becomes empty, which
    // commandLineSwitches then leaves out.
    while (name.startsWith(QLatin1Char('-')))
        name.remove(0, 1);
    return name;
}
}

QCefConfig::QCefConfig()
    : m_bridgeObjectName(QStringLiteral("CefViewClient")), m_builtinSchemeName(QStringLiteral("CefView"))
{
}

void QCefConfig::setUserAgent(const QString &agent)
{
    m_userAgent = agent;
}

void QCefConfig::setLogLevel(int level)
{
    m_logLevel = level;
}

void QCefConfig::setBridgeObjectName(const QString &name)
{
    m_bridgeObjectName = name;
}

void QCefConfig::setBuiltinSchemeName(const QString &name)
{
    m_builtinSchemeName = name;
}

void QCefConfig::setRemoteDebuggingPort(int port)
{
    m_remoteDebuggingPort = port;
}

void QCefConfig::setWindowlessRenderingEnabled(bool enabled)
{
    m_windowlessRenderingEnabled = enabled;
}

void QCefConfig::setSandboxDisabled(bool disabled)
{
    m_sandboxDisabled = disabled;
}

void QCefConfig::addCommandLineSwitch(const QString &name)
{
    m_switches.append({switchName(name), QString()});
}

void QCefConfig::addCommandLineSwitchWithValue(const QString &name, const QString &value)
{
    // A null value becomes an empty non-null string, so the switch keeps its "=" form: ("lang",
    // null) gives "--lang=", while addCommandLineSwitch stores null and gives "--lang".
    m_switches.append({switchName(name), value.isNull() ? QStringLiteral("") : value});
}

QStringList QCefConfig::commandLineSwitches() const
{
    QStringList out;
    for (const auto &s : m_switches) {
        if (s.first.isEmpty() || !usableSwitchPart(s.first) || !usableSwitchPart(s.second)) {
            qCWarning(lcPlatform) << "[QCefConfig] switch left out, blanks cannot be passed:" << s.first;
            continue;
        }
        // The debugging port is opened through the environment request only.
        if (s.first == QLatin1String("remote-debugging-port") || s.first == QLatin1String("remote-debugging-address"))
            continue;
        out << (s.second.isNull() ? QStringLiteral("--%1").arg(s.first)
                                  : QStringLiteral("--%1=%2").arg(s.first, s.second));
    }
    return out;
}

void QCefConfig::setCachePath(const QString &path)
{
    m_cachePath = path;
}

QList<QPair<QByteArray, QByteArray>> QCefConfig::environment(const QProcessEnvironment &current) const
{
    QList<QPair<QByteArray, QByteArray>> out;

    QStringList flags;
    // Trimmed, so a value of only blanks adds nothing; the user's flags come before the configured
    // switches.
    const QString existing = current.value(QLatin1String(kChromiumFlags)).trimmed();
    if (!existing.isEmpty())
        flags << existing;
    flags << commandLineSwitches();
    if (!flags.isEmpty())
        out.append(qMakePair(QByteArray(kChromiumFlags), flags.join(QLatin1Char(' ')).toUtf8()));

    // Added only when no such variable exists at all; an existing one, even an empty one, is kept.
    if (m_sandboxDisabled && !current.contains(QLatin1String(kDisableSandbox)))
        out.append(qMakePair(QByteArray(kDisableSandbox), QByteArray("1")));

    if (!current.contains(QLatin1String(kRemoteDebugging))) {
        bool ok = false;
        const int port = current.value(QLatin1String(kDebugPortRequest)).trimmed().toInt(&ok);
        // Loopback only: the debugging endpoint can drive every page.
        if (ok && port > 0 && port < 65536)
            out.append(qMakePair(QByteArray(kRemoteDebugging), QByteArray("127.0.0.1:") + QByteArray::number(port)));
    }
    return out;
}
