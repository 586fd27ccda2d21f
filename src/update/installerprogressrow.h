#pragma once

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

    // percent -1: the size is unknown, so the bar is busy and the label
    // shows the bytes fetched.
    void showProgress(int percent, qint64 downloadedBytes);
    void showDone();
    void showRunning();
    void showFailure(const QString &text);

    static QString failureText(InstallerDownload::Failure failure);
    static QString launchFailureText();

private:
    QProgressBar *m_bar;
    QLabel *m_percent;
    QLabel *m_failure;
};
