// Ending a live stream from its queue row, end to end: the real download
// manager and engine follow an HLS playlist without an end mark, made of
// segments ffmpeg cut, from the local test server.
#include "classic/downloading/downloadingoperatewd.h"
#include "classic/downloading/downloadingwd.h"
#include "classic/downloading/stopdownloadmessagebox.h"

#include "app/config.h"
#include "app/configkeys.h"
#include "data/datamanage.h"
#include "engine/spindralutil.h"
#include "engine/storagepath.h"
#include "widgets/stdwidget.h"

#include "queuetestutil.h"
#include "support/modalanswer.h"
#include "support/queuedsignalspy.h"
#include "support/testmain.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>

using queuetest::child;

namespace {
constexpr int kLongWaitMs = 60000;
const QString kPlaylist = QStringLiteral("/live/index.m3u8");

// Cuts a short test clip into one-second HLS segments; the playlist is
// returned without its end mark, so it reads as a stream still running.
QByteArray makeLiveStream(const QString &folder)
{
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"),
                 {"-hide_banner", "-loglevel", "error", "-y", "-f", "lavfi", "-i",
                  "testsrc=size=160x120:rate=10:duration=3", "-f", "lavfi", "-i", "sine=frequency=440:duration=3",
                  "-c:v", "libx264", "-pix_fmt", "yuv420p", "-c:a", "aac", "-shortest", "-f", "hls", "-hls_time", "1",
                  "-hls_list_size", "0", "-hls_segment_filename", folder + "/seg%d.ts", folder + "/index.m3u8"});
    if (!ffmpeg.waitForFinished(60000) || ffmpeg.exitCode() != 0)
        return {};
    QByteArray playlist = testsupport::readFile(folder + "/index.m3u8");
    playlist.replace("#EXT-X-ENDLIST\n", "");
    return playlist;
}
} // namespace

class DownloadingLiveTest : public QObject
{
    Q_OBJECT

    TestHttpServer m_server;
    QTemporaryDir m_media;
    const QString m_key = QLatin1String(ConfigKeys::kStopDownloadM3u8DontRemindMeAgain);

    QString stored() { return Config::instance()->getConfigValue(m_key); }

    // Starts a live download and returns its row once the row shows it live.
    DownloadingOperateWd *startLive(DownloadingWd &page, LibraryItemPtr *item)
    {
        QueuedSignalSpy inserted(DataManage::instance(), &DataManage::sInsertLibraryItem);
        const QJsonObject request{
            {"ext", "m3u8"},
            {"name", "Harbour live"},
            // Without a length only streams of the big live sites count as live.
            {"duration", "00:03"},
            {"downloadInfo",
             QJsonObject{{"bit", 2}, {"video", QJsonObject{{"link", m_server.url(kPlaylist).toString()}, {"quality", 360}}}}}};
        DataManage::instance()->addDownloadTask(request, true);
        if (!QTest::qWaitFor([&] { return page.listedCount() == 1 && !inserted.isEmpty(); }, kLongWaitMs))
            return nullptr;
        *item = inserted.first().at(0).value<LibraryItemPtr>();
        DownloadingOperateWd *row = page.rowWidget(0);
        if (!QTest::qWaitFor([row] { return row->isLiveShown(); }, kLongWaitMs))
            return nullptr;
        return row;
    }

private slots:
    void initTestCase()
    {
        qRegisterMetaType<LibraryItemPtr>();
        QVERIFY(m_server.start());
        QVERIFY(queuetest::useServer(m_server));
        QVERIFY(Spindralutil::instance()->isLoaded());
        const QByteArray playlist = makeLiveStream(m_media.path());
        QVERIFY(playlist.contains("#EXTINF"));
        QVERIFY(!playlist.contains("ENDLIST"));
        m_server.route(kPlaylist, HttpResponse::text(playlist, "application/vnd.apple.mpegurl"));
        for (const QString &name : QDir(m_media.path()).entryList({"*.ts"}))
            m_server.route("/live/" + name,
                           HttpResponse::text(testsupport::readFile(m_media.filePath(name)), "video/mp2t"));
        const QString lib = QDir::homePath() + QStringLiteral("/lib/");
        QDir().mkpath(lib);
        StoragePath::instance()->setGlobalLocation(lib);
        StoragePath::instance()->setAnnounceDelayMs(10);
        Config::instance()->setPathTip(true);
        DownloadingWd::setClearDelayMs(10);
        DataManage::instance();
    }

    void endDownloadStopsALiveStreamOnlyWhenConfirmed()
    {
        Config::instance()->setConfigKeyValue(m_key, QStringLiteral("0"));
        DownloadingWd page;
        LibraryItemPtr item;
        DownloadingOperateWd *row = startLive(page, &item);
        QVERIFY(row);
        QVERIFY(item->isLive());
        // A live stream keeps asking for its playlist.
        QVERIFY(m_server.waitForRequests(2, kLongWaitMs, kPlaylist));
        auto *end = child<QPushButton>(row, "download_end_btn");
        QVERIFY(end);
        const int transfer = item->callbackId();
        QVERIFY(transfer >= 0);

        // Cancel: nothing stored, the stream goes on.
        bool asked = false;
        whenModal<StopDownloadMessageBox>(this, [&asked](StopDownloadMessageBox *box) {
            asked = true;
            emit child<StdWidget>(box, "dontRemindMeAgain")->sClicked();
            child<QPushButton>(box, "cancelBtn")->click();
        });
        end->click();
        QVERIFY(asked);
        QCOMPARE(stored(), QStringLiteral("0"));
        QVERIFY(m_server.waitForRequests(m_server.requestCount(kPlaylist) + 1, kLongWaitMs, kPlaylist));
        QCOMPARE(page.recordCount(), 1);

        // Confirm with "don't remind": stored, the stream ends and what came
        // so far is filed.
        asked = false;
        whenModal<StopDownloadMessageBox>(this, [&asked](StopDownloadMessageBox *box) {
            asked = true;
            emit child<StdWidget>(box, "dontRemindMeAgain")->sClicked();
            child<QPushButton>(box, "stopDlMsgBox_confirmBtn")->click();
        });
        end->click();
        QVERIFY(asked);
        QCOMPARE(stored(), QStringLiteral("1"));
        QTRY_COMPARE_WITH_TIMEOUT(page.recordCount(), 0, kLongWaitMs);
        QVERIFY(item->isSuccess());
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(item->filePath).size() > 0, kLongWaitMs);
        // The engine holds no task of it any more.
        QCOMPARE(Spindralutil::instance()->stopDownload(transfer), 0);
    }

    // The row goes while its question is open: the question goes with it,
    // nothing is stored and nothing acts on the gone row or its item.
    void rowRemovedWhileTheStopQuestionIsOpen()
    {
        Config::instance()->setConfigKeyValue(m_key, QStringLiteral("0"));
        DownloadingWd page;
        LibraryItemPtr item;
        QPointer<DownloadingOperateWd> row = startLive(page, &item);
        QVERIFY(row);
        const int fileId = row->fileId();
        const int transfer = item->callbackId();
        QVERIFY(transfer >= 0);
        QPointer<StopDownloadMessageBox> question;
        QueuedSignalSpy doneReports(Spindralutil::instance(), &Spindralutil::sDownloadDone);
        whenModal<StopDownloadMessageBox>(this, [&](StopDownloadMessageBox *box) {
            question = box;
            emit child<StdWidget>(box, "dontRemindMeAgain")->sClicked();
            page.onOperateWdRemoveItem(fileId);
        });
        QPointer<QPushButton> end = child<QPushButton>(row, "download_end_btn");
        end->click();
        QTRY_VERIFY(row.isNull());
        QVERIFY(question.isNull());
        QCOMPARE(stored(), QStringLiteral("0"));
        QCOMPARE(page.recordCount(), 0);
        QCOMPARE(page.listedCount(), 0);
        QVERIFY(!DataManage::instance()->getLibraryItem(fileId, false));
        // The question stopped nothing: a stopped stream reports its end.
        for (const QList<QVariant> &done : doneReports)
            QVERIFY(done.at(0).toInt() != transfer || done.at(1).toInt() != -1);
    }
};

ZINTRA_TEST_MAIN(DownloadingLiveTest)
#include "tst_downloadinglive.moc"
