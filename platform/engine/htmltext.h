#pragma once

#include <QString>

namespace spindral {

// Resolves the character references pages and subtitle files use: numeric
// ones and the common named ones.
QString decodeHtmlEntities(QString text);

} // namespace spindral
