#include "htmlmedia.h"

#include "htmltext.h"

#include <QRegularExpression>
#include <QSet>
#include <QUrl>

namespace spindral {

namespace {
constexpr int kMaxImages = 50;

QHash<QString, QString> attributesOf(const QString &tag)
{
    static const QRegularExpression attr(
        QStringLiteral(R"re(([a-zA-Z_:][-a-zA-Z0-9_:.]*)\s*(?:=\s*(?:"([^"]*)"|'([^']*)'|([^\s"'=<>`]+)))?)re"));
    QHash<QString, QString> attributes;
    QRegularExpressionMatchIterator it = attr.globalMatch(tag);
    bool first = true;
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        if (first) { // the tag name
            first = false;
            continue;
        }
        QString value = m.captured(2);
        if (value.isNull())
            value = m.captured(3);
        if (value.isNull())
            value = m.captured(4);
        attributes.insert(m.captured(1).toLower(), decodeHtmlEntities(value).trimmed());
    }
    return attributes;
}

class PageScan
{
public:
    PageScan(const QString &pageUrl) : m_base(QUrl(pageUrl)) { m_media.pageUrl = pageUrl; }

    void setBase(const QString &href)
    {
        const QUrl base = m_base.resolved(QUrl(href));
        if (base.isValid())
            m_base = base;
    }

    QString resolve(const QString &link) const
    {
        if (link.isEmpty() || link.startsWith(QLatin1String("data:")) || link.startsWith(QLatin1String("blob:"))
            || link.startsWith(QLatin1String("javascript:")))
            return {};
        const QUrl url = m_base.resolved(QUrl(link));
        if (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https"))
            return {};
        return url.toString(QUrl::FullyEncoded);
    }

    void addMedia(const QString &link, const QString &mime, LinkKind context)
    {
        const QString url = resolve(link);
        if (url.isEmpty() || m_seen.contains(url))
            return;
        LinkKind kind = linkKindOf(url, mime);
        if (kind == LinkKind::Unknown)
            kind = context;
        MediaEntry entry;
        entry.url = url;
        entry.ext = extensionOf(url);
        switch (kind) {
        case LinkKind::Hls:
            entry.ext = QStringLiteral("m3u8");
            (context == LinkKind::Audio ? m_media.audios : m_media.videos).append(entry);
            break;
        case LinkKind::Dash:
            entry.ext = QStringLiteral("mpd");
            m_media.videos.append(entry);
            break;
        case LinkKind::Video:
            if (entry.ext.isEmpty())
                entry.ext = QStringLiteral("mp4");
            m_media.videos.append(entry);
            break;
        case LinkKind::Audio:
            if (entry.ext.isEmpty())
                entry.ext = QStringLiteral("mp3");
            m_media.audios.append(entry);
            break;
        case LinkKind::Image:
            addImage(url);
            return;
        case LinkKind::Unknown:
            return;
        }
        m_seen.insert(url);
    }

    void addImage(const QString &link)
    {
        const QString url = resolve(link);
        if (url.isEmpty() || m_seen.contains(url) || m_media.images.size() >= kMaxImages)
            return;
        m_seen.insert(url);
        MediaEntry entry;
        entry.url = url;
        entry.ext = extensionOf(url);
        if (entry.ext.isEmpty() || entry.ext == QLatin1String("jpeg"))
            entry.ext = QStringLiteral("jpg");
        m_media.images.append(entry);
    }

    void addTrack(const QHash<QString, QString> &attributes)
    {
        const QString kind = attributes.value(QStringLiteral("kind"), QStringLiteral("subtitles")).toLower();
        if (kind != QLatin1String("subtitles") && kind != QLatin1String("captions"))
            return;
        const QString url = resolve(attributes.value(QStringLiteral("src")));
        if (url.isEmpty())
            return;
        SubtitleEntry subtitle;
        subtitle.url = url;
        subtitle.abbr = attributes.value(QStringLiteral("srclang"));
        subtitle.showname = attributes.value(QStringLiteral("label"), subtitle.abbr);
        if (subtitle.abbr.isEmpty())
            subtitle.abbr = subtitle.showname;
        m_media.subtitles.append(subtitle);
    }

    ParsedMedia m_media;
    QString m_ogTitle;
    QString m_ogImage;
    QString m_poster;
    QString m_pageTitle;

private:
    QUrl m_base;
    QSet<QString> m_seen;
};
} // namespace

ParsedMedia scanHtmlPage(const QByteArray &html, const QString &pageUrl)
{
    const QString text = QString::fromUtf8(html);
    PageScan scan(pageUrl);

    static const QRegularExpression comments(QStringLiteral("<!--.*?-->"), QRegularExpression::DotMatchesEverythingOption);
    QString body = text;
    body.remove(comments);

    static const QRegularExpression titleTag(QStringLiteral("<title[^>]*>(.*?)</title>"),
                                             QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch title = titleTag.match(body);
    if (title.hasMatch())
        scan.m_pageTitle = decodeHtmlEntities(title.captured(1)).simplified();

    static const QRegularExpression tags(
        QStringLiteral(R"(<(/?)(video|audio|source|track|img|meta|base)\b([^>]*)>)"), QRegularExpression::CaseInsensitiveOption);
    // The element a <source> or <track> belongs to.
    LinkKind open = LinkKind::Unknown;
    QRegularExpressionMatchIterator it = tags.globalMatch(body);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        const bool closing = !m.captured(1).isEmpty();
        const QString name = m.captured(2).toLower();
        const QHash<QString, QString> attributes = attributesOf(name + QLatin1Char(' ') + m.captured(3));
        if (name == QLatin1String("video") || name == QLatin1String("audio")) {
            if (closing) {
                open = LinkKind::Unknown;
                continue;
            }
            open = name == QLatin1String("video") ? LinkKind::Video : LinkKind::Audio;
            scan.addMedia(attributes.value(QStringLiteral("src")), QString(), open);
            if (scan.m_poster.isEmpty())
                scan.m_poster = scan.resolve(attributes.value(QStringLiteral("poster")));
        } else if (closing) {
            continue;
        } else if (name == QLatin1String("source")) {
            scan.addMedia(attributes.value(QStringLiteral("src")), attributes.value(QStringLiteral("type")),
                          open == LinkKind::Unknown ? LinkKind::Video : open);
        } else if (name == QLatin1String("track")) {
            scan.addTrack(attributes);
        } else if (name == QLatin1String("img")) {
            scan.addImage(attributes.value(QStringLiteral("src")));
        } else if (name == QLatin1String("base")) {
            scan.setBase(attributes.value(QStringLiteral("href")));
        } else if (name == QLatin1String("meta")) {
            const QString property = attributes.value(QStringLiteral("property"), attributes.value(QStringLiteral("name"))).toLower();
            const QString content = attributes.value(QStringLiteral("content"));
            if (property == QLatin1String("og:video") || property == QLatin1String("og:video:url")
                || property == QLatin1String("og:video:secure_url")) {
                scan.addMedia(content, QString(), LinkKind::Video);
            } else if (property == QLatin1String("og:audio") || property == QLatin1String("og:audio:url")
                       || property == QLatin1String("og:audio:secure_url")) {
                scan.addMedia(content, QString(), LinkKind::Audio);
            } else if (property == QLatin1String("og:image") || property == QLatin1String("og:image:url")
                       || property == QLatin1String("og:image:secure_url")) {
                if (scan.m_ogImage.isEmpty())
                    scan.m_ogImage = scan.resolve(content);
                scan.addImage(content);
            } else if (property == QLatin1String("og:title")) {
                scan.m_ogTitle = content.simplified();
            } else if (property == QLatin1String("og:description")) {
                scan.m_media.description = content;
            }
        }
    }

    ParsedMedia media = scan.m_media;
    media.title = !scan.m_ogTitle.isEmpty() ? scan.m_ogTitle : scan.m_pageTitle;
    media.thumbnail = !scan.m_ogImage.isEmpty() ? scan.m_ogImage : scan.m_poster;
    if (media.title.isEmpty())
        media.title = QUrl(pageUrl).fileName();
    if (!media.title.isEmpty())
        media.meta.insert(QStringLiteral("title"), media.title);
    return media;
}

} // namespace spindral
