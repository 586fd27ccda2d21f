#pragma once

#include "jobpool.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <functional>

namespace spindral {

struct MediaProbe
{
    bool ok = false;
    double durationSec = 0;
    QString formatName;   // ffprobe's, such as "mp3" or "mov,mp4,m4a,3gp,3g2,mj2"
    bool hasVideo = false;
    bool hasAudio = false;
    int width = 0;
    int height = 0;
    int audioKbps = 0;
    qint64 sizeBytes = -1;
};

// ffprobe of a file or URL; ok false when ffprobe is missing or the input
// is no media.
MediaProbe probeMedia(const QString &input, int timeoutMs, const Cancelled &cancelled);

// Runs ffmpeg with the given arguments (input and output included) and
// reports whole percents of durationSec through onPercent.
bool runFfmpeg(const QStringList &arguments, double durationSec, const std::function<void(int)> &onPercent,
               const Cancelled &cancelled);

// Whole seconds of a media file, 0 when it is no media, -1 when it cannot
// be read at all.
int mediaDurationSeconds(const QString &path);

// Writes text tags (title, artist, album, track and a few more when given)
// into the file through a copy; false on failure, the file unchanged.
bool writeMediaTags(const QString &path, const QJsonObject &meta);

// Re-encodes the audio of input into an MP3 at output.
bool convertToMp3(const QString &input, const QString &output, int bitrateKbps,
                  const std::function<void(int)> &onPercent, const Cancelled &cancelled);

} // namespace spindral
