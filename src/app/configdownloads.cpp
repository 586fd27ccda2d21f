// Settings of downloads, subtitles, the paste-URL dialog, lyrics, the window
// and adult content.
#include "app/appinfo.h"
#include "app/config.h"
#include "app/configkeys.h"
#include "app/languagetables.h"
#include "data/database.h"

#include <QStandardPaths>

namespace {
// downloadFormat's fallback when nothing is stored: mp4 if AppInfo::useMP4 is set, otherwise mp3.
constexpr char kMp3[] = "mp3";
constexpr char kMp4[] = "mp4";
// Per-format fallbacks that downloadQuality uses when the stored quality is 0 or unset.
constexpr int kDefaultMp3Quality = 320;
constexpr int kDefaultMp4Quality = 8640;
// The range maxDownloadTasks accepts. A value outside it reads as 1, not the nearest bound.
constexpr int kMinDownloadTasks = 1;
constexpr int kMaxDownloadTasks = 6;
// Off-words for storeEmptyFlag. On read any non-empty text counts as off, so only emptiness
// matters.
constexpr char kNoSkipWord[] = "noSkip";
constexpr char kNoWord[] = "no";
constexpr char kVtt[] = "vtt";
constexpr char kSrt[] = "srt";
constexpr char kLrc[] = "lrc";
constexpr char kTxt[] = "txt";
constexpr int kDefaultMaxTagMatch = 10;
} // namespace

QString Config::downloadFormat()
{
    // The fallback is not written, so it keeps following AppInfo::useMP4 until a format is set.
    return fetchOr(ConfigKeys::kDownloadFormat, QLatin1String(AppInfo::instance()->useMP4() ? kMp4 : kMp3));
}

void Config::setDownloadFormat(const QString &format)
{
    store(ConfigKeys::kDownloadFormat, format);
    emit sSettingDownloadFormatChanged();
}

int Config::downloadQuality()
{
    // A stored 0 or unset value falls through to the format's default. For example, nothing stored
    // with format "mp3" gives 320, and a format such as "m4a" gives 0.
    const int quality = fetchNumber(ConfigKeys::kDownloadQuality);
    if (quality != 0)
        return quality;
    const QString format = downloadFormat();
    if (format == QLatin1String(kMp3))
        return kDefaultMp3Quality;
    if (format == QLatin1String(kMp4))
        return kDefaultMp4Quality;
    return 0;
}

void Config::setDownloadQuality(int quality)
{
    storeNumber(ConfigKeys::kDownloadQuality, quality);
    // Both signals are emitted after the write, so listeners that read back see the new value. The
    // direct-connected page bridge is told first.
    emit toDownloadDefaultQuality(quality);
    emit sSettingDownloadQualityChanged();
}

int Config::maxDownloadTasks()
{
    const int count = fetchNumber(ConfigKeys::kMaxDownloadTasks);
    // Unset reads 0 and becomes 1; a stored 4 reads 4; a stored 9 reads 1. The setter does not
    // clamp, so the 9 stays in the table.
    return (count < kMinDownloadTasks || count > kMaxDownloadTasks) ? kMinDownloadTasks : count;
}

void Config::setMaxDownloadTasks(int count)
{
    storeNumber(ConfigKeys::kMaxDownloadTasks, count);
    emit sSettingMaxDownloadTasksChange(count);
}

bool Config::isSkipDownloadedNew() { return fetchEmptyFlag(ConfigKeys::kSkipDownloadedNew); }
void Config::setSkipDownloadedNew(bool skip)
{
    // skip true stores empty and false stores "noSkip", so a key never written reads as skipping.
    storeEmptyFlag(ConfigKeys::kSkipDownloadedNew, skip, kNoSkipWord);
    emit sSkipDownloadChange();
}

bool Config::isFilterDuplicateFile() { return fetchEmptyFlag(ConfigKeys::kFilterDuplicateFile); }
void Config::setFilterDuplicateFile(bool filter) { storeEmptyFlag(ConfigKeys::kFilterDuplicateFile, filter, kNoWord); }
bool Config::isResumeDownload() { return fetchFlag(ConfigKeys::kResumeDownload); }
void Config::setResumeDownload(bool resume) { storeFlag(ConfigKeys::kResumeDownload, resume); }
int Config::videoQuality() { return fetchNumber(ConfigKeys::kVideoQuality); }
void Config::setVideoQuality(int quality) { storeNumber(ConfigKeys::kVideoQuality, quality); }

QString Config::newFilePath()
{
    // Goes through the public slots, so both the read and a first-time write appear in the debug
    // log.
    const QString key = QLatin1String(ConfigKeys::kNewFilePath);
    QString path = getConfigValue(key);
    // Empty means unset. The default is the system downloads folder plus kDefaultNewFileFolder,
    // and it is written back so later reads on any thread return the same path. The folder itself
    // is not created here.
    if (path.isEmpty()) {
        path = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation) + QLatin1Char('/')
            + QLatin1String(kDefaultNewFileFolder);
        setConfigKeyValue(key, path);
    }
    return path;
}

void Config::setNewFilePath(const QString &path) { setConfigKeyValue(QLatin1String(ConfigKeys::kNewFilePath), path); }
QString Config::location() { return fetch(ConfigKeys::kLocation); }
void Config::setLocation(const QString &location) { store(ConfigKeys::kLocation, location); }

// Read with toLongLong rather than fetchNumber, because toInt would give 0 for values beyond int
// range; unset still reads 0.
qint64 Config::largeDownloadTipTime() { return fetch(ConfigKeys::kLargeDownloadTipTime).toLongLong(); }
void Config::setLargeDownloadTipTime(qint64 seconds) { storeNumber(ConfigKeys::kLargeDownloadTipTime, seconds); }

int Config::stopDownloadM3u8DontRemindMeAgain() { return fetchNumber(ConfigKeys::kStopDownloadM3u8DontRemindMeAgain); }
void Config::setStopDownloadM3u8DontRemindMeAgain(int value)
{
    storeNumber(ConfigKeys::kStopDownloadM3u8DontRemindMeAgain, value);
}

bool Config::isDiskFullNeverShow() { return fetchYesFlag(ConfigKeys::kDiskFullNeverShow); }
void Config::setDiskFullNeverShow(bool neverShow) { storeYesFlag(ConfigKeys::kDiskFullNeverShow, neverShow); }

// Stored inverted: the key names the hiding.
bool Config::isDownloadSubtitles() { return fetchNumber(ConfigKeys::kHideDownloadSubtitles) == 0; }
// storeFlag writes "1" to hide. The getter's fetchNumber makes unset or "0" mean that subtitles
// are downloaded.
void Config::setDownloadSubtitles(bool download) { storeFlag(ConfigKeys::kHideDownloadSubtitles, !download); }

// The system default is computed on each read and never stored.
QString Config::subtitleLanguage() { return fetchOr(ConfigKeys::kSubtitleLanguage, systemDefaultSubtitleLanguage()); }
void Config::setSubtitleLanguage(const QString &code)
{
    store(ConfigKeys::kSubtitleLanguage, code);
    // Emitted after the write so the direct-connected page bridge acts on the stored language.
    emit toDownloadSubtitles(code);
}

QString Config::subtitleFormat()
{
    const QString format = fetch(ConfigKeys::kSubtitleFormat);
    // Anything other than exactly "srt", unset included, reads "vtt"; the stored text is left
    // untouched.
    return format == QLatin1String(kSrt) ? format : QString::fromLatin1(kVtt);
}
void Config::setSubtitleFormat(const QString &format) { store(ConfigKeys::kSubtitleFormat, format); }

// Unset reads as kOriginalAudio, without writing it.
QString Config::audioTrackLanguage() { return fetchOr(ConfigKeys::kAudioTrackLanguage, QLatin1String(kOriginalAudio)); }
void Config::setAudioTrackLanguage(const QString &code) { store(ConfigKeys::kAudioTrackLanguage, code); }
// Unlike audioTrackLanguage, this passes the raw stored text without the kOriginalAudio fallback,
// so an unset key passes empty text to the name lookup.
QString Config::audioTrackLanguageName() { return ::audioTrackLanguageName(fetch(ConfigKeys::kAudioTrackLanguage)); }

// Only a stored number 1 reads true, so unset means off, the opposite of isDownloadSubtitles.
bool Config::isSearchDownloadSubtitles() { return fetchNumber(ConfigKeys::kSearchDownloadSubtitles) == 1; }
void Config::setSearchDownloadSubtitles(bool download) { storeFlag(ConfigKeys::kSearchDownloadSubtitles, download); }
QString Config::searchSubtitleLanguage() { return fetch(ConfigKeys::kSearchSubtitleLanguage); }
void Config::setSearchSubtitleLanguage(const QString &code) { store(ConfigKeys::kSearchSubtitleLanguage, code); }
QString Config::searchAudioTrackLanguage() { return fetch(ConfigKeys::kSearchAudioTrackLanguage); }
void Config::setSearchAudioTrackLanguage(const QString &code) { store(ConfigKeys::kSearchAudioTrackLanguage, code); }

QString Config::pasteUrlFormat()
{
    const char *format = AppInfo::instance()->useMP4() ? kMp4 : kMp3;
    // The fallback is upper-case, e.g. "MP4", unlike downloadFormat's lower-case one.
    return fetchOr(ConfigKeys::kPasteUrlFormat, QString::fromLatin1(format).toUpper());
}
void Config::setPasteUrlFormat(const QString &format) { store(ConfigKeys::kPasteUrlFormat, format); }
QString Config::pasteUrlQuality() { return fetch(ConfigKeys::kPasteUrlQuality); }
void Config::setPasteUrlQuality(const QString &quality) { store(ConfigKeys::kPasteUrlQuality, quality); }
QString Config::pasteUrlLang() { return fetch(ConfigKeys::kPasteUrlLang); }
void Config::setPasteUrlLang(const QString &code) { store(ConfigKeys::kPasteUrlLang, code); }
// "yes" reads true; off is stored as empty text.
bool Config::isPasteUrlNoSubtitles() { return fetchYesFlag(ConfigKeys::kPasteUrlNoSubtitles); }
void Config::setPasteUrlNoSubtitles(bool noSubtitles) { storeYesFlag(ConfigKeys::kPasteUrlNoSubtitles, noSubtitles); }
bool Config::isPasteUrlNoAutoClipboard() { return fetchYesFlag(ConfigKeys::kPasteUrlNoAutoClipboard); }
void Config::setPasteUrlNoAutoClipboard(bool noAutoClipboard)
{
    storeYesFlag(ConfigKeys::kPasteUrlNoAutoClipboard, noAutoClipboard);
}
QString Config::pasteAudioTrackLanguage()
{
    return fetchOr(ConfigKeys::kPasteAudioTrackLanguage, QLatin1String(kOriginalAudio));
}
void Config::setPasteAudioTrackLanguage(const QString &code) { store(ConfigKeys::kPasteAudioTrackLanguage, code); }
QString Config::pasteAudioTrackLanguageName()
{
    // Also passes the raw stored text, without pasteAudioTrackLanguage's fallback.
    return ::audioTrackLanguageName(fetch(ConfigKeys::kPasteAudioTrackLanguage));
}

// Empty or unset means save; setting false stores "no".
bool Config::isSaveLyricsLocal() { return fetchEmptyFlag(ConfigKeys::kSaveLyricsLocal); }
void Config::setSaveLyricsLocal(bool save) { storeEmptyFlag(ConfigKeys::kSaveLyricsLocal, save, kNoWord); }
bool Config::isSaveLyricsTag() { return fetchEmptyFlag(ConfigKeys::kSaveLyricsTag); }
void Config::setSaveLyricsTag(bool save) { storeEmptyFlag(ConfigKeys::kSaveLyricsTag, save, kNoWord); }

QString Config::lyricsFormat()
{
    const QString format = fetch(ConfigKeys::kLyricsFormat);
    // Only exactly "txt" or "srt" is kept; any other value, unset included, reads "lrc".
    if (format == QLatin1String(kTxt) || format == QLatin1String(kSrt))
        return format;
    return QString::fromLatin1(kLrc);
}
void Config::setLyricsFormat(const QString &format) { store(ConfigKeys::kLyricsFormat, format); }

int Config::maxTagMatch()
{
    const QString stored = fetch(ConfigKeys::kMaxTagMatch);
    // An unset value is written as 10 on its first read, so later reads find a stored row.
    if (stored.isEmpty()) {
        storeNumber(ConfigKeys::kMaxTagMatch, kDefaultMaxTagMatch);
        return kDefaultMaxTagMatch;
    }
    // A negative or non-numeric stored value reads 0.
    return qMax(0, stored.toInt());
}
void Config::setMaxTagMatch(int count) { storeNumber(ConfigKeys::kMaxTagMatch, count); }
bool Config::isNoInitDownloadLRC() { return fetchFlag(ConfigKeys::kNoInitDownloadLRC); }
void Config::setNoInitDownloadLRC(bool noInit) { storeFlag(ConfigKeys::kNoInitDownloadLRC, noInit); }

bool Config::isShowNotificationWhenDownloaded()
{
    // On by default: only a stored "0" turns notifications off.
    return fetchFlagOnWhenUnset(ConfigKeys::kShowNotificationWhenDownloaded);
}
void Config::setShowNotificationWhenDownloaded(bool show)
{
    storeFlag(ConfigKeys::kShowNotificationWhenDownloaded, show);
}
bool Config::isUseSystemTrayWhenClose() { return fetchFlag(ConfigKeys::kUseSystemTrayWhenClose); }
void Config::setUseSystemTrayWhenClose(bool use) { storeFlag(ConfigKeys::kUseSystemTrayWhenClose, use); }
bool Config::isHideCloseTipDialog() { return fetchFlag(ConfigKeys::kHideCloseTipDialog); }
void Config::setHideCloseTipDialog(bool hide) { storeFlag(ConfigKeys::kHideCloseTipDialog, hide); }
bool Config::isAutoSysStartup() { return fetchYesFlag(ConfigKeys::kAutoSysStartup); }
void Config::setAutoSysStartup(bool autoStart) { storeYesFlag(ConfigKeys::kAutoSysStartup, autoStart); }
QString Config::language() { return fetch(ConfigKeys::kLanguage); }
void Config::setLanguage(const QString &language) { store(ConfigKeys::kLanguage, language); }

// An unset key reads as shown, so the first run shows adult content until a choice is stored.
bool Config::isShowAdult() { return fetchFlagUnsetAsOn(ConfigKeys::kShowAdult); }
void Config::setShowAdult(bool show)
{
    storeFlag(ConfigKeys::kShowAdult, show);
    // Emitted after the write so listeners re-read the new value.
    emit sHideHomeAdultChange();
}
// Tests whether the row exists. isShowAdult cannot tell an unset key from a stored "1".
bool Config::hasShowAdult() { return m_database->hasConfigParam(QLatin1String(ConfigKeys::kShowAdult)); }
bool Config::isHideThumbnailsOfAdult() { return fetchFlag(ConfigKeys::kHideThumbnailsOfAdult); }
void Config::setHideThumbnailsOfAdult(bool hide) { storeFlag(ConfigKeys::kHideThumbnailsOfAdult, hide); }
