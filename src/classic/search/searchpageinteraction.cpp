// What a results page does for the user once results are there: selection
// counter, row window, next page, batch mode, filters and sources, channel
// tabs, download tip.
#include "classic/search/searchpage.h"

#include "app/config.h"
#include "classic/library/downloadbaselistwidget.h"
#include "classic/search/howtodownloadforsearch.h"
#include "classic/search/requestloginwd.h"
#include "classic/search/searchlistnextwd.h"
#include "classic/search/searchloadingwd.h"
#include "classic/search/searchnofoundbase.h"
#include "classic/search/searchpageform.h"
#include "classic/search/searchresultlist.h"
#include "classic/search/sourcelist.h"
#include "classic/searchheader/basesearchitemobject.h"
#include "classic/searchheader/batchtitlewd.h"
#include "classic/searchheader/filterlist.h"
#include "classic/searchheader/filterwd.h"
#include "classic/searchheader/searchtitleswd.h"
#include "classic/searchrows/searchlistitemwd.h"
#include "common/logging.h"
#include "engine/search.h"
#include "widgets/stdlabel.h"
#include "settings/settingdialog.h"
#include "widgets/kitsupport.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

// Counts come from the current list; without one both stay 0, giving "(0/0)" and the unchecked
// state. The all button's checked state changes only at the extremes. Example: 3 of 5 checked
// shows "(3/5)", leaves the button's checked state as it was, and picks the partial icon if the
// list reports any checked item.
void SearchPage::updateSelectionCount()
{
    int checked = 0;
    int unchecked = 0;
    if (m_currentList)
        m_currentList->countChecked(checked, unchecked);
    QPushButton *all = m_form->batch_title_all_btn;
    if (checked == 0)
        all->setChecked(false);
    else if (unchecked == 0)
        all->setChecked(true);
    m_form->batch_title_number_label->setText(QStringLiteral("(%1/%2)").arg(checked).arg(checked + unchecked));
    // The icon is three-state, unlike the button's checked flag: all checked, some checked, none
    // checked.
    if (checked > 0 && unchecked == 0)
        all->setIcon(m_checkedIcon);
    else if (m_currentList && m_currentList->hasChecked())
        all->setIcon(m_partialIcon);
    else
        all->setIcon(m_uncheckedIcon);
}

void SearchPage::refreshSelectionCount()
{
    // The counter is recomputed only while the selection bar's button is on screen.
    if (m_form->batch_title_all_btn->isVisible())
        updateSelectionCount();
}

void SearchPage::onItemCheckStateChanged(bool)
{
    updateSelectionCount();
}

// Chooses the photo or the video row builder from the list's layout. An appended row is only
// scrolled into view, while a row inserted at the top is positioned at the bottom edge of the
// view.
void SearchPage::buildRow(const QJsonObject &item, bool append)
{
    QListWidgetItem *row = m_currentList->isPhotoLayout() ? addPhotoResultRow(item, append)
                                                          : addResultRow(item, append);
    m_currentListWidget->scrollToItem(row, append ? QAbstractItemView::EnsureVisible
                                                  : QAbstractItemView::PositionAtBottom);
}

// Scrolling hit the bottom, so one more stored item is built below the last row. When adding a row
// would exceed kWindowRows, one edge row is removed first, so the widget never holds more than
// kWindowRows rows from this path.
void SearchPage::onListWidgetScrollBarMax()
{
    if (!m_currentList)
        return;
    const QJsonObject next = m_currentList->adjacentItem(true);
    if (!next.isEmpty()) {
        if (m_currentListWidget->count() + 1 > SearchResultList::kWindowRows)
            m_currentList->removeEdgeRow(false);
        buildRow(next, true);
        return;
    }
    // No stored item is left, so a new page is fetched, but only when no search is running, the
    // footer is not in its no-more state, and no earlier page request is still awaited.
    if (!Search::instance()->isSearching() && !m_form->nextSearchWd->isNoMore() && !m_resultsAwaited)
        onNextPage();
}

// Mirror of the bottom case. It trims with the opposite flag, inserts the stored earlier item at
// the top, and never triggers a network request.
void SearchPage::onListWidgetScrollBarMin()
{
    if (!m_currentList)
        return;
    const QJsonObject previous = m_currentList->adjacentItem(false);
    if (previous.isEmpty())
        return;
    if (m_currentListWidget->count() + 1 > SearchResultList::kWindowRows)
        m_currentList->removeEdgeRow(true);
    buildRow(previous, false);
}

void SearchPage::onListWidgetValueChange(int value)
{
    if (!m_currentListWidget)
        return;
    const int maximum = m_currentListWidget->verticalScrollBar()->maximum();
    qCDebug(lcClassic) << "onListWidgetValueChange max" << maximum;
    qCDebug(lcClassic) << "onListWidgetValueChange curr" << value;
    qCDebug(lcClassic) << "----------------------------";
    // The no-more label is hidden once the view is more than 20 pixels above the bottom of its
    // scroll range.
    if (maximum - value > 20)
        m_form->nomoreLabel->hide();
}

void SearchPage::onNextPage()
{
    if (Search::instance()->isSearching())
        return;
    QString nextPage;
    QString searchType;
    {
        // Never waits: nothing runs while the page lock is held.
        QMutexLocker lock(&m_pageMutex);
        if (!m_currentList)
            return;
        // Both values are copied out under the lock, and the search call below runs after it is
        // released.
        nextPage = m_currentList->nextPage;
        searchType = m_currentList->searchType;
    }
    SearchListNextWd *footer = m_form->nextSearchWd;
    // Without a next-page URL the footer is hidden but reset to retry. The no-more label appears
    // only when the list has more than one row.
    if (nextPage.isEmpty()) {
        m_form->loadingErrorWd->hide();
        m_form->showAll->hide();
        footer->hide();
        footer->showRetry();
        if (m_currentListWidget && m_currentListWidget->count() > 1)
            m_form->nomoreLabel->show();
        return;
    }
    footer->show();
    footer->showLoading();
    // Set before the request, so reaching the scroll bottom again cannot start a second fetch
    // while this one is pending.
    m_resultsAwaited = true;
    const int id = Search::instance()->searchUrl(nextPage, true, m_isSearchKeyword, m_filterList->isFilterActive(),
                                                 m_siteType, searchType, false);
    if (id == Search::kAlreadySearching) {
        // Refused as a repeat: no reply will come, so Retry must work again.
        m_resultsAwaited = false;
        footer->showRetry();
    }
}

void SearchPage::onShowBatchList(bool bAutoLoad)
{
    m_form->searchNoFoundUrl->hide();
    m_form->searchNoFound->hide();
    m_form->requestLoginWd->hide();
    // The state returned by switchBatchState(true) chooses the header mode.
    setHeaderMode(switchBatchState(true));
    m_resultsAwaited = false;
    m_loadingOverlay->hide();
    // Announces the batch header's format, so items and rows can update their already-downloaded
    // state for that format.
    emit sUpdateRepeatDownState(m_form->batchTitleWd->currentFormat());
    if (!bAutoLoad || !m_currentList)
        return;
    // A list that already holds kHoldBackLimit items is not loaded further. Show all is offered
    // only when another page exists; otherwise the next page is loaded at once.
    if (m_currentList->itemCount() >= SearchResultList::kHoldBackLimit)
        m_form->showAll->setVisible(!m_currentList->nextPage.isEmpty());
    else
        loadNextPage(0);
}

void SearchPage::onBatchClose()
{
    // Leaving batch mode stops automatic loading before the results header returns; the return
    // value of switchBatchState is not used here.
    setAutoLoading(false);
    setHeaderMode(HeaderResults);
    switchBatchState(false);
}

void SearchPage::onBatchAllBtnClicked(bool isChecked)
{
    // Checks or clears every item in the list. The button is set explicitly too, because this slot
    // can be reached from other places than the button itself.
    if (m_currentList)
        m_currentList->setAllChecked(isChecked);
    m_form->batch_title_all_btn->setChecked(isChecked);
    updateSelectionCount();
}

void SearchPage::onShowAllPage()
{
    // The link is used once and hidden even if there is no current list.
    m_form->showAll->hide();
    if (!m_currentList)
        return;
    m_currentList->setShowAll(true);
    // The held items receive uuids from the shared counter as they are released, and the returned
    // uuids are connected below.
    const QVector<int> released = m_currentList->releaseHeldItems(nextItemUuid());
    // Released items follow the format like every other stored item, so
    // "Skip downloaded" knows them.
    for (int uuid : released)
        connectItemData(uuid);
    updateSelectionCount();
    loadNextPage(0);
}

void SearchPage::onTryAgainAutoLoading()
{
    // Hides the error line, then loads again with argument 1000 instead of the 0 used elsewhere.
    m_form->loadingErrorWd->hide();
    loadNextPage(1000);
}

void SearchPage::resetFilter()
{
    // Clears the page's copies and the filter list's selections together, so both agree on "no
    // filter".
    m_durIndex = 0;
    m_dateIndex = 0;
    m_filterList->setDurationIndex(0);
    m_filterList->setDateIndex(0);
}

void SearchPage::onUseDurationAndDate(int durIndex, int dateIndex)
{
    m_durIndex = durIndex;
    m_dateIndex = dateIndex;
    // The page keeps the indices so a later source switch can repeat the filtered search.
    Search::instance()->searchWithDurationAndDate(m_siteType, durIndex, dateIndex);
}

void SearchPage::onShowSourceList(bool bShow)
{
    // Sized to its contents before it is shown, then raised above siblings and focused.
    m_sourceList->adjustSize();
    m_sourceList->setVisible(bShow);
    m_sourceList->raise();
    m_sourceList->setFocus();
}

void SearchPage::onShowFilterList(bool bShow)
{
    m_filterList->setVisible(bShow);
    m_filterList->raise();
    m_filterList->setFocus();
}

void SearchPage::onUseSource(SiteType sourceSite, int filterIndex)
{
    m_sourceList->hide();
    m_sourceList->setSelectedIndex(filterIndex);
    // A source for another site hides this page. For this site the page is shown and searches only
    // while its list is empty.
    if (int(sourceSite) != m_siteType) {
        hide();
        return;
    }
    show();
    if (m_currentListWidget && m_currentListWidget->count() > 0)
        return;
    // YouTube keeps an active duration or date filter when searching again; other sites, or no
    // filter, use a plain repeated search.
    if (m_siteType == SiteYouTube && (m_durIndex > 0 || m_dateIndex > 0))
        Search::instance()->searchWithDurationAndDate(m_siteType, m_durIndex, m_dateIndex);
    else
        Search::instance()->searchAgain(sourceSite);
}

void SearchPage::onShowFilterWd()
{
    // A popup that is already visible is left alone. A hidden one is deleted later and rebuilt, so
    // each opening shows the current m_filterSource.
    if (m_filterPopup && !m_filterPopup->isHidden())
        return;
    if (m_filterPopup)
        m_filterPopup->deleteLater();
    m_filterPopup = new filterWd(this);
    m_filterPopup->move(10, 100);
    m_filterPopup->setFilterData(m_filterSource);
    m_filterPopup->show();
    m_filterPopup->raise();
    m_filterPopup->setFocus();
}

void SearchPage::onFilterLeave()
{
    // The popup hides only while it has focus.
    if (m_filterPopup && m_filterPopup->hasFocus())
        m_filterPopup->hide();
}

void SearchPage::onChannelSearchTypeChange(QString searchType, QString url)
{
    // A search type without a matching result list changes nothing.
    SearchResultList *list = findResultList(m_siteType, searchType);
    if (!list)
        return;
    m_form->nomoreLabel->hide();
    // The rows of the outgoing list are closed before the switch, and the current list changes
    // under the page lock.
    closeActiveRows();
    {
        QMutexLocker lock(&m_pageMutex);
        makeCurrent(list);
    }
    // Resets the footer to retry and hides it, so the new tab starts with no pending-page state
    // shown.
    m_form->nextSearchWd->showRetry();
    m_form->nextSearchWd->hide();
    m_form->searchNoFound->hide();
    m_form->searchNoFoundUrl->hide();
    updateBatchButton(searchType);
    m_form->searchTitleWd2->setBatchDownloadEnabled(3, true);
    m_form->requestLoginWd->hide();
    // Searches only when the tab's list has no rows, so returning to a loaded tab reuses its rows.
    if (m_currentListWidget->count() == 0)
        Search::instance()->startSearch(url, m_siteType, searchType);
}

void SearchPage::onShowSettings()
{
    // Opened here, not through the main window's menu path: the tip is about
    // download settings, and the page may live without the classic window.
    SettingDialog dialog(mainWindowPointer);
    // Opens on the download page; exec blocks until the dialog closes.
    dialog.showPage(SettingDialog::DownloadPage);
    dialog.exec();
}

void SearchPage::onUpdateRepeatDownState()
{
    // Sends the format that is currently in force, from the batch header or from the
    // configuration.
    emit sUpdateRepeatDownState(currentDownloadFormat());
}
