// When the web views keep Chromium's sandbox: the rule, and what the
// program's browser configuration asks for on this machine, for this user
// and for an unprivileged one. Web views used to run without the sandbox for
// everybody.
#include "cef/cefsandbox.h"
#include "support/testmain.h"

#include <QProcess>
#include <QStandardPaths>

#include <unistd.h>

namespace {
// The uid and gid given to setpriv for the unprivileged runs.
const char kNobody[] = "65534";

// The command run as an unprivileged user when this test runs as root.
QStringList asNobody(const QString &program, const QStringList &arguments)
{
    // setpriv sets the real and effective user and group to kNobody and clears supplementary
    // groups before starting the program.
    return QStringList{"--reuid=" + QString::fromLatin1(kNobody), "--regid=" + QString::fromLatin1(kNobody),
                       "--clear-groups", program} + arguments;
}

struct Run
{
    bool ok = false;
    QString output;
};

// ok is true only for a normal exit with code 0 within 30 seconds; a timeout or crash gives false,
// and output is the trimmed standard output.
Run run(const QString &program, const QStringList &arguments, const QProcessEnvironment &env)
{
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(program, arguments);
    Run result;
    result.ok = process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit
                && process.exitCode() == 0;
    result.output = QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    return result;
}

// Removes the host's QTWEBENGINE_DISABLE_SANDBOX so that only rows which set it on purpose have
// it.
QProcessEnvironment cleanEnvironment()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"));
    return env;
}
} // namespace

class WebSandboxTest : public QObject
{
    Q_OBJECT
private slots:
    void decision_data();
    void decision();
    void decidedForEachUser_data();
    void decidedForEachUser();
};

void WebSandboxTest::decision_data()
{
    QTest::addColumn<bool>("environment");
    QTest::addColumn<bool>("root");
    QTest::addColumn<bool>("userNamespaces");
    QTest::addColumn<QString>("reason");
    // An empty reason means the sandbox stays on; each of the other rows changes one input from
    // the first row and must name it.
    QTest::newRow("user with namespaces") << false << false << true << "";
    QTest::newRow("user without namespaces") << false << false << false
                                             << "unprivileged user namespaces are not available";
    QTest::newRow("root") << false << true << true << "running as root";
    QTest::newRow("asked by the environment") << true << false << true << "QTWEBENGINE_DISABLE_SANDBOX is set";
}

void WebSandboxTest::decision()
{
    QFETCH(bool, environment);
    QFETCH(bool, root);
    QFETCH(bool, userNamespaces);
    QFETCH(QString, reason);
    QCOMPARE(chromiumSandboxOffReason(environment, root, userNamespaces), reason);
}

void WebSandboxTest::decidedForEachUser_data()
{
    QTest::addColumn<bool>("unprivileged");
    QTest::addColumn<bool>("environment");
    QTest::newRow("this user") << false << false;
    QTest::newRow("this user, turned off") << false << true;
    QTest::newRow("unprivileged user") << true << false;
}

void WebSandboxTest::decidedForEachUser()
{
    QFETCH(bool, unprivileged);
    QFETCH(bool, environment);
    const QString probe = QCoreApplication::applicationDirPath() + QStringLiteral("/sandboxprobe");
    const QString unshare = QStandardPaths::findExecutable(QStringLiteral("unshare"));
    const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
    if (unshare.isEmpty())
        QSKIP("no unshare(1) to tell what this machine allows");
    const bool root = ::geteuid() == 0;
    if (unprivileged && (!root || setpriv.isEmpty()))
        QSKIP("an unprivileged user is reached from root through setpriv(1) only");

    QProcessEnvironment env = cleanEnvironment();
    // A checkout inside a private folder (mktemp -d makes it 0700) is closed
    // to every other user, the probe with it.
    if (unprivileged
        && !run(setpriv, asNobody(QStandardPaths::findExecutable(QStringLiteral("test")), {"-x", probe}), env).ok)
        QSKIP("the build folder is closed to other users");
    if (environment)
        env.insert(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"), QStringLiteral("1"));
    // What the namespace sandbox needs, asked of the system by another tool.
    const QStringList namespaces{"--user", "--map-root-user", "--pid", "--net", "--fork", "true"};
    // Namespace support is measured as the same user the probe runs as, since the answer can
    // differ from one user to another.
    const bool userNamespaces = unprivileged ? run(setpriv, asNobody(unshare, namespaces), env).ok
                                             : run(unshare, namespaces, env).ok;
    // The probe prints "on" or "off" on its first line and the reason on its second; both are
    // checked against the rule, where root counts only when the probe itself runs as root.
    const Run decided = unprivileged ? run(setpriv, asNobody(probe, {}), env) : run(probe, {}, env);
    QVERIFY2(decided.ok, qPrintable(decided.output));
    const QStringList lines = decided.output.split(QLatin1Char('\n'));
    const QString reason = chromiumSandboxOffReason(environment, root && !unprivileged, userNamespaces);
    QCOMPARE(lines.value(0), reason.isEmpty() ? QStringLiteral("on") : QStringLiteral("off"));
    QCOMPARE(lines.value(1), reason);
    // For an unprivileged user who has namespaces, the sandbox must be on.
    if (unprivileged && userNamespaces)
        QCOMPARE(lines.value(0), QStringLiteral("on"));
}

ZINTRA_TEST_MAIN(WebSandboxTest)
#include "tst_websandbox.moc"
