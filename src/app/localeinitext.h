#pragma once

#include <QString>

// Text of `key` in the [Lang] section of the program folder's
// "locale/<interface language>.ini"; empty when the file or key is missing.
QString localeIniText(QString key);
