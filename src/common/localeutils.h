#pragma once

#include <QString>

// Lower-case territory of the system locale name ("en_US" gives "us"); a name
// without territory is returned whole in lower case.
QString localeCountryCode();
QString localeCountryCodeOf(QString localeName);
