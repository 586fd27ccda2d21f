#pragma once

#include "os/systemtrust.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>

// Deployment values of the URL configuration (page server, API host and the
// other service origins) set without rebuilding: a JSON object in
// "deployment.json" in the configuration folder, or in the file the
// environment variable ZINTRA_DEPLOYMENT_FILE names. Its members replace the
// compiled-in (or remotely served) members of the same name.
inline constexpr char kDeploymentFileName[] = "deployment.json";
inline constexpr char kDeploymentFileEnv[] = "ZINTRA_DEPLOYMENT_FILE";
// Larger files are refused, not cut.
inline constexpr qint64 kDeploymentFileMaxBytes = 64 * 1024;
// Members that name what the update channel trusts. Only root's system file
// (os/systemtrust.h) sets those; here they are ignored with a warning.
inline constexpr char kDeploymentUpdatePublicKey[] = ZINTRA_SYSTEM_KEY_MEMBER;
inline constexpr char kDeploymentUpdateCaFile[] = ZINTRA_SYSTEM_CA_MEMBER;

// The file in force: the environment variable's when set, else
// <configuration folder>/deployment.json.
QString deploymentFilePath();

// The URL configuration with the overrides merged in. Members whose name ends
// in "Server" must be absolute http(s) addresses with a host; others are
// refused and listed in `rejected`. The update trust members stay out.
QJsonObject mergeDeploymentOverrides(const QJsonObject &urlConfig, const QJsonObject &overrides,
                                     QStringList *rejected = nullptr);

// Reads the file and applies it to the URL configuration. A missing file
// changes nothing; an unreadable, oversized or malformed one is reported as
// a warning and changes nothing. Returns the number of members applied.
int applyDeploymentOverrides(const QString &path = QString());
