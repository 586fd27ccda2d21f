// A download interrupted by stopping the program goes on from its bytes
// after a restart, and nothing already downloaded is lost: a child program
// downloads through the download manager and is killed mid-transfer; this
// process then takes the unfinished item over from the library, as the
// download list does at start, and starts it again.
#include "data/datamanage.h"

#include "data/database.h"
#include "engine/storagepath.h"

#include "librarytestutil.h"
#include "support/mediafiles.h"
#include "support/resumefile.h"
#include "support/testhttpserver.h"
#include "support/testmain.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {
constexpr int kLongWaitMs = 120000;
} // namespace

class DataManageResumeTest : public QObject
{
    Q_OBJECT

    TestHttpServer m_server;
    QTemporaryDir m_media;
    QByteArray m_video;
    QString m_lib;

private slots:
    void initTestCase()
    {
        QVERIFY(m_server.start());
        QVERIFY(testmedia::make(m_media.filePath("long.mp4"), 40));
        m_video = testsupport::readFile(m_media.filePath("long.mp4"));
        QVERIFY(m_video.size() > 100 * 1024);
        HttpResponse slow = HttpResponse::text(m_video, "video/mp4").withHeader("ETag", "\"long\"");
        slow.bytesPerSecond = m_video.size() / 10;
        m_server.route("/long.mp4", slow);
        m_lib = QDir::homePath() + QStringLiteral("/lib/");
        QDir().mkpath(m_lib);
    }

    void interruptedDownloadGoesOnAfterARestart()
    {
        // The first run of the program, stopped by force mid-transfer.
        QProcess program;
        program.start(QCoreApplication::applicationDirPath() + "/downloadresumeprobe",
                      {QCoreApplication::applicationName(), m_lib, m_server.url("/long.mp4").toString()});
        QVERIFY(program.waitForStarted(10000));
        QVERIFY(testsupport::waitUntil([&] { return program.canReadLine(); }, kLongWaitMs));
        const int fileId = program.readLine().trimmed().toInt();
        QVERIFY(fileId > 0);
        const QString dbFile = StoragePath::libraryDbFile();
        QString workFile;
        QVERIFY(testsupport::waitUntil([&] {
            librarytest::Peek peek(dbFile);
            const QString relative =
                peek.value("SELECT relativepath FROM library WHERE insert_time = ?", {fileId}).toString();
            if (relative.isEmpty())
                return false;
            workFile = StoragePath::storagePath() + relative;
            return testsupport::resumeRecordBytes(workFile) > m_video.size() / 5;
        }, kLongWaitMs));
        program.kill();
        QVERIFY(program.waitForFinished(10000));
        QVERIFY(testsupport::waitUntil([this] { return m_server.openConnections() == 0; }, 10000));
        const qint64 kept = testsupport::resumeRecordBytes(workFile);
        QVERIFY(kept > 0 && kept < m_video.size());
        QVERIFY(QFileInfo(workFile).size() >= kept);
        m_server.clearRequests();

        // The next run: the unfinished item comes back from the library.
        DataManage *manager = DataManage::instance();
        QSignalSpy all(manager, &DataManage::sAllLibraryData);
        QSignalSpy finished(manager, &DataManage::sArchivesLibraryItem);
        manager->loadAllLibrary();
        QVERIFY(all.wait(kLongWaitMs));
        LibraryItemPtr item;
        for (const LibraryItemPtr &candidate : all.first().at(0).value<QVector<LibraryItemPtr>>()) {
            if (candidate->fileId == fileId)
                item = candidate;
        }
        QVERIFY(item);
        QVERIFY(item->isDownloading());
        QCOMPARE(QFileInfo(item->filePath).canonicalFilePath(), QFileInfo(workFile).canonicalFilePath());
        QCOMPARE(item->downloadUrl, m_server.url("/long.mp4").toString());
        manager->cacheLibraryItem(item);
        manager->startDownload(item);
        QVERIFY(testsupport::waitUntil([&] { return !finished.isEmpty(); }, kLongWaitMs));
        QCOMPARE(finished.first().at(0).value<LibraryItemPtr>(), item);
        QVERIFY(item->filePath.startsWith(m_lib + "video/"));
        QCOMPARE(testsupport::readFile(item->filePath), m_video);

        // Only what was missing came over the wire again.
        const QList<RecordedRequest> requests = m_server.requests("/long.mp4");
        QVERIFY(!requests.isEmpty());
        for (const RecordedRequest &request : requests) {
            const QByteArray range = request.header("Range");
            QVERIFY2(range.startsWith("bytes=") && !range.startsWith("bytes=0-"), range.constData());
            QVERIFY(range.mid(6).split('-').first().toLongLong() >= kept - 1);
        }
        QVERIFY(!QFileInfo::exists(workFile));
        QVERIFY(!QFileInfo::exists(testsupport::resumeFilePath(workFile)));
    }
};

ZINTRA_TEST_MAIN(DataManageResumeTest)
#include "tst_datamanage_resume.moc"
