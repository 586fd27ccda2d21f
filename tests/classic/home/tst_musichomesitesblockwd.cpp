// The popular-sites grid against a local server: rows of eight, the
// language's list or English, the stored list as fallback, one request at a
// time, none while hidden, and tiles that browse their site.
#include "classic/home/musichomesite.h"
#include "classic/home/musichomesitesblockwd.h"

#include "app/brandconfig.h"
#include "app/config.h"
#include "app/configkeys.h"
#include "engine/pages.h"
#include "engine/storagepath.h"
#include "support/testhttpserver.h"
#include "support/testmain.h"

#include <QBuffer>
#include <QGridLayout>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>

// Registers HttpResponse with the meta-type system so a QTest data column can hold whole
// responses, as the fallback test's rows do.
Q_DECLARE_METATYPE(HttpResponse)

namespace {
QJsonArray sites(int count, const QString &prefix, const QString &iconBase = QString())
{
    QJsonArray list;
    for (int i = 0; i < count; ++i) {
        list.append(QJsonObject{{"name", QStringLiteral("%1 %2").arg(prefix).arg(i)},
                                {"url", QStringLiteral("https://%1%2.example/").arg(prefix).arg(i)},
                                {"icon", iconBase.isEmpty() ? QString() : iconBase + QString::number(i)}});
    }
    return list;
}

// Wraps the per-language lists under a "data" key and serializes them compactly, which is the
// reply shape the block's request reads.
QByteArray reply(const QJsonObject &data)
{
    return QJsonDocument(QJsonObject{{"data", data}}).toJson(QJsonDocument::Compact);
}

// Reads tile titles in layout order; spacer items have no widget and other widgets fail the cast,
// so only tiles are counted.
QStringList titles(MusicHomeSitesBlockWd *block)
{
    QStringList out;
    auto *grid = block->findChild<QGridLayout *>();
    for (int i = 0; i < grid->count(); ++i) {
        if (auto *tile = qobject_cast<MusicHomeSite *>(grid->itemAt(i)->widget()))
            out << tile->title();
    }
    return out;
}
} // namespace

class TestMusicHomeSitesBlock : public QObject
{
    Q_OBJECT

private:
    // One local HTTP server serves every test; init clears its routes and recorded requests so no
    // route leaks from one test into the next.
    TestHttpServer m_server;

    // Writes the stored list straight into the shared Config; an empty string stands for no stored
    // list.
    static void storeCache(const QString &text)
    {
        Config::instance()->setHomeSitesData(text);
    }

private slots:
    // The brand configuration must load and the server must be listening before any block is
    // built.
    void initTestCase()
    {
        QVERIFY(loadBrandConfig());
        QVERIFY(m_server.start());
    }
    // Config and StoragePath are shared singletons, so the stored list and the language are reset
    // to empty and English before each test.
    void init()
    {
        m_server.clearRoutes();
        m_server.clearRequests();
        storeCache(QString());
        StoragePath::language(QStringLiteral("en"));
    }

    void seventeenSitesMakeRowsOfEight()
    {
        m_server.route("/sites", HttpResponse::json(reply({{"en", sites(17, "site")}})));
        MusicHomeSitesBlockWd block;
        // A window never shown counts as hidden, and a hidden block stays quiet.
        block.show();
        // sHideNetworkError serves as the sign that a request has ended and the grid is filled;
        // every test waits on it.
        QSignalSpy shown(&block, &MusicHomeSitesBlockWd::sHideNetworkError);
        block.setRequestUrl(m_server.url("/sites").toString());
        QVERIFY(shown.wait());
        auto *grid = block.findChild<QGridLayout *>();
        QCOMPARE(titles(&block).size(), 17);
        int row, column, rowSpan, columnSpan;
        int spacerRow = -1;
        // Three slots, one per expected tile row (0, 1 and 2); the spacer is recorded separately.
        QList<int> perRow{0, 0, 0};
        for (int i = 0; i < grid->count(); ++i) {
            grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
            if (grid->itemAt(i)->spacerItem())
                spacerRow = row;
            else
                ++perRow[row];
        }
        // 17 tiles become 8 + 8 + 1: rows 0 and 1 are full and row 2 holds the last tile.
        QCOMPARE(perRow, (QList<int>{8, 8, 1}));
        // The spacer goes on the row after the last tile row, row 3 here.
        QCOMPARE(spacerRow, 3);
        // The reply became the stored list, in indented form.
        QCOMPARE(Config::instance()->homeSitesData(),
                 QString::fromUtf8(QJsonDocument(QJsonObject{{"en", sites(17, "site")}}).toJson()));
    }

    // Three cases for language "de": its own list wins over English, English is used when "de" is
    // missing, and a reply with neither leaves no tiles.
    void languageListOrEnglish_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("firstTitle");
        QTest::addColumn<int>("count");
        QTest::newRow("own language") << "de" << reply({{"de", sites(2, "de")}, {"en", sites(3, "en")}}) << "de 0" << 2;
        QTest::newRow("English when missing") << "de" << reply({{"en", sites(3, "en")}}) << "en 0" << 3;
        QTest::newRow("neither") << "de" << reply({{"fr", sites(3, "fr")}}) << "" << 0;
    }
    void languageListOrEnglish()
    {
        QFETCH(QString, language);
        QFETCH(QByteArray, body);
        QFETCH(QString, firstTitle);
        QFETCH(int, count);
        StoragePath::language(language);
        m_server.route("/sites", HttpResponse::json(body));
        MusicHomeSitesBlockWd block;
        block.show();
        QSignalSpy shown(&block, &MusicHomeSitesBlockWd::sHideNetworkError);
        block.setRequestUrl(m_server.url("/sites").toString());
        QVERIFY(shown.wait());
        const QStringList names = titles(&block);
        QCOMPARE(names.size(), count);
        // The first title is checked only when tiles exist, since the "neither" row expects an
        // empty title and zero tiles.
        if (count > 0)
            QCOMPARE(names.first(), firstTitle);
        // Each row, including "neither", must leave a non-empty stored list after the reply.
        QVERIFY(!Config::instance()->homeSitesData().isEmpty());
    }

    // Four replies the block cannot use: an HTTP 500, a body that is not JSON, a data object with
    // no lists, and a reply with no data key at all.
    void unusableRepliesFallBackToTheStoredList_data()
    {
        QTest::addColumn<HttpResponse>("response");
        QTest::newRow("server error") << HttpResponse::text("down", "text/plain", 500);
        QTest::newRow("not JSON") << HttpResponse::json("<html>");
        QTest::newRow("empty data") << HttpResponse::json(R"({"data":{}})");
        QTest::newRow("no data") << HttpResponse::json(R"({"code":0})");
    }
    void unusableRepliesFallBackToTheStoredList()
    {
        QFETCH(HttpResponse, response);
        // Stored in another layout; the fallback rewrites it indented.
        storeCache(QString::fromUtf8(QJsonDocument(QJsonObject{{"en", sites(2, "cached")}}).toJson(QJsonDocument::Compact)));
        m_server.route("/sites", response);
        MusicHomeSitesBlockWd block;
        block.show();
        QSignalSpy shown(&block, &MusicHomeSitesBlockWd::sHideNetworkError);
        QSignalSpy failed(&block, &MusicHomeSitesBlockWd::sShowNetworkError);
        block.setRequestUrl(m_server.url("/sites").toString());
        QVERIFY(shown.wait());
        // With a stored list to fall back on, an unusable reply raises no sShowNetworkError, only
        // the usual hide signal.
        QCOMPARE(failed.count(), 0);
        QCOMPARE(titles(&block), (QStringList{"cached 0", "cached 1"}));
        QCOMPARE(Config::instance()->homeSitesData(),
                 QString::fromUtf8(QJsonDocument(QJsonObject{{"en", sites(2, "cached")}}).toJson()));
    }

    // A good reply first fills three tiles; then the stored list is cleared and the server answers
    // 503.
    void failureWithoutStoredListKeepsTheTiles()
    {
        m_server.route("/sites", HttpResponse::json(reply({{"en", sites(3, "site")}})));
        MusicHomeSitesBlockWd block;
        block.show();
        QSignalSpy shown(&block, &MusicHomeSitesBlockWd::sHideNetworkError);
        QSignalSpy failed(&block, &MusicHomeSitesBlockWd::sShowNetworkError);
        block.setRequestUrl(m_server.url("/sites").toString());
        QVERIFY(shown.wait());
        storeCache(QString());
        m_server.route("/sites", HttpResponse::text("down", "text/plain", 503));
        block.getData();
        // With nothing stored, the failure raises sShowNetworkError and the three tiles already
        // shown stay in place.
        QVERIFY(failed.wait());
        QCOMPARE(titles(&block).size(), 3);
        // The engine's "no network" code changes nothing at all.
        storeCache("{\"en\": []}");
        block.getData();
        const int id = block.requestId();
        // Calls the reply handler directly for the block's own request id, with code 6 and an
        // empty body, instead of going through the server.
        block.onPerformRemoteUrl(id, 6, QString());
        // Code 6 still raises the error signal (the second one), but the stored "{\"en\": []}" is
        // neither rewritten nor used to empty the grid.
        QCOMPARE(failed.count(), 2);
        QCOMPARE(Config::instance()->homeSitesData(), QStringLiteral("{\"en\": []}"));
        QCOMPARE(titles(&block).size(), 3);
    }

    // A 300 ms delay keeps the first request in flight while getData and onTimeout are called
    // again.
    void oneRequestAtATimeAndNoneWhileHidden()
    {
        HttpResponse slow = HttpResponse::json(reply({{"en", sites(1, "site")}}));
        slow.delayMs = 300;
        m_server.route("/sites", slow);
        MusicHomeSitesBlockWd block;
        block.show();
        QSignalSpy shown(&block, &MusicHomeSitesBlockWd::sHideNetworkError);
        block.setRequestUrl(m_server.url("/sites").toString());
        const int first = block.requestId();
        block.getData();
        block.onTimeout();
        // Neither getData nor onTimeout started a second request while the first was pending, so
        // the id is unchanged.
        QCOMPARE(block.requestId(), first);
        // Another requester's reply neither ends the request nor fills the grid.
        block.onPerformRemoteUrl(first + 1000, 200, QString::fromUtf8(reply({{"en", sites(5, "x")}})));
        QVERIFY(block.isRequesting());
        QVERIFY(shown.wait());
        QCOMPARE(titles(&block).size(), 1);

        // Once hidden, neither a timeout nor a new URL starts a request: the id stays the same and
        // nothing is pending.
        block.hide();
        block.onTimeout();
        block.setRequestUrl(m_server.url("/sites").toString());
        QCOMPARE(block.requestId(), first);
        QVERIFY(!block.isRequesting());
        // Hidden, it still fills from the stored list.
        QCOMPARE(titles(&block).size(), 1);
        // Shown again, the next timeout starts a fresh request with a new id.
        block.show();
        block.onTimeout();
        QVERIFY(block.requestId() != first);
        QVERIFY(block.isRequesting());
    }

    // The stored list is written in the same indented form the block writes, and the reply matches
    // it, so Config must emit no change for the sites key.
    void sameListIsNotWrittenAgain()
    {
        const QJsonObject data{{"en", sites(2, "site")}};
        storeCache(QString::fromUtf8(QJsonDocument(data).toJson()));
        m_server.route("/sites", HttpResponse::json(reply(data)));
        QSignalSpy writes(Config::instance(), &Config::configValueChanged);
        MusicHomeSitesBlockWd block;
        block.show();
        QSignalSpy shown(&block, &MusicHomeSitesBlockWd::sHideNetworkError);
        block.setRequestUrl(m_server.url("/sites").toString());
        QVERIFY(shown.wait());
        // The first argument of each configValueChanged emission is the key, and none may be
        // kHomeSitesData.
        for (const QList<QVariant> &write : qAsConst(writes))
            QVERIFY(write.at(0).toString() != QLatin1String(ConfigKeys::kHomeSitesData));
    }

    void tilesShowTheirIconAndBrowseTheirSite()
    {
        // A solid red 40x40 PNG is served for every path under /icon, so each tile's icon URL
        // (/icon0, /icon1) loads the same image.
        QImage red(40, 40, QImage::Format_ARGB32);
        red.fill(Qt::red);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        red.save(&buffer, "PNG");
        m_server.route("/icon*", HttpResponse::text(png, "image/png"));
        m_server.route("/sites", HttpResponse::json(reply({{"en", sites(2, "site", m_server.url("/icon").toString())}})));
        MusicHomeSitesBlockWd block;
        block.show();
        QSignalSpy shown(&block, &MusicHomeSitesBlockWd::sHideNetworkError);
        block.setRequestUrl(m_server.url("/sites").toString());
        QVERIFY(shown.wait());
        MusicHomeSite *tile = block.findChildren<MusicHomeSite *>().first();
        auto *icon = tile->findChild<QLabel *>("homeSiteIcon");
        // Icons arrive asynchronously, so the check polls for up to 10 s until the label holds a
        // pixmap whose centre pixel is red.
        QTRY_VERIFY_WITH_TIMEOUT(icon->pixmap() && icon->pixmap()->toImage().pixelColor(20, 20) == QColor(Qt::red),
                                 10000);

        // A click on the tile's button must emit sBrowseUrl exactly once, carrying the tile's own
        // url and false.
        QSignalSpy browse(Pages::instance(), &Pages::sBrowseUrl);
        QTest::mouseClick(tile->findChild<QPushButton *>("homeSite"), Qt::LeftButton);
        QCOMPARE(browse.count(), 1);
        QCOMPARE(browse.first().at(0).toString(), tile->url());
        QCOMPARE(browse.first().at(1).toBool(), false);
    }
};

ZINTRA_TEST_MAIN(TestMusicHomeSitesBlock)
#include "tst_musichomesitesblockwd.moc"
