/*
 * Checks QAESEncryption against known-answer vectors and against its own padding, key-length and
 * input-length rules. Each *_data function fills typed columns, and its test slot reads one row at
 * a time with QFETCH, so every row runs as a separate case. knownAnswers encodes and decodes each
 * vector under two paddings. paddingRoundTrips encodes, decodes and then strips padding on one
 * instance. The remaining slots call removePadding directly, or call encode and decode with block
 * sizes, IVs and keys of the wrong length.
 */
#include "aes/qaesencryption.h"
#include "support/testmain.h"

// Registering the three enums as metatypes lets them sit in QTest data columns and be read back
// with QFETCH.
Q_DECLARE_METATYPE(QAESEncryption::Level)
Q_DECLARE_METATYPE(QAESEncryption::Mode)
Q_DECLARE_METATYPE(QAESEncryption::Padding)

namespace {
QByteArray hex(const char *text)
{
    // Turns hex text into raw bytes, so keys, IVs and blocks can be written as readable hex
    // literals.
    return QByteArray::fromHex(text);
}

// SP 800-38A, appendix F: the four plain-text blocks shared by every example.
const char *const kSpPlain = "6bc1bee22e409f96e93d7e117393172a"
                             "ae2d8a571e03ac9c9eb76fac45af8e51"
                             "30c81c46a35ce411e5fbc1191a0a52ef"
                             "f69f2445df4f9b17ad2b417be66c3710";
// In hex, 32, 48 and 64 digits give the 16, 24 and 32 bytes that AES_128, AES_192 and AES_256
// take.
const char *const kSpKey128 = "2b7e151628aed2a6abf7158809cf4f3c";
const char *const kSpKey192 = "8e73b0f7da0e6452c810f32b809079e562f8ead2522c6b7b";
const char *const kSpKey256 = "603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4";
// Only the CBC rows use this 16-byte IV; the ECB rows pass an empty QByteArray because ECB has no
// chaining.
const char *const kSpIv = "000102030405060708090a0b0c0d0e0f";
} // namespace

class QAESEncryptionTest : public QObject
{
    Q_OBJECT
private slots:
    // Each row pairs a level and mode with a key, an IV, and plain and cipher text that must map
    // onto each other exactly in both directions.
    void knownAnswers_data()
    {
        QTest::addColumn<QAESEncryption::Level>("level");
        QTest::addColumn<QAESEncryption::Mode>("mode");
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QByteArray>("iv");
        QTest::addColumn<QByteArray>("plain");
        QTest::addColumn<QByteArray>("cipher");

        // FIPS-197, appendix C.
        const QByteArray fipsPlain = hex("00112233445566778899aabbccddeeff");
        // These three single-block rows share one plain text under three key lengths, so only the
        // key size differs between them.
        QTest::newRow("FIPS-197 C.1 AES-128")
            << QAESEncryption::AES_128 << QAESEncryption::ECB << hex("000102030405060708090a0b0c0d0e0f")
            << QByteArray() << fipsPlain << hex("69c4e0d86a7b0430d8cdb78070b4c55a");
        QTest::newRow("FIPS-197 C.2 AES-192")
            << QAESEncryption::AES_192 << QAESEncryption::ECB
            << hex("000102030405060708090a0b0c0d0e0f1011121314151617") << QByteArray() << fipsPlain
            << hex("dda97ca4864cdfe06eaf70a0ec0d7191");
        QTest::newRow("FIPS-197 C.3 AES-256")
            << QAESEncryption::AES_256 << QAESEncryption::ECB
            << hex("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f") << QByteArray()
            << fipsPlain << hex("8ea2b7ca516745bfeafc49904b496089");

        // SP 800-38A, appendix F.
        QTest::newRow("SP800-38A F.1.1 ECB-AES128")
            << QAESEncryption::AES_128 << QAESEncryption::ECB << hex(kSpKey128) << QByteArray() << hex(kSpPlain)
            << hex("3ad77bb40d7a3660a89ecaf32466ef97f5d3d58503b9699de785895a96fdbaaf"
                   "43b1cd7f598ece23881b00e3ed0306887b0c785e27e8ad3f8223207104725dd4");
        QTest::newRow("SP800-38A F.1.3 ECB-AES192")
            << QAESEncryption::AES_192 << QAESEncryption::ECB << hex(kSpKey192) << QByteArray() << hex(kSpPlain)
            << hex("bd334f1d6e45f25ff712a214571fa5cc974104846d0ad3ad7734ecb3ecee4eef"
                   "ef7afd2270e2e60adce0ba2face6444e9a4b41ba738d6c72fb16691603c18e0e");
        QTest::newRow("SP800-38A F.1.5 ECB-AES256")
            << QAESEncryption::AES_256 << QAESEncryption::ECB << hex(kSpKey256) << QByteArray() << hex(kSpPlain)
            << hex("f3eed1bdb5d2a03c064b5a7e3db181f8591ccb10d410ed26dc5ba74a31362870"
                   "b6ed21b99ca6f4f9f153e7b1beafed1d23304b7a39f9f3ff067d8d8f9e24ecc7");
        // The CBC rows reuse the ECB keys and plain text; their different cipher text shows that
        // each block is chained with the IV and the previous cipher block.
        QTest::newRow("SP800-38A F.2.1 CBC-AES128")
            << QAESEncryption::AES_128 << QAESEncryption::CBC << hex(kSpKey128) << hex(kSpIv) << hex(kSpPlain)
            << hex("7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2"
                   "73bed6b8e3c1743b7116e69e222295163ff1caa1681fac09120eca307586e1a7");
        QTest::newRow("SP800-38A F.2.5 CBC-AES256")
            << QAESEncryption::AES_256 << QAESEncryption::CBC << hex(kSpKey256) << hex(kSpIv) << hex(kSpPlain)
            << hex("f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"
                   "39f23369a9d9bacfa530e26304231461b2eb05e2c39be9fcda6c19078c6a9d1b");
    }

    // Whole-block input: ISO and ZERO padding add nothing, so the vectors apply
    // to encode directly, and decode gives the plain text back.
    void knownAnswers()
    {
        QFETCH(QAESEncryption::Level, level);
        QFETCH(QAESEncryption::Mode, mode);
        QFETCH(QByteArray, key);
        QFETCH(QByteArray, iv);
        QFETCH(QByteArray, plain);
        QFETCH(QByteArray, cipher);
        // PKCS7 is left out because it would add a whole extra block to block-aligned input, as
        // the "PKCS7 16" row of paddingRoundTrips shows.
        for (auto padding : {QAESEncryption::ISO, QAESEncryption::ZERO}) {
            QAESEncryption aes(level, mode, padding);
            QCOMPARE(aes.encode(plain, key, iv).toHex(), cipher.toHex());
            // decode keeps any padding, so comparing its result with plain only works because no
            // padding was added here.
            QCOMPARE(aes.decode(cipher, key, iv).toHex(), plain.toHex());
        }
    }

    // cipherLength is the expected encoded size; it is always a multiple of 16, and the padding
    // decides how many blocks are needed.
    void paddingRoundTrips_data()
    {
        QTest::addColumn<QAESEncryption::Padding>("padding");
        QTest::addColumn<QAESEncryption::Mode>("mode");
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("cipherLength");

        // ISO adds a marker only to unaligned input: 1 or 15 bytes give 16, 16 stays 16, and 17
        // gives 32.
        QTest::newRow("ISO 1") << QAESEncryption::ISO << QAESEncryption::ECB << 1 << 16;
        QTest::newRow("ISO 15") << QAESEncryption::ISO << QAESEncryption::ECB << 15 << 16;
        QTest::newRow("ISO 16, no extra block") << QAESEncryption::ISO << QAESEncryption::ECB << 16 << 16;
        QTest::newRow("ISO 17") << QAESEncryption::ISO << QAESEncryption::CBC << 17 << 32;
        // PKCS7 always pads: 0 gives one block of sixteen 0x10 bytes, 15 gives 16, 16 gives 32,
        // and 33 gives 48.
        QTest::newRow("PKCS7 0") << QAESEncryption::PKCS7 << QAESEncryption::CBC << 0 << 16;
        QTest::newRow("PKCS7 15") << QAESEncryption::PKCS7 << QAESEncryption::CBC << 15 << 16;
        QTest::newRow("PKCS7 16, full extra block") << QAESEncryption::PKCS7 << QAESEncryption::CBC << 16 << 32;
        QTest::newRow("PKCS7 33") << QAESEncryption::PKCS7 << QAESEncryption::ECB << 33 << 48;
        // ZERO fills up to the block boundary: 5 gives 16, and 32 stays 32 with nothing added.
        QTest::newRow("ZERO 5") << QAESEncryption::ZERO << QAESEncryption::ECB << 5 << 16;
        QTest::newRow("ZERO 32") << QAESEncryption::ZERO << QAESEncryption::CBC << 32 << 32;
    }

    void paddingRoundTrips()
    {
        QFETCH(QAESEncryption::Padding, padding);
        QFETCH(QAESEncryption::Mode, mode);
        QFETCH(int, length);
        QFETCH(int, cipherLength);

        QByteArray plain;
        // The plain text cycles through 'a' to 'z', so 33 bytes are the alphabet followed by 'a'
        // to 'g'; no byte is ever zero.
        for (int i = 0; i < length; ++i)
            plain.append(char('a' + i % 26));
        const QByteArray key = hex(kSpKey256);
        const QByteArray iv = hex(kSpIv);
        // The level is fixed at AES_256 with a 32-byte key because only the padding and the mode
        // vary in these rows.
        QAESEncryption aes(QAESEncryption::AES_256, mode, padding);
        const QByteArray cipher = aes.encode(plain, key, iv);
        QCOMPARE(cipher.size(), cipherLength);

        const QByteArray padded = aes.decode(cipher, key, iv);
        // decode returns the padded text, so its size equals the cipher size, and the padding has
        // to be checked and removed separately.
        QCOMPARE(padded.size(), cipherLength);
        QVERIFY(padded.startsWith(plain));
        // tail is only the padding bytes; it is empty for the "ISO 16" and "ZERO 32" rows.
        const QByteArray tail = padded.mid(length);
        switch (padding) {
        case QAESEncryption::PKCS7:
            // With PKCS7 every padding byte holds the padding count: 15 plain bytes end in a
            // single 0x01, and 16 end in sixteen 0x10 bytes.
            QCOMPARE(tail, QByteArray(tail.size(), char(tail.size())));
            break;
        case QAESEncryption::ISO:
            // With ISO the padding is 0x80 followed by zeros; an empty tail is accepted because
            // whole-block input gets no marker.
            if (!tail.isEmpty())
                QCOMPARE(tail, char(0x80) + QByteArray(tail.size() - 1, '\0'));
            break;
        case QAESEncryption::ZERO:
            // With ZERO the padding is zeros only, which an empty tail also satisfies.
            QCOMPARE(tail, QByteArray(tail.size(), '\0'));
            break;
        }
        // The plain text ends in a letter and never in a zero byte, so for ZERO padding the
        // boundary between text and padding is unambiguous.
        QCOMPARE(aes.removePadding(padded), plain);
    }

    // PKCS#7 removal trusts the last byte only when it can be a count.
    void pkcs7RemovalIsLenient_data()
    {
        // When the last byte is a usable count, that many bytes are removed; otherwise the input
        // comes back unchanged.
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("count 3") << QByteArray("abcde\x03\x03\x03") << QByteArray("abcde");
        // A count of 2 on a 2-byte input removes everything and yields an empty array.
        QTest::newRow("count equals length") << QByteArray("\x02\x02") << QByteArray();
        // The count 9 is larger than the 3-byte input, so nothing is removed.
        QTest::newRow("count beyond length") << QByteArray("ab\x09") << QByteArray("ab\x09");
        // The length is given explicitly because the const char* constructor would stop at the
        // zero byte and keep only "ab".
        QTest::newRow("zero") << QByteArray("ab\x00", 3) << QByteArray("ab\x00", 3);
        // 0xf0 is negative where char is signed, and that row also leaves the input untouched.
        QTest::newRow("negative byte") << QByteArray("ab\xf0") << QByteArray("ab\xf0");
    }

    void pkcs7RemovalIsLenient()
    {
        QFETCH(QByteArray, input);
        QFETCH(QByteArray, expected);
        // A temporary instance with PKCS7 padding is enough: removePadding needs no key and no
        // earlier encode call.
        QCOMPARE(QAESEncryption(QAESEncryption::AES_256, QAESEncryption::CBC, QAESEncryption::PKCS7).removePadding(input),
                 expected);
    }

    void partialBlocksAndBadIvGiveEmpty()
    {
        const QByteArray key = hex(kSpKey128);
        QAESEncryption ecb(QAESEncryption::AES_128, QAESEncryption::ECB);
        // 17 bytes is not a whole number of 16-byte blocks, and empty input has no block at all;
        // both give an empty result instead of partial output.
        QVERIFY(ecb.decode(QByteArray(17, 'x'), key).isEmpty());
        QVERIFY(ecb.decode(QByteArray(), key).isEmpty());

        QAESEncryption cbc(QAESEncryption::AES_128, QAESEncryption::CBC);
        // With CBC, an 8-byte IV, a missing IV and a 20-byte IV all give an empty result, unlike
        // the 16-byte IV that the other tests use.
        QVERIFY(cbc.encode("plain", key, QByteArray(8, '\0')).isEmpty());
        QVERIFY(cbc.encode("plain", key).isEmpty());
        QVERIFY(cbc.decode(QByteArray(16, 'x'), key, QByteArray(20, '\0')).isEmpty());
    }

    // A key of the wrong length is zero-filled or cut, never rejected.
    void keyIsFittedToLevel()
    {
        QAESEncryption aes(QAESEncryption::AES_128, QAESEncryption::ECB);
        const QByteArray plain = hex("00112233445566778899aabbccddeeff");
        const QByteArray shortKey("fifteen-bytes!!", 15);
        // A 15-byte key gives the same cipher as that key plus one zero byte, so a short key is
        // filled with zeros up to 16 bytes.
        QCOMPARE(aes.encode(plain, shortKey), aes.encode(plain, shortKey + '\0'));
        const QByteArray longKey = hex("000102030405060708090a0b0c0d0e0fffff");
        // The first 16 bytes of this 18-byte key are the C.1 key, and the expected C.1 cipher
        // shows that the extra bytes are dropped.
        QCOMPARE(aes.encode(plain, longKey).toHex(), QByteArray("69c4e0d86a7b0430d8cdb78070b4c55a"));
    }
};

ZINTRA_TEST_MAIN(QAESEncryptionTest)
#include "tst_qaesencryption.moc"
