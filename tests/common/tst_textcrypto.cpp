#include "common/textcrypto.h"
#include "support/testmain.h"

class TextCryptoTest : public QObject
{
    Q_OBJECT
private slots:
    // Values enciphered outside the program (openssl) with the built-in key:
    // rows written by earlier versions must keep reading back.
    void storedFormatIsExact_data()
    {
        QTest::addColumn<QString>("plain");
        QTest::addColumn<QString>("stored");
        QTest::newRow("address, padded") << QStringLiteral("https://example.com/v.mp4")
                                         << QStringLiteral("hygFnLMXs4lIolPXg2e2+v73pzfx0LwkA10JryICqeWir4o+ab7DMsYcQeArYYrs");
        QTest::newRow("one whole block") << QStringLiteral("abcdefghij") << QStringLiteral("QddzwkxWEbJ4nf1BYE/2VA==");
        QTest::newRow("non-ascii, two whole blocks")
            << QStringLiteral("Grüße 日本") << QStringLiteral("biEhNJkKILPEI20v0Kv7cSDbQGLoJnmQN37cIIKe34Y=");
    }

    void storedFormatIsExact()
    {
        QFETCH(QString, plain);
        QFETCH(QString, stored);
        QCOMPARE(aesEncryptText(plain, kStoredUrlAesKey), stored);
        QCOMPARE(aesDecryptText(stored, kStoredUrlAesKey, true), plain);
    }

    void emptyStaysEmpty()
    {
        QVERIFY(aesEncryptText(QString(), kStoredUrlAesKey).isEmpty());
        QVERIFY(aesDecryptText(QString(), kStoredUrlAesKey, true).isEmpty());
        QVERIFY(aesDecryptText(QString(), kStoredUrlAesKey, false).isEmpty());
    }

    void lengths_data()
    {
        QTest::addColumn<int>("asciiLength");
        QTest::addColumn<int>("cipherTextLength");
        QTest::newRow("10 chars, one block") << 10 << 24;
        QTest::newRow("12 chars, one block") << 12 << 24;
        QTest::newRow("13 chars, padded to two") << 13 << 44;
        QTest::newRow("24 chars, exactly two") << 24 << 44;
    }

    void lengths()
    {
        QFETCH(int, asciiLength);
        QFETCH(int, cipherTextLength);
        const QString plain(asciiLength, QLatin1Char('x'));
        const QString stored = aesEncryptText(plain, kStoredUrlAesKey);
        QCOMPARE(stored.size(), cipherTextLength);
        QCOMPARE(aesDecryptText(stored, kStoredUrlAesKey, true), plain);
    }

    void sixteenByteKeyIsNeverHashed()
    {
        const QByteArray key("0123456789abcdef");
        const QString plain = QStringLiteral("https://example.com/watch?v=Ü");
        const QString stored = aesEncryptText(plain, key);
        QCOMPARE(aesDecryptText(stored, key, true), plain);
        QCOMPARE(aesDecryptText(stored, key, false), plain);
        QVERIFY(stored != aesEncryptText(plain, QByteArray(kStoredUrlAesKey)));
    }

    // Older rows were written with the short key taken as is; the reader's
    // second attempt (hashKey false) must read them.
    void unhashedShortKeyReadsItsOwnRows()
    {
        const QByteArray zeroFilled = QByteArray(kStoredUrlAesKey) + '\0';
        const QString plain = QStringLiteral("https://example.com/a");
        const QString stored = aesEncryptText(plain, zeroFilled);
        QCOMPARE(aesDecryptText(stored, kStoredUrlAesKey, false), plain);
        QVERIFY(!aesDecryptText(stored, kStoredUrlAesKey, true).startsWith(QLatin1String("http")));
    }

    void wrongKeyOrDamagedTextGivesNoAddress()
    {
        const QString stored = aesEncryptText(QStringLiteral("https://example.com/v.mp4"), kStoredUrlAesKey);
        QVERIFY(!aesDecryptText(stored, "another key", true).startsWith(QLatin1String("http")));
        // Not whole blocks once decoded.
        QVERIFY(aesDecryptText(stored.left(10), kStoredUrlAesKey, true).isEmpty());
        QVERIFY(aesDecryptText(QStringLiteral("***"), kStoredUrlAesKey, true).isEmpty());
    }

    void md5_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("digest");
        QTest::newRow("empty") << QString() << QStringLiteral("d41d8cd98f00b204e9800998ecf8427e");
        QTest::newRow("abc") << QStringLiteral("abc") << QStringLiteral("900150983cd24fb0d6963f7d28e17f72");
        // Over UTF-8 bytes (c3 bc), not UTF-16.
        QTest::newRow("u-umlaut") << QStringLiteral("ü") << QStringLiteral("c03410a5204b21cd8229ff754688d743");
    }

    void md5()
    {
        QFETCH(QString, text);
        QFETCH(QString, digest);
        QCOMPARE(md5Hex(text), digest);
    }
};

ZINTRA_TEST_MAIN(TextCryptoTest)
#include "tst_textcrypto.moc"
