#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

// Lower-case word that picks this build's brand resources.
inline constexpr char kBrandKey[] = "zintra";
// Resource bundle that must sit next to the program; registered at start.
inline constexpr char kBrandBundleFile[] = "dovelskin.dll";

// Resource names of the brand configuration; %1 is the brand key.
inline constexpr char kInfoResource[] = ":/config/info_%1.json";
inline constexpr char kColorResource[] = ":/config/color_%1.json";
inline constexpr char kUrlResource[] = ":/config/url_%1.json";
inline constexpr char kSourceResource[] = ":/config/source_%1.json";

// Registers the bundle found in `programDir` and loads the info, colour and
// URL configuration (then the search-site list, whose failure does not
// count). False when the bundle is missing or one of the three is missing or
// not a JSON object. Runs once at start-up on the GUI thread; the parameters
// exist so tests can point it at other folders and brands.
bool loadBrandConfig(const QString &programDir = QString(), const QString &brandKey = QLatin1String(kBrandKey));

// The loaded objects. They are written only during start-up (the URL object
// at most once more, by the remote client configuration) and only read
// afterwards, also from worker threads.
const QJsonObject &appInfoJson();
const QJsonObject &appColorJson();
const QJsonObject &appUrlJson();
void setAppInfoJson(const QJsonObject &object);
void setAppColorJson(const QJsonObject &object);
void setAppUrlJson(const QJsonObject &object);

// Lookups: a missing key, or one holding another JSON type, reads as empty
// text, 0, false or an empty object.
QString jsonText(const QJsonObject &object, const QString &key);
int jsonInt(const QJsonObject &object, const QString &key);
bool jsonBool(const QJsonObject &object, const QString &key);
QJsonObject jsonObject(const QJsonObject &object, const QString &key);
