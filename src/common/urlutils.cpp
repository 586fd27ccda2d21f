/*
 * Checks user text against web-address patterns of different strictness and builds a site's
 * favicon address. isUrl and startsWithUrl share one start-anchored pattern that is built once.
 * isWholeUrl needs the whole text to match, and isWebLink parses the text with QUrl instead of a
 * pattern.
 */
#include "common/urlutils.h"

#include <QRegularExpression>
#include <QUrl>

namespace {
const QRegularExpression &addressStart()
{
    // Anchored at the start only, so any tail is accepted.
    static const QRegularExpression re(QStringLiteral("^((http|https|ftp)://|(www)\\.)(\\w+)(\\.?[\\.a-z0-9/:?%&=\\-_+#;]*)"),
                                       QRegularExpression::CaseInsensitiveOption
                                           | QRegularExpression::UseUnicodePropertiesOption);
    return re;
}

bool hasBlankOrLineFeed(const QString &text)
{
    // Only spaces and line feeds are looked for here.
    return text.contains(QLatin1Char(' ')) || text.contains(QLatin1Char('\n'));
}
} // namespace

bool isUrl(QString text)
{
    const QString trimmed = text.trimmed();
    if (hasBlankOrLineFeed(trimmed))
        return false;
    return addressStart().match(trimmed).hasMatch();
}

bool startsWithUrl(QString text)
{
    // Unlike isUrl, nothing is trimmed here, so a leading blank makes the result false.
    return addressStart().match(text).hasMatch();
}

bool isWholeUrl(QString text)
{
    static const QRegularExpression whole(
        QStringLiteral("^((http|https|ftp)://|www\\.)[a-zA-Z0-9\\-]+(\\.[a-zA-Z0-9\\-]+)+([/?].*)?$"),
        QRegularExpression::CaseInsensitiveOption);
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty() || hasBlankOrLineFeed(trimmed))
        return false;
    return whole.match(trimmed).hasMatch();
}

QString faviconUrl(QString url)
{
    if (!isUrl(url))
        return {};
    // Position 8 lies just past "https://".
    const int slash = url.indexOf(QLatin1Char('/'), 8);
    const QString site = slash < 0 ? url : url.left(slash);
    return site + QStringLiteral("/favicon.ico");
}

bool isWebLink(const QString &text)
{
    const QUrl url(text, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    // StrictMode rejects text that a tolerant parse would repair, and a relative link has no host,
    // so both give false.
    return url.isValid() && !url.host().isEmpty()
           && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}
