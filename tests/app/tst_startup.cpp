// Start-up pieces: the autostart argument, resource paths, the brand's fonts,
// deployment values over the URL configuration, the single-instance segment in the private
// runtime folder, the crash report's name and message, and where analytics
// posts.
#include "app/appurl.h"
#include "app/brandconfig.h"
#include "app/deploymentoverrides.h"
#include "common/ganalytics.h"
#include "common/instancesegment.h"
#include "os/crashhandler.h"
#include "program/instanceguard.h"
#include "program/startup.h"
#include "support/logcapture.h"
#include "support/readonlysegmentfile.h"
#include "support/testhttpserver.h"
#include "support/testmain.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QRawFont>
#include <QUuid>

#include <cerrno>
#include <memory>

#include <sys/stat.h>
#include <unistd.h>

// Each private slot is one test; a slot ending in _data fills the rows that QTest feeds, one at a
// time, to the slot of the same name without the suffix.
class StartupTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void autostartArgument_data();
    void autostartArgument();
    void resourcePaths();
    void startupFontsRegisterInOrder();
    void brandFaces_data();
    void brandFaces();
    void deploymentValuesReplaceOrigins();
    void deploymentFileFromEnvironment();
    void unusableDeploymentFilesChangeNothing_data();
    void unusableDeploymentFilesChangeNothing();
    void singleInstanceSegment();
    void instanceByteLockWaitsWithABound_data();
    void instanceByteLockWaitsWithABound();
    void instanceFolderIsPrivate_data();
    void instanceFolderIsPrivate();
    void strayEntriesAtTheKeysName_data();
    void strayEntriesAtTheKeysName();
    void crashReportNameAndMessage_data();
    void crashReportNameAndMessage();
    void crashReportNameMatchesTheCalendar();
    void analyticsPostsToTheBrandsHost();

private:
    // The URL configuration as loaded from the brand bundle, before any test changes it; tests
    // that install other values call setAppUrlJson(m_compiledIn) at their start and end so
    // overrides do not leak into later tests.
    QJsonObject m_compiledIn;
};

// The brand configuration has to load first, since appUrlJson() is read straight after it to take
// the snapshot.
void StartupTest::initTestCase()
{
    QVERIFY(loadBrandConfig(QCoreApplication::applicationDirPath()));
    m_compiledIn = appUrlJson();
}

// Only the exact token "-m" counts, anywhere after the program name; an upper-case letter, a
// second dash or an attached "=1" each miss.
void StartupTest::autostartArgument_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("autostart");
    QTest::newRow("exact") << QStringList{"zintra", "-m"} << true;
    QTest::newRow("among others") << QStringList{"zintra", "--x", "-m", "y"} << true;
    QTest::newRow("upper case") << QStringList{"zintra", "-M"} << false;
    QTest::newRow("second dash") << QStringList{"zintra", "--m"} << false;
    QTest::newRow("with value") << QStringList{"zintra", "-m=1"} << false;
    QTest::newRow("none") << QStringList{"zintra"} << false;
}

void StartupTest::autostartArgument()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, autostart);
    QCOMPARE(isAutoStartLaunch(arguments), autostart);
}

void StartupTest::resourcePaths()
{
    QCOMPARE(qssResourcePath("quillar_zintra.qss"), QStringLiteral(":/qss/quillar_zintra.qss"));
    QCOMPARE(fontResourcePath("Poppins-Bold.ttf"), QStringLiteral(":/font/Poppins-Bold.ttf"));
    // The start-up font list must hold 21 entries, so adding or dropping a font file means
    // changing this count.
    QCOMPARE(startupFontFiles().size(), 21);
    QVERIFY(QFile::exists(qssResourcePath("quillar_zintra.qss")));

    // A picture the brand style sheet names but no resource file lists
    // leaves its widget blank.
    QFile sheet(qssResourcePath("quillar_zintra.qss"));
    QVERIFY(sheet.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(sheet.readAll());
    // Captures the path from "image/" onward inside url(...), with or without a leading ":" or
    // "/": both url(:/image/a.png) and url(image/a.png) give image/a.png, which is then looked up
    // as ":/image/a.png".
    static const QRegularExpression url(QStringLiteral("url\\(\\s*:?/?(image/[^)\\s]+)\\s*\\)"));
    QStringList missing;
    int named = 0;
    // named is counted in the loop header for every match, so the check after the loop fails if
    // the pattern stops matching anything, instead of passing with an empty missing list.
    for (auto it = url.globalMatch(text); it.hasNext(); ++named) {
        const QString picture = QStringLiteral(":/") + it.next().captured(1);
        if (!QFile::exists(picture))
            missing << picture;
    }
    QVERIFY(named > 0);
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(' ')));
}

void StartupTest::startupFontsRegisterInOrder()
{
    // The capture must exist before loadStartupFonts runs so that it sees the lines logged while
    // each file registers.
    LogCapture log;
    loadStartupFonts();
    QStringList families;
    // Each registered file logs one "strFont: " line naming its family, and that family is what
    // this pattern captures.
    static const QRegularExpression line(QStringLiteral("strFont: (.*)$"));
    for (const QString &entry : log.lines()) {
        const QRegularExpressionMatch match = line.match(entry);
        if (match.hasMatch())
            families << match.captured(1);
    }
    QStringList expected;
    // The expected list follows startupFontFiles() in order: a file whose name begins with
    // "OpenSans-" maps to "Open Sans" and every other file maps to "Poppins", so the log must show
    // one line per file, in list order.
    for (const QString &file : startupFontFiles())
        expected << (file.startsWith("OpenSans-") ? QStringLiteral("Open Sans") : QStringLiteral("Poppins"));
    QCOMPARE(families, expected);
    QVERIFY2(log.warnings().isEmpty(), qPrintable(log.warnings().join('\n')));

    // The application font draws in the brand's own face, not a stand-in.
    const QFont font = QApplication::font();
    // QFontInfo reports the face actually resolved, not the one asked for, so a fallback family or
    // size fails here.
    QCOMPARE(QFontInfo(font).family(), QStringLiteral("Poppins"));
    QCOMPARE(QFontInfo(font).pixelSize(), 12);
    QCOMPARE(font.hintingPreference(), QFont::PreferNoHinting);
}

void StartupTest::brandFaces_data()
{
    QTest::addColumn<QString>("styleName");
    QTest::addColumn<bool>("italic");
    // Nine weights give eighteen rows: each weight upright and italic, where Regular's italic
    // style is just "Italic" and the others are "<weight> Italic", e.g. "Bold Italic".
    for (const char *weight : {"Thin", "ExtraLight", "Light", "Regular", "Medium", "SemiBold", "Bold", "ExtraBold",
                               "Black"}) {
        const QString name = QLatin1String(weight);
        QTest::newRow(weight) << name << false;
        const QString italic = name == "Regular" ? QStringLiteral("Italic") : name + " Italic";
        QTest::newRow(qPrintable(italic)) << italic << true;
    }
}

// Each Poppins face is its own registered file of the one family "Poppins",
// not a weight or slant Qt makes up from another, and carries the latin-ext
// letters of the interface's European languages.
void StartupTest::brandFaces()
{
    QFETCH(QString, styleName);
    QFETCH(bool, italic);
    const QString family = QStringLiteral("Poppins");
    // The system has no Poppins: it is listed only once the bundle's faces are in.
    if (!QFontDatabase().families().contains(family))
        loadStartupFonts();
    // A fresh database is taken after the load so it lists the faces registered just above.
    QFontDatabase db;
    QVERIFY2(db.styles(family).contains(styleName), qPrintable(db.styles(family).join(", ")));
    QFont font = db.font(family, styleName, 14);
    font.setPixelSize(14);
    const QFontInfo info(font);
    QCOMPARE(info.family(), family);
    QCOMPARE(info.styleName(), styleName);
    QCOMPARE(info.italic(), italic);
    // The raw font reads the style name from the font file that was picked, so a face synthesized
    // from another file would report that file's style instead.
    const QRawFont raw = QRawFont::fromFont(font);
    QCOMPARE(raw.styleName(), styleName);
    // Every character of the string is tested on its own, and a failure names the character that
    // is missing.
    for (const QChar c : QStringLiteral("aZ09ßéñąęłśźżőűčřğş€"))
        QVERIFY2(raw.supportsCharacter(c), qPrintable(QString(c)));
}

void StartupTest::deploymentValuesReplaceOrigins()
{
    // Starting from the snapshot makes the count below independent of what earlier tests
    // installed; the ".example" host confirms that the compiled-in values are in place.
    setAppUrlJson(m_compiledIn);
    QVERIFY(AppUrl::instance()->pageServer().endsWith(".example"));
    const QString file = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + "/deployment.json";
    QCOMPARE(deploymentFilePath(), file);
    QVERIFY(QDir().mkpath(QFileInfo(file).absolutePath()));
    // pageServer (an http loopback URL), apiServer (https) and productPage (a relative path) are
    // taken, while the file: URL and the non-URL are refused, hence 3 applied.
    const QJsonObject values{{"pageServer", "http://127.0.0.1:8123"}, {"apiServer", "https://api.test"},
                             {"geolocationServer", "file:///etc"}, {"analyticsServer", "not a url"},
                             {"productPage", "/p"}};
    QVERIFY(testsupport::writeFile(file, QJsonDocument(values).toJson()));
    LogCapture log;
    QCOMPARE(applyDeploymentOverrides(), 3);
    AppUrl *urls = AppUrl::instance();
    QCOMPARE(urls->pageServer(), QStringLiteral("http://127.0.0.1:8123"));
    QCOMPARE(urls->apiBase(), QStringLiteral("https://api.test"));
    // login is built on apiBase, so replacing apiServer moves the derived endpoints as well.
    QCOMPARE(urls->login(), QStringLiteral("https://api.test/win/v4/zintra/login"));
    QCOMPARE(urls->productPage(), QStringLiteral("/p"));
    // Refused values leave the compiled-in ones.
    QCOMPARE(urls->geolocationServer(), m_compiledIn.value("geolocationServer").toString());
    QCOMPARE(urls->analyticsServer(), m_compiledIn.value("analyticsServer").toString());
    // Each refused key is named in a logged line.
    QVERIFY(log.contains("geolocationServer"));
    QVERIFY(log.contains("analyticsServer"));
    QFile::remove(file);
    setAppUrlJson(m_compiledIn);
}

void StartupTest::deploymentFileFromEnvironment()
{
    setAppUrlJson(m_compiledIn);
    // A UUID in the name keeps concurrent runs from sharing the file.
    const QString file = QDir::temp().filePath("zintra-deployment-" + QUuid::createUuid().toString(QUuid::Id128));
    QVERIFY(testsupport::writeFile(file, QJsonDocument(QJsonObject{{"pageServer", "https://pages.test"}}).toJson()));
    // When this variable is set, deploymentFilePath() returns its value in place of the
    // AppConfigLocation default.
    qputenv(kDeploymentFileEnv, file.toLocal8Bit());
    QCOMPARE(deploymentFilePath(), file);
    QCOMPARE(applyDeploymentOverrides(), 1);
    // The variable is unset before the pageServer check so that a failure there does not leave
    // later tests reading this file.
    qunsetenv(kDeploymentFileEnv);
    QFile::remove(file);
    QCOMPARE(AppUrl::instance()->pageServer(), QStringLiteral("https://pages.test"));
    setAppUrlJson(m_compiledIn);
}

void StartupTest::unusableDeploymentFilesChangeNothing_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("warning");
    QTest::newRow("malformed") << QByteArray("{\"pageServer\": ") << "not a JSON object";
    QTest::newRow("array") << QByteArray("[1, 2]") << "not a JSON object";
    // Padding of kDeploymentFileMaxBytes plus the JSON around it puts the content over the limit
    // while it stays valid JSON, so the size check alone has to reject it.
    QTest::newRow("oversized") << QByteArray("{\"pageServer\": \"http://a.test\", \"pad\": \"")
                                          + QByteArray(kDeploymentFileMaxBytes, 'x') + "\"}"
                               << "larger than";
}

void StartupTest::unusableDeploymentFilesChangeNothing()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, warning);
    setAppUrlJson(m_compiledIn);
    const QString file = QDir::temp().filePath("zintra-deployment-bad.json");
    QVERIFY(testsupport::writeFile(file, content));
    LogCapture log;
    // This overload takes the path directly, bypassing the environment and the default location.
    QCOMPARE(applyDeploymentOverrides(file), 0);
    QVERIFY(log.contains(warning));
    // The whole configuration must equal the snapshot, so nothing is half-applied, e.g. the
    // oversized file's valid pageServer is not taken.
    QCOMPARE(appUrlJson(), m_compiledIn);
    QFile::remove(file);
    // No file at all is the normal case and says nothing.
    QCOMPARE(applyDeploymentOverrides(file), 0);
}

void StartupTest::singleInstanceSegment()
{
    // The UUID keeps this run's segment apart from others, and the key ends in "-<uid>" so each
    // user gets a key of their own.
    const QString key = instanceKey("ZintraTest-" + QUuid::createUuid().toString(QUuid::Id128));
    QVERIFY(key.endsWith("-" + QString::number(::getuid())));
    InstanceSegment owner(key);
    // The segment file sits in XDG_RUNTIME_DIR, so this check expects that variable to be set for
    // the run.
    QVERIFY(owner.filePath().startsWith(qEnvironmentVariable("XDG_RUNTIME_DIR") + "/"));
    QVERIFY(claimInstance(&owner));
    QVERIFY(owner.isOwner());
    QVERIFY(!takeShowRequest(&owner));
    // The segment file must carry no read bit for group or others.
    QCOMPARE(QFileInfo(owner.filePath()).permissions() & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());

    // A later start cannot claim it; it leaves a show request instead.
    InstanceSegment later(key);
    // A second claim on a live key fails with AlreadyOwned and leaves the first owner attached.
    QVERIFY(!claimInstance(&later));
    QCOMPARE(later.error(), InstanceSegment::AlreadyOwned);
    QVERIFY(owner.isAttached());
    QVERIFY(requestRunningInstanceShow(key));
    // A show request is consumed when taken: the first take returns true and the next one false.
    QVERIFY(takeShowRequest(&owner));
    QVERIFY(!takeShowRequest(&owner));

    // A request left behind when the owner goes is void for the next one.
    QVERIFY(requestRunningInstanceShow(key));
    owner.detach();
    // Once the owner detaches, a request finds nobody and returns false, and the request already
    // pending before the detach is not seen by the next owner.
    QVERIFY(!requestRunningInstanceShow(key));
    InstanceSegment next(key);
    QVERIFY(claimInstance(&next));
    QVERIFY(!takeShowRequest(&next));
}

void StartupTest::instanceByteLockWaitsWithABound_data()
{
    // true: a second segment attaches and holds the byte's lock; false: a ReadOnlySegmentFile is
    // opened over the owner's file.
    QTest::addColumn<bool>("heldByAnother");
    // Another start of ours that took the byte's lock and stopped there.
    QTest::newRow("another open file holds the lock") << true;
    // The owner's own call fails: no holder to wait for.
    QTest::newRow("owner's descriptor cannot take the lock") << false;
}

void StartupTest::instanceByteLockWaitsWithABound()
{
    QFETCH(bool, heldByAnother);
    const QString key = instanceKey("ZintraLock-" + QUuid::createUuid().toString(QUuid::Id128));
    InstanceSegment owner(key);
    QVERIFY(claimInstance(&owner));
    LogCapture log;
    std::unique_ptr<ReadOnlySegmentFile> readOnly;
    // Declared outside the branch so that its lock lasts until the unlock further down.
    InstanceSegment stuck(key);
    if (heldByAnother) {
        QVERIFY(stuck.attach());
        QVERIFY(stuck.lock());
        QElapsedTimer waited;
        waited.start();
        // The request fails while another holds the lock, but it returns within the 30-second
        // bound instead of waiting indefinitely.
        QVERIFY(!requestRunningInstanceShow(key));
        QVERIFY(waited.elapsed() < 30000);
    } else {
        // Kept alive until the reset further down; while it lives, the owner's lock calls fail
        // with EBADF, as the warning check shows.
        readOnly = std::make_unique<ReadOnlySegmentFile>(owner);
        QVERIFY(readOnly->isValid());
        // The owner still holds the instance, so a later start's request lands.
        QVERIFY(requestRunningInstanceShow(key));
    }
    // The owner cannot read the byte either. A holder is said apart from "no
    // request"; a failing call is warned of once however often it is looked at.
    bool lockBusy = false;
    // Three looks: each returns false with lockBusy equal to heldByAnother, and the error is
    // LockTimeout for a held lock or LockFailed for a failing call.
    for (int look = 0; look < 3; ++look) {
        QVERIFY(!takeShowRequest(&owner, &lockBusy));
        QCOMPARE(lockBusy, heldByAnother);
        QCOMPARE(owner.error(), heldByAnother ? InstanceSegment::LockTimeout : InstanceSegment::LockFailed);
    }
    const QStringList failures = log.warnings().filter("[Instance] cannot look for a show request");
    // A held lock produces no warning, and a failing call produces exactly one across the three
    // looks.
    QCOMPARE(failures.size(), heldByAnother ? 0 : 1);
    if (!heldByAnother)
        QVERIFY2(failures.first().contains(qt_error_string(EBADF)), qPrintable(failures.first()));

    // After the unlock the owner finds no request, because the earlier one failed, and a new
    // request now lands.
    if (heldByAnother) {
        stuck.unlock();
        QVERIFY(!takeShowRequest(&owner, &lockBusy));
        QVERIFY(!lockBusy);
        QVERIFY(requestRunningInstanceShow(key));
    }
    // Resetting a null pointer does nothing in the held case; in both cases the take then finds
    // the request left earlier.
    readOnly.reset();
    QVERIFY(takeShowRequest(&owner, &lockBusy));
    QVERIFY(!lockBusy);
}

void StartupTest::instanceFolderIsPrivate_data()
{
    QTest::addColumn<QString>("runtimeMode");
    QTest::addColumn<bool>("runtimeUsed");
    // Only a 0700 runtime folder is used; a looser mode, a symbolic link (even to a 0700 target)
    // or an unset variable makes privateFolder() fall back to a folder elsewhere.
    QTest::newRow("private runtime folder") << "0700" << true;
    QTest::newRow("runtime folder open to everyone") << "0777" << false;
    QTest::newRow("runtime folder readable by the group") << "0750" << false;
    QTest::newRow("runtime folder is a link") << "link" << false;
    QTest::newRow("no runtime folder") << "" << false;
}

void StartupTest::instanceFolderIsPrivate()
{
    QFETCH(QString, runtimeMode);
    QFETCH(bool, runtimeUsed);
    QTemporaryDir base;
    QVERIFY(base.isValid());
    const QString runtime = base.path() + "/runtime";
    // The original value is restored right after privateFolder() runs, before any check can return
    // early.
    const QByteArray saved = qgetenv("XDG_RUNTIME_DIR");
    if (runtimeMode == "link") {
        QVERIFY(QDir().mkdir(base.path() + "/target"));
        QVERIFY(QFile::setPermissions(base.path() + "/target", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QVERIFY(QFile::link(base.path() + "/target", runtime));
    } else if (!runtimeMode.isEmpty()) {
        QVERIFY(QDir().mkdir(runtime));
        // The mode is parsed in base 8, so "0750" becomes 0750.
        QVERIFY(::chmod(QFile::encodeName(runtime).constData(), mode_t(runtimeMode.toUInt(nullptr, 8))) == 0);
    }
    if (runtimeMode.isEmpty())
        qunsetenv("XDG_RUNTIME_DIR");
    else
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
    const QString folder = InstanceSegment::privateFolder();
    qputenv("XDG_RUNTIME_DIR", saved);

    QVERIFY(!folder.isEmpty());
    if (runtimeUsed) {
        QCOMPARE(folder, runtime);
        return;
    }
    // The fallback folder must lie outside the test folder, be a real directory rather than a
    // link, belong to the effective user and have no group or other permission bits.
    QVERIFY(!folder.startsWith(base.path()));
    QFileInfo info(folder);
    QVERIFY(info.isDir() && !info.isSymLink());
    QCOMPARE(info.ownerId(), uint(::geteuid()));
    QCOMPARE(info.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
                                   | QFile::WriteOther | QFile::ExeOther),
             QFile::Permissions());
}

void StartupTest::strayEntriesAtTheKeysName_data()
{
    QTest::addColumn<QString>("stray");
    QTest::newRow("file with an old request, no owner") << "file";
    QTest::newRow("pipe") << "fifo";
    QTest::newRow("link to another file") << "link";
}

void StartupTest::strayEntriesAtTheKeysName()
{
    QFETCH(QString, stray);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString key = instanceKey("ZintraStray");
    const QString victim = folder.path() + "/victim";
    QVERIFY(testsupport::writeFile(victim, "keep"));
    // Given a folder, the segment file is placed inside it; probe is used only for its file path.
    InstanceSegment probe(key, folder.path());
    const QByteArray path = QFile::encodeName(probe.filePath());
    // A stray entry is planted at the segment's path: a regular file with leftover bytes, a FIFO,
    // or a symbolic link to victim.
    if (stray == "file")
        QVERIFY(testsupport::writeFile(probe.filePath(), QByteArray("\0\0o", 3)));
    else if (stray == "fifo")
        QCOMPARE(::mkfifo(path.constData(), 0600), 0);
    else
        QVERIFY(QFile::link(victim, probe.filePath()));

    // No live owner: a later start finds nobody to wake, and the next one owns the key.
    QVERIFY(!requestRunningInstanceShow(key));
    InstanceSegment owner(key, folder.path());
    QVERIFY(claimInstance(&owner));
    QVERIFY(owner.isOwner());
    QVERIFY(!takeShowRequest(&owner));
    // After the claim the path holds a regular file, not a link, and victim still reads "keep", so
    // the claim replaced the entry instead of writing through it.
    QVERIFY(QFileInfo(probe.filePath()).isFile() && !QFileInfo(probe.filePath()).isSymLink());
    QCOMPARE(testsupport::readFile(victim), QByteArray("keep"));
}

void StartupTest::crashReportNameAndMessage_data()
{
    // The name uses the moment's own wall-clock fields without converting to UTC: 00:30 at +05:45
    // is 18:45 UTC on 31 December, yet the name stays 20260101_003000.
    QTest::addColumn<QDateTime>("moment");
    QTest::addColumn<QString>("name");
    const QTime midnight(0, 0, 0);
    QTest::newRow("new year") << QDateTime(QDate(2026, 1, 1), midnight) << "20260101_000000.dmp";
    QTest::newRow("morning") << QDateTime(QDate(2025, 12, 26), QTime(9, 30, 5)) << "20251226_093005.dmp";
    QTest::newRow("leap day") << QDateTime(QDate(2024, 2, 29), QTime(23, 59, 59)) << "20240229_235959.dmp";
    QTest::newRow("century leap day") << QDateTime(QDate(2000, 2, 29), QTime(12, 0, 0)) << "20000229_120000.dmp";
    QTest::newRow("no leap day in 2100") << QDateTime(QDate(2100, 3, 1), midnight) << "21000301_000000.dmp";
    QTest::newRow("before 1970") << QDateTime(QDate(1969, 12, 31), QTime(23, 0, 1), Qt::UTC) << "19691231_230001.dmp";
    QTest::newRow("east of UTC") << QDateTime(QDate(2026, 1, 1), QTime(0, 30, 0), Qt::OffsetFromUTC, 5 * 3600 + 45 * 60)
                                 << "20260101_003000.dmp";
    QTest::newRow("west of UTC") << QDateTime(QDate(2025, 12, 31), QTime(13, 0, 0), Qt::OffsetFromUTC, -11 * 3600)
                                 << "20251231_130000.dmp";
}

void StartupTest::crashReportNameAndMessage()
{
    QFETCH(QDateTime, moment);
    QFETCH(QString, name);
    QCOMPARE(crashDumpFileName(moment), name);
    // The message is fixed text, a CRLF, then "dump file : " followed by the path.
    QCOMPARE(crashMessage("/w/x.dmp"), QStringLiteral("I'm so sorry, but the program crashed.\r\ndump file : /w/x.dmp"));
}

void StartupTest::crashReportNameMatchesTheCalendar()
{
    // Every 13 hours and a bit across two centuries, against Qt's calendar.
    const QDateTime first(QDate(1970, 1, 1), QTime(0, 0, 0), Qt::UTC);
    // The step is 47831 seconds, which does not divide a day evenly, so samples drift through
    // every time of day; 4102444800 seconds from 1970 is 2100-01-01 UTC (47482 days), giving about
    // 85,800 samples.
    for (qint64 seconds = 0; seconds < 4102444800LL; seconds += 13 * 3600 + 17 * 60 + 11) {
        const QDateTime moment = first.addSecs(seconds);
        const QString expected = moment.toString("yyyyMMdd_hhmmss") + ".dmp";
        // Only the first mismatch is reported, with the moment in ISO form and the name that was
        // produced.
        if (crashDumpFileName(moment) != expected)
            QFAIL(qPrintable(moment.toString(Qt::ISODate) + ": " + crashDumpFileName(moment)));
    }
}

void StartupTest::analyticsPostsToTheBrandsHost()
{
    TestHttpServer server;
    QVERIFY(server.start());
    // The local server answers the collect path with an empty 204.
    server.route("/mp/collect", HttpResponse::text(QByteArray(), "text/plain", 204));
    QJsonObject urls = m_compiledIn;
    // The analytics host is switched before startAnalytics() so that analytics picks up the test
    // server.
    urls.insert("analyticsServer", server.baseUrl());
    setAppUrlJson(urls);
    startAnalytics();
    GAnalytics *analytics = GAnalytics::instance();
    // A short send interval lets the queued event go out well within the 10-second wait below.
    analytics->setSendInterval(50);
    analytics->sendEventByName("started");
    QVERIFY(server.waitForRequests(1, 10000, "/mp/collect"));
    // Sending is turned off and the URLs are restored so that later tests post nothing.
    analytics->setSendingEnabled(false);
    setAppUrlJson(m_compiledIn);
}

ZINTRA_TEST_MAIN(StartupTest)
#include "tst_startup.moc"
