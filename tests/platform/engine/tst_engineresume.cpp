// A download left partial by a process that was killed goes on from its
// bytes in the next process, with Range requests, as long as the server
// still serves the same file; a changed file or one the server cannot vouch
// for starts again from its first byte. Real engine library, real local
// server, a real child process killed mid-transfer.
#include "enginelibrary.h"

#include "support/testhttpserver.h"
#include "support/testmain.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

namespace {
// Bytes the resume record counts as written; -1 without a record.
qint64 recordedBytes(const QString &target)
{
    const QByteArray text = testsupport::readFile(target + QStringLiteral(SPINDRAL_RESUME_SUFFIX));
    if (text.isEmpty())
        return -1;
    qint64 bytes = 0;
    for (const QJsonValue &value : QJsonDocument::fromJson(text).object().value("ranges").toArray()) {
        const QJsonObject range = value.toObject();
        bytes += qint64(range.value("pos").toDouble()) - qint64(range.value("start").toDouble());
    }
    return bytes;
}

bool isDone(const EngineEvent &e, int id)
{
    return e.id == id && e.type == EngineEvent::Done && e.code == -1;
}
} // namespace

class EngineResumeTest : public QObject
{
    Q_OBJECT

    EngineLibrary m_engine;
    TestHttpServer m_server;
    QTemporaryDir m_dir;

    void serve(const QString &path, const QByteArray &content, qint64 bytesPerSecond, const QByteArray &etag)
    {
        m_server.removeRoute(path);
        HttpResponse response = HttpResponse::text(content, "application/octet-stream");
        response.bytesPerSecond = bytesPerSecond;
        if (!etag.isEmpty())
            response.withHeader("ETag", etag).withHeader("Last-Modified", "Sat, 14 Dec 2024 09:00:00 GMT");
        m_server.route(path, response);
    }

    // Runs the download in a child process and kills it once `bytes` are
    // on disk (as the record says, or the file size without a record).
    // Returns the bytes the next process may count on, -1 on failure.
    qint64 killMidTransfer(const QString &path, const QString &target, qint64 bytes, bool recorded)
    {
        QProcess probe;
        probe.start(QCoreApplication::applicationDirPath() + "/engineresumeprobe",
                    {m_server.url(path).toString(), target});
        if (!probe.waitForStarted(10000))
            return -1;
        const bool reached = testsupport::waitUntil(
            [&] {
                return recorded ? recordedBytes(target) >= bytes : QFileInfo(target).size() >= bytes;
            },
            60000);
        probe.kill();
        probe.waitForFinished(10000);
        if (!reached)
            return -1;
        testsupport::waitUntil([this] { return m_server.openConnections() == 0; }, 10000);
        return recorded ? recordedBytes(target) : QFileInfo(target).size();
    }

    int download(const QString &path, const QString &target)
    {
        EngineLibrary::clearEvents();
        m_server.clearRequests();
        return m_engine.downloadFile(m_server.url(path).toEncoded().constData(),
                                     QFile::encodeName(target).constData(), false, 2, 720, "");
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(m_engine.load(), qPrintable(m_engine.errorString()));
        QVERIFY(m_server.start());
        QVERIFY(m_dir.isValid());
        m_engine.setDownloadTask(6);
    }

    void continuesFromItsBytes_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("rate");
        QTest::addColumn<bool>("split");
        QTest::newRow("one connection") << 600 * 1024 << 100 * 1024 << false;
        QTest::newRow("ranges of several connections") << 20 * 1024 * 1024 << 1024 * 1024 << true;
    }

    void continuesFromItsBytes()
    {
        QFETCH(int, size);
        QFETCH(int, rate);
        QFETCH(bool, split);
        const QByteArray content = randomBytes(size, quint32(size));
        const QString path = QStringLiteral("/resume-%1.bin").arg(size);
        const QString target = m_dir.filePath(QStringLiteral("resume-%1.bin").arg(size));
        serve(path, content, rate, "\"v1\"");
        const qint64 kept = killMidTransfer(path, target, split ? 3 * 1024 * 1024 : 150 * 1024, true);
        QVERIFY(kept > 0 && kept < size);

        const int id = download(path, target);
        QVERIFY(id > 0);
        QVERIFY(EngineLibrary::waitFor([id](const EngineEvent &e) { return isDone(e, id); }, 120000));
        QCOMPARE(EngineLibrary::first(id, EngineEvent::Begin).code, 206);
        QCOMPARE(EngineLibrary::first(id, EngineEvent::Begin).total, qint64(size));
        QCOMPARE(testsupport::readFile(target), content);
        QVERIFY(!QFileInfo::exists(target + SPINDRAL_RESUME_SUFFIX));

        // Only what was missing went over the wire again.
        qint64 fetched = 0;
        for (const RecordedRequest &request : m_server.requests(path)) {
            const QByteArray range = request.header("Range");
            QVERIFY2(range.startsWith("bytes=") && !range.startsWith("bytes=0-"), range.constData());
            QCOMPARE(request.header("If-Range"), QByteArray("\"v1\""));
        }
        for (const EngineEvent &e : EngineLibrary::events(id, EngineEvent::Progress)) {
            if (e.code == -1)
                fetched = e.done;
        }
        QCOMPARE(fetched, qint64(size));
    }

    void changedFileStartsAgain()
    {
        const QByteArray before = randomBytes(600 * 1024, 7);
        const QByteArray after = randomBytes(600 * 1024, 8);
        const QString target = m_dir.filePath("changed.bin");
        serve("/changed.bin", before, 100 * 1024, "\"old\"");
        QVERIFY(killMidTransfer("/changed.bin", target, 150 * 1024, true) > 0);
        // Same size, new content: the server does not honour If-Range, so
        // only the engine's own check keeps the two from being spliced.
        serve("/changed.bin", after, 0, "\"new\"");

        const int id = download("/changed.bin", target);
        QVERIFY(EngineLibrary::waitFor([id](const EngineEvent &e) { return isDone(e, id); }, 60000));
        QCOMPARE(testsupport::readFile(target), after);
        const QList<RecordedRequest> requests = m_server.requests("/changed.bin");
        QVERIFY(!requests.isEmpty());
        QVERIFY(requests.last().header("Range").isEmpty());
    }

    void fileWithoutValidatorsStartsAgain()
    {
        const QByteArray content = randomBytes(600 * 1024, 9);
        const QString target = m_dir.filePath("plain.bin");
        serve("/plain.bin", content, 100 * 1024, QByteArray());
        QVERIFY(killMidTransfer("/plain.bin", target, 150 * 1024, false) > 0);
        QVERIFY(!QFileInfo::exists(target + SPINDRAL_RESUME_SUFFIX));

        const int id = download("/plain.bin", target);
        QVERIFY(EngineLibrary::waitFor([id](const EngineEvent &e) { return isDone(e, id); }, 60000));
        QCOMPARE(testsupport::readFile(target), content);
        QCOMPARE(m_server.requests("/plain.bin").size(), 1);
        QVERIFY(m_server.requests("/plain.bin").first().header("Range").isEmpty());
    }

    void cancelRemovesTheRecord()
    {
        const QString target = m_dir.filePath("cancel.bin");
        serve("/cancel.bin", randomBytes(600 * 1024, 10), 100 * 1024, "\"c\"");
        const int id = download("/cancel.bin", target);
        QVERIFY(testsupport::waitUntil([&] { return recordedBytes(target) > 0; }, 30000));
        m_engine.cancelDownoad(id);
        QVERIFY(testsupport::waitUntil(
            [&] { return !QFileInfo::exists(target) && !QFileInfo::exists(target + SPINDRAL_RESUME_SUFFIX); }, 10000));
    }
};

ZINTRA_TEST_MAIN(EngineResumeTest)
#include "tst_engineresume.moc"
