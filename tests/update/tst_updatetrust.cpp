// What the update channel trusts: the update key and extra certificate
// authorities come only from root's system file, held to root's rule (a
// folder of the test's stands for root's "/"); never from the user's
// deployment file or a served configuration. The built-in key stands only
// without that file; one that is there but refused leaves no key. Unusable
// values are refused, and a detached signature verifies only the file it
// was made for under that key.
#include "app/appurl.h"
#include "app/brandconfig.h"
#include "app/config.h"
#include "app/deploymentoverrides.h"
#include "update/updatetrust.h"
#include "aes/qaesencryption.h"
#include "update/installersignature.h"

#include "support/capabilities.h"
#include "support/logcapture.h"
#include "support/systemroot.h"
#include "support/testcrypto.h"
#include "support/testhome.h"
#include "support/testmain.h"

#include <QCryptographicHash>
#include <QDir>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <linux/capability.h>
#include <sys/stat.h>
#include <unistd.h>

// Each case starts from the same state: init sets the key and CA file to empty and builds a fresh
// root tree under the temporary folder. What a case then loads can only come from what that case
// writes.
class UpdateTrustTest : public QObject
{
    Q_OBJECT
private slots:
    // Runs once. The TLS identity's CA goes to a user-owned file, ca.pem, directly in the
    // temporary folder and outside the root tree. Later cases offer that file from places that
    // must not be trusted. Brand configuration must load before any case reads built-in values.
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
        // An empty key and CA file undo whatever the previous case loaded. An empty key leaves the
        // built-in key, not none.
        QVERIFY(UpdateTrust::setPublicKey(QString()));
        QVERIFY(UpdateTrust::setCaFile(QString()));
        // A fresh root for each case, as an administrator leaves it.
        const QString root = m_dir.filePath("root");
        // reset drops the previous case's root object. Each case gets an untouched root tree and
        // cannot be affected by the modes or links an earlier row left.
        m_system.reset(new testsupport::SystemRoot(root));
        // The CA is copied into the root tree beside the system file, so a case can name a CA file
        // that passes the ownership rule. The empty-path check treats a failed write as a setup
        // fault.
        m_systemCa = m_system->writeBeside("mirror-ca.pem", m_tls.caPem);
        QVERIFY(!m_systemCa.isEmpty());
        // The test's own effective uid stands for root's owner, so files the test writes count as
        // root-owned.
        UpdateTrust::setSystemRoot(root, ::geteuid());
    }

    // An empty root and uid 0 put the lookup back on the real system file. The next case in this
    // file shows that path.
    void cleanupTestCase() { UpdateTrust::setSystemRoot(QString(), 0); }

    // With no system file the built-in key is in force and no extra CA is trusted; this holds
    // straight after init, so setting an empty key returns to the built-in one rather than to no
    // key.
    void builtInKeyUntilTheSystemNamesOne()
    {
        QCOMPARE(UpdateTrust::publicKey(), QByteArray::fromBase64(kBuiltInUpdatePublicKey));
        QCOMPARE(UpdateTrust::publicKey().size(), kUpdatePublicKeyBytes);
        QVERIFY(UpdateTrust::extraCaCertificates().isEmpty());
        // No system file, nor a folder for it: nothing to warn about, and
        // the built-in key comes back in place of whatever stood before.
        for (const bool folder : {true, false}) {
            // On the second pass the whole folder goes, not only the file, so a missing directory
            // is also silent and not an error.
            if (!folder)
                QVERIFY(QDir(m_system->path() + "/etc/zintra").removeRecursively());
            // A file-less load must replace this key with the built-in one. A load that merely
            // kept the earlier key would fail the comparison below.
            QVERIFY(UpdateTrust::setPublicKey(m_key.publicKeyBase64()));
            LogCapture log;
            // True because a key, the built-in one, is in force.
            QVERIFY(UpdateTrust::loadSystemTrust());
            QVERIFY2(log.warnings().isEmpty(), qPrintable(log.text()));
            QCOMPARE(UpdateTrust::publicKey(), QByteArray::fromBase64(kBuiltInUpdatePublicKey));
        }
        // Root's own, unless a test build says otherwise.
        UpdateTrust::setSystemRoot(QString(), 0);
        QCOMPARE(UpdateTrust::systemFile(), QStringLiteral("/etc/zintra/deployment.json"));
    }

    void systemFileSetsTheTrust()
    {
        // Other members are left alone; strings may be escaped.
        QString escapedCa = m_systemCa;
        // JSON allows "\/" for "/". The reader must unescape the path before opening the CA file,
        // or it would look for a name full of backslashes.
        escapedCa.replace("/", "\\/");
        // Nested arrays, an object, an exponent number and the three literals around the two trust
        // members check that the reader skips any JSON value it does not use.
        QVERIFY(m_system->writeText("{\"pageServer\": \"https://www.zintra.example\", \"nested\": [1, -2.5e3, "
                                    "{\"a\": [true, false, null]}], \"updatePublicKey\": \""
                                    + m_key.publicKeyBase64().toLatin1() + "\", \"updateCaFile\": \""
                                    + escapedCa.toUtf8() + "\"}\n"));
        LogCapture log;
        QVERIFY(UpdateTrust::loadSystemTrust());
        // Only messages tagged [UpdateTrust] fail the case, so warnings from other code do not.
        QVERIFY2(!log.warned("[UpdateTrust]"), qPrintable(log.text()));
        QCOMPARE(UpdateTrust::publicKey(), m_key.publicKey());
        // Exactly the one certificate written in init, taken from the root-owned copy.
        QCOMPARE(UpdateTrust::extraCaCertificates(), QList<QSslCertificate>{m_tls.ca});
    }

    void userDeploymentFileCannotReachTheTrust()
    {
        // Root's file sets the key first, so the case can show that the user's file changed
        // nothing afterwards.
        QVERIFY(m_system->write({{"updatePublicKey", m_key.publicKeyBase64()}}));
        QVERIFY(UpdateTrust::loadSystemTrust());
        testcrypto::SigningKey attacker;
        const QString file = m_dir.filePath("deployment.json");
        const QJsonObject values{{"updatePublicKey", attacker.publicKeyBase64()},
                                 {"updateCaFile", m_caFile},
                                 {"pageServer", "https://www.example.org"}};
        QVERIFY(testsupport::writeFile(file, QJsonDocument(values).toJson()));
        LogCapture log;
        // Of the three members, only pageServer is later seen to take effect (last check below).
        // The trust members are dropped.
        QCOMPARE(applyDeploymentOverrides(file), 1);
        // Each is ignored with a warning that says where it must go instead.
        for (const char *member : {"updatePublicKey", "updateCaFile"})
            QVERIFY2(log.warned(QString("%1 in %2 is ignored").arg(member, file)), qPrintable(log.text()));
        QVERIFY2(log.warned("set only in /etc/zintra/deployment.json, owned by root and writable by root alone"),
                 qPrintable(log.text()));
        // The key is still the one from root's file, and the CA list is still the empty one init
        // left.
        QCOMPARE(UpdateTrust::publicKey(), m_key.publicKey());
        QVERIFY(UpdateTrust::extraCaCertificates().isEmpty());
        // They are no members of the URL configuration either; the hosts
        // still come from the file.
        QVERIFY(!appUrlJson().contains("updatePublicKey"));
        QVERIFY(!appUrlJson().contains("updateCaFile"));
        QCOMPARE(AppUrl::instance()->pageServer(), QStringLiteral("https://www.example.org"));
    }

    void servedConfigurationCannotReachTheTrust()
    {
        // The key is set directly, with no system file, and the served copy must not replace it.
        QVERIFY(UpdateTrust::setPublicKey(m_key.publicKeyBase64()));
        testcrypto::SigningKey attacker;
        const QJsonObject served{{"updatePublicKey", attacker.publicKeyBase64()}, {"updateCaFile", m_caFile}};
        // The payload is built the way a served configuration arrives: AES-256 in CBC mode with
        // PKCS7 padding under the default remote key cut to 32 bytes, then base64 in a "data"
        // member.
        const QAESEncryption aes(QAESEncryption::AES_256, QAESEncryption::CBC, QAESEncryption::PKCS7);
        const QByteArray data = aes.encode(QJsonDocument(served).toJson(), QByteArray(kDefaultRemoteConfigKey).left(32),
                                           kDefaultRemoteConfigIv)
                                    .toBase64();
        // The payload is accepted as a whole, so anything the trust then lacks was dropped on
        // purpose and not lost to a parse failure.
        QVERIFY(AppUrl::instance()->parseRemoteConfig(
            QJsonDocument(QJsonObject{{"data", QString::fromLatin1(data)}}).toJson()));
        QCOMPARE(UpdateTrust::publicKey(), m_key.publicKey());
        QVERIFY(UpdateTrust::extraCaCertificates().isEmpty());
    }

    void systemFileHeldToRootsRule_data()
    {
        // How the system file stands; the key then in force (the one the
        // file names, the built-in one, or none) and whether its CA file is
        // taken; the warning that says why not.
        QTest::addColumn<QString>("system");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("caTaken");
        QTest::addColumn<QString>("warning");
        QTest::newRow("as left") << "as left" << "system's" << true << QString();
        // With no key member the built-in key stands, while the CA file is still taken.
        QTest::newRow("no key, only a CA file") << "no key" << "built-in" << true << QString();
        // A file or folder that others than its owner can write makes both members unusable and
        // leaves no key, not the built-in one.
        QTest::newRow("file writable by its group") << "file 664" << "none" << false << "only its owner";
        QTest::newRow("file writable by others") << "file 646" << "none" << false << "only its owner";
        QTest::newRow("folder writable by its group") << "folder 775" << "none" << false << "only its owner";
        QTest::newRow("folder sticky and writable by all") << "folder 1777" << "none" << false << "only its owner";
        // A symlinked folder fails the folder rule. A symlinked file (next row) is refused when it
        // is opened, hence the different warning.
        QTest::newRow("folder a symlink") << "folder link" << "none" << false << "only its owner";
        QTest::newRow("file a symlink") << "file link" << "none" << false << "cannot open";
        QTest::newRow("file of another owner") << "other owner" << "none" << false << "only its owner";
        QTest::newRow("file unreadable") << "file 000" << "none" << false << "should be mode 0644";
        // Valid JSON padded past the size bound. Size alone must refuse it.
        QTest::newRow("past its bound") << "large" << "none" << false << "larger than";
        QTest::newRow("not JSON") << "not json" << "none" << false << "not a JSON object";
        QTest::newRow("text after the object") << "trailing" << "none" << false << "not a JSON object";
        QTest::newRow("key named twice") << "key twice" << "none" << false << "named twice";
        // A bad key leaves no key, yet the CA file is still taken: the two members are judged
        // apart.
        QTest::newRow("key not base64 of 32 bytes") << "short key" << "none" << true << "not base64";
        QTest::newRow("key not text") << "key number" << "none" << true << "not a usable text";
        // A fault in the CA file never costs the key. The file's key stays in force in each CA
        // row.
        QTest::newRow("CA file relative") << "ca relative" << "system's" << false << "not an absolute path";
        QTest::newRow("CA file writable by others") << "ca 666" << "system's" << false << "CA file is not taken";
        QTest::newRow("CA file outside root's folders") << "ca user's" << "system's" << false << "CA file is not taken";
        QTest::newRow("CA file without a certificate") << "ca empty" << "system's" << false << "no PEM certificate";
        QTest::newRow("CA file oversized") << "ca huge" << "system's" << false << "larger than";
    }

    void systemFileHeldToRootsRule()
    {
        QFETCH(QString, system);
        QFETCH(QString, key);
        QFETCH(bool, caTaken);
        QFETCH(QString, warning);
        const QByteArray keyText = m_key.publicKeyBase64().toLatin1();
        // Every row starts from a file naming the test key and the root-owned CA. The branches
        // below change one thing.
        QJsonObject values{{"updatePublicKey", m_key.publicKeyBase64()}, {"updateCaFile", m_systemCa}};
        const QString folder = m_system->path() + "/etc/zintra";
        const QString elsewhere = m_dir.filePath("elsewhere");
        // elsewhere lies outside the root tree and outlives each case, so a previous link row's
        // target is cleared first.
        QDir(elsewhere).removeRecursively();
        // Plain chmod is used because the sticky bit in 01777 has no QFile::Permissions flag.
        const auto chmodOf = [](const QString &path, mode_t mode) {
            return ::chmod(QFile::encodeName(path).constData(), mode) == 0;
        };
        if (system == "no key")
            values.remove("updatePublicKey");
        else if (system == "short key")
            values["updatePublicKey"] = QString::fromLatin1(m_key.publicKey().left(31).toBase64());
        else if (system == "key number")
            values["updatePublicKey"] = 42;
        else if (system == "ca relative")
            values["updateCaFile"] = "mirror-ca.pem";
        else if (system == "ca user's")
            values["updateCaFile"] = m_caFile;
        else if (system == "ca empty")
            values["updateCaFile"] = m_system->writeBeside("empty.pem", "no certificate here\n");
        else if (system == "ca huge")
            values["updateCaFile"] = m_system->writeBeside("huge.pem", m_tls.caPem.repeated(1000));
        // Writes the values as JSON. The branches below then change its mode or overwrite its
        // text.
        QVERIFY(m_system->write(values));
        if (system == "file 664" || system == "file 646" || system == "file 000") {
            QVERIFY(chmodOf(m_system->file(), system == "file 664" ? 0664 : system == "file 646" ? 0646 : 0));
        } else if (system == "folder 775" || system == "folder 1777") {
            // The mode is set on etc, the parent of the file's own folder, so every folder up from
            // the file is held to the rule, not only the nearest.
            QVERIFY(chmodOf(m_system->path() + "/etc", system == "folder 775" ? 0775 : 01777));
        } else if (system == "ca 666") {
            QVERIFY(chmodOf(m_systemCa, 0666));
        } else if (system == "folder link" || system == "file link") {
            // The real file or folder moves to elsewhere, made 0755 so its own mode gives no
            // reason to refuse, and a symlink takes its place. Only the link can cause the
            // refusal.
            const bool whole = system == "folder link";
            QVERIFY(QDir().mkpath(elsewhere));
            QVERIFY(chmodOf(elsewhere, 0755));
            const QString from = whole ? folder : m_system->file();
            const QString to = elsewhere + (whole ? "/zintra" : "/deployment.json");
            QVERIFY(QFile::rename(from, to));
            QVERIFY(QFile::link(to, from));
        } else if (system == "other owner") {
            if (::geteuid() != 0)
                QSKIP("giving a file to another user needs root");
            // The file goes to another uid, so the owner check, not the mode, refuses it.
            QCOMPARE(::chown(QFile::encodeName(m_system->file()).constData(), 65534, 65534), 0);
        } else if (system == "large") {
            // A complete object followed by 64 KiB of blanks.
            QVERIFY(m_system->writeText("{\"updatePublicKey\": \"" + keyText + "\"}" + QByteArray(64 * 1024, ' ')));
        } else if (system == "not json") {
            // The closing brace is missing.
            QVERIFY(m_system->writeText("{\"updatePublicKey\": \"" + keyText + "\""));
        } else if (system == "trailing") {
            // A second object follows the first, so a reader that stops after one value would
            // wrongly accept it.
            QVERIFY(m_system->writeText("{\"updatePublicKey\": \"" + keyText + "\"} {}"));
        } else if (system == "key twice") {
            // The same member twice with the same value is still refused.
            QVERIFY(m_system->writeText("{\"updatePublicKey\": \"" + keyText + "\", \"updatePublicKey\": \"" + keyText
                                        + "\"}"));
        }
        // Root reads any file; without the right to override file modes it
        // reads as the user does.
        testsupport::DroppedCapabilities asUser({CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH});
        // Without root there is nothing to drop, and the user already lacks those rights. As root,
        // dropping must work, or mode 000 would still read.
        QVERIFY(asUser.isValid() || ::geteuid() != 0);
        // Whatever stood before, the file decides.
        QVERIFY(UpdateTrust::setPublicKey(testcrypto::SigningKey().publicKeyBase64()));
        QVERIFY(UpdateTrust::setCaFile(m_caFile));

        LogCapture log;
        // True exactly when some key, the file's or the built-in one, is in force after the load.
        QCOMPARE(UpdateTrust::loadSystemTrust(), key != "none");
        if (warning.isEmpty())
            QVERIFY2(log.warnings().isEmpty(), qPrintable(log.text()));
        else
            QVERIFY2(log.warned(warning), qPrintable(log.text()));
        // Every refusal that leaves no key adds this line, naming the system file.
        if (key == "none")
            QVERIFY2(log.warned("no update key is in force, so no update installs, until " + UpdateTrust::systemFile()
                                + " is mended"),
                     qPrintable(log.text()));
        QCOMPARE(UpdateTrust::publicKey(), key == "system's"   ? m_key.publicKey()
                                           : key == "built-in" ? QByteArray::fromBase64(kBuiltInUpdatePublicKey)
                                                               : QByteArray());
        // In rows where the CA file is not taken the list is empty, so the CA file set above is
        // gone too.
        QCOMPARE(UpdateTrust::extraCaCertificates(), caTaken ? QList<QSslCertificate>{m_tls.ca} : QList<QSslCertificate>());
        // Read again, the file decides the same, and says nothing new.
        LogCapture again;
        QCOMPARE(UpdateTrust::loadSystemTrust(), key != "none");
        QVERIFY2(again.warnings().isEmpty(), qPrintable(again.text()));
        // Only emptiness is compared on the second load; the first load already checked which key.
        QCOMPARE(UpdateTrust::publicKey().isEmpty(), key == "none");
    }

    void unreadableSystemFileWarnedOnce()
    {
        // Root's helper reads a file of mode 0600, the user's program cannot.
        // The test owns the file, so mode 000 stands for that; as root it
        // reads without the right to override file modes.
        QVERIFY(m_system->write({{"updatePublicKey", m_key.publicKeyBase64()}}));
        // An empty permission set is mode 000.
        QVERIFY(QFile::setPermissions(m_system->file(), QFile::Permissions()));
        testsupport::DroppedCapabilities asUser({CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH});
        QVERIFY(asUser.isValid() || ::geteuid() != 0);
        LogCapture log;
        // Three loads, one warning. A fault already reported for this file is not repeated, and
        // each load still leaves no key.
        for (int i = 0; i < 3; ++i) {
            QVERIFY(!UpdateTrust::loadSystemTrust());
            QVERIFY(UpdateTrust::publicKey().isEmpty());
        }
        const QStringList warnings = log.warnings();
        QCOMPARE(warnings.size(), 1);
        QVERIFY2(warnings.first().contains(UpdateTrust::systemFile()), qPrintable(warnings.first()));
        QVERIFY2(warnings.first().contains("mode 0644"), qPrintable(warnings.first()));
        // Another fault of the same file is still told, once.
        QVERIFY(QFile::setPermissions(m_system->file(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup
                                                            | QFile::ReadOther));
        QVERIFY(m_system->writeText("{\"updatePublicKey\": 1"));
        QVERIFY(!UpdateTrust::loadSystemTrust());
        QVERIFY(!UpdateTrust::loadSystemTrust());
        // The one mode warning plus the one JSON warning.
        QCOMPARE(log.warnings().size(), 2);
        QVERIFY2(log.warnings().last().contains("not a JSON object"), qPrintable(log.text()));
    }

    void signatureVerifiesOnlyItsFileUnderItsKey_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QByteArray>("signedBytes");
        QTest::addColumn<bool>("otherKey");
        QTest::addColumn<bool>("good");
        // 23 bytes × 1000 = 23,000 bytes of script.
        const QByteArray installer = QByteArray("#!/bin/sh\necho install\n").repeated(1000);
        QTest::newRow("its file") << installer << installer << false << true;
        // A signature over zero bytes verifies an empty file, and the digest is that of empty
        // input.
        QTest::newRow("empty file, signed") << QByteArray() << QByteArray() << false << true;
        // One added newline byte is enough to fail.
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
        // The signature is made over signedBytes by the test key or a fresh one. Verification
        // below always uses the test key.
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
        // The unaltered signature and key verify, so each empty result below comes from the one
        // change it makes.
        QVERIFY(!InstallerSignature::verifiedSha256(path, signature, m_key.publicKey()).isEmpty());
        // A signature one byte short, one byte long, a 31-byte key, a signature of zero bytes and
        // a missing file each give an empty digest.
        QVERIFY(InstallerSignature::verifiedSha256(path, signature.left(63), m_key.publicKey()).isEmpty());
        QVERIFY(InstallerSignature::verifiedSha256(path, signature + "x", m_key.publicKey()).isEmpty());
        QVERIFY(InstallerSignature::verifiedSha256(path, signature, m_key.publicKey().left(31)).isEmpty());
        QVERIFY(InstallerSignature::verifiedSha256(path, QByteArray(64, '\0'), m_key.publicKey()).isEmpty());
        QVERIFY(InstallerSignature::verifiedSha256(m_dir.filePath("missing.run"), signature, m_key.publicKey()).isEmpty());
        // Past the bound, even with a signature that would verify: refused, not
        // cut (sparse, so it takes no room).
        QFile large(m_dir.filePath("large.run"));
        QVERIFY(large.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // resize writes no data, so the file holds holes of one byte past kMaxInstallerBytes.
        QVERIFY(large.resize(kMaxInstallerBytes + 1));
        large.close();
        QVERIFY(InstallerSignature::verifiedSha256(large.fileName(), signature, m_key.publicKey()).isEmpty());
    }

private:
    // Holds the user-side files and the root tree. It is removed with the test object.
    QTemporaryDir m_dir;
    testcrypto::SigningKey m_key;
    testcrypto::TlsIdentity m_tls;
    QString m_caFile;
    // Rebuilt by init for every case.
    QScopedPointer<testsupport::SystemRoot> m_system;
    // The root-owned CA path. An empty path means the write failed.
    QString m_systemCa;
};

ZINTRA_TEST_MAIN(UpdateTrustTest)
#include "tst_updatetrust.moc"
