// The middle area's dispatcher of web-page messages.
#include "classic/mainwindow/mainmidwidget.h"

#include "ui_mainmidwidget.h"

#include "account/user.h"
#include "app/appinfo.h"
#include "app/appurl.h"
#include "app/doveltranslatormanage.h"
#include "classic/home/howtodownload10.h"
#include "classic/mainwindow/uilanguage.h"
#include "common/desktoputils.h"
#include "common/logging.h"
#include "common/urlutils.h"
#include "data/datamanage.h"
#include "engine/pages.h"
#include "engine/spindralutil.h"
#include "engine/storagepath.h"
#include "shell/openframewebview.h"
#include "shell/updatehooks.h"
#include "web/cefbridge.h"
#include "web/cefviewwidget.h"
#include "web/jsliteral.h"
#include "web/pagetype.h"
#include "web/webfunctions.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSysInfo>
#include <QTimer>
#include <QUrl>

namespace {
// Marks where a mail link's body text begins; mailLinkWithDetails splits the link there.
constexpr char kBodyMarker[] = "&body=";
// The mail-to handler requires this prefix, compared case-insensitively, before it opens a link.
constexpr char kMailScheme[] = "mailto:";

// The picker is a function-local static, so setFolderPicker can replace the directory dialog with
// another callable. Every later askFolderAndRun then uses the replacement.
MainMidWidget::FolderPicker &folderPicker()
{
    static MainMidWidget::FolderPicker picker = [](QWidget *parent, const QString &start) {
        return QFileDialog::getExistingDirectory(parent, MainMidWidget::tr("Change file location"), start,
                                                 QFileDialog::ShowDirsOnly);
    };
    return picker;
}

MainMidWidget::FilePicker &filePicker()
{
    // Default save dialog, filtered to PNG and JPEG and starting from the proposed file name.
    static MainMidWidget::FilePicker picker = [](QWidget *parent, const QString &proposed) {
        return QFileDialog::getSaveFileName(parent, MainMidWidget::tr("Save File"), proposed,
                                            QStringLiteral("Images (*.png *.jpg)"));
    };
    return picker;
}
} // namespace

void MainMidWidget::setFolderPicker(FolderPicker picker)
{
    // The picker is shared by every MainMidWidget, not just this one.
    folderPicker() = std::move(picker);
}

void MainMidWidget::setFilePicker(FilePicker picker)
{
    filePicker() = std::move(picker);
}

QString MainMidWidget::mailLinkWithDetails(const QString &link)
{
    // For example, mailto:x?subject=y&body=Hi splits into a head ending in &body= and the body Hi.
    // The details are appended after Hi, and only the body is percent-encoded.
    const int marker = link.indexOf(QLatin1String(kBodyMarker));
    QString head;
    QString body;
    if (marker >= 0) {
        // The head includes the marker itself, so the body starts right after it.
        head = link.left(marker + int(qstrlen(kBodyMarker)));
        body = link.mid(head.size());
    } else {
        // A link without a body gets one, so the details never spill into
        // the address.
        head = link + QLatin1String(link.contains(QLatin1Char('?')) ? "&body=" : "?body=");
    }
    AppInfo *info = AppInfo::instance();
    QString version = info->version();
    if (!info->versionTag().isEmpty())
        version += QLatin1Char('_') + info->versionTag();
    // Each detail starts with a newline, which percent-encoding turns into %0A inside the body.
    body += QStringLiteral("\nProduct: ")
            + QStringLiteral("%1 %2 %3").arg(info->appName(), AppUrl::instance()->argPlatformName(), version);
    body += QStringLiteral("\nOs Version: ") + QSysInfo::prettyProductName();
    body += QStringLiteral("\nCountry: ") + User::instance()->country();
    // toPercentEncoding encodes the UTF-8 bytes and yields plain ASCII, so fromLatin1 loses
    // nothing.
    return head + QString::fromLatin1(QUrl::toPercentEncoding(body));
}

void MainMidWidget::askFolderAndRun(bool storeAsDownloadFolder, int askingPageId)
{
    // The picker starts at the current global location. An empty result ends here: nothing is
    // stored and the page gets no answer.
    QString folder = folderPicker()(this, StoragePath::instance()->globalLocation(false));
    if (folder.isEmpty())
        return;
    // A trailing slash is added before the folder is stored or reported, so C:/Music becomes
    // C:/Music/.
    folder += QLatin1Char('/');
    if (storeAsDownloadFolder)
        StoragePath::instance()->setGlobalLocation(folder);
    // downloadLocation answers a request that also changed the stored download folder;
    // changeLocation only reports the chosen folder.
    const char *function = storeAsDownloadFolder ? "downloadLocation" : "changeLocation";
    // The answer goes back to the page that asked, as a string literal.
    if (CefBridge *bridge = CefBridge::instance())
        bridge->runJsEx(askingPageId, -1, QStringLiteral("window.%1(%2);").arg(QLatin1String(function), jsStringLiteral(folder)),
                        false);
}

void MainMidWidget::saveInfo(const QString &url)
{
    // Only web links are downloaded. Anything else is logged and dropped before any dialog opens.
    if (!isWebLink(url)) {
        qCWarning(lcClassic) << "[MainMidWidget] save-info refused for" << url;
        return;
    }
    // The proposed name is the decoded last path segment, so a path ending in a%20b.png gives a
    // b.png.
    const QString name = QFileInfo(QUrl(url).path(QUrl::FullyDecoded)).fileName();
    const QString path = filePicker()(this, name);
    if (path.isEmpty())
        return;
    Spindralutil::instance()->downloadFile(url, path, QString(), false, 0, 0);
}

void MainMidWidget::onWebJsNotify(const QString &key, const QJsonValue &value, int pageId, bool ownPage)
{
    qCDebug(lcClassic) << "[receive Key]" << key << value.toVariant().toString();
    // Only the program's own pages may drive downloads, links or settings.
    if (!ownPage) {
        qCDebug(lcClassic) << "[MainMidWidget] message from a foreign page ignored:" << key << pageId;
        return;
    }
    // A value that is not an object yields an empty object, so text() then returns empty strings.
    const QJsonObject object = value.toObject();
    const auto text = [&object](const char *field) { return object.value(QLatin1String(field)).toString(); };
    CefBridge *bridge = CefBridge::instance();

    if (key == QLatin1String("search_page_ready")) {
        // A keyword that was stored before the search page was ready is sent now.
        WebFunctions::setSearchPageReady(true);
        if (!m_pendingKeyword.isEmpty())
            sendSearchResult(m_pendingKeyword);
    } else if (key == QLatin1String("sites_page_ready")) {
        WebFunctions::setSitesPageReady(true);
        User::instance()->onSitesPageReady();
    } else if (key == QLatin1String("home_page_ready")) {
        WebFunctions::setHomePageReady(true);
    } else if (key == QLatin1String("to-page")) {
        onSwitchToPage(PageToPage, false);
        openToPageUrl(text("link"), PAGE_NONE);
    } else if (key == QLatin1String("openBrowser")) {
        onSwitchToPage(PageBrowse, false);
        // new_tab arrives as the string true, not a JSON boolean. Any other value passes false.
        m_ui->mid_siteswd->openUrl(text("link"), text("new_tab") == QLatin1String("true"));
    } else if (key == QLatin1String("detail-url")) {
        // The page to parse for is the bridge's current page, or the site widget's own current tab
        // when that page is the browse page. It is -1 when there is no bridge.
        int page = bridge ? bridge->currentPageId() : -1;
        if (page == PageBrowse)
            page = m_ui->mid_siteswd->currentPageId();
        // The url arrives percent-encoded and is decoded before parsing.
        const QString url = QUrl::fromEncoded(text("url").toUtf8()).toString();
        Spindralutil::instance()->parseUtubedlUrl(url, page, m_downloadIndex);
    } else if (key == QLatin1String("download-index")) {
        // The index is stored for later detail-url messages, which pass it to parseUtubedlUrl.
        m_downloadIndex = object.value(QLatin1String("index")).toInt();
    } else if (key == QLatin1String("download")) {
        m_dataManage->addDownloadTask(object, false);
    } else if (key == QLatin1String("batch-download")) {
        m_dataManage->batchDownload(object, true);
    } else if (key == QLatin1String("page-close")) {
        if (m_frameView && m_frameView->isVisible()) {
            // The framed page's view is no entry of the bridge's page table,
            // so the bridge could not find it by the framed views' key.
            if (CefViewWidget *view = m_frameView->view())
                view->browserGoBack();
        } else {
            // With no framed view showing, closing returns to Home and reloads the user state.
            onSwitchToPage(PageHome, true);
            WebFunctions::setSearchPageReady(true);
            WebFunctions::userReload();
        }
    } else if (key == QLatin1String("user-renovate")) {
        WebFunctions::setSearchPageReady(true);
        WebFunctions::userReload();
        // The framed view closes only when the message asks for it and the view is showing.
        if (object.value(QLatin1String("close")).toBool() && m_frameView && m_frameView->isVisible())
            m_frameView->onCloseBtnClicked();
    } else if (key == QLatin1String("mail-to")) {
        const QString link = text("link");
        // Anything that does not start with mailto: is refused, so this message can only open mail
        // links, with the details added.
        if (!link.startsWith(QLatin1String(kMailScheme), Qt::CaseInsensitive)) {
            qCWarning(lcClassic) << "[MainMidWidget] mail-to without a mail link refused";
            return;
        }
        openUrl(mailLinkWithDetails(link));
    } else if (key == QLatin1String("to-search")) {
        // The trimmed text drives the search and is also emitted through searchTextUpdate.
        const QString search = text("search").trimmed();
        onSearchKeyword(search);
        emit searchTextUpdate(search);
    } else if (key == QLatin1String("fullscreen")) {
        // Fullscreen and close take effect only while the sites widget is visible.
        if (m_ui->mid_siteswd->isVisible())
            m_ui->mid_siteswd->setFullScreen(true);
    } else if (key == QLatin1String("close")) {
        if (m_ui->mid_siteswd->isVisible())
            m_ui->mid_siteswd->setFullScreen(false);
    } else if (key == QLatin1String("check-update")) {
        runUpdateCheckFromMenu(window());
    } else if (key == QLatin1String("page-frame")) {
        const QString url = text("url");
        // The frame opens after kPageFrameDelayMs. Because this widget is the context object, the
        // call is dropped if the widget is destroyed first.
        QTimer::singleShot(kPageFrameDelayMs, this, [this, url] { openFrame(url, false); });
    } else if (key == QLatin1String("download-guide")) {
        // A new guide opens on each message. It is parented to this widget, so it is deleted with
        // it.
        auto *guide = new HowToDownload10(this);
        guide->setStillHaveQuestionText(
            tr("<html><head/><body><p>Have question? Go to <span style=\"text-decoration: underline;\">Help "
               "Center</span> &gt;</p></body></html>"));
        connect(guide, &HowToDownload10::sOpenHelpCenter, this, &MainMidWidget::onOpenHelpCenter);
        guide->show();
    } else if (key == QLatin1String("search-history")) {
        // Only a non-empty history array switches pages.
        if (!value.toArray().isEmpty())
            onSwitchToPage(PageSearchHistory, false);
    } else if (key == QLatin1String("save-info")) {
        saveInfo(text("url"));
    } else if (key == QLatin1String("open-outside-browser")) {
        // Here the value is a bare string, not an object.
        openUrl(value.toString());
    } else if (key == QLatin1String("change-location")) {
        // The asking page's id goes along, so the answer returns to that page.
        askFolderAndRun(false, pageId);
    } else if (key == QLatin1String("download-location")) {
        askFolderAndRun(true, pageId);
    } else if (key == QLatin1String("to-sites")) {
        onSwitchToPage(PageBrowse, true);
    } else if (key == QLatin1String("to-pop-page")) {
        // The main window opens it: it hears the same message.
    } else if (key == QLatin1String("multi-language")) {
        QString language = text("language");
        // An empty language falls back to en, and codes that are not shipped are refused before
        // uilanguage::apply.
        if (language.isEmpty())
            language = QStringLiteral("en");
        if (!uilanguage::isShipped(language)) {
            qCWarning(lcClassic) << "[MainMidWidget] page asked for an unknown language:" << language;
            return;
        }
        uilanguage::apply(language);
    } else if (key == QLatin1String("browse-page-height")) {
        const QJsonValue height = object.value(QLatin1String("height"));
        // A height that is not a number is ignored. A number is truncated, so 812.7 becomes 812.
        if (height.isDouble() && bridge)
            bridge->setPageContentsSize(QSizeF(0, int(height.toDouble())), PAGE_INDEX);
    }
}
