/*
 * Drives SearchResultList directly through its public members. Items and their data objects are
 * stored by uuid, and rows are list widget entries whose row widget carries that uuid. fill and
 * addRow stand in for the page's own storing and row building, so the list's window logic can be
 * checked one row at a time. Several checks wait on the event loop because the list frees rows and
 * data objects later rather than at once.
 */
#include "classic/library/downloadbaselistwidget.h"
#include "classic/search/searchresultlist.h"
#include "classic/searchheader/basesearchitemobject.h"
#include "classic/searchrows/listitemprivatedata.h"

#include "support/testmain.h"

#include <QListWidgetItem>
#include <QPointer>

namespace {
// The least row: only its uuid matters to the list.
class Row : public BaseSearchItemObject
{
public:
    // Passes the list's data object for the uuid, which is null for a uuid never stored.
    Row(int uuid, ListItemPrivateData *data) : BaseSearchItemObject(1, nullptr, data, nullptr) { setUuid(uuid); }
    void closePlayer() override {}
    void closeDownloadPanel() override {}
    void ensureDetailPanel() override {}
    void updateRowLayout() override {}
    void toggleChecked() override {}
    void applyBatchState() override {}
};

// Builds a distinct title and url for each number.
QJsonObject item(int n)
{
    return QJsonObject{{"title", QString("Item %1").arg(n)}, {"url", QString("http://127.0.0.1:9/%1").arg(n)}};
}

// Stores `count` items under uuids from `first` on.
void fill(SearchResultList &list, int first, int count)
{
    for (int uuid = first; uuid < first + count; ++uuid) {
        QJsonObject stored = item(uuid);
        stored.insert("uuid", uuid);
        list.storeItem(uuid, stored);
        // Each uuid gets a data object built from the same JSON, uuid included.
        list.storeItemData(uuid, new ListItemPrivateData(stored, nullptr));
    }
}

// append false inserts the row at the top instead of the bottom.
void addRow(SearchResultList &list, int uuid, bool append = true)
{
    auto *entry = new QListWidgetItem;
    if (append)
        list.listWidget->addItem(entry);
    else
        list.listWidget->insertItem(0, entry);
    list.listWidget->setItemWidget(entry, new Row(uuid, list.itemData(uuid)));
}

// Returns 0 for an object without a uuid, such as an empty result.
int uuidOf(const QJsonObject &object)
{
    return object.value("uuid").toInt(0);
}
}

class TestSearchResultList : public QObject
{
    Q_OBJECT

private slots:
    void construction()
    {
        SearchResultList list("Videos", 1);
        QCOMPARE(list.searchType, QString("Videos"));
        QCOMPARE(list.siteType, 1);
        QVERIFY(list.listWidget->isHidden());
        QCOMPARE(list.listWidget->property("key").toString(), QString("list"));
        QCOMPARE(list.listWidget->verticalScrollMode(), QAbstractItemView::ScrollPerPixel);
        QCOMPARE(list.itemCount(), 0);
        QVERIFY(list.adjacentItem(true).isEmpty());
    }

    // row is the 1-based order of first storing, so 21 items from uuid 100 put uuid 120 at row 21.
    // Storing again under a known uuid keeps the first object, with its title and row.
    void rowNumbersNeverShift()
    {
        SearchResultList list("Videos", 1);
        fill(list, 100, 21);
        QCOMPARE(list.items.value(100).value("row").toInt(), 1);
        QCOMPARE(list.items.value(120).value("row").toInt(), 21);
        QJsonObject again = item(999);
        list.storeItem(100, again);
        QCOMPARE(list.items.value(100).value("title").toString(), QString("Item 100"));
        QCOMPARE(list.items.value(100).value("row").toInt(), 1);
        // A second data object for a stored uuid is not kept.
        ListItemPrivateData *kept = list.itemData(100);
        QPointer<ListItemPrivateData> late = new ListItemPrivateData(item(1), nullptr);
        list.storeItemData(100, late);
        QCOMPARE(list.itemData(100), kept);
        // The refused data object is freed later, so the check waits for the event loop.
        QTRY_VERIFY(late.isNull());
        QCOMPARE(list.itemData(5000), nullptr);
    }

    // adjacentItem(true) is the stored item after the last row and adjacentItem(false) the one
    // before the first row; countAfterLastRow counts stored items past the last row. With uuids 10
    // to 14 stored and rows 10 and 11 shown, the next item is 12 and 3 remain.
    void neighboursOfTheWindow()
    {
        SearchResultList list("Videos", 1);
        fill(list, 10, 5);
        // No row yet: the first stored item.
        QCOMPARE(uuidOf(list.adjacentItem(true)), 10);
        QCOMPARE(list.countAfterLastRow(), 5);
        addRow(list, 10);
        addRow(list, 11);
        QCOMPARE(uuidOf(list.adjacentItem(true)), 12);
        QVERIFY(list.adjacentItem(false).isEmpty());
        QCOMPARE(list.countAfterLastRow(), 3);
        addRow(list, 12);
        addRow(list, 13);
        addRow(list, 14);
        QVERIFY(list.adjacentItem(true).isEmpty());
        QCOMPARE(list.countAfterLastRow(), 0);
        // Removes the top row, so uuid 10 becomes the item above the window.
        list.removeEdgeRow(false);
        QCOMPARE(uuidOf(list.adjacentItem(false)), 10);
        // A parsed-link row (negative uuid, never stored) at the bottom.
        addRow(list, -2);
        QCOMPARE(list.countAfterLastRow(), -1);
        QVERIFY(list.adjacentItem(true).isEmpty());
    }

    // Held items get consecutive uuids starting at next, which moves past them: 49 items from 500
    // take 500 to 548 and leave next at 549.
    void heldItemsRelease()
    {
        SearchResultList list("Videos", 1);
        int next = 500;
        QVERIFY(list.releaseHeldItems(next).isEmpty());
        QCOMPARE(next, 500);
        QJsonArray held;
        for (int i = 0; i < 49; ++i)
            held.append(item(i));
        list.setHeldItems(held);
        const QVector<int> released = list.releaseHeldItems(next);
        QCOMPARE(released.size(), 49);
        QCOMPARE(released.first(), 500);
        QCOMPARE(released.last(), 548);
        QCOMPARE(next, 549);
        QCOMPARE(list.itemCount(), 49);
        QVERIFY(list.heldItems.isEmpty());
        QCOMPARE(list.items.value(548).value("uuid").toInt(), 548);
        QVERIFY(list.itemData(548));
    }

    void checkedStates()
    {
        SearchResultList list("Videos", 1);
        fill(list, 1, 5);
        // countChecked overwrites both counters, so their starting value of -1 never shows.
        list.setAllChecked(false);
        int checked = -1;
        int unchecked = -1;
        list.countChecked(checked, unchecked);
        QCOMPARE(checked, 0);
        QCOMPARE(unchecked, 5);
        QVERIFY(!list.hasChecked());
        list.itemData(3)->setChecked(true);
        list.countChecked(checked, unchecked);
        QCOMPARE(checked, 1);
        QVERIFY(list.hasChecked());
    }

    // Cleared rows go later; the item data they use must outlive them.
    void clearDropsRowsBeforeTheirData()
    {
        SearchResultList list("Videos", 1);
        // Set beforehand to see which state clear resets: paging and show-all are reset, the photo
        // layout is kept.
        list.setPhotoLayout(true);
        list.setShowAll(true);
        list.nextPage = "p2";
        fill(list, 1, 3);
        addRow(list, 1);
        addRow(list, 2);
        QPointer<QWidget> row = list.listWidget->itemWidget(list.listWidget->item(0));
        QPointer<ListItemPrivateData> data = list.itemData(1);
        list.clear();
        QCOMPARE(list.itemCount(), 0);
        QCOMPARE(list.listWidget->count(), 0);
        QVERIFY(list.nextPage.isEmpty());
        QVERIFY(!list.isShowAll());
        QVERIFY(list.isPhotoLayout());
        QCOMPARE(list.itemData(1), nullptr);
        // Still there until the event loop runs: the row first, then its data.
        QVERIFY(row && data);
        QTRY_VERIFY(row.isNull() && data.isNull());
    }

    // The list widget sits in a container that is destroyed after the list, and no event loop runs
    // before the checks, so the list's destruction itself must delete the rows and the data.
    void destructionTakesRowsAndData()
    {
        QPointer<ListItemPrivateData> data;
        QPointer<QWidget> row;
        {
            QWidget container;
            SearchResultList list("Videos", 1);
            list.listWidget->setParent(&container);
            fill(list, 1, 2);
            addRow(list, 1);
            data = list.itemData(1);
            row = list.listWidget->itemWidget(list.listWidget->item(0));
        }
        QVERIFY(data.isNull());
        QVERIFY(row.isNull());
    }
};

ZINTRA_TEST_MAIN(TestSearchResultList)
#include "tst_searchresultlist.moc"
