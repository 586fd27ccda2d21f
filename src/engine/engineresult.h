/*
 * Helpers that read the engine's result JSON. They hold the key names and the error codes in both
 * text and number form, and small inline accessors that pull the error code or redirect address
 * out of the nested "code" object.
 */
#pragma once

#include <QJsonObject>
#include <QString>

// Keys and codes of the engine's result JSON:
// {"code": {"error": <code>, "redirect_url": ..., "source_url": ...}, "data": ...}.
namespace engineresult {

inline constexpr char kCode[] = "code";
inline constexpr char kError[] = "error";
inline constexpr char kRedirectUrl[] = "redirect_url";
inline constexpr char kSourceUrl[] = "source_url";
inline constexpr char kData[] = "data";

inline constexpr char kSuccess[] = "0000";
inline constexpr char kLoginNeeded[] = "10003";
inline constexpr char kLoginNeededLong[] = "100032";
inline constexpr char kNoAccess[] = "10005";
inline constexpr char kNoAccessTikTok[] = "30005";
// The same codes as numbers, as library items keep them.
inline constexpr int kLoginNeededNumber = 10003;
inline constexpr int kLoginNeededLongNumber = 100032;
inline constexpr int kNoAccessNumber = 10005;
inline constexpr int kNoAccessTikTokNumber = 30005;

// True for either of the two login codes; any other text, empty text included, is false.
inline bool isLoginCode(const QString &code)
{
    return code == QLatin1String(kLoginNeeded) || code == QLatin1String(kLoginNeededLong);
}

inline bool isLoginCode(int code)
{
    return code == kLoginNeededNumber || code == kLoginNeededLongNumber;
}

// A missing "code" object, a missing "error" field or a non-string value there yields empty text,
// which matches no code.
inline QString errorCode(const QJsonObject &root)
{
    return root.value(QLatin1String(kCode)).toObject().value(QLatin1String(kError)).toString();
}

inline bool isLoginNeeded(const QJsonObject &root)
{
    return isLoginCode(errorCode(root));
}

inline QString redirectUrl(const QJsonObject &root)
{
    return root.value(QLatin1String(kCode)).toObject().value(QLatin1String(kRedirectUrl)).toString();
}

} // namespace engineresult
