#pragma once

#include "app/languagenotify.h"
#include "classic/searchheader/basesearchitemobject.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QMap>
#include <QString>
#include <memory>

class AdItem;
class QAbstractButton;
class QButtonGroup;
class SearchListItemQualityWd;
namespace Ui {
class SearchInsListItemWd;
class SearchInsItemDetailInfoWd;
}

// The row of an Instagram post, photo or video, built from the download
// information the search reply already carries: no parse step. A photo is
// saved straight into a folder and filed into the library when its
// download is done. GUI thread only; engine signals arrive queued.
class SearchInsListItemWd : public BaseSearchItemObject, public LanguageNotify
{
    Q_OBJECT
public:
    // A direct photo save under way.
    struct PhotoDownloadRecord
    {
        QString filePath;
        QString title;
        QString folder;
        QString fileName;
        QString pageUrl;
    };

    SearchInsListItemWd(QListWidgetItem *listItem, ListItemPrivateData *itemData, QWidget *parent = nullptr);
    ~SearchInsListItemWd() override;

    void setTitle(const QString &title);
    void setPublishedAt(const QString &publishedAt);
    void setDuration(const QString &duration) { m_duration = duration; }
    void setThumbnail(const QString &url);
    void setUrl(const QString &url) { m_pageUrl = url; }
    void setPlayer(const QString &player);
    void setFormat(const QString &format) { m_format = format; }
    void setBit(int bit);
    void setParsed(bool parsed) { m_parsed = parsed; }
    void setFormatNote(const QString &note) { m_formatNote = note; }
    void setFileSize(const QString &size) { m_fileSize = size; }
    void setExt(const QString &ext);
    void setIndex(int index);
    // Builds the quality list; returns the detail height it needs.
    int setMediaList(const QJsonArray &list);
    void setVideoMode(bool video);

    bool isBatchChecked() const;
    int bit() const { return m_bit; }
    QString url() const { return m_pageUrl; }
    QString title() const { return m_title; }
    QString duration() const { return m_duration; }
    QString thumbnail() const { return m_thumbnailUrl; }
    QString playerHtml() const { return m_playerHtml; }
    QString downloadUrl() const { return m_mediaUrl; }
    QString quality() const { return m_mediaQuality; }
    QString snapshotPath() const { return m_snapshotPath; }
    bool isFolderChanged() const { return m_folderChanged; }
    QString chosenFolder() const { return m_chosenFolder; }
    QButtonGroup *qualityGroup() const { return m_qualityGroup; }
    Ui::SearchInsItemDetailInfoWd *detailForm() const { return m_detailUi; }
    QMap<int, PhotoDownloadRecord> photoDownloads() const { return m_photoDownloads; }
    // The cleaned title and the extension (".jpeg" as ".jpg"): a name that
    // stays inside the folder it is saved into.
    QString photoFileName() const;
    bool chooseSaveFolder();
    void savePhotoAs();

    // The one-click item and the chosen-quality request.
    QJsonObject quickDownloadItem(int type, int quality) const;
    QJsonObject chosenQualityRequest() const;
    // Player markup with the site's media routed through the media proxy.
    static QString rewritePlayer(const QString &markup, const QString &proxyOrigin);
    // The one web address the play page gets: the media of the player
    // markup, or empty text when it holds none.
    QString playerMediaUrl() const;

    void closePlayer() override;
    void closeDownloadPanel() override;
    void ensureDetailPanel() override;
    void updateRowLayout() override;
    void toggleChecked() override;
    void applyBatchState() override;
    void retranslate() override;

public slots:
    void onChecked(bool ischecked);
    void onUpdateImage(int callbackId, QImage img);
    void onFastDownloadFormatChanged();
    void onDownloadDone(int callbackId, int threadIdx);
    void onDownloadBtnEnter();
    void onDownloadBtnLeave();
    void onSearchItemPlayBtnClicked();
    void onSearchItemChangeBtnClicked();
    void onSearchItemTitleClicked();
    void onAdInfoUpdate();
    void onAdPicClicked();
    void onUseLocation(int locationId, const QString &location);
    void onSearchItemDownloadBtnClicked();
    void onSearchItemQualityDownloadBtnClicked();
    void onQuickDownloadBtnClicked();
    void onDownloadBegin(int callbackId, int httpCode, qlonglong totoalSize, bool isHttpLive);
    void onDownloadOperateState(int callbackId, int operatecode);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void addQuickDownload(int type, int quality);
    void savePhoto();
    // False, with the failure shown, when the engine refuses the transfer.
    bool startPhotoDownload(const QString &folder, const QString &fileName);
    void filePhoto(int callbackId);
    void dropPhoto(int callbackId, const QString &message);
    void showPageToast(const QString &message, bool failure);
    SearchListItemQualityWd *checkedQualityRow() const;

    Ui::SearchInsListItemWd *m_ui;
    Ui::SearchInsItemDetailInfoWd *m_detailUi = nullptr;
    QWidget *m_resultsPage;
    bool m_parsed = false;
    int m_imageRequestId = 0;
    QString m_thumbnailUrl;
    QString m_snapshotPath;
    QString m_title;
    QString m_duration;
    QString m_pageUrl;
    QString m_playerHtml;
    QString m_format;
    QString m_mediaUrl;
    QString m_mediaQuality;
    int m_bit = 0;
    QString m_formatNote;
    QString m_fileSize;
    QString m_ext;
    QJsonArray m_mediaList;
    bool m_folderChanged = false;
    QString m_chosenFolder;
    QButtonGroup *m_qualityGroup = nullptr;
    std::shared_ptr<AdItem> m_banner;
    QMap<int, PhotoDownloadRecord> m_photoDownloads;
};
