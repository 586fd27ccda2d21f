#include "shell/updatehooks.h"

#include "update/updateflow.h"
#include "update/upgrade.h"

#include <QWidget>

void runUpdateCheckFromMenu(QWidget *parent)
{
    UpdateFlow::runManualCheck(parent);
}

void runSilentUpdateCheck()
{
    if (!Upgrade::isDialogShown())
        Upgrade::instance()->checkUpdate(false);
}

void attachUpdateWindow(QWidget *window)
{
    Upgrade *upgrade = Upgrade::instance();
    upgrade->setParentWidget(window);
    // The window keeps its own delay for the silent check; only the offer is
    // connected here, through the window's slot.
    QObject::connect(upgrade, SIGNAL(sNeedUpgrade()), window, SLOT(onNeedUpgrade()), Qt::UniqueConnection);
}

void showUpdateOffer(QWidget *window)
{
    UpdateFlow::runOffer(window);
}
