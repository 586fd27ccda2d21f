#pragma once

#include "app/brandnames.h"

#include <QString>

// Version record next to the program and its keys.
inline constexpr char kVersionRecordFile[] = "config.json";
inline constexpr char kVersionRecordVersionKey[] = "INFO_APP_VERSION";
inline constexpr char kVersionRecordWebVersionKey[] = "INFO_APP_VERSION_FOR_WEB";
inline constexpr char kVersionRecordUpgradeDateKey[] = "INFO_APP_UPGRADE_DATE";

// Built-in versions, in force when the record does not give them.
inline constexpr char kBuiltInVersion[] = "3.1.0";
inline constexpr char kBuiltInWebVersion[] = "3100";
inline constexpr char kBuiltInUpgradeDate[] = "2025/12/26";
inline constexpr int kAccountRefreshIntervalSeconds = 86400;


// Which product and version is running: the brand's info configuration and
// the version record.
class AppInfo
{
public:
    // Created on the GUI thread at start-up, before any other thread.
    static AppInfo *instance();

    QString version() const;
    QString webVersion() const;
    QString upgradeDate() const;
    int refreshInterval() const { return m_refreshInterval; }
    QString versionTag() const { return m_versionTag; }
    void setVersionTag(const QString &tag) { m_versionTag = tag; }

    QString appName() const;
    QString appFileName() const;
    QString gaMeasurementId() const;
    QString gaApiSecret() const;
    QString gaMeasurementIdMac() const;
    QString gaApiSecretMac() const;
    bool hideUser() const;
    bool useMP4() const;

    // Reads the version record (by default "config.json" in the program
    // folder). Anything missing, unreadable or not text leaves the built-in
    // value in force.
    void readConfigFile(const QString &path = QString());

private:
    AppInfo();

    QString m_builtInVersion;
    QString m_versionTag;
    int m_refreshInterval;
    QString m_fileVersion;
    QString m_fileWebVersion;
    QString m_fileUpgradeDate;
};
