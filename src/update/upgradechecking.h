#pragma once

#include <QDialog>

class QTimer;

namespace Ui {
class UpgradeChecking;
}

// "Checking for updates..." with a bar that fills in ten steps, opened by
// hand from the title bar's menu or the about box. It asks the checker for
// one check and ends with its outcome: the up-to-date notice, the failure
// dialog, or nothing when an offer follows (the main window opens it).
class UpgradeChecking : public QDialog
{
    Q_OBJECT
public:
    // closeAtOnce: no check, the dialog closes itself shortly.
    explicit UpgradeChecking(bool closeAtOnce, QWidget *parent = nullptr);
    ~UpgradeChecking() override;

    int tickCount() const { return m_tickCount; }
    int progress() const;

public slots:
    void onCloseClicked();
    void onCloseUpgradeCheck();
    void onNotNeedUpgrade(bool unsupportOs, QString onlineVersion);
    void onUpgrade404(int retCode);
    void onTimeout();

private:
    // The first outcome is this dialog's; later checks are not.
    void stopListening();

    Ui::UpgradeChecking *m_ui;
    int m_tickCount = 0;
    QTimer *m_tickTimer;
};
