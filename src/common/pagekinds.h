#pragma once

#include <QString>

// Page kinds ("searchType" of a download request, or what a results page
// reports), compared exactly.
bool isTikTokAccountPage(QString kind);
bool isYouTubeChannelPage(QString kind);

// Whether `value` is a quality offered for the media kind: a video height when
// the video bit (2) is set, else an audio bit rate when the music bit (1) is.
bool isKnownQualityValue(int kindBits, int value);
