/*
 * Runs single libcurl transfers on the calling thread. perform sets up an easy handle whose
 * callbacks all share one FetchState: onHeader records the Content-Range start, and writeBody
 * fills the reply or streamBody feeds the sink. onProgress polls the cancel check. The first body
 * chunk triggers the range check and, for stopOnMedia, the media sniff. A callback returning 0
 * aborts the transfer, and perform then turns the flags it left into curlCode and the reply
 * fields.
 */
#include "httpclient.h"

#include "enginecore.h"
#include "sitecookies.h"

#include <curl/curl.h>

namespace spindral {

namespace {
constexpr char kUserAgent[] =
    "Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120.0 Safari/537.36";

// Shared by the callbacks through their user pointer; it lives on perform's stack, so it is valid
// only while curl_easy_perform runs.
struct FetchState
{
    const HttpRequest *request = nullptr;
    HttpReply *reply = nullptr;
    CURL *curl = nullptr;
    const Cancelled *cancelled = nullptr;
    const BodySink *sink = nullptr;
    bool checkedType = false;
    bool checkedRange = false;
    // Set by rangeAnswered; perform turns it into CURLE_RANGE_ERROR and empties the body.
    bool rangeMismatch = false;
    qint64 contentRangeStart = -1;
};

// Media type without parameters, in lower case: "Text/HTML; charset=UTF-8" gives "text/html";
// empty when the server sent none.
QByteArray contentTypeOf(CURL *curl)
{
    char *type = nullptr;
    curl_easy_getinfo(curl, CURLINFO_CONTENT_TYPE, &type);
    QByteArray text = type ? QByteArray(type) : QByteArray();
    const int semicolon = text.indexOf(';');
    if (semicolon >= 0)
        text.truncate(semicolon);
    return text.trimmed().toLower();
}

// Looks at the first 512 bytes, trimmed, for the start of an M3U playlist, markup, JSON or WebVTT,
// so untyped text answers are not taken for media.
bool looksLikeText(const QByteArray &head)
{
    const QByteArray start = head.left(512).trimmed();
    return start.startsWith("#EXTM3U") || start.startsWith('<') || start.startsWith('{') || start.startsWith('[')
        || start.startsWith("WEBVTT") || start.startsWith("\xEF\xBB\xBF");
}

size_t onHeader(char *data, size_t size, size_t count, void *user)
{
    auto *state = static_cast<FetchState *>(user);
    const size_t bytes = size * count;
    const QByteArray line = QByteArray(data, int(bytes)).trimmed();
    if (line.startsWith("HTTP/")) {
        // Each redirect hop has its own status line, so a Content-Range from an earlier hop must
        // not be matched against the final answer.
        state->contentRangeStart = -1; // a new response after a redirect
    } else if (line.toLower().startsWith("content-range:")) {
        // "bytes a-b/total"
        const QByteArray value = line.mid(line.indexOf(':') + 1).trimmed();
        bool ok = false;
        // "bytes 100-199/1000" yields 100; a value without the "bytes " prefix or with a
        // non-numeric start leaves -1.
        const qint64 start = value.startsWith("bytes ") ? value.mid(6, value.indexOf('-') - 6).trimmed().toLongLong(&ok) : -1;
        state->contentRangeStart = ok ? start : -1;
    }
    return bytes;
}

// A ranged body is stored only when it starts where it was asked to.
bool rangeAnswered(FetchState *state)
{
    // Runs once, on the first body chunk, when all headers of the final answer are in. Range
    // "100-199" passes only for a 206 whose Content-Range starts at 100. A 200 carrying the whole
    // body sets rangeMismatch, and the caller's 0 then aborts the transfer.
    state->checkedRange = true;
    if (state->request->range.isEmpty())
        return true;
    long status = 0;
    curl_easy_getinfo(state->curl, CURLINFO_RESPONSE_CODE, &status);
    if (status < 200 || status >= 300)
        return true; // error pages are not media
    bool ok = false;
    const QByteArray &range = state->request->range;
    const qint64 wanted = range.left(range.indexOf('-')).toLongLong(&ok);
    state->rangeMismatch = status != 206 || !ok || state->contentRangeStart != wanted;
    return !state->rangeMismatch;
}

size_t streamBody(char *data, size_t size, size_t count, void *user)
{
    auto *state = static_cast<FetchState *>(user);
    const size_t bytes = size * count;
    if (!state->checkedRange && !rangeAnswered(state))
        return 0;
    long status = 0;
    curl_easy_getinfo(state->curl, CURLINFO_RESPONSE_CODE, &status);
    // stoppedEarly makes perform report the resulting write error as success, leaving status to
    // show the failure.
    if (status < 200 || status >= 300) {
        state->reply->stoppedEarly = true; // the status says it all
        return 0;
    }
    // A false from the sink also returns 0, but stoppedEarly stays false, so CURLE_WRITE_ERROR is
    // kept.
    return (*state->sink)(data, qint64(bytes)) ? bytes : 0;
}

size_t writeBody(char *data, size_t size, size_t count, void *user)
{
    auto *state = static_cast<FetchState *>(user);
    const size_t bytes = size * count;
    if (!state->checkedRange && !rangeAnswered(state))
        return 0;
    if (!state->checkedType && state->request->stopOnMedia) {
        state->checkedType = true;
        const QByteArray type = contentTypeOf(state->curl);
        const QByteArray head(data, int(bytes));
        // A declared audio, video or image type counts as media; an empty or generic octet-stream
        // type counts only when the first chunk does not look like text.
        const bool media = isMediaContentType(type)
            || ((type.isEmpty() || type == "application/octet-stream" || type == "binary/octet-stream")
                && !looksLikeText(head));
        if (media) {
            state->reply->stoppedEarly = true;
            return 0;
        }
    }
    // Checked before appending, so body never grows past maxBytes: a chunk that would cross the
    // default 8 MiB is dropped, and body keeps only what came before it.
    if (state->reply->body.size() + qint64(bytes) > state->request->maxBytes) {
        state->reply->stoppedEarly = true;
        state->reply->overLimit = true;
        return 0;
    }
    state->reply->body.append(data, int(bytes));
    return bytes;
}

int onProgress(void *user, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    auto *state = static_cast<FetchState *>(user);
    // A non-zero return makes libcurl abort with CURLE_ABORTED_BY_CALLBACK.
    return (*state->cancelled)() ? 1 : 0;
}
} // namespace

bool isMediaContentType(const QByteArray &contentType)
{
    return contentType.startsWith("audio/") || contentType.startsWith("video/") || contentType.startsWith("image/");
}

void applyCommonOptions(CURL *curl, const ProxySettings &proxy)
{
    curl_easy_setopt(curl, CURLOPT_USERAGENT, kUserAgent);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 10L);
    // Keeps libcurl from using signals, which threads of one process share.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, 30L);
    // A stalled connection counts as failed after one stall period below 1 byte/s.
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    // Rounds the stall period up to whole seconds, so 1500 ms becomes 2 s.
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, long((stallPeriodMs() + 999) / 1000));
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    if (proxy.isSet()) {
        curl_easy_setopt(curl, CURLOPT_PROXY, proxy.proxy.constData());
        if (!proxy.credentials.isEmpty())
            curl_easy_setopt(curl, CURLOPT_PROXYUSERPWD, proxy.credentials.constData());
    } else {
        // No proxy given: do not pick one up from the environment either.
        curl_easy_setopt(curl, CURLOPT_PROXY, "");
    }
}

namespace {
HttpReply perform(const HttpRequest &request, const BodySink *sink, const Cancelled &cancelled)
{
    HttpReply reply;
    CURL *curl = curl_easy_init();
    if (!curl) {
        reply.curlCode = CURLE_FAILED_INIT;
        return reply;
    }
    const ProxySettings proxy = Engine::instance().proxy();
    applyCommonOptions(curl, proxy);
    FetchState state;
    state.request = &request;
    state.reply = &reply;
    state.curl = curl;
    state.cancelled = &cancelled;
    state.sink = sink;

    curl_easy_setopt(curl, CURLOPT_URL, request.url.constData());
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, onHeader);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &state);
    // A streamed body is never stored, so maxBytes and stopOnMedia are not checked.
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, sink ? streamBody : writeBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &state);
    // The progress callback, and with it the cancel check, runs only with progress enabled.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &state);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, request.timeoutSeconds);
    // An empty string offers every encoding libcurl supports and decodes the answer, so body holds
    // decoded bytes.
    curl_easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, "");
    if (!request.cookies.isEmpty()) {
        // Through curl's cookie engine, so each redirect hop gets only what
        // belongs to its host and scheme; a Cookie header would go to all.
        curl_easy_setopt(curl, CURLOPT_COOKIEFILE, "");
        for (const QByteArray &line : siteCookieLines(request.url, request.cookies).split('\n')) {
            if (!line.isEmpty())
                curl_easy_setopt(curl, CURLOPT_COOKIELIST, line.constData());
        }
    }
    if (!request.range.isEmpty())
        curl_easy_setopt(curl, CURLOPT_RANGE, request.range.constData());
    curl_slist *headers = nullptr;
    for (const QByteArray &header : request.headers)
        headers = curl_slist_append(headers, header.constData());
    if (headers)
        curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    if (request.method == "POST") {
        curl_easy_setopt(curl, CURLOPT_POST, 1L);
        // The size is set before COPYPOSTFIELDS so libcurl copies exactly that many bytes, zero
        // bytes included.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(request.body.size()));
        curl_easy_setopt(curl, CURLOPT_COPYPOSTFIELDS, request.body.constData());
    }

    const CURLcode code = curl_easy_perform(curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    reply.status = int(status);
    curl_off_t length = -1;
    curl_easy_getinfo(curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    reply.contentLength = length;
    char *effective = nullptr;
    curl_easy_getinfo(curl, CURLINFO_EFFECTIVE_URL, &effective);
    reply.effectiveUrl = effective ? QByteArray(effective) : request.url;
    reply.contentType = contentTypeOf(curl);
    // Stopping on media is not an error; a body past the limit is, never a
    // shorter success.
    if (reply.overLimit)
        reply.curlCode = CURLE_FILESIZE_EXCEEDED;
    else
        reply.curlCode = (code == CURLE_WRITE_ERROR && reply.stoppedEarly) ? 0 : int(code);
    // Checked last, so a range mismatch overrides every other code, and a wrong range's bytes are
    // never handed back.
    if (state.rangeMismatch) {
        reply.curlCode = CURLE_RANGE_ERROR;
        reply.body.clear();
    }
    // The header list must outlive curl_easy_perform, so it is freed only now.
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
    return reply;
}
} // namespace

HttpReply httpFetch(const HttpRequest &request, const Cancelled &cancelled)
{
    return perform(request, nullptr, cancelled);
}

HttpReply httpStream(const HttpRequest &request, const BodySink &sink, const Cancelled &cancelled)
{
    return perform(request, &sink, cancelled);
}

} // namespace spindral
