#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QTimer;

// One installer download through the engine, shared by the two progress
// windows: progress as a percentage, a stall time-out, and a completion
// that counts only after a 2xx answer, the whole file and, when the manifest
// gives one, a matching checksum. Starting the installer goes through
// launchLater. GUI thread only.
class InstallerDownload : public QObject
{
    Q_OBJECT
public:
    enum Failure {
        EngineFailed,      // the engine reported the transfer failed
        Stalled,           // nothing new arrived within the stall time-out
        BadAnswer,         // the server did not answer with 2xx
        Incomplete,        // fewer (or more) bytes than the server announced
        ChecksumMismatch,  // the file is not the installer the manifest names
    };
    Q_ENUM(Failure)

    explicit InstallerDownload(QObject *parent = nullptr);
    // Cancels a transfer still running; a finished installer stays.
    ~InstallerDownload() override;

    // A new transfer from the start: the earlier one is cancelled before
    // its file is deleted.
    void start();
    // The same transfer goes on where it stopped, when the engine still has
    // it; otherwise a new one starts.
    void resume();
    int callbackId() const { return m_callbackId; }
    QString installerPath() const { return m_installerPath; }
    bool isComplete() const { return m_complete; }

    // Download address and local file of this platform's installer.
    static QString installerUrl();
    static QString defaultInstallerPath();

    // How the installer is started; by default elevated (platform/os). Tests
    // put a recorder here; an empty function restores the default.
    using Launcher = std::function<bool(const QString &program)>;
    static void setLauncher(Launcher launcher);
    // Starts the installer after the launch delay, whatever becomes of the
    // window that asked: after a start that worked, the update record is
    // written (and the web-cache flag when asked). report (called only while
    // context lives) gets whether it started.
    static void launchLater(const QString &path, bool setWebCacheFlag, QObject *context,
                            const std::function<void(bool)> &report);

signals:
    // percent is -1 while the total size is unknown.
    void progressChanged(int percent, qint64 downloadedBytes);
    void completed();
    void failed(InstallerDownload::Failure failure);

private:
    void onBegin(int callbackId, int httpCode, qlonglong totalSize, bool isHttpLive);
    void onDownloading(int callbackId, int threadbits, int threadIdx, qlonglong totoalSize,
                       qlonglong threadBlocksize, qlonglong downloadedSize, int downloadSpeed);
    void onDone(int callbackId, int threadIdx);
    void onOperateState(int callbackId, int operatecode);
    void onStalled();
    void verify();
    void finishFailed(Failure failure, bool deleteFile);

    QString m_installerPath;
    int m_callbackId = -1;
    int m_httpCode = 0;
    qint64 m_total = 0;
    qint64 m_fetched = -1;
    bool m_running = false;
    bool m_resumable = false;
    bool m_complete = false;
    QTimer *m_stallTimer;
};
