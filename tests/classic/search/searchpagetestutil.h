#pragma once

#include "classic/search/searchpage.h"
#include "classic/searchheader/searchitemsharedstate.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QWidget>

// Replies and a page as the per-site stack would set it up, for the tests of
// the results page.
namespace searchpagetest {

inline QJsonObject item(int n, const QString &title = QString())
{
    return QJsonObject{{"title", title.isEmpty() ? QString("Result %1").arg(n) : title},
                       // A closed local port: nothing the download manager tries leaves the machine.
                       {"url", QString("http://127.0.0.1:9/watch?v=v%1").arg(n)},
                       {"thumbnail", QString()},
                       {"duration", "3:20"},
                       {"viewCount", "12"},
                       {"creator", "Anna"},
                       {"publishedAt", "2 days ago"},
                       {"bit", 2}};
}

inline QJsonArray items(int from, int count)
{
    QJsonArray list;
    for (int i = 0; i < count; ++i)
        list.append(item(from + i));
    return list;
}

inline QString reply(const QJsonArray &list, const QString &nextPage = QString(), const QJsonObject &extraData = {},
                     const QJsonObject &extraCode = {})
{
    QJsonObject code{{"error", "0000"}};
    for (auto it = extraCode.begin(); it != extraCode.end(); ++it)
        code.insert(it.key(), it.value());
    QJsonObject data{{"items", list}, {"is_next_page", !nextPage.isEmpty()}, {"next_page", nextPage}};
    for (auto it = extraData.begin(); it != extraData.end(); ++it)
        data.insert(it.key(), it.value());
    return QString::fromUtf8(QJsonDocument(QJsonObject{{"code", code}, {"data", data}}).toJson(QJsonDocument::Compact));
}

inline QString errorReply(const QString &error, const QJsonObject &extraCode = {})
{
    QJsonObject code{{"error", error}};
    for (auto it = extraCode.begin(); it != extraCode.end(); ++it)
        code.insert(it.key(), it.value());
    return QString::fromUtf8(QJsonDocument(QJsonObject{{"code", code}, {"data", QJsonObject()}}).toJson());
}

// A results page with its lists, the way the per-site stack sets one up, and
// a plain preview container in place of the web view.
struct PageFixture
{
    explicit PageFixture(int siteType)
    {
        host.resize(900, 900);
        state = QSharedPointer<SearchItemSharedState>::create();
        state->playerWidget = new QWidget(&host);
        page = new SearchPage(&host);
        page->setGeometry(0, 0, 900, 900);
        page->setSiteType(siteType, state);
        page->initSourceLists(siteType);
        page->initSearchTypeTabs(siteType);
        host.show();
    }
    QWidget host;
    QSharedPointer<SearchItemSharedState> state;
    SearchPage *page;
};
}
