// The elevated install of an update package through the real root helper
// and the stand-ins of helperfixture.h: the outcome the program sees, the
// fixed path of pkexec, the helper's checks of what it is given (paths,
// the caller's rights, the signature against root's key) and what of the
// root step reaches the program's log. How the helper keeps apart from its
// caller is tst_installhelper's.
#include "helperfixture.h"

#include "os/elevatedinstall.h"
#include "os/installhelperstatus.h"
#include "os/systemtrust.h"
#include "support/capabilities.h"
#include "support/logcapture.h"
#include "support/testmain.h"

#include <QDesktopServices>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <linux/capability.h>
#include <sys/stat.h>
#include <unistd.h>

// Receives the URLs QDesktopServices would hand to the desktop.
class DesktopCatcher : public QObject
{
    Q_OBJECT
public:
    // Every URL open() received, in the order received.
    QList<QUrl> urls;
public slots:
    // QDesktopServices calls this slot by the name given to setUrlHandler, so the name must stay
    // "open".
    void open(const QUrl &url) { urls << url; }
};

using namespace helpertest;

// Each test function with a _data partner runs once per row that partner adds, and init runs
// before every row.
class ElevatedInstallTest : public HelperTestBase
{
    Q_OBJECT
private slots:
    // QtTest calls these three by name: initTestCase once first, init before each function and
    // each row, cleanupTestCase once last.
    void initTestCase();
    void init();
    void cleanupTestCase();
    void outcomeFollowsTheRootStep_data();
    void outcomeFollowsTheRootStep();
    void pkexecOnlyByItsFixedPath();
    void helperRefusesWhatIsNotPlainInput_data();
    void helperRefusesWhatIsNotPlainInput();
    void helperReadsWithTheCallersRights_data();
    void helperReadsWithTheCallersRights();
    void helperKeepsItsFolderPrivate();
    void helperInstallsOnlyWhatRootsKeySigned_data();
    void helperInstallsOnlyWhatRootsKeySigned();
    void helperTakesOnlyOneWholeSignature_data();
    void helperTakesOnlyOneWholeSignature();
    void builtInKeyOfTheTestBuildIsTheTestsPair();
    void rootStepReportsToTheProgramsLog_data();
    void rootStepReportsToTheProgramsLog();
    void rootStepReportIsBounded_data();
    void rootStepReportIsBounded();
};

void ElevatedInstallTest::initTestCase()
{
    setUpHelper();
}

void ElevatedInstallTest::init()
{
    resetRecords();
}

void ElevatedInstallTest::cleanupTestCase()
{
    tearDownHelper();
}

// Each row sets the prompt's answer and apt-get's status, may make the digest or the signer wrong,
// and gives the outcome the program must report and whether apt-get must have run.
void ElevatedInstallTest::outcomeFollowsTheRootStep_data()
{
    QTest::addColumn<QByteArray>("answer");     // the stand-in prompt's
    QTest::addColumn<QByteArray>("aptStatus");
    QTest::addColumn<bool>("otherDigest");      // the file is not the one that verified
    QTest::addColumn<bool>("otherSigner");      // signed, but not with root's key
    QTest::addColumn<ElevatedInstall::Outcome>("outcome");
    QTest::addColumn<bool>("aptRan");
    QTest::newRow("installed") << QByteArray("allow") << QByteArray("0") << false << false
                               << ElevatedInstall::Installed << true;
    // "126" is neither "allow" nor "limited", so the pkexec script exits with it; the program must
    // read it as a dismissed prompt.
    QTest::newRow("prompt dismissed") << QByteArray("126") << QByteArray("0") << false << false
                                      << ElevatedInstall::Dismissed << false;
    // Exit 127 likewise must read as a refusal.
    QTest::newRow("not authorised") << QByteArray("127") << QByteArray("0") << false << false
                                    << ElevatedInstall::NotAuthorized << false;
    // apt-get runs and ends with 100; the outcome follows its status.
    QTest::newRow("apt-get fails") << QByteArray("allow") << QByteArray("100") << false << false
                                   << ElevatedInstall::InstallFailed << true;
    // The program passes the digest of m_bytes plus "x", so the helper's digest check fails and
    // apt-get never starts.
    QTest::newRow("file changed") << QByteArray("allow") << QByteArray("0") << true << false
                                  << ElevatedInstall::Changed << false;
    // A new SigningKey signs; the system file names m_key alone.
    QTest::newRow("another key") << QByteArray("allow") << QByteArray("0") << false << true
                                 << ElevatedInstall::Unverified << false;
    // A hard file size limit set before the helper: root lifts it, and
    // without the right to (root in a container without CAP_SYS_RESOURCE)
    // the helper ends before it copies anything.
    const bool lifted = testsupport::hasCapability(CAP_SYS_RESOURCE);
    // ulimit -f 64 allows fewer bytes than the 153608-byte package, so the copy can only be
    // written once the limit is lifted.
    QTest::newRow("hard limit") << QByteArray("limited") << QByteArray("0") << false << false
                                << (lifted ? ElevatedInstall::Installed : ElevatedInstall::InstallFailed) << lifted;
}

void ElevatedInstallTest::outcomeFollowsTheRootStep()
{
    QFETCH(QByteArray, answer);
    QFETCH(QByteArray, aptStatus);
    QFETCH(bool, otherDigest);
    QFETCH(bool, otherSigner);
    QFETCH(ElevatedInstall::Outcome, outcome);
    QFETCH(bool, aptRan);
    if (otherSigner)
        QVERIFY(testsupport::writeFile(signature(), testcrypto::SigningKey().sign(m_bytes)));
    QVERIFY(testsupport::writeFile(path("answer"), answer));
    QVERIFY(testsupport::writeFile(path("apt-status"), aptStatus));
    // A wrong digest is made by hashing different bytes, not by altering the right one.
    const QByteArray digest = sha256(otherDigest ? m_bytes + "x" : m_bytes);

    // Runs the whole install through the pkexec script and waits for finished.
    QCOMPARE(install(m_package, digest), outcome);
    // pkexec ran the helper by its path, with the file, its signature and
    // the digest.
    QCOMPARE(testsupport::readFile(path("pkexec-args")), QFile::encodeName(m_helper) + "\n" + QFile::encodeName(m_package)
                                                             + "\n" + QFile::encodeName(signature()) + "\n"
                                                             + digest.toHex() + "\n");
    // resetRecords removed apt-args, so its presence shows apt-get ran in this row.
    QCOMPARE(QFile::exists(path("apt-args")), aptRan);
    if (aptRan) {
        // apt-get was given root's copy, never the user's file, and the
        // copy held the verified bytes. Nothing lets it downgrade; a
        // conffile question is answered as unattended installs answer it.
        QList<QByteArray> args = testsupport::readFile(path("apt-args")).split('\n');
        // The script writes each of apt-get's seven arguments on its own line; splitting at '\n'
        // adds an empty item after the last newline, making 8.
        QCOMPARE(args.size(), 8);
        // The third argument is the file apt-get installs, the same $3 the script copied to
        // apt-bytes.
        const QByteArray copy = args.at(2);
        // The copy must sit in an install-* folder inside the private folder and be named
        // update.deb, so the user's path never reaches apt-get.
        QVERIFY2(copy.startsWith(QFile::encodeName(path("private")) + "/install-") && copy.endsWith("/update.deb"),
                 copy.constData());
        // With the copy taken out, the remaining arguments are fixed, the trailing empty item
        // included.
        args.removeAt(2);
        QCOMPARE(args, (QList<QByteArray>{"install", "-y", "-o", "Dpkg::Options::=--force-confdef", "-o",
                                          "Dpkg::Options::=--force-confold", ""}));
        // apt-bytes was copied from $3 while apt-get ran, so it shows what the copy held then.
        QCOMPARE(testsupport::readFile(path("apt-bytes")), m_bytes);
    }
    // The copy is gone again; the folder stays, root's alone.
    QCOMPARE(copiesLeft(), QStringList());
    // Checked for the "allow" rows only; 0x0077 selects Qt's group and others flags, so any of
    // them set fails the row.
    if (answer == "allow")
        QCOMPARE(QFileInfo(path("private")).permissions() & 0x0077, QFile::Permissions());
}

// With the path override cleared, ElevatedInstall uses its own fixed path, which this machine
// lacks; a pkexec first on PATH must not run, an existing package goes to the desktop's handler,
// and a missing one is NotStarted.
void ElevatedInstallTest::pkexecOnlyByItsFixedPath()
{
    if (QFileInfo::exists("/usr/bin/pkexec"))
        QSKIP("this machine has /usr/bin/pkexec; the path without it cannot be shown here");
    // The program's own paths: /usr/bin/pkexec, which this machine lacks.
    ElevatedInstall::setPkexecPath(QString());
    QTemporaryDir bin;
    // This pkexec leaves a "ran" file if anything runs it.
    QVERIFY(makeExecutable(bin.path() + "/pkexec", "#!/bin/sh\n: > '" + QFile::encodeName(bin.path()) + "/ran'\n"));
    const QByteArray oldPath = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(bin.path()) + ":" + oldPath);
    DesktopCatcher desktop;
    // Sends QDesktopServices::openUrl for file URLs to desktop.open instead of the desktop.
    QDesktopServices::setUrlHandler("file", &desktop, "open");
    const ElevatedInstall::Outcome handed = install(m_package, sha256(m_bytes));
    const ElevatedInstall::Outcome missing = install(path("missing.deb"), sha256(m_bytes));
    // Handler, PATH and pkexec path are restored before any check, since a failing check returns
    // early and would leave them changed for later tests.
    QDesktopServices::unsetUrlHandler("file");
    qputenv("PATH", oldPath);
    ElevatedInstall::setPkexecPath(path("pkexec"));

    // The pkexec first on PATH never ran; the desktop's installer got the file.
    QVERIFY(!QFile::exists(bin.path() + "/ran"));
    QCOMPARE(handed, ElevatedInstall::HandedToDesktop);
    // One URL only: the package; the missing file reached no handler.
    QCOMPARE(desktop.urls, QList<QUrl>{QUrl::fromLocalFile(m_package)});
    QCOMPARE(missing, ElevatedInstall::NotStarted);
}

void ElevatedInstallTest::helperRefusesWhatIsNotPlainInput_data()
{
    QTest::addColumn<QString>("kind"); // what stands at the path
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    // 64 lowercase hex characters; the malformed rows are made from it.
    const QString digest = QString::fromLatin1(sha256(m_bytes).toHex());
    const QString file = path("zintra-linux.deb");
    const QString sig = file + ".sig";
    QTest::newRow("relative path") << "file" << QStringList{"zintra-linux.deb", sig, digest} << int(kHelperBadArguments);
    QTest::newRow("relative signature") << "file" << QStringList{file, "zintra-linux.deb.sig", digest}
                                        << int(kHelperBadArguments);
    QTest::newRow("no signature") << "file" << QStringList{file, digest} << int(kHelperBadArguments);
    // The same digest in capitals is refused, so only lowercase hex passes.
    QTest::newRow("digest in capitals") << "file" << QStringList{file, sig, digest.toUpper()} << int(kHelperBadArguments);
    QTest::newRow("short digest") << "file" << QStringList{file, sig, digest.left(63)} << int(kHelperBadArguments);
    // Still 64 characters, with the last one not hex.
    QTest::newRow("digest not hex") << "file" << QStringList{file, sig, digest.left(63) + "g"}
                                    << int(kHelperBadArguments);
    // An extra argument and a leading "--" are refused outright, not read as options.
    QTest::newRow("fourth argument") << "file" << QStringList{file, sig, digest, "-o"} << int(kHelperBadArguments);
    QTest::newRow("option first") << "file" << QStringList{"--", file, sig, digest} << int(kHelperBadArguments);
    // From here the arguments are well formed and the helper fails only when opening or reading
    // the file.
    QTest::newRow("symlink") << "symlink" << QStringList{path("link.deb"), sig, digest} << int(kHelperCannotRead);
    QTest::newRow("fifo") << "fifo" << QStringList{path("fifo.deb"), sig, digest} << int(kHelperCannotRead);
    // The path is the test folder itself.
    QTest::newRow("folder") << "file" << QStringList{m_dir.path(), sig, digest} << int(kHelperCannotRead);
    QTest::newRow("missing") << "file" << QStringList{path("missing.deb"), sig, digest} << int(kHelperCannotRead);
    QTest::newRow("past the bound") << "large" << QStringList{path("large.deb"), sig, digest} << int(kHelperCannotRead);
}

void ElevatedInstallTest::helperRefusesWhatIsNotPlainInput()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    if (kind == "symlink") {
        // A link or fifo left by an earlier run of the row would make creation fail, so it is
        // removed first.
        QFile::remove(path("link.deb"));
        QVERIFY(QFile::link(m_package, path("link.deb")));
    } else if (kind == "fifo") {
        QFile::remove(path("fifo.deb"));
        QCOMPARE(::mkfifo(QFile::encodeName(path("fifo.deb")).constData(), 0600), 0);
    } else if (kind == "large") {
        // Sparse: one byte past the bound takes no room.
        QFile large(path("large.deb"));
        QVERIFY(large.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // ZINTRA_INSTALL_HELPER_MAX_BYTES + 1 bytes: one past the bound.
        QVERIFY(large.resize(ZINTRA_INSTALL_HELPER_MAX_BYTES + 1));
    }
    QCOMPARE(runHelper(arguments), status);
    // Each refusal must come before apt-get runs and leave no copy behind.
    QVERIFY(!QFile::exists(path("apt-args")));
    QCOMPARE(copiesLeft(), QStringList());
    // resetRecords does not list large.deb, so it is removed here.
    QFile::remove(path("large.deb"));
}

void ElevatedInstallTest::helperReadsWithTheCallersRights_data()
{
    QTest::addColumn<bool>("othersMayRead");
    QTest::addColumn<int>("status");
    QTest::newRow("the caller may read it") << true << int(kHelperInstalled);
    QTest::newRow("only root may read it") << false << int(kHelperCannotRead);
}

// Run as root with PKEXEC_UID naming nobody, the helper must open the package as nobody could and
// not with its own rights.
void ElevatedInstallTest::helperReadsWithTheCallersRights()
{
    if (::geteuid() != 0)
        QSKIP("taking another user's rights needs root");
    QFETCH(bool, othersMayRead);
    QFETCH(int, status);
    // A folder the calling user (nobody) may enter, with a package it may or
    // may not read.
    const QString shared = path("shared");
    QVERIFY(QDir().mkpath(shared));
    // Qt's 0x7755 is 0755, so nobody may enter both folders and reach the files.
    QVERIFY(QFile::setPermissions(m_dir.path(), QFile::Permissions(0x7755)));
    QVERIFY(QFile::setPermissions(shared, QFile::Permissions(0x7755)));
    const QString file = shared + "/zintra-linux.deb";
    QVERIFY(testsupport::writeFile(file, m_bytes));
    // 0x6444 is 0644, readable by all; 0x6600 is 0600, readable by root alone.
    QVERIFY(QFile::setPermissions(file, othersMayRead ? QFile::Permissions(0x6444) : QFile::Permissions(0x6600)));
    const QString sig = shared + "/zintra-linux.deb.sig";
    QVERIFY(testsupport::writeFile(sig, m_key.sign(m_bytes)));
    // The signature is always readable, so only the package's mode decides the row.
    QVERIFY(QFile::setPermissions(sig, QFile::Permissions(0x6444)));
    QProcessEnvironment caller;
    // The caller's user id, as pkexec passes it.
    caller.insert("PKEXEC_UID", QString::number(kNobody));
    const int result = runHelper({file, sig, QString::fromLatin1(sha256(m_bytes).toHex())}, caller);
    // Back to 0700 before the checks, so a failing check cannot leave the test folder open to
    // others.
    QVERIFY(QFile::setPermissions(m_dir.path(), QFile::Permissions(0x7700)));
    QCOMPARE(result, status);
    QCOMPARE(QFile::exists(path("apt-args")), status == kHelperInstalled);
}

void ElevatedInstallTest::helperKeepsItsFolderPrivate()
{
    const QStringList arguments = helperArguments(m_package, m_bytes);
    // A folder others may enter is closed before a copy goes in.
    QVERIFY(QDir().mkpath(path("private")));
    // The folder is opened to 0755 before the run; the helper must close it.
    QVERIFY(QFile::setPermissions(path("private"), QFile::Permissions(0x7755)));
    QCOMPARE(runHelper(arguments), int(kHelperInstalled));
    struct stat info;
    QCOMPARE(::stat(QFile::encodeName(path("private")).constData(), &info), 0);
    // 07777 keeps the setuid, setgid and sticky bits too, so only exactly 0700 passes.
    QCOMPARE(info.st_mode & 07777, mode_t(0700));

    // A symlink in its place is not followed.
    QFile::remove(path("apt-args"));
    QVERIFY(QDir().mkpath(path("elsewhere")));
    QProcessEnvironment moved;
    // The helper's private folder is named at a path that is a symlink to another folder.
    moved.insert("ZINTRA_TEST_HELPER_FOLDER", path("moved"));
    QVERIFY(QFile::link(path("elsewhere"), path("moved")));
    // The helper must stop with kHelperNoPrivateCopy rather than put its copy through the link.
    QCOMPARE(runHelper(arguments, moved), int(kHelperNoPrivateCopy));
    QVERIFY(!QFile::exists(path("apt-args")));
    // Nothing may have been written through the link.
    QCOMPARE(QDir(path("elsewhere")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

void ElevatedInstallTest::helperInstallsOnlyWhatRootsKeySigned_data()
{
    // How the system file under the test's root stands, who signed the
    // package (the key that file names, the key built into the test build,
    // or a stranger), and what the helper says is wrong with the file. The
    // caller always hands the right digest of its package, as anyone who
    // runs the helper through pkexec can.
    QTest::addColumn<QString>("system");
    QTest::addColumn<QString>("signer");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("problem");
    // The "problem" column is text the helper's output must contain; empty means the output is not
    // checked.
    QTest::newRow("root's key") << "as left" << "system's" << int(kHelperInstalled) << QString();
    QTest::newRow("another key") << "as left" << "stranger" << int(kHelperNotSigned) << QString();
    // The stranger's key is named only in the user's files and environment the helper receives;
    // the system file still names m_key, so the stranger's signature is refused.
    QTest::newRow("the user's files name that key") << "user files" << "stranger" << int(kHelperNotSigned)
                                                    << QString();
    QTest::newRow("no system file: the built-in key") << "none" << "built-in" << int(kHelperInstalled) << QString();
    // Only the removed file named m_key, and the built-in fallback is another key.
    QTest::newRow("no system file: not the key it named") << "none" << "system's" << int(kHelperNotSigned)
                                                          << QString();
    QTest::newRow("no system folder: the built-in key") << "no folder" << "built-in" << int(kHelperInstalled)
                                                        << QString();
    QTest::newRow("no key in the system file: the built-in key") << "no key" << "built-in" << int(kHelperInstalled)
                                                                 << QString();
    // The system file names m_key, so the built-in key is not also accepted.
    QTest::newRow("a usable key: not the built-in one") << "as left" << "built-in" << int(kHelperNotSigned)
                                                        << QString();
    // Present but refused: no key at all, not even the built-in one.
    QTest::newRow("key not base64 of 32 bytes") << "short key" << "built-in" << int(kHelperNotSigned) << "not base64";
    QTest::newRow("key not text") << "key number" << "built-in" << int(kHelperNotSigned) << "not a usable text";
    QTest::newRow("key named twice") << "key twice" << "built-in" << int(kHelperNotSigned) << "named twice";
    QTest::newRow("system file not JSON") << "not json" << "built-in" << int(kHelperNotSigned) << "not a JSON object";
    QTest::newRow("system file past its bound") << "large" << "built-in" << int(kHelperNotSigned) << "larger than";
    QTest::newRow("system file writable by its group") << "file 664" << "built-in" << int(kHelperNotSigned)
                                                       << "only its owner";
    QTest::newRow("system file writable by others") << "file 646" << "built-in" << int(kHelperNotSigned)
                                                    << "only its owner";
    QTest::newRow("system file a folder") << "file folder" << "built-in" << int(kHelperNotSigned) << "only its owner";
    QTest::newRow("system folder writable by others") << "folder 777" << "built-in" << int(kHelperNotSigned)
                                                      << "only its owner";
    QTest::newRow("system folder sticky and writable by all") << "folder 1777" << "built-in" << int(kHelperNotSigned)
                                                              << "only its owner";
    QTest::newRow("system folder a symlink") << "folder link" << "built-in" << int(kHelperNotSigned)
                                             << "only its owner";
    // A symlink at the file's own path is reported as "cannot open"; one at the folder's as "only
    // its owner".
    QTest::newRow("system file a symlink") << "file link" << "built-in" << int(kHelperNotSigned) << "cannot open";
    QTest::newRow("system file of another owner") << "other owner" << "built-in" << int(kHelperNotSigned)
                                                  << "only its owner";
}

void ElevatedInstallTest::helperInstallsOnlyWhatRootsKeySigned()
{
    QFETCH(QString, system);
    QFETCH(QString, signer);
    QFETCH(int, status);
    QFETCH(QString, problem);
    const testcrypto::SigningKey stranger;
    const QJsonObject strangersTrust{{"updatePublicKey", stranger.publicKeyBase64()}};
    // "system's" picks m_key, "stranger" the key made above, and every other value the test
    // build's built-in key.
    const testcrypto::SigningKey &key = signer == "system's" ? m_key
                                        : signer == "stranger" ? stranger
                                                               : testcrypto::SigningKey::testBuiltIn();
    QVERIFY(testsupport::writeFile(signature(), key.sign(m_bytes)));
    // Used to write the malformed system files by hand.
    const QByteArray keyText = m_key.publicKeyBase64().toLatin1();
    const QString folder = m_system->path() + "/etc/zintra";
    const QString elsewhere = path("elsewhere");
    QProcessEnvironment extra;
    if (system == "user files") {
        // Whatever the user's own files and environment say.
        QVERIFY(QDir().mkpath(path("home/.config/zintra")));
        QVERIFY(testsupport::writeFile(path("home/.config/zintra/deployment.json"),
                                       QJsonDocument(strangersTrust).toJson()));
        extra.insert("HOME", path("home"));
        extra.insert("XDG_CONFIG_HOME", path("home/.config"));
        extra.insert("ZINTRA_DEPLOYMENT_FILE", path("home/.config/zintra/deployment.json"));
    } else if (system == "none") {
        // Only the file goes; the folder stays.
        QVERIFY(QFile::remove(m_system->file()));
    } else if (system == "no folder") {
        QVERIFY(QDir(folder).removeRecursively());
    } else if (system == "no key") {
        // A valid file with other settings, none of them updatePublicKey.
        const QString ca = m_system->writeBeside("mirror-ca.pem", "-----BEGIN CERTIFICATE-----\n");
        QVERIFY(m_system->write({{"pageServer", "https://www.zintra.example"}, {"updateCaFile", ca}}));
    } else if (system == "short key") {
        // The base64 of 31 of the key's 32 bytes.
        QVERIFY(m_system->write({{"updatePublicKey", QString::fromLatin1(m_key.publicKey().left(31).toBase64())}}));
    } else if (system == "key number") {
        // A number where text is expected.
        QVERIFY(m_system->write({{"updatePublicKey", 42}}));
    } else if (system == "key twice") {
        // Written as raw text, because a QJsonObject cannot hold the same name twice.
        QVERIFY(m_system->writeText("{\"updatePublicKey\": \"" + keyText + "\", \"updatePublicKey\": \"" + keyText
                                    + "\"}"));
    } else if (system == "not json") {
        // The closing brace is missing, so the text is not a JSON object.
        QVERIFY(m_system->writeText("{\"updatePublicKey\": \"" + keyText + "\""));
    } else if (system == "large") {
        // Valid JSON followed by 64 KiB of spaces, so only its size is wrong.
        QVERIFY(m_system->writeText("{\"updatePublicKey\": \"" + keyText + "\"}" + QByteArray(64 * 1024, ' ')));
    } else if (system == "file 664" || system == "file 646") {
        QCOMPARE(::chmod(QFile::encodeName(m_system->file()).constData(), system == "file 664" ? 0664 : 0646), 0);
    } else if (system == "file folder") {
        QVERIFY(QFile::remove(m_system->file()));
        // A folder now stands where the file was, mode 0555 by Qt's 0x7555.
        QVERIFY(QDir().mkpath(m_system->file()));
        QVERIFY(QFile::setPermissions(m_system->file(), QFile::Permissions(0x7555)));
    } else if (system == "folder 777" || system == "folder 1777") {
        // The etc folder above the file becomes writable by all, sticky in the 1777 row.
        QCOMPARE(::chmod(QFile::encodeName(m_system->path() + "/etc").constData(), system == "folder 777" ? 0777 : 01777),
                 0);
    } else if (system == "folder link" || system == "file link") {
        // The same file, reached through a link its owner could repoint.
        QVERIFY(QDir().mkpath(elsewhere));
        // The file or folder is moved to elsewhere and a link put back in its place, so its
        // content is unchanged.
        QVERIFY(QFile::rename(system == "folder link" ? folder : m_system->file(),
                              elsewhere + (system == "folder link" ? "/zintra" : "/deployment.json")));
        QVERIFY(QFile::link(elsewhere + (system == "folder link" ? "/zintra" : "/deployment.json"),
                            system == "folder link" ? folder : m_system->file()));
    } else if (system == "other owner") {
        if (::geteuid() != 0)
            QSKIP("giving a file to another user needs root");
        // The file passes to nobody, so root no longer owns it.
        QCOMPARE(::chown(QFile::encodeName(m_system->file()).constData(), kNobody, kNobody), 0);
    }

    QByteArray errors;
    // Merged output is captured for the problem check below.
    const int result = runHelper(helperArguments(m_package, m_bytes), extra, &errors);
    // Removed before the checks so a failing one cannot leave it; resetRecords restores the system
    // root for the next row.
    QDir(elsewhere).removeRecursively();
    QCOMPARE(result, status);
    QCOMPARE(QFile::exists(path("apt-args")), status == kHelperInstalled);
    if (status == kHelperInstalled)
        QCOMPARE(testsupport::readFile(path("apt-bytes")), m_bytes);
    QCOMPARE(copiesLeft(), QStringList());
    // A refused file is named with what is wrong with it.
    if (!problem.isEmpty()) {
        // Every row with a problem also must say that no key is trusted at all.
        QVERIFY2(errors.contains("no update key is trusted"), errors.constData());
        QVERIFY2(errors.contains(problem.toUtf8()), errors.constData());
    }
}

void ElevatedInstallTest::helperTakesOnlyOneWholeSignature_data()
{
    QTest::addColumn<QString>("kind"); // what stands at the signature's path
    QTest::addColumn<int>("status");
    // A short or empty signature is read and then fails verification.
    QTest::newRow("one byte short") << "short" << int(kHelperNotSigned);
    QTest::newRow("empty") << "empty" << int(kHelperNotSigned);
    // One byte too many, a missing file, a symlink or a fifo are refused while reading, before any
    // verification.
    QTest::newRow("one byte more") << "long" << int(kHelperCannotRead);
    QTest::newRow("missing") << "missing" << int(kHelperCannotRead);
    QTest::newRow("symlink to the signature") << "symlink" << int(kHelperCannotRead);
    QTest::newRow("fifo") << "fifo" << int(kHelperCannotRead);
}

void ElevatedInstallTest::helperTakesOnlyOneWholeSignature()
{
    QFETCH(QString, kind);
    QFETCH(int, status);
    // A valid signature of m_bytes by m_key; the broken ones are made from it.
    const QByteArray good = m_key.sign(m_bytes);
    const QString sig = signature();
    // mkfifo and link fail on an existing path, so the signature resetRecords wrote is removed
    // first.
    QFile::remove(sig);
    if (kind == "short") {
        QVERIFY(testsupport::writeFile(sig, good.left(good.size() - 1)));
    } else if (kind == "empty") {
        QVERIFY(testsupport::writeFile(sig, QByteArray()));
    } else if (kind == "long") {
        QVERIFY(testsupport::writeFile(sig, good + "x"));
    } else if (kind == "symlink") {
        QVERIFY(testsupport::writeFile(path("real.sig"), good));
        QVERIFY(QFile::link(path("real.sig"), sig));
    } else if (kind == "fifo") {
        QCOMPARE(::mkfifo(QFile::encodeName(sig).constData(), 0600), 0);
    }
    QCOMPARE(runHelper(helperArguments(m_package, m_bytes)), status);
    QVERIFY(!QFile::exists(path("apt-args")));
    QCOMPARE(copiesLeft(), QStringList());
    // Removed so the next row starts from a plain signature path.
    QFile::remove(sig);
}

void ElevatedInstallTest::builtInKeyOfTheTestBuildIsTheTestsPair()
{
    // The public half built into zintra-install-update-test and the seed
    // the tests sign with are one pair.
    const testcrypto::SigningKey builtIn = testcrypto::SigningKey::testBuiltIn();
    // Both macros are set at build time: the test build's key must be this pair's public half, and
    // differ from the program's real built-in key.
    QCOMPARE(builtIn.publicKeyBase64(), QStringLiteral(ZINTRA_TEST_BUILT_IN_UPDATE_KEY));
    QVERIFY(builtIn.publicKeyBase64() != QStringLiteral(ZINTRA_BUILT_IN_UPDATE_KEY));
    // Two separately made testBuiltIn keys sign alike, so the key comes from its fixed seed each
    // time.
    QCOMPARE(builtIn.sign("same bytes"), testcrypto::SigningKey::testBuiltIn().sign("same bytes"));
}

void ElevatedInstallTest::rootStepReportsToTheProgramsLog_data()
{
    // What the helper says shows in the program's log, line by line; what
    // apt-get reports goes to root's log alone.
    QTest::addColumn<bool>("otherSigner");
    QTest::addColumn<ElevatedInstall::Outcome>("outcome");
    QTest::addColumn<QString>("said");
    // The text after the helper's name in the line the program logs.
    QTest::newRow("installed") << false << ElevatedInstall::Installed << "ends with status 0";
    QTest::newRow("another key") << true << ElevatedInstall::Unverified
                                 << "the package is not signed with the update key";
}

void ElevatedInstallTest::rootStepReportsToTheProgramsLog()
{
    QFETCH(bool, otherSigner);
    QFETCH(ElevatedInstall::Outcome, outcome);
    QFETCH(QString, said);
    if (otherSigner)
        QVERIFY(testsupport::writeFile(signature(), testcrypto::SigningKey().sign(m_bytes)));
    // Collects what the program logs while it is in scope.
    LogCapture log;
    QCOMPARE(install(m_package, sha256(m_bytes)), outcome);
    // One line must be exactly this prefix, the helper's name and `said`.
    QVERIFY2(log.lines().contains("[installPackage] root step: zintra-install-update: " + said),
             qPrintable(log.text()));
    // apt-get's output must not reach the program's log at all.
    QVERIFY2(!log.contains("apt-get stand-in"), qPrintable(log.text()));
    QVERIFY(log.warnings().isEmpty());
    if (outcome == ElevatedInstall::Installed)
        QVERIFY(testsupport::readFile(logFile()).contains("apt-get stand-in: a warning on stderr"));
}

void ElevatedInstallTest::rootStepReportIsBounded_data()
{
    // More than the program's log shows of one root step, said before the
    // helper runs (as a prompt gone wrong could): many lines, or one that
    // never ends.
    QTest::addColumn<QByteArray>("said");
    QByteArray lines;
    // Stops once the text reaches 1 MiB, a whole line at a time.
    for (int i = 0; lines.size() < 1024 * 1024; ++i)
        lines += "the prompt says line " + QByteArray::number(i) + "\n";
    QTest::newRow("many lines") << lines;
    // 1 MiB without a newline.
    QTest::newRow("one endless line") << QByteArray(1024 * 1024, 'x');
}

void ElevatedInstallTest::rootStepReportIsBounded()
{
    QFETCH(QByteArray, said);
    // The pkexec script prints this file before it execs the helper, so it comes first in the
    // output the program reads.
    QVERIFY(testsupport::writeFile(path("pkexec-says"), said));
    LogCapture log;
    // Read to its end all the same: the install goes on and ends as it ends.
    QCOMPARE(install(m_package, sha256(m_bytes)), ElevatedInstall::Installed);
    int shown = 0;
    for (const QString &line : log.lines()) {
        // Counts each root-step line's text after the prefix plus one for its newline: "...root
        // step: abc" adds 4.
        if (line.startsWith("[installPackage] root step: "))
            shown += line.size() - int(strlen("[installPackage] root step: ")) + 1;
    }
    // At most 64 KiB of the root step may reach the log.
    QVERIFY2(shown <= 64 * 1024, qPrintable(QString::number(shown)));
    // With many lines more than 60 KiB must show; a single line that never ends need not show at
    // all.
    QVERIFY2(shown > 60 * 1024 || said.count('\n') == 0, qPrintable(QString::number(shown)));
    // Exactly one warning, saying that what follows is cut off.
    QCOMPARE(log.warnings().size(), 1);
    QVERIFY2(log.warnings().first().contains("further is not shown"), qPrintable(log.warnings().first()));
    // What came after the bound, the helper's own last word among it, is not.
    QVERIFY(!log.contains("ends with status"));
    // The program still logs its own summary of the helper's status 0.
    QVERIFY(log.contains("the elevated install ended with 0"));
}

ZINTRA_TEST_MAIN(ElevatedInstallTest)
#include "tst_elevatedinstall.moc"
