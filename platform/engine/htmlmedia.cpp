/*
 * Finds the media a web page offers: video and audio links, images, subtitle tracks, and a title,
 * description and thumbnail. scanHtmlPage reads the tags once through TagReader and keeps only a
 * few tag names. It hands their parsed attributes to a PageScan, which resolves each link against
 * the page or a base tag and sorts it into the ParsedMedia lists. A shared set of seen URLs keeps
 * a link in only the first list that takes it. A base tag affects only the links read after it.
 */
#include "htmlmedia.h"

#include "htmltext.h"

#include <QRegularExpression>
#include <QSet>
#include <QStringView>
#include <QUrl>

namespace spindral {

namespace {
// Checked before an image is marked seen, so images past this count are dropped without a trace.
constexpr int kMaxImages = 50;

// Attributes of a tag, from the text after its name.
QHash<QString, QString> attributesOf(const QString &text)
{
    // Group 1 is the name; the value is double-quoted (2), single-quoted (3) or bare (4). Built
    // once, since it is static.
    static const QRegularExpression attr(
        QStringLiteral(R"re(([a-zA-Z_:][-a-zA-Z0-9_:.]*)\s*(?:=\s*(?:"([^"]*)"|'([^']*)'|([^\s"'=<>`]+)))?)re"));
    QHash<QString, QString> attributes;
    QRegularExpressionMatchIterator it = attr.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        // A group that took no part captures a null string, so the first non-null of the three is
        // the value. A bare attribute such as controls gets no value. QHash::insert replaces, so a
        // repeated name keeps its last value.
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
    // The page URL is the base until a base tag replaces it.
    PageScan(const QString &pageUrl) : m_base(QUrl(pageUrl)) { m_media.pageUrl = pageUrl; }

    void setBase(const QString &href)
    {
        // A relative href is resolved against the current base; a result that is not valid leaves
        // the base as it was.
        const QUrl base = m_base.resolved(QUrl(href));
        if (base.isValid())
            m_base = base;
    }

    // Gives an empty string for inline or script links and for anything that does not resolve to
    // http or https, so callers test for empty to drop a link.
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
        // The URL or its mime type decides the kind; the element context is used only when they
        // say nothing. HLS lands among audios only in an audio context.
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
        // Images are marked seen by addImage, under its own cap.
        case LinkKind::Image:
            addImage(url);
            return;
        case LinkKind::Unknown:
            return;
        }
        // Marked only once a list took it, so a URL of unknown kind stays free to be taken later.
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
        // An image URL with no extension, or with jpeg, is stored as jpg.
        if (entry.ext.isEmpty() || entry.ext == QLatin1String("jpeg"))
            entry.ext = QStringLiteral("jpg");
        m_media.images.append(entry);
    }

    void addTrack(const QHash<QString, QString> &attributes)
    {
        // A track without a kind counts as subtitles; other kinds, such as chapters, are skipped.
        const QString kind = attributes.value(QStringLiteral("kind"), QStringLiteral("subtitles")).toLower();
        if (kind != QLatin1String("subtitles") && kind != QLatin1String("captions"))
            return;
        const QString url = resolve(attributes.value(QStringLiteral("src")));
        if (url.isEmpty())
            return;
        SubtitleEntry subtitle;
        subtitle.url = url;
        subtitle.abbr = attributes.value(QStringLiteral("srclang"));
        // The label defaults to srclang, and a missing srclang falls back to the label, so either
        // one fills both fields.
        subtitle.showname = attributes.value(QStringLiteral("label"), subtitle.abbr);
        if (subtitle.abbr.isEmpty())
            subtitle.abbr = subtitle.showname;
        m_media.subtitles.append(subtitle);
    }

    // Left public for readMeta and scanHtmlPage, which fill and read them directly.
    ParsedMedia m_media;
    QString m_ogTitle;
    QString m_ogImage;
    QString m_poster;
    QString m_pageTitle;

private:
    QUrl m_base;
    QSet<QString> m_seen;
};

struct Tag
{
    bool closing = false;
    QString name;       // lower case
    // Includes any leading whitespace and a self-closing slash.
    QString attributes; // the text after the name
};

// Reads the tags of a page in one pass, skipping comments. A tag or
// comment that never closes ends the page: nothing after it is read, so no
// text is scanned twice.
class TagReader
{
public:
    explicit TagReader(const QString &text) : m_text(text) {}

    bool next(Tag &tag)
    {
        for (;;) {
            const int open = m_text.indexOf(QLatin1Char('<'), m_pos);
            if (open < 0)
                return finish();
            // Comments are skipped whole, so tags inside them are never read.
            if (QStringView(m_text).mid(open, 4) == QLatin1String("<!--")) {
                const int end = m_text.indexOf(QLatin1String("-->"), open + 4);
                if (end < 0)
                    return finish();
                m_pos = end + 3;
                continue;
            }
            int i = open + 1;
            tag.closing = i < m_text.size() && m_text.at(i) == QLatin1Char('/');
            if (tag.closing)
                ++i;
            const int nameStart = i;
            // The name is ASCII letters and digits only.
            while (i < m_text.size() && m_text.at(i).isLetterOrNumber() && m_text.at(i).unicode() < 128)
                ++i;
            const int close = m_text.indexOf(QLatin1Char('>'), i);
            if (close < 0)
                return finish();
            m_pos = close + 1;
            // Something like <!doctype html> or "< 3" has no name: reading goes on after its '>'.
            if (i == nameStart)
                continue;
            tag.name = m_text.mid(nameStart, i - nameStart).toLower();
            tag.attributes = m_text.mid(i, close - i);
            return true;
        }
    }

    // The text up to the closing tag of name, which is then skipped.
    QString textUntilClosing(const QString &name)
    {
        // Searched case-insensitively from just after the opening tag. The position stops at the
        // closing tag, which next() then returns as a closing tag. With no closing tag, the result
        // is empty and the position stays put.
        const int end = m_text.indexOf(QLatin1String("</") + name, m_pos, Qt::CaseInsensitive);
        if (end < 0)
            return {};
        const QString text = m_text.mid(m_pos, end - m_pos);
        m_pos = end;
        return text;
    }

private:
    bool finish()
    {
        // Moving to the end makes every later call return false as well.
        m_pos = m_text.size();
        return false;
    }

    // Held by reference: the text must outlive the reader, as the local in scanHtmlPage does.
    const QString &m_text;
    int m_pos = 0;
};

bool isOneOf(const QString &name, std::initializer_list<const char *> names)
{
    for (const char *candidate : names) {
        if (name == QLatin1String(candidate))
            return true;
    }
    return false;
}

void readMeta(const QHash<QString, QString> &attributes, PageScan &scan)
{
    // Open Graph uses property, but the name attribute is taken when property is absent.
    const QString property = attributes.value(QStringLiteral("property"), attributes.value(QStringLiteral("name"))).toLower();
    const QString content = attributes.value(QStringLiteral("content"));
    if (isOneOf(property, {"og:video", "og:video:url", "og:video:secure_url"})) {
        scan.addMedia(content, QString(), LinkKind::Video);
    } else if (isOneOf(property, {"og:audio", "og:audio:url", "og:audio:secure_url"})) {
        scan.addMedia(content, QString(), LinkKind::Audio);
    } else if (isOneOf(property, {"og:image", "og:image:url", "og:image:secure_url"})) {
        // The first og:image becomes the thumbnail candidate, and each one is also listed as an
        // image.
        if (scan.m_ogImage.isEmpty())
            scan.m_ogImage = scan.resolve(content);
        scan.addImage(content);
    } else if (property == QLatin1String("og:title")) {
        scan.m_ogTitle = content.simplified();
    } else if (property == QLatin1String("og:description")) {
        scan.m_media.description = content;
    }
}
} // namespace

ParsedMedia scanHtmlPage(const QByteArray &html, const QString &pageUrl)
{
    const QString text = QString::fromUtf8(html);
    PageScan scan(pageUrl);
    TagReader reader(text);
    // The element a <source> or <track> belongs to.
    LinkKind open = LinkKind::Unknown;
    Tag tag;
    while (reader.next(tag)) {
        // All other tags, opening or closing, are passed over without parsing their attributes.
        if (!isOneOf(tag.name, {"video", "audio", "source", "track", "img", "meta", "base", "title"}))
            continue;
        if (tag.name == QLatin1String("title")) {
            // Only the first title counts; its closing tag then comes back and is ignored by the
            // closing check.
            if (!tag.closing && scan.m_pageTitle.isEmpty())
                scan.m_pageTitle = decodeHtmlEntities(reader.textUntilClosing(tag.name)).simplified();
            continue;
        }
        const QHash<QString, QString> attributes = attributesOf(tag.attributes);
        if (tag.name == QLatin1String("video") || tag.name == QLatin1String("audio")) {
            // Closing the element resets the context, so a later stray source counts as video.
            if (tag.closing) {
                open = LinkKind::Unknown;
                continue;
            }
            open = tag.name == QLatin1String("video") ? LinkKind::Video : LinkKind::Audio;
            scan.addMedia(attributes.value(QStringLiteral("src")), QString(), open);
            if (scan.m_poster.isEmpty())
                scan.m_poster = scan.resolve(attributes.value(QStringLiteral("poster")));
        } else if (tag.closing) {
            continue;
        } else if (tag.name == QLatin1String("source")) {
            // A source outside any video or audio element is taken as video unless its URL or type
            // says otherwise.
            scan.addMedia(attributes.value(QStringLiteral("src")), attributes.value(QStringLiteral("type")),
                          open == LinkKind::Unknown ? LinkKind::Video : open);
        } else if (tag.name == QLatin1String("track")) {
            scan.addTrack(attributes);
        } else if (tag.name == QLatin1String("img")) {
            scan.addImage(attributes.value(QStringLiteral("src")));
        } else if (tag.name == QLatin1String("base")) {
            scan.setBase(attributes.value(QStringLiteral("href")));
        } else {
            readMeta(attributes, scan);
        }
    }

    ParsedMedia media = scan.m_media;
    // The title comes from og:title first, then the title tag. The thumbnail comes from og:image
    // first, then the first poster.
    media.title = !scan.m_ogTitle.isEmpty() ? scan.m_ogTitle : scan.m_pageTitle;
    media.thumbnail = !scan.m_ogImage.isEmpty() ? scan.m_ogImage : scan.m_poster;
    if (media.title.isEmpty())
        media.title = QUrl(pageUrl).fileName();
    // The meta entry is added only for a non-empty title.
    if (!media.title.isEmpty())
        media.meta.insert(QStringLiteral("title"), media.title);
    return media;
}

} // namespace spindral
