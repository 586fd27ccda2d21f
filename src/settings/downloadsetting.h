#pragma once

#include <QFrame>
#include <QJsonArray>
#include <QString>

namespace Ui {
class downloadSettingFrame;
}
class BubbleTipsWidget;

// The "Download" page of the settings window: download format and quality,
// subtitle and audio-track languages, concurrent downloads and the skip
// option. A second page of the form (save folder and lyrics options) is
// never made current. Each choice is stored the moment it is made; save()
// stores what is still left, so the window calls it when it closes.
class DownloadSetting : public QFrame
{
    Q_OBJECT
public:
    explicit DownloadSetting(QWidget *parent = nullptr);
    ~DownloadSetting() override;

    // A chosen value differs from the one last stored (lyrics flags aside).
    virtual bool isChanged();
    virtual void save();

public slots:
    void onFormatIndexChange(int nIndex);
    void onDownloadQualityIndexChange(int nIndex);
    void onDownloadSubtitlesLyricsCheckToggled(bool bFlag);
    void onSubtitleLanguageIndexChange(int nIndex);
    void onMaxDownloadTasksIndexChange(int nIndex);
    void onFilterDuplicateFileCheckToggled(bool bFlag);
    void onSaveLrcLocalToggled(bool bFlag);
    void onSaveLrcTagToggled(bool bFlag);
    void onSkipDownloaded(bool bFlag);
    void onSkipDownloadedChange();
    void onResumeDownload(bool bFlag);
    void onChangeLocationBtnClicked();
    void onLycFormatIndexChange(int nIndex);
    void onAudioTrackIndexChange(int nIndex);

protected:
    void changeEvent(QEvent *event) override;

private:
    void loadSettings();
    void fillQualities(const QJsonArray &qualities);
    void initStyle();
    void showLocation(const QString &folder);

    Ui::downloadSettingFrame *m_ui;
    QString m_savedFormat;
    QString m_chosenFormat;
    int m_savedQuality = 0;
    int m_chosenQuality = 0;
    bool m_savedDownloadSubtitles = true;
    bool m_chosenDownloadSubtitles = true;
    QString m_savedSubtitleLanguage;
    QString m_chosenSubtitleLanguage;
    QString m_audioTrackLanguage;
    QJsonArray m_formatPresets;
    QJsonArray m_formatQualities;
    // False while loadSettings runs: the lists change, the store does not.
    bool m_loaded = false;
    int m_qualityIndex = -1;
    int m_lastQualityIndex = 0;
    int m_qualityValue = 0;
    int m_savedMaxTasks = 1;
    int m_chosenMaxTasks = 1;
    bool m_savedFilterDuplicate = true;
    bool m_chosenFilterDuplicate = true;
    QString m_chosenLocation;
    bool m_savedLyricsLocal = true;
    bool m_chosenLyricsLocal = true;
    bool m_savedLyricsTag = true;
    bool m_chosenLyricsTag = true;
    QString m_savedLyricsFormat;
    BubbleTipsWidget *m_qualityTip = nullptr;
    BubbleTipsWidget *m_subtitleTip = nullptr;
    BubbleTipsWidget *m_audioTrackTip = nullptr;
};
