/*
 * Builds the JSON for a batch download request: one object per chosen entry, wrapped in an object
 * under "url". It also gives the type word and file extension for a numeric kind.
 */
#include "classic/searchrows/batchrequest.h"

#include "classic/searchrows/searchrowrequests.h"

namespace {
const char kCheckedTitle[] = "checkedTitle";
const char kCheckedUrl[] = "checkedUrl";
const char kCheckedType[] = "checkedType";
const char kNeedChangeLocation[] = "needChangeLocation";
const char kCheckedLocation[] = "checkedLocation";
const char kCheckedNeedSubtitles[] = "checkedNeedSubtitles";
const char kCheckedExt[] = "checkedExt";
const char kCheckedQuality[] = "checkedQuality";
const char kCheckedFavicon[] = "checkedFavicon";
const char kCheckedDuration[] = "checkedDuration";
const char kCheckedThumbnail[] = "checkedThumbnail";
} // namespace

QJsonObject batchRequestEntry(const BatchRequestEntry &entry)
{
    // Subtitles are always requested off, and the favicon is derived from the entry's own URL.
    QJsonObject object{{QLatin1String(kCheckedTitle), entry.title},
                       {QLatin1String(kCheckedUrl), entry.url},
                       {QLatin1String(kNeedChangeLocation), entry.needChangeLocation},
                       {QLatin1String(kCheckedLocation), entry.location},
                       {QLatin1String(kCheckedNeedSubtitles), false},
                       {QLatin1String(kCheckedQuality), entry.quality},
                       {QLatin1String(kCheckedFavicon), searchrowrequests::faviconUrl(entry.url)},
                       {QLatin1String(kCheckedDuration), entry.duration},
                       {QLatin1String(kCheckedThumbnail), entry.thumbnail}};
    // Type and extension are optional keys. An empty type word, which batchTypeWord gives for an
    // unknown kind, leaves the key out. The extension follows its own flag, so even an empty one
    // can be sent.
    if (!entry.typeWord.isEmpty())
        object.insert(QLatin1String(kCheckedType), entry.typeWord);
    if (entry.extPresent)
        object.insert(QLatin1String(kCheckedExt), entry.ext);
    return object;
}

QJsonObject batchRequest(const QJsonArray &entries)
{
    return QJsonObject{{QStringLiteral("url"), entries}};
}

QString batchTypeWord(int kind)
{
    // Kinds 1 to 4 map to music, video, video and image, and any other kind gives an empty word.
    switch (kind) {
    case 1:
        return QLatin1String(kBatchMusic);
    case 2:
    case 3:
        return QLatin1String(kBatchVideo);
    case 4:
        return QLatin1String(kBatchImage);
    default:
        return QString();
    }
}

QString batchExtension(int kind)
{
    // Uses the same kinds as batchTypeWord: kind 2 gives mp4 like kind 3, and an unknown kind
    // gives an empty extension.
    switch (kind) {
    case 1:
        return QStringLiteral("mp3");
    case 2:
    case 3:
        return QStringLiteral("mp4");
    case 4:
        return QStringLiteral("jpg");
    default:
        return QString();
    }
}
