// The Downloading page's look in the brand style sheet, its texts after a
// change of language, and the one-time save-folder tip with the real library
// database and download manager.
#include "classic/downloading/downloadingwd.h"

#include "app/config.h"
#include "app/doveltranslatormanage.h"
#include "data/datamanage.h"
#include "dialogs/messagedialog.h"
#include "engine/spindralutil.h"
#include "engine/storagepath.h"
#include "program/startup.h"

#include "queuetestutil.h"
#include "support/modalanswer.h"
#include "support/testmain.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTranslator>

using queuetest::child;

namespace {
// Longer texts for the page, as a language with long words brings them.
class LongTexts : public QTranslator
{
public:
    // Answers only for the DownloadingWd context. For any other context it returns an empty
    // string, which Qt treats as no translation, so the next translator or the source text is used
    // instead.
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        // The table is keyed by the source text's bytes. Each entry is longer than its English
        // text, so the buttons have to widen.
        static const QHash<QByteArray, QString> texts{{"Start All", QStringLiteral("Alle Downloads jetzt starten")},
                                                       {"Pause All", QStringLiteral("Alle Downloads jetzt anhalten")},
                                                       {"Downloading(", QStringLiteral("Herunterladen(")},
                                                       {"Delete All", QStringLiteral("Alles löschen")}};
        if (qstrcmp(context, "DownloadingWd") != 0)
            return QString();
        // A source text missing from the table gives an empty QString. That text therefore stays
        // English while the listed ones change.
        return texts.value(QByteArray(sourceText));
    }
    // A QTranslator with no loaded file reports itself empty, so this override claims content even
    // though all texts come from the table.
    bool isEmpty() const override { return false; }
};

// The button's width as the page sets it after a change of language.
int fittedWidth(const QPushButton *button)
{
    // The width is the text's bounding box plus a margin of 50. For example, a text 150 pixels
    // wide gives 200, which the language test expects as both the minimum and the maximum width.
    return QFontMetrics(button->font()).boundingRect(button->text()).width() + 50;
}

// The most common opaque colour of a picture: its stroke.
QRgb strokeOf(const QImage &picture)
{
    // Counts only fully opaque pixels, so smoothed edges and the transparent background never win.
    QHash<QRgb, int> counts;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (qAlpha(picture.pixel(x, y)) == 255)
                ++counts[picture.pixel(x, y)];
    // If the picture has no opaque pixel, the result stays 0. On a tie, whichever colour the hash
    // yields first is kept.
    QRgb best = 0;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            best = it.key();
        }
    return best;
}

// OR-ing both sides with 0xff000000 compares the RGB values alone. A half-transparent pixel of the
// stroke colour counts, while fully transparent pixels are excluded by the alpha check.
int pixelsOf(const QImage &image, QRgb color)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += (image.pixel(x, y) | 0xff000000) == (color | 0xff000000) && qAlpha(image.pixel(x, y)) > 0;
    return n;
}
} // namespace

class DownloadingWdLookTest : public QObject
{
    Q_OBJECT

    TestHttpServer m_server;
    QString m_lib;
    // Makes each item name unique (look1, look2, ...), so page addresses and database rows never
    // clash between cases.
    int m_unique = 0;

    // Inserts a downloading mp4 video row at quality 720 into the real library database. Its page
    // address is on the local server. The status is set to 200 only when the insert gave an item,
    // and callers verify the pointer.
    LibraryItemPtr makeItem()
    {
        const QString name = QStringLiteral("look%1").arg(++m_unique);
        const LibraryItemPtr item = DataManage::instance()->insertLibrary(
            QString(), QString(), 720, 0, 0, name, 0, QString(), QString(),
            m_server.url("/page/" + name).toString(), "mp4", m_lib, FILE_TYPE_DOWNLOADING | FILE_TYPE_VIDEO, 0,
            QString(), false, QString());
        if (item)
            item->setStatusCode(200);
        return item;
    }

private slots:
    void initTestCase()
    {
        // Items travel through queued signals, so the pointer type must be known to the
        // meta-object system.
        qRegisterMetaType<LibraryItemPtr>();
        QVERIFY(m_server.start());
        QVERIFY(queuetest::useServer(m_server));
        QVERIFY(Spindralutil::instance()->isLoaded());
        QVERIFY(applyBrandStyleSheet());
        m_lib = QDir::homePath() + QStringLiteral("/lib/");
        QDir().mkpath(m_lib);
        StoragePath::instance()->setGlobalLocation(m_lib);
        // A one-minute delay keeps the save-folder tip from coming up during the look cases. Only
        // the tip case shortens it, and it puts it back afterwards.
        DownloadingWd::setPathTipDelayMs(60000);
        DataManage::instance();
    }

    // Leaves the application without the brand sheet after the last case.
    void cleanupTestCase() { qApp->setStyleSheet(QString()); }

    // The delete and folder buttons have no text and no icon of their own:
    // only the brand style sheet gives them their pictures.
    void toolBarButtonsDrawTheirPictures_data()
    {
        // Each row names a toolbar button by object name and the resource picture the sheet gives
        // it.
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("picture");
        QTest::newRow("open folder") << "openFileBtn" << ":/image/download_list_widget/open_folder_n.png";
        QTest::newRow("delete all") << "downloading_emptyAllBtn" << ":/image/download_list_widget/delete_n.png";
    }

    void toolBarButtonsDrawTheirPictures()
    {
        QFETCH(QString, button);
        QFETCH(QString, picture);
        const LibraryItemPtr item = makeItem();
        QVERIFY(item);
        DownloadingWd page;
        page.resize(900, 500);
        // One item is loaded so the toolbar buttons are enabled and drawn in their normal state.
        page.loadAllDbLibraryItemVec({item});
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        auto *target = child<QPushButton>(&page, qPrintable(button));
        QVERIFY(target->isEnabled());
        const QImage source(picture);
        QVERIFY(!source.isNull());
        // The stroke colour is taken from the picture itself, so the check does not depend on a
        // fixed colour.
        const QRgb stroke = strokeOf(source.convertToFormat(QImage::Format_ARGB32));
        // The picture is drawn at half its size: a quarter of its pixels,
        // fewer where smoothing mixes the stroke with the background.
        const int inPicture = pixelsOf(source.convertToFormat(QImage::Format_ARGB32), stroke);
        const int shown = pixelsOf(target->grab().toImage().convertToFormat(QImage::Format_ARGB32), stroke);
        // Expecting a quarter of the pixels, the test accepts one sixteenth. For example, 400
        // stroke pixels in the picture would be 100 at half size, and anything from 25 passes.
        QVERIFY2(shown * 16 >= inPicture, qPrintable(QStringLiteral("%1 of %2").arg(shown).arg(inPicture)));

        // Without the brand style sheet the same button stays blank.
        const QString sheet = qApp->styleSheet();
        qApp->setStyleSheet(QString());
        const int blank = pixelsOf(target->grab().toImage().convertToFormat(QImage::Format_ARGB32), stroke);
        // The sheet is put back before the check, so a failing comparison cannot leave later cases
        // unstyled.
        qApp->setStyleSheet(sheet);
        // The bare button must fall under the same one-sixteenth threshold that the styled one
        // passed.
        QVERIFY2(blank * 16 < inPicture, qPrintable(QString::number(blank)));
        // Removes the row from the shared database so the next row or case starts with no leftover
        // item.
        DataManage::instance()->removeDownloadingItems({item->fileId});
    }

    void languageChangeFitsStartAndPauseAll()
    {
        DownloadingWd page;
        page.resize(900, 500);
        // The count is set before any language change, so it can be checked that the change leaves
        // it alone.
        page.onBatchNewItemCount(3);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        auto *start = child<QPushButton>(&page, "downloading_startallBtn");
        auto *pause = child<QPushButton>(&page, "downloading_pausedAllBtn");
        // Until the first change the form's minimum widths hold and the
        // buttons may grow.
        QCOMPARE(start->minimumWidth(), 104);
        QCOMPARE(pause->minimumWidth(), 122);
        QCOMPARE(start->maximumWidth(), QWIDGETSIZE_MAX);

        LongTexts longTexts;
        qApp->installTranslator(&longTexts);
        // Asks every registered widget to retranslate now, so the page picks up the installed
        // translator at once.
        DovelTranslatorManage::instance()->notifyAll();
        QCOMPARE(start->text(), QStringLiteral("Alle Downloads jetzt starten"));
        QCOMPARE(pause->text(), QStringLiteral("Alle Downloads jetzt anhalten"));
        for (QPushButton *button : {start, pause}) {
            // After a change, minimum and maximum are both pinned to the fitted width, so each
            // button gets exactly the width of its text.
            QCOMPARE(button->minimumWidth(), fittedWidth(button));
            QCOMPARE(button->maximumWidth(), fittedWidth(button));
            // The pinned width stays above the text's advance because of the 50-pixel margin.
            QVERIFY(button->minimumWidth() > QFontMetrics(button->font()).horizontalAdvance(button->text()));
        }
        QVERIFY(start->minimumWidth() > 104);
        QCOMPARE(child<QLabel>(&page, "downloading_title")->text(), QStringLiteral("Herunterladen("));
        // The count the page keeps stays; only the title follows the language.
        QCOMPARE(child<QLabel>(&page, "downloadingCnt")->text(), QStringLiteral("3"));
        // The closing parenthesis is a separate label that no translation touches.
        QCOMPARE(child<QLabel>(&page, "label_2")->text(), QStringLiteral(")"));
        QVERIFY(child<QPushButton>(&page, "downloading_emptyAllBtn")->toolTip().contains("Alles löschen"));

        // Back to the short texts: the buttons shrink with them.
        qApp->removeTranslator(&longTexts);
        DovelTranslatorManage::instance()->notifyAll();
        QCOMPARE(start->text(), QStringLiteral("Start All"));
        // Returning to English refits the widths instead of restoring the unlimited maximum. The
        // maximum stays pinned, now to the short text.
        QCOMPARE(start->maximumWidth(), fittedWidth(start));
        QCOMPARE(pause->maximumWidth(), fittedWidth(pause));
        // The short fitted width is narrower than the long German text, so the button really
        // shrank.
        QVERIFY(start->maximumWidth() < QFontMetrics(start->font()).horizontalAdvance("Alle Downloads jetzt starten"));
        QCOMPARE(child<QLabel>(&page, "downloadingCnt")->text(), QStringLiteral("3"));
    }

    void italianTitleAreaIsNarrower()
    {
        {
            DownloadingWd page;
            QCOMPARE(child<QWidget>(&page, "widget_5")->minimumWidth(), 300);
        }
        DovelTranslatorManage::instance()->load(QStringLiteral("it"));
        QCOMPARE(DovelTranslatorManage::instance()->language(), QStringLiteral("it"));
        {
            DownloadingWd page;
            // Under Italian the title area is built 40 pixels narrower: 260 instead of 300.
            QCOMPARE(child<QWidget>(&page, "widget_5")->minimumWidth(), 260);
        }
        // English is restored so later cases see the default widths and texts.
        DovelTranslatorManage::instance()->load(QStringLiteral("en"));
        DownloadingWd page;
        QCOMPARE(child<QWidget>(&page, "widget_5")->minimumWidth(), 300);
    }

    void saveFolderTipComesOnceAfterTheFirstItem()
    {
        // The folder name holds markup characters so the tip's escaping can be seen.
        const QString folder = QDir::homePath() + QStringLiteral("/Media <b>shelf</b>/");
        QVERIFY(QDir().mkpath(folder));
        StoragePath::instance()->setGlobalLocation(folder);
        // False means the tip has not been given yet, as in a fresh profile.
        Config::instance()->setPathTip(false);
        // Shortens the tip delay to 20 ms so the dialog comes quickly.
        DownloadingWd::setPathTipDelayMs(20);
        DownloadingWd page;
        QSignalSpy tips(&page, &DownloadingWd::sTipChangeSavePath);

        QString shown;
        QString name;
        QString accept;
        // Records the dialog's name, message and accept text, then closes it with Cancel.
        whenModal<MessageDialog>(this, [&](MessageDialog *dialog) {
            shown = child<QLabel>(dialog, "msgLabel")->text();
            name = dialog->objectName();
            accept = child<QPushButton>(dialog, "tryBtn")->text();
            child<QPushButton>(dialog, "cancelBtn")->click();
        });
        const LibraryItemPtr first = makeItem();
        page.onInsertLibraryItem(first);
        // The flag is set as soon as the first item arrives, before the delayed dialog is shown. A
        // second item therefore finds it already set.
        QVERIFY(Config::instance()->isPathTip());
        QTRY_COMPARE(tips.count(), 1);
        QCOMPARE(name, QStringLiteral("firstChangePathDlg"));
        QCOMPARE(accept, QStringLiteral("Change"));
        QVERIFY2(shown.contains("Your current download location is"), qPrintable(shown));
        QVERIFY2(shown.contains("You can change it in the Settings."), qPrintable(shown));
        // The folder is text, not markup.
        QVERIFY2(shown.contains("shelf&lt;/b&gt;"), qPrintable(shown));
        QVERIFY2(!shown.contains("<b>"), qPrintable(shown));
        // Cancel leaves the save folder as it was.
        QCOMPARE(StoragePath::instance()->globalLocation(false), folder);

        // Later items arm no second tip.
        const LibraryItemPtr second = makeItem();
        page.onInsertLibraryItem(second);
        // 200 ms is ten times the tip delay. No signal in that time means no second tip was armed.
        QVERIFY(!tips.wait(200));
        QCOMPARE(tips.count(), 1);

        // A new profile's first item: "Change" runs the folder chooser.
        Config::instance()->setPathTip(false);
        const QString chosen = QDir::homePath() + QStringLiteral("/picked");
        QVERIFY(QDir().mkpath(chosen));
        whenModal<MessageDialog>(this, [](MessageDialog *dialog) { child<QPushButton>(dialog, "tryBtn")->click(); });
        whenModal<QFileDialog>(this, [chosen](QFileDialog *picker) {
            picker->setDirectory(chosen);
            // accept is invoked through the meta-object system because the chooser is modal and
            // cannot be answered by a direct call from the test.
            QMetaObject::invokeMethod(picker, "accept");
        });
        const LibraryItemPtr third = makeItem();
        page.onInsertLibraryItem(third);
        QTRY_COMPARE(tips.count(), 2);
        // The chosen folder is stored with a trailing slash.
        QCOMPARE(StoragePath::instance()->globalLocation(false), chosen + "/");

        DownloadingWd::setPathTipDelayMs(60000);
        StoragePath::instance()->setGlobalLocation(m_lib);
        // Puts the delay, the library folder and the database back as they were for the other
        // cases.
        DataManage::instance()->removeDownloadingItems({first->fileId, second->fileId, third->fileId});
    }
};

ZINTRA_TEST_MAIN(DownloadingWdLookTest)
#include "tst_downloadingwdlook.moc"
