// The library row: its look, its data and its events. Actions and pop-ups
// are in downloadedoperatewdactions.cpp.
#include "classic/library/downloadedoperatewd.h"

#include "app/brandconfig.h"
#include "classic/downloading/rowpictureloader.h"
#include "classic/library/librarykeys.h"
#include "common/ganalytics.h"
#include "common/textformat.h"
#include "common/urlutils.h"
#include "data/datamanage.h"
#include "widgets/autoclosefailedbox.h"
#include "widgets/kitsupport.h"
#include "widgets/textmetrics.h"

#include "ui_downloadedoperatewd.h"

#include <QContextMenuEvent>
#include <QFileInfo>
#include <QListWidget>
#include <QPainter>

namespace {
// Thumbnail canvas size in pixels; fitSnapshot draws every picture onto it.
constexpr int kThumbWidth = 124;
constexpr int kThumbHeight = 70;
// Fill of the canvas where the picture does not cover it.
const QColor kThumbBackground(247, 247, 247);
// Room the row keeps beside the title for number, thumbnail and buttons.
constexpr int kTitleReserve = 365;
// Taken off the title's room for each badge shown, together with that badge's width.
constexpr int kBadgeGap = 11;
// Pixels kept free after an elided title.
constexpr int kElideMargin = 20;
// Site icons sit beside the thumbnails in the picture cache, as ".png.ico".
const char kFaviconSuffix[] = ".ico";
// %1 is the normal image and %2 the hover image.
const char kImageButtonSheet[] =
    "QPushButton{border:0px; border-image:url(%1);} QPushButton:hover{border-image:url(%2);}";
// %1 is an image name under ":/image/"; hover and press each shift the icon by one pixel.
const char kLocationIconSheet[] =
    "QPushButton{border:0px; background:transparent; image:url(:/image/%1);}"
    "QPushButton:hover{padding-bottom:1px;} QPushButton:pressed{padding-top:1px;}";
// Set on the index label; isNewMarked reads the presence of any sheet back as the mark.
const char kNewMarkSheet[] = "color: %1;";
const char kMp3QualitySheet[] = "background:%1";
const char kMp3Blue[] = "rgba(55, 157, 241, 1)";
const char kFormatIconSheet[] = "border-image: url(:/image/download_list_widget/%1);";
const char kPhotoPlayIcon[] = ":/image/downloaded_photo@2x.png";

// Fills the pattern's %1 with the brand key, for brand-specific hover images.
QString brandImage(const char *pattern)
{
    return QString::fromLatin1(pattern).arg(QLatin1String(kBrandKey));
}

// Redraws of finished pictures, shared by every library row.
RowPictureLoader::RedrawBudget s_redraws;
} // namespace

// Both loaders share s_redraws with every other row, and each reports a finished picture through
// sPictureReady as a file path.
DownloadedOperateWd::DownloadedOperateWd(int fileId, QListWidgetItem *item, QWidget *parent)
    : QWidget(parent)
    , m_ui(new Ui::DownloadedOperateWd)
    , m_owner(parent)
    , m_entry(item)
    , m_fileId(fileId)
    , m_snapshotLoader(new RowPictureLoader(RowPictureLoader::Thumbnail, &s_redraws, this))
    , m_faviconLoader(new RowPictureLoader(RowPictureLoader::SiteIcon, &s_redraws, this))
{
    m_ui->setupUi(this);
    m_faviconLoader->setCacheSuffix(QLatin1String(kFaviconSuffix));
    // A path that does not load gives a null pixmap, which showSnapshot and showFavicon ignore.
    connect(m_snapshotLoader, &RowPictureLoader::sPictureReady, this,
            [this](const QString &path) { showSnapshot(QPixmap(path)); });
    connect(m_faviconLoader, &RowPictureLoader::sPictureReady, this,
            [this](const QString &path) { showFavicon(QPixmap(path)); });
    // Badges start hidden, so setTitle reserves no room for them until they are made visible.
    setSubtitleVisible(false);
    setQualityVisible(false);
    m_ui->downloadedStatus->hide();
    // These three buttons show only while the mouse is over the row; enterEvent and leaveEvent
    // toggle them.
    m_ui->downloadedPlayBtn->hide();
    m_ui->downloadedLocationBtn->hide();
    m_ui->downloadedMoreBtn->hide();
    m_ui->downloadedDuration->lower();
    m_ui->downloadedSnapshot->setFixedSize(kThumbWidth, kThumbHeight);
    setToolTips();
    // Clicks on the duration pass to whatever lies under it.
    m_ui->downloadedDuration->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_ui->widget_7->lower();
    m_ui->downloadedLocationBtn->setStyleSheet(
        QString::fromLatin1(kImageButtonSheet)
            .arg(QStringLiteral(":/image/download_list_widget/open_folder_n.png"),
                 brandImage(":/image/download_list_widget/open_folder_h_%1.png")));
    m_ui->downloadedMoreBtn->setStyleSheet(QString::fromLatin1(kImageButtonSheet)
                                               .arg(QStringLiteral(":/image/download_list_widget/more_n.png"),
                                                    brandImage(":/image/download_list_widget/more_h_%1.png")));
    m_ui->addBtn->setStyleSheet(QString::fromLatin1(kImageButtonSheet)
                                    .arg(QStringLiteral(":/image/download_list_widget/haskow_add_n.png"),
                                         QStringLiteral(":/image/download_list_widget/haskow_add_h.png")));
    m_ui->addBtn->hide();

    connect(m_ui->addBtn, &QPushButton::clicked, this, &DownloadedOperateWd::onHaskowMenuClicked);
    connect(m_ui->downloadedLocationBtn, &QPushButton::clicked, this, &DownloadedOperateWd::onFileLocation);
    connect(m_ui->downloadedMoreBtn, &QPushButton::clicked, this, &DownloadedOperateWd::onMoreBtnClicked);
    // Analytics are sent after onPlay and only for this button; a double-click plays without them.
    connect(m_ui->downloadedPlayBtn, &QPushButton::clicked, this, [this] {
        onPlay();
        GAnalytics::instance()->sendEventByName(QStringLiteral("file_play_click"));
    });
}

DownloadedOperateWd::~DownloadedOperateWd()
{
    delete m_ui;
}

void DownloadedOperateWd::setToolTips()
{
    m_ui->downloadedLocationBtn->setToolTip(toolTipHtml(tr("Open File Location")));
    m_ui->downloadedMoreBtn->setToolTip(toolTipHtml(tr("More")));
}

// The mark is only a style sheet on the index label: the accent colour when new, an empty sheet
// otherwise.
void DownloadedOperateWd::setNewFile(bool isNew)
{
    m_ui->downloadedIndex->setStyleSheet(isNew ? QString::fromLatin1(kNewMarkSheet).arg(QLatin1String(LibraryKeys::kAccent))
                                               : QString());
}

// Any style sheet on the index label reads as marked.
bool DownloadedOperateWd::isNewMarked() const
{
    return !m_ui->downloadedIndex->styleSheet().isEmpty();
}

// row is zero-based; the label shows it one-based.
void DownloadedOperateWd::setIndex(int row)
{
    // Two digits at least: "01" ... "09", "10", ...
    m_ui->downloadedIndex->setText(QStringLiteral("%1").arg(row + 1, 2, 10, QLatin1Char('0')));
}

QString DownloadedOperateWd::indexText() const
{
    return m_ui->downloadedIndex->text();
}

// The title is kept so resizeEvent can elide it again at a new width.
void DownloadedOperateWd::setTitle(const QString &title)
{
    m_title = title;
    const QFont font = m_ui->downloadedTitle->font();
    m_titleWidth = textPixelWidth(title, font);
    // Example: a parent 800 px wide with a 40 px quality badge and no subtitle leaves 800 − 365 −
    // 51 = 384 px, so a title 500 px wide is elided to 364 px.
    int available = (parentWidget() ? parentWidget()->width() : width()) - kTitleReserve;
    if (m_qualityShown)
        available -= m_ui->downloadedQuality->width() + kBadgeGap;
    if (m_subtitleShown)
        available -= m_ui->downloadedSubtitle->width() + kBadgeGap;
    // The label shows plain text: a title is remote text and no markup.
    if (available < m_titleWidth)
        m_ui->downloadedTitle->setText(elideTextRight(title, font, available - kElideMargin));
    else
        m_ui->downloadedTitle->setText(title);
    // The tooltip keeps the full title even when the label is elided.
    m_ui->downloadedTitle->setToolTip(toolTipHtml(title));
}

QString DownloadedOperateWd::shownTitle() const
{
    return m_ui->downloadedTitle->text();
}

void DownloadedOperateWd::setDuration(const QString &duration)
{
    // Empty text and "00:00" both hide the duration; the hidden label keeps its old text.
    const bool show = !duration.isEmpty() && duration != QLatin1String("00:00");
    if (show)
        m_ui->downloadedDuration->setText(duration);
    m_ui->downloadedDuration->setVisible(show);
}

void DownloadedOperateWd::setQuality(const QString &quality)
{
    m_ui->downloadedQuality->setText(quality);
}

// The flag only feeds setTitle's width sum; the title is not elided again until setTitle or a
// resize runs.
void DownloadedOperateWd::setQualityVisible(bool visible)
{
    m_qualityShown = visible;
    m_ui->downloadedQuality->setVisible(visible);
}

void DownloadedOperateWd::setSubtitleVisible(bool visible)
{
    m_subtitleShown = visible;
    m_ui->downloadedSubtitle->setVisible(visible);
}

void DownloadedOperateWd::setLrcMark()
{
    m_ui->downloadedSubtitle->setText(QStringLiteral("LRC"));
}

void DownloadedOperateWd::setFileSize(const QString &size)
{
    m_ui->downloadedSizeLabel->setText(size);
}

void DownloadedOperateWd::setDate(const QString &date)
{
    m_ui->downloadedDateLabel->setText(date);
}

void DownloadedOperateWd::setFormat(const QString &format)
{
    // Compared upper-case, so "mp3" and "MP3" match alike.
    const QString upper = format.toUpper();
    m_ui->downloadedFormatLabel->setText(upper);
    QString icon = QStringLiteral("video.png");
    if (upper == QLatin1String("MP3")) {
        // The blue background is appended to the quality badge's current sheet, so each MP3 call
        // appends it again.
        m_ui->downloadedQuality->setStyleSheet(m_ui->downloadedQuality->styleSheet()
                                               + QString::fromLatin1(kMp3QualitySheet).arg(QLatin1String(kMp3Blue)));
        // Formats other than MP3 and JPG keep the video icon.
        icon = QStringLiteral("audio.png");
    } else if (upper == QLatin1String("JPG")) {
        icon = QStringLiteral("image.png");
        m_ui->downloadedPlayBtn->setIcon(QIcon(QLatin1String(kPhotoPlayIcon)));
    }
    m_ui->label_4->setStyleSheet(QString::fromLatin1(kFormatIconSheet).arg(icon));
}

QPixmap DownloadedOperateWd::fitSnapshot(const QPixmap &picture)
{
    // A null pixmap also has height 0, so it returns null here before any division by zero.
    if (picture.height() == 0)
        return QPixmap();
    // Width scaled to a 70 px height. Example: 640 × 480 gives 44800 / 480 = 93 and is drawn at x
    // = 15; 1280 × 720 gives 124 at x = 0; 300 × 70 keeps 300 and is drawn at x = −88.
    const int width = picture.width() * kThumbHeight / picture.height();
    const QPixmap scaled = picture.scaled(width, kThumbHeight, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPixmap canvas(kThumbWidth, kThumbHeight);
    canvas.fill(kThumbBackground);
    QPainter painter(&canvas);
    // A picture wider than the canvas is cut equally at both sides.
    painter.drawPixmap((kThumbWidth - width) / 2, 0, scaled);
    return canvas;
}

void DownloadedOperateWd::showSnapshot(const QPixmap &picture)
{
    const QPixmap canvas = fitSnapshot(picture);
    // An unusable picture leaves the previous thumbnail in place.
    if (canvas.isNull())
        return;
    m_shownSnapshot = canvas;
    m_ui->downloadedSnapshot->setPixmap(canvas);
}

void DownloadedOperateWd::showFavicon(const QPixmap &picture)
{
    // A null picture leaves the previous site icon in place.
    if (picture.isNull())
        return;
    m_shownFavicon = picture;
    m_ui->downloadedFavicon->setPixmap(picture);
}

void DownloadedOperateWd::setSnapshot(const QString &source)
{
    // Web addresses go to the loader, which answers later through sPictureReady; a local path that
    // does not exist leaves the thumbnail unchanged.
    if (isUrl(source)) {
        m_snapshotLoader->load(source);
        return;
    }
    if (QFileInfo::exists(source))
        showSnapshot(QPixmap(source));
}

void DownloadedOperateWd::setFavicon(const QString &url)
{
    m_faviconLoader->load(url);
}

void DownloadedOperateWd::setStatus(const QString &text, bool show)
{
    // Status text and data area take turns: one shows while the other is hidden.
    m_ui->downloadedStatus->setText(text);
    m_ui->downloadedStatus->setVisible(show);
    m_ui->downloadedData->setVisible(!show);
}

void DownloadedOperateWd::setRowVisible(bool visible)
{
    // Without a list entry the row cannot be shown or hidden, and isRowVisible reports false.
    if (m_entry)
        m_entry->setHidden(!visible);
}

bool DownloadedOperateWd::isRowVisible() const
{
    return m_entry && !m_entry->isHidden();
}

QListWidget *DownloadedOperateWd::listWidget() const
{
    return m_entry ? m_entry->listWidget() : nullptr;
}

void DownloadedOperateWd::setLocationIcon(const QString &imageName)
{
    m_ui->downloadedLocationBtn->setStyleSheet(QString::fromLatin1(kLocationIconSheet).arg(imageName));
    m_ui->downloadedLocationBtn->setToolTip(toolTipHtml(tr("Open file location")));
}

void DownloadedOperateWd::showFileMissingTip()
{
    // The tip covers the owning list if it still exists, else the row, in global coordinates.
    QWidget *anchor = m_owner ? m_owner : this;
    AutoCloseFailedBox::showTip(tr("File does not exist"), QRect(anchor->mapToGlobal(QPoint(0, 0)), anchor->size()),
                                anchor, true);
}

void DownloadedOperateWd::onStateChange(int fileId)
{
    // Rows may receive changes for any fileId; only the row's own id is acted on.
    if (fileId != m_fileId)
        return;
    // The mark follows the item's stored state; if no item is found the mark stays as it is.
    const LibraryItemPtr item = DataManage::instance()->getLibraryItem(fileId, false);
    if (item)
        setNewFile(item->isNewFile());
}

bool DownloadedOperateWd::itemFileExists() const
{
    // False when no item is attached.
    return m_item && m_item->fileExists();
}

void DownloadedOperateWd::mousePressEvent(QMouseEvent *event)
{
    // The mark is cleared before sClickedItem, so receivers already see the row unmarked.
    setNewFile(false);
    emit sClickedItem(m_fileId);
    QWidget::mousePressEvent(event);
}

void DownloadedOperateWd::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The first press of a double-click has already cleared the mark and emitted sClickedItem
    // before this runs.
    onPlay();
    QWidget::mouseDoubleClickEvent(event);
}

void DownloadedOperateWd::enterEvent(QEvent *event)
{
    m_ui->downloadedPlayBtn->show();
    m_ui->downloadedLocationBtn->show();
    m_ui->downloadedMoreBtn->show();
    QWidget::enterEvent(event);
}

void DownloadedOperateWd::leaveEvent(QEvent *event)
{
    m_ui->downloadedPlayBtn->hide();
    m_ui->downloadedLocationBtn->hide();
    m_ui->downloadedMoreBtn->hide();
    // addBtn is hidden here too, although enterEvent does not show it.
    m_ui->addBtn->hide();
    QWidget::leaveEvent(event);
}

void DownloadedOperateWd::contextMenuEvent(QContextMenuEvent *event)
{
    QWidget::contextMenuEvent(event);
    // The menu position comes from the event's global point and is computed before any signal goes
    // out.
    const QPoint at = menuAnchor(event->globalPos());
    setNewFile(false);
    // The owner hears of the right-click before the menu opens.
    emit sRightClickedItem(m_fileId);
    onMenu(at);
}

void DownloadedOperateWd::resizeEvent(QResizeEvent *event)
{
    // The stored title is elided again against the new width before the base handler runs.
    setTitle(m_title);
    QWidget::resizeEvent(event);
}

void DownloadedOperateWd::changeEvent(QEvent *event)
{
    // Language changes rebuild the tooltips and stop here; every other event goes to the base
    // class.
    if (event->type() == QEvent::LanguageChange) {
        setToolTips();
        return;
    }
    QWidget::changeEvent(event);
}
