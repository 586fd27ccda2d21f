#pragma once

#include "shell/languagemenutitle.h"

#include <QPointer>

namespace Ui {
class TitleWd;
}
class FocusLineEdit;
class IconRedPointButton;
class QAction;
class QMenu;

// The classic window's 48-pixel title bar: logo, name and version, the
// search edit, "Paste URL", the account area and the window buttons with
// the options menu. It also watches the clipboard (on the main window's
// timer) for new links of supported sites.
class MainTitleWd : public LanguageMenuTitle
{
    Q_OBJECT
public:
    explicit MainTitleWd(QWidget *parent = nullptr);
    ~MainTitleWd() override;

    FocusLineEdit *searchEdit() const;
    IconRedPointButton *pasteButton() const;
    void setVersionText(const QString &text);
    void checkClipboard();
    void retranslate() override;

    QMenu *optionMenu() const { return m_optionMenu; }
    // The joined form of a text's URL list: each URL followed by "\n".
    static QString joinedUrls(const QString &text);

public slots:
    void onWindowShowState(bool showmax);
    void onMaxBtnClicked();
    void onResBtnClicked();
    void onMinBtnClicked();
    void onCloseBtnClicked();
    void onSearchEditReturnPressed();
    void onSearchKeyword(const QString &txt);
    void onSearchEditFocused();
    void onSearchEditUnfocused();
    void onClearSearchEdit();
    void onOtherSearchTextChanged(const QString &txt);
    void onSearchPlaylistUrl(const QString &url);
    void onPasteAndQuery();
    void onUserInfoUpdate(int type);
    void onUserBtnClicked();
    void onPreBtnEnable(bool enable);
    void onBackBtnEnable(bool enable);
    void onReadClipboard();
    void onHelpClicked();
    void onShowCurrentPageHistory(int nPageId, bool bShow);
    void onPageActionChanged(int pageId, int action);

    // Options and language menu.
    void onOptBtnClicked();
    void onUseLang(QString lan) override;
    void onOpenSettingPage();
    void onOpenHelpCenter();
    void onOptCheckUpdate();
    void onOptAbout();
    void onHelpTranslateDialog();

signals:
    void searchKeyword(const QString &keyword);
    void showAssociate(bool show);
    void sLoginBtnClicked();
    void sUserBtnClicked();
    void prePageClicked();
    void backPageCkciked();
    void sKillSearchText();
    void sShowSettingPage();
    void sChangePwd();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void applyWindowButtonStyles();
    void rememberClipboardUrls();
    void setSearchExpanded(bool expanded);
    void setSearchText(const QString &text);
    void restyleSearchEdit(const QString &text);
    QWidget *resolveOwnerWindow();
    void buildOptionMenu();
    void updateOptionMenu();

    QWidget *m_ownerWindow = nullptr;
    Ui::TitleWd *m_ui;
    QMenu *m_optionMenu = nullptr;
    QAction *m_settingsAction = nullptr;
    QAction *m_helpAction = nullptr;
    QAction *m_updateAction = nullptr;
    QAction *m_aboutAction = nullptr;
    QString m_loginText;
    QString m_lastClipboardUrls;
    bool m_languageApplied = false;
    bool m_searchTextEmpty = true;
};
