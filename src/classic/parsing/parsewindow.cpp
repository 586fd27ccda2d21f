/*
 * A popup dialog where the user pastes links and picks format, quality, subtitles, thumbnails and
 * folder before downloading. The format list fills the format combo; choosing a format refills the
 * quality combo and preselects a quality, and the chosen kind maps to a file extension, media
 * location flags and an engine type. On Download the first valid link decides: a search list or
 * Instagram link is handed back through sSearchUrl, otherwise each pasted link that is not already
 * queued starts its own download. Setting the source site to instagram hides the options and save
 * folder and shortens the dialog.
 */
#include "classic/parsing/parsewindow.h"

#include "app/config.h"
#include "app/languagetables.h"
#include "classic/parsing/downloadball.h"
#include "classic/parsing/linkdownload.h"
#include "common/fileutils.h"
#include "common/logging.h"
#include "common/siteurls.h"
#include "common/urlutils.h"
#include "data/datamanage.h"
#include "engine/storagepath.h"
#include "ui_parsewindow.h"
#include "widgets/stdmessagebox.h"
#include "widgets/textmetrics.h"

#include <QEvent>
#include <QJsonObject>
#include <QSet>

namespace {
const int kDragBandHeight = 70;
const int kCornerRadius = 16;
const int kLocationWidth = 340;
const int kCompactHeight = 347;
const int kFullHeight = 540;
const int kPhotoThreshold = 65535;

const char kSourceInstagram[] = "instagram";
const char kKeyName[] = "name";
const char kKeyType[] = "type";
const char kKeyQuality[] = "quality";
const char kKeyValue[] = "value";

// A quality entry keeps its value as a decimal string; a missing or non-numeric value yields 0.
int valueOf(const QJsonValue &entry)
{
    return entry.toObject().value(QLatin1String(kKeyValue)).toString().toInt(nullptr, 10);
}

// What a link of each format kind is downloaded as.
struct KindChoice
{
    const char *format;
    int mediaLocation;
    int engineType;
};

// Unknown kinds give an empty format and zero flags and engine type.
KindChoice choiceOfKind(int kind)
{
    switch (kind) {
    case ParseWindow::FormatVideo:
        return {"mp4", FILE_TYPE_VIDEO | FILE_TYPE_DOWNLOADING, 2};
    case ParseWindow::FormatAudio:
        return {"mp3", FILE_TYPE_MUSIC | FILE_TYPE_DOWNLOADING, 1};
    case ParseWindow::FormatPhoto:
        return {"photo", FILE_TYPE_IMAGE | FILE_TYPE_DOWNLOADING, 4};
    default:
        return {"", 0, 0};
    }
}
} // namespace

ParseWindow::ParseWindow(QWidget *parent)
    : BaseDialog(parent, true)
    , m_ui(new Ui::parseWindow)
{
    setWindowFlags(windowFlags() | Qt::Popup);
    setDragBand(kDragBandHeight);
    m_ui->setupUi(m_mainFrame);
    adjustToContent();
    setTitle(tr("Parse URL"));
    setBorderRadius(kCornerRadius);
    m_mainFrame->setStyleSheet(QStringLiteral("QFrame#baseMainFrame{background-image: url(:/image/parse_window_bg.png);}"));

    // The notice link stays hidden until setNotice gives it text, and the arrow label holds a
    // blank until then.
    m_ui->parseNoticeLink->hide();
    m_ui->parseNoticeLink_2->setText(QStringLiteral(" "));
    m_ui->widget_10->hide();

    // The dialog starts from the program's global save folder.
    m_saveFolder = StoragePath::instance()->globalLocationDir();
    setLocationText(m_saveFolder);

    connect(m_ui->parseDownloadBtn, &QPushButton::clicked, this, &ParseWindow::onDownloadClicked);
    connect(m_ui->parseNoticeLink, &StdLabel::sClicked, this, &ParseWindow::onNoticeLinkClicked);
    connect(m_ui->parseFormatCombo, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &ParseWindow::onFormatIndexChange);
    connect(m_ui->parseQualityCombo, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &ParseWindow::onQualityIndexChange);
    connect(m_ui->parseLocationBtn, &QPushButton::clicked, this, &ParseWindow::onLocationBtnClicked);
    connect(m_ui->parseUrlTextEdit, &QTextEdit::textChanged, this, &ParseWindow::onUrlTextEditChanged);
    connect(m_ui->closeBtn, &QPushButton::clicked, this, &ParseWindow::onClose);
    // The filter lets a click on either label toggle its box.
    m_ui->parseHideThumbnailsLabel->installEventFilter(this);
    m_ui->parseSubtitlesCheckLabel->installEventFilter(this);
    updateLayout();
}

ParseWindow::~ParseWindow()
{
    delete m_ui;
}

void ParseWindow::setSourceSite(const QString &site)
{
    m_sourceSite = site;
    updateLayout();
}

void ParseWindow::updateLayout()
{
    // Only the site name instagram gives the compact form.
    const bool compact = m_sourceSite == QLatin1String(kSourceInstagram);
    m_ui->optionsWidget->setVisible(!compact);
    m_ui->saveFolderWidget->setVisible(!compact);
    // The top-left corner is put back after the resize so the dialog keeps its place.
    const QPoint topLeft = pos();
    resize(width(), compact ? kCompactHeight : kFullHeight);
    move(topLeft);
}

void ParseWindow::setTitleText(const QString &text)
{
    setTitle(text);
    m_ui->parseTipsLabel->setText(text);
}

void ParseWindow::setNotice(const QString &text, const QString &link)
{
    m_ui->parseNoticeLink->setText(text);
    m_noticeLink = link;
    // The arrow shows only when there is notice text; with empty text the link is still shown,
    // next to a blank.
    m_ui->parseNoticeLink_2->setText(text.isEmpty() ? QStringLiteral(" ") : QStringLiteral(">"));
    m_ui->parseNoticeLink->show();
}

void ParseWindow::setUrlPlaceholder(const QString &text)
{
    m_ui->parseUrlTextEdit->setPlaceholderText(text);
}

void ParseWindow::hideAdvancedSettingTitle(bool hide)
{
    m_ui->label_4->setVisible(!hide);
}

void ParseWindow::hideSubtitlesOption(bool hide)
{
    m_ui->parseSubtitlesCheck->setVisible(!hide);
    m_ui->parseSubtitlesCheckLabel->setVisible(!hide);
}

void ParseWindow::setSubtitlesChecked(bool checked)
{
    m_ui->parseSubtitlesCheck->setChecked(checked);
}

void ParseWindow::setHideThumbnailsOptionVisible(bool visible)
{
    m_ui->parseHideThumbnails->setVisible(visible);
    m_ui->parseHideThumbnailsLabel->setVisible(visible);
}

void ParseWindow::setLocationText(const QString &text)
{
    // Long paths are cut in the middle to fit 340 pixels, so the start and end of the path stay
    // visible.
    m_ui->parseLocationEdit->setText(elideTextMiddle(text, m_ui->parseLocationEdit->font(), kLocationWidth));
    m_ui->parseLocationEdit->repaint();
}

void ParseWindow::setFormatList(const QJsonArray &list)
{
    // The list is stored before the combo is refilled, because adding the first item to the empty
    // combo already selects it and runs onFormatIndexChange.
    m_formatList = list;
    m_ui->parseFormatCombo->clear();
    for (const QJsonValue &entry : list)
        m_ui->parseFormatCombo->addItem(entry.toObject().value(QLatin1String(kKeyName)).toString());
    m_ui->parseFormatCombo->setCurrentIndex(0);
}

void ParseWindow::onFormatIndexChange(int nIndex)
{
    // An out-of-range index, such as -1 from clear(), keeps the previous kind and quality list but
    // still empties the quality combo; an unknown type keeps the previous kind.
    const bool found = nIndex >= 0 && nIndex < m_formatList.size();
    if (found) {
        const QJsonObject format = m_formatList.at(nIndex).toObject();
        m_qualityList = format.value(QLatin1String(kKeyQuality)).toArray();
        const QString type = format.value(QLatin1String(kKeyType)).toString();
        if (type == QLatin1String("video"))
            m_formatKind = FormatVideo;
        else if (type == QLatin1String("audio"))
            m_formatKind = FormatAudio;
        else if (type == QLatin1String("photo"))
            m_formatKind = FormatPhoto;
    }
    // The threshold caps the preselected quality: photo uses 65535, video and audio the first
    // entry's value, so for qualities 1080, 720, 480 the threshold is 1080 and index 0 is chosen.
    int threshold = 0;
    if (m_formatKind == FormatPhoto)
        threshold = kPhotoThreshold;
    else if (m_formatKind != FormatNone && !m_qualityList.isEmpty())
        threshold = valueOf(m_qualityList.first());
    // Disconnected so that clearing and refilling the combo does not run onQualityIndexChange on a
    // half-built list.
    disconnect(m_ui->parseQualityCombo, qOverload<int>(&QComboBox::currentIndexChanged), this,
               &ParseWindow::onQualityIndexChange);
    m_ui->parseQualityCombo->clear();
    if (!found) {
        connect(m_ui->parseQualityCombo, qOverload<int>(&QComboBox::currentIndexChanged), this,
                &ParseWindow::onQualityIndexChange);
        return;
    }
    // When no value fits, this stays -1; that selection then reaches onQualityIndexChange, which
    // puts back m_lastQualityIndex, while m_quality keeps its old value.
    m_qualityIndex = -1;
    for (int k = 0; k < m_qualityList.size(); ++k) {
        m_ui->parseQualityCombo->addItem(m_qualityList.at(k).toObject().value(QLatin1String(kKeyName)).toString());
        const int value = valueOf(m_qualityList.at(k));
        if (value <= threshold && m_qualityIndex == -1) {
            m_qualityIndex = k;
            m_lastQualityIndex = k;
            m_quality = value;
        }
    }
    connect(m_ui->parseQualityCombo, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &ParseWindow::onQualityIndexChange);
    m_ui->parseQualityCombo->setCurrentIndex(m_qualityIndex);
}

void ParseWindow::onQualityIndexChange(int nIndex)
{
    // An index out of range, for example -1 after a clear, reselects the last valid index instead
    // of losing the quality.
    if (nIndex >= 0 && nIndex < m_qualityList.size()) {
        m_lastQualityIndex = nIndex;
        m_quality = valueOf(m_qualityList.at(nIndex));
    } else {
        m_ui->parseQualityCombo->setCurrentIndex(m_lastQualityIndex);
    }
}

QStringList ParseWindow::candidateLinks(const QString &text) const
{
    QStringList candidates;
    // One link per line; blank lines and text that isUrl rejects are dropped.
    for (const QString &part : text.split(QLatin1Char('\n'))) {
        const QString link = part.trimmed();
        if (link.isEmpty() || !isUrl(link))
            continue;
        if (!m_keywordFilter) {
            candidates.append(link);
            continue;
        }
        // With the filter on, a link is added once for each keyword it contains, so two matching
        // keywords list it twice; the pending set later drops such repeats.
        for (const QJsonValue &keyword : m_filterKeywords) {
            if (link.contains(keyword.toString()))
                candidates.append(link);
        }
    }
    return candidates;
}

void ParseWindow::showMessage(const QString &text)
{
    StdMessageBox box(this);
    box.setMessage(text);
    box.setOkText(tr("OK"));
    box.exec();
}

void ParseWindow::onDownloadClicked()
{
    qCDebug(lcClassic) << "Download ";
    // The chosen folder replaces the default storage path only when the two differ, and it then
    // goes through ensurePath.
    QString folder = StoragePath::storagePath();
    if (m_saveFolder != folder)
        folder = ensurePath(m_saveFolder);
    const QString text = m_ui->parseUrlTextEdit->toPlainText();
    if (text.isEmpty())
        return;
    const QStringList candidates = candidateLinks(text);
    if (candidates.isEmpty()) {
        showMessage(tr("Please use a valid URL"));
        return;
    }
    const QString first = candidates.first();
    // Only the first candidate is checked: a search list or Instagram link closes the dialog with
    // sSearchUrl and no download starts, even when other links follow.
    if (isSearchListUrl(first) || isInstagramUrl(first)) {
        emit sSearchUrl(first);
        m_searchRequested = true;
        m_searchUrl = first;
        accept();
        return;
    }
    // The set drops repeated lines and any search or Instagram links mixed in; the loop below
    // keeps the pasted order because it walks the candidates and removes each link from the set
    // the first time it meets it.
    QSet<QString> pending;
    for (const QString &link : candidates) {
        if (!isSearchListUrl(link) && !isInstagramUrl(link))
            pending.insert(link);
    }

    const bool subtitles = m_ui->parseSubtitlesCheck->isChecked();
    const bool hideThumbnails = m_ui->parseHideThumbnails->isChecked();
    const KindChoice kind = choiceOfKind(m_formatKind);
    const QString format = QString::fromLatin1(kind.format);
    // The box decides: unchecked asks the engine for no subtitles at all.
    QString language;
    QString subtitleFormat;
    if (subtitles) {
        language = Config::instance()->subtitleLanguage();
        // A language of kNoSubtitles counts as an unchecked box: the language is cleared and the
        // format stays empty.
        if (language != QLatin1String(kNoSubtitles))
            subtitleFormat = Config::instance()->subtitleFormat();
        else
            language.clear();
    }
    qCDebug(lcClassic, "[Download] %d %d %d", m_quality, int(subtitles), int(hideThumbnails));

    DataManage *manager = DataManage::instance();
    QStringList fresh;
    for (const QString &link : candidates) {
        if (!pending.remove(link))
            continue;
        // Without a quality every quality counts as the same download.
        const bool queued = m_quality == 0 ? manager->isDownloadingInFormat(link, format)
                                           : manager->isInDownloadQueue(link, QString(), format, m_quality);
        if (!queued)
            fresh.append(link);
    }
    // When every link is already queued, nothing starts and the dialog stays open.
    if (fresh.isEmpty()) {
        showMessage(tr("Please do not download repeatedly"));
        return;
    }
    LinkDownloadChoice choice;
    choice.quality = m_quality;
    choice.hideThumbnail = hideThumbnails;
    choice.format = format;
    choice.folder = folder;
    choice.mediaLocation = kind.mediaLocation;
    choice.engineType = kind.engineType;
    choice.subtitleFormat = subtitleFormat;
    choice.subtitleLanguage = language;
    // Each new link gets its own library item and parse request, all with the same choice.
    for (const QString &link : qAsConst(fresh))
        startLinkDownload(link, choice);
    // One ball flies for the whole set of links, then the dialog closes as accepted.
    flyDownloadBall();
    accept();
    qCDebug(lcClassic) << "Parse Window end";
}

void ParseWindow::onLocationBtnClicked()
{
    const QString folder = chooseSaveLocation(this, tr("Select Save Location"), m_saveFolder);
    if (folder.isEmpty())
        return;
    m_saveFolder = folder;
    // The folder is shown with backslashes while m_saveFolder keeps its forward slashes.
    setLocationText(QString(folder).replace(QLatin1Char('/'), QLatin1Char('\\')));
}

void ParseWindow::onUrlTextEditChanged() {}

void ParseWindow::onNoticeLinkClicked()
{
    openNoticeLink(m_noticeOpensAdultPage, m_noticeLink);
    close();
}

void ParseWindow::onClose()
{
    reject();
}

bool ParseWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Only presses are acted on, and the event is passed on to the base filter rather than
    // consumed here.
    if (event->type() == QEvent::MouseButtonPress) {
        if (watched == m_ui->parseHideThumbnailsLabel)
            m_ui->parseHideThumbnails->toggle();
        else if (watched == m_ui->parseSubtitlesCheckLabel)
            m_ui->parseSubtitlesCheck->toggle();
    }
    return QDialog::eventFilter(watched, event);
}
