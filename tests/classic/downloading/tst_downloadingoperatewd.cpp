// The queue row and its menu: the operate button by state and what a press
// asks for, status texts by code and what a click on them does, the live rule,
// titles and site texts as text, pictures from the engine that leave the row's
// live state alone, the site-login address check and the context menu.
#include "classic/downloading/downloadingoperatewd.h"

#include "classic/downloading/downloadingmenu.h"
#include "classic/downloading/reportanissue.h"
#include "common/packedurlparams.h"
#include "data/datamanage.h"
#include "engine/spindralutil.h"
#include "engine/storagepath.h"
#include "web/cefcookiesmanage.h"
#include "widgets/stdlabel.h"
#include "widgets/textmetrics.h"

#include "support/modalanswer.h"
#include "queuetestutil.h"
#include "support/remotemarkup.h"
#include "support/testmain.h"

#include <QBuffer>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QSignalSpy>

#include <memory>

using queuetest::child;

// Lets QSignalSpy and QVariant carry PROGRESS_STATE arguments. initTestCase also registers the
// type at run time.
Q_DECLARE_METATYPE(PROGRESS_STATE)

namespace {
QByteArray png(int width, int height) { return queuetest::pngBytes(Qt::blue, width, height); }
} // namespace

class DownloadingOperateWdTest : public QObject
{
    Q_OBJECT

    TestHttpServer m_server;
    // Every row, its QListWidgetItem and its context menu live under this list.
    // contextMenuActsOnTheRow checks the style sheet that the row sets on it.
    QListWidget m_list;

    // Without an item, a fresh one with fileId 7 is made, and operateButtonByState expects that id
    // in the signal. The caller deletes the row.
    DownloadingOperateWd *makeRow(int state, LibraryItemPtr item = LibraryItemPtr())
    {
        if (!item) {
            item = LibraryItemPtr::create();
            item->fileId = 7;
        }
        auto *entry = new QListWidgetItem(&m_list);
        auto *row = new DownloadingOperateWd(item->fileId, static_cast<PROGRESS_STATE>(state), entry, item, &m_list);
        // The width is fixed so that layout-dependent checks start the same way.
        // titleIsTextAndFitsTheRow later narrows it to 500 to force elision.
        row->resize(978, 96);
        return row;
    }

    // A queued item the download manager knows, in the real library.
    LibraryItemPtr knownItem(const QString &sourceUrl)
    {
        // Goes through DataManage so the item is one the download manager holds. statusClicks
        // reads its sourceUrl for the report, and loginOpensOnlyWebAddresses sets its redirectUrl.
        const LibraryItemPtr item = DataManage::instance()->insertLibrary(
            QString(), QString(), 720, 0, 0, "Known", 0, QString(), QString(), sourceUrl, "mp4", QString(),
            FILE_TYPE_DOWNLOADING | FILE_TYPE_VIDEO, 0, QString(), false, QString());
        return item;
    }

    QString statusOf(DownloadingOperateWd *row) { return child<StdLabel>(row, "downloadingStatus")->text(); }

private slots:
    void initTestCase()
    {
        qRegisterMetaType<PROGRESS_STATE>();
        QVERIFY(m_server.start());
        QVERIFY(queuetest::useServer(m_server));
        QVERIFY(Spindralutil::instance()->isLoaded());
        // A short retry delay lets every retry of the missing icon in
        // picturesAreDrawnAndLeaveTheLiveStateAlone finish within that test's timeout.
        RowPictureLoader::setRetryDelayMs(30);
    }

    void operateButtonByState_data()
    {
        // state is a PROGRESS_STATE bit mask. request is the state that a press emits and takes
        // on, or -1 when a press must do nothing.
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("image");
        QTest::addColumn<int>("request");
        QTest::addColumn<QString>("status");
        QTest::newRow("downloading") << 1 << true << "downloading_operate_pause.png" << 2 << "Stop";
        QTest::newRow("paused") << 2 << true << "downloading_operate_download.png" << 1 << "Paused";
        QTest::newRow("waiting") << 8 << false << "downloading_operate_wait.png" << -1 << "Waiting in queue";
        // Going by the row names, 256 and 512 are the paused bits of audio conversion and merging.
        // So 16 asks for 16+256, and 16+256 asks to go back to 16.
        QTest::newRow("converting audio") << 16 << false << "downloading_operate_wait.png" << 256 << "Stop";
        QTest::newRow("audio paused") << 16 + 256 << false << "downloading_operate_wait.png" << 16 << "Stop";
        QTest::newRow("merging video") << 32 << false << "downloading_operate_wait.png" << 512 << "Stop";
        QTest::newRow("merge paused") << 32 + 512 << false << "downloading_operate_wait.png" << 32 << "Stop";
        QTest::newRow("failed") << 64 << true << "downloading_operate_download.png" << 1 << "Stop";
        QTest::newRow("no state") << 0 << true << "downloading_operate_download.png" << 1 << "Stop";
        // The restored bit 8192 behaves like no state: the button is enabled and a press asks to
        // download (1), even when the paused bit 2 is also set.
        QTest::newRow("restored") << 8192 << true << "downloading_operate_download.png" << 1 << "Stop";
        QTest::newRow("restored and paused") << 8192 + 2 << true << "downloading_operate_download.png" << 1 << "Stop";
    }

    void operateButtonByState()
    {
        QFETCH(int, state);
        QFETCH(bool, enabled);
        QFETCH(QString, image);
        QFETCH(int, request);
        QFETCH(QString, status);
        DownloadingOperateWd *row = makeRow(state);
        auto *button = child<QPushButton>(row, "downloading_op_btn");
        QCOMPARE(button->isEnabled(), enabled);
        QVERIFY2(button->styleSheet().contains(image), qPrintable(button->styleSheet()));
        QCOMPARE(statusOf(row), status);
        QSignalSpy pressed(row, &DownloadingOperateWd::oprateBtnClicked);
        // Calls the slot directly instead of clicking, so a disabled button does not swallow the
        // press. The rows that must do nothing therefore prove that the slot itself ignores the
        // press.
        row->onOperateBtnClicked();
        if (request == -1) {
            QCOMPARE(pressed.count(), 0);
            QCOMPARE(row->progressState(), state);
        } else {
            QCOMPARE(pressed.count(), 1);
            QCOMPARE(pressed.first().at(0).toInt(), 7);
            QCOMPARE(pressed.first().at(1).value<PROGRESS_STATE>(), static_cast<PROGRESS_STATE>(request));
            QCOMPARE(row->progressState(), request);
        }
        delete row;
    }

    void equalStateChangesNothing()
    {
        DownloadingOperateWd *row = makeRow(1);
        auto *button = child<QPushButton>(row, "downloading_op_btn");
        // A marker style sheet shows whether setProgressState rewrites the button. Setting the
        // same state must leave it alone, while a new state restyles it.
        button->setStyleSheet("changed");
        row->setProgressState(1);
        QCOMPARE(button->styleSheet(), QStringLiteral("changed"));
        row->setProgressState(2);
        QVERIFY(button->styleSheet().contains("downloading_operate_download.png"));
        delete row;
    }

    void statusByCode_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("isError");
        // marker is the item's login-wait mark. It is -1 when there is none and 0 just after a
        // restart, when a login error must show as waiting in queue.
        QTest::addColumn<int>("marker");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("login");
        QTest::addColumn<QString>("colour");
        // Only error statuses get this underlined link. Code 23 gets Retry, unrecognised codes get
        // Report, and login or access codes get a fixed message with no link.
        const QString link = " <a style='text-decoration:underline'>";
        QTest::newRow("plain text is grey whatever the code")
            << 404 << "Paused" << false << -1 << "Paused" << false << "#9C9C9C";
        QTest::newRow("login needed") << 10003 << "x" << true << -1 << "Download requires login to the source site."
                                      << true << "#ff0000";
        QTest::newRow("private video") << 100032 << "x" << true << -1 << "This is a private video." << true << "#ff0000";
        QTest::newRow("login needed just after a restart")
            << 10003 << "x" << true << 0 << "Waiting in queue" << false << "#9C9C9C";
        QTest::newRow("no access") << 30005 << "x" << true << -1 << "No access to this content." << false << "#ff0000";
        QTest::newRow("no access either") << 10005 << "x" << true << -1 << "No access to this content." << false
                                          << "#ff0000";
        QTest::newRow("write error offers retry")
            << 23 << "x" << true << -1 << "Error: 23" + link + "Retry</a> >" << false << "#ff0000";
        QTest::newRow("other codes offer a report")
            << 404 << "Error Code(404): NOT FOUND" << true << -1 << "Error Code(404): NOT FOUND" + link + "Report</a> >"
            << false << "#ff0000";
    }

    void statusByCode()
    {
        QFETCH(int, code);
        QFETCH(QString, text);
        QFETCH(bool, isError);
        QFETCH(int, marker);
        QFETCH(QString, shown);
        QFETCH(bool, login);
        QFETCH(QString, colour);
        auto item = LibraryItemPtr::create();
        item->fileId = 8;
        // The mark is set before the row is built so that the row sees it on its first error.
        item->setLoginWaitMark(marker);
        DownloadingOperateWd *row = makeRow(2, item);
        row->setStatusCode(code);
        row->setStatus(text, isError);
        QCOMPARE(statusOf(row), shown);
        QCOMPARE(!child<QPushButton>(row, "downloading_login_btn")->isHidden(), login);
        QVERIFY(child<StdLabel>(row, "downloadingStatus")->styleSheet().contains("color:" + colour));
        // With mark 0 the first login error is swallowed: the status code resets to 0 and the mark
        // drops to -1, so the next login error shows its real message.
        if (marker == 0) {
            QCOMPARE(row->statusCode(), 0);
            QCOMPARE(item->loginWaitMark(), -1);
            // The next login failure is one.
            row->setStatusCode(10003);
            row->setStatus("x", true);
            QCOMPARE(statusOf(row), QStringLiteral("Download requires login to the source site."));
        }
        delete row;
    }

    void statusClicks_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("retry");
        QTest::addColumn<bool>("report");
        // Only a retry status presses the operate button, and only 404 opens the report dialog.
        // 302, login and access codes do nothing on a click.
        QTest::newRow("retry presses the operate button") << 35 << true << false;
        QTest::newRow("no access does nothing") << 30005 << false << false;
        QTest::newRow("login code does nothing") << 10003 << false << false;
        QTest::newRow("redirect is not reported") << 302 << false << false;
        QTest::newRow("not found is reported") << 404 << false << true;
    }

    void statusClicks()
    {
        QFETCH(int, code);
        QFETCH(bool, retry);
        QFETCH(bool, report);
        const LibraryItemPtr item = knownItem("https://video.example/watch?v=click");
        QVERIFY(item);
        // Set so that the report's Quality line must read 1080.
        item->specQuality = 1080;
        DownloadingOperateWd *row = makeRow(64, item);
        // The packed link carries the quality and media type alongside the URL.
        row->setLink(packUrlParams(item->sourceUrl, "1080", "video", ""));
        row->setStatusCode(code);
        row->setStatus(QStringLiteral("Error Code(%1): X").arg(code), true);
        QSignalSpy pressed(row, &DownloadingOperateWd::oprateBtnClicked);
        QStringList seen;
        bool opened = false;
        // The window for answering the dialog is 300 ms when no dialog is expected. The 400 ms
        // wait below outlasts that window, so a dialog that appeared anyway would still set
        // opened.
        whenModal<ReportAnIssue>(this, [&](ReportAnIssue *dialog) {
            opened = true;
            seen = child<QLabel>(dialog, "label")->text().split('\n');
            dialog->close();
        }, report ? 5000 : 300);
        row->onDownloadingStatusClicked();
        if (!report)
            QTest::qWait(400);
        QCOMPARE(pressed.count(), retry ? 1 : 0);
        if (retry)
            QCOMPARE(pressed.first().at(1).value<PROGRESS_STATE>(), PROGRESS_STATE_DOWNLOADING);
        QCOMPARE(opened, report);
        if (report) {
            QVERIFY(seen.contains(QStringLiteral("ErrorCode: 404")));
            QVERIFY(seen.contains(QStringLiteral("Url: https://video.example/watch?v=click")));
            QVERIFY(seen.contains(QStringLiteral("Format: mp4")));
            QVERIFY(seen.contains(QStringLiteral("Quality: 1080")));
        }
        delete row;
    }

    void liveRule_data()
    {
        // A flagged item is live when it has no duration and its link belongs to one of the big
        // live sites, or when its duration is 00:00. An unflagged item is never live.
        QTest::addColumn<QString>("duration");
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("flag");
        QTest::addColumn<bool>("live");
        QTest::newRow("live site without duration") << "" << "https://www.twitch.tv/someone" << true << true;
        QTest::newRow("other site without duration") << "" << "https://media.example/stream" << true << false;
        QTest::newRow("zero duration still counts") << "00:00" << "https://media.example/stream" << true << true;
        QTest::newRow("not live") << "" << "https://www.youtube.com/watch?v=1" << false << false;
    }

    void liveRule()
    {
        QFETCH(QString, duration);
        QFETCH(QString, link);
        QFETCH(bool, flag);
        QFETCH(bool, live);
        DownloadingOperateWd *row = makeRow(1);
        row->setDuration(duration);
        row->setLink(link);
        row->setLive(flag);
        // A live row swaps the operate button for the end button. The duration label hides when
        // the duration is empty or 00:00.
        QCOMPARE(row->isLiveShown(), live);
        QCOMPARE(!child<QPushButton>(row, "download_end_btn")->isHidden(), live);
        QCOMPARE(!child<QPushButton>(row, "downloading_op_btn")->isHidden(), !live);
        QCOMPARE(child<QLabel>(row, "downloadingDuration")->isHidden(), duration.isEmpty() || duration == "00:00");
        delete row;
    }

    void titleIsTextAndFitsTheRow()
    {
        DownloadingOperateWd *row = makeRow(1);
        // The title is site text. It must reach the label as plain text, and the rich-text tool
        // tip must get it HTML-escaped.
        const QString title = "<b>Bold</b> <img src=x onerror=alert(1)> & more";
        row->setTitle(title);
        auto *label = child<QLabel>(row, "downloadingTitle");
        QCOMPARE(label->textFormat(), Qt::PlainText);
        QCOMPARE(label->text(), title);
        QVERIFY(!label->toolTip().contains("<b>Bold"));
        QVERIFY(label->toolTip().contains("&lt;b&gt;Bold&lt;/b&gt;"));

        row->resize(500, 96);
        // Two hundred 'w' characters cannot fit in a 500-wide row, so the label shows a shorter
        // text ending in an ellipsis (U+2026).
        const QString longTitle = QString(200, QLatin1Char('w'));
        row->setTitle(longTitle);
        QVERIFY(label->text().size() < longTitle.size());
        QVERIFY(label->text().endsWith(QChar(0x2026)));
        delete row;
    }

    // A duration or format with markup from the site drew a local picture.
    // The format is shown in capitals, so the picture is named the same in
    // both.
    void siteTextsAreShownAsText()
    {
        RemoteMarkup markup;
        const QString before = QDir::currentPath();
        // The markup's folder becomes the working folder, so a relative picture path in the markup
        // would resolve to a file there. The scope guard restores the folder even when a check
        // returns early.
        QVERIFY(QDir::setCurrent(markup.folder()));
        const auto restore = qScopeGuard([&before] { QDir::setCurrent(before); });
        // unique_ptr deletes the row even when a failed QCOMPARE returns from the test.
        std::unique_ptr<DownloadingOperateWd> row(makeRow(1));
        row->setDuration(markup.caseFreeText("03:07"));
        row->setFormat(markup.caseFreeText("mp4"));
        const std::pair<const char *, QString> labels[] = {{"downloadingDuration", markup.caseFreeText("03:07")},
                                                           {"downloadingFormatLabel", markup.caseFreeText("mp4").toUpper()}};
        for (const auto &[name, shown] : labels) {
            auto *label = child<QLabel>(row.get(), name);
            QCOMPARE(label->text(), shown);
            QVERIFY2(markup.shownAsPlainText(label), name);
        }
    }

    void indexFormatAndProgress()
    {
        DownloadingOperateWd *row = makeRow(1);
        // Indexes below 10 are zero-padded to two digits, while 12 stays as it is.
        row->setIndex(7);
        QCOMPARE(child<QLabel>(row, "downloadingIndex")->text(), QStringLiteral("07"));
        row->setIndex(12);
        QCOMPARE(child<QLabel>(row, "downloadingIndex")->text(), QStringLiteral("12"));
        row->setFormat("mp4");
        // The format is shown in capitals and picks the type icon: mp4 gives the video picture and
        // mp3 the audio one.
        QCOMPARE(child<QLabel>(row, "downloadingFormatLabel")->text(), QStringLiteral("MP4"));
        QVERIFY(child<QLabel>(row, "label_6")->styleSheet().contains("video.png"));
        row->setFormat("mp3");
        QCOMPARE(child<QLabel>(row, "downloadingFormatLabel")->text(), QStringLiteral("MP3"));
        QVERIFY(child<QLabel>(row, "label_6")->styleSheet().contains("audio.png"));
        QVERIFY(child<QLabel>(row, "downloadingQuality")->styleSheet().contains("rgba(55, 157, 241, 1)"));
        row->setProgress(45);
        QCOMPARE(child<QLabel>(row, "link_progesstxt")->text(), QStringLiteral("45%"));
        delete row;
    }

    void picturesAreDrawnAndLeaveTheLiveStateAlone()
    {
        // Narrower than the canvas, so the sides keep the canvas colour.
        m_server.route("/row-thumb.png", HttpResponse::text(png(80, 90), "image/png"));
        // The icon always answers 404, so the loader keeps retrying it while the snapshot loads.
        m_server.route("/gone.ico", HttpResponse::text("no", "text/plain", 404));
        DownloadingOperateWd *row = makeRow(1);
        row->setDuration("01:00:00");
        row->setLink("https://www.youtube.com/watch?v=live");
        // The row is made live before any picture loads so that the test can check the pictures do
        // not undo it.
        row->setLive(true);
        QVERIFY(row->isLiveShown());
        row->setFavicon(m_server.url("/gone.ico").toString());
        row->setMediaLocation(FILE_TYPE_DOWNLOADING | FILE_TYPE_VIDEO);
        row->setSnapshot(m_server.url("/row-thumb.png").toString());
        auto *thumb = child<QLabel>(row, "downloadingSnapshot");
        // The picture ends up in a 124x70 canvas. The centre pixel (62,35) shows the picture's
        // blue, while column 0 lies beside the narrower picture and keeps the canvas grey 247.
        QTRY_VERIFY_WITH_TIMEOUT(thumb->pixmap() && thumb->pixmap()->size() == QSize(124, 70), 20000);
        QCOMPARE(thumb->pixmap()->toImage().pixelColor(62, 35), QColor(Qt::blue));
        QCOMPARE(thumb->pixmap()->toImage().pixelColor(0, 35), QColor(247, 247, 247));
        // Every attempt at the missing icon begins with 404 and not live.
        QTRY_VERIFY_WITH_TIMEOUT(m_server.requestCount("/gone.ico") == 1 + RowPictureLoader::kMaxRetries, 20000);
        // Gives a last reply time to arrive before the live state is checked again.
        QTest::qWait(100);
        QVERIFY(row->isLiveShown());
        QVERIFY(!child<QPushButton>(row, "download_end_btn")->isHidden());
        delete row;
    }

    void loginOpensOnlyWebAddresses_data()
    {
        QTest::addColumn<QString>("redirect");
        QTest::addColumn<bool>("opened");
        // Only the https redirect may reach toWebLogin. javascript:, file: and empty addresses
        // must emit nothing.
        QTest::newRow("https") << "https://accounts.video.example/login" << true;
        QTest::newRow("javascript") << "javascript:alert(1)" << false;
        QTest::newRow("file") << "file:///etc/passwd" << false;
        QTest::newRow("empty") << "" << false;
    }

    void loginOpensOnlyWebAddresses()
    {
        QFETCH(QString, redirect);
        QFETCH(bool, opened);
        const LibraryItemPtr item = knownItem("https://video.example/watch?v=private");
        item->redirectUrl = redirect;
        DownloadingOperateWd *row = makeRow(64, item);
        row->setStatusCode(100032);
        // The signal is declared on CookiesManageBase, and the spy listens on the CefCookiesManage
        // instance.
        QSignalSpy login(CefCookiesManage::instance(), &CookiesManageBase::toWebLogin);
        row->onPrivateVideoLoginClicked();
        QCOMPARE(login.count(), opened ? 1 : 0);
        if (opened)
            QCOMPARE(login.first().at(0).toString(), redirect);
        delete row;
    }

    void menuSizeAndSignals()
    {
        QWidget owner;
        QPointer<DownloadingMenu> menu = new DownloadingMenu(&owner);
        menu->setEndItemVisible(false);
        // The menu is 96 high without the end item and 143 high with it.
        QCOMPARE(menu->height(), 96);
        QVERIFY(child<QPushButton>(menu, "download_end_btn")->isHidden());
        // 186 wide, or the text of "Open Link in Browse" plus 110 once that
        // text and 100 no longer fit in 186.
        auto *openLink = child<QPushButton>(menu, "openLinkBtn");
        const int englishText = textPixelWidth(openLink->text(), openLink->font());
        // For example, a 90 px text gives 190, which is more than 186, so the menu is 200 wide. A
        // 60 px text gives 160 and leaves the menu at 186.
        QCOMPARE(menu->width(), englishText + 100 > 186 ? englishText + 110 : 186);
        for (const QString &text : {QStringLiteral("Open"), QStringLiteral("Open the link in the browser of the system")}) {
            openLink->setText(text);
            // Called again after each new text so the width is worked out for that text before it
            // is checked.
            menu->setEndItemVisible(false);
            const int width = textPixelWidth(text, openLink->font());
            QCOMPARE(menu->width(), width + 100 > 186 ? width + 110 : 186);
        }
        // The last text is long enough that the menu width is text width plus 110.
        QCOMPARE(menu->width(), textPixelWidth(openLink->text(), openLink->font()) + 110);
        menu->setEndItemVisible(true);
        QCOMPARE(menu->height(), 143);

        QSignalSpy copy(menu.data(), &DownloadingMenu::sCopyLink);
        QSignalSpy open(menu.data(), &DownloadingMenu::sOpenLink);
        QSignalSpy end(menu.data(), &DownloadingMenu::sEndClicked);
        QSignalSpy closed(menu.data(), &DownloadingMenu::sClose);
        // Copy emits only sCopyLink and no sClose. The menu then deletes itself, which turns the
        // QPointer null.
        menu->show();
        child<QPushButton>(menu, "copyLinkBtn")->click();
        QCOMPARE(copy.count(), 1);
        QCOMPARE(open.count() + end.count() + closed.count(), 0);
        // A closed menu goes.
        QTRY_VERIFY_WITH_TIMEOUT(menu.isNull(), 2000);
    }

    void contextMenuActsOnTheRow()
    {
        DownloadingOperateWd *row = makeRow(1);
        row->setLink(packUrlParams("https://video.example/watch?v=menu", "720", "video", ""));
        // The global point lies far beyond any screen, so the menu must be clamped.
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), QPoint(100000, 100000));
        QApplication::sendEvent(row, &event);
        auto *menu = row->findChild<DownloadingMenu *>();
        QVERIFY(menu);
        QVERIFY(menu->isVisible());
        QVERIFY(child<QPushButton>(menu, "download_end_btn")->isHidden());
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        // Pushed back against the screen's far corner.
        QCOMPARE(menu->pos(), QPoint(area.right() - menu->width(), area.bottom() - menu->height()));
        // While the menu is open, the row sets this background for selected items on the list.
        // Copying restores the empty style sheet.
        QTRY_COMPARE_WITH_TIMEOUT(m_list.styleSheet(), QStringLiteral("QListWidget::item:selected { background: #f7f7f7; }"), 2000);
        child<QPushButton>(menu, "copyLinkBtn")->click();
        // The clipboard gets the plain source URL unpacked from the packed link, without the
        // quality or type.
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("https://video.example/watch?v=menu"));
        QCOMPARE(m_list.styleSheet(), QString());
        QTRY_VERIFY_WITH_TIMEOUT(row->findChild<DownloadingMenu *>() == nullptr, 2000);
        delete row;
    }
};

ZINTRA_TEST_MAIN(DownloadingOperateWdTest)
#include "tst_downloadingoperatewd.moc"
