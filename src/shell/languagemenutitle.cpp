/*
 * Builds a title bar's language submenu, checks the stored language in it and handles a choice.
 * buildLanguageMenu looks up each requested code in the kLanguages table and connects the new
 * entry's triggered signal to that row's slot. Every slot funnels into useLanguage, which applies
 * the language through the subclass's onUseLang and then sends an analytics event.
 * markStoredLanguage matches the stored code against the codes kept in m_languageActions, so it
 * only has an effect after buildLanguageMenu has run.
 */
#include "shell/languagemenutitle.h"

#include "app/appcolor.h"
#include "common/ganalytics.h"
#include "engine/storagepath.h"
#include "shell/optionlangstyle2.h"

#include <QMenu>

namespace {
// arg fills %1 and %2 from the application colour scheme, for the checked item and its hover
// state, and %3 with kLangChecked as the checked item's text colour.
constexpr char kLangSheet[] = "QMenu#option_menu_lang::item:checked { height: 33px; background: %1; font-size: 14px; "
                              "font-family: 'Open Sans'; font-weight: 400; color: %3; }"
                              "QMenu#option_menu_lang::item:checked:hover { background: %2; }";
constexpr char kLangChecked[] = "rgba(90, 72, 243, 1)";
constexpr char kCheckedIcon[] = ":/image/opt_lang_checked@2x.png";
constexpr char kEnglish[] = "en";

// One supported language: the code used in storage and passed to onUseLang, the menu label as
// UTF-8, and the slot its entry triggers in Qt's SLOT string form.
struct Language
{
    const char *code;
    const char *text;
    const char *slot;
    // The language's name in the analytics event.
    const char *analytics;
};
// The menu can offer only the codes in this table; a requested code missing from it gets no entry.
const Language kLanguages[] = {
    {"en", "English", SLOT(onMenuLangEng()), "English"},
    {"it", "Italiano", SLOT(onMenuLangIt()), "Italian"},
    {"de", "Deutsch", SLOT(onMenuLangDe()), "German"},
    {"fr", "Fran\u00e7ais", SLOT(onMenuLangFr()), "French"},
    {"pt", "Portugu\u00eas", SLOT(onMenuLangPr()), "Portuguese"},
    {"pl", "Polski", SLOT(onMenuLangPo()), "Polish"},
    {"nl", "Nederlands", SLOT(onMenuLangNe()), "Dutch"},
    {"es", "Espa\u00f1ol", SLOT(onMenuLangEs()), "Spanish"},
    {"ja", "\u65e5\u672c\u8a9e", SLOT(onMenuLangJp()), "Japanese"},
    {"ko", "\ud55c\uad6d\uc5b4", SLOT(onMenuLangKorean()), "Korean"},
    {"zh-cn", "\u4e2d\u6587\u7b80\u4f53", SLOT(onMenuLangSimplifiedChina()), "Chinese_CN"},
    {"zh-tw", "\u4e2d\u6587\u7e41\u9ad4", SLOT(onMenuLangTraditionalChina()), "Chinese_TC"},
    {"sv", "Svenska", SLOT(onMenuLangSv()), "Swiss"},
};

// Linear search by exact, case-sensitive code, so "EN" or "zh_CN" finds nothing and returns
// nullptr.
const Language *findLanguage(const QString &code)
{
    for (const Language &language : kLanguages) {
        if (code == QLatin1String(language.code))
            return &language;
    }
    return nullptr;
}
} // namespace

LanguageMenuTitle::LanguageMenuTitle(QWidget *parent) : QWidget(parent) {}

LanguageMenuTitle::~LanguageMenuTitle()
{
    // The menu has no parent, and setStyle does not give the menu ownership of the style, so both
    // objects are freed here.
    delete m_langMenu;
    delete m_langStyle;
}

void LanguageMenuTitle::buildLanguageMenu(const QStringList &codes)
{
    m_langStyle = new OptionLangStyle_2;
    m_langMenu = new QMenu();
    m_langMenu->setObjectName(QStringLiteral("option_menu_lang"));
    m_langMenu->setIcon(QIcon(QStringLiteral(":/image/opt_lang@2x.png")));
    m_langMenu->setStyle(m_langStyle);
    // Appends to any sheet already on the menu instead of replacing it.
    m_langMenu->setStyleSheet(m_langMenu->styleSheet()
                              + QString::fromLatin1(kLangSheet)
                                    .arg(AppColor::instance()->menuHelpTranslate(),
                                         AppColor::instance()->menuHelpTranslateHover(), QLatin1String(kLangChecked)));
    // Entries follow the order of codes, not the order of kLanguages; unknown codes are skipped,
    // and a repeated code adds a second entry.
    for (const QString &code : codes) {
        const Language *language = findLanguage(code);
        if (!language)
            continue;
        // A separator goes before every entry but the first, so three known codes give three
        // entries and two separators; skipped codes add none.
        if (!m_languageActions.isEmpty())
            m_langMenu->addSeparator();
        // The action's parent is the title bar, not the menu, so the action is freed with the bar.
        auto *action = new QAction(QString::fromUtf8(language->text), this);
        connect(action, SIGNAL(triggered()), this, language->slot);
        m_langMenu->addAction(action);
        // The code is kept next to its action so markStoredLanguage can match entries without
        // reading their labels.
        m_languageActions.append({action, code});
    }
}

void LanguageMenuTitle::markStoredLanguage()
{
    // An empty default means "nothing stored", which falls back to English below.
    QString stored = StoragePath::language(QString());
    if (stored.isEmpty())
        stored = QLatin1String(kEnglish);
    const QIcon checked{QString::fromLatin1(kCheckedIcon)};
    // An entry gets the icon only when its code equals the stored one; if the stored code was not
    // offered, no entry is marked.
    for (const auto &entry : qAsConst(m_languageActions))
        entry.first->setIcon(entry.second == stored ? checked : QIcon());
}

// The language is applied before the choice is counted; the event carries the table's analytics
// name, so choosing "pt" sends "Portuguese".
void LanguageMenuTitle::useLanguage(const QString &code)
{
    onUseLang(code);
    GAnalytics::instance()->sendEvent(QStringLiteral("User"), QStringLiteral("set_language"),
                                      QStringLiteral("language_id"), QLatin1String(findLanguage(code)->analytics));
}

// Each slot passes the code of its kLanguages row; slot names and codes differ in places, e.g.
// onMenuLangPr sends "pt" and onMenuLangNe sends "nl".
void LanguageMenuTitle::onMenuLangEng() { useLanguage(QStringLiteral("en")); }
void LanguageMenuTitle::onMenuLangIt() { useLanguage(QStringLiteral("it")); }
void LanguageMenuTitle::onMenuLangDe() { useLanguage(QStringLiteral("de")); }
void LanguageMenuTitle::onMenuLangFr() { useLanguage(QStringLiteral("fr")); }
void LanguageMenuTitle::onMenuLangPr() { useLanguage(QStringLiteral("pt")); }
void LanguageMenuTitle::onMenuLangPo() { useLanguage(QStringLiteral("pl")); }
void LanguageMenuTitle::onMenuLangEs() { useLanguage(QStringLiteral("es")); }
void LanguageMenuTitle::onMenuLangJp() { useLanguage(QStringLiteral("ja")); }
void LanguageMenuTitle::onMenuLangKorean() { useLanguage(QStringLiteral("ko")); }
void LanguageMenuTitle::onMenuLangSimplifiedChina() { useLanguage(QStringLiteral("zh-cn")); }
void LanguageMenuTitle::onMenuLangTraditionalChina() { useLanguage(QStringLiteral("zh-tw")); }
void LanguageMenuTitle::onMenuLangSv() { useLanguage(QStringLiteral("sv")); }
void LanguageMenuTitle::onMenuLangNe() { useLanguage(QStringLiteral("nl")); }
