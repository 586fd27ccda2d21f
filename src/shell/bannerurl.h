#pragma once

#include <QString>

// The page an "Exit" banner opens: empty unless the click address is an
// absolute http(s) address; the account's identity is added only for the
// brand's own hosts, so it never reaches another site.
QString exitBannerPageUrl(const QString &clickUrl);
