/*
 * Shows the signed-in account's e-mail and a masked password, each styled at construction, with an
 * edit button that opens a modal change dialog centred on the page. The e-mail field is filled
 * from User at construction and again on every sUserInfoUpdate. The page writes no settings of its
 * own. Only the unconnected save-folder slot hands a folder to StoragePath.
 */
#include "settings/settingaccountpage.h"

#include "account/changeemailwindow.h"
#include "account/changepasswordwindow.h"
#include "account/user.h"
#include "app/brandconfig.h"
#include "engine/storagepath.h"
#include "settings/savefolderchooser.h"
#include "settings/settingstyle.h"
#include "ui_settingaccountpage.h"

namespace {
// Each sheet's %1 is the widget's object name, so a rule reaches only that widget.
const char kLabelSheet[] = "QLabel#%1{font-size: 12px; font-weight:460; line-height: 16px; color: #797979; }";
const char kFieldSheet[] = "QLineEdit#%1{border-radius: 4px; padding: 0 12px 0 12px; font-size: 14px;font-weight:460; "
                           "line-height: 20px; color: #101417;  border:1px solid #DEE3EF; }";
// %2 is the brand key, which picks the brand's folder for the hover image.
const char kEditButtonSheet[] = "QPushButton#%1{ border:0; image:url(:/image/setting/edit.png); } "
                                "QPushButton#%1:hover{ image:url(:/image/setting/%2/edit_hover.png); }";
} // namespace

SettingAccountPage::SettingAccountPage(QWidget *parent)
    : QFrame(parent)
    , m_ui(new Ui::SettingAccountPage)
{
    m_ui->setupUi(this);
    // Filled before any signal is connected, so the page opens already showing the address when
    // signed in.
    refreshEmail();
    connect(m_ui->changeEmailBtn, &QPushButton::clicked, this, &SettingAccountPage::onChangeEmailBtnClicked);
    connect(m_ui->changePwdBtn, &QPushButton::clicked, this, &SettingAccountPage::onChangePwdBtnClicked);
    // The member type that comes with the signal is ignored; the e-mail is simply read again.
    connect(User::instance(), &User::sUserInfoUpdate, this, &SettingAccountPage::onUserLogin);

    m_ui->account_label->setStyleSheet(QString::fromLatin1(kSettingHeadingSheet).arg(QLatin1String("account_label")));
    for (QLabel *label : {m_ui->email_label, m_ui->pwd_label})
        label->setStyleSheet(QString::fromLatin1(kLabelSheet).arg(label->objectName()));
    for (QLineEdit *edit : {m_ui->emailEdit, m_ui->lineEdit})
        edit->setStyleSheet(QString::fromLatin1(kFieldSheet).arg(edit->objectName()));
    for (QPushButton *button : {m_ui->changeEmailBtn, m_ui->changePwdBtn})
        button->setStyleSheet(QString::fromLatin1(kEditButtonSheet).arg(button->objectName(), QLatin1String(kBrandKey)));
}

SettingAccountPage::~SettingAccountPage()
{
    delete m_ui;
}

void SettingAccountPage::retranslate()
{
    // The form's texts only; the e-mail field keeps the account's address.
    const QString email = m_ui->emailEdit->text();
    // retranslateUi would reset the field to the form's text, so the address is saved first and
    // put back.
    m_ui->retranslateUi(this);
    m_ui->emailEdit->setText(email);
}

void SettingAccountPage::refreshEmail()
{
    User *user = User::instance();
    // When signed out the field is left untouched, so an address shown earlier stays visible.
    if (user->isLogin())
        m_ui->emailEdit->setText(user->email());
}

void SettingAccountPage::onUserLogin(int)
{
    refreshEmail();
}

void SettingAccountPage::runCentred(QDialog *dialog)
{
    // The offset is taken in page coordinates and then mapped to the screen. For example, a
    // 488×450 page and a 400×300 dialog give (44, 75). A dialog larger than the page gives
    // negative offsets, placing it above and left of the page's corner.
    dialog->move(mapToGlobal(QPoint((width() - dialog->width()) / 2, (height() - dialog->height()) / 2)));
    // Blocks until the dialog closes. Both callers make the dialog on the stack, so it is
    // destroyed right after.
    dialog->exec();
}

void SettingAccountPage::onChangeEmailBtnClicked()
{
    ChangeEmailWindow dialog(this);
    runCentred(&dialog);
}

void SettingAccountPage::onChangePwdBtnClicked()
{
    ChangePasswordWindow dialog(this);
    runCentred(&dialog);
}

void SettingAccountPage::onChangeSavedFolderBtnClicked()
{
    StoragePath *paths = StoragePath::instance();
    const QString folder = askSaveFolder(this, tr("Change saved Folder"), paths->globalLocation(false));
    // Empty means the user cancelled; the stored location stays as it was.
    if (folder.isEmpty())
        return;
    // The stored location always ends with a slash added after the folder's native-separator text.
    paths->setGlobalLocation(folder + QLatin1Char('/'));
}

void SettingAccountPage::onLabelLoginClicked()
{
    User *user = User::instance();
    // Signed in, the click does nothing.
    if (!user->isLogin())
        user->requestLoginWindow();
}
