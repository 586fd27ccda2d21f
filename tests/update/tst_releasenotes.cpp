// The update offers show release notes from the update server. Notes that
// named a local picture drew it, and a file: link in them opened inside the
// dialog; now the notes keep their layout without pictures, and only web
// links open, in the system's browser.
#include "update/upgrade10dlg.h"
#include "update/upgradeforce10dlg.h"

#include "support/logcapture.h"
#include "support/modalanswer.h"
#include "support/remotemarkup.h"
#include "support/testmain.h"

#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFragment>

#include <memory>

namespace {
// Only the web link is expected to reach the system browser; the rows of onlyWebLinksOpen_data
// pair kFileLink with opened false and kWebLink with opened true.
const QString kWebLink = QStringLiteral("https://www.zintra.example/notes");
const QString kFileLink = QStringLiteral("file:///etc/passwd");

// Builds notes with a bold heading, two paragraphs made by the markup helper around the words
// "one" and "two", and a paragraph linking first to kFileLink and then to kWebLink. The later
// drawnIn checks ask the same RemoteMarkup object, so each test builds its notes from its own
// instance.
QString notes(const RemoteMarkup &markup)
{
    return QStringLiteral("<p><b>Fixes</b></p><p>%1</p><p>%2</p>"
                          "<p><a href=\"%3\">local</a> and <a href=\"%4\">more</a></p>")
        .arg(markup.text(QStringLiteral("one")), markup.pathText(QStringLiteral("two")), kFileLink, kWebLink);
}

// Clicks the middle of the link to href, as the user would.
bool clickLink(QTextBrowser *browser, const QString &href)
{
    // Scans every fragment of every block and acts on the first whose anchor href equals href
    // exactly; if none matches it returns false, which the callers' QVERIFY turns into a failure.
    // A fragment starting at 20 with length 5 is clicked at position 20 + 5 / 2 = 22.
    for (QTextBlock block = browser->document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.charFormat().anchorHref() != href)
                continue;
            QTextCursor cursor(browser->document());
            cursor.setPosition(fragment.position() + fragment.length() / 2);
            // cursorRect gives viewport coordinates, which is why the click goes to the viewport
            // rather than to the browser widget itself.
            const QPoint point = browser->cursorRect(cursor).center();
            QTest::mouseClick(browser->viewport(), Qt::LeftButton, Qt::NoModifier, point);
            return true;
        }
    }
    return false;
}

// The required offer gets only the remark, the optional one also a version; both come back as
// QDialog so the tests can treat them alike.
std::unique_ptr<QDialog> makeOffer(bool forced, const QString &remark)
{
    if (forced) {
        auto offer = std::make_unique<UpgradeForce10Dlg>();
        offer->setRemark(remark);
        return offer;
    }
    auto offer = std::make_unique<Upgrade10Dlg>();
    offer->setVersion(QStringLiteral("11.2.0"));
    offer->setRemark(remark);
    return offer;
}
} // namespace

class ReleaseNotesTest : public QObject
{
    Q_OBJECT
private slots:
    void markupWouldDrawThePicture();
    void notesShowNoPictures_data();
    void notesShowNoPictures();
    void onlyWebLinksOpen_data();
    void onlyWebLinksOpen();
    void versionIsShownAsItStands();
};

void ReleaseNotesTest::markupWouldDrawThePicture()
{
    // What an unguarded text browser does with the same notes.
    RemoteMarkup markup;
    // A bare browser is the baseline: if the markup were not drawn here, the negative drawnIn
    // checks in the other tests would prove nothing.
    QTextBrowser plain;
    plain.resize(400, 300);
    plain.setHtml(notes(markup));
    plain.show();
    QVERIFY(QTest::qWaitForWindowExposed(&plain));
    QVERIFY(markup.drawnIn(&plain));
}

void ReleaseNotesTest::notesShowNoPictures_data()
{
    QTest::addColumn<bool>("forced");
    QTest::newRow("optional") << false;
    QTest::newRow("required") << true;
}

void ReleaseNotesTest::notesShowNoPictures()
{
    QFETCH(bool, forced);
    RemoteMarkup markup;
    auto offer = makeOffer(forced, notes(markup));
    offer->show();
    QVERIFY(QTest::qWaitForWindowExposed(offer.get()));
    // Looked up by object name, so a renamed release-notes widget fails here instead of crashing
    // on the lines below.
    auto *browser = offer->findChild<QTextBrowser *>("releaseNotesText");
    QVERIFY(browser);
    // The layout stays: the heading is bold, the words are there.
    const QString text = browser->toPlainText();
    QVERIFY2(text.contains("Fixes") && text.contains("one") && text.contains("two"), qPrintable(text));
    // find selects the first "Fixes"; a weight above Normal shows that the heading's bold
    // survived.
    QVERIFY(browser->document()->find(QStringLiteral("Fixes")).charFormat().fontWeight() > QFont::Normal);
    QVERIFY(!markup.drawnIn(browser));
}

void ReleaseNotesTest::onlyWebLinksOpen_data()
{
    QTest::addColumn<bool>("forced");
    QTest::addColumn<QString>("href");
    QTest::addColumn<bool>("opened");
    // Four rows in all: each kind of offer with each of the two links.
    for (bool forced : {false, true}) {
        const char *kind = forced ? "required" : "optional";
        QTest::addRow("%s, local file", kind) << forced << kFileLink << false;
        QTest::addRow("%s, web page", kind) << forced << kWebLink << true;
    }
}

void ReleaseNotesTest::onlyWebLinksOpen()
{
    QFETCH(bool, forced);
    QFETCH(QString, href);
    QFETCH(bool, opened);
    RemoteMarkup markup;
    auto offer = makeOffer(forced, notes(markup));
    offer->show();
    QVERIFY(QTest::qWaitForWindowExposed(offer.get()));
    auto *browser = offer->findChild<QTextBrowser *>("releaseNotesText");
    // Snapshot taken before the click and compared after it, so following either link inside the
    // dialog would change the HTML or the source and fail the test.
    const QString before = browser->toHtml();
    // Listening for file as well as the web schemes means a file link that got handed on would
    // appear in catcher.urls and fail the final empty comparison.
    UrlCatcher catcher({"https", "http", "file"});
    LogCapture log;
    QVERIFY(clickLink(browser, href));
    // QTRY_ waits through the event loop; a web link must reach the catcher exactly once, while a
    // file link must instead leave a "link refused" warning in the log.
    if (opened)
        QTRY_COMPARE(catcher.urls, QList<QUrl>({QUrl(href)}));
    else
        QTRY_VERIFY(log.warned(QStringLiteral("link refused")));
    // Nothing is followed inside the dialog.
    QCOMPARE(browser->source(), QUrl());
    QCOMPARE(browser->toHtml(), before);
    if (!opened)
        QCOMPARE(catcher.urls, QList<QUrl>());
}

void ReleaseNotesTest::versionIsShownAsItStands()
{
    RemoteMarkup markup;
    Upgrade10Dlg offer;
    // The markup goes in as the version string; its picture URL must show as literal text in
    // versionText, with nothing drawn.
    offer.setVersion(markup.text(QStringLiteral("11.2")));
    offer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&offer));
    auto *version = offer.findChild<QTextBrowser *>("versionText");
    QVERIFY(version->toPlainText().contains(markup.pictureUrl()));
    QVERIFY(!markup.drawnIn(version));
}

ZINTRA_TEST_MAIN(ReleaseNotesTest)
#include "tst_releasenotes.moc"
