#include "common/colorutils.h"
#include "common/jsonparse.h"
#include "common/pagekinds.h"
#include "support/testmain.h"
#include "widgets/presentationutils.h"

#include <QDirIterator>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

class ResourceUtilsTest : public QObject
{
    Q_OBJECT
private slots:
    void jsonObject_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("member");
        QTest::newRow("object") << "{\"a\": 1}" << 0 << "a";
        QTest::newRow("array") << "[1,2]" << -1 << "kept";
        QTest::newRow("empty") << "" << -1 << "kept";
        QTest::newRow("scalar") << "42" << -1 << "kept";
        QTest::newRow("broken") << "{\"a\": " << -1 << "kept";
        QTest::newRow("cut at nul") << QString::fromUtf8("{\"b\": 2}\0trailing", 17) << 0 << "b";
        QTest::newRow("nul inside") << QString::fromUtf8("{\"b\": \0 2}", 10) << -1 << "kept";
    }

    void jsonObject()
    {
        QFETCH(QString, text);
        QFETCH(int, result);
        QFETCH(QString, member);
        QJsonObject out{{QStringLiteral("kept"), true}};
        QCOMPARE(parseJsonObject(text, out), result);
        QCOMPARE(out.size(), 1);
        QVERIFY(out.contains(member));
    }

    void jsonArray()
    {
        QJsonArray out{1, 2, 3};
        QCOMPARE(parseJsonArray(QStringLiteral("{}"), out), -1);
        QCOMPARE(out.size(), 3);
        QCOMPARE(parseJsonArray(QStringLiteral("[]"), out), 0);
        QVERIFY(out.isEmpty());
        QCOMPARE(parseJsonArray(QStringLiteral("[\"x\", 2]"), out), 0);
        QCOMPARE(out, (QJsonArray{QStringLiteral("x"), 2}));
    }

    void hexToRgba_data()
    {
        QTest::addColumn<QString>("hex");
        QTest::addColumn<float>("alpha");
        QTest::addColumn<QString>("expected");
        QTest::newRow("half") << "#1A2B3C" << 0.5f << "rgba(26, 43, 60, 0.5)";
        QTest::newRow("lower case, tenth") << "#ff0080" << 0.1f << "rgba(255, 0, 128, 0.1)";
        QTest::newRow("opaque") << "#000000" << 1.0f << "rgba(0, 0, 0, 1)";
        QTest::newRow("no hash") << "1A2B3C" << 0.5f << "";
        QTest::newRow("bad digit") << "#1A2B3G" << 0.5f << "";
        QTest::newRow("sign") << "#+1A2B3" << 0.5f << "";
        QTest::newRow("short") << "#123" << 0.5f << "";
        QTest::newRow("trailing newline") << "#1A2B3C\n" << 0.5f << "";
        QTest::newRow("eighth character") << "#1A2B3C0" << 0.5f << "";
        QTest::newRow("with alpha pair") << "#1A2B3C80" << 0.5f << "";
        QTest::newRow("leading blank") << " #1A2B3C" << 0.5f << "";
    }

    void hexToRgba()
    {
        QFETCH(QString, hex);
        QFETCH(float, alpha);
        QFETCH(QString, expected);
        QCOMPARE(hexToRgbaText(hex, alpha), expected);
    }

    void parseRgbaText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<int>>("expected");
        QTest::newRow("blanks") << "rgba(90, 72, 243, 1)" << QList<int>{90, 72, 243, 1};
        QTest::newRow("fraction truncated") << "color: rgba(1,2,3,0.5);" << QList<int>{1, 2, 3, 0};
        QTest::newRow("rgb") << "rgb(1,2,3)" << QList<int>{0, 0, 0, 0};
    }

    void parseRgbaText()
    {
        QFETCH(QString, text);
        QFETCH(QList<int>, expected);
        int r = -1, g = -1, b = -1, a = -1;
        parseRgba(text, r, g, b, a);
        QCOMPARE((QList<int>{r, g, b, a}), expected);
    }

    void colorFromRgbaText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QColor>("expected");
        QTest::newRow("half red") << "rgba(255, 0, 0, 0.5)" << true << QColor(255, 0, 0, 127);
        QTest::newRow("empty alpha") << "rgba(1,2,3,)" << true << QColor(1, 2, 3, 0);
        QTest::newRow("leading dot") << "rgba(1,2,3,.2)" << true << QColor(1, 2, 3, 51);
        QTest::newRow("opaque") << "x rgba( 10 , 20 , 30 , 1 ) y" << true << QColor(10, 20, 30, 255);
        QTest::newRow("alpha over 1") << "rgba(1,2,3,1.5)" << false << QColor();
        QTest::newRow("component over 255") << "rgba(256,2,3,1)" << false << QColor();
        QTest::newRow("no match") << "#ff0000" << false << QColor();
    }

    void colorFromRgbaText()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(QColor, expected);
        const QColor color = colorFromRgba(text);
        QCOMPARE(color.isValid(), valid);
        if (valid)
            QCOMPARE(color.rgba(), expected.rgba());
    }

    void pageKinds_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("tiktok");
        QTest::addColumn<bool>("youtube");
        QTest::newRow("tiktok account") << "tiktok_account" << true << false;
        QTest::newRow("tiktok liked") << "tiktok_account_liked" << true << false;
        QTest::newRow("tiktok favorites") << "tiktok_account_favorites" << true << false;
        QTest::newRow("channel") << "channel" << false << true;
        QTest::newRow("shorts") << "yt_channel_shorts" << false << true;
        QTest::newRow("capital") << "Channel" << false << false;
        QTest::newRow("playlist") << "playlist" << false << false;
    }

    void pageKinds()
    {
        QFETCH(QString, kind);
        QFETCH(bool, tiktok);
        QFETCH(bool, youtube);
        QCOMPARE(isTikTokAccountPage(kind), tiktok);
        QCOMPARE(isYouTubeChannelPage(kind), youtube);
    }

    void qualityValues_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("known");
        QTest::newRow("video 1080") << 2 << 1080 << true;
        QTest::newRow("video 4320") << 2 << 4320 << true;
        QTest::newRow("video bitrate") << 2 << 320 << false;
        QTest::newRow("both bits: video wins") << 3 << 320 << false;
        QTest::newRow("downloading video") << 18 << 720 << true;
        QTest::newRow("music 196") << 1 << 196 << true;
        QTest::newRow("music 192") << 1 << 192 << true;
        QTest::newRow("music height") << 1 << 720 << false;
        QTest::newRow("image") << 8 << 720 << false;
    }

    void qualityValues()
    {
        QFETCH(int, kind);
        QFETCH(int, value);
        QFETCH(bool, known);
        QCOMPARE(isKnownQualityValue(kind, value), known);
    }

    void fonts()
    {
        QTemporaryDir dir;
        QCOMPARE(loadApplicationFont(dir.path() + QStringLiteral("/missing.ttf")), QString());
        const QString notFont = dir.path() + QStringLiteral("/not-a-font.ttf");
        QVERIFY(testsupport::writeFile(notFont, "plain text, not a font"));
        QCOMPARE(loadApplicationFont(notFont), QString());

        QDirIterator it(QStringLiteral("/usr/share/fonts"), {QStringLiteral("DejaVuSans.ttf")}, QDir::Files,
                        QDirIterator::Subdirectories);
        if (!it.hasNext())
            QSKIP("no DejaVu Sans font installed");
        QCOMPARE(loadApplicationFont(it.next()), QStringLiteral("DejaVu Sans"));
    }

    void rounded()
    {
        QPixmap source(40, 20);
        source.fill(Qt::red);
        const QImage plain = roundedPixmap(source, 0).toImage();
        QCOMPARE(plain.size(), QSize(40, 20));
        QCOMPARE(plain.pixelColor(0, 0).rgba(), QColor(Qt::red).rgba());
        QCOMPARE(plain.pixelColor(39, 19).rgba(), QColor(Qt::red).rgba());

        const QImage round = roundedPixmap(source, 10).toImage();
        QCOMPARE(round.pixelColor(0, 0).alpha(), 0);
        QCOMPARE(round.pixelColor(39, 0).alpha(), 0);
        QCOMPARE(round.pixelColor(0, 19).alpha(), 0);
        QCOMPARE(round.pixelColor(20, 10).rgba(), QColor(Qt::red).rgba());
        QCOMPARE(round.pixelColor(20, 0).alpha(), 255);
    }

    void wrap()
    {
        QFont font;
        font.setPixelSize(12);
        QCOMPARE(wrapTextToWidth(QString(), font, 100), QString());
        QCOMPARE(wrapTextToWidth(QStringLiteral("  short  "), font, 1000), QStringLiteral("short"));

        const QString text = QStringLiteral("alpha beta gamma delta epsilon zeta eta theta");
        const int width = QFontMetrics(font).horizontalAdvance(QStringLiteral("alpha beta gamma")) + 2;
        const QString wrapped = wrapTextToWidth(text, font, width);
        const QStringList lines = wrapped.split(QLatin1Char('\n'));
        QVERIFY2(lines.size() >= 3, qPrintable(wrapped));
        QCOMPARE(lines.join(QLatin1Char(' ')), text);
        for (const QString &line : lines) {
            QVERIFY2(!line.endsWith(QLatin1Char(' ')), qPrintable(line));
            QVERIFY2(QFontMetrics(font).horizontalAdvance(line) <= width, qPrintable(line));
        }
    }
};

ZINTRA_TEST_MAIN(ResourceUtilsTest)
#include "tst_resourceutils.moc"
