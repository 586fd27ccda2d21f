#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace spindral {

struct SubtitleCue
{
    qint64 startMs = 0;
    qint64 endMs = 0;
    QStringList lines; // plain text, tags and entities resolved
};

enum class SubtitleFormat { Unknown, WebVtt, Srt, Lrc };

SubtitleFormat detectSubtitleFormat(const QByteArray &text);
// Cues of a WebVTT or SubRip text, in file order.
QList<SubtitleCue> parseSubtitleCues(const QByteArray &text);

// Lyrics: one "[mm:ss.xx]text" line per cue; repeated lines of rolling
// captions are written once.
QByteArray cuesToLrc(const QList<SubtitleCue> &cues);
QByteArray cuesToSrt(const QList<SubtitleCue> &cues);
QByteArray cuesToWebVtt(const QList<SubtitleCue> &cues);

// Joins the WebVTT segments of an HLS subtitle playlist into one text,
// dropping cues repeated at segment boundaries.
QList<SubtitleCue> mergeSubtitleSegments(const QList<QByteArray> &segments);

// Writes text into target in the format its suffix names (vtt, srt, lrc);
// other suffixes or unknown input keep the text as it is.
QByteArray convertForTarget(const QByteArray &text, const QString &targetPath);
bool isSubtitlePath(const QString &path);

} // namespace spindral
