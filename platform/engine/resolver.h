#pragma once

#include "jobpool.h"
#include "parsedmedia.h"

#include <QByteArray>
#include <QString>

namespace spindral {

struct DownloadChoice;

// What a page link resolved to.
struct Resolution
{
    enum Kind { Media, LoginNeeded, RateLimited, Failed };
    Kind kind = Failed;
    int status = 0;          // Failed: HTTP status, transfer error or 3008
    ParsedMedia media;
    QString redirectUrl;     // LoginNeeded: where to sign in
    QString sourceUrl;       // LoginNeeded: the page that asked for it
};

// A reply for one of the result callbacks.
struct Reply
{
    int httpCode = 200;
    QByteArray text;
};

// Fetches the link once with the site's cookies and decides: a direct media
// file or an HLS playlist is handled here; a page goes to yt-dlp when it is
// installed, then to the engine's own page scan. 401/403 from the site asks
// for a login unless yt-dlp still gets the media.
Resolution resolvePage(const QString &url, const QByteArray &cookies, const Cancelled &cancelled);

// Replies of the parse, page-request and search callbacks.
Reply parseReply(const Resolution &resolution);
Reply downloadReply(const Resolution &resolution, const DownloadChoice &choice);
Reply searchReply(const QString &url, const QByteArray &cookies, const Cancelled &cancelled);

} // namespace spindral
