/*
 * Holds what every search-result row shares: a bitmask of the blocks it shows, a batch (checkbox)
 * mode, and a shared record that names the row holding the open download panel, the row playing a
 * preview, and the row currently hosting the preview container. Calls that touch the record lock
 * the row's own m_mutex. A row hands work over through takePlayer, takePanel and hostPlayer, which
 * close the previous holder first. The destructor clears every field of the record that names this
 * row, so no other row later calls into a deleted one.
 */
#include "classic/searchheader/basesearchitemobject.h"

#include "classic/searchheader/searchitemsharedstate.h"
#include "web/cefbridge.h"

#include <QLayout>
#include <QMouseEvent>

namespace {
// Loading, retry and detail exclude each other. For example, with state Retry|Ad = 10,
// setPanelBit(SearchItemDetail, true) gives (10 & ~7) | 4 = 12, which is Ad|Detail.
constexpr quint64 kPanelBits = SearchItemLoading | SearchItemRetry | SearchItemDetail;
}

BaseSearchItemObject::BaseSearchItemObject(int siteType, QListWidgetItem *listItem, ListItemPrivateData *itemData,
                                           QWidget *parent)
    : QWidget(parent), m_siteType(siteType), m_listItem(listItem), m_itemData(itemData)
{
}

BaseSearchItemObject::~BaseSearchItemObject()
{
    QMutexLocker lock(&m_mutex);
    if (m_sharedState) {
        if (m_sharedState->playerHost == this) {
            // When this row hosts the preview, the bridge first gets an empty video string. Qt
            // deletes child widgets with their parent, so the shared container is detached if it
            // still sits inside this row.
            if (CefBridge *bridge = CefBridge::instance())
                bridge->setVideoData(QString());
            // The container belongs to the whole stack; it must outlive us.
            if (m_sharedState->playerWidget && isAncestorOf(m_sharedState->playerWidget))
                m_sharedState->playerWidget->setParent(nullptr);
            m_sharedState->playerHost = nullptr;
        }
        // Only clear what names this row: another row's open panel or
        // preview stays recorded.
        if (m_sharedState->panelRow == this)
            m_sharedState->panelRow = nullptr;
        if (m_sharedState->playerRow == this)
            m_sharedState->playerRow = nullptr;
    }
    // Drops only this row's reference; the record stays alive while other rows hold theirs.
    m_sharedState.reset();
}

void BaseSearchItemObject::setBatchState(bool on)
{
    m_batch = on;
    // Entering batch mode closes this row's preview and loading panel. Retry and detail stay open,
    // and leaving batch mode only reapplies the look.
    if (on && isPlayerShown())
        closePlayer();
    if (on && isLoadingShown())
        closeDownloadPanel();
    applyBatchState();
}

bool BaseSearchItemObject::isBatchState() const
{
    return m_batch;
}

void BaseSearchItemObject::takePlayer()
{
    QMutexLocker lock(&m_mutex);
    if (!m_sharedState)
        return;
    // The recorded row is closed even when it is this row.
    if (m_sharedState->playerRow)
        m_sharedState->playerRow->closePlayer();
    m_sharedState->playerRow = this;
}

void BaseSearchItemObject::hostPlayer(QWidget *block)
{
    QWidget *player = nullptr;
    {
        QMutexLocker lock(&m_mutex);
        if (!m_sharedState)
            return;
        m_sharedState->playerHost = this;
        player = m_sharedState->playerWidget;
    }
    // Moved with the lock released: nothing the move sets off may wait on it.
    if (player) {
        // block must have a layout. addWidget reparents the container into block, which is what
        // the destructor's isAncestorOf check detects.
        block->layout()->addWidget(player);
        player->show();
    }
}

void BaseSearchItemObject::takePanel()
{
    QMutexLocker lock(&m_mutex);
    if (!m_sharedState)
        return;
    BaseSearchItemObject *other = m_sharedState->panelRow;
    // If this row already holds the panel, nothing is closed. Another row loses its panel bits but
    // keeps its preview bit (clearStates(false)).
    if (other && other != this) {
        other->closeDownloadPanel();
        other->clearStates(false);
    }
    m_sharedState->panelRow = this;
}

void BaseSearchItemObject::resetActiveRows()
{
    // This check runs without the lock because takePlayer and takePanel take it themselves.
    if (!m_sharedState)
        return;
    takePlayer();
    takePanel();
    closeDownloadPanel();
    // The mutex is not recursive, so it may only be taken after takePlayer and takePanel have
    // returned. By then both fields normally name this row, so this row gets clearStates(true).
    QMutexLocker lock(&m_mutex);
    if (m_sharedState->panelRow)
        m_sharedState->panelRow->clearStates(true);
    if (m_sharedState->playerRow)
        m_sharedState->playerRow->clearStates(true);
}

int BaseSearchItemObject::playerBlockHeight() const
{
    return playerBlockHeight(m_siteType);
}

// Site types 2, 5 and 6 have their own heights, and any other type gets 296. For example, siteType
// 5 gives 100.
int BaseSearchItemObject::playerBlockHeight(int siteType)
{
    switch (siteType) {
    case 2:
        return 152;
    case 5:
        return 100;
    case 6:
        return 284;
    default:
        return 296;
    }
}

void BaseSearchItemObject::setPanelBit(quint64 bit, bool on)
{
    // Turning a panel bit on clears the other two, while turning one off clears only that bit.
    // Every setter ends in updateRowLayout, so the layout always follows m_state.
    if (on)
        m_state = (m_state & ~kPanelBits) | bit;
    else
        m_state &= ~bit;
    updateRowLayout();
}

void BaseSearchItemObject::setOwnBit(quint64 bit, bool on)
{
    // Ad and player bits are independent of each other and of the panel bits.
    if (on)
        m_state |= bit;
    else
        m_state &= ~bit;
    updateRowLayout();
}

void BaseSearchItemObject::setLoadingShown(bool on)
{
    setPanelBit(SearchItemLoading, on);
}

void BaseSearchItemObject::setRetryShown(bool on)
{
    setPanelBit(SearchItemRetry, on);
}

void BaseSearchItemObject::setDetailShown(bool on)
{
    setPanelBit(SearchItemDetail, on);
}

void BaseSearchItemObject::setAdShown(bool on)
{
    setOwnBit(SearchItemAd, on);
}

void BaseSearchItemObject::setPlayerShown(bool on)
{
    setOwnBit(SearchItemPlayer, on);
}

void BaseSearchItemObject::clearStates(bool withPlayer)
{
    // The ad bit is never touched here.
    m_state &= ~kPanelBits;
    if (withPlayer)
        m_state &= ~quint64(SearchItemPlayer);
    updateRowLayout();
}

void BaseSearchItemObject::setSharedState(QSharedPointer<SearchItemSharedState> state)
{
    m_sharedState = state;
}

void BaseSearchItemObject::onBatchState(bool isBatchState)
{
    setBatchState(isBatchState);
}

void BaseSearchItemObject::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && m_batch) {
        toggleChecked();
        // Let the list under the row see the click as well.
        event->ignore();
    }
    QWidget::mouseReleaseEvent(event);
}
