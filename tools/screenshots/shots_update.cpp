// The self-update dialogs in their main states. No manifest declares an
// installer, so each transfer is refused before it asks anything; that
// report is held back and the states are played through the transfer's
// signals instead, so nothing leaves the machine and nothing is started.
#include "shots.h"

#include "app/appinfo.h"
#include "app/brandconfig.h"
#include "update/checkupdatedlg.h"
#include "update/installerdownload.h"
#include "update/installerstart.h"
#include "update/updatetimings.h"
#include "update/upgrade10dlg.h"
#include "update/upgradechecking.h"
#include "update/upgradefailed10dlg.h"
#include "update/upgradeforce10dlg.h"
#include "update/upgradelatestversion.h"
#include "update/upgradeprogress10dlg.h"
#include "update/upgradeprogressforce10dlg.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSignalBlocker>

namespace {
const char kNotes[] = "<p><b>What's new</b></p><ul><li>Faster downloads of long playlists</li>"
                      "<li>Lyrics for more songs</li><li>Fixes for sign-in on some sites</li></ul>";

// Holds a transfer's window in a state of the shot's choosing.
void play(InstallerDownload *download, const char *state)
{
    {
        const QSignalBlocker refusal(download);
        settle();
    }
    const QByteArray kind(state);
    if (kind == "progress") {
        emit download->progressChanged(42);
    } else if (kind == "failed") {
        emit download->failed(InstallerDownload::TransferFailed);
    } else if (kind == "done") {
        emit download->progressChanged(100);
        emit download->completed();
    }
}

void waitFor(int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms)
        settle();
}
} // namespace

ZINTRA_SHOTS(update)
{
    UpdateTimings::current().installReadyDelayMs = 50;
    // The start is never reached while the shots are taken.
    UpdateTimings::current().launchDelayMs = 3600 * 1000;
    InstallerStart::setLauncher([](const QString &, const QByteArray &,
                                   const std::function<void(ElevatedInstall::Outcome)> &finish) {
        finish(ElevatedInstall::Installed);
    });

    {
        CheckUpdateDlg box;
        box.setShowState(CheckUpdateDlg::Checking);
        box.setProgress(35);
        box.show();
        shoot(&box, "update_checkupdatedlg_checking");
        box.setShowState(CheckUpdateDlg::Result);
        box.setShowTip(
            QCoreApplication::translate("Upgrade", "You're on the latest version %1").arg(AppInfo::instance()->version()));
        shoot(&box, "update_checkupdatedlg_latest");
        box.setUnsupportedResult(true);
        box.setShowTip(QCoreApplication::translate("Upgrade", "Version %1 does not support this system.").arg("3.2.0"));
        shoot(&box, "update_checkupdatedlg_unsupported");
    }
    {
        UpgradeChecking checking(true, nullptr);
        for (int i = 0; i < 4; ++i)
            checking.onTimeout();
        checking.show();
        shoot(&checking, "update_checking");
    }
    {
        UpgradeLatestVersion notice(nullptr);
        notice.adjustSize();
        notice.show();
        shoot(&notice, "update_latestversion");
        notice.setUnsupportedVersion("3.2.0");
        notice.adjustSize();
        shoot(&notice, "update_latestversion_unsupported");
    }
    {
        Upgrade10Dlg offer(nullptr);
        offer.setVersion("3.2.0");
        offer.setRemark(kNotes);
        offer.show();
        shoot(&offer, "update_offer_optional");
    }
    {
        UpgradeForce10Dlg offer(nullptr);
        offer.setRemark(kNotes);
        offer.show();
        shoot(&offer, "update_offer_required");
        offer.hide();
    }
    {
        UpgradeFailed10Dlg failed(nullptr);
        failed.show();
        shoot(&failed, "update_check_failed");
    }
    for (const char *state : {"progress", "failed", "done"}) {
        auto *window = new UpgradeProgress10Dlg(nullptr);
        window->show();
        play(window->download(), state);
        waitFor(200);
        shoot(window, QString("update_installer_%1").arg(state));
        window->onCloseClicked();
        settle();
    }
    for (const char *state : {"progress", "failed", "done"}) {
        UpgradeProgressForce10Dlg dialog(nullptr);
        dialog.show();
        play(dialog.download(), state);
        waitFor(200);
        shoot(&dialog, QString("update_installer_required_%1").arg(state));
        dialog.hide();
    }
}
