// The paste-links dialog's choices: what it selects from the stored settings,
// that nothing is stored until the user chooses, the language rows, the
// folder, the link check under the box and the dialog's own flag and bubble.
#include "classic/parsing/pasteurldialog.h"

#include "app/appinfo.h"
#include "app/config.h"
#include "app/languagetables.h"
#include "data/database.h"
#include "support/modalanswer.h"
#include "engine/storagepath.h"
#include "support/testmain.h"
#include "widgets/bubbletipswidget.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>

namespace {
// Reads a setting straight from the database rather than through Config, so checks see exactly
// what the dialog wrote, including an empty string for a key that was cleared.
QString raw(const char *key)
{
    return Database::instance()->getConfigValue(QString::fromLatin1(key));
}

// Writes a setting straight to the database; an empty QString is how these tests clear a key.
void storeRaw(const char *key, const QString &value)
{
    Database::instance()->setConfigValue(QString::fromLatin1(key), value);
}
} // namespace

// Each test function builds its own PasteUrlDialog on m_opener, and init() resets the settings and
// the default locale first, so no data row inherits choices from an earlier one.
class PasteUrlDialogTest : public QObject
{
    Q_OBJECT

    QWidget m_window;
    // Created once in initTestCase as a child of m_window, so the dialog's bubble lands under
    // m_window, where flagAndBubbleLiveWithTheDialog counts BubbleTipsWidget children; m_window
    // owns and frees it.
    QWidget *m_opener = nullptr;

    // Blanks every key the dialog reads or writes, so a test that stores nothing really starts
    // from empty values.
    void clearPasteSettings()
    {
        for (const char *key : {"pasteurl_format", "pasteurl_quality", "pasteurl_lang", "pasteurl_noautoclipboard",
                                "settings_paste_audiotrack_language"})
            storeRaw(key, QString());
    }

    // Looks the combo up by object name; it returns null for an unknown name, and callers
    // dereference it at once.
    static QComboBox *combo(PasteUrlDialog &d, const char *name) { return d.findChild<QComboBox *>(name); }

private slots:
    // Runs once before all tests, so the same opener and the same bubble parent serve every
    // dialog.
    void initTestCase()
    {
        // The bubble goes on the opener's parent, as in the title bar.
        m_opener = new QWidget(&m_window);
    }

    // Runs before every test function, including each data row.
    void init()
    {
        clearPasteSettings();
        // The C locale has no language row, so with this default the dialog falls back to "en", as
        // the "language without a row" case expects.
        QLocale::setDefault(QLocale::c());
    }

    // Each row gives the stored format and quality, the texts the two combos then show, and the
    // dialog's mediaKind and qualityValue. For example, "stored audio quality" stores MP3 and
    // "192" and expects "192k", kind 2 and value 192.
    void choicesFollowTheStoredSettings_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("quality");
        QTest::addColumn<QString>("formatShown");
        QTest::addColumn<QString>("qualityShown");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("value");
        // The defaults for an empty store depend on useMP4, so it is read here at run time and the
        // "nothing stored" row holds under either setting.
        const bool mp4 = AppInfo::instance()->useMP4();
        QTest::newRow("nothing stored") << "" << "" << (mp4 ? "MP4" : "MP3") << (mp4 ? "Best" : "320k")
                                        << (mp4 ? 1 : 2) << (mp4 ? 8640 : 320);
        // Format names match case-sensitively. An unmatched name gives MP3 and 320k even when
        // useMP4 is set, unlike the empty row.
        QTest::newRow("name in lower case matches nothing") << "mp4" << "" << "MP3" << "320k" << 2 << 320;
        // "1080" is not an MP3 quality, so the first audio quality, 320k, is chosen.
        QTest::newRow("video quality while MP3") << "MP3" << "1080" << "MP3" << "320k" << 2 << 320;
        QTest::newRow("stored video quality") << "MP4" << "1080" << "MP4" << "1080p (HD)" << 1 << 1080;
        QTest::newRow("stored audio quality") << "MP3" << "192" << "MP3" << "192k" << 2 << 192;
        // An unknown video quality falls back to the first MP4 quality, "Best", with value 8640.
        QTest::newRow("unknown quality") << "MP4" << "999" << "MP4" << "Best" << 1 << 8640;
    }

    void choicesFollowTheStoredSettings()
    {
        QFETCH(QString, format);
        QFETCH(QString, quality);
        storeRaw("pasteurl_format", format);
        storeRaw("pasteurl_quality", quality);
        // Built after the settings are stored, because the dialog picks its selections when it is
        // constructed.
        PasteUrlDialog dialog(m_opener);
        QFETCH(QString, formatShown);
        QCOMPARE(combo(dialog, "parseFormatCombo")->currentText(), formatShown);
        QFETCH(QString, qualityShown);
        QCOMPARE(combo(dialog, "parseQualityCombo")->currentText(), qualityShown);
        QFETCH(int, kind);
        QCOMPARE(dialog.mediaKind(), kind);
        QFETCH(int, value);
        QCOMPARE(dialog.qualityValue(), value);
        // Nothing the dialog selected by itself is stored, also after the gate.
        QTRY_VERIFY(dialog.isInitialised());
        // Compared with the strings stored above, empty ones included, so a fallback such as MP3
        // or 320k is never written back.
        QCOMPARE(raw("pasteurl_format"), format);
        QCOMPARE(raw("pasteurl_quality"), quality);
    }

    void userChoicesAreStored()
    {
        // A video quality is stored alongside MP3, so the audio list cannot show it until the
        // format turns to MP4.
        storeRaw("pasteurl_format", "MP3");
        storeRaw("pasteurl_quality", "1080");
        PasteUrlDialog dialog(m_opener);
        QComboBox *formats = combo(dialog, "parseFormatCombo");
        QComboBox *qualities = combo(dialog, "parseQualityCombo");
        // Before the gate a change of format is not remembered.
        formats->setCurrentIndex(1);
        QCOMPARE(raw("pasteurl_format"), QString("MP3"));
        // Going back to index 0 before the gate makes the later setCurrentIndex(1) a real change.
        // QComboBox emits no change for the index it already has, so without this the handler
        // would not run after the gate.
        formats->setCurrentIndex(0);
        QTRY_VERIFY(dialog.isInitialised());

        formats->setCurrentIndex(1);
        // Index 1 is MP4, as the stored name shows.
        QCOMPARE(raw("pasteurl_format"), QString("MP4"));
        // Switching to MP4 brings back the stored 1080 rather than the first video row.
        QCOMPARE(qualities->currentText(), QString("1080p (HD)"));
        QCOMPARE(raw("pasteurl_quality"), QString("1080"));
        // findText returns -1 for a missing text, which would clear the selection; this relies on
        // the 720p row existing.
        qualities->setCurrentIndex(qualities->findText("720p (HD)"));
        QCOMPARE(raw("pasteurl_quality"), QString("720"));
        QCOMPARE(dialog.qualityValue(), 720);
        // Back to MP3: its first quality is selected without the handler, so
        // the stored quality stays.
        formats->setCurrentIndex(0);
        // Reset to the first audio row, 320k.
        QCOMPARE(qualities->currentText(), QString("320k"));
        QCOMPARE(raw("pasteurl_quality"), QString("720"));
        QCOMPARE(dialog.mediaKind(), int(PasteUrlDialog::MediaAudio));
    }

    // Each row gives the default locale and the language code expected to be stored for it.
    void firstOpeningStoresTheLocaleLanguage_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("code");
        QTest::newRow("German") << QLocale(QLocale::German) << "de";
        QTest::newRow("language without a row") << QLocale::c() << "en";
    }

    void firstOpeningStoresTheLocaleLanguage()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, code);
        // Set before construction, since with pasteurl_lang cleared by init() the dialog takes the
        // default locale's language.
        QLocale::setDefault(locale);
        PasteUrlDialog dialog(m_opener);
        // The first opening writes the language at once, unlike format and quality, which are
        // written only when the user picks them.
        QCOMPARE(raw("pasteurl_lang"), code);
        QComboBox *subtitles = combo(dialog, "parseSubtitlesLangCombo");
        // The subtitle combo has one row per table entry, in table order.
        QCOMPARE(subtitles->count(), int(kLanguageRowCount));
        // currentIndex indexes kSubtitleLanguages directly, which holds only while the combo rows
        // follow the table.
        QCOMPARE(QString(kSubtitleLanguages[subtitles->currentIndex()].code), code);
        // A pick before the gate is not stored, one after it is.
        subtitles->setCurrentIndex(0);
        QCOMPARE(raw("pasteurl_lang"), code);
        QTRY_VERIFY(dialog.isInitialised());
        // Row 1 of the table holds "en", as the stored value shows for both locales.
        subtitles->setCurrentIndex(1);
        QCOMPARE(raw("pasteurl_lang"), QString("en"));
    }

    // Each row gives the stored track key, the item text picked, the audioTrackName expected after
    // the pick and the value then stored.
    void audioTrackChoice_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("pick");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("storedAfter");
        QTest::newRow("English") << "" << "English" << "English" << "en";
        // Picking "Original Audio" empties the name, while the stored value becomes the item text
        // itself.
        QTest::newRow("back to original") << "es" << "Original Audio" << "" << "Original Audio";
    }

    void audioTrackChoice()
    {
        QFETCH(QString, stored);
        QFETCH(QString, pick);
        storeRaw("settings_paste_audiotrack_language", stored);
        PasteUrlDialog dialog(m_opener);
        // An empty store gives a null name; otherwise the name is the one audioTrackLanguageName
        // maps the stored code to.
        QCOMPARE(dialog.audioTrackName(), stored.isEmpty() ? QString() : audioTrackLanguageName(stored));
        QComboBox *tracks = combo(dialog, "audioTrackCombo");
        // Not held back by the gate: the track is stored at once.
        tracks->setCurrentIndex(tracks->findText(pick));
        QFETCH(QString, name);
        QCOMPARE(dialog.audioTrackName(), name);
        QFETCH(QString, storedAfter);
        QCOMPARE(raw("settings_paste_audiotrack_language"), storedAfter);
    }

    void autoDetectLabelTogglesTheBox()
    {
        PasteUrlDialog dialog(m_opener);
        dialog.show();
        auto *box = dialog.findChild<QPushButton *>("parseAutoCheck");
        // The box starts checked because init() cleared pasteurl_noautoclipboard.
        QVERIFY(box->isChecked());
        QTest::mousePress(dialog.findChild<QLabel *>("parseAutoCheckLabel"), Qt::LeftButton);
        QVERIFY(!box->isChecked());
        // Unchecking stores "yes"; checking again clears the key to empty, and Config then reports
        // false.
        QCOMPARE(raw("pasteurl_noautoclipboard"), QString("yes"));
        QTest::mousePress(dialog.findChild<QLabel *>("parseAutoCheckLabel"), Qt::LeftButton);
        QVERIFY(box->isChecked());
        QCOMPARE(raw("pasteurl_noautoclipboard"), QString());
        QVERIFY(!Config::instance()->isPasteUrlNoAutoClipboard());
    }

    // Each row gives the text put in the box, whether Download is enabled and the notice shown
    // under the box.
    void linkCheckUnderTheBox_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("notice");
        // An empty box shows no notice, while text holding no link shows "No valid URL".
        QTest::newRow("empty") << "" << false << "";
        QTest::newRow("blanks only") << "   \n " << false << "No valid URL";
        QTest::newRow("words") << "no links here" << false << "No valid URL";
        QTest::newRow("link among words") << "see https://a.example/x now" << true << "";
        QTest::newRow("list page") << "https://a.example/search?q=x" << true << "";
        QTest::newRow("two links on lines") << "www.a.example/1\nhttp://b.example/2" << true << "";
    }

    void linkCheckUnderTheBox()
    {
        QFETCH(QString, text);
        PasteUrlDialog dialog(m_opener);
        auto *download = dialog.findChild<QPushButton *>("parseDownloadBtn");
        // Download stays disabled until some text holds a link.
        QVERIFY(!download->isEnabled());
        // "junk" goes in first so every row follows a text that set the notice; the empty row then
        // shows that the notice is cleared, not just never set.
        dialog.setUrlText("junk");
        dialog.setUrlText(text);
        QFETCH(bool, enabled);
        QCOMPARE(download->isEnabled(), enabled);
        QFETCH(QString, notice);
        QCOMPARE(dialog.findChild<QLabel *>("parseNoticeLink_1")->text(), notice);
    }

    void folderChoiceBecomesTheSaveLocation()
    {
        PasteUrlDialog dialog(m_opener);
        const QString before = dialog.saveFolder();
        auto *change = dialog.findChild<QPushButton *>("parseLocationBtn");
        // whenModal answers the next modal QFileDialog. Rejecting it must leave the folder as it
        // was.
        whenModal<QFileDialog>(this, [](QFileDialog *picker) { picker->reject(); });
        change->click();
        QCOMPARE(dialog.saveFolder(), before);

        // Under the home path; mkpath succeeds if the folder already exists.
        const QString chosen = QDir::homePath() + "/picked";
        QVERIFY(QDir().mkpath(chosen));
        whenModal<QFileDialog>(this, [chosen](QFileDialog *picker) {
            picker->setDirectory(chosen);
            QMetaObject::invokeMethod(picker, "accept");
        });
        change->click();
        // The chosen folder gains a trailing slash and also becomes StoragePath's global location.
        QCOMPARE(dialog.saveFolder(), chosen + "/");
        QCOMPARE(StoragePath::instance()->globalLocation(false), chosen + "/");
        // The label shows the path with a backslash at its end.
        QVERIFY(dialog.findChild<QLabel *>("parseLocationEdit")->text().endsWith("picked\\"));
    }

    // Each loop pass builds a dialog that sets the shared flag and adds one bubble under m_window.
    // Its destruction at the end of the pass clears both, so after three passes the count is back
    // where it started.
    void flagAndBubbleLiveWithTheDialog()
    {
        QVERIFY(!PasteUrlDialog::isShowing());
        const int bubblesBefore = m_window.findChildren<BubbleTipsWidget *>().size();
        for (int i = 0; i < 3; ++i) {
            PasteUrlDialog dialog(m_opener);
            QVERIFY(PasteUrlDialog::isShowing());
            QCOMPARE(m_window.findChildren<BubbleTipsWidget *>().size(), bubblesBefore + 1);
        }
        QVERIFY(!PasteUrlDialog::isShowing());
        QCOMPARE(m_window.findChildren<BubbleTipsWidget *>().size(), bubblesBefore);
    }

    // Clicking close from inside exec makes exec return Rejected.
    void closeButtonRejects()
    {
        PasteUrlDialog dialog(m_opener);
        whenModal<PasteUrlDialog>(this, [](PasteUrlDialog *shown) {
            shown->findChild<QPushButton *>("closeBtn")->click();
        });
        QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    }
};

ZINTRA_TEST_MAIN(PasteUrlDialogTest)
#include "tst_pasteurldialog.moc"
