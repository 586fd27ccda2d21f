#pragma once

#include "jobpool.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>

namespace spindral {

// What a yt-dlp run gave.
struct YtDlpResult
{
    enum Kind { Ok, NotInstalled, LoginNeeded, RateLimited, Failed };
    Kind kind = Failed;
    QJsonObject info;    // the -J document
    QString message;     // yt-dlp's error line, for the debug log
};

// Runs "yt-dlp -J" on url (an argument list, never a shell). Cookies go in
// a private temporary cookie file, the proxy through the environment, so
// neither shows in the process list. flatFrom/To > 0 lists a playlist's
// entries instead of resolving one page.
YtDlpResult runYtDlp(const QString &url, const QByteArray &cookies, int flatFrom, int flatTo, const Cancelled &cancelled);

} // namespace spindral
