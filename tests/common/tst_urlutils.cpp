/*
 * Checks the URL helpers: address shape tests, favicon addresses, per-site page classifiers, which
 * pages count as parsable, the pluggable search-address tests, and splitting pasted text into
 * addresses. The search tests start unset. Slots that need them install mixedRule and listRule
 * through setSearchUrlTests. cleanup resets both to null after every slot, so no slot depends on
 * the rules another one installed.
 */
#include "common/pastedurls.h"
#include "common/siteurls.h"
#include "common/urlutils.h"
#include "support/testmain.h"

namespace {
// Stand-in rules for the engine's two search tests.
bool mixedRule(const QString &url)
{
    return url.contains(QLatin1String("/mixed?q="));
}
// The two rules match different substrings, so an address can satisfy only one of them. This lets
// engineTestsDefaultToFalse show that a mixed search is not taken for a list.
bool listRule(const QString &url)
{
    return url.contains(QLatin1String("/list?q="));
}
} // namespace

class UrlUtilsTest : public QObject
{
    Q_OBJECT
private slots:
    // cleanup runs after each slot. Clearing both tests makes isSearchMixedUrl and isSearchListUrl
    // report false again, which engineTestsDefaultToFalse relies on when it starts.
    void cleanup() { setSearchUrlTests(nullptr, nullptr); }

    void addressTests_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("url");
        QTest::addColumn<bool>("starts");
        QTest::addColumn<bool>("whole");
        QTest::newRow("https") << "https://www.example.com/a?b=c" << true << true << true;
        QTest::newRow("upper case") << "HTTPS://EXAMPLE.COM/X" << true << true << true;
        // A leading blank is accepted by isUrl and isWholeUrl but not by startsWithUrl, which
        // needs the address at the very first character.
        QTest::newRow("leading blank") << " http://example.com" << true << false << true;
        QTest::newRow("www and a letter") << "www.a" << true << true << false;
        QTest::newRow("ftp") << "ftp://files.example.org" << true << true << true;
        QTest::newRow("non-ascii word") << "https://日本.example/x" << true << true << false;
        QTest::newRow("bare scheme") << "https://" << false << false << false;
        QTest::newRow("one slash") << "https:/example.com" << false << false << false;
        // Text after the address, whether another address or plain words, makes isUrl and
        // isWholeUrl false while startsWithUrl still holds.
        QTest::newRow("two addresses") << "https://a.com https://b.com" << false << true << false;
        QTest::newRow("address then words") << "https://a.com and more" << false << true << false;
        QTest::newRow("line feed inside") << "https://a.com\nx" << false << true << false;
        // A line feed inside the text fails isUrl but a tab does not; isWholeUrl rejects both.
        QTest::newRow("tab is not tested") << "https://a.com\tx" << true << true << false;
        QTest::newRow("words") << "hello world" << false << false << false;
        QTest::newRow("empty") << "" << false << false << false;
    }

    void addressTests()
    {
        QFETCH(QString, text);
        QFETCH(bool, url);
        QFETCH(bool, starts);
        QFETCH(bool, whole);
        QCOMPARE(isUrl(text), url);
        QCOMPARE(startsWithUrl(text), starts);
        QCOMPARE(isWholeUrl(text), whole);
    }

    void favicon_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("icon");
        // The icon address is the host root plus /favicon.ico, with path and query dropped. An
        // address without a scheme keeps its www form. Text with neither a scheme nor www gives an
        // empty string.
        QTest::newRow("no path") << "https://example.com" << "https://example.com/favicon.ico";
        QTest::newRow("path") << "https://example.com/a/b?c" << "https://example.com/favicon.ico";
        QTest::newRow("www") << "www.example.com/watch" << "www.example.com/favicon.ico";
        QTest::newRow("not an address") << "example.com" << "";
    }

    void favicon()
    {
        QFETCH(QString, url);
        QFETCH(QString, icon);
        QCOMPARE(faviconUrl(url), icon);
    }

    void siteClassifiers_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("kind");
        // The kind column lists the classifiers expected to be true, separated by commas; every
        // classifier not listed must be false. A playlist address also counts as a user page,
        // while a video page does not.
        QTest::newRow("tiktok playlist") << "https://www.tiktok.com/@u/playlist/abc-123" << "tiktokPlaylist,tiktokUser";
        QTest::newRow("tiktok user") << "https://www.tiktok.com/@someone" << "tiktokUser";
        QTest::newRow("tiktok video") << "https://www.tiktok.com/@someone/video/7123" << "tiktokVideo";
        // A video path without an @user, or a search page without a q parameter, matches no
        // classifier.
        QTest::newRow("tiktok video without user") << "https://www.tiktok.com/video/7123" << "";
        QTest::newRow("tiktok tag") << "https://www.tiktok.com/tag/cats" << "tiktokTag";
        QTest::newRow("tiktok search") << "https://www.tiktok.com/search?q=cats" << "tiktokSearch";
        QTest::newRow("tiktok search without query") << "https://www.tiktok.com/search" << "";
        // History matches only the exact path: a trailing slash or a query leaves it as plain
        // YouTube. The m. host is not recognised as YouTube at all.
        QTest::newRow("youtube history") << "https://www.youtube.com/feed/history" << "youtubeHistory,youtube";
        QTest::newRow("history with slash") << "https://www.youtube.com/feed/history/" << "youtube";
        QTest::newRow("history with query") << "https://www.youtube.com/feed/history?x=1" << "youtube";
        QTest::newRow("history elsewhere") << "https://example.com/history" << "";
        QTest::newRow("mobile youtube") << "https://m.youtube.com/watch?v=1" << "";
        QTest::newRow("instagram") << "https://www.instagram.com/p/abc/" << "instagram";
    }

    void siteClassifiers()
    {
        QFETCH(QString, url);
        QFETCH(QString, kind);
        const QStringList kinds = kind.split(QLatin1Char(','), Qt::SkipEmptyParts);
        QCOMPARE(isTikTokPlaylistUrl(url), kinds.contains("tiktokPlaylist"));
        QCOMPARE(isTikTokUserPageUrl(url), kinds.contains("tiktokUser"));
        QCOMPARE(isTikTokVideoUrl(url), kinds.contains("tiktokVideo"));
        QCOMPARE(isTikTokTagUrl(url), kinds.contains("tiktokTag"));
        QCOMPARE(isTikTokSearchUrl(url), kinds.contains("tiktokSearch"));
        QCOMPARE(isYouTubeHistoryUrl(url), kinds.contains("youtubeHistory"));
        QCOMPARE(isYouTubeUrl(url), kinds.contains("youtube"));
        QCOMPARE(isInstagramUrl(url), kinds.contains("instagram"));
    }

    void parsablePages_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("parsable");
        // Site roots, language roots, bare sections and index pages are not parsable. The TikTok
        // for-you page is parsable only without a trailing slash. A channel's fixed videos page
        // and a search carrying an sp filter are not parsable, while a plain search and a watch
        // page are.
        QTest::newRow("site root") << "https://www.example.com" << false;
        QTest::newRow("site root with slash") << "https://www.example.com/" << false;
        QTest::newRow("upper-case root") << "HTTPS://WWW.EXAMPLE.NET" << false;
        QTest::newRow("language root") << "https://www.example.org/de/" << false;
        QTest::newRow("section") << "https://www.example.com/explore" << false;
        QTest::newRow("index page") << "https://example.com/index.html" << false;
        QTest::newRow("tiktok for you") << "https://www.tiktok.com/foryou?lang=x" << true;
        QTest::newRow("tiktok for you slash") << "https://www.tiktok.com/foryou/" << false;
        QTest::newRow("fixed channel videos") << "https://www.youtube.com/user/YouTube/videos" << false;
        QTest::newRow("filtered search") << "https://www.youtube.com/results?search_query=a&sp=EgIQAQ" << false;
        QTest::newRow("unfiltered search") << "https://www.youtube.com/results?search_query=a" << true;
        QTest::newRow("video page") << "https://www.youtube.com/watch?v=abc" << true;
        // A short path such as "/ab", and even text as short as "x", is expected to count as
        // parsable.
        QTest::newRow("two characters after ending") << "https://example.com/ab" << true;
        QTest::newRow("shorter than endings") << "x" << true;
    }

    void parsablePages()
    {
        QFETCH(QString, url);
        QFETCH(bool, parsable);
        QCOMPARE(isParsablePageUrl(url), parsable);
    }

    void engineTestsDefaultToFalse()
    {
        // With no rules installed, both tests report false even for addresses the rules would
        // match.
        QVERIFY(!isSearchMixedUrl(QStringLiteral("https://example.com/mixed?q=a")));
        QVERIFY(!isSearchListUrl(QStringLiteral("https://example.com/list?q=a")));
        setSearchUrlTests(&mixedRule, &listRule);
        QVERIFY(isSearchMixedUrl(QStringLiteral("https://example.com/mixed?q=a")));
        QVERIFY(isSearchListUrl(QStringLiteral("https://example.com/list?q=a")));
        QVERIFY(!isSearchListUrl(QStringLiteral("https://example.com/mixed?q=a")));
    }

    void extractUrlsSplitsNarrowly()
    {
        // Expected behaviour: pieces are split at CR, LF, '|', ',' and spaces, and pieces that are
        // not addresses, such as "nope", are dropped. The result is deduplicated and sorted.
        QCOMPARE(extractUrls(QStringLiteral("https://b.com\r\nhttps://a.com|www.c.com,https://a.com ; nope")),
                 QStringList({"https://a.com", "https://b.com", "www.c.com"}));
        // ";" is no separator here, so the piece is taken as it stands.
        QCOMPARE(extractUrls(QStringLiteral("https://a.com;https://b.com")), QStringList({"https://a.com;https://b.com"}));
    }

    void pastedSeparators()
    {
        // extractPastedUrls splits on more characters than extractUrls: the fullwidth comma, the
        // ideographic full stop and comma, ';', '|' and tab. The repeated z.com appears once and
        // the trailing word is dropped.
        const QString text = QStringLiteral("https://z.com\uFF0Chttps://y.com\u3002https://x.com\u3001https://w.com;"
                                            "https://v.com|https://z.com\thttps://u.com text");
        QCOMPARE(extractPastedUrls(text), QStringList({"https://u.com", "https://v.com", "https://w.com",
                                                       "https://x.com", "https://y.com", "https://z.com"}));
    }

    void pastedSearchAddresses()
    {
        // With the rules installed, search addresses are left out of the result. The optional
        // out-parameter receives the first one in text order, here the list search that precedes
        // the mixed one.
        setSearchUrlTests(&mixedRule, &listRule);
        const QString text = QStringLiteral("https://s.com/list?q=1 https://b.com https://s.com/mixed?q=2 https://a.com");
        // The "unchanged" sentinel shows whether the call wrote to first at all; with no search
        // address in the text, it must not.
        QString first = QStringLiteral("unchanged");
        QCOMPARE(extractPastedUrls(text, &first), QStringList({"https://a.com", "https://b.com"}));
        QCOMPARE(first, QStringLiteral("https://s.com/list?q=1"));
        QCOMPARE(extractPastedUrls(text), QStringList({"https://a.com", "https://b.com"}));

        first = QStringLiteral("unchanged");
        extractPastedUrls(QStringLiteral("https://a.com"), &first);
        QCOMPARE(first, QStringLiteral("unchanged"));
    }

    void sortPasted()
    {
        setSearchUrlTests(&mixedRule, &listRule);
        QStringList lists{QStringLiteral("stale")};
        QStringList mixed{QStringLiteral("kept")};
        const QString text = QStringLiteral(
            "https://www.tiktok.com/@user/video/1 https://s.com/mixed?q=1 https://www.tiktok.com/@user "
            "https://www.tiktok.com/tag/x https://s.com/list?q=2 https://www.youtube.com/feed/history "
            "https://www.tiktok.com/@user https://b.com https://a.com https://b.com");
        // Plain addresses come back sorted and deduplicated, and a TikTok video page counts as
        // plain. lists is overwritten: "stale" is gone, and it holds user, tag, list-search and
        // history pages in text order with duplicates kept. mixed is appended to, so "kept" stays
        // first.
        const QStringList plain = sortPastedUrls(text, lists, mixed);
        QCOMPARE(plain, QStringList({"https://a.com", "https://b.com", "https://www.tiktok.com/@user/video/1"}));
        QCOMPARE(lists, QStringList({"https://www.tiktok.com/@user", "https://www.tiktok.com/tag/x",
                                     "https://s.com/list?q=2", "https://www.youtube.com/feed/history",
                                     "https://www.tiktok.com/@user"}));
        QCOMPARE(mixed, QStringList({"kept", "https://s.com/mixed?q=1"}));
    }
};

ZINTRA_TEST_MAIN(UrlUtilsTest)
#include "tst_urlutils.moc"
