/*
 * The frameless main window, which hosts the web app page in a CEF view. A network error page and
 * a load watchdog stand behind the view: a load start arms the watchdog, a finish stops it, and a
 * timeout or failed load swaps in the error page, whose Retry reloads m_pageUrl. The window also
 * runs the tray, show requests from later starts, title-bar language changes and update checks.
 * Closing goes through the shared mainwindowclose choices; the exit itself runs once, through
 * runBoundedExit and exitStep.
 */
#include "shell/rurazevezadmainwindow.h"
#include "ui_rurazevezadmainwindow.h"

#include "app/appinfo.h"
#include "app/appurl.h"
#include "app/brandconfig.h"
#include "app/config.h"
#include "app/doveltranslatormanage.h"
#include "common/instancesegment.h"
#include "common/logging.h"
#include "data/database.h"
#include "engine/pages.h"
#include "shell/aboutdialog.h"
#include "shell/boundedexit.h"
#include "shell/fullframewebview.h"
#include "shell/mainwindowclose.h"
#include "shell/updatehooks.h"
#include "web/cefbridge.h"
#include "web/cefviewwidget.h"
#include "web/pagetype.h"
#include "widgets/kitsupport.h"
#include "widgets/networkerror.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDeadlineTimer>
#include <QDialog>
#include <QFileSystemWatcher>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>
#include <QtConcurrent>

// Set by the constructor and cleared by the destructor only if it still points at this window.
QWidget *mainWindowWidget = nullptr;

namespace {
constexpr char kWebAppRoute[] = "/vocal-remover/?device=client";
constexpr char kEnglish[] = "en";
constexpr int kFrameRate = 60;
constexpr int kPopupMinWidth = 1024;
constexpr int kPopupMinHeight = 720;

// Start from the class defaults; each setter accepts only a positive value, so
// setPageLoadTimeoutMs(0) restores kPageLoadTimeoutMs.
int s_updateCheckDelayMs = RurazEvezadMainWindow::kUpdateCheckDelayMs;
int s_pageLoadTimeoutMs = RurazEvezadMainWindow::kPageLoadTimeoutMs;
int s_instanceRetryLimitMs = RurazEvezadMainWindow::kInstanceRetryLimitMs;
} // namespace

void RurazEvezadMainWindow::setUpdateCheckDelayMs(int ms)
{
    s_updateCheckDelayMs = ms > 0 ? ms : kUpdateCheckDelayMs;
}

void RurazEvezadMainWindow::setPageLoadTimeoutMs(int ms)
{
    s_pageLoadTimeoutMs = ms > 0 ? ms : kPageLoadTimeoutMs;
}

void RurazEvezadMainWindow::setInstanceRetryLimitMs(int ms)
{
    s_instanceRetryLimitMs = ms > 0 ? ms : kInstanceRetryLimitMs;
}

// English gets no language segment: "de" gives server + "/de" + route, while "en" or an empty code
// gives server + route, the same address buildWebView loads at start.
QString RurazEvezadMainWindow::webAppUrl(const QString &language)
{
    QString url = AppUrl::instance()->pageServer();
    if (!language.isEmpty() && language != QLatin1String(kEnglish))
        url += QLatin1Char('/') + language;
    return url + QLatin1String(kWebAppRoute);
}

RurazEvezadMainWindow::RurazEvezadMainWindow(QWidget *parent)
    : QWidget(parent), m_ui(new Ui::RurazEvezadMainWindow)
{
    m_ui->setupUi(this);
    setAcceptDrops(true);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setWindowTitle(AppInfo::instance()->appName());
    Config::instance()->checkFirstInstall();

    connect(Pages::instance(), &Pages::sOpenAboutDialog, this, &RurazEvezadMainWindow::onOpenAboutDialog);
    connect(m_ui->titleWd, &VocalMainTitleWd::sChangeWebLanguage, this, &RurazEvezadMainWindow::onChangeWebLanguage);
    attachUpdateWindow(this);
    // The first update check runs s_updateCheckDelayMs after construction; onCheckUpdate ignores
    // any call after the first.
    QTimer::singleShot(s_updateCheckDelayMs, this, &RurazEvezadMainWindow::onCheckUpdate);

    buildWebView();
    buildTray();
    mainWindowWidget = this;
    // Floating tips and the update notices anchor to this window too.
    mainWindowPointer = this;
}

RurazEvezadMainWindow::~RurazEvezadMainWindow()
{
    if (mainWindowPointer == this)
        mainWindowPointer = nullptr;
    if (mainWindowWidget == this)
        mainWindowWidget = nullptr;
    delete m_ui;
}

void RurazEvezadMainWindow::buildWebView()
{
    QCefSetting setting;
    setting.setWindowlessFrameRate(kFrameRate);
    // The start page always uses the English address; the stored language arrives later through
    // onChangeWebLanguage.
    m_pageUrl = AppUrl::instance()->pageServer() + QLatin1String(kWebAppRoute);
    CefBridge *bridge = CefBridge::instance();
    // The page id is -1 when there is no bridge; page calls then go nowhere.
    const int pageId = bridge ? bridge->newPageId(false) : -1;
    m_webView = new CefViewWidget(m_pageUrl, &setting, PAGE_MAIN, m_ui->mainWd);
    m_webView->setAcceptDrops(true);
    m_webView->setAllowDrag(true);
    m_webView->setPageId(pageId);
    if (bridge)
        connect(m_webView, &CefViewWidget::sWebCall, bridge, &CefBridge::onWebCall);
    connect(m_webView, &CefViewWidget::sNewBrowser, this, &RurazEvezadMainWindow::onNewBrowser);
    connect(m_webView, &CefViewWidget::sLoadStarted, this, &RurazEvezadMainWindow::onPageLoadStarted);
    connect(m_webView, &CefViewWidget::sLoadFinished, this, &RurazEvezadMainWindow::onPageLoadFinished);

    auto *layout = new QVBoxLayout(m_ui->mainWd);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_webView);
    if (bridge)
        bridge->addAppView(m_webView);

    // Stands in for the page while the page server cannot be reached.
    m_networkError = new NetworkError(m_ui->mainWd);
    layout->addWidget(m_networkError);
    // The error page stays hidden until a load fails or times out.
    m_networkError->hide();
    connect(m_networkError, &NetworkError::sRetry, this, &RurazEvezadMainWindow::retryPage);

    // One single-shot watchdog, started here for the first load and restarted by every load start,
    // retry and language change.
    m_loadWatchdog = new QTimer(this);
    m_loadWatchdog->setSingleShot(true);
    connect(m_loadWatchdog, &QTimer::timeout, this, [this] {
        qCWarning(lcShell) << "[MainWindow] page still loading after" << s_pageLoadTimeoutMs << "ms:" << m_pageUrl;
        showNetworkError();
    });
    m_loadWatchdog->start(s_pageLoadTimeoutMs);
}

void RurazEvezadMainWindow::buildTray()
{
    const mainwindowclose::Tray tray =
        mainwindowclose::buildTray(this, [this] { onShowTrayWindow(); }, [this] { onTrayClose(); });
    m_trayIcon = tray.icon;
    m_trayMenu = tray.menu;
}

void RurazEvezadMainWindow::onPageLoadStarted()
{
    m_loadWatchdog->start(s_pageLoadTimeoutMs);
}

void RurazEvezadMainWindow::onPageLoadFinished(bool ok)
{
    // Stopping first means a timeout cannot show the error page after a load has already finished.
    m_loadWatchdog->stop();
    if (!ok) {
        showNetworkError();
        // The failed page behind the error page is of no use; Retry loads
        // afresh. A load the watchdog gave up on is left running instead,
        // since it may still bring the page.
        m_webView->discardPage();
        return;
    }
    // A successful load, including one after a retry, replaces the error page with the view.
    qCInfo(lcShell) << "[MainWindow] page loaded:" << m_webView->url();
    m_networkError->hide();
    m_networkError->hideLoading();
    m_webView->show();
}

void RurazEvezadMainWindow::showNetworkError()
{
    qCWarning(lcShell) << "[MainWindow] page server unreachable; network error page shown:" << m_pageUrl;
    // The view is hidden, not discarded here; the discard happens only for failed loads.
    m_webView->hide();
    m_networkError->show();
    m_networkError->hideLoading();
}

void RurazEvezadMainWindow::retryPage()
{
    // Reloads the current-language address; the watchdog is armed here too, so a retry that never
    // reports a load start still times out.
    m_webView->navigateToUrl(m_pageUrl);
    m_loadWatchdog->start(s_pageLoadTimeoutMs);
}

void RurazEvezadMainWindow::setInstanceSegment(InstanceSegment *segment)
{
    // Each call starts over: the old file watch is deleted, and the poll and retry timers are
    // stopped, before the new segment is set up.
    m_instanceSegment = segment;
    delete m_instanceWatch;
    m_instanceWatch = nullptr;
    if (m_instanceTimer)
        m_instanceTimer->stop();
    // The retry timer is created once and then reused by every later call.
    if (!m_instanceRetry) {
        m_instanceRetry = new QTimer(this);
        m_instanceRetry->setSingleShot(true);
        connect(m_instanceRetry, &QTimer::timeout, this, &RurazEvezadMainWindow::lookForShowRequest);
    }
    m_instanceRetry->stop();
    // A window that does not own the instance (no private folder) gets no
    // requests.
    if (!segment || !segment->isOwner())
        return;
    // A later start writes its request into the segment's file; the write
    // itself wakes the window, so nothing polls while the window sits idle.
    m_instanceWatch = new QFileSystemWatcher(this);
    // If the file cannot be watched, the window falls back to polling every kInstancePollMs.
    if (m_instanceWatch->addPath(segment->filePath())) {
        connect(m_instanceWatch, &QFileSystemWatcher::fileChanged, this, &RurazEvezadMainWindow::checkInstanceSegment);
    } else {
        qCWarning(lcShell) << "[Instance] cannot watch" << segment->filePath() << "; polling it instead";
        delete m_instanceWatch;
        m_instanceWatch = nullptr;
        if (!m_instanceTimer) {
            m_instanceTimer = new QTimer(this);
            // Poll ticks call lookForShowRequest directly, so, unlike a file change, they do not
            // reset the busy clock or the stopped flag.
            connect(m_instanceTimer, &QTimer::timeout, this, &RurazEvezadMainWindow::lookForShowRequest);
        }
        m_instanceTimer->start(kInstancePollMs);
    }
    // A request written before the watch began.
    checkInstanceSegment();
}

// A file change starts a new round: the busy clock and the stopped flag are cleared, so retries
// may run again.
void RurazEvezadMainWindow::checkInstanceSegment()
{
    m_instanceBusySince.invalidate();
    m_instanceRetriesStopped = false;
    lookForShowRequest();
}

void RurazEvezadMainWindow::lookForShowRequest()
{
    bool lockBusy = false;
    // takeShowRequest reports through lockBusy whether another start held the lock; the result is
    // true when a request was taken.
    const bool requested = takeShowRequest(m_instanceSegment, &lockBusy);
    // Only a lock held by another start is looked at again, so an idle
    // window stays idle; a lock that cannot be used at all was reported.
    if (!lockBusy) {
        // With the lock free, any pending retry and all busy state are cleared, whether or not a
        // request was found.
        m_instanceRetry->stop();
        m_instanceBusySince.invalidate();
        m_instanceRetriesStopped = false;
        if (requested) {
            qCInfo(lcShell) << "[Instance] another start asked for the window; showing it";
            mainwindowclose::bringToFront(this);
        }
        return;
    }
    // The busy clock starts at the first busy result of a round and is not restarted by later
    // retries.
    if (!m_instanceBusySince.isValid())
        m_instanceBusySince.start();
    // Once the lock has stayed busy past s_instanceRetryLimitMs since the first busy result,
    // retries stop until the next file change; the flag limits the warning to one per round.
    if (m_instanceBusySince.hasExpired(s_instanceRetryLimitMs)) {
        if (!m_instanceRetriesStopped)
            qCWarning(lcShell) << "[Instance] the segment's lock stayed taken for" << s_instanceRetryLimitMs
                               << "ms; looking again at the file's next change";
        m_instanceRetriesStopped = true;
        return;
    }
    qCDebug(lcShell) << "[Instance] the segment's lock is taken; looking again shortly";
    // Otherwise another single-shot try follows after kInstanceRetryMs.
    m_instanceRetry->start(kInstanceRetryMs);
}

void RurazEvezadMainWindow::onNewBrowser(const QString &, const QString &url, const QString &,
                                         QCefView::CefWindowOpenDisposition, QRect &, QCefSetting &)
{
    const QUrl address(url);
    const QString scheme = address.scheme().toLower();
    // A page may only open web pages, never local files or other schemes.
    if (!address.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        qCWarning(lcShell) << "[MainWindow] new window refused for" << url;
        return;
    }
    // No parent, so the page opens as a separate top-level modal window at least 1024 by 720.
    QDialog dialog(nullptr, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    dialog.setMinimumSize(kPopupMinWidth, kPopupMinHeight);
    QCefSetting setting;
    setting.setBackgroundColor(QColor(255, 255, 255, 0));
    setting.setWindowlessFrameRate(kFrameRate);
    setting.setJavascriptAccessClipboard(true);
    CefBridge *bridge = CefBridge::instance();
    const int pageId = bridge ? bridge->newPageId(false) : -1;
    // Created without a parent; the layout below reparents it into the dialog, so without a bridge
    // it is deleted along with the dialog.
    auto *view = new CefViewWidget(url, &setting, PAGE_NEW_WINDOW, nullptr);
    view->setAcceptDrops(true);
    view->setAllowDrag(true);
    if (bridge)
        connect(view, &CefViewWidget::sWebCall, bridge, &CefBridge::onWebCall);
    view->setPageId(pageId);
    auto *layout = new QVBoxLayout(&dialog);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view);
    if (bridge)
        bridge->addAppView(view);
    // Blocks until the user closes the dialog; the view is then handed back to the bridge by its
    // page id.
    dialog.exec();
    if (bridge)
        bridge->closeAppView(view->pageId(), 0);
}

void RurazEvezadMainWindow::onTrayClose()
{
    // Marks this close as coming from the tray, so askCloseReminder exits without asking.
    m_trayExit = true;
    close();
}

void RurazEvezadMainWindow::onShowTrayWindow()
{
    show();
    activateWindow();
}

void RurazEvezadMainWindow::onShowTrayIcon()
{
    // The icon is shown again only when the desktop has a tray, but the window hides either way; a
    // later start can bring it back through the instance segment.
    if (QSystemTrayIcon::isSystemTrayAvailable())
        m_trayIcon->show();
    hide();
    qCInfo(lcShell) << "[MainWindow] hidden to the tray";
}

void RurazEvezadMainWindow::onOpenAboutDialog()
{
    AboutDialog dialog(mainWindowWidget);
    dialog.exec();
    // A check requested from the dialog runs after the dialog has closed.
    if (dialog.isCheckUpdateClicked())
        runUpdateCheckFromMenu(this);
}

void RurazEvezadMainWindow::onCheckUpdate()
{
    // The flag makes the silent check run at most once per window.
    if (m_updateCheckStarted)
        return;
    m_updateCheckStarted = true;
    runSilentUpdateCheck();
}

void RurazEvezadMainWindow::onNeedUpgrade()
{
    showUpdateOffer(this);
}

void RurazEvezadMainWindow::onChangeWebLanguage(QString language)
{
    const QString url = webAppUrl(language);
    qCDebug(lcShell) << "onChangeWebLanguage:" << url;
    // The stored language comes at the first resize, usually while the start
    // page (the same address for English) is still loading: cutting that
    // load short would only flash the error page.
    if (url == m_pageUrl && !m_networkError->isVisible())
        return;
    m_pageUrl = url;
    m_webView->navigateToUrl(m_pageUrl);
    m_loadWatchdog->start(s_pageLoadTimeoutMs);
}

void RurazEvezadMainWindow::closeEvent(QCloseEvent *event)
{
    // Once exiting, every further close is refused, so the window stays until the exit step ends
    // the program.
    if (m_exiting) {
        event->ignore();
        return;
    }
    using mainwindowclose::CloseChoice;
    // The download question comes first; only Undecided moves on to the reminder.
    CloseChoice choice = mainwindowclose::askAboutRunningBatch(
        this, tr("<html><p>Download in progress.<br/>Are you sure you want to quit? Some files may fail to download "
                 "or retrieve data.</p></html>"));
    // Without a desktop tray the window still hides: a second start brings it back.
    if (choice == CloseChoice::Undecided)
        choice = mainwindowclose::askCloseReminder(this, m_trayExit, false);
    // Exit runs quitApplication, and ToTray hides to the tray; for Stay and ToTray, carryOut
    // ignores the event.
    mainwindowclose::carryOut(choice, event, [this, event] { quitApplication(event); }, [this] { onShowTrayIcon(); });
}

void RurazEvezadMainWindow::quitApplication(QCloseEvent *event)
{
    // The window stays as it is until the exit step ends the application,
    // so the exit page can be laid over it.
    if (event)
        event->ignore();
    // A second call does nothing, so the exit step is scheduled only once.
    if (m_exiting)
        return;
    m_exiting = true;
    qCInfo(lcShell) << "[MainWindow] exiting";
    // Closing the window must not end the application before the exit step.
    QPointer<RurazEvezadMainWindow> self(this);
    // The step holds a QPointer to the window, so it does nothing if the window is gone when it
    // runs.
    runBoundedExit(this, kExitWaitMs, [self] {
        if (self)
            self->exitStep();
    });
}

void RurazEvezadMainWindow::endForSession()
{
    qCInfo(lcShell) << "[MainWindow] the session asks the program to end";
    // The banner is disabled and any open banner is closed, so no modal page is left open while
    // the session ends.
    m_exitBannerEnabled = false;
    for (FullFrameWebview *banner : findChildren<FullFrameWebview *>())
        banner->close();
    // Passes nullptr because this exit has no close event to ignore.
    quitApplication(nullptr);
}

void RurazEvezadMainWindow::exitStep()
{
    // A hidden window shows no exit page: nobody could see or close it.
    if (m_exitBannerEnabled && isVisible())
        mainwindowclose::showExitBanner(this, rect());
    // The blocking banner comes first; only after it closes are the translator released, sExiting
    // emitted and the application exit requested.
    DovelTranslatorManage::instance()->releaseTranslator();
    emit sExiting();
    Config::instance()->exitApp();
}
