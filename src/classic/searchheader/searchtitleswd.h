#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

class QAbstractButton;
class QButtonGroup;
class QLabel;
namespace Ui {
class SearchTitlesWd;
}

// The band above a results list: the site's search-type tabs with the bulk
// button and filter bar, or the header of a playlist, channel or account
// with its download button and tabs. It searches nothing itself; it reports
// what the user does and fetches its pictures through the search service.
class SearchTitlesWd : public QWidget
{
    Q_OBJECT
public:
    enum HeaderPage { NormalPage = 0, PlaylistPage = 1, ChannelPage = 2, AccountPage = 3 };

    explicit SearchTitlesWd(QWidget *parent = nullptr);
    ~SearchTitlesWd() override;

    void setSearchTypeTabs(int searchSiteType);
    void setSearchTypeTabsVisible(bool visible);
    void setHeaderPage(int index);
    int headerPage() const { return m_page; }
    void setFilterBarVisible(bool visible);
    bool isFilterBarVisible() const;
    void setBatchDownloadEnabled(int index, bool enabled);
    void setPlaylistBatchText(const QString &text);
    // Playlist page when `playlist`, else channel page.
    void setCollectionInfo(bool playlist, const QString &title, const QString &coverUrl, const QString &videoCount);
    void setAccountInfo(const QString &title, const QString &avatarUrl, const QString &videoCount);
    void setPageUrl(const QString &url) { m_pageUrl = url; }
    QString pageUrl() const { return m_pageUrl; }
    void setChannelTab(int index);
    void setAccountTab(int index);
    void clearAvatars();
    QButtonGroup *searchTypeGroup() const { return m_searchTypeGroup; }

    // The page URL rewritten for a channel or account tab. The search
    // marker goes; only the last path segment is replaced, so a channel
    // named "videos" or a path like "/likeable" survives.
    static QString channelTabUrl(QString url, const QString &key);
    static QString accountTabUrl(QString url, const QString &key);

signals:
    void sShowBatchList(bool bAutoLoad);
    void sShowFilterWd();
    void sFilterLeave();
    void sChannelSearchTypeChange(QString searchType, QString url);

public slots:
    void onSearchTypeClicked(QAbstractButton *btn);
    void onChannelSearchTypeClicked(QAbstractButton *btn);
    void onAccountSearchTypeClicked(QAbstractButton *btn);
    void onUpdateImage(int callbackId, QImage img);
    void onSearchTypeChange(int searchSiteType, QString searchType);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void fitTexts();
    void fixHeight();
    void showCount(QLabel *label, const QString &videoCount, bool hideWhenEmpty);
    int requestPicture(const QString &url, int previousId);

    Ui::SearchTitlesWd *m_ui;
    int m_page = NormalPage;
    bool m_filterBar = false;
    QButtonGroup *m_searchTypeGroup = nullptr;
    QButtonGroup *m_channelGroup = nullptr;
    QButtonGroup *m_accountGroup = nullptr;
    int m_coverRequestId = -1;
    int m_channelAvatarRequestId = -1;
    int m_accountAvatarRequestId = -1;
    QString m_pageUrl;
};
