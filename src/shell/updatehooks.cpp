#include "shell/updatehooks.h"

#include "common/logging.h"

#include <QWidget>

// The self-update is not part of this tree yet: the checks are reported and
// nothing else happens.
void runUpdateCheckFromMenu(QWidget *)
{
    qCInfo(lcShell) << "[Update] update check asked for; no update service in this build";
}

void runSilentUpdateCheck()
{
    qCDebug(lcShell) << "[Update] silent update check skipped; no update service in this build";
}

void attachUpdateWindow(QWidget *) {}

void showUpdateOffer(QWidget *) {}
