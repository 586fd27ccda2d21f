// The stop confirmation of a live download: what each way of answering
// stores, and that the check image always matches the choice.
#include "classic/downloading/stopdownloadmessagebox.h"

#include "app/config.h"
#include "app/configkeys.h"
#include "widgets/stdwidget.h"

#include "support/modalanswer.h"
#include "queuetestutil.h"
#include "support/testmain.h"

#include <QLabel>
#include <QPushButton>

using queuetest::child;

// Each row seeds the stored "don't remind me again" value, answers the modal box in one of three
// ways after a number of clicks on the choice, and then checks what confirmStop returns and what
// value is left in the config.
class StopDownloadMessageBoxTest : public QObject
{
    Q_OBJECT

    const QString m_key = QLatin1String(ConfigKeys::kStopDownloadM3u8DontRemindMeAgain);
    // Both helpers go through the Config singleton under the same key, so each row starts from its
    // own "before" value and is judged on what the box wrote back.
    QString stored() { return Config::instance()->getConfigValue(m_key); }
    void store(const QString &value) { Config::instance()->setConfigKeyValue(m_key, value); }

private slots:
    // The seven rows work like this: two clicks toggle the choice back to unchecked, so confirming
    // stores "0"; cancel and Escape leave "before" untouched; "1" makes the box start checked; and
    // "yes" is not read as checked, so confirming stores "0".
    void answers_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("clicks");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("confirmed");
        QTest::addColumn<QString>("after");
        QTest::newRow("confirm unchecked stores 0") << "" << 0 << "confirm" << true << "0";
        QTest::newRow("confirm checked stores 1") << "" << 1 << "confirm" << true << "1";
        QTest::newRow("two clicks are no click") << "" << 2 << "confirm" << true << "0";
        QTest::newRow("cancel stores nothing") << "" << 1 << "cancel" << false << "";
        QTest::newRow("escape stores nothing") << "0" << 1 << "escape" << false << "0";
        QTest::newRow("stored 1 starts checked") << "1" << 0 << "confirm" << true << "1";
        QTest::newRow("a word counts as unchecked") << "yes" << 0 << "confirm" << true << "0";
    }

    void answers()
    {
        QFETCH(QString, before);
        QFETCH(int, clicks);
        QFETCH(QString, answer);
        QFETCH(bool, confirmed);
        QFETCH(QString, after);
        // The value is stored before confirmStop builds the box, because the box's starting check
        // state comes from it.
        store(before);
        QWidget parent;
        bool checkMatched = true;
        // The callback is registered before confirmStop is called, because that call blocks until
        // the box is answered; the callback is what clicks and answers while the box is modal.
        whenModal<StopDownloadMessageBox>(this, [&](StopDownloadMessageBox *box) {
            auto *choice = child<StdWidget>(box, "dontRemindMeAgain");
            auto *check = child<QLabel>(box, "dontRemindCheck");
            for (int i = 0; i < clicks; ++i) {
                emit choice->sClicked();
                // After every click the label's pixmap must equal the image for the box's current
                // state, and a null pixmap counts as a mismatch. The flag keeps every mismatch,
                // and it stays true when there are no clicks.
                const QImage shown = check->pixmap()->toImage();
                const QImage expected = QPixmap(box->isDontRemindChecked() ? ":/image/batch_checked_zintra@2x.png"
                                                                           : ":/image/batch_chackable@2x.png")
                                            .toImage();
                checkMatched = checkMatched && !shown.isNull() && shown == expected;
            }
            // Any answer other than "confirm" or "cancel" is given with the Escape key.
            if (answer == "confirm")
                child<QPushButton>(box, "stopDlMsgBox_confirmBtn")->click();
            else if (answer == "cancel")
                child<QPushButton>(box, "cancelBtn")->click();
            else
                QTest::keyClick(box, Qt::Key_Escape);
        });
        // Only the three "confirm" rows expect true.
        QCOMPARE(StopDownloadMessageBox::confirmStop(&parent), confirmed);
        QCOMPARE(stored(), after);
        // The image check is read here and not asserted inside the callback, because a failing
        // QVERIFY there would only return from the lambda.
        QVERIFY(checkMatched);
        // The box does not outlive its question.
        QVERIFY(parent.findChildren<StopDownloadMessageBox *>().isEmpty());
    }
};

ZINTRA_TEST_MAIN(StopDownloadMessageBoxTest)
#include "tst_stopdownloadmessagebox.moc"
