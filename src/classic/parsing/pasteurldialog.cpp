/*
 * Builds the paste-links dialog and keeps its choices. The constructor fills the subtitle and
 * audio-track combos from the language tables, loads the built-in format list and only then wires
 * the slots. A format choice rebuilds the quality combo from that format's entries and picks the
 * stored quality. A quality choice sets the value that the Download flow reads, together with the
 * media kind, save folder and audio-track name. Settings writes from the format, quality and
 * subtitle slots wait for m_initialised, which a timer sets shortly after construction, and a
 * file-wide flag tells whether such a dialog exists.
 */
#include "classic/parsing/pasteurldialog.h"

#include "app/appinfo.h"
#include "app/brandnames.h"
#include "app/config.h"
#include "app/languagetables.h"
#include "classic/parsing/linkdownload.h"
#include "classic/parsing/parsingstyle.h"
#include "common/ganalytics.h"
#include "common/jsonparse.h"
#include "common/pastedurls.h"
#include "data/downloadkeys.h"
#include "engine/storagepath.h"
#include "ui_pasteurldialog.h"
#include "widgets/bubbletipswidget.h"
#include "widgets/textmetrics.h"

#include <QEvent>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QResizeEvent>
#include <QTimer>

namespace {
// Every constructor sets this and every destructor clears it. It is a plain flag rather than a
// count, so with two dialogs the first one destroyed clears it.
bool g_showing = false;

const int kDragBandHeight = 596;
const int kCornerRadius = 8;
// Width in pixels that the save-folder text is elided to.
const int kLocationWidth = 290;
// Delay before m_initialised turns on; selections made while the constructor runs fall before it
// and are not written to the settings.
const int kInitialiseDelayMs = 100;
// Close-button offsets from the right edge and the top, applied again on every resize.
const int kCloseRightOffset = 75;
const int kCloseTop = 15;
// Heights of the link-only layout and of the full layout with options, chosen in setSourceType.
const int kCompactHeight = 347;
const int kFullHeight = 540;
// Upper bound for the fallback quality: when the stored quality is missing, the first entry at or
// below it is picked. With the built-in lists that is always the first entry.
const int kMaxQualityValue = 8640;

const char kSourceInstagram[] = "instagram";
const char kKeyName[] = "name";
const char kKeyType[] = "type";
const char kKeyQuality[] = "quality";
const char kKeyValue[] = "value";
const char kTypeVideo[] = "video";
const char kTypeAudio[] = "audio";

// The built-in formats; %1 is the translated name of the best MP4 quality.
const char kFormatListJson[] =
    R"json([{"name":"MP3","type":"audio","quality":[{"name":"320k","value":"320"},{"name":"192k","value":"192"},)json"
    R"json({"name":"128k","value":"128"}]},)json"
    R"json({"name":"MP4","type":"video","quality":[{"name":"%1","value":"8640"},{"name":"8K","value":"4320"},)json"
    R"json({"name":"4K","value":"2160"},{"name":"2K","value":"1440"},{"name":"1080p (HD)","value":"1080"},)json"
    R"json({"name":"720p (HD)","value":"720"},{"name":"480p","value":"480"},{"name":"360p","value":"360"},)json"
    R"json({"name":"240p","value":"240"}]}])json";

const char kLocationBtnSheet[] = "border-radius: 4px;font-size: 14px;color: #1C8DFC;padding: 0 10px;color:%1";
const char kDownloadBtnSheet[] =
    "QPushButton#parseDownloadBtn {background: %1; border-radius: 6px; padding: 12 24px; font-size: 20px; "
    "font-weight: 460; line-height: 22px; color: #FFFFFF; } QPushButton#parseDownloadBtn:disabled {background: %2; }";
const char kNoValidUrlSheet[] = "font-size: 12px; font-weight: 400; color: #FF5555;line-height: 18px;";
// %1 is the combo's object name, so each copy of the sheet matches only its own combo.
const char kDropdownSheet[] =
    "StdIconDropdown#%1 { background: #F1F4F8; color: #101417; border: 0; border-radius: 4px; padding-left: 12px; "
    "font-size: 14px; font-weight: 460; }"
    "StdIconDropdown#%1::drop-down { border: 0; width: 16px; height: 16px; right: 6px; top: 6px; "
    "subcontrol-origin: padding; subcontrol-position: top right; }"
    "StdIconDropdown#%1::down-arrow { image: url(:/image/paste_url/dropdown.png); width: 16px; height: 16px; }"
    "StdIconDropdown#%1 QAbstractItemView { background: #FFFFFF; border: 1px solid #DEE3EF; border-radius: 4px; "
    "margin-top: 5px; outline: 0; }"
    "StdIconDropdown#%1 QAbstractItemView::item { height: 28px; padding: 0 15px 0 9px; color: #101417; "
    "border-bottom: 1px solid rgba(0,0,0,0.05); }"
    "StdIconDropdown#%1 QAbstractItemView::item:selected { background: #F1F4F8; color: #101417; }";

// Brands that keep the download choices to format and quality.
bool brandHidesSubtitles(const QString &brand)
{
    return brand == QLatin1String(kBrandSapphel);
}
bool brandHidesLanguageRow(const QString &brand)
{
    return brand == QLatin1String(kBrandSapphel) || brand == QLatin1String(kBrandGrastow);
}
} // namespace

PasteUrlDialog::PasteUrlDialog(QWidget *parent)
    : BaseDialog(parent, true)
    , m_ui(new Ui::PasteUrlDialog)
{
    setWindowFlags(windowFlags() | Qt::Popup);
    // With the caption hidden this only makes the whole body a drag band.
    setDragBand(kDragBandHeight);
    m_ui->setupUi(m_mainFrame);
    adjustToContent();
    setTitle(tr("Parse URL"));
    setBorderRadius(kCornerRadius);
    centerWidget(this);
    m_mainFrame->setStyleSheet(QStringLiteral("QFrame#baseMainFrame{ background: #FFFFFF;}"));
    m_ui->parseUrlTextEdit->setAcceptRichText(false);
    // The same colours go into the active, inactive and disabled groups, so the link box keeps its
    // look when the window loses focus or the box is disabled.
    QPalette palette = m_ui->parseUrlTextEdit->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Text, QColor(0x10, 0x14, 0x17));
        palette.setColor(group, QPalette::Base, QColor(0xEA, 0xEF, 0xF3));
        palette.setColor(group, QPalette::PlaceholderText, QColor(156, 156, 156, 128));
    }
    m_ui->parseUrlTextEdit->setPalette(palette);

    const QString brand = AppInfo::instance()->appName();
    if (brandHidesSubtitles(brand))
        m_ui->widget_9->hide();
    m_ui->parseLocationBtn->setStyleSheet(QString(kLocationBtnSheet).arg(kDialogAccent));
    g_showing = true;

    Config *config = Config::instance();
    // An unset language falls back to the system default. A code not found in the table gives -1
    // from the lookup, which qMax turns into row 0.
    QString subtitleCode = config->pasteUrlLang();
    if (subtitleCode.isEmpty())
        subtitleCode = systemDefaultSubtitleLanguage();
    const QString trackCode = config->pasteAudioTrackLanguage();
    for (const LanguageRow &row : kSubtitleLanguages)
        m_ui->parseSubtitlesLangCombo->addItem(QString::fromUtf8(row.name));
    m_ui->parseSubtitlesLangCombo->setCurrentIndex(qMax(0, languageRowIndex(kSubtitleLanguages, subtitleCode)));
    for (const LanguageRow &row : kAudioTrackLanguages)
        m_ui->audioTrackCombo->addItem(QString::fromUtf8(row.name));
    const int trackIndex = qMax(0, languageRowIndex(kAudioTrackLanguages, trackCode));
    m_ui->audioTrackCombo->setCurrentIndex(trackIndex);
    // Row 0 of the audio-track table leaves the name empty, which the download flow treats as the
    // original audio.
    if (trackIndex > 0)
        m_audioTrackName = QString::fromUtf8(kAudioTrackLanguages[trackIndex].name);
    // A first opening remembers the language it offered.
    if (config->pasteUrlLang().isEmpty()) {
        const int row = m_ui->parseSubtitlesLangCombo->currentIndex();
        // The stored code is the one of the row actually shown, so a default missing from the
        // table stores row 0's code.
        config->setPasteUrlLang(QString::fromUtf8(kSubtitleLanguages[row].code));
    }
    // The box shows the inverse of the stored no-auto-clipboard setting.
    m_ui->parseAutoCheck->setChecked(!config->isPasteUrlNoAutoClipboard());

    m_saveFolder = StoragePath::instance()->globalLocationDir();
    setLocationText(m_saveFolder);

    // Slots are connected only after the language combos have their rows and current index, so
    // filling them calls no slot and writes nothing.
    connect(m_ui->parseDownloadBtn, &QPushButton::clicked, this, &PasteUrlDialog::onDownloadClicked);
    connect(m_ui->parseFormatCombo, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &PasteUrlDialog::onFormatIndexChange);
    connect(m_ui->parseQualityCombo, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &PasteUrlDialog::onQualityIndexChange);
    connect(m_ui->audioTrackCombo, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &PasteUrlDialog::onAudioTrackIndexChange);
    connect(m_ui->parseSubtitlesLangCombo, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &PasteUrlDialog::onSubtitlesLangIndexChange);
    connect(m_ui->parseLocationBtn, &QPushButton::clicked, this, &PasteUrlDialog::onLocationBtnClicked);
    connect(m_ui->parseUrlTextEdit, &QTextEdit::textChanged, this, &PasteUrlDialog::onUrlTextEditChanged);
    connect(m_ui->parseAutoCheck, &QPushButton::toggled, this, &PasteUrlDialog::onParseAutoCheckToggled);
    connect(m_ui->closeBtn, &QPushButton::clicked, this, &PasteUrlDialog::onClose);
    // The label filters let a click on a label act on its checkbox; see eventFilter.
    m_ui->parseSubtitlesCheckLabel->installEventFilter(this);
    m_ui->parseAutoCheckLabel->installEventFilter(this);

    // setFormats runs through onFormatIndexChange, which fills the quality combo and the media
    // kind. The call after it sets the Download button for the empty box.
    setFormats(builtInFormats());
    onUrlTextEditChanged();
    // The dialog is the timer's context object, so the lambda is dropped if the dialog is
    // destroyed first.
    QTimer::singleShot(kInitialiseDelayMs, this, [this] { m_initialised = true; });

    GAnalytics::instance()->sendEvent(QStringLiteral("User"), QStringLiteral("paste_url_popup"),
                                      QStringLiteral("file_type"), config->pasteUrlFormat().toUpper());

    m_ui->parseDownloadBtn->setStyleSheet(QString(kDownloadBtnSheet).arg(kDialogAccent, kParsingAccentDisabled));
    styleDropdowns();
    buildTipBubble();
    if (brandHidesLanguageRow(brand))
        m_ui->widget_2->hide();
}

PasteUrlDialog::~PasteUrlDialog()
{
    // The bubble is parented outside the dialog, so it is deleted here. If its owner has already
    // deleted it, the QPointer is null and the delete does nothing.
    g_showing = false;
    delete m_tipBubble.data();
    delete m_ui;
}

bool PasteUrlDialog::isShowing()
{
    return g_showing;
}

void PasteUrlDialog::styleDropdowns()
{
    for (StdIconDropdown *box : {m_ui->parseFormatCombo, m_ui->parseQualityCombo, m_ui->parseSubtitlesLangCombo,
                                 m_ui->audioTrackCombo})
        box->setStyleSheet(QString(kDropdownSheet).arg(box->objectName()));
}

void PasteUrlDialog::buildTipBubble()
{
    // The bubble lives in the opener's parent. It has no parent when the dialog has none or when
    // that parent has none.
    QWidget *owner = parentWidget() ? parentWidget()->parentWidget() : nullptr;
    m_tipBubble = new BubbleTipsWidget(owner, false);
    m_tipBubble->setHoverWidget(m_ui->help_btn);
    m_tipBubble->setArrow(BubbleTipsWidget::ArrowTop, 0.46);
    m_tipBubble->setText(tr("If the selected quality is unavailable, files will be saved in the most similar "
                            "quality present."),
                         QColor(255, 255, 255, 255), false);
    m_tipBubble->setTextWidth(288);
}

QJsonArray PasteUrlDialog::builtInFormats() const
{
    // The translated name goes in as a JSON string, so quotes in it stay text.
    QString bestName = QJsonDocument(QJsonArray{tr("Best")}).toJson(QJsonDocument::Compact);
    bestName = bestName.mid(2, bestName.size() - 4);
    QJsonArray formats;
    parseJsonArray(QString::fromLatin1(kFormatListJson).arg(bestName), formats);
    return formats;
}

void PasteUrlDialog::setFormats(const QJsonArray &formats)
{
    // The list is stored before any item is added, because adding the first item to the empty
    // combo already fires onFormatIndexChange(0), which reads m_formatList.
    m_formatList = formats;
    m_ui->parseFormatCombo->clear();
    int selected = 0;
    const QString stored = Config::instance()->pasteUrlFormat();
    for (int i = 0; i < formats.size(); ++i) {
        const QString name = formats.at(i).toObject().value(QLatin1String(kKeyName)).toString();
        m_ui->parseFormatCombo->addItem(name);
        // The stored format is matched by name; no match, or an empty list, leaves row 0 selected.
        if (name == stored && selected == 0)
            selected = i;
    }
    m_ui->parseFormatCombo->setCurrentIndex(selected);
}

void PasteUrlDialog::setUrlText(const QString &text)
{
    m_ui->parseUrlTextEdit->setPlainText(text);
}

void PasteUrlDialog::setTitleText(const QString &text)
{
    setTitle(text);
    m_ui->parseTipsLabel->setText(text);
}

void PasteUrlDialog::setUrlPlaceholder(const QString &text)
{
    m_ui->parseUrlTextEdit->setPlaceholderText(text);
}

void PasteUrlDialog::setSourceType(const QString &type)
{
    m_sourceType = type;
    // Only the exact source "instagram" hides the options; any other type, including an empty one,
    // restores the full height.
    const bool compact = type == QLatin1String(kSourceInstagram);
    m_ui->optionsWidget->setVisible(!compact);
    // The top-left corner is put back after the resize, so the dialog keeps its place.
    const QPoint topLeft = pos();
    resize(width(), compact ? kCompactHeight : kFullHeight);
    move(topLeft);
}

void PasteUrlDialog::setNoticeLink(const QString &text, const QString &link)
{
    // Only the link is kept; the text argument is not shown anywhere.
    Q_UNUSED(text)
    m_noticeLink = link;
}

void PasteUrlDialog::setLocationText(const QString &text)
{
    m_ui->parseLocationEdit->setText(elideTextMiddle(text, m_ui->parseLocationEdit->font(), kLocationWidth));
    // repaint() paints the new text at once instead of at the next pass of the event loop.
    m_ui->parseLocationEdit->repaint();
}

void PasteUrlDialog::onFormatIndexChange(int nIndex)
{
    // An index outside the list, such as -1 from clear(), skips all format state and leaves the
    // quality combo empty.
    const bool found = nIndex >= 0 && nIndex < m_formatList.size();
    if (found) {
        const QJsonObject format = m_formatList.at(nIndex).toObject();
        const QString name = format.value(QLatin1String(kKeyName)).toString();
        // m_mediaKind keeps its previous value for a type that is neither video nor audio.
        if (m_initialised && name != Config::instance()->pasteUrlFormat())
            Config::instance()->setPasteUrlFormat(name);
        m_qualityList = format.value(QLatin1String(kKeyQuality)).toArray();
        const QString type = format.value(QLatin1String(kKeyType)).toString();
        if (type == QLatin1String(kTypeVideo))
            m_mediaKind = MediaVideo;
        else if (type == QLatin1String(kTypeAudio))
            m_mediaKind = MediaAudio;
    }
    // The quality slot is disconnected while the combo is cleared and refilled. Otherwise it would
    // see -1 and then 0 as the rows change, and the 0 would write row 0's value to the settings.
    disconnect(m_ui->parseQualityCombo, qOverload<int>(&QComboBox::currentIndexChanged), this,
               &PasteUrlDialog::onQualityIndexChange);
    m_ui->parseQualityCombo->clear();
    if (!found) {
        connect(m_ui->parseQualityCombo, qOverload<int>(&QComboBox::currentIndexChanged), this,
                &PasteUrlDialog::onQualityIndexChange);
        return;
    }
    const int stored = Config::instance()->pasteUrlQuality().toInt();
    m_qualityIndex = -1;
    bool exact = false;
    for (int k = 0; k < m_qualityList.size(); ++k) {
        const QJsonObject quality = m_qualityList.at(k).toObject();
        const int value = quality.value(QLatin1String(kKeyValue)).toString().toInt();
        // This keeps the row whose value equals the stored quality, or else the first row at or
        // below kMaxQualityValue. With MP4 and a stored 720, row 0 (8640) is first taken as the
        // fallback, then row 5 (720) matches exactly and ends the search. With a stored 999, or
        // with the MP3 list and 720, row 0 stays selected.
        if (!exact && (value == stored || (m_qualityIndex == -1 && value <= kMaxQualityValue))) {
            exact = value == stored;
            m_qualityIndex = k;
            m_lastQualityIndex = k;
            m_qualityValue = value;
        }
        m_ui->parseQualityCombo->addItem(quality.value(QLatin1String(kKeyName)).toString());
    }
    connect(m_ui->parseQualityCombo, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &PasteUrlDialog::onQualityIndexChange);
    // m_qualityValue was already set by the loop, so this only moves the combo. It reaches
    // onQualityIndexChange only when the chosen row differs from row 0, which the first addItem
    // selected.
    m_ui->parseQualityCombo->setCurrentIndex(m_qualityIndex);
}

void PasteUrlDialog::onQualityIndexChange(int nIndex)
{
    // An index outside the list, as when the combo is emptied, puts back the last accepted row.
    if (nIndex < 0 || nIndex >= m_qualityList.size()) {
        m_ui->parseQualityCombo->setCurrentIndex(m_lastQualityIndex);
        return;
    }
    const QString value = m_qualityList.at(nIndex).toObject().value(QLatin1String(kKeyValue)).toString();
    m_qualityValue = value.toInt();
    m_lastQualityIndex = nIndex;
    if (m_initialised)
        Config::instance()->setPasteUrlQuality(value);
}

void PasteUrlDialog::onSubtitlesLangIndexChange(int nIndex)
{
    // The language is written only once the dialog is initialised, and only for a row inside the
    // table.
    if (m_initialised && nIndex >= 0 && nIndex < int(kSubtitleLanguages.size()))
        Config::instance()->setPasteUrlLang(QString::fromUtf8(kSubtitleLanguages[nIndex].code));
}

void PasteUrlDialog::onAudioTrackIndexChange(int nIndex)
{
    if (nIndex < 0 || nIndex >= int(kAudioTrackLanguages.size()))
        return;
    const QString code = QString::fromUtf8(kAudioTrackLanguages[nIndex].code);
    // The code is written on every change. The constructor selects its row before connecting this
    // slot, so building the dialog never reaches here.
    Config::instance()->setPasteAudioTrackLanguage(code);
    const int row = languageRowIndex(kAudioTrackLanguages, code);
    // Row 0 gives an empty name, meaning the original audio. The row is looked up again by its
    // code, so rows that share a code resolve to the first of them.
    m_audioTrackName = row > 0 ? QString::fromUtf8(kAudioTrackLanguages[row].name) : QString();
}

void PasteUrlDialog::onLocationBtnClicked()
{
    // An empty result, as from a cancelled chooser, keeps the current folder.
    const QString folder = chooseSaveLocation(this, tr("Select Save Location"), m_saveFolder);
    if (folder.isEmpty())
        return;
    m_saveFolder = folder;
    // Only the shown text uses backslashes; m_saveFolder keeps the chooser's forward slashes, and
    // the download flow compares that value with the storage path.
    setLocationText(QString(folder).replace(QLatin1Char('/'), QLatin1Char('\\')));
}

void PasteUrlDialog::onUrlTextEditChanged()
{
    const QString text = m_ui->parseUrlTextEdit->toPlainText();
    if (text.isEmpty()) {
        m_ui->parseDownloadBtn->setEnabled(false);
        m_ui->parseNoticeLink_1->clear();
        return;
    }
    QString firstListLink;
    // The raw, unsimplified text is checked here, so a box holding only whitespace is non-empty
    // and shows No valid URL. Download is allowed when any plain link is extracted or a first list
    // link is reported.
    const bool found = !extractPastedUrls(text, &firstListLink).isEmpty() || !firstListLink.isEmpty();
    m_ui->parseDownloadBtn->setEnabled(found);
    if (found) {
        m_ui->parseNoticeLink_1->clear();
    } else {
        m_ui->parseNoticeLink_1->setText(tr("No valid URL"));
        m_ui->parseNoticeLink_1->setStyleSheet(kNoValidUrlSheet);
    }
}

void PasteUrlDialog::onParseSubtitlesCheckToggled(bool flag)
{
    Config::instance()->setPasteUrlNoSubtitles(!flag);
}

void PasteUrlDialog::onParseAutoCheckToggled(bool flag)
{
    // Checked means the clipboard is read automatically, so the stored no-auto flag is its
    // inverse.
    Config::instance()->setPasteUrlNoAutoClipboard(!flag);
}

void PasteUrlDialog::onClose()
{
    reject();
}

void PasteUrlDialog::onNoticeLinkClicked()
{
    // The adult flag decides how openNoticeLink opens the link; the dialog closes afterwards.
    openNoticeLink(m_noticeOpensAdultPage, m_noticeLink);
    close();
}

bool PasteUrlDialog::eventFilter(QObject *watched, QEvent *event)
{
    // A press on the auto-clipboard label toggles the box, which stores the setting through
    // onParseAutoCheckToggled. The event still goes on to the base filter.
    if (watched == m_ui->parseAutoCheckLabel && event->type() == QEvent::MouseButtonPress)
        m_ui->parseAutoCheck->toggle();
    return QDialog::eventFilter(watched, event);
}

void PasteUrlDialog::resizeEvent(QResizeEvent *event)
{
    // The close button is pinned to the top right on every resize, including the height changes
    // made by setSourceType.
    m_ui->closeBtn->move(width() - kCloseRightOffset, kCloseTop);
    QWidget::resizeEvent(event);
}
