#pragma once

#include "app/languagenotify.h"
#include "classic/downloading/rowpictureloader.h"
#include "data/libraryitem.h"

#include <QWidget>

class QListWidgetItem;

namespace Ui {
class DownloadingOperateWd;
}

// One unfinished download in the download queue: number, thumbnail, site
// icon, title with its badges, a status or data line, progress and the end,
// operate and delete buttons. The page pushes the item's values in; the row
// reports presses as the progress state they ask for and removals by fileId.
class DownloadingOperateWd : public QWidget, public LanguageNotify
{
    Q_OBJECT
public:
    DownloadingOperateWd(int fileId, PROGRESS_STATE state, QListWidgetItem *listItem, LibraryItemPtr item,
                         QWidget *parent);
    ~DownloadingOperateWd() override;

    int fileId() const { return m_fileId; }
    LibraryItemPtr libraryItem() const { return m_item; }
    void setLibraryItem(LibraryItemPtr item) { m_item = item; }
    QListWidgetItem *listItem() const { return m_listItem; }
    int progressState() const { return m_progressState; }
    int statusCode() const { return m_statusCode; }
    QString link() const { return m_link; }
    bool isLiveShown() const;

    void setTitle(const QString &title);
    void setDuration(const QString &text);
    void setIndex(int number);
    void setQualityText(const QString &text);
    void setQualityVisible(bool visible);
    void setSubtitleVisible(bool visible);
    void setSubtitleLrc();
    void setFormat(const QString &format);
    void setSpeed(const QString &text);
    void setSizeText(const QString &text);
    void setProgress(int percent);
    void setProgressState(int state);
    void setLink(const QString &sourceUrl);
    void setStatusCode(int code);
    void setMediaLocation(int bits);
    void setLive(bool isHttpLive);
    void setSnapshot(const QString &url);
    void setFavicon(const QString &url);
    void showStatusLine(bool on);
    void setStatus(const QString &text, bool isError);
    void highlightIndex(bool on);
    void showSnapshotLater(const QPixmap &picture);

    void retranslate() override;

    // Untranslated source of the status line where it is a fixed phrase.
    QString statusText;

    // The redraws of finished pictures shared by every queue row.
    static RowPictureLoader::RedrawBudget &pictureBudget();

public slots:
    void onOperateBtnClicked();
    void onDownloadingStatusClicked();
    void onPrivateVideoLoginClicked();
    void onEndDownloadClicked();
    void onEraseBtnClicked();
    void onCopyLink();
    void onOpenLinkInBrowser();
    void onMenuClose();

signals:
    void oprateBtnClicked(int fileId, PROGRESS_STATE type);
    void sRemoveItem(int fileId);

protected:
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void updateOperateButton();
    void setOperateButtonImages(const QString &normal, const QString &hover);
    void updateOperateToolTips();
    void applyTitle(int room, bool withToolTip);
    int titleRoom(int reserved, bool countLive) const;
    void drawSnapshot(const QString &path);
    void showFavicon(const QString &path);
    bool reportLinkShown() const;
    void showComposedError();

    Ui::DownloadingOperateWd *m_ui;
    LibraryItemPtr m_item;
    QWidget *m_page;
    QListWidgetItem *m_listItem;
    int m_progressState = PROGRESS_STATE_NONE;
    int m_fileId;
    int m_mediaLocation = 0;
    QString m_title;
    int m_titleTextWidth = 0;
    QString m_link;
    int m_statusCode = 0;
    // The status line is an error made of the error text and a link word.
    bool m_composedError = false;
    QString m_errorText;
    QString m_durationText;
    bool m_snapshotLocked = false;
    RowPictureLoader *m_snapshotLoader;
    RowPictureLoader *m_faviconLoader;
};
