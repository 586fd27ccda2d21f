#include "update/installersession.h"

#include "app/appinfo.h"
#include "app/config.h"
#include "common/logging.h"
#include "data/databasekeys.h"
#include "update/installerdownload.h"
#include "update/installerstart.h"
#include "update/updatetimings.h"
#include "update/updatetrust.h"
#include "update/upgrade.h"

#include <QCoreApplication>
#include <QTimer>

InstallerSession *InstallerSession::instance()
{
    static InstallerSession *session = new InstallerSession;
    return session;
}

InstallerSession::InstallerSession()
    : m_download(new InstallerDownload(this))
{
}

bool InstallerSession::startDownload()
{
    if (m_installing) {
        qCWarning(lcUpdate) << "[Installer] no new download while an install runs";
        return false;
    }
    m_download->start();
    return true;
}

bool InstallerSession::resumeDownload()
{
    if (m_installing) {
        qCWarning(lcUpdate) << "[Installer] no new download while an install runs";
        return false;
    }
    m_download->resume();
    return true;
}

void InstallerSession::stopDownload()
{
    if (!m_installing)
        m_download->stop();
}

bool InstallerSession::install(bool setWebCacheFlag)
{
    if (m_installing || !m_download->isComplete())
        return false;
    m_installing = true;
    const QString path = m_download->installerPath();
    const QByteArray signature = m_download->signature();
    QTimer::singleShot(UpdateTimings::current().launchDelayMs, this, [this, path, signature, setWebCacheFlag] {
        // Checked again right before the start: the file sat on disk since.
        InstallerDownload::verifyAsync(path, signature, this, [this, path, signature, setWebCacheFlag](const QByteArray &sha256) {
            if (sha256.isEmpty()) {
                qCWarning(lcUpdate) << "Installer not started: it no longer verifies:" << path;
                finishInstall(ElevatedInstall::Changed);
                return;
            }
            qCInfo(lcUpdate) << "Installer handed to the elevated install:" << path;
            emit installLaunched();
            InstallerStart::startVerified(path, signature, sha256, this,
                                          [this, path, setWebCacheFlag](ElevatedInstall::Outcome outcome) {
                if (outcome == ElevatedInstall::Installed) {
                    qCInfo(lcUpdate) << "Update installed:" << path;
                    Config *config = Config::instance();
                    config->setVersionUpgradeSuccessDialog(true, AppInfo::instance()->webVersion().toInt());
                    if (setWebCacheFlag)
                        config->setConfigKeyValue(QLatin1String(DbKeys::kClearWebCacheFlag), QStringLiteral("0"));
                } else {
                    qCWarning(lcUpdate) << "Update not installed:" << outcome << path;
                }
                finishInstall(outcome);
            });
        });
    });
    return true;
}

void InstallerSession::finishInstall(ElevatedInstall::Outcome outcome)
{
    m_installing = false;
    m_lastOutcome = outcome;
    if (outcome == ElevatedInstall::Unverified) {
        m_refusedKey = UpdateTrust::publicKey();
        m_refusedManifest = Upgrade::instance()->manifestSerial();
    }
    emit installFinished(outcome);
}

InstallerSession::NextAttempt InstallerSession::nextAttempt()
{
    switch (m_lastOutcome) {
    // The file on disk is not one to install: only a new one can be.
    case ElevatedInstall::Changed:
        return FetchAnew;
    // Root's key is not the one this package was checked with. The same
    // package fetched again would be refused again, so only another key
    // (read now) or another manifest makes a new download worth its bytes.
    case ElevatedInstall::Unverified:
        UpdateTrust::loadSystemTrust();
        if (UpdateTrust::publicKey() != m_refusedKey || Upgrade::instance()->manifestSerial() != m_refusedManifest)
            return FetchAnew;
        qCWarning(lcUpdate) << "[Installer] not fetched again: root's key refused this update, and neither the key"
                            << "nor the manifest changed since";
        return StillRefused;
    // The same verified file may well install on the next attempt.
    case ElevatedInstall::Installed:
    case ElevatedInstall::Dismissed:
    case ElevatedInstall::NotAuthorized:
    case ElevatedInstall::InstallFailed:
    case ElevatedInstall::NotStarted:
    case ElevatedInstall::HandedToDesktop:
        break;
    }
    return m_download->isComplete() ? InstallAgain : FetchAnew;
}
