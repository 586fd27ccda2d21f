#pragma once

#include "parsedmedia.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>

namespace spindral {

// Keys and codes of the engine result JSON, each written once.
namespace key {
inline const QString code = QStringLiteral("code");
inline const QString error = QStringLiteral("error");
inline const QString redirectUrl = QStringLiteral("redirect_url");
inline const QString sourceUrl = QStringLiteral("source_url");
inline const QString data = QStringLiteral("data");
inline const QString videos = QStringLiteral("videos");
inline const QString audios = QStringLiteral("audios");
inline const QString images = QStringLiteral("images");
inline const QString subtitles = QStringLiteral("subtitles");
inline const QString info = QStringLiteral("info");
inline const QString meta = QStringLiteral("meta");
inline const QString url = QStringLiteral("url");
inline const QString ext = QStringLiteral("ext");
inline const QString fileSize = QStringLiteral("fileSize");
inline const QString formatNote = QStringLiteral("formatNote");
inline const QString trackNote = QStringLiteral("format_note");
inline const QString hd = QStringLiteral("hd");
inline const QString audioExist = QStringLiteral("audio_exist");
inline const QString originAudioUrl = QStringLiteral("orgin_audio_url");
inline const QString standbyItems = QStringLiteral("standby_items");
inline const QString abbr = QStringLiteral("abbr");
inline const QString showname = QStringLiteral("showname");
inline const QString title = QStringLiteral("title");
inline const QString thumbnail = QStringLiteral("thumbnail");
inline const QString duration = QStringLiteral("duration");
inline const QString viewCountInfo = QStringLiteral("view_count");
inline const QString publishedAt = QStringLiteral("publishedAt");
// Search results.
inline const QString items = QStringLiteral("items");
inline const QString isAudioExists = QStringLiteral("is_audio_exists");
inline const QString isVideoExists = QStringLiteral("is_video_exists");
inline const QString isNextPage = QStringLiteral("is_next_page");
inline const QString nextPageToken = QStringLiteral("nextPageToken");
inline const QString nextPage = QStringLiteral("next_page");
inline const QString type = QStringLiteral("type");
inline const QString header = QStringLiteral("header");
inline const QString id = QStringLiteral("id");
inline const QString description = QStringLiteral("description");
inline const QString creator = QStringLiteral("creator");
inline const QString viewCount = QStringLiteral("viewCount");
inline const QString player = QStringLiteral("player");
inline const QString format = QStringLiteral("format");
inline const QString bit = QStringLiteral("bit");
inline const QString row = QStringLiteral("row");
inline const QString isShort = QStringLiteral("isShort");
inline const QString isParsed = QStringLiteral("isParsed");
// Download request of a page request (read by the download manager).
inline const QString param = QStringLiteral("param");
inline const QString downloadInfo = QStringLiteral("downloadInfo");
inline const QString saveLocation = QStringLiteral("saveLocation");
inline const QString name = QStringLiteral("name");
inline const QString totalSize = QStringLiteral("totalSize");
inline const QString downloadUrl = QStringLiteral("downloadUrl");
inline const QString video = QStringLiteral("video");
inline const QString audio = QStringLiteral("audio");
inline const QString image = QStringLiteral("image");
inline const QString link = QStringLiteral("link");
inline const QString quality = QStringLiteral("quality");
} // namespace key

namespace code {
inline const QString success = QStringLiteral("0000");
inline const QString loginNeeded = QStringLiteral("10003");
// Engine codes the program names: 3007 download error, 3008 parse error.
constexpr int downloadError = 3007;
constexpr int parseError = 3008;
} // namespace code

QByteArray envelope(const QString &error, const QJsonObject &data = QJsonObject());
QJsonObject loginCode(const QString &redirectUrl, const QString &sourceUrl);
QByteArray toJsonText(const QJsonObject &object);

// "data" of a parse result.
QJsonObject parseData(const ParsedMedia &media);

QString durationText(double seconds);
QString sizeText(qint64 bytes);

// Kinds of media in a download request: the "bit" flags the download
// manager reads, and the kind a page request asks for.
namespace part {
constexpr int audio = 1;
constexpr int video = 2;
constexpr int image = 4;
} // namespace part

// What the download manager asked for in a page request.
struct DownloadChoice
{
    int type = part::video; // one of the part flags
    int quality = 0;       // height or kbps; 0 picks the best
    QString subtitleLanguage;
    QString audioTrack;
    QString param;         // fileId
    QString saveLocation;
};

// Reads URL"quality*Q"type*T"subtitleLan*L"param*ID[#audiotrack:X].
DownloadChoice parsePackedRequest(const QString &text, QString *url);
// The fileId and audio track of a task text "ID[#audiotrack:X]".
void splitTaskText(const QString &text, QString *param, QString *audioTrack);
int qualityFromText(const QString &text, int type);

// The request the download manager turns into a download; ok false when the
// page has nothing of the asked kind.
QJsonObject downloadRequest(const ParsedMedia &media, const DownloadChoice &choice, bool *ok);
QJsonObject loginDownloadRequest(const QString &param, const QString &redirectUrl, const QString &sourceUrl);

} // namespace spindral
