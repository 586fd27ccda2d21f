// The queue row's status line, its Retry, Report and Login actions, the end
// of a live download, removal and the row's context menu.
#include "classic/downloading/downloadingoperatewd.h"

#include "engine/engineresult.h"
#include "ui_downloadingoperatewd.h"

#include "app/config.h"
#include "classic/downloading/downloadingmenu.h"
#include "classic/downloading/reportanissue.h"
#include "classic/downloading/stopdownloadmessagebox.h"
#include "common/clipboardutils.h"
#include "common/logging.h"
#include "common/textformat.h"
#include "data/datamanage.h"
#include "engine/spindralutil.h"
#include "web/cefcookiesmanage.h"
#include "widgets/kitsupport.h"
#include "widgets/textmetrics.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QUrl>

namespace {
// Local names for the engineresult codes, compared with m_statusCode. kWriteError and
// kSslConnectError are the two codes that get a Retry link instead of Report.
constexpr int kLoginNeeded = engineresult::kLoginNeededNumber;
constexpr int kPrivateVideo = engineresult::kLoginNeededLongNumber;
constexpr int kNoAccess = engineresult::kNoAccessNumber;
constexpr int kNoAccessOther = engineresult::kNoAccessTikTokNumber;
constexpr int kWriteError = 23;
constexpr int kSslConnectError = 35;
constexpr int kMenuWidth = 186;

const char kContext[] = "DownloadingOperateWd";
const char kPageContext[] = "DownloadingWd";
// Wraps the action word in a link, so the status line reads "<text> <Retry or Report> >". A click
// on the label reaches onDownloadingStatusClicked.
const char kLinkOpen[] = " <a style='text-decoration:underline'>";
const char kLinkClose[] = "</a> >";
const char kPlainSheet[] = "QLabel#downloadingStatus{color:#9C9C9C;font-size:12px;}";
const char kErrorSheet[] = "QLabel#downloadingStatus{color:#ff0000;font-size:12px;}";
const char kSelectedSheet[] = "QListWidget::item:selected { background: #f7f7f7; }";

// The site-login page is opened by the shell; only web pages qualify.
bool isWebAddress(const QString &text)
{
    const QUrl url(text);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}
} // namespace

void DownloadingOperateWd::setStatus(const QString &text, bool isError)
{
    // Each call starts as a plain status. m_statusCode must be set beforehand, since it chooses
    // both the waiting case and the error phrase.
    m_composedError = false;
    QString shown = text;
    if (engineresult::isLoginCode(m_statusCode) && m_item && m_item->loginWaitMark() == 0) {
        // The first login failure after an automatic restart is the restart
        // itself still waiting for its cookies.
        m_statusCode = 0;
        statusText = QStringLiteral("Waiting in queue");
        shown = tr("Waiting in queue");
        // Setting -1 means only the first login failure is shown as waiting; later ones are shown
        // as errors.
        m_item->setLoginWaitMark(-1);
        isError = false;
    }
    m_ui->downloadingStatus->setText(shown);
    m_ui->downloading_login_btn->hide();
    if (!isError) {
        m_ui->downloadingStatus->setStyleSheet(QLatin1String(kPlainSheet));
        return;
    }

    switch (m_statusCode) {
    case kLoginNeeded:
        statusText = QStringLiteral("Download requires login to the source site.");
        m_ui->downloadingStatus->setText(tr("Download requires login to the source site."));
        m_ui->downloading_login_btn->show();
        break;
    case kPrivateVideo:
        statusText = QStringLiteral("This is a private video.");
        m_ui->downloadingStatus->setText(tr("This is a private video."));
        m_ui->downloading_login_btn->show();
        break;
    case kNoAccess:
    case kNoAccessOther:
        statusText = QStringLiteral("No access to this content.");
        m_ui->downloadingStatus->setText(tr("No access to this content."));
        break;
    // Codes without a fixed phrase keep the raw text in m_errorText, so retranslate can build the
    // line again.
    default:
        m_composedError = true;
        m_errorText = text;
        showComposedError();
        return;
    }
    m_ui->downloadingStatus->setStyleSheet(QLatin1String(kErrorSheet));
}

void DownloadingOperateWd::showComposedError()
{
    // A write or SSL-connect error shows as "Error: 23 Retry >" or "Error: 35 Retry >". Any other
    // error text is HTML-escaped because it is placed inside link markup, then followed by the
    // Report link.
    if (m_statusCode == kWriteError || m_statusCode == kSslConnectError)
        statusText = tr("Error: %1").arg(m_statusCode) + QLatin1String(kLinkOpen) + tr("Retry")
                     + QLatin1String(kLinkClose);
    else
        statusText = m_errorText.toHtmlEscaped() + QLatin1String(kLinkOpen) + tr("Report") + QLatin1String(kLinkClose);
    m_ui->downloadingStatus->setText(statusText);
    m_ui->downloadingStatus->setStyleSheet(QLatin1String(kErrorSheet));
}

void DownloadingOperateWd::retranslate()
{
    m_ui->downloading_login_btn->setText(QCoreApplication::translate(kContext, "Login"));
    fitWidgetWidthToText(m_ui->downloading_login_btn->text(), 56, m_ui->downloading_login_btn, 6);
    // statusText here holds the built markup, not a source phrase, so it is never passed to
    // translate.
    if (m_composedError) {
        // The error line is made of translated pieces, not one phrase: make
        // it again, its error name read anew from the item.
        if (m_item && !m_item->isSuccess())
            m_errorText = m_item->statusText();
        showComposedError();
    } else {
        const QByteArray source = statusText.toUtf8();
        // An untranslated phrase comes back unchanged, which is why the equality test below falls
        // through to the page's context.
        QString shown = QCoreApplication::translate(kContext, source.constData());
        // The page's own phrases (conversion, merging) are in its context.
        if (shown == statusText)
            shown = QCoreApplication::translate(kPageContext, source.constData());
        m_ui->downloadingStatus->setText(shown);
    }
    updateOperateToolTips();
}

bool DownloadingOperateWd::reportLinkShown() const
{
    const QString text = m_ui->downloadingStatus->text();
    const QString word = tr("Report");
    // True when the translated "Report" is in a visible label, or when the English "Report" is
    // there while the translation differs, as left from a line built before a language change.
    return (text.contains(word) && !m_ui->downloadingStatus->isHidden())
           || (text.contains(QLatin1String("Report")) && !text.contains(word));
}

void DownloadingOperateWd::onDownloadingStatusClicked()
{
    // Login and no-access codes are handled by the login button, or not at all, so a click on
    // their line does nothing.
    if (engineresult::isLoginCode(m_statusCode) || m_statusCode == kNoAccess)
        return;
    if (m_statusCode == kWriteError || m_statusCode == kSslConnectError) {
        onOperateBtnClicked();
        return;
    }
    if (!reportLinkShown())
        return;
    const LibraryItemPtr item = DataManage::instance()->getLibraryItem(m_fileId, false);
    // Codes from 200 to 399 open no report.
    if (!item || (m_statusCode >= 200 && m_statusCode < 400))
        return;

    // The dialog has no parent and is centred on the main window, raised by 34 pixels.
    ReportAnIssue dialog(nullptr);
    dialog.setErrorInfo(m_statusCode, m_link);
    dialog.setFormat(item->format);
    dialog.setQuality(item->specQuality);
    if (mainWindowPointer) {
        const QPoint corner = mainWindowPointer->mapToGlobal(QPoint(0, 0));
        dialog.move(corner.x() + mainWindowPointer->width() / 2 - dialog.width() / 2,
                    corner.y() + mainWindowPointer->height() / 2 - dialog.height() / 2 - 34);
    }
    // The page may drop this row while the dialog runs; the dialog is
    // not the row's, so nothing of the row is touched afterwards.
    dialog.exec();
}

void DownloadingOperateWd::onPrivateVideoLoginClicked()
{
    const LibraryItemPtr item = DataManage::instance()->getLibraryItem(m_fileId, false);
    if (!item || !engineresult::isLoginCode(m_statusCode))
        return;
    // Only a web address may be handed to the login page.
    if (!isWebAddress(item->redirectUrl)) {
        qCWarning(lcClassic) << "[Downloading] login address refused:" << item->redirectUrl;
        return;
    }
    QString params;
    // params carries the file id along with the login request.
    CookiesManageBase::appendParamNumber(item->fileId, params);
    CefCookiesManage::instance()->requestWebLogin(item->redirectUrl, item->sourceUrl, params,
                                                  CookiesManageBase::SpindralReparseItem, -1);
}

void DownloadingOperateWd::onEndDownloadClicked()
{
    // The row may be gone when the question returns; only the id is used.
    const int fileId = m_fileId;
    // Asks for confirmation unless the don't-remind setting is 1. The item is then looked up again
    // by id, because the row may be gone.
    if (Config::instance()->stopDownloadM3u8DontRemindMeAgain() != 1 && !StopDownloadMessageBox::confirmStop(this))
        return;
    DataManage *manager = DataManage::instance();
    const LibraryItemPtr item = manager->getLibraryItem(fileId, false);
    const int linked = manager->getLinkedCallbackId(fileId);
    if (item)
        Spindralutil::instance()->stopDownload(item->callbackId());
    if (linked != -1)
        Spindralutil::instance()->stopDownload(linked);
}

void DownloadingOperateWd::onEraseBtnClicked() { emit sRemoveItem(m_fileId); }

void DownloadingOperateWd::contextMenuEvent(QContextMenuEvent *event)
{
    QWidget::contextMenuEvent(event);
    auto *menu = new DownloadingMenu(this);
    // End Download appears only on rows showing the live badge.
    menu->setEndItemVisible(isLiveShown());
    // Placed by its final size.
    menu->adjustSize();

    // The menu opens 9 pixels up and left of the cursor, and one menu width further left when the
    // main window is maximised. It is then clamped to the primary screen's available area: with a
    // right edge of 1919 and a menu 186 wide, x = 1800 becomes 1733.
    QPoint at = event->globalPos();
    if (mainWindowPointer && mainWindowPointer->isMaximized())
        at.rx() -= kMenuWidth;
    at -= QPoint(9, 9);
    QScreen *screen = QGuiApplication::primaryScreen();
    if (screen) {
        const QRect area = screen->availableGeometry();
        if (at.x() + menu->width() > area.right())
            at.setX(area.right() - menu->width());
        if (at.y() + menu->height() > area.bottom())
            at.setY(area.bottom() - menu->height());
    }
    menu->move(at);
    menu->show();
    menu->setFocus();
    connect(menu, &DownloadingMenu::sCopyLink, this, &DownloadingOperateWd::onCopyLink);
    connect(menu, &DownloadingMenu::sOpenLink, this, &DownloadingOperateWd::onOpenLinkInBrowser);
    connect(menu, &DownloadingMenu::sClose, this, &DownloadingOperateWd::onMenuClose);
    connect(menu, &DownloadingMenu::sEndClicked, this, &DownloadingOperateWd::onEndDownloadClicked);

    // The QPointer drops the restyle if the page is deleted within the 20 ms. onMenuClose clears
    // the highlight again.
    QPointer<QWidget> page = m_page;
    QTimer::singleShot(20, this, [page] {
        if (page)
            page->setStyleSheet(QLatin1String(kSelectedSheet));
    });
}

void DownloadingOperateWd::onCopyLink()
{
    setClipboardText(m_link);
    onMenuClose();
}

void DownloadingOperateWd::onOpenLinkInBrowser()
{
    DataManage::instance()->viewSourceLink(m_link);
    onMenuClose();
}

void DownloadingOperateWd::onMenuClose()
{
    // An empty style sheet removes the selected-row highlight set when the menu opened.
    if (m_page)
        m_page->setStyleSheet(QString());
}
