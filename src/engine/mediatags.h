#pragma once

#include <QString>

// Tags and the cover picture of a finished music file, written by the ffmpeg
// program. Both functions block the caller's thread in a nested event loop.

// Writes title, artist, album and track (empty ones left out) and, when the
// cover can be had (cached or downloaded), the cover scaled into 300 x 150 as
// JPEG. The file is replaced in one step, and only after ffmpeg succeeded
// with a non-empty result; otherwise it is untouched. 0 on success, else -1.
int embedMediaTags(QString mediaPath, QString coverUrl, QString title, QString artist, QString album,
                   QString track);

// Fetches a picture (10 s limit) into the snapshot folder under a new name
// with the picture suffix of the address's path ("jpg" when it has none
// known); `path` receives that name. False, with `path` unchanged, on a
// network error, an empty body or a file that cannot be written.
bool downloadSnapshot(QString url, QString &path);

// ffmpeg from the program folder when it ships one, else from PATH; empty
// when there is none.
QString ffmpegProgram();

// Longest wait for one ffmpeg run before it is stopped and counted as failed.
inline constexpr int kDefaultFfmpegTimeoutMs = 5 * 60 * 1000;
// Test seam; 0 or less restores the default.
void setFfmpegTimeoutMs(int timeoutMs);
