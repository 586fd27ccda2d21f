#pragma once

#include <QJsonArray>
#include <QList>
#include <QPair>
#include <QString>

// (key, name) of one search kind: the key goes to the search, the name is shown.
using SearchKind = QPair<QString, QString>;
using SearchKindList = QList<SearchKind>;

// The brand's search-site list: per site type, the kinds a keyword search
// can look for and the kinds a channel or account address expands into.
class AppSource
{
public:
    // The process-wide list, empty until load() runs at start-up.
    static QJsonArray &instance();
    // Replaces the list by the brand's source resource when it opens; a
    // resource that is not a JSON array gives an empty list.
    static void load(QJsonArray &list, const QString &brandKey);
    static void load(QJsonArray &list);

    // Kinds of the first group of that site type; `defaultKey` receives the
    // key of the last entry carrying "isCheck" and is untouched without one.
    static SearchKindList keywordSearchItems(const QJsonArray &list, int siteType, QString &defaultKey);
    static SearchKindList urlSearchItems(const QJsonArray &list, int siteType);
    static SearchKindList channelItems(const QJsonArray &list, int siteType);

    // The same over the process-wide list.
    static SearchKindList keywordSearchItems(int siteType, QString &defaultKey);
    static SearchKindList urlSearchItems(int siteType);
    static SearchKindList channelItems(int siteType);

    // A kind's name as the interface shows it: the source list's English
    // names in the language in use; other names (sites) as they are.
    static QString displayName(const QString &name);
};
