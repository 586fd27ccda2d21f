// The remote client configuration: asked for once at start-up, it may
// replace the compiled-in URL configuration for the rest of the run.
#include "app/appurl.h"

#include "aes/qaesencryption.h"
#include "app/appinfo.h"
#include "app/brandconfig.h"
#include "app/config.h"
#include "app/servedpaths.h"
#include "app/servicedomains.h"
#include "app/storedlanguage.h"
#include "common/jsonutils.h"
#include "common/logging.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace {
constexpr char kRequestPath[] = "/cliconf/";
constexpr char kVersionHeader[] = "X-Version";
constexpr char kLangMember[] = "lang";
constexpr char kDataMember[] = "data";
constexpr char kDefaultLanguage[] = "en";
// Only this many characters of the key text form the AES-256 key.
constexpr int kKeyBytes = 32;
// A configuration is a few kilobytes; a reply past this is no configuration.
constexpr qint64 kMaxReplyBytes = 1024 * 1024;

int s_timeoutMs = kRemoteConfigTimeoutMs;
} // namespace

QString remoteConfigProductKey(const QString &applicationName)
{
    // Products that share this code base under another service name.
    static const struct
    {
        const char *name;
        const char *key;
    } kProductKeys[] = {
        {"pellyra", "tovrisk"},
        {"dorsetta", "brannic"},
        {"haskow", "haskow"},
        {"grastow", "wendle"},
    };
    const QString name = applicationName.toLower();
    for (const auto &row : kProductKeys) {
        if (name == QLatin1String(row.name))
            return QString::fromLatin1(row.key);
    }
    return name;
}

QByteArray decryptRemoteConfigData(const QString &base64, const QString &keyText, const QString &ivText)
{
    const QByteArray cipher = QByteArray::fromBase64(base64.toUtf8());
    const QAESEncryption aes(QAESEncryption::AES_256, QAESEncryption::CBC, QAESEncryption::PKCS7);
    QByteArray plain = aes.decode(cipher, keyText.left(kKeyBytes).toLatin1(), ivText.toLatin1());
    if (plain.isEmpty())
        return plain;
    const int pad = static_cast<signed char>(plain.at(plain.size() - 1));
    if (pad >= 1 && pad <= plain.size())
        plain.chop(pad);
    return plain;
}

void AppUrl::setRemoteConfigTimeout(int ms)
{
    s_timeoutMs = ms;
}

bool AppUrl::requestRemoteConfig()
{
    const QString server = clientConfigServer();
    if (server.isEmpty())
        return false;
    const QString productKey = remoteConfigProductKey(QCoreApplication::applicationName());
    QString language = StoredLanguage::language(QString());
    if (language.isEmpty())
        language = QLatin1String(kDefaultLanguage);

    QNetworkAccessManager manager;
    QNetworkRequest request(
        QUrl(server + QLatin1String(kRequestPath) + productKey, QUrl::TolerantMode));
    request.setRawHeader(kVersionHeader, AppInfo::instance()->version().toUtf8());
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    const QJsonObject body{{QLatin1String(kLangMember), language}};
    QNetworkReply *reply = manager.post(request, QJsonDocument(body).toJson(QJsonDocument::Indented));

    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
        reply->abort();
        loop.quit();
    });
    bool tooLarge = false;
    QObject::connect(reply, &QNetworkReply::downloadProgress, &loop, [&](qint64 received, qint64 total) {
        if (received <= kMaxReplyBytes && total <= kMaxReplyBytes)
            return;
        tooLarge = true;
        reply->abort();
    });
    timer.start(s_timeoutMs);
    if (!reply->isFinished())
        loop.exec(QEventLoop::AllEvents);
    timer.stop();

    if (tooLarge) {
        qCWarning(lcApp) << "[RemoteConfig] reply larger than" << kMaxReplyBytes << "bytes; keeping the built-in one";
        return false;
    }
    // Unreachable, refused, an error status or too slow: start-up goes on
    // quietly with the compiled-in configuration.
    if (reply->error() != QNetworkReply::NoError)
        return false;
    parseRemoteConfig(QString::fromUtf8(reply->readAll()));
    return true;
}

bool AppUrl::parseRemoteConfig(const QString &replyBody)
{
    const QString data = stringToJsonObject(replyBody).value(QLatin1String(kDataMember)).toString();
    if (data.isEmpty())
        return false;
    Config *config = Config::instance();
    const QByteArray plain = decryptRemoteConfigData(data, config->remoteConfigKey(), config->remoteConfigIv());
    const QJsonObject served = stringToJsonObject(QString::fromUtf8(plain));
    // A reply that cannot be read must not leave the program without servers.
    if (served.isEmpty()) {
        qCWarning(lcApp) << "[RemoteConfig] served configuration unreadable; keeping the built-in one";
        return false;
    }
    // The brand's domains are those of the configuration in force now; a
    // served origin or brand page elsewhere, or a path that leaves the origin it
    // is put after, would hand pages, accounts and updates to whoever
    // answered this one request.
    const QJsonObject before = appUrlJson();
    setTrustedUrlConfig(before);
    setAppUrlJson(checkServedPaths(checkServedAddresses(served, before), before));
    // The served values are not logged: they may carry private addresses.
    qCDebug(lcApp) << "[RemoteConfig] applied the served configuration," << served.size() << "keys";
    return true;
}
