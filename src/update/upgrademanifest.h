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
// Hex SHA-256 of the installer; when given, an installer that does not
// match is never started.
inline constexpr char kSha256[] = "sha256";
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
    QString sha256;

    // False for text that is not JSON or whose top level is not an object.
    // A missing or mistyped key reads as false or empty.
    static bool parse(const QByteArray &text, UpgradeManifest *manifest);
};
