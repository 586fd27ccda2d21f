/*
 * Shows and stores the download settings page. The constructor fills the language, task and lyrics
 * lists, connects every control, then runs loadSettings. loadSettings copies stored values into
 * paired saved/chosen fields and into the controls while their signals are blocked. Each handler
 * sets a chosen field and calls save(), which writes only the pairs that differ and then marks
 * them saved. The format list's handler still runs during loading, to rebuild the quality list
 * from the selected preset. The audio-track language, lyrics format, skip and resume options
 * bypass save() and write Config directly.
 */
#include "settings/downloadsetting.h"

#include "app/appinfo.h"
#include "app/brandconfig.h"
#include "app/brandnames.h"
#include "app/config.h"
#include "app/languagetables.h"
#include "common/ganalytics.h"
#include "common/logging.h"
#include "engine/spindralutil.h"
#include "engine/storagepath.h"
#include "settings/formatpresets.h"
#include "settings/savefolderchooser.h"
#include "settings/settingstyle.h"
#include "ui_downloadsetting.h"
#include "widgets/bubbletipswidget.h"
#include "widgets/elidedtext.h"
#include "widgets/textmetrics.h"

#include <QSignalBlocker>

namespace {
// Row i of the task list means i + 1 concurrent downloads, and the table's size bounds
// onMaxDownloadTasksIndexChange.
const char *const kTaskNames[] = {
    QT_TRANSLATE_NOOP("DownloadSetting", "1 Task"),  QT_TRANSLATE_NOOP("DownloadSetting", "2 Tasks"),
    QT_TRANSLATE_NOOP("DownloadSetting", "3 Tasks"), QT_TRANSLATE_NOOP("DownloadSetting", "4 Tasks"),
    QT_TRANSLATE_NOOP("DownloadSetting", "5 Tasks"), QT_TRANSLATE_NOOP("DownloadSetting", "6 Tasks"),
};
// Lyrics formats of the second page, in list order.
const char *const kLyricsFormats[] = {"lrc", "txt", "srt"};

// Sibling brands that hide the language row and warn about IP blocks.
bool isYoutubeWarningBrand()
{
    // Decided by the running application's name, so the same code changes the page per brand.
    const QString name = AppInfo::instance()->appName();
    return name == QLatin1String(kBrandSapphel) || name == QLatin1String(kBrandGrastow);
}

// %1 object name, %2 and %3 the arrow's right and top margins.
const char kDropdownSheet[] =
    "QComboBox#%1 { color: #5C5C5C; border: 1px solid #DEE3EF; border-radius: 4px; padding-left: 12px; "
    "font-size: 14px; font-weight: 400; background: #FFFFFF; }"
    "QComboBox#%1::drop-down { border: 0; width: 28px; }"
    "QComboBox#%1::down-arrow { image: url(:/image/paste_url/dropdown.png); width: 16px; height: 16px; "
    "margin-right: %2px; margin-top: %3px; }"
    "QComboBox#%1 QAbstractItemView { background: #FFFFFF; border: 1px solid #DEE3EF; outline: 0; }"
    "QComboBox#%1 QAbstractItemView::item { height: 28px; padding: 0 15px 0 9px; color: #5C5C5C; }"
    "QComboBox#%1 QAbstractItemView::item:selected { background: #F1F4F8; }";
// %1 is the object name, %2 the font size in pixels, %3 the text colour. initStyle uses 14px dark
// for titles and 12px grey for field labels.
const char kLabelSheet[] = "QLabel#%1{font-size: %2px; font-weight:460; line-height: 16px; color: %3; }";
const char kNoteSheet[] = "QLabel#%1{font-size: 12px; font-weight: 400; line-height: 18px; color: #9C9C9C; }";
const char kChangeButtonSheet[] = "QPushButton#changeBtn { background: #1C8DFC; border-radius: 4px; "
                                  "font-size: 12px; font-weight: 460; color: #FFFFFF; }";
// Used by every drop-down except the lyrics list, which keeps its default.
const int kFirstPageVisibleItems = 32;
const double kTipArrowPosition = 0.46;
const int kQualityTipWidth = 245;
const int kLanguageTipWidth = 170;
} // namespace

DownloadSetting::DownloadSetting(QWidget *parent)
    : QFrame(parent)
    , m_ui(new Ui::downloadSettingFrame)
    , m_savedFormat(QLatin1String(FormatPresets::kMp3))
    , m_chosenFormat(m_savedFormat)
{
    m_ui->setupUi(this);
    m_ui->start_box->hide();
    m_ui->download_lab->hide();
    // Both language lists are filled in table order, so a list row and a table index are the same
    // number; the language handlers and loadSettings rely on this.
    for (const LanguageRow &row : kSubtitleLanguages)
        m_ui->settingSubtitlesLang->addItem(QString::fromUtf8(row.name));
    for (const LanguageRow &row : kAudioTrackLanguages)
        m_ui->settingAudioTrackLang->addItem(QString::fromUtf8(row.name));
    for (const char *name : kTaskNames)
        m_ui->settingMaxDownloadTasks->addItem(tr(name));
    // Tags each row of the form's lyrics list with its format code. The form must hold no more
    // rows than kLyricsFormats has entries.
    for (int i = 0; i < m_ui->lycFormat->count(); ++i)
        m_ui->lycFormat->setItemData(i, QLatin1String(kLyricsFormats[i]));

    if (isYoutubeWarningBrand()) {
        m_ui->tip_label->setText(tr("High intensity might increase overall download performance but it may also "
                                    "lead to temporary IP address ban by YouTube."));
    }

    connect(m_ui->settingQuality, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &DownloadSetting::onDownloadQualityIndexChange);
    connect(m_ui->settingSubtitlesLang, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &DownloadSetting::onSubtitleLanguageIndexChange);
    connect(m_ui->settingAudioTrackLang, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &DownloadSetting::onAudioTrackIndexChange);
    connect(m_ui->settingFormat, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &DownloadSetting::onFormatIndexChange);
    connect(m_ui->lycFormat, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &DownloadSetting::onLycFormatIndexChange);
    connect(m_ui->RepeatDownbox, &QCheckBox::toggled, this, &DownloadSetting::onFilterDuplicateFileCheckToggled);
    connect(m_ui->skip_box, &QCheckBox::toggled, this, &DownloadSetting::onSkipDownloaded);
    // Config's change signal keeps the skip box in step when the value is set elsewhere.
    connect(Config::instance(), &Config::sSkipDownloadChange, this, &DownloadSetting::onSkipDownloadedChange);
    connect(m_ui->start_box, &QCheckBox::toggled, this, &DownloadSetting::onResumeDownload);
    connect(m_ui->settingMaxDownloadTasks, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &DownloadSetting::onMaxDownloadTasksIndexChange);
    connect(m_ui->changeBtn, &QPushButton::clicked, this, &DownloadSetting::onChangeLocationBtnClicked);
    connect(m_ui->saveLrcLocalBox, &QCheckBox::toggled, this, &DownloadSetting::onSaveLrcLocalToggled);
    connect(m_ui->saveLrcTagBox, &QCheckBox::toggled, this, &DownloadSetting::onSaveLrcTagToggled);

    // With the handlers in place, so selecting the stored format builds its
    // quality list.
    loadSettings();

    // The icon path takes the brand key, one folder per brand.
    m_ui->download_lab->setPixmap(QPixmap(QStringLiteral(":/image/setting/%1/smart.png").arg(QLatin1String(kBrandKey))));
    initStyle();
    // A check box cannot wrap: a longer translation elides, whole in its tool-tip.
    ElidedText::attach(m_ui->skip_box);
    // These controls stay hidden. The three labels still serve as the text sources of the hover
    // tips made in initStyle.
    m_ui->RepeatDownbox->hide();
    m_ui->quality_lab->hide();
    m_ui->lang_lab->hide();
    m_ui->lang_lab_2->hide();
    if (isYoutubeWarningBrand())
        m_ui->widget_12->hide();
}

DownloadSetting::~DownloadSetting()
{
    delete m_ui;
}

bool DownloadSetting::isChanged()
{
    // The audio-track language and the lyrics format have no saved/chosen pair here, because their
    // handlers write Config directly.
    return m_savedFormat != m_chosenFormat || m_savedQuality != m_chosenQuality
        || m_savedDownloadSubtitles != m_chosenDownloadSubtitles
        || m_savedSubtitleLanguage != m_chosenSubtitleLanguage || m_savedMaxTasks != m_chosenMaxTasks
        || m_savedFilterDuplicate != m_chosenFilterDuplicate;
}

void DownloadSetting::loadSettings()
{
    // Cleared first, so the format handler, run by the list changes below, stores no chosen format
    // or quality. The one exception is the first-quality default that onFormatIndexChange stores
    // when no quality is kept.
    m_loaded = false;
    Config *config = Config::instance();
    {
        // Showing stored values stores nothing; only the format list's own
        // handler runs, to build the quality list.
        const QSignalBlocker b1(m_ui->RepeatDownbox), b2(m_ui->saveLrcLocalBox), b3(m_ui->saveLrcTagBox),
            b4(m_ui->settingMaxDownloadTasks), b5(m_ui->settingSubtitlesLang), b6(m_ui->settingAudioTrackLang),
            b7(m_ui->skip_box), b8(m_ui->lycFormat);
        m_savedFilterDuplicate = m_chosenFilterDuplicate = config->isFilterDuplicateFile();
        m_ui->RepeatDownbox->setChecked(m_savedFilterDuplicate);
        m_savedLyricsLocal = m_chosenLyricsLocal = config->isSaveLyricsLocal();
        m_ui->saveLrcLocalBox->setChecked(m_savedLyricsLocal);
        m_savedLyricsTag = m_chosenLyricsTag = config->isSaveLyricsTag();
        m_ui->saveLrcTagBox->setChecked(m_savedLyricsTag);
        m_savedMaxTasks = m_chosenMaxTasks = config->maxDownloadTasks();
        // A stored count of n tasks shows as row n - 1; for example, 3 tasks select row 2.
        m_ui->settingMaxDownloadTasks->setCurrentIndex(m_savedMaxTasks - 1);
        m_savedDownloadSubtitles = m_chosenDownloadSubtitles = config->isDownloadSubtitles();
        // The language row is shown only while subtitles are downloaded.
        m_ui->languageWd->setHidden(!m_savedDownloadSubtitles);
        m_chosenSubtitleLanguage = m_savedSubtitleLanguage = config->subtitleLanguage();
        m_audioTrackLanguage = config->audioTrackLanguage();
        const int subtitleRow = languageRowIndex(kSubtitleLanguages, m_savedSubtitleLanguage);
        // A stored code missing from the table (row -1) leaves the list on its current row.
        if (subtitleRow >= 0)
            m_ui->settingSubtitlesLang->setCurrentIndex(subtitleRow);
        const int audioRow = languageRowIndex(kAudioTrackLanguages, m_audioTrackLanguage);
        if (audioRow >= 0)
            m_ui->settingAudioTrackLang->setCurrentIndex(audioRow);
        m_savedLyricsFormat = config->lyricsFormat();
        // An unknown stored lyrics format (findData gives -1) falls back to row 0, lrc.
        m_ui->lycFormat->setCurrentIndex(qMax(0, m_ui->lycFormat->findData(m_savedLyricsFormat)));
        m_ui->skip_box->setChecked(config->isSkipDownloadedNew());
    }
    // The save folder is shown but has no saved/chosen pair; only onChangeLocationBtnClicked
    // writes it.
    m_chosenLocation = StoragePath::instance()->saveLocationDir();
    showLocation(m_chosenLocation);

    // Built on each load, so the best-quality row carries the current translation.
    m_formatPresets = FormatPresets::build(tr("Best Quality"));
    const QString storedFormat = config->downloadFormat();
    int selected = 0;
    // Adding the first item to an empty list makes row 0 current, so onFormatIndexChange runs
    // inside this loop while m_loaded is false. Clearing a filled list runs it first with -1.
    m_ui->settingFormat->clear();
    for (int i = 0; i < m_formatPresets.size(); ++i) {
        const QJsonObject preset = m_formatPresets.at(i).toObject();
        const QString format = FormatPresets::storedFormat(preset);
        // A stored format matching no preset leaves row 0 selected. The saved and chosen format
        // then keep their earlier value (mp3 from the constructor).
        if (format == storedFormat) {
            m_savedFormat = m_chosenFormat = format;
            selected = i;
        }
        m_ui->settingFormat->hidePopup();
        m_ui->settingFormat->addItem(preset.value(QLatin1String(FormatPresets::kName)).toString());
    }
    // When the stored row is not row 0, selecting it runs the handler once more and builds that
    // preset's quality list.
    m_ui->settingFormat->setCurrentIndex(selected);
    m_loaded = true;
}

void DownloadSetting::onFormatIndexChange(int nIndex)
{
    Config *config = Config::instance();
    // An index outside the presets, such as -1 from clear(), empties the quality list.
    const bool found = nIndex >= 0 && nIndex < m_formatPresets.size();
    if (found) {
        const QJsonObject preset = m_formatPresets.at(nIndex).toObject();
        m_formatQualities = preset.value(QLatin1String(FormatPresets::kQuality)).toArray();
        const QString format = FormatPresets::storedFormat(preset);
        // Stored only after loading, so loadSettings selecting the stored row writes nothing back.
        if (m_loaded && config->downloadFormat() != format) {
            m_chosenFormat = format;
            save();
        }
    } else {
        m_formatQualities = QJsonArray();
    }

    // firstValue is the preset's first (highest) quality, or 0 when it has none. It serves both as
    // the default for an unset quality and as the fallback row.
    const int firstValue = m_formatQualities.isEmpty() ? 0
                                                       : FormatPresets::qualityValue(m_formatQualities.first().toObject());
    int storedQuality = config->downloadQuality();
    // 0 means no quality is stored yet, so the preset's first value is stored at once, even while
    // loading.
    if (storedQuality == 0) {
        storedQuality = firstValue;
        m_chosenQuality = firstValue;
        save();
    }

    // Disconnected while the list is rebuilt, so clearing and refilling it does not reach the
    // quality handler and its save.
    disconnect(m_ui->settingQuality, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
               &DownloadSetting::onDownloadQualityIndexChange);
    m_ui->settingQuality->clear();
    if (found) {
        // The stored quality when this format offers it, else the first entry.
        m_qualityIndex = -1;
        bool exact = false;
        for (int i = 0; i < m_formatQualities.size(); ++i) {
            const QJsonObject entry = m_formatQualities.at(i).toObject();
            const int value = FormatPresets::qualityValue(entry);
            // Example with the MP3 preset (320, 192, 128) and 192 stored: row 0 is taken as the
            // fallback, since 320 <= 320 and nothing has matched yet, then row 1 matches exactly
            // and replaces it. With 1080 stored, nothing matches and row 0 (320k) stays.
            if (value == storedQuality || (!exact && m_qualityIndex == -1 && value <= firstValue)) {
                exact = exact || value == storedQuality;
                m_qualityIndex = m_lastQualityIndex = i;
                m_qualityValue = value;
            }
            m_ui->settingQuality->hidePopup();
            m_ui->settingQuality->addItem(entry.value(QLatin1String(FormatPresets::kName)).toString());
        }
        // After loading, switching format also stores the quality picked for the new preset.
        if (m_loaded && m_qualityIndex >= 0) {
            m_chosenQuality = m_qualityValue;
            save();
        }
    }
    connect(m_ui->settingQuality, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &DownloadSetting::onDownloadQualityIndexChange);
    // Reconnected first, so a change of row here runs onDownloadQualityIndexChange and sets
    // m_chosenQuality.
    if (found)
        m_ui->settingQuality->setCurrentIndex(m_qualityIndex);
}

void DownloadSetting::onDownloadQualityIndexChange(int nIndex)
{
    if (nIndex < 0)
        return;
    // A row past the preset's qualities is undone: the last valid row comes back with signals
    // blocked, so no second call follows.
    if (nIndex >= m_formatQualities.size()) {
        const QSignalBlocker blocker(m_ui->settingQuality);
        m_ui->settingQuality->setCurrentIndex(m_lastQualityIndex);
        return;
    }
    m_lastQualityIndex = nIndex;
    // During loading the row's value is kept in both fields but not stored.
    m_qualityValue = m_chosenQuality = FormatPresets::qualityValue(m_formatQualities.at(nIndex).toObject());
    if (m_loaded)
        save();
}

void DownloadSetting::onDownloadSubtitlesLyricsCheckToggled(bool bFlag)
{
    m_chosenDownloadSubtitles = bFlag;
    // Hides the language row while subtitles are off, as loadSettings does.
    m_ui->languageWd->setHidden(!bFlag);
    save();
}

void DownloadSetting::onSubtitleLanguageIndexChange(int nIndex)
{
    // kLanguageRowCount bounds both language tables; -1 from an emptied list is ignored.
    if (nIndex < 0 || nIndex >= int(kLanguageRowCount))
        return;
    m_chosenSubtitleLanguage = QString::fromLatin1(kSubtitleLanguages[nIndex].code);
    save();
}

void DownloadSetting::onAudioTrackIndexChange(int nIndex)
{
    if (nIndex < 0 || nIndex >= int(kLanguageRowCount))
        return;
    m_audioTrackLanguage = QString::fromLatin1(kAudioTrackLanguages[nIndex].code);
    // Written straight to Config, outside the saved/chosen pairs and isChanged.
    Config::instance()->setAudioTrackLanguage(m_audioTrackLanguage);
}

void DownloadSetting::onMaxDownloadTasksIndexChange(int nIndex)
{
    if (nIndex < 0 || nIndex >= int(std::size(kTaskNames)))
        return;
    // Row 0 means one download, so row 2 stores 3.
    m_chosenMaxTasks = nIndex + 1;
    save();
}

void DownloadSetting::onFilterDuplicateFileCheckToggled(bool bFlag)
{
    m_chosenFilterDuplicate = bFlag;
    save();
}

void DownloadSetting::onSaveLrcLocalToggled(bool bFlag)
{
    m_chosenLyricsLocal = bFlag;
    save();
}

void DownloadSetting::onSaveLrcTagToggled(bool bFlag)
{
    m_chosenLyricsTag = bFlag;
    save();
}

void DownloadSetting::onSkipDownloaded(bool bFlag)
{
    // Written straight to Config, not through save().
    Config::instance()->setSkipDownloadedNew(bFlag);
}

void DownloadSetting::onSkipDownloadedChange()
{
    // Blocked so that showing the stored value does not run onSkipDownloaded and write it back.
    const QSignalBlocker blocker(m_ui->skip_box);
    m_ui->skip_box->setChecked(Config::instance()->isSkipDownloadedNew());
}

void DownloadSetting::onResumeDownload(bool bFlag)
{
    Config::instance()->setResumeDownload(bFlag);
}

void DownloadSetting::onChangeLocationBtnClicked()
{
    const QString folder = askSaveFolder(this, tr("Select Save Location"), m_chosenLocation);
    // An empty result means no folder was chosen, so the shown and stored folder stay as they
    // were.
    if (folder.isEmpty())
        return;
    m_chosenLocation = folder;
    showLocation(folder);
    // Stored at once through StoragePath, not through save().
    StoragePath::instance()->setGlobalLocation(folder);
}

void DownloadSetting::onLycFormatIndexChange(int nIndex)
{
    if (nIndex < 0 || nIndex >= int(std::size(kLyricsFormats)))
        return;
    // Lyrics keep a key of their own: writing them into the download format
    // would turn every later download into a lyrics file.
    const QString format = QLatin1String(kLyricsFormats[nIndex]);
    // m_savedLyricsFormat tracks what was last written, so choosing the same row again writes
    // nothing.
    if (format != m_savedLyricsFormat) {
        Config::instance()->setLyricsFormat(format);
        m_savedLyricsFormat = format;
    }
}

void DownloadSetting::save()
{
    Config *config = Config::instance();
    // Each pair is written only when chosen differs from saved, and saved then takes the chosen
    // value, so a second call with nothing new writes nothing.
    if (m_savedFormat != m_chosenFormat) {
        config->setDownloadFormat(m_chosenFormat);
        m_savedFormat = m_chosenFormat;
    }
    if (m_savedQuality != m_chosenQuality) {
        config->setDownloadQuality(m_chosenQuality);
        m_savedQuality = m_chosenQuality;
        // The analytics event goes out once per stored quality change.
        GAnalytics::instance()->sendEvent(QStringLiteral("set_dl_preset"));
    }
    if (m_savedDownloadSubtitles != m_chosenDownloadSubtitles) {
        config->setDownloadSubtitles(m_chosenDownloadSubtitles);
        m_savedDownloadSubtitles = m_chosenDownloadSubtitles;
    }
    if (m_savedSubtitleLanguage != m_chosenSubtitleLanguage) {
        config->setSubtitleLanguage(m_chosenSubtitleLanguage);
        m_savedSubtitleLanguage = m_chosenSubtitleLanguage;
    }
    if (m_savedMaxTasks != m_chosenMaxTasks) {
        config->setMaxDownloadTasks(m_chosenMaxTasks);
        m_savedMaxTasks = m_chosenMaxTasks;
        // The engine applies the new limit to the transfers it starts next.
        Spindralutil::instance()->setDownloadTask(m_chosenMaxTasks);
        qCInfo(lcSettings) << "[DownloadSetting] concurrent downloads" << m_chosenMaxTasks;
    }
    if (m_savedFilterDuplicate != m_chosenFilterDuplicate) {
        m_savedFilterDuplicate = m_chosenFilterDuplicate;
        config->setFilterDuplicateFile(m_savedFilterDuplicate);
    }
    if (m_savedLyricsLocal != m_chosenLyricsLocal) {
        m_savedLyricsLocal = m_chosenLyricsLocal;
        config->setSaveLyricsLocal(m_savedLyricsLocal);
    }
    if (m_savedLyricsTag != m_chosenLyricsTag) {
        m_savedLyricsTag = m_chosenLyricsTag;
        config->setSaveLyricsTag(m_savedLyricsTag);
    }
}

void DownloadSetting::showLocation(const QString &folder)
{
    // The middle of a long path is elided to kLocationElideWidth, and the tool-tip keeps the whole
    // path.
    m_ui->downloadEdit->setText(elideTextMiddle(folder, m_ui->downloadEdit->font(), kLocationElideWidth));
    m_ui->downloadEdit->setToolTip(folder);
}

void DownloadSetting::initStyle()
{
    const auto styleDropdown = [](QComboBox *box, int margin) {
        // The margin fills both %2 and %3, the arrow's right and top margins: 6 for most lists, 4
        // for the task list.
        box->setStyleSheet(QString::fromLatin1(kDropdownSheet).arg(box->objectName()).arg(margin).arg(margin));
    };
    for (QComboBox *box : {static_cast<QComboBox *>(m_ui->settingFormat), static_cast<QComboBox *>(m_ui->settingQuality),
                           static_cast<QComboBox *>(m_ui->settingSubtitlesLang),
                           static_cast<QComboBox *>(m_ui->settingAudioTrackLang),
                           static_cast<QComboBox *>(m_ui->lycFormat)})
        styleDropdown(box, 6);
    styleDropdown(m_ui->settingMaxDownloadTasks, 4);
    for (QComboBox *box : {static_cast<QComboBox *>(m_ui->settingFormat), static_cast<QComboBox *>(m_ui->settingQuality),
                           static_cast<QComboBox *>(m_ui->settingSubtitlesLang),
                           static_cast<QComboBox *>(m_ui->settingAudioTrackLang),
                           static_cast<QComboBox *>(m_ui->settingMaxDownloadTasks)}) {
        box->setMaxVisibleItems(kFirstPageVisibleItems);
        box->setCursor(Qt::PointingHandCursor);
    }

    // The check-box sheet takes the brand key and the shared text colour.
    const QString checkSheet =
        QString::fromLatin1(kSettingCheckBoxSheet).arg(QLatin1String(kBrandKey), QLatin1String(kSettingTextColor));
    for (QCheckBox *box : {m_ui->RepeatDownbox, m_ui->skip_box, m_ui->start_box, m_ui->saveLrcLocalBox, m_ui->saveLrcTagBox})
        box->setStyleSheet(checkSheet);

    for (QLabel *label : {m_ui->down_title_lab, m_ui->task_lab})
        label->setStyleSheet(QString::fromLatin1(kLabelSheet).arg(label->objectName()).arg(14).arg(QLatin1String("#101417")));
    for (QLabel *label : {m_ui->formatLabel, m_ui->qualityLabel, m_ui->subtitle_lab, m_ui->audioTrack_lab})
        label->setStyleSheet(QString::fromLatin1(kLabelSheet).arg(label->objectName()).arg(12).arg(QLatin1String("#797979")));
    for (QLabel *label : {m_ui->tip_label, m_ui->lang_lab, m_ui->quality_lab})
        label->setStyleSheet(QString::fromLatin1(kNoteSheet).arg(label->objectName()));
    m_ui->changeBtn->setStyleSheet(kChangeButtonSheet);

    m_ui->stackedWidget->setCurrentWidget(m_ui->page_common);

    // Tied to the page so they go with it.
    const auto makeTip = [this](QWidget *button, QLabel *source, int width) {
        // Each tip's white text is copied from a hidden label of the form, so a new translation of
        // that label reaches the tip only through changeEvent.
        auto *tip = new BubbleTipsWidget(this, false);
        tip->setHoverWidget(button);
        tip->setArrow(BubbleTipsWidget::ArrowBottom, kTipArrowPosition);
        tip->setText(source->text(), QColor(255, 255, 255), true);
        tip->setTextWidth(width);
        return tip;
    };
    m_qualityTip = makeTip(m_ui->quality_tip, m_ui->quality_lab, kQualityTipWidth);
    m_subtitleTip = makeTip(m_ui->sub_tip, m_ui->lang_lab, kLanguageTipWidth);
    m_audioTrackTip = makeTip(m_ui->audio_tip, m_ui->lang_lab_2, kLanguageTipWidth);
}

void DownloadSetting::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // retranslateUi puts back the form's raw texts, so the elided location is shown again and
        // the tips re-read their relabelled hidden labels.
        m_ui->retranslateUi(this);
        showLocation(m_chosenLocation);
        m_ui->changeBtn->adjustSize();
        m_qualityTip->setText(m_ui->quality_lab->text(), QColor(255, 255, 255), true);
        m_subtitleTip->setText(m_ui->lang_lab->text(), QColor(255, 255, 255), true);
        m_audioTrackTip->setText(m_ui->lang_lab_2->text(), QColor(255, 255, 255), true);
        return;
    }
    QFrame::changeEvent(event);
}
