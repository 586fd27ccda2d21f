#pragma once

#include <QString>

namespace spindral {

// Resolves the character references pages and subtitle files use: numeric
// ones and the common named ones, in one pass over the text.
QString decodeHtmlEntities(const QString &text);

} // namespace spindral
