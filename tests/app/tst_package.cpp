// The Debian package as a user gets it: CPack makes it from this build, the
// test reads its control fields and file list, unpacks it into a staging
// folder (dpkg-deb -x) and starts the unpacked program through its command
// symlink with a throw-away home, until its window shows and every library
// of the program folder is the staged one, never the build folder's. The
// self-update's root helper comes with its polkit action, and nothing in
// the package carries a test seam or the test build's update key.
#include "app/appinfo.h"
#include "support/testhttpserver.h"
#include "support/testmain.h"
#include "x11windows.h"

#include <QDir>
#include <QDirIterator>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <csignal>
#include <unistd.h>

namespace {
const char kAppName[] = "Zintra";

struct Run
{
    int exitCode = -1;
    QByteArray out;
};

Run run(const QString &program, const QStringList &arguments, int timeoutMs = 60000)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    Run result;
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
        result.out = "timed out: " + process.readAll();
        return result;
    }
    result.out = process.readAll();
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return result;
}

// The clauses of a Depends-style field, each the package names of its
// alternatives ("a (>= 1) | b" gives a and b), versions dropped.
QList<QStringList> clauses(const QString &field)
{
    QList<QStringList> result;
    for (const QString &clause : field.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        QStringList names;
        for (const QString &alternative : clause.split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
            const QString name = alternative.trimmed().section(QLatin1Char(' '), 0, 0);
            if (!name.isEmpty())
                names << name;
        }
        if (!names.isEmpty())
            result << names;
    }
    return result;
}

QStringList packageNames(const QString &field)
{
    QStringList names;
    for (const QStringList &clause : clauses(field))
        names += clause;
    return names;
}
} // namespace

class PackageTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void controlFields();
    void dependsOnWhatTheProgramLoads_data();
    void dependsOnWhatTheProgramLoads();
    void everyDependencyIsInstalledHere();
    void holdsExactlyTheProgramFolderAndDesktopFiles();
    void desktopEntryStartsTheInstalledCommand();
    void installHelperIsRootsAndNamedByItsAction();
    void shipsNoTestSeams();
    void unpackedProgramShowsItsWindow();

private:
    QString field(const QString &name) const { return m_fields.value(name); }

    QTemporaryDir m_work;
    QString m_package;
    QString m_root;   // the unpacked package
    QString m_prefix; // e.g. /usr
    QHash<QString, QString> m_fields;
};

void PackageTest::initTestCase()
{
    const QString cpack = qEnvironmentVariable("ZINTRA_CPACK");
    const QString config = qEnvironmentVariable("ZINTRA_CPACK_CONFIG");
    m_prefix = qEnvironmentVariable("ZINTRA_INSTALL_PREFIX");
    QVERIFY2(!cpack.isEmpty() && QFile::exists(config), "run through CTest, which names CPack and its configuration");
    QVERIFY(QStandardPaths::findExecutable("dpkg-deb").size() > 0);
    QVERIFY(m_work.isValid());

    const QString out = m_work.path() + "/out";
    const Run made = run(cpack, {"-G", "DEB", "--config", config, "-B", out}, 400000);
    QVERIFY2(made.exitCode == 0, made.out.constData());
    const QStringList debs = QDir(out).entryList({"*.deb"}, QDir::Files);
    QCOMPARE(debs.size(), 1);
    m_package = out + "/" + debs.first();

    const Run info = run("dpkg-deb", {"-f", m_package});
    QCOMPARE(info.exitCode, 0);
    // Continuation lines (a leading blank) belong to the field above.
    QString last;
    for (const QString &line : QString::fromUtf8(info.out).split('\n')) {
        if (line.startsWith(' ') && !last.isEmpty()) {
            m_fields[last] += '\n' + line;
        } else if (line.contains(':')) {
            last = line.section(':', 0, 0);
            m_fields[last] = line.section(':', 1).trimmed();
        }
    }

    m_root = m_work.path() + "/root";
    const Run unpacked = run("dpkg-deb", {"-x", m_package, m_root});
    QVERIFY2(unpacked.exitCode == 0, unpacked.out.constData());
}

void PackageTest::controlFields()
{
    QCOMPARE(field("Package"), QString("zintra"));
    // The program's own version, which the self-update compares with the offer.
    QCOMPARE(field("Version"), QString::fromLatin1(kBuiltInVersion));
    QVERIFY(m_package.endsWith("/zintra_" + QString::fromLatin1(kBuiltInVersion) + "_" + field("Architecture") + ".deb"));
    const Run arch = run("dpkg", {"--print-architecture"});
    QCOMPARE(field("Architecture"), QString::fromUtf8(arch.out).trimmed());
    QVERIFY(!field("Maintainer").isEmpty());
    QVERIFY(field("Description").contains('\n'));
}

void PackageTest::dependsOnWhatTheProgramLoads_data()
{
    QTest::addColumn<QString>("package");
    // Linked: found by dpkg-shlibdeps from the binaries.
    for (const char *linked : {"libqt5webenginewidgets5", "libqt5widgets5", "libqt5sql5", "libqt5multimedia5",
                               "libqt5webchannel5", "libcurl4", "libssl3", "libzip4"})
        QTest::newRow(linked) << linked;
    // Loaded or started at run time: no linker sees them.
    for (const char *loaded : {"libqt5sql5-sqlite", "libqt5multimedia5-plugins", "gstreamer1.0-plugins-base",
                               "gstreamer1.0-plugins-good", "ffmpeg", "yt-dlp", "fonts-open-sans"})
        QTest::newRow(loaded) << loaded;
}

void PackageTest::dependsOnWhatTheProgramLoads()
{
    QFETCH(QString, package);
    QVERIFY2(packageNames(field("Depends")).contains(package), qPrintable(field("Depends")));
}

void PackageTest::everyDependencyIsInstalledHere()
{
    // tools/install-deps installed every package the program needs on this
    // machine, and the build linked the rest, so a dependency none of whose
    // alternatives is installed here is a mistake in the package.
    const QList<QStringList> needed = clauses(field("Depends"));
    QVERIFY(!needed.isEmpty());
    for (const QStringList &alternatives : needed) {
        bool installed = false;
        for (const QString &name : alternatives) {
            const Run known = run("dpkg-query", {"-W", "-f=${Status}", name});
            installed = installed || (known.exitCode == 0 && known.out.contains("install ok installed"));
        }
        QVERIFY2(installed, qPrintable(alternatives.join(" | ")));
    }
}

void PackageTest::holdsExactlyTheProgramFolderAndDesktopFiles()
{
    const QString prefix = m_prefix.mid(1) + "/";
    const QStringList expected = QStringList{
        prefix + "bin/zintra",
        prefix + "lib/zintra/dovelskin.dll",
        prefix + "lib/zintra/libspindralutil.so",
        prefix + "lib/zintra/libzintra_core.so",
        prefix + "lib/zintra/player/play.html",
        prefix + "lib/zintra/zintra",
        prefix + "lib/zintra/zintra-install-update",
        prefix + "share/applications/zintra.desktop",
        prefix + "share/doc/zintra/changelog.gz",
        prefix + "share/doc/zintra/copyright",
        prefix + "share/icons/hicolor/72x72/apps/zintra.png",
        prefix + "share/man/man1/zintra.1.gz",
        prefix + "share/polkit-1/actions/example.zintra.install-update.policy",
    };
    QStringList found;
    QDirIterator it(m_root, QDir::Files | QDir::System | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        found << QDir(m_root).relativeFilePath(it.next());
    found.sort();
    QCOMPARE(found, expected);

    const QFileInfo command(m_root + m_prefix + "/bin/zintra");
    QVERIFY(command.isSymLink());
    // Relative, so it holds wherever the tree is unpacked.
    char target[4096];
    const ssize_t length = ::readlink(QFile::encodeName(command.filePath()).constData(), target, sizeof target);
    QVERIFY(length > 0);
    QCOMPARE(QString::fromLocal8Bit(target, int(length)),
             QDir(m_prefix + "/bin").relativeFilePath(m_prefix + "/lib/zintra/zintra"));
    QCOMPARE(QFileInfo(command.filePath()).canonicalFilePath(),
             QFileInfo(m_root + m_prefix + "/lib/zintra/zintra").canonicalFilePath());
    QVERIFY(QFileInfo(m_root + m_prefix + "/lib/zintra/zintra").isExecutable());
    // Stripped: no debugging sections in what users download.
    const Run sections = run("objdump", {"-h", m_root + m_prefix + "/lib/zintra/libzintra_core.so"});
    QCOMPARE(sections.exitCode, 0);
    QVERIFY(!sections.out.contains(".debug_info"));
}

void PackageTest::desktopEntryStartsTheInstalledCommand()
{
    QSettings entry(m_root + m_prefix + "/share/applications/zintra.desktop", QSettings::IniFormat);
    entry.beginGroup("Desktop Entry");
    QCOMPARE(entry.value("Type").toString(), QString("Application"));
    QCOMPARE(entry.value("Name").toString(), QString(kAppName));
    QCOMPARE(entry.value("Exec").toString(), m_prefix + "/bin/zintra");
    QCOMPARE(entry.value("Icon").toString(), QString("zintra"));
    const QImage icon(m_root + m_prefix + "/share/icons/hicolor/72x72/apps/zintra.png");
    QCOMPARE(icon.size(), QSize(72, 72));
}

void PackageTest::installHelperIsRootsAndNamedByItsAction()
{
    // Installed root's and writable by root alone: pkexec runs it as root.
    const QString helper = m_prefix + "/lib/zintra/zintra-install-update";
    const Run listing = run("dpkg-deb", {"-c", m_package});
    QCOMPARE(listing.exitCode, 0);
    QByteArray line;
    for (const QByteArray &entry : listing.out.split('\n'))
        if (entry.endsWith(" ." + QFile::encodeName(helper)))
            line = entry.simplified();
    QVERIFY2(line.startsWith("-rwxr-xr-x root/root "), listing.out.constData());

    // Its polkit action names exactly that file and asks for an
    // administrator every time, with a message that says what is done.
    QFile policy(m_root + m_prefix + "/share/polkit-1/actions/example.zintra.install-update.policy");
    QVERIFY(policy.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&policy);
    QString action, message, execPath;
    QStringList defaults;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("action"))
            action = xml.attributes().value("id").toString();
        else if (xml.name() == QLatin1String("message"))
            message = xml.readElementText();
        else if (xml.name().startsWith(QLatin1String("allow_")))
            defaults << xml.name() + "=" + xml.readElementText();
        else if (xml.name() == QLatin1String("annotate")
                 && xml.attributes().value("key") == QLatin1String("org.freedesktop.policykit.exec.path"))
            execPath = xml.readElementText();
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QCOMPARE(action, QString("example.zintra.install-update"));
    QCOMPARE(execPath, helper);
    QCOMPARE(message, QString("Authentication is required to install a verified Zintra update"));
    QCOMPARE(defaults, (QStringList{"allow_any=auth_admin", "allow_inactive=auth_admin", "allow_active=auth_admin"}));
}

void PackageTest::shipsNoTestSeams()
{
    // What only the test builds carry: the names of the test seams'
    // variables, and the update key built into the root helper's test build
    // (whose signing half the tests hold), as its base64 text and as the raw
    // key it decodes to. The test builds beside the program show the scan
    // finds them.
    const QByteArray testKeyText(ZINTRA_TEST_BUILT_IN_UPDATE_KEY);
    const QByteArray testKey = QByteArray::fromBase64(testKeyText, QByteArray::AbortOnBase64DecodingErrors);
    QCOMPARE(testKey.size(), 32);
    const QList<QPair<QString, QByteArray>> seams{
        {"ZINTRA_TEST_", "ZINTRA_TEST_"},
        {"SPINDRAL_STALL_MS", "SPINDRAL_STALL_MS"},
        {"SPINDRAL_HLS_BUFFER_BYTES", "SPINDRAL_HLS_BUFFER_BYTES"},
        {"test update key text", testKeyText},
        {"test update key", testKey},
    };
    const auto seamsIn = [&](const QString &path) {
        QStringList found;
        const QByteArray bytes = testsupport::readFile(path);
        for (const auto &seam : seams)
            if (bytes.contains(seam.second))
                found << seam.first;
        return found;
    };
    const QString bin = QCoreApplication::applicationDirPath();
    QCOMPARE(seamsIn(bin + "/zintra_test"), QStringList{"ZINTRA_TEST_"});
    QCOMPARE(seamsIn(bin + "/libspindralutil_test.so"), (QStringList{"SPINDRAL_STALL_MS", "SPINDRAL_HLS_BUFFER_BYTES"}));
    QCOMPARE(seamsIn(bin + "/zintra-install-update-test"),
             (QStringList{"ZINTRA_TEST_", "test update key text"}));
    // No test build holds the raw key (the helper decodes its text when it
    // runs): a file with it amid other bytes stands in.
    const QString rawKeyFile = m_work.path() + "/raw-key.bin";
    QVERIFY(testsupport::writeFile(rawKeyFile, QByteArray(13, '\x7f') + testKey + QByteArray(7, '\0')));
    QCOMPARE(seamsIn(rawKeyFile), QStringList{"test update key"});

    int scanned = 0;
    QDirIterator it(m_root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QVERIFY2(seamsIn(path).isEmpty(), qPrintable(path + ": " + seamsIn(path).join(", ")));
        ++scanned;
    }
    QVERIFY(scanned > 0);
}

void PackageTest::unpackedProgramShowsItsWindow()
{
    if (!x11::holdDisplay())
        QSKIP("needs an X display (run under xvfb-run)");
    TestHttpServer server;
    QVERIFY(server.start());
    server.route("/vocal-remover/*", HttpResponse::page("app"));

    QTemporaryDir home;
    QVERIFY(home.isValid());
    for (const char *folder : {"config/zintra", "data", "cache", "tmp", "run"})
        QVERIFY(QDir().mkpath(home.path() + "/" + folder));
    QVERIFY(QFile::setPermissions(home.path() + "/run", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const QString base = server.baseUrl();
    QJsonObject deployment;
    for (const char *key : {"pageServer", "apiServer", "jsServer", "clientConfigServer", "geolocationServer",
                            "analyticsServer"})
        deployment.insert(key, base);
    QVERIFY(testsupport::writeFile(home.path() + "/config/zintra/deployment.json", QJsonDocument(deployment).toJson()));

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", home.path());
    env.insert("XDG_CONFIG_HOME", home.path() + "/config");
    env.insert("XDG_DATA_HOME", home.path() + "/data");
    env.insert("XDG_CACHE_HOME", home.path() + "/cache");
    env.insert("XDG_RUNTIME_DIR", home.path() + "/run");
    env.insert("TMPDIR", home.path() + "/tmp");
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.remove("LD_LIBRARY_PATH");
    QProcess program;
    program.setProcessEnvironment(env);
    program.setWorkingDirectory(home.path());
    program.setProcessChannelMode(QProcess::MergedChannels);
    QByteArray output;
    connect(&program, &QProcess::readyRead, this, [&] { output += program.readAll(); });
    // Through the command symlink, as the menu entry starts it.
    program.start(m_root + m_prefix + "/bin/zintra", QStringList());
    QVERIFY2(program.waitForStarted(), qPrintable(program.errorString()));

    x11::Window window;
    (void)QTest::qWaitFor([&] {
        window = x11::findViewable(program.processId(), kAppName);
        return window.id != 0 || program.state() == QProcess::NotRunning;
    }, 90000);
    QVERIFY2(window.id != 0, output.constData());

    const QByteArray maps = testsupport::readFile(QString("/proc/%1/maps").arg(program.processId()));
    const QByteArray folder = QFile::encodeName(QFileInfo(m_root + m_prefix + "/lib/zintra").canonicalFilePath());
    for (const char *library : {"/libzintra_core.so", "/libspindralutil.so"})
        QVERIFY2(maps.contains(folder + library), library);
    QVERIFY2(!maps.contains(QFile::encodeName(QCoreApplication::applicationDirPath()) + "/lib"),
             "a library came from the build folder");

    // A session's end quits without asking.
    ::kill(static_cast<pid_t>(program.processId()), SIGTERM);
    if (!program.waitForFinished(30000)) {
        program.kill();
        program.waitForFinished();
        QFAIL("the unpacked program did not quit on SIGTERM");
    }
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
}

ZINTRA_TEST_MAIN(PackageTest)
#include "tst_package.moc"
