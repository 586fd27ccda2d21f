#pragma once

#include "app/languagenotify.h"

#include <QFrame>

namespace Ui {
class SettingAccountPage;
}

// The "Account" page of the settings window: the signed-in account's
// e-mail and a masked password, each with a button that opens the account
// dialog changing it. The e-mail follows the account while the page lives;
// the page stores nothing itself.
class SettingAccountPage : public QFrame, public LanguageNotify
{
    Q_OBJECT
public:
    explicit SettingAccountPage(QWidget *parent = nullptr);
    ~SettingAccountPage() override;

    void retranslate() override;

public slots:
    void onChangeEmailBtnClicked();
    void onChangePwdBtnClicked();
    // Picks a new save folder; no control of the page offers it.
    void onChangeSavedFolderBtnClicked();
    void onUserLogin(int memberType);
    void onLabelLoginClicked();

private:
    void refreshEmail();
    // Runs an account dialog modally, centred over the page.
    void runCentred(QDialog *dialog);

    Ui::SettingAccountPage *m_ui;
};
