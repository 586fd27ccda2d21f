// yt-dlp -J documents (a site controls most of their text) into formats,
// the parse result and download requests of every kind.
#include "engine/resultjson.h"
#include "engine/ytdlpformats.h"

#include <QJsonDocument>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace spindral;
    // Invalid JSON gives a null document, which is not an object, so such input stops here.
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray(reinterpret_cast<const char *>(data), int(size)));
    if (!document.isObject())
        return 0;
    const QJsonObject info = document.object();
    const ParsedMedia media = mediaFromYtDlp(info, QStringLiteral("https://video.example.com/watch/x"));
    parseData(media);
    // Three types times three qualities make nine requests per input. The fixed audio track and
    // subtitle language drive the track-choosing paths, and each result is discarded.
    for (int type : {part::audio, part::video, part::image}) {
        for (int quality : {0, 128, 720}) {
            DownloadChoice choice;
            choice.type = type;
            choice.quality = quality;
            choice.audioTrack = QStringLiteral("de");
            choice.subtitleLanguage = QStringLiteral("en");
            bool ok = false;
            downloadRequest(media, choice, &ok);
        }
    }
    bool hasMore = false;
    // Only crashes matter here; the search data and hasMore are not checked.
    searchDataFromYtDlp(info, 2, &hasMore);
    return 0;
}
