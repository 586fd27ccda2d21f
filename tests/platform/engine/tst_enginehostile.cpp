// The engine's transfers against servers that misbehave: cookies on
// redirects to other hosts, ranges answered with the whole file or with
// other bytes, and HLS segments too large to hold in memory.
#include "enginelibrary.h"
#include "hlsencryption.h"

#include "support/logcapture.h"
#include "support/testhttpserver.h"
#include "support/testmain.h"

#include <QRegularExpression>
#include <QTemporaryDir>

namespace {
// Same end test as for HLS: any State event, or Done with code -1, ends the wait.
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

// How a hostile server answers a request for bytes from..to of data.
enum class RangeAnswer { WholeFile, OtherBytes, OtherSize, OtherBytesAlways };

HttpResponse hostileAnswer(RangeAnswer kind, const QByteArray &data, const RecordedRequest &request)
{
    // Empty when the request has no Range header, and then the pattern below does not match.
    const QByteArray range = request.header("Range");
    HttpResponse response = HttpResponse::text(data, "application/octet-stream");
    // Says it takes ranges, and answers them its own way.
    response.rangeSupport = false;
    response.withHeader("Accept-Ranges", "bytes");
    // At 16 MiB/s the 20 MiB files below take about a second and a quarter to send.
    response.bytesPerSecond = 16 * 1024 * 1024;
    qint64 from = 0;
    qint64 to = data.size() - 1;
    // Only a single range, bytes=from- or bytes=from-to, is read; an open end leaves to at the
    // last byte.
    const QRegularExpressionMatch m = QRegularExpression("^bytes=(\\d+)-(\\d*)$").match(QString::fromLatin1(range));
    if (m.hasMatch()) {
        from = m.captured(1).toLongLong();
        if (!m.captured(2).isEmpty())
            to = m.captured(2).toLongLong();
    } else if (kind != RangeAnswer::OtherBytesAlways) {
        return response;
    }
    qint64 length = to - from + 1;
    switch (kind) {
    // Answers a range with the whole file, as if no range had been asked for.
    case RangeAnswer::WholeFile:
        return response;
    case RangeAnswer::OtherBytes:
    case RangeAnswer::OtherBytesAlways: {
        // Labelled and sent as bytes further on than the ones asked for.
        const qint64 shifted = from + 4096;
        // Shortens the answer so it never reads past the end of data.
        length = qMin<qint64>(length, data.size() - shifted);
        response.status = 206;
        response.body = data.mid(int(shifted), int(length));
        response.withHeader("Content-Range", "bytes " + QByteArray::number(shifted) + '-'
                                                 + QByteArray::number(shifted + length - 1) + '/'
                                                 + QByteArray::number(data.size()));
        return response;
    }
    case RangeAnswer::OtherSize:
        // The right bytes for the range, but the total in Content-Range is one more than data's
        // real size.
        response.status = 206;
        response.body = data.mid(int(from), int(length));
        response.withHeader("Content-Range", "bytes " + QByteArray::number(from) + '-' + QByteArray::number(to) + '/'
                                                 + QByteArray::number(data.size() + 1));
        return response;
    }
    return response;
}
} // namespace

class EngineHostileTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Only the engine's own page handling, so the server log shows its requests alone.
        qputenv("SPINDRAL_YTDLP", "none");
        QVERIFY2(m_engine.load(EngineLibrary::Build::Test), qPrintable(m_engine.errorString()));
        QVERIFY(m_server.start());
        QVERIFY(m_dir.isValid());
        m_engine.setDownloadTask(6);
    }

    void siteCookiesStayWithTheirHost()
    {
        const QString port = QString::number(m_server.port());
        const QByteArray other = "http://localhost:" + port.toLatin1();
        const QByteArray home = "http://127.0.0.1:" + port.toLatin1();
        // Away to another host and back again.
        m_server.route("/c/start", HttpResponse::text("", "text/plain", 302).withHeader("Location", other + "/c/away"));
        m_server.route("/c/away", HttpResponse::text("", "text/plain", 302).withHeader("Location", home + "/c/page"));
        m_server.route("/c/page", HttpResponse::text("<html><head><title>T</title></head><body>"
                                                     "<video src=\"clip.mp4\"></video></body></html>", "text/html"));
        m_server.clearRequests();
        // The cookies are given for the home host, where the parse starts.
        const int id = m_engine.parseUtubedlUrl(home + "/c/start", "sid=secret-1; pref=dark");
        QVERIFY(EngineLibrary::waitFor(id, EngineEvent::Parse));

        QCOMPARE(m_server.requestCount("/c/start"), 1);
        QCOMPARE(m_server.requestCount("/c/away"), 1);
        QCOMPARE(m_server.requestCount("/c/page"), 1);
        const QByteArray first = m_server.requests("/c/start").first().header("Cookie");
        QVERIFY2(first.contains("sid=secret-1") && first.contains("pref=dark"), first.constData());
        // The hop to localhost is identified by its Host header, and it must carry no cookie at
        // all.
        QCOMPARE(m_server.requests("/c/away").first().header("Host"), "localhost:" + port.toLatin1());
        QCOMPARE(m_server.requests("/c/away").first().header("Cookie"), QByteArray());
        // Back on the home host, the site cookie is sent again.
        QVERIFY(m_server.requests("/c/page").first().header("Cookie").contains("sid=secret-1"));
    }

    void rangeMisanswersEndInOneConnection_data()
    {
        QTest::addColumn<int>("kind");
        // Whether the engine can still end up with the right file; only the row that misanswers
        // even a plain request cannot.
        QTest::addColumn<bool>("completes");
        QTest::newRow("whole file for a range") << int(RangeAnswer::WholeFile) << true;
        QTest::newRow("other bytes for a range") << int(RangeAnswer::OtherBytes) << true;
        QTest::newRow("range of a file of another size") << int(RangeAnswer::OtherSize) << true;
        QTest::newRow("other bytes even without a range") << int(RangeAnswer::OtherBytesAlways) << false;
    }

    void rangeMisanswersEndInOneConnection()
    {
        QFETCH(int, kind);
        QFETCH(bool, completes);
        // The seed differs per kind, so each row has its own 20 MiB of data and its own path.
        const QByteArray data = randomBytes(20 * 1024 * 1024, 40 + kind);
        const QString path = QString("/hostile/%1.bin").arg(kind);
        m_server.route(path, [kind, data](const RecordedRequest &request) {
            return hostileAnswer(RangeAnswer(kind), data, request);
        });
        m_server.clearRequests();
        const QString target = m_dir.filePath(QString("hostile%1.bin").arg(kind));
        const int id = m_engine.downloadFile(m_server.url(path).toEncoded().constData(), QFile::encodeName(target).constData(),
                                             false, 2, 720, "");
        QVERIFY(id > 0);
        QVERIFY(EngineLibrary::waitFor([id](const EngineEvent &) { return ended(id); }, 60000));
        // Done or failed, it does not go on asking.
        QTest::qWait(300);
        const QList<RecordedRequest> requests = m_server.requests(path);
        // At most 10 requests: the engine must stop asking the bad server.
        QVERIFY2(requests.size() <= 10, qPrintable(QString::number(requests.size())));
        if (completes) {
            QVERIFY(finished(id));
            QCOMPARE(testsupport::readFile(target), data);
            // The last request had no Range header, so the file came whole over one plain request.
            QVERIFY(requests.last().header("Range").isEmpty());
        } else {
            QVERIFY(!finished(id));
            bool failedState = false;
            for (const EngineEvent &e : EngineLibrary::events(id, EngineEvent::State))
                failedState = failedState || e.code == SPINDRAL_STATE_FAILED;
            QVERIFY(failedState);
            // None of the misplaced bytes were written.
            QCOMPARE(QFileInfo(target).size(), qint64(0));
        }
    }

    void hlsHoldsNoMoreThanItsBudget()
    {
        // A 1 MiB budget, while every segment is 3 MiB or more, so no segment fits into it whole.
        constexpr qint64 budget = 1024 * 1024;
        constexpr int segmentSize = 3 * 1024 * 1024;
        qputenv("SPINDRAL_HLS_BUFFER_BYTES", QByteArray::number(budget));
        const QByteArray key = randomBytes(16, 77);
        QByteArray joined;
        QByteArray media = "#EXTM3U\n#EXT-X-TARGETDURATION:4\n#EXT-X-MEDIA-SEQUENCE:0\n";
        for (int i = 0; i < 6; ++i) {
            // Each segment is one byte longer than the one before.
            const QByteArray segment = randomBytes(segmentSize + i, 200 + i);
            joined += segment;
            QByteArray body = segment;
            if (i == 2) {
                // The KEY tag gives no IV, so under the HLS rules the media sequence number is
                // used instead: 0 + 2, big-endian in 16 bytes. That is why only the last byte is
                // set.
                QByteArray iv(16, '\0');
                iv[15] = char(i);
                body = aes128Cbc(segment, key, iv);
                media += "#EXT-X-KEY:METHOD=AES-128,URI=\"key.bin\"\n";
            } else if (i == 3) {
                // METHOD=NONE ends the key's reach, so segments 3 to 5 are sent clear.
                media += "#EXT-X-KEY:METHOD=NONE\n";
            }
            HttpResponse response = HttpResponse::text(body, "video/mp2t");
            // Slow enough that later segments arrive while the first is written.
            response.bytesPerSecond = 8 * 1024 * 1024;
            m_server.route(QString("/big/seg%1.ts").arg(i), response);
            media += "#EXTINF:4.0,\nseg" + QByteArray::number(i) + ".ts\n";
        }
        media += "#EXT-X-ENDLIST\n";
        m_server.route("/big/key.bin", HttpResponse::text(key, "application/octet-stream"));
        m_server.route("/big/index.m3u8", HttpResponse::text(media, "application/vnd.apple.mpegurl"));

        // Captures the engine's log for the whole download, so its summary line can be read
        // afterwards.
        LogCapture log;
        const QString target = m_dir.filePath("big.ts");
        const int id = m_engine.downloadFile(m_server.url("/big/index.m3u8").toEncoded().constData(),
                                             QFile::encodeName(target).constData(), false, 2 | 4, 0, "");
        QVERIFY(EngineLibrary::waitFor([id](const EngineEvent &) { return ended(id); }, 60000));
        // Unset before the checks below, so the budget does not carry over into later tests if one
        // of them returns early.
        qunsetenv("SPINDRAL_HLS_BUFFER_BYTES");
        QVERIFY(finished(id));
        QCOMPARE(testsupport::readFile(target), joined);

        // The engine logs the most it held for this task; if the line appears more than once, the
        // last one counts.
        const QRegularExpression held(QString("HLS task %1 held at most (\\d+) bytes").arg(id));
        qint64 peak = -1;
        for (const QString &line : log.lines()) {
            const QRegularExpressionMatch m = held.match(line);
            if (m.hasMatch())
                peak = m.captured(1).toLongLong();
        }
        // Segments were fetched ahead, within the budget, though each is
        // larger than the whole budget.
        QVERIFY2(peak > 0 && peak <= budget, qPrintable(QString::number(peak)));
    }

    void hlsSegmentCutShortIsFetchedAgain()
    {
        // The first answer for each segment breaks off: the one next in
        // order after part of it went into the file, the one after it while
        // held in memory. Each is fetched again from its start.
        qputenv("SPINDRAL_HLS_BUFFER_BYTES", QByteArray::number(1024 * 1024));
        QByteArray joined;
        QByteArray media = "#EXTM3U\n#EXT-X-TARGETDURATION:4\n";
        // Each segment is 2 MiB + i bytes, more than the 1 MiB budget.
        for (int i = 0; i < 3; ++i) {
            const QByteArray segment = randomBytes(2 * 1024 * 1024 + i, 300 + i);
            joined += segment;
            const QString path = QString("/cut/seg%1.ts").arg(i);
            // Captures this so it can ask the server how often the path has been requested; only
            // the answer given while that count is 1 is cut, after 700 KiB.
            m_server.route(path, [this, segment, path](const RecordedRequest &) {
                HttpResponse response = HttpResponse::text(segment, "video/mp2t");
                // At 4 MiB/s a whole segment takes about half a second, which leaves time for
                // others to be fetched meanwhile.
                response.bytesPerSecond = 4 * 1024 * 1024;
                if (m_server.requestCount(path) == 1)
                    response.cutAfterBytes = 700 * 1024;
                return response;
            });
            media += "#EXTINF:4.0,\nseg" + QByteArray::number(i) + ".ts\n";
        }
        media += "#EXT-X-ENDLIST\n";
        m_server.route("/cut/index.m3u8", HttpResponse::text(media, "application/vnd.apple.mpegurl"));
        const QString target = m_dir.filePath("cut.ts");
        const int id = m_engine.downloadFile(m_server.url("/cut/index.m3u8").toEncoded().constData(),
                                             QFile::encodeName(target).constData(), false, 2 | 4, 0, "");
        QVERIFY(EngineLibrary::waitFor([id](const EngineEvent &) { return ended(id); }, 60000));
        qunsetenv("SPINDRAL_HLS_BUFFER_BYTES");
        QVERIFY(finished(id));
        for (int i = 0; i < 3; ++i)
            QCOMPARE(m_server.requestCount(QString("/cut/seg%1.ts").arg(i)), 2);
        QCOMPARE(testsupport::readFile(target), joined);
    }

private:
    EngineLibrary m_engine;
    TestHttpServer m_server;
    QTemporaryDir m_dir;
};

ZINTRA_TEST_MAIN(EngineHostileTest)
#include "tst_enginehostile.moc"
