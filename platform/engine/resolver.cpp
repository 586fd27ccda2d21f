/*
 * Turns one link into a Resolution, and a Resolution into the reply text for the parse,
 * page-request and search callbacks. resolvePage strips the program's own marks and hands the link
 * to resolveOnce. resolveOnce fetches the link once and routes the reply. Transfer errors and
 * refusals may be rescued by yt-dlp, HLS playlists are parsed, and direct media becomes a single
 * entry. Any other page goes to yt-dlp first and then to the engine's HTML scan. Direct media and
 * yt-dlp or scan results get a few probes to fill unknown heights, bit rates, sizes and duration.
 * parseReply and downloadReply map each Resolution kind to an HTTP code and JSON text, and
 * searchReply runs yt-dlp over one page of a list.
 */
#include "resolver.h"

#include "enginelog.h"
#include "hlsmedia.h"
#include "htmlmedia.h"
#include "httpclient.h"
#include "mediatools.h"
#include "resultjson.h"
#include "sites.h"
#include "ytdlp.h"
#include "ytdlpformats.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QUrl>

namespace spindral {

namespace {
// Entries per search page: page n starts at entry (n-1)*20+1, so page 3 starts at entry 41.
constexpr int kSearchPageSize = 20;
// Probe attempts per probeQualities call, shared by videos and audios: with five videos of unknown
// height only four are probed and no audio is.
constexpr int kProbeLimit = 4;
// Time allowed for each probeMedia call, in milliseconds.
constexpr int kProbeTimeoutMs = 20000;
// Prefix of the URL fragment that carries a search page number, as in "#spindral-page=3";
// searchReply reads it and writes the next one.
const QString kPageMarker = QStringLiteral("spindral-page=");

// Maps a content type to a file extension by exact byte comparison, so a type with anything
// appended to it finds no row and yields an empty string.
QString extensionForType(const QByteArray &contentType)
{
    static const QList<QPair<const char *, const char *>> table = {
        {"video/mp4", "mp4"},   {"video/webm", "webm"}, {"video/x-matroska", "mkv"}, {"video/quicktime", "mov"},
        {"video/mp2t", "ts"},   {"audio/mpeg", "mp3"},  {"audio/mp4", "m4a"},       {"audio/x-m4a", "m4a"},
        {"audio/aac", "aac"},   {"audio/ogg", "ogg"},   {"audio/webm", "weba"},     {"audio/flac", "flac"},
        {"audio/wav", "wav"},   {"image/jpeg", "jpg"},  {"image/png", "png"},       {"image/gif", "gif"},
        {"image/webp", "webp"},
    };
    for (const auto &entry : table) {
        if (contentType == entry.first)
            return QLatin1String(entry.second);
    }
    return {};
}

// Fills in heights, bit rates and the duration the page did not state.
void probeQualities(ParsedMedia &media, const Cancelled &cancelled)
{
    // Counts attempts, not successes: a probe that fails still uses up one of the kProbeLimit.
    int probes = 0;
    auto probeEntry = [&](MediaEntry &entry, bool video) {
        // HLS and DASH manifests are not single files to probe, and a cancelled job stops probing
        // at once.
        if (probes >= kProbeLimit || entry.ext == QLatin1String("m3u8") || entry.ext == QLatin1String("mpd")
            || cancelled())
            return;
        ++probes;
        const MediaProbe probe = probeMedia(entry.url, kProbeTimeoutMs, cancelled);
        if (!probe.ok)
            return;
        // Only a video entry takes height and the audio flag; a probe that saw no video stream
        // counts as having audio, so downloadRequest does not add a separate audio track to it.
        if (video) {
            entry.height = probe.height;
            entry.hasAudio = probe.hasAudio || !probe.hasVideo;
        }
        // The bit rate is always taken from the probe, while size and duration only fill values
        // still unknown; the first successful probe sets the duration for the whole media.
        entry.audioKbps = probe.audioKbps;
        if (entry.bytes <= 0 && probe.sizeBytes > 0)
            entry.bytes = probe.sizeBytes;
        if (media.durationSec <= 0)
            media.durationSec = probe.durationSec;
    };
    // Videos are walked first and use up the probe limit before audios; only entries whose height
    // (0) or bit rate (0) is still unknown are probed.
    for (MediaEntry &entry : media.videos) {
        if (entry.height == 0)
            probeEntry(entry, true);
    }
    for (MediaEntry &entry : media.audios) {
        if (entry.audioKbps == 0)
            probeEntry(entry, false);
    }
}

// Builds a one-entry result for a link that is itself a file: the extension comes from the URL,
// else from the content type, and the size from the reply's content length. linkKindOf places it
// in audios or images, and every other kind lands in videos.
ParsedMedia directMedia(const HttpReply &reply, const QString &url)
{
    ParsedMedia media;
    media.pageUrl = url;
    media.title = titleFromUrl(url);
    MediaEntry entry;
    entry.url = url;
    entry.ext = extensionOf(url);
    if (entry.ext.isEmpty())
        entry.ext = extensionForType(reply.contentType);
    entry.bytes = reply.contentLength;
    switch (linkKindOf(url, QString::fromLatin1(reply.contentType))) {
    case LinkKind::Audio:
        media.audios.append(entry);
        break;
    case LinkKind::Image:
        media.images.append(entry);
        break;
    default:
        media.videos.append(entry);
        break;
    }
    // The title guessed from the URL is copied into meta, which downloadRequest passes on with the
    // download request.
    if (!media.title.isEmpty())
        media.meta.insert(QStringLiteral("title"), media.title);
    return media;
}

// Maps a yt-dlp outcome to a Resolution; an Ok run that yields no media becomes Failed. status is
// only read for Failed results, and a LoginNeeded result here has no redirect URL, so callers
// needing one call loginNeeded.
Resolution fromYtDlp(const YtDlpResult &result, const QString &url, const Cancelled &cancelled)
{
    Resolution resolution;
    switch (result.kind) {
    case YtDlpResult::Ok:
        resolution.media = mediaFromYtDlp(result.info, url);
        probeQualities(resolution.media, cancelled);
        resolution.kind = resolution.media.hasMedia() ? Resolution::Media : Resolution::Failed;
        resolution.status = code::parseError;
        break;
    case YtDlpResult::LoginNeeded:
        resolution.kind = Resolution::LoginNeeded;
        break;
    case YtDlpResult::RateLimited:
        resolution.kind = Resolution::RateLimited;
        break;
    // A missing yt-dlp is treated like a failed run, so callers fall through to their other paths.
    case YtDlpResult::NotInstalled:
    case YtDlpResult::Failed:
        resolution.kind = Resolution::Failed;
        resolution.status = code::parseError;
        break;
    }
    return resolution;
}

// Sends the user to the site's login page when sites knows one, else back to the link itself;
// sourceUrl is always the link.
Resolution loginNeeded(const QString &url)
{
    Resolution resolution;
    resolution.kind = Resolution::LoginNeeded;
    const QString login = sites::loginUrlFor(url);
    resolution.redirectUrl = login.isEmpty() ? url : login;
    resolution.sourceUrl = url;
    return resolution;
}

// status is an HTTP status, a transfer error code or code::parseError; parseReply answers the last
// one with HTTP 200.
Resolution failed(int status)
{
    Resolution resolution;
    resolution.kind = Resolution::Failed;
    resolution.status = status;
    return resolution;
}

// Pages larger than this are not scanned; playlists may be larger.
constexpr int kMaxPageBytes = 8 * 1024 * 1024;

// Only http and https links are fetched; any other scheme or an invalid URL fails before any
// network work.
bool isWebUrl(const QUrl &url)
{
    return url.isValid() && (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"));
}

// yt-dlp's result is used only when it found media; its login or rate-limit verdicts are dropped
// in favour of the fallback.
Resolution viaYtDlpOr(const Resolution &fallback, const QString &url, const QByteArray &cookies, const Cancelled &cancelled)
{
    Resolution viaYtDlp = fromYtDlp(runYtDlp(url, cookies, 0, 0, cancelled), url, cancelled);
    return viaYtDlp.kind == Resolution::Media ? viaYtDlp : fallback;
}

// A site that refused or limited us: yt-dlp may still know its way in.
Resolution fromRefusal(const HttpReply &reply, const QString &url, const QByteArray &cookies, const Cancelled &cancelled)
{
    // A 429 is answered as rate-limited without trying yt-dlp.
    if (reply.status == 429) {
        Resolution resolution;
        resolution.kind = Resolution::RateLimited;
        return resolution;
    }
    // Other errors, such as 404 or 500, fail with the site's own status.
    if (reply.status != 401 && reply.status != 403)
        return failed(reply.status);
    // For 401 and 403, yt-dlp tries again with the same cookies: media or a rate limit from it
    // wins, and anything else asks the user to log in.
    Resolution viaYtDlp = fromYtDlp(runYtDlp(url, cookies, 0, 0, cancelled), url, cancelled);
    if (viaYtDlp.kind == Resolution::Media || viaYtDlp.kind == Resolution::RateLimited)
        return viaYtDlp;
    return loginNeeded(url);
}

// A reply cut at kMaxPlaylistBytes would be a partial playlist, so it is refused. The playlist is
// parsed against the URL reached after redirects, and HLS media is not probed.
Resolution fromPlaylist(const HttpReply &reply, const QString &url)
{
    if (reply.overLimit) {
        qCWarning(lcSpindral) << "playlist larger than" << kMaxPlaylistBytes << "bytes refused:" << url;
        return failed(code::parseError);
    }
    const HlsPlaylist playlist = parseHlsPlaylist(reply.body, reply.effectiveUrl);
    if (!playlist.valid) {
        qCWarning(lcSpindral) << "playlist refused:" << playlist.error << url;
        return failed(code::parseError);
    }
    Resolution resolution;
    resolution.kind = Resolution::Media;
    resolution.media = mediaFromHls(playlist, url);
    return resolution;
}

// A DASH manifest is only marked "mpd" and not probed; any other direct file is probed for its
// qualities.
Resolution fromDirectMedia(const HttpReply &reply, const QString &url, LinkKind kind, const Cancelled &cancelled)
{
    Resolution resolution;
    resolution.kind = Resolution::Media;
    resolution.media = directMedia(reply, url);
    if (kind == LinkKind::Dash)
        resolution.media.videos.first().ext = QStringLiteral("mpd");
    else
        probeQualities(resolution.media, cancelled);
    return resolution;
}

// Tries yt-dlp first: its media or rate limit is returned as is, and its login verdict becomes a
// login reply with a redirect. Only then is the engine's own HTML scan tried.
Resolution fromPage(const HttpReply &reply, const QString &url, const QByteArray &cookies, const Cancelled &cancelled)
{
    const YtDlpResult result = runYtDlp(url, cookies, 0, 0, cancelled);
    Resolution viaYtDlp = fromYtDlp(result, url, cancelled);
    if (viaYtDlp.kind == Resolution::Media || viaYtDlp.kind == Resolution::RateLimited)
        return viaYtDlp;
    if (viaYtDlp.kind == Resolution::LoginNeeded)
        return loginNeeded(url);
    if (!result.message.isEmpty())
        qCDebug(lcSpindral) << "yt-dlp:" << result.message;
    // Only a whole page is scanned: the start of one is no answer.
    if (reply.overLimit || reply.body.size() > kMaxPageBytes) {
        qCWarning(lcSpindral) << "page larger than" << kMaxPageBytes << "bytes not scanned:" << url;
        return failed(code::parseError);
    }
    Resolution resolution;
    // The scan resolves links against the final URL after redirects, but pageUrl is reset to the
    // asked link.
    resolution.media = scanHtmlPage(reply.body, QString::fromUtf8(reply.effectiveUrl));
    resolution.media.pageUrl = url;
    // A page with nothing found fails with parseError before any probe is spent.
    if (!resolution.media.hasMedia())
        return failed(code::parseError);
    probeQualities(resolution.media, cancelled);
    resolution.kind = Resolution::Media;
    return resolution;
}

// The order of checks matters: cancellation, then transfer errors, HTTP errors, playlists, direct
// media, and last the page path.
Resolution resolveOnce(const QString &url, const QByteArray &cookies, const Cancelled &cancelled)
{
    const QUrl parsed(url, QUrl::TolerantMode);
    if (!isWebUrl(parsed))
        return failed(code::parseError);

    HttpRequest request;
    request.url = parsed.toEncoded();
    request.cookies = cookies;
    request.stopOnMedia = true;
    request.timeoutSeconds = 60;
    // The link may be a long playlist; a page past its own cap is refused below.
    request.maxBytes = kMaxPlaylistBytes;
    const HttpReply reply = httpFetch(request, cancelled);
    // A cancelled job ends as a parse error without any yt-dlp run.
    if (cancelled())
        return failed(code::parseError);

    // A playlist is recognised by its body or by a content type containing "mpegurl", such as
    // "application/vnd.apple.mpegurl".
    const bool playlist = looksLikeHlsPlaylist(reply.body) || reply.contentType.contains("mpegurl");
    // A transfer error other than hitting the size cap gets a yt-dlp attempt, falling back to
    // failed(curlCode); an over-limit reply continues and meets the playlist or page size checks.
    if (reply.curlCode != 0 && !reply.overLimit)
        return viaYtDlpOr(failed(reply.curlCode), url, cookies, cancelled);
    if (reply.status >= 400)
        return fromRefusal(reply, url, cookies, cancelled);
    if (playlist)
        return fromPlaylist(reply, url);
    // The kind is judged from the URL reached after redirects together with the content type.
    const LinkKind kind = linkKindOf(QString::fromUtf8(reply.effectiveUrl), QString::fromLatin1(reply.contentType));
    // A fetch that stopped early but not at the cap, a media content type or a DASH link is
    // treated as a direct file; everything else is a page.
    if ((reply.stoppedEarly && !reply.overLimit) || isMediaContentType(reply.contentType) || kind == LinkKind::Dash)
        return fromDirectMedia(reply, url, kind, cancelled);
    return fromPage(reply, url, cookies, cancelled);
}
} // namespace

// Results that set no page URL, such as failures, logins and rate limits, get the stripped link;
// parseReply's rate-limited reply sends that URL as its text.
Resolution resolvePage(const QString &link, const QByteArray &cookies, const Cancelled &cancelled)
{
    // The program's own marks are for the program; the site never sees them.
    const QString url = sites::withoutOwnMarks(link);
    Resolution resolution = resolveOnce(url, cookies, cancelled);
    if (resolution.media.pageUrl.isEmpty())
        resolution.media.pageUrl = url;
    return resolution;
}

// Media gives a success envelope with parseData, and a login need gives a code object with the
// redirect and source URLs. A rate limit gives HTTP 429 whose body is the page URL, and a failure
// gives an envelope whose error is the numeric status.
Reply parseReply(const Resolution &resolution)
{
    Reply reply;
    switch (resolution.kind) {
    case Resolution::Media:
        reply.text = envelope(code::success, parseData(resolution.media));
        break;
    case Resolution::LoginNeeded: {
        QJsonObject root;
        root.insert(key::code, loginCode(resolution.redirectUrl, resolution.sourceUrl));
        root.insert(key::data, QJsonObject());
        reply.text = toJsonText(root);
        break;
    }
    case Resolution::RateLimited:
        reply.httpCode = 429;
        reply.text = resolution.media.pageUrl.toUtf8();
        break;
    case Resolution::Failed:
        // An engine verdict on a page that answered is a normal reply;
        // site and transfer errors carry their own code.
        reply.httpCode = resolution.status == code::parseError ? 200 : resolution.status;
        reply.text = envelope(QString::number(resolution.status));
        break;
    }
    return reply;
}

// Unlike parseReply, a failure here uses its status as the HTTP code even for parseError. Media
// with nothing of the asked kind also answers with parseError as both code and body.
Reply downloadReply(const Resolution &resolution, const DownloadChoice &choice)
{
    Reply reply;
    switch (resolution.kind) {
    case Resolution::Media: {
        bool ok = false;
        const QJsonObject request = downloadRequest(resolution.media, choice, &ok);
        if (ok) {
            reply.text = toJsonText(request);
        } else {
            reply.httpCode = code::parseError;
            reply.text = QByteArray::number(code::parseError);
        }
        break;
    }
    case Resolution::LoginNeeded:
        reply.text = toJsonText(loginDownloadRequest(choice.param, resolution.redirectUrl, resolution.sourceUrl));
        break;
    case Resolution::RateLimited:
        reply.httpCode = 429;
        reply.text = QByteArray::number(429);
        break;
    case Resolution::Failed:
        reply.httpCode = resolution.status;
        reply.text = QByteArray::number(resolution.status);
        break;
    }
    return reply;
}

Reply searchReply(const QString &url, const QByteArray &cookies, const Cancelled &cancelled)
{
    // Later pages carry their number in a fragment the sites never see, and
    // a list asked for as a whole is what yt-dlp lists anyway.
    QUrl listUrl(sites::withoutOwnMarks(url), QUrl::TolerantMode);
    // Page numbers are 1-based; a missing marker means page 1.
    int page = 1;
    if (listUrl.fragment().startsWith(kPageMarker)) {
        // A non-numeric or non-positive number gives page 1, so "#spindral-page=3" gives 3 but
        // "#spindral-page=x" gives 1.
        page = qMax(1, listUrl.fragment().mid(kPageMarker.size()).toInt());
        listUrl.setFragment(QString());
    }
    // The list URL without the page marker is what yt-dlp, the login lookup and the rate-limited
    // reply see.
    const QString plain = listUrl.toString(QUrl::FullyEncoded);
    Reply reply;
    if (!isWebUrl(listUrl)) {
        reply.text = envelope(QString::number(code::parseError));
        return reply;
    }
    // For page 2, from is 21.
    const int from = (page - 1) * kSearchPageSize + 1;
    // One entry more than a page tells whether another page follows.
    const YtDlpResult result = runYtDlp(plain, cookies, from, from + kSearchPageSize, cancelled);
    switch (result.kind) {
    case YtDlpResult::Ok: {
        bool hasMore = false;
        QJsonObject data = searchDataFromYtDlp(result.info, kSearchPageSize, &hasMore);
        // The next-page link keeps the list URL and only changes the marker, so the following call
        // starts at the right entry.
        if (hasMore) {
            QUrl next = listUrl;
            next.setFragment(kPageMarker + QString::number(page + 1));
            data.insert(key::nextPage, next.toString(QUrl::FullyEncoded));
        }
        reply.text = envelope(code::success, data);
        break;
    }
    case YtDlpResult::LoginNeeded: {
        QJsonObject root;
        const QString login = sites::loginUrlFor(plain);
        // Without a known login page, the redirect goes to the list itself.
        root.insert(key::code, loginCode(login.isEmpty() ? plain : login, plain));
        root.insert(key::data, QJsonObject());
        reply.text = toJsonText(root);
        break;
    }
    case YtDlpResult::RateLimited:
        reply.httpCode = 429;
        // The rate-limited body is the list URL as plain text, as parseReply does with a page URL.
        reply.text = plain.toUtf8();
        break;
    case YtDlpResult::NotInstalled:
    case YtDlpResult::Failed:
        // Both a missing yt-dlp and a failed run answer with a parse-error envelope; only a
        // non-empty message is logged.
        if (!result.message.isEmpty())
            qCWarning(lcSpindral) << "search through yt-dlp failed:" << result.message;
        reply.text = envelope(QString::number(code::parseError));
        break;
    }
    return reply;
}

} // namespace spindral
