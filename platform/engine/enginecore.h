#pragma once

#include <QByteArray>
#include <QString>

#include <atomic>
#include <mutex>

namespace spindral {

class JobPool;
class TransferManager;

// Proxy as the account hands it over: "host:port" or "socks5h://host:port",
// credentials "user:password". Never logged.
struct ProxySettings
{
    QByteArray proxy;
    QByteArray credentials;

    bool isSet() const { return !proxy.isEmpty(); }
    // The proxy as a URL with the credentials in it, for child processes.
    QByteArray urlWithCredentials() const;
};

// Process-wide state of the engine. Created on first use and never
// destroyed, since its threads may outlive static destruction.
class Engine
{
public:
    static Engine &instance();

    int nextId() { return m_nextId.fetch_add(1) ; }
    bool isTerminated() const { return m_terminated.load(); }
    // Stops every transfer and job, waits for their threads and closes the
    // callback gate. Idempotent.
    void terminate();

    ProxySettings proxy() const;
    void setProxy(const ProxySettings &proxy);
    // Folder of the engine's own files (keyword history), with a trailing "/".
    QString dataFolder() const;
    void setDataFolder(const QString &folder);
    QString runtimePath() const;
    void setRuntimePath(const QString &path);

    JobPool &parsePool() { return *m_parsePool; }
    JobPool &workPool() { return *m_workPool; }
    TransferManager &transfers() { return *m_transfers; }

private:
    Engine();

    std::atomic<int> m_nextId{1};
    std::atomic<bool> m_terminated{false};
    mutable std::mutex m_mutex;
    ProxySettings m_proxy;
    QString m_dataFolder;
    QString m_runtimePath;
    JobPool *m_parsePool;
    JobPool *m_workPool;
    TransferManager *m_transfers;
};

// Paths of the helper programs; empty when not installed. ffmpeg and ffprobe
// are looked for beside the program first.
namespace tools {
QString ytDlp();
QString ffmpeg();
QString ffprobe();
}

} // namespace spindral
