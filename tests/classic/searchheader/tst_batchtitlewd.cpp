/*
 * Tests the batch download header: its format and quality combos and what sDownload carries, and
 * the guard against repeated presses. It also covers syncing with the saved format, the disk-full
 * dialog, changing the save folder, the skip-downloaded box bound to Config, image mode with its
 * close buttons, and button widths after a language change. Child widgets are found by object
 * name, modal dialogs are answered by whenModal's polling timer, and time is set by hand through
 * Clock and setClock. Before each test, init makes the space check report enough room and turns
 * the disk-full warning back on.
 */
#include "app/brandconfig.h"
#include "app/config.h"
#include "app/doveltranslatormanage.h"
#include "classic/searchheader/batchtitlewd.h"
#include "common/ganalytics.h"
#include "common/ganalyticsworker.h"
#include "dialogs/diskfulldialog.h"
#include "engine/pages.h"
#include "engine/storagepath.h"
#include "widgets/textmetrics.h"

#include "support/analyticsqueue.h"
#include "support/testmain.h"
#include "support/uilanguage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>

namespace {
QComboBox *combo(BatchTitleWd &header, const char *name)
{
    return header.findChild<QComboBox *>(name);
}

QPushButton *button(BatchTitleWd &header, const char *name)
{
    return header.findChild<QPushButton *>(name);
}

// Answers the next modal dialog once it is up, while the returned timer lives.
std::unique_ptr<QTimer> whenModal(std::function<void(QWidget *)> answer)
{
    // Polls every 20 ms, inside the event loop of whatever modal exec the tested call is blocked
    // in. The timer stops before calling answer, so answer runs once. The lambda holds the raw
    // pointer, valid only while the returned unique_ptr lives.
    auto timer = std::make_unique<QTimer>();
    timer->setInterval(20);
    QTimer *raw = timer.get();
    QObject::connect(raw, &QTimer::timeout, [raw, answer] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            raw->stop();
            answer(modal);
        }
    });
    raw->start();
    return timer;
}

// A clock the test moves by hand.
struct Clock
{
    qint64 now = 1000000;
    // The function reads now on every call, so moving now moves the header's clock.
    std::function<qint64()> fn() { return [this] { return now; }; }
};
}

class TestBatchTitleWd : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(loadBrandConfig());
        // Sending is off, so events only pile up in the worker's queue, and the tests count them
        // there.
        GAnalytics::instance()->setSendingEnabled(false);
        QVERIFY(!QPixmap(":/image/back_blue@2x_zintra.png").isNull());
        QVERIFY(!QPixmap(":/image/paste_url/dropdown.png").isNull());
    }

    void init()
    {
        // Reports enough free space; diskFull swaps in a check that always fails.
        DiskFullDialog::setSpaceCheck([](const QString &) { return true; });
        Config::instance()->setDiskFullNeverShow(false);
    }

    void freshHeaderSendsAudioBest()
    {
        BatchTitleWd header;
        Clock clock;
        header.setClock(clock.fn());
        // A fresh header shows MP3 at 320K, reports the format in lower case and is 141 pixels
        // tall.
        QCOMPARE(combo(header, "fmtCombox")->currentText(), QString("MP3"));
        QCOMPARE(combo(header, "qualityCombox")->currentText(), QString("320K"));
        QCOMPARE(header.currentFormat(), QString("mp3"));
        QCOMPARE(header.height(), 141);
        QVERIFY(button(header, "batch_title_download_btn")->isEnabled());

        QSignalSpy download(&header, &BatchTitleWd::sDownload);
        const int queued = GAnalytics::instance()->worker()->queueSize();
        // One click emits type 1, quality "320k" and an empty folder, and queues one
        // dl_batch_download event.
        QTest::mouseClick(button(header, "batch_title_download_btn"), Qt::LeftButton);
        QCOMPARE(download.count(), 1);
        QCOMPARE(download.at(0).at(0).toInt(), 1);
        QCOMPARE(download.at(0).at(1).toString(), QString("320k"));
        QCOMPARE(download.at(0).at(2).toString(), QString());
        QCOMPARE(GAnalytics::instance()->worker()->queueSize(), queued + 1);
        QCOMPARE(testsupport::queuedAnalyticsEvents().last(), QString("dl_batch_download"));
    }

    void qualityItems_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("quality");
        // Shown items map to lower-case qualities, with type 1 for MP3 and 3 for MP4. MP4's Best
        // is sent as "8640p".
        QTest::newRow("320K") << "MP3" << "320K" << 1 << "320k";
        QTest::newRow("192K") << "MP3" << "192K" << 1 << "192k";
        QTest::newRow("128K") << "MP3" << "128K" << 1 << "128k";
        QTest::newRow("Best") << "MP4" << "Best" << 3 << "8640p";
        QTest::newRow("1080P") << "MP4" << "1080P" << 3 << "1080p";
        QTest::newRow("720P") << "MP4" << "720P" << 3 << "720p";
        QTest::newRow("360P") << "MP4" << "360P" << 3 << "360p";
    }

    void qualityItems()
    {
        QFETCH(QString, format);
        QFETCH(QString, item);
        QFETCH(int, type);
        QFETCH(QString, quality);
        BatchTitleWd header;
        combo(header, "fmtCombox")->setCurrentText(format);
        combo(header, "qualityCombox")->setCurrentText(item);
        QCOMPARE(combo(header, "qualityCombox")->currentText(), item);
        QSignalSpy download(&header, &BatchTitleWd::sDownload);
        header.onBatchTitleDownloadBtnClicked();
        QCOMPARE(download.count(), 1);
        QCOMPARE(download.at(0).at(0).toInt(), type);
        QCOMPARE(download.at(0).at(1).toString(), quality);
    }

    void formatChangeRefillsQualities()
    {
        BatchTitleWd header;
        QSignalSpy repeat(&header, &BatchTitleWd::sUpdateRepeatDownState);
        // Picking a quality emits nothing; the format change emits sUpdateRepeatDownState("mp4")
        // once and refills the list with Best selected.
        combo(header, "qualityCombox")->setCurrentText("128K");
        combo(header, "fmtCombox")->setCurrentText("MP4");
        QCOMPARE(repeat.count(), 1);
        QCOMPARE(repeat.at(0).at(0).toString(), QString("mp4"));
        QStringList items;
        for (int i = 0; i < combo(header, "qualityCombox")->count(); ++i)
            items << combo(header, "qualityCombox")->itemText(i);
        QCOMPARE(items, QStringList({"Best", "1080P", "720P", "360P"}));
        QCOMPARE(combo(header, "qualityCombox")->currentText(), QString("Best"));
        QCOMPARE(header.currentFormat(), QString("mp4"));
        combo(header, "fmtCombox")->setCurrentText("MP3");
        QCOMPARE(repeat.at(1).at(0).toString(), QString("mp3"));
        // Going back to MP3 selects 320K, not the 128K chosen before.
        QCOMPARE(combo(header, "qualityCombox")->currentText(), QString("320K"));
    }

    void videoBrandStartsOnMp4()
    {
        // The app name is read when the header is built: restoring it afterwards leaves this
        // header on MP4/Best, and a header built later starts on MP3.
        setAppInfoJson(QJsonObject{{"appName", "Sapphel"}});
        BatchTitleWd header;
        setAppInfoJson(QJsonObject{{"appName", "Zintra"}});
        QCOMPARE(combo(header, "fmtCombox")->currentText(), QString("MP4"));
        QCOMPARE(combo(header, "qualityCombox")->currentText(), QString("Best"));
        BatchTitleWd own;
        QCOMPARE(combo(own, "fmtCombox")->currentText(), QString("MP3"));
    }

    void secondPressWithinASecondIsDropped()
    {
        BatchTitleWd header;
        Clock clock;
        header.setClock(clock.fn());
        QSignalSpy download(&header, &BatchTitleWd::sDownload);
        header.onBatchTitleDownloadBtnClicked();
        // Press at t is sent and t+500 is dropped, yet t+1000 is sent. So the window runs from the
        // last sent press, and a dropped press does not restart it.
        clock.now += 500;
        header.onBatchTitleDownloadBtnClicked();
        QCOMPARE(download.count(), 1);
        clock.now += 500;
        header.onBatchTitleDownloadBtnClicked();
        QCOMPARE(download.count(), 2);
    }

    void syncFormat_data()
    {
        QTest::addColumn<QString>("saved");
        QTest::addColumn<QString>("shown");
        QTest::newRow("mp3") << "mp3" << "MP3";
        QTest::newRow("mp4") << "mp4" << "MP4";
        // Any saved format other than mp3 shows MP4.
        QTest::newRow("other") << "m4a" << "MP4";
    }

    void syncFormat()
    {
        QFETCH(QString, saved);
        QFETCH(QString, shown);
        BatchTitleWd header;
        // The combo starts on the other format so the sync is seen to change it, and the quality
        // falls back to that format's first item.
        combo(header, "fmtCombox")->setCurrentText(shown == "MP3" ? "MP4" : "MP3");
        Config::instance()->setDownloadFormat(saved);
        header.syncFormatWithSettings();
        QCOMPARE(combo(header, "fmtCombox")->currentText(), shown);
        QCOMPARE(combo(header, "qualityCombox")->currentText(), QString(shown == "MP3" ? "320K" : "Best"));
    }

    void diskFull_data()
    {
        QTest::addColumn<bool>("neverShow");
        QTest::addColumn<bool>("accept");
        QTest::addColumn<bool>("dialog");
        QTest::addColumn<bool>("downloads");
        // With no space and the warning on, the dialog shows: accepting opens settings and drops
        // the download, while declining lets it go on. With the warning off, no dialog shows.
        QTest::newRow("accepted: settings instead") << false << true << true << false;
        QTest::newRow("declined: download goes on") << false << false << true << true;
        QTest::newRow("warning off") << true << false << false << true;
    }

    void diskFull()
    {
        QFETCH(bool, neverShow);
        QFETCH(bool, accept);
        QFETCH(bool, dialog);
        QFETCH(bool, downloads);
        DiskFullDialog::setSpaceCheck([](const QString &) { return false; });
        Config::instance()->setDiskFullNeverShow(neverShow);
        BatchTitleWd header;
        QSignalSpy download(&header, &BatchTitleWd::sDownload);
        QSignalSpy settings(Pages::instance(), &Pages::sShowSettingPage);
        bool asked = false;
        auto answer = whenModal([&](QWidget *modal) {
            auto *box = qobject_cast<DiskFullDialog *>(modal);
            asked = box != nullptr;
            if (box && accept)
                box->onOkBtnClicked();
            else if (box)
                box->onCloseClicked();
        });
        const int queued = GAnalytics::instance()->worker()->queueSize();
        // Blocks in the dialog's exec until whenModal answers it.
        header.onBatchTitleDownloadBtnClicked();
        QCOMPARE(asked, dialog);
        QCOMPARE(download.count(), downloads ? 1 : 0);
        QCOMPARE(settings.count(), downloads ? 0 : 1);
        // An analytics event is queued only when the download is sent.
        QCOMPARE(GAnalytics::instance()->worker()->queueSize(), queued + (downloads ? 1 : 0));
    }

    void changeFolder()
    {
        QTemporaryDir dir;
        const QString chosen = dir.path() + "/batch";
        QVERIFY(QDir().mkpath(chosen));
        BatchTitleWd header;
        QSignalSpy location(StoragePath::instance(), &StoragePath::sGlobalLocationChange);
        auto answer = whenModal([&](QWidget *modal) {
            auto *chooser = qobject_cast<QFileDialog *>(modal);
            QVERIFY(chooser);
            QCOMPARE(chooser->windowTitle(), QString("Change saved Folder"));
            // Selecting the folder by name races the dialog's directory
            // listing; standing in it with nothing typed chooses it for sure.
            chooser->setDirectory(chosen);
            // The folder comes back with a trailing slash, and the global location, the label and
            // the location signal all carry that form.
            static_cast<QDialog *>(chooser)->accept();
        });
        const int queued = GAnalytics::instance()->worker()->queueSize();
        header.onBatchTitlePathBtnClicked();
        QCOMPARE(location.count(), 1);
        QCOMPARE(location.at(0).at(0).toString(), chosen + "/");
        QCOMPARE(StoragePath::instance()->globalLocation(false), chosen + "/");
        QCOMPARE(header.findChild<QLabel *>("batch_title_path_label")->text(), chosen + "/");
        QVERIFY(testsupport::queuedAnalyticsEvents().mid(queued).contains("set_chage_location_Search"));

        // The folder is the global one now: the next batch names no folder.
        QSignalSpy download(&header, &BatchTitleWd::sDownload);
        header.onBatchTitleDownloadBtnClicked();
        QCOMPARE(download.at(0).at(2).toString(), QString());

        // Cancelled: nothing changes.
        answer = whenModal([](QWidget *modal) { static_cast<QDialog *>(modal)->reject(); });
        const int before = GAnalytics::instance()->worker()->queueSize();
        header.onBatchTitlePathBtnClicked();
        QCOMPARE(location.count(), 1);
        QCOMPARE(GAnalytics::instance()->worker()->queueSize(), before);

        // Changed elsewhere: the label follows.
        StoragePath::instance()->setGlobalLocation(dir.path());
        QCOMPARE(header.findChild<QLabel *>("batch_title_path_label")->text(), dir.path() + "/");
    }

    void skipDownloadedFollowsTheSetting()
    {
        Config::instance()->setSkipDownloadedNew(true);
        BatchTitleWd header;
        auto *box = header.findChild<QCheckBox *>("skipDownCheckbox");
        // The box starts from the setting; unchecking it writes Config and emits one change.
        QVERIFY(box->isChecked());
        QSignalSpy changes(Config::instance(), &Config::sSkipDownloadChange);
        box->setChecked(false);
        QCOMPARE(changes.count(), 1);
        QVERIFY(!Config::instance()->isSkipDownloadedNew());
        // Changed elsewhere: the box follows without writing it back.
        Config::instance()->setSkipDownloadedNew(true);
        // The second signal is Config's own change; no third one shows that the box did not write
        // the value back.
        QCOMPARE(changes.count(), 2);
        QVERIFY(box->isChecked());
    }

    void imageModeAndClose()
    {
        QWidget host;
        auto *header = new BatchTitleWd(&host);
        host.resize(900, 200);
        // The host is shown and sized so that isVisible reports real visibility.
        host.show();
        header->setDownloadEnabled(false);
        QVERIFY(!button(*header, "batch_title_download_btn")->isEnabled());
        // Image mode hides widget_2 and the skip box and shows the second close button. Clicking
        // it emits sClose and enables the download button again.
        header->setImageMode(true);
        QVERIFY(header->findChild<QWidget *>("widget_2")->isHidden());
        QVERIFY(header->findChild<QCheckBox *>("skipDownCheckbox")->isHidden());
        QVERIFY(button(*header, "batch_title_close_btn_2")->isVisible());
        QSignalSpy close(header, &BatchTitleWd::sClose);
        QTest::mouseClick(button(*header, "batch_title_close_btn_2"), Qt::LeftButton);
        QCOMPARE(close.count(), 1);
        QVERIFY(button(*header, "batch_title_download_btn")->isEnabled());
        header->setImageMode(false);
        QVERIFY(header->findChild<QWidget *>("widget_2")->isVisible());
        QVERIFY(button(*header, "batch_title_close_btn_2")->isHidden());
        QTest::mouseClick(button(*header, "batch_title_close_btn"), Qt::LeftButton);
        QCOMPARE(close.count(), 2);
    }

    void closeButtonsFitTheirTranslatedText()
    {
        BatchTitleWd header;
        header.show();
        // Widths are forced to 10 so the resize after the language change can be seen.
        button(header, "batch_title_close_btn")->setFixedWidth(10);
        button(header, "batch_title_close_btn_2")->setFixedWidth(10);
        testsupport::changeLanguage(&header, "de");
        QCOMPARE(DovelTranslatorManage::instance()->language(), QString("de"));
        auto *label = header.findChild<QLabel *>("batch_title_close_label");
        const int expected = textPixelWidth(label->text(), label->font()) + 60;
        // The buttons resize later in the event loop, so the first check waits. Both buttons end
        // at the label's text width plus 60.
        QTRY_COMPARE(button(header, "batch_title_close_btn")->width(), expected);
        QCOMPARE(button(header, "batch_title_close_btn_2")->width(), expected);
        // Puts English back for the rest of the run.
        DovelTranslatorManage::instance()->load("en");
    }
};

ZINTRA_TEST_MAIN(TestBatchTitleWd)
#include "tst_batchtitlewd.moc"
