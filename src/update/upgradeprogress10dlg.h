#pragma once

#include "os/elevatedinstall.h"
#include "update/installerdownload.h"

#include <QElapsedTimer>
#include <QMainWindow>

class QTimer;

namespace Ui {
class UpgradeProgress10Dlg;
}

// The optional update's installer download: a top-level window with its
// own taskbar entry that shows the progress, can run in the background,
// retry after a failure, open the download page instead, and starts the
// installer once the file is complete and verified. The download and the
// install are the program's (InstallerSession): opened while an install
// runs, the window shows that install. It deletes itself when closed
// through its buttons; while it lives it is current() and holds the
// update-dialog-shown flag.
class UpgradeProgress10Dlg : public QMainWindow
{
    Q_OBJECT
public:
    explicit UpgradeProgress10Dlg(QWidget *parent = nullptr);
    ~UpgradeProgress10Dlg() override;

    static UpgradeProgress10Dlg *current();
    void bringToFront();

    InstallerDownload *download() const;
    bool isInstallReady() const { return m_installReady; }
    bool isDownloadFailed() const { return m_downloadFailed; }
    QString primaryButtonText() const;
    QString progressText() const;
    QString failureText() const;
    bool isFailureShown() const;
    int progressValue() const;

public slots:
    void onCloseClicked();
    void onClickHereDownloadClicked();
    void onRetryBtnClicked();
    void onTopMost();
    void onNoTopMost();
    void onTimerTopMostTimeOut();

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void onProgress(int percent);
    void onCompleted();
    void onFailed(InstallerDownload::Failure failure);
    void onInstallFinished(ElevatedInstall::Outcome outcome);
    void runInstaller();
    void downloadAgain();
    void showFailure(const QString &text);
    void updateInstallButton();

    Ui::UpgradeProgress10Dlg *m_ui;
    bool m_installReady = false;
    bool m_downloadFailed = false;
    bool m_windowActive = true;
    bool m_keepOnTop = false;
    bool m_sentToBackground = false;
    QElapsedTimer m_lastClick;
    QTimer *m_topMostTimer;
};
