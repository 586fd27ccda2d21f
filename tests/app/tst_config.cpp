// The settings store over the real library database: encodings and defaults
// of every key, change signals, the generic slots, first-install
// bookkeeping, the exit sequence and sealed secrets.
#include "app/brandconfig.h"
#include "app/config.h"
#include "app/configkeys.h"
#include "app/devicecode.h"
#include "common/ganalytics.h"
#include "common/ganalyticsworker.h"
#include "common/systeminfo.h"
#include "common/textcrypto.h"
#include "data/database.h"
#include "data/libraryconnection.h"
#include "support/analyticsqueue.h"
#include "support/logcapture.h"
#include "support/testmain.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QThread>

#include <ctime>
#include <functional>
#include <sys/stat.h>

using Setter = std::function<void(Config *)>;
// Registers the setter function type with Qt's meta-type system so a std::function can travel
// through a QTest data column inside a QVariant and be fetched back with QFETCH in settersStore.
Q_DECLARE_METATYPE(Setter)

namespace {
using Getter = std::function<QString(Config *)>;

// Turns a bool into the words "true" or "false", so every getter in the table below, whatever its
// return type, can be compared against one string column.
QString text(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

// Maps each getter name used in the data rows to a lambda that calls that getter on the store and
// renders the result as a QString: numbers via QString::number, bools via text(), and two-element
// account lists joined with '|' (an unset pair becomes "|"). The static local is built on first
// use and shared by every row; a name missing from it is caught by the QVERIFY2 in
// storedTextsReadAs.
const QHash<QString, Getter> &getters()
{
    static const QHash<QString, Getter> table{
        {"downloadFormat", [](Config *c) { return c->downloadFormat(); }},
        {"downloadQuality", [](Config *c) { return QString::number(c->downloadQuality()); }},
        {"maxDownloadTasks", [](Config *c) { return QString::number(c->maxDownloadTasks()); }},
        {"isSkipDownloadedNew", [](Config *c) { return text(c->isSkipDownloadedNew()); }},
        {"isFilterDuplicateFile", [](Config *c) { return text(c->isFilterDuplicateFile()); }},
        {"isResumeDownload", [](Config *c) { return text(c->isResumeDownload()); }},
        {"videoQuality", [](Config *c) { return QString::number(c->videoQuality()); }},
        {"location", [](Config *c) { return c->location(); }},
        {"largeDownloadTipTime", [](Config *c) { return QString::number(c->largeDownloadTipTime()); }},
        {"stopDownloadM3u8DontRemindMeAgain",
         [](Config *c) { return QString::number(c->stopDownloadM3u8DontRemindMeAgain()); }},
        {"isDiskFullNeverShow", [](Config *c) { return text(c->isDiskFullNeverShow()); }},
        {"isDownloadSubtitles", [](Config *c) { return text(c->isDownloadSubtitles()); }},
        {"subtitleLanguage", [](Config *c) { return c->subtitleLanguage(); }},
        {"subtitleFormat", [](Config *c) { return c->subtitleFormat(); }},
        {"lyricsFormat", [](Config *c) { return c->lyricsFormat(); }},
        {"audioTrackLanguage", [](Config *c) { return c->audioTrackLanguage(); }},
        {"audioTrackLanguageName", [](Config *c) { return c->audioTrackLanguageName(); }},
        {"isSearchDownloadSubtitles", [](Config *c) { return text(c->isSearchDownloadSubtitles()); }},
        {"searchSubtitleLanguage", [](Config *c) { return c->searchSubtitleLanguage(); }},
        {"searchAudioTrackLanguage", [](Config *c) { return c->searchAudioTrackLanguage(); }},
        {"pasteUrlFormat", [](Config *c) { return c->pasteUrlFormat(); }},
        {"pasteUrlQuality", [](Config *c) { return c->pasteUrlQuality(); }},
        {"pasteUrlLang", [](Config *c) { return c->pasteUrlLang(); }},
        {"isPasteUrlNoSubtitles", [](Config *c) { return text(c->isPasteUrlNoSubtitles()); }},
        {"isPasteUrlNoAutoClipboard", [](Config *c) { return text(c->isPasteUrlNoAutoClipboard()); }},
        {"pasteAudioTrackLanguage", [](Config *c) { return c->pasteAudioTrackLanguage(); }},
        {"pasteAudioTrackLanguageName", [](Config *c) { return c->pasteAudioTrackLanguageName(); }},
        {"isSaveLyricsLocal", [](Config *c) { return text(c->isSaveLyricsLocal()); }},
        {"isSaveLyricsTag", [](Config *c) { return text(c->isSaveLyricsTag()); }},
        {"maxTagMatch", [](Config *c) { return QString::number(c->maxTagMatch()); }},
        {"isNoInitDownloadLRC", [](Config *c) { return text(c->isNoInitDownloadLRC()); }},
        {"isShowNotificationWhenDownloaded", [](Config *c) { return text(c->isShowNotificationWhenDownloaded()); }},
        {"isUseSystemTrayWhenClose", [](Config *c) { return text(c->isUseSystemTrayWhenClose()); }},
        {"isHideCloseTipDialog", [](Config *c) { return text(c->isHideCloseTipDialog()); }},
        {"isAutoSysStartup", [](Config *c) { return text(c->isAutoSysStartup()); }},
        {"language", [](Config *c) { return c->language(); }},
        {"isShowAdult", [](Config *c) { return text(c->isShowAdult()); }},
        {"hasShowAdult", [](Config *c) { return text(c->hasShowAdult()); }},
        {"isHideThumbnailsOfAdult", [](Config *c) { return text(c->isHideThumbnailsOfAdult()); }},
        {"firstTimeShowHowToDownloadTooltip",
         [](Config *c) { return QString::number(c->firstTimeShowHowToDownloadTooltip()); }},
        {"firstTimeShowHomeHowToDownloadTooltip",
         [](Config *c) { return QString::number(c->firstTimeShowHomeHowToDownloadTooltip()); }},
        {"isFirstTimeShowSearchHowToDownloadTooltip",
         [](Config *c) { return text(c->isFirstTimeShowSearchHowToDownloadTooltip()); }},
        {"firstTimeShowBatchDownloadTooltip",
         [](Config *c) { return QString::number(c->firstTimeShowBatchDownloadTooltip()); }},
        {"firstTimeShowParseDownloadTooltip",
         [](Config *c) { return QString::number(c->firstTimeShowParseDownloadTooltip()); }},
        {"isFirstTimeShowCompareDialog", [](Config *c) { return text(c->isFirstTimeShowCompareDialog()); }},
        {"isShowSitesDownloadTip", [](Config *c) { return text(c->isShowSitesDownloadTip()); }},
        {"isYtTip", [](Config *c) { return text(c->isYtTip()); }},
        {"isPathTip", [](Config *c) { return text(c->isPathTip()); }},
        {"isYoutubeUpdate", [](Config *c) { return text(c->isYoutubeUpdate()); }},
        {"isVersionUpgradeSuccessDialog", [](Config *c) { return text(c->isVersionUpgradeSuccessDialog()); }},
        {"userInfo", [](Config *c) { return c->userInfo(); }},
        {"accountEmail", [](Config *c) { return c->accountEmail(); }},
        {"accountToken", [](Config *c) { return c->accountToken(); }},
        {"accountPwd", [](Config *c) { return c->accountPwd(); }},
        {"registerEmail", [](Config *c) { return c->registerEmail(); }},
        {"registerPwdNotice", [](Config *c) { return c->registerPwdNotice(); }},
        {"isMemberRememberLogin", [](Config *c) { return text(c->isMemberRememberLogin()); }},
        {"memberRememberLoginAccount", [](Config *c) { return c->memberRememberLoginAccount(); }},
        {"memberRememberLoginPwd", [](Config *c) { return c->memberRememberLoginPwd(); }},
        {"accountsYoutube", [](Config *c) { return c->accountsYoutube().join('|'); }},
        {"accountsInstagram", [](Config *c) { return c->accountsInstagram().join('|'); }},
        {"accountsFacebook", [](Config *c) { return c->accountsFacebook().join('|'); }},
        {"homeSitesData", [](Config *c) { return c->homeSitesData(); }},
        {"adData", [](Config *c) { return c->adData(); }},
        {"deviceCode", [](Config *c) { return c->deviceCode(); }},
        {"gaClientId", [](Config *c) { return c->gaClientId(); }},
        {"country", [](Config *c) { return c->country(); }},
        {"city", [](Config *c) { return c->city(); }},
        {"lastOpentime", [](Config *c) { return c->lastOpentime(); }},
        {"firstTimeInstall", [](Config *c) { return QString::number(c->firstTimeInstall()); }},
        {"storedUrlAesKey", [](Config *c) { return c->storedUrlAesKey(); }},
        {"remoteConfigKey", [](Config *c) { return c->remoteConfigKey(); }},
        {"remoteConfigIv", [](Config *c) { return c->remoteConfigIv(); }},
        {"gaApiSecret", [](Config *c) { return c->gaApiSecret(); }},
        {"accountApiKey", [](Config *c) { return c->accountApiKey(); }},
    };
    return table;
}

// Shorthand for the database singleton that the store reads and writes.
Database *db()
{
    return Database::instance();
}

// Raw rows, below the settings store.
void storeRaw(const QString &key, const QString &value)
{
    // Writes a row straight into the config table without going through Config, so a case can
    // plant exactly the text a user's database might hold, including empty values and malformed
    // numbers.
    db()->setConfigValue(key, value);
}

bool hasRow(const QString &key)
{
    // Tells an absent row from a row holding an empty string, which the getters treat differently
    // (see the show_adult rows) and which getConfigValue alone cannot show.
    return db()->hasConfigParam(key);
}

} // namespace

class ConfigTest : public QObject
{
    Q_OBJECT
private slots:
    // Brand settings feed several defaults read below; if they fail to load, every later
    // expectation would be meaningless, so the whole run stops here.
    void initTestCase() { QVERIFY(loadBrandConfig()); }

    void init()
    {
        // Every case starts from an empty settings table (the database's
        // own bookkeeping rows stay).
        QVERIFY(db()->exec(QStringLiteral("DELETE FROM config WHERE param NOT IN (:a, :b)"),
                           {{":a", QString(DbKeys::kDbVersion)}, {":b", QString(DbKeys::kCurLocationId)}}));
    }

    void cleanup()
    {
        // Cases below switch the default locale and replace the brand data; restoring both here
        // keeps one case's changes from leaking into the defaults the next case expects.
        // loadBrandConfig's result is not checked again because initTestCase already proved it
        // succeeds.
        QLocale::setDefault(QLocale::system());
        loadBrandConfig();
    }

    void storedTextsReadAs_data()
    {
        QTest::addColumn<QString>("getter");
        QTest::addColumn<QStringList>("rows"); // "key=value"; absent keys have no row
        QTest::addColumn<QString>("expected");

        // Expected text goes through fromUtf8 so non-ASCII values such as the city row compare
        // equal to what the store returns.
        auto row = [](const char *name, const char *getter, QStringList rows, const char *expected) {
            QTest::newRow(name) << QString(getter) << rows << QString::fromUtf8(expected);
        };
        row("format unset", "downloadFormat", {}, "mp3");
        row("format stored", "downloadFormat", {"settings_download_format=mp4"}, "mp4");
        row("quality unset mp3", "downloadQuality", {}, "320");
        // The default quality depends on the stored format: with no quality row, format "mp4"
        // gives 8640 while the absent format (read as "mp3") gives 320.
        row("quality unset mp4", "downloadQuality", {"settings_download_format=mp4"}, "8640");
        // The format match is case-sensitive: "MP3" is neither "mp3" nor "mp4", so the default
        // quality falls to 0.
        row("quality unset MP3 upper", "downloadQuality", {"settings_download_format=MP3"}, "0");
        // A stored 0 or a non-number is treated like no row and yields the format's default, here
        // 320 for the unset mp3 format.
        row("quality zero", "downloadQuality", {"settings_download_quality=0"}, "320");
        row("quality not a number", "downloadQuality", {"settings_download_quality=high"}, "320");
        row("quality stored", "downloadQuality",
            {"settings_download_format=mp4", "settings_download_quality=720"}, "720");
        row("tasks unset", "maxDownloadTasks", {}, "1");
        row("tasks 0", "maxDownloadTasks", {"settings_max_download_tasks=0"}, "1");
        // Only counts from 1 to 6 are kept; 0, 7, -3 and non-numbers all read as 1, while 6 and 3
        // come back unchanged.
        row("tasks 7", "maxDownloadTasks", {"settings_max_download_tasks=7"}, "1");
        row("tasks -3", "maxDownloadTasks", {"settings_max_download_tasks=-3"}, "1");
        row("tasks x", "maxDownloadTasks", {"settings_max_download_tasks=x"}, "1");
        row("tasks 6", "maxDownloadTasks", {"settings_max_download_tasks=6"}, "6");
        row("tasks 3", "maxDownloadTasks", {"settings_max_download_tasks=3"}, "3");
        row("skip unset", "isSkipDownloadedNew", {}, "true");
        row("skip noSkip", "isSkipDownloadedNew", {"skip_downloaded_new=noSkip"}, "false");
        // Among these rows only an absent value reads true; both "noSkip" and the unrelated word
        // "no" read false, and the setter for true stores an empty string (see settersStore).
        row("skip other word", "isSkipDownloadedNew", {"skip_downloaded_new=no"}, "false");
        row("duplicates unset", "isFilterDuplicateFile", {}, "true");
        row("duplicates no", "isFilterDuplicateFile", {"filter_duplicate_file=no"}, "false");
        row("resume unset", "isResumeDownload", {}, "false");
        row("resume 1", "isResumeDownload", {"resume_download=1"}, "true");
        // Only the exact text "1" turns resume on; the word "true" does not.
        row("resume true word", "isResumeDownload", {"resume_download=true"}, "false");
        row("video quality", "videoQuality", {"video_quality=1080"}, "1080");
        row("location", "location", {"settings_location=/media/x"}, "/media/x");
        // 4102444800 exceeds 2147483647, the largest 32-bit signed value, so this row proves the
        // time is read as a 64-bit number without truncation.
        row("large tip time past 2038", "largeDownloadTipTime", {"large_download_tip_time=4102444800"},
            "4102444800");
        row("m3u8 reminder", "stopDownloadM3u8DontRemindMeAgain", {"stop_download_m3u8_dont_remind_me_again=1"}, "1");
        row("disk full yes", "isDiskFullNeverShow", {"disk_full_nevershow=yes"}, "true");
        // The "yes" match is case-sensitive, so "Yes" reads false.
        row("disk full Yes", "isDiskFullNeverShow", {"disk_full_nevershow=Yes"}, "false");
        row("disk full unset", "isDiskFullNeverShow", {}, "false");
        row("subtitles unset", "isDownloadSubtitles", {}, "true");
        row("subtitles hidden", "isDownloadSubtitles", {"settings_is_hide_download_subtitles=1"}, "false");
        row("subtitles shown", "isDownloadSubtitles", {"settings_is_hide_download_subtitles=0"}, "true");
        row("subtitle code kept", "subtitleLanguage", {"settings_subtitle_language=xx"}, "xx");
        row("subtitle format unset", "subtitleFormat", {}, "vtt");
        // Only the exact lower-case "srt" is accepted as an alternative; "ass", "SRT" and no row
        // all give "vtt".
        row("subtitle format ass", "subtitleFormat", {"settings_subtitle_format=ass"}, "vtt");
        row("subtitle format srt", "subtitleFormat", {"settings_subtitle_format=srt"}, "srt");
        row("subtitle format SRT", "subtitleFormat", {"settings_subtitle_format=SRT"}, "vtt");
        row("lyrics format unset", "lyricsFormat", {}, "lrc");
        row("lyrics format txt", "lyricsFormat", {"settings_lyrics_format=txt"}, "txt");
        row("lyrics format srt", "lyricsFormat", {"settings_lyrics_format=srt"}, "srt");
        // Lyrics accept "txt" and "srt"; any other value, such as "mp3", falls back to "lrc".
        row("lyrics format mp3", "lyricsFormat", {"settings_lyrics_format=mp3"}, "lrc");
        row("audio track unset", "audioTrackLanguage", {}, "Original Audio");
        row("audio track stored", "audioTrackLanguage", {"settings_audiotrack_language=de"}, "de");
        row("audio name unset", "audioTrackLanguageName", {}, "Original Audio");
        row("audio name es", "audioTrackLanguageName", {"settings_audiotrack_language=es"}, "Spanish");
        // The display name comes from a case-sensitive code lookup: "es" gives "Spanish", while
        // "EN" or an unknown "xx" give an empty name, unlike no row, which gives "Original Audio".
        row("audio name EN", "audioTrackLanguageName", {"settings_audiotrack_language=EN"}, "");
        row("audio name xx", "audioTrackLanguageName", {"settings_audiotrack_language=xx"}, "");
        row("search subtitles 1", "isSearchDownloadSubtitles", {"search_is_download_subtitles=1"}, "true");
        // Only "1" reads true; "2" and no row both read false.
        row("search subtitles 2", "isSearchDownloadSubtitles", {"search_is_download_subtitles=2"}, "false");
        row("search subtitles unset", "isSearchDownloadSubtitles", {}, "false");
        row("search subtitle language", "searchSubtitleLanguage", {"search_subtitle_language=fr"}, "fr");
        row("search audio language", "searchAudioTrackLanguage", {"search_AudioTrack_language=it"}, "it");
        row("paste format unset", "pasteUrlFormat", {}, "MP3");
        row("paste format stored", "pasteUrlFormat", {"pasteurl_format=mp4"}, "mp4");
        row("paste quality", "pasteUrlQuality", {"pasteurl_quality=1080p"}, "1080p");
        row("paste lang", "pasteUrlLang", {"pasteurl_lang=ja"}, "ja");
        row("paste no subtitles", "isPasteUrlNoSubtitles", {"pasteurl_nosubtitles=yes"}, "true");
        row("paste no clipboard", "isPasteUrlNoAutoClipboard", {"pasteurl_noautoclipboard=yes"}, "true");
        row("paste no clipboard unset", "isPasteUrlNoAutoClipboard", {}, "false");
        row("paste audio unset", "pasteAudioTrackLanguage", {}, "Original Audio");
        row("paste audio name", "pasteAudioTrackLanguageName", {"settings_paste_audiotrack_language=es"}, "Spanish");
        row("lyrics local unset", "isSaveLyricsLocal", {}, "true");
        row("lyrics local no", "isSaveLyricsLocal", {"save_lyrics_local=no"}, "false");
        row("lyrics tag no", "isSaveLyricsTag", {"save_lyrics_tag=no"}, "false");
        row("tag match negative", "maxTagMatch", {"settings_max_tag_match=-5"}, "0");
        row("tag match stored", "maxTagMatch", {"settings_max_tag_match=3"}, "3");
        row("tag match unset", "maxTagMatch", {}, "10");
        row("no init lrc", "isNoInitDownloadLRC", {"noInitDownloadLRC=1"}, "true");
        row("notification unset", "isShowNotificationWhenDownloaded", {}, "true");
        row("notification 0", "isShowNotificationWhenDownloaded", {"settings_show_notification_when_downloaded=0"},
            "false");
        row("notification other", "isShowNotificationWhenDownloaded", {"settings_show_notification_when_downloaded=x"},
            "true");
        row("tray 1", "isUseSystemTrayWhenClose", {"settings_use_system_tray_when_close=1"}, "true");
        row("close tip unset", "isHideCloseTipDialog", {}, "false");
        row("autostart yes", "isAutoSysStartup", {"auto_sys_startup=yes"}, "true");
        row("language", "language", {"settings_language=de"}, "de");
        row("adult unset", "isShowAdult", {}, "true");
        // An empty show_adult row still reads as shown, the same as no row, while "0" and "2"
        // hide; hasShowAdult is what separates the empty row from the missing one.
        row("adult empty row", "isShowAdult", {"show_adult="}, "true");
        row("adult 0", "isShowAdult", {"show_adult=0"}, "false");
        row("adult 2", "isShowAdult", {"show_adult=2"}, "false");
        row("adult row unset", "hasShowAdult", {}, "false");
        row("adult row empty", "hasShowAdult", {"show_adult="}, "true");
        row("hide adult thumbnails", "isHideThumbnailsOfAdult", {"settings_hide_thumbnails_of_adult=1"}, "true");
        row("how-to tooltip", "firstTimeShowHowToDownloadTooltip", {"first_time_show_how_to_download_tooltip=1"}, "1");
        row("home tooltip", "firstTimeShowHomeHowToDownloadTooltip",
            {"first_time_show_home_how_to_download_tooltip=2"}, "2");
        row("search tooltip unset", "isFirstTimeShowSearchHowToDownloadTooltip", {}, "true");
        row("search tooltip 0", "isFirstTimeShowSearchHowToDownloadTooltip",
            {"first_time_show_search_how_to_download_tooltip=0"}, "false");
        row("batch tooltip", "firstTimeShowBatchDownloadTooltip", {"first_time_show_batch_download_tooltip=1"}, "1");
        row("parse tooltip", "firstTimeShowParseDownloadTooltip", {"first_time_show_parse_download_tooltip=1"}, "1");
        // The compare dialog flag is inverted against the other tooltip flags: "2" reads true and
        // no row reads false.
        row("compare 2", "isFirstTimeShowCompareDialog", {"first_time_show_compare_dialog=2"}, "true");
        row("compare unset", "isFirstTimeShowCompareDialog", {}, "false");
        row("sites tip unset", "isShowSitesDownloadTip", {}, "false");
        // Any nonzero count such as 5 reads true; "0" and no row read false.
        row("sites tip 5", "isShowSitesDownloadTip", {"show_sites_download_tip=5"}, "true");
        row("sites tip 0", "isShowSitesDownloadTip", {"show_sites_download_tip=0"}, "false");
        row("yt tip", "isYtTip", {"yt_tip=1"}, "true");
        row("path tip", "isPathTip", {"path_tip=1"}, "true");
        row("youtube update", "isYoutubeUpdate", {"youtubeupdate=1"}, "true");
        // The notice is due only when the flag is exactly "1" and the stored pre-upgrade version
        // is below the running one: 3099 is due, 3100 is not, and flag "0" or "2" is never due.
        row("upgrade notice due", "isVersionUpgradeSuccessDialog",
            {"version_upgrade_success_dialog=1", "version_before_upgrade=3099"}, "true");
        row("upgrade notice same version", "isVersionUpgradeSuccessDialog",
            {"version_upgrade_success_dialog=1", "version_before_upgrade=3100"}, "false");
        row("upgrade notice off", "isVersionUpgradeSuccessDialog",
            {"version_upgrade_success_dialog=0", "version_before_upgrade=3000"}, "false");
        row("upgrade notice 2", "isVersionUpgradeSuccessDialog",
            {"version_upgrade_success_dialog=2", "version_before_upgrade=3000"}, "false");
        row("user info", "userInfo", {R"(user_info={"id":1})"}, R"({"id":1})");
        row("account email", "accountEmail", {"account_email=a@b.example"}, "a@b.example");
        // Values stored in plain text are returned unchanged, so rows written without sealing
        // still read correctly next to the sealed ones tested in secretsAreSealedAndNeverLogged.
        row("plain token of an older version", "accountToken", {"account_token=legacy-token"}, "legacy-token");
        row("plain password of an older version", "accountPwd", {"account_pwd=old"}, "old");
        row("register email", "registerEmail", {"register_email=r@b.example"}, "r@b.example");
        row("register notice", "registerPwdNotice", {"register_pwd_notice=reset"}, "reset");
        row("remember login", "isMemberRememberLogin", {"member_remember_login=1"}, "true");
        row("remember account", "memberRememberLoginAccount", {"member_remember_login_account=m@b.example"},
            "m@b.example");
        row("remember password", "memberRememberLoginPwd", {"member_remember_login_pwd=pw"}, "pw");
        row("youtube pair", "accountsYoutube", {"accounts_youtube_account=a", "accounts_youtube_password=p"}, "a|p");
        // An account pair always reads as two entries: with no rows both are empty, giving "|",
        // and with only the account row the password half is empty, giving "f|".
        row("instagram pair unset", "accountsInstagram", {}, "|");
        row("facebook account only", "accountsFacebook", {"accounts_facebook_account=f"}, "f|");
        row("home sites", "homeSitesData", {"home_sites_data=[1]"}, "[1]");
        row("ad data", "adData", {"ad_data={}"}, "{}");
        row("device code", "deviceCode", {"js-device-code=abc"}, "abc");
        row("ga client", "gaClientId", {"ga_client_id={1-2}"}, "{1-2}");
        row("country", "country", {"country=DE"}, "DE");
        row("city", "city", {"city=Köln"}, "Köln");
        row("last open", "lastOpentime", {"lastOpentime=2026-01-02 03:04:05"}, "2026-01-02 03:04:05");
        row("first install", "firstTimeInstall", {"first_time_install=1700000000"}, "1700000000");
        row("first install unset", "firstTimeInstall", {}, "0");
        // With no row the key, IV and API-key getters fall back to compiled-in constants; a stored
        // row replaces the default, as the next row shows.
        row("stored-url key default", "storedUrlAesKey", {}, kStoredUrlAesKey);
        row("stored-url key set", "storedUrlAesKey", {"security/stored_url_aes_key=other"}, "other");
        row("remote key default", "remoteConfigKey", {}, kDefaultRemoteConfigKey);
        row("remote iv default", "remoteConfigIv", {}, kDefaultRemoteConfigIv);
        // With no row the analytics secret reads as this fixed default; a stored
        // security/ga_api_secret row overrides it.
        row("analytics secret is the brand's", "gaApiSecret", {}, "Nz4OvY1bLk9SjG0sZv6SvN");
        row("analytics secret set", "gaApiSecret", {"security/ga_api_secret=s3"}, "s3");
        row("account api key default", "accountApiKey", {}, kDefaultAccountApiKey);
    }

    // Each row is split at its first '=' only, so "show_adult=" becomes key show_adult with an
    // empty value, and any later '=' stays in the value.
    void storedTextsReadAs()
    {
        QFETCH(QString, getter);
        QFETCH(QStringList, rows);
        QFETCH(QString, expected);
        for (const QString &row : rows) {
            const int eq = row.indexOf('=');
            storeRaw(row.left(eq), row.mid(eq + 1));
        }
        QVERIFY2(getters().contains(getter), qPrintable(getter));
        // The getter is looked up by name and run on the singleton, and its rendered text must
        // match the row's expectation exactly.
        QCOMPARE(getters().value(getter)(Config::instance()), expected);
        // Reading twice gives the same (nothing cached, nothing consumed).
        QCOMPARE(getters().value(getter)(Config::instance()), expected);
    }

    void brandWithMp4Defaults()
    {
        // Brand data with useMP4 switches the format defaults; cleanup() reloads the brand file
        // afterwards so later cases see the normal defaults.
        setAppInfoJson(QJsonObject{{"useMP4", true}});
        Config *config = Config::instance();
        QCOMPARE(config->downloadFormat(), QStringLiteral("mp4"));
        QCOMPARE(config->downloadQuality(), 8640);
        // The paste format default is upper-case "MP4" while the download format default is
        // lower-case "mp4", matching the "MP3" paste default in the table above.
        QCOMPARE(config->pasteUrlFormat(), QStringLiteral("MP4"));
    }

    void subtitleLanguageFollowsTheSystem_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("code");
        QTest::newRow("german") << int(QLocale::German) << "de";
        // A system language the store does not map falls back to "en", as Hungarian does here,
        // while German maps to "de".
        QTest::newRow("hungarian") << int(QLocale::Hungarian) << "en";
    }

    void subtitleLanguageFollowsTheSystem()
    {
        QFETCH(int, language);
        QLocale::setDefault(QLocale(static_cast<QLocale::Language>(language)));
        QTEST(Config::instance()->subtitleLanguage(), "code");
        // The language is derived on each read and no row is written for it.
        QVERIFY(!hasRow(ConfigKeys::kSubtitleLanguage));
    }

    void settersStore_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<Setter>("set");
        // Each row pairs a key, the exact text the setter must leave in the database, and the
        // setter call itself.
        auto row = [](const char *name, const char *key, const char *stored, std::function<void(Config *)> set) {
            QTest::newRow(name) << QString(key) << QString(stored) << set;
        };
        row("subtitles on", "settings_is_hide_download_subtitles", "0", [](Config *c) { c->setDownloadSubtitles(true); });
        row("subtitles off", "settings_is_hide_download_subtitles", "1",
            [](Config *c) { c->setDownloadSubtitles(false); });
        row("no skip", "skip_downloaded_new", "noSkip", [](Config *c) { c->setSkipDownloadedNew(false); });
        // Turning skipping on stores an empty string rather than deleting the row; likewise the
        // disk-full flag turned off below.
        row("skip", "skip_downloaded_new", "", [](Config *c) { c->setSkipDownloadedNew(true); });
        row("no duplicates filter", "filter_duplicate_file", "no", [](Config *c) { c->setFilterDuplicateFile(false); });
        row("disk full yes", "disk_full_nevershow", "yes", [](Config *c) { c->setDiskFullNeverShow(true); });
        row("disk full no", "disk_full_nevershow", "", [](Config *c) { c->setDiskFullNeverShow(false); });
        row("adult off", "show_adult", "0", [](Config *c) { c->setShowAdult(false); });
        row("sites tip", "show_sites_download_tip", "1", [](Config *c) { c->setShowSitesDownloadTip(true); });
        row("tasks 9", "settings_max_download_tasks", "9", [](Config *c) { c->setMaxDownloadTasks(9); });
        row("large tip", "large_download_tip_time", "4102444800",
            [](Config *c) { c->setLargeDownloadTipTime(4102444800LL); });
        row("search subtitles", "search_is_download_subtitles", "1",
            [](Config *c) { c->setSearchDownloadSubtitles(true); });
        // Single and double quotes must reach the database verbatim, so values cannot be spliced
        // unescaped into SQL text.
        row("quotes kept", "ad_data", "{\"title\":\"it's 'quoted'\"}",
            [](Config *c) { c->setAdData("{\"title\":\"it's 'quoted'\"}"); });
        row("country", "country", "DE", [](Config *c) { c->setCountry("DE"); });
        row("lyrics tag off", "save_lyrics_tag", "no", [](Config *c) { c->setSaveLyricsTag(false); });
        row("autostart", "auto_sys_startup", "yes", [](Config *c) { c->setAutoSysStartup(true); });
        // Marking first setup as done stores the word "no".
        row("first setup done", "first_setup", "no", [](Config *c) { c->setFirstSetupDone(); });
    }

    void settersStore()
    {
        QFETCH(QString, key);
        QFETCH(QString, stored);
        QFETCH(Setter, set);
        set(Config::instance());
        // The row check comes first because several expected values are empty, and an empty
        // comparison alone would also pass when no row exists.
        QVERIFY(hasRow(key));
        QCOMPARE(db()->getConfigValue(key), stored);
    }

    // Most getters return their default without persisting it: after reading these four, none of
    // their keys has a row.
    void readsDoNotStoreDefaults()
    {
        Config *config = Config::instance();
        config->downloadQuality();
        config->isShowAdult();
        config->subtitleFormat();
        config->audioTrackLanguage();
        QVERIFY(!hasRow(ConfigKeys::kDownloadQuality));
        QVERIFY(!hasRow(ConfigKeys::kShowAdult));
        QVERIFY(!hasRow(ConfigKeys::kSubtitleFormat));
        QVERIFY(!hasRow(ConfigKeys::kAudioTrackLanguage));

        // maxTagMatch differs: its first read writes the default "10" into the table.
        QCOMPARE(config->maxTagMatch(), 10);
        QCOMPARE(db()->getConfigValue(ConfigKeys::kMaxTagMatch), QStringLiteral("10"));

        // The new-file path default is a subfolder of the user's download location, and like
        // maxTagMatch it is stored on first read.
        const QString expected = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation) + "/Fenwold";
        QCOMPARE(config->newFilePath(), expected);
        QCOMPARE(db()->getConfigValue(ConfigKeys::kNewFilePath), expected);
        // An explicit set replaces the stored default.
        config->setNewFilePath("/elsewhere");
        QCOMPARE(config->newFilePath(), QStringLiteral("/elsewhere"));
    }

    void changeSignals()
    {
        Config *config = Config::instance();
        QStringList order;
        // Each recorder appends its signal name to the local list; the connections are cut before
        // the list goes out of scope, so no later emission writes to freed stack memory.
        auto record = [&order](const char *name) { return [&order, name] { order << name; }; };
        QList<QMetaObject::Connection> links{
            connect(config, &Config::toDownloadDefaultQuality, this, record("toDownloadDefaultQuality")),
            connect(config, &Config::sSettingDownloadQualityChanged, this, record("qualityChanged")),
            connect(config, &Config::sSettingDownloadFormatChanged, this, record("formatChanged")),
            connect(config, &Config::sSkipDownloadChange, this, record("skipChanged")),
            connect(config, &Config::sHideHomeAdultChange, this, record("adultChanged")),
            connect(config, &Config::toDownloadSubtitles, this, record("toDownloadSubtitles")),
        };
        config->setDownloadQuality(720);
        config->setDownloadFormat("mp4");
        config->setSkipDownloadedNew(true);
        config->setSkipDownloadedNew(true); // the same value still signals
        config->setShowAdult(true);
        config->setSubtitleLanguage("de");
        config->setVideoQuality(5); // no signal
        for (const auto &link : links)
            disconnect(link);
        // setVideoQuality is not expected to add any entry, and the repeated skip setter must add
        // a second "skipChanged".
        QCOMPARE(order, QStringList({"toDownloadDefaultQuality", "qualityChanged", "formatChanged", "skipChanged",
                                     "skipChanged", "adultChanged", "toDownloadSubtitles"}));

        // A spy checks the signal's argument: the quality passed to the setter arrives as the
        // first argument.
        QSignalSpy quality(config, &Config::toDownloadDefaultQuality);
        config->setDownloadQuality(1080);
        QCOMPARE(quality.takeFirst().at(0).toInt(), 1080);
        QSignalSpy subtitles(config, &Config::toDownloadSubtitles);
        config->setSubtitleLanguage("fr");
        QCOMPARE(subtitles.takeFirst().at(0).toString(), QStringLiteral("fr"));
    }

    // The setter stores and signals the number as passed, but the getter applies the 1-to-6 range
    // from storedTextsReadAs, so 9 reads back as 1.
    void maxTasksSignalCarriesTheNumberAsPassed()
    {
        Config *config = Config::instance();
        QSignalSpy spy(config, &Config::sSettingMaxDownloadTasksChange);
        config->setMaxDownloadTasks(9);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toInt(), 9);
        QCOMPARE(config->maxDownloadTasks(), 1);
    }

    // sAccountInfoChange fires once per pair setter, three times here, and by the first emission
    // both the Instagram account and password are already stored, so the slot never sees a
    // half-written pair.
    void accountPairsSignalOnceAfterBothKeys()
    {
        Config *config = Config::instance();
        QStringList seen;
        auto link = connect(config, &Config::sAccountInfoChange, this,
                            [&] { seen << config->accountsInstagram().join('|'); });
        config->setAccountsInstagram("insta", "pw1");
        config->setAccountsYoutube("tube", "pw2");
        config->setAccountsFacebook("face", "pw3");
        disconnect(link);
        QCOMPARE(seen, QStringList({"insta|pw1", "insta|pw1", "insta|pw1"}));
        QCOMPARE(config->accountsYoutube(), QStringList({"tube", "pw2"}));
        QCOMPARE(config->accountsFacebook(), QStringList({"face", "pw3"}));
    }

    // readConfigKey answers through configValueChanged rather than a return value; a key with no
    // row arrives with an empty value.
    void genericSlots()
    {
        Config *config = Config::instance();
        QSignalSpy spy(config, &Config::configValueChanged);
        config->readConfigKey("never_stored");
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0), QVariantList({"never_stored", ""}));

        // setConfigKeyValue and getConfigValue round-trip arbitrary keys, including ones with
        // slashes.
        config->setConfigKeyValue("cache/clear_web_cache_flag", "0");
        QCOMPARE(config->getConfigValue("cache/clear_web_cache_flag"), QStringLiteral("0"));
        config->setConfigKeyValue("other_part's key", "v'1");
        // Calling readConfigKey through the meta-object proves it is invokable by name, and a key
        // and value containing apostrophes survive storage unchanged.
        QVERIFY(QMetaObject::invokeMethod(config, "readConfigKey", Q_ARG(QString, "other_part's key")));
        QCOMPARE(spy.at(1), QVariantList({"other_part's key", "v'1"}));
        // Non-ASCII keys and values round-trip unchanged.
        config->setConfigKeyValue("ключ", "значение");
        QCOMPARE(config->getConfigValue("ключ"), QStringLiteral("значение"));
    }

    // shouldShowDownloadTip answers true on its first three calls and false afterwards, and the
    // database counter stops at 3 rather than growing with each call.
    void downloadTipShownThreeTimes()
    {
        Config *config = Config::instance();
        QList<bool> shown;
        for (int i = 0; i < 5; ++i)
            shown << config->shouldShowDownloadTip();
        QCOMPARE(shown, QList<bool>({true, true, true, false, false}));
        QCOMPARE(db()->getDownloadTipShowNum(), 3);
    }

    // Setting the notice stores the flag "1" and the given version; whether it is due then depends
    // on that version versus the running one, which is 3100 here.
    void upgradeNoticeRoundTrip()
    {
        Config *config = Config::instance();
        config->setVersionUpgradeSuccessDialog(true, 3100);
        QCOMPARE(db()->getConfigValue(ConfigKeys::kVersionUpgradeSuccessDialog), QStringLiteral("1"));
        QCOMPARE(db()->getConfigValue(ConfigKeys::kVersionBeforeUpgrade), QStringLiteral("3100"));
        QVERIFY(!config->isVersionUpgradeSuccessDialog()); // still running 3100
        config->setVersionUpgradeSuccessDialog(true, 3099);
        QVERIFY(config->isVersionUpgradeSuccessDialog());
    }

    void firstInstall()
    {
        Config *config = Config::instance();
        // The analytics queue is shared across cases, so its size is remembered and only events
        // added after it are compared.
        int queued = testsupport::queuedAnalyticsEvents().size();
        const qint64 before = std::time(nullptr);
        // With no install time stored, the check queues a new-user and a total-user event and
        // records the current time, which must lie between the two clock readings taken around the
        // call.
        config->checkFirstInstall();
        const qint64 after = std::time(nullptr);
        QCOMPARE(testsupport::queuedAnalyticsEvents().mid(queued), QStringList({"new_user_win", "total_user_win"}));
        const int first = config->firstTimeInstall();
        QVERIFY(first >= before && first <= after);

        queued = testsupport::queuedAnalyticsEvents().size();
        // Once an install time exists, the check queues only the total-user event and leaves the
        // stored time unchanged.
        storeRaw(ConfigKeys::kFirstTimeInstall, "1700000000");
        config->checkFirstInstall();
        QCOMPARE(testsupport::queuedAnalyticsEvents().mid(queued), QStringList({"total_user_win"}));
        QCOMPARE(config->firstTimeInstall(), 1700000000);
    }

    void secretsAreSealedAndNeverLogged()
    {
        Config *config = Config::instance();
        // The capture records log output from here on, so everything the setters below log is
        // checked at the end.
        LogCapture log;
        config->setAccountToken("tok-123456");
        config->setMemberRememberLoginPwd("hunter2-pw");
        config->setAccountsYoutube("me@tube.example", "yt-secret-pw");
        // The generic slot seals password keys too: account_pwd written through setConfigKeyValue
        // ends up sealed like the typed setters' values.
        config->setConfigKeyValue("account_pwd", "slot-pw-77");
        config->setConfigKeyValue("site_cookie_header", "SID=cookie-99");
        config->setConfigKeyValue("country", "DE");
        config->setConfigKeyValue("security/remote_config_key", "custom-remote-key");

        struct
        {
            const char *key;
            const char *plain;
        } sealed[] = {{"account_token", "tok-123456"},
                      {"member_remember_login_pwd", "hunter2-pw"},
                      {"accounts_youtube_password", "yt-secret-pw"},
                      {"account_pwd", "slot-pw-77"}};
        // For each password key the raw row must carry the sealed form and never the plain text,
        // while reading through the store gives the plain text back.
        for (const auto &s : sealed) {
            const QString raw = db()->getConfigValue(s.key);
            QVERIFY2(SecretStore::isSealed(raw), s.key);
            QVERIFY(!raw.contains(s.plain));
            QCOMPARE(config->getConfigValue(s.key), QString(s.plain));
        }
        // The typed getters unseal as well, and the remote config key set through the generic slot
        // reads back unchanged.
        QCOMPARE(config->accountToken(), QStringLiteral("tok-123456"));
        QCOMPARE(config->accountsYoutube(), QStringList({"me@tube.example", "yt-secret-pw"}));
        QCOMPARE(config->remoteConfigKey(), QStringLiteral("custom-remote-key"));
        // Not passwords: stay readable below the store.
        QCOMPARE(db()->getConfigValue("accounts_youtube_account"), QStringLiteral("me@tube.example"));
        QCOMPARE(db()->getConfigValue("security/remote_config_key"), QStringLiteral("custom-remote-key"));

        // The cookie header and remote config key are not sealed, but none of these values may
        // appear in the log, while the non-secret country key and value are logged in quotes.
        const QString logged = log.text();
        for (const char *secret : {"tok-123456", "hunter2-pw", "yt-secret-pw", "slot-pw-77", "cookie-99",
                                   "custom-remote-key"})
            QVERIFY2(!logged.contains(secret), secret);
        QVERIFY(logged.contains("\"country\""));
        QVERIFY(logged.contains("\"DE\""));

        // The key file used for sealing must exist and be readable and writable only by its owner,
        // mode 0600.
        struct stat info;
        QCOMPARE(::stat(QFile::encodeName(SecretStore::defaultKeyFile()).constData(), &info), 0);
        QCOMPARE(info.st_mode & 0777, mode_t(0600));
    }

    // Stored URLs are encrypted with the key held in the store: the compiled-in default at first,
    // the configured key after a set, and the default again once the key is set empty.
    void storedAddressesUseTheConfiguredKey()
    {
        const QString url = QStringLiteral("https://media.example/a?b=1");
        Config *config = Config::instance();
        QCOMPARE(encryptStoredUrl(url), aesEncryptText(url, QByteArray(kStoredUrlAesKey)));
        config->setStoredUrlAesKey(QStringLiteral("another-key-1234"));
        const QString stored = encryptStoredUrl(url);
        QCOMPARE(stored, aesEncryptText(url, QByteArray("another-key-1234")));
        // decodeStoredUrl must reverse encryption under the configured key, returning the original
        // URL.
        QCOMPARE(decodeStoredUrl(stored), url);
        config->setStoredUrlAesKey(QString());
        QCOMPARE(encryptStoredUrl(url), aesEncryptText(url, QByteArray(kStoredUrlAesKey)));
    }

    // A value written on the main thread must be visible to a read from another thread.
    void workerThreadSeesWrites()
    {
        Config *config = Config::instance();
        config->setMaxDownloadTasks(4);
        int seen = 0;
        QThread *worker = QThread::create([&] { seen = config->maxDownloadTasks(); });
        worker->start();
        // wait() returns false if the thread has not finished within 30000 ms, which fails the
        // case instead of hanging; finishing also guarantees the captured result is written before
        // it is compared.
        QVERIFY(worker->wait(30000));
        delete worker;
        QCOMPARE(seen, 4);
    }

    // The device code is computed from the machine once, then kept.
    void deviceCode_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("computed");
        QTest::newRow("none") << "" << true;
        QTest::newRow("blanks only") << "   " << true;
        // A stored code is kept exactly as stored, surrounding blanks included; only an empty or
        // blank-only value makes ensureDeviceCode compute a new one from diskSerialNumber().
        QTest::newRow("kept with its blanks") << " abc " << false;
    }

    void deviceCode()
    {
        QFETCH(QString, stored);
        QFETCH(bool, computed);
        Config::instance()->setDeviceCode(stored);
        const QString code = ensureDeviceCode();
        QCOMPARE(code, computed ? diskSerialNumber() : stored);
        // Whatever ensureDeviceCode returns must also be what the store now holds.
        QCOMPARE(Config::instance()->deviceCode(), code);
    }

    void exitAppOrder()
    {
        Config *config = Config::instance();
        QStringList order;
        QList<QMetaObject::Connection> links{
            connect(config, &Config::toReleaseAds, this, [&] { order << "ads"; }),
            connect(config, &Config::toCloseAllPages, this, [&] { order << "pages"; }),
        };
        // showAdWidget is expected to emit sShowAdWidget exactly once.
        QSignalSpy shown(config, &Config::sShowAdWidget);
        config->showAdWidget();
        QCOMPARE(shown.count(), 1);
        // Inside a running loop, which quit() must end. Qt refuses nested
        // loops after a quit, so this case runs last.
        QTimer::singleShot(0, config, &Config::exitApp);
        QEventLoop loop;
        QElapsedTimer elapsed;
        elapsed.start();
        // This fallback timer quits the loop after 60000 ms if exitApp never does; the elapsed
        // check below tells the two outcomes apart.
        QTimer::singleShot(60000, &loop, &QEventLoop::quit);
        loop.exec();
        QVERIFY(elapsed.elapsed() < 60000);
        for (const auto &link : links)
            disconnect(link);
        // exitApp must release ads before it closes all pages.
        QCOMPARE(order, QStringList({"ads", "pages"}));
    }
};

ZINTRA_TEST_MAIN(ConfigTest)
#include "tst_config.moc"
