// The one-click download bubble over a results page: its text follows the
// stored format, either control retires it for good, and it keeps covering
// its page.
#include "classic/search/howtodownloadforsearch.h"

#include "app/brandconfig.h"
#include "app/config.h"
#include "app/configkeys.h"
#include "support/testmain.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTranslator>

namespace {
// Counts the keys that reach the page behind the overlay.
class Page : public QWidget
{
public:
    // Counts key presses that reach the page, so keysStopAtTheTip can show the overlay swallows
    // them.
    int keys = 0;

protected:
    void keyPressEvent(QKeyEvent *) override { ++keys; }
};

// Translates every text of the overlay's context by tagging it, so a test
// can see which texts went through translation again.
class TaggingTranslator : public QTranslator
{
public:
    // Reports holding translations even though no file was loaded.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        if (qstrcmp(context, "HowToDownloadForSearch") != 0)
            return QString();
        return QString::fromUtf8(sourceText).replace(QLatin1String("Click"), QLatin1String("Klick"))
               + (qstrcmp(sourceText, "OK, I see.") == 0 || qstrcmp(sourceText, "Settings") == 0
                      ? QStringLiteral(" [de]")
                      : QString());
    }
};
} // namespace

class TestHowToDownloadForSearch : public QObject
{
    Q_OBJECT

private:
    // An empty first-time value reads as not yet retired, which eitherControlRetiresTheTip checks
    // before clicking.
    static void storeDefaults()
    {
        Config *config = Config::instance();
        config->setConfigKeyValue(ConfigKeys::kFirstTimeShowSearchHowToDownloadTooltip, QString());
        config->setDownloadQuality(0);
        config->setDownloadFormat(QStringLiteral("mp3"));
    }

private slots:
    void initTestCase() { QVERIFY(loadBrandConfig()); }
    void init() { storeDefaults(); }

    // Audio qualities end in "k", mp4 ones in "p"; for mp4, 8640, anything above it and 0 show
    // "Best". The format is upper-cased, and "%2x" checks that a marker in the format is shown as
    // typed, not filled in as a placeholder.
    void textTellsFormatAndQuality_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<int>("quality");
        QTest::addColumn<QString>("shownFormat");
        QTest::addColumn<QString>("shownQuality");
        QTest::newRow("mp3 320") << "mp3" << 320 << "MP3" << "320k";
        QTest::newRow("mp4 1080") << "mp4" << 1080 << "MP4" << "1080p";
        QTest::newRow("mp4 best") << "mp4" << 8640 << "MP4" << "Best";
        QTest::newRow("mp4 above best") << "mp4" << 10000 << "MP4" << "Best";
        QTest::newRow("mp4 nothing stored") << "mp4" << 0 << "MP4" << "Best";
        QTest::newRow("other audio") << "m4a" << 256 << "M4A" << "256k";
        QTest::newRow("marker in format") << "%2x" << 128 << "%2X" << "128k";
    }
    void textTellsFormatAndQuality()
    {
        QFETCH(QString, format);
        QFETCH(int, quality);
        QFETCH(QString, shownFormat);
        QFETCH(QString, shownQuality);
        Config::instance()->setDownloadFormat(format);
        Config::instance()->setDownloadQuality(quality);
        HowToDownloadForSearch tip;
        const QString text = tip.tipText();
        QVERIFY2(text.contains(QStringLiteral("Click \"%1<span").arg(shownFormat)), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("format and quality are %1 and %2.").arg(shownFormat, shownQuality)),
                 qPrintable(text));
    }

    // The tip reads the stored quality only when the format is written: 320 then 128 with no
    // format write still shows 320k. Writing mp4 then 720 shows 128p, because 128 was stored when
    // the format changed; writing mp4 again, unchanged, refreshes to 720p.
    void formatChangeRefreshesQualityChangeDoesNot()
    {
        Config::instance()->setDownloadQuality(320);
        HowToDownloadForSearch tip;
        Config::instance()->setDownloadQuality(128);
        QVERIFY(tip.tipText().contains("are MP3 and 320k."));
        Config::instance()->setDownloadFormat("mp4");
        Config::instance()->setDownloadQuality(720);
        // The quality write alone waited for the next format change.
        QVERIFY2(tip.tipText().contains("are MP4 and 128p."), qPrintable(tip.tipText()));
        Config::instance()->setDownloadFormat("mp4");
        QVERIFY(tip.tipText().contains("are MP4 and 720p."));
    }

    void eitherControlRetiresTheTip_data()
    {
        QTest::addColumn<bool>("settings");
        QTest::newRow("OK, I see.") << false;
        QTest::newRow("Settings") << true;
    }
    void eitherControlRetiresTheTip()
    {
        QFETCH(bool, settings);
        QVERIFY(Config::instance()->isFirstTimeShowSearchHowToDownloadTooltip());
        Page page;
        page.resize(1100, 700);
        auto *tip = new HowToDownloadForSearch(&page);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QVERIFY(tip->isVisible());

        // What the page sees when the signal arrives: the tip already gone
        // and the setting already stored.
        bool hiddenAtSignal = false;
        QString storedAtSignal;
        // Connected before the spy is made, so it records the state at the moment the signal
        // arrives.
        connect(tip, &HowToDownloadForSearch::sOpenSettings, this, [&] {
            hiddenAtSignal = !tip->isVisible();
            storedAtSignal = Config::instance()->getConfigValue(ConfigKeys::kFirstTimeShowSearchHowToDownloadTooltip);
        });
        QSignalSpy opened(tip, &HowToDownloadForSearch::sOpenSettings);
        if (settings)
            QTest::mouseClick(tip->findChild<QPushButton *>("gotoSettings"), Qt::LeftButton);
        else
            QTest::mouseClick(tip->findChild<QLabel *>("close"), Qt::LeftButton);

        // Both controls hide the tip and store "0", but only Settings sends the open-settings
        // signal.
        QVERIFY(!tip->isVisible());
        QVERIFY(!Config::instance()->isFirstTimeShowSearchHowToDownloadTooltip());
        QCOMPARE(Config::instance()->getConfigValue(ConfigKeys::kFirstTimeShowSearchHowToDownloadTooltip),
                 QStringLiteral("0"));
        QCOMPARE(opened.count(), settings ? 1 : 0);
        if (settings) {
            QVERIFY(hiddenAtSignal);
            QCOMPARE(storedAtSignal, QStringLiteral("0"));
        }
        // Hidden, not deleted: the page still owns it.
        QCOMPARE(page.findChildren<HowToDownloadForSearch *>().size(), 1);
    }

    void coversItsPageAndKeepsTheBubble()
    {
        Page page;
        page.resize(1200, 800);
        HowToDownloadForSearch *tip = new HowToDownloadForSearch(&page);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        // Any resize of the overlay snaps back to its parent's full size, here 1200 by 800.
        tip->resize(10, 10);
        QCOMPARE(tip->geometry(), QRect(0, 0, 1200, 800));
        tip->moveTip(QPoint(140, 95));
        QWidget *bubble = tip->findChild<QWidget *>("widget");
        page.resize(1400, 900);
        // The page does not lay the overlay out; any resize of it snaps back
        // to the page's full size.
        tip->resize(10, 10);
        QCOMPARE(tip->geometry(), QRect(0, 0, 1400, 900));
        // moveTip places the bubble, and a later page resize leaves it there with its fixed 344 by
        // 187 size.
        QCOMPARE(bubble->pos(), QPoint(140, 95));
        QCOMPARE(bubble->size(), QSize(344, 187));
    }

    void keysStopAtTheTip()
    {
        Page page;
        page.resize(1100, 700);
        auto *tip = new HowToDownloadForSearch(&page);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        // Neither Return nor a letter reaches the page or retires the tip.
        QTest::keyClick(tip, Qt::Key_Return);
        QTest::keyClick(tip, Qt::Key_A);
        QCOMPARE(page.keys, 0);
        QVERIFY(tip->isVisible());
        QVERIFY(Config::instance()->isFirstTimeShowSearchHowToDownloadTooltip());
    }

    void languageChangeTranslatesAgain()
    {
        HowToDownloadForSearch tip;
        TaggingTranslator translator;
        QVERIFY(qApp->installTranslator(&translator));
        // Delivers the LanguageChange event posted after the translator was installed, so the
        // texts are read again before they are checked.
        QCoreApplication::sendPostedEvents(&tip, QEvent::LanguageChange);
        const QString closeText = tip.findChild<QLabel *>("close")->text();
        const QString settingsText = tip.findChild<QPushButton *>("gotoSettings")->text();
        const QString text = tip.tipText();
        // The translator comes off before the comparisons, so a failed check, which returns at
        // once, does not leave it installed for later tests.
        qApp->removeTranslator(&translator);
        QCOMPARE(closeText, QStringLiteral("OK, I see. [de]"));
        QCOMPARE(settingsText, QStringLiteral("Settings [de]"));
        QVERIFY2(text.contains("Klick \"MP3<span"), qPrintable(text));
    }
};

ZINTRA_TEST_MAIN(TestHowToDownloadForSearch)
#include "tst_howtodownloadforsearch.moc"
