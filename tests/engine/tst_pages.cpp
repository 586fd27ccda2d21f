// The navigation hub relays each request as exactly its own signal.
#include "engine/pages.h"

#include "support/testmain.h"

#include <QSignalSpy>
#include <QThread>

#include <functional>
#include <memory>

// Drives the Pages hub and checks which of its signals each call raises and on which thread a
// connected slot runs.
class PagesTest : public QObject
{
    Q_OBJECT
private slots:
    // Each row gives the signal as QMetaMethod::methodSignature spells it and the arguments its
    // emitter is called with; the row's data tag picks the emitter.
    void emitterRaisesItsSignalOnly_data()
    {
        QTest::addColumn<QString>("signal");
        QTest::addColumn<QVariantList>("args");
        QTest::newRow("browseFirstPage") << "sBrowseFirstPage()" << QVariantList{};
        QTest::newRow("openFrameUrl") << "sOpenFrameUrl(QString)" << QVariantList{"http://a/"};
        QTest::newRow("openGiftWebView") << "sOpenGiftWebView()" << QVariantList{};
        QTest::newRow("openFullWebviewUrl") << "sOpenFullWebviewUrl(QString)" << QVariantList{"http://b/"};
        QTest::newRow("gotoHome") << "sGotoHome()" << QVariantList{};
        QTest::newRow("gotoDownloaded") << "sGotoDownloaded()" << QVariantList{};
        QTest::newRow("switchToPage") << "sSwitchToPage(int,bool)" << QVariantList{0x1000, true};
        QTest::newRow("gotoHelp") << "sGotoHelp()" << QVariantList{};
        QTest::newRow("openAboutDialog") << "sOpenAboutDialog()" << QVariantList{};
        QTest::newRow("showSettingPage") << "sShowSettingPage()" << QVariantList{};
        QTest::newRow("searchPlaylistUrl") << "sSearchPlaylistUrl(QString)" << QVariantList{"http://c/"};
        QTest::newRow("browseUrl") << "sBrowseUrl(QString,bool)" << QVariantList{"http://d/", true};
    }

    void emitterRaisesItsSignalOnly()
    {
        QFETCH(QString, signal);
        QFETCH(QVariantList, args);
        Pages *pages = Pages::instance();
        const QMetaObject *meta = pages->metaObject();
        // One spy per signal of the hub, to see that only one fires.
        QList<QSharedPointer<QSignalSpy>> spies;
        QStringList names;
        // Starting at methodOffset() skips the signals Pages inherits, such as destroyed(), so
        // only the hub's own signals are watched.
        for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
            const QMetaMethod method = meta->method(i);
            if (method.methodType() != QMetaMethod::Signal)
                continue;
            names << QString::fromLatin1(method.methodSignature());
            // A "2" before the signature is what the SIGNAL() macro adds, which lets QSignalSpy
            // take a signature read at run time.
            spies << QSharedPointer<QSignalSpy>::create(pages, ("2" + method.methodSignature()).constData());
        }
        const QString name = QString::fromLatin1(QTest::currentDataTag());
        const QMap<QString, std::function<void()>> emitters = {
            {"browseFirstPage", [=] { pages->browseFirstPage(); }},
            {"openFrameUrl", [=] { pages->openFrameUrl(args.value(0).toString()); }},
            {"openGiftWebView", [=] { pages->openGiftWebView(); }},
            {"openFullWebviewUrl", [=] { pages->openFullWebviewUrl(args.value(0).toString()); }},
            {"gotoHome", [=] { pages->gotoHome(); }},
            {"gotoDownloaded", [=] { pages->gotoDownloaded(); }},
            {"switchToPage", [=] { pages->switchToPage(args.value(0).toInt(), args.value(1).toBool()); }},
            {"gotoHelp", [=] { pages->gotoHelp(); }},
            {"openAboutDialog", [=] { pages->openAboutDialog(); }},
            {"showSettingPage", [=] { pages->showSettingPage(); }},
            {"searchPlaylistUrl", [=] { pages->searchPlaylistUrl(args.value(0).toString()); }},
            {"browseUrl", [=] { pages->browseUrl(args.value(0).toString(), args.value(1).toBool()); }},
        };
        // A row whose tag has no emitter fails here rather than passing with all spies at zero.
        QVERIFY(emitters.contains(name));
        emitters.value(name)();
        // The spy for the row's signal must count exactly one emission, carrying the row's
        // arguments; every other spy must count none.
        for (int i = 0; i < spies.size(); ++i) {
            const bool mine = names.at(i) == signal;
            QCOMPARE(spies.at(i)->count(), mine ? 1 : 0);
            if (mine)
                QCOMPARE(spies.at(i)->at(0), args);
        }
    }

    // A worker may ask for a page too; the window's slot must still run on
    // the GUI thread, with the arguments as sent.
    void requestFromAWorkerRunsOnTheReceiversThread()
    {
        QObject receiver;
        QThread *ranOn = nullptr;
        QString url;
        bool bnew = true;
        int calls = 0;
        // The lambda's context object lives on the test thread, so an emission from another thread
        // is queued and the lambda runs on the test thread.
        connect(Pages::instance(), &Pages::sBrowseUrl, &receiver, [&](QString u, bool b) {
            ranOn = QThread::currentThread();
            url = u;
            bnew = b;
            ++calls;
        });
        // The worker emits through the shared instance and ends; unique_ptr deletes the thread
        // object after wait() has returned.
        std::unique_ptr<QThread> worker(QThread::create([] { Pages::instance()->browseUrl(QStringLiteral("http://e/"), false); }));
        worker->start();
        QVERIFY(worker->wait(10000));
        // The queued call runs only once this thread spins its event loop, which QTRY_COMPARE does
        // while it waits.
        QTRY_COMPARE(calls, 1);
        QCOMPARE(ranOn, QThread::currentThread());
        QCOMPARE(url, QStringLiteral("http://e/"));
        QCOMPARE(bnew, false);
    }
};

ZINTRA_TEST_MAIN(PagesTest)
#include "tst_pages.moc"
