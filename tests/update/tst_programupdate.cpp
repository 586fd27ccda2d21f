// The self-update of the real program (build/bin/zintra), run as a child
// process on the test X display with a private home whose deployment file
// points the update hosts at the local https server, names the test's
// certificate authority and its update key. "Check for Updates" offers the
// newer version; "Update" downloads the installer, which is started only
// when it is signed with the test key: a stand-in pkexec early on PATH
// records what would have run. A bad signature, an oversized file, a
// redirect to another host or a plain http host end in the failure state
// with nothing started.
#include "../app/inputlock.h"
#include "../app/x11windows.h"
#include "support/programrun.h"
#include "support/testhome.h"
#include "support/testhttpserver.h"
#include "support/testmain.h"
#include "updatefixture.h"

#include <QDir>
#include <QDirIterator>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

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
    void startsOnlyTheSignedInstaller();
    void plainHttpInstallerHostStartsNothing();

private:
    void writeDeployment(const QString &downloadServer);
    x11::Window waitForWindow(const ProgramRun &program, const QString &title);
    // False when another window stays over the spot.
    bool clickAt(const x11::Window &window, int designWidth, int x, int y);
    static int viewableWindows(const ProgramRun &program);
    // Offers the update through the title bar's menu and presses "Update".
    void checkAndAcceptTheOffer(ProgramRun &program);
    // Presses "Retry" until the installer is asked for again.
    void retry(ProgramRun &program);
    bool installerStarted() const;
    QStringList installerFilesLeft() const;

    TestHttpServer m_pages;
    UpdateChannel m_channel;
    QByteArray m_installer;
    QScopedPointer<QTemporaryDir> m_home;
};

void ProgramUpdateTest::initTestCase()
{
    if (!x11::available())
        QSKIP("needs an X display (run under xvfb-run)");
    QVERIFY2(QFile::exists(QCoreApplication::applicationDirPath() + "/zintra"), "build the program first");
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
    for (const char *folder : {"config/zintra", "data", "cache", "tmp", "bin"})
        QVERIFY(QDir().mkpath(m_home->path() + "/" + folder));
    // Records a copy of what would have run elevated, then its arguments
    // (last, so that they mark the record complete).
    const QString home = m_home->path();
    const QString pkexec = home + "/bin/pkexec";
    QVERIFY(testsupport::writeFile(pkexec, "#!/bin/sh\nfor last; do :; done\ncp \"$last\" '" + home.toUtf8() + "/pkexec-file'\nprintf '%s\\n' \"$@\" > '"
                                               + home.toUtf8() + "/pkexec-args.part'\nmv '" + home.toUtf8()
                                               + "/pkexec-args.part' '" + home.toUtf8() + "/pkexec-args'\n"));
    QVERIFY(QFile::setPermissions(pkexec, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    m_channel.server().clearRequests();
}

void ProgramUpdateTest::writeDeployment(const QString &downloadServer)
{
    const QString pages = m_pages.baseUrl();
    const QJsonObject values{{"pageServer", pages},
                             {"apiServer", pages},
                             {"clientConfigServer", pages},
                             {"geolocationServer", pages},
                             {"analyticsServer", pages},
                             {"jsServer", m_channel.server().baseUrl()},
                             {"downloadServer", downloadServer},
                             {"updatePublicKey", m_channel.key().publicKeyBase64()},
                             {"updateCaFile", m_channel.caFile()}};
    QVERIFY(testsupport::writeFile(m_home->path() + "/config/zintra/deployment.json", QJsonDocument(values).toJson()));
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
    {
        const x11::InputLock input;
        // Options button, then "Check for Updates", third in its menu once
        // the menu is on screen.
        const int before = viewableWindows(program);
        QVERIFY2(clickAt(main, kMainWidth, kMainWidth - 16 - 126 + 12, 24), "another window stays over the program's");
        QVERIFY2(QTest::qWaitFor([&] { return viewableWindows(program) > before; }, 20000), "the options menu did not open");
        QProcess::execute("xdotool", {"key", "--delay", "80", "Down", "Down", "Down", "Return"});
    }
    QVERIFY2(m_channel.server().waitForRequests(1, 30000, kBrandManifest), qPrintable(program.output()));
    // The optional offer; its "Update" button.
    const x11::Window offer = waitForWindow(program, "Update");
    QVERIFY2(offer.id, qPrintable(program.output()));
    // A click that comes before the offer takes input is lost: press until
    // the offer gives way to the download.
    const auto offerShown = [&] {
        for (const x11::Window &window : x11::windowsOf(program.pid()))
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

void ProgramUpdateTest::retry(ProgramRun &program)
{
    const int asked = m_channel.server().requestCount(kBrandInstaller);
    // A press within the click guard of the last one does not count; press
    // until the installer is asked for again.
    QVERIFY2(QTest::qWaitFor([&] {
        const x11::Window window = x11::findViewable(program.pid(), "Update");
        if (window.id) {
            const x11::InputLock input;
            clickAt(window, kUpdateWidth, 202 + 106, 400 + 24);
        }
        return m_channel.server().waitForRequests(asked + 1, 700, kBrandInstaller);
    }, 30000), qPrintable(program.output()));
}

bool ProgramUpdateTest::installerStarted() const
{
    return QFile::exists(m_home->path() + "/pkexec-args");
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
    writeDeployment(server.baseUrl());
    ProgramRun program(m_home->path(), m_home->path(), ProgramRun::End::Terminate);
    program.setEnvironmentValue("PATH", m_home->path() + "/bin:" + qEnvironmentVariable("PATH"));

    // Signed with another key.
    serve(plain, stranger.sign(m_installer));
    program.start();
    checkAndAcceptTheOffer(program);
    QVERIFY2(program.waitForOutput("[Installer] failure shown: Damaged download"), qPrintable(program.output()));
    QVERIFY(program.output().contains("the signature does not verify"));
    QVERIFY(!installerStarted());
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

    // Signed with the update key: the system's package tool installs it, elevated.
    serve(plain, m_channel.key().sign(m_installer));
    retry(program);
    QVERIFY2(QTest::qWaitFor([&] { return installerStarted(); }, 30000), qPrintable(program.output()));
    QVERIFY2(program.waitForOutput("Installer started"), qPrintable(program.output()));
    const QStringList arguments = QString::fromUtf8(testsupport::readFile(m_home->path() + "/pkexec-args"))
                                      .split('\n', Qt::SkipEmptyParts);
    QCOMPARE(arguments.size(), 4);
    QCOMPARE(arguments.mid(0, 3), (QStringList{"/usr/bin/apt-get", "install", "-y"}));
    QVERIFY2(arguments.last().startsWith(m_home->path() + "/") && arguments.last().endsWith("-linux.deb"),
             qPrintable(arguments.last()));
    QCOMPARE(testsupport::readFile(m_home->path() + "/pkexec-file"), m_installer);
}

void ProgramUpdateTest::plainHttpInstallerHostStartsNothing()
{
    TestHttpServer plainHost;
    QVERIFY(plainHost.start());
    plainHost.route(kBrandInstaller, HttpResponse::text(m_installer, "application/octet-stream"));
    plainHost.route(kBrandSignature, HttpResponse::text(m_channel.key().sign(m_installer)));
    writeDeployment(plainHost.baseUrl());
    ProgramRun program(m_home->path(), m_home->path(), ProgramRun::End::Terminate);
    program.setEnvironmentValue("PATH", m_home->path() + "/bin:" + qEnvironmentVariable("PATH"));
    program.start();
    checkAndAcceptTheOffer(program);
    QVERIFY2(program.waitForOutput("[Installer] failure shown: Failed"), qPrintable(program.output()));
    QVERIFY(program.output().contains("not https"));
    QCOMPARE(plainHost.requestCount(), 0);
    QVERIFY(!installerStarted());
    QCOMPARE(installerFilesLeft(), QStringList());
}

ZINTRA_TEST_MAIN(ProgramUpdateTest)
#include "tst_programupdate.moc"
