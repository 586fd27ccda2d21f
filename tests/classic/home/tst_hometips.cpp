// The tips over the main window: the how-to-download dialog (texts by
// brand, help prompt, closing) and the sites guide (cover, shrink steps,
// deletion however it closes).
#include "classic/home/howtodownload10.h"
#include "classic/home/howtodownloadforsites10.h"
#include "classic/home/tipoverlay.h"

#include "app/brandconfig.h"
#include "support/testmain.h"
#include "widgets/basedialog.h"
#include "widgets/kitsupport.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>

namespace {
// Changes only appName in the app info JSON; cleanup() puts back the snapshot taken in
// initTestCase, so one row's brand never reaches the next test.
void useBrandName(const QString &name)
{
    QJsonObject info = appInfoJson();
    info.insert(QStringLiteral("appName"), name);
    setAppInfoJson(info);
}

// The label must exist under that object name; the lookup result is used without a check.
QString labelText(QWidget *dialog, const char *name)
{
    return dialog->findChild<QLabel *>(QLatin1String(name))->text();
}
} // namespace

class TestHomeTips : public QObject
{
    Q_OBJECT

private:
    // Shown for the whole run and published as mainWindowPointer. Dialogs built without a parent
    // take their position and size from its content geometry, as dialogCoversTheContentFrame
    // checks.
    BaseDialog *m_window = nullptr;
    // Snapshot of the app info, taken after the brand configuration has loaded, so cleanup() can
    // restore it.
    QJsonObject m_info;

private slots:
    void initTestCase()
    {
        // The brand configuration must load before appInfoJson() is read into m_info.
        QVERIFY(loadBrandConfig());
        m_info = appInfoJson();
        m_window = new BaseDialog(nullptr, true);
        m_window->setContentSize(1100, 700);
        m_window->move(40, 30);
        m_window->show();
        // Waiting for exposure makes the content geometry final before any dialog reads it.
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        mainWindowPointer = m_window;
    }
    void cleanupTestCase()
    {
        // The global is cleared before the window is deleted, so nothing reads a pointer to a
        // destroyed window.
        mainWindowPointer = nullptr;
        delete m_window;
    }
    void cleanup() { setAppInfoJson(m_info); }

    // Columns: brand name, the card colour the stylesheet must contain, the exact first caption,
    // and whether the second caption offers the "MP4" or "MP3" choice. The six rows cover the
    // three first captions and both MP4 answers.
    void captionsAndCardFollowTheBrand_data()
    {
        QTest::addColumn<QString>("brand");
        QTest::addColumn<QString>("card");
        QTest::addColumn<QString>("firstCaption");
        QTest::addColumn<bool>("mp4First");
        const QString songs = "Type songs, artists, albums, or lyrics. Then, click on the Search button.";
        const QString keywords = "Search by keywords or paste URLs. Then, click on the Search button.";
        QTest::newRow("this build") << "Zintra" << "#F7FBFF" << songs << false;
        QTest::newRow("Sapphel") << "Sapphel" << "rgba(255, 249, 250, 1)"
                                 << "Search by username, hashtag, or any term related to the topic you are interested in."
                                 << true;
        QTest::newRow("Brenvik") << "Brenvik" << "rgba(250, 249, 255, 1)" << songs << false;
        QTest::newRow("Ostrell") << "Ostrell" << "rgba(255, 249, 250, 1)" << keywords << false;
        QTest::newRow("Grastow") << "Grastow" << "#F7FBFF" << keywords << true;
        QTest::newRow("Dorsetta") << "Dorsetta" << "#F7FBFF" << keywords << false;
    }
    void captionsAndCardFollowTheBrand()
    {
        QFETCH(QString, brand);
        QFETCH(QString, card);
        QFETCH(QString, firstCaption);
        QFETCH(bool, mp4First);
        useBrandName(brand);
        auto *dialog = new HowToDownload10;
        QCOMPARE(labelText(dialog, "howtodl_label1"), firstCaption);
        QCOMPARE(labelText(dialog, "howtodl_label2").contains("\"MP4\" or \"MP3\""), mp4First);
        QVERIFY(labelText(dialog, "stillHaveQuestionLabel").contains("Help Center"));
        // On failure the whole stylesheet is printed, so the colour actually used can be seen.
        QVERIFY2(dialog->styleSheet().contains(card), qPrintable(dialog->styleSheet()));
        // cardColor must give the same colour the dialog's stylesheet uses for that brand, so the
        // two places cannot drift apart.
        QCOMPARE(QString::fromLatin1(tipoverlay::cardColor(brand)), card);
        delete dialog;
    }

    void dialogCoversTheContentFrame()
    {
        // A QPointer is used because closing deletes the dialog; the pointer turns null, and
        // QTRY_VERIFY waits for that through the event loop.
        QPointer<HowToDownload10> dialog = new HowToDownload10;
        QCOMPARE(dialog->pos(), m_window->contentGeometry().topLeft());
        QCOMPARE(dialog->size(), m_window->contentGeometry().size());
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        // A modal tip over the window; the help prompt lies inside the card.
        QVERIFY(dialog->isModal());
        dialog->close();
        QTRY_VERIFY(dialog.isNull());
    }

    void helpPromptAsksBeforeClosing()
    {
        QPointer<HowToDownload10> dialog = new HowToDownload10;
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        bool visibleAtSignal = false;
        // Visibility is recorded at the moment the signal fires, which proves the help request is
        // sent before the dialog closes and deletes itself.
        connect(dialog, &HowToDownload10::sOpenHelpCenter, this, [&] { visibleAtSignal = dialog->isVisible(); });
        QSignalSpy help(dialog, &HowToDownload10::sOpenHelpCenter);
        QTest::mouseClick(dialog->findChild<QLabel *>("stillHaveQuestionLabel"), Qt::LeftButton);
        QCOMPARE(help.count(), 1);
        QVERIFY(visibleAtSignal);
        QTRY_VERIFY(dialog.isNull());
    }

    // Both ways out, the "Got it!" button and Escape, must end in deletion, not just hiding.
    void everyWayOutDeletesTheDialog_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("Got it!") << "gotit";
        QTest::newRow("Escape") << "escape";
    }
    void everyWayOutDeletesTheDialog()
    {
        QFETCH(QString, way);
        QPointer<HowToDownload10> dialog = new HowToDownload10(m_window);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        if (way == "gotit")
            QTest::mouseClick(dialog->findChild<QPushButton *>("howtodownload_gotitBtn"), Qt::LeftButton);
        else
            QTest::keyClick(dialog, Qt::Key_Escape);
        QTRY_VERIFY(dialog.isNull());
    }

    // A LanguageChange event throws away custom prompt text and puts back the default text that
    // mentions the Help Center.
    void languageChangeResetsTheHelpPrompt()
    {
        HowToDownload10 dialog;
        dialog.setStillHaveQuestionText("<p>Ask us</p>");
        QCOMPARE(labelText(&dialog, "stillHaveQuestionLabel"), QStringLiteral("<p>Ask us</p>"));
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(&dialog, &change);
        QVERIFY(labelText(&dialog, "stillHaveQuestionLabel").contains("Help Center"));
    }

    // Worked first step: picture (23,48) 978 wide, aim point (920,26), which is the target plus
    // (20,6). The width becomes 815 and the height becomes int(978 / 1.7) = 575, taken from the
    // previous width. x = 23 - (23 + 815 - 920) / 2 = 64, and y = 48 - (48 - 26) / 2 = 37.
    void shrinkStepsTowardsTheTarget()
    {
        // From the 978-pixel card the widths run down to 24; the next tick closes.
        const QList<int> widths{815, 680, 567, 473, 395, 330, 275, 230, 192, 160, 134,
                                112, 94,  79,  66,  55,  46,  39,  33,  28,  24};
        QRect picture(23, 48, 978, 544);
        const QPoint target(900, 20);
        for (int i = 0; i < widths.size(); ++i) {
            const QRect next = HowToDownloadForSites10::shrinkStep(picture, target);
            QCOMPARE(next.width(), widths.at(i));
            QCOMPARE(next.height(), int(picture.width() / 1.7));
            // Right and top edges move half-way to the aim point.
            QCOMPARE(next.x(), picture.x() - (picture.x() + next.width() - (target.x() + 20)) / 2);
            QCOMPARE(next.y(), picture.y() - (picture.y() - (target.y() + 6)) / 2);
            picture = next;
        }
        // Once the width reaches 24, the next step returns a null rect, which is the signal to
        // stop shrinking.
        QVERIFY(HowToDownloadForSites10::shrinkStep(picture, target).isNull());
    }

    void guideShrinksIntoItsTargetAndGoes()
    {
        QPointer<HowToDownloadForSites10> guide = new HowToDownloadForSites10(m_window);
        // A guide with a parent still sits at the top-left of the content frame.
        QCOMPARE(guide->pos(), m_window->contentGeometry().topLeft());
        guide->show();
        QVERIFY(QTest::qWaitForWindowExposed(guide));
        // The target is given in global coordinates; shrinkTarget() reports it mapped back into
        // the guide, which is why it reads (700,10).
        const QRect helpButton(guide->mapToGlobal(QPoint(700, 10)), QSize(24, 24));
        guide->setShrinkTarget(helpButton);
        QCOMPARE(guide->shrinkTarget(), QPoint(700, 10));
        QTest::mouseClick(guide->findChild<QPushButton *>("howtodownloadforsites_gotitBtn"), Qt::LeftButton);
        // "Got it" starts the shrink: only the picture stays visible and the background is hidden
        // while it moves.
        QVERIFY(guide->shrinkPicture()->isVisible());
        QVERIFY(!guide->findChild<QWidget *>("background")->isVisible());
        // The longer timeout leaves room for all the shrink steps to run before deletion.
        QTRY_VERIFY_WITH_TIMEOUT(guide.isNull(), 5000);
    }

    void escapeStillDeletesTheGuide()
    {
        QPointer<HowToDownloadForSites10> guide = new HowToDownloadForSites10(m_window);
        guide->show();
        QVERIFY(QTest::qWaitForWindowExposed(guide));
        // Escape skips the shrink but must still delete the guide.
        QTest::keyClick(guide, Qt::Key_Escape);
        // Deleted, so the update checker's guide flag is cleared.
        QTRY_VERIFY(guide.isNull());
    }
};

ZINTRA_TEST_MAIN(TestHomeTips)
#include "tst_hometips.moc"
