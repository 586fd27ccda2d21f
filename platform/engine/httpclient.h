#pragma once

#include "jobpool.h"

#include <QByteArray>
#include <QList>

typedef void CURL;

namespace spindral {

struct ProxySettings;

struct HttpRequest
{
    QByteArray url;
    QByteArray cookies;          // sent as the Cookie header, never logged
    QByteArray method = "GET";
    QByteArray body;
    QList<QByteArray> headers;   // "Name: value"
    QByteArray range;            // "a-b" for a Range request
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

// Options every engine transfer shares: user agent, proxy, redirects, time-outs.
void applyCommonOptions(CURL *curl, const ProxySettings &proxy);

// True for content types of audio, video and pictures.
bool isMediaContentType(const QByteArray &contentType);

} // namespace spindral
