#pragma once

#include "parsedmedia.h"

#include <QJsonObject>
#include <QString>

namespace spindral {

// The formats, subtitles and tags of a yt-dlp -J document: videos grouped
// by height, audio by track and rounded bit rate, the best of each group
// first and the rest kept as stand-bys.
ParsedMedia mediaFromYtDlp(const QJsonObject &info, const QString &pageUrl);

// "data" of a search result from a flat -J document; hasMore tells whether
// another page follows.
QJsonObject searchDataFromYtDlp(const QJsonObject &info, int pageSize, bool *hasMore);

} // namespace spindral
