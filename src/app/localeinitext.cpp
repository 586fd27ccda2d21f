/*
 * Reads one text of the [Lang] section of the current interface language's ini file under the
 * program folder, reopening that file on every call.
 */
#include "app/localeinitext.h"

#include "app/doveltranslatormanage.h"

#include <QCoreApplication>
#include <QSettings>

QString localeIniText(QString key)
{
    const QString language = DovelTranslatorManage::instance()->language();
    const QSettings ini(QCoreApplication::applicationDirPath() + QLatin1String("/locale/") + language
                            + QLatin1String(".ini"),
                        QSettings::IniFormat);
    return ini.value(QLatin1String("Lang/") + key).toString();
}
