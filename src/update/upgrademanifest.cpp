/*
 * Turns the manifest's JSON text into an UpgradeManifest. A missing field, or one of the wrong
 * type, is left empty, false or zero.
 */
#include "update/upgrademanifest.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {
QString textOf(const QJsonObject &object, const char *key)
{
    const QJsonValue value = object.value(QLatin1String(key));
    // A number or other non-string value gives an empty text rather than a converted one.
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
    // Anything that is not a JSON boolean reads as false.
    read.forceUpdate = object.value(QLatin1String(ManifestKeys::kForceUpdate)).toBool(false);
    read.version = textOf(object, ManifestKeys::kVersion);
    read.date = textOf(object, ManifestKeys::kDate);
    read.remark = textOf(object, ManifestKeys::kRemark);
    // Set whenever the key is present, even with a non-string value. The lowest release is then
    // empty, and the checker treats that as "any system".
    read.hasOsVersion = object.contains(QLatin1String(ManifestKeys::kOsVersion));
    read.osVersion = textOf(object, ManifestKeys::kOsVersion);
    // A missing or non-numeric size reads as 0, and the size stays 0. E.g. 1.5 fails the
    // whole-number test and also leaves 0.
    const double size = object.value(QLatin1String(ManifestKeys::kInstallerSize)).toDouble(0);
    // Whole numbers only, and within what a double holds exactly.
    if (size >= 1 && size <= 9007199254740992.0 && size == double(qint64(size)))
        read.installerSize = qint64(size);
    *manifest = read;
    // The caller's manifest is written only when the text is a JSON object.
    return true;
}
