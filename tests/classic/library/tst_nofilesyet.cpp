// The empty-list page and its paste card: hint forms with one link each,
// and the card's message into the local channel.
#include "classic/library/nofilesyet.h"
#include "classic/library/parseurlguid.h"

#include "common/ipcclient.h"
#include "engine/pages.h"
#include "widgets/stdlabel.h"

#include "support/testmain.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QSignalSpy>
#include <QStackedWidget>

namespace {
// The hint label is found by object name; it exists before any hint form is applied.
StdLabel *hintLabel(NoFilesYet &page)
{
    return page.findChild<StdLabel *>(QStringLiteral("toOtherPageLabel"));
}

// A full click: press, then release at the same point, by default the left button at (5, 5) inside
// the widget.
void click(QWidget *widget, Qt::MouseButton button = Qt::LeftButton, QPoint at = QPoint(5, 5))
{
    QTest::mousePress(widget, button, Qt::NoModifier, at);
    QTest::mouseRelease(widget, button, Qt::NoModifier, at);
}
} // namespace

class NoFilesYetTest : public QObject
{
    Q_OBJECT
private slots:
    void startsWithoutHint()
    {
        NoFilesYet page;
        QSignalSpy home(Pages::instance(), &Pages::sGotoHome);
        QSignalSpy downloaded(Pages::instance(), &Pages::sGotoDownloaded);
        QVERIFY(hintLabel(page));
        QVERIFY(page.hintText().isEmpty());
        // With no form applied the hint has no text, and clicking it leads to neither page.
        click(hintLabel(page));
        QCOMPARE(home.count() + downloaded.count(), 0);
        // The first stacked page is current and shows the no-files text.
        QCOMPARE(page.findChild<QStackedWidget *>(QStringLiteral("stackedWidget"))->currentIndex(), 0);
        QCOMPARE(page.findChild<QLabel *>(QStringLiteral("not_files_yet_label"))->text(), QStringLiteral("No files yet"));
    }

    // Each form leads to its own page, once per click, however often forms
    // were applied or the language changed.
    void hintLeadsToOnePage_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<bool>("downloadedForm");
        QTest::newRow("home") << QStringList{"home"} << false;
        QTest::newRow("home twice") << QStringList{"home", "home"} << false;
        QTest::newRow("home, language") << QStringList{"home", "retranslate", "retranslate"} << false;
        QTest::newRow("downloaded") << QStringList{"downloaded"} << true;
        QTest::newRow("downloaded, language") << QStringList{"downloaded", "downloaded", "retranslate"} << true;
        QTest::newRow("home then downloaded") << QStringList{"home", "downloaded"} << true;
        QTest::newRow("downloaded then home") << QStringList{"downloaded", "home", "retranslate"} << false;
    }

    void hintLeadsToOnePage()
    {
        QFETCH(QStringList, steps);
        QFETCH(bool, downloadedForm);
        NoFilesYet page;
        for (const QString &step : steps) {
            if (step == "home")
                page.showHomeHint();
            else if (step == "downloaded")
                page.showDownloadedHint();
            else
                page.retranslate();
        }
        // Spies are made after the steps, so only the click is counted. Exactly one signal per
        // click must come out, however many forms or retranslations came before.
        QSignalSpy home(Pages::instance(), &Pages::sGotoHome);
        QSignalSpy downloaded(Pages::instance(), &Pages::sGotoDownloaded);
        click(hintLabel(page));
        QCOMPARE(home.count(), downloadedForm ? 0 : 1);
        QCOMPARE(downloaded.count(), downloadedForm ? 1 : 0);
        QCOMPARE(page.isDownloadedHint(), downloadedForm);
        const QString text = page.hintText();
        // The text must carry the accent colour and have its %1 placeholder filled. It must also
        // name the page of the form applied last.
        QVERIFY(text.contains(QStringLiteral("color:rgba(90, 72, 243, 1);")));
        QVERIFY(!text.contains(QStringLiteral("%1")));
        QVERIFY(text.contains(downloadedForm ? QStringLiteral(">Downloaded</span>") : QStringLiteral(">Home</span>")));
    }

    // Any button, anywhere on the card or its margins, posts the message.
    void guidePostsShowParsePage_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("child");
        QTest::newRow("left on the text") << int(Qt::LeftButton) << "label_2";
        QTest::newRow("right on the picture") << int(Qt::RightButton) << "label";
        QTest::newRow("left in the margin") << int(Qt::LeftButton) << "";
    }

    void guidePostsShowParsePage()
    {
        QFETCH(int, button);
        QFETCH(QString, child);
        ParseUrlGuid guide;
        guide.resize(747, 409);
        guide.show();
        QVERIFY(QTest::qWaitForWindowExposed(&guide));
        QSignalSpy posted(IPCClient::instance(), &IPCClient::sDataReceived);
        // An empty child name targets the card itself, so the press lands in its margin at (3, 3).
        QWidget *target = child.isEmpty() ? &guide : guide.findChild<QWidget *>(child);
        QVERIFY(target);
        // A press alone, with no release, must post the message.
        QTest::mousePress(target, Qt::MouseButton(button), Qt::NoModifier, QPoint(3, 3));
        QCOMPARE(posted.count(), 1);
        // The posted text is parsed as JSON and must be an object with exactly one field, type
        // showParsePage.
        const QJsonDocument message = QJsonDocument::fromJson(posted.first().first().toString().toUtf8());
        QCOMPARE(message.object(), QJsonObject({{"type", "showParsePage"}}));
        // The client has no socket, yet the message still reaches its sDataReceived.
        QVERIFY(!IPCClient::instance()->socket());
    }

    void pageCarriesTheGuideUnshown()
    {
        NoFilesYet page;
        // The card is created with the page as one of its children but stays hidden relative to
        // it.
        auto *guide = page.findChild<ParseUrlGuid *>();
        QVERIFY(guide);
        QVERIFY(!guide->isVisibleTo(&page));
    }
};

ZINTRA_TEST_MAIN(NoFilesYetTest)
#include "tst_nofilesyet.moc"
