#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// One run of the real program (bin/zintra beside the test) as a child
// process with its own home: the XDG folders, the runtime folder (so the
// single-instance key and the crash fallback stay private) and TMPDIR all
// lie below `home`, and its output is collected.
class ProgramRun
{
public:
    enum class End {
        Kill,     // a run still going when the test is done is killed
        Terminate // it gets SIGTERM and up to 10 s to end as a session does
    };

    ProgramRun(const QString &home, const QString &workDir, End end = End::Kill);
    ~ProgramRun();
    ProgramRun(const ProgramRun &) = delete;
    ProgramRun &operator=(const ProgramRun &) = delete;

    // Before start().
    void setEnvironmentValue(const QString &name, const QString &value);
    // Runs the test build (bin/zintra_test), which reads the test seams'
    // variables (src/program/testseams.h); the program itself reads none.
    void useTestBuild() { m_program = QStringLiteral("zintra_test"); }
    // The program file that start() runs.
    QString programFile() const;
    void start(const QStringList &arguments = {});

    // False when the program ended first or the time ran out.
    bool waitForOutput(const QString &needle, int timeoutMs = 60000);
    bool waitForOutputCount(const QString &needle, int count, int timeoutMs = 60000);
    bool waitForExit(int timeoutMs = 30000);

    bool running() const { return m_process.state() != QProcess::NotRunning; }
    qint64 pid() const { return m_process.processId(); }
    QString output() const { return QString::fromLocal8Bit(m_output); }
    QProcess &process() { return m_process; }

    // The environment of a run below `home`, its runtime folder made and
    // kept private; benches start the program with it too.
    static QProcessEnvironment homeEnvironment(const QString &home);
    // The library file a run below `home` made; empty before its first start.
    static QString libraryFile(const QString &home);
    // A setting the program stored there; empty when there is none.
    static QString setting(const QString &home, const QString &param);

private:
    QProcess m_process;
    QByteArray m_output;
    End m_end;
    QString m_program = QStringLiteral("zintra");
};
