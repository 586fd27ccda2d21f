// The parse-result cache: standby URLs of successful parses by format number.
#include "engine/spindralutilcache.h"

#include "support/testmain.h"

namespace {
// The error value is placed as given, so a quoted "0000" and a bare 0 produce different JSON
// types.
QString result(const QString &error, const QString &videos)
{
    return QStringLiteral(R"({"code":{"error":%1},"data":{"videos":[%2]}})").arg(error, videos);
}

// Every video has the same main URL; only formatNote and the standby URLs differ, and those are
// what the cache keeps.
QString video(const QString &note, const QStringList &standby)
{
    QStringList items;
    for (const QString &url : standby)
        items << QStringLiteral(R"({"url":"%1"})").arg(url);
    return QStringLiteral(R"({"formatNote":"%1","url":"main","standby_items":[%2]})").arg(note, items.join(','));
}
} // namespace

class ParseResultCacheTest : public QObject
{
    Q_OBJECT
private slots:
    void storing_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("format");
        QTest::addColumn<QString>("expected");
        // The format number is the leading digits of formatNote: "720p60" gives 720, "2160P" gives
        // 2160, and "high" gives 0.
        const QString two = video("1080p", {"a"}) + "," + video("1080p", {"b"});
        QTest::newRow("two videos of one quality") << result("\"0000\"", two) << 1080 << "a;b";
        QTest::newRow("several standby urls") << result("\"0000\"", video("720p", {"x", "y", "z"})) << 720 << "x;y;z";
        QTest::newRow("frame rate after the height") << result("\"0000\"", video("720p60", {"q"})) << 720 << "q";
        QTest::newRow("capital unit") << result("\"0000\"", video("2160P", {"u"})) << 2160 << "u";
        QTest::newRow("label that is no number") << result("\"0000\"", video("high", {"n"})) << 0 << "n";
        // Only the string "0000" counts as success: a bare number 0, "10003" or text that is not
        // JSON store nothing.
        QTest::newRow("error as a number") << result("0", video("1080p", {"a"})) << 1080 << "";
        QTest::newRow("login needed") << result("\"10003\"", video("1080p", {"a"})) << 1080 << "";
        QTest::newRow("not json") << "<html>" << 1080 << "";
        QTest::newRow("other format") << result("\"0000\"", video("1080p", {"a"})) << 720 << "";
    }

    void storing()
    {
        QFETCH(QString, text);
        QFETCH(int, format);
        QFETCH(QString, expected);
        ParseResultCache cache;
        // Entries are keyed by page URL, so another URL finds nothing; lookup joins the standby
        // URLs of every video of the format with ';' in order, as "a;b".
        cache.store(text, "https://www.youtube.com/watch?v=x");
        QCOMPARE(cache.lookup("https://www.youtube.com/watch?v=x", 64, format), expected);
        QCOMPARE(cache.lookup("https://www.youtube.com/watch?v=other", 64, format), QString());
    }

    void newerParseReplacesOlder()
    {
        ParseResultCache cache;
        const QString page = "https://example.org/v";
        cache.store(result("\"0000\"", video("1080p", {"old"})), page);
        // A newer successful parse replaces the entry as a whole, so 1080 no longer finds the
        // older URL.
        cache.store(result("\"0000\"", video("480p", {"new"})), page);
        QCOMPARE(cache.lookup(page, 64, 1080), QString());
        QCOMPARE(cache.lookup(page, 64, 480), QString("new"));
        // A failed parse keeps what a successful one stored.
        cache.store(result("\"3008\"", ""), page);
        QCOMPARE(cache.lookup(page, 64, 480), QString("new"));
        // A successful parse without standby URLs empties the entry.
        cache.store(result("\"0000\"", video("480p", {})), page);
        QCOMPARE(cache.lookup(page, 64, 480), QString());
    }
};

ZINTRA_TEST_MAIN(ParseResultCacheTest)
#include "tst_parseresultcache.moc"
