// The playlist question: the link line or the general sentence, the answer
// as the dialog's result, and the link opened in full.
#include "classic/parsing/playlistbox.h"

#include "widgets/textmetrics.h"

#include "support/modalanswer.h"
#include "support/remotemarkup.h"
#include "support/testmain.h"

#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QUrl>

// Each test builds its own PlaylistBox.
class PlaylistBoxTest : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives the link set, whether the link line is visible and whether it is cut with an
    // ellipsis.
    void linkLineOrGeneralSentence_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("linkShown");
        QTest::addColumn<bool>("elided");
        QTest::newRow("short link") << "https://example.com/watch?v=a&list=b" << true << false;
        // The 172 extra characters push the link past the 420 width used below, so its middle is
        // replaced by U+2026.
        QTest::newRow("long link") << "https://example.com/watch?v=" + QString(172, 'x') << true << true;
        // A null link stands for several links, so only the general sentence is shown.
        QTest::newRow("several links") << QString() << false << false;
    }

    void linkLineOrGeneralSentence()
    {
        QFETCH(QString, url);
        QFETCH(bool, linkShown);
        QFETCH(bool, elided);
        PlaylistBox box;
        box.setUrl(url);
        // isVisible stays false until the box is shown.
        box.show();
        auto *link = box.findChild<QLabel *>("urlText");
        auto *message = box.findChild<QLabel *>("msgText");
        QCOMPARE(link->isVisible(), linkShown);
        QCOMPARE(box.url(), url);
        if (linkShown) {
            QCOMPARE(link->text().contains(QChar(0x2026)), elided);
            // Cut with the font it shows in, the one the form's sheet gives it.
            QCOMPARE(link->text(), elideTextMiddle(url, link->font(), 420));
            QVERIFY(message->text().startsWith("This video is a part of a playlist"));
        } else {
            QVERIFY(message->text().startsWith("Some links are individual videos within a playlist"));
        }
    }

    void clickOpensTheWholeLink()
    {
        // Catches the https links the box opens, so no browser is started.
        UrlCatcher catcher({"https"});
        const QString url = "https://example.com/watch?v=" + QString(172, 'y');
        PlaylistBox box;
        box.setUrl(url);
        box.show();
        QTest::mouseClick(box.findChild<QLabel *>("urlText"), Qt::LeftButton);
        // The click opens the whole link, not the elided text in the label.
        QCOMPARE(catcher.urls, QList<QUrl>{QUrl(url)});
    }

    // A link with markup drew a picture from the disk in the question; the
    // link still opens through the web-link filter.
    void markupInTheLinkIsShownAsText()
    {
        RemoteMarkup markup;
        // Named relative to the working folder, short enough to be shown
        // whole: rich text loads such a name from there.
        QTemporaryDir folder;
        // The picture is copied beside the working folder under a short name that the rich-text
        // markup can name.
        QVERIFY(QFile::copy(QUrl(markup.pictureUrl()).toLocalFile(), folder.filePath("p.png")));
        const QString before = QDir::currentPath();
        // The working folder is restored below, before any check, so a failing check cannot leave
        // it changed for the tests that follow.
        QVERIFY(QDir::setCurrent(folder.path()));
        const QString url = QStringLiteral("https://example.com/?v=<img src=p.png>");
        PlaylistBox box;
        box.setUrl(url);
        box.show();
        // Waits until the box is on screen, so the label has been drawn before the markup is
        // inspected.
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        auto *link = box.findChild<QLabel *>("urlText");
        QCOMPARE(link->text(), url);
        const bool drawn = markup.drawnIn(link);
        const bool drawnAsRichText = markup.drawnAsRichText(link);
        UrlCatcher catcher({"https"});
        QTest::mouseClick(link, Qt::LeftButton);
        QDir::setCurrent(before);
        QVERIFY(!drawn);
        QVERIFY(drawnAsRichText);
        // TolerantMode is used because the link holds angle brackets and a space.
        QCOMPARE(catcher.urls, QList<QUrl>{QUrl(url, QUrl::TolerantMode)});
    }

    void emptyLinkKeepsTheStoredOne()
    {
        PlaylistBox box;
        box.setUrl("https://example.com/a");
        // An empty link keeps the one already stored, but hides the link line.
        box.setUrl(QString());
        QCOMPARE(box.url(), QString("https://example.com/a"));
        box.show();
        QVERIFY(!box.findChild<QLabel *>("urlText")->isVisible());
    }

    void answerIsTheResult_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("result");
        QTest::newRow("playlist") << "showPlaylistBtn" << int(QDialog::Accepted);
        QTest::newRow("clip") << "showClipBtn" << int(QDialog::Rejected);
    }

    // Escape comes first and must leave the box open, so the result can only come from the two
    // buttons: playlist accepts, clip rejects.
    void answerIsTheResult()
    {
        QFETCH(QString, button);
        QFETCH(int, result);
        PlaylistBox box;
        box.setUrl("https://example.com/a");
        bool stillOpenAfterEscape = false;
        whenModal<PlaylistBox>(this, [&](PlaylistBox *shown) {
            QTest::keyClick(shown, Qt::Key_Escape);
            stillOpenAfterEscape = shown->isVisible();
            shown->findChild<QPushButton *>(button)->click();
        });
        QCOMPARE(box.exec(), result);
        QVERIFY(stillOpenAfterEscape);
    }
};

ZINTRA_TEST_MAIN(PlaylistBoxTest)
#include "tst_playlistbox.moc"
