/*
 * Declares the classic home page; its search half is built by setUpSearchBox and wired by
 * connectSearchBox, which create the history list and route edit, list and engine events to the
 * slots below. The type row is rebuilt as a whole by initSearchTypeButtons, which stores the site
 * type and replaces the layout, button group and button list together, while
 * clearSearchTypeButtons empties them. A search leaves through searchKeywordOrUrl and
 * updateSearchKeyWord, and only after the engine's search type is set from the checked button.
 */
#pragma once

#include "app/languagenotify.h"

#include <QFrame>
#include <QHash>
#include <QList>
#include <QSizeF>

#include <memory>

namespace Ui {
class MusicHomePage;
}
class AdItem;
class CefViewWidget;
class QAbstractButton;
class QButtonGroup;
class QHBoxLayout;
class QNetworkAccessManager;
class QPushButton;
class QScrollArea;
class SearchMusicHistoryList;

// The classic shell's start page: search box with search types, history and
// suggestions, the "How to Download?" entry and its first-run tip, banners,
// and below them the web application's index page, whose height follows
// its contents so the whole column scrolls as one.
class MusicHomePage : public QFrame, public LanguageNotify
{
    Q_OBJECT
public:
    static constexpr int kIndexPageType = 0x8001;
    static constexpr int kFallbackSizeMs = 8000;
    static constexpr int kFallbackHeight = 4700;
    static constexpr int kWheelStep = 25;
    // Failed banner pictures are fetched again at most this often per address.
    static constexpr int kMaxBannerAttempts = 3;

    explicit MusicHomePage(QWidget *parent = nullptr);
    ~MusicHomePage() override;

    QString currentSearchType() const;
    // The definition shown ignores the second argument; only siteType matters.
    void initSearchTypeButtons(int siteType, const QString &unused = QString());
    void clearSearchTypeButtons();
    void retranslateSearchTypeButtons();
    void showAssociateList(const QString &jsonText, bool isHistory);
    void initWebView();
    void forceWebViewSize();
    void updateSitesTitle();
    void loadHomeBanners();
    void retranslate() override;

    int siteType() const { return m_siteType; }
    QList<QPushButton *> searchTypeButtons() const { return m_searchTypeButtons; }
    CefViewWidget *indexView() const { return m_indexView; }
    SearchMusicHistoryList *historyList() const { return m_historyList; }
    QScrollArea *scrollArea() const;
    // Test seam; the default stays kFallbackSizeMs.
    static void setFallbackSizeMs(int ms);

public slots:
    void showNetworkError();
    void hideNetworkError();
    void onRetry();
    void onHidePorn();
    void onHideHomeAdultChange();
    void onHomeHowToDownloadBtnClicked();
    void onPopularSitesLabelClicked();
    void onHowToDownloadTipClicked();
    void onContentsSizeChanged(int pageId, const QSizeF &size);
    void onPageScrolled(int direction, int position);
    void onLanguageChangedNotify();

    void onSearchEditFocusIn();
    void onUpdateEditTextChange(const QString &txt);
    void onSearchEditTextChange(const QString &txt);
    void onKillSearchText(const QString &txt);
    void onSearchEditFocusOut();
    void onSearchEditReturnPressed();
    void onSearchBtnEnter();
    void onSearchBtnLeave();
    void onSearchEditClearPressed();
    void onHistorySearchText(const QString &text);
    void onButtonGroupChange(QAbstractButton *btn);
    void onSearchTypeChange(QString searchType);

    void onAdInfoUpdate();
    void onAdPicClicked();
    void onUserInfoUpdate(int type);

signals:
    void updateSearchKeyWord(const QString &keywordOrUrl);
    void searchKeywordOrUrl(const QString &keywordOrUrl);
    void sHomeHowToDownload();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void setUpSearchBox();
    void connectSearchBox();
    void connectBanners();
    void hideSearchListSoon();
    QString checkedSearchType() const;
    bool homePageAdShown() const;
    void fetchBannerPicture(const QString &address, const QString &file);

    // The generated form; the search code reaches the edit, its buttons and the type row's host
    // widget widget_8 through it.
    Ui::MusicHomePage *m_ui;
    // Null until connectSearchBox creates it as a child; the text-change and focus-out paths test
    // it before hiding the list.
    SearchMusicHistoryList *m_historyList = nullptr;
    std::shared_ptr<AdItem> m_homeBroadcast;
    QSizeF m_contentsSize;
    // Replaced on each initSearchTypeButtons call, with the old group deleted later; while null,
    // checkedSearchType yields an empty key.
    QButtonGroup *m_searchTypeGroup = nullptr;
    // Installed on widget_8; clearSearchTypeButtons deletes it and resets it to null so that a
    // fresh layout can be installed.
    QHBoxLayout *m_searchTypeLayout = nullptr;
    // The buttons in row order, cleared together with the layout so it never points at buttons
    // already scheduled for deletion.
    QList<QPushButton *> m_searchTypeButtons;
    CefViewWidget *m_indexView = nullptr;
    // Sent with the chosen key in sChangeSearchType; it stays 1 until initSearchTypeButtons stores
    // the real value.
    int m_siteType = 1;
    QNetworkAccessManager *m_bannerDownloader = nullptr;
    int m_pendingPictures = 0;
    bool m_contentsSizeKnown = false;
    QHash<QString, int> m_bannerAttempts;
};
