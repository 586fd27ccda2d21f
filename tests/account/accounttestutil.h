#pragma once

// The local test server playing the maker's account API, and the settings
// the account code reads, for the account tests.
#include "account/accountnet.h"
#include "app/brandconfig.h"
#include "app/config.h"
#include "common/ganalytics.h"
#include "engine/spindralutil.h"
#include "support/children.h"
#include "support/testhttpserver.h"
#include "support/testhome.h"
#include "widgets/kitsupport.h"

#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <QJsonObject>

namespace accounttest {

inline const QString kLoginPath = QStringLiteral("/win/v4/zintra/login");
inline const QString kUserInfoPath = QStringLiteral("/win/v4/zintra/getUserInfo");
inline const QString kRegisterPath = QStringLiteral("/win/v4/zintra/register");
inline const QString kCheckEmailPath = QStringLiteral("/win/v4/zintra/checkEmail");
inline const QString kChangeEmailPath = QStringLiteral("/win/v4/zintra/changeEmail");
inline const QString kForgetPath = QStringLiteral("/win/v4/zintra/password/email");
inline const QString kResetPath = QStringLiteral("/win/v4/zintra/reset");
inline const QString kSetPasswordPath = QStringLiteral("/win/v4/zintra/setPassword");

// Delays run at this fraction of their real length.
constexpr double kTimeScale = 0.05;
// How long the server keeps a reply back in the cases of time-outs: far
// longer than the short time-outs, so that a busy machine cannot let the
// reply arrive first.
constexpr int kTimeoutRowDelayMs = 10000;

// The compiled-in URL configuration with the API on the test server.
inline void useServer(const TestHttpServer &server)
{
    // Toasts close at once.
    kit::setFeedbackDelayScale(0.01);
    const QByteArray data = testsupport::readFile(testsupport::sourceDir() + "/src/resources/config/url_zintra.json");
    QJsonObject urls = QJsonDocument::fromJson(data).object();
    urls.insert(QStringLiteral("apiServer"), server.baseUrl());
    setAppUrlJson(urls);
    accountnet::setTimeScale(kTimeScale);
    GAnalytics::instance()->setSendingEnabled(false);
}

// Short time-outs for the tests of time-outs; the others keep the real ones,
// which a loaded machine needs.
inline void useShortTimeouts(bool shortOnes)
{
    accountnet::setTimeoutScale(shortOnes ? 0.05 : 1.0);
    Spindralutil::instance()->setRemoteTimeoutMs(shortOnes ? 400 : 30000);
}

// Every account setting back to unset.
inline void clearAccountSettings()
{
    Config *config = Config::instance();
    config->setAccountToken(QString());
    config->setAccountEmail(QString());
    config->setUserInfo(QString());
    config->setRegisterEmail(QString());
    config->setRegisterPwdNotice(QString());
    config->setMemberRememberLogin(false);
    config->setMemberRememberLoginAccount(QString());
    config->setMemberRememberLoginPwd(QString());
}

inline const QString kNetworkError = QStringLiteral("Network error. Please try again.");

inline QByteArray reply(const QString &code, const QString &msg = QString(), const QJsonObject &data = {})
{
    QJsonObject object{{"code", QJsonObject{{"error", code}, {"msg", msg}}}};
    if (!data.isEmpty())
        object.insert("data", data);
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

inline QByteArray success(const QJsonObject &data = {})
{
    return reply(QStringLiteral("00000"), QStringLiteral("ok"), data);
}

inline QByteArray tokenReply(const QString &token)
{
    return success(QJsonObject{{"token", token}});
}

inline QJsonObject userInfo(const QString &email, const QString &notice = QString())
{
    return QJsonObject{{"id", 42},           {"username", "Ada"}, {"lastname", "Lovelace"}, {"email", email},
                       {"pwd_notice", notice}, {"isAllowChangeEmail", true}};
}

inline QJsonObject bodyOf(const RecordedRequest &request)
{
    return QJsonDocument::fromJson(request.body).object();
}

// A form widget of a dialog by its object name.
using testsupport::part;

inline QString text(QWidget *dialog, const char *name)
{
    return part<QLabel>(dialog, name)->text();
}

inline void type(QWidget *dialog, const char *name, const QString &value)
{
    part<QLineEdit>(dialog, name)->setText(value);
}

inline HttpResponse respond(int status, const QByteArray &body, int delayMs)
{
    HttpResponse response = HttpResponse::json(body, status);
    response.delayMs = delayMs;
    return response;
}

// The reply cases the dialogs tell apart: a column set for _data tables.
inline void addReplyColumns()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("delayMs");
    QTest::addColumn<int>("requests");
    QTest::addColumn<QString>("shown");
}

// Refusal (one request, the server's message), then transfers that keep
// failing: seven requests and the network message.
inline void addFailureRows(int timeoutDelayMs)
{
    QTest::newRow("refusal") << 200 << reply("30002", "Wrong password") << 0 << 1 << QStringLiteral("Wrong password");
    QTest::newRow("malformed reply") << 200 << QByteArray("<html>") << 0 << 7 << kNetworkError;
    QTest::newRow("server error") << 500 << success() << 0 << 7 << kNetworkError;
    QTest::newRow("time-out") << 200 << success() << timeoutDelayMs << 7 << kNetworkError;
}


} // namespace accounttest
