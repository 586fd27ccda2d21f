#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QMap>
#include <QMutex>
#include <QPointer>
#include <QString>
#include <QVector>

class DownloadBaseListWidget;
class ListItemPrivateData;
class QListWidgetItem;

// One result list of a results page: every stored item of one search type
// as JSON with its item data, and a list widget that shows rows only for a
// window of consecutive items, so thousands of results cost no widgets.
class SearchResultList
{
public:
    static constexpr int kWindowRows = 20;
    static constexpr int kHoldBackLimit = 1000;

    SearchResultList(const QString &searchType, int siteType);
    ~SearchResultList();

    // The stored item after the bottom row (or before the top row); the first
    // stored item while no row is shown; empty at an end.
    QJsonObject adjacentItem(bool after) const;
    ListItemPrivateData *itemData(int uuid);
    // Stored items after the bottom row's; -1 when that row's item is not
    // stored (a parsed-link row).
    int countAfterLastRow() const;
    int itemCount() const { return items.size(); }
    void storeItem(int uuid, QJsonObject item);
    // The list owns the data from here on.
    void storeItemData(int uuid, ListItemPrivateData *data);
    void setHeldItems(const QJsonArray &held) { heldItems = held; }
    // Stores the held-back items under uuids from `nextUuid` on and returns
    // the uuids used.
    QVector<int> releaseHeldItems(int &nextUuid);
    void removeEdgeRow(bool bottom);
    void clear();
    void setAllChecked(bool checked);
    void countChecked(int &checked, int &unchecked);
    bool hasChecked();
    QString firstPlaylistTitle() const;
    bool isPhotoLayout() const { return photoLayout; }
    void setPhotoLayout(bool on) { photoLayout = on; }
    bool isShowAll() const { return showAllRequested; }
    void setShowAll(bool on) { showAllRequested = on; }
    // A copy of the item data map, for walking it outside the lock.
    QMap<int, ListItemPrivateData *> itemDataSnapshot();

    DownloadBaseListWidget *listWidget;
    int siteType;
    QString searchType;
    QString nextPage;
    bool showAllRequested = false;
    QJsonArray heldItems;
    QMap<int, QJsonObject> items;
    QMap<int, ListItemPrivateData *> itemDataMap;
    QMutex mutex;
    bool photoLayout = false;

    SearchResultList(const SearchResultList &) = delete;
    SearchResultList &operator=(const SearchResultList &) = delete;

private:
    int rowUuid(int row) const;
    // Takes the row off the entry before the entry is deleted.
    void dropRow(QListWidgetItem *item);
    // Watches the widget: it is deleted with its parent container.
    QPointer<DownloadBaseListWidget> m_widgetGuard;
};
