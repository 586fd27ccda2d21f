// The quality list's stream rows and section headers: what a row shows and
// hands back for each kind of stream, site texts shown as text, the check
// picture in an exclusive group, and the headers' retranslation.
#include "classic/searchrows/searchlistitemaudiowd.h"
#include "classic/searchrows/searchlistitemqualitywd.h"
#include "classic/searchrows/searchlistitemvideowd.h"

#include "support/remotemarkup.h"
#include "support/testmain.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QDir>
#include <QLabel>
#include <QScopeGuard>
#include <QTranslator>

namespace {
// Returns the named label's pixmap as an image. A label without a pixmap gives a null image.
QImage shown(QWidget *row, const char *label)
{
    return row->findChild<QLabel *>(QLatin1String(label))->pixmap(Qt::ReturnByValue).toImage();
}

QImage picture(const QString &path)
{
    // An empty path gives a null image, so rows that expect no badge compare against the label's
    // null pixmap.
    return path.isEmpty() ? QImage() : QPixmap(path).toImage();
}

QString labelText(QWidget *row, const char *label)
{
    return row->findChild<QLabel *>(QLatin1String(label))->text();
}

// Translates a few texts of one context, like a loaded translation file.
class OneContextTranslator : public QTranslator
{
public:
    // Holds one translation context and a map from source text to translated text.
    OneContextTranslator(const char *context, QHash<QString, QString> texts)
        : m_context(context)
        , m_texts(std::move(texts))
    {
    }
    // Reports itself as non-empty so that installing it counts as loading a translation.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        // Any other context gets a null string, so Qt keeps the source text for it.
        if (QLatin1String(context) != QLatin1String(m_context))
            return QString();
        // A source text missing from the map also yields an empty string and falls back to the
        // source.
        return m_texts.value(QString::fromUtf8(source));
    }

private:
    // Only the pointer is stored. The string literals passed in outlive every translator built
    // here.
    const char *m_context;
    QHash<QString, QString> m_texts;
};
} // namespace

class QualityRowsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Without the pictures every badge comparison would pass on nulls.
        QVERIFY(!QImage(":/image/quality_HD@2x.png").isNull());
        QVERIFY(!QImage(":/image/checked@2x_zintra.png").isNull());
    }

    // A fresh row is 30 high, kind 0, has no quality badge, shows the unchecked picture and shows
    // the form's sample texts. Its button is parented to the row and checkable, and qualityNames
    // and the group test rely on both.
    void newRowShowsNoBadgeAndSampleTexts()
    {
        SearchListItemQualityWd row;
        QCOMPARE(row.height(), 30);
        QCOMPARE(row.kind(), 0);
        QVERIFY(shown(&row, "hqLabel").isNull());
        QCOMPARE(shown(&row, "checkLabel"), picture(":/image/checkable@2x.png"));
        QCOMPARE(labelText(&row, "qualityLabel"), QStringLiteral("320k"));
        QCOMPARE(labelText(&row, "formatLabel"), QStringLiteral("MP3"));
        QCOMPARE(row.button()->parentWidget(), &row);
        QVERIFY(row.button()->isCheckable());
    }

    void streamsShowAndHandBack_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("hd");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("ext");
        QTest::addColumn<int>("storedKind");
        QTest::addColumn<QString>("quality");
        QTest::addColumn<QString>("badge");
        QTest::addColumn<QString>("formatLabel");
        QTest::addColumn<QString>("formatName");

        // Badge pictures by resource path. An empty badge column means the row must show no badge.
        const QString hq = ":/image/quality_HQ@2x.png";
        const QString hd = ":/image/quality_HD@2x.png";
        const QString k2 = ":/image/quality_2K@2x.png";
        const QString k4 = ":/image/quality_4K@2x.png";
        // "2160P" is stored lower-cased, and 2160p gets the 4K badge even with hd false.
        QTest::newRow("video 2160P in capitals, not hd") << 2 << false << "2160P" << "mp4" << 2 << "2160p" << k4 << "MP4" << "mp4";
        QTest::newRow("video 1080p, not hd") << 2 << false << "1080p" << "webm" << 2 << "1080p" << "" << "WEBM" << "webm";
        // 1440p gets the 2K badge only through hd. A plain 1080p without hd gets no badge.
        QTest::newRow("video 1440p hd shows 2K") << 2 << true << "1440p" << "mp4" << 2 << "1440p" << k2 << "MP4" << "mp4";
        // A video playlist or manifest extension is labelled MP4, but formatName keeps the raw
        // extension.
        QTest::newRow("video 720p hd from a playlist") << 2 << true << "720p" << "m3u8" << 2 << "720p" << hd << "MP4" << "m3u8";
        QTest::newRow("video from a manifest") << 2 << false << "480p" << "MPD" << 2 << "480p" << "" << "MP4" << "MPD";
        // Audio quality is lower-cased too ("320K" becomes "320k"), and hd shows the HQ badge. An
        // M3U8 audio stream is labelled MP3.
        QTest::newRow("audio hq from a playlist in capitals") << 1 << true << "320K" << "M3U8" << 1 << "320k" << hq << "MP3" << "M3U8";
        // WebM audio keeps WEBM as its label, but its formatName becomes mp3.
        QTest::newRow("audio webm converts to mp3") << 1 << false << "160k" << "webm" << 1 << "160k" << "" << "WEBM" << "mp3";
        QTest::newRow("audio m4a kept in capitals") << 1 << false << "128k" << "M4A" << 1 << "128k" << "" << "M4A" << "M4A";
        // Image rows ignore hd and show no badge. The extension is shown in capitals.
        QTest::newRow("image, hd ignored") << 4 << true << "1080" << "jpg" << 4 << "1080" << "" << "JPG" << "jpg";
        // Kind 3 is stored as 0 and only the quality text changes. The format label keeps the
        // sample "MP3".
        QTest::newRow("kind 3 changes only the quality") << 3 << true << "720P" << "mp4" << 0 << "720p" << "" << "MP3" << "mp4";
    }

    void streamsShowAndHandBack()
    {
        QFETCH(int, kind);
        QFETCH(bool, hd);
        QFETCH(QString, name);
        QFETCH(QString, ext);
        QFETCH(int, storedKind);
        QFETCH(QString, quality);
        QFETCH(QString, badge);
        QFETCH(QString, formatLabel);
        QFETCH(QString, formatName);

        SearchListItemQualityWd row;
        // setExt comes before setQuality because the format label is chosen inside setQuality from
        // the extension known at that moment.
        row.setExt(ext);
        row.setQuality(kind, hd, name);
        // The size label shows "12.5m" upper-cased as "12.5M".
        row.setFileSize("12.5m");
        row.setUrl("http://127.0.0.1/stream");
        row.setAudioUrl("http://127.0.0.1/audio");
        // The backup URL string, joined by a quote character, is handed back unchanged.
        row.setBackupUrls("http://a/1\"http://a/2");
        QCOMPARE(row.kind(), storedKind);
        QCOMPARE(row.quality(), quality);
        QCOMPARE(labelText(&row, "qualityLabel"), quality);
        QCOMPARE(shown(&row, "hqLabel"), picture(badge));
        QCOMPARE(labelText(&row, "formatLabel"), formatLabel);
        QCOMPARE(row.formatName(), formatName);
        QCOMPARE(labelText(&row, "sizeLabel"), QStringLiteral("12.5M"));
        QCOMPARE(row.url(), QStringLiteral("http://127.0.0.1/stream"));
        QCOMPARE(row.audioUrl(), QStringLiteral("http://127.0.0.1/audio"));
        QCOMPARE(row.backupUrls(), QStringLiteral("http://a/1\"http://a/2"));
    }

    // After setQuality, a second setExt changes formatName but leaves the WEBM label as it was.
    void laterExtensionChangesOnlyTheFormatName()
    {
        SearchListItemQualityWd row;
        row.setExt("webm");
        row.setQuality(1, false, "128k");
        row.setExt("m4a");
        QCOMPARE(labelText(&row, "formatLabel"), QStringLiteral("WEBM"));
        QCOMPARE(row.formatName(), QStringLiteral("m4a"));
        // An empty size gives an empty size label.
        row.setFileSize("");
        QCOMPARE(labelText(&row, "sizeLabel"), QString());
    }

    // A stream's format note, extension or size with markup from the site
    // drew a local picture in the list. Each label changes the text's case,
    // so the picture is named the same in both.
    void siteTextsAreShownAsText()
    {
        RemoteMarkup markup;
        const QString before = QDir::currentPath();
        // Relative picture names in the markup resolve against the current folder, so the test
        // moves into the markup folder. The scope guard moves back even when a QCOMPARE returns
        // early.
        QVERIFY(QDir::setCurrent(markup.folder()));
        const auto restore = qScopeGuard([&before] { QDir::setCurrent(before); });
        SearchListItemQualityWd row;
        row.setExt(markup.caseFreeText("webm"));
        row.setQuality(SearchListItemQualityWd::KindVideo, false, markup.caseFreeText("720p"));
        row.setFileSize(markup.caseFreeText("12.5m"));
        // Each expected text applies the label's own case change: lower for quality, upper for
        // format and size.
        const std::pair<const char *, QString> labels[] = {{"qualityLabel", markup.caseFreeText("720p").toLower()},
                                                           {"formatLabel", markup.caseFreeText("webm").toUpper()},
                                                           {"sizeLabel", markup.caseFreeText("12.5m").toUpper()}};
        for (const auto &[name, shown] : labels) {
            auto *label = row.findChild<QLabel *>(QLatin1String(name));
            QCOMPARE(label->text(), shown);
            // The label name is the failure message, so a failure names the label that rendered
            // markup.
            QVERIFY2(markup.shownAsPlainText(label), name);
        }
    }

    // The two rows share a parent, and their buttons share one exclusive group.
    void exclusiveGroupMovesTheCheckPicture()
    {
        QWidget list;
        QButtonGroup group;
        group.setExclusive(true);
        SearchListItemQualityWd first(&list);
        SearchListItemQualityWd second(&list);
        group.addButton(first.button());
        group.addButton(second.button());
        const QImage checked = picture(":/image/checked@2x_zintra.png");
        const QImage unchecked = picture(":/image/checkable@2x.png");

        // Checking the first button directly switches its picture to checked. The second keeps the
        // checkable picture.
        first.button()->setChecked(true);
        QCOMPARE(shown(&first, "checkLabel"), checked);
        QCOMPARE(shown(&second, "checkLabel"), unchecked);
        // Clicking the second button unchecks the first through the exclusive group, and both
        // pictures follow.
        second.button()->click();
        QCOMPARE(shown(&first, "checkLabel"), unchecked);
        QCOMPARE(shown(&second, "checkLabel"), checked);
        QCOMPARE(group.checkedButton()->parentWidget(), &second);
    }

    // The two section headers must pick up new translations. The stream row must not, even though
    // a translator offers texts for its context.
    void headersRetranslateStreamRowsKeepTheirTexts()
    {
        SearchListItemAudioWd audio;
        SearchListItemVideoWd video;
        SearchListItemQualityWd row;
        row.setExt("mp3");
        row.setQuality(1, false, "320k");
        QCOMPARE(audio.height(), 30);
        QCOMPARE(labelText(&audio, "label_2"), QStringLiteral("Audio"));
        QCOMPARE(labelText(&video, "label_2"), QStringLiteral("Video"));

        OneContextTranslator audioTexts("SearchListItemAudioWd", {{"Audio", "Ton"}});
        OneContextTranslator videoTexts("SearchListItemVideoWd", {{"Video", "Bild"}});
        OneContextTranslator rowTexts("SearchListItemQualityWd", {{"320k", "vielk"}, {"MP3", "X"}});
        QCoreApplication::installTranslator(&audioTexts);
        QCoreApplication::installTranslator(&videoTexts);
        QCoreApplication::installTranslator(&rowTexts);
        // QTRY_COMPARE runs the event loop until the header relabels or the timeout passes.
        QTRY_COMPARE(labelText(&audio, "label_2"), QStringLiteral("Ton"));
        QTRY_COMPARE(labelText(&video, "label_2"), QStringLiteral("Bild"));
        // The stream row keeps "320k" and "MP3" although rowTexts maps both.
        QCOMPARE(labelText(&row, "qualityLabel"), QStringLiteral("320k"));
        QCOMPARE(labelText(&row, "formatLabel"), QStringLiteral("MP3"));
        // Each translator is removed before its local goes out of scope, so the application is not
        // left pointing at a destroyed object.
        QCoreApplication::removeTranslator(&audioTexts);
        QCoreApplication::removeTranslator(&videoTexts);
        QCoreApplication::removeTranslator(&rowTexts);
    }
};

ZINTRA_TEST_MAIN(QualityRowsTest)
#include "tst_qualityrows.moc"
