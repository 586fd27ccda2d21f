#pragma once

#include <QWidget>

namespace Ui {
class notification_stttingClass;
}

// The "Notification" page of the settings window: the notice when all
// downloads have finished and closing to the tray. Each click is stored at
// once.
class NotificationSttting : public QWidget
{
    Q_OBJECT
public:
    explicit NotificationSttting(QWidget *parent = nullptr);
    ~NotificationSttting() override;

    virtual void save();

public slots:
    void onSystemTrayWhenCloseBtnToggled(bool bFlag);
    void onShowHomeAdultBtnToggled(bool bFlag);
    void onShowNotificationWhenDownloadedBtnToggled(bool bFlag);

private:
    Ui::notification_stttingClass *m_ui;
    bool m_savedSystemTray = false;
    bool m_currentSystemTray = false;
    bool m_savedNotification = true;
    bool m_currentNotification = true;
};
