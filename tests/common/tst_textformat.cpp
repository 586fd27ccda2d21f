/*
 * Checks the text helpers against fixed expectations: byte-count and duration formatting, SQL
 * quote doubling, semicolon list splitting, tool-tip HTML wrapping, and pixel-width eliding and
 * widget fitting. The size and duration slots are data-driven: each `_data` slot declares columns
 * and rows, and the matching slot reads one row at a time through QFETCH. The other slots compare
 * direct calls against literal results.
 */
#include "common/textformat.h"
#include "support/testmain.h"
#include "widgets/textmetrics.h"

#include <QFontMetrics>
#include <QLabel>
#include <QTextDocument>

class TextFormatTest : public QObject
{
    Q_OBJECT
private slots:
    void fileSize_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<bool>("dash");
        QTest::addColumn<QString>("expected");
        // The dash flag only changes counts at or below zero. With it, 0 and -1 give "--". Without
        // it, 0 and -5 print as plain bytes.
        QTest::newRow("0 with dash") << qint64(0) << true << "--";
        QTest::newRow("negative with dash") << qint64(-1) << true << "--";
        QTest::newRow("0") << qint64(0) << false << "0B";
        QTest::newRow("-5") << qint64(-5) << false << "-5B";
        QTest::newRow("1023") << qint64(1023) << false << "1023B";
        QTest::newRow("1024") << qint64(1024) << false << "1.00KB";
        QTest::newRow("1536") << qint64(1536) << true << "1.50KB";
        // 1048575 bytes is 1023.999 KB. It must print as 1024.00KB, not 1.00MB, so the unit is
        // expected to be chosen before the value is rounded.
        QTest::newRow("unit before rounding") << qint64(1048575) << false << "1024.00KB";
        QTest::newRow("1 MB") << qint64(1048576) << false << "1.00MB";
        QTest::newRow("1 GB") << qint64(1073741824) << false << "1.00GB";
        // 1099511627776 is 1024 to the fourth power. GB is the largest unit expected, so this
        // value shows as 1024.00GB.
        QTest::newRow("1 TB") << qint64(1099511627776) << false << "1024.00GB";
    }

    void fileSize()
    {
        QFETCH(qint64, bytes);
        QFETCH(bool, dash);
        QFETCH(QString, expected);
        QCOMPARE(formatFileSize(bytes, dash), expected);
    }

    void durations_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("colons");
        QTest::addColumn<QString>("hms");
        // Negative seconds are expected to read as zero. The hour field appears only from 3600 on,
        // and it is not capped at two digits: 360000 seconds gives 100 hours.
        QTest::newRow("-1") << -1 << "00:00" << "00m00s";
        QTest::newRow("0") << 0 << "00:00" << "00m00s";
        QTest::newRow("59") << 59 << "00:59" << "00m59s";
        QTest::newRow("61") << 61 << "01:01" << "01m01s";
        QTest::newRow("3599") << 3599 << "59:59" << "59m59s";
        QTest::newRow("3600") << 3600 << "01:00:00" << "01h00m00s";
        QTest::newRow("3661") << 3661 << "01:01:01" << "01h01m01s";
        QTest::newRow("100 hours") << 360000 << "100:00:00" << "100h00m00s";
    }

    void durations()
    {
        QFETCH(int, seconds);
        QFETCH(QString, colons);
        QFETCH(QString, hms);
        QCOMPARE(formatDuration(seconds), colons);
        QCOMPARE(formatDurationHms(seconds), hms);
    }

    void sqlQuotes()
    {
        // Every single quote is doubled, even ones that are already doubled. Double quotes are
        // left as they are.
        QCOMPARE(escapeSqlQuotes(QStringLiteral("it's ''x''")), QStringLiteral("it''s ''''x''''"));
        QCOMPARE(escapeSqlQuotes(QStringLiteral("no \"quotes\"")), QStringLiteral("no \"quotes\""));
    }

    void semicolonList()
    {
        // Expected behaviour: the text is split on ';' and on spaces and tabs, and empty pieces
        // are dropped. Duplicates are removed and the rest sorted case-sensitively, so "Zh" comes
        // before the lower-case codes.
        QCOMPARE(splitSemicolonList(QStringLiteral(" en;de ; en;;fr de\tja;Zh ")),
                 QStringList({"Zh", "de", "en", "fr", "ja"}));
        QVERIFY(splitSemicolonList(QStringLiteral(" ; ;")).isEmpty());
    }

    // Remote titles go into tool-tips: markup in them must show as text.
    void toolTipEscapesText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("plain") << QStringLiteral("Close");
        QTest::newRow("markup") << QStringLiteral("<b>bold</b> <img src=\"http://x/y.png\">");
        QTest::newRow("entities and quotes") << QStringLiteral("Tom & Jerry \"live\" <3");
    }

    void toolTipEscapesText()
    {
        QFETCH(QString, text);
        const QString html = toolTipHtml(text);
        // The wrapper's prefix and suffix are compared as literal text, so any change to the
        // tool-tip style must also be made here.
        QVERIFY(html.startsWith(
            QLatin1String("<html><head/><body><p><span style=\"  font-size:8pt; font-weight:460;color:#333333;\">")));
        QVERIFY(html.endsWith(QLatin1String("</span></p></body></html>")));
        QTextDocument doc;
        doc.setHtml(html);
        // Parsing the HTML back must give the input as plain text, and no img element may survive.
        // Together these show the markup was escaped rather than interpreted.
        QCOMPARE(doc.toPlainText(), text);
        QVERIFY(!doc.toHtml().contains(QLatin1String("<img")));
    }

    void elideKeepsFittingText()
    {
        const QFont font;
        const QString text = QStringLiteral("A reasonably long title for a label");
        // textPixelWidth must agree exactly with QFontMetrics::horizontalAdvance for the same
        // font.
        const int full = textPixelWidth(text, font);
        QCOMPARE(full, QFontMetrics(font).horizontalAdvance(text));
        QCOMPARE(elideTextRight(text, font, full + 10), text);
        QCOMPARE(elideTextMiddle(text, font, full + 10), text);

        // At half the full width both elisions must shorten the text. Right elision keeps the head
        // and ends in U+2026. Middle elision keeps the first 'A' and the last 'l'.
        const QString right = elideTextRight(text, font, full / 2);
        const QString middle = elideTextMiddle(text, font, full / 2);
        QVERIFY(right.endsWith(QChar(0x2026)));
        QVERIFY(right.startsWith(QLatin1Char('A')));
        QVERIFY(middle.contains(QChar(0x2026)));
        QVERIFY(middle.startsWith(QLatin1Char('A')) && middle.endsWith(QLatin1Char('l')));
        QVERIFY(textPixelWidth(right, font) <= full / 2);
    }

    void fitWidth()
    {
        QLabel label;
        const QString text = QStringLiteral("Open File Location");
        const int w = textPixelWidth(text, label.font());
        // When the minimum is below the text width, both the minimum and maximum widths become the
        // text width plus the padding 8 on each side.
        fitWidgetWidthToText(text, w - 1, &label, 8);
        QCOMPARE(label.minimumWidth(), w + 16);
        QCOMPARE(label.maximumWidth(), w + 16);
        // Narrower than the minimum: exactly the minimum, no padding.
        fitWidgetWidthToText(text, w + 3, &label, 8);
        QCOMPARE(label.width(), w + 3);
        QCOMPARE(label.maximumWidth(), w + 3);
        // A minimum equal to the text width also gives exactly that width, so padding is added
        // only when the minimum is strictly smaller.
        fitWidgetWidthToText(text, w, &label, 8);
        QCOMPARE(label.maximumWidth(), w);
    }
};

ZINTRA_TEST_MAIN(TextFormatTest)
#include "tst_textformat.moc"
