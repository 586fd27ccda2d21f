/*
 * Reads a user-editable JSON file of deployment values and merges its members into the URL
 * configuration in force. applyDeploymentOverrides takes the given path or else
 * deploymentFilePath, and refuses a file that is larger than the cap, unreadable or not a JSON
 * object. It then merges the file with appUrlJson through mergeDeploymentOverrides and installs
 * the result with setAppUrlJson. The merge drops the update trust members and refuses any member
 * ending in Server that is not an http or https address with a host. Refused names are logged and
 * subtracted from the count returned.
 */
#include "app/deploymentoverrides.h"

#include "app/brandconfig.h"
#include "common/logging.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QStandardPaths>
#include <QUrl>

namespace {
// Compared case-sensitively at the end of a member name: apiServer is checked as an address, while
// apiHost and apiserver are not.
constexpr char kServerSuffix[] = "Server";

bool isTrustMember(const QString &key)
{
    return key == QLatin1String(kDeploymentUpdatePublicKey) || key == QLatin1String(kDeploymentUpdateCaFile);
}

bool isOrigin(const QJsonValue &value)
{
    const QUrl url(value.toString(), QUrl::StrictMode);
    return value.isString() && url.isValid() && !url.host().isEmpty()
           && (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"));
}
} // namespace

QString deploymentFilePath()
{
    const QString fromEnv = qEnvironmentVariable(kDeploymentFileEnv);
    if (!fromEnv.isEmpty())
        return fromEnv;
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QLatin1Char('/')
           + QLatin1String(kDeploymentFileName);
}

// Starts from a copy of urlConfig, so members absent from the overrides keep their values; a
// non-Server member of any JSON type replaces its namesake or is added. Trust members are skipped
// without entering rejected, and the caller counts and warns about them itself.
QJsonObject mergeDeploymentOverrides(const QJsonObject &urlConfig, const QJsonObject &overrides,
                                     QStringList *rejected)
{
    QJsonObject merged = urlConfig;
    for (auto it = overrides.constBegin(); it != overrides.constEnd(); ++it) {
        if (isTrustMember(it.key()))
            continue;
        if (it.key().endsWith(QLatin1String(kServerSuffix)) && !isOrigin(it.value())) {
            if (rejected)
                rejected->append(it.key());
            continue;
        }
        merged.insert(it.key(), it.value());
    }
    return merged;
}

int applyDeploymentOverrides(const QString &path)
{
    const QString file = path.isEmpty() ? deploymentFilePath() : path;
    QFile source(file);
    if (!source.exists())
        return 0;
    // Checked before opening, so an oversized file is refused whole; the read below is also capped
    // at the same size.
    if (source.size() > kDeploymentFileMaxBytes) {
        qCWarning(lcApp) << "[Deployment] file larger than" << kDeploymentFileMaxBytes << "bytes, ignored:" << file;
        return 0;
    }
    if (!source.open(QIODevice::ReadOnly)) {
        qCWarning(lcApp) << "[Deployment] cannot read" << file << source.errorString();
        return 0;
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(source.read(kDeploymentFileMaxBytes), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        qCWarning(lcApp) << "[Deployment] not a JSON object, ignored:" << file << error.errorString();
        return 0;
    }
    QStringList rejected;
    const QJsonObject overrides = document.object();
    setAppUrlJson(mergeDeploymentOverrides(appUrlJson(), overrides, &rejected));
    for (const QString &key : qAsConst(rejected))
        qCWarning(lcApp) << "[Deployment] not an http(s) address, ignored:" << key;
    // Any process of the user can write this file: what root installs must
    // not hang on it.
    for (const char *member : {kDeploymentUpdatePublicKey, kDeploymentUpdateCaFile}) {
        if (!overrides.contains(QLatin1String(member)))
            continue;
        qCWarning(lcApp).noquote() << "[Deployment]" << member << "in" << file
                                   << "is ignored: the update key and certificate authorities are set only in "
                                      ZINTRA_SYSTEM_DEPLOYMENT_FILE ", owned by root and writable by root alone";
        rejected.append(QLatin1String(member));
    }
    // By now rejected holds both the refused Server members and any trust members present.
    // Example: five members with one bad address and one update key give 5 - 2 = 3.
    const int applied = overrides.size() - rejected.size();
    qCInfo(lcApp) << "[Deployment]" << applied << "values from" << file;
    return applied;
}
