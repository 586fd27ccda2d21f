/*
 * Draws and drives the main window's title bar: it styles the buttons from the brand's images,
 * swaps maximise and restore, drags the parent window and opens the options menu under the options
 * button. The menu's actions lead out to the language load, the contact page, the manual update
 * check and the About box. A language choice goes through onUseLang, which loads the translator,
 * tells the web bridge when one exists, and emits sChangeWebLanguage for the window to reload its
 * page. The first resize of any title bar in the process applies the stored language once.
 */
#include "shell/vocalmaintitlewd.h"
#include "ui_vocaltitlewd.h"

#include "app/appinfo.h"
#include "app/appurl.h"
#include "app/brandconfig.h"
#include "app/doveltranslatormanage.h"
#include "common/desktoputils.h"
#include "common/logging.h"
#include "common/textformat.h"
#include "engine/pages.h"
#include "engine/storagepath.h"
#include "shell/updatehooks.h"
#include "web/cefbridge.h"

#include <QMenu>
#include <QMouseEvent>

namespace {
// Shared by every title bar in the process, so only the first resize of any one of them applies
// the stored language.
bool s_firstResize = true;

constexpr char kEnglish[] = "en";
constexpr char kContactPath[] = "/contact/";
constexpr int kMenuOffsetX = -140;
constexpr int kMenuOffsetY = 30;

struct ButtonLook
{
    const char *objectName;
    const char *stem;
};
// Each entry pairs an object name from the form with an image stem; a name the form lacks is
// skipped by the findChild check in the constructor.
constexpr ButtonLook kButtonLooks[] = {
    {"title_optbtn", "nav_option"}, {"title_minbtn", "nav_min"},     {"title_resbtn", "nav_restore"},
    {"title_maxbtn", "nav_max"},    {"title_closebtn", "nav_close"},
};

QString buttonSheet(const char *objectName, const char *stem)
{
    return QStringLiteral("QPushButton#%2 {border-radius:4px; background: transparent; "
                          "image: url(:/image/title_tool/%1/%3\\@2x.png); } "
                          "QPushButton#%2:hover {image: url(:/image/title_tool/%1/%3_hover\\@2x.png); } "
                          "QPushButton#%2:pressed {image: url(:/image/title_tool/%1/%3_hover_main\\@2x.png);}")
        .arg(QLatin1String(kBrandKey), QLatin1String(objectName), QLatin1String(stem));
}
// No Simplified Chinese in this menu.
const QStringList kMenuLanguages = {QStringLiteral("en"), QStringLiteral("it"), QStringLiteral("de"),
                                    QStringLiteral("fr"), QStringLiteral("pt"), QStringLiteral("pl"),
                                    QStringLiteral("nl"), QStringLiteral("es"), QStringLiteral("ja"),
                                    QStringLiteral("ko"), QStringLiteral("zh-tw")};
} // namespace

// The order matters: setupUi creates the widgets that findChild and the connects use, and
// buildOptionMenu creates the actions whose texts retranslate sets.
VocalMainTitleWd::VocalMainTitleWd(QWidget *parent) : LanguageMenuTitle(parent), m_ui(new Ui::VocalTitleWd)
{
    m_ui->setupUi(this);
    setMouseTracking(true);
    // The parent is the window that the buttons and the drag act on, so the title bar needs a
    // non-null parent.
    m_mainWindow = parent;
    for (const ButtonLook &look : kButtonLooks) {
        if (auto *button = findChild<QWidget *>(QLatin1String(look.objectName)))
            button->setStyleSheet(buttonSheet(look.objectName, look.stem));
    }
    setCursor(Qt::ArrowCursor);
    m_ui->appTitle->setText(AppInfo::instance()->appName());
    m_ui->label_logo->setPixmap(QPixmap(QStringLiteral(":/image/logo/%1/title_logo.png").arg(QLatin1String(kBrandKey))));
    m_ui->appVersion->setText(AppInfo::instance()->version());

    connect(m_ui->title_optbtn, SIGNAL(clicked()), this, SLOT(onOptBtnClicked()));
    connect(m_ui->title_minbtn, SIGNAL(clicked()), this, SLOT(onMinBtnClicked()));
    connect(m_ui->title_maxbtn, SIGNAL(clicked()), this, SLOT(onMaxBtnClicked()));
    connect(m_ui->title_resbtn, SIGNAL(clicked()), this, SLOT(onResBtnClicked()));
    // Only maximise shows at start; the click slots and onWindowShowState swap the pair
    // afterwards.
    m_ui->title_resbtn->hide();
    connect(m_ui->title_closebtn, SIGNAL(clicked()), this, SLOT(onCloseBtnClicked()));

    buildOptionMenu();
    retranslate();
}

VocalMainTitleWd::~VocalMainTitleWd()
{
    delete m_ui;
}

// True until the first resizeEvent of any title bar has run.
bool VocalMainTitleWd::isFirstResizePending()
{
    return s_firstResize;
}

void VocalMainTitleWd::setVersionText(const QString &text)
{
    m_ui->appVersion->setText(text);
}

void VocalMainTitleWd::buildOptionMenu()
{
    m_optionMenu = new QMenu(this);
    m_optionMenu->setObjectName(QStringLiteral("option_menu"));

    buildLanguageMenu(kMenuLanguages);
    // The shared language submenu from the base class is added as the first entry; its title is
    // set in retranslate.
    m_langAction = m_optionMenu->addMenu(languageMenu());
    m_optionMenu->addSeparator();
    m_contactAction = new QAction(QIcon(QStringLiteral(":/image/opt_help@2x.png")), QString(), this);
    connect(m_contactAction, &QAction::triggered, this, &VocalMainTitleWd::openContactPage);
    m_optionMenu->addAction(m_contactAction);
    m_optionMenu->addSeparator();
    m_updateAction = new QAction(QIcon(QStringLiteral(":/image/opt_update@2x.png")), QString(), this);
    connect(m_updateAction, SIGNAL(triggered()), this, SLOT(onOptCheckUpdate()));
    m_optionMenu->addAction(m_updateAction);
    m_optionMenu->addSeparator();
    m_aboutAction = new QAction(QIcon(QStringLiteral(":/image/opt_about@2x.png")), QString(), this);
    connect(m_aboutAction, SIGNAL(triggered()), this, SLOT(onOptAbout()));
    m_optionMenu->addAction(m_aboutAction);
}

void VocalMainTitleWd::retranslate()
{
    setWindowTitle(QStringLiteral("Form"));
    m_ui->title_optbtn->setToolTip(QCoreApplication::translate(
        "VocalTitleWd", "<html><head/><body><p><span style=\" font-family:'Open Sans','Arial'; font-size:8pt; "
                        "color:#333333;\">Menu</span></p></body></html>"));
    m_ui->title_minbtn->setText(QString());
    m_ui->title_resbtn->setText(QString());
    m_ui->title_maxbtn->setText(QString());
    m_ui->title_closebtn->setText(QString());
    m_ui->title_minbtn->setToolTip(toolTipHtml(tr("Minimize")));
    m_ui->title_maxbtn->setToolTip(toolTipHtml(tr("Maximize")));
    m_ui->title_resbtn->setToolTip(toolTipHtml(tr("Restore")));
    m_ui->title_closebtn->setToolTip(toolTipHtml(tr("Close")));

    // retranslate is the only place these texts are set, so calling it again after a translator
    // load refreshes the whole menu.
    languageMenu()->setTitle(tr("Language"));
    m_contactAction->setText(tr("Contact Us"));
    m_updateAction->setText(tr("Check for Updates"));
    m_aboutAction->setText(AppUrl::instance()->useOemSitePage() ? tr("About %1").arg(QString()) : tr("About"));
}

void VocalMainTitleWd::onWindowShowState(bool showmax)
{
    // showmax true shows restore and hides maximise; false does the reverse.
    m_ui->title_maxbtn->setVisible(!showmax);
    m_ui->title_resbtn->setVisible(showmax);
}

void VocalMainTitleWd::toggleMaximized()
{
    if (m_mainWindow->isMaximized())
        m_mainWindow->showNormal();
    else
        m_mainWindow->showMaximized();
}

void VocalMainTitleWd::onMaxBtnClicked()
{
    // The buttons are swapped before the toggle, whatever state the window ends in.
    m_ui->title_maxbtn->hide();
    m_ui->title_resbtn->show();
    toggleMaximized();
}

void VocalMainTitleWd::onMinBtnClicked()
{
    m_mainWindow->showMinimized();
}

void VocalMainTitleWd::onResBtnClicked()
{
    m_ui->title_maxbtn->show();
    m_ui->title_resbtn->hide();
    toggleMaximized();
}

void VocalMainTitleWd::onCloseBtnClicked()
{
    // Goes through the window's own close event, which decides what follows.
    m_mainWindow->close();
}

void VocalMainTitleWd::onOptBtnClicked()
{
    qCDebug(lcShell) << "opt btn clicked\n";
    markStoredLanguage();
    m_optionMenu->popup(optionMenuCorner());
}

QPoint VocalMainTitleWd::optionMenuCorner() const
{
    const QRect geometry = m_ui->title_optbtn->geometry();
    // Worked example: a button whose bottom-left is (600, 40) gives a corner at (460, 70) in the
    // parent's coordinates, which is then mapped to the screen.
    const QPoint corner(geometry.bottomLeft().x() + kMenuOffsetX, geometry.bottomLeft().y() + kMenuOffsetY);
    // The geometry is in the parent's coordinates; mapped from the button
    // itself, the button's own offset would count twice.
    return m_ui->title_optbtn->parentWidget()->mapToGlobal(corner);
}

void VocalMainTitleWd::onHelpClicked() {}

void VocalMainTitleWd::clearOptionHover()
{
    // The hover look follows WA_UnderMouse, which can stay set after the menu has taken the mouse;
    // clearing it and repainting drops the hover image.
    m_ui->title_optbtn->setAttribute(Qt::WA_UnderMouse, false);
    m_ui->title_optbtn->update();
}

void VocalMainTitleWd::onUseLang(QString lan)
{
    clearOptionHover();
    // An empty choice falls back to English before it is turned into the stored form; that stored
    // form is what the translator, the bridge and the signal all receive.
    if (lan.isEmpty())
        lan = QLatin1String(kEnglish);
    lan = StoragePath::language(lan);
    DovelTranslatorManage::instance()->load(lan);
    // The bridge is optional: when it is absent only the translator and the signal see the change.
    if (CefBridge *bridge = CefBridge::instance()) {
        bridge->setLanguage(lan);
        bridge->sendGtagClientEvent(CLIENT_EVENT_LANGUAGE, lan);
    }
    emit sChangeWebLanguage(lan);
}

void VocalMainTitleWd::openContactPage()
{
    openUrl(AppUrl::instance()->pageServer() + AppUrl::instance()->webLanguagePath() + QLatin1String(kContactPath));
}

void VocalMainTitleWd::onOpenHelpCenter()
{
    Pages::instance()->gotoHelp();
}

void VocalMainTitleWd::onOpenSettingPage()
{
    emit sShowSettingPage();
}

void VocalMainTitleWd::onOptCheckUpdate()
{
    clearOptionHover();
    runUpdateCheckFromMenu(this);
}

void VocalMainTitleWd::onOptAbout()
{
    clearOptionHover();
    Pages::instance()->openAboutDialog();
}

void VocalMainTitleWd::mousePressEvent(QMouseEvent *event)
{
    // The press position is kept in screen coordinates so that moving the window under the cursor
    // does not shift it.
    m_dragStartPos = event->globalPos();
    m_mousePressed = true;
}

void VocalMainTitleWd::mouseReleaseEvent(QMouseEvent *)
{
    m_mousePressed = false;
}

void VocalMainTitleWd::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_mousePressed)
        return;
    // Worked example: window at (100, 100), press at (500, 20), move to (530, 25) moves the window
    // to (130, 105); the start is reset, so each move adds only its own step.
    m_mainWindow->move(m_mainWindow->geometry().topLeft() + event->globalPos() - m_dragStartPos);
    m_dragStartPos = event->globalPos();
}

void VocalMainTitleWd::resizeEvent(QResizeEvent *event)
{
    QRect sys = m_ui->title_syswd->geometry();
    // Keeps the system-button group 10 pixels in from the right edge at every width.
    sys.moveRight(rect().right() - 10);
    m_ui->title_syswd->move(sys.topLeft());
    if (s_firstResize) {
        s_firstResize = false;
        // Emits sChangeWebLanguage through onUseLang, so the window's page is reloaded in the
        // stored language.
        onUseLang(StoragePath::readLanguage());
    }
    // The open menu is placed from the old geometry, so it is hidden rather than left floating at
    // a stale spot.
    if (m_optionMenu && m_optionMenu->isVisible())
        m_optionMenu->hide();
    QWidget::resizeEvent(event);
}
