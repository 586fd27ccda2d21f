// Subtitle files from any site through detection, cue parsing, every
// conversion and the merge of playlist segments.
#include "engine/subtitleconvert.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace spindral;
    const QByteArray text(reinterpret_cast<const char *>(data), int(size));
    detectSubtitleFormat(text);
    const QList<SubtitleCue> cues = parseSubtitleCues(text);
    cuesToLrc(cues);
    cuesToSrt(cues);
    cuesToWebVtt(cues);
    for (const char *target : {"a.lrc", "a.srt", "a.vtt"})
        convertForTarget(text, QString::fromLatin1(target));
    // The input split in two stands for two segments of one subtitle playlist.
    const int half = text.size() / 2;
    mergeSubtitleSegments({text.left(half), text.mid(half)});
    return 0;
}
