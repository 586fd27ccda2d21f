/*
 * Answers which product and version is running. Version, web version and upgrade date come from
 * the version record read once by instance(); each falls back to its built-in constant when the
 * record left it empty. Names, analytics ids and the two flags are looked up in the brand info
 * configuration at every call.
 */
#include "app/appinfo.h"

#include "app/brandconfig.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

namespace {
constexpr char kAppNameKey[] = "appName";
constexpr char kAppFileNameKey[] = "appFileName";
constexpr char kGaMeasurementIdKey[] = "gaMeasurementId";
constexpr char kGaApiSecretKey[] = "gaApiSecret";
constexpr char kGaMeasurementIdMacKey[] = "gaMeasurementIdMac";
constexpr char kGaApiSecretMacKey[] = "gaApiSecretMac";
constexpr char kHideUserKey[] = "hideUser";
constexpr char kUseMp4Key[] = "useMP4";

QString infoText(const char *key)
{
    return jsonText(appInfoJson(), QLatin1String(key));
}
} // namespace

// The built-in version and refresh interval are set before the record is read, so they hold when
// it cannot be read.
AppInfo::AppInfo()
    : m_builtInVersion(QLatin1String(kBuiltInVersion)), m_refreshInterval(kAccountRefreshIntervalSeconds)
{
}

AppInfo *AppInfo::instance()
{
    static AppInfo *info = [] {
        auto *created = new AppInfo;
        // The default record is read once, inside the static initialisation on the first call.
        created->readConfigFile();
        return created;
    }();
    return info;
}

void AppInfo::readConfigFile(const QString &path)
{
    // An empty path means config.json beside the executable; a program in /opt/app reads
    // /opt/app/config.json.
    const QString file = path.isEmpty()
        ? QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(kVersionRecordFile)
        : path;
    QFile record(file);
    if (!record.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    const QByteArray data = record.readAll();
    record.close();
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(data, &error);
    // Invalid JSON leaves all three file values empty. A valid record that lacks a key leaves only
    // that value empty, and the getters below then use the built-in.
    if (error.error != QJsonParseError::NoError)
        return;
    const QJsonObject object = doc.object();
    m_fileVersion = jsonText(object, QLatin1String(kVersionRecordVersionKey));
    m_fileWebVersion = jsonText(object, QLatin1String(kVersionRecordWebVersionKey));
    m_fileUpgradeDate = jsonText(object, QLatin1String(kVersionRecordUpgradeDateKey));
}

QString AppInfo::version() const
{
    return m_fileVersion.isEmpty() ? m_builtInVersion : m_fileVersion;
}

QString AppInfo::webVersion() const
{
    return m_fileWebVersion.isEmpty() ? QString::fromLatin1(kBuiltInWebVersion) : m_fileWebVersion;
}

QString AppInfo::upgradeDate() const
{
    return m_fileUpgradeDate.isEmpty() ? QString::fromLatin1(kBuiltInUpgradeDate) : m_fileUpgradeDate;
}

QString AppInfo::appName() const
{
    return infoText(kAppNameKey);
}

QString AppInfo::appFileName() const
{
    return infoText(kAppFileNameKey);
}

QString AppInfo::gaMeasurementId() const
{
    return infoText(kGaMeasurementIdKey);
}

QString AppInfo::gaApiSecret() const
{
    return infoText(kGaApiSecretKey);
}

QString AppInfo::gaMeasurementIdMac() const
{
    return infoText(kGaMeasurementIdMacKey);
}

QString AppInfo::gaApiSecretMac() const
{
    return infoText(kGaApiSecretMacKey);
}

bool AppInfo::hideUser() const
{
    return jsonBool(appInfoJson(), QLatin1String(kHideUserKey));
}

bool AppInfo::useMP4() const
{
    return jsonBool(appInfoJson(), QLatin1String(kUseMp4Key));
}
