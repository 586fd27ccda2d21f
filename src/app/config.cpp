/*
 * Implements the settings store. Every accessor goes through fetch and store, which read or write
 * one row of the database's config table per call. Those two seal or open values through
 * m_secrets, but only for keys in sealedKeys. Typed helpers map numbers and flags onto text in
 * three encodings: "1"/"0", "yes"/empty, and empty/off-word. fetchOr substitutes a fallback when
 * nothing usable is stored. The constructor passes the effective stored-URL key to
 * setStoredUrlKey, and setStoredUrlAesKey repeats that after storing, so the stored row and the
 * key in use stay in step.
 */
#include "app/config.h"

#include "app/appinfo.h"
#include "app/configkeys.h"
#include "common/ganalytics.h"
#include "common/logging.h"
#include "common/textcrypto.h"
#include "data/database.h"
#include "data/libraryconnection.h"

#include <QCoreApplication>
#include <QSet>

#include <ctime>

namespace {
// storeFlag writes these two; fetchFlag treats only "1" as on, so unset or any other text reads
// off.
constexpr char kTrueText[] = "1";
constexpr char kFalseText[] = "0";
constexpr char kYesText[] = "yes";
// sendEventWin appends this to every event name, e.g. "new_user" is sent as "new_user_win".
constexpr char kEventSuffix[] = "_win";
constexpr char kNewUserEvent[] = "new_user";
constexpr char kTotalUserEvent[] = "total_user";
// Printed by setConfigKeyValue in place of any value whose key isSecretKey accepts.
constexpr char kHiddenValue[] = "<hidden>";

// Settings sealed at rest.
const QSet<QString> &sealedKeys()
{
    // A function-local static, built once on first call with thread-safe initialization. Only
    // these keys are sealed by store and opened by fetch; every other key is stored as given.
    static const QSet<QString> keys{
        QLatin1String(ConfigKeys::kUserInfo),
        QLatin1String(ConfigKeys::kAccountToken),
        QLatin1String(ConfigKeys::kAccountPwd),
        QLatin1String(ConfigKeys::kMemberRememberLoginPwd),
        QLatin1String(ConfigKeys::kAccountsYoutubePassword),
        QLatin1String(ConfigKeys::kAccountsInstagramPassword),
        QLatin1String(ConfigKeys::kAccountsFacebookPassword),
    };
    return keys;
}

// Built-in keys stay readable by the layers below the settings store (the
// library reads the stored-URL key from its own table) but never reach the log.
const QSet<QString> &builtInSecretKeys()
{
    static const QSet<QString> keys{
        QLatin1String(ConfigKeys::kStoredUrlAesKeySetting),
        QLatin1String(ConfigKeys::kRemoteConfigKeySetting),
        QLatin1String(ConfigKeys::kRemoteConfigIvSetting),
        QLatin1String(ConfigKeys::kGaApiSecretSetting),
        QLatin1String(ConfigKeys::kAccountApiKeySetting),
    };
    return keys;
}

// Keys other parts keep through the generic slots may hold secrets too.
bool looksSecret(const QString &key)
{
    // The match is a case-insensitive substring test, so "sessionToken" is caught, and so is
    // "register_pwd_notice", which therefore never shows its value in the log.
    static const char *const kWords[] = {"password", "pwd", "token", "secret", "cookie"};
    for (const char *word : kWords) {
        if (key.contains(QLatin1String(word), Qt::CaseInsensitive))
            return true;
    }
    return false;
}
} // namespace

// The stored-URL key, either the stored override or the built-in one, is handed on before the
// instance is returned to any caller.
Config::Config() : m_database(Database::instance())
{
    setStoredUrlKey(storedUrlAesKey().toUtf8());
}

Config *Config::instance()
{
    // Created on the first call and never deleted; concurrent first calls still construct it only
    // once.
    static Config *config = new Config;
    return config;
}

bool Config::isSecretKey(const QString &key)
{
    // This only decides what the debug log shows; sealing at rest depends on sealedKeys alone.
    return sealedKeys().contains(key) || builtInSecretKeys().contains(key) || looksSecret(key);
}

QString Config::fetch(const QString &key)
{
    const QString stored = m_database->getConfigValue(key);
    // Only sealed keys are opened; other stored text is returned unchanged.
    return sealedKeys().contains(key) ? m_secrets.open(stored) : stored;
}

void Config::store(const QString &key, const QString &value)
{
    QString stored = sealedKeys().contains(key) ? m_secrets.seal(value) : value;
    // A null text would be bound as SQL NULL; unset values are stored as
    // empty text.
    if (stored.isNull())
        stored = QLatin1String("");
    m_database->setConfigValue(key, stored);
}

QString Config::fetchOr(const char *key, const QString &fallback)
{
    const QString value = fetch(key);
    // Empty and unset are treated alike, so a stored "" reads as the fallback. The fallback itself
    // is never written.
    return value.isEmpty() ? fallback : value;
}

int Config::fetchNumber(const char *key)
{
    // toInt yields 0 for empty or non-numeric text, so an unset number reads 0.
    return fetch(key).toInt();
}

void Config::storeNumber(const char *key, qint64 value)
{
    store(key, QString::number(value));
}

bool Config::fetchFlag(const char *key)
{
    return fetch(key) == QLatin1String(kTrueText);
}

bool Config::fetchFlagOnWhenUnset(const char *key)
{
    return fetch(key) != QLatin1String(kFalseText);
}

bool Config::fetchFlagUnsetAsOn(const char *key)
{
    const QString value = fetch(key);
    return value.isEmpty() || value == QLatin1String(kTrueText);
}

void Config::storeFlag(const char *key, bool on)
{
    store(key, QLatin1String(on ? kTrueText : kFalseText));
}

bool Config::fetchYesFlag(const char *key)
{
    return fetch(key) == QLatin1String(kYesText);
}

void Config::storeYesFlag(const char *key, bool on)
{
    // Off is a null QString, which store writes as empty text, so off and never-set read the same.
    store(key, on ? QString::fromLatin1(kYesText) : QString());
}

bool Config::fetchEmptyFlag(const char *key)
{
    return fetch(key).isEmpty();
}

void Config::storeEmptyFlag(const char *key, bool on, const char *offWord)
{
    // The encoding is reversed: on is empty and off is offWord, so a key never written reads on
    // through fetchEmptyFlag.
    store(key, on ? QString() : QString::fromLatin1(offWord));
}

void Config::setConfigKeyValue(const QString &key, const QString &value)
{
    store(key, value);
    // Logged after the write, so the line reflects a value already stored.
    qCDebug(lcApp) << "key:" << key << ","
             << "value:" << (isSecretKey(key) ? QString::fromLatin1(kHiddenValue) : value);
}

QString Config::getConfigValue(const QString &key)
{
    return fetch(key);
}

void Config::readConfigKey(const QString &key)
{
    // Answers through configValueChanged rather than a return value, for listeners connected to
    // that signal.
    emit configValueChanged(key, getConfigValue(key));
}

int Config::firstTimeInstall()
{
    return fetchNumber(ConfigKeys::kFirstTimeInstall);
}

void Config::checkFirstInstall()
{
    // Zero means unset or unparseable, so the install time and the new-user event happen only on a
    // first run; the total-user event is sent on every call.
    if (firstTimeInstall() == 0) {
        // Current Unix time in seconds, cast to 32 bits before storing.
        storeNumber(ConfigKeys::kFirstTimeInstall, static_cast<qint32>(std::time(nullptr)));
        sendEventWin(QLatin1String(kNewUserEvent));
    }
    sendEventWin(QLatin1String(kTotalUserEvent));
}

void Config::sendEventWin(const QString &name)
{
    GAnalytics::instance()->sendEventByName(name + QLatin1String(kEventSuffix));
}

void Config::showAdWidget()
{
    emit sShowAdWidget();
}

void Config::exitApp()
{
    // Ads are released and pages closed before the event loop is told to quit.
    emit toReleaseAds();
    emit toCloseAllPages();
    QCoreApplication::quit();
    // quit() only asks the event loop to end once control returns to it, so this emit still runs.
    // Being direct-connected, it terminates the engine before exitApp returns.
    emit toTerminateEngine();
}

QString Config::storedUrlAesKey()
{
    return fetchOr(ConfigKeys::kStoredUrlAesKeySetting, QString::fromLatin1(kStoredUrlAesKey));
}

void Config::setStoredUrlAesKey(const QString &key)
{
    store(ConfigKeys::kStoredUrlAesKeySetting, key);
    // Stored first, then handed on, so later stored-URL work uses the new key without a restart.
    setStoredUrlKey(key.toUtf8());
}

QString Config::remoteConfigKey()
{
    return fetchOr(ConfigKeys::kRemoteConfigKeySetting, QString::fromLatin1(kDefaultRemoteConfigKey));
}

void Config::setRemoteConfigKey(const QString &key)
{
    store(ConfigKeys::kRemoteConfigKeySetting, key);
}

QString Config::remoteConfigIv()
{
    return fetchOr(ConfigKeys::kRemoteConfigIvSetting, QString::fromLatin1(kDefaultRemoteConfigIv));
}

void Config::setRemoteConfigIv(const QString &iv)
{
    store(ConfigKeys::kRemoteConfigIvSetting, iv);
}

QString Config::gaApiSecret()
{
    // The fallback comes from AppInfo at each read, so an unset row follows the brand's secret.
    return fetchOr(ConfigKeys::kGaApiSecretSetting, AppInfo::instance()->gaApiSecret());
}

void Config::setGaApiSecret(const QString &secret)
{
    store(ConfigKeys::kGaApiSecretSetting, secret);
}

QString Config::accountApiKey()
{
    return fetchOr(ConfigKeys::kAccountApiKeySetting, QString::fromLatin1(kDefaultAccountApiKey));
}

void Config::setAccountApiKey(const QString &key)
{
    store(ConfigKeys::kAccountApiKeySetting, key);
}
