#pragma once

#include <QDialog>

namespace Ui {
class Upgrade10Dlg;
}

// The optional update offer: the online version, its release notes, "Not
// Now" and "Update", which hands over to the installer download window.
class Upgrade10Dlg : public QDialog
{
    Q_OBJECT
public:
    explicit Upgrade10Dlg(QWidget *parent = nullptr);
    ~Upgrade10Dlg() override;

    void setVersion(const QString &version);
    void setRemark(const QString &remark);

public slots:
    void onUpdateClicked();
    void onCloseClicked();

private:
    Ui::Upgrade10Dlg *m_ui;
};
