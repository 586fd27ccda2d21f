#pragma once

#include "jobpool.h"

#include <QStringList>

namespace spindral {

// The last step of a download, before done(-1): joins a video and an audio
// part into the first path, turns subtitles into the format their suffix
// names, gives HLS streams a proper container and turns audio into MP3 when
// the target asks for it. Conversion progress goes to the convert-progress
// callback with the task's id. Without ffmpeg the files stay as downloaded.
// False only when the task was cancelled meanwhile.
bool postProcessDownload(int id, const QStringList &paths, int flags, const Cancelled &cancelled);

} // namespace spindral
