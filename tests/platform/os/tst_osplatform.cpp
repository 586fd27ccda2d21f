/*
 * Tests the Linux platform helpers: quoting a program into an autostart Exec line, picking the
 * command on PATH that launches a program, writing and removing the autostart desktop entry,
 * reading a machine id from candidate files, and parsing os-release text and kernel release
 * strings. Only the autostart tests and machineIdOfThisMachine touch the real environment. The
 * autostart tests rely on init pointing XDG_CONFIG_HOME at m_config before each test function, so
 * entries land in a folder owned by the test object. Tests that change the variable leave it
 * changed, and the next init resets it.
 */
#include "os/autostart.h"
#include "os/machineid.h"
#include "os/osversion.h"
#include "support/testmain.h"

#include <QFile>
#include <QTemporaryDir>

class OsPlatformTest : public QObject
{
    Q_OBJECT
private slots:
    // Runs before every test function, so XDG_CONFIG_HOME is restored even after
    // autostartFolderFallsBackToHome or autostartWriteFailureIsReported moved it elsewhere.
    void init()
    {
        QVERIFY(m_config.isValid());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config.path()));
    }

    void execLine_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("exec");
        // Expected Exec values are written as C++ literals: the path is wrapped in double quotes
        // and followed by the -m argument.
        QTest::newRow("plain") << "/opt/zintra/zintra" << "\"/opt/zintra/zintra\" -m";
        QTest::newRow("blank") << "/opt/My Apps/zintra" << "\"/opt/My Apps/zintra\" -m";
        // Quote-escaped, then the backslash doubled by the string escapes.
        QTest::newRow("dollar") << "/opt/a$HOME/zintra" << "\"/opt/a\\\\$HOME/zintra\" -m";
        // A double quote inside the path ends up as two backslashes and a quote in the Exec text.
        QTest::newRow("quote") << "/opt/a\"b/zintra" << "\"/opt/a\\\\\"b/zintra\" -m";
        QTest::newRow("backtick") << "/opt/`id`/zintra" << "\"/opt/\\\\`id\\\\`/zintra\" -m";
        // One backslash in the path is quote-escaped to two, then each of those is doubled, giving
        // four backslashes in the Exec text.
        QTest::newRow("backslash") << "/opt/a\\b/zintra" << "\"/opt/a\\\\\\\\b/zintra\" -m";
        // A percent sign is doubled so it is not taken as a field code.
        QTest::newRow("percent") << "/opt/100%/zintra" << "\"/opt/100%%/zintra\" -m";
        // A newline in the path becomes the two characters backslash and n, escaped once and not
        // doubled.
        QTest::newRow("line break") << "/opt/a\nb/zintra" << "\"/opt/a\\nb/zintra\" -m";
    }

    void execLine()
    {
        QFETCH(QString, program);
        QFETCH(QString, exec);
        QCOMPARE(autostartExecLine(program), exec);
    }

    // The rows expect launchCommand to return bin/zintra only when that link resolves to the
    // program file itself. Otherwise it returns the program path.
    void launchCommandOfProgram_data()
    {
        // Each row's folder holds lib/zintra/zintra (the program), bin/ (first
        // on PATH) and other/zintra (another program of the same name).
        QTest::addColumn<QString>("link");     // bin/zintra points here; empty: no bin/zintra
        QTest::addColumn<bool>("namesCommand"); // else the program file itself
        QTest::newRow("installed command") << "../lib/zintra/zintra" << true;
        QTest::newRow("command through a second link") << "../lib/zintra/via" << true;
        QTest::newRow("command is another program") << "../other/zintra" << false;
        QTest::newRow("no command") << QString() << false;
        QTest::newRow("dangling command") << "../gone/zintra" << false;
    }

    void launchCommandOfProgram()
    {
        QFETCH(QString, link);
        QFETCH(bool, namesCommand);
        QTemporaryDir root;
        const QString program = root.path() + QStringLiteral("/lib/zintra/zintra");
        // Both files are made executable, so the only difference between the program and
        // other/zintra is their location.
        for (const QString &file : {program, root.path() + QStringLiteral("/other/zintra")}) {
            QVERIFY(testsupport::writeFile(file, "#!/bin/sh\n"));
            QVERIFY(QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        }
        // The relative target makes lib/zintra/via a second link to the program, for the row that
        // reaches it through two links.
        QVERIFY(QFile::link(QStringLiteral("zintra"), root.path() + QStringLiteral("/lib/zintra/via")));
        QVERIFY(QDir().mkpath(root.path() + QStringLiteral("/bin")));
        const QString command = root.path() + QStringLiteral("/bin/zintra");
        // The link target is relative, so it resolves against bin/.
        if (!link.isEmpty())
            QVERIFY(QFile::link(link, command));

        const QByteArray oldPath = qgetenv("PATH");
        // bin is put first on PATH so its zintra is found before any installed one. PATH is
        // restored before QCOMPARE, because a failing QCOMPARE returns from the function early.
        qputenv("PATH", QFile::encodeName(root.path() + QStringLiteral("/bin:")) + oldPath);
        const QString named = launchCommand(program);
        qputenv("PATH", oldPath);
        QCOMPARE(named, namesCommand ? command : program);
    }

    void autostartWriteAndRemove()
    {
        const QString path = m_config.path() + QStringLiteral("/autostart/zintra.desktop");
        QCOMPARE(autostartFilePath(), path);
        // m_config lives for the whole test object, so an entry left behind by an earlier test is
        // removed first.
        QFile::remove(path);

        // Switching off when no entry exists reports false.
        QVERIFY(!setAutostartEntry(false, QString(), QString()));  // never on
        QVERIFY(setAutostartEntry(true, QStringLiteral("/opt/My Apps/zintra"), QStringLiteral("Zintra")));
        const QByteArray first = testsupport::readFile(path);
        // The file must match exactly. The Exec line uses the same quoting as autostartExecLine,
        // so the path with a blank is quoted.
        QCOMPARE(first, QByteArray("[Desktop Entry]\n"
                                   "Type=Application\n"
                                   "Name=Zintra\n"
                                   "Exec=\"/opt/My Apps/zintra\" -m\n"
                                   "Terminal=false\n"
                                   "X-GNOME-Autostart-enabled=true\n"));
        // A second switch-on replaces the entry rather than adding to it.
        QVERIFY(setAutostartEntry(true, QStringLiteral("/usr/bin/zintra"), QStringLiteral("Zintra")));
        const QByteArray second = testsupport::readFile(path);
        QVERIFY(second.contains("Exec=\"/usr/bin/zintra\" -m\n"));
        // Exactly one Exec line proves the file was rewritten and not appended to.
        QCOMPARE(second.count("Exec="), 1);

        QVERIFY(setAutostartEntry(false, QString(), QString()));
        QVERIFY(!QFile::exists(path));
        // A second switch-off finds nothing to remove and reports false.
        QVERIFY(!setAutostartEntry(false, QString(), QString()));
    }

    // A relative XDG_CONFIG_HOME is treated like an unset one. Both give the .config folder under
    // the home directory.
    void autostartFolderFallsBackToHome()
    {
        qputenv("XDG_CONFIG_HOME", "relative/config");
        QCOMPARE(autostartFilePath(), QDir::homePath() + QStringLiteral("/.config/autostart/zintra.desktop"));
        qunsetenv("XDG_CONFIG_HOME");
        QCOMPARE(autostartFilePath(), QDir::homePath() + QStringLiteral("/.config/autostart/zintra.desktop"));
    }

    // The write is expected to fail because the path where the autostart folder belongs is taken
    // by a plain file. setAutostartEntry must then return false.
    void autostartWriteFailureIsReported()
    {
        // A file where the autostart folder should be cannot become a folder.
        QVERIFY(testsupport::writeFile(m_config.path() + QStringLiteral("/blocked/autostart"), "x"));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config.path() + QStringLiteral("/blocked")));
        QVERIFY(!setAutostartEntry(true, QStringLiteral("/opt/zintra"), QStringLiteral("Zintra")));
    }

    void machineIdCandidates()
    {
        QTemporaryDir dir;
        const QString empty = dir.path() + QStringLiteral("/empty");
        const QString good = dir.path() + QStringLiteral("/good");
        QVERIFY(testsupport::writeFile(empty, "  \n"));
        QVERIFY(testsupport::writeFile(good, "3d1219c7c4c5404aaa1f6d2a48adfda4\n"));
        // Candidates are tried in order. The missing file and the whitespace-only file are passed
        // over, and the first with content wins, with its trailing newline trimmed.
        QCOMPARE(machineIdFrom({dir.path() + QStringLiteral("/missing"), empty, good}),
                 QStringLiteral("3d1219c7c4c5404aaa1f6d2a48adfda4"));
        // When no candidate gives an id, the result is an empty string.
        QCOMPARE(machineIdFrom({empty}), QString());
    }

    void machineIdOfThisMachine()
    {
        const QByteArray file = testsupport::readFile(QStringLiteral("/etc/machine-id")).trimmed();
        if (file.isEmpty())
            QSKIP("this machine has no /etc/machine-id");
        // The real id must equal the trimmed contents of /etc/machine-id.
        QCOMPARE(machineId(), QString::fromLatin1(file));
    }

    void osRelease_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::newRow("double quoted") << QByteArray("PRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\n")
                                       << "PRETTY_NAME" << "Debian GNU/Linux 12 (bookworm)";
        QTest::newRow("bare") << QByteArray("ID=debian\nVERSION_ID=12\n") << "VERSION_ID" << "12";
        QTest::newRow("single quoted") << QByteArray("NAME='Arch Linux'\n") << "NAME" << "Arch Linux";
        QTest::newRow("escapes") << QByteArray("NAME=\"A \\\"B\\\" \\\\ C\"\n") << "NAME" << "A \"B\" \\ C";
        // Comment lines and blank lines are skipped, and spaces around a line are ignored.
        QTest::newRow("comment and blanks") << QByteArray("# NAME=x\n\n  NAME=\"Fedora\"  \n") << "NAME" << "Fedora";
        // A trailing carriage return is dropped from the value.
        QTest::newRow("crlf") << QByteArray("NAME=Alpine\r\n") << "NAME" << "Alpine";
        // A key that starts with a digit is skipped, so only the later NAME counts.
        QTest::newRow("bad key skipped") << QByteArray("1NAME=x\nNAME=y\n") << "NAME" << "y";
    }

    void osRelease()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, key);
        QFETCH(QString, value);
        QCOMPARE(parseOsRelease(text).value(key), value);
    }

    void kernelRelease_data()
    {
        QTest::addColumn<QString>("release");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("major");
        QTest::addColumn<int>("minor");
        QTest::addColumn<int>("patch");
        QTest::newRow("debian") << "6.1.0-18-amd64" << true << 6 << 1 << 0;
        // A missing patch part reads as 0, and text after the dash is ignored.
        QTest::newRow("two parts") << "6.18-custom" << true << 6 << 18 << 0;
        QTest::newRow("wsl") << "5.15.153.1-microsoft-standard-WSL2" << true << 5 << 15 << 153;
        QTest::newRow("garbage") << "unknown" << false << 0 << 0 << 0;
    }

    void kernelRelease()
    {
        QFETCH(QString, release);
        QFETCH(bool, ok);
        QFETCH(int, major);
        QFETCH(int, minor);
        QFETCH(int, patch);
        // The out values are compared only when parsing succeeds. For the garbage row, their
        // contents are not checked.
        int gotMajor = 0, gotMinor = 0, gotPatch = 0;
        QCOMPARE(parseKernelRelease(release, gotMajor, gotMinor, gotPatch), ok);
        if (ok) {
            QCOMPARE(gotMajor, major);
            QCOMPARE(gotMinor, minor);
            QCOMPARE(gotPatch, patch);
        }
    }

    // Reads the running system, so it only checks that the kernel version was read and that the
    // machine field is not empty.
    void currentVersionIsRead()
    {
        const OsVersion v = currentOsVersion();
        QVERIFY(v.kernelRead);
        QVERIFY(v.kernelMajor > 0);
        QVERIFY(!v.machine.isEmpty());
    }

private:
    // A single temporary folder for every test function, removed when the test object is
    // destroyed. init checks that it was created.
    QTemporaryDir m_config;
};

ZINTRA_TEST_MAIN(OsPlatformTest)
#include "tst_osplatform.moc"
