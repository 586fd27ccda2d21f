// Plain downloads from servers that stop sending: a connection silent for a
// stall period is asked again from where it stands, a server that promises
// more bytes than it has fails soon after its last byte, and one that breaks
// every connection off half way still delivers the whole file as long as
// each retry gains bytes. The stall period is shortened for the test.
#include "enginelibrary.h"

#include "support/testhttpserver.h"
#include "support/testmain.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {
constexpr int kStallMs = 2000;

bool ended(int id)
{
    for (const EngineEvent &e : EngineLibrary::events(id)) {
        if (e.type == EngineEvent::State || (e.type == EngineEvent::Done && e.code == -1))
            return true;
    }
    return false;
}

bool finished(int id)
{
    for (const EngineEvent &e : EngineLibrary::events(id, EngineEvent::Done)) {
        if (e.code == -1)
            return true;
    }
    return false;
}

bool failed(int id)
{
    for (const EngineEvent &e : EngineLibrary::events(id, EngineEvent::State)) {
        if (e.code == SPINDRAL_STATE_FAILED)
            return true;
    }
    return false;
}

// First byte a request asked for; 0 without a Range header.
qint64 rangeStart(const RecordedRequest &request)
{
    const QRegularExpressionMatch m =
        QRegularExpression("^bytes=(\\d+)-").match(QString::fromLatin1(request.header("Range")));
    return m.hasMatch() ? m.captured(1).toLongLong() : 0;
}
} // namespace

class EngineRetryTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        qputenv("SPINDRAL_STALL_MS", QByteArray::number(kStallMs));
        QVERIFY2(m_engine.load(EngineLibrary::Build::Test), qPrintable(m_engine.errorString()));
        QVERIFY(m_server.start());
        QVERIFY(m_dir.isValid());
        m_engine.setDownloadTask(6);
    }

    void cleanupTestCase() { qunsetenv("SPINDRAL_STALL_MS"); }

    void silentConnectionIsAskedAgainFromWhereItStands_data()
    {
        QTest::addColumn<int>("silentAfter"); // body bytes before the silence; -1 silent before the answer
        QTest::newRow("silent before the answer") << -1;
        QTest::newRow("silent in the middle of the body") << 700 * 1024;
    }

    void silentConnectionIsAskedAgainFromWhereItStands()
    {
        QFETCH(int, silentAfter);
        const QByteArray data = randomBytes(2 * 1024 * 1024, 500 + silentAfter);
        const QString path = QString("/silent/%1.bin").arg(silentAfter);
        m_server.route(path, [this, data, path, silentAfter](const RecordedRequest &) {
            HttpResponse response = HttpResponse::text(data, "application/octet-stream");
            if (m_server.requestCount(path) == 1) {
                if (silentAfter < 0)
                    response.delayMs = 10 * 60 * 1000;
                else
                    response.stallAfterBytes = silentAfter;
            }
            return response;
        });
        const QString target = m_dir.filePath(QString("silent%1.bin").arg(silentAfter));
        const int id = m_engine.downloadFile(m_server.url(path).toEncoded().constData(),
                                             QFile::encodeName(target).constData(), false, 2, 720, "");
        QVERIFY(id > 0);
        QVERIFY(EngineLibrary::waitFor([id](const EngineEvent &) { return ended(id); }, 60000));
        QVERIFY(finished(id));
        QCOMPARE(testsupport::readFile(target), data);
        const QList<RecordedRequest> requests = m_server.requests(path);
        QCOMPARE(requests.size(), 2);
        // Nothing fetched before the silence is asked for again.
        QCOMPARE(rangeStart(requests.at(1)), qint64(qMax(0, silentAfter)));
    }

    void promiseLongerThanWhatIsSentFails_data()
    {
        QTest::addColumn<bool>("rangesToo"); // the range asked for after the silence is promised too
        QTest::addColumn<int>("stalls");     // stall periods after the last byte
        QTest::newRow("the file ends where the bytes end") << false << 1;
        QTest::newRow("the range asked for later is promised and not sent either") << true << 2;
    }

    void promiseLongerThanWhatIsSentFails()
    {
        QFETCH(bool, rangesToo);
        QFETCH(int, stalls);
        // The answer says 1 MiB and carries 600 KiB, then nothing more.
        constexpr int sent = 600 * 1024;
        constexpr int promised = 1024 * 1024;
        const QByteArray data = randomBytes(promised, 600);
        const QString path = QString("/promise/%1.bin").arg(rangesToo);
        m_server.route(path, [data, rangesToo](const RecordedRequest &request) {
            HttpResponse response = HttpResponse::text(data.left(sent), "application/octet-stream");
            response.declaredExtraBytes = promised - sent;
            if (rangesToo) {
                // Any range of the whole megabyte, but never a byte past the 600 KiB.
                response.body = data;
                response.declaredExtraBytes = 0;
                response.stallAfterBytes = qMax<qint64>(0, sent - rangeStart(request));
            }
            return response;
        });
        const QString target = m_dir.filePath(QString("promise%1.bin").arg(rangesToo));
        QElapsedTimer timer;
        timer.start();
        const int id = m_engine.downloadFile(m_server.url(path).toEncoded().constData(),
                                             QFile::encodeName(target).constData(), false, 2, 720, "");
        QVERIFY(id > 0);
        QVERIFY(EngineLibrary::waitFor([id](const EngineEvent &) { return ended(id); }, 60000));
        QVERIFY(failed(id));
        QVERIFY(!finished(id));
        QCOMPARE(EngineLibrary::first(id, EngineEvent::Begin).total, qint64(promised));
        // One question for the rest after the first silence, and no round
        // of retries after its answer.
        const QList<RecordedRequest> requests = m_server.requests(path);
        QCOMPARE(requests.size(), 2);
        QCOMPARE(rangeStart(requests.at(1)), qint64(sent));
        QVERIFY2(timer.elapsed() < stalls * kStallMs + 15000, qPrintable(QString::number(timer.elapsed())));
    }

    void serverCuttingEveryConnectionStillDelivers()
    {
        // Every answer breaks off after half of what was asked for (at
        // least 128 KiB): more breaks than retries in a row are allowed,
        // but each retry gains bytes.
        const QByteArray data = randomBytes(8 * 1024 * 1024, 700);
        m_server.route("/cutting.bin", [data](const RecordedRequest &request) {
            HttpResponse response = HttpResponse::text(data, "application/octet-stream");
            const qint64 asked = data.size() - rangeStart(request);
            if (asked > 128 * 1024)
                response.cutAfterBytes = qMax<qint64>(128 * 1024, asked / 2);
            return response;
        });
        const QString target = m_dir.filePath("cutting.bin");
        const int id = m_engine.downloadFile(m_server.url("/cutting.bin").toEncoded().constData(),
                                             QFile::encodeName(target).constData(), false, 2, 720, "");
        QVERIFY(id > 0);
        QVERIFY(EngineLibrary::waitFor([id](const EngineEvent &) { return ended(id); }, 60000));
        QVERIFY(finished(id));
        QVERIFY(!failed(id));
        QCOMPARE(testsupport::readFile(target), data);
        const QList<RecordedRequest> requests = m_server.requests("/cutting.bin");
        QVERIFY2(requests.size() >= 7, qPrintable(QString::number(requests.size())));
        for (int i = 1; i < requests.size(); ++i)
            QVERIFY(rangeStart(requests.at(i)) > rangeStart(requests.at(i - 1)));
    }

private:
    EngineLibrary m_engine;
    TestHttpServer m_server;
    QTemporaryDir m_dir;
};

ZINTRA_TEST_MAIN(EngineRetryTest)
#include "tst_engineretry.moc"
