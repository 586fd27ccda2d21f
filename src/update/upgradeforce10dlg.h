#pragma once

#include <QDialog>

namespace Ui {
class UpgradeForce10Dlg;
}

// The required update: release notes and "Update", which runs the required
// installer download. It cannot be dismissed; its close button asks whether
// to end the program.
class UpgradeForce10Dlg : public QDialog
{
    Q_OBJECT
public:
    explicit UpgradeForce10Dlg(QWidget *parent = nullptr);
    ~UpgradeForce10Dlg() override;

    // The required-update text names no version.
    void setVersion(const QString &version);
    void setRemark(const QString &remark);

public slots:
    void onUpdateClicked();
    void onCloseClicked();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    Ui::UpgradeForce10Dlg *m_ui;
};
