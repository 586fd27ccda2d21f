#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

// One entry of a batch download request, as the batch page and the parse
// panel hand them to the download manager ({"url": [entries]}).
struct BatchRequestEntry
{
    QString title;
    QString url;
    // "music", "video" or "image"; empty sets no type.
    QString typeWord;
    QString ext;
    // An empty extension is still sent unless this is false.
    bool extPresent = true;
    QString quality;
    bool needChangeLocation = false;
    QString location;
    QString duration;
    QString thumbnail;
};

QJsonObject batchRequestEntry(const BatchRequestEntry &entry);
inline constexpr char kBatchMusic[] = "music";
inline constexpr char kBatchVideo[] = "video";
inline constexpr char kBatchImage[] = "image";
// What a media kind is downloaded as: 1 music ("mp3"), 2 and 3 video
// ("mp4"; 3 with a separate audio stream), 4 a picture ("jpg"); empty text
// for any other kind.
QString batchTypeWord(int kind);
QString batchExtension(int kind);
// The request handed to the download manager: {"url": entries}.
QJsonObject batchRequest(const QJsonArray &entries);
