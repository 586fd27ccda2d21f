#pragma once

#include <QMutex>
#include <QSharedPointer>
#include <QWidget>

class ListItemPrivateData;
class QListWidgetItem;
struct SearchItemSharedState;

// Which optional blocks a result row shows under its main line. Loading,
// retry and detail exclude each other.
enum SearchItemStateFlag : quint64 {
    SearchItemLoading = 1,
    SearchItemRetry = 2,
    SearchItemDetail = 4,
    SearchItemAd = 8,
    SearchItemPlayer = 16,
};

// Base of every row of a search results list: the row's state bits, its
// batch (checkbox) mode and the shared record that keeps one open download
// panel and one running preview across all rows of all pages.
class BaseSearchItemObject : public QWidget
{
    Q_OBJECT
public:
    BaseSearchItemObject(int siteType, QListWidgetItem *listItem, ListItemPrivateData *itemData,
                         QWidget *parent = nullptr);
    ~BaseSearchItemObject() override;

    virtual void setBatchState(bool on);
    virtual bool isBatchState() const;
    virtual void closePlayer() = 0;
    virtual void closeDownloadPanel() = 0;
    virtual void ensureDetailPanel() = 0;
    virtual void updateRowLayout() = 0;
    virtual void toggleChecked() = 0;
    // Closes any preview (this row's too) and records this row as playing.
    virtual void takePlayer();
    // Records this row as the one showing the shared preview container and
    // moves the container into `block`'s layout.
    void hostPlayer(QWidget *block);
    // Closes another row's download panel and records this row as holding it.
    virtual void takePanel();
    // Makes this row the only active one and then closes all its blocks.
    virtual void resetActiveRows();
    virtual void applyBatchState() = 0;

    int siteType() const { return m_siteType; }
    QListWidgetItem *listItem() const { return m_listItem; }
    // The list deletes the entry before the row, whose deletion is queued:
    // what reaches the row until then must not size a deleted entry.
    void forgetListItem() { m_listItem = nullptr; }
    ListItemPrivateData *itemData() const { return m_itemData; }
    quint64 state() const { return m_state; }

    // Height of the preview block for the row's site.
    int playerBlockHeight() const;
    static int playerBlockHeight(int siteType);

    bool isLoadingShown() const { return m_state & SearchItemLoading; }
    bool isRetryShown() const { return m_state & SearchItemRetry; }
    bool isDetailShown() const { return m_state & SearchItemDetail; }
    bool isAdShown() const { return m_state & SearchItemAd; }
    bool isPlayerShown() const { return m_state & SearchItemPlayer; }

    void setLoadingShown(bool on);
    void setRetryShown(bool on);
    void setDetailShown(bool on);
    void setAdShown(bool on);
    void setPlayerShown(bool on);
    // Closes the loading, retry and detail blocks, and the preview too when
    // asked; the banner stays.
    void clearStates(bool withPlayer);

    void setUuid(int uuid) { m_uuid = uuid; }
    int uuid() const { return m_uuid; }

    void setSharedState(QSharedPointer<SearchItemSharedState> state);
    QSharedPointer<SearchItemSharedState> sharedState() const { return m_sharedState; }

    int detailHeight() const { return m_detailHeight; }
    void setDetailHeight(int height) { m_detailHeight = height; }

signals:
    void checkStateChanged(bool ischeck);

public slots:
    void onBatchState(bool isBatchState);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void setPanelBit(quint64 bit, bool on);
    void setOwnBit(quint64 bit, bool on);

    const int m_siteType;
    quint64 m_state = 0;
    bool m_batch = false;
    QSharedPointer<SearchItemSharedState> m_sharedState;
    QListWidgetItem *m_listItem;
    int m_detailHeight = 0;
    int m_uuid = -1;
    ListItemPrivateData *m_itemData;
    // Not recursive: what runs while it is held takes no lock of this row.
    QMutex m_mutex;
};
