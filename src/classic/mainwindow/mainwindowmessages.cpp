// The main window's messages: the local socket, the wake byte, web pages,
// search routing, suggestions, account dialogs and start-up watchers.
#include "classic/mainwindow/mainwindow.h"

#include "ui_mainwindow.h"

#include "account/changedefaultpasswordwindow.h"
#include "account/changepasswordwindow.h"
#include "account/forgetpwdwindow.h"
#include "account/loginwindow.h"
#include "account/signupwindow.h"
#include "account/user.h"
#include "app/appinfo.h"
#include "app/brandnames.h"
#include "app/config.h"
#include "classic/mainwindow/mainmidwidget.h"
#include "classic/mainwindow/maintitlewd.h"
#include "classic/mainwindow/uilanguage.h"
#include "classic/parsing/playlistbox.h"
#include "classic/search/searchmusichistorylist.h"
#include "common/filecopy.h"
#include "common/ganalytics.h"
#include "common/instancesegment.h"
#include "common/jsonutils.h"
#include "common/logging.h"
#include "common/siteurls.h"
#include "common/systeminfo.h"
#include "common/urlutils.h"
#include "engine/search.h"
#include "engine/spindralutil.h"
#include "shell/boundedexit.h"
#include "shell/fullframewebview.h"
#include "shell/mainwindowclose.h"
#include "web/pagetype.h"
#include "web/webfunctions.h"
#include "widgets/focuslineedit.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QUrl>
#include <QUrlQuery>

namespace {
// Keys of the JSON messages from the local socket: each message carries a type, and a language
// change also carries a value.
constexpr char kTypeKey[] = "type";
constexpr char kValueKey[] = "value";
// These paths are appended to the writable app-local data location; the record's entry below holds
// the url whose v query item is the version tag.
constexpr char kVersionRecord[] = "/.dovel/version3.json";
constexpr char kVersionEntry[] = "quillar3-3.13";
// The source is relative to the application directory and the target to the data location; the
// copy runs only once a version tag is known.
constexpr char kDenoSource[] = "/deno.exe";
constexpr char kDenoTarget[] = "/.dovel/deno.exe";
// Appended when the user accepts a mixed link as a playlist; a link already carrying it is not
// asked about again.
constexpr char kPlaylistMarker[] = "QuillarList=1";
// Short links are rewritten to watch form before searching, so youtu.be/abc becomes
// youtube.com/watch?v=abc.
constexpr char kYouTubeShort[] = "youtu.be/";
constexpr char kYouTubeWatch[] = "youtube.com/watch?v=";
// Version records are a few hundred bytes.
constexpr qint64 kMaxVersionRecordBytes = 64 * 1024;
// Floor for the account refresh interval: a configured 3 or 0 still waits more than 10 seconds
// between refreshes.
constexpr int kMinRefreshSeconds = 10;

// Read only when a watch starts, so changing it through setVersionTagWatchMs affects later
// watches, not a running one.
int s_versionTagWatchMs = MainWindow::kVersionTagWatchMs;

// One row of the site table: the domains that map to one site type.
struct SiteDomains
{
    int siteType;
    QStringList domains;
};

const QList<SiteDomains> &siteDomains()
{
    // Built once on first use; row order matters, because siteTypeOfUrl returns the first row with
    // a matching domain.
    static const QList<SiteDomains> table{
        {1, {QStringLiteral("youtube.com"), QStringLiteral("youtu.be"), QStringLiteral("music.youtube.com")}},
        {2, {QStringLiteral("4shared.com")}},
        {3, {QStringLiteral("archive.org")}},
        {4, {QStringLiteral("soundcloud.com")}},
        {5, {QStringLiteral("jamendo.com")}},
        {6, {QStringLiteral("instagram.com")}},
        {7, {QStringLiteral("tiktok.com")}},
        {8,
         {QStringLiteral("pornhub.com"), QStringLiteral("xvideos.com"), QStringLiteral("xhamster.com"),
          QStringLiteral("youporn.com"), QStringLiteral("redtube.com"), QStringLiteral("www.xnxx.com")}},
    };
    return table;
}

// Base folder for the version record and the copied helper.
QString dataLocation()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
}
} // namespace

void MainWindow::setVersionTagWatchMs(int ms)
{
    // Zero or a negative value restores the default, so a test can reset the interval by passing
    // 0.
    s_versionTagWatchMs = ms > 0 ? ms : kVersionTagWatchMs;
}

// A plain substring test over the whole link in table order, with no host parsing, so the first
// row whose domain appears anywhere in the text wins; a link matching no row gives 0.
int MainWindow::siteTypeOfUrl(const QString &link)
{
    for (const SiteDomains &site : siteDomains()) {
        for (const QString &domain : site.domains) {
            if (link.contains(domain))
                return site.siteType;
        }
    }
    return 0;
}

// Dispatches one socket message by its type; a type that matches no branch, including a missing
// one, is ignored.
void MainWindow::onDataReceived(QString data)
{
    const QJsonObject message = stringToJsonObject(data);
    const QString type = message.value(QLatin1String(kTypeKey)).toString();
    if (type == QLatin1String("show")) {
        mainwindowclose::bringToFront(this);
    } else if (type == QLatin1String("close")) {
        // Ends the program without questions, but not before the queued
        // library rows are written.
        if (m_exiting)
            return;
        m_exiting = true;
        runBoundedExit(this, kExitWaitMs, [] { Config::instance()->exitApp(); });
    } else if (type == QLatin1String("showParsePage")) {
        m_ui->titlewd->onPasteAndQuery();
    } else if (type == QLatin1String("lan")) {
        const QString code = message.value(QLatin1String(kValueKey)).toString();
        // Only codes in the shipped list reach apply; anything else is logged and dropped.
        if (!uilanguage::isShipped(code)) {
            qCWarning(lcClassic) << "[MainWindow] socket asked for an unknown language:" << code;
            return;
        }
        uilanguage::apply(code);
    }
}

// Periodic tick: polls the clipboard, answers a wake request left in the single-instance segment,
// and refreshes the login at most once per interval.
void MainWindow::on500Timeout()
{
    m_ui->titlewd->checkClipboard();
    if (takeShowRequest(m_instanceSegment)) {
        qCInfo(lcClassic) << "[MainWindow] another start asked for the window";
        // Minimizing and then restoring before raise and activate brings back a window that was
        // minimized or hidden behind others.
        showMinimized();
        showNormal();
        raise();
        activateWindow();
    }
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    // With an interval of 10, a last refresh at 100 and now at 111, 11 > 10 passes;
    // m_lastAccountRefresh starts at 0, so the first tick always passes. The time is stored even
    // when nobody is logged in, so a later login waits for the next window.
    const int interval = qMax(kMinRefreshSeconds, AppInfo::instance()->refreshInterval());
    if (now - m_lastAccountRefresh > interval) {
        if (User::instance()->isLogin())
            User::instance()->tryLogin();
        m_lastAccountRefresh = now;
    }
}

void MainWindow::onWebJsNotify(const QString &key, const QJsonValue &value, int pageId, bool ownPage)
{
    // Only this window's own pages are obeyed; messages from other pages are logged and dropped.
    if (!ownPage) {
        qCDebug(lcClassic) << "[MainWindow] message from a foreign page ignored:" << key << pageId;
        return;
    }
    const QJsonObject object = value.toObject();
    if (key == QLatin1String("to-pop-page")) {
        openFullFrameWebview(object.value(QLatin1String("link")).toString());
    } else if (key == QLatin1String("show-reset-password")) {
        // Modal reset dialog; choosing to go to login asks for the login dialog through the
        // signal, with no email filled in.
        ForgetpwdWindow dialog(this);
        centerDialog(&dialog);
        dialog.exec();
        if (dialog.isToLogin())
            emit sOpenLoginDialog(QString());
    } else if (key == QLatin1String("sites_page_ready")) {
        // Runs each time the sites page reports ready, so the page gets the config's current
        // choice on every load.
        WebFunctions::hideAdult(!Config::instance()->isShowAdult());
    }
}

void MainWindow::openFullFrameWebview(const QString &url)
{
    // A page may only open web pages here.
    if (!isWebLink(url)) {
        qCWarning(lcClassic) << "[MainWindow] full-window page refused:" << url;
        return;
    }
    FullFrameWebview view(this);
    view.setGeometry(m_mainFrame->geometry());
    // Keeps the modal view sized with the main window; the connection ends when view is destroyed
    // at the end of this method.
    connect(this, &MainWindow::sMainWindowSizeChange, &view, &FullFrameWebview::onMainWindowSizeChange);
    view.loadUrl(url, true, PAGE_FULL_FRAME);
    view.exec();
    // Runs after exec returns, once the view has closed.
    setMaskLayerVisible(false, false);
}

void MainWindow::onOpenFullWebviewUrl(const QString &url)
{
    openFullFrameWebview(url);
}

// Normalizes the input, sends analytics, may turn a mixed link into a playlist search, then resets
// and starts the shared search and saves the text to history.
void MainWindow::onSearchKeyword(const QString &keyword)
{
    QString text = keyword;
    const QUrl asUrl(keyword, QUrl::TolerantMode);
    // Only input that parses with a host is replaced by its fully encoded form; plain words such
    // as "lo fi beats" have an empty host and stay as typed.
    if (!asUrl.host().isEmpty())
        text = QString::fromLatin1(asUrl.toEncoded(QUrl::FullyEncoded));
    text.replace(QLatin1String(kYouTubeShort), QLatin1String(kYouTubeWatch));

    GAnalytics *analytics = GAnalytics::instance();
    const bool link = isUrl(text);
    if (link) {
        analytics->sendEventByName(text.contains(QLatin1String("instagram.com")) ? QStringLiteral("search_ins")
                                                                                 : QStringLiteral("search_url"));
    } else {
        analytics->sendEventByName(QStringLiteral("search_keywords"));
        if (AppInfo::instance()->appName() == QLatin1String(kBrandSapphel)) {
            analytics->sendEventByName(QStringLiteral("search_keywords_TT_Videos"));
        } else {
            const QString type = m_ui->mainMidWd->currentSearchType();
            if (type == QLatin1String("Videos") || type == QLatin1String("Music") || type == QLatin1String("Shorts"))
                analytics->sendEventByName(QStringLiteral("search_keywords_YT_") + type);
        }
    }
    // Analytics has already gone out at this point, even for empty text; an empty search then
    // stops before the page changes.
    if (text.isEmpty())
        return;
    m_ui->mainMidWd->setSearchMode(1);
    m_ui->mainMidWd->onToPage(MainMidWidget::PageSearch);

    QString target = text;
    // Asks once, through a modal box, whether a mixed link should be taken as a playlist;
    // accepting appends the marker, so it travels with the search target.
    if (isSearchMixedUrl(target) && !target.contains(QLatin1String(kPlaylistMarker))) {
        PlaylistBox box;
        box.setUrl(target);
        if (box.exec() == QDialog::Accepted)
            target += QStringLiteral("&") + QLatin1String(kPlaylistMarker);
    }
    const QString user = QStringLiteral("User");
    if (!isUrl(target))
        analytics->sendEvent(user, QStringLiteral("search_source"), QStringLiteral("search_type"),
                             QStringLiteral("youtube"));
    analytics->sendEvent(user, QStringLiteral("search_os"), QStringLiteral("os_type"), windowsVersionText());
    analytics->sendEvent(user, QStringLiteral("search_os"), QStringLiteral("app_version"),
                         AppInfo::instance()->version());

    Search *search = Search::instance();
    // The shared search is marked as not searching, and the lists of its previous site type are
    // cleared, before the new type is announced and the search starts.
    search->setSearching(false);
    emit search->sClearAllList(search->siteType());
    int siteType;
    QString searchType;
    // Links search as Videos on the site their domain maps to (0 when none matches); keywords use
    // the brand's search site and the page's current search type.
    if (isUrl(target)) {
        searchType = QStringLiteral("Videos");
        siteType = siteTypeOfUrl(target);
    } else {
        siteType = searchsites::brandSearchSite(AppInfo::instance()->appName());
        searchType = m_ui->mainMidWd->currentSearchType();
    }
    emit search->sChangeSearchType(siteType, searchType);
    search->startSearch(target, siteType, searchType);
    // History keeps the normalized text without the playlist marker, and only when it holds more
    // than whitespace.
    if (!text.simplified().isEmpty())
        Spindralutil::instance()->saveAssociateHistory(text);
}

void MainWindow::showAssociate(const QString &jsonString, bool isSearchHistory)
{
    // Shows the suggestion reply under the title bar's search box; isSearchHistory tells the list
    // which kind of reply it holds.
    m_associateList->showReplyUnder(m_ui->titlewd->searchEdit(), jsonString, isSearchHistory);
}

void MainWindow::onShowAssociate(bool show)
{
    if (m_associateList)
        m_associateList->setVisible(show);
}

void MainWindow::onHistorySearchText(const QString &text)
{
    // Runs the chosen history text as a normal search, then hides the suggestion list.
    onSearchKeyword(text);
    if (m_associateList)
        m_associateList->hide();
}

void MainWindow::centerDialog(QWidget *dialog)
{
    // Centres the dialog over this window in global coordinates: a 400x300 dialog in a 1000x700
    // window goes to local (300, 200).
    dialog->move(mapToGlobal(QPoint((width() - dialog->width()) / 2, (height() - dialog->height()) / 2)));
}

void MainWindow::onLoginBtnClicked()
{
    onOpenLoginDialog(QString());
}

void MainWindow::onOpenLoginDialog(const QString &email)
{
    // Does nothing while logged in. After the modal dialog closes, at most one follow-up is asked
    // for, the forgotten-password dialog taking precedence over sign-up.
    if (User::instance()->isLogin())
        return;
    LoginWindow dialog(this);
    if (!email.isEmpty())
        dialog.setEmail(email);
    centerDialog(&dialog);
    dialog.exec();
    if (dialog.forgetPwdClicked)
        emit sOpenForgetPwdDialog();
    else if (dialog.signupClicked)
        emit sOpenSignupDialog();
}

void MainWindow::onOpenSignupDialog()
{
    SignupWindow dialog(this);
    centerDialog(&dialog);
    dialog.exec();
    // A finished sign-up passes its email on, so the login dialog opens with it filled in.
    if (dialog.toLogin())
        emit sOpenLoginDialog(dialog.signedUpEmail());
}

void MainWindow::onOpenForgetPwdDialog()
{
    ForgetpwdWindow dialog(this);
    centerDialog(&dialog);
    dialog.exec();
    if (dialog.isToLogin())
        emit sOpenLoginDialog(QString());
}

void MainWindow::onOpenChangePwdDialog()
{
    ChangePasswordWindow dialog(this);
    centerDialog(&dialog);
    dialog.exec();
}

void MainWindow::onUserChangePwd()
{
    // Keeps repeated requests from stacking a second modal dialog; the flag is cleared once exec
    // returns.
    if (m_changePwdOpen)
        return;
    m_changePwdOpen = true;
    ChangeDefaultPasswordWindow dialog(this);
    centerDialog(&dialog);
    dialog.exec();
    m_changePwdOpen = false;
}

// Returns false with nothing changed when the record is missing, unreadable, over 64 KiB, not JSON
// with the entry's url, or when that url is invalid. A url without a v item shows the bare
// version; version 1.2 with v=abc shows 1.2_abc and stores abc.
bool MainWindow::readVersionTag()
{
    QFile file(dataLocation() + QLatin1String(kVersionRecord));
    if (!file.exists() || !file.open(QIODevice::ReadOnly))
        return false;
    if (file.size() > kMaxVersionRecordBytes) {
        qCWarning(lcClassic) << "[MainWindow] version record too large, ignored:" << file.size() << "bytes";
        return false;
    }
    const QJsonObject record = QJsonDocument::fromJson(file.readAll()).object();
    const QJsonObject entry = record.value(QLatin1String(kVersionEntry)).toObject();
    if (!entry.contains(QLatin1String("url")))
        return false;
    const QUrl url(entry.value(QLatin1String("url")).toString());
    if (!url.isValid())
        return false;
    const QString tag = QUrlQuery(url).queryItemValue(QStringLiteral("v"));
    AppInfo *info = AppInfo::instance();
    if (tag.isEmpty()) {
        m_ui->titlewd->setVersionText(info->version());
    } else {
        info->setVersionTag(tag);
        m_ui->titlewd->setVersionText(info->version() + QLatin1Char('_') + tag);
    }
    return true;
}

void MainWindow::startVersionTagWatch()
{
    // Reads once right away, then polls on a timer; even a tag found now leaves the copy for the
    // first tick.
    readVersionTag();
    m_versionTagTimer = new QTimer(this);
    connect(m_versionTagTimer, &QTimer::timeout, this, [this] {
        // Keeps polling until a tag is known; each failed read just waits for the next tick.
        readVersionTag();
        if (AppInfo::instance()->versionTag().isEmpty())
            return;
        const QString target = dataLocation() + QLatin1String(kDenoTarget);
        // The target's folder is created first so the copy has somewhere to write.
        QDir().mkpath(QFileInfo(target).absolutePath());
        copyFile(QCoreApplication::applicationDirPath() + QLatin1String(kDenoSource), target, false);
        m_versionTagTimer->stop();
        // deleteLater because the timer is still emitting this timeout; clearing the pointer ends
        // the watch, so the copy happens once per watch.
        m_versionTagTimer->deleteLater();
        m_versionTagTimer = nullptr;
    });
    m_versionTagTimer->start(s_versionTagWatchMs);
}
