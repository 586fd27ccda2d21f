#include "update/upgrademanifest.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {
QString textOf(const QJsonObject &object, const char *key)
{
    const QJsonValue value = object.value(QLatin1String(key));
    return value.isString() ? value.toString() : QString();
}
} // namespace

bool UpgradeManifest::parse(const QByteArray &text, UpgradeManifest *manifest)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return false;
    const QJsonObject object = document.object();
    UpgradeManifest read;
    read.forceUpdate = object.value(QLatin1String(ManifestKeys::kForceUpdate)).toBool(false);
    read.version = textOf(object, ManifestKeys::kVersion);
    read.date = textOf(object, ManifestKeys::kDate);
    read.remark = textOf(object, ManifestKeys::kRemark);
    read.hasOsVersion = object.contains(QLatin1String(ManifestKeys::kOsVersion));
    read.osVersion = textOf(object, ManifestKeys::kOsVersion);
    read.sha256 = textOf(object, ManifestKeys::kSha256).trimmed().toLower();
    *manifest = read;
    return true;
}
