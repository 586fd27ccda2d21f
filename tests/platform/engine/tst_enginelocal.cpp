// The engine's exports that work on local files: unpacking a zip archive
// into its folder, and RSA with the user's own key pair.
#include "enginelibrary.h"

#include "support/logcapture.h"
#include "support/testmain.h"

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <zip.h>

#include <sys/stat.h>

namespace {
// One entry of a test archive; a name ending in '/' makes a directory.
struct ZipEntry
{
    QByteArray name;
    QByteArray data;
    quint32 mode = 0100644; // unix type and rights; 0 leaves them unset
};

// Writes the entries as they stand, hostile names included.
bool makeZip(const QString &path, const QList<ZipEntry> &entries)
{
    int error = 0;
    // ZIP_TRUNCATE replaces any archive already at path.
    zip_t *archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive)
        return false;
    bool ok = true;
    for (const ZipEntry &entry : entries) {
        zip_int64_t index = -1;
        if (entry.name.endsWith('/')) {
            index = zip_dir_add(archive, entry.name.constData(), ZIP_FL_ENC_UTF_8);
        } else {
            // libzip reads the data when the archive is closed.
            zip_source_t *source = zip_source_buffer(archive, entry.data.constData(), zip_uint64_t(entry.data.size()), 0);
            index = source ? zip_file_add(archive, entry.name.constData(), source, ZIP_FL_ENC_UTF_8) : -1;
            // libzip takes over the source only when zip_file_add succeeds, so on failure it is
            // freed here.
            if (index < 0 && source)
                zip_source_free(source);
        }
        // A failed entry makes the result false, but the loop goes on, so zip_close still runs and
        // releases the archive.
        ok = ok && index >= 0;
        if (index >= 0 && entry.mode != 0)
            ok = ok && zip_file_set_external_attributes(archive, zip_uint64_t(index), 0, ZIP_OPSYS_UNIX, entry.mode << 16) == 0;
    }
    // Also false when closing fails, since closing is when libzip reads the buffers and writes the
    // file.
    return zip_close(archive) == 0 && ok;
}

mode_t modeOf(const QString &path)
{
    struct stat info;
    // lstat reports a link itself, not what it points to; the result is 0 when the path cannot be
    // read.
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode : 0;
}
} // namespace

class EngineLocalTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY2(m_engine.load(), qPrintable(m_engine.errorString()));
        QVERIFY(m_dir.isValid());
    }

    void archiveUnpacksIntoItsFolder()
    {
        const QString folder = m_dir.filePath("plain");
        QVERIFY(QDir().mkpath(folder));
        // The archive is unpacked into the folder that holds it.
        const QString archive = folder + "/python3.zip";
        QVERIFY(makeZip(archive, {{"lib/", {}, 040755},
                                  {"lib/site.py", "print('hi')\n"},
                                  {"bin/run", "#!/bin/sh\n", 0100755},
                                  {"./top.txt", "top"},
                                  {"empty.txt", {}, 0}}));
        m_engine.unzipfile(QFile::encodeName(archive).constData());
        QCOMPARE(testsupport::readFile(folder + "/lib/site.py"), QByteArray("print('hi')\n"));
        QCOMPARE(testsupport::readFile(folder + "/bin/run"), QByteArray("#!/bin/sh\n"));
        // The executable bit of 0100755 is kept, while the default 0100644 leaves site.py without
        // one.
        QVERIFY(modeOf(folder + "/bin/run") & S_IXUSR);
        QVERIFY(!(modeOf(folder + "/lib/site.py") & S_IXUSR));
        // The entry ./top.txt lands at the top of the folder.
        QCOMPARE(testsupport::readFile(folder + "/top.txt"), QByteArray("top"));
        QVERIFY(QFileInfo(folder + "/empty.txt").isFile());
    }

    void hostileArchiveIsRefusedWhole_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<quint32>("mode");
        QTest::newRow("climbs out") << QByteArray("../escaped.txt") << QByteArray("x") << quint32(0100644);
        QTest::newRow("climbs out from below") << QByteArray("lib/../../escaped.txt") << QByteArray("x") << quint32(0100644);
        QTest::newRow("absolute path") << QByteArray("/tmp/zintra-escaped.txt") << QByteArray("x") << quint32(0100644);
        // A link entry's data is its target; this one points two levels up.
        QTest::newRow("link out") << QByteArray("lib/link") << QByteArray("../../escaped.txt") << quint32(0120777);
        // Even a link that points inside the folder is refused.
        QTest::newRow("link in") << QByteArray("link") << QByteArray("good.txt") << quint32(0120777);
        // 0010644 is a FIFO.
        QTest::newRow("device") << QByteArray("fifo") << QByteArray() << quint32(0010644);
    }

    void hostileArchiveIsRefusedWhole()
    {
        QFETCH(QByteArray, name);
        QFETCH(QByteArray, data);
        QFETCH(quint32, mode);
        QTemporaryDir outer;
        // Two levels deep, so each escaping row would land in a/ or in outer itself, and both
        // places are checked below.
        const QString folder = outer.filePath("a/b");
        QVERIFY(QDir().mkpath(folder));
        const QString archive = folder + "/update.zip";
        // good.txt comes first, so its absence shows that the whole archive was refused, not just
        // the bad entry.
        QVERIFY(makeZip(archive, {{"good.txt", "fine"}, {name, data, mode}}));
        LogCapture log;
        m_engine.unzipfile(QFile::encodeName(archive).constData());
        QVERIFY(log.contains("archive not unpacked"));
        QVERIFY(!QFile::exists(folder + "/good.txt"));
        QVERIFY(!QFile::exists(outer.filePath("a/escaped.txt")));
        QVERIFY(!QFile::exists(outer.filePath("escaped.txt")));
        QVERIFY(!QFile::exists("/tmp/zintra-escaped.txt"));
        // The System flag also lists FIFOs and dangling links, so no special file left behind can
        // hide from the comparison.
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System), QStringList{"update.zip"});
    }

    void linkInTheFolderIsNotFollowed()
    {
        QTemporaryDir outer;
        const QString folder = outer.filePath("app");
        const QString elsewhere = outer.filePath("elsewhere");
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(QDir().mkpath(elsewhere));
        // lib links to a folder outside, and file.txt is a dangling link into it; writing through
        // either would create something in elsewhere.
        QVERIFY(QFile::link(elsewhere, folder + "/lib"));
        QVERIFY(QFile::link(elsewhere + "/target.txt", folder + "/file.txt"));
        const QString archive = folder + "/update.zip";
        QVERIFY(makeZip(archive, {{"lib/site.py", "evil"}, {"file.txt", "evil"}}));
        m_engine.unzipfile(QFile::encodeName(archive).constData());
        QCOMPARE(QDir(elsewhere).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    }

    void notAnArchiveChangesNothing()
    {
        const QString folder = m_dir.filePath("junk");
        QVERIFY(QDir().mkpath(folder));
        // Begins with the zip local header signature but is not an archive.
        QVERIFY(testsupport::writeFile(folder + "/python3.zip", "PK\x03\x04 not really"));
        LogCapture log;
        m_engine.unzipfile(QFile::encodeName(folder + "/python3.zip").constData());
        // A path that does not exist must be refused as well.
        m_engine.unzipfile(QFile::encodeName(folder + "/missing.zip").constData());
        QVERIFY(log.contains("archive not unpacked"));
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"python3.zip"});
    }

    void rsaRoundTrip_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("short") << QByteArray("secret");
        QTest::newRow("utf-8") << QString("grüße, 東京").toUtf8();
        QTest::newRow("several blocks") << QByteArray(1000, 'k');
        // 11 × 190 = 2090 bytes; the refusal test shows that 12 × 190 is rejected.
        QTest::newRow("largest that fits") << QByteArray(11 * 190, 'm');
    }

    void rsaRoundTrip()
    {
        QFETCH(QByteArray, text);
        QByteArray sealed(SPINDRAL_RSA_BUFFER, '\0');
        // The result is written as a NUL-terminated string, and its length is returned.
        const int sealedLength = m_engine.rsaEncrypt(text.constData(), sealed.data());
        QVERIFY(sealedLength > 0);
        QCOMPARE(int(qstrlen(sealed.constData())), sealedLength);
        sealed.truncate(sealedLength);
        // The first six bytes of the text must not appear in the output as they are.
        QVERIFY(!sealed.contains(text.left(6)));
        // The output must decode as strict base64.
        QVERIFY(QByteArray::fromBase64Encoding(sealed, QByteArray::AbortOnBase64DecodingErrors));

        // Filled with 'z' so a missing terminator would show up as trailing z in the comparison.
        QByteArray opened(SPINDRAL_RSA_BUFFER, 'z');
        QCOMPARE(m_engine.rsaDecrypt(sealed.constData(), opened.data()), text.size());
        QCOMPARE(QByteArray(opened.constData()), text);

        // The key is the user's alone.
        const QString keyFile = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + "/.engine-rsa.pem";
        QVERIFY(QFile::exists(keyFile));
        QCOMPARE(modeOf(keyFile) & 0777, mode_t(0600));
    }

    void rsaRefusesWhatItCannotDo_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("not base64") << 0;
        QTest::newRow("plain text") << 1;
        QTest::newRow("empty") << 2;
        QTest::newRow("a block cut short") << 3;
        QTest::newRow("tampered") << 4;
        QTest::newRow("too long for the buffer") << 5;
    }

    void rsaRefusesWhatItCannotDo()
    {
        QFETCH(int, kind);
        QByteArray sealed(SPINDRAL_RSA_BUFFER, '\0');
        QVERIFY(m_engine.rsaEncrypt("some text", sealed.data()) > 0);
        // Decodes the sealed text back to raw bytes so the cases below can damage it.
        QByteArray cipher = QByteArray::fromBase64(QByteArray(sealed.constData()));
        QByteArray input;
        switch (kind) {
        case 0: input = "@@@@"; break;
        case 1: input = "some text"; break;
        case 2: input = ""; break;
        // One byte dropped, so the last block is short.
        case 3: input = cipher.left(cipher.size() - 1).toBase64(); break;
        // Flips bit 0x40 of byte 100 and encodes the result again.
        case 4: cipher[100] = char(cipher.at(100) ^ 0x40); input = cipher.toBase64(); break;
        case 5: break;
        }
        QByteArray out(SPINDRAL_RSA_BUFFER, 'z');
        if (kind == 5) {
            // 12 × 190 = 2280 bytes, one 190-byte step past the largest text that round-trips.
            QCOMPARE(m_engine.rsaEncrypt(QByteArray(12 * 190, 'l').constData(), out.data()), -1);
        } else {
            QCOMPARE(m_engine.rsaDecrypt(input.constData(), out.data()), -1);
        }
        // On refusal, out must hold an empty string, although it started filled with 'z'.
        QCOMPARE(out.at(0), '\0');
    }

private:
    EngineLibrary m_engine;
    QTemporaryDir m_dir;
};

ZINTRA_TEST_MAIN(EngineLocalTest)
#include "tst_enginelocal.moc"
