#pragma once

#include "enginetuning.h"
#include "jobpool.h"

#include <QByteArray>
#include <QList>

#include <functional>

typedef void CURL;

namespace spindral {

struct ProxySettings;

struct HttpRequest
{
    QByteArray url;
    // "a=1; b=2", never logged. Sent only to the registrable domain of url,
    // on every redirect hop that stays there, and only over https when url
    // is https.
    QByteArray cookies;
    QByteArray method = "GET";
    QByteArray body;
    QList<QByteArray> headers;   // "Name: value"
    // "a-b" for a Range request; an answer that is not a 206 for exactly
    // that start fails with CURLE_RANGE_ERROR.
    QByteArray range;
    qint64 maxBytes = 8 * 1024 * 1024;
    // Stop after the first bytes when the answer is media rather than a page
    // or playlist; the caller only needs the headers then.
    bool stopOnMedia = false;
    long timeoutSeconds = 60;
};

struct HttpReply
{
    int curlCode = 0;
    int status = 0;
    QByteArray body;
    QByteArray contentType;      // lower case, without parameters
    qint64 contentLength = -1;   // of the whole resource when known
    QByteArray effectiveUrl;
    bool stoppedEarly = false;
    // The body passed maxBytes: the reply failed (curlCode says so), and
    // body holds only its start.
    bool overLimit = false;

    bool ok() const { return curlCode == 0 && status >= 200 && status < 300; }
};

// One request into memory, on the calling thread.
HttpReply httpFetch(const HttpRequest &request, const Cancelled &cancelled);

// Takes the body of a successful answer piece by piece; false stops the
// transfer (reported as CURLE_WRITE_ERROR).
using BodySink = std::function<bool(const char *data, qint64 size)>;

// One request on the calling thread with the body handed to sink, for
// bodies too large to hold. Only a 2xx answer reaches the sink; the reply's
// body stays empty. maxBytes and stopOnMedia do not apply.
HttpReply httpStream(const HttpRequest &request, const BodySink &sink, const Cancelled &cancelled);

// Options every engine transfer shares: user agent, proxy, redirects, time-outs.
void applyCommonOptions(CURL *curl, const ProxySettings &proxy);

// True for content types of audio, video and pictures.
bool isMediaContentType(const QByteArray &contentType);

} // namespace spindral
