#pragma once

#include "widgets/basedialog.h"

namespace Ui {
class settingFrame;
}
class DownloadSetting;
class GeneralSetting;
class NotificationSttting;
class SettingAccountPage;

// The settings window: a navigation column and the General, Download,
// Account and Notification pages. The Account entry is offered only when
// the window opens signed in. Leaving the window by any way saves the
// Download and General pages; the other two store each change at once.
class SettingDialog : public BaseDialog
{
    Q_OBJECT
public:
    enum Page { GeneralPage, DownloadPage, AccountPage, NotificationPage };

    explicit SettingDialog(QWidget *parent = nullptr);
    ~SettingDialog() override;

    // Opens the window modally on `page`, centred over `parent` and 24 px
    // higher, and returns once it has closed. What the main windows' menus
    // call.
    static void openPage(QWidget *parent, Page page = GeneralPage);

    // Checks the page's navigation button, which shows the page. The
    // Account page is shown only while its entry is offered; otherwise
    // General is.
    void showPage(Page page);
    Page currentPage() const;
    void toggleGeneralNav();
    void toggleDownloadNav();
    void toggleAccountNav();
    void toggleNotificationNav();

    DownloadSetting *downloadPage() const { return m_downloadPage; }
    GeneralSetting *generalPage() const { return m_generalPage; }
    SettingAccountPage *accountPage() const { return m_accountPage; }
    NotificationSttting *notificationPage() const { return m_notificationPage; }

public slots:
    void onConfirmClicked();
    void onCancelClicked();
    void onNavDownloadClicked(bool bToggled);
    void onNavGeneralClicked(bool bToggled);
    void onNavAccountClicked(bool bToggled);
    void onNavNotificationClicked(bool bToggled);

protected:
    // Every way out (close button, window system) goes through here.
    void done(int result) override;

private:
    Ui::settingFrame *m_ui;
    DownloadSetting *m_downloadPage;
    GeneralSetting *m_generalPage;
    NotificationSttting *m_notificationPage;
    SettingAccountPage *m_accountPage;
};
