#pragma once

#include "os/elevatedinstall.h"
#include "update/installerdownload.h"

#include <QString>

class QLabel;
class QProgressBar;

// The progress row the two installer windows share: bar, percentage and the
// red failure text beside them.
class InstallerProgressRow
{
public:
    InstallerProgressRow(QProgressBar *bar, QLabel *percent, QLabel *failure);

    // Once per window: a failure text too long for the row beside the bar
    // takes a second line within the row's height.
    void wrapLongFailures();

    void showProgress(int percent);
    void showDone();
    void showRunning();
    // While an install of the complete file runs.
    void showInstalling();
    void showFailure(const QString &text);

    static QString failureText(InstallerDownload::Failure failure);
    // What the row says after an install that did not finish; empty for
    // one that did.
    static QString installText(ElevatedInstall::Outcome outcome);
    // Shows how an install ended.
    void showInstall(ElevatedInstall::Outcome outcome);

private:
    QProgressBar *m_bar;
    QLabel *m_percent;
    QLabel *m_failure;
};
