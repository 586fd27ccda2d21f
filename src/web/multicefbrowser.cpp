/*
 * One page of the site browser: an address bar with back, forward, reload and help buttons above a
 * browser view. A download button, a hint arrow, a parse panel and a flying ball float around it;
 * they are parented to the browser around the page, so they can lie over the whole window.
 * Navigation goes through the bridge by page id. Bridge events are dropped unless isMine accepts
 * the page and the page is not blank. The download button switches between download and close
 * states, and in close state the parse panel is open. A timed shake after each load draws
 * attention to the button on off-site pages.
 */
#include "web/multicefbrowser.h"

#include "app/appurl.h"
#include "app/brandconfig.h"
#include "app/config.h"
#include "app/doveltranslatormanage.h"
#include "common/logging.h"
#include "common/siteurls.h"
#include "common/textformat.h"
#include "engine/pages.h"
#include "ui_multicefbrowser.h"
#include "web/cefbridge.h"
#include "web/cefviewwidget.h"
#include "web/pagetype.h"
#include "web/parsepanel.h"
#include "web/signinprompt.h"
#include "widgets/arrowwidget.h"
#include "widgets/ballwd.h"
#include "widgets/basedialog.h"
#include "widgets/kitsupport.h"

#include <QPropertyAnimation>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// Shared by every page. setShakeDelay changes it for all of them, and loadUrl reads it each time
// it schedules a shake.
int g_shakeDelayMs = 5000;

// Marked with their class's context: a bare QT_TR_NOOP outside the class
// is not extracted, so these tool-tips stayed English in every language.
const char *const kDownloadTipSource = QT_TRANSLATE_NOOP("MultiCefBrowser", "Fast Download button");
const char *const kCloseTipSource = QT_TRANSLATE_NOOP("MultiCefBrowser", "Close");
const char *const kDownloadHintSource = QT_TRANSLATE_NOOP("MultiCefBrowser", "Click here to download music & video");
const char *const kNothingHintSource =
    QT_TRANSLATE_NOOP("MultiCefBrowser", "Nothing to parse. Please play videos or audio files first.");
// The parse button's state lives in this dynamic property. onParseBtnClicked reads it to choose
// between the download checks and closing the panel.
const char kStateProperty[] = "state";
const char kStateDownload[] = "download";
const char kStateClose[] = "close";
// %1 takes the brand key, so each brand has its own download picture.
const char kDownloadPicture[] = "parse_btn_download@2x_%1.png";
const char kClosePicture[] = "parse_btn_close@2x.png";
const char kParseButtonStyle[] =
    "QPushButton#link_parsebtn{border-radius:28px; background-color: transparent; border: 0; image: url(\":/image/%1\");}"
    "QPushButton#link_parsebtn:hover{border-color: #00ffffff; border-width: 2px 1px 1px 2px;}"
    "QPushButton#link_parsebtn:pressed{border-color: #00ffffff; border-width: 2px 2px 2px 2px;}";
const char kHelpHoverRule[] = "QPushButton#link_helpbtn:hover { background: %1; }";
const char kHelpButtonImage[] = "QPushButton{border-image:url(:/image/sites_tabs_help_%1.png)}";
const char kHelpButtonHover[] = "QPushButton#link_helpbtn:hover {background: %2; }";
const char kBlankPage[] = "about:blank";
const char kSchemeSeparator[] = "://";

// Only the first geometry; layoutParseButton moves the button on every resize.
const QRect kParseButtonStart(504, 290, 56, 56);
const int kParseButtonRightInset = 66;
const int kParseButtonBottomOutset = 15;
// The tip lies left of the button, with its top 45 px above the button's top.
const int kTipRise = 45;
const int kTipHeight = 90;
// The panel's size outside full screen. layoutParsePanel puts its right edge 15 px left of the
// button and lines up the bottoms.
const QSize kPanelSize(538, 475);
const int kPanelGap = 15;
const int kFieldGap = 11;
const int kShakeMs = 2500;
const int kShakeAmplitude = 12;
// Offset from the main window's top left where the ball lands.
const QPoint kBallTarget(162, 320);

// Falls back to the whole window geometry when the main window is not a BaseDialog, and returns an
// empty rect when there is no main window.
QRect mainContentRect()
{
    if (!mainWindowPointer)
        return QRect();
    if (auto *dialog = qobject_cast<BaseDialog *>(mainWindowPointer))
        return dialog->contentGeometry();
    return mainWindowPointer->geometry();
}
} // namespace

MultiCefBrowser::MultiCefBrowser(CefViewWidget *view, QWidget *parent)
    : QWidget(parent)
    , m_ui(new Ui::MultiCefBrowser)
    , m_view(view)
{
    m_ui->setupUi(this);
    m_parseTipSource = QLatin1String(kDownloadTipSource);
    if (view) {
        auto *layout = new QVBoxLayout(m_ui->cef_wd);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(view);
        // Every bridge call for this page is addressed by this id.
        m_pageId = view->pageId();
    }

    // The floating widgets belong to the site browser (the page's parent is
    // the tab container), so they can lie over the whole browser.
    QWidget *host = parent ? (parent->parentWidget() ? parent->parentWidget() : parent) : this;
    // With a parent P whose own parent is G, the floating widgets go on G. Without G they go on P,
    // and with no parent at all they go on this page.
    m_tip = new ArrowWidget(host);
    m_tip->setDirection(ArrowWidget::Right);
    m_tip->hide();
    // setTipText keeps the untranslated source so retranslate can translate it again.
    setTipText(kDownloadHintSource);

    m_parsePanel = createParsePanel(host);
    if (m_parsePanel) {
        connect(m_parsePanel, &ParsePanel::sHideAndStopParse, this, &MultiCefBrowser::onHideAndStopParse);
        connect(m_parsePanel, &ParsePanel::sHideWd, this, &MultiCefBrowser::onHideWebParseWd);
    }

    m_parseButton = new QPushButton(host);
    m_parseButton->setObjectName(QStringLiteral("link_parsebtn"));
    m_parseButton->setGeometry(kParseButtonStart);
    m_parseButton->setCursor(Qt::PointingHandCursor);
    m_parseButton->hide();
    m_parseButton->setToolTip(toolTipHtml(tr(kDownloadTipSource)));
    // The button starts in download state; its picture comes from applyParseButtonLook.
    m_parseButton->setProperty(kStateProperty, QLatin1String(kStateDownload));

    const QString accent = QLatin1String(SignInPrompt::kAccentColor);
    m_ui->link_dw_containwd->setStyleSheet(m_ui->link_dw_containwd->styleSheet()
                                           + QString::fromLatin1(kHelpHoverRule).arg(accent));
    // The help image is chosen by brand key, and its hover uses the accent color.
    m_ui->link_helpbtn->setStyleSheet(QString::fromLatin1(kHelpButtonImage).arg(QLatin1String(kBrandKey))
                                      + QString(44, QLatin1Char(' '))
                                      + QString::fromLatin1(kHelpButtonHover).arg(accent));

    connect(m_ui->link_helpbtn, &QPushButton::clicked, this, &MultiCefBrowser::showHelp);
    connect(m_ui->link_prebtn, &QPushButton::clicked, this, &MultiCefBrowser::onBack);
    connect(m_ui->link_forwardkbtn, &QPushButton::clicked, this, &MultiCefBrowser::onForward);
    connect(m_ui->link_refreshbtn, &QPushButton::clicked, this, &MultiCefBrowser::onReload);
    connect(m_parseButton, &QPushButton::clicked, this, &MultiCefBrowser::onParseBtnClicked);
    connect(m_ui->llink_input, &QLineEdit::returnPressed, this, &MultiCefBrowser::onReturnPressed);
    // The bridge sends every page's events to every page, so each slot checks the page id.
    if (CefBridge *bridge = CefBridge::instance()) {
        connect(bridge, &CefBridge::loadFinished, this, &MultiCefBrowser::onLoadFinished);
        connect(bridge, &CefBridge::loadProgress, this, &MultiCefBrowser::onLoadProgress);
        connect(bridge, &CefBridge::loadStarted, this, &MultiCefBrowser::onLoadStarted);
        connect(bridge, &CefBridge::iconChanged, this, &MultiCefBrowser::onIconChanged);
        connect(bridge, &CefBridge::titleChanged, this, &MultiCefBrowser::onTitleChanged);
        connect(bridge, &CefBridge::urlChanged, this, &MultiCefBrowser::onUrlChanged);
    }

    // Without a main window there is nowhere for the ball to fly.
    if (mainWindowPointer) {
        m_ball = new BallWd(mainWindowPointer);
        m_ball->setTarget(nullptr);
    }

    // Taken before any resize. resizeEvent replaces it with a rect in global coordinates.
    m_helpButtonRect = m_ui->link_helpbtn->geometry();
    // Both stay off until updateNavigation asks the bridge.
    m_ui->link_prebtn->setEnabled(false);
    m_ui->link_forwardkbtn->setEnabled(false);
}

MultiCefBrowser::~MultiCefBrowser()
{
    // The floating widgets have other parents, so the page deletes them itself. A QPointer reads
    // null for one already destroyed, and deleting null does nothing.
    delete m_ball.data();
    delete m_parsePanel.data();
    delete m_tip.data();
    delete m_parseButton.data();
    delete m_ui;
}

CefViewWidget *MultiCefBrowser::view() const
{
    return m_view;
}

QPushButton *MultiCefBrowser::parseButton() const
{
    return m_parseButton;
}

ArrowWidget *MultiCefBrowser::tip() const
{
    return m_tip;
}

ParsePanel *MultiCefBrowser::parsePanel() const
{
    return m_parsePanel;
}

FocusLineEdit *MultiCefBrowser::addressField() const
{
    return m_ui->llink_input;
}

void MultiCefBrowser::setShakeDelay(int ms)
{
    g_shakeDelayMs = ms;
}

bool MultiCefBrowser::isOwnSite(const QString &address)
{
    if (CefBridge::isOwnPageUrl(address))
        return true;
    const QString pageHost = QUrl(AppUrl::instance()->pageServer()).host();
    return !pageHost.isEmpty() && QUrl(address).host().compare(pageHost, Qt::CaseInsensitive) == 0;
}

bool MultiCefBrowser::offSite() const
{
    return !isOwnSite(m_address);
}

// Widths in pixels: 700 for Polish, 600 for French and Japanese, 500 otherwise.
int MultiCefBrowser::tipWidth(const QString &language)
{
    if (language == QLatin1String("pl"))
        return 700;
    if (language == QLatin1String("fr") || language == QLatin1String("ja"))
        return 600;
    return 500;
}

// Blank without a page id, after going back to blank, without a bridge, or while the bridge
// reports no address for the page.
bool MultiCefBrowser::isBlank()
{
    CefBridge *bridge = CefBridge::instance();
    return m_pageId == -1 || m_blank || !bridge || bridge->pageAddress(m_pageId).isEmpty();
}

int MultiCefBrowser::loadUrl(const QString &url, bool newTab)
{
    Q_UNUSED(newTab)
    CefBridge *bridge = CefBridge::instance();
    // The download start page leaves the address field empty.
    const bool startPage = bridge && url == bridge->pageUrl(PAGE_DOWNLOAD);
    m_ui->llink_input->setText(startPage ? QString() : url);
    setParseButtonState(false);
    m_tip->hide();
    m_address = url;
    m_blank = false;
    // Without a page id or a bridge, the address is still recorded and pageLoaded emitted, but
    // nothing loads.
    if (m_pageId != -1 && bridge) {
        // Shows only on the current page and for an address off the own site.
        m_parseButton->setVisible(m_current && offSite());
        bridge->loadUrl(m_view, m_pageId, url);
    }
    emit pageLoaded();
    // The shake decides later from m_address, which by then may have changed.
    QTimer::singleShot(g_shakeDelayMs, this, &MultiCefBrowser::onShakeWindow);
    return m_pageId;
}

void MultiCefBrowser::clearPage()
{
    // m_address and m_blank are left as they were; only the view, the page and its floating
    // widgets change.
    if (CefBridge *bridge = CefBridge::instance())
        bridge->loadUrl(nullptr, m_pageId, QLatin1String(kBlankPage));
    m_parseButton->hide();
    m_tip->hide();
    hide();
    qCDebug(lcWeb) << "[link_parsebtn stop]";
}

void MultiCefBrowser::setPanelVisible(bool visible)
{
    if (m_parsePanel)
        m_parsePanel->setVisible(visible && m_current);
}

void MultiCefBrowser::setParseButtonState(bool close)
{
    // Repeats of the applied state are skipped. m_stateApplied makes the first call apply the look
    // even when close equals m_panelOpen's starting value.
    if (close == m_panelOpen && m_stateApplied)
        return;
    m_stateApplied = true;
    m_panelOpen = close;
    // Kept as the untranslated source so applyParseButtonLook and retranslate can translate it.
    m_parseTipSource = QLatin1String(close ? kCloseTipSource : kDownloadTipSource);
    setPanelVisible(close);
    m_parseButton->setProperty(kStateProperty, QLatin1String(close ? kStateClose : kStateDownload));
    applyParseButtonLook();
}

void MultiCefBrowser::applyParseButtonLook()
{
    const QString picture = m_panelOpen ? QString::fromLatin1(kClosePicture)
                                        : QString::fromLatin1(kDownloadPicture).arg(QLatin1String(kBrandKey));
    m_parseButton->setStyleSheet(QString::fromLatin1(kParseButtonStyle).arg(picture));
    m_parseButton->setToolTip(toolTipHtml(tr(m_parseTipSource.toLatin1().constData())));
}

void MultiCefBrowser::setParseButtonVisible(bool visible)
{
    m_parseButton->setVisible(visible);
}

void MultiCefBrowser::setFullScreen(bool on)
{
    if (isBlank() || on == m_fullScreen)
        return;
    m_parseButton->setVisible(!on && m_current);
    m_fullScreen = on;
    layoutParsePanel();
}

QRect MultiCefBrowser::helpButtonRect() const
{
    // The rect was stored in global coordinates together with the content rect at the last resize,
    // and shifting it by how far the content has moved since keeps it over the button. Example:
    // stored at (100,50) with content at (10,10); content now at (30,10) gives (120,50).
    return m_helpButtonRect.translated(mainContentRect().topLeft() - m_mainWindowRect.topLeft());
}

QRect MultiCefBrowser::parseButtonRect() const
{
    return m_parseButtonRect.translated(mainContentRect().topLeft() - m_mainWindowRect.topLeft());
}

void MultiCefBrowser::onParseBtnClicked()
{
    m_tip->hide();
    // In download state, an address the parser does not take shows the nothing-to-parse tip.
    // Search lists and the TikTok page kinds go to the playlist search, and the panel stays
    // closed.
    if (m_parseButton->property(kStateProperty).toString() == QLatin1String(kStateDownload)) {
        if (!isParsablePageUrl(m_address)) {
            setTipText(kNothingHintSource);
            m_tip->setCanShow(true);
            layoutParseButton();
            m_tip->show();
            return;
        }
        if (isSearchListUrl(m_address) || isTikTokPlaylistUrl(m_address) || isTikTokVideoUrl(m_address)
            || isTikTokTagUrl(m_address) || isTikTokSearchUrl(m_address)) {
            Pages::instance()->searchPlaylistUrl(m_address);
            return;
        }
    }
    // Otherwise the panel toggles, and opening it starts a parse of the current address.
    setPanelVisible(!m_panelOpen);
    setParseButtonState(!m_panelOpen);
    if (m_panelOpen && m_parsePanel)
        m_parsePanel->parseUrl(m_address);
}

void MultiCefBrowser::onHideAndStopParse()
{
    // While the panel is open the button is in close state, so this closes the panel as a click
    // would.
    onParseBtnClicked();
}

void MultiCefBrowser::onHideWebParseWd()
{
    setPanelVisible(false);
    setParseButtonState(false);
}

void MultiCefBrowser::updateNavigation()
{
    CefBridge *bridge = CefBridge::instance();
    if (!bridge)
        return;
    m_ui->link_forwardkbtn->setEnabled(bridge->canGoForward(m_pageId));
    m_ui->link_prebtn->setEnabled(bridge->canGoBack(m_pageId));
}

void MultiCefBrowser::onBack()
{
    CefBridge *bridge = CefBridge::instance();
    if (bridge && bridge->canGoBack(m_pageId)) {
        bridge->goBack(m_pageId);
    } else {
        // Back to blank. The view keeps its page id, so the next address
        // loads in it; the page stays visible so one can be typed.
        if (bridge)
            bridge->loadUrl(nullptr, m_pageId, QLatin1String(kBlankPage));
        // The page id stays, so the next address typed loads into the same view.
        m_blank = true;
        m_address.clear();
        m_tip->hide();
        setPanelVisible(false);
        m_ui->llink_input->clear();
        m_ui->link_prebtn->setEnabled(false);
        m_ui->link_forwardkbtn->setEnabled(false);
        m_parseButton->hide();
        emit backToBlank();
    }
    // Back, forward and reload each return the button to download state, which also closes the
    // panel.
    setParseButtonState(false);
}

void MultiCefBrowser::onForward()
{
    if (CefBridge *bridge = CefBridge::instance())
        bridge->goForward(m_pageId);
    setParseButtonState(false);
}

void MultiCefBrowser::onReload()
{
    setParseButtonState(false);
    setPanelVisible(false);
    if (CefBridge *bridge = CefBridge::instance())
        bridge->reload(m_pageId);
}

void MultiCefBrowser::onReturnPressed()
{
    QString address = m_ui->llink_input->text().trimmed();
    if (address.isEmpty()) {
        if (CefBridge *bridge = CefBridge::instance())
            address = bridge->pageUrl(PAGE_HOME);
    } else if (address.indexOf(QLatin1String(kSchemeSeparator), 1) < 0) {
        address = tr("http://") + address;
    }
    setParseButtonState(false);
    setPanelVisible(false);
    loadUrl(address, false);
    emit pageLoaded();
}

void MultiCefBrowser::onLinkEditClicked() {}
void MultiCefBrowser::onLoadStarted(int) {}
void MultiCefBrowser::onLoadProgress(int, int) {}

void MultiCefBrowser::onUrlChanged(int page, const QUrl &url)
{
    // Other pages' events, and events while blank, are dropped; the same guard opens the three
    // slots below.
    if (!isMine(page) || m_blank)
        return;
    updateNavigation();
    m_tip->hide();
    const QString text = url.toString();
    // The field text is replaced only for a changed address, so a matching report leaves what is
    // typed alone.
    if (text != m_address) {
        m_address = text;
        m_ui->llink_input->setText(text);
    }
}

void MultiCefBrowser::onLoadFinished(int page, bool ok)
{
    Q_UNUSED(ok)
    if (!isMine(page) || m_blank)
        return;
    updateNavigation();
    SignInPrompt::schedule(m_pageId, m_address);
}

void MultiCefBrowser::onTitleChanged(int page, const QString &title)
{
    if (!isMine(page) || m_blank)
        return;
    emit titleChanged(page, title);
}

void MultiCefBrowser::onIconChanged(int page, const QIcon &icon)
{
    if (!isMine(page) || m_blank)
        return;
    emit iconChanged(icon);
}

// Showing or hiding the page also makes it current or not. The button shows only for a non-blank
// off-site page, the panel only if it was open, and the tip hides with the page.
void MultiCefBrowser::setVisible(bool visible)
{
    QWidget::setVisible(visible);
    m_current = visible;
    m_parseButton->setVisible(visible && !isBlank() && offSite());
    if (m_view)
        m_view->setVisible(visible);
    setPanelVisible(visible && m_panelOpen);
    if (!visible)
        m_tip->hide();
}

void MultiCefBrowser::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
}

void MultiCefBrowser::onRetry()
{
    // A hidden page is not reloaded.
    if (!isVisible())
        return;
    if (CefBridge *bridge = CefBridge::instance())
        bridge->reload(m_pageId);
}

void MultiCefBrowser::layoutParseButton()
{
    // A shake ends where it started, which a new layout leaves stale.
    if (m_shake)
        m_shake->stop();
    // Example: a page of 800×600 (right 799, bottom 599) puts a 56-px button at right 733 and
    // bottom 614, so its left is 678 and top 559. With Polish the tip then spans x from -22, 700
    // wide, at y 514.
    const QRect r = rect();
    QRect button = m_parseButton->geometry();
    button.moveRight(r.right() - kParseButtonRightInset);
    button.moveBottom(r.bottom() + kParseButtonBottomOutset);
    m_parseButton->setGeometry(button);
    // Kept in global coordinates for parseButtonRect.
    m_parseButtonRect = QRect(mapToGlobal(button.topLeft()), button.size());
    const int width = tipWidth(DovelTranslatorManage::instance()->language());
    m_tip->setGeometry(button.x() - width, button.y() - kTipRise, width, kTipHeight);
}

void MultiCefBrowser::layoutParsePanel()
{
    if (!m_parsePanel)
        return;
    // In full screen the panel covers the whole view.
    if (m_fullScreen && m_view) {
        m_parsePanel->setGeometry(QRect(QPoint(0, 0), m_view->size()));
        return;
    }
    QRect panel(QPoint(0, 0), kPanelSize);
    const QRect button = m_parseButton->geometry();
    panel.moveRight(button.left() - kPanelGap);
    panel.moveBottom(button.bottom());
    m_parsePanel->setGeometry(panel);
}

void MultiCefBrowser::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const QRect r = rect();
    QRect bar = m_ui->link_bgwd->geometry();
    bar.setRight(r.right());
    m_ui->link_bgwd->setGeometry(bar);
    QRect help = m_ui->link_dw_containwd->geometry();
    help.moveRight(r.right() - 1);
    m_ui->link_dw_containwd->setGeometry(help);
    // Stored with the global help rect so helpButtonRect can measure later window moves against
    // it.
    m_mainWindowRect = mainContentRect();
    m_helpButtonRect = QRect(mapToGlobal(help.topLeft()), m_ui->link_helpbtn->size());
    // The view area fills the page below the address bar.
    m_ui->cef_wd->setGeometry(QRect(QPoint(r.left(), bar.bottom()), r.bottomRight()));
    QRect field = m_ui->llink_input->geometry();
    // The address field ends 11 px left of the help container.
    field.setRight(help.left() - kFieldGap);
    m_ui->llink_input->setGeometry(field);
    // The button goes first because the panel is placed from the button's geometry.
    layoutParseButton();
    layoutParsePanel();
}

void MultiCefBrowser::onShakeWindow()
{
    if (!m_current)
        return;
    // By the address asked for: the view may not have reported it yet.
    const bool show = !m_blank && offSite();
    setTipText(kDownloadHintSource);
    // Whether the tip may appear comes from the configuration each time.
    m_tip->setCanShow(Config::instance()->shouldShowDownloadTip());
    m_tip->setVisible(show);
    // Without a page id the button's visibility is left alone, so only an already shown button
    // shakes.
    if (m_pageId != -1)
        m_parseButton->setVisible(show);
    if (!m_parseButton->isVisible())
        return;
    // Only one shake runs at a time. The animation deletes itself when stopped.
    if (m_shake)
        m_shake->stop();
    const QPoint at = m_parseButton->pos();
    auto *shake = new QPropertyAnimation(m_parseButton, "pos");
    m_shake = shake;
    shake->setDuration(kShakeMs);
    shake->setLoopCount(1);
    // Key frames at 0, 0.1 … 0.9 alternate 12 px below and above the start (even steps below,
    // since y grows downward). The frame at 1 returns the button to where it began.
    for (int step = 0; step < 10; ++step) {
        const int offset = step % 2 == 0 ? kShakeAmplitude : -kShakeAmplitude;
        shake->setKeyValueAt(step / 10.0, QPoint(at.x(), at.y() + offset));
    }
    shake->setKeyValueAt(1, at);
    shake->start(QAbstractAnimation::DeleteWhenStopped);
}

void MultiCefBrowser::onBallAnimation()
{
    if (!mainWindowPointer)
        return;
    // One ball per page, hidden after each flight and flown again; deleted
    // by the destructor. Made here when there was no main window at
    // construction, or the window that owned the last one has gone.
    if (!m_ball) {
        // The ball is made by the first flight when there was no main window at construction, or
        // when its last owner has gone.
        m_ball = new BallWd(mainWindowPointer);
        m_ball->setTarget(nullptr);
    }
    const QRect window = mainWindowPointer->geometry();
    // The target is in the main window's geometry coordinates.
    m_ball->animation(window.topLeft() + kBallTarget);
}

void MultiCefBrowser::setTipText(const char *source)
{
    m_tipSource = source;
    m_tip->setText(tr(source));
}

void MultiCefBrowser::retranslate()
{
    m_ui->retranslateUi(this);
    // The tip is said again: it may be up when the language changes.
    if (m_tip && m_tipSource)
        m_tip->setText(tr(m_tipSource));
    // The tooltip is translated again from the stored source for the current state.
    m_parseButton->setToolTip(toolTipHtml(tr(m_parseTipSource.toLatin1().constData())));
}
