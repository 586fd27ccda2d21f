#pragma once

#include "widgets/basedialog.h"

#include <QJsonArray>

namespace Ui {
class parseWindow;
}

// The compact single-box counterpart of the paste-links dialog: links in one
// box, a format and quality from lists the opener supplies, a save folder.
// Download creates one library item with an engine parse request per new
// link; a search-list or Instagram link in the first line goes back to the
// opener as a search instead.
class ParseWindow : public BaseDialog
{
    Q_OBJECT
public:
    // Kinds of the format list.
    enum FormatKind { FormatNone = 0, FormatVideo = 1, FormatAudio = 2, FormatPhoto = 3 };

    explicit ParseWindow(QWidget *parent = nullptr);
    ~ParseWindow() override;

    void setSourceSite(const QString &site);
    void setTitleText(const QString &text);
    void setNotice(const QString &text, const QString &link);
    void setUrlPlaceholder(const QString &text);
    void hideAdvancedSettingTitle(bool hide);
    void hideSubtitlesOption(bool hide);
    void setSubtitlesChecked(bool checked);
    void setHideThumbnailsOptionVisible(bool visible);
    // Entries {"name", "type": "video" | "audio" | "photo", "quality": [{"name", "value"}]}.
    void setFormatList(const QJsonArray &list);
    void setLocationText(const QString &text);
    void setKeywordFilter(bool on) { m_keywordFilter = on; }
    void setFilterKeywords(const QJsonArray &keywords) { m_filterKeywords = keywords; }
    void setNoticeOpensAdultPage(bool adult) { m_noticeOpensAdultPage = adult; }

    bool isSearchRequested() const { return m_searchRequested; }
    QString searchUrl() const { return m_searchUrl; }
    int formatKind() const { return m_formatKind; }
    int quality() const { return m_quality; }
    QString saveFolder() const { return m_saveFolder; }

signals:
    void sSearchUrl(QString url);

public slots:
    void onDownloadClicked();
    void onNoticeLinkClicked();
    void onFormatIndexChange(int nIndex);
    void onQualityIndexChange(int nIndex);
    void onLocationBtnClicked();
    void onUrlTextEditChanged();
    void onClose();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void updateLayout();
    QStringList candidateLinks(const QString &text) const;
    void showMessage(const QString &text);

    bool m_searchRequested = false;
    QString m_searchUrl;
    Ui::parseWindow *m_ui;
    QString m_sourceSite;
    QString m_noticeLink;
    QString m_saveFolder;
    QJsonArray m_formatList;
    QJsonArray m_qualityList;
    int m_formatKind = FormatNone;
    int m_quality = 0;
    int m_qualityIndex = -1;
    int m_lastQualityIndex = -1;
    bool m_noticeOpensAdultPage = false;
    bool m_keywordFilter = false;
    QJsonArray m_filterKeywords;
};
