// The concurrent-download choice of the download settings page reaches the
// real engine library: with the local test server trickling its files, no
// more transfers run at once than the page's choice.
#include "settings/downloadsetting.h"

#include "app/config.h"
#include "app/configkeys.h"
#include "common/ganalytics.h"
#include "engine/spindralutil.h"
#include "settingstestutil.h"
#include "support/testhttpserver.h"
#include "support/testmain.h"

#include <QComboBox>
#include <QTemporaryDir>

namespace {
struct Report
{
    int id;
    bool begin; // else the end of the whole transfer
};
} // namespace

class DownloadTasksTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        GAnalytics::instance()->setSendingEnabled(false);
        QVERIFY(settingstest::clearSettings());
        QVERIFY(m_server.start());
        HttpResponse slow = HttpResponse::text(QByteArray(200 * 1024, 'm'), "application/octet-stream");
        // About a second each, so the allowed transfers overlap even on a busy machine.
        slow.bytesPerSecond = 200 * 1024;
        m_server.route("/media/*", slow);
        m_bridge = Spindralutil::instance();
        QVERIFY(m_bridge->isLoaded());
        connect(m_bridge, &Spindralutil::sDownloadBegin, this,
                [this](int id, int, qlonglong, bool) { m_reports.append({id, true}); });
        connect(m_bridge, &Spindralutil::sDownloadDone, this, [this](int id, int threadIdx) {
            if (threadIdx == -1)
                m_reports.append({id, false});
        });
    }

    void chosenCountLimitsParallelTransfers_data()
    {
        QTest::addColumn<int>("tasks");
        QTest::newRow("2 Tasks") << 2;
        QTest::newRow("3 Tasks") << 3;
    }

    void chosenCountLimitsParallelTransfers()
    {
        QFETCH(int, tasks);
        // Start from the widest limit, so the choice is what narrows it.
        Config::instance()->setMaxDownloadTasks(6);
        m_bridge->setDownloadTask(6);
        DownloadSetting page;
        settingstest::part<QComboBox>(&page, "settingMaxDownloadTasks")->setCurrentIndex(tasks - 1);
        QCOMPARE(settingstest::stored(ConfigKeys::kMaxDownloadTasks), QString::number(tasks));
        QVERIFY(!page.isChanged());

        m_reports.clear();
        QList<int> ids;
        for (int i = 0; i < 5; ++i) {
            const QString target = m_dir.filePath(QStringLiteral("limit%1-%2.bin").arg(tasks).arg(i));
            const int id = m_bridge->downloadFile(m_server.url(QStringLiteral("/media/%1-%2.bin").arg(tasks).arg(i)).toString(),
                                                  target, QString(), false, 2, 720);
            QVERIFY(id > 0);
            ids << id;
        }
        const auto finished = [&] {
            int count = 0;
            for (const Report &r : m_reports)
                count += (!r.begin && ids.contains(r.id)) ? 1 : 0;
            return count;
        };
        QTRY_COMPARE_WITH_TIMEOUT(finished(), ids.size(), 60000);

        int running = 0;
        int peak = 0;
        for (const Report &r : m_reports) {
            if (!ids.contains(r.id))
                continue;
            running += r.begin ? 1 : -1;
            peak = qMax(peak, running);
        }
        QCOMPARE(peak, tasks);
    }

private:
    TestHttpServer m_server;
    QTemporaryDir m_dir;
    Spindralutil *m_bridge = nullptr;
    QList<Report> m_reports;
};

ZINTRA_TEST_MAIN(DownloadTasksTest)
#include "tst_downloadtasks.moc"
