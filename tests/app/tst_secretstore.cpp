// Sealing of stored passwords and tokens with the per-user key file.
#include "app/secretstore.h"
#include "support/testmain.h"

#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

namespace {
// Checks that SecretStore seals text so that only the same key file opens it, and that the key
// file is created owner-only and 64 bytes long, and is repaired when it is damaged or widened. It
// also checks that empty, plain, foreign or tampered texts open as themselves or as empty. Every
// test puts its key files in the one temporary folder the test object holds for the whole run, so
// each uses its own file name. fileMode reads a file's permission bits with stat. It returns 0
// when stat fails, so a missing file can never match the expected 0600.
mode_t fileMode(const QString &path)
{
    struct stat info;
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return 0;
    // Masking with 0777 drops the file-type bits and the setuid, setgid and sticky bits, so a
    // regular owner-only file compares equal to 0600.
    return info.st_mode & 0777;
}
} // namespace

class SecretStoreTest : public QObject
{
    Q_OBJECT
private slots:
    // Runs before every test, so a folder that could not be created fails each test at once rather
    // than at the first file write.
    void init() { QVERIFY(m_dir.isValid()); }

    // The rows cover dots, a 16-character text, quotes with non-Latin letters, and JSON, so the
    // round trip is checked on more than plain ASCII.
    void sealsAndOpens_data()
    {
        QTest::addColumn<QString>("plain");
        QTest::newRow("token") << "eyJhbGciOiJIUzI1NiJ9.payload.sig";
        QTest::newRow("block sized") << "0123456789abcdef";
        QTest::newRow("quotes and unicode") << "pa'ss \"wörd\" 密码";
        QTest::newRow("json") << R"({"token":"abc","email":"a@b.example"})";
    }

    void sealsAndOpens()
    {
        QFETCH(QString, plain);
        SecretStore store(m_dir.path() + "/a.key");
        const QString sealed = store.seal(plain);
        QVERIFY(SecretStore::isSealed(sealed));
        // The sealed form must not carry the plain text anywhere inside it.
        QVERIFY(!sealed.contains(plain));
        QVERIFY(store.seal(plain) != sealed); // fresh IV each time
        QCOMPARE(store.open(sealed), plain);
        // The key survives a restart.
        SecretStore later(m_dir.path() + "/a.key");
        // A second instance reading the same file opens the text, so the key is stored in the file
        // rather than made anew for each instance.
        QCOMPARE(later.open(sealed), plain);
    }

    void keyFileIsPrivate()
    {
        const QString path = m_dir.path() + "/sub/dir/private.key";
        SecretStore store(path);
        // Seals before checking, so the test only needs the key file to exist once something has
        // been sealed.
        store.seal("x");
        QVERIFY(QFile::exists(path));
        QCOMPARE(fileMode(path), mode_t(0600));
        QCOMPARE(QFile(path).size(), qint64(64));
    }

    void widenedKeyFileIsTightened()
    {
        const QString path = m_dir.path() + "/wide.key";
        // Creates the key first, then widens it to 0644, so the next store meets an existing file
        // that others can read.
        SecretStore(path).seal("x");
        QVERIFY(::chmod(QFile::encodeName(path).constData(), 0644) == 0);
        const QString sealed = SecretStore(path).seal("y");
        QCOMPARE(fileMode(path), mode_t(0600));
        // A third instance opens what the second sealed, so tightening the mode kept the same key
        // instead of replacing it.
        QCOMPARE(SecretStore(path).open(sealed), QStringLiteral("y"));
    }

    void unsealedAndEmptyTexts()
    {
        SecretStore store(m_dir.path() + "/b.key");
        // An empty text stays empty in both directions rather than being sealed.
        QCOMPARE(store.seal(QString()), QString());
        QCOMPARE(store.open(QString()), QString());
        // Rows written before sealing stay readable.
        QCOMPARE(store.open("plain old password"), QStringLiteral("plain old password"));
    }

    void foreignOrDamagedTextsOpenEmpty()
    {
        SecretStore mine(m_dir.path() + "/mine.key");
        SecretStore other(m_dir.path() + "/other.key");
        const QString sealed = other.seal("secret");
        QCOMPARE(mine.open(sealed), QString());

        QString tampered = mine.seal("secret value");
        const int middle = tampered.size() / 2;
        // Sets the middle character to 'A', or to 'B' if it already was 'A', so the text changes
        // whatever it held.
        tampered[middle] = tampered.at(middle) == 'A' ? 'B' : 'A';
        QCOMPARE(mine.open(tampered), QString());
        QCOMPARE(mine.open("zsec1:"), QString());
        // The prefix followed by nothing, or by characters such as '!', also opens empty rather
        // than failing.
        QCOMPARE(mine.open("zsec1:!!!"), QString());
    }

    void damagedKeyFileIsReplaced()
    {
        const QString path = m_dir.path() + "/short.key";
        // A 9-byte file is not a usable key, so the store must replace it with a 64-byte
        // owner-only one.
        QVERIFY(testsupport::writeFile(path, "too short"));
        SecretStore store(path);
        QCOMPARE(store.open(store.seal("z")), QStringLiteral("z"));
        QCOMPARE(QFile(path).size(), qint64(64));
        QCOMPARE(fileMode(path), mode_t(0600));
    }

    void unwritableKeyFolderStillWorksForTheRun()
    {
        const QString blocker = m_dir.path() + "/blocker";
        // A regular file sits where the key's folder would go, so the key file cannot be written.
        QVERIFY(testsupport::writeFile(blocker, "a file, not a folder"));
        SecretStore store(blocker + "/key");
        const QString sealed = store.seal("session only");
        QCOMPARE(store.open(sealed), QStringLiteral("session only"));
        // A new instance on the same path cannot open the text, which shows the first store kept
        // its key only in memory.
        QCOMPARE(SecretStore(blocker + "/key").open(sealed), QString());
    }

private:
    QTemporaryDir m_dir;
};

ZINTRA_TEST_MAIN(SecretStoreTest)
#include "tst_secretstore.moc"
