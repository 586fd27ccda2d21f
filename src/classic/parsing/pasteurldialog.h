#pragma once

#include "widgets/basedialog.h"

#include <QJsonArray>
#include <QPoint>
#include <QPointer>
#include <QStringList>

class BubbleTipsWidget;
namespace Ui {
class PasteUrlDialog;
}

// The bulk entry point for downloads by link: pasted links with one choice of
// format, quality, subtitle and audio-track language and save folder. Plain
// links become library items with an engine parse request each; list pages
// go to the playlist loaders; a link inside a playlist asks first.
// The choices are remembered in the settings, but only those the user makes:
// what the dialog selects while it is being built is never stored.
class PasteUrlDialog : public BaseDialog
{
    Q_OBJECT
public:
    // Media kinds of the format list.
    enum MediaKind { MediaNone = 0, MediaVideo = 1, MediaAudio = 2 };

    explicit PasteUrlDialog(QWidget *parent);
    ~PasteUrlDialog() override;

    // True while a paste-links dialog exists.
    static bool isShowing();

    void setUrlText(const QString &text);
    // Global point the playlist loaders' fly-in starts from.
    void setStartPoint(QPoint point) { m_startPoint = point; }

    // Setters for openers that want a different dialog.
    void setTitleText(const QString &text);
    void setUrlPlaceholder(const QString &text);
    // "instagram" keeps only the link box and the Download button.
    void setSourceType(const QString &type);
    void setNoticeLink(const QString &text, const QString &link);
    void setNoticeOpensAdultPage(bool adult) { m_noticeOpensAdultPage = adult; }

    // What the dialog stands at; for its opener and tests.
    int mediaKind() const { return m_mediaKind; }
    int qualityValue() const { return m_qualityValue; }
    QString saveFolder() const { return m_saveFolder; }
    QString audioTrackName() const { return m_audioTrackName; }
    bool isInitialised() const { return m_initialised; }

    // Sorts pasted text into plain links and list links; links inside a
    // playlist are put to the user (the dialog accepts itself first).
    void splitPastedLinks(const QString &text, QStringList &plainLinks, QStringList &listLinks);

signals:
    void sSearchUrl(QString url);
    void sShowSettingPage();

public slots:
    void onDownloadClicked();
    void onNoticeLinkClicked();
    void onFormatIndexChange(int nIndex);
    void onQualityIndexChange(int nIndex);
    void onSubtitlesLangIndexChange(int nIndex);
    void onLocationBtnClicked();
    void onUrlTextEditChanged();
    void onParseSubtitlesCheckToggled(bool flag);
    void onParseAutoCheckToggled(bool flag);
    void onClose();
    void onAudioTrackIndexChange(int nIndex);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void setLocationText(const QString &text);
    void setFormats(const QJsonArray &formats);
    QJsonArray builtInFormats() const;
    void buildTipBubble();
    void styleDropdowns();

    Ui::PasteUrlDialog *m_ui;
    QString m_saveFolder;
    QString m_audioTrackName;
    QJsonArray m_formatList;
    QJsonArray m_qualityList;
    int m_mediaKind = MediaNone;
    int m_qualityValue = 0;
    int m_qualityIndex = -1;
    int m_lastQualityIndex = -1;
    bool m_initialised = false;
    // Parented to the opener's parent for placement, but deleted with the
    // dialog, so no bubble outlives its dialog.
    QPointer<BubbleTipsWidget> m_tipBubble;
    QPoint m_startPoint;
    QString m_sourceType;
    QString m_noticeLink;
    bool m_noticeOpensAdultPage = false;
};
