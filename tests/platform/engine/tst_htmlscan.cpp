// The engine's own scan of simple pages and its decoding of character
// references, read directly from the parser library.
#include "engine/htmlmedia.h"
#include "engine/htmltext.h"

#include "support/fixtures.h"
#include "support/testmain.h"

#include <QElapsedTimer>

using namespace spindral;

namespace {
// Page address handed to every scan; the broken-page rows expect its last path segment,
// index.html, as the title when a page yields none.
const QString kPage = QStringLiteral("https://www.example.com/market/index.html");
// Prefix of the expected links; per the test's own comment, relative links resolve against the
// page's <base>, which leads here rather than to kPage's folder.
const QString kStatic = QStringLiteral("https://static.example.com/market/");

// Flattens each entry to "url ext" so one QCOMPARE checks order, address and extension together,
// and prints both lists when they differ.
QStringList entries(const QList<MediaEntry> &list)
{
    QStringList out;
    for (const MediaEntry &entry : list)
        out << entry.url + " " + entry.ext;
    return out;
}
} // namespace

class HtmlScanTest : public QObject
{
    Q_OBJECT
private slots:
    void pageTagsBecomeMedia()
    {
        const ParsedMedia media = scanHtmlPage(testsupport::readFile(testsupport::fixturePath("engine/page-tags.html")), kPage);
        // og: tags first as they come, then the players; links resolve
        // against <base>; script, blob, ftp and commented links are no media.
        QCOMPARE(entries(media.videos), QStringList({"https://cdn.example.com/market/trailer.mp4?a=1&b=2 mp4",
                                                     kStatic + "streams/live.m3u8 m3u8", kStatic + "streams/dash.mpd mpd",
                                                     kStatic + "media/unknown-kind mp4"}));
        // The suffixless stall-sounds link still gets mp3, as unknown-kind gets mp4 above, so the
        // extension does not come from the address alone.
        QCOMPARE(entries(media.audios), QStringList({kStatic + "theme.ogg ogg", kStatic + "media/stall-sounds mp3"}));
        // A .jpeg address is reported with the extension jpg, and the same address is expected as
        // the thumbnail below.
        QCOMPARE(entries(media.images), QStringList({kStatic + "cover.jpeg jpg", kStatic + "photos/one.webp webp"}));
        QStringList subtitles;
        for (const SubtitleEntry &subtitle : media.subtitles)
            subtitles << subtitle.abbr + "|" + subtitle.showname + "|" + subtitle.url;
        // The French track is expected with its language code also as its shown name, while the
        // German one keeps its own label.
        QCOMPARE(subtitles, QStringList({"fr|fr|" + kStatic + "subs/fr.vtt", "de|Deutsch (CC)|" + kStatic + "subs/de.vtt"}));
        // The title comes back with its character references decoded into the dash and the
        // ampersand.
        QCOMPARE(media.title, QString::fromUtf8("Night \u2013 Market & Friends"));
        QCOMPARE(media.thumbnail, kStatic + "cover.jpeg");
        QCOMPARE(media.description, QString("Stalls \"after dark\""));
        QCOMPARE(media.meta.value("title").toString(), media.title);
    }

    void brokenPages_data()
    {
        QTest::addColumn<QByteArray>("html");
        QTest::addColumn<QStringList>("videos");
        QTest::addColumn<QString>("title");
        // Nothing after an unclosed <!-- is scanned, so b.mp4 is lost while a.mp4 before it stays.
        QTest::newRow("unclosed comment hides the rest") << QByteArray("<video src=a.mp4><!-- <video src=b.mp4>") << QStringList{"a.mp4"} << "index.html";
        QTest::newRow("unclosed tag ends the page") << QByteArray("<video src=a.mp4><video src=b.mp4") << QStringList{"a.mp4"} << "index.html";
        QTest::newRow("unclosed title") << QByteArray("<title>Never ends <video src=a.mp4>") << QStringList{"a.mp4"} << "index.html";
        // videos and imgs must not be read as video or img, yet video-js is expected as a video.
        QTest::newRow("names that only start like a tag") << QByteArray("<videos src=a.mp4><imgs src=b.png><video-js src=c.mp4>")
                                                          << QStringList{"c.mp4"} << "index.html";
        // The og:title content is trimmed and its inner double space collapsed: ' Shown  title '
        // becomes "Shown title", replacing "Page".
        QTest::newRow("og:title wins over the title") << QByteArray("<title>Page</title><meta property=og:title content=' Shown  title '>")
                                                      << QStringList() << "Shown title";
        // The length 7 is given because the bytes hold a zero, where the plain char pointer
        // constructor would stop.
        QTest::newRow("not text at all") << QByteArray("\xff\xfe\x00<\x00v\x00>", 7) << QStringList() << "index.html";
    }

    void brokenPages()
    {
        QFETCH(QByteArray, html);
        QFETCH(QStringList, videos);
        QFETCH(QString, title);
        const ParsedMedia media = scanHtmlPage(html, kPage);
        QStringList urls;
        for (const MediaEntry &entry : media.videos)
            urls << entry.url.section('/', -1);
        QCOMPARE(urls, videos);
        QCOMPARE(media.title, title);
    }

    void characterReferences_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("decoded");
        QTest::newRow("named") << "&lt;b&gt; &quot;x&quot; &apos;y&apos;&nbsp;z" << "<b> \"x\" 'y' z";
        // Decoding makes one pass only: &amp;lt; yields &lt;, never <.
        QTest::newRow("decoded ampersand is not read again") << "&amp;lt; &amp;amp;" << "&lt; &amp;";
        // Upper-case X and leading zeros are accepted: &#0038; is 38, the ampersand.
        QTest::newRow("numeric") << "&#65;&#x42;&#X43;&#0038;" << "ABC&";
        // 128512 is 0x1F600, so both references name one code point above U+FFFF, and the expected
        // text holds its UTF-8 form twice.
        QTest::newRow("beyond the basic plane") << "&#128512;&#x1F600;" << QString::fromUtf8("\xF0\x9F\x98\x80\xF0\x9F\x98\x80");
        // Zero, a surrogate, a value past U+10FFFF and a decimal too large for 32 bits each become
        // one U+FFFD, four in all.
        QTest::newRow("invalid code points") << "&#0;&#xD800;&#x110000;&#9999999999;" << QString(4, QChar(0xFFFD));
        QTest::newRow("marks vanish") << "a&lrm;b&rlm;c" << "abc";
        // References without a semicolon, unknown names and numbers with no digits or bad digits
        // are all left as written.
        QTest::newRow("not references") << "AT&T & co &unknown; &amp &#; &#x; &#12ab; &#x12g;" << "AT&T & co &unknown; &amp &#; &#x; &#12ab; &#x12g;";
        // Each & starts a fresh attempt: a, then &, then &amp; to &, then &, then &lt; to <,
        // giving a&&&<.
        QTest::newRow("ampersands in a row") << "a&&amp;&&lt;" << "a&&&<";
        QTest::newRow("long run without semicolon") << "&" + QString(40, 'a') + ";" << "&" + QString(40, 'a') + ";";
        QTest::newRow("ends in an ampersand") << "x&" << "x&";
    }

    void characterReferences()
    {
        QFETCH(QString, text);
        QFETCH(QString, decoded);
        QCOMPARE(decodeHtmlEntities(text), decoded);
    }

    void manyReferencesDecodeInLinearTime()
    {
        // 100000 copies of the 11-character "&amp;&#x41;" make 1.1 million characters, each copy
        // decoding to "&A", hence 2 * count.
        const int count = 100000;
        QString text;
        for (int i = 0; i < count; ++i)
            text += QStringLiteral("&amp;&#x41;");
        QElapsedTimer timer;
        timer.start();
        const QString decoded = decodeHtmlEntities(text);
        const qint64 decodeMs = timer.elapsed();
        QCOMPARE(decoded.size(), 2 * count);
        QVERIFY(decoded.startsWith("&A&A"));

        // The same through a page: a title and an attribute full of references,
        // and a long run of tags that never close.
        const QByteArray refs = text.toUtf8();
        // Besides the references, the page ends in 100000 bare '<' and 25000 unclosed "<!--"
        // openers, made by replacing each of count / 4 spaces.
        const QByteArray page = "<title>" + refs + "</title><img src=\"/p.png?" + refs + "\">" + QByteArray(count, '<')
            + QByteArray(count / 4, ' ').replace(" ", "<!--");
        timer.restart();
        const ParsedMedia media = scanHtmlPage(page, kPage);
        const qint64 scanMs = timer.elapsed();
        // The title's references decode to the same 2 * count characters, and the image is still
        // found despite the tag run after it.
        QCOMPARE(media.title.size(), 2 * count);
        QCOMPARE(media.images.size(), 1);
        // Quadratic work on this input takes many seconds; linear work a few
        // milliseconds, even in a sanitizer build.
        QVERIFY2(decodeMs < 2000, qPrintable(QString::number(decodeMs)));
        // The elapsed milliseconds become the failure message, so a slow run shows how slow.
        QVERIFY2(scanMs < 4000, qPrintable(QString::number(scanMs)));
    }
};

ZINTRA_TEST_MAIN(HtmlScanTest)
#include "tst_htmlscan.moc"
