// The title bar's options menu: languages, settings, help, update, about.
#include "classic/mainwindow/maintitlewd.h"

#include "ui_maintitlewd.h"

#include "app/appcolor.h"
#include "app/appurl.h"
#include "classic/mainwindow/optionlangstyle.h"
#include "classic/mainwindow/uilanguage.h"
#include "common/ganalytics.h"
#include "common/logging.h"
#include "dialogs/translatehelpdialog.h"
#include "engine/pages.h"
#include "engine/storagepath.h"
#include "shell/updatehooks.h"

#include <QMenu>

namespace {
constexpr char kLangSheet[] = "QMenu#option_menu_lang::item:checked { height: 33px; background: %1; font-size: 14px; "
                              "font-family: 'Open Sans'; font-weight: 400; color: %3; }"
                              "QMenu#option_menu_lang::item:checked:hover { background: %2; }";
constexpr char kLangChecked[] = "rgba(90, 72, 243, 1)";
constexpr char kCheckedIcon[] = ":/image/opt_lang_checked@2x.png";
// Where the menu opens relative to the options button's bottom-left corner.
const QPoint kMenuOffset(-140, 30);

struct LanguageEntry
{
    const char *text;
    const char *code;
    const char *slot;
};
// Swedish and Dutch have slots but no menu entry.
const LanguageEntry kLanguageEntries[] = {
    {"English", "en", SLOT(onMenuLangEng())},
    {"Italiano", "it", SLOT(onMenuLangIt())},
    {"Deutsch", "de", SLOT(onMenuLangDe())},
    {"Fran\u00e7ais", "fr", SLOT(onMenuLangFr())},
    {"Portugu\u00eas", "pt", SLOT(onMenuLangPr())},
    {"Polski", "pl", SLOT(onMenuLangPo())},
    {"Espa\u00f1ol", "es", SLOT(onMenuLangEs())},
    {"\u65e5\u672c\u8a9e", "ja", SLOT(onMenuLangJp())},
    {"\ud55c\uad6d\uc5b4", "ko", SLOT(onMenuLangKorean())},
    {"\u4e2d\u6587\u7b80\u4f53", "zh-cn", SLOT(onMenuLangSimplifiedChina())},
    {"\u4e2d\u6587\u7e41\u9ad4", "zh-tw", SLOT(onMenuLangTraditionalChina())},
};
} // namespace

void MainTitleWd::buildOptionMenu()
{
    m_optionMenu = new QMenu(this);
    m_optionMenu->setObjectName(QStringLiteral("option_menu"));
    m_langStyle = new OptionLangStyle;
    m_langMenu = new QMenu();
    m_langMenu->setObjectName(QStringLiteral("option_menu_lang"));
    m_langMenu->setIcon(QIcon(QStringLiteral(":/image/opt_lang@2x.png")));
    m_langMenu->setStyle(m_langStyle);
    m_langMenu->setStyleSheet(m_langMenu->styleSheet()
                              + QString::fromLatin1(kLangSheet)
                                    .arg(AppColor::instance()->menuHelpTranslate(),
                                         AppColor::instance()->menuHelpTranslateHover(), QLatin1String(kLangChecked)));
    const int count = int(sizeof(kLanguageEntries) / sizeof(kLanguageEntries[0]));
    for (int i = 0; i < count; ++i) {
        auto *action = new QAction(QString::fromUtf8(kLanguageEntries[i].text), this);
        connect(action, SIGNAL(triggered()), this, kLanguageEntries[i].slot);
        m_langMenu->addAction(action);
        if (i + 1 < count)
            m_langMenu->addSeparator();
        m_languageActions.append({action, QLatin1String(kLanguageEntries[i].code)});
    }
    m_settingsAction = new QAction(QIcon(QStringLiteral(":/image/opt_settings@2x.png")), QString(), this);
    m_helpAction = new QAction(QIcon(QStringLiteral(":/image/opt_help@2x.png")), QString(), this);
    m_updateAction = new QAction(QIcon(QStringLiteral(":/image/opt_update@2x.png")), QString(), this);
    m_aboutAction = new QAction(QIcon(QStringLiteral(":/image/opt_about@2x.png")), QString(), this);
    connect(m_settingsAction, &QAction::triggered, this, &MainTitleWd::onOpenSettingPage);
    connect(m_helpAction, &QAction::triggered, this, &MainTitleWd::onOpenHelpCenter);
    connect(m_updateAction, &QAction::triggered, this, &MainTitleWd::onOptCheckUpdate);
    connect(m_aboutAction, &QAction::triggered, this, &MainTitleWd::onOptAbout);
    m_optionMenu->addMenu(m_langMenu);
    m_optionMenu->addSeparator();
    m_optionMenu->addAction(m_settingsAction);
    m_optionMenu->addSeparator();
    m_optionMenu->addAction(m_helpAction);
    m_optionMenu->addSeparator();
    m_optionMenu->addAction(m_updateAction);
    m_optionMenu->addSeparator();
    m_optionMenu->addAction(m_aboutAction);
    updateOptionMenu();
}

// Texts and the current-language mark; the menu itself is built once.
void MainTitleWd::updateOptionMenu()
{
    QString current = StoragePath::language(QString());
    if (current.isEmpty())
        current = QStringLiteral("en");
    for (const auto &entry : qAsConst(m_languageActions))
        entry.first->setIcon(entry.second == current ? QIcon(QLatin1String(kCheckedIcon)) : QIcon());
    m_langMenu->setTitle(tr("Language"));
    m_settingsAction->setText(tr("Settings"));
    m_helpAction->setText(tr("Help Center"));
    m_updateAction->setText(tr("Check for Updates"));
    m_aboutAction->setText(AppUrl::instance()->useOemSitePage() ? tr("About %1").arg(QString()) : tr("About"));
}

void MainTitleWd::onOptBtnClicked()
{
    qCDebug(lcClassic) << "opt btn clicked\n";
    updateOptionMenu();
    const QPoint corner = m_ui->title_optbtn->geometry().bottomLeft() + kMenuOffset;
    m_optionMenu->popup(m_ui->title_userwd->mapToGlobal(corner));
}

void MainTitleWd::onUseLang(QString lan)
{
    uilanguage::apply(lan);
}

void MainTitleWd::useLanguage(const QString &code, const char *analyticsValue)
{
    onUseLang(code);
    GAnalytics::instance()->sendEvent(QStringLiteral("User"), QStringLiteral("set_language"),
                                      QStringLiteral("language_id"), QLatin1String(analyticsValue));
}

void MainTitleWd::onMenuLangEng() { useLanguage(QStringLiteral("en"), "English"); }
void MainTitleWd::onMenuLangIt() { useLanguage(QStringLiteral("it"), "Italian"); }
void MainTitleWd::onMenuLangDe() { useLanguage(QStringLiteral("de"), "German"); }
void MainTitleWd::onMenuLangFr() { useLanguage(QStringLiteral("fr"), "French"); }
void MainTitleWd::onMenuLangPr() { useLanguage(QStringLiteral("pt"), "Portuguese"); }
void MainTitleWd::onMenuLangPo() { useLanguage(QStringLiteral("pl"), "Polish"); }
void MainTitleWd::onMenuLangEs() { useLanguage(QStringLiteral("es"), "Spanish"); }
void MainTitleWd::onMenuLangJp() { useLanguage(QStringLiteral("ja"), "Japanese"); }
void MainTitleWd::onMenuLangKorean() { useLanguage(QStringLiteral("ko"), "Korean"); }
void MainTitleWd::onMenuLangSimplifiedChina() { useLanguage(QStringLiteral("zh-cn"), "Chinese_CN"); }
void MainTitleWd::onMenuLangTraditionalChina() { useLanguage(QStringLiteral("zh-tw"), "Chinese_TC"); }
void MainTitleWd::onMenuLangSv() { useLanguage(QStringLiteral("sv"), "Swiss"); }
void MainTitleWd::onMenuLangNe() { useLanguage(QStringLiteral("nl"), "Dutch"); }

void MainTitleWd::onOpenSettingPage()
{
    emit sShowSettingPage();
}

void MainTitleWd::onOpenHelpCenter()
{
    Pages::instance()->gotoHelp();
}

void MainTitleWd::onOptCheckUpdate()
{
    runUpdateCheckFromMenu(this);
}

void MainTitleWd::onOptAbout()
{
    Pages::instance()->openAboutDialog();
}

void MainTitleWd::onHelpTranslateDialog()
{
    TranslateHelpDialog dialog;
    dialog.exec();
}
