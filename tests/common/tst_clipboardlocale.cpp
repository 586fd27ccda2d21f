/*
 * Checks the clipboard and locale helpers against the running platform. Text with a non-ASCII
 * letter and a newline must read back unchanged from the standard clipboard and then clear to
 * empty, with each read polled for up to ten seconds. Locale names must map to lowercase country
 * codes.
 */
#include "common/clipboardutils.h"
#include "common/localeutils.h"
#include "support/testmain.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLocale>

class ClipboardLocaleTest : public QObject
{
    Q_OBJECT
private slots:
    void clipboardRoundTrip()
    {
        const QString text = QStringLiteral("https://example.com/ü?x=1\nsecond line");
        setClipboardText(text);
        QVERIFY(testsupport::waitUntil([&] { return clipboardText() == text; }, 10000));
        // The standard clipboard, not the selection buffer.
        if (QGuiApplication::clipboard()->supportsSelection())
            QVERIFY(QGuiApplication::clipboard()->text(QClipboard::Selection) != text);
        setClipboardText(QString());
        QVERIFY(testsupport::waitUntil([&] { return clipboardText().isEmpty(); }, 10000));
    }

    // The code is the part after the underscore, or the whole name when there is none, lowercased:
    // "pt_BR" gives "br", "C" gives "c".
    void countryOfLocaleName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("country");
        QTest::newRow("en_US") << "en_US" << "us";
        QTest::newRow("pt_BR") << "pt_BR" << "br";
        QTest::newRow("bare language") << "DE" << "de";
        QTest::newRow("C") << "C" << "c";
    }

    void countryOfLocaleName()
    {
        QFETCH(QString, name);
        QFETCH(QString, country);
        QCOMPARE(localeCountryCodeOf(name), country);
    }

    // The system locale's code must be the lowercase end of its name, as "us" is for en_US.
    void systemLocale()
    {
        const QString code = localeCountryCode();
        QVERIFY(!code.isEmpty());
        QCOMPARE(code, code.toLower());
        QVERIFY(QLocale::system().name().toLower().endsWith(code));
    }
};

ZINTRA_TEST_MAIN(ClipboardLocaleTest)
#include "tst_clipboardlocale.moc"
