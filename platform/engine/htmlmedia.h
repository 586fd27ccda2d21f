#pragma once

#include "parsedmedia.h"

#include <QByteArray>

namespace spindral {

// Media of a simple page: <video>, <audio> with their <source> and <track>
// children, <img>, and the og: tags. Links are resolved against the page
// (or its <base>). Qualities stay unknown here; the caller may probe.
ParsedMedia scanHtmlPage(const QByteArray &html, const QString &pageUrl);

} // namespace spindral
