#include "update/installersession.h"

#include "app/appinfo.h"
#include "app/config.h"
#include "common/logging.h"
#include "data/databasekeys.h"
#include "update/installerstart.h"
#include "update/updatetimings.h"
#include "update/updatetrust.h"
#include "update/versioncompare.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>

namespace {
// Members of the pending install's record.
constexpr char kPendingVersion[] = "version";
constexpr char kPendingBefore[] = "before";
constexpr char kPendingWebCache[] = "clearWebCache";
// The record is ours, but the settings file is the user's: a value past
// this is no record.
constexpr int kPendingRecordMaxChars = 1024;
} // namespace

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
    // What the last install said was of the files this transfer replaces.
    m_lastOutcome = ElevatedInstall::Installed;
    m_download->start();
    return true;
}

bool InstallerSession::resumeDownload()
{
    if (m_installing) {
        qCWarning(lcUpdate) << "[Installer] no new download while an install runs";
        return false;
    }
    m_lastOutcome = ElevatedInstall::Installed;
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
    const QByteArray key = m_download->verifiedKey();
    QTimer::singleShot(UpdateTimings::current().launchDelayMs, this, [this, path, signature, key, setWebCacheFlag] {
        // Checked again right before the start: the file sat on disk since.
        // Whether root's key signed it is root's to say.
        InstallerDownload::verifyAsync(path, signature, key, this,
                                       [this, path, signature, setWebCacheFlag](const QByteArray &sha256) {
            if (sha256.isEmpty()) {
                qCWarning(lcUpdate) << "Installer not started: it no longer verifies:" << path;
                finishInstall(ElevatedInstall::Changed);
                return;
            }
            qCInfo(lcUpdate) << "Installer handed to the elevated install:" << path;
            // Root's install goes on when the program ends; the next start
            // counts it from this record.
            recordPending(setWebCacheFlag);
            emit installLaunched();
            InstallerStart::startVerified(path, signature, sha256, this,
                                          [this, path, setWebCacheFlag](ElevatedInstall::Outcome outcome) {
                if (outcome == ElevatedInstall::Installed) {
                    qCInfo(lcUpdate) << "Update installed:" << path;
                    recordInstalled(AppInfo::instance()->webVersion().toInt(), setWebCacheFlag);
                } else {
                    qCWarning(lcUpdate) << "Update not installed:" << outcome << path;
                }
                finishInstall(outcome);
            });
        });
    });
    return true;
}

void InstallerSession::recordInstalled(int versionBefore, bool setWebCacheFlag)
{
    Config *config = Config::instance();
    config->setVersionUpgradeSuccessDialog(true, versionBefore);
    if (setWebCacheFlag)
        config->setConfigKeyValue(QLatin1String(DbKeys::kClearWebCacheFlag), QStringLiteral("0"));
}

void InstallerSession::recordPending(bool setWebCacheFlag)
{
    const QJsonObject record{{QLatin1String(kPendingVersion), m_download->offer().version},
                             {QLatin1String(kPendingBefore), AppInfo::instance()->webVersion().toInt()},
                             {QLatin1String(kPendingWebCache), setWebCacheFlag}};
    Config::instance()->setConfigKeyValue(QLatin1String(kPendingInstallSetting),
                                          QString::fromUtf8(QJsonDocument(record).toJson(QJsonDocument::Compact)));
}

void InstallerSession::settleEarlierInstall()
{
    Config *config = Config::instance();
    const QString text = config->getConfigValue(QLatin1String(kPendingInstallSetting));
    if (text.isEmpty())
        return;
    // Counted once, whatever follows.
    config->setConfigKeyValue(QLatin1String(kPendingInstallSetting), QString());
    const QJsonObject record = text.size() <= kPendingRecordMaxChars
                                   ? QJsonDocument::fromJson(text.toUtf8()).object()
                                   : QJsonObject();
    const QString version = record.value(QLatin1String(kPendingVersion)).toString();
    if (version.isEmpty()) {
        qCWarning(lcUpdate) << "[Installer] the record of an earlier install is not readable; dropped";
        return;
    }
    const QString running = AppInfo::instance()->version();
    if (compareVersions(running, version) != 0) {
        qCInfo(lcUpdate) << "[Installer] an earlier run's install of" << version << "did not finish; running"
                         << running;
        return;
    }
    qCInfo(lcUpdate) << "[Installer] an install that finished after its run ended is counted:" << version;
    recordInstalled(record.value(QLatin1String(kPendingBefore)).toInt(),
                    record.value(QLatin1String(kPendingWebCache)).toBool());
}

void InstallerSession::finishInstall(ElevatedInstall::Outcome outcome)
{
    m_installing = false;
    m_lastOutcome = outcome;
    // This run saw the end: nothing is left for the next start to count.
    Config::instance()->setConfigKeyValue(QLatin1String(kPendingInstallSetting), QString());
    if (outcome == ElevatedInstall::Unverified) {
        // Root's key as root reads it now, not the one the program checked
        // with: that one may be the very reason for the refusal.
        UpdateTrust::refreshSystemTrust();
        m_refusedKey = UpdateTrust::publicKey();
        m_refusedOffer = m_download->offer();
    }
    emit installFinished(outcome);
}

bool InstallerSession::sameAsRefused()
{
    UpdateTrust::refreshSystemTrust();
    return UpdateTrust::publicKey() == m_refusedKey && InstallerDownload::offered() == m_refusedOffer;
}

bool InstallerSession::refusalStands()
{
    return !m_installing && m_lastOutcome == ElevatedInstall::Unverified && sameAsRefused();
}

InstallerSession::NextAttempt InstallerSession::nextAttempt()
{
    switch (m_lastOutcome) {
    // The file on disk is not one to install: only a new one can be.
    case ElevatedInstall::Changed:
        return FetchAnew;
    // The same package fetched again would be refused again by the same
    // key, so only another key or another package makes a new download
    // worth its bytes.
    case ElevatedInstall::Unverified:
        if (!sameAsRefused())
            return FetchAnew;
        qCWarning(lcUpdate) << "[Installer] not fetched again: root's key refused this update, and neither the key"
                            << "nor the package offered changed since";
        return StillRefused;
    // The same verified file may well install on the next attempt.
    case ElevatedInstall::Installed:
    case ElevatedInstall::Dismissed:
    case ElevatedInstall::NotAuthorized:
    case ElevatedInstall::InstallFailed:
    case ElevatedInstall::Busy:
    case ElevatedInstall::NotStarted:
    case ElevatedInstall::HandedToDesktop:
        break;
    }
    return m_download->isComplete() ? InstallAgain : FetchAnew;
}
