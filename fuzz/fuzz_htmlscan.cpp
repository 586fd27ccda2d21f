// Pages from any server through the engine's own page scan, and their text
// through the character-reference decoder.
#include "engine/htmlmedia.h"
#include "engine/htmltext.h"
#include "engine/resultjson.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray html(reinterpret_cast<const char *>(data), int(size));
    const spindral::ParsedMedia media = spindral::scanHtmlPage(html, QStringLiteral("https://www.example.com/a/page.html"));
    spindral::parseData(media);
    spindral::decodeHtmlEntities(QString::fromUtf8(html));
    return 0;
}
