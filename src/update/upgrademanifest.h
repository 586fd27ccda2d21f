#pragma once

#include <QByteArray>
#include <QString>

// JSON keys of the update manifest.
namespace ManifestKeys {
inline constexpr char kForceUpdate[] = "forceUpdate";
inline constexpr char kVersion[] = "version";
inline constexpr char kDate[] = "date";
inline constexpr char kRemark[] = "remark";
inline constexpr char kOsVersion[] = "osVersion";
// Size in bytes of this platform's installer: the download may not grow
// past it, and a file of another size is no installer.
inline constexpr char kInstallerSize[] = "installerSize";
} // namespace ManifestKeys

// A manifest larger than this is no manifest.
inline constexpr qint64 kMaxManifestBytes = 1024 * 1024;

// The update manifest ("upgrade.json"): what the newest version is, whether
// it is required and which system release it needs at least.
struct UpgradeManifest
{
    bool forceUpdate = false;
    QString version;
    QString date;
    QString remark;
    bool hasOsVersion = false;
    QString osVersion;
    // 0 when the manifest gives no whole positive number.
    qint64 installerSize = 0;

    // False for text that is not JSON or whose top level is not an object.
    // A missing or mistyped key reads as false or empty.
    static bool parse(const QByteArray &text, UpgradeManifest *manifest);
};
