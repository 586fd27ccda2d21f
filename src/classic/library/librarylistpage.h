#pragma once

#include "app/languagenotify.h"
#include "data/libraryitem.h"

#include <QHash>
#include <QList>
#include <QWidget>

class DownloadBaseListWidget;
class DownloadedOperateWd;
class NoFilesYet;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QStackedWidget;

// One page of the Downloaded page's lists (All, Music, Video, Image). All
// items live in memory; each of the two row lists (the full list and the
// search matches) shows rows for a run of consecutive items only, which
// moves or grows by one row each time the user pushes on at an edge. The
// page follows the download manager's item signals, searches titles, counts,
// shows the empty page, deletes one item or all of them and hands the row
// actions to the manager or the desktop.
//
// GUI thread only. The manager's removal signals come back into the page
// inside the manager calls the page makes, so no step here keeps an iterator
// or index across such a call.
class LibraryListPage : public QWidget, public LanguageNotify
{
    Q_OBJECT
public:
    // The form's widgets the page works with.
    struct Parts
    {
        QWidget *topBar = nullptr;
        QWidget *listArea = nullptr;
        QStackedWidget *stack = nullptr;
        DownloadBaseListWidget *mainList = nullptr;
        DownloadBaseListWidget *searchList = nullptr;
        QLineEdit *searchEdit = nullptr;
        QPushButton *searchBtn = nullptr;
        QPushButton *clearSearchBtn = nullptr;
        // Hidden during a search (Delete All or its holder).
        QWidget *emptyAll = nullptr;
        QPushButton *emptyAllBtn = nullptr;
        QPushButton *openFolderBtn = nullptr;
    };

    // What one list is: the kind it reports its count under, the most rows
    // a fresh load or search builds, whether rows slide (one in, one out)
    // or the window only grows, the folder its button opens, whether it
    // follows the music player (row selection, state changes) and gives
    // play-queue feedback, and whether playing a row announces the opened
    // state to every list (the new mark itself is stored either way).
    struct Kind
    {
        int countKind = 0;
        int pageSize = 20;
        bool sliding = false;
        int folderKind = 0;
        bool followsPlayer = false;
        bool playlistFeedback = false;
        bool playsMusicInPlayer = false;
        bool playAnnouncesOpened = true;
    };

    LibraryListPage(const Kind &kind, QWidget *parent);
    ~LibraryListPage() override;

    void setLibraryItems(const QList<LibraryItemPtr> &items);
    QList<LibraryItemPtr> libraryItems() const { return m_items; }
    QList<LibraryItemPtr> searchResults() const { return m_searchResults; }
    int count() const { return m_count; }
    bool isSearching() const { return m_searching; }
    QString searchText() const { return m_searchText; }
    QString location() const { return m_location; }
    int pageSize() const { return m_kind.pageSize; }
    DownloadBaseListWidget *mainList() const { return m_parts.mainList; }
    DownloadBaseListWidget *searchList() const { return m_parts.searchList; }
    NoFilesYet *emptyPage() const { return m_noFilesPage; }
    QLabel *noMatchLabel() const { return m_noMatchLabel; }
    // The row widget at a row of a list, or null.
    DownloadedOperateWd *rowAt(bool inSearch, int row) const;
    // Row numbers less one: the item's place in the list or the matches.
    int listPosition(int fileId) const { return m_listPositions.value(fileId, -1); }
    int searchPosition(int fileId) const { return m_searchPositions.value(fileId, -1); }

signals:
    void sSearchTextChanged(QString text);
    void sNotNewFile(LibraryItem *item);
    void sUpdateTableWidgetCount(int fileType, int cnt);

public slots:
    void onArchivesLibraryItem(LibraryItemPtr item);
    void onDbRemoveLibraryItem(LibraryItemPtr item);
    void onRemoveLibraryItems(QVector<int> fileIds);
    void onChangeFileState(int fileId, FILE_STATE fileState);
    void onPlayMusic(int fileId);
    void onNotNewFile(LibraryItem *item);
    void onScrollBarMax();
    void onScrollBarMin();
    void onSearchEditChanged(const QString &text);
    void onClearSearchBtnClicked();
    void onEmptyallClicked();
    void onOpenfolderClicked();
    void onPlayItem(int fileId);
    void onOpenFileLocation(int fileId);
    void onOpenLinkInBrowser(int fileId);
    void onCopyLink(int fileId);
    void onClickedItem(int fileId);
    void onRightClickedItem(int fileId);
    void onOperateWdRemoveItem(int fileId);
    void onAddPlaylist(int fileId);
    void onAlreadyInPlaylist(int fileId);
    void onUseLocation(int locationId, QString location);

protected:
    // Called by the derived page once its form is built.
    void initList(const Parts &parts);
    void updateCount();
    void setToolTips();
    void resizeEvent(QResizeEvent *event) override;
    void retranslate() override;

    // Which finished items belong here.
    virtual bool takesItem(const LibraryItem &item) const = 0;
    // The form's own texts again.
    virtual void retranslateForm() = 0;
    // The file type the row's menus go by.
    virtual int rowFileType(const LibraryItem &item) const;
    // The quality badge: empty hides it.
    virtual QString qualityText(const LibraryItem &item) const;
    virtual QString snapshotSource(const LibraryItem &item) const;
    // Makes sure the list's own folder exists when a location is applied.
    virtual void ensureKindFolder() {}
    // Bookkeeping beside the lists when items come and go.
    virtual void itemArchived(const LibraryItemPtr &item) { Q_UNUSED(item) }
    virtual void itemRemoved(int fileId) { Q_UNUSED(fileId) }
    virtual void itemsRemoved() {}

private:
    QListWidget *rowList(bool inSearch) const;
    bool showsSearchPage() const;
    void setSearchState(bool searching);
    void showNoMatchTip(bool show, const QString &text);
    void searchItems(const QString &text);
    void addRow(const LibraryItemPtr &item, bool inSearch, bool atTop, bool scrollTo);
    LibraryItemPtr neighbourItem(bool up, bool inSearch) const;
    void renumberRows();
    void fillOneRow();
    void removeRow(int row, bool inSearch);
    void removeFromLists(int fileId);
    void removeRowAndRefill(bool inSearch, int fileId);
    void removeListItemFunc(bool inSearch, int fileId);
    void clearRows(bool inSearch);
    void placeInListArea(QWidget *widget);
    void edgePush(bool bottom);
    // The manager's item of a fileId, marked opened with this page's copies.
    LibraryItemPtr openedItem(int fileId);

    Kind m_kind;
    Parts m_parts;
    QList<LibraryItemPtr> m_items;
    QList<LibraryItemPtr> m_searchResults;
    QHash<int, int> m_listPositions;
    QHash<int, int> m_searchPositions;
    int m_count = 0;
    bool m_searching = false;
    QString m_searchText;
    QString m_location;
    QLabel *m_noMatchLabel = nullptr;
    NoFilesYet *m_noFilesPage = nullptr;
};
