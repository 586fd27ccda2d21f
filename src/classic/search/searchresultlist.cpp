/*
 * Keeps one result list's items as JSON keyed by uuid, their ListItemPrivateData objects in a map
 * guarded by the mutex, and a list widget whose rows show a window of those items. adjacentItem
 * and countAfterLastRow find the edges of that window by reading the uuid of the top or bottom row
 * widget and looking it up in the uuid-ordered items map. removeEdgeRow shrinks the window from
 * either end. The list owns the item data: the destructor deletes it at once, while clear
 * schedules its deletion after the rows are gone.
 */
#include "classic/search/searchresultlist.h"

#include "classic/library/downloadbaselistwidget.h"
#include "classic/searchheader/basesearchitemobject.h"
#include "classic/searchrows/listitemprivatedata.h"

#include <QListWidgetItem>
#include <QScrollBar>

namespace {
const char kUuidKey[] = "uuid";
const char kRowKey[] = "row";
const char kPlaylistTitleKey[] = "playlistTitle";
}

// The widget starts hidden and without a parent; m_widgetGuard lets the destructor tell whether a
// container that took the widget has already deleted it.
SearchResultList::SearchResultList(const QString &type, int site)
    : listWidget(new DownloadBaseListWidget(nullptr)), siteType(site), searchType(type)
{
    m_widgetGuard = listWidget;
    listWidget->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    listWidget->verticalScrollBar()->setSingleStep(10);
    listWidget->setSpacing(0);
    listWidget->setProperty("key", QStringLiteral("list"));
    listWidget->setStyleSheet(listWidget->styleSheet() + QStringLiteral("QListWidget::item{ margin-right: 20px;}"));
    listWidget->hide();
}

SearchResultList::~SearchResultList()
{
    // Rows first: they may still refer to their item data.
    if (m_widgetGuard) {
        for (int i = 0; i < m_widgetGuard->count(); ++i)
            delete m_widgetGuard->itemWidget(m_widgetGuard->item(i));
        // A widget that never got a parent is deleted here; one with a parent is left for that
        // parent to delete.
        if (!m_widgetGuard->parent())
            delete m_widgetGuard.data();
    }
    QMutexLocker lock(&mutex);
    qDeleteAll(itemDataMap);
    itemDataMap.clear();
}

int SearchResultList::rowUuid(int row) const
{
    QListWidgetItem *item = listWidget->item(row);
    // A row past the end, or one whose widget is not a BaseSearchItemObject, reads as uuid 0.
    auto *rowWidget = item ? qobject_cast<BaseSearchItemObject *>(listWidget->itemWidget(item)) : nullptr;
    return rowWidget ? rowWidget->uuid() : 0;
}

QJsonObject SearchResultList::adjacentItem(bool after) const
{
    if (items.isEmpty())
        return QJsonObject();
    // While no row is shown, the window starts at the smallest uuid, whichever direction is asked
    // for.
    if (listWidget->count() == 0)
        return items.first();
    // Items are ordered by uuid, so the neighbour is the next or previous map entry. Example: with
    // items 3, 4 and 5 and bottom row uuid 4, after gives item 5; with top row 3, before gives an
    // empty object.
    const int uuid = rowUuid(after ? listWidget->count() - 1 : 0);
    auto found = items.constFind(uuid);
    if (found == items.constEnd())
        return QJsonObject();
    if (after) {
        ++found;
        return found == items.constEnd() ? QJsonObject() : found.value();
    }
    if (found == items.constBegin())
        return QJsonObject();
    --found;
    return found.value();
}

ListItemPrivateData *SearchResultList::itemData(int uuid)
{
    QMutexLocker lock(&mutex);
    return itemDataMap.value(uuid, nullptr);
}

int SearchResultList::countAfterLastRow() const
{
    if (listWidget->count() == 0)
        return itemCount();
    const int uuid = rowUuid(listWidget->count() - 1);
    auto found = items.constFind(uuid);
    if (found == items.constEnd())
        return -1;
    // std::distance counts the found entry itself, hence the minus one. Example: items 1 to 5 with
    // bottom row uuid 3 give 2.
    return int(std::distance(found, items.constEnd())) - 1;
}

void SearchResultList::storeItem(int uuid, QJsonObject item)
{
    if (items.contains(uuid))
        return;
    // The row number is 1-based and counts the stored items, so it gives the position in storing
    // order. A uuid already stored keeps its first item and row.
    item.insert(QLatin1String(kRowKey), itemCount() + 1);
    items.insert(uuid, item);
}

void SearchResultList::storeItemData(int uuid, ListItemPrivateData *data)
{
    QMutexLocker lock(&mutex);
    if (itemDataMap.contains(uuid)) {
        // Never two data objects for one uuid; the late one is not ours to keep.
        if (itemDataMap.value(uuid) != data)
            data->deleteLater();
        return;
    }
    itemDataMap.insert(uuid, data);
}

QVector<int> SearchResultList::releaseHeldItems(int &nextUuid)
{
    QVector<int> released;
    // Each held item gets its uuid written into its JSON before it is stored, and gets fresh data
    // without a parent. The uuids run on from nextUuid, which the caller sees advanced by the
    // number released.
    for (const QJsonValue &value : qAsConst(heldItems)) {
        QJsonObject item = value.toObject();
        item.insert(QLatin1String(kUuidKey), nextUuid);
        storeItem(nextUuid, item);
        storeItemData(nextUuid, new ListItemPrivateData(item, nullptr));
        released.append(nextUuid);
        ++nextUuid;
    }
    // Emptied so that a second call releases nothing.
    heldItems = QJsonArray();
    return released;
}

void SearchResultList::dropRow(QListWidgetItem *item)
{
    QWidget *row = listWidget->itemWidget(item);
    if (!row)
        return;
    // deleteLater keeps the row widget alive past this call, while the caller deletes the entry at
    // once, so a result row is detached from its entry first.
    if (auto *result = qobject_cast<BaseSearchItemObject *>(row))
        result->forgetListItem();
    listWidget->removeItemWidget(item);
    row->deleteLater();
}

void SearchResultList::removeEdgeRow(bool bottom)
{
    if (listWidget->count() == 0)
        return;
    const int index = bottom ? listWidget->count() - 1 : 0;
    QListWidgetItem *item = listWidget->item(index);
    dropRow(item);
    // takeItem only removes the entry from the widget, so it has to be deleted here.
    delete listWidget->takeItem(index);
}

void SearchResultList::clear()
{
    showAllRequested = false;
    // Rows are taken off one at a time through dropRow so each widget is detached before its entry
    // goes; listWidget->clear then empties whatever remains.
    while (listWidget->count() > 0) {
        dropRow(listWidget->item(0));
        delete listWidget->takeItem(0);
    }
    listWidget->clear();
    items.clear();
    nextPage.clear();
    heldItems = QJsonArray();
    // The lock guards only itemDataMap; the items map and the rows above are changed without it.
    QMutexLocker lock(&mutex);
    // Deleted later, after the rows above, which may still use them.
    for (ListItemPrivateData *data : qAsConst(itemDataMap))
        data->deleteLater();
    itemDataMap.clear();
}

void SearchResultList::setAllChecked(bool checked)
{
    QMutexLocker lock(&mutex);
    for (ListItemPrivateData *data : qAsConst(itemDataMap))
        data->setChecked(checked);
}

void SearchResultList::countChecked(int &checked, int &unchecked)
{
    checked = 0;
    unchecked = 0;
    QMutexLocker lock(&mutex);
    for (ListItemPrivateData *data : qAsConst(itemDataMap)) {
        if (data->isChecked())
            ++checked;
        else
            ++unchecked;
    }
}

bool SearchResultList::hasChecked()
{
    QMutexLocker lock(&mutex);
    for (ListItemPrivateData *data : qAsConst(itemDataMap)) {
        if (data->isChecked())
            return true;
    }
    return false;
}

QString SearchResultList::firstPlaylistTitle() const
{
    if (items.isEmpty())
        return QString();
    return items.first().value(QLatin1String(kPlaylistTitleKey)).toString();
}

QMap<int, ListItemPrivateData *> SearchResultList::itemDataSnapshot()
{
    QMutexLocker lock(&mutex);
    // This returns copies of the pointers, but the objects stay owned by the list and may be
    // deleted by clear or the destructor after the copy is taken.
    return itemDataMap;
}
