/*
 * Converts subtitle text between WebVTT, SubRip and LRC. Input bytes are normalized by dropping a
 * BOM and turning line endings into "\n", sniffed by detectSubtitleFormat, and split by
 * parseSubtitleCues into blank-line-separated blocks whose "-->" line gives the start and end
 * times. Cue text loses its tags and brace override spans and has its entities decoded. The cuesTo
 * functions write a cue list back out, and convertForTarget picks one from the target file's
 * suffix. mergeSubtitleSegments joins cues parsed from several segments, skipping those repeated
 * near the end of what is already merged.
 */
#include "subtitleconvert.h"

#include <QFileInfo>
#include "htmltext.h"

#include <QRegularExpression>

namespace spindral {

namespace {
const QRegularExpression &timestampPattern()
{
    // h:mm:ss.mmm, mm:ss.mmm, with "." (WebVTT) or "," (SubRip). Hours
    // stay below 100000, so no time overflows.
    static const QRegularExpression re(QStringLiteral(R"((?:(\d{1,5}):)?(\d{1,2}):(\d{1,2})[.,](\d{1,3}))"));
    return re;
}

// Returns milliseconds and sets *ok only when the pattern matches at the start of the trimmed
// text; text after the match is ignored. A missing hours group captures empty and counts as 0.
// Example: "01:02.5" reads as 1 min, 2 s and fraction "500", so 62500 ms.
qint64 parseTimestamp(const QString &text, bool *ok)
{
    const QRegularExpressionMatch m = timestampPattern().match(text.trimmed());
    *ok = m.hasMatch() && m.capturedStart() == 0;
    if (!*ok)
        return 0;
    const qint64 hours = m.captured(1).toLongLong();
    const qint64 minutes = m.captured(2).toLongLong();
    const qint64 seconds = m.captured(3).toLongLong();
    QString fraction = m.captured(4);
    // The fraction is padded on the right because it holds the leading digits: ".5" means 500 ms,
    // not 5.
    while (fraction.size() < 3)
        fraction += QLatin1Char('0');
    return ((hours * 60 + minutes) * 60 + seconds) * 1000 + fraction.toLongLong();
}

// Drops every span from open up to and including the next close, in one
// pass; an open without a close stays text.
QString withoutSpans(const QString &text, QLatin1String open, QChar close)
{
    // Text before each open is copied, and the span up to its close is skipped. Example:
    // "a<i>b</i>c" with '<' and '>' gives "abc". Once an open has no close after it, everything
    // from the last kept position is copied unchanged.
    QString out;
    int from = 0;
    for (;;) {
        const int start = text.indexOf(open, from);
        const int end = start < 0 ? -1 : text.indexOf(close, start + open.size());
        if (end < 0)
            break;
        out += QStringView(text).mid(from, start - from);
        from = end + 1;
    }
    out += QStringView(text).mid(from);
    return out;
}

// Tags are stripped before entities are decoded, so characters that decoding produces are not
// stripped again. simplified() folds whitespace runs and trims, so a line holding only tags
// becomes empty.
QString cleanLine(const QString &line)
{
    // Markup such as <i>, <c.color> and ASS overrides like {\an8}.
    const QString text = withoutSpans(withoutSpans(line, QLatin1String("<"), QLatin1Char('>')), QLatin1String("{\\"), QLatin1Char('}'));
    return decodeHtmlEntities(text).simplified();
}

QString lrcTime(qint64 ms)
{
    // The time is rounded to hundredths before it is split: 61995 ms gives 6200 centiseconds,
    // "[01:02.00]". Minutes do not wrap at 60 and grow past two digits for long texts.
    const qint64 centis = (ms + 5) / 10;
    return QStringLiteral("[%1:%2.%3]")
        .arg(centis / 6000, 2, 10, QLatin1Char('0'))
        .arg((centis / 100) % 60, 2, 10, QLatin1Char('0'))
        .arg(centis % 100, 2, 10, QLatin1Char('0'));
}

QString clockTime(qint64 ms, QChar separator)
{
    // 3723004 ms with ',' gives "01:02:03,004"; hours do not wrap.
    return QStringLiteral("%1:%2:%3%4%5")
        .arg(ms / 3600000, 2, 10, QLatin1Char('0'))
        .arg((ms / 60000) % 60, 2, 10, QLatin1Char('0'))
        .arg((ms / 1000) % 60, 2, 10, QLatin1Char('0'))
        .arg(separator)
        .arg(ms % 1000, 3, 10, QLatin1Char('0'));
}

QString normalizedText(const QByteArray &text)
{
    QString s = QString::fromUtf8(text);
    if (s.startsWith(QChar(0xFEFF)))
        s.remove(0, 1);
    // CRLF has to be replaced before lone CR, or each CRLF would become two newlines and look like
    // a blank line between blocks.
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return s;
}
} // namespace

SubtitleFormat detectSubtitleFormat(const QByteArray &text)
{
    // Only the first 4096 bytes are sniffed. The checks run in order: a WEBVTT header, then a
    // SubRip timing with a comma before the arrow, then an LRC tag at a line start, and any other
    // "-->" counts as WebVTT.
    const QString s = normalizedText(text.left(4096)).trimmed();
    if (s.startsWith(QLatin1String("WEBVTT")))
        return SubtitleFormat::WebVtt;
    static const QRegularExpression srtTiming(QStringLiteral(R"(\d+:\d{2}:\d{2},\d{1,3}\s*-->)"));
    if (srtTiming.match(s).hasMatch())
        return SubtitleFormat::Srt;
    static const QRegularExpression lrcLine(QStringLiteral(R"(^\[\d+:\d{2}(?:\.\d+)?\])"), QRegularExpression::MultilineOption);
    if (lrcLine.match(s).hasMatch())
        return SubtitleFormat::Lrc;
    if (s.contains(QLatin1String("-->")))
        return SubtitleFormat::WebVtt;
    return SubtitleFormat::Unknown;
}

QList<SubtitleCue> parseSubtitleCues(const QByteArray &text)
{
    QList<SubtitleCue> cues;
    // Blocks are separated by a line that is empty or holds only spaces and tabs.
    const QStringList blocks = normalizedText(text).split(QRegularExpression(QStringLiteral("\n[ \t]*\n")));
    for (const QString &block : blocks) {
        const QStringList lines = block.split(QLatin1Char('\n'));
        int timing = -1;
        for (int i = 0; i < lines.size(); ++i) {
            if (lines.at(i).contains(QLatin1String("-->"))) {
                timing = i;
                break;
            }
        }
        if (timing < 0)
            continue; // header, NOTE, STYLE or REGION block
        const QString timingLine = lines.at(timing);
        const int arrow = timingLine.indexOf(QLatin1String("-->"));
        bool okStart = false;
        bool okEnd = false;
        SubtitleCue cue;
        // Only the first "-->" counts, and the text before it is the start. After it, the first
        // space-separated word is the end, so cue settings that follow it are ignored.
        cue.startMs = parseTimestamp(timingLine.left(arrow), &okStart);
        const QString rest = timingLine.mid(arrow + 3).trimmed();
        cue.endMs = parseTimestamp(rest.section(QLatin1Char(' '), 0, 0), &okEnd);
        if (!okStart || !okEnd)
            continue;
        for (int i = timing + 1; i < lines.size(); ++i) {
            const QString line = cleanLine(lines.at(i));
            if (!line.isEmpty())
                cue.lines.append(line);
        }
        // A cue with no text lines, or whose lines all clean to empty, is dropped.
        if (!cue.lines.isEmpty())
            cues.append(cue);
    }
    return cues;
}

// previous holds the last line written out, so repeats are matched only against the cue emitted
// just before. Example: cues ["A"] and ["A","B"] write "A" and then "B". The lines left in a cue
// are joined with spaces into one LRC line.
QByteArray cuesToLrc(const QList<SubtitleCue> &cues)
{
    QByteArray out;
    QString previous;
    for (const SubtitleCue &cue : cues) {
        QStringList lines = cue.lines;
        // Rolling captions repeat the line shown before as their first line.
        while (!lines.isEmpty() && lines.first() == previous)
            lines.removeFirst();
        if (lines.isEmpty())
            continue;
        const QString text = lines.join(QLatin1Char(' '));
        out += (lrcTime(cue.startMs) + text + QLatin1Char('\n')).toUtf8();
        previous = lines.last();
    }
    return out;
}

QByteArray cuesToSrt(const QList<SubtitleCue> &cues)
{
    QByteArray out;
    int number = 1;
    for (const SubtitleCue &cue : cues) {
        // Numbers start at 1, and each block ends with a blank line.
        out += QByteArray::number(number++) + '\n';
        out += (clockTime(cue.startMs, QLatin1Char(',')) + QLatin1String(" --> ")
                + clockTime(cue.endMs, QLatin1Char(',')) + QLatin1Char('\n'))
                   .toUtf8();
        out += cue.lines.join(QLatin1Char('\n')).toUtf8() + "\n\n";
    }
    return out;
}

QByteArray cuesToWebVtt(const QList<SubtitleCue> &cues)
{
    QByteArray out = "WEBVTT\n\n";
    for (const SubtitleCue &cue : cues) {
        out += (clockTime(cue.startMs, QLatin1Char('.')) + QLatin1String(" --> ")
                + clockTime(cue.endMs, QLatin1Char('.')) + QLatin1Char('\n'))
                   .toUtf8();
        out += cue.lines.join(QLatin1Char('\n')).toUtf8() + "\n\n";
    }
    return out;
}

QList<SubtitleCue> mergeSubtitleSegments(const QList<QByteArray> &segments)
{
    QList<SubtitleCue> merged;
    for (const QByteArray &segment : segments) {
        for (const SubtitleCue &cue : parseSubtitleCues(segment)) {
            bool repeated = false;
            // Only the last eight merged cues are compared, which is enough to catch overlap at a
            // segment boundary; a cue is repeated only when both its start time and its lines
            // match.
            for (int i = merged.size() - 1; i >= 0 && i >= merged.size() - 8; --i) {
                const SubtitleCue &seen = merged.at(i);
                if (seen.startMs == cue.startMs && seen.lines == cue.lines) {
                    repeated = true;
                    break;
                }
            }
            if (!repeated)
                merged.append(cue);
        }
    }
    return merged;
}

bool isSubtitlePath(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == QLatin1String("vtt") || suffix == QLatin1String("srt") || suffix == QLatin1String("lrc");
}

QByteArray convertForTarget(const QByteArray &text, const QString &targetPath)
{
    const QString suffix = QFileInfo(targetPath).suffix().toLower();
    const SubtitleFormat format = detectSubtitleFormat(text);
    // LRC and unrecognised input come back unchanged whatever the suffix. An .lrc target converts
    // either SubRip or WebVTT input, while a .srt or .vtt target is rewritten only when the input
    // is in the other format.
    if (format == SubtitleFormat::Unknown || format == SubtitleFormat::Lrc)
        return text;
    if (suffix == QLatin1String("lrc"))
        return cuesToLrc(parseSubtitleCues(text));
    if (suffix == QLatin1String("srt") && format != SubtitleFormat::Srt)
        return cuesToSrt(parseSubtitleCues(text));
    if (suffix == QLatin1String("vtt") && format != SubtitleFormat::WebVtt)
        return cuesToWebVtt(parseSubtitleCues(text));
    return text;
}

} // namespace spindral
