#pragma once

#include "os/elevatedinstall.h"

#include <QByteArray>
#include <QObject>

class InstallerDownload;

// The program's one installer download and the one install of it. The two
// installer windows only show them: they come and go, these stay. A window
// opened while an install runs shows that install and starts nothing, since
// a new transfer would delete the files the install still reads, and a
// second install would race the first for the password prompt. The install's
// outcome reaches whichever window is open when it ends, and is recorded the
// same whether one is open or not. GUI thread only.
class InstallerSession : public QObject
{
    Q_OBJECT
public:
    static InstallerSession *instance();

    InstallerDownload *download() const { return m_download; }

    // From the request of an install until its outcome.
    bool isInstalling() const { return m_installing; }

    // A new transfer from the start, or the interrupted one continued;
    // refused (false) while an install runs.
    bool startDownload();
    bool resumeDownload();
    // Stops a transfer under way and drops an installer that did not verify,
    // as when the window that showed it goes; an install and the verified
    // file it reads are left alone.
    void stopDownload();

    // Installs the complete, verified download after the launch delay; one
    // install at a time (false while one runs or when nothing verified is
    // there). Only an install that finished writes the update record, and
    // the web-cache flag when asked.
    bool install(bool setWebCacheFlag);

    enum NextAttempt {
        InstallAgain, // the verified file on disk may install this time
        FetchAnew,    // only a new download can install
        StillRefused, // root's key refused it, and neither the key nor the manifest changed since
    };
    Q_ENUM(NextAttempt)
    // What the next press of Install does after the last install ended. After
    // a refusal by root's key the key is read anew first: a download of the
    // same package would be refused the same way.
    NextAttempt nextAttempt();

signals:
    // The installer is handed to the elevated install.
    void installLaunched();
    void installFinished(ElevatedInstall::Outcome outcome);

private:
    InstallerSession();

    void finishInstall(ElevatedInstall::Outcome outcome);

    InstallerDownload *m_download;
    bool m_installing = false;
    // How the last install ended; none yet counts as installing the same file.
    ElevatedInstall::Outcome m_lastOutcome = ElevatedInstall::Installed;
    // What stood when root's key refused the last install.
    QByteArray m_refusedKey;
    int m_refusedManifest = -1;
};
