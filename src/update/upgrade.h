#pragma once

#include "update/upgrademanifest.h"

#include <QObject>
#include <QPointer>
#include <QString>

class CheckUpdateDlg;
class QTimer;
class UpdateFetch;
class QWidget;

// Settings row of the last online version read.
inline constexpr char kAppVersionSetting[] = "APP_VERSION";
// File name of the downloaded manifest in the download work folder.
inline constexpr char kManifestFileName[] = "upgrade.json";
// The one code sUpgrade404 carries.
inline constexpr int kUpgradeFailedCode = 28;

// The process-wide update checker. checkUpdate fetches the brand's update
// manifest (over the update channel: https from the brand's own hosts, at
// most kMaxManifestBytes), reads it and tells the outcome through exactly
// one signal per check: sCloseUpgradeCheck and sNeedUpgrade (a newer version
// for this system), sNotNeedUpgrade, or sUpgrade404 (failure or time-out). A
// cancelled check, and one superseded by a newer check, tells nothing.
// GUI thread only.
class Upgrade : public QObject
{
    Q_OBJECT
public:
    static Upgrade *instance();

    // Starts a check; with showDialog the checker's own box shows it. A
    // check still running is cancelled first.
    void checkUpdate(bool showDialog);
    void setParentWidget(QWidget *parent);

    // Values of the last manifest read.
    bool isForceUpdate() const { return m_manifest.forceUpdate; }
    QString onlineVersion() const { return m_manifest.version; }
    QString remark() const { return m_manifest.remark; }
    // Size of this platform's installer; 0 when the manifest gives none.
    qint64 installerSize() const { return m_manifest.installerSize; }
    // False when the manifest names a lowest system release above the
    // running one.
    bool isOsSupported() const;
    // True when the online version is newer than the given one.
    bool needsUpdate(const QString &version) const;

    QString currentVersion() const;
    QString releaseDate() const;
    void setGuideDialogOpen(bool open);

    static void setDialogShown(bool shown);
    static bool isDialogShown();

    bool isChecking() const { return m_checking; }
    // Whether the running check's time-out is still armed; once it is not,
    // no late failure can follow.
    bool isTimeOutArmed() const;
    CheckUpdateDlg *checkDialog() const;
    QString manifestPath() const;
    // The release compared with the manifest's lowest one; by default the
    // system's (windowsReleaseName). Lets tests play another system.
    void setRunningRelease(const QString &release);

signals:
    void sCloseUpgradeCheck();
    void sNeedUpgrade();
    void sNotNeedUpgrade(bool unsupportOs, QString onlineVersion);
    void sUpgrade404(int retCode);

public slots:
    void onCancelChekcUpdate();
    void onNetworkTimerout();

private:
    Upgrade();
    ~Upgrade() override;

    void onFetchBegun(int httpStatus, qint64 totalSize);
    void onFetchProgressed(qint64 received, qint64 totalSize);
    void onFetchFinished();
    // Ends the running check: stops the timer; a dropped check also drops
    // its transfer and file.
    void endCheck(bool dropTransfer);
    void fail(const char *why);
    void closeDialog();
    void parseUpgradeJson(int check);
    void showResult(bool unsupported, const QString &storedVersion);

    QPointer<CheckUpdateDlg> m_dialog;
    bool m_showDialog = false;
    UpdateFetch *m_fetch;
    bool m_checking = false;
    // Counts checks, so a delayed step of an earlier check knows it is late.
    int m_checkSerial = 0;
    UpgradeManifest m_manifest;
    QPointer<QWidget> m_parent;
    bool m_guideOpen = false;
    bool m_releaseOverridden = false;
    QString m_runningRelease;
    QTimer *m_timer;
};
