#include "common/qreplytimeout.h"
#include "support/testhttpserver.h"
#include "support/testmain.h"

#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>

class QReplyTimeoutTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(m_server.start());
        m_server.route(QStringLiteral("/quick"), HttpResponse::text("ok"));
        HttpResponse slow = HttpResponse::text("late");
        slow.delayMs = 500;
        m_server.route(QStringLiteral("/slow"), slow);
        HttpResponse hanging = HttpResponse::text("never seen");
        hanging.delayMs = 60000;
        m_server.route(QStringLiteral("/hang"), hanging);
    }

    void runningReplyIsAborted()
    {
        QNetworkReply *reply = m_nam.get(QNetworkRequest(m_server.url(QStringLiteral("/hang"))));
        // Started before the guard arms its timer, so a busy machine cannot
        // make the limit look early.
        QElapsedTimer clock;
        clock.start();
        auto *guard = new QReplyTimeout(reply, 300);
        QSignalSpy timeouts(guard, &QReplyTimeout::timeout);
        QSignalSpy finished(reply, &QNetworkReply::finished);
        QPointer<QNetworkReply> alive(reply);
        QVERIFY(timeouts.wait(20000));
        QVERIFY(clock.elapsed() >= 285);   // a coarse timer may fire 5% early
        // The abort came first: the reply had finished with an error when the
        // signal went out.
        QCOMPARE(finished.size(), 1);
        QCOMPARE(timeouts.size(), 1);
        QVERIFY(testsupport::waitUntil([&] { return alive.isNull(); }, 10000));
    }

    void finishedReplyIsLeftAlone()
    {
        QNetworkReply *reply = m_nam.get(QNetworkRequest(m_server.url(QStringLiteral("/slow"))));
        auto *guard = new QReplyTimeout(reply, 10000);
        QSignalSpy timeouts(guard, &QReplyTimeout::timeout);
        QSignalSpy finished(reply, &QNetworkReply::finished);
        QVERIFY(finished.wait(20000));
        QCOMPARE(reply->error(), QNetworkReply::NoError);
        QCOMPARE(reply->readAll(), QByteArray("late"));
        // Fire the expiry by hand rather than sleeping out the ten seconds.
        QMetaObject::invokeMethod(guard, "onTimeout");
        QCOMPARE(timeouts.size(), 0);
        QPointer<QNetworkReply> alive(reply);
        QCoreApplication::processEvents();
        QVERIFY(!alive.isNull());
        delete reply;
    }

    void alreadyFinishedReplyArmsNothing()
    {
        QNetworkReply *reply = m_nam.get(QNetworkRequest(m_server.url(QStringLiteral("/quick"))));
        QSignalSpy finished(reply, &QNetworkReply::finished);
        QVERIFY(finished.wait(20000));
        auto *guard = new QReplyTimeout(reply, 1);
        QSignalSpy timeouts(guard, &QReplyTimeout::timeout);
        QVERIFY(!timeouts.wait(200));
        QCOMPARE(guard->parent(), reply);
        delete reply;
    }

    void guardDiesWithItsReply()
    {
        QNetworkReply *reply = m_nam.get(QNetworkRequest(m_server.url(QStringLiteral("/hang"))));
        QPointer<QReplyTimeout> guard = new QReplyTimeout(reply, 100);
        reply->abort();
        delete reply;
        QVERIFY(guard.isNull());
        // The pending expiry must not touch the dead reply.
        QTest::qWait(300);
    }

private:
    TestHttpServer m_server;
    QNetworkAccessManager m_nam;
};

ZINTRA_TEST_MAIN(QReplyTimeoutTest)
#include "tst_qreplytimeout.moc"
