#include "update/installerdownload.h"

#include "app/appinfo.h"
#include "app/appurl.h"
#include "app/config.h"
#include "common/logging.h"
#include "data/databasekeys.h"
#include "engine/spindralutil.h"
#include "engine/spindralutilapi.h"
#include "engine/storagepath.h"
#include "os/elevatedstart.h"
#include "update/updatetimings.h"
#include "update/upgrade.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QPointer>
#include <QTimer>
#include <QtConcurrent>

namespace {
// The local name comes from the brand, never from the address.
constexpr char kInstallerFileTemplate[] = "%1-linux.run";

InstallerDownload::Launcher &launcher()
{
    static InstallerDownload::Launcher current;
    return current;
}

bool startInstaller(const QString &path)
{
    // The download arrives without the execute bit; pkexec runs the file
    // itself.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadUser
                                    | QFile::WriteUser | QFile::ExeUser);
    if (launcher())
        return launcher()(path);
    return startElevated(path);
}

// Hex SHA-256 of a file; empty when it cannot be read.
QString fileSha256(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file))
        return QString();
    return QString::fromLatin1(hash.result().toHex());
}
} // namespace

InstallerDownload::InstallerDownload(QObject *parent)
    : QObject(parent)
    , m_installerPath(defaultInstallerPath())
    , m_stallTimer(new QTimer(this))
{
    m_stallTimer->setSingleShot(true);
    connect(m_stallTimer, &QTimer::timeout, this, &InstallerDownload::onStalled);
    Spindralutil *engine = Spindralutil::instance();
    connect(engine, &Spindralutil::sDownloadBegin, this, &InstallerDownload::onBegin);
    connect(engine, &Spindralutil::sDownloading, this, &InstallerDownload::onDownloading);
    connect(engine, &Spindralutil::sDownloadDone, this, &InstallerDownload::onDone);
    connect(engine, &Spindralutil::sDownloadOperateState, this, &InstallerDownload::onOperateState);
}

InstallerDownload::~InstallerDownload()
{
    if (m_callbackId >= 0 && !m_complete)
        Spindralutil::instance()->cancelDownoad(m_callbackId);
}

QString InstallerDownload::installerUrl()
{
    return AppUrl::instance()->downloadServer() + AppUrl::instance()->downloadFileUrl();
}

QString InstallerDownload::defaultInstallerPath()
{
    return StoragePath::downloadingPath() + QString::fromLatin1(kInstallerFileTemplate).arg(AppInfo::instance()->appFileName());
}

void InstallerDownload::setLauncher(Launcher launcher)
{
    ::launcher() = std::move(launcher);
}

void InstallerDownload::start()
{
    Spindralutil *engine = Spindralutil::instance();
    // Cancelled first: the engine keeps a failed transfer for a resume and
    // would otherwise hold on to the file deleted below.
    if (m_callbackId >= 0)
        engine->cancelDownoad(m_callbackId);
    QFile::remove(m_installerPath);
    QFile::remove(m_installerPath + QLatin1String(SPINDRAL_RESUME_SUFFIX));
    m_httpCode = 0;
    m_total = 0;
    m_fetched = -1;
    m_complete = false;
    m_resumable = false;
    const QString url = installerUrl();
    m_callbackId = engine->downloadFile(url, m_installerPath, QString(), false, 0, 0);
    qCDebug(lcUpdate) << "[Installer] download" << url << "to" << m_installerPath << "id" << m_callbackId;
    if (m_callbackId < 0) {
        m_running = false;
        QTimer::singleShot(0, this, [this] { finishFailed(EngineFailed, false); });
        return;
    }
    m_running = true;
    m_stallTimer->start(UpdateTimings::current().stallTimeoutMs);
}

void InstallerDownload::resume()
{
    if (!m_resumable || m_callbackId < 0) {
        start();
        return;
    }
    m_resumable = false;
    m_running = true;
    m_httpCode = 0;
    m_fetched = -1;
    Spindralutil::instance()->goonDownload(m_callbackId);
    m_stallTimer->start(UpdateTimings::current().stallTimeoutMs);
}

void InstallerDownload::onBegin(int callbackId, int httpCode, qlonglong totalSize, bool isHttpLive)
{
    Q_UNUSED(isHttpLive)
    if (callbackId != m_callbackId || !m_running)
        return;
    m_httpCode = httpCode;
    m_total = totalSize;
    m_stallTimer->start(UpdateTimings::current().stallTimeoutMs);
}

void InstallerDownload::onDownloading(int callbackId, int threadbits, int threadIdx, qlonglong totoalSize,
                                      qlonglong threadBlocksize, qlonglong downloadedSize, int downloadSpeed)
{
    Q_UNUSED(threadbits)
    Q_UNUSED(downloadSpeed)
    if (callbackId != m_callbackId || threadIdx != -1 || !m_running)
        return;
    qCDebug(lcUpdate) << "UpgradeProgress10Dlg:Downloading: " << callbackId << ", size:" << threadBlocksize;
    if (downloadedSize > m_fetched) {
        m_fetched = downloadedSize;
        m_stallTimer->start(UpdateTimings::current().stallTimeoutMs);
    }
    if (totoalSize > 0)
        m_total = totoalSize;
    int percent = -1;
    if (totoalSize > 0) {
        const double ratio = 100.0 * double(downloadedSize) / double(totoalSize);
        percent = int(qBound(0.0, ratio, 100.0));
    }
    emit progressChanged(percent, downloadedSize);
}

void InstallerDownload::onDone(int callbackId, int threadIdx)
{
    if (callbackId != m_callbackId || threadIdx != -1 || !m_running)
        return;
    m_running = false;
    m_stallTimer->stop();
    if (m_httpCode < 200 || m_httpCode >= 300) {
        qCWarning(lcUpdate) << "Installer download ended with HTTP" << m_httpCode;
        finishFailed(BadAnswer, true);
        return;
    }
    const qint64 size = QFileInfo(m_installerPath).size();
    if (size <= 0 || (m_total > 0 && size != m_total)) {
        qCWarning(lcUpdate) << "Installer download incomplete:" << size << "of" << m_total << "bytes";
        finishFailed(Incomplete, true);
        return;
    }
    verify();
}

void InstallerDownload::verify()
{
    const QString expected = Upgrade::instance()->installerChecksum();
    if (expected.isEmpty()) {
        m_complete = true;
        emit completed();
        return;
    }
    // Hashing a large installer would hold up the window.
    auto *watcher = new QFutureWatcher<QString>(this);
    const int id = m_callbackId;
    connect(watcher, &QFutureWatcher<QString>::finished, this, [this, watcher, expected, id] {
        watcher->deleteLater();
        if (id != m_callbackId)
            return;
        const QString actual = watcher->result();
        if (actual != expected) {
            qCWarning(lcUpdate) << "Installer checksum mismatch: expected" << expected << "got" << actual;
            finishFailed(ChecksumMismatch, true);
            return;
        }
        m_complete = true;
        emit completed();
    });
    watcher->setFuture(QtConcurrent::run(fileSha256, m_installerPath));
}

void InstallerDownload::onOperateState(int callbackId, int operatecode)
{
    if (callbackId != m_callbackId || operatecode != SPINDRAL_STATE_FAILED || !m_running)
        return;
    qCWarning(lcUpdate) << "Installer download failed, HTTP" << m_httpCode;
    m_running = false;
    m_stallTimer->stop();
    // The engine keeps a failed transfer, so it can go on later.
    m_resumable = true;
    emit failed(EngineFailed);
}

void InstallerDownload::onStalled()
{
    if (!m_running)
        return;
    qCWarning(lcUpdate) << "Installer download stalled at" << qMax<qint64>(0, m_fetched) << "bytes";
    m_running = false;
    // Paused, not cancelled: what arrived is kept for a resume.
    Spindralutil::instance()->pauseDownload(m_callbackId);
    m_resumable = true;
    emit failed(Stalled);
}

void InstallerDownload::finishFailed(Failure failure, bool deleteFile)
{
    m_running = false;
    m_resumable = false;
    m_stallTimer->stop();
    // Never leave a file behind that someone could take for the installer.
    if (deleteFile)
        QFile::remove(m_installerPath);
    emit failed(failure);
}

void InstallerDownload::launchLater(const QString &path, bool setWebCacheFlag, QObject *context,
                                    const std::function<void(bool)> &report)
{
    QPointer<QObject> guard(context);
    QTimer::singleShot(UpdateTimings::current().launchDelayMs, QCoreApplication::instance(),
                       [path, setWebCacheFlag, guard, report] {
        const bool started = startInstaller(path);
        if (started) {
            qCInfo(lcUpdate) << "Installer started:" << path;
            Config *config = Config::instance();
            config->setVersionUpgradeSuccessDialog(true, AppInfo::instance()->webVersion().toInt());
            if (setWebCacheFlag)
                config->setConfigKeyValue(QLatin1String(DbKeys::kClearWebCacheFlag), QStringLiteral("0"));
        } else {
            qCWarning(lcUpdate) << "The installer did not start:" << path;
        }
        if (guard && report)
            report(started);
    });
}
