#pragma once

#include "app/languagenotify.h"

#include <QList>
#include <QPair>
#include <QStringList>
#include <QWidget>

class QAction;
class QMenu;
class OptionLangStyle_2;

// Base of both windows' title bars: the language submenu of the options
// menu (built once from the bar's choice of languages, each entry calling
// its slot below), the mark on the stored language, and the slots, which
// put the language in force through onUseLang and count the choice.
class LanguageMenuTitle : public QWidget, public LanguageNotify
{
    Q_OBJECT
public:
    ~LanguageMenuTitle() override;

    QMenu *languageMenu() const { return m_langMenu; }
    // The language entries of the menu with their codes, in menu order.
    QList<QPair<QAction *, QString>> languageActions() const { return m_languageActions; }

public slots:
    // Puts the language in force; each bar has its own way.
    virtual void onUseLang(QString lan) = 0;
    void onMenuLangEng();
    void onMenuLangIt();
    void onMenuLangDe();
    void onMenuLangFr();
    void onMenuLangPr();
    void onMenuLangPo();
    void onMenuLangEs();
    void onMenuLangJp();
    void onMenuLangKorean();
    void onMenuLangSimplifiedChina();
    void onMenuLangTraditionalChina();
    void onMenuLangSv();
    void onMenuLangNe();

protected:
    explicit LanguageMenuTitle(QWidget *parent = nullptr);
    // The submenu: an entry for each of these codes, in this order, with
    // separators between them.
    void buildLanguageMenu(const QStringList &codes);
    // The checked icon on the stored language's entry (English when none is
    // stored), no icon on the others.
    void markStoredLanguage();

private:
    void useLanguage(const QString &code);

    // No parent: it opens as a submenu of the options menu; deleted here.
    QMenu *m_langMenu = nullptr;
    OptionLangStyle_2 *m_langStyle = nullptr;
    QList<QPair<QAction *, QString>> m_languageActions;
};
