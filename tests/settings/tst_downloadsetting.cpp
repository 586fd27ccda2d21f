// The download settings page over the real settings store: first-start
// defaults, format and quality choices and the keys they store, presets
// whose translated names hold JSON characters, the lyrics format under its
// own key, languages and the skip option.
#include "settings/downloadsetting.h"

#include "app/config.h"
#include "app/configkeys.h"
#include "app/languagetables.h"
#include "common/ganalytics.h"
#include "settingstestutil.h"
#include "support/analyticsqueue.h"
#include "support/testmain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QTranslator>

using settingstest::part;
using settingstest::stored;

namespace {
// Looks up a combo box on the page by its object name.
QComboBox *combo(QWidget *page, const char *name)
{
    return part<QComboBox>(page, name);
}

// Collects item texts in order, so a whole list can be checked with one QCOMPARE.
QStringList items(QComboBox *box)
{
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    return texts;
}

// Counts queued set_dl_preset analytics events. Tests compare this count before and after an
// action, because the queue is not emptied between tests.
int presetEvents()
{
    return testsupport::queuedAnalyticsEvents().count(QStringLiteral("set_dl_preset"));
}

// Gives "Best Quality" a name full of JSON punctuation.
class QuotingTranslator : public QTranslator
{
public:
    // Returns kName only for the DownloadSetting context's "Best Quality". The null QString for
    // every other text lets Qt keep the source text.
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        if (qstrcmp(context, "DownloadSetting") == 0 && qstrcmp(sourceText, "Best Quality") == 0)
            return kName;
        return QString();
    }
    bool isEmpty() const override { return false; }
    // The name holds quotes, a closing brace and bracket, a comma and a backslash, which would end
    // or break a JSON string built from it.
    static inline const QString kName = QStringLiteral("Beste \"Qualit\u00e4t\"}], {\\");
};
} // namespace

class DownloadSettingTest : public QObject
{
    Q_OBJECT
private slots:
    // Analytics sending stays off for the whole test case. presetEvents still sees the events in
    // the queue.
    void initTestCase() { GAnalytics::instance()->setSendingEnabled(false); }
    // Each test starts from first-start state: every settings row is deleted except the database's
    // own version and location rows.
    void init() { QVERIFY(settingstest::clearSettings()); }

    void firstStartShowsDefaultsAndStoresNothing()
    {
        DownloadSetting page;
        QCOMPARE(combo(&page, "settingFormat")->currentText(), QStringLiteral("MP3"));
        QCOMPARE(items(combo(&page, "settingFormat")), QStringList({"MP4", "MP3"}));
        QCOMPARE(items(combo(&page, "settingQuality")), QStringList({"320k", "192k", "128k"}));
        QCOMPARE(combo(&page, "settingQuality")->currentText(), QStringLiteral("320k"));
        QCOMPARE(combo(&page, "settingMaxDownloadTasks")->currentText(), QStringLiteral("1 Task"));
        // The task-count combo offers six entries.
        QCOMPARE(combo(&page, "settingMaxDownloadTasks")->count(), 6);
        // The default subtitle row follows the system's default subtitle language.
        QCOMPARE(combo(&page, "settingSubtitlesLang")->currentIndex(),
                 languageRowIndex(kSubtitleLanguages, systemDefaultSubtitleLanguage()));
        QCOMPARE(combo(&page, "settingAudioTrackLang")->currentText(), QStringLiteral("Original Audio"));
        QVERIFY(part<QCheckBox>(&page, "skip_box")->isChecked());
        QCOMPARE(combo(&page, "lycFormat")->currentText(), QStringLiteral("Lrc"));
        // A freshly built page shows defaults without reporting a change.
        QVERIFY(!page.isChanged());

        // Showing the defaults wrote none of them.
        for (const char *key : {ConfigKeys::kDownloadFormat, ConfigKeys::kDownloadQuality,
                                ConfigKeys::kMaxDownloadTasks, ConfigKeys::kSubtitleLanguage,
                                ConfigKeys::kAudioTrackLanguage, ConfigKeys::kSkipDownloadedNew,
                                ConfigKeys::kLyricsFormat})
            QCOMPARE(stored(key), QStringLiteral("<unset>"));
        // Saving a page with no changes writes no key and logs no preset event.
        page.save();
        QCOMPARE(stored(ConfigKeys::kDownloadFormat), QStringLiteral("<unset>"));
        QCOMPARE(presetEvents(), 0);
    }

    // Format index 0 is MP4 and index 1 is MP3. Each quality index maps to the number stored under
    // kDownloadQuality. MP4's Best Quality is stored as 8640.
    void formatAndQualityChoicesGiveStoredKeys_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<int>("quality");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("storedFormat");
        QTest::addColumn<QString>("storedQuality");
        QTest::newRow("MP4 best") << 0 << 0 << "Best Quality" << "mp4" << "8640";
        QTest::newRow("MP4 8K") << 0 << 1 << "8K" << "mp4" << "4320";
        QTest::newRow("MP4 4K") << 0 << 2 << "4K" << "mp4" << "2160";
        QTest::newRow("MP4 2K") << 0 << 3 << "2K" << "mp4" << "1440";
        QTest::newRow("MP4 1080p") << 0 << 4 << "1080p (HD)" << "mp4" << "1080";
        QTest::newRow("MP4 720p") << 0 << 5 << "720p (HD)" << "mp4" << "720";
        QTest::newRow("MP4 480p") << 0 << 6 << "480p" << "mp4" << "480";
        QTest::newRow("MP4 360p") << 0 << 7 << "360p" << "mp4" << "360";
        QTest::newRow("MP4 240p") << 0 << 8 << "240p" << "mp4" << "240";
        QTest::newRow("MP3 320k") << 1 << 0 << "320k" << "mp3" << "320";
        QTest::newRow("MP3 192k") << 1 << 1 << "192k" << "mp3" << "192";
        QTest::newRow("MP3 128k") << 1 << 2 << "128k" << "mp3" << "128";
    }

    void formatAndQualityChoicesGiveStoredKeys()
    {
        QFETCH(int, format);
        QFETCH(int, quality);
        QFETCH(QString, name);
        QFETCH(QString, storedFormat);
        QFETCH(QString, storedQuality);
        {
            DownloadSetting page;
            // MP3 is the first-start format, so choosing index 1 is not a change.
            combo(&page, "settingFormat")->setCurrentIndex(format);
            // From another entry, so the chosen one is a change.
            combo(&page, "settingQuality")->setCurrentIndex(quality == 0 ? 1 : 0);
            combo(&page, "settingQuality")->setCurrentIndex(quality);
            // For that reason, picking MP3 leaves the format key unset, while MP4 is stored at
            // once. downloadFormat still reports mp3 through its default.
            QCOMPARE(stored(ConfigKeys::kDownloadFormat), format == 1 ? QStringLiteral("<unset>") : storedFormat);
            // Quality is stored as soon as the combo changes, with no call to save.
            QCOMPARE(stored(ConfigKeys::kDownloadQuality), storedQuality);
            QCOMPARE(Config::instance()->downloadFormat(), storedFormat);
            // Because the choice is already stored, the page has nothing pending.
            QVERIFY(!page.isChanged());
        }
        // A page built afterwards shows the choice.
        DownloadSetting again;
        // The rebuilt page reads the stored keys: MP4 restores index 0, and MP3 restores index 1
        // from the default.
        QCOMPARE(combo(&again, "settingFormat")->currentIndex(), format);
        QCOMPARE(combo(&again, "settingQuality")->currentText(), name);
    }

    // One quality choice gives one stored value, 192, and one preset event. A later save adds
    // neither.
    void qualityChoiceIsStoredOnceWithItsEvent()
    {
        DownloadSetting page;
        const int before = presetEvents();
        combo(&page, "settingQuality")->setCurrentIndex(1);
        QCOMPARE(stored(ConfigKeys::kDownloadQuality), QStringLiteral("192"));
        QCOMPARE(presetEvents(), before + 1);
        // Closing the window afterwards stores nothing more.
        page.save();
        QCOMPARE(presetEvents(), before + 1);
    }

    // Stored mp4 and 720 are shown as MP4 and "720p (HD)".
    void switchingFormatKeepsOrResetsQuality()
    {
        Config *config = Config::instance();
        config->setDownloadFormat(QStringLiteral("mp4"));
        config->setDownloadQuality(720);
        DownloadSetting page;
        QCOMPARE(combo(&page, "settingFormat")->currentText(), QStringLiteral("MP4"));
        QCOMPARE(combo(&page, "settingQuality")->currentText(), QStringLiteral("720p (HD)"));

        // MP3 has no 720: its first entry is taken and stored.
        combo(&page, "settingFormat")->setCurrentIndex(1);
        // A format switch stores both the format and the reset quality at once.
        QCOMPARE(stored(ConfigKeys::kDownloadFormat), QStringLiteral("mp3"));
        QCOMPARE(stored(ConfigKeys::kDownloadQuality), QStringLiteral("320"));
        QCOMPARE(items(combo(&page, "settingQuality")), QStringList({"320k", "192k", "128k"}));
        QCOMPARE(combo(&page, "settingQuality")->currentText(), QStringLiteral("320k"));

        // Going back to MP4 does not restore 720. The first video entry, Best Quality, is taken
        // and stored as 8640.
        combo(&page, "settingFormat")->setCurrentIndex(0);
        QCOMPARE(stored(ConfigKeys::kDownloadFormat), QStringLiteral("mp4"));
        QCOMPARE(stored(ConfigKeys::kDownloadQuality), QStringLiteral("8640"));
        QCOMPARE(combo(&page, "settingQuality")->currentText(), QStringLiteral("Best Quality"));
    }

    // Values the page does not know are shown as the first entry of each list: MP4, Best Quality
    // and subtitle row 0. The stored rows keep webm, 999 and xx, so the fallback only changes what
    // is displayed.
    void unknownStoredValuesFallBackWithoutStoring()
    {
        Config *config = Config::instance();
        config->setDownloadFormat(QStringLiteral("webm"));
        config->setDownloadQuality(999);
        config->setSubtitleLanguage(QStringLiteral("xx"));
        DownloadSetting page;
        QCOMPARE(combo(&page, "settingFormat")->currentText(), QStringLiteral("MP4"));
        QCOMPARE(combo(&page, "settingQuality")->currentText(), QStringLiteral("Best Quality"));
        QCOMPARE(combo(&page, "settingSubtitlesLang")->currentIndex(), 0);
        QCOMPARE(stored(ConfigKeys::kDownloadFormat), QStringLiteral("webm"));
        QCOMPARE(stored(ConfigKeys::kDownloadQuality), QStringLiteral("999"));
        QCOMPARE(stored(ConfigKeys::kSubtitleLanguage), QStringLiteral("xx"));
    }

    // With mp4 stored, the quality list is the nine-entry video list. The translator is installed
    // only while the page is built, so item texts are fixed at construction.
    void translatedPresetNameCannotBreakTheTable()
    {
        Config::instance()->setDownloadFormat(QStringLiteral("mp4"));
        QuotingTranslator translator;
        QVERIFY(QCoreApplication::installTranslator(&translator));
        DownloadSetting page;
        QCoreApplication::removeTranslator(&translator);

        QCOMPARE(items(combo(&page, "settingFormat")), QStringList({"MP4", "MP3"}));
        QComboBox *quality = combo(&page, "settingQuality");
        QCOMPARE(quality->count(), 9);
        QCOMPARE(quality->itemText(0), QuotingTranslator::kName);
        // Moving to index 2 first makes the return to index 0 a real change.
        quality->setCurrentIndex(2);
        quality->setCurrentIndex(0);
        // The stored value comes from the entry's position, not its text, so the punctuated name
        // still stores 8640.
        QCOMPARE(stored(ConfigKeys::kDownloadQuality), QStringLiteral("8640"));
    }

    // Lyrics index 1 stores txt and index 2 stores srt under their own key. Changing them and
    // saving leaves the mp4 and 1080 download keys as they were.
    void lyricsFormatHasItsOwnKey()
    {
        Config *config = Config::instance();
        config->setDownloadFormat(QStringLiteral("mp4"));
        config->setDownloadQuality(1080);
        {
            DownloadSetting page;
            combo(&page, "lycFormat")->setCurrentIndex(1);
            QCOMPARE(stored(ConfigKeys::kLyricsFormat), QStringLiteral("txt"));
            combo(&page, "lycFormat")->setCurrentIndex(2);
            QCOMPARE(stored(ConfigKeys::kLyricsFormat), QStringLiteral("srt"));
            page.save();
            QCOMPARE(stored(ConfigKeys::kDownloadFormat), QStringLiteral("mp4"));
            QCOMPARE(stored(ConfigKeys::kDownloadQuality), QStringLiteral("1080"));
        }
        DownloadSetting again;
        // The stored srt is shown as Srt on a new page.
        QCOMPARE(combo(&again, "lycFormat")->currentText(), QStringLiteral("Srt"));
        QCOMPARE(combo(&again, "settingFormat")->currentText(), QStringLiteral("MP4"));
        QCOMPARE(combo(&again, "settingQuality")->currentText(), QStringLiteral("1080p (HD)"));
    }

    void languagesStoreTheirCodes()
    {
        DownloadSetting page;
        const int german = languageRowIndex(kSubtitleLanguages, QStringLiteral("de"));
        QVERIFY(german > 0);
        combo(&page, "settingSubtitlesLang")->setCurrentIndex(german);
        QCOMPARE(stored(ConfigKeys::kSubtitleLanguage), QStringLiteral("de"));
        combo(&page, "settingSubtitlesLang")->setCurrentIndex(0);
        // Subtitle row 0 stores the code none.
        QCOMPARE(stored(ConfigKeys::kSubtitleLanguage), QStringLiteral("none"));

        const int spanish = languageRowIndex(kAudioTrackLanguages, QStringLiteral("es"));
        QVERIFY(spanish > 0);
        combo(&page, "settingAudioTrackLang")->setCurrentIndex(spanish);
        QCOMPARE(stored(ConfigKeys::kAudioTrackLanguage), QStringLiteral("es"));
        // Choosing an audio language writes only its own key, so the subtitle value stays none.
        QCOMPARE(stored(ConfigKeys::kSubtitleLanguage), QStringLiteral("none"));

        DownloadSetting again;
        // A stored none restores subtitle row 0.
        QCOMPARE(combo(&again, "settingSubtitlesLang")->currentIndex(), 0);
        QCOMPARE(combo(&again, "settingAudioTrackLang")->currentIndex(), spanish);
    }

    void skipBoxStoresAndFollowsTheStore()
    {
        DownloadSetting page;
        auto *skip = part<QCheckBox>(&page, "skip_box");
        skip->setChecked(false);
        // Unchecking the skip box stores noSkip at once.
        QCOMPARE(stored(ConfigKeys::kSkipDownloadedNew), QStringLiteral("noSkip"));

        // A change made elsewhere moves the box without storing again.
        QSignalSpy toggled(skip, &QCheckBox::toggled);
        // The store emits sSkipDownloadChange once. The box follows it without emitting toggled,
        // so the page does not store the value again.
        QSignalSpy changes(Config::instance(), &Config::sSkipDownloadChange);
        Config::instance()->setSkipDownloadedNew(true);
        QVERIFY(skip->isChecked());
        QCOMPARE(changes.count(), 1);
        QCOMPARE(toggled.count(), 0);
    }

    void lyricsFlagsAreStored()
    {
        DownloadSetting page;
        // Each lyrics flag is stored as "no" on uncheck. Config reads it back, and a new page
        // shows both boxes unchecked.
        part<QCheckBox>(&page, "saveLrcLocalBox")->setChecked(false);
        part<QCheckBox>(&page, "saveLrcTagBox")->setChecked(false);
        QCOMPARE(stored(ConfigKeys::kSaveLyricsLocal), QStringLiteral("no"));
        QCOMPARE(stored(ConfigKeys::kSaveLyricsTag), QStringLiteral("no"));
        QVERIFY(!Config::instance()->isSaveLyricsLocal());
        DownloadSetting again;
        QVERIFY(!part<QCheckBox>(&again, "saveLrcLocalBox")->isChecked());
        QVERIFY(!part<QCheckBox>(&again, "saveLrcTagBox")->isChecked());
    }
};

ZINTRA_TEST_MAIN(DownloadSettingTest)
#include "tst_downloadsetting.moc"
