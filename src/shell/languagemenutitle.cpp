#include "shell/languagemenutitle.h"

#include "app/appcolor.h"
#include "common/ganalytics.h"
#include "engine/storagepath.h"
#include "shell/optionlangstyle2.h"

#include <QMenu>

namespace {
constexpr char kLangSheet[] = "QMenu#option_menu_lang::item:checked { height: 33px; background: %1; font-size: 14px; "
                              "font-family: 'Open Sans'; font-weight: 400; color: %3; }"
                              "QMenu#option_menu_lang::item:checked:hover { background: %2; }";
constexpr char kLangChecked[] = "rgba(90, 72, 243, 1)";
constexpr char kCheckedIcon[] = ":/image/opt_lang_checked@2x.png";
constexpr char kEnglish[] = "en";
} // namespace

LanguageMenuTitle::LanguageMenuTitle(QWidget *parent) : QWidget(parent) {}

LanguageMenuTitle::~LanguageMenuTitle()
{
    delete m_langMenu;
    delete m_langStyle;
}

void LanguageMenuTitle::buildLanguageMenu(const Language *languages, int count)
{
    m_langStyle = new OptionLangStyle_2;
    m_langMenu = new QMenu();
    m_langMenu->setObjectName(QStringLiteral("option_menu_lang"));
    m_langMenu->setIcon(QIcon(QStringLiteral(":/image/opt_lang@2x.png")));
    m_langMenu->setStyle(m_langStyle);
    m_langMenu->setStyleSheet(m_langMenu->styleSheet()
                              + QString::fromLatin1(kLangSheet)
                                    .arg(AppColor::instance()->menuHelpTranslate(),
                                         AppColor::instance()->menuHelpTranslateHover(), QLatin1String(kLangChecked)));
    for (int i = 0; i < count; ++i) {
        auto *action = new QAction(QString::fromUtf8(languages[i].text), this);
        connect(action, SIGNAL(triggered()), this, languages[i].slot);
        m_langMenu->addAction(action);
        if (i + 1 < count)
            m_langMenu->addSeparator();
        m_languageActions.append({action, QLatin1String(languages[i].code)});
    }
}

void LanguageMenuTitle::markStoredLanguage()
{
    QString stored = StoragePath::language(QString());
    if (stored.isEmpty())
        stored = QLatin1String(kEnglish);
    const QIcon checked{QString::fromLatin1(kCheckedIcon)};
    for (const auto &entry : qAsConst(m_languageActions))
        entry.first->setIcon(entry.second == stored ? checked : QIcon());
}

void LanguageMenuTitle::useLanguage(const QString &code, const char *analyticsValue)
{
    onUseLang(code);
    GAnalytics::instance()->sendEvent(QStringLiteral("User"), QStringLiteral("set_language"),
                                      QStringLiteral("language_id"), QLatin1String(analyticsValue));
}

void LanguageMenuTitle::onMenuLangEng() { useLanguage(QStringLiteral("en"), "English"); }
void LanguageMenuTitle::onMenuLangIt() { useLanguage(QStringLiteral("it"), "Italian"); }
void LanguageMenuTitle::onMenuLangDe() { useLanguage(QStringLiteral("de"), "German"); }
void LanguageMenuTitle::onMenuLangFr() { useLanguage(QStringLiteral("fr"), "French"); }
void LanguageMenuTitle::onMenuLangPr() { useLanguage(QStringLiteral("pt"), "Portuguese"); }
void LanguageMenuTitle::onMenuLangPo() { useLanguage(QStringLiteral("pl"), "Polish"); }
void LanguageMenuTitle::onMenuLangEs() { useLanguage(QStringLiteral("es"), "Spanish"); }
void LanguageMenuTitle::onMenuLangJp() { useLanguage(QStringLiteral("ja"), "Japanese"); }
void LanguageMenuTitle::onMenuLangKorean() { useLanguage(QStringLiteral("ko"), "Korean"); }
void LanguageMenuTitle::onMenuLangSimplifiedChina() { useLanguage(QStringLiteral("zh-cn"), "Chinese_CN"); }
void LanguageMenuTitle::onMenuLangTraditionalChina() { useLanguage(QStringLiteral("zh-tw"), "Chinese_TC"); }
void LanguageMenuTitle::onMenuLangSv() { useLanguage(QStringLiteral("sv"), "Swiss"); }
void LanguageMenuTitle::onMenuLangNe() { useLanguage(QStringLiteral("nl"), "Dutch"); }
