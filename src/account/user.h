#pragma once

#include <QMutex>
#include <QObject>
#include <QString>
#include <QTimer>

class QJsonObject;
class QNetworkAccessManager;
class QNetworkReply;

// Account state carried by User::sUserInfoUpdate.
enum UserState : int {
    USER_SIGNED_OUT = 0,
    USER_SIGNED_IN = 1,
};

// The account on the maker's web service: signs it in with e-mail and
// password or with a login token, caches the user information, offers it to
// the web pages and tells widgets when the state changes. GUI thread only,
// except setLocation and country/city, which any thread may call.
//
// Start-up: User::instance() restores the cached user information (signed
// in about a second later when it holds a token); tryLogin() then refreshes
// the token with the remembered e-mail and password and fetches fresh user
// information.
class User : public QObject
{
    Q_OBJECT
public:
    static User *instance();
    // Separate instances exist only for tests; the program uses instance().
    explicit User(QObject *parent = nullptr);
    ~User() override;

    // Signs in from the stored data: a pending "reset" password notice is
    // raised instead; otherwise the remembered e-mail and password fetch a
    // fresh token, which fetches the user information.
    void tryLogin();
    // Password login; sLoginFailed reports a refusal or a transfer that kept
    // failing. Each call starts a fresh series of re-sends.
    void login(const QString &email, const QString &pwd);
    // Stores a login token (from a dialog's own login) and fetches the user
    // information with it.
    void setToken(const QString &token);
    // Signs out; the remembered e-mail and password stay.
    void logout();
    void setUserState(int type, const QString &name = QString(), const QString &code = QString());
    void requestLoginWindow();
    void onSitesPageReady();
    void startupHook() {}

    // A store URL holding PRODUCT[<digits>] with the account (or a guest id)
    // added as query fields; other URLs unchanged. The account itself only
    // goes to an https address on a service origin; others get the guest id.
    QString addUserQuery(const QString &url) const;
    // Local text for a refusal code; none is known, so the dialogs show the
    // server's message.
    QString errorMessage(const QString &code) const;

    void setLocation(const QString &country, const QString &city);
    QString country() const;
    QString city() const;

    QString token() const { return m_token; }
    bool isLogin() const { return m_state == USER_SIGNED_IN; }
    int state() const { return m_state; }
    QString email() const { return m_email; }
    QString fullName() const { return m_fullName; }
    QString username() const { return m_username; }
    int userId() const { return m_userId; }
    QString userInfoJson() const { return m_userInfoJson; }

signals:
    void sUserInfoUpdate(int type);
    void sUserInfo(QString userInfo);
    void sUseUserToken(QString token);
    void sTokenLoginSuccess(bool bSuccess);
    void sUserChangePwd();
    void sShowLoginWindow();
    void sLogin(QString email, QString pwd);
    void sUpdateUcContent();
    // A password login ended without a token: the server's message, or the
    // network text once the re-sends are used up.
    void sLoginFailed(QString message);

public slots:
    // Starts a token login (a fresh series of re-sends).
    void onUseUserToken(const QString &token);
    void onPerformRemoteUrl(int callbackId, int httperror, const QString &response);
    void onUserInfo(const QString &userInfo);
    void onTimerWebloginTimeout();
    void onLogin(const QString &email, const QString &pwd);
    void retry();
    void onNetworkFinished(QNetworkReply *reply);

private:
    void restoreUserInfo();
    QString refreshTokenSync();
    void sendLogin();
    void retryLogin(const QString &failure);
    void sendTokenLogin();
    void processResponse(const QString &text);
    void parseUserInfo(const QJsonObject &info);
    void applyLoginState();
    void signOut();

    int m_state = USER_SIGNED_OUT;
    QString m_fullName;
    QNetworkAccessManager *m_network;
    QString m_token;
    QString m_lastSentToken;
    int m_tokenRetryCount = 0;
    int m_loginCallbackId = 0;
    int m_userId = 0;
    QString m_username;
    QString m_lastname;
    QString m_email;
    QString m_loginEmail;
    QString m_loginPassword;
    int m_loginRetryCount = 0;
    QString m_pwdNotice;
    QString m_userInfoJson;
    bool m_pageReady = false;
    QTimer m_webPageTimer;
    bool m_userInfoPending = false;
    bool m_tokenLoginInProgress = false;
    bool m_signedOutByUser = false;
    mutable QMutex m_locationMutex;
    QString m_country;
    QString m_city;
};
