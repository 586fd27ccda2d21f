#pragma once

#include "os/elevatedinstall.h"
#include "update/installerdownload.h"

#include <QDialog>

namespace Ui {
class UpgradeProgressForce10Dlg;
}

// The required update's installer download: a modal dialog that cannot be
// dismissed. A failed transfer goes on where it stopped; once the installer
// is complete and verified it starts, and "Install" starts it again. The
// download and the install are the program's (InstallerSession): opened
// while an install runs, the dialog shows that install. The only way out is
// the exit question of the close button.
class UpgradeProgressForce10Dlg : public QDialog
{
    Q_OBJECT
public:
    explicit UpgradeProgressForce10Dlg(QWidget *parent = nullptr);
    ~UpgradeProgressForce10Dlg() override;

    InstallerDownload *download() const;
    bool isInstallReady() const { return m_installReady; }
    bool isPrimaryButtonShown() const;
    QString primaryButtonText() const;
    QString progressText() const;
    bool isFailureShown() const;

public slots:
    void onRetryBtnClicked();
    void onClickHereDownloadClicked();
    void onCloseClicked();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void onFailed(InstallerDownload::Failure failure);
    void onCompleted();
    void onInstallFinished(ElevatedInstall::Outcome outcome);
    void runInstaller();

    Ui::UpgradeProgressForce10Dlg *m_ui;
    bool m_installReady = false;
};
