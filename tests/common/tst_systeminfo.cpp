#include "common/systeminfo.h"
#include "os/autostart.h"
#include "os/machineid.h"
#include "os/osversion.h"
#include "support/testmain.h"

class SystemInfoTest : public QObject
{
    Q_OBJECT
private slots:
    void deviceSerialIsMachineId()
    {
        const QString id = machineId();
        const QString serial = diskSerialNumber();
        QCOMPARE(serial, id.isEmpty() ? QStringLiteral("serialnumber") : id);
        QCOMPARE(diskSerialNumber(), serial);
    }

    void versionText()
    {
        const OsVersion os = currentOsVersion();
        const QString text = windowsVersionText();
        if (!os.prettyName.isEmpty())
            QVERIFY2(text.startsWith(os.prettyName), qPrintable(text));
        QCOMPARE(text.endsWith(QLatin1String(" x64")), os.machine == QLatin1String("x86_64"));
        QVERIFY(!text.contains(QLatin1Char('\n')));
        // No Windows release, so an update never refuses this system.
        QCOMPARE(windowsReleaseName(), QString());
    }

    void spaceRule_data()
    {
        QTest::addColumn<qint64>("available");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<bool>("enough");
        QTest::newRow("5 percent") << qint64(5) << qint64(100) << false;
        QTest::newRow("just under") << qint64(99999) << qint64(1000000) << false;
        QTest::newRow("exactly 10 percent") << qint64(100) << qint64(1000) << true;
        QTest::newRow("plenty") << qint64(900) << qint64(1000) << true;
        QTest::newRow("full") << qint64(0) << qint64(1000) << false;
        QTest::newRow("no total") << qint64(0) << qint64(0) << true;
    }

    void spaceRule()
    {
        QFETCH(qint64, available);
        QFETCH(qint64, total);
        QFETCH(bool, enough);
        QCOMPARE(isEnoughAvailableSpace(available, total), enough);
    }

    void unknownVolumeCountsAsEnough()
    {
        QVERIFY(hasEnoughDiskSpace(QStringLiteral("/no/such/volume/folder")));
    }

    void autoStartupEntryRunsThisProgramHidden()
    {
        // The test home points XDG_CONFIG_HOME at a private folder.
        const QString entry = autostartFilePath();
        QVERIFY(entry.startsWith(QDir::homePath()));
        QVERIFY(setAutoStartup(true));
        const QByteArray text = testsupport::readFile(entry);
        QVERIFY2(text.contains("\nExec=\"" + QFile::encodeName(QCoreApplication::applicationFilePath()) + "\" -m\n"),
                 text.constData());
        QVERIFY(setAutoStartup(false));
        QVERIFY(!QFile::exists(entry));
        QVERIFY(!setAutoStartup(false));
    }
};

ZINTRA_TEST_MAIN(SystemInfoTest)
#include "tst_systeminfo.moc"
