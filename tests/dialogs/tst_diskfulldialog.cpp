#include "app/brandconfig.h"
#include "app/config.h"
#include "dialogs/diskfulldialog.h"
#include "engine/storagepath.h"
#include "support/modalanswer.h"
#include "support/testmain.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

// The disk-full warning and the check the download front-ends make before
// a download, with the free space given by the test and the settings in
// the real library database.
class DiskFullDialogTest : public QObject
{
    Q_OBJECT
private:
    QStringList m_checkedFolders;
    bool m_enoughSpace = false;

    void answer(const char *button, bool tick = false, bool untick = false)
    {
        whenModal<DiskFullDialog>(this, [=](DiskFullDialog *dialog) {
            QVERIFY(DiskFullDialog::isShowing());
            auto *box = dialog->findChild<QCheckBox *>("neverShowThisBtn");
            QVERIFY(!box->isChecked());
            if (tick)
                box->click();
            if (untick)
                box->click();
            dialog->findChild<QPushButton *>(QLatin1String(button))->click();
            // Cleared by the button, before the run even returns.
            QVERIFY(!DiskFullDialog::isShowing());
        });
    }

private slots:
    void initTestCase()
    {
        QVERIFY(loadBrandConfig());
        DiskFullDialog::setSpaceCheck([this](const QString &folder) {
            m_checkedFolders << folder;
            return m_enoughSpace;
        });
    }
    void cleanupTestCase() { DiskFullDialog::setSpaceCheck({}); }

    void init()
    {
        m_checkedFolders.clear();
        m_enoughSpace = false;
        Config::instance()->setDiskFullNeverShow(false);
    }

    void answers_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("changeFolder");
        QTest::newRow("OK: change the folder") << "okBtn" << true;
        QTest::newRow("No: go on") << "noBtn" << false;
        QTest::newRow("close: go on") << "closeBtn" << false;
    }
    void answers()
    {
        QFETCH(QString, button);
        QFETCH(bool, changeFolder);
        answer(button.toLatin1().constData());
        QCOMPARE(DiskFullDialog::askToChangeFolder("/srv/media/"), changeFolder);
        QCOMPARE(m_checkedFolders, QStringList{"/srv/media/"});
        QVERIFY(!DiskFullDialog::isShowing());
        QVERIFY(!Config::instance()->isDiskFullNeverShow());
    }

    void enoughSpaceShowsNothing()
    {
        m_enoughSpace = true;
        // Nothing answers: a dialog here would hang until the test times out.
        QVERIFY(!DiskFullDialog::askToChangeFolder("/srv/media/"));
        QCOMPARE(m_checkedFolders.size(), 1);
    }

    void emptyFolderMeansTheSaveFolder()
    {
        m_enoughSpace = true;
        DiskFullDialog::askToChangeFolder();
        QCOMPARE(m_checkedFolders, QStringList{StoragePath::instance()->globalLocation(false)});
        QVERIFY(!m_checkedFolders.first().isEmpty());
    }

    void tickedBoxSuppressesLaterWarnings()
    {
        // Ticked, then "No": stored at the tick, so the answer does not matter.
        answer("noBtn", true);
        QVERIFY(!DiskFullDialog::askToChangeFolder("/srv/media/"));
        QVERIFY(Config::instance()->isDiskFullNeverShow());
        QVERIFY(!DiskFullDialog::askToChangeFolder("/srv/media/"));
        QVERIFY(Config::instance()->isDiskFullNeverShow());
    }

    void untickedAgainWarnsAgain()
    {
        answer("noBtn", true, true);
        QVERIFY(!DiskFullDialog::askToChangeFolder("/srv/media/"));
        QVERIFY(!Config::instance()->isDiskFullNeverShow());
        answer("okBtn");
        QVERIFY(DiskFullDialog::askToChangeFolder("/srv/media/"));
    }

    void oneDialogAtATime()
    {
        // A second front-end asks while one dialog is open: no second
        // dialog, and its download goes on.
        bool innerAnswer = true;
        whenModal<DiskFullDialog>(this, [&](DiskFullDialog *dialog) {
            innerAnswer = DiskFullDialog::askToChangeFolder("/srv/other/");
            dialog->findChild<QPushButton *>("okBtn")->click();
        });
        QVERIFY(DiskFullDialog::askToChangeFolder("/srv/media/"));
        QVERIFY(!innerAnswer);
        QCOMPARE(m_checkedFolders, QStringList{"/srv/media/"});
    }

    void shownFlagFollowsTheObject()
    {
        QVERIFY(!DiskFullDialog::isShowing());
        {
            DiskFullDialog dialog;
            QVERIFY(DiskFullDialog::isShowing());
            QCOMPARE(dialog.windowTitle(), QString("Disk Full Dialog"));
            // Keys are swallowed; only the buttons end it.
            dialog.show();
            QTest::keyClick(&dialog, Qt::Key_Escape);
            QVERIFY(dialog.isVisible());
            QVERIFY(DiskFullDialog::isShowing());
        }
        QVERIFY(!DiskFullDialog::isShowing());
    }
};

ZINTRA_TEST_MAIN(DiskFullDialogTest)
#include "tst_diskfulldialog.moc"
