/*
 * Reads the brand's search-site list from a resource into one process-wide JSON array, then pulls
 * the (key, name) pairs of one member out of the group that matches a site type. The keyword,
 * address and channel getters all pass their member name to the shared helper kindsOf. The
 * overloads without a list read the array from instance(), so they return empty lists until load
 * has filled it. displayName turns the list's English words into the language in use.
 */
#include "app/appsource.h"

#include "app/brandconfig.h"
#include "common/jsonutils.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonObject>

namespace {

constexpr char kSiteTypeKey[] = "searchSiteType";
// The misspelling is the resource's own key.
constexpr char kKeywordSearchKey[] = "keywordSerch";
constexpr char kUrlSearchKey[] = "urlSearch";
constexpr char kChannelKey[] = "channel";
constexpr char kItemKeyKey[] = "key";
constexpr char kItemNameKey[] = "name";
constexpr char kItemCheckKey[] = "isCheck";

// Example: groups [{type 1}, {type 2, items a and b with "isCheck" on b}, {type 2}] with siteType
// 2 give [a, b] from the second group only and set defaultKey to "b". With no matching group the
// result is empty.
SearchKindList kindsOf(const QJsonArray &list, int siteType, const char *member, QString *defaultKey)
{
    SearchKindList kinds;
    for (const QJsonValue &groupValue : list) {
        const QJsonObject group = groupValue.toObject();
        // A missing or non-numeric type reads as 0, so siteType 0 matches such groups.
        if (group.value(QLatin1String(kSiteTypeKey)).toInt() != siteType)
            continue;
        for (const QJsonValue &itemValue : group.value(QLatin1String(member)).toArray()) {
            const QJsonObject item = itemValue.toObject();
            const QString key = item.value(QLatin1String(kItemKeyKey)).toString();
            // An item that is not an object still adds an entry, with empty key and name.
            kinds.append({key, item.value(QLatin1String(kItemNameKey)).toString()});
            // Presence marks the default, whatever the member holds.
            if (defaultKey && item.contains(QLatin1String(kItemCheckKey)))
                *defaultKey = key;
        }
        // The search ends at the first matching group, even when its member is missing or empty.
        break;
    }
    return kinds;
}

// The names of the source list that are words, not site names; written
// here so the extractor puts them in the catalogues.
const char *const kTranslatedNames[] = {
    QT_TRANSLATE_NOOP("AppSource", "Music"),     QT_TRANSLATE_NOOP("AppSource", "Videos"),
    QT_TRANSLATE_NOOP("AppSource", "Shorts"),    QT_TRANSLATE_NOOP("AppSource", "Live"),
    QT_TRANSLATE_NOOP("AppSource", "Image"),     QT_TRANSLATE_NOOP("AppSource", "Favorites"),
    QT_TRANSLATE_NOOP("AppSource", "Liked"),
};

} // namespace

QString AppSource::displayName(const QString &name)
{
    // The comparison is against the untranslated English text and is case-sensitive.
    for (const char *known : kTranslatedNames) {
        if (name == QLatin1String(known))
            return QCoreApplication::translate("AppSource", known);
    }
    return name;
}

QJsonArray &AppSource::instance()
{
    // Returned by reference, so load fills this array in place.
    static QJsonArray list;
    return list;
}

void AppSource::load(QJsonArray &list, const QString &brandKey)
{
    // %1 becomes the brand key. If the file does not open, the list keeps its earlier content.
    QFile file(QString::fromLatin1(kSourceResource).arg(brandKey));
    if (!file.open(QIODevice::ReadOnly))
        return;
    list = stringToJsonArray(QString::fromUtf8(file.readAll()));
}

void AppSource::load(QJsonArray &list)
{
    load(list, QLatin1String(kBrandKey));
}

SearchKindList AppSource::keywordSearchItems(const QJsonArray &list, int siteType, QString &defaultKey)
{
    return kindsOf(list, siteType, kKeywordSearchKey, &defaultKey);
}

SearchKindList AppSource::urlSearchItems(const QJsonArray &list, int siteType)
{
    return kindsOf(list, siteType, kUrlSearchKey, nullptr);
}

SearchKindList AppSource::channelItems(const QJsonArray &list, int siteType)
{
    return kindsOf(list, siteType, kChannelKey, nullptr);
}

SearchKindList AppSource::keywordSearchItems(int siteType, QString &defaultKey)
{
    return keywordSearchItems(instance(), siteType, defaultKey);
}

SearchKindList AppSource::urlSearchItems(int siteType)
{
    return urlSearchItems(instance(), siteType);
}

SearchKindList AppSource::channelItems(int siteType)
{
    return channelItems(instance(), siteType);
}
