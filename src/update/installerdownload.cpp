#include "update/installerdownload.h"

#include "app/appinfo.h"
#include "app/appurl.h"
#include "app/config.h"
#include "update/updatetrust.h"
#include "common/logging.h"
#include "data/databasekeys.h"
#include "engine/storagepath.h"
#include "update/installersignature.h"
#include "update/installerstart.h"
#include "update/updatefetch.h"
#include "update/updatetimings.h"
#include "update/upgrade.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <QtConcurrent>

namespace {
// The local name comes from the brand, never from the address.
// The Linux installer is the Debian package; apt-get takes a local file
// only by its .deb name.
constexpr char kInstallerFileTemplate[] = "%1-linux.deb";

// Runs the signature check off the GUI thread and hands done, on it, the
// SHA-256 of the bytes that verified (empty when they did not); a large
// installer takes a moment to read.
void verifyAsync(const QString &path, const QByteArray &signature, QObject *context,
                 const std::function<void(const QByteArray &)> &done)
{
    auto *watcher = new QFutureWatcher<QByteArray>(context);
    QObject::connect(watcher, &QFutureWatcher<QByteArray>::finished, context, [watcher, done] {
        watcher->deleteLater();
        done(watcher->result());
    });
    watcher->setFuture(
        QtConcurrent::run(InstallerSignature::verifiedSha256, path, signature, UpdateTrust::publicKey()));
}
} // namespace

InstallerDownload::InstallerDownload(QObject *parent)
    : QObject(parent)
    , m_installerFetch(new UpdateFetch(this))
    , m_signatureFetch(new UpdateFetch(this))
    , m_stallTimer(new QTimer(this))
    , m_installerPath(defaultInstallerPath())
{
    m_stallTimer->setSingleShot(true);
    connect(m_stallTimer, &QTimer::timeout, this, &InstallerDownload::onStalled);
    connect(m_installerFetch, &UpdateFetch::begun, this,
            [this] { m_stallTimer->start(UpdateTimings::current().stallTimeoutMs); });
    connect(m_installerFetch, &UpdateFetch::progressed, this, &InstallerDownload::onInstallerProgress);
    connect(m_installerFetch, &UpdateFetch::finished, this, &InstallerDownload::onInstallerFetched);
    connect(m_installerFetch, &UpdateFetch::failed, this,
            [this](UpdateFetch::Failure failure) { onFetchFailed(failure, true); });
    connect(m_signatureFetch, &UpdateFetch::finished, this, &InstallerDownload::onSignatureFetched);
    connect(m_signatureFetch, &UpdateFetch::failed, this,
            [this](UpdateFetch::Failure failure) { onFetchFailed(failure, false); });
}

InstallerDownload::~InstallerDownload()
{
    m_installerFetch->abort();
    m_signatureFetch->abort();
    if (!m_complete)
        deleteFiles();
}

QString InstallerDownload::signaturePath() const
{
    return m_installerPath + QLatin1String(kSignatureSuffix);
}

QString InstallerDownload::installerUrl()
{
    return AppUrl::instance()->downloadServer() + AppUrl::instance()->downloadFileUrl();
}

QString InstallerDownload::signatureUrl()
{
    return installerUrl() + QLatin1String(kSignatureSuffix);
}

QString InstallerDownload::defaultInstallerPath()
{
    return StoragePath::downloadingPath() + QString::fromLatin1(kInstallerFileTemplate).arg(AppInfo::instance()->appFileName());
}

void InstallerDownload::deleteFiles()
{
    QFile::remove(m_installerPath);
    QFile::remove(signaturePath());
}

void InstallerDownload::start()
{
    ++m_transferId;
    m_installerFetch->abort();
    m_signatureFetch->abort();
    deleteFiles();
    m_complete = false;
    m_resumable = false;
    m_signature.clear();
    m_fetched = -1;
    // Taken once per transfer: a check that reads another manifest meanwhile
    // does not move the bound of a transfer under way.
    m_expectedSize = Upgrade::instance()->installerSize();
    if (m_expectedSize <= 0 || m_expectedSize > kMaxInstallerBytes) {
        qCWarning(lcUpdate) << "Installer refused: the manifest declares" << m_expectedSize << "bytes, at most"
                            << kMaxInstallerBytes;
        m_phase = Idle;
        const int id = m_transferId;
        QTimer::singleShot(0, this, [this, id] {
            if (id == m_transferId)
                finishFailed(Refused);
        });
        return;
    }
    m_phase = FetchingInstaller;
    const QString url = installerUrl();
    qCDebug(lcUpdate) << "[Installer] download" << url << "to" << m_installerPath << "transfer" << m_transferId;
    m_installerFetch->start(QUrl(url), m_installerPath, m_expectedSize);
    m_stallTimer->start(UpdateTimings::current().stallTimeoutMs);
}

void InstallerDownload::resume()
{
    if (!m_resumable) {
        start();
        return;
    }
    m_resumable = false;
    m_fetched = -1;
    if (m_phase == FetchingSignature) {
        startSignature();
    } else if (!m_installerFetch->resume()) {
        start();
        return;
    }
    m_stallTimer->start(UpdateTimings::current().stallTimeoutMs);
}

void InstallerDownload::onInstallerProgress(qint64 received, qint64 totalSize)
{
    Q_UNUSED(totalSize)
    qCDebug(lcUpdate) << "UpgradeProgress10Dlg:Downloading: " << m_transferId << ", size:" << received;
    if (received > m_fetched) {
        m_fetched = received;
        m_stallTimer->start(UpdateTimings::current().stallTimeoutMs);
    }
    const double ratio = 100.0 * double(received) / double(m_expectedSize);
    emit progressChanged(int(qBound(0.0, ratio, 100.0)));
}

void InstallerDownload::onInstallerFetched()
{
    const qint64 size = QFileInfo(m_installerPath).size();
    if (size != m_expectedSize) {
        qCWarning(lcUpdate) << "Installer download incomplete:" << size << "of" << m_expectedSize << "bytes";
        finishFailed(Incomplete);
        return;
    }
    startSignature();
}

void InstallerDownload::startSignature()
{
    // A new request: the stall time counts from its start.
    m_stallTimer->start(UpdateTimings::current().stallTimeoutMs);
    m_phase = FetchingSignature;
    m_signatureFetch->start(QUrl(signatureUrl()), signaturePath(), kInstallerSignatureBytes);
}

void InstallerDownload::onSignatureFetched()
{
    m_stallTimer->stop();
    QFile file(signaturePath());
    const QByteArray signature = file.open(QIODevice::ReadOnly) ? file.read(kInstallerSignatureBytes) : QByteArray();
    file.close();
    if (signature.size() != kInstallerSignatureBytes) {
        qCWarning(lcUpdate) << "Installer refused: its signature has" << signature.size() << "bytes, not"
                            << kInstallerSignatureBytes;
        finishFailed(BadSignature);
        return;
    }
    m_phase = Verifying;
    const int id = m_transferId;
    verifyAsync(m_installerPath, signature, this, [this, id, signature](const QByteArray &sha256) {
        if (id != m_transferId || m_phase != Verifying)
            return;
        if (sha256.isEmpty()) {
            qCWarning(lcUpdate) << "Installer refused: the signature does not verify under the update key";
            finishFailed(BadSignature);
            return;
        }
        m_phase = Idle;
        m_signature = signature;
        m_complete = true;
        emit completed();
    });
}

void InstallerDownload::onFetchFailed(int failure, bool installer)
{
    m_stallTimer->stop();
    switch (UpdateFetch::Failure(failure)) {
    case UpdateFetch::Interrupted:
        // What arrived is kept, so the transfer can go on.
        m_resumable = true;
        emit failed(TransferFailed);
        return;
    case UpdateFetch::Refused:
        finishFailed(Refused);
        return;
    case UpdateFetch::TooLarge:
        finishFailed(installer ? TooLarge : BadSignature);
        return;
    case UpdateFetch::BadAnswer:
    case UpdateFetch::WriteFailed:
        break;
    }
    finishFailed(installer ? TransferFailed : BadSignature);
}

void InstallerDownload::onStalled()
{
    if (m_phase != FetchingInstaller && m_phase != FetchingSignature)
        return;
    qCWarning(lcUpdate) << "Installer download stalled at" << qMax<qint64>(0, m_fetched) << "bytes";
    // Stopped, not dropped: what arrived is kept for a resume.
    m_installerFetch->abort();
    m_signatureFetch->abort();
    m_resumable = true;
    emit failed(Stalled);
}

void InstallerDownload::finishFailed(Failure failure)
{
    m_installerFetch->abort();
    m_signatureFetch->abort();
    m_stallTimer->stop();
    m_phase = Idle;
    m_resumable = false;
    m_complete = false;
    // Never leave a file behind that someone could take for the installer.
    deleteFiles();
    emit failed(failure);
}

void InstallerDownload::launchLater(const QString &path, const QByteArray &signature, bool setWebCacheFlag,
                                    QObject *context, const std::function<void(ElevatedInstall::Outcome)> &report)
{
    QPointer<QObject> guard(context);
    const auto reportBack = [guard, report](ElevatedInstall::Outcome outcome) {
        if (guard && report)
            report(outcome);
    };
    QTimer::singleShot(UpdateTimings::current().launchDelayMs, QCoreApplication::instance(),
                       [path, signature, setWebCacheFlag, reportBack] {
        // Checked again right before the start: the file sat on disk since.
        verifyAsync(path, signature, QCoreApplication::instance(),
                    [path, signature, setWebCacheFlag, reportBack](const QByteArray &sha256) {
            if (sha256.isEmpty()) {
                qCWarning(lcUpdate) << "Installer not started: it no longer verifies:" << path;
                reportBack(ElevatedInstall::Changed);
                return;
            }
            qCInfo(lcUpdate) << "Installer handed to the elevated install:" << path;
            InstallerStart::startVerified(path, signature, sha256, QCoreApplication::instance(),
                                          [path, setWebCacheFlag, reportBack](ElevatedInstall::Outcome outcome) {
                if (outcome == ElevatedInstall::Installed) {
                    qCInfo(lcUpdate) << "Update installed:" << path;
                    Config *config = Config::instance();
                    config->setVersionUpgradeSuccessDialog(true, AppInfo::instance()->webVersion().toInt());
                    if (setWebCacheFlag)
                        config->setConfigKeyValue(QLatin1String(DbKeys::kClearWebCacheFlag), QStringLiteral("0"));
                } else {
                    qCWarning(lcUpdate) << "Update not installed:" << outcome << path;
                }
                reportBack(outcome);
            });
        });
    });
}

bool InstallerDownload::needsFreshDownload(ElevatedInstall::Outcome outcome)
{
    switch (outcome) {
    // The file on disk is not one to install: only a new one can be.
    case ElevatedInstall::Changed:
    case ElevatedInstall::Unverified:
        return true;
    // The same verified file may well install on the next attempt.
    case ElevatedInstall::Installed:
    case ElevatedInstall::Dismissed:
    case ElevatedInstall::NotAuthorized:
    case ElevatedInstall::InstallFailed:
    case ElevatedInstall::NotStarted:
    case ElevatedInstall::HandedToDesktop:
        break;
    }
    return false;
}
