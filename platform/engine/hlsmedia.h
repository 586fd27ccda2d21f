#pragma once

#include "hlsplaylist.h"
#include "parsedmedia.h"

namespace spindral {

// The formats of a playlist link: a media playlist is one format of its
// own; a master playlist offers its variants, audio renditions and
// subtitles.
ParsedMedia mediaFromHls(const HlsPlaylist &playlist, const QString &url);

} // namespace spindral
