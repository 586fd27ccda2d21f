#pragma once

#include <QString>
#include <QWidget>

class QAbstractButton;
namespace Ui {
class SearchListItemQualityWd;
}

// One selectable stream of a parsed item: a checkable row showing quality,
// badge, format and size, and keeping what the download code reads back from
// the checked row.
class SearchListItemQualityWd : public QWidget
{
    Q_OBJECT
public:
    enum Kind { KindNone = 0, KindAudio = 1, KindVideo = 2, KindImage = 4 };

    explicit SearchListItemQualityWd(QWidget *parent = nullptr);
    ~SearchListItemQualityWd() override;

    // The row's checkable button, a direct child of the row.
    QAbstractButton *button() const;

    // Kinds other than audio, video and image change only the quality text.
    void setQuality(int kind, bool highQuality, const QString &name);
    // Only stored: the format label keeps what setQuality computed.
    void setExt(const QString &ext);
    void setFileSize(const QString &size);
    void setUrl(const QString &url) { m_url = url; }
    QString url() const { return m_url; }
    void setAudioUrl(const QString &url) { m_audioUrl = url; }
    QString audioUrl() const { return m_audioUrl; }
    void setBackupUrls(const QString &urls) { m_backupUrls = urls; }
    QString backupUrls() const { return m_backupUrls; }
    QString quality() const { return m_quality; }
    QString ext() const { return m_ext; }
    int kind() const { return m_kind; }
    // The format the stream is downloaded in: audio in another container
    // than m3u8, m4a or mpd is converted to mp3.
    QString formatName() const;

public slots:
    void onButtonToggled(bool bToggled);

private:
    Ui::SearchListItemQualityWd *m_ui;
    int m_kind = KindNone;
    QString m_url;
    QString m_audioUrl;
    QString m_quality;
    QString m_ext;
    QString m_backupUrls;
};
