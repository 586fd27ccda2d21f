#include "hlsplaylist.h"

#include <QHash>
#include <QUrl>

#include <algorithm>
#include <cctype>
#include <cmath>

namespace spindral {

namespace {
using Attributes = QList<QPair<QByteArray, QByteArray>>;

// Byte offsets and lengths beyond a petabyte are hostile; below it their
// sums stay far from overflowing 64 bits.
constexpr qint64 kMaxByteValue = qint64(1) << 50;
// Leaves room to count up one per segment without overflow.
constexpr qint64 kMaxSequence = qint64(1) << 53;
// A segment or target duration past a day is taken as unknown.
constexpr double kMaxSeconds = 86400;
constexpr qint64 kMaxBandwidth = qint64(1) << 40;
constexpr qint64 kMaxPixels = 1 << 16;
const QByteArray kBom("\xEF\xBB\xBF");
// Offset of a sub-range that continues the previous one of its resource.
constexpr qint64 kContinueRange = -2;
// Duration of a segment without a readable #EXTINF until the target duration
// is known.
constexpr double kUnstatedDuration = -1;
constexpr int kIvBytes = 16;

// Attribute list of a tag: KEY=value,KEY="quoted, value".
Attributes attributes(const QByteArray &text)
{
    Attributes list;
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

QByteArray attribute(const Attributes &list, const char *name)
{
    for (const auto &entry : list) {
        if (entry.first == name)
            return entry.second;
    }
    return {};
}

// A decimal integer without sign, at most max; false for anything else.
bool readCount(const QByteArray &text, qint64 max, qint64 *value)
{
    const QByteArray digits = text.trimmed();
    if (digits.isEmpty() || digits.size() > 19)
        return false;
    qint64 result = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9')
            return false;
        result = result * 10 + (c - '0');
        if (result > max)
            return false;
    }
    *value = result;
    return true;
}

qint64 countOr(const QByteArray &text, qint64 max, qint64 fallback)
{
    qint64 value = 0;
    return readCount(text, max, &value) ? value : fallback;
}

double secondsOf(const QByteArray &text, double unknown = 0)
{
    bool ok = false;
    const double seconds = text.trimmed().toDouble(&ok);
    return ok && std::isfinite(seconds) && seconds >= 0 && seconds <= kMaxSeconds ? seconds : unknown;
}

// "length[@offset]"; offset stays kContinueRange when it is absent or empty
// ("n@", as players read it). A range of no bytes has nothing to fetch.
bool readByteRange(const QByteArray &text, qint64 &length, qint64 &offset)
{
    const int at = text.indexOf('@');
    if (!readCount(at < 0 ? text : text.left(at), kMaxByteValue, &length) || length == 0)
        return false;
    offset = kContinueRange;
    const QByteArray given = at < 0 ? QByteArray() : text.mid(at + 1).trimmed();
    return given.isEmpty() || readCount(given, kMaxByteValue, &offset);
}

// A whole unsigned decimal, as a media sequence number is written.
bool isDecimal(const QByteArray &text)
{
    const QByteArray digits = text.trimmed();
    return !digits.isEmpty() && std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// "0x" and at most 32 hex digits, as a 128-bit number: a shorter one is
// padded in front. Anything else would decrypt into noise.
bool readIv(const QByteArray &text, QByteArray &iv)
{
    if (!text.startsWith("0x") && !text.startsWith("0X"))
        return false;
    const QByteArray digits = text.mid(2);
    if (digits.isEmpty() || digits.size() > 2 * kIvBytes
        || !std::all_of(digits.begin(), digits.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); }))
        return false;
    iv = QByteArray::fromHex(digits.size() % 2 ? '0' + digits : digits).rightJustified(kIvBytes, '\0');
    return true;
}

// Reads a playlist line by line; each tag has its own step. Any step may
// refuse the whole playlist: a half-understood playlist would put the wrong
// bytes into the user's file.
class PlaylistReader
{
public:
    explicit PlaylistReader(const QByteArray &baseUrl) : m_base(QUrl::fromEncoded(baseUrl, QUrl::TolerantMode)) {}

    bool read(const QByteArray &line)
    {
        if (line.startsWith("#EXT-X-STREAM-INF:"))
            streamInf(attributes(line.mid(18)));
        else if (line.startsWith("#EXT-X-MEDIA:"))
            rendition(attributes(line.mid(13)));
        else if (line.startsWith("#EXTINF:"))
            segmentInfo(line.mid(8));
        else if (line.startsWith("#EXT-X-BYTERANGE:"))
            return readByteRange(line.mid(17), m_pending.length, m_pending.offset) || refuse("bad EXT-X-BYTERANGE");
        else if (line.startsWith("#EXT-X-TARGETDURATION:"))
            m_playlist.targetDuration = secondsOf(line.mid(22));
        else if (line.startsWith("#EXT-X-MEDIA-SEQUENCE:"))
            return mediaSequence(line.mid(22));
        else if (line.startsWith("#EXT-X-ENDLIST"))
            m_playlist.endList = true;
        else if (line.startsWith("#EXT-X-PLAYLIST-TYPE:"))
            m_playlist.endList = m_playlist.endList || line.mid(21).trimmed() == "VOD";
        else if (line.startsWith("#EXT-X-KEY:"))
            return key(attributes(line.mid(11)));
        else if (line.startsWith("#EXT-X-MAP:"))
            return map(attributes(line.mid(11)));
        else if (!line.startsWith('#'))
            return uri(line);
        return true;
    }

    HlsPlaylist finish()
    {
        if (!m_playlist.error.isEmpty())
            return m_playlist;
        if (m_playlist.master ? m_playlist.variants.isEmpty() && m_playlist.renditions.isEmpty()
                              : m_playlist.segments.isEmpty()) {
            refuse("playlist without segments or variants");
            return m_playlist;
        }
        // A segment without a readable #EXTINF lasts the target duration,
        // wherever that tag stands.
        for (HlsSegment &segment : m_playlist.segments) {
            if (segment.duration == kUnstatedDuration)
                segment.duration = m_playlist.targetDuration;
        }
        m_playlist.valid = true;
        return m_playlist;
    }

    bool refuse(const char *why)
    {
        m_playlist.error = QString::fromLatin1(why);
        return false;
    }

private:
    QByteArray resolve(const QByteArray &reference) const
    {
        const QUrl ref = QUrl::fromEncoded(reference.trimmed(), QUrl::TolerantMode);
        return ref.isRelative() ? m_base.resolved(ref).toEncoded() : ref.toEncoded();
    }

    void streamInf(const Attributes &attrs)
    {
        m_variant = HlsVariant();
        m_variant.bandwidth = countOr(attribute(attrs, "BANDWIDTH"), kMaxBandwidth, 0);
        const QByteArray resolution = attribute(attrs, "RESOLUTION").toLower();
        const int x = resolution.indexOf('x');
        if (x > 0) {
            m_variant.width = int(countOr(resolution.left(x), kMaxPixels, 0));
            m_variant.height = int(countOr(resolution.mid(x + 1), kMaxPixels, 0));
        }
        m_variant.codecs = QString::fromUtf8(attribute(attrs, "CODECS"));
        m_variant.audioGroup = QString::fromUtf8(attribute(attrs, "AUDIO"));
        m_variant.subtitleGroup = QString::fromUtf8(attribute(attrs, "SUBTITLES"));
        m_expectVariantUri = true;
        m_playlist.master = true;
    }

    void rendition(const Attributes &attrs)
    {
        HlsRendition rendition;
        rendition.type = QString::fromUtf8(attribute(attrs, "TYPE"));
        rendition.groupId = QString::fromUtf8(attribute(attrs, "GROUP-ID"));
        rendition.language = QString::fromUtf8(attribute(attrs, "LANGUAGE"));
        rendition.name = QString::fromUtf8(attribute(attrs, "NAME"));
        const QByteArray uri = attribute(attrs, "URI");
        rendition.uri = uri.isEmpty() ? QByteArray() : resolve(uri);
        rendition.isDefault = attribute(attrs, "DEFAULT").toUpper() == "YES";
        m_playlist.renditions.append(rendition);
        m_playlist.master = true;
    }

    void segmentInfo(const QByteArray &value)
    {
        const int comma = value.indexOf(',');
        // A duration that does not read counts as none stated.
        m_pending.duration = secondsOf(comma < 0 ? value : value.left(comma), kUnstatedDuration);
        m_havePendingInfo = true;
    }

    // Players number from 0 when the tag says no number (empty, signed,
    // text); a number past any real stream is hostile.
    bool mediaSequence(const QByteArray &value)
    {
        if (!isDecimal(value))
            return true;
        if (!readCount(value, kMaxSequence, &m_sequence))
            return refuse("EXT-X-MEDIA-SEQUENCE out of range");
        m_playlist.mediaSequence = m_sequence;
        return true;
    }

    bool key(const Attributes &attrs)
    {
        HlsKey key;
        key.method = attribute(attrs, "METHOD").toUpper();
        if (key.method == "NONE" || key.method.isEmpty()) {
            m_currentKey = -1;
            return true;
        }
        const QByteArray uri = attribute(attrs, "URI");
        if (uri.isEmpty())
            return refuse("EXT-X-KEY without URI");
        key.uri = resolve(uri);
        const QByteArray iv = attribute(attrs, "IV");
        if (!iv.isEmpty() && !readIv(iv, key.iv))
            return refuse("bad IV of EXT-X-KEY");
        m_playlist.keys.append(key);
        m_currentKey = m_playlist.keys.size() - 1;
        return true;
    }

    bool map(const Attributes &attrs)
    {
        // Without a URI the playlist itself would be taken for the init section.
        const QByteArray uri = attribute(attrs, "URI");
        if (uri.isEmpty())
            return refuse("EXT-X-MAP without URI");
        HlsMap map;
        map.uri = resolve(uri);
        const QByteArray range = attribute(attrs, "BYTERANGE");
        if (!range.isEmpty()) {
            if (!readByteRange(range, map.length, map.offset))
                return refuse("bad BYTERANGE of EXT-X-MAP");
            if (map.offset == kContinueRange)
                map.offset = 0;
        }
        m_playlist.maps.append(map);
        m_currentMap = m_playlist.maps.size() - 1;
        return true;
    }

    bool uri(const QByteArray &line)
    {
        if (m_expectVariantUri) {
            m_variant.uri = resolve(line);
            m_playlist.variants.append(m_variant);
            m_expectVariantUri = false;
            return true;
        }
        if (!m_havePendingInfo && m_playlist.master)
            return true;
        m_pending.uri = resolve(line);
        m_pending.sequence = m_sequence++;
        m_pending.key = m_currentKey;
        m_pending.map = m_currentMap;
        if (!m_havePendingInfo)
            m_pending.duration = kUnstatedDuration;
        if (m_pending.length >= 0) {
            // A range without offset continues the previous range of its own
            // resource, also when another resource's segments stand between;
            // the first range of a resource begins at its first byte.
            if (m_pending.offset == kContinueRange)
                m_pending.offset = m_rangeEnds.value(m_pending.uri, 0);
            if (m_pending.offset > kMaxByteValue)
                return refuse("byte range beyond the largest offset");
            m_rangeEnds.insert(m_pending.uri, m_pending.offset + m_pending.length);
        }
        m_playlist.segments.append(m_pending);
        m_pending = HlsSegment();
        m_havePendingInfo = false;
        return true;
    }

    QUrl m_base;
    HlsPlaylist m_playlist;
    HlsSegment m_pending;
    bool m_havePendingInfo = false;
    HlsVariant m_variant;
    bool m_expectVariantUri = false;
    int m_currentKey = -1;
    int m_currentMap = -1;
    qint64 m_sequence = 0;
    // Per resource, the byte after its last sub-range.
    QHash<QByteArray, qint64> m_rangeEnds;
};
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
    if (start.startsWith(kBom))
        start = start.mid(kBom.size());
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
    PlaylistReader reader(baseUrl);
    if (!looksLikeHlsPlaylist(text)) {
        reader.refuse("no #EXTM3U header");
        return reader.finish();
    }
    // The byte-order mark is no part of the first line.
    int from = text.startsWith(kBom) ? kBom.size() : 0;
    const int n = text.size();
    while (from < n) {
        int end = text.indexOf('\n', from);
        if (end < 0)
            end = n;
        const QByteArray line = text.mid(from, end - from).trimmed();
        from = end + 1;
        if (!line.isEmpty() && !reader.read(line))
            break;
    }
    return reader.finish();
}

} // namespace spindral
