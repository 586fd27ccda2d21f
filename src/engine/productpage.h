#pragma once

#include <QString>

// Opens the brand's product page: the OEM site's page when the URL
// configuration asks for it (in the system browser or a page window, as it
// says), else the page server's page at `sitePagePath`. True when the OEM
// page was the one opened. GUI thread.
bool openProductPage(const QString &sitePagePath);
