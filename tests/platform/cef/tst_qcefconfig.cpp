// How the browser configuration turns into what Chromium reads at start.
#include "cef/qcefconfig.h"
#include "support/testmain.h"

namespace {
// Returns the value of the first pair with that name, or an empty array; found tells a missing
// variable apart from one set to empty text.
QByteArray valueOf(const QList<QPair<QByteArray, QByteArray>> &vars, const QByteArray &name, bool *found = nullptr)
{
    for (const auto &v : vars) {
        if (v.first == name) {
            if (found)
                *found = true;
            return v.second;
        }
    }
    if (found)
        *found = false;
    return QByteArray();
}

QProcessEnvironment env(const QStringList &pairs)
{
    QProcessEnvironment e;
    for (const QString &p : pairs)
        e.insert(p.section('=', 0, 0), p.section('=', 1));
    return e;
}
}

class QCefConfigTest : public QObject
{
    Q_OBJECT
private slots:
    void defaults();
    void switchesBecomeChromiumFlags();
    void unusableSwitchesLeftOut();
    void remoteDebugging_data();
    void remoteDebugging();
    void sandbox_data();
    void sandbox();
};

void QCefConfigTest::defaults()
{
    QCefConfig config;
    QCOMPARE(config.bridgeObjectName(), QStringLiteral("CefViewClient"));
    QCOMPARE(config.builtinSchemeName(), QStringLiteral("CefView"));
    QVERIFY(config.commandLineSwitches().isEmpty());
    // With no switches and an empty inherited environment, environment() sets no variables at all.
    QVERIFY(config.environment(QProcessEnvironment()).isEmpty());
}

void QCefConfigTest::switchesBecomeChromiumFlags()
{
    QCefConfig config;
    config.addCommandLineSwitch("use-mock-keychain");
    config.addCommandLineSwitchWithValue("renderer-process-limit", "1");
    config.addCommandLineSwitch("--disable-pinch");
    config.addCommandLineSwitchWithValue("remote-allow-origins", "*");
    config.addCommandLineSwitchWithValue("empty-value", "");
    // A "--" prefix is added unless one is already there, and a value follows '=' even when it is
    // empty.
    const QStringList expected{"--use-mock-keychain", "--renderer-process-limit=1", "--disable-pinch",
                               "--remote-allow-origins=*", "--empty-value="};
    QCOMPARE(config.commandLineSwitches(), expected);

    // Flags the user already gave are kept, ahead of ours.
    const auto vars = config.environment(env({"QTWEBENGINE_CHROMIUM_FLAGS=--enable-logging"}));
    // The inherited flags come first, then the configured ones, all joined by single spaces.
    QCOMPARE(valueOf(vars, "QTWEBENGINE_CHROMIUM_FLAGS"), ("--enable-logging " + expected.join(' ')).toUtf8());
}

void QCefConfigTest::unusableSwitchesLeftOut()
{
    QCefConfig config;
    config.addCommandLineSwitchWithValue("lang", "en US");   // Qt splits the variable at blanks
    // Switches with blanks, empty names and the two remote-debugging switches are dropped, so only
    // --kept remains.
    config.addCommandLineSwitch("two words");
    config.addCommandLineSwitch("");
    config.addCommandLineSwitchWithValue("remote-debugging-port", "9222");
    config.addCommandLineSwitchWithValue("remote-debugging-address", "0.0.0.0");
    config.addCommandLineSwitch("kept");
    QCOMPARE(config.commandLineSwitches(), QStringList{"--kept"});
}

void QCefConfigTest::remoteDebugging_data()
{
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QByteArray>("expected");   // empty: variable not set
    QTest::newRow("not asked") << QStringList() << QByteArray();
    // The port is taken from the environment variable and not from setRemoteDebuggingPort, and it
    // is bound to 127.0.0.1.
    QTest::newRow("asked") << QStringList{"ZINTRA_REMOTE_DEBUGGING_PORT=9333"} << QByteArray("127.0.0.1:9333");
    // Text that is not a number, a port above 65535, or zero leaves the variable unset.
    QTest::newRow("not a number") << QStringList{"ZINTRA_REMOTE_DEBUGGING_PORT=abc"} << QByteArray();
    QTest::newRow("out of range") << QStringList{"ZINTRA_REMOTE_DEBUGGING_PORT=70000"} << QByteArray();
    QTest::newRow("zero") << QStringList{"ZINTRA_REMOTE_DEBUGGING_PORT=0"} << QByteArray();
    // A QTWEBENGINE_REMOTE_DEBUGGING value that is already present means nothing is returned for
    // it, so the inherited value stays in force.
    QTest::newRow("user's own setting wins")
        << QStringList{"ZINTRA_REMOTE_DEBUGGING_PORT=9333", "QTWEBENGINE_REMOTE_DEBUGGING=9444"} << QByteArray();
}

void QCefConfigTest::remoteDebugging()
{
    QFETCH(QStringList, environment);
    QFETCH(QByteArray, expected);
    QCefConfig config;
    config.setRemoteDebuggingPort(9000);   // as start-up sets it; never opens a port by itself
    bool found = false;
    const QByteArray value = valueOf(config.environment(env(environment)), "QTWEBENGINE_REMOTE_DEBUGGING", &found);
    // found has to match whether a value is expected, so an empty expected value means the
    // variable is absent.
    QCOMPARE(found, !expected.isEmpty());
    QCOMPARE(value, expected);
}

void QCefConfigTest::sandbox_data()
{
    QTest::addColumn<bool>("disabled");
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<bool>("set");
    // The variable is produced only when disabling was asked for and the environment does not
    // already choose; an existing 0 is respected.
    QTest::newRow("kept on") << false << QStringList() << false;
    QTest::newRow("disabled") << true << QStringList() << true;
    QTest::newRow("already chosen") << true << QStringList{"QTWEBENGINE_DISABLE_SANDBOX=0"} << false;
}

void QCefConfigTest::sandbox()
{
    QFETCH(bool, disabled);
    QFETCH(QStringList, environment);
    QFETCH(bool, set);
    QCefConfig config;
    config.setSandboxDisabled(disabled);
    bool found = false;
    const QByteArray value = valueOf(config.environment(env(environment)), "QTWEBENGINE_DISABLE_SANDBOX", &found);
    QCOMPARE(found, set);
    if (set)
        QCOMPARE(value, QByteArray("1"));
}

ZINTRA_TEST_MAIN(QCefConfigTest)
#include "tst_qcefconfig.moc"
