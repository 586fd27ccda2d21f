// The real program (build/bin/zintra) driven as a child process on the test
// X display, with a private home whose deployment file points every service
// at the local test server: start-up, the frameless window and title bar,
// the page from the page server, the language menu, the close paths, the
// exit page and its page message, a session's end that skips the exit page,
// the single-instance wake-up (also among files others planted under the
// key's names), "-m", crash reports from the GUI thread, a thread inside the
// allocator and an engine worker, and the network error page for an
// unreachable page server. The cases that need a test seam run the test
// build of the program (build/bin/zintra_test) instead.
#include "support/programrun.h"
#include "support/testhttpserver.h"
#include "support/testmain.h"
#include "inputlock.h"
#include "x11windows.h"

#include <QDir>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSharedMemory>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <csignal>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {
const QByteArray kAppPage = R"(<!doctype html><html><head><meta charset="utf-8"><title>app</title><script>
window.languageChange = function (code) { fetch('/seen/language?code=' + encodeURIComponent(code)); };
window.addEventListener('load', function () { fetch('/seen/loaded?path=' + encodeURIComponent(location.pathname)); });
</script></head><body style="margin:0;background:#2a6df4"><h1>web application</h1></body></html>)";

// The exit page reports itself, then asks to be closed with a page message.
const QByteArray kExitPage = R"(<!doctype html><html><head><meta charset="utf-8"><script>
fetch('/seen/exit').then(function () {
    CefViewClient.invokeMethod(JSON.stringify({key: 'main-full-page-close', value: true}));
});
</script></head><body style="background:#ffcc00">goodbye</body></html>)";

// An exit page that stays until someone closes it.
const QByteArray kStayingExitPage = R"(<!doctype html><html><head><meta charset="utf-8"><script>
fetch('/seen/staying');
</script></head><body style="background:#ffcc00">please stay</body></html>)";

const QColor kPageColour(0x2a, 0x6d, 0xf4);
const QColor kTitleColour(22, 21, 23);
const char kAppName[] = "Zintra";

bool near(QRgb pixel, const QColor &colour)
{
    return qAbs(qRed(pixel) - colour.red()) < 12 && qAbs(qGreen(pixel) - colour.green()) < 12
           && qAbs(qBlue(pixel) - colour.blue()) < 12;
}

// The thread of pid named `name`, or 0.
qint64 threadNamed(qint64 pid, const QString &name)
{
    const QString tasks = QString("/proc/%1/task").arg(pid);
    for (const QString &entry : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (testsupport::readFile(tasks + "/" + entry + "/comm").trimmed() == name.toUtf8())
            return entry.toLongLong();
    }
    return 0;
}

// The settings value of one "Exit" banner showing the page at url.
QString exitBannerSetting(const QString &url)
{
    const QJsonArray broadcasts{QJsonObject{
        {"Broadcasts", QJsonArray{QJsonObject{{"Picture", ""},
                                              {"Text", "bye"},
                                              {"Behavior", QJsonObject{{"ClickType", "browse"}, {"Url", url}}}}}},
        {"BroadcastRect", QJsonObject{{"Bar", "Exit"},
                                      {"Width", "match-parent"},
                                      {"Height", "match-parent"},
                                      {"Pos", QJsonObject{{"Direction", "LeftTop"},
                                                          {"Point", QJsonObject{{"X", 0}, {"Y", 0}}}}}}}}};
    return QString::fromUtf8(QJsonDocument(broadcasts).toJson());
}

// The process whose command line is exactly `arguments`, or 0.
qint64 processWithArguments(const QStringList &arguments)
{
    const QByteArray wanted = arguments.join(QChar(0)).toLocal8Bit() + '\0';
    for (const QString &entry : QDir("/proc").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool isPid = false;
        const qint64 pid = entry.toLongLong(&isPid);
        if (isPid && testsupport::readFile("/proc/" + entry + "/cmdline") == wanted)
            return pid;
    }
    return 0;
}
} // namespace

class ProgramTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void startsAndShowsThePage();
    void languageMenuReloadsThePage();
    void exitPageClosesOnItsMessage();
    void sessionEndSkipsTheExitPage_data();
    void sessionEndSkipsTheExitPage();
    void trayHideAndSecondStart();
    void autostartLaunchStaysHidden();
    void crashWritesReport_data();
    void crashWritesReport();
    void unreachablePageServerShowsErrorPage();
    void othersFilesDoNotKeepTheProgramOut_data();
    void othersFilesDoNotKeepTheProgramOut();

private:
    void writeDeployment(const QJsonObject &values);
    QString databaseFile() const;
    bool setSetting(const QString &param, const QString &value);
    QString setting(const QString &param);
    int libraryRows(const QString &titlePattern);
    x11::Window waitForWindow(ProgramRun &program);
    void raise(const x11::Window &window);
    void clickAt(const x11::Window &window, int x, int y);
    // Clicks the title bar's close button until the program says it took the
    // close: a window of another test mapped over ours between the pointer
    // check and the click takes that click.
    bool closeByItsButton(ProgramRun &program, const x11::Window &window, const QString &taken);
    void key(const QString &keys);

    TestHttpServer m_server;
    QScopedPointer<QTemporaryDir> m_home;
    QString m_work;
};

void ProgramTest::initTestCase()
{
    if (!x11::holdDisplay())
        QSKIP("needs an X display (run under xvfb-run)");
    QVERIFY2(QFile::exists(QCoreApplication::applicationDirPath() + "/zintra"), "build the program first");
    QVERIFY(QStandardPaths::findExecutable("xdotool").size() > 0);
    QVERIFY(m_server.start());
    m_server.route("/vocal-remover/*", HttpResponse::text(kAppPage, "text/html"));
    m_server.route("/de/vocal-remover/*", HttpResponse::text(kAppPage, "text/html"));
    m_server.route("/exit-page.html", HttpResponse::text(kExitPage, "text/html"));
    m_server.route("/exit-stays.html", HttpResponse::text(kStayingExitPage, "text/html"));
    m_server.route("/seen/*", HttpResponse::text("ok"));
}

void ProgramTest::init()
{
    m_home.reset(new QTemporaryDir);
    QVERIFY(m_home->isValid());
    for (const char *folder : {"config/zintra", "data", "cache", "tmp", "work", "run"})
        QVERIFY(QDir().mkpath(m_home->path() + "/" + folder));
    QVERIFY(QFile::setPermissions(m_home->path() + "/run", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    m_work = m_home->path() + "/work";
    const QString base = m_server.baseUrl();
    writeDeployment({{"pageServer", base},
                     {"apiServer", base},
                     {"jsServer", base},
                     {"clientConfigServer", base},
                     {"geolocationServer", base},
                     {"analyticsServer", base}});
    m_server.clearRequests();
}

void ProgramTest::writeDeployment(const QJsonObject &values)
{
    QFile file(m_home->path() + "/config/zintra/deployment.json");
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QJsonDocument(values).toJson());
}

QString ProgramTest::databaseFile() const
{
    return ProgramRun::libraryFile(m_home->path());
}

bool ProgramTest::setSetting(const QString &param, const QString &value)
{
    const QString file = databaseFile();
    if (file.isEmpty())
        return false;
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "program-settings");
        db.setDatabaseName(file);
        if (db.open()) {
            QSqlQuery remove(db);
            remove.prepare("DELETE FROM config WHERE param = ?");
            remove.addBindValue(param);
            QSqlQuery insert(db);
            insert.prepare("INSERT INTO config (param, value) VALUES (?, ?)");
            insert.addBindValue(param);
            insert.addBindValue(value);
            ok = remove.exec() && insert.exec();
        }
    }
    QSqlDatabase::removeDatabase("program-settings");
    return ok;
}

QString ProgramTest::setting(const QString &param)
{
    return ProgramRun::setting(m_home->path(), param);
}

int ProgramTest::libraryRows(const QString &titlePattern)
{
    int count = -1;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "program-library");
        db.setDatabaseName(databaseFile());
        if (db.open()) {
            QSqlQuery query(db);
            query.prepare("SELECT count(*) FROM library WHERE title LIKE ?");
            query.addBindValue(titlePattern);
            if (query.exec() && query.next())
                count = query.value(0).toInt();
        }
    }
    QSqlDatabase::removeDatabase("program-library");
    return count;
}

x11::Window ProgramTest::waitForWindow(ProgramRun &program)
{
    x11::Window window;
    (void)QTest::qWaitFor([&] {
        window = x11::findViewable(program.pid(), kAppName);
        return window.id != 0 || !program.running();
    }, 60000);
    return window;
}

void ProgramTest::raise(const x11::Window &window)
{
    QProcess::execute("xdotool", {"windowraise", QString::number(window.id)});
}

void ProgramTest::clickAt(const x11::Window &window, int x, int y)
{
    // Positions are in the window's own pixels before screen scaling.
    const qreal scale = window.geometry.width() / 1280.0;
    const QString px = QString::number(window.geometry.x() + qRound(x * scale));
    const QString py = QString::number(window.geometry.y() + qRound(y * scale));
    // Other tests' windows share the display and can be mapped over ours at
    // any time: click only once the pointer is over our window.
    for (int attempt = 0; attempt < 20; ++attempt) {
        raise(window);
        QProcess::execute("xdotool", {"mousemove", px, py});
        QProcess where;
        where.start("xdotool", {"getmouselocation", "--shell"});
        where.waitForFinished(10000);
        const QByteArray out = where.readAllStandardOutput();
        if (out.contains("\nWINDOW=" + QByteArray::number(qulonglong(window.id)) + "\n")) {
            QProcess::execute("xdotool", {"click", "1"});
            return;
        }
        QTest::qWait(100);
    }
    QFAIL("another window stays over the program's window");
}

bool ProgramTest::closeByItsButton(ProgramRun &program, const x11::Window &window, const QString &taken)
{
    for (int attempt = 0; attempt < 4; ++attempt) {
        // A close taken late has hidden the window or laid the exit page
        // over it; no second click then.
        if (attempt > 0 && x11::findViewable(program.pid(), kAppName).id != window.id)
            break;
        {
            const x11::InputLock input;
            clickAt(window, 1280 - 16 - 12, 24);
        }
        if (program.waitForOutput(taken, 5000))
            return true;
    }
    return program.waitForOutput(taken, 30000);
}

void ProgramTest::key(const QString &keys)
{
    QProcess::execute("xdotool", {"key", "--delay", "80", keys});
}

void ProgramTest::startsAndShowsThePage()
{
    ProgramRun program(m_home->path(), m_work);
    program.start();
    QVERIFY2(program.waitForOutput("[MainWindow] page loaded"), qPrintable(program.output()));
    QVERIFY(m_server.waitForRequests(1, 30000, "/seen/loaded"));
    QCOMPARE(m_server.requests("/seen/loaded").first().url.query(QUrl::FullyDecoded),
             QStringLiteral("path=/vocal-remover/"));

    const x11::Window window = waitForWindow(program);
    QVERIFY(window.id);
    QVERIFY(window.frameless);
    // 1280 x 720 device-independent pixels, scaled to the screen.
    QVERIFY(window.geometry.width() >= 1280);
    QCOMPARE(qRound(window.geometry.width() * 720.0 / 1280), window.geometry.height());

    // Title bar on top, the page below it.
    // Other tests' windows share the display: ours is raised before each look.
    QImage picture;
    QVERIFY(QTest::qWaitFor([&] {
        raise(window);
        picture = x11::grab(window.id);
        return !picture.isNull() && near(picture.pixel(picture.width() / 2, picture.height() / 2), kPageColour)
               && near(picture.pixel(400, 20), kTitleColour);
    }, 20000));
    QVERIFY(!near(picture.pixel(400, 60), kTitleColour));

    // The browser's debugging port stays closed.
    QTcpSocket probe;
    probe.connectToHost(QHostAddress::LocalHost, 9000);
    QVERIFY(!probe.waitForConnected(1000));

    ::kill(pid_t(program.pid()), SIGTERM);
    QVERIFY(program.waitForExit());
    QCOMPARE(program.process().exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.process().exitCode(), 0);
}

void ProgramTest::languageMenuReloadsThePage()
{
    ProgramRun program(m_home->path(), m_work);
    program.start();
    QVERIFY2(program.waitForOutput("[MainWindow] page loaded"), qPrintable(program.output()));
    const x11::Window window = waitForWindow(program);
    QVERIFY(window.id);

    // Options button: first of the four visible 24-pixel buttons (10 apart)
    // at the right end of the title bar.
    // The menu grabs the keyboard once it shows: keys typed before go to
    // whatever window has the focus. Another program taking the focus on the
    // shared display closes the menu, so the choice is made again then.
    const auto menuShown = [&] {
        for (const x11::Window &shown : x11::windowsOf(program.pid()))
            if (shown.viewable && shown.id != window.id)
                return true;
        return false;
    };
    for (int attempt = 0; attempt < 3 && m_server.requestCount("/seen/language") == 0; ++attempt) {
        x11::InputLock input;
        clickAt(window, 1280 - 16 - 126 + 12, 24);
        if (!QTest::qWaitFor(menuShown, 10000))
            continue;
        QTest::qWait(100);
        key("Down");
        key("Right");
        key("Down");
        key("Down");
        key("Return");
        m_server.waitForRequests(1, 10000, "/seen/language");
    }

    QVERIFY2(m_server.waitForRequests(1, 30000, "/seen/language"), qPrintable(program.output()));
    QCOMPARE(m_server.requests("/seen/language").first().url.query(QUrl::FullyDecoded), QStringLiteral("code=de"));
    QVERIFY(QTest::qWaitFor([&] { return m_server.requestCount("/de/vocal-remover/") > 0; }, 30000));
    QCOMPARE(m_server.requests("/de/vocal-remover/").first().url.query(), QStringLiteral("device=client"));

    ::kill(pid_t(program.pid()), SIGTERM);
    QVERIFY(program.waitForExit());
    QCOMPARE(program.process().exitCode(), 0);

    // The next start loads the chosen language straight away.
    m_server.clearRequests();
    ProgramRun again(m_home->path(), m_work);
    again.start();
    QVERIFY2(again.waitForOutput("[MainWindow] page loaded"), qPrintable(again.output()));
    QVERIFY(QTest::qWaitFor([&] { return m_server.requestCount("/de/vocal-remover/") > 0; }, 30000));
    ::kill(pid_t(again.pid()), SIGTERM);
    QVERIFY(again.waitForExit());
}

void ProgramTest::exitPageClosesOnItsMessage()
{
    {
        // A first run lays out the settings store.
        ProgramRun first(m_home->path(), m_work);
        first.start({"-m"});
        QVERIFY2(first.waitForOutput("[Startup] ready"), qPrintable(first.output()));
        ::kill(pid_t(first.pid()), SIGTERM);
        QVERIFY(first.waitForExit());
    }
    QVERIFY(setSetting("ad_data", exitBannerSetting(m_server.baseUrl() + "/exit-page.html")));
    QVERIFY(setSetting("settings_hide_close_tip_dialog", "1"));
    QVERIFY(setSetting("settings_use_system_tray_when_close", "0"));

    ProgramRun program(m_home->path(), m_work);
    program.start();
    QVERIFY2(program.waitForOutput("[MainWindow] page loaded"), qPrintable(program.output()));
    const x11::Window window = waitForWindow(program);
    QVERIFY(window.id);
    // The title bar's close button, last of the four.
    QVERIFY2(closeByItsButton(program, window, "[MainWindow] exiting"), qPrintable(program.output()));
    QVERIFY2(m_server.waitForRequests(1, 30000, "/seen/exit"), qPrintable(program.output()));
    QVERIFY2(program.waitForExit(), qPrintable(program.output()));
    QCOMPARE(program.process().exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.process().exitCode(), 0);
}

void ProgramTest::sessionEndSkipsTheExitPage_data()
{
    QTest::addColumn<bool>("pageShowing");
    QTest::newRow("exit page stored") << false;
    QTest::newRow("exit page on screen") << true;
}

void ProgramTest::sessionEndSkipsTheExitPage()
{
    QFETCH(bool, pageShowing);
    {
        // A first run lays out the settings store.
        ProgramRun first(m_home->path(), m_work);
        first.start({"-m"});
        QVERIFY2(first.waitForOutput("[Startup] ready"), qPrintable(first.output()));
        ::kill(pid_t(first.pid()), SIGTERM);
        QVERIFY(first.waitForExit());
    }
    QVERIFY(setSetting("ad_data", exitBannerSetting(m_server.baseUrl() + "/exit-stays.html")));
    QVERIFY(setSetting("settings_hide_close_tip_dialog", "1"));
    QVERIFY(setSetting("settings_use_system_tray_when_close", "0"));

    ProgramRun program(m_home->path(), m_work);
    // The test seam: library rows queued as the session's end request arrives.
    program.useTestBuild();
    program.setEnvironmentValue("ZINTRA_TEST_QUEUE_LIBRARY_ROWS", "300");
    program.start();
    QVERIFY2(program.waitForOutput("[MainWindow] page loaded"), qPrintable(program.output()));
    const x11::Window window = waitForWindow(program);
    QVERIFY(window.id);
    if (pageShowing) {
        QVERIFY2(closeByItsButton(program, window, "[MainWindow] exiting"), qPrintable(program.output()));
        QVERIFY2(m_server.waitForRequests(1, 30000, "/seen/staying"), qPrintable(program.output()));
    }

    // The library's writer is held up (a slow disk), so the rows stay queued
    // for a while after the request.
    QString file = databaseFile();
    QSqlDatabase holder = QSqlDatabase::addDatabase("QSQLITE", "program-holder");
    holder.setDatabaseName(file);
    QVERIFY(holder.open());
    QVERIFY(QSqlQuery(holder).exec("BEGIN IMMEDIATE"));
    QElapsedTimer ending;
    ending.start();
    ::kill(pid_t(program.pid()), SIGTERM);
    QVERIFY2(program.waitForOutput("[Test] 300 library rows queued", 5000), qPrintable(program.output()));
    QTest::qWait(300);
    QVERIFY(QSqlQuery(holder).exec("COMMIT"));
    holder.close();
    holder = QSqlDatabase();
    QSqlDatabase::removeDatabase("program-holder");

    QVERIFY2(program.waitForExit(10000), qPrintable(program.output()));
    const qint64 took = ending.elapsed();
    qInfo() << "ended" << took << "ms after the request";
    QVERIFY2(took < 5000, qPrintable(QString::number(took)));
    QCOMPARE(program.process().exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.process().exitCode(), 0);
    QCOMPARE(libraryRows("queued at the end %"), 300);
}

void ProgramTest::trayHideAndSecondStart()
{
    {
        ProgramRun first(m_home->path(), m_work);
        first.start({"-m"});
        QVERIFY2(first.waitForOutput("[Startup] ready"), qPrintable(first.output()));
        ::kill(pid_t(first.pid()), SIGTERM);
        QVERIFY(first.waitForExit());
    }
    QVERIFY(setSetting("settings_hide_close_tip_dialog", "1"));
    QVERIFY(setSetting("settings_use_system_tray_when_close", "1"));

    ProgramRun program(m_home->path(), m_work);
    program.start();
    QVERIFY2(program.waitForOutput("[MainWindow] page loaded"), qPrintable(program.output()));
    x11::Window window = waitForWindow(program);
    QVERIFY(window.id);
    QVERIFY2(closeByItsButton(program, window, "[MainWindow] hidden to the tray"), qPrintable(program.output()));
    QVERIFY(QTest::qWaitFor([&] { return x11::findViewable(program.pid(), kAppName).id == 0; }, 10000));
    QVERIFY(program.running());

    ProgramRun second(m_home->path(), m_work);
    second.start();
    QVERIFY(second.waitForExit(60000));
    QCOMPARE(second.process().exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.process().exitCode(), 255);
    QVERIFY(program.running());
    QVERIFY2(program.waitForOutput("[Instance] another start asked for the window"), qPrintable(program.output()));
    window = waitForWindow(program);
    QVERIFY(window.id);

    ::kill(pid_t(program.pid()), SIGTERM);
    QVERIFY(program.waitForExit());
    QCOMPARE(program.process().exitCode(), 0);
}

void ProgramTest::autostartLaunchStaysHidden()
{
    ProgramRun program(m_home->path(), m_work);
    program.start({"-m"});
    QVERIFY2(program.waitForOutput("[Startup] ready hidden"), qPrintable(program.output()));
    QVERIFY(m_server.waitForRequests(1, 30000, "/seen/loaded"));
    QCOMPARE(x11::findViewable(program.pid(), kAppName).id, 0u);
    QCOMPARE(setting("cache/clear_web_cache_flag"), QStringLiteral("0"));
    ::kill(pid_t(program.pid()), SIGTERM);
    QVERIFY(program.waitForExit());
    QCOMPARE(program.process().exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.process().exitCode(), 0);

    // "-M" is not the autostart argument.
    QVERIFY(setSetting("cache/clear_web_cache_flag", "1"));
    ProgramRun shown(m_home->path(), m_work);
    shown.start({"-M"});
    QVERIFY2(shown.waitForOutput("[Startup] ready shown"), qPrintable(shown.output()));
    QVERIFY(waitForWindow(shown).id);
    QCOMPARE(setting("cache/clear_web_cache_flag"), QStringLiteral("1"));
    ::kill(pid_t(shown.pid()), SIGTERM);
    QVERIFY(shown.waitForExit());
}

void ProgramTest::crashWritesReport_data()
{
    QTest::addColumn<QString>("threadName");
    QTest::addColumn<int>("sig");
    QTest::newRow("GUI thread") << "" << int(SIGSEGV);
    QTest::newRow("thread inside the allocator") << "zt-allocator" << int(SIGSEGV);
    QTest::newRow("engine worker") << "spindral-work" << int(SIGBUS);
}

void ProgramTest::crashWritesReport()
{
    QFETCH(QString, threadName);
    QFETCH(int, sig);
    // Twice in a row: a crashed run must not keep the next one out.
    for (int run = 0; run < 2; ++run) {
        const QString work = m_work + QString("/crash-%1").arg(run);
        QVERIFY(QDir().mkpath(work));
        ProgramRun program(m_home->path(), work);
        // The test seam: a thread that allocates and frees without pause.
        program.useTestBuild();
        program.setEnvironmentValue("ZINTRA_TEST_ALLOCATING_THREAD", "1");
        program.start();
        QVERIFY2(program.waitForOutput("[Startup] ready"), qPrintable(program.output()));
        QVERIFY(waitForWindow(program).id);
        qint64 tid = program.pid();
        if (!threadName.isEmpty())
            QTRY_VERIFY_WITH_TIMEOUT((tid = threadNamed(program.pid(), threadName)) != 0, 20000);
        QCOMPARE(::syscall(SYS_tgkill, pid_t(program.pid()), pid_t(tid), sig), 0L);
        QVERIFY2(program.waitForExit(), "the crashed program did not end");
        QCOMPARE(program.process().exitStatus(), QProcess::CrashExit);
        QCOMPARE(program.process().exitCode(), sig);

        const QStringList reports = QDir(work).entryList({"*.dmp"}, QDir::Files);
        QCOMPARE(reports.size(), 1);
        QVERIFY(QRegularExpression("^\\d{8}_\\d{6}\\.dmp$").match(reports.first()).hasMatch());
        const QString path = work + "/" + reports.first();
        const QString report = QString::fromUtf8(testsupport::readFile(path));
        QVERIFY2(report.contains(QString("signal: %1 ").arg(sig)), qPrintable(report));
        QVERIFY2(report.contains(QString("thread: %1 ").arg(tid)), qPrintable(report));
        QVERIFY(report.contains("backtrace:"));
        QVERIFY(program.output().contains("I'm so sorry, but the program crashed.\r\ndump file : " + path));

        // The message also shows in a window of the program started again for it.
        const QStringList messageRun{program.programFile(), "--crash-message", path};
        qint64 messagePid = 0;
        QTRY_VERIFY_WITH_TIMEOUT((messagePid = processWithArguments(messageRun)) != 0, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(x11::findViewable(messagePid).id != 0, 20000);
        ::kill(pid_t(messagePid), SIGTERM);
    }

    ProgramRun next(m_home->path(), m_work);
    next.start();
    QVERIFY2(next.waitForOutput("[Startup] ready"), qPrintable(next.output()));
    QVERIFY(waitForWindow(next).id);
    ::kill(pid_t(next.pid()), SIGTERM);
    QVERIFY(next.waitForExit());
    QCOMPARE(next.process().exitCode(), 0);
}

void ProgramTest::unreachablePageServerShowsErrorPage()
{
    // The compiled-in placeholder page server.
    QFile::remove(m_home->path() + "/config/zintra/deployment.json");
    writeDeployment({{"clientConfigServer", m_server.baseUrl()},
                     {"geolocationServer", m_server.baseUrl()},
                     {"analyticsServer", m_server.baseUrl()}});
    ProgramRun program(m_home->path(), m_work);
    program.start();
    QVERIFY2(program.waitForOutput("network error page shown", 60000), qPrintable(program.output()));
    const x11::Window window = waitForWindow(program);
    QVERIFY(window.id);
    // The white error panel fills the page area, under the title bar.
    QImage picture;
    QVERIFY(QTest::qWaitFor([&] {
        raise(window);
        picture = x11::grab(window.id);
        return !picture.isNull() && near(picture.pixel(100, 600), Qt::white) && near(picture.pixel(400, 20), kTitleColour);
    }, 20000));
    ::kill(pid_t(program.pid()), SIGTERM);
    QVERIFY(program.waitForExit());
    QCOMPARE(program.process().exitCode(), 0);
}

void ProgramTest::othersFilesDoNotKeepTheProgramOut_data()
{
    QTest::addColumn<QString>("plant");
    QTest::newRow("old key names in the shared temporary folder, held and locked") << "old";
    QTest::newRow("stale key of a killed owner") << "killed";
    QTest::newRow("runtime folder open to everyone, a pipe at the key's name") << "open";
    QTest::newRow("runtime folder of another user") << "foreign";
}

void ProgramTest::othersFilesDoNotKeepTheProgramOut()
{
    QFETCH(QString, plant);
    const QString key = QString(kAppName) + "-" + QString::number(::getuid());
    const QString tmp = m_home->path() + "/tmp";
    QString runtime = m_home->path() + "/run";
    QScopedPointer<QSharedMemory> oldSegment;
    if (plant == "old") {
        // The older scheme's System V segment and semaphore, keyed by files in
        // the temporary folder: held and locked, they made a start end at
        // once or hang before any window.
        const QByteArray savedTmp = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(tmp));
        oldSegment.reset(new QSharedMemory(key));
        const bool made = oldSegment->create(1) || oldSegment->attach();
        const bool locked = made && oldSegment->lock();
        qputenv("TMPDIR", savedTmp);
        QVERIFY2(locked, qPrintable(oldSegment->errorString()));
        QVERIFY(!QDir(tmp).entryList({"qipc_*"}, QDir::Files).isEmpty());
    } else if (plant == "killed") {
        ProgramRun owner(m_home->path(), m_work);
        owner.start({"-m"});
        QVERIFY2(owner.waitForOutput("[Startup] ready"), qPrintable(owner.output()));
        ::kill(pid_t(owner.pid()), SIGKILL);
        QVERIFY(owner.waitForExit());
        QVERIFY(QFile::exists(runtime + "/" + key + ".instance"));
    } else {
        runtime = tmp + "/" + plant + "-runtime";
        QVERIFY(QDir().mkpath(runtime));
        QCOMPARE(::mkfifo(QFile::encodeName(runtime + "/" + key + ".instance").constData(), 0666), 0);
        if (plant == "open") {
            QCOMPARE(::chmod(QFile::encodeName(runtime).constData(), 0777), 0);
        } else {
            if (::geteuid() != 0)
                QSKIP("making a folder of another user needs root");
            QCOMPARE(::chmod(QFile::encodeName(runtime).constData(), 0700), 0);
            QCOMPARE(::chown(QFile::encodeName(runtime).constData(), 65534, 65534), 0);
        }
    }

    ProgramRun first(m_home->path(), m_work);
    first.setEnvironmentValue("XDG_RUNTIME_DIR", runtime);
    first.start();
    QVERIFY2(first.waitForOutput("[Startup] ready"), qPrintable(first.output()));
    QVERIFY(waitForWindow(first).id);

    // A second real start still finds the first and wakes it.
    ProgramRun second(m_home->path(), m_work);
    second.setEnvironmentValue("XDG_RUNTIME_DIR", runtime);
    second.start();
    QVERIFY2(second.waitForExit(60000), qPrintable(second.output()));
    QCOMPARE(second.process().exitCode(), 255);
    QVERIFY2(first.waitForOutput("[Instance] another start asked for the window"), qPrintable(first.output()));

    ::kill(pid_t(first.pid()), SIGTERM);
    QVERIFY(first.waitForExit());
    QCOMPARE(first.process().exitCode(), 0);
}

ZINTRA_TEST_MAIN(ProgramTest)
#include "tst_program.moc"
