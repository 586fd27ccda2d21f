/*
 * Pins down the file-name helpers. sanitizeFileName turns an arbitrary title into a single path
 * piece. uniqueRelativeFilePath cleans each piece of a slash-separated path more lightly and adds
 * a counter until the name is free in a folder. Smaller helpers normalize folders, pack URL
 * parameters, check image contents and create folders. Data rows give input and expected output,
 * and the matching test functions also assert rules that must hold for every row: no slashes, a
 * UTF-8 size limit, and a result that stays inside the temporary folder.
 */
#include "common/fileutils.h"
#include "common/packedurlparams.h"
#include "support/testmain.h"

#include <QImage>
#include <QTemporaryDir>

class FileUtilsTest : public QObject
{
    Q_OBJECT
private slots:
    void sanitize_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("expected");
        QTest::newRow("colon") << "Artist: Song" << "Artist  Song";
        // Each of the thirteen characters (backslash, slash, colon, asterisk, question mark,
        // double quote, both angle brackets, bar, apostrophe, percent, underscore and hash)
        // becomes one blank.
        QTest::newRow("all thirteen") << "a\\b/c:d*e?f\"g<h>i|j'k%l_m#n" << "a b c d e f g h i j k l m n";
        QTest::newRow("trailing replaced char") << "Why?" << "Why ";
        // Whitespace is simplified before replacement, which is why the blank left by the question
        // mark in "Why?" stays at the end instead of being trimmed.
        QTest::newRow("simplified first") << "  two\t\tblanks \n" << "two blanks";
        // Slashes become blanks and leading dots and blanks are stripped, so ".. .. etc passwd"
        // ends as "etc passwd".
        QTest::newRow("path climb") << "../../etc/passwd" << "etc passwd";
        // Any title that reduces to nothing falls back to kDefaultFileName.
        QTest::newRow("dot dot") << ".." << kDefaultFileName;
        QTest::newRow("dot") << " . " << kDefaultFileName;
        QTest::newRow("empty") << "" << kDefaultFileName;
        QTest::newRow("only forbidden") << "???" << kDefaultFileName;
        QTest::newRow("dots only") << "..." << kDefaultFileName;
        QTest::newRow("dots and a zero-width space") << QString::fromUtf8(".. \u200b") << kDefaultFileName;
        QTest::newRow("emoji only") << "🎵🎵" << kDefaultFileName;
        QTest::newRow("symbols only") << "♥ $ + ~" << kDefaultFileName;
        QTest::newRow("hidden name") << ".bashrc" << "bashrc";
        // NUL, BEL and the right-to-left override are dropped, not replaced by blanks.
        QTest::newRow("control characters") << (QString("a") + QChar(0) + "b" + QChar(7) + "c" + QChar(0x202E))
                                            << "abc";
        // Letters of any script are kept while the emoji is dropped, leaving the blank that stood
        // before it.
        QTest::newRow("letters of any script") << "Grüße 日本 🎵" << "Grüße 日本 ";
    }

    void sanitize()
    {
        QFETCH(QString, title);
        QFETCH(QString, expected);
        const QString name = sanitizeFileName(title);
        QCOMPARE(name, expected);
        QVERIFY(!name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')));
        // A cleaned title is a path piece already: cleaning the path as a
        // whole changes nothing.
        QTemporaryDir dir;
        // The temporary folder is empty, so no counter is added, and the only change left for
        // uniqueRelativeFilePath is removing blanks before slashes.
        QCOMPARE(uniqueRelativeFilePath(dir.path() + QLatin1Char('/'), "video/" + name, ".mp4"),
                 removeBlanksBeforeSlashes("video/" + name) + ".mp4");
    }

    void sanitizeFallback()
    {
        // The fallback is used when the title cleans to nothing, and it is sanitized too, so its
        // underscores turn into blanks.
        QCOMPARE(sanitizeFileName(QStringLiteral("?"), QStringLiteral("2024_05_01_10_00_00")),
                 QStringLiteral("2024_05_01_10_00_00").replace(QLatin1Char('_'), QLatin1Char(' ')));
        QCOMPARE(sanitizeFileName(QStringLiteral("ok"), QStringLiteral("unused")), QStringLiteral("ok"));
        // A fallback that also cleans to nothing gives kDefaultFileName.
        QCOMPARE(sanitizeFileName(QStringLiteral(".."), QStringLiteral("/")), QString::fromLatin1(kDefaultFileName));
    }

    void sanitizeLength_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("units");
        // 200 ASCII letters are cut to 128 UTF-16 units.
        QTest::newRow("200 ascii") << QString(200, QLatin1Char('a')) << 128;
        // A pair that would straddle the cut is dropped whole.
        QTest::newRow("emoji at the cut") << QString(127, QLatin1Char('a')) + QStringLiteral("🎵🎵") << 127;
        // 128 CJK characters are 384 UTF-8 bytes, beyond a Linux file name.
        QTest::newRow("cjk") << QString(150, QChar(0x65E5)) << kMaxFileNameBytes / 3;
    }

    void sanitizeLength()
    {
        QFETCH(QString, title);
        QFETCH(int, units);
        const QString name = sanitizeFileName(title);
        QCOMPARE(name.size(), units);
        // The cut keeps a prefix of the title, since nothing in these rows is replaced.
        QVERIFY(title.startsWith(name));
        QVERIFY(name.toUtf8().size() <= kMaxFileNameBytes);
        // A high surrogate at the end would mean half a character was kept.
        QVERIFY(!name.at(name.size() - 1).isHighSurrogate());
        // The cleaned name must be creatable, with room for a counter and suffix.
        QTemporaryDir dir;
        // The added text takes 9 units, the room a counter and extension need in
        // uniqueRelativeFilePath.
        QFile file(dir.filePath(name + QStringLiteral("(99).webm")));
        QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(file.errorString()));
    }

    void titleSpecialChars()
    {
        // Only backslash, asterisk, double quote, angle brackets, bar and apostrophe are removed.
        // Colon, question mark and slash survive, the double blank collapses to one and both ends
        // are trimmed.
        QCOMPARE(removeTitleSpecialChars(QStringLiteral(" a\\b*c\"d<e>f|g'h  i:j?k/l ")),
                 QStringLiteral("abcdefgh i:j?k/l"));
    }

    void folderPaths()
    {
        // Backslashes become slashes and one trailing slash is added; an empty path stays empty.
        QCOMPARE(normalizeFolderPath(QStringLiteral("C:\\Users\\me\\Music")), QStringLiteral("C:/Users/me/Music/"));
        QCOMPARE(normalizeFolderPath(QStringLiteral("/home/me/")), QStringLiteral("/home/me/"));
        QCOMPARE(normalizeFolderPath(QString()), QString());
        // Only blanks right before a slash are removed: the blank after a slash and the trailing
        // blank stay.
        QCOMPARE(removeBlanksBeforeSlashes(QStringLiteral("a  /b /c/ d / ")), QStringLiteral("a/b/c/ d/ "));
        QCOMPARE(fileFolderPath(QStringLiteral("/x/y/z.mp3")), QStringLiteral("/x/y"));
        // A bare file name has "." as its folder.
        QCOMPARE(fileFolderPath(QStringLiteral("z.mp3")), QStringLiteral("."));
    }

    void uniquePathCleaning_data()
    {
        QTest::addColumn<QString>("relative");
        QTest::addColumn<QString>("expected");
        // Any piece that cleans to nothing, including an empty last piece, becomes "file".
        QTest::newRow("prefix only") << "music/" << "music/file.mp3";
        QTest::newRow("punctuation kept") << "video/A-b (c), [d]. e!" << "video/A-b (c), [d]. e!.mp3";
        // Unlike sanitizeFileName, this does not simplify blanks: the three blanks left around the
        // dropped symbols stay.
        QTest::newRow("symbols dropped") << "music/Song 🎵 ♥ $5 +1" << "music/Song   5 1.mp3";
        QTest::newRow("symbol-only pieces") << "video/🎵/♥/x" << "video/file/file/x.mp3";
        QTest::newRow("emoji-only title") << "playlist/List/🎵" << "playlist/List/file.mp3";
        QTest::newRow("empty title") << "playlist/List/" << "playlist/List/file.mp3";
        QTest::newRow("doubled slash") << "playlist//x" << "playlist/file/x.mp3";
        QTest::newRow("leading dots") << ". .hidden" << "hidden.mp3";
        QTest::newRow("hidden piece") << "channel/.list/x" << "channel/list/x.mp3";
        QTest::newRow("dots and a zero-width space")
            << QString::fromUtf8("playlist/.. \u200b/.. \u200b") << "playlist/file/file.mp3";
        QTest::newRow("blank before slash") << "video/List  /Title" << "video/List/Title.mp3";
        // Colon and underscore survive here, although sanitizeFileName replaces them.
        QTest::newRow("colon and underscore") << "music/a_b:c" << "music/a_b:c.mp3";
        // Each ".." piece becomes "file", so the path cannot climb out of the folder.
        QTest::newRow("no climbing") << "video/../../../etc/x" << "video/file/file/file/etc/x.mp3";
        QTest::newRow("inner dot pieces") << "music/a/./../b" << "music/a/file/file/b.mp3";
        QTest::newRow("case-sensitive prefix") << "Music/x" << "Music/x.mp3";
    }

    void uniquePathCleaning()
    {
        QFETCH(QString, relative);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        const QString folder = dir.path() + QLatin1Char('/');
        const QString result = uniqueRelativeFilePath(folder, relative, QStringLiteral(".mp3"));
        QCOMPARE(result, expected);
        // cleanPath resolves any ".." left in the result, and the resolved path must still lie
        // under the folder.
        QVERIFY(QDir::cleanPath(folder + result).startsWith(dir.path() + QLatin1Char('/')));
    }

    void uniquePathCounts()
    {
        QTemporaryDir dir;
        const QString folder = dir.path() + QLatin1Char('/');
        // QFile does not create folders, so the parents must exist before take can create its
        // files.
        QDir(folder).mkpath(QStringLiteral("music"));
        QDir(folder).mkpath(QStringLiteral("video/My List"));
        // Creates each returned name, so the next call finds it taken.
        const auto take = [&](const QString &rel, const QString &suffix) {
            const QString r = uniqueRelativeFilePath(folder, rel, suffix);
            QFile f(folder + r);
            f.open(QIODevice::WriteOnly);
            return r;
        };
        QCOMPARE(take(QStringLiteral("music/Song"), QStringLiteral(".mp3")), QStringLiteral("music/Song.mp3"));
        // The counter goes between the name and the suffix, so the second and third calls give (1)
        // and (2).
        QCOMPARE(take(QStringLiteral("music/Song"), QStringLiteral(".mp3")), QStringLiteral("music/Song(1).mp3"));
        QCOMPARE(take(QStringLiteral("music/Song"), QStringLiteral(".mp3")), QStringLiteral("music/Song(2).mp3"));
        // Counting works on the full name, so a new suffix starts without a counter.
        QCOMPARE(take(QStringLiteral("music/Song"), QStringLiteral(".m4a")), QStringLiteral("music/Song.m4a"));
        // The blank before the slash is removed before the existence check, so the second call
        // finds "My List/Clip.mp4" taken.
        QCOMPARE(take(QStringLiteral("video/My List /Clip"), QStringLiteral(".mp4")),
                 QStringLiteral("video/My List/Clip.mp4"));
        QCOMPARE(take(QStringLiteral("video/My List /Clip"), QStringLiteral(".mp4")),
                 QStringLiteral("video/My List/Clip(1).mp4"));
        // A folder of the same name also counts as taken.
        QDir(folder).mkpath(QStringLiteral("music/Dir.mp3"));
        QCOMPARE(uniqueRelativeFilePath(folder, QStringLiteral("music/Dir"), QStringLiteral(".mp3")),
                 QStringLiteral("music/Dir(1).mp3"));
    }

    void packedParams_data()
    {
        QTest::addColumn<QString>("url");
        QTest::newRow("plain") << "https://example.com/watch?v=abc";
        QTest::newRow("percent escapes") << "https://example.com/a%2Fb%3Ac?q=%25%31";
        QTest::newRow("empty") << "";
    }

    void packedParams()
    {
        QFETCH(QString, url);
        const QString packed = packUrlParams(url, QStringLiteral("720"), QStringLiteral("video"), QStringLiteral("none"));
        // Each field is a double quote, a key, an asterisk and its value, appended after the
        // unchanged URL; the last key, param, has an empty value.
        QCOMPARE(packed, url + QStringLiteral("\"quality*720\"type*video\"subtitleLan*none\"param*"));
        QCOMPARE(urlOfPackedParams(packed), url);
        // A string with no packed fields comes back whole, the empty string included.
        QCOMPARE(urlOfPackedParams(url), url);
    }

    void imageSignatures()
    {
        QTemporaryDir dir;
        QImage image(4, 4, QImage::Format_RGB32);
        image.fill(Qt::red);
        const QString png = dir.filePath(QStringLiteral("a.png"));
        const QString pngNamedJpeg = dir.filePath(QStringLiteral("b.jpg"));
        const QString jpeg = dir.filePath(QStringLiteral("c.jpeg"));
        const QString gif = dir.filePath(QStringLiteral("d.gif"));
        const QString bmp = dir.filePath(QStringLiteral("e.bmp"));
        const QString fakePng = dir.filePath(QStringLiteral("f.png"));
        QVERIFY(image.save(png, "PNG"));
        // A PNG saved under a .jpg name is accepted, because the check reads the contents, not the
        // extension.
        QVERIFY(image.save(pngNamedJpeg, "PNG"));
        QVERIFY(image.save(jpeg, "JPEG"));
        QVERIFY(image.save(bmp, "BMP"));
        // Smallest GIF: 1x1, global colour table of two entries.
        QVERIFY(testsupport::writeFile(gif, QByteArray::fromHex("47494638396101000100800000000000ffffff2c"
                                                                 "000000000100010000020144003b")));
        QVERIFY(testsupport::writeFile(fakePng, QByteArray::fromHex("89504e470d0a1a0a") + "not really"));

        QVERIFY(isPngOrJpegFile(png));
        QVERIFY(isPngOrJpegFile(pngNamedJpeg));
        QVERIFY(isPngOrJpegFile(jpeg));
        QVERIFY(!isPngOrJpegFile(gif));
        QVERIFY(!isPngOrJpegFile(bmp));
        // The fake PNG is rejected, so matching its first bytes alone is not enough.
        QVERIFY(!isPngOrJpegFile(fakePng));
        QVERIFY(!isPngOrJpegFile(dir.filePath(QStringLiteral("missing.png"))));
    }

    void folders()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("f.txt"));
        QVERIFY(testsupport::writeFile(file, "x"));
        // dirExists also returns true for an existing file.
        QVERIFY(fileExists(file) && dirExists(file));
        // makePath on an existing file succeeds and leaves it a file.
        QVERIFY(makePath(file));
        QVERIFY(QFileInfo(file).isFile());

        const QString deep = dir.filePath(QStringLiteral("a/b/c"));
        QVERIFY(!dirExists(deep));
        QVERIFY(makePath(deep));
        QVERIFY(QFileInfo(deep).isDir());
        QCOMPARE(ensurePath(dir.filePath(QStringLiteral("x/y"))), dir.filePath(QStringLiteral("x/y")));
        QVERIFY(QFileInfo(dir.filePath(QStringLiteral("x/y"))).isDir());
        // The sub path starts with a slash and is appended as it is, with no doubled separator.
        QCOMPARE(ensureSubPath(dir.path(), QStringLiteral("/s/t")), dir.path() + QStringLiteral("/s/t"));
        QVERIFY(QFileInfo(dir.path() + QStringLiteral("/s/t")).isDir());
        // Below a file nothing can be created.
        QVERIFY(!makePath(file + QStringLiteral("/sub")));
        QVERIFY(picturesLocation().startsWith(QDir::homePath()));
    }
};

ZINTRA_TEST_MAIN(FileUtilsTest)
#include "tst_fileutils.moc"
