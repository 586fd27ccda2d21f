/*
 * Classifies URLs by substring tests on site domains and paths. The two search tests are function
 * pointers installed at run time through setSearchUrlTests and kept in atomics, so they give false
 * until installed. isParsablePageUrl checks a URL's end against a list of endings built once, on
 * first use.
 */
#include "common/siteurls.h"

#include "common/urlutils.h"

#include <QRegularExpression>
#include <QStringList>

#include <atomic>

namespace {
const QLatin1String kTikTokDomain("tiktok.com");
const QLatin1String kYouTubeDomain("youtube.com");
const QLatin1String kYouTubeWwwHost("www.youtube.com");
const QLatin1String kInstagramWwwHost("www.instagram.com");
// The fixed channel whose user pages hold no single media.
const QLatin1String kFixedChannelPage("user/YouTube");

std::atomic<SearchUrlTest> g_isMixed{nullptr};
std::atomic<SearchUrlTest> g_isList{nullptr};

bool hasDomainThen(const QString &url, const QLatin1String &domain, const char *tail)
{
    // A plain substring test: the domain and tail may sit anywhere in the text, not only in the
    // host part.
    return url.contains(domain + QLatin1String(tail));
}

const QStringList &unparsableEndings()
{
    static const QStringList endings = [] {
        QStringList e{".com", ".net", ".cc", ".org", ".gov", ".edu", ".biz", ".xyz", ".top", ".tv", ".fm", ".at",
                      ".io", ".ai", ".to", ".tube", ".cn", ".ru", ".de", ".it", ".fr", ".us", ".uk", ".jp",
                      "/cn", "/en", "/jp", "/hk", "/sg", "/au", "/fr", "/de", "/ru", "/it", "/br", "/pt", "/pl", "/ko",
                      "/explore", "/foryou", "/gaming", "/start", "/upload", "/account", "/about", "/friends",
                      "/messages", "/feedback", "/following", "index.html"};
        // The fixed channel page adds five endings: itself and four sub-pages.
        const QString channel = kFixedChannelPage;
        for (const char *sub : {"", "/videos", "/playlists", "/community", "/channels"})
            e << channel + QLatin1String(sub);
        e << kTikTokDomain + QLatin1String("/foryou");
        return e;
    }();
    return endings;
}
} // namespace

void setSearchUrlTests(SearchUrlTest isMixed, SearchUrlTest isList)
{
    g_isMixed.store(isMixed);
    g_isList.store(isList);
}

bool isSearchMixedUrl(QString url)
{
    const SearchUrlTest test = g_isMixed.load();
    // A test that was never installed, or was installed as null, makes every URL a non-match.
    return test && test(url);
}

bool isSearchListUrl(QString url)
{
    const SearchUrlTest test = g_isList.load();
    return test && test(url);
}

bool isTikTokPlaylistUrl(QString url)
{
    return isUrl(url) && hasDomainThen(url, kTikTokDomain, "/") && url.contains(QLatin1String("/playlist"));
}

bool isTikTokUserPageUrl(QString url)
{
    return isUrl(url) && hasDomainThen(url, kTikTokDomain, "/@") && !url.contains(QLatin1String("/video/"));
}

bool isTikTokVideoUrl(QString url)
{
    return isUrl(url) && hasDomainThen(url, kTikTokDomain, "/@") && url.contains(QLatin1String("/video/"));
}

bool isTikTokTagUrl(QString url)
{
    return hasDomainThen(url, kTikTokDomain, "/tag/");
}

bool isTikTokSearchUrl(QString url)
{
    return hasDomainThen(url, kTikTokDomain, "/search") && url.contains(QLatin1String("q="));
}

bool isYouTubeHistoryUrl(QString url)
{
    if (!url.contains(kYouTubeDomain))
        return false;
    static const QRegularExpression lastSegment(QStringLiteral("([^/]+$)"));
    // The capture is the text after the last "/", so ".../feed/history" gives true, while a
    // trailing "/" leaves nothing to match and gives false.
    return lastSegment.match(url).captured(1) == QLatin1String("history");
}

bool isInstagramUrl(QString url)
{
    return url.contains(kInstagramWwwHost);
}

bool isYouTubeUrl(QString url)
{
    return url.contains(kYouTubeWwwHost);
}

bool isParsablePageUrl(QString url)
{
    const Qt::CaseSensitivity cs = Qt::CaseInsensitive;
    // YouTube results pages that carry an "&sp=" filter are not parsable.
    if (url.contains(kYouTubeDomain + QLatin1String("/results"), cs) && url.contains(QLatin1String("&sp="), cs))
        return false;
    // An ending matches at the end, or with exactly one character after it
    // (typically the final "/").
    const QString lessLast = url.left(url.size() - 1);
    for (const QString &ending : unparsableEndings()) {
        if (url.endsWith(ending, cs) || (!url.isEmpty() && lessLast.endsWith(ending, cs)))
            return false;
    }
    return true;
}
