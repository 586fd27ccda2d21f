/*
 * Classifies a media link by its MIME type or, failing that, by the extension of its URL path, and
 * derives a fallback title from the link's file name.
 */
#include "parsedmedia.h"

#include <QUrl>

namespace spindral {

QString extensionOf(const QString &url)
{
    const QString path = QUrl(url).path();
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    if (dot <= slash + 1)
        return {};
    const QString ext = path.mid(dot + 1).toLower();
    return ext.size() <= 5 ? ext : QString();
}

// Cuts at the last dot, so "clip.final.mp4" gives "clip.final". A name whose only dot is its first
// character is kept whole.
QString titleFromUrl(const QString &url)
{
    const QString name = QUrl::fromPercentEncoding(QUrl(url).fileName().toUtf8());
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    return dot > 0 ? name.left(dot) : name;
}

// The MIME type wins over the extension. The HLS and DASH tests come before the audio/ and video/
// prefixes, so "audio/x-mpegurl" is Hls. A type like "application/octet-stream" matches nothing,
// so the extension decides.
LinkKind linkKindOf(const QString &url, const QString &mimeType)
{
    const QString mime = mimeType.toLower();
    if (mime.contains(QLatin1String("mpegurl")))
        return LinkKind::Hls;
    if (mime.contains(QLatin1String("dash+xml")))
        return LinkKind::Dash;
    if (mime.startsWith(QLatin1String("video/")))
        return LinkKind::Video;
    if (mime.startsWith(QLatin1String("audio/")))
        return LinkKind::Audio;
    if (mime.startsWith(QLatin1String("image/")))
        return LinkKind::Image;
    static const QStringList video{QStringLiteral("mp4"), QStringLiteral("webm"), QStringLiteral("mkv"),
                                   QStringLiteral("mov"), QStringLiteral("m4v"), QStringLiteral("avi"),
                                   QStringLiteral("flv"), QStringLiteral("ts"),  QStringLiteral("3gp"),
                                   QStringLiteral("ogv"), QStringLiteral("wmv")};
    static const QStringList audio{QStringLiteral("mp3"), QStringLiteral("m4a"), QStringLiteral("aac"),
                                   QStringLiteral("ogg"), QStringLiteral("oga"), QStringLiteral("opus"),
                                   QStringLiteral("wav"), QStringLiteral("flac"), QStringLiteral("weba"),
                                   QStringLiteral("wma")};
    static const QStringList image{QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("png"),
                                   QStringLiteral("gif"), QStringLiteral("webp"), QStringLiteral("bmp"),
                                   QStringLiteral("avif")};
    const QString ext = extensionOf(url);
    if (ext == QLatin1String("m3u8"))
        return LinkKind::Hls;
    if (ext == QLatin1String("mpd"))
        return LinkKind::Dash;
    if (video.contains(ext))
        return LinkKind::Video;
    if (audio.contains(ext))
        return LinkKind::Audio;
    if (image.contains(ext))
        return LinkKind::Image;
    return LinkKind::Unknown;
}

} // namespace spindral
