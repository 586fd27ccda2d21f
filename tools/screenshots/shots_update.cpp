// The self-update dialogs in their main states. For the download's own
// states no manifest declares an installer, so each transfer is refused
// before it asks anything; that report is held back and the states are
// played through the transfer's signals instead. The install's states need
// an installer that really verified: a local https server with a key and a
// certificate authority of its own serves one, and a stand-in holds the
// install until the picture of it is taken. Nothing leaves the machine and
// nothing is installed.
#include "shots.h"

#include "app/appinfo.h"
#include "app/brandconfig.h"
#include "update/installersession.h"
#include "update/updatetrust.h"
#include "update/upgrade.h"
#include "update/checkupdatedlg.h"
#include "update/installerdownload.h"
#include "update/installerstart.h"
#include "update/updatetimings.h"
#include "update/upgrade10dlg.h"
#include "update/upgradechecking.h"
#include "update/upgradefailed10dlg.h"
#include "update/upgradeforce10dlg.h"
#include "update/upgradelatestversion.h"
#include "update/upgradeprogress10dlg.h"
#include "update/upgradeprogressforce10dlg.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalBlocker>
#include <QTemporaryDir>
#include <QTextStream>

#include "support/testcrypto.h"
#include "support/testhttpserver.h"

namespace {
// Rich-text release notes handed to both offer dialogs through setRemark.
const char kNotes[] = "<p><b>What's new</b></p><ul><li>Faster downloads of long playlists</li>"
                      "<li>Lyrics for more songs</li><li>Fixes for sign-in on some sites</li></ul>";

// Holds a transfer's window in a state of the shot's choosing.
void play(InstallerDownload *download, const char *state)
{
    {
        // While pending events run, the transfer's signals are blocked, so its own report is
        // dropped. The blocker ends with this inner block, so the signals emitted below reach the
        // window. A state name other than the three listed emits nothing.
        const QSignalBlocker refusal(download);
        settle();
    }
    const QByteArray kind(state);
    if (kind == "progress") {
        emit download->progressChanged(42);
    } else if (kind == "failed") {
        emit download->failed(InstallerDownload::TransferFailed);
    } else if (kind == "untrusted") {
        emit download->failed(InstallerDownload::Untrusted);
    }
}

// A fixed pause of ms milliseconds that keeps processing events, used to let a window repaint
// after a state change.
void waitFor(int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms)
        settle();
}

// Returns done() evaluated once more after the loop, so it is true whenever the condition holds at
// the end, even if it became true on the last pass. The default wait is 30 s.
bool waitUntil(const std::function<bool()> &done, int ms = 30000)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < ms)
        settle();
    return done();
}

// Serves a signed installer over https from this machine and has the
// update channel trust it, for as long as it lives.
class LocalUpdateServer
{
public:
    // The URL table is saved first, so the destructor restores it even when start() fails partway.
    // The CA file must be written in full. After that the TLS server, the CA file and the public
    // key are set up in that order, and the first failure returns false.
    bool start()
    {
        m_urls = appUrlJson();
        const testcrypto::TlsIdentity tls = testcrypto::TlsIdentity::make();
        const QString ca = m_dir.filePath("ca.pem");
        QFile file(ca);
        if (!m_dir.isValid() || !file.open(QIODevice::WriteOnly) || file.write(tls.caPem) != tls.caPem.size())
            return false;
        file.close();
        if (!m_server.startTls(tls.certificate, tls.key) || !UpdateTrust::setCaFile(ca)
            || !UpdateTrust::setPublicKey(m_key.publicKeyBase64()))
            return false;
        // A 64 KiB installer made of 'z' bytes is served next to its signature at the same path
        // plus ".sig". The manifest's installerSize, 65536, matches it.
        const QByteArray installer(64 * 1024, 'z');
        m_server.route("/zintra-linux.deb", HttpResponse::text(installer, "application/octet-stream"));
        m_server.route("/zintra-linux.deb.sig", HttpResponse::text(m_key.sign(installer), "application/octet-stream"));
        const QJsonObject manifest{{"version", "99.0.0"}, {"date", "2026/01/15"}, {"forceUpdate", false},
                                   {"installerSize", double(installer.size())}};
        m_server.route("/upgrade.json", HttpResponse::json(QJsonDocument(manifest).toJson()));
        QJsonObject urls = m_urls;
        // The download and manifest entries below are paths, resolved against the local server's
        // base URL set here.
        for (const char *server : {"jsServer", "downloadServer"})
            urls.insert(server, m_server.baseUrl());
        urls.insert("upgradeJsonLinux", "/upgrade.json");
        urls.insert("downloadFileUrlLinux", "/zintra-linux.deb");
        setAppUrlJson(urls);
        bool needed = false;
        // Connected before checkUpdate so the signal cannot be missed. The lambda refers to a
        // local variable, so it is disconnected before returning. start() succeeds only if an
        // update was reported within the 30 s wait.
        const auto connection = QObject::connect(Upgrade::instance(), &Upgrade::sNeedUpgrade, [&] { needed = true; });
        Upgrade::instance()->checkUpdate(false);
        waitUntil([&] { return needed; });
        QObject::disconnect(connection);
        return needed;
    }
    // Puts back the URL table saved in start() and clears the CA file and public key, so later
    // code no longer trusts this server.
    ~LocalUpdateServer()
    {
        setAppUrlJson(m_urls);
        UpdateTrust::setCaFile(QString());
        UpdateTrust::setPublicKey(QString());
    }

private:
    // Holds ca.pem. A QTemporaryDir removes its directory when destroyed by default.
    QTemporaryDir m_dir;
    TestHttpServer m_server;
    testcrypto::SigningKey m_key;
    QJsonObject m_urls;
};
} // namespace

ZINTRA_SHOTS(update)
{
    // Shortens the install timings (install-ready delay 50 ms, launch delay 0) so the shots below
    // do not wait on them.
    UpdateTimings::current().installReadyDelayMs = 50;
    UpdateTimings::current().launchDelayMs = 0;
    // Installs wait here until their picture is taken.
    QList<std::function<void(ElevatedInstall::Outcome)>> installs;
    // The launcher only queues the finish callback. Each install stays pending until shootInstall
    // calls that callback, so the "installing" state can be shot.
    InstallerStart::setLauncher([&installs](const QString &, const QByteArray &,
                                            const std::function<void(ElevatedInstall::Outcome)> &finish) {
        installs << finish;
    });

    {
        CheckUpdateDlg box;
        box.setShowState(CheckUpdateDlg::Checking);
        box.setProgress(35);
        box.show();
        shoot(&box, "update_checkupdatedlg_checking");
        box.setShowState(CheckUpdateDlg::Result);
        box.setShowTip(
            QCoreApplication::translate("Upgrade", "You're on the latest version %1").arg(AppInfo::instance()->version()));
        shoot(&box, "update_checkupdatedlg_latest");
        box.setUnsupportedResult(true);
        box.setShowTip(QCoreApplication::translate("Upgrade", "Version %1 does not support this system.").arg("3.2.0"));
        shoot(&box, "update_checkupdatedlg_unsupported");
    }
    {
        UpgradeChecking checking(true, nullptr);
        // The timer slot is called four times by hand before the first show, so the picture is not
        // taken at the very first tick.
        for (int i = 0; i < 4; ++i)
            checking.onTimeout();
        checking.show();
        shoot(&checking, "update_checking");
    }
    {
        UpgradeLatestVersion notice(nullptr);
        // Resized to fit after each content change, so the second text is not cut to the first
        // one's size.
        notice.adjustSize();
        notice.show();
        shoot(&notice, "update_latestversion");
        notice.setUnsupportedVersion("3.2.0");
        notice.adjustSize();
        shoot(&notice, "update_latestversion_unsupported");
    }
    {
        Upgrade10Dlg offer(nullptr);
        offer.setVersion("3.2.0");
        offer.setRemark(kNotes);
        offer.show();
        shoot(&offer, "update_offer_optional");
    }
    {
        UpgradeForce10Dlg offer(nullptr);
        offer.setRemark(kNotes);
        offer.show();
        shoot(&offer, "update_offer_required");
        offer.hide();
    }
    {
        UpgradeFailed10Dlg failed(nullptr);
        failed.show();
        shoot(&failed, "update_check_failed");
    }
    // A fresh window for each state, so one state's emitted signals do not carry into the next
    // picture.
    for (const char *state : {"progress", "failed", "untrusted"}) {
        auto *window = new UpgradeProgress10Dlg(nullptr);
        window->show();
        play(window->download(), state);
        waitFor(200);
        shoot(window, QString("update_installer_%1").arg(state));
        window->onCloseClicked();
        settle();
    }
    for (const char *state : {"progress", "failed", "untrusted"}) {
        UpgradeProgressForce10Dlg dialog(nullptr);
        dialog.show();
        play(dialog.download(), state);
        waitFor(200);
        shoot(&dialog, QString("update_installer_required_%1").arg(state));
        dialog.hide();
    }

    // Complete and verified: first while the install runs ("installing"),
    // then once it ended, with Install offered again ("done").
    LocalUpdateServer server;
    // On failure the install pictures are skipped, and earlier shots are kept. The server's
    // destructor still restores the URL table and trust settings.
    if (!server.start()) {
        QTextStream(stderr) << "the local update server did not start: no pictures of the install\n";
        return;
    }
    // First waits until the launcher has queued a callback, which shows the installer completed
    // and verified, then shoots "_installing". It finishes that install as Installed and waits for
    // the session to stop installing before shooting "_done". takeFirst() makes the second window
    // wait for an install of its own.
    const auto shootInstall = [&installs](QWidget *window, const QString &name) {
        if (!waitUntil([&] { return !installs.isEmpty(); })) {
            QTextStream(stderr) << "the installer did not complete: no pictures of its install\n";
            return;
        }
        waitFor(200);
        shoot(window, name + "_installing");
        installs.takeFirst()(ElevatedInstall::Installed);
        waitUntil([] { return !InstallerSession::instance()->isInstalling(); });
        waitFor(200);
        shoot(window, name + "_done");
    };
    {
        auto *window = new UpgradeProgress10Dlg(nullptr);
        window->show();
        shootInstall(window, "update_installer");
        window->onCloseClicked();
        settle();
    }
    {
        UpgradeProgressForce10Dlg dialog(nullptr);
        dialog.show();
        shootInstall(&dialog, "update_installer_required");
        dialog.hide();
    }
}
