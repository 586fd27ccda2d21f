/*
 * Tests the local-socket message channel. takeIpcMessages cuts complete top-level JSON objects off
 * the front of a byte buffer, compacts each into a string, and leaves any unfinished tail in the
 * buffer for the next read. IPCClient is one shared instance, and these tests use it in
 * declaration order: first with no socket, then attached to a connected QLocalSocket, then
 * detached again. While attached, incoming bytes become one sDataReceived per complete object, and
 * sendData writes indented JSON. Without a socket, sending fails and writes nothing to the log.
 */
#include "common/ipcclient.h"
#include "support/logcapture.h"
#include "support/testmain.h"

#include <QJsonDocument>
#include <QLocalServer>
#include <QSignalSpy>

class IpcClientTest : public QObject
{
    Q_OBJECT
private slots:
    void split_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QByteArray>("rest");
        QTest::newRow("back to back") << QByteArray("{\"type\":\"show\"}{\"type\":\"close\"}")
                                      << QStringList{"{\"type\":\"show\"}", "{\"type\":\"close\"}"} << QByteArray();
        // Whitespace outside strings is removed, including the line break after the object.
        QTest::newRow("compacted") << QByteArray("{\n    \"type\": \"show\",\n    \"n\": [1, 2]\n}\n")
                                   << QStringList{"{\"type\":\"show\",\"n\":[1,2]}"} << QByteArray();
        // Blanks and braces inside strings belong to the value.
        QTest::newRow("string kept") << QByteArray("{\"filePath\": \"/home/a/My Videos/x}{y.mp4\"}")
                                     << QStringList{"{\"filePath\":\"/home/a/My Videos/x}{y.mp4\"}"} << QByteArray();
        QTest::newRow("escaped quote") << QByteArray("{\"t\": \"say \\\"hi } \\\"\"}")
                                       << QStringList{"{\"t\":\"say \\\"hi } \\\"\"}"} << QByteArray();
        QTest::newRow("nested") << QByteArray("{\"a\":{\"b\":1}}{\"c\":2}")
                                << QStringList{"{\"a\":{\"b\":1}}", "{\"c\":2}"} << QByteArray();
        // An object still open at the end stays in the buffer byte for byte, waiting for more
        // data.
        QTest::newRow("unfinished tail") << QByteArray("{\"a\":1}{\"b\": \"x y")
                                         << QStringList{"{\"a\":1}"} << QByteArray("{\"b\": \"x y");
        // Line breaks between objects are discarded, not kept as rest.
        QTest::newRow("noise between") << QByteArray("\r\n{\"a\":1}\n\n{\"b\":2}\n") << QStringList{"{\"a\":1}", "{\"b\":2}"}
                                       << QByteArray();
        QTest::newRow("empty") << QByteArray() << QStringList{} << QByteArray();
        QTest::newRow("utf8") << QByteArray("{\"t\": \"Grüße 日本\"}") << QStringList{QString::fromUtf8("{\"t\":\"Grüße 日本\"}")}
                              << QByteArray();
    }

    void split()
    {
        QFETCH(QByteArray, input);
        QFETCH(QStringList, messages);
        QFETCH(QByteArray, rest);
        // takeIpcMessages edits input in place, removing everything it consumed.
        QCOMPARE(takeIpcMessages(input), messages);
        QCOMPARE(input, rest);
    }

    void noSocketDropsSilently()
    {
        IPCClient *client = IPCClient::instance();
        QCOMPARE(client, IPCClient::instance());
        // Depends on running before any test attaches a socket, because the instance outlives each
        // test.
        QVERIFY(!client->socket());
        LogCapture log;
        QVERIFY(!client->sendData(QStringLiteral("{\"type\":\"video_converter\"}")));
        QVERIFY(!client->sendData(QJsonObject{{QStringLiteral("type"), QStringLiteral("video_trimmer")}}));
        QCOMPARE(log.lines(), QStringList());
    }

    void talksOverALocalSocket()
    {
        QLocalServer server;
        // The process id keeps the name apart from other runs, and removeServer clears a name left
        // behind by an earlier run.
        const QString name = QStringLiteral("zintra-ipc-test-%1").arg(QCoreApplication::applicationPid());
        QLocalServer::removeServer(name);
        QVERIFY(server.listen(name));
        QLocalSocket socket;
        socket.connectToServer(name);
        QVERIFY(socket.waitForConnected(10000));
        QVERIFY(server.waitForNewConnection(10000));
        QLocalSocket *peer = server.nextPendingConnection();
        QVERIFY(peer);

        IPCClient *client = IPCClient::instance();
        client->setSocket(&socket);
        QSignalSpy received(client, &IPCClient::sDataReceived);

        // One message written in two pieces, then two more in one write.
        peer->write("{\"type\": \"show\", \"title\": \"My ");
        peer->flush();
        // Half a message stays buffered, so no signal arrives yet.
        QVERIFY(!received.wait(200));
        peer->write("Song\"}{\"type\":\"close\"}{\"type\":\"x\"}");
        peer->flush();
        QVERIFY(testsupport::waitUntil([&] { return received.size() >= 3; }, 10000));
        QCOMPARE(received.at(0).at(0).toString(), QStringLiteral("{\"type\":\"show\",\"title\":\"My Song\"}"));
        QCOMPARE(received.at(1).at(0).toString(), QStringLiteral("{\"type\":\"close\"}"));
        QCOMPARE(received.at(2).at(0).toString(), QStringLiteral("{\"type\":\"x\"}"));

        const QJsonObject request{{QStringLiteral("type"), QStringLiteral("video_converter")},
                                  {QStringLiteral("filePath"), QStringLiteral("/home/u/My Music/a b.mp3")}};
        QVERIFY(client->sendData(request));
        // Polls until the peer has bytes, then keeps reading until 100 ms pass with nothing new,
        // because the indented text may arrive in several pieces.
        QVERIFY(testsupport::waitUntil([&] { return peer->bytesAvailable() > 0 || peer->waitForReadyRead(50); }, 10000));
        QByteArray sent = peer->readAll();
        while (peer->waitForReadyRead(100))
            sent += peer->readAll();
        // Indented JSON, as the converter reads it.
        QVERIFY(sent.contains("\n"));
        QCOMPARE(QJsonDocument::fromJson(sent).object(), request);

        // Once detached, the client no longer reads the socket, so the late message brings no
        // signal.
        client->setSocket(nullptr);
        received.clear();
        peer->write("{\"type\":\"late\"}");
        peer->flush();
        QVERIFY(!received.wait(300));
    }

    void socketGoneDetachesItself()
    {
        auto *socket = new QLocalSocket;
        IPCClient::instance()->setSocket(socket);
        // Deleting the socket must clear the client's pointer by itself, without any setSocket
        // call.
        delete socket;
        QVERIFY(!IPCClient::instance()->socket());
        QVERIFY(!IPCClient::instance()->sendData(QStringLiteral("{}")));
    }
};

ZINTRA_TEST_MAIN(IpcClientTest)
#include "tst_ipcclient.moc"
