#pragma once

// The root helper's test build (which takes apt-get, its private folder, its
// log folder, its wait for the lock and the folder standing for root's "/"
// from the environment) run as pkexec runs it once the password is right,
// or through a stand-in pkexec, since no test has a polkit agent or a
// password. The stand-in pkexec records how it was called, may say
// something first (pkexec-says), and then either runs what it was given,
// runs it under a hard file size limit ("limited"), or ends with pkexec's
// own status for a dismissed or refused prompt. A stand-in apt-get records
// the file it was asked to install, its bytes and what it was started with
// (umask, environment, open descriptors, signals, limits, scheduling, OOM
// score, working folder), reports to its output, can wait for the test's
// word and then report plenty, and ends with the test's status. The system
// file under the test's root names the test's release key, as an
// administrator's names the maker's; without one, the helper's test build
// takes a key pair the tests hold as built in.
#include "os/elevatedinstall.h"
#include "support/systemroot.h"
#include "support/testcrypto.h"

#include <QObject>
#include <QPair>
#include <QProcess>
#include <QScopedPointer>
#include <QTemporaryDir>
#include <QVector>

#include <sys/resource.h>
#include <sys/time.h>

Q_DECLARE_METATYPE(ElevatedInstall::Outcome)

namespace helpertest {

constexpr int kNobody = 65534;
// The wait for the lock the tests give the helper unless a test says
// otherwise: past any other run a test makes it wait for.
constexpr int kLockWaitMs = 60000;

QByteArray sha256(const QByteArray &data);
bool makeExecutable(const QString &path, const QByteArray &script);
// Whether no one holds a lock on the file or folder at `path`.
bool lockIsFree(const QString &path);

// The program's side of the call as a terminal, a shell or the program
// itself may leave it: the test chooses what the started process inherits.
class CallerProcess : public QProcess
{
public:
    bool ownGroup = false;
    QVector<QPair<int, rlimit>> limits;
    QByteArray strayFile; // opened without close-on-exec
    int output = -1;      // standard output and error, when set
    itimerval realTimer{};
    int nice = 0;
    int onlyProcessor = -1;
    int oomScore = 0;
    bool idleScheduling = false;
    bool idleIo = false;
    // Every processor and I/O class none, as the helper resets them.
    bool rootDefaults = false;
    // Opened as descriptor 9; then the process is nobody's.
    QByteArray keptAsNobody;

protected:
    void setupChildProcess() override;
};

class HelperTestBase : public QObject
{
protected:
    // For initTestCase, init and cleanupTestCase.
    void setUpHelper();
    void resetRecords();
    void tearDownHelper();

    QString path(const QString &name) const { return m_dir.path() + QLatin1Char('/') + name; }
    QString signature() const { return m_package + ".sig"; }
    QString logFile() const { return path("log/install.log"); }
    QStringList helperArguments(const QString &file, const QByteArray &bytes) const;
    ElevatedInstall::Outcome install(const QString &file, const QByteArray &digest);
    // Runs the helper directly, as pkexec would once authorised; what it
    // says on its standard output and error goes to `output` too.
    int runHelper(const QStringList &arguments, const QProcessEnvironment &extra = {}, QByteArray *output = nullptr);
    // Starts the helper in `caller` with the right arguments for m_package;
    // its output is read from `caller` when `capture`, else shown.
    bool startHelper(CallerProcess &caller, const QStringList &program = {}, bool capture = false);
    // The exit status of a helper started so, -1 when it did not end by itself.
    static int statusOf(CallerProcess &caller);
    // Everything in the private folder; the copy folders alone.
    QStringList copiesLeft() const;
    QStringList copies() const;
    // A value the stand-in apt-get recorded in apt-state.
    QByteArray aptState(const QByteArray &key) const;

    QTemporaryDir m_dir;
    QString m_helper;
    QString m_package;
    QByteArray m_bytes;
    testcrypto::SigningKey m_key;
    QScopedPointer<testsupport::SystemRoot> m_system;
};

} // namespace helpertest
