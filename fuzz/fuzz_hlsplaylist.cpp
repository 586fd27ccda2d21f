// HLS playlists from any server: parsed, and turned into the formats a
// playlist link offers.
#include "engine/hlsmedia.h"
#include "engine/hlsplaylist.h"
#include "engine/resultjson.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray text(reinterpret_cast<const char *>(data), int(size));
    const spindral::HlsPlaylist playlist = spindral::parseHlsPlaylist(text, "https://media.example.com/show/index.m3u8");
    if (!playlist.valid)
        return 0;
    // The joiner adds offset and length of every range: that must not overflow.
    for (const spindral::HlsSegment &segment : playlist.segments) {
        if (segment.length >= 0 && segment.offset + segment.length < segment.offset)
            __builtin_trap();
    }
    (void)playlist.totalDuration();
    spindral::parseData(spindral::mediaFromHls(playlist, QStringLiteral("https://media.example.com/show/index.m3u8")));
    return 0;
}
