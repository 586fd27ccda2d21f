#include "common/jsonutils.h"
#include "support/testmain.h"

class JsonUtilsTest : public QObject
{
    Q_OBJECT
private slots:
    void readersKeepOnlyTheirKind_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("isObject");
        QTest::addColumn<bool>("isArray");
        QTest::newRow("object") << QStringLiteral("{\"a\":1}") << true << false;
        QTest::newRow("array") << QStringLiteral("[1,2]") << false << true;
        QTest::newRow("truncated object") << QStringLiteral("{\"a\":") << false << false;
        QTest::newRow("empty") << QString() << false << false;
        QTest::newRow("scalar") << QStringLiteral("42") << false << false;
        QTest::newRow("garbage") << QStringLiteral("not json") << false << false;
    }

    void readersKeepOnlyTheirKind()
    {
        QFETCH(QString, text);
        QFETCH(bool, isObject);
        QFETCH(bool, isArray);
        QCOMPARE(!stringToJsonObject(text).isEmpty(), isObject);
        QCOMPARE(!stringToJsonArray(text).isEmpty(), isArray);
    }

    void readsNonAsciiText()
    {
        const QJsonObject o = stringToJsonObject(QStringLiteral("{\"title\":\"Grüße 日本 🎵\"}"));
        QCOMPARE(o.value("title").toString(), QStringLiteral("Grüße 日本 🎵"));
    }

    void indentedAndCompactLayouts()
    {
        const QJsonObject o{{"n", 1}};
        QCOMPARE(jsonObjectToString(o), QStringLiteral("{\n    \"n\": 1\n}\n"));
        QCOMPARE(jsonObjectToUtf8String(o), jsonObjectToString(o));
        QCOMPARE(jsonObjectToString(QJsonObject()), QStringLiteral("{\n}\n"));
        QCOMPARE(jsonArrayToString(QJsonArray{o, "x"}), QStringLiteral("[{\"n\":1},\"x\"]"));

        const QJsonObject nested{{"a", QJsonObject{{"b", "ü"}}}};
        QCOMPARE(stringToJsonObject(jsonObjectToString(nested)), nested);
    }

    void reformat_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("compact object") << QStringLiteral("{\"k\":\"v\"}") << QStringLiteral("{\n    \"k\": \"v\"\n}\n");
        QTest::newRow("empty object") << QStringLiteral("{}") << QString();
        QTest::newRow("array") << QStringLiteral("[1]") << QString();
        QTest::newRow("invalid") << QStringLiteral("{") << QString();
        QTest::newRow("empty") << QString() << QString();
    }

    void reformat()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(reformatJsonObjectText(text), expected);
    }

    void base64RoundTrip_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("base64");
        QTest::newRow("ascii") << QStringLiteral("hello") << QStringLiteral("aGVsbG8=");
        QTest::newRow("non-ascii") << QStringLiteral("Grüße 日本") << QStringLiteral("R3LDvMOfZSDml6XmnKw=");
        QTest::newRow("alphabet with + and /") << QStringLiteral("\u00fb\u00ff") << QStringLiteral("w7vDvw==");
        QTest::newRow("empty") << QString() << QString();
    }

    void base64RoundTrip()
    {
        QFETCH(QString, text);
        QFETCH(QString, base64);
        QCOMPARE(textToBase64(text), base64);
        QCOMPARE(base64ToText(base64), text);
    }

    void base64SkipsForeignCharacters()
    {
        QCOMPARE(base64ToText(QStringLiteral("aGVs\nbG8=\r\n")), QStringLiteral("hello"));
        QCOMPARE(base64ToText(QStringLiteral("a G V s b G 8")), QStringLiteral("hello"));
    }
};

ZINTRA_TEST_MAIN(JsonUtilsTest)
#include "tst_jsonutils.moc"
