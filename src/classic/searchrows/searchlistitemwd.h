/*
 * Declares the row widget for one search result, which keeps the result's title, page URL,
 * thumbnail, format and folder choice in plain fields that its setters fill and its getters
 * return. One click turns those fields and the saved default format and quality into a download
 * request. The download panel is built on demand: it asks the engine to parse the page, and when
 * the reply whose id equals m_parseCallbackId comes back it fills quality rows whose buttons join
 * m_quickButtonGroup. The chosen-quality request then reads the checked row and the subtitle and
 * track combos. It carries more than the row's own fields only after the panel exists and a parse
 * has succeeded.
 */
#pragma once

#include "app/languagenotify.h"
#include "classic/searchheader/basesearchitemobject.h"

#include <QJsonArray>
#include <QString>
#include <memory>

class AdItem;
class BubbleTipsWidget;
class QAbstractButton;
class QButtonGroup;
class QLabel;
class SearchListItemQualityWd;
namespace Ui {
class SearchListItemWd;
class searchItemDetailInfo;
}

// The generic row of a search results list: thumbnail with preview, title,
// views, one-click download and a download panel that has the engine parse
// the item's page into quality lists with subtitle and audio-track choices.
// GUI thread only; engine and search-thread signals arrive queued.
class SearchListItemWd : public BaseSearchItemObject, public LanguageNotify
{
    Q_OBJECT
public:
    // The row reads the item data back through itemData(), and the download and parse code checks
    // that pointer for null before every use.
    SearchListItemWd(int siteType, QListWidgetItem *listItem, ListItemPrivateData *itemData,
                     QWidget *parent = nullptr);
    ~SearchListItemWd() override;

    void setTitle(const QString &title);
    void setViews(const QString &views);
    void setDuration(const QString &duration, bool isShort);
    void setThumbnail(const QString &url);
    void setIndex(int index);
    void setUrl(const QString &url) { m_url = url; }
    void setPlayerUrl(const QString &url) { m_playerUrl = url; }
    void setFormat(const QString &format) { m_format = format; }
    // -1 leaves the kind open, and the first accepted parse reply then sets it to 3, 1 or 4
    // depending on whether the reply holds videos, audios or images.
    void setBit(int bit) { m_bit = bit; }
    // Only sets the flag; nothing is rebuilt, so setting it without a parse result makes the
    // download button open an empty detail block instead of parsing.
    void setParsed(bool parsed) { m_isParsed = parsed; }
    void setFormatNote(const QString &note) { m_formatNote = note; }
    void setFileSize(const QString &size) { m_fileSize = size; }
    void setExt(const QString &ext) { m_ext = ext; }
    void setMediaList(const QJsonArray &list) { m_mediaList = list; }
    void setChecked(bool checked);
    void setDownloadedTag(bool shown);

    QString title() const { return m_title; }
    QString url() const { return m_url; }
    QString duration() const { return m_duration; }
    QString thumbnail() const { return m_thumbnailUrl; }
    int bit() const { return m_bit; }
    int rowIndex() const { return m_rowIndex; }
    bool isParsed() const { return m_isParsed; }
    bool hasParseResult() const { return m_hasParseResult; }
    // 0 means no parse is awaited, and a reply is applied only when its id equals this value.
    int parseCallbackId() const { return m_parseCallbackId; }
    QString location() const { return m_location; }
    QString chosenLocation() const { return m_chosenLocation; }
    // True only while the folder picked in the panel differs from the global save folder; requests
    // then carry chosenLocation(), otherwise an empty save location.
    bool isLocationChanged() const { return m_locationChanged; }
    // Holds the button of every quality row built from a parse reply, and checkedQualityRow()
    // scans it in insertion order.
    QButtonGroup *quickButtonGroup() const { return m_quickButtonGroup; }
    // The quality row whose button is checked first in group order.
    SearchListItemQualityWd *checkedQualityRow() const;
    // The detail panel's widgets; null until the panel exists.
    Ui::searchItemDetailInfo *detailForm() const { return m_detailUi; }

    // Feeds a parse reply the page already holds as this row's own, then
    // opens the panel.
    void applyParseResult(const QString &reply);
    QPoint tipAnchorPos() const;
    void addSubtitleLanguages(const QJsonArray &subtitles);
    void showParseTip();
    bool isBatchChecked() const;
    int indexNumber() const;

    // The request the one-click download hands over: one checked item.
    QJsonObject quickDownloadItem(int type, int quality) const;
    // Shows a failure message when the hand-over is refused.
    void addQuickDownload(int type, int quality);
    // The chosen-quality request; empty when there is nothing to download.
    QJsonObject chosenQualityRequest() const;

    void closePlayer() override;
    void closeDownloadPanel() override;
    void ensureDetailPanel() override;
    void updateRowLayout() override;
    void toggleChecked() override;
    void applyBatchState() override;
    void retranslate() override;

signals:
    void searchKeyword(QString keyword);

public slots:
    void onDownloadBtnEnter();
    void onDownloadBtnLeave();
    void onSearchItemDownloadBtnClicked();
    void onSearchItemRetryBtnClicked();
    void onSearchItemChangeBtnClicked();
    void onSubtitlesCheckBtnToggled(bool bToggled);
    void onSearchItemTitleClicked();
    void onSubtitlesLanguageChanced(QString text);
    void onAudioTrackLanguageChanced(QString text);
    // Stale or repeated replies are dropped by id, and once a reply has built the lists no later
    // one is applied; page and downloadIdx are not used.
    void onParseUtubedlUrl(int callbackId, int httpcode, QString response, int page, int downloadIdx);

    void onSettingDownloadFormatChanged();
    void onSettingDownloadQualityChanged();
    void onCheckedChange(bool check);
    void onChecked(bool ischecked);
    void onQuickDownloadBtnEnter();
    void onQuickDownloadBtnLeave();
    void onQuickDownloadBtnClicked();
    void onSearchItemQualityDownloadBtnClicked();
    void onQuickBtnClick(QAbstractButton *button);
    void onUpdateRepeatDownTag(QString format);
    void onFastDownloadFormatChanged();

    void onUpdateImage(int callbackId, QString filePath);
    void onSearchItemPlayBtnClicked();
    void onAdInfoUpdate();
    void onAdPicClicked();
    void onUserInfoUpdate(int type);
    void onUseLocation(int locationId, QString location);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // Scratch data the audio and video list builders share while one reply is applied.
    struct BuildState;
    void updateQuickDownloadTip();
    void applyDownloadArrow(bool up);
    void setDownloadTitle(const QString &text);
    void startParse();
    void showPlainFailure();
    // The retry variant of the retry block, while the panel waits.
    void showRetryFailure();
    void storeMeta(const QJsonObject &data);
    void buildAudioList(const QJsonArray &audios, BuildState &state);
    void buildVideoList(const QJsonArray &videos, BuildState &state);
    void addQualityRow(QLayout *layout, SearchListItemQualityWd *row, BuildState &state);
    void showFailedToAdd();
    void showLocation(const QString &folder, int width);
    void setAudioTrackTipText();
    void retranslateChoiceDefaults();

    Ui::SearchListItemWd *m_ui;
    // Read by the panel and quality download code after ensureDetailPanel();
    // chosenQualityRequest() reads the combos only when this is set.
    Ui::searchItemDetailInfo *m_detailUi = nullptr;
    // Cleared when a reply is accepted and set again only after its lists are built, so the
    // download button either reopens the built lists or starts a new parse.
    bool m_isParsed = false;
    bool m_downloadBtnHovered = false;
    bool m_firstParseTipShown = false;
    int m_thumbnailRequestId = -1;
    int m_parseCallbackId = 0;
    QString m_thumbnailUrl;
    QString m_title;
    QString m_duration;
    QString m_url;
    QString m_playerUrl;
    QString m_format;
    int m_bit = -1;
    // The folder shown in the panel: reset to the global save folder each time the download button
    // is clicked, and set to the picked folder on change.
    QString m_location;
    QString m_formatNote;
    QString m_fileSize;
    QString m_ext;
    QJsonArray m_mediaList;
    bool m_locationChanged = false;
    QString m_chosenLocation;
    // The subtitles offered in the panel; their order is the combo order, after the None entry.
    QJsonArray m_subtitleList;
    // Compact JSON of the reply's meta object, empty when the reply has none; it is parsed again
    // for each chosen-quality request.
    QString m_metaJson;
    QButtonGroup *m_quickButtonGroup = nullptr;
    std::shared_ptr<AdItem> m_adItem;
    QLabel *m_downloadedBadge = nullptr;
    QString m_indexText;
    // Set once a successful reply has built the lists; every later reply is then ignored.
    bool m_hasParseResult = false;
    int m_rowIndex = -1;
    // Limits the more-formats analytics event to one per row.
    bool m_moreFormatEventSent = false;
    BubbleTipsWidget *m_audioTrackTip = nullptr;
};
