/*
 * Holds the engine's process-wide state: two job pools and a transfer manager built once with the
 * singleton, plus proxy, data-folder and runtime settings guarded by one mutex. terminate closes
 * the callback gate before winding down transfers and pools. The tools functions find helper
 * programs, either in the program's folder or on the PATH.
 */
#include "enginecore.h"

#include "callbacks.h"
#include "jobpool.h"
#include "transfermanager.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

#include <curl/curl.h>

namespace spindral {

namespace {
// Parse jobs each start a yt-dlp process; a batch of links must not start
// dozens at once.
constexpr int kParseThreads = 3;
constexpr int kWorkThreads = 4;

// Lets tests and users point the engine at a yt-dlp of their choice, or
// switch it off ("none") to use only the engine's own page handling.
constexpr char kYtDlpVariable[] = "SPINDRAL_YTDLP";

QString besideProgram(const QString &name)
{
    // Without a QCoreApplication the program folder is unknown, so no local copy is reported and
    // callers fall back to the PATH search.
    if (!QCoreApplication::instance())
        return {};
    const QString candidate = QCoreApplication::applicationDirPath() + QLatin1Char('/') + name;
    const QFileInfo info(candidate);
    return info.isFile() && info.isExecutable() ? candidate : QString();
}
} // namespace

QByteArray ProxySettings::urlWithCredentials() const
{
    if (proxy.isEmpty())
        return {};
    QByteArray text = proxy.contains("://") ? proxy : QByteArray("http://") + proxy;
    if (credentials.isEmpty())
        return text;
    const int colon = credentials.indexOf(':');
    // Percent-encoding keeps a ':' or '@' inside the user or password from being read as URL
    // delimiters.
    const QByteArray user = QUrl::toPercentEncoding(QString::fromUtf8(credentials.left(colon)));
    const QByteArray pass = colon < 0 ? QByteArray() : QUrl::toPercentEncoding(QString::fromUtf8(credentials.mid(colon + 1)));
    const int schemeEnd = text.indexOf("://") + 3;
    return text.left(schemeEnd) + user + ':' + pass + '@' + text.mid(schemeEnd);
}

Engine &Engine::instance()
{
    static Engine *engine = new Engine;
    return *engine;
}

Engine::Engine()
    : m_parsePool(new JobPool(kParseThreads, "spindral-parse")), m_workPool(new JobPool(kWorkThreads, "spindral-work")),
      m_transfers(new TransferManager)
{
    curl_global_init(CURL_GLOBAL_DEFAULT);
}

void Engine::terminate()
{
    // exchange lets only the first caller do the shutdown; later calls return at once.
    if (m_terminated.exchange(true))
        return;
    // Close the gate first: whatever the winding-down work does, the
    // program hears nothing more from the engine.
    Callbacks::instance().gate.close();
    m_transfers->shutdown();
    m_parsePool->shutdown();
    m_workPool->shutdown();
}

ProxySettings Engine::proxy() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_proxy;
}

void Engine::setProxy(const ProxySettings &proxy)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_proxy = proxy;
}

QString Engine::dataFolder() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // An unset folder falls back to the platform's app-local data folder, or a fixed folder under
    // home when Qt reports none; the fallback is not stored.
    if (!m_dataFolder.isEmpty())
        return m_dataFolder;
    QString folder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    if (folder.isEmpty())
        folder = QDir::homePath() + QStringLiteral("/.local/share/zintra");
    return folder + QLatin1Char('/');
}

void Engine::setDataFolder(const QString &folder)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_dataFolder = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

QString Engine::runtimePath() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_runtimePath;
}

void Engine::setRuntimePath(const QString &path)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_runtimePath = path;
}

namespace tools {

QString ytDlp()
{
    const QByteArray chosen = qgetenv(kYtDlpVariable);
    if (chosen == "none")
        return {};
    if (!chosen.isEmpty())
        return QFileInfo(QString::fromLocal8Bit(chosen)).isExecutable() ? QString::fromLocal8Bit(chosen) : QString();
    return QStandardPaths::findExecutable(QStringLiteral("yt-dlp"));
}

QString ffmpeg()
{
    const QString local = besideProgram(QStringLiteral("ffmpeg"));
    return local.isEmpty() ? QStandardPaths::findExecutable(QStringLiteral("ffmpeg")) : local;
}

QString ffprobe()
{
    const QString local = besideProgram(QStringLiteral("ffprobe"));
    return local.isEmpty() ? QStandardPaths::findExecutable(QStringLiteral("ffprobe")) : local;
}

} // namespace tools

} // namespace spindral
