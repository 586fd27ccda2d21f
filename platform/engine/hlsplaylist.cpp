#include "hlsplaylist.h"

#include <QUrl>

namespace spindral {

namespace {
// Attribute list of a tag: KEY=value,KEY="quoted, value".
QList<QPair<QByteArray, QByteArray>> attributes(const QByteArray &text)
{
    QList<QPair<QByteArray, QByteArray>> list;
    int i = 0;
    const int n = text.size();
    while (i < n) {
        while (i < n && (text[i] == ',' || text[i] == ' '))
            ++i;
        const int eq = text.indexOf('=', i);
        if (eq < 0)
            break;
        const QByteArray name = text.mid(i, eq - i).trimmed().toUpper();
        i = eq + 1;
        QByteArray value;
        if (i < n && text[i] == '"') {
            const int close = text.indexOf('"', i + 1);
            value = text.mid(i + 1, (close < 0 ? n : close) - i - 1);
            i = close < 0 ? n : close + 1;
        } else {
            const int comma = text.indexOf(',', i);
            value = text.mid(i, (comma < 0 ? n : comma) - i).trimmed();
            i = comma < 0 ? n : comma;
        }
        list.append({name, value});
    }
    return list;
}

QByteArray attribute(const QList<QPair<QByteArray, QByteArray>> &list, const char *name)
{
    for (const auto &entry : list) {
        if (entry.first == name)
            return entry.second;
    }
    return {};
}

// "length[@offset]"
void parseByteRange(const QByteArray &text, qint64 &length, qint64 &offset, qint64 continueAt)
{
    const int at = text.indexOf('@');
    length = text.left(at < 0 ? text.size() : at).trimmed().toLongLong();
    offset = at < 0 ? continueAt : text.mid(at + 1).trimmed().toLongLong();
}
} // namespace

bool HlsVariant::audioOnly() const
{
    if (width > 0 || height > 0)
        return false;
    if (codecs.isEmpty())
        return false;
    for (const QString &codec : codecs.split(QLatin1Char(','))) {
        const QString c = codec.trimmed();
        if (c.startsWith(QLatin1String("avc")) || c.startsWith(QLatin1String("hvc")) || c.startsWith(QLatin1String("hev"))
            || c.startsWith(QLatin1String("vp")) || c.startsWith(QLatin1String("av01")))
            return false;
    }
    return true;
}

double HlsPlaylist::totalDuration() const
{
    double total = 0;
    for (const HlsSegment &segment : segments)
        total += segment.duration;
    return total;
}

bool looksLikeHlsPlaylist(const QByteArray &text)
{
    QByteArray start = text.left(64);
    if (start.startsWith("\xEF\xBB\xBF"))
        start = start.mid(3);
    return start.trimmed().startsWith("#EXTM3U");
}

QByteArray resolveUrl(const QByteArray &base, const QByteArray &reference)
{
    const QUrl ref = QUrl::fromEncoded(reference.trimmed(), QUrl::TolerantMode);
    if (!ref.isRelative())
        return ref.toEncoded();
    return QUrl::fromEncoded(base, QUrl::TolerantMode).resolved(ref).toEncoded();
}

HlsPlaylist parseHlsPlaylist(const QByteArray &text, const QByteArray &baseUrl)
{
    HlsPlaylist playlist;
    if (!looksLikeHlsPlaylist(text))
        return playlist;
    playlist.valid = true;
    QByteArray body = text;
    body.replace("\r\n", "\n");
    const QList<QByteArray> lines = body.split('\n');

    HlsSegment pending;
    bool havePendingInfo = false;
    HlsVariant pendingVariant;
    bool expectVariantUri = false;
    int currentKey = -1;
    int currentMap = -1;
    qint64 sequence = 0;
    QByteArray lastRangeUri;
    qint64 lastRangeEnd = 0;

    for (const QByteArray &raw : lines) {
        const QByteArray line = raw.trimmed();
        if (line.isEmpty())
            continue;
        if (line.startsWith("#EXT-X-STREAM-INF:")) {
            const auto attrs = attributes(line.mid(18));
            pendingVariant = HlsVariant();
            pendingVariant.bandwidth = attribute(attrs, "BANDWIDTH").toLongLong();
            const QByteArray resolution = attribute(attrs, "RESOLUTION");
            const int x = resolution.toLower().indexOf('x');
            if (x > 0) {
                pendingVariant.width = resolution.left(x).toInt();
                pendingVariant.height = resolution.mid(x + 1).toInt();
            }
            pendingVariant.codecs = QString::fromUtf8(attribute(attrs, "CODECS"));
            pendingVariant.audioGroup = QString::fromUtf8(attribute(attrs, "AUDIO"));
            pendingVariant.subtitleGroup = QString::fromUtf8(attribute(attrs, "SUBTITLES"));
            expectVariantUri = true;
            playlist.master = true;
        } else if (line.startsWith("#EXT-X-MEDIA:")) {
            const auto attrs = attributes(line.mid(13));
            HlsRendition rendition;
            rendition.type = QString::fromUtf8(attribute(attrs, "TYPE"));
            rendition.groupId = QString::fromUtf8(attribute(attrs, "GROUP-ID"));
            rendition.language = QString::fromUtf8(attribute(attrs, "LANGUAGE"));
            rendition.name = QString::fromUtf8(attribute(attrs, "NAME"));
            const QByteArray uri = attribute(attrs, "URI");
            rendition.uri = uri.isEmpty() ? QByteArray() : resolveUrl(baseUrl, uri);
            rendition.isDefault = attribute(attrs, "DEFAULT").toUpper() == "YES";
            playlist.renditions.append(rendition);
            playlist.master = true;
        } else if (line.startsWith("#EXTINF:")) {
            pending.duration = line.mid(8).split(',').first().toDouble();
            havePendingInfo = true;
        } else if (line.startsWith("#EXT-X-BYTERANGE:")) {
            parseByteRange(line.mid(17), pending.length, pending.offset, -2);
        } else if (line.startsWith("#EXT-X-TARGETDURATION:")) {
            playlist.targetDuration = line.mid(22).toDouble();
        } else if (line.startsWith("#EXT-X-MEDIA-SEQUENCE:")) {
            sequence = line.mid(22).toLongLong();
            playlist.mediaSequence = sequence;
        } else if (line.startsWith("#EXT-X-ENDLIST")) {
            playlist.endList = true;
        } else if (line.startsWith("#EXT-X-PLAYLIST-TYPE:")) {
            if (line.mid(21).trimmed() == "VOD")
                playlist.endList = true;
        } else if (line.startsWith("#EXT-X-KEY:")) {
            const auto attrs = attributes(line.mid(11));
            HlsKey key;
            key.method = attribute(attrs, "METHOD").toUpper();
            const QByteArray uri = attribute(attrs, "URI");
            key.uri = uri.isEmpty() ? QByteArray() : resolveUrl(baseUrl, uri);
            QByteArray iv = attribute(attrs, "IV");
            if (iv.startsWith("0x") || iv.startsWith("0X"))
                iv = QByteArray::fromHex(iv.mid(2)).rightJustified(16, '\0', true);
            else
                iv.clear();
            key.iv = iv;
            if (key.method == "NONE" || key.method.isEmpty()) {
                currentKey = -1;
            } else {
                playlist.keys.append(key);
                currentKey = playlist.keys.size() - 1;
            }
        } else if (line.startsWith("#EXT-X-MAP:")) {
            const auto attrs = attributes(line.mid(11));
            HlsMap map;
            map.uri = resolveUrl(baseUrl, attribute(attrs, "URI"));
            const QByteArray range = attribute(attrs, "BYTERANGE");
            if (!range.isEmpty())
                parseByteRange(range, map.length, map.offset, 0);
            playlist.maps.append(map);
            currentMap = playlist.maps.size() - 1;
        } else if (line.startsWith('#')) {
            continue;
        } else if (expectVariantUri) {
            pendingVariant.uri = resolveUrl(baseUrl, line);
            playlist.variants.append(pendingVariant);
            expectVariantUri = false;
        } else if (havePendingInfo || !playlist.master) {
            pending.uri = resolveUrl(baseUrl, line);
            pending.sequence = sequence++;
            pending.key = currentKey;
            pending.map = currentMap;
            if (pending.length >= 0) {
                // A range without offset continues where the previous
                // range of the same resource ended.
                if (pending.offset == -2)
                    pending.offset = (pending.uri == lastRangeUri) ? lastRangeEnd : 0;
                lastRangeUri = pending.uri;
                lastRangeEnd = pending.offset + pending.length;
            }
            playlist.segments.append(pending);
            pending = HlsSegment();
            havePendingInfo = false;
        }
    }
    return playlist;
}

} // namespace spindral
