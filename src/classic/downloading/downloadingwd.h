#pragma once

#include "app/languagenotify.h"
#include "data/libraryitem.h"

#include <QMap>
#include <QSet>
#include <QSharedPointer>
#include <QWidget>

#include <map>

class DownloadingOperateWd;
class QListWidgetItem;

namespace Ui {
class DownloadingWd;
}

// One unfinished download the page knows; listed while widget is set.
struct DownloadingRow
{
    DownloadingOperateWd *widget = nullptr;
    QListWidgetItem *listItem = nullptr;
    LibraryItemPtr item;
};
using DownloadingRowPtr = QSharedPointer<DownloadingRow>;

// The Downloading page of the classic shell: every download that has not
// finished, with Start All, Pause All, Delete All, the save folder, the
// number of parallel tasks and the high-speed switch. The download manager
// owns the items; the page keeps one record per item and builds rows only
// for a window of at most pageSize consecutive records, sliding it by one
// record per push against the list's bottom or top edge.
//
// GUI thread only. The manager's signals may re-enter the page from any call
// into it, so walks over the records work on a copy.
class DownloadingWd : public QWidget, public LanguageNotify
{
    Q_OBJECT
public:
    static constexpr int kPageSize = 20;
    static constexpr int kDefaultPathTipDelayMs = 5000;
    static constexpr int kDefaultClearDelayMs = 200;
    // Consecutive 403 answers of one source restarted before the failure shows.
    static constexpr int kMax403Restarts = 4;

    explicit DownloadingWd(QWidget *parent = nullptr);
    ~DownloadingWd() override;

    void loadAllDbLibraryItemVec(const QList<LibraryItemPtr> &items);
    void restartIdleItems();

    // Looking into the page.
    int recordCount() const { return m_rows.size(); }
    int listedCount() const;
    int shownCount() const;
    DownloadingRowPtr findRow(int fileId) const;
    DownloadingOperateWd *rowWidget(int listRow) const;
    // Row number (1-based) of a record in fileId order; 0 when unknown.
    int rowNumber(int fileId) const;

    // Removes, without following symbolic links, every file of path except
    // pictures, JSON and ZIP files, then the folders left empty.
    static bool cleanDownloadingFolder(const QString &path);

    // Test seams; the defaults stay the fixed values.
    static void setPathTipDelayMs(int ms);
    static void setClearDelayMs(int ms);

    void retranslate() override;

signals:
    void sDownloadingCountChanged(int count);
    void sTipChangeSavePath();

public slots:
    void onScrollBarMax();
    void onScrollBarMin();
    void onBatchNewItemCount(int count);
    void onUseLocation(int locationId, QString location);
    void onSelect(int fileId);

    void onInsertLibraryItem(LibraryItemPtr item);
    void onUpdateLibraryItem(LibraryItemPtr item);
    void onArchivesLibraryItem(LibraryItemPtr item);
    void onRemoveVirtualLibraryItem(LibraryItemPtr item);
    void onOprateBtnClicked(int fileId, PROGRESS_STATE type);
    void onOperateWdRemoveItem(int fileId);

    void onStartall();
    void onPauseAll();
    void onEmptyall();
    void onEmptyCriticalItem();
    void onChangeFolder();
    void onOpenfolderClicked();
    void onChangeSavePath();
    void onSettingMaxDownloadTasksChange(int n);
    void onMaxDownloadTasksIndexChange(int index);
    void onHighSpeedBtnClicked();
    void onContinueDownload(QString sourceUrl);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void insertLibraryItem(LibraryItemPtr item, bool append, bool scrollTo);
    LibraryItemPtr adjacentItem(bool after) const;
    void dropListedRow(int listRow);
    void dropRecordWidgets(const DownloadingRowPtr &row);
    void updateCount(bool increase, bool recount);
    void updateStackPage();
    void renumberRows();
    void pushItemIntoRow(DownloadingOperateWd *row, const LibraryItemPtr &item);
    bool shouldRestartAfter403(const LibraryItemPtr &item);
    void restartAfter403(const LibraryItemPtr &item);
    void restartLoginFailures(const QString &host);
    void clearAllRows();
    void removeAllRecords();
    void deleteDownloadingDirIfNoItem();
    void initMaxDownloadTasksCombo();
    void applyLanguageLook();
    void showHighSpeed(bool on);

    Ui::DownloadingWd *m_ui;
    QString m_location;
    QMap<int, DownloadingRowPtr> m_rows;
    std::map<QString, int> m_restart403Counts;
    // Items whose last 403 was not restarted; a press of the user starts over.
    QSet<int> m_refused403;
    int m_pageSize = kPageSize;
};
