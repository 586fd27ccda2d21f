// The download language tables and their look-ups.
#include "app/languagetables.h"
#include "support/testmain.h"

#include <QLocale>
#include <QSet>

class LanguageTablesTest : public QObject
{
    Q_OBJECT
private slots:
    // Tests that set a default locale get the system locale back afterwards, so later tests see
    // the real one.
    void cleanup() { QLocale::setDefault(QLocale::system()); }

    // Both tables hold 185 rows and differ in row 0: the audio table's original-track entry
    // against the subtitle table's "none". Rows 1 to 184 match in code and locale number. Names
    // also match, except at row 150, where the subtitle table gives Spanish with its alias.
    void tablesShareRowsExceptFirstAndSpanish()
    {
        QCOMPARE(kAudioTrackLanguages.size(), std::size_t(185));
        QCOMPARE(kSubtitleLanguages.size(), std::size_t(185));
        QCOMPARE(QString(kAudioTrackLanguages[0].name), QStringLiteral("Original Audio"));
        QCOMPARE(QString(kAudioTrackLanguages[0].code), QStringLiteral("Original Audio"));
        QCOMPARE(QString(kSubtitleLanguages[0].name), QStringLiteral("None"));
        QCOMPARE(QString(kSubtitleLanguages[0].code), QStringLiteral("none"));
        for (std::size_t i = 1; i < 185; ++i) {
            QCOMPARE(QString(kAudioTrackLanguages[i].code), QString(kSubtitleLanguages[i].code));
            QCOMPARE(QString(kAudioTrackLanguages[i].localeLanguage), QString(kSubtitleLanguages[i].localeLanguage));
            if (i != 150)
                QCOMPARE(QString(kAudioTrackLanguages[i].name), QString(kSubtitleLanguages[i].name));
        }
        QCOMPARE(QString(kAudioTrackLanguages[150].name), QStringLiteral("Spanish"));
        QCOMPARE(QString(kSubtitleLanguages[150].name), QStringLiteral("Spanish, Castilian"));
        QCOMPARE(QString(kSubtitleLanguages[150].code), QStringLiteral("es"));
        QCOMPARE(QString(kSubtitleLanguages[150].localeLanguage), QStringLiteral("111"));
    }

    // Rows 1 to 184 carry unique two-letter codes. The locale number "0" marks rows without one
    // and repeats 55 times, while every other number appears only once.
    void codesAndNumbersAreUnique()
    {
        QSet<QString> codes;
        QSet<QString> numbers;
        int zeros = 0;
        for (std::size_t i = 1; i < 185; ++i) {
            const LanguageRow &row = kSubtitleLanguages[i];
            QVERIFY2(!codes.contains(row.code), row.code);
            codes.insert(row.code);
            QCOMPARE(QString(row.code).size(), 2);
            if (QByteArray(row.localeLanguage) == "0") {
                ++zeros;
                continue;
            }
            QVERIFY2(!numbers.contains(row.localeLanguage), row.localeLanguage);
            numbers.insert(row.localeLanguage);
        }
        QCOMPARE(zeros, 55);
    }

    // Indexes count from row 0, the "None" entry. These spot checks pin row order, so inserting or
    // reordering rows shows up here.
    void rowsInOrder_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("number");
        QTest::newRow("first") << 1 << "English" << "en" << "31";
        QTest::newRow("zero number") << 5 << "Akan" << "ak" << "0";
        QTest::newRow("comma name") << 27 << "Catalan, Valencian" << "ca" << "24";
        QTest::newRow("brackets in name") << 164 << "Tonga (Tonga Islands)" << "to" << "123";
        QTest::newRow("hungarian has no number") << 64 << "Hungarian" << "hu" << "0";
        QTest::newRow("last") << 184 << "Zulu" << "zu" << "140";
    }

    void rowsInOrder()
    {
        QFETCH(int, index);
        QFETCH(QString, name);
        QFETCH(QString, code);
        QFETCH(QString, number);
        QCOMPARE(QString(kSubtitleLanguages[index].name), name);
        QCOMPARE(QString(kSubtitleLanguages[index].code), code);
        QCOMPARE(QString(kSubtitleLanguages[index].localeLanguage), number);
    }

    void systemDefaultSubtitleLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("code");
        QTest::newRow("german") << int(QLocale::German) << "de";
        QTest::newRow("japanese") << int(QLocale::Japanese) << "ja";
        QTest::newRow("spanish") << int(QLocale::Spanish) << "es";
        QTest::newRow("hungarian row has no number") << int(QLocale::Hungarian) << "en";
        QTest::newRow("belarusian row has no number") << int(QLocale::Belarusian) << "en";
        QTest::newRow("no row") << int(QLocale::Cherokee) << "en";
    }

    // Setting QLocale's default changes the answer, so the function reads the default locale. A
    // language whose row has the number "0", or that has no row at all, falls back to "en".
    void systemDefaultSubtitleLanguage()
    {
        QFETCH(int, language);
        QFETCH(QString, code);
        QLocale::setDefault(QLocale(static_cast<QLocale::Language>(language)));
        QCOMPARE(::systemDefaultSubtitleLanguage(), code);
    }

    // Codes are matched exactly in the audio table. An empty code means the original track and
    // "EN" fails because case matters. "none" exists only in the subtitle table, so it gives an
    // empty name like an unknown code.
    void audioTrackNames_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("name");
        QTest::newRow("empty is original") << "" << "Original Audio";
        QTest::newRow("original") << "Original Audio" << "Original Audio";
        QTest::newRow("spanish short name") << "es" << "Spanish";
        QTest::newRow("case-sensitive") << "EN" << "";
        QTest::newRow("unknown") << "xx" << "";
        QTest::newRow("subtitle-only code") << "none" << "";
    }

    void audioTrackNames()
    {
        QFETCH(QString, code);
        QFETCH(QString, name);
        QCOMPARE(audioTrackLanguageName(code), name);
    }

    // The result is the table position, counting row 0, or -1 when that table lacks the code.
    void rowIndex()
    {
        QCOMPARE(languageRowIndex(kSubtitleLanguages, QStringLiteral("none")), 0);
        QCOMPARE(languageRowIndex(kSubtitleLanguages, QStringLiteral("zu")), 184);
        QCOMPARE(languageRowIndex(kAudioTrackLanguages, QStringLiteral("none")), -1);
    }
};

ZINTRA_TEST_MAIN(LanguageTablesTest)
#include "tst_languagetables.moc"
