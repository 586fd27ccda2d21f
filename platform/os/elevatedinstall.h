#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

class QProcess;

// Installs a verified Debian package with administrator rights and reports
// how that ended. The root step is the package's own helper
// (installhelperstatus.h), run through pkexec, both by fixed path: it reads
// the package and its signature as the calling user, copies the package into
// a folder only root can write, checks there the SHA-256 the caller computed
// over the bytes whose signature it verified, verifies the signature on that
// copy against the update key only root sets, and has apt-get install the
// copy. So root installs those bytes or nothing, whatever replaces the files
// while the password prompt is up and whoever calls the helper; and only the
// helper's exit status says it was installed.
//
// Without pkexec or the helper the file goes to the desktop's software
// installer, which reads it later by path, as the user: no check of ours
// reaches that step, and its outcome is never known here.
//
// GUI thread; never blocks it. One start per object; the object stays alive
// until its process ended, also when its parent goes, so that the end of the
// program never cuts an install short.
class ElevatedInstall : public QObject
{
    Q_OBJECT
public:
    enum Outcome {
        Installed,       // the helper installed the checked copy
        Dismissed,       // the password prompt was dismissed
        NotAuthorized,   // no authorisation was given, or pkexec failed
        Changed,         // the file is no longer the one that was verified
        Unverified,      // root's update key does not verify the package
        InstallFailed,   // apt-get failed, or the helper could not copy the file
        Busy,            // another install held root's lock past the helper's wait
        NotStarted,      // no file, or pkexec could not be started
        HandedToDesktop, // the desktop's software installer has the file
    };
    Q_ENUM(Outcome)

    // Starts the install of `packageFile`, signed by `signatureFile` (its
    // detached signature), whose verified bytes have the SHA-256 `sha256`
    // (32 raw bytes); finished() follows once, later, from the event loop.
    // The object deletes itself after finished().
    static ElevatedInstall *start(const QString &packageFile, const QString &signatureFile, const QByteArray &sha256);

    // Fixed paths: the system's pkexec and the helper in the program folder
    // of the package. Only a test build of the program moves them.
    static QString pkexecPath();
    static QString helperPath();
    static void setPkexecPath(const QString &path);
    static void setHelperPath(const QString &path);

    // The outcome of the root step for pkexec's exit status.
    static Outcome outcomeOfExit(int exitCode);

signals:
    void finished(ElevatedInstall::Outcome outcome);

private:
    ElevatedInstall();
    void begin(const QString &packageFile, const QString &signatureFile, const QByteArray &sha256);
    void finish(Outcome outcome);
    // The root step's messages go to the program's log line by line, up to
    // a bound.
    void readOutput();
    bool showLine(const QByteArray &line);
    void cutOutput();

    QProcess *m_process = nullptr;
    bool m_finished = false;
    QByteArray m_output; // the line not yet ended
    int m_shownBytes = 0;
    bool m_outputCut = false;
};
