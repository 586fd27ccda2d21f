/*
 * Runs yt-dlp as a child process to describe one page, or a slice of a playlist, as JSON, and
 * sorts its failures into kinds. runYtDlp builds an argument list, writes any cookies to a
 * temporary file that lives until the call returns, and passes the proxy through the environment.
 * It then waits on runProcess with a three-minute limit and the caller's cancel check, and reads
 * stderr only when no JSON object came back.
 */
#include "ytdlp.h"

#include "enginecore.h"
#include "sitecookies.h"
#include "subprocess.h"

#include <QJsonDocument>
#include <QTemporaryFile>
#include <QUrl>

namespace spindral {

namespace {
// The limit for the whole run, in milliseconds: 180 seconds.
constexpr int kTimeoutMs = 180000;

// Netscape cookie file for the URL's site; the cookie text is "a=1; b=2".
bool writeCookieFile(QTemporaryFile &file, const QString &url, const QByteArray &cookies)
{
    if (!file.open())
        return false;
    // The site's cookie lines go under the Netscape header that yt-dlp's --cookies reader expects.
    const QByteArray text = "# Netscape HTTP Cookie File\n" + siteCookieLines(QUrl(url).toEncoded(), cookies);
    const bool ok = file.write(text) == text.size();
    // Closed so the text is on disk before yt-dlp reads it; the QTemporaryFile object keeps the
    // file until it is destroyed.
    file.close();
    return ok;
}

bool mentionsLogin(const QString &text)
{
    static const char *const markers[] = {"HTTP Error 401", "HTTP Error 403", "Sign in to confirm", "login required",
                                          "requires authentication", "Use --cookies", "account cookies",
                                          "This video is only available for registered users", "logged-in"};
    // Any of these texts, in any letter case, marks a login problem.
    for (const char *marker : markers) {
        if (text.contains(QLatin1String(marker), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

QString lastErrorLine(const QByteArray &err)
{
    const QList<QByteArray> lines = err.trimmed().split('\n');
    // Scans from the end, so the last ERROR line wins; with none, the final line is returned,
    // which is empty for empty output.
    for (int i = lines.size() - 1; i >= 0; --i) {
        if (lines.at(i).startsWith("ERROR"))
            return QString::fromUtf8(lines.at(i));
    }
    return QString::fromUtf8(lines.isEmpty() ? QByteArray() : lines.last());
}

} // namespace

YtDlpResult runYtDlp(const QString &url, const QByteArray &cookies, int flatFrom, int flatTo, const Cancelled &cancelled)
{
    YtDlpResult result;
    const QString program = tools::ytDlp();
    if (program.isEmpty()) {
        result.kind = YtDlpResult::NotInstalled;
        return result;
    }
    QStringList args{QStringLiteral("--ignore-config"), QStringLiteral("--no-cache-dir"), QStringLiteral("--no-warnings"),
                     QStringLiteral("--no-progress"), QStringLiteral("--socket-timeout"), QStringLiteral("20"),
                     QStringLiteral("-J")};
    if (flatFrom > 0) {
        args << QStringLiteral("--flat-playlist") << QStringLiteral("--playlist-start") << QString::number(flatFrom)
             << QStringLiteral("--playlist-end") << QString::number(flatTo);
    } else {
        args << QStringLiteral("--no-playlist");
    }
    QTemporaryFile cookieFile;
    // When the cookie file cannot be written, yt-dlp runs without cookies rather than the call
    // failing.
    if (!cookies.isEmpty() && writeCookieFile(cookieFile, url, cookies))
        args << QStringLiteral("--cookies") << cookieFile.fileName();
    // "--" ends the options, so a URL starting with "-" is still read as a URL.
    args << QStringLiteral("--") << url;

    ProcessOptions options;
    options.timeoutMs = kTimeoutMs;
    const QByteArray proxy = Engine::instance().proxy().urlWithCredentials();
    if (!proxy.isEmpty()) {
        // Both letter cases are set, so tools that read either spelling see the proxy.
        for (const char *name : {"http_proxy", "https_proxy", "HTTP_PROXY", "HTTPS_PROXY"})
            options.environment.append({QByteArray(name), proxy});
    }
    const ProcessResult run = runProcess(program, args, options, cancelled);
    // A run that exits well but prints no JSON object falls through to the error handling below
    // and stays Failed unless stderr matches a known text.
    if (run.ok()) {
        const QJsonDocument document = QJsonDocument::fromJson(run.out);
        if (document.isObject()) {
            result.kind = YtDlpResult::Ok;
            result.info = document.object();
            return result;
        }
    }
    const QString err = QString::fromUtf8(run.err);
    result.message = lastErrorLine(run.err);
    // Rate limiting is checked first, so a 429 that also mentions sign-in counts as RateLimited.
    if (err.contains(QLatin1String("HTTP Error 429")))
        result.kind = YtDlpResult::RateLimited;
    else if (mentionsLogin(err))
        result.kind = YtDlpResult::LoginNeeded;
    return result;
}

} // namespace spindral
