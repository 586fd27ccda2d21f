#pragma once

#include <QDialog>

namespace Ui {
class UpgradeFailed10Dlg;
}

// The failed update check: try again later or download by hand. Holds the
// update-dialog-shown flag while it exists.
class UpgradeFailed10Dlg : public QDialog
{
    Q_OBJECT
public:
    explicit UpgradeFailed10Dlg(QWidget *parent = nullptr);
    ~UpgradeFailed10Dlg() override;

public slots:
    void onCloseClicked();
    void onClickHereDownloadClicked();

private:
    Ui::UpgradeFailed10Dlg *m_ui;
};
