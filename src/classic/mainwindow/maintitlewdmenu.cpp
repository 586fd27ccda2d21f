// The title bar's options menu: languages, settings, help, update, about.
#include "classic/mainwindow/maintitlewd.h"

#include "ui_maintitlewd.h"

#include "app/appurl.h"
#include "classic/mainwindow/uilanguage.h"
#include "common/logging.h"
#include "dialogs/translatehelpdialog.h"
#include "engine/pages.h"
#include "shell/updatehooks.h"

#include <QMenu>

namespace {
// Where the menu opens relative to the options button's bottom-left corner.
const QPoint kMenuOffset(-140, 30);

// Swedish and Dutch have slots but no menu entry.
const QStringList kMenuLanguages = {QStringLiteral("en"), QStringLiteral("it"), QStringLiteral("de"),
                                    QStringLiteral("fr"), QStringLiteral("pt"), QStringLiteral("pl"),
                                    QStringLiteral("es"), QStringLiteral("ja"), QStringLiteral("ko"),
                                    QStringLiteral("zh-cn"), QStringLiteral("zh-tw")};
} // namespace

// The menu is built once, by the constructor. The language submenu is filled from kMenuLanguages
// by the base class before it is added. The actions are parented to the bar and created with empty
// text, which updateOptionMenu then fills.
void MainTitleWd::buildOptionMenu()
{
    m_optionMenu = new QMenu(this);
    m_optionMenu->setObjectName(QStringLiteral("option_menu"));
    buildLanguageMenu(kMenuLanguages);
    m_settingsAction = new QAction(QIcon(QStringLiteral(":/image/opt_settings@2x.png")), QString(), this);
    m_helpAction = new QAction(QIcon(QStringLiteral(":/image/opt_help@2x.png")), QString(), this);
    m_updateAction = new QAction(QIcon(QStringLiteral(":/image/opt_update@2x.png")), QString(), this);
    m_aboutAction = new QAction(QIcon(QStringLiteral(":/image/opt_about@2x.png")), QString(), this);
    connect(m_settingsAction, &QAction::triggered, this, &MainTitleWd::onOpenSettingPage);
    connect(m_helpAction, &QAction::triggered, this, &MainTitleWd::onOpenHelpCenter);
    connect(m_updateAction, &QAction::triggered, this, &MainTitleWd::onOptCheckUpdate);
    connect(m_aboutAction, &QAction::triggered, this, &MainTitleWd::onOptAbout);
    // Each group gets its own separator: language, settings, help, update, then about.
    m_optionMenu->addMenu(languageMenu());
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
    // Besides build time, this runs on every opening of the menu and on every retranslate. It
    // keeps the language mark and the texts in step with the stored language.
    markStoredLanguage();
    languageMenu()->setTitle(tr("Language"));
    m_settingsAction->setText(tr("Settings"));
    m_helpAction->setText(tr("Help Center"));
    m_updateAction->setText(tr("Check for Updates"));
    // When the OEM site page is in use, a separate translatable "About %1" string is used with %1
    // filled by an empty string.
    m_aboutAction->setText(AppUrl::instance()->useOemSitePage() ? tr("About %1").arg(QString()) : tr("About"));
}

void MainTitleWd::onOptBtnClicked()
{
    qCDebug(lcClassic) << "opt btn clicked\n";
    // The menu is refreshed before each popup, so a language changed elsewhere is marked
    // correctly.
    updateOptionMenu();
    // The button's geometry is in its parent's coordinates and is mapped through title_userwd. A
    // bottom-left of (300, 40) becomes (160, 70) before mapping.
    const QPoint corner = m_ui->title_optbtn->geometry().bottomLeft() + kMenuOffset;
    m_optionMenu->popup(m_ui->title_userwd->mapToGlobal(corner));
}

void MainTitleWd::onUseLang(QString lan)
{
    uilanguage::apply(lan);
}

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
    // The dialog has no parent and runs modally until it is closed.
    TranslateHelpDialog dialog;
    dialog.exec();
}
