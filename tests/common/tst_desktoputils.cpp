/*
 * Checks the desktop helpers without reaching the real desktop. Every scheme that openUrl could
 * receive is routed to a UrlCatcher, so each call that would go to QDesktopServices only appends a
 * QUrl to its list. File-manager calls go over a private D-Bus daemon, where FileManagerService
 * records the URIs handed to ShowItems. When no such service or bus exists, the tests expect the
 * containing folder to reach the catcher instead. Handlers are set once in initTestCase and
 * removed in cleanupTestCase, and init empties the catcher before each test so every count starts
 * at zero.
 */
#include "common/desktoputils.h"
#include "os/showinfilemanager.h"
#include "support/testdbusdaemon.h"
#include "support/testmain.h"

#include <QDBusConnection>
#include <QDesktopServices>
#include <QTemporaryDir>

namespace {
// Catches what would go to the desktop's handlers.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    // Every URL handed to open, in call order; tests compare its size to prove that nothing extra
    // was dispatched.
    QList<QUrl> urls;
public slots:
    // The slot name must match the "open" passed to setUrlHandler, because the handler is looked
    // up by that name.
    void open(const QUrl &url) { urls.append(url); }
};

// Stands in for the desktop's file manager on a private bus.
class FileManagerService : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")
public:
    // One entry per ShowItems call, each holding the URI list of that call.
    QList<QStringList> shown;
public slots:
    void ShowItems(const QStringList &uris, const QString &startupId)
    {
        Q_UNUSED(startupId);
        shown.append(uris);
    }
};

// Rejected schemes get a handler too, so a link wrongly let through lands in the catcher and fails
// the count check instead of reaching the desktop.
const char *const kSchemes[] = {"http", "https", "mailto", "file", "ftp", "javascript", "zintra"};
} // namespace

class DesktopUtilsTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        for (const char *scheme : kSchemes)
            QDesktopServices::setUrlHandler(QLatin1String(scheme), &m_catcher, "open");
        QVERIFY(m_files.isValid());
        // Names that would break a command line or a URL built by hand.
        m_file = m_files.filePath(QStringLiteral("My \"Song\" #1 ; $(x) 100%.mp3"));
        QVERIFY(testsupport::writeFile(m_file, "x"));
    }

    void init() { m_catcher.urls.clear(); }

    void cleanupTestCase()
    {
        for (const char *scheme : kSchemes)
            QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
    }

    void onlyWebAndMailLinksOpen_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("opens");
        QTest::newRow("https") << "https://example.com/a?b=1#c" << true;
        // The scheme check ignores case, so an upper-case HTTP link still opens.
        QTest::newRow("http upper case") << "HTTP://example.com/" << true;
        QTest::newRow("mailto") << "mailto:support@example.com" << true;
        QTest::newRow("file") << "file:///etc/passwd" << false;
        QTest::newRow("bare path") << "/usr/bin/xterm" << false;
        QTest::newRow("javascript") << "javascript:alert(1)" << false;
        QTest::newRow("ftp") << "ftp://example.com/x" << false;
        QTest::newRow("custom scheme") << "zintra://run" << false;
        QTest::newRow("empty") << "" << false;
    }

    void onlyWebAndMailLinksOpen()
    {
        QFETCH(QString, link);
        QFETCH(bool, opens);
        // The return value and the number of dispatched URLs must agree: a false result means zero
        // URLs, a true one means exactly one.
        QCOMPARE(openUrl(link), opens);
        QCOMPARE(m_catcher.urls.size(), opens ? 1 : 0);
        if (opens)
            QCOMPARE(m_catcher.urls.first(), QUrl(link, QUrl::TolerantMode));
    }

    // "#", "?" and "%" in a name are part of the file, not URL syntax.
    void localFilesKeepTheirNames()
    {
        openLocalFile(m_file);
        openFolderInExplorer(m_files.path());
        QCOMPARE(m_catcher.urls.size(), 2);
        QCOMPARE(m_catcher.urls.at(0).toLocalFile(), m_file);
        QCOMPARE(m_catcher.urls.at(1).toLocalFile(), m_files.path());
    }

    void fileManagerGetsTheFileUri()
    {
        TestDBusDaemon daemon;
        QVERIFY(daemon.start());
        FileManagerService service;
        QDBusConnection serviceBus = daemon.connection(QStringLiteral("filemanager"));
        QVERIFY(serviceBus.isConnected());
        QVERIFY(serviceBus.registerObject(QStringLiteral("/org/freedesktop/FileManager1"), &service,
                                          QDBusConnection::ExportAllSlots));
        QVERIFY(serviceBus.registerService(QStringLiteral("org.freedesktop.FileManager1")));

        showInFileManager(m_file, daemon.connection(QStringLiteral("program")));
        // The call returns before the D-Bus message is handled, so the test polls for up to 20000
        // ms.
        QVERIFY(testsupport::waitUntil([&] { return !service.shown.isEmpty(); }, 20000));
        QCOMPARE(service.shown.size(), 1);
        QCOMPARE(service.shown.first().size(), 1);
        const QUrl uri(service.shown.first().first(), QUrl::StrictMode);
        QVERIFY(uri.isValid());
        QCOMPARE(uri.toLocalFile(), m_file);
        // With the service answering, no folder is opened as a fallback.
        QVERIFY(m_catcher.urls.isEmpty());
    }

    void withoutFileManagerTheFolderOpens()
    {
        TestDBusDaemon daemon;
        QVERIFY(daemon.start());
        // Nothing owns the file-manager name on this bus, so the call falls back to opening the
        // folder that holds the file.
        showInFileManager(m_file, daemon.connection(QStringLiteral("lonely")));
        QVERIFY(testsupport::waitUntil([&] { return !m_catcher.urls.isEmpty(); }, 20000));
        QCOMPARE(m_catcher.urls.first().toLocalFile(), m_files.path());
    }

    // Tests run without a session bus: the public call opens the folder.
    void withoutBusTheFolderOpens()
    {
        showFileInExplorer(m_file);
        QVERIFY(testsupport::waitUntil([&] { return !m_catcher.urls.isEmpty(); }));
        QCOMPARE(m_catcher.urls.size(), 1);
        QCOMPARE(m_catcher.urls.first().toLocalFile(), m_files.path());
    }

private:
    UrlCatcher m_catcher;
    QTemporaryDir m_files;
    QString m_file;
};

ZINTRA_TEST_MAIN(DesktopUtilsTest)
#include "tst_desktoputils.moc"
