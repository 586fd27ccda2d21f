/*
 * Splits pasted text into address pieces and sorts them into plain addresses and search or list
 * pages, using the URL tests of siteurls and isUrl.
 */
#include "common/pastedurls.h"

#include "common/siteurls.h"
#include "common/urlutils.h"

#include <algorithm>

namespace {
QStringList addressPieces(QString text, bool wideSeparators)
{
    static const QChar narrow[] = {QLatin1Char('|'), QLatin1Char(','), QLatin1Char('\n')};
    static const QChar wide[] = {QLatin1Char('|'), QLatin1Char(','), QLatin1Char(';'), QChar(0xFF0C),
                                 QChar(0x3002), QChar(0x3001), QLatin1Char('\n')};
    if (wideSeparators) {
        for (const QChar c : wide)
            text.replace(c, QLatin1Char(' '));
    } else {
        for (const QChar c : narrow)
            text.replace(c, QLatin1Char(' '));
    }
    // simplified turns every run of white space, tabs included, into a single blank before the
    // split; pieces that isUrl rejects are then dropped.
    QStringList pieces = text.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    pieces.erase(std::remove_if(pieces.begin(), pieces.end(), [](const QString &p) { return !isUrl(p); }),
                 pieces.end());
    return pieces;
}

QStringList uniqueSorted(QStringList list)
{
    list.removeDuplicates();
    std::sort(list.begin(), list.end());
    return list;
}
} // namespace

QStringList extractUrls(QString text)
{
    return uniqueSorted(addressPieces(text, false));
}

QStringList extractPastedUrls(QString text, QString *firstSearchUrl)
{
    QStringList plain;
    bool searchPassedOut = false;
    for (const QString &piece : addressPieces(text, true)) {
        // Only the first search page is handed out; later ones are dropped, as are all of them
        // when firstSearchUrl is null.
        if (!isSearchListUrl(piece) && !isSearchMixedUrl(piece)) {
            plain.append(piece);
        } else if (firstSearchUrl && !searchPassedOut) {
            *firstSearchUrl = piece;
            searchPassedOut = true;
        }
    }
    return uniqueSorted(plain);
}

QStringList sortPastedUrls(QString text, QStringList &listPages, QStringList &mixedSearches)
{
    listPages.clear();
    QStringList plain;
    for (const QString &piece : addressPieces(text, true)) {
        // The mixed test comes first, so a URL that passes it and a list test goes to
        // mixedSearches. mixedSearches is never cleared here, unlike listPages.
        if (isSearchMixedUrl(piece))
            mixedSearches.append(piece);
        else if (isSearchListUrl(piece) || isTikTokTagUrl(piece) || isYouTubeHistoryUrl(piece)
                 || isTikTokPlaylistUrl(piece) || isTikTokUserPageUrl(piece))
            listPages.append(piece);
        else
            plain.append(piece);
    }
    return uniqueSorted(plain);
}
