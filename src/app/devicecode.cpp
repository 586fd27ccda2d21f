/*
 * Returns the stored device code, or stores and returns the disk serial when the stored text is
 * blank.
 */
#include "app/devicecode.h"

#include "app/config.h"
#include "common/systeminfo.h"

QString ensureDeviceCode()
{
    Config *config = Config::instance();
    const QString stored = config->deviceCode();
    if (!stored.trimmed().isEmpty())
        return stored;
    const QString code = diskSerialNumber();
    config->setDeviceCode(code);
    return code;
}
