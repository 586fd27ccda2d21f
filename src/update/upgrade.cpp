/*
 * Runs one update-manifest check at a time for the whole process and turns its outcome into
 * signals and the check dialog. checkUpdate starts a time-out and an UpdateFetch download into
 * manifestPath. The fetch's begun and progressed events drive the dialog's bar. finished ends the
 * check but keeps the file, then parses it after a delay. A failure or the time-out goes through
 * fail, which drops the transfer, closes the dialog and emits sUpgrade404. m_checkSerial goes up
 * at every start and every end, so a step of an earlier check that runs late can tell it no longer
 * owns the file or the dialog.
 */
#include "update/upgrade.h"

#include "app/appinfo.h"
#include "app/appurl.h"
#include "common/logging.h"
#include "common/systeminfo.h"
#include "data/database.h"
#include "engine/storagepath.h"
#include "update/checkupdatedlg.h"
#include "update/updatefetch.h"
#include "update/updatetimings.h"
#include "update/versioncompare.h"

#include <QApplication>
#include <QFile>
#include <QScreen>
#include <QTimer>

namespace {
// Shared by every caller through the static setDialogShown and isDialogShown, not kept per
// instance. UpgradeFailed10Dlg holds it true for as long as it exists.
bool g_dialogShown = false;
// The bar jumps to this value as soon as the server answers, before any bytes are counted.
constexpr int kBeginProgress = 35;
// Assumed size while the server does not tell it.
constexpr qint64 kUnknownManifestSize = 102400;
} // namespace

Upgrade *Upgrade::instance()
{
    // Built on the first call and kept for the run; the destructor is private, so callers cannot
    // delete it.
    static Upgrade *upgrade = new Upgrade;
    return upgrade;
}

Upgrade::Upgrade()
    : m_fetch(new UpdateFetch(this))
    , m_timer(new QTimer(this))
{
    // One time-out per check: checkUpdate restarts it and endCheck stops it.
    m_timer->setSingleShot(true);
    connect(m_fetch, &UpdateFetch::begun, this, &Upgrade::onFetchBegun);
    connect(m_fetch, &UpdateFetch::progressed, this, &Upgrade::onFetchProgressed);
    connect(m_fetch, &UpdateFetch::finished, this, &Upgrade::onFetchFinished);
    connect(m_fetch, &UpdateFetch::failed, this, [this](UpdateFetch::Failure failure) {
        // Failures that arrive after the check has ended (cancelled, timed out or superseded) are
        // ignored. Only TooLarge gets its own reason in the log.
        if (m_checking)
            fail(failure == UpdateFetch::TooLarge ? "the manifest is too large" : "the manifest download failed");
    });
    connect(m_timer, &QTimer::timeout, this, &Upgrade::onNetworkTimerout);
}

Upgrade::~Upgrade()
{
    m_timer->stop();
}

void Upgrade::setParentWidget(QWidget *parent)
{
    m_parent = parent;
}

bool Upgrade::isTimeOutArmed() const
{
    return m_timer->isActive();
}

CheckUpdateDlg *Upgrade::checkDialog() const
{
    return m_dialog;
}

QString Upgrade::manifestPath() const
{
    return StoragePath::downloadingPath() + QLatin1String(kManifestFileName);
}

void Upgrade::checkUpdate(bool showDialog)
{
    // Created once and reused for later checks. The QPointer becomes null if the dialog is deleted
    // elsewhere, and a new one is then built here.
    if (!m_dialog) {
        m_dialog = new CheckUpdateDlg(m_parent);
        connect(m_dialog, &CheckUpdateDlg::cancelCheckUpdate, this, &Upgrade::onCancelChekcUpdate);
    }
    if (m_checking) {
        qCDebug(lcUpdate) << "[checkUpdate] an earlier check gives way";
        // The earlier check is dropped together with its transfer, so it emits nothing; the new
        // one downloads to the same file.
        endCheck(true);
    }
    if (showDialog) {
        m_showDialog = true;
        m_dialog->setShowState(CheckUpdateDlg::Checking);
        m_dialog->setProgress(0);
        // Centred on the primary screen's free area, e.g. width 1920 and dialog 400 give x = 760.
        const QRect desktop = QApplication::primaryScreen()->availableGeometry();
        m_dialog->move(desktop.x() + (desktop.width() - m_dialog->width()) / 2,
                       desktop.y() + (desktop.height() - m_dialog->height()) / 2);
        m_dialog->show();
    }
    const QString url = AppUrl::instance()->jsServer() + AppUrl::instance()->upgradeJson();
    const QString target = manifestPath();
    qCDebug(lcUpdate) << "[checkUpdate]" << url << "[FileName]" << target;

    ++m_checkSerial;
    m_checking = true;
    // Armed before the fetch starts, so even a fetch that never reports anything ends in fail.
    m_timer->start(UpdateTimings::current().checkTimeoutMs);
    // A refused address fails from the event loop, so a caller that waits
    // in a dialog of its own is already listening.
    m_fetch->start(QUrl(url), target, kMaxManifestBytes);
}

void Upgrade::endCheck(bool dropTransfer)
{
    m_timer->stop();
    m_checking = false;
    // Bumped on end as well. onFetchFinished reads the serial after this call, so its delayed
    // parse runs only if no check starts or ends in between.
    ++m_checkSerial;
    // With false the downloaded manifest stays on disk for parseUpgradeJson.
    if (dropTransfer)
        m_fetch->discard();
}

void Upgrade::closeDialog()
{
    m_showDialog = false;
    if (m_dialog)
        m_dialog->close();
}

void Upgrade::fail(const char *why)
{
    qCWarning(lcUpdate) << "Update check failed:" << why;
    // The check is ended first, so a receiver of sUpgrade404 that starts a new check finds none
    // running.
    endCheck(true);
    closeDialog();
    emit sUpgrade404(kUpgradeFailedCode);
}

void Upgrade::onFetchBegun(int httpStatus, qint64 totalSize)
{
    Q_UNUSED(httpStatus)
    Q_UNUSED(totalSize)
    if (m_checking && m_dialog)
        m_dialog->setProgress(kBeginProgress);
}

void Upgrade::onFetchProgressed(qint64 received, qint64 totalSize)
{
    // A zero total would divide by zero. A negative total means unknown, and the assumed size is
    // used instead, e.g. 51200 received gives 50.
    if (!m_checking || !m_dialog || totalSize == 0)
        return;
    const qint64 total = totalSize < 0 ? kUnknownManifestSize : totalSize;
    m_dialog->setProgress(int(double(received) / double(total) * 100.0));
}

void Upgrade::onFetchFinished()
{
    // A finish after a cancel or time-out is ignored.
    if (!m_checking)
        return;
    endCheck(false);
    // The check still ends, but nothing is parsed or signalled.
    if (m_guideOpen) {
        qCDebug(lcUpdate) << "[Upgrade] result dropped while the sites guide is open";
        return;
    }
    if (m_dialog) {
        m_dialog->setProgress(100);
        // accept hides the dialog; showResult may show it again with the result.
        m_dialog->accept();
    }
    const int check = m_checkSerial;
    QTimer::singleShot(UpdateTimings::current().manifestReadDelayMs, this, [this, check] {
        // A check started meanwhile owns the file now.
        if (check == m_checkSerial && !m_checking)
            parseUpgradeJson(check);
    });
}

void Upgrade::onCancelChekcUpdate()
{
    qCDebug(lcUpdate) << "[Upgrade] check cancelled";
    if (m_checking)
        endCheck(true);
    closeDialog();
}

void Upgrade::onNetworkTimerout()
{
    if (!m_checking)
        return;
    fail("no answer in time");
}

void Upgrade::parseUpgradeJson(int check)
{
    QFile file(manifestPath());
    // Failures here emit sUpgrade404 without fail: the check has already ended and the dialog was
    // accepted.
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcUpdate) << "Update check failed: cannot open" << file.fileName();
        emit sUpgrade404(kUpgradeFailedCode);
        return;
    }
    // The size is checked before reading, and the read is bounded as well.
    if (file.size() > kMaxManifestBytes) {
        qCWarning(lcUpdate) << "Update check failed: the manifest has" << file.size() << "bytes";
        emit sUpgrade404(kUpgradeFailedCode);
        return;
    }
    UpgradeManifest read;
    if (!UpgradeManifest::parse(file.read(kMaxManifestBytes), &read)) {
        qCWarning(lcUpdate) << "Update check failed: the manifest is not a JSON object";
        emit sUpgrade404(kUpgradeFailedCode);
        return;
    }
    // An earlier lowest release stays in force when a manifest names none.
    if (!read.hasOsVersion) {
        read.hasOsVersion = m_manifest.hasOsVersion;
        read.osVersion = m_manifest.osVersion;
    }
    m_manifest = read;

    const bool supported = isOsSupported();
    const bool newer = needsUpdate(currentVersion());
    qCDebug(lcUpdate) << "[Upgrade] online" << m_manifest.version << "running" << currentVersion() << "supported"
                      << supported;
    // A newer version that runs here emits both signals and returns before the stored version is
    // written or a result is shown.
    if (supported && newer) {
        emit sCloseUpgradeCheck();
        emit sNeedUpgrade();
        return;
    }
    // Stored before anyone is told: a receiver may hold a modal notice open
    // for as long as the user likes.
    Database *db = Database::instance();
    // The value stored by the previous check, or the running version when none is stored.
    // showResult then shows the dialog unasked when the online version is newer than this value,
    // e.g. stored 2.0 and online 2.1.
    QString stored = db->getConfigValue(QLatin1String(kAppVersionSetting));
    if (stored.isEmpty())
        stored = currentVersion();
    db->setConfigValue(QLatin1String(kAppVersionSetting), m_manifest.version);

    if (supported)
        emit sNotNeedUpgrade(false, QString());
    else
        emit sNotNeedUpgrade(true, m_manifest.version);
    // A receiver may have started another check while handling the signal; that check now owns the
    // dialog, so this result is not shown.
    if (check == m_checkSerial)
        showResult(!supported && newer, stored);
}

void Upgrade::showResult(bool unsupported, const QString &storedVersion)
{
    if (!m_dialog)
        return;
    m_dialog->setShowState(CheckUpdateDlg::Result);
    m_dialog->setUnsupportedResult(unsupported);
    // Unsupported only when a newer version exists; an unsupported system with nothing newer gets
    // the up-to-date text.
    if (unsupported)
        m_dialog->setShowTip(tr("Version %1 does not support this system.").arg(m_manifest.version));
    else
        m_dialog->setShowTip(tr("You're on the latest version %1").arg(currentVersion()));
    if (m_showDialog || needsUpdate(storedVersion))
        m_dialog->show();
}

bool Upgrade::needsUpdate(const QString &version) const
{
    // Strictly newer: equal versions need no update.
    return compareVersions(m_manifest.version, version) > 0;
}

bool Upgrade::isOsSupported() const
{
    const QString running = m_releaseOverridden ? m_runningRelease : windowsReleaseName();
    // An empty running release, or a manifest with no lowest release, counts as supported.
    if (running.isEmpty() || m_manifest.osVersion.isEmpty())
        return true;
    // A running release equal to the lowest one counts as supported.
    return compareVersions(running, m_manifest.osVersion) >= 0;
}

void Upgrade::setRunningRelease(const QString &release)
{
    // With the flag set, even an empty release overrides the system's, and an empty release counts
    // as supported.
    m_releaseOverridden = true;
    m_runningRelease = release;
}

QString Upgrade::currentVersion() const
{
    return AppInfo::instance()->version();
}

QString Upgrade::releaseDate() const
{
    return AppInfo::instance()->upgradeDate();
}

void Upgrade::setGuideDialogOpen(bool open)
{
    m_guideOpen = open;
}

void Upgrade::setDialogShown(bool shown)
{
    g_dialogShown = shown;
}

bool Upgrade::isDialogShown()
{
    return g_dialogShown;
}
