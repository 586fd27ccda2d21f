// The account dialogs in their main states.
#include "shots.h"

#include "account/changedefaultpasswordwindow.h"
#include "account/changeemailwindow.h"
#include "account/changepasswordwindow.h"
#include "account/forgetpwdwindow.h"
#include "account/loginwindow.h"
#include "account/signupwindow.h"
#include "account/ucnormal.h"
#include "account/user.h"
#include "app/brandconfig.h"
#include "app/config.h"
#include "data/database.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>

namespace {
// Looks a child up by object name through QObject::findChild, which searches all descendants and
// returns nullptr when no child of that name and type exists.
template <typename T>
T *child(QWidget *dialog, const char *name)
{
    return dialog->findChild<T *>(QLatin1String(name));
}

// Sets a line edit's text as if typed; the dialog must contain a QLineEdit with exactly this
// object name, since the lookup result is used directly.
void type(QWidget *dialog, const char *name, const QString &text)
{
    child<QLineEdit>(dialog, name)->setText(text);
}

// Requests of a dialog under review fail at once on this machine instead of
// going out.
void keepRequestsLocal()
{
    // Copies the whole URL object, replaces only its apiServer entry and writes the object back,
    // so every other entry keeps its value.
    QJsonObject urls = appUrlJson();
    urls.insert(QStringLiteral("apiServer"), QStringLiteral("http://127.0.0.1:9"));
    setAppUrlJson(urls);
}
} // namespace

// Each dialog lives in its own block, so it is destroyed before the next one is built; the account
// email and user info are stored before any of them exists.
ZINTRA_SHOTS(account)
{
    keepRequestsLocal();
    Config *config = Config::instance();
    config->setAccountEmail(QStringLiteral("ada.lovelace@mail.example"));
    config->setUserInfo(QStringLiteral("{\"id\": 42, \"username\": \"Ada\", \"lastname\": \"Lovelace\", "
                                       "\"email\": \"ada.lovelace@mail.example\", \"token\": \"t\"}"));
    // Called only so the instance exists after the user info above is stored; the returned pointer
    // is not kept.
    User::instance();

    {
        ChangeEmailWindow dialog;
        dialog.show();
        shoot(&dialog, "changeemail");
        // The slot is called by name through Qt's meta-object system, so it must stay a slot or
        // invokable; with nothing typed yet this gives the empty-form picture.
        QMetaObject::invokeMethod(&dialog, "onSubmitBtnClicked");
        shoot(&dialog, "changeemail_empty");
        type(&dialog, "changeNewEmailEdit", QStringLiteral("ada@newmail.example"));
        type(&dialog, "changePwdEdit", QStringLiteral("      "));
        QMetaObject::invokeMethod(&dialog, "onSubmitBtnClicked");
        // The label text is set by hand after the submit, so this error wording appears in the
        // picture whatever the submit itself wrote there.
        child<QLabel>(&dialog, "changeNewEmailLabel")->setText(QStringLiteral("This email is already registered."));
        shoot(&dialog, "changeemail_errors");
        type(&dialog, "changePwdEdit", QStringLiteral("secret-7"));
        QMetaObject::invokeMethod(&dialog, "onSubmitBtnClicked");
        // The third submit, now with a real password, gives the sending picture.
        shoot(&dialog, "changeemail_sending");
    }
    {
        ForgetpwdWindow dialog;
        dialog.show();
        shoot(&dialog, "forgetpwd");
        QMetaObject::invokeMethod(&dialog, "onSendMailBtnClicked");
        shoot(&dialog, "forgetpwd_empty");
    }
    {
        ChangePasswordWindow dialog;
        dialog.show();
        shoot(&dialog, "changepassword");
        type(&dialog, "changePwdEdit", QStringLiteral("old-secret"));
        type(&dialog, "changeNewPwdEdit", QStringLiteral("new-secret"));
        // Differs from the new password only in the case of its last letter, which gives the
        // mismatch picture.
        type(&dialog, "changeNewPwd2Edit", QStringLiteral("new-secreT"));
        QMetaObject::invokeMethod(&dialog, "onSubmitBtnClicked");
        shoot(&dialog, "changepassword_mismatch");
    }
    {
        ChangeDefaultPasswordWindow dialog;
        dialog.show();
        shoot(&dialog, "changedefaultpassword");
        // A three-character password gives the short-password picture named below.
        type(&dialog, "changePwdEdit", QStringLiteral("abc"));
        QMetaObject::invokeMethod(&dialog, "onSubmitBtnClicked");
        shoot(&dialog, "changedefaultpassword_short");
    }
    {
        // Two login addresses and the remember-login settings are stored before the dialog is
        // built, for the remembered and address-list pictures.
        Database::instance()->saveLoginEmail(QStringLiteral("grace.hopper@mail.example"), QString());
        Database::instance()->saveLoginEmail(QStringLiteral("ada.lovelace@mail.example"), QString());
        config->setMemberRememberLogin(true);
        config->setMemberRememberLoginAccount(QStringLiteral("ada.lovelace@mail.example"));
        config->setMemberRememberLoginPwd(QStringLiteral("secret-7"));
        LoginWindow dialog;
        dialog.show();
        shoot(&dialog, "login_remembered");
        auto *box = child<QComboBox>(&dialog, "loginEmailComboBox");
        // The open list is its own top-level window, so the picture is taken of the view's window,
        // after settle() lets it appear, and the popup is closed again before the next step.
        box->showPopup();
        settle();
        shoot(box->view()->window(), "login_addresses");
        box->hidePopup();
        // Clearing the email before the login slot gives the empty-email picture.
        dialog.setEmail(QString());
        QMetaObject::invokeMethod(&dialog, "onLoginBtnClicked");
        shoot(&dialog, "login_empty");
    }
    {
        UcNormal popup;
        popup.show();
        shoot(&popup, "accountpopup");
    }
    {
        SignupWindow dialog;
        dialog.show();
        shoot(&dialog, "signup");
        // An address with no dot after the @ and a five-digit password are submitted together for
        // the signup error picture.
        type(&dialog, "signupEmailEdit", QStringLiteral("ada@mail"));
        type(&dialog, "signupPwdEdit", QStringLiteral("12345"));
        QMetaObject::invokeMethod(&dialog, "onSignupBtnClicked");
        shoot(&dialog, "signup_errors");
    }
}
