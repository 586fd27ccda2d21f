/*
 * Takes the part of a locale name after its first underscore, lower-cased; "C" gives "c".
 */
#include "common/localeutils.h"

#include <QLocale>

QString localeCountryCode()
{
    return localeCountryCodeOf(QLocale::system().name());
}

QString localeCountryCodeOf(QString localeName)
{
    const int sep = localeName.indexOf(QLatin1Char('_'));
    return (sep < 0 ? localeName : localeName.mid(sep + 1)).toLower();
}
