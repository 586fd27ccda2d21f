// Interface fonts on a stock Debian desktop: the families the style sheets
// name resolve to packaged fonts, and Chinese, Japanese and Korean text gets
// real glyphs, not boxes.
#include "app/fontfallbacks.h"
#include "support/testmain.h"

#include <QFontInfo>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>

namespace {
// Glyphs drawn as the missing-glyph box (index 0) when the text is laid out
// in the font.
int missingGlyphs(const QFont &font, const QString &text, QStringList *usedFamilies)
{
    // Laying the text out into a line makes glyphRuns() report each font the text was actually
    // drawn with, fallbacks included. The family names of those fonts are collected for the
    // caller.
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    int missing = 0;
    for (const QGlyphRun &run : layout.glyphRuns()) {
        *usedFamilies << run.rawFont().familyName();
        for (quint32 glyph : run.glyphIndexes())
            missing += glyph == 0 ? 1 : 0;
    }
    return missing;
}
} // namespace

class FontFallbacksTest : public QObject
{
    Q_OBJECT
private slots:
    // The fallbacks must be in place before any font is resolved, since the QFontInfo and layout
    // results below depend on them.
    void initTestCase() { installFontFallbacks(); }

    // Latin families map to Open Sans, whether they are the brand's, the style sheets' or Windows
    // names. The Windows and macOS Chinese fonts map to Noto Sans CJK SC.
    void namedFamilyResolves_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("resolved");
        QTest::newRow("brand font") << "Poppins" << "Open Sans";
        QTest::newRow("style sheet font") << "Open Sans" << "Open Sans";
        QTest::newRow("windows ui font") << "Segoe UI" << "Open Sans";
        QTest::newRow("windows font") << "Arial" << "Open Sans";
        QTest::newRow("chinese windows font") << "Microsoft YaHei" << "Noto Sans CJK SC";
        QTest::newRow("chinese mac font") << "PingFangSC-Regular" << "Noto Sans CJK SC";
    }

    void namedFamilyResolves()
    {
        QFETCH(QString, family);
        QFont font(family);
        font.setPixelSize(14);
        QTEST(QFontInfo(font).family(), "resolved");
    }

    void textHasGlyphs_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("text");
        const QList<QPair<const char *, QString>> samples{
            {"ja", QStringLiteral("設定を保存しました")},
            {"ko", QStringLiteral("다운로드 완료")},
            {"zh-cn", QStringLiteral("检查更新")},
            {"zh-tw", QStringLiteral("檢查更新")},
            {"de", QStringLiteral("Größe ändern")},
            {"pl", QStringLiteral("Zażółć gęślą jaźń")},
        };
        // Each of the 3 families is crossed with each of the 6 samples, giving 18 rows. Every
        // interface family must therefore reach glyphs for CJK and accented Latin text, directly
        // or through a fallback.
        for (const char *family : {"Poppins", "Open Sans", "Microsoft YaHei"}) {
            for (const auto &sample : samples)
                QTest::addRow("%s %s", family, sample.first) << QString::fromLatin1(family) << sample.second;
        }
    }

    void textHasGlyphs()
    {
        QFETCH(QString, family);
        QFETCH(QString, text);
        QFont font(family);
        font.setPixelSize(14);
        QStringList used;
        QCOMPARE(missingGlyphs(font, text, &used), 0);
        QVERIFY(!used.isEmpty());
    }
};

ZINTRA_TEST_MAIN(FontFallbacksTest)
#include "tst_fontfallbacks.moc"
