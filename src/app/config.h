#pragma once

#include "app/secretstore.h"

#include <QObject>
#include <QString>
#include <QStringList>

class Database;

// Built-in values that installations may override through settings.
inline constexpr char kDefaultRemoteConfigKey[] = "b3c7a0e15d2f8946c0b7e3a5192d4f6871c0ea3b5d9f2746a8e1c3b5d7f90246";
inline constexpr char kDefaultRemoteConfigIv[] = "7c4b0e8a91f36d25";
// Sent as "encryption_key" with account logins; a deployment value.
inline constexpr char kDefaultAccountApiKey[] = "5f0c9e2a7b4d18e3a6c2f90b1d7e4a38";
// Folder below the user's downloads offered before one was chosen.
inline constexpr char kDefaultNewFileFolder[] = "Fenwold";

// The user-settings store: one text row (param, value) of the library
// database's config table per key, read and written at each call (no copy is
// kept), so a value written anywhere is seen by the next read everywhere.
// Accessors may be called from any thread; each database call uses the
// calling thread's own connection. Passwords and tokens are sealed at rest;
// they and the built-in keys never reach the debug log.
class Config : public QObject
{
    Q_OBJECT
public:
    static Config *instance();

    void checkFirstInstall();
    int firstTimeInstall();
    void sendEventWin(const QString &name);
    void showAdWidget();
    void exitApp();

    // Downloads and save folders.
    QString downloadFormat();
    void setDownloadFormat(const QString &format);
    int downloadQuality();
    void setDownloadQuality(int quality);
    int maxDownloadTasks();
    void setMaxDownloadTasks(int count);
    bool isSkipDownloadedNew();
    void setSkipDownloadedNew(bool skip);
    bool isFilterDuplicateFile();
    void setFilterDuplicateFile(bool filter);
    bool isResumeDownload();
    void setResumeDownload(bool resume);
    int videoQuality();
    void setVideoQuality(int quality);
    QString newFilePath();
    void setNewFilePath(const QString &path);
    QString location();
    void setLocation(const QString &location);
    qint64 largeDownloadTipTime();
    void setLargeDownloadTipTime(qint64 seconds);
    int stopDownloadM3u8DontRemindMeAgain();
    void setStopDownloadM3u8DontRemindMeAgain(int value);
    bool isDiskFullNeverShow();
    void setDiskFullNeverShow(bool neverShow);

    // Subtitles and audio tracks.
    bool isDownloadSubtitles();
    void setDownloadSubtitles(bool download);
    QString subtitleLanguage();
    void setSubtitleLanguage(const QString &code);
    QString subtitleFormat();
    void setSubtitleFormat(const QString &format);
    QString audioTrackLanguage();
    void setAudioTrackLanguage(const QString &code);
    QString audioTrackLanguageName();
    bool isSearchDownloadSubtitles();
    void setSearchDownloadSubtitles(bool download);
    QString searchSubtitleLanguage();
    void setSearchSubtitleLanguage(const QString &code);
    QString searchAudioTrackLanguage();
    void setSearchAudioTrackLanguage(const QString &code);

    // Paste-URL dialog.
    QString pasteUrlFormat();
    void setPasteUrlFormat(const QString &format);
    QString pasteUrlQuality();
    void setPasteUrlQuality(const QString &quality);
    QString pasteUrlLang();
    void setPasteUrlLang(const QString &code);
    bool isPasteUrlNoSubtitles();
    void setPasteUrlNoSubtitles(bool noSubtitles);
    bool isPasteUrlNoAutoClipboard();
    void setPasteUrlNoAutoClipboard(bool noAutoClipboard);
    QString pasteAudioTrackLanguage();
    void setPasteAudioTrackLanguage(const QString &code);
    QString pasteAudioTrackLanguageName();

    // Lyrics and tags.
    bool isSaveLyricsLocal();
    void setSaveLyricsLocal(bool save);
    bool isSaveLyricsTag();
    void setSaveLyricsTag(bool save);
    // "lrc" unless "txt" or "srt" is stored.
    QString lyricsFormat();
    void setLyricsFormat(const QString &format);
    int maxTagMatch();
    void setMaxTagMatch(int count);
    bool isNoInitDownloadLRC();
    void setNoInitDownloadLRC(bool noInit);

    // Window, start-up and notifications.
    bool isShowNotificationWhenDownloaded();
    void setShowNotificationWhenDownloaded(bool show);
    bool isUseSystemTrayWhenClose();
    void setUseSystemTrayWhenClose(bool use);
    bool isHideCloseTipDialog();
    void setHideCloseTipDialog(bool hide);
    bool isAutoSysStartup();
    void setAutoSysStartup(bool autoStart);
    QString language();
    void setLanguage(const QString &language);

    // Adult content.
    bool isShowAdult();
    void setShowAdult(bool show);
    bool hasShowAdult();
    bool isHideThumbnailsOfAdult();
    void setHideThumbnailsOfAdult(bool hide);

    // One-time tips, notices and the upgrade notice.
    int firstTimeShowHowToDownloadTooltip();
    void setFirstTimeShowHowToDownloadTooltip(int value);
    int firstTimeShowHomeHowToDownloadTooltip();
    void setFirstTimeShowHomeHowToDownloadTooltip(int value);
    bool isFirstTimeShowSearchHowToDownloadTooltip();
    void setFirstTimeShowSearchHowToDownloadTooltip(bool show);
    int firstTimeShowBatchDownloadTooltip();
    void setFirstTimeShowBatchDownloadTooltip(int value);
    int firstTimeShowParseDownloadTooltip();
    void setFirstTimeShowParseDownloadTooltip(int value);
    bool isFirstTimeShowCompareDialog();
    void setFirstTimeShowCompareDialog(bool show);
    // True on the first three calls, counting each one.
    bool shouldShowDownloadTip();
    bool isShowSitesDownloadTip();
    void setShowSitesDownloadTip(bool show);
    bool isYtTip();
    void setYtTip(bool shown);
    bool isPathTip();
    void setPathTip(bool shown);
    bool isYoutubeUpdate();
    void setYoutubeUpdate(bool updating);
    bool isVersionUpgradeSuccessDialog();
    void setVersionUpgradeSuccessDialog(bool show, int version);

    // Account.
    QString userInfo();
    void setUserInfo(const QString &info);
    QString accountEmail();
    void setAccountEmail(const QString &email);
    QString accountToken();
    void setAccountToken(const QString &token);
    QString accountPwd();
    void setAccountPwd(const QString &password);
    QString registerEmail();
    void setRegisterEmail(const QString &email);
    QString registerPwdNotice();
    void setRegisterPwdNotice(const QString &notice);
    bool isMemberRememberLogin();
    void setMemberRememberLogin(bool remember);
    QString memberRememberLoginAccount();
    void setMemberRememberLoginAccount(const QString &account);
    QString memberRememberLoginPwd();
    void setMemberRememberLoginPwd(const QString &password);
    // (account, password)
    QStringList accountsYoutube();
    void setAccountsYoutube(const QString &account, const QString &password);
    QStringList accountsInstagram();
    void setAccountsInstagram(const QString &account, const QString &password);
    QStringList accountsFacebook();
    void setAccountsFacebook(const QString &account, const QString &password);

    // Cached server data, identity and location.
    QString homeSitesData();
    void setHomeSitesData(const QString &data);
    QString adData();
    void setAdData(const QString &data);
    QString deviceCode();
    void setDeviceCode(const QString &code);
    QString gaClientId();
    void setGaClientId(const QString &id);
    QString country();
    void setCountry(const QString &country);
    QString city();
    void setCity(const QString &city);
    QString lastOpentime();
    void setLastOpentime(const QString &time);
    void setFirstSetupDone();

    // Built-in keys and secrets; unset reads as the built-in value.
    QString storedUrlAesKey();
    void setStoredUrlAesKey(const QString &key);
    QString remoteConfigKey();
    void setRemoteConfigKey(const QString &key);
    QString remoteConfigIv();
    void setRemoteConfigIv(const QString &iv);
    // Defaults to the brand's analytics secret.
    QString gaApiSecret();
    void setGaApiSecret(const QString &secret);
    QString accountApiKey();
    void setAccountApiKey(const QString &key);

    // Keys whose values are hidden from the log.
    static bool isSecretKey(const QString &key);

public slots:
    void setConfigKeyValue(const QString &key, const QString &value);
    QString getConfigValue(const QString &key);
    void readConfigKey(const QString &key);

signals:
    void configValueChanged(const QString &key, const QString &value);
    void sAccountInfoChange();
    void sHideHomeAdultChange();
    void sSettingMaxDownloadTasksChange(int nCount);
    void sShowAdWidget();
    void sSettingDownloadFormatChanged();
    void sSettingDownloadQualityChanged();
    void sSkipDownloadChange();

    // Connection points for the page bridge and the banner service, which
    // connect here with direct connections so each request is carried out
    // before the emitting call returns:
    // WebFunctions::downloadDefaultQuality (after setDownloadQuality stored),
    void toDownloadDefaultQuality(int quality);
    // WebFunctions::downloadSubtitles (after setSubtitleLanguage stored),
    void toDownloadSubtitles(const QString &code);
    // Ad::release, first step of exitApp,
    void toReleaseAds();
    // CefBridge::closeAllPages, second step of exitApp.
    void toCloseAllPages();
    // The engine's terminationAll, last step of exitApp after the event loop
    // was told to quit (connected by the program's start).
    void toTerminateEngine();

private:
    Config();

    // Storage of one key, sealing secrets.
    QString fetch(const QString &key);
    void store(const QString &key, const QString &value);
    QString fetch(const char *key) { return fetch(QString::fromLatin1(key)); }
    void store(const char *key, const QString &value) { store(QString::fromLatin1(key), value); }
    // Encodings of the settings table.
    int fetchNumber(const char *key);
    void storeNumber(const char *key, qint64 value);
    bool fetchFlag(const char *key);
    // False only for exactly "0".
    bool fetchFlagOnWhenUnset(const char *key);
    // True only for exactly "1" or nothing stored.
    bool fetchFlagUnsetAsOn(const char *key);
    void storeFlag(const char *key, bool on);
    bool fetchYesFlag(const char *key);
    void storeYesFlag(const char *key, bool on);
    bool fetchEmptyFlag(const char *key);
    void storeEmptyFlag(const char *key, bool on, const char *offWord);
    QString fetchOr(const char *key, const QString &fallback);

    Database *m_database;
    SecretStore m_secrets;
};
