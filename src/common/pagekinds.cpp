/*
 * Matches page kind names and quality numbers against fixed lists.
 */
#include "common/pagekinds.h"

#include <algorithm>
#include <initializer_list>

namespace {
constexpr int kMusicBit = 1;
constexpr int kVideoBit = 2;

// A plain linear search; none of the lists holds more than nine entries.
bool isOneOf(int value, std::initializer_list<int> set)
{
    return std::find(set.begin(), set.end(), value) != set.end();
}

bool isOneOf(const QString &kind, std::initializer_list<const char *> set)
{
    return std::any_of(set.begin(), set.end(), [&](const char *s) { return kind == QLatin1String(s); });
}
} // namespace

bool isTikTokAccountPage(QString kind)
{
    return isOneOf(kind, {"tiktok_account", "tiktok_account_videos", "tiktok_account_liked", "tiktok_account_favorites"});
}

bool isYouTubeChannelPage(QString kind)
{
    return isOneOf(kind, {"channel", "yt_channel_videos", "yt_channel_shorts", "yt_channel_streams"});
}

bool isKnownQualityValue(int kindBits, int value)
{
    // The video bit is tested first, so kindBits 3 with value 320 is checked against the video
    // heights and gives false.
    if (kindBits & kVideoBit)
        return isOneOf(value, {144, 240, 360, 480, 720, 1080, 1440, 2160, 4320});
    // 196 sits beside 192 in the offered list; both are accepted.
    if (kindBits & kMusicBit)
        return isOneOf(value, {320, 196, 128, 192});
    return false;
}
