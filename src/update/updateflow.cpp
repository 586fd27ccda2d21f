/*
 * UpdateFlow holds the dialog steps that the main windows share. Each step reads the state of the
 * Upgrade singleton or of the installer session, then runs a modal dialog or opens the download
 * page.
 */
#include "update/updateflow.h"

#include "app/appinfo.h"
#include "app/appurl.h"
#include "app/config.h"
#include "common/logging.h"
#include "engine/productpage.h"
#include "update/installersession.h"
#include "update/upgrade.h"
#include "update/upgrade10dlg.h"
#include "update/upgradechecking.h"
#include "update/upgradeforce10dlg.h"
#include "update/upgradeprogress10dlg.h"
#include "widgets/stdmessagebox.h"

#include <QCoreApplication>
#include <QPointer>

namespace UpdateFlow {

void runOffer(QWidget *mainWindow)
{
    Upgrade *upgrade = Upgrade::instance();
    // The required-update dialog has no parent, so it does not belong to any main window; the
    // optional offer does.
    if (upgrade->isOsSupported() && upgrade->isForceUpdate()) {
        UpgradeForce10Dlg dialog(nullptr);
        dialog.setVersion(upgrade->onlineVersion());
        dialog.setRemark(upgrade->remark());
        dialog.exec();
    } else {
        Upgrade10Dlg dialog(mainWindow);
        dialog.setVersion(upgrade->onlineVersion());
        dialog.setRemark(upgrade->remark());
        dialog.exec();
    }
}

void runManualCheck(QWidget *parent)
{
    // While an update dialog is up, no second check starts. Minimizing the progress window and
    // then restoring it brings it to the front.
    if (Upgrade::isDialogShown()) {
        if (UpgradeProgress10Dlg *progress = UpgradeProgress10Dlg::current()) {
            progress->showMinimized();
            progress->showNormal();
            progress->raise();
        }
        return;
    }
    UpgradeChecking checking(false, parent);
    checking.exec();
}

void openDownloadPage()
{
    openProductPage(AppUrl::instance()->downloadPage());
}

void askExitDuringUpdate(QWidget *parent)
{
    StdMessageBox box(parent);
    // Root's install, once under way, outlives the program; only a download
    // stops with it.
    const char *question = InstallerSession::instance()->isInstalling()
                               ? QT_TRANSLATE_NOOP("UpgradeForce10Dlg", "Exit will close %1. The update being installed "
                                                                        "goes on. \nAre you sure you want to exit?")
                               : QT_TRANSLATE_NOOP("UpgradeForce10Dlg", "Exit will close %1 and stop update. \nAre you "
                                                                        "sure you want to exit?");
    box.setMessage(QCoreApplication::translate("UpgradeForce10Dlg", question).arg(AppInfo::instance()->appName()));
    // The buttons are swapped: OK reads "NO", so an accepted box means stay and only the cancel
    // button, "YES", exits.
    box.setOkText(QCoreApplication::translate("UpgradeForce10Dlg", "NO"));
    box.setCancelText(QCoreApplication::translate("UpgradeForce10Dlg", "YES"));
    if (box.exec() == QDialog::Accepted)
        return;
    qCInfo(lcUpdate) << "Required update refused: the program ends";
    Config::instance()->exitApp();
}

} // namespace UpdateFlow
