#pragma once

#include "app/languagenotify.h"

#include <QList>
#include <QPair>
#include <QWidget>

class QAction;
class QMenu;
class OptionLangStyle_2;

// Base of both windows' title bars: the language submenu of the options
// menu (built once, an entry a language, each calling its slot below), the
// mark on the stored language, and the slots, which put the language in
// force through onUseLang and count the choice.
class LanguageMenuTitle : public QWidget, public LanguageNotify
{
    Q_OBJECT
public:
    struct Language
    {
        const char *text;
        const char *code;
        const char *slot;
    };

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
    // The submenu, its entries in this order with separators between them.
    void buildLanguageMenu(const Language *languages, int count);
    // The checked icon on the stored language's entry (English when none is
    // stored), no icon on the others.
    void markStoredLanguage();

private:
    void useLanguage(const QString &code, const char *analyticsValue);

    // No parent: it opens as a submenu of the options menu; deleted here.
    QMenu *m_langMenu = nullptr;
    OptionLangStyle_2 *m_langStyle = nullptr;
    QList<QPair<QAction *, QString>> m_languageActions;
};
