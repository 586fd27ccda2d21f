#pragma once

#include "os/elevatedinstall.h"

#include "update/installerdownload.h"

#include <QByteArray>
#include <QObject>

// The install handed to root, kept until its outcome is known: the version
// it installs, the running version before it and whether the web-cache flag
// was asked for. A start that runs that version counts the install.
inline constexpr char kPendingInstallSetting[] = "update_install_pending";

// The program's one installer download and the one install of it. The two
// installer windows only show them: they come and go, these stay. A window
// opened while an install runs shows that install and starts nothing, since
// a new transfer would delete the files the install still reads, and a
// second install would race the first for the password prompt. The install's
// outcome reaches whichever window is open when it ends, and is recorded the
// same whether one is open or not, also when the program ended before the
// install did: the next start that runs the installed version counts it.
// GUI thread only.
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
        StillRefused, // root's key refused it, and neither that key nor the package offered changed since
    };
    Q_ENUM(NextAttempt)
    // What the next press of Install does after the last install ended. After
    // a refusal by root's key, root's key is read anew first: a download of
    // the same package would be refused the same way.
    NextAttempt nextAttempt();
    // Root's key refused the last install, and neither that key nor the
    // package offered changed since: a window opened now shows the refusal
    // and fetches nothing.
    bool refusalStands();

    // At start: an install handed to root by an earlier run whose outcome
    // that run did not see is counted as finished when this run is the
    // version it installs (the update record, and the web-cache flag when
    // it was asked for), and dropped otherwise. Once; before any window.
    static void settleEarlierInstall();

signals:
    // The installer is handed to the elevated install.
    void installLaunched();
    void installFinished(ElevatedInstall::Outcome outcome);

private:
    InstallerSession();

    void finishInstall(ElevatedInstall::Outcome outcome);
    void recordPending(bool setWebCacheFlag);
    static void recordInstalled(int versionBefore, bool setWebCacheFlag);
    // Whether root's key and the package offered are those of the refusal.
    bool sameAsRefused();

    InstallerDownload *m_download;
    bool m_installing = false;
    // How the last install ended; none yet counts as installing the same file.
    ElevatedInstall::Outcome m_lastOutcome = ElevatedInstall::Installed;
    // What stood when root's key refused the last install.
    QByteArray m_refusedKey;
    InstallerOffer m_refusedOffer;
};
