// Version texts compared part by part as numbers, and manifests read from
// text.
#include "update/upgrademanifest.h"
#include "update/versioncompare.h"

#include "support/testmain.h"

// Comparison rows and manifest rows each go through one table-driven case.
class UpdateVersionsTest : public QObject
{
    Q_OBJECT
private slots:
    void compareVersions_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("expected");
        QTest::newRow("newer patch") << "3.2.0" << "3.1.0" << 1;
        QTest::newRow("same") << "3.1.0" << "3.1.0" << 0;
        // Parts compare as numbers: 10 > 9, though "10" < "9" as text.
        QTest::newRow("numbers, not text") << "3.10.0" << "3.9.0" << 1;
        // "3.2" is read as 3.2.0, greater than 3.1.0 at the second part.
        QTest::newRow("missing part is 0, newer") << "3.2" << "3.1.0" << 1;
        QTest::newRow("missing part is 0, equal") << "3.1" << "3.1.0" << 0;
        // Extra parts never outweigh an earlier one: 0 < 1 at the second part.
        QTest::newRow("longer but older") << "3.0.9.9" << "3.1" << -1;
        // An empty text ranks below every version.
        QTest::newRow("empty is no version") << "" << "3.1.0" << -1;
        // "x" counts 0, so 3.0.5 against 3.0.4 is newer at the last part.
        QTest::newRow("text part counts 0") << "3.x.5" << "3.0.4" << 1;
        // "-1" is no number, so it counts 0 and equals 3.0.
        QTest::newRow("sign is no number") << "3.-1" << "3.0" << 0;
        QTest::newRow("surrounding blanks") << " 3.1.0\n" << "3.1.0" << 0;
        // Parts past a 32-bit int still compare by value: 99999999999 > 2147483648.
        QTest::newRow("huge part") << "3.99999999999" << "3.2147483648" << 1;
        QTest::newRow("release 10 serves 8.1") << "10" << "8.1" << 1;
        QTest::newRow("release 7 under 8.1") << "7" << "8.1" << -1;
    }

    void compareVersions()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, expected);
        QCOMPARE(::compareVersions(a, b), expected);
        // Every row is also checked reversed, so swapping the arguments must flip the sign.
        QCOMPARE(::compareVersions(b, a), -expected);
    }

    void parseManifest_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<bool>("force");
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("hasOs");
        QTest::addColumn<qint64>("size");
        QTest::newRow("full") << QByteArray("{\"forceUpdate\":true,\"version\":\"3.2.0\",\"date\":\"d\",\"remark\":\"r\","
                                            "\"osVersion\":\"10\",\"installerSize\":73400320}")
                              << true << true << "3.2.0" << true << qint64(73400320);
        QTest::newRow("keys of other types read as empty")
            << QByteArray("{\"forceUpdate\":\"yes\",\"version\":320,\"osVersion\":null,\"installerSize\":\"5\"}")
            << true << false << "" << true << qint64(0);
        // A size that is fractional, negative or past exactly representable integers is read as 0,
        // not rounded or cut.
        QTest::newRow("size not whole") << QByteArray("{\"installerSize\":1.5}") << true << false << "" << false
                                        << qint64(0);
        QTest::newRow("size negative") << QByteArray("{\"installerSize\":-4}") << true << false << "" << false
                                       << qint64(0);
        QTest::newRow("size beyond exact numbers") << QByteArray("{\"installerSize\":1e300}") << true << false << ""
                                                   << false << qint64(0);
        QTest::newRow("no keys") << QByteArray("{}") << true << false << "" << false << qint64(0);
        // Only a JSON object is a manifest; an array holding one is refused.
        QTest::newRow("array") << QByteArray("[{\"version\":\"9.9\"}]") << false << false << "" << false << qint64(0);
        QTest::newRow("not json") << QByteArray("<html>404</html>") << false << false << "" << false << qint64(0);
        QTest::newRow("cut short") << QByteArray("{\"version\":\"3.2") << false << false << "" << false << qint64(0);
    }

    void parseManifest()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, ok);
        UpgradeManifest manifest;
        // A failed parse must leave the manifest untouched, and this marker shows it did.
        manifest.version = "untouched";
        QCOMPARE(UpgradeManifest::parse(text, &manifest), ok);
        if (!ok) {
            QCOMPARE(manifest.version, QString("untouched"));
            return;
        }
        // QTEST compares with the column named in the current row.
        QTEST(manifest.forceUpdate, "force");
        QTEST(manifest.version, "version");
        QTEST(manifest.hasOsVersion, "hasOs");
        QTEST(manifest.installerSize, "size");
    }
};

ZINTRA_TEST_MAIN(UpdateVersionsTest)
#include "tst_updateversions.moc"
