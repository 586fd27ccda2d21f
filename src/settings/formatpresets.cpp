/*
 * Builds the two format presets as JSON from fixed row tables, and reads a preset's stored format
 * and an entry's quality value back out of them.
 */
#include "settings/formatpresets.h"

namespace FormatPresets {

namespace {
struct QualityRow
{
    const char *name; // empty: the translated best-quality name
    const char *value;
};

const QualityRow kVideoRows[] = {
    {"", "8640"},          {"8K", "4320"},  {"4K", "2160"},  {"2K", "1440"}, {"1080p (HD)", "1080"},
    {"720p (HD)", "720"}, {"480p", "480"}, {"360p", "360"}, {"240p", "240"},
};
const QualityRow kAudioRows[] = {{"320k", "320"}, {"192k", "192"}, {"128k", "128"}};

// The array reference lets the template take each table together with its length N.
template<std::size_t N>
QJsonObject preset(const char *name, const char *type, const QualityRow (&rows)[N], const QString &bestName)
{
    QJsonArray qualities;
    for (const QualityRow &row : rows) {
        // An empty row name is replaced by the translated best-quality name, which only the 8640
        // row uses.
        const QString rowName = *row.name ? QString::fromLatin1(row.name) : bestName;
        qualities.append(QJsonObject{{QLatin1String(kName), rowName}, {QLatin1String(kValue), QLatin1String(row.value)}});
    }
    return QJsonObject{{QLatin1String(kName), QLatin1String(name)},
                       {QLatin1String(kType), QLatin1String(type)},
                       {QLatin1String(kQuality), qualities}};
}
} // namespace

QJsonArray build(const QString &bestQualityName)
{
    return QJsonArray{preset("MP4", kVideoType, kVideoRows, bestQualityName),
                      preset("MP3", kAudioType, kAudioRows, bestQualityName)};
}

QString storedFormat(const QJsonObject &preset)
{
    // Any type other than video, a missing one included, gives mp3.
    return QLatin1String(preset.value(QLatin1String(kType)).toString() == QLatin1String(kVideoType) ? kMp4 : kMp3);
}

int qualityValue(const QJsonObject &entry)
{
    // A value that is missing or not digits gives 0.
    return entry.value(QLatin1String(kValue)).toString().toInt();
}

} // namespace FormatPresets
