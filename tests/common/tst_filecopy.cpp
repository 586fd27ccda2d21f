/*
 * Exercises copyFile, copyDirectory and replaceFile on real files inside one QTemporaryDir that
 * lives as long as the test object. Each test therefore works under its own subfolder names (src,
 * out, tree, copy, t2, c2, r) so the tests stay apart. Content is written and read back through
 * testsupport helpers, and each case checks both the return value and what is left on disk.
 */
#include "common/filecopy.h"
#include "support/testmain.h"

#include <QTemporaryDir>

class FileCopyTest : public QObject
{
    Q_OBJECT
private slots:
    void init() { QVERIFY(m_dir.isValid()); }

    void copyFileCases()
    {
        const QString source = path("src/a.txt");
        QVERIFY(testsupport::writeFile(source, "new"));

        // A nonexistent source and a folder given as source both fail before anything is created
        // at the target.
        QVERIFY(!copyFile(path("src/missing.txt"), path("out/x.txt"), true));
        QVERIFY(!copyFile(path("src"), path("out/x.txt"), true));  // a folder is no file
        QVERIFY(!QFile::exists(path("out/x.txt")));

        // Missing target folders are made.
        QVERIFY(copyFile(source, path("out/deep/er/a.txt"), false));
        QCOMPARE(testsupport::readFile(path("out/deep/er/a.txt")), QByteArray("new"));

        QVERIFY(testsupport::writeFile(path("out/b.txt"), "old"));
        // Without overwrite, an existing target still counts as success but keeps its old bytes.
        QVERIFY(copyFile(source, path("out/b.txt"), false));
        QCOMPARE(testsupport::readFile(path("out/b.txt")), QByteArray("old"));
        QVERIFY(copyFile(source, path("out/b.txt"), true));
        QCOMPARE(testsupport::readFile(path("out/b.txt")), QByteArray("new"));
        // No partial copies left beside the target.
        QCOMPARE(QDir(path("out")).entryList(QDir::Files | QDir::Hidden), QStringList{"b.txt"});
    }

    void copyDirectoryTree()
    {
        QVERIFY(testsupport::writeFile(path("tree/top.txt"), "1"));
        QVERIFY(testsupport::writeFile(path("tree/sub/inner.txt"), "2"));
        QVERIFY(testsupport::writeFile(path("tree/sub/.hidden"), "h"));
        QVERIFY(QDir().mkpath(path("tree/empty")));
        QVERIFY(testsupport::writeFile(path("copy/top.txt"), "kept"));

        // The copy merges into the existing copy folder: with overwrite false, top.txt keeps
        // "kept", empty folders are recreated and hidden files are left out.
        QVERIFY(copyDirectory(path("tree"), path("copy"), false));
        QCOMPARE(testsupport::readFile(path("copy/top.txt")), QByteArray("kept"));
        QCOMPARE(testsupport::readFile(path("copy/sub/inner.txt")), QByteArray("2"));
        QVERIFY(QFileInfo(path("copy/empty")).isDir());
        QVERIFY(!QFile::exists(path("copy/sub/.hidden")));

        QVERIFY(copyDirectory(path("tree"), path("copy"), true));
        QCOMPARE(testsupport::readFile(path("copy/top.txt")), QByteArray("1"));

        QVERIFY(!copyDirectory(path("no-such-tree"), path("copy2"), false));
        // Copying a nonexistent tree creates no target folder.
        QVERIFY(!QFile::exists(path("copy2")));
    }

    void copyDirectoryStopsAtFailure()
    {
        QVERIFY(testsupport::writeFile(path("t2/a.txt"), "a"));
        // A folder where the file should go cannot be replaced by a file.
        QVERIFY(QDir().mkpath(path("c2/a.txt")));
        QVERIFY(!copyDirectory(path("t2"), path("c2"), true));
        // The existing folder survives; copyDirectory returns false rather than removing it.
        QVERIFY(QFileInfo(path("c2/a.txt")).isDir());
    }

    void replaceIsAtomicRename()
    {
        QVERIFY(testsupport::writeFile(path("r/new"), "fresh"));
        QVERIFY(testsupport::writeFile(path("r/old"), "stale"));
        QVERIFY(replaceFile(path("r/new"), path("r/old")));
        QCOMPARE(testsupport::readFile(path("r/old")), QByteArray("fresh"));
        // After success the source name no longer exists; a nonexistent source fails and leaves
        // the target's content as it was.
        QVERIFY(!QFile::exists(path("r/new")));
        QVERIFY(!replaceFile(path("r/gone"), path("r/old")));
        QCOMPARE(testsupport::readFile(path("r/old")), QByteArray("fresh"));
    }

private:
    // Joins with '/', so a relative path may include subfolders.
    QString path(const QString &relative) const { return m_dir.path() + QLatin1Char('/') + relative; }
    QTemporaryDir m_dir;
};

ZINTRA_TEST_MAIN(FileCopyTest)
#include "tst_filecopy.moc"
