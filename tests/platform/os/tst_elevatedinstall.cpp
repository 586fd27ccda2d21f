// The elevated install of an update package: the real root helper (its test
// build, which takes apt-get, its private folder and the folder standing for
// root's "/" from the environment) run through a stand-in pkexec, since no
// test has a polkit agent or a password. The stand-in records how it was
// called and then either runs what it was given, as pkexec does once the
// password is right, or ends with pkexec's own status for a dismissed or
// refused prompt. A stand-in apt-get records the file it was asked to
// install, its bytes and what it was started with, and can wait for the
// test's word. The system file under the test's root names the test's
// release key, as an administrator's names the maker's; without one, the
// helper's test build takes a key pair the tests hold as built in.
#include "os/elevatedinstall.h"
#include "os/installhelperstatus.h"
#include "os/systemtrust.h"
#include "support/capabilities.h"
#include "support/systemroot.h"
#include "support/testcrypto.h"
#include "support/testmain.h"

#include <QCryptographicHash>
#include <QDesktopServices>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <algorithm>

#include <fcntl.h>
#include <linux/capability.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

Q_DECLARE_METATYPE(ElevatedInstall::Outcome)

namespace {
constexpr int kNobody = 65534;

QByteArray sha256(const QByteArray &data)
{
    return QCryptographicHash::hash(data, QCryptographicHash::Sha256);
}

bool makeExecutable(const QString &path, const QByteArray &script)
{
    return testsupport::writeFile(path, script)
           && QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// The program's side of the call as a terminal, a shell or the program
// itself may leave it: the test chooses its process group, file size limit,
// umask and an open descriptor the helper inherits.
class CallerProcess : public QProcess
{
public:
    bool ownGroup = false;
    bool limitFileSize = false;
    rlimit fileSize{RLIM_INFINITY, RLIM_INFINITY};
    QByteArray strayFile; // opened without close-on-exec

protected:
    void setupChildProcess() override
    {
        if (ownGroup)
            ::setpgid(0, 0);
        if (limitFileSize)
            ::setrlimit(RLIMIT_FSIZE, &fileSize);
        if (!strayFile.isEmpty())
            ::open(strayFile.constData(), O_RDONLY);
        ::umask(0);
    }
};
} // namespace

// Receives the URLs QDesktopServices would hand to the desktop.
class DesktopCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl &url) { urls << url; }
};

class ElevatedInstallTest : public QObject
{
    Q_OBJECT
private slots:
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
    void helperOutlivesSignalsToTheCallersGroup_data();
    void helperOutlivesSignalsToTheCallersGroup();
    void helperCopiesPastTheCallersFileSizeLimit_data();
    void helperCopiesPastTheCallersFileSizeLimit();
    void aptGetGetsNothingOfTheCaller();
    void helperRemovesCopiesLeftBehind_data();
    void helperRemovesCopiesLeftBehind();
    void secondHelperWaitsForTheFirst();

private:
    QString path(const QString &name) const { return m_dir.path() + QLatin1Char('/') + name; }
    QString signature() const { return m_package + ".sig"; }
    QStringList helperArguments(const QString &file, const QByteArray &bytes) const;
    ElevatedInstall::Outcome install(const QString &file, const QByteArray &digest);
    // Runs the helper directly, as pkexec would once authorised; what it
    // says on stderr goes to `errors` too.
    int runHelper(const QStringList &arguments, const QProcessEnvironment &extra = {}, QByteArray *errors = nullptr);
    // Starts the helper in `caller` with the right arguments for m_package.
    bool startHelper(CallerProcess &caller, const QStringList &program = {});
    // The exit status of a helper started so, -1 when it did not end by itself.
    static int statusOf(CallerProcess &caller);
    QStringList copiesLeft() const;

    QTemporaryDir m_dir;
    QString m_helper;
    QString m_package;
    QByteArray m_bytes;
    testcrypto::SigningKey m_key;
    QScopedPointer<testsupport::SystemRoot> m_system;
};

void ElevatedInstallTest::initTestCase()
{
    qRegisterMetaType<ElevatedInstall::Outcome>();
    QVERIFY(m_dir.isValid());
    m_helper = QCoreApplication::applicationDirPath() + "/zintra-install-update-test";
    QVERIFY2(QFileInfo(m_helper).isExecutable(), "build zintra-install-update-test first");
    // pkexec: the arguments, one a line; then what the answer file says.
    QVERIFY(makeExecutable(path("pkexec"), "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + QFile::encodeName(path("pkexec-args"))
                                               + "'\nanswer=$(cat '" + QFile::encodeName(path("answer"))
                                               + "')\ncase \"$answer\" in\n  allow) exec \"$@\" ;;\n  *) exit "
                                                 "\"$answer\" ;;\nesac\n"));
    // apt-get: its arguments, the bytes of the file it was given and what it
    // was started with (umask, environment, open descriptors); the status
    // from its own file. With apt-wait there it says it started and waits,
    // at most 30 s, for apt-go.
    const QByteArray at = QFile::encodeName(m_dir.path()) + "/";
    QVERIFY(makeExecutable(path("apt-get"), "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + at + "apt-args'\n"
                                            "umask > '" + at + "apt-umask'\nenv > '" + at + "apt-env'\n"
                                            "ls -l /proc/self/fd > '" + at + "apt-fds'\n"
                                            "if [ -e '" + at + "apt-wait' ]; then\n  : > '" + at + "apt-started'\n"
                                            "  i=0\n  while [ ! -e '" + at + "apt-go' ] && [ $i -lt 600 ]; do\n"
                                            "    sleep 0.05; i=$((i + 1))\n  done\nfi\n"
                                            "cp \"$3\" '" + at + "apt-bytes' || exit 99\n"
                                            "exit $(cat '" + at + "apt-status')\n"));
    qputenv("ZINTRA_TEST_HELPER_APT_GET", QFile::encodeName(path("apt-get")));
    qputenv("ZINTRA_TEST_HELPER_FOLDER", QFile::encodeName(path("private")));
    m_system.reset(new testsupport::SystemRoot(path("system")));
    qputenv("ZINTRA_TEST_SYSTEM_ROOT", QFile::encodeName(m_system->path()));
    ElevatedInstall::setPkexecPath(path("pkexec"));
    ElevatedInstall::setHelperPath(m_helper);
    m_package = path("zintra-linux.deb");
    m_bytes = "!<arch>\n" + QByteArray(150 * 1024, 'p');
}

void ElevatedInstallTest::init()
{
    QVERIFY(testsupport::writeFile(m_package, m_bytes));
    QVERIFY(testsupport::writeFile(signature(), m_key.sign(m_bytes)));
    // As root's: the folders and the file the administrator left.
    m_system.reset(new testsupport::SystemRoot(m_system->path()));
    QVERIFY(m_system->write({{"updatePublicKey", m_key.publicKeyBase64()}}));
    QVERIFY(testsupport::writeFile(path("answer"), "allow"));
    QVERIFY(testsupport::writeFile(path("apt-status"), "0"));
    for (const char *record : {"pkexec-args", "apt-args", "apt-bytes", "apt-umask", "apt-env", "apt-fds", "apt-wait",
                               "apt-started", "apt-go"})
        QFile::remove(path(record));
}

void ElevatedInstallTest::cleanupTestCase()
{
    qunsetenv("ZINTRA_TEST_HELPER_APT_GET");
    qunsetenv("ZINTRA_TEST_HELPER_FOLDER");
    qunsetenv("ZINTRA_TEST_SYSTEM_ROOT");
    ElevatedInstall::setPkexecPath(QString());
    ElevatedInstall::setHelperPath(QString());
}

QStringList ElevatedInstallTest::helperArguments(const QString &file, const QByteArray &bytes) const
{
    return {file, signature(), QString::fromLatin1(sha256(bytes).toHex())};
}

ElevatedInstall::Outcome ElevatedInstallTest::install(const QString &file, const QByteArray &digest)
{
    ElevatedInstall *install = ElevatedInstall::start(file, signature(), digest);
    QSignalSpy finished(install, &ElevatedInstall::finished);
    if (!finished.wait(30000) || finished.size() != 1)
        return ElevatedInstall::Outcome(-1);
    return finished.first().first().value<ElevatedInstall::Outcome>();
}

int ElevatedInstallTest::runHelper(const QStringList &arguments, const QProcessEnvironment &extra, QByteArray *errors)
{
    QProcess helper;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(extra);
    helper.setProcessEnvironment(env);
    helper.setProcessChannelMode(errors ? QProcess::ForwardedOutputChannel : QProcess::ForwardedChannels);
    helper.start(m_helper, arguments);
    const bool ended = helper.waitForFinished(30000);
    if (errors) {
        *errors = helper.readAllStandardError();
        fputs(errors->constData(), stderr);
    }
    if (!ended || helper.exitStatus() != QProcess::NormalExit)
        return -1;
    return helper.exitCode();
}

bool ElevatedInstallTest::startHelper(CallerProcess &caller, const QStringList &program)
{
    caller.setProcessChannelMode(QProcess::ForwardedChannels);
    const QStringList arguments = helperArguments(m_package, m_bytes);
    if (program.isEmpty())
        caller.start(m_helper, arguments);
    else
        caller.start(program.first(), program.mid(1) + QStringList(m_helper) + arguments);
    return caller.waitForStarted(10000);
}

int ElevatedInstallTest::statusOf(CallerProcess &caller)
{
    if (!caller.waitForFinished(30000) || caller.exitStatus() != QProcess::NormalExit)
        return -1;
    return caller.exitCode();
}

QStringList ElevatedInstallTest::copiesLeft() const
{
    return QDir(path("private")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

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
    QTest::newRow("prompt dismissed") << QByteArray("126") << QByteArray("0") << false << false
                                      << ElevatedInstall::Dismissed << false;
    QTest::newRow("not authorised") << QByteArray("127") << QByteArray("0") << false << false
                                    << ElevatedInstall::NotAuthorized << false;
    QTest::newRow("apt-get fails") << QByteArray("allow") << QByteArray("100") << false << false
                                   << ElevatedInstall::InstallFailed << true;
    QTest::newRow("file changed") << QByteArray("allow") << QByteArray("0") << true << false
                                  << ElevatedInstall::Changed << false;
    QTest::newRow("another key") << QByteArray("allow") << QByteArray("0") << false << true
                                 << ElevatedInstall::Unverified << false;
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
    const QByteArray digest = sha256(otherDigest ? m_bytes + "x" : m_bytes);

    QCOMPARE(install(m_package, digest), outcome);
    // pkexec ran the helper by its path, with the file, its signature and
    // the digest.
    QCOMPARE(testsupport::readFile(path("pkexec-args")), QFile::encodeName(m_helper) + "\n" + QFile::encodeName(m_package)
                                                             + "\n" + QFile::encodeName(signature()) + "\n"
                                                             + digest.toHex() + "\n");
    QCOMPARE(QFile::exists(path("apt-args")), aptRan);
    if (aptRan) {
        // apt-get was given root's copy, never the user's file, and the
        // copy held the verified bytes. Nothing lets it downgrade.
        const QList<QByteArray> args = testsupport::readFile(path("apt-args")).split('\n');
        QCOMPARE(args.size(), 4);
        QCOMPARE(args.mid(0, 2), (QList<QByteArray>{"install", "-y"}));
        QVERIFY2(args.at(2).startsWith(QFile::encodeName(path("private")) + "/install-"), args.at(2).constData());
        QCOMPARE(args.at(3), QByteArray());
        QCOMPARE(testsupport::readFile(path("apt-bytes")), m_bytes);
    }
    // The copy is gone again; the folder stays, root's alone.
    QCOMPARE(copiesLeft(), QStringList());
    if (answer == "allow")
        QCOMPARE(QFileInfo(path("private")).permissions() & 0x0077, QFile::Permissions());
}

void ElevatedInstallTest::pkexecOnlyByItsFixedPath()
{
    if (QFileInfo::exists("/usr/bin/pkexec"))
        QSKIP("this machine has /usr/bin/pkexec; the path without it cannot be shown here");
    // The program's own paths: /usr/bin/pkexec, which this machine lacks.
    ElevatedInstall::setPkexecPath(QString());
    QTemporaryDir bin;
    QVERIFY(makeExecutable(bin.path() + "/pkexec", "#!/bin/sh\n: > '" + QFile::encodeName(bin.path()) + "/ran'\n"));
    const QByteArray oldPath = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(bin.path()) + ":" + oldPath);
    DesktopCatcher desktop;
    QDesktopServices::setUrlHandler("file", &desktop, "open");
    const ElevatedInstall::Outcome handed = install(m_package, sha256(m_bytes));
    const ElevatedInstall::Outcome missing = install(path("missing.deb"), sha256(m_bytes));
    QDesktopServices::unsetUrlHandler("file");
    qputenv("PATH", oldPath);
    ElevatedInstall::setPkexecPath(path("pkexec"));

    // The pkexec first on PATH never ran; the desktop's installer got the file.
    QVERIFY(!QFile::exists(bin.path() + "/ran"));
    QCOMPARE(handed, ElevatedInstall::HandedToDesktop);
    QCOMPARE(desktop.urls, QList<QUrl>{QUrl::fromLocalFile(m_package)});
    QCOMPARE(missing, ElevatedInstall::NotStarted);
}

void ElevatedInstallTest::helperRefusesWhatIsNotPlainInput_data()
{
    QTest::addColumn<QString>("kind"); // what stands at the path
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    const QString digest = QString::fromLatin1(sha256(m_bytes).toHex());
    const QString file = path("zintra-linux.deb");
    const QString sig = file + ".sig";
    QTest::newRow("relative path") << "file" << QStringList{"zintra-linux.deb", sig, digest} << int(kHelperBadArguments);
    QTest::newRow("relative signature") << "file" << QStringList{file, "zintra-linux.deb.sig", digest}
                                        << int(kHelperBadArguments);
    QTest::newRow("no signature") << "file" << QStringList{file, digest} << int(kHelperBadArguments);
    QTest::newRow("digest in capitals") << "file" << QStringList{file, sig, digest.toUpper()} << int(kHelperBadArguments);
    QTest::newRow("short digest") << "file" << QStringList{file, sig, digest.left(63)} << int(kHelperBadArguments);
    QTest::newRow("digest not hex") << "file" << QStringList{file, sig, digest.left(63) + "g"}
                                    << int(kHelperBadArguments);
    QTest::newRow("fourth argument") << "file" << QStringList{file, sig, digest, "-o"} << int(kHelperBadArguments);
    QTest::newRow("option first") << "file" << QStringList{"--", file, sig, digest} << int(kHelperBadArguments);
    QTest::newRow("symlink") << "symlink" << QStringList{path("link.deb"), sig, digest} << int(kHelperCannotRead);
    QTest::newRow("fifo") << "fifo" << QStringList{path("fifo.deb"), sig, digest} << int(kHelperCannotRead);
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
        QFile::remove(path("link.deb"));
        QVERIFY(QFile::link(m_package, path("link.deb")));
    } else if (kind == "fifo") {
        QFile::remove(path("fifo.deb"));
        QCOMPARE(::mkfifo(QFile::encodeName(path("fifo.deb")).constData(), 0600), 0);
    } else if (kind == "large") {
        // Sparse: one byte past the bound takes no room.
        QFile large(path("large.deb"));
        QVERIFY(large.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QVERIFY(large.resize(ZINTRA_INSTALL_HELPER_MAX_BYTES + 1));
    }
    QCOMPARE(runHelper(arguments), status);
    QVERIFY(!QFile::exists(path("apt-args")));
    QCOMPARE(copiesLeft(), QStringList());
    QFile::remove(path("large.deb"));
}

void ElevatedInstallTest::helperReadsWithTheCallersRights_data()
{
    QTest::addColumn<bool>("othersMayRead");
    QTest::addColumn<int>("status");
    QTest::newRow("the caller may read it") << true << int(kHelperInstalled);
    QTest::newRow("only root may read it") << false << int(kHelperCannotRead);
}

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
    QVERIFY(QFile::setPermissions(m_dir.path(), QFile::Permissions(0x7755)));
    QVERIFY(QFile::setPermissions(shared, QFile::Permissions(0x7755)));
    const QString file = shared + "/zintra-linux.deb";
    QVERIFY(testsupport::writeFile(file, m_bytes));
    QVERIFY(QFile::setPermissions(file, othersMayRead ? QFile::Permissions(0x6444) : QFile::Permissions(0x6600)));
    const QString sig = shared + "/zintra-linux.deb.sig";
    QVERIFY(testsupport::writeFile(sig, m_key.sign(m_bytes)));
    QVERIFY(QFile::setPermissions(sig, QFile::Permissions(0x6444)));
    QProcessEnvironment caller;
    caller.insert("PKEXEC_UID", QString::number(kNobody));
    const int result = runHelper({file, sig, QString::fromLatin1(sha256(m_bytes).toHex())}, caller);
    QVERIFY(QFile::setPermissions(m_dir.path(), QFile::Permissions(0x7700)));
    QCOMPARE(result, status);
    QCOMPARE(QFile::exists(path("apt-args")), status == kHelperInstalled);
}

void ElevatedInstallTest::helperKeepsItsFolderPrivate()
{
    const QStringList arguments = helperArguments(m_package, m_bytes);
    // A folder others may enter is closed before a copy goes in.
    QVERIFY(QDir().mkpath(path("private")));
    QVERIFY(QFile::setPermissions(path("private"), QFile::Permissions(0x7755)));
    QCOMPARE(runHelper(arguments), int(kHelperInstalled));
    struct stat info;
    QCOMPARE(::stat(QFile::encodeName(path("private")).constData(), &info), 0);
    QCOMPARE(info.st_mode & 07777, mode_t(0700));

    // A symlink in its place is not followed.
    QFile::remove(path("apt-args"));
    QVERIFY(QDir().mkpath(path("elsewhere")));
    QProcessEnvironment moved;
    moved.insert("ZINTRA_TEST_HELPER_FOLDER", path("moved"));
    QVERIFY(QFile::link(path("elsewhere"), path("moved")));
    QCOMPARE(runHelper(arguments, moved), int(kHelperNoPrivateCopy));
    QVERIFY(!QFile::exists(path("apt-args")));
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
    QTest::newRow("root's key") << "as left" << "system's" << int(kHelperInstalled) << QString();
    QTest::newRow("another key") << "as left" << "stranger" << int(kHelperNotSigned) << QString();
    QTest::newRow("the user's files name that key") << "user files" << "stranger" << int(kHelperNotSigned)
                                                    << QString();
    QTest::newRow("no system file: the built-in key") << "none" << "built-in" << int(kHelperInstalled) << QString();
    QTest::newRow("no system file: not the key it named") << "none" << "system's" << int(kHelperNotSigned)
                                                          << QString();
    QTest::newRow("no system folder: the built-in key") << "no folder" << "built-in" << int(kHelperInstalled)
                                                        << QString();
    QTest::newRow("no key in the system file: the built-in key") << "no key" << "built-in" << int(kHelperInstalled)
                                                                 << QString();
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
    const testcrypto::SigningKey &key = signer == "system's" ? m_key
                                        : signer == "stranger" ? stranger
                                                               : testcrypto::SigningKey::testBuiltIn();
    QVERIFY(testsupport::writeFile(signature(), key.sign(m_bytes)));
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
        QVERIFY(QFile::remove(m_system->file()));
    } else if (system == "no folder") {
        QVERIFY(QDir(folder).removeRecursively());
    } else if (system == "no key") {
        const QString ca = m_system->writeBeside("mirror-ca.pem", "-----BEGIN CERTIFICATE-----\n");
        QVERIFY(m_system->write({{"pageServer", "https://www.zintra.example"}, {"updateCaFile", ca}}));
    } else if (system == "short key") {
        QVERIFY(m_system->write({{"updatePublicKey", QString::fromLatin1(m_key.publicKey().left(31).toBase64())}}));
    } else if (system == "key number") {
        QVERIFY(m_system->write({{"updatePublicKey", 42}}));
    } else if (system == "key twice") {
        QVERIFY(m_system->writeText("{\"updatePublicKey\": \"" + keyText + "\", \"updatePublicKey\": \"" + keyText
                                    + "\"}"));
    } else if (system == "not json") {
        QVERIFY(m_system->writeText("{\"updatePublicKey\": \"" + keyText + "\""));
    } else if (system == "large") {
        QVERIFY(m_system->writeText("{\"updatePublicKey\": \"" + keyText + "\"}" + QByteArray(64 * 1024, ' ')));
    } else if (system == "file 664" || system == "file 646") {
        QCOMPARE(::chmod(QFile::encodeName(m_system->file()).constData(), system == "file 664" ? 0664 : 0646), 0);
    } else if (system == "file folder") {
        QVERIFY(QFile::remove(m_system->file()));
        QVERIFY(QDir().mkpath(m_system->file()));
        QVERIFY(QFile::setPermissions(m_system->file(), QFile::Permissions(0x7555)));
    } else if (system == "folder 777" || system == "folder 1777") {
        QCOMPARE(::chmod(QFile::encodeName(m_system->path() + "/etc").constData(), system == "folder 777" ? 0777 : 01777),
                 0);
    } else if (system == "folder link" || system == "file link") {
        // The same file, reached through a link its owner could repoint.
        QVERIFY(QDir().mkpath(elsewhere));
        QVERIFY(QFile::rename(system == "folder link" ? folder : m_system->file(),
                              elsewhere + (system == "folder link" ? "/zintra" : "/deployment.json")));
        QVERIFY(QFile::link(elsewhere + (system == "folder link" ? "/zintra" : "/deployment.json"),
                            system == "folder link" ? folder : m_system->file()));
    } else if (system == "other owner") {
        if (::geteuid() != 0)
            QSKIP("giving a file to another user needs root");
        QCOMPARE(::chown(QFile::encodeName(m_system->file()).constData(), kNobody, kNobody), 0);
    }

    QByteArray errors;
    const int result = runHelper(helperArguments(m_package, m_bytes), extra, &errors);
    QDir(elsewhere).removeRecursively();
    QCOMPARE(result, status);
    QCOMPARE(QFile::exists(path("apt-args")), status == kHelperInstalled);
    if (status == kHelperInstalled)
        QCOMPARE(testsupport::readFile(path("apt-bytes")), m_bytes);
    QCOMPARE(copiesLeft(), QStringList());
    // A refused file is named with what is wrong with it.
    if (!problem.isEmpty()) {
        QVERIFY2(errors.contains("no update key is trusted"), errors.constData());
        QVERIFY2(errors.contains(problem.toUtf8()), errors.constData());
    }
}

void ElevatedInstallTest::helperTakesOnlyOneWholeSignature_data()
{
    QTest::addColumn<QString>("kind"); // what stands at the signature's path
    QTest::addColumn<int>("status");
    QTest::newRow("one byte short") << "short" << int(kHelperNotSigned);
    QTest::newRow("empty") << "empty" << int(kHelperNotSigned);
    QTest::newRow("one byte more") << "long" << int(kHelperCannotRead);
    QTest::newRow("missing") << "missing" << int(kHelperCannotRead);
    QTest::newRow("symlink to the signature") << "symlink" << int(kHelperCannotRead);
    QTest::newRow("fifo") << "fifo" << int(kHelperCannotRead);
}

void ElevatedInstallTest::helperTakesOnlyOneWholeSignature()
{
    QFETCH(QString, kind);
    QFETCH(int, status);
    const QByteArray good = m_key.sign(m_bytes);
    const QString sig = signature();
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
    QFile::remove(sig);
}

void ElevatedInstallTest::builtInKeyOfTheTestBuildIsTheTestsPair()
{
    // The public half built into zintra-install-update-test and the seed
    // the tests sign with are one pair.
    const testcrypto::SigningKey builtIn = testcrypto::SigningKey::testBuiltIn();
    QCOMPARE(builtIn.publicKeyBase64(), QStringLiteral(ZINTRA_TEST_BUILT_IN_UPDATE_KEY));
    QVERIFY(builtIn.publicKeyBase64() != QStringLiteral(ZINTRA_BUILT_IN_UPDATE_KEY));
    QCOMPARE(builtIn.sign("same bytes"), testcrypto::SigningKey::testBuiltIn().sign("same bytes"));
}

void ElevatedInstallTest::helperOutlivesSignalsToTheCallersGroup_data()
{
    // What leads the process group the terminal's Ctrl+C goes to: the
    // helper itself, as a shell makes a command it starts, or its caller.
    QTest::addColumn<QStringList>("program");
    QTest::newRow("the helper leads the group") << QStringList();
    QTest::newRow("the helper's caller leads the group")
        << QStringList{"/bin/sh", "-c", "trap : INT; \"$@\"", "caller"};
}

void ElevatedInstallTest::helperOutlivesSignalsToTheCallersGroup()
{
    QFETCH(QStringList, program);
    QVERIFY(testsupport::writeFile(path("apt-wait"), QByteArray()));
    // A group of the test's making, so that the test does not stop itself.
    CallerProcess caller;
    caller.ownGroup = true;
    QVERIFY(startHelper(caller, program));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(path("apt-started")), 20000);
    QCOMPARE(::kill(-pid_t(caller.processId()), SIGINT), 0);
    QVERIFY(testsupport::writeFile(path("apt-go"), QByteArray()));
    QCOMPARE(statusOf(caller), int(kHelperInstalled));
    QCOMPARE(testsupport::readFile(path("apt-bytes")), m_bytes);
    QCOMPARE(copiesLeft(), QStringList());
}

void ElevatedInstallTest::helperCopiesPastTheCallersFileSizeLimit_data()
{
    // A file size limit below the package's size, as the caller set it.
    QTest::addColumn<bool>("hardLimitToo");
    QTest::newRow("soft limit") << false;
    QTest::newRow("soft and hard limit") << true;
}

void ElevatedInstallTest::helperCopiesPastTheCallersFileSizeLimit()
{
    QFETCH(bool, hardLimitToo);
    const rlim_t limit = rlim_t(m_bytes.size() / 3);
    CallerProcess caller;
    caller.limitFileSize = true;
    caller.fileSize = {limit, hardLimitToo ? limit : RLIM_INFINITY};
    QVERIFY(startHelper(caller));
    // Root lifts any limit; without the right to (no root, or root in a
    // container without CAP_SYS_RESOURCE) a hard limit stays, and then the
    // copy fails cleanly.
    const bool installs = !hardLimitToo || testsupport::hasCapability(CAP_SYS_RESOURCE);
    QCOMPARE(statusOf(caller), int(installs ? kHelperInstalled : kHelperNoPrivateCopy));
    QCOMPARE(QFile::exists(path("apt-args")), installs);
    if (installs)
        QCOMPARE(testsupport::readFile(path("apt-bytes")), m_bytes);
    QCOMPARE(copiesLeft(), QStringList());
}

void ElevatedInstallTest::aptGetGetsNothingOfTheCaller()
{
    // The caller leaves a descriptor open, umask 0, and an environment that
    // would steer root's own crypto library to a configuration that fails.
    const QString strayConfig = path("stray-openssl.cnf");
    QVERIFY(testsupport::writeFile(strayConfig, "config_diagnostics = 1\nopenssl_conf = init\n[init]\n"
                                                "providers = providers\n[providers]\nstray = stray\n[stray]\n"
                                                "module = /nonexistent/stray-provider.so\nactivate = 1\n"));
    CallerProcess caller;
    caller.strayFile = QFile::encodeName(m_package);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("OPENSSL_CONF", strayConfig);
    env.insert("ZINTRA_STRAY", "from the caller");
    caller.setProcessEnvironment(env);
    QVERIFY(startHelper(caller));
    QCOMPARE(statusOf(caller), int(kHelperInstalled));

    QCOMPARE(testsupport::readFile(path("apt-umask")).trimmed(), QByteArray("0022"));
    // Only its fixed environment (the shell of the stand-in adds PWD).
    QList<QByteArray> seen = testsupport::readFile(path("apt-env")).trimmed().split('\n');
    seen.erase(std::remove_if(seen.begin(), seen.end(), [](const QByteArray &line) { return line.startsWith("PWD="); }),
               seen.end());
    std::sort(seen.begin(), seen.end());
    QCOMPARE(seen, (QList<QByteArray>{"DEBIAN_FRONTEND=noninteractive", "LC_ALL=C.UTF-8",
                                      "PATH=/usr/sbin:/usr/bin:/sbin:/bin"}));
    // Standard input is /dev/null; nothing above 2 but the listing's own
    // folder.
    const QList<QByteArray> descriptors = testsupport::readFile(path("apt-fds")).split('\n');
    bool stdinSeen = false;
    for (const QByteArray &line : descriptors) {
        const int arrow = line.indexOf(" -> ");
        if (arrow < 0)
            continue;
        const int number = line.left(arrow).mid(line.left(arrow).lastIndexOf(' ') + 1).toInt();
        const QByteArray target = line.mid(arrow + 4);
        if (number == 0) {
            QCOMPARE(target, QByteArray("/dev/null"));
            stdinSeen = true;
        }
        if (number > 2)
            QVERIFY2(target.startsWith("/proc/") && target.endsWith("/fd"), line.constData());
    }
    QVERIFY(stdinSeen);
}

void ElevatedInstallTest::helperRemovesCopiesLeftBehind_data()
{
    QTest::addColumn<bool>("signedWell");
    QTest::newRow("then installs") << true;
    QTest::newRow("then refuses the signature") << false;
}

void ElevatedInstallTest::helperRemovesCopiesLeftBehind()
{
    QFETCH(bool, signedWell);
    if (!signedWell)
        QVERIFY(testsupport::writeFile(signature(), testcrypto::SigningKey().sign(m_bytes)));
    // As a run stopped midway leaves its copy.
    QVERIFY(QDir().mkpath(path("private/install-Left01")));
    QVERIFY(QFile::setPermissions(path("private"), QFile::Permissions(0x7700)));
    QVERIFY(testsupport::writeFile(path("private/install-Left01/update.deb"), m_bytes));
    QCOMPARE(runHelper(helperArguments(m_package, m_bytes)), int(signedWell ? kHelperInstalled : kHelperNotSigned));
    QCOMPARE(copiesLeft(), QStringList());
}

void ElevatedInstallTest::secondHelperWaitsForTheFirst()
{
    QVERIFY(testsupport::writeFile(path("apt-wait"), QByteArray()));
    CallerProcess first;
    QVERIFY(startHelper(first));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(path("apt-started")), 20000);
    const QStringList firstCopy = copiesLeft();
    QCOMPARE(firstCopy.size(), 1);
    // The second one waits for the lock on the private folder, and does not
    // take the first one's copy for one left behind.
    CallerProcess second;
    QVERIFY(startHelper(second));
    const QByteArray waiting = "-> FLOCK  ADVISORY  WRITE " + QByteArray::number(second.processId()) + " ";
    QTRY_VERIFY_WITH_TIMEOUT(testsupport::readFile("/proc/locks").contains(waiting), 20000);
    QCOMPARE(copiesLeft(), firstCopy);
    QVERIFY(QFile::exists(path("private/") + firstCopy.first() + "/update.deb"));
    QVERIFY(testsupport::writeFile(path("apt-go"), QByteArray()));
    QCOMPARE(statusOf(first), int(kHelperInstalled));
    QCOMPARE(statusOf(second), int(kHelperInstalled));
    QCOMPARE(testsupport::readFile(path("apt-bytes")), m_bytes);
    QCOMPARE(copiesLeft(), QStringList());
}

ZINTRA_TEST_MAIN(ElevatedInstallTest)
#include "tst_elevatedinstall.moc"
