#pragma once

#include "web/parsepanel.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QPixmap>
#include <QStringList>
#include <QTimer>

class QButtonGroup;
class QListWidget;
class QVBoxLayout;
class SearchListItemQualityWd;
namespace Ui {
class WebParseWd;
}

// The floating parse panel of the site browser: it has the engine parse the
// page that is open, shows the result's picture, title, duration and views,
// offers its audio and video qualities, subtitles, audio tracks and the save
// folder, and turns the choice into a download. Every engine reply and
// picture carries a request id; only the latest one is shown.
class WebParseWd : public ParsePanel
{
    Q_OBJECT
public:
    enum State { StateLoading, StateResult, StateFailed };

    explicit WebParseWd(QWidget *parent = nullptr);
    ~WebParseWd() override;

    // A new link shows the panel and starts a parse; the same link again
    // keeps what the panel shows.
    void parseUrl(const QString &url) override;

    void setKind(int kind) { m_kind = kind; }
    void setTotalSize(const QString &size) { m_sizeText = size; }
    void setParsed(bool parsed) { m_parsed = parsed; }
    void stopParse();

    State state() const;
    QString pageUrl() const { return m_pageUrl; }
    int parseRequestId() const { return m_parseRequestId; }
    int thumbnailRequestId() const { return m_thumbnailRequestId; }
    QString shownFolder() const { return m_shownFolder; }
    bool needsFolderChange() const { return m_needFolderChange; }
    QString chosenFolder() const { return m_chosenFolder; }

    // The request the Download button would hand to the download manager
    // for the checked row and the current choices.
    QJsonObject downloadRequest() const;

    // The 160 x 90 picture a thumbnail is shown as; null for a null image.
    static QPixmap thumbnailCanvas(const QImage &image);

    // Test seam: how long a site login is waited for (180000 ms).
    void setLoginWaitMs(int ms) { m_loginWait.setInterval(ms); }

signals:
    void searchKeyword(QString keyword);
    void sItemPlay(QListWidget *listWidget, int row);
    void sItemParse(QListWidget *listWidget, int row);

public slots:
    void onUpdateImage(int callbackId, QImage img);
    void onSubtitlesLanguageChanced(QString text);
    void onAudioTrackLanguageChanced(QString text);
    void onSearchItemRetryBtnClicked();
    void onSearchItemChangeBtnClicked();
    void onSubtitlesCheckToggled(bool bToggled);
    void onSearchItemQualityDownloadBtnClicked();
    void onParseUtubedlUrl(int callbackId, int httpcode, QString response, int page, int downloadIdx);
    void onUseLocation(int locationId, QString location);
    void onResetParseCallbackIdChange(int newCallbackId, int oldCallbackId);

protected:
    void changeEvent(QEvent *event) override;

private:
    // What the two sections share while they are built.
    struct SectionState
    {
        bool checked = false;
        SearchListItemQualityWd *lastRow = nullptr;
    };

    void showState(State state);
    void setTitle(const QString &title);
    void setViews(const QString &views, const QString &date);
    void setDuration(const QString &duration);
    void setThumbnail(const QString &url);
    void showFolder(const QString &folder);
    bool showParseResult(const QJsonObject &data);
    void showParseFailed();
    void storeMeta(const QJsonObject &data);
    void buildChoices(const QJsonObject &data);
    void sortSubtitles(const QJsonArray &subtitles);
    void buildSubtitleChoice();
    void retranslateChoiceDefaults();
    void clearQualityArea();
    void buildAudioSection(const QJsonArray &audios, SectionState &state);
    void buildVideoSection(const QJsonArray &videos, SectionState &state);
    SearchListItemQualityWd *addRow(QVBoxLayout *column, QWidget *columnWidget, const QString &ext,
                                    const QString &size, int kind, bool hd, const QString &quality,
                                    const QString &url, const QString &audioUrl);
    SearchListItemQualityWd *checkedRow() const;
    void addBatchDownload(int type, int quality);
    void onLoginWaitOver();

    Ui::WebParseWd *m_ui;
    QString m_pageUrl;
    int m_thumbnailRequestId = -1;
    int m_parseRequestId = 0;
    QString m_shownFolder;
    QString m_thumbnailUrl;
    QString m_title;
    QString m_duration;
    // The views line's parts, to say it again in another language.
    QString m_views;
    QString m_date;
    QString m_sizeText;
    int m_kind = 0;
    QJsonArray m_subtitles;
    bool m_needFolderChange = false;
    QString m_chosenFolder;
    QButtonGroup *m_qualityGroup = nullptr;
    QString m_metaText;
    QStringList m_trackNames;
    bool m_parsed = false;
    QTimer m_loginWait;
};
