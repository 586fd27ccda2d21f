#pragma once

#include "app/languagenotify.h"

#include <QWidget>

#include <functional>

namespace Ui {
class BatchTitleWd;
}

// Header of batch selection on a results page: format and quality, the save
// folder, "Skip downloaded", Close and Download. It only holds the choices;
// the page builds the download request from sDownload.
class BatchTitleWd : public QWidget, public LanguageNotify
{
    Q_OBJECT
public:
    // The audio and video qualities a download press can send.
    static constexpr int kAudioType = 1;
    static constexpr int kVideoType = 3;

    explicit BatchTitleWd(QWidget *parent = nullptr);
    ~BatchTitleWd() override;

    void setImageMode(bool on);
    void setDownloadEnabled(bool enabled);
    // "mp3" or "mp4".
    QString currentFormat() const;
    void syncFormatWithSettings();
    // Hooks the page calls; nothing depends on them yet.
    void notifyBatchShown() {}
    void notifyNothingSelected() {}
    void setAudioExists(bool) {}
    void setVideoExists(bool) {}

    void retranslate() override {}

    // The type and engine quality a quality item stands for; false for a
    // text that is not one of the header's items.
    static bool qualityOf(const QString &item, int *type, QString *quality);
    // Test seam: the wall clock of the double-press guard, in ms.
    void setClock(std::function<qint64()> clock) { m_clock = std::move(clock); }

signals:
    void sClose();
    void sDownload(int type, QString quality, QString path);
    void sUpdateRepeatDownState(QString format);

public slots:
    void onBatchTitleCloseBtnClicked();
    void onBatchTitlePathBtnClicked();
    void onBatchTitleDownloadBtnClicked();
    void onFmtComboxIndexChanged(int index);
    void onSkipDownloadedChange();
    void onGlobalLocationChange(QString path);

protected:
    void changeEvent(QEvent *event) override;

private:
    void showFolder(const QString &folder);
    void applyLooks();
    void fitCloseButtons();

    Ui::BatchTitleWd *m_ui;
    bool m_holdsFolder = false;
    QString m_heldFolder;
    QString m_shownFolder;
    qint64 m_lastPress = 0;
    std::function<qint64()> m_clock;
};
