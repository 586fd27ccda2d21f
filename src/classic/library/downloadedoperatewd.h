#pragma once

#include "data/libraryitem.h"

#include <QPixmap>
#include <QPointer>
#include <QWidget>

class QListWidget;
class QListWidgetItem;
class RowPictureLoader;
namespace Ui {
class DownloadedOperateWd;
}

// Row of a finished item in the library lists: number, thumbnail with
// duration, site icon, title, quality and subtitle badges, size, format and
// date, the "new" mark, and play, location and More buttons while the mouse
// is over it. Every action goes out as a signal with the item's fileId; the
// owning list carries it out. Links and the converter hand-off are the row's
// own.
class DownloadedOperateWd : public QWidget
{
    Q_OBJECT
public:
    DownloadedOperateWd(int fileId, QListWidgetItem *item, QWidget *parent);
    ~DownloadedOperateWd() override;

    void setLibraryItem(const LibraryItemPtr &item) { m_item = item; }
    LibraryItemPtr libraryItem() const { return m_item; }
    int fileId() const { return m_fileId; }
    int fileType() const { return m_fileType; }

    void setNewFile(bool isNew);
    bool isNewMarked() const;
    void setIndex(int row);
    QString indexText() const;
    void setTitle(const QString &title);
    QString shownTitle() const;
    void setDuration(const QString &duration);
    void setQuality(const QString &quality);
    void setQualityVisible(bool visible);
    void setSubtitleVisible(bool visible);
    void setLrcMark();
    void setFileSize(const QString &size);
    void setDate(const QString &date);
    void setFormat(const QString &format);
    void setFileType(int fileType) { m_fileType = fileType; }
    // A web address is shown from the picture cache or downloaded into it;
    // anything else is taken as a local picture file.
    void setSnapshot(const QString &source);
    void setFavicon(const QString &url);
    // The thumbnail as last drawn; null while the placeholder shows.
    QPixmap shownSnapshot() const { return m_shownSnapshot; }
    QPixmap shownFavicon() const { return m_shownFavicon; }
    RowPictureLoader *snapshotLoader() const { return m_snapshotLoader; }
    RowPictureLoader *faviconLoader() const { return m_faviconLoader; }
    void setStatus(const QString &text, bool show);
    void setRowVisible(bool visible);
    bool isRowVisible() const;
    QListWidget *listWidget() const;
    void setLocationIcon(const QString &imageName);
    void showFileMissingTip();

    // The picture fitted onto the 124 x 70 thumbnail canvas; null for a
    // picture of no height.
    static QPixmap fitSnapshot(const QPixmap &picture);

signals:
    void oprateBtnClicked(int fileId, int type);
    void sPlayItem(int fileId);
    void sOpenFileLocation(int fileId);
    void sCopyLink(int fileId);
    void sOpenLinkInBrowser(int fileId);
    void sRemoveItem(int fileId);
    void sClickedItem(int fileId);
    void sRightClickedItem(int fileId);
    void sAddPlaylist(int fileId);

public slots:
    void onStateChange(int fileId);
    void onMoreBtnClicked();
    void onPlay();
    void onFileLocation();
    void onCopyLink();
    void onOpenLinkInBrowser();
    void onDelete();
    void onMenuClose();
    void onAddPlaylist();
    void onOpenLrcLink();
    void onOpenFenwoldLink();
    void onMenu(QPoint pt);
    void onHaskowMenuClicked();
    void onHoskowMenu(QPoint pt);
    void onHaskowMenu(int index);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    bool itemFileExists() const;
    void setToolTips();
    void showSnapshot(const QPixmap &picture);
    void showFavicon(const QPixmap &picture);
    void makeCurrentRow();
    // A global point moved left when the main window is maximised.
    static QPoint menuAnchor(QPoint global);
    void addSelectionRule();

    Ui::DownloadedOperateWd *m_ui;
    LibraryItemPtr m_item;
    // The list the row was made for; it may be missing or gone by the time
    // a pop-up asks for it.
    QPointer<QWidget> m_owner;
    QListWidgetItem *m_entry;
    int m_fileId;
    int m_fileType = 0;
    QString m_title;
    int m_titleWidth = 0;
    bool m_qualityShown = false;
    bool m_subtitleShown = false;
    QPixmap m_shownSnapshot;
    QPixmap m_shownFavicon;
    RowPictureLoader *m_snapshotLoader;
    RowPictureLoader *m_faviconLoader;
};
