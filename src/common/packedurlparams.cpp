#include "common/packedurlparams.h"

namespace {
const QLatin1String kQualityMark("\"quality*");
const QLatin1String kTypeMark("\"type*");
const QLatin1String kSubtitleMark("\"subtitleLan*");
const QLatin1String kParamMark("\"param*");
// urlOfPackedParams cuts at the mark without its "*".
const QLatin1String kQualityCut("\"quality");
} // namespace

QString packUrlParams(QString url, QString quality, QString type, QString subtitleLanguage)
{
    // Plain concatenation: QString::arg would read "%1" inside the URL.
    return url + kQualityMark + quality + kTypeMark + type + kSubtitleMark + subtitleLanguage + kParamMark;
}

QString urlOfPackedParams(QString packed)
{
    const int at = packed.indexOf(kQualityCut);
    return at < 0 ? packed : packed.left(at);
}
