#pragma once

#include <QString>

// Links to the maker's sibling products that five sibling brands show in the
// library row's menu. Empty text for every other brand.
namespace crosspromotion {
bool brandShowsProductLinks(const QString &appName);
// The lyric-finder product's page for the brand.
QString lyricFinderLink(const QString &appName);
// The tag-editor product's page on the maker's site for the brand.
QString tagEditorLink(const QString &appName);
} // namespace crosspromotion
