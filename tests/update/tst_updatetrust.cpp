// What the update channel trusts: the update key and extra certificate
// authorities come from the deployment file only (never from a served
// configuration), unusable values are refused, and a detached signature
// verifies only the file it was made for under that key.
#include "app/appurl.h"
#include "app/brandconfig.h"
#include "app/config.h"
#include "app/deploymentoverrides.h"
#include "app/updatetrust.h"
#include "aes/qaesencryption.h"
#include "update/installersignature.h"

#include "support/logcapture.h"
#include "support/testcrypto.h"
#include "support/testhome.h"
#include "support/testmain.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QTemporaryDir>

class UpdateTrustTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_tls = testcrypto::TlsIdentity::make();
        m_caFile = m_dir.filePath("ca.pem");
        QVERIFY(testsupport::writeFile(m_caFile, m_tls.caPem));
        QVERIFY(loadBrandConfig());
    }

    void init()
    {
        QVERIFY(UpdateTrust::setPublicKey(QString()));
        QVERIFY(UpdateTrust::setCaFile(QString()));
    }

    void builtInKeyUntilADeploymentNamesOne()
    {
        QCOMPARE(UpdateTrust::publicKey(), QByteArray::fromBase64(kBuiltInUpdatePublicKey));
        QCOMPARE(UpdateTrust::publicKey().size(), kUpdatePublicKeyBytes);
        QVERIFY(UpdateTrust::extraCaCertificates().isEmpty());
    }

    void deploymentFileSetsTheTrust()
    {
        const QString file = m_dir.filePath("deployment.json");
        const QJsonObject values{{"updatePublicKey", m_key.publicKeyBase64()},
                                 {"updateCaFile", m_caFile},
                                 {"pageServer", "https://www.example.org"}};
        QVERIFY(testsupport::writeFile(file, QJsonDocument(values).toJson()));
        QCOMPARE(applyDeploymentOverrides(file), 3);
        QCOMPARE(UpdateTrust::publicKey(), m_key.publicKey());
        QCOMPARE(UpdateTrust::extraCaCertificates(), QList<QSslCertificate>{m_tls.ca});
        // They are no members of the URL configuration, which a served one replaces.
        QVERIFY(!appUrlJson().contains("updatePublicKey"));
        QVERIFY(!appUrlJson().contains("updateCaFile"));
        QCOMPARE(AppUrl::instance()->pageServer(), QStringLiteral("https://www.example.org"));
    }

    void servedConfigurationCannotReachTheTrust()
    {
        QVERIFY(UpdateTrust::setPublicKey(m_key.publicKeyBase64()));
        testcrypto::SigningKey attacker;
        const QJsonObject served{{"updatePublicKey", attacker.publicKeyBase64()}, {"updateCaFile", m_caFile}};
        const QAESEncryption aes(QAESEncryption::AES_256, QAESEncryption::CBC, QAESEncryption::PKCS7);
        const QByteArray data = aes.encode(QJsonDocument(served).toJson(), QByteArray(kDefaultRemoteConfigKey).left(32),
                                           kDefaultRemoteConfigIv)
                                    .toBase64();
        QVERIFY(AppUrl::instance()->parseRemoteConfig(
            QJsonDocument(QJsonObject{{"data", QString::fromLatin1(data)}}).toJson()));
        QCOMPARE(UpdateTrust::publicKey(), m_key.publicKey());
        QVERIFY(UpdateTrust::extraCaCertificates().isEmpty());
    }

    void unusableValuesAreRefused_data()
    {
        QTest::addColumn<QJsonValue>("key");
        QTest::addColumn<QJsonValue>("caFile");
        QTest::addColumn<QString>("warning");
        QTest::newRow("key not base64") << QJsonValue("not*base64!") << QJsonValue() << "update key";
        QTest::newRow("key too short") << QJsonValue(QString::fromLatin1(QByteArray(31, 'k').toBase64()))
                                       << QJsonValue() << "update key";
        QTest::newRow("key not text") << QJsonValue(42) << QJsonValue() << "updatePublicKey";
        QTest::newRow("CA file relative") << QJsonValue() << QJsonValue("ca.pem") << "cannot read the CA file";
        QTest::newRow("CA file missing") << QJsonValue() << QJsonValue("/nonexistent/ca.pem")
                                         << "cannot read the CA file";
        QTest::newRow("CA file without a certificate") << QJsonValue() << QJsonValue("empty") << "no PEM certificate";
        QTest::newRow("CA file oversized") << QJsonValue() << QJsonValue("huge") << "larger than";
    }

    void unusableValuesAreRefused()
    {
        QFETCH(QJsonValue, key);
        QFETCH(QJsonValue, caFile);
        QFETCH(QString, warning);
        // What was in force stays.
        QVERIFY(UpdateTrust::setPublicKey(m_key.publicKeyBase64()));
        QVERIFY(UpdateTrust::setCaFile(m_caFile));
        if (caFile == QJsonValue("empty")) {
            caFile = m_dir.filePath("empty.pem");
            QVERIFY(testsupport::writeFile(caFile.toString(), "no certificate here\n"));
        } else if (caFile == QJsonValue("huge")) {
            caFile = m_dir.filePath("huge.pem");
            QVERIFY(testsupport::writeFile(caFile.toString(), m_tls.caPem.repeated(1000)));
        }
        QJsonObject values;
        if (!key.isUndefined())
            values.insert("updatePublicKey", key);
        if (!caFile.isUndefined())
            values.insert("updateCaFile", caFile);
        const QString file = m_dir.filePath("deployment.json");
        QVERIFY(testsupport::writeFile(file, QJsonDocument(values).toJson()));
        LogCapture log;
        QCOMPARE(applyDeploymentOverrides(file), 0);
        QVERIFY2(log.warned(warning), qPrintable(log.text()));
        QCOMPARE(UpdateTrust::publicKey(), m_key.publicKey());
        QCOMPARE(UpdateTrust::extraCaCertificates(), QList<QSslCertificate>{m_tls.ca});
    }

    void signatureVerifiesOnlyItsFileUnderItsKey_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QByteArray>("signedBytes");
        QTest::addColumn<bool>("otherKey");
        QTest::addColumn<bool>("good");
        const QByteArray installer = QByteArray("#!/bin/sh\necho install\n").repeated(1000);
        QTest::newRow("its file") << installer << installer << false << true;
        QTest::newRow("empty file, signed") << QByteArray() << QByteArray() << false << true;
        QTest::newRow("another file") << installer + "\n" << installer << false << false;
        QTest::newRow("another key") << installer << installer << true << false;
    }

    void signatureVerifiesOnlyItsFileUnderItsKey()
    {
        QFETCH(QByteArray, content);
        QFETCH(QByteArray, signedBytes);
        QFETCH(bool, otherKey);
        QFETCH(bool, good);
        const QString path = m_dir.filePath("installer.run");
        QVERIFY(testsupport::writeFile(path, content));
        testcrypto::SigningKey other;
        const QByteArray signature = (otherKey ? other : m_key).sign(signedBytes);
        // The digest is of exactly the bytes that verified.
        QCOMPARE(InstallerSignature::verifiedSha256(path, signature, m_key.publicKey()),
                 good ? QCryptographicHash::hash(content, QCryptographicHash::Sha256) : QByteArray());
    }

    void malformedInputsNeverVerify()
    {
        const QString path = m_dir.filePath("installer.run");
        QVERIFY(testsupport::writeFile(path, "payload"));
        const QByteArray signature = m_key.sign("payload");
        QVERIFY(!InstallerSignature::verifiedSha256(path, signature, m_key.publicKey()).isEmpty());
        QVERIFY(InstallerSignature::verifiedSha256(path, signature.left(63), m_key.publicKey()).isEmpty());
        QVERIFY(InstallerSignature::verifiedSha256(path, signature + "x", m_key.publicKey()).isEmpty());
        QVERIFY(InstallerSignature::verifiedSha256(path, signature, m_key.publicKey().left(31)).isEmpty());
        QVERIFY(InstallerSignature::verifiedSha256(path, QByteArray(64, '\0'), m_key.publicKey()).isEmpty());
        QVERIFY(InstallerSignature::verifiedSha256(m_dir.filePath("missing.run"), signature, m_key.publicKey()).isEmpty());
        // Past the bound, even with a signature that would verify: refused, not
        // cut (sparse, so it takes no room).
        QFile large(m_dir.filePath("large.run"));
        QVERIFY(large.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QVERIFY(large.resize(kMaxInstallerBytes + 1));
        large.close();
        QVERIFY(InstallerSignature::verifiedSha256(large.fileName(), signature, m_key.publicKey()).isEmpty());
    }

private:
    QTemporaryDir m_dir;
    testcrypto::SigningKey m_key;
    testcrypto::TlsIdentity m_tls;
    QString m_caFile;
};

ZINTRA_TEST_MAIN(UpdateTrustTest)
#include "tst_updatetrust.moc"
