// The self-update of the real program, run as a child process on the test
// X display with a private home whose deployment file points the update
// hosts at the local https server; the system file under a folder standing
// for root's "/" names the test's certificate authority and its update key,
// as an administrator's names the maker's. "Check for Updates" offers the
// newer version; "Update" downloads the installer, which goes on to be
// installed only when it is signed with that key. A signature by another
// key (even one the user's deployment file names), an oversized file, a
// redirect to another host or a plain http host end in the failure state
// with nothing started. An install that finishes after the program ended
// counts at the next start that runs the version it installed.
//
// It runs the test build of the program (zintra_test), in which a stand-in
// takes the place of /usr/bin/pkexec: it shows its "prompt" (a file the test
// sees), waits for the test's answer and then either runs the test build of
// the root helper, as pkexec does once the password is right, or ends with
// pkexec's status for a dismissed prompt. The helper's stand-in apt-get
// records the file it was given and its bytes. A pkexec first on PATH must
// never run.
#include "../app/inputlock.h"
#include "app/appinfo.h"
#include "../app/x11windows.h"
#include "support/programrun.h"
#include "support/systemroot.h"
#include "support/testhome.h"
#include "support/testhttpserver.h"
#include "support/testmain.h"
#include "updatefixture.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>

using namespace updatetest;

namespace {
const char kAppName[] = "Zintra";
// The brand's built-in paths of the Linux manifest and installer.
const char kBrandManifest[] = "/download-software/updates/zintra-linux.json";
const char kBrandInstaller[] = "/download-software/zintra-linux.deb";
const char kBrandSignature[] = "/download-software/zintra-linux.deb.sig";
// Windows the program draws at these sizes before screen scaling.
constexpr int kMainWidth = 1280;
constexpr int kUpdateWidth = 459;

} // namespace

class ProgramUpdateTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void startsOnlyTheSignedInstaller();
    void installsExactlyTheVerifiedBytes();
    void plainHttpInstallerHostStartsNothing();
    void windowOpenedAgainShowsTheRunningInstall();
    void rootsKeyRefusalIsNotDamage();
    void installOutlivingTheProgramIsCountedAtTheNextStart();

private:
    // Root's system file names this key and the channel's CA.
    bool writeSystemTrust(const testcrypto::SigningKey &key);
    // The user's deployment file: the hosts, and any members given besides.
    void writeDeployment(const QString &downloadServer, const QJsonObject &extra = QJsonObject());
    x11::Window waitForWindow(const ProgramRun &program, const QString &title);
    // False when another window stays over the spot.
    bool clickAt(const x11::Window &window, int designWidth, int x, int y);
    static int viewableWindows(const ProgramRun &program);
    // The installer, signed with the update key, on the brand's path.
    void serveSignedInstaller();
    // Offers the update through the title bar's menu and presses "Update".
    void checkAndAcceptTheOffer(ProgramRun &program);
    // Presses the primary button ("Retry", or "Install" after a damaged
    // download) until the installer is asked for again.
    void retry(ProgramRun &program);
    // Serves the signed installer, starts the program, accepts the offer
    // and waits for the password prompt of the install that follows.
    void startUntilThePrompt(QScopedPointer<ProgramRun> &run);
    // Presses the primary button until done() holds.
    void pressUntil(ProgramRun &program, const std::function<bool()> &done);
    // With a version record, the program runs as the version it names.
    ProgramRun *startProgram(const QString &versionRecord = QString());
    // Waits for the stand-in's prompt and answers it ("allow" or "dismiss").
    bool answerPrompt(const QByteArray &answer);
    bool promptShown() const { return QFile::exists(file("prompt-shown")); }
    bool installerStarted() const { return QFile::exists(file("pkexec-args")); }
    bool aptGetRan() const { return QFile::exists(file("apt-args")); }
    QString file(const QString &name) const { return m_home->path() + "/" + name; }
    QStringList installerFilesLeft() const;
    QString setting(const QString &param) const;

    TestHttpServer m_pages;
    UpdateChannel m_channel;
    QByteArray m_installer;
    QScopedPointer<QTemporaryDir> m_home;
};

void ProgramUpdateTest::initTestCase()
{
    if (!x11::available())
        QSKIP("needs an X display (run under xvfb-run)");
    QVERIFY2(QFile::exists(QCoreApplication::applicationDirPath() + "/zintra_test"), "build the program first");
    QVERIFY(!QStandardPaths::findExecutable("xdotool").isEmpty());
    QVERIFY(m_pages.start());
    QVERIFY(m_channel.start());
    m_pages.route("*", HttpResponse::text("<!doctype html><html><body>app</body></html>", "text/html"));
    m_installer = "#!/bin/sh\necho installing\n" + QByteArray(200 * 1024, '#');
    m_channel.server().route(kBrandManifest, HttpResponse::json(manifest(newerVersion(), false, QString(),
                                                                          m_installer.size())));
}

void ProgramUpdateTest::init()
{
    m_home.reset(new QTemporaryDir);
    QVERIFY(m_home->isValid());
    for (const char *folder : {"config/zintra", "data", "cache", "tmp", "bin", "stand-in"})
        QVERIFY(QDir().mkpath(m_home->path() + "/" + folder));
    QVERIFY(writeSystemTrust(m_channel.key()));
    const QByteArray home = QFile::encodeName(m_home->path());
    const auto executable = [](const QString &path, const QByteArray &script) {
        return testsupport::writeFile(path, script)
               && QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    };
    // A pkexec first on PATH, which must never run.
    QVERIFY(executable(file("bin/pkexec"), "#!/bin/sh\n: > '" + home + "/path-pkexec-ran'\n"));
    // The stand-in for /usr/bin/pkexec: its arguments (written whole, so the
    // file marks a complete record), then the prompt until the test answers.
    QVERIFY(executable(file("stand-in/pkexec"),
                       "#!/bin/sh\nH='" + home + "'\n"
                       "printf '%s\\n' \"$@\" > \"$H/pkexec-args.part\" && mv \"$H/pkexec-args.part\" \"$H/pkexec-args\"\n"
                       ": > \"$H/prompt-shown\"\n"
                       "echo prompt >> \"$H/prompts\"\n"
                       "i=0\n"
                       "while [ ! -e \"$H/prompt-answer\" ]; do\n"
                       "  i=$((i + 1)); [ $i -gt 1200 ] && exit 127\n"
                       "  sleep 0.1\n"
                       "done\n"
                       "answer=$(cat \"$H/prompt-answer\")\n"
                       "rm -f \"$H/prompt-answer\" \"$H/prompt-shown\"\n"
                       "[ \"$answer\" = allow ] && exec \"$@\"\n"
                       "exit 126\n"));
    // The helper's apt-get: what it was asked to install, and the bytes.
    QVERIFY(executable(file("stand-in/apt-get"), "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + home + "/apt-args'\ncp \"$3\" '"
                                                     + home + "/apt-bytes'\n"));
    m_channel.server().clearRequests();
}

void ProgramUpdateTest::cleanup()
{
    // A prompt a failed case left up ends, and with it the stand-in.
    if (promptShown())
        answerPrompt("dismiss");
}

ProgramRun *ProgramUpdateTest::startProgram(const QString &versionRecord)
{
    auto *program = new ProgramRun(m_home->path(), m_home->path(), ProgramRun::End::Terminate);
    program->useTestBuild();
    program->setEnvironmentValue("PATH", m_home->path() + "/bin:" + qEnvironmentVariable("PATH"));
    program->setEnvironmentValue("ZINTRA_TEST_PKEXEC", file("stand-in/pkexec"));
    program->setEnvironmentValue("ZINTRA_TEST_INSTALL_HELPER",
                                 QCoreApplication::applicationDirPath() + "/zintra-install-update-test");
    program->setEnvironmentValue("ZINTRA_TEST_HELPER_APT_GET", file("stand-in/apt-get"));
    program->setEnvironmentValue("ZINTRA_TEST_HELPER_FOLDER", file("root-only"));
    program->setEnvironmentValue("ZINTRA_TEST_HELPER_LOG_FOLDER", file("root-log"));
    // The program and root's helper read the same system file.
    program->setEnvironmentValue("ZINTRA_TEST_SYSTEM_ROOT", file("system"));
    if (!versionRecord.isEmpty())
        program->setEnvironmentValue("ZINTRA_TEST_VERSION_RECORD", versionRecord);
    program->start();
    return program;
}

bool ProgramUpdateTest::answerPrompt(const QByteArray &answer)
{
    if (!QTest::qWaitFor([&] { return promptShown(); }, 60000))
        return false;
    return testsupport::writeFile(file("prompt-answer.part"), answer)
           && QFile::rename(file("prompt-answer.part"), file("prompt-answer"));
}

QString ProgramUpdateTest::setting(const QString &param) const
{
    return ProgramRun::setting(m_home->path(), param);
}

void ProgramUpdateTest::writeDeployment(const QString &downloadServer, const QJsonObject &extra)
{
    const QString pages = m_pages.baseUrl();
    QJsonObject values{{"pageServer", pages},
                       {"apiServer", pages},
                       {"clientConfigServer", pages},
                       {"geolocationServer", pages},
                       {"analyticsServer", pages},
                       {"jsServer", m_channel.server().baseUrl()},
                       {"downloadServer", downloadServer}};
    for (auto it = extra.begin(); it != extra.end(); ++it)
        values.insert(it.key(), it.value());
    QVERIFY(testsupport::writeFile(m_home->path() + "/config/zintra/deployment.json", QJsonDocument(values).toJson()));
}

bool ProgramUpdateTest::writeSystemTrust(const testcrypto::SigningKey &key)
{
    const testsupport::SystemRoot system(file("system"));
    const QString ca = system.writeBeside("mirror-ca.pem", m_channel.tls().caPem);
    return !ca.isEmpty() && system.write({{"updatePublicKey", key.publicKeyBase64()}, {"updateCaFile", ca}});
}

void ProgramUpdateTest::serveSignedInstaller()
{
    TestHttpServer &server = m_channel.server();
    server.route(kBrandInstaller, HttpResponse::text(m_installer, "application/octet-stream"));
    server.route(kBrandSignature, HttpResponse::text(m_channel.key().sign(m_installer), "application/octet-stream"));
}

x11::Window ProgramUpdateTest::waitForWindow(const ProgramRun &program, const QString &title)
{
    x11::Window window;
    (void)QTest::qWaitFor([&] {
        window = x11::findViewable(program.pid(), title);
        return window.id != 0 || !program.running();
    }, 60000);
    return window;
}

bool ProgramUpdateTest::clickAt(const x11::Window &window, int designWidth, int x, int y)
{
    // Positions are in the window's own pixels before screen scaling.
    const qreal scale = window.geometry.width() / qreal(designWidth);
    const QString px = QString::number(window.geometry.x() + qRound(x * scale));
    const QString py = QString::number(window.geometry.y() + qRound(y * scale));
    // Other tests' windows share the display and can be mapped over ours at
    // any time: click only once the pointer is over our window.
    for (int attempt = 0; attempt < 20; ++attempt) {
        QProcess::execute("xdotool", {"windowraise", QString::number(window.id)});
        QProcess::execute("xdotool", {"mousemove", px, py});
        QProcess where;
        where.start("xdotool", {"getmouselocation", "--shell"});
        where.waitForFinished(10000);
        if (where.readAllStandardOutput().contains("\nWINDOW=" + QByteArray::number(qulonglong(window.id)) + "\n")) {
            QProcess::execute("xdotool", {"click", "1"});
            return true;
        }
        QTest::qWait(100);
    }
    return false;
}

int ProgramUpdateTest::viewableWindows(const ProgramRun &program)
{
    int count = 0;
    for (const x11::Window &window : x11::windowsOf(program.pid()))
        count += window.viewable ? 1 : 0;
    return count;
}

void ProgramUpdateTest::checkAndAcceptTheOffer(ProgramRun &program)
{
    QVERIFY2(program.waitForOutput("[MainWindow] page loaded"), qPrintable(program.output()));
    const x11::Window main = waitForWindow(program, kAppName);
    QVERIFY(main.id);
    // Options button, then "Check for Updates", third in its menu once the
    // menu is on screen. A window of another test mapped over ours between
    // the pointer check and the click takes the click, and another program
    // taking the focus closes the menu: choose again until the manifest is
    // asked for.
    const int asked = m_channel.server().requestCount(kBrandManifest);
    for (int attempt = 0; attempt < 4 && m_channel.server().requestCount(kBrandManifest) == asked; ++attempt) {
        {
            const x11::InputLock input;
            const int before = viewableWindows(program);
            if (!clickAt(main, kMainWidth, kMainWidth - 16 - 126 + 12, 24))
                continue;
            if (!QTest::qWaitFor([&] { return viewableWindows(program) > before; }, 10000))
                continue;
            QTest::qWait(100);
            QProcess::execute("xdotool", {"key", "--delay", "80", "Down", "Down", "Down", "Return"});
        }
        (void)m_channel.server().waitForRequests(asked + 1, 10000, kBrandManifest);
    }
    QVERIFY2(m_channel.server().waitForRequests(asked + 1, 30000, kBrandManifest), qPrintable(program.output()));
    // The optional offer; its "Update" button.
    const x11::Window offer = waitForWindow(program, "Update");
    QVERIFY2(offer.id, qPrintable(program.output()));
    // A click that comes before the offer takes input is lost: press until
    // the offer gives way to the download.
    // A display that cannot be read right now says nothing about the offer.
    const auto offerShown = [&] {
        bool read = false;
        const QList<x11::Window> windows = x11::windowsOf(program.pid(), &read);
        if (!read)
            return true;
        for (const x11::Window &window : windows)
            if (window.id == offer.id)
                return window.viewable;
        return false;
    };
    QVERIFY2(QTest::qWaitFor([&] {
        if (offerShown()) {
            const x11::InputLock input;
            clickAt(offer, kUpdateWidth, 247 + 85, 400 + 24);
        }
        return QTest::qWaitFor([&] { return !offerShown(); }, 700);
    }, 30000), qPrintable(program.output()));
}

void ProgramUpdateTest::startUntilThePrompt(QScopedPointer<ProgramRun> &run)
{
    serveSignedInstaller();
    writeDeployment(m_channel.server().baseUrl());
    run.reset(startProgram());
    checkAndAcceptTheOffer(*run);
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(QTest::qWaitFor([&] { return promptShown(); }, 60000), qPrintable(run->output()));
}

void ProgramUpdateTest::retry(ProgramRun &program)
{
    const int asked = m_channel.server().requestCount(kBrandInstaller);
    pressUntil(program, [&] { return m_channel.server().waitForRequests(asked + 1, 700, kBrandInstaller); });
}

void ProgramUpdateTest::pressUntil(ProgramRun &program, const std::function<bool()> &done)
{
    // A press within the click guard of the last one does not count; press
    // until it shows.
    QVERIFY2(QTest::qWaitFor([&] {
        const x11::Window window = x11::findViewable(program.pid(), "Update");
        if (window.id) {
            const x11::InputLock input;
            clickAt(window, kUpdateWidth, 202 + 106, 400 + 24);
        }
        return QTest::qWaitFor(done, 700);
    }, 30000), qPrintable(program.output()));
}

QStringList ProgramUpdateTest::installerFilesLeft() const
{
    QStringList found;
    QDirIterator it(m_home->path(), {"*-linux.deb*"}, QDir::Files | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        found << it.next();
    return found;
}

void ProgramUpdateTest::startsOnlyTheSignedInstaller()
{
    TestHttpServer &server = m_channel.server();
    const QString otherHost = QString("https://localhost:%1").arg(server.port());
    server.route("/elsewhere.run", HttpResponse::text(m_installer, "application/octet-stream"));
    server.route("/elsewhere.run.sig", HttpResponse::text(m_channel.key().sign(m_installer)));
    testcrypto::SigningKey stranger;
    const auto serve = [&](const HttpResponse &installer, const QByteArray &signature) {
        server.route(kBrandInstaller, installer);
        server.route(kBrandSignature, HttpResponse::text(signature, "application/octet-stream"));
    };
    const HttpResponse plain = HttpResponse::text(m_installer, "application/octet-stream");
    // Any process of the user can write the user's deployment file: it names
    // the other key, which counts for nothing.
    writeDeployment(server.baseUrl(), {{"updatePublicKey", stranger.publicKeyBase64()}});

    // Signed with that other key.
    serve(plain, stranger.sign(m_installer));
    QScopedPointer<ProgramRun> run(startProgram());
    ProgramRun &program = *run;
    checkAndAcceptTheOffer(program);
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(program.waitForOutput("[Installer] failure shown: Damaged download"), qPrintable(program.output()));
    QVERIFY(program.output().contains("the signature does not verify"));
    QVERIFY(!installerStarted());
    QVERIFY(program.output().contains("updatePublicKey in " + file("config/zintra/deployment.json") + " is ignored"));
    QTRY_COMPARE(installerFilesLeft(), QStringList());

    // Larger than declared, without an announced length.
    HttpResponse endless = plain;
    endless.endless = true;
    serve(endless, m_channel.key().sign(m_installer));
    retry(program);
    QVERIFY2(program.waitForOutputCount("[Installer] failure shown: Damaged download", 2), qPrintable(program.output()));
    QVERIFY(program.output().contains("bytes arrived"));
    QVERIFY(!installerStarted());
    QTRY_COMPARE(installerFilesLeft(), QStringList());

    // Sent on to another host, which serves a properly signed file.
    HttpResponse redirect = HttpResponse::text("moved", "text/plain", 302);
    redirect.withHeader("Location", (otherHost + "/elsewhere.run").toUtf8());
    serve(redirect, m_channel.key().sign(m_installer));
    retry(program);
    QVERIFY2(program.waitForOutput("[Installer] failure shown: Failed"), qPrintable(program.output()));
    QVERIFY(program.output().contains("redirected to another origin"));
    QCOMPARE(server.requestCount("/elsewhere.run"), 0);
    QVERIFY(!installerStarted());
    QTRY_COMPARE(installerFilesLeft(), QStringList());

    // Signed with the update key: root's helper is asked, through pkexec by
    // its fixed path, for this file, its signature beside it and the digest
    // of the bytes that verified.
    serve(plain, m_channel.key().sign(m_installer));
    retry(program);
    QVERIFY2(QTest::qWaitFor([&] { return promptShown(); }, 30000), qPrintable(program.output()));
    const QStringList arguments = QString::fromUtf8(testsupport::readFile(file("pkexec-args")))
                                      .split('\n', Qt::SkipEmptyParts);
    QCOMPARE(arguments.size(), 4);
    QCOMPARE(arguments.at(0), QCoreApplication::applicationDirPath() + "/zintra-install-update-test");
    QVERIFY2(arguments.at(1).startsWith(m_home->path() + "/") && arguments.at(1).endsWith("-linux.deb"),
             qPrintable(arguments.at(1)));
    QCOMPARE(arguments.at(2), arguments.at(1) + ".sig");
    QCOMPARE(testsupport::readFile(arguments.at(2)), m_channel.key().sign(m_installer));
    QCOMPARE(arguments.at(3), QString::fromLatin1(QCryptographicHash::hash(m_installer, QCryptographicHash::Sha256).toHex()));

    // The prompt dismissed: the failure state, nothing installed or recorded.
    QVERIFY(answerPrompt("dismiss"));
    QVERIFY2(program.waitForOutput("[Installer] failure shown: Installer did not start"), qPrintable(program.output()));
    QVERIFY(!aptGetRan());
    QVERIFY(!program.output().contains("Update installed"));
    QCOMPARE(setting("version_upgrade_success_dialog"), QString());
    QVERIFY(!QFile::exists(file("path-pkexec-ran")));
}

void ProgramUpdateTest::installsExactlyTheVerifiedBytes()
{
    TestHttpServer &server = m_channel.server();
    QScopedPointer<ProgramRun> run;
    startUntilThePrompt(run);
    if (QTest::currentTestFailed())
        return;
    ProgramRun &program = *run;

    // While the prompt is up, another package of the same size is renamed
    // into the verified one's place, as any process of the user can.
    const QString installer = QString::fromUtf8(testsupport::readFile(file("pkexec-args"))).split('\n').value(1);
    QVERIFY2(QFile::exists(installer), qPrintable(installer));
    QByteArray other = m_installer;
    other.replace("echo installing", "echo swapped!!!");
    QVERIFY(other != m_installer && other.size() == m_installer.size());
    const auto replaceWith = [&](const QByteArray &bytes) {
        return testsupport::writeFile(installer + ".part", bytes) && ::rename(QFile::encodeName(installer + ".part"),
                                                                              QFile::encodeName(installer)) == 0;
    };
    QVERIFY(replaceWith(other));
    QVERIFY(answerPrompt("allow"));
    // Root copied the file as it stood, found it is not what verified, and
    // installed nothing.
    QVERIFY2(program.waitForOutput("[Installer] failure shown: Damaged download"), qPrintable(program.output()));
    QVERIFY(!aptGetRan());
    QCOMPARE(setting("version_upgrade_success_dialog"), QString());

    // "Install" now fetches the package anew, checks it and installs it:
    // apt-get gets root's copy, which holds exactly the bytes fetched.
    const QByteArray rebuilt = anotherBuild(m_installer);
    server.route(kBrandInstaller, HttpResponse::text(rebuilt, "application/octet-stream"));
    server.route(kBrandSignature, HttpResponse::text(m_channel.key().sign(rebuilt), "application/octet-stream"));
    QVERIFY2(program.waitForOutput("[Installer] another install offered"), qPrintable(program.output()));
    retry(program);
    QVERIFY(answerPrompt("allow"));
    QVERIFY2(program.waitForOutput("Update installed"), qPrintable(program.output()));
    QCOMPARE(testsupport::readFile(file("apt-bytes")), rebuilt);
    const QStringList aptArguments = QString::fromUtf8(testsupport::readFile(file("apt-args"))).split('\n');
    QCOMPARE(aptArguments.mid(0, 2), (QStringList{"install", "-y"}));
    QVERIFY2(aptArguments.at(2).startsWith(file("root-only") + "/install-"), qPrintable(aptArguments.at(2)));
    // Recorded only now.
    QTRY_COMPARE_WITH_TIMEOUT(setting("version_upgrade_success_dialog"), QString("1"), 10000);
    // root's copy is gone again; the pkexec on PATH never ran.
    QCOMPARE(QDir(file("root-only")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    QVERIFY(!QFile::exists(file("path-pkexec-ran")));
}

void ProgramUpdateTest::plainHttpInstallerHostStartsNothing()
{
    TestHttpServer plainHost;
    QVERIFY(plainHost.start());
    plainHost.route(kBrandInstaller, HttpResponse::text(m_installer, "application/octet-stream"));
    plainHost.route(kBrandSignature, HttpResponse::text(m_channel.key().sign(m_installer)));
    writeDeployment(plainHost.baseUrl());
    QScopedPointer<ProgramRun> run(startProgram());
    ProgramRun &program = *run;
    checkAndAcceptTheOffer(program);
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(program.waitForOutput("[Installer] failure shown: Failed"), qPrintable(program.output()));
    QVERIFY(program.output().contains("not https"));
    QCOMPARE(plainHost.requestCount(), 0);
    QVERIFY(!installerStarted());
    QCOMPARE(installerFilesLeft(), QStringList());
}

void ProgramUpdateTest::windowOpenedAgainShowsTheRunningInstall()
{
    TestHttpServer &server = m_channel.server();
    QScopedPointer<ProgramRun> run;
    startUntilThePrompt(run);
    if (QTest::currentTestFailed())
        return;
    ProgramRun &program = *run;

    // The update window is closed while the password prompt is up.
    const x11::Window first = waitForWindow(program, "Update");
    QVERIFY(first.id);
    QVERIFY2(QTest::qWaitFor([&] {
        if (x11::findViewable(program.pid(), "Update").id == first.id) {
            const x11::InputLock input;
            clickAt(first, kUpdateWidth, 402 + 9, 52 + 9);
        }
        return QTest::qWaitFor([&] { return x11::findViewable(program.pid(), "Update").id != first.id; }, 700);
    }, 30000), qPrintable(program.output()));

    // "Check for Updates" again, and "Update": the new window shows the
    // install under way, and Install does nothing while it runs.
    checkAndAcceptTheOffer(program);
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(program.waitForOutput("[Installer] the window shows the install under way"), qPrintable(program.output()));
    const x11::Window second = waitForWindow(program, "Update");
    QVERIFY(second.id);
    {
        const x11::InputLock input;
        clickAt(second, kUpdateWidth, 202 + 106, 400 + 24);
    }
    QTest::qWait(300);

    QVERIFY(answerPrompt("allow"));
    QVERIFY2(program.waitForOutput("Update installed"), qPrintable(program.output()));
    // Its outcome reached the window open now.
    QVERIFY2(program.waitForOutput("[Installer] install outcome shown: ElevatedInstall::Installed"),
             qPrintable(program.output()));
    const QString output = program.output();
    QVERIFY(output.indexOf("[Installer] install outcome shown") > output.indexOf("the window shows the install under way"));
    // One prompt, one download, and root installed the bytes that verified:
    // nothing deleted or fetched the files under the install.
    QCOMPARE(testsupport::readFile(file("prompts")), QByteArray("prompt\n"));
    QCOMPARE(server.requestCount(kBrandInstaller), 1);
    QCOMPARE(testsupport::readFile(file("apt-bytes")), m_installer);
    QTRY_COMPARE_WITH_TIMEOUT(setting("version_upgrade_success_dialog"), QString("1"), 10000);
}

void ProgramUpdateTest::rootsKeyRefusalIsNotDamage()
{
    TestHttpServer &server = m_channel.server();
    QScopedPointer<ProgramRun> run;
    startUntilThePrompt(run);
    if (QTest::currentTestFailed())
        return;
    ProgramRun &program = *run;

    // While the prompt is up the administrator names another key: root's
    // helper refuses the package the program checked with the one before.
    const testcrypto::SigningKey rootsNewKey;
    QVERIFY(writeSystemTrust(rootsNewKey));
    QVERIFY(answerPrompt("allow"));
    const QString refused = QStringLiteral("[Installer] failure shown: Not signed with the key this computer trusts");
    QVERIFY2(program.waitForOutput(refused), qPrintable(program.output()));
    QVERIFY(!program.output().contains("failure shown: Damaged download"));
    QVERIFY(!aptGetRan());
    QVERIFY2(program.waitForOutput("[Installer] another install offered"), qPrintable(program.output()));

    // Nothing changed since: Install, pressed twice, says so again, and
    // neither downloads nor asks for a password.
    for (int shown = 2; shown <= 3; ++shown)
        pressUntil(program, [&] { return program.output().count(refused) >= shown; });
    QCOMPARE(server.requestCount(kBrandInstaller), 1);
    QCOMPARE(testsupport::readFile(file("prompts")), QByteArray("prompt\n"));

    // The administrator puts the key back: the program reads it, fetches
    // the package again and root installs it.
    QVERIFY(writeSystemTrust(m_channel.key()));
    retry(program);
    QVERIFY(answerPrompt("allow"));
    QVERIFY2(program.waitForOutput("Update installed"), qPrintable(program.output()));
    QCOMPARE(testsupport::readFile(file("apt-bytes")), m_installer);
    QCOMPARE(server.requestCount(kBrandInstaller), 2);
    QCOMPARE(testsupport::readFile(file("prompts")), QByteArray("prompt\nprompt\n"));
}

void ProgramUpdateTest::installOutlivingTheProgramIsCountedAtTheNextStart()
{
    QScopedPointer<ProgramRun> run;
    startUntilThePrompt(run);
    if (QTest::currentTestFailed())
        return;

    // The session ends while the password prompt is up; root's install
    // goes on and finishes after the program is gone.
    run->process().terminate();
    QVERIFY2(run->waitForExit(30000), qPrintable(run->output()));
    QVERIFY(promptShown());
    QVERIFY(answerPrompt("allow"));
    QTRY_COMPARE_WITH_TIMEOUT(testsupport::readFile(file("apt-bytes")), m_installer, 30000);
    // Root's log, not the gone program, heard how it ended.
    QTRY_VERIFY_WITH_TIMEOUT(testsupport::readFile(file("root-log/install.log")).contains("ends with status 0"), 30000);
    QCOMPARE(setting("version_upgrade_success_dialog"), QString());

    // The next start runs the version the update installed: the install
    // counts as finished, once.
    QVERIFY(testsupport::writeFile(file("version.json"),
                                   QJsonDocument(QJsonObject{{"INFO_APP_VERSION", newerVersion()},
                                                             {"INFO_APP_VERSION_FOR_WEB",
                                                              QString::number(QString(kBuiltInWebVersion).toInt() + 1)}})
                                       .toJson()));
    const QString counted = QStringLiteral("[Installer] an install that finished after its run ended is counted");
    for (int start = 0; start < 2; ++start) {
        run.reset(startProgram(file("version.json")));
        QVERIFY2(run->waitForOutput("[Startup] ready"), qPrintable(run->output()));
        QCOMPARE(run->output().count(counted), start == 0 ? 1 : 0);
        QCOMPARE(setting("version_upgrade_success_dialog"), QString("1"));
        QCOMPARE(setting("version_before_upgrade"), QString(kBuiltInWebVersion));
        QCOMPARE(setting("update_install_pending"), QString());
        run->process().terminate();
        QVERIFY2(run->waitForExit(30000), qPrintable(run->output()));
    }
}

ZINTRA_TEST_MAIN(ProgramUpdateTest)
#include "tst_programupdate.moc"
