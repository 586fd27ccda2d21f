/*
 * Keeps the brand's info, colour and URL objects in one function-local static and fills them at
 * start-up from resources in a bundle that sits next to the program. loadBrandConfig checks that
 * the bundle exists and registers it. It then loads the info, colour and URL objects in that
 * order, stopping at the first failure, and only after all three succeed loads the search-site
 * list into AppSource. The getters return references to the stored objects; the setters replace an
 * object whole.
 */
#include "app/brandconfig.h"

#include "app/appsource.h"
#include "common/fileutils.h"
#include "common/jsonparse.h"
#include "common/logging.h"

#include <QCoreApplication>
#include <QFile>
#include <QResource>

namespace {

// The three objects behind the getters and setters below, each empty until loaded.
struct BrandObjects
{
    QJsonObject info;
    QJsonObject color;
    QJsonObject url;
};

BrandObjects &brandObjects()
{
    static BrandObjects objects;
    return objects;
}

// Returns false, with a warning, when the resource does not open or parseJsonObject reports a
// nonzero result.
bool loadObject(const QString &resource, QJsonObject &target)
{
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcApp) << "[BrandConfig] missing resource" << resource;
        return false;
    }
    if (parseJsonObject(QString::fromUtf8(file.readAll()), target) != 0) {
        qCWarning(lcApp) << "[BrandConfig] not a JSON object:" << resource;
        return false;
    }
    return true;
}

} // namespace

bool loadBrandConfig(const QString &programDir, const QString &brandKey)
{
    // An empty programDir means the program's own folder.
    const QString dir = programDir.isEmpty() ? QCoreApplication::applicationDirPath() : programDir;
    const QString bundle = dir + QLatin1Char('/') + QLatin1String(kBrandBundleFile);
    if (!fileExists(bundle)) {
        qCWarning(lcApp) << "[BrandConfig] resource bundle missing:" << bundle;
        return false;
    }
    // A damaged bundle only loses what it carries; start-up goes on.
    if (!QResource::registerResource(bundle, QString()))
        qCWarning(lcApp) << "[BrandConfig] resource bundle not registered:" << bundle;

    BrandObjects &objects = brandObjects();
    // The `||` chain stops at the first failure. The remaining objects are not attempted, objects
    // loaded earlier stay loaded, and the search-site list is not loaded.
    if (!loadObject(QString::fromLatin1(kInfoResource).arg(brandKey), objects.info)
        || !loadObject(QString::fromLatin1(kColorResource).arg(brandKey), objects.color)
        || !loadObject(QString::fromLatin1(kUrlResource).arg(brandKey), objects.url))
        return false;

    // Its outcome is not checked; a missing list only leaves the search getters empty.
    AppSource::load(AppSource::instance(), brandKey);
    return true;
}

const QJsonObject &appInfoJson()
{
    // A caller holding this reference sees later replacements made through setAppInfoJson.
    return brandObjects().info;
}

const QJsonObject &appColorJson()
{
    return brandObjects().color;
}

const QJsonObject &appUrlJson()
{
    return brandObjects().url;
}

void setAppInfoJson(const QJsonObject &object)
{
    brandObjects().info = object;
}

void setAppColorJson(const QJsonObject &object)
{
    brandObjects().color = object;
}

void setAppUrlJson(const QJsonObject &object)
{
    brandObjects().url = object;
}

QString jsonText(const QJsonObject &object, const QString &key)
{
    return object.value(key).toString();
}

int jsonInt(const QJsonObject &object, const QString &key)
{
    return object.value(key).toInt();
}

bool jsonBool(const QJsonObject &object, const QString &key)
{
    return object.value(key).toBool();
}

QJsonObject jsonObject(const QJsonObject &object, const QString &key)
{
    return object.value(key).toObject();
}
