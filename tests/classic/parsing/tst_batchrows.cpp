// The two batch rows: thumbnails through the real search service from the
// local test server, only the picture of the latest request; the Instagram
// badge and media URL; the checkbox signal; texts after a language change.
#include "classic/parsing/batchlistinsitemwd.h"
#include "classic/parsing/batchlistitemwd.h"

#include "engine/search.h"
#include "engine/spindralutil.h"
#include "support/mediafiles.h"
#include "support/queuedsignalspy.h"
#include "support/remotemarkup.h"
#include "support/testhttpserver.h"
#include "support/testmain.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>

namespace {
// Looks up the QLabel child by object name and turns its pixmap into a QImage, so pictures are
// compared pixel by pixel; the label must exist and must already hold a pixmap, since neither
// pointer is checked.
QImage pixmapOf(QWidget &row, const char *label)
{
    return row.findChild<QLabel *>(label)->pixmap()->toImage();
}

} // namespace

// One local HTTP server serves the test pictures to every test slot; initTestCase starts it and
// adds the routes before any row asks for a thumbnail.
class BatchRowsTest : public QObject
{
    Q_OBJECT

    TestHttpServer m_server;

private slots:
    void initTestCase()
    {
        QVERIFY(m_server.start());
        QVERIFY(Spindralutil::instance()->isLoaded());
        // A short image read delay keeps the real search service from stalling the thumbnail test.
        Search::instance()->setImageReadDelay(10);
        // Green and blue 64x36 PNGs at separate paths let the test tell from one pixel's colour
        // which request's picture the row shows.
        m_server.route("/green.png", HttpResponse::text(testmedia::imageBytes(QSize(64, 36), Qt::green), "image/png"));
        m_server.route("/blue.png", HttpResponse::text(testmedia::imageBytes(QSize(64, 36), Qt::blue), "image/png"));
    }

    void thumbnailOfTheLatestRequest()
    {
        BatchListItemWd row;
        // The placeholder is taken before any request, so the later check can prove that a real
        // picture replaced it.
        const QImage placeholder = pixmapOf(row, "batchItemSnapshot");
        // The spy counts sUpdateImage from the Search singleton for every request, not just this
        // row's, so a count of two means both pictures were delivered.
        QueuedSignalSpy pictures(Search::instance(), &Search::sUpdateImage);
        row.setThumbnail(m_server.url("/green.png").toString());
        const int first = row.thumbnailRequestId();
        row.setThumbnail(m_server.url("/blue.png").toString());
        // Each setThumbnail call must give a new request id; the row keeps only the latest, so the
        // green picture, which still arrives, is dropped.
        QVERIFY(row.thumbnailRequestId() != first);
        // Both pictures arrive; only the second request's is shown.
        QTRY_VERIFY_WITH_TIMEOUT(pictures.count() >= 2, 60000);
        // The pixmap check gets its own shorter timeout because both pictures have already arrived
        // when it starts.
        QTRY_COMPARE_WITH_TIMEOUT(QColor(pixmapOf(row, "batchItemSnapshot").pixel(10, 10)), QColor(Qt::blue), 5000);
        QVERIFY(pixmapOf(row, "batchItemSnapshot") != placeholder);
        // A picture of another row's request changes nothing.
        QImage red(8, 8, QImage::Format_RGB32);
        red.fill(Qt::red);
        // The first request's id is fed in by hand with a red image; the row must ignore it and
        // keep the blue picture.
        row.onUpdateImage(first, red);
        QCOMPARE(QColor(pixmapOf(row, "batchItemSnapshot").pixel(10, 10)), QColor(Qt::blue));
    }

    void noThumbnailKeepsThePlaceholder()
    {
        // No setThumbnail call is made, so the row has no request id of its own.
        BatchListInsItemWd row;
        const QImage placeholder = pixmapOf(row, "batchItemSnapshot");
        QImage red(8, 8, QImage::Format_RGB32);
        red.fill(Qt::red);
        // No request made yet: no picture is this row's.
        row.onUpdateImage(-1, red);
        row.onUpdateImage(0, red);
        QCOMPARE(pixmapOf(row, "batchItemSnapshot"), placeholder);
    }

    void instagramBadge_data()
    {
        // Only bit 4 selects the picture badge; each other value tried here (2, 0 and 7) gets the
        // video badge.
        QTest::addColumn<int>("bit");
        QTest::addColumn<QString>("picture");
        QTest::newRow("photo post") << 4 << ":/image/ins_picture_sm@2x.png";
        QTest::newRow("video post") << 2 << ":/image/ins_video_sm@2x.png";
        QTest::newRow("no kind") << 0 << ":/image/ins_video_sm@2x.png";
        QTest::newRow("other kind") << 7 << ":/image/ins_video_sm@2x.png";
    }

    void instagramBadge()
    {
        QFETCH(int, bit);
        QFETCH(QString, picture);
        BatchListInsItemWd row;
        row.setBit(bit);
        QCOMPARE(row.bit(), bit);
        QCOMPARE(pixmapOf(row, "bitTypeLabel"), QPixmap(picture).toImage());
        // Checking that the resource loads keeps two null images from comparing equal and passing
        // the badge check.
        QVERIFY(!QPixmap(picture).isNull());
    }

    void mediaUrlIsTheLastOne()
    {
        // The mediaUrl is taken from the url of the last array entry.
        BatchListInsItemWd row;
        // An empty array on a fresh row leaves mediaUrl empty.
        row.setMediaUrls(QJsonArray());
        QCOMPARE(row.mediaUrl(), QString());
        row.setMediaUrls(QJsonArray{QJsonObject{{"url", "http://m/1"}}, QJsonObject{{"url", "http://m/2"}},
                                    QJsonObject{{"url", "http://m/3"}}});
        QCOMPARE(row.mediaUrl(), QString("http://m/3"));
        // A later empty array keeps the previous value, here the third url.
        row.setMediaUrls(QJsonArray());
        QCOMPARE(row.mediaUrl(), QString("http://m/3"));
        // A url that is not a string makes mediaUrl empty, so a non-empty array always replaces
        // the previous value.
        row.setMediaUrls(QJsonArray{QJsonObject{{"url", 5}}});
        QCOMPARE(row.mediaUrl(), QString());
    }

    void checkboxReportsChanges()
    {
        BatchListItemWd row;
        // The row is shown before the button is clicked.
        row.show();
        QSignalSpy checked(&row, &BatchRowBase::sBatchItemChecked);
        row.findChild<QPushButton *>("batchItemCheckbox")->click();
        // A click emits sBatchItemChecked once with true.
        QCOMPARE(checked.count(), 1);
        QCOMPARE(checked.last().at(0).toBool(), true);
        // setChecked to the value the row already has emits nothing, so the count stays at one.
        row.setChecked(true);
        QCOMPARE(checked.count(), 1);
        row.setChecked(false);
        QCOMPARE(checked.count(), 2);
        QCOMPARE(checked.last().at(0).toBool(), false);
        QVERIFY(!row.isChecked());
    }

    // A site's title, its creator and date line, or its duration with markup
    // drew a local picture in the row.
    void siteTextsAreShownAsText()
    {
        // RemoteMarkup gives each plain string a form with markup; the labels must keep that
        // string exactly and must not draw a local picture from it.
        RemoteMarkup markup;
        const QString title = markup.text(QStringLiteral("Clip"));
        const QString line = markup.text(QStringLiteral("Creator - 2 days ago"));
        const QString duration = markup.text(QStringLiteral("3:07"));
        BatchListItemWd plain;
        BatchListInsItemWd ins;
        plain.setTitle(title);
        plain.setViews(line);
        plain.setDuration(duration);
        ins.setTitle(title);
        ins.setPublishedAt(line);
        // Each row is paired with the labels whose rich-text check applies; the BatchListInsItemWd
        // row shows its published-at line in batchItemViews and has no duration label to check.
        const QList<std::pair<QWidget *, QStringList>> rows = {
            {&plain, {"batchItemTitle", "batchItemViews", "batchItemDuration"}},
            {&ins, {"batchItemTitle", "batchItemViews"}}};
        for (const auto &row : rows) {
            // A fixed size and waiting until the window is exposed make the labels paint before
            // drawnIn and drawnAsRichText are checked.
            row.first->resize(700, 120);
            row.first->show();
            QVERIFY(QTest::qWaitForWindowExposed(row.first));
            QCOMPARE(row.first->findChild<QLabel *>("batchItemTitle")->text(), title);
            QCOMPARE(row.first->findChild<QLabel *>("batchItemViews")->text(), line);
            QVERIFY(!markup.drawnIn(row.first));
            for (const QString &name : row.second)
                QVERIFY2(markup.drawnAsRichText(row.first->findChild<QLabel *>(name)), qPrintable(name));
        }
        // Only the plain row sets its duration through a label, so it is checked once, after the
        // loop.
        QCOMPARE(plain.findChild<QLabel *>("batchItemDuration")->text(), duration);
    }

    void textsSurviveALanguageChange()
    {
        BatchListItemWd plain;
        plain.setTitle("Plain title");
        plain.setViews("7 views - today");
        plain.setDuration("01:02");
        BatchListInsItemWd ins;
        ins.setTitle("Post title");
        ins.setPublishedAt("yesterday");
        ins.setDuration("00:09");
        // retranslate must leave every text set before it unchanged.
        plain.retranslate();
        ins.retranslate();
        QCOMPARE(plain.findChild<QLabel *>("batchItemTitle")->text(), QString("Plain title"));
        QCOMPARE(plain.findChild<QLabel *>("batchItemViews")->text(), QString("7 views - today"));
        QCOMPARE(plain.findChild<QLabel *>("batchItemDuration")->text(), QString("01:02"));
        QCOMPARE(ins.findChild<QLabel *>("batchItemTitle")->text(), QString("Post title"));
        QCOMPARE(ins.findChild<QLabel *>("batchItemViews")->text(), QString("yesterday"));
        // The BatchListInsItemWd row's duration is read through duration() instead of a label.
        QCOMPARE(ins.duration(), QString("00:09"));
    }
};

ZINTRA_TEST_MAIN(BatchRowsTest)
#include "tst_batchrows.moc"
