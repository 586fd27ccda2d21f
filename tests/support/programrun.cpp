#include "programrun.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

#include <csignal>

QProcessEnvironment ProgramRun::homeEnvironment(const QString &home)
{
    const QString runtime = home + "/run";
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", home);
    env.insert("XDG_CONFIG_HOME", home + "/config");
    env.insert("XDG_DATA_HOME", home + "/data");
    env.insert("XDG_CACHE_HOME", home + "/cache");
    env.insert("XDG_RUNTIME_DIR", runtime);
    env.insert("TMPDIR", home + "/tmp");
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.insert("QTWEBENGINE_DISABLE_SANDBOX", "1");
    env.insert("QT_LOGGING_RULES", "qt.*=false\nzintra.*.debug=false");
    // The test's home decides where every service is.
    env.remove("ZINTRA_DEPLOYMENT_FILE");
    env.remove("ZINTRA_REMOTE_DEBUGGING_PORT");
    return env;
}

ProgramRun::ProgramRun(const QString &home, const QString &workDir, End end) : m_end(end)
{
    const QProcessEnvironment env = homeEnvironment(home);
    m_process.setProcessEnvironment(env);
    m_process.setWorkingDirectory(workDir);
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    QObject::connect(&m_process, &QProcess::readyRead, [this] { m_output += m_process.readAll(); });
}

ProgramRun::~ProgramRun()
{
    if (!running())
        return;
    if (m_end == End::Terminate) {
        ::kill(pid_t(m_process.processId()), SIGTERM);
        if (m_process.waitForFinished(10000))
            return;
    }
    m_process.kill();
    m_process.waitForFinished(5000);
}

void ProgramRun::setEnvironmentValue(const QString &name, const QString &value)
{
    QProcessEnvironment env = m_process.processEnvironment();
    env.insert(name, value);
    m_process.setProcessEnvironment(env);
}

QString ProgramRun::programFile() const
{
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + m_program;
}

void ProgramRun::start(const QStringList &arguments)
{
    m_process.start(programFile(), arguments);
}

bool ProgramRun::waitForOutput(const QString &needle, int timeoutMs)
{
    return waitForOutputCount(needle, 1, timeoutMs);
}

bool ProgramRun::waitForOutputCount(const QString &needle, int count, int timeoutMs)
{
    const auto seen = [&] { return output().count(needle) >= count; };
    return QTest::qWaitFor([&] { return seen() || !running(); }, timeoutMs) && seen();
}

bool ProgramRun::waitForExit(int timeoutMs)
{
    return QTest::qWaitFor([&] { return !running(); }, timeoutMs);
}

QString ProgramRun::libraryFile(const QString &home)
{
    QDirIterator it(home + "/data", {".dovel.db"}, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    return it.hasNext() ? it.next() : QString();
}

QString ProgramRun::setting(const QString &home, const QString &param)
{
    const QString file = libraryFile(home);
    if (file.isEmpty())
        return QString();
    QString value;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "program-settings");
        db.setDatabaseName(file);
        if (db.open()) {
            QSqlQuery query(db);
            query.prepare("SELECT value FROM config WHERE param = ?");
            query.addBindValue(param);
            if (query.exec() && query.next())
                value = query.value(0).toString();
        }
    }
    QSqlDatabase::removeDatabase("program-settings");
    return value;
}
