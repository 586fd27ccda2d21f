/*
 * Builds and updates one unfinished-download row in the queue. The page pushes values in through
 * the setters; the title, badges and live flag together decide how much room the title gets. The
 * progress state drives the operate button's images, enabled state, tooltip and at times the
 * status line. A press on the operate button moves the row to the state it asks for and emits it
 * with the fileId. Thumbnail and site icon arrive asynchronously from two RowPictureLoaders that
 * share one redraw budget.
 */
#include "classic/downloading/downloadingoperatewd.h"

#include "ui_downloadingoperatewd.h"

#include "app/brandconfig.h"
#include "common/packedurlparams.h"
#include "common/textformat.h"
#include "widgets/textmetrics.h"

#include <QPainter>
#include <QPixmap>
#include <QTimer>

namespace {
// Resource folder that prefixes every row image name passed to image().
const char kImages[] = ":/image/download_list_widget/";
const char kMp3[] = "MP3";
const char kBlueBadge[] = "rgba(55, 157, 241, 1)";
// Quality-badge style; %1 is the background colour.
const char kBadgeSheet[] = "color:#FFF;border-radius:4px; padding: 0 8px 0 8px;font-size: 12px;background:%1;";
const char kSpeedSheet[] = "font-size:12px;font-family:Open Sans;color:rgba(121, 121, 121, 1);";
const char kAccent[] = "rgba(90, 72, 243, 1)";

// Sites whose streams may be live without a duration.
const char *const kLiveSites[] = {"youtube.com", "facebook.com", "tiktok.com", "twitch.tv", "chaturbate.com", "kick.com"};

// Canvas size of the thumbnail. Pictures are scaled to this height and centred on it.
constexpr int kThumbWidth = 124;
constexpr int kThumbHeight = 70;

QString image(const QString &name) { return QLatin1String(kImages) + name; }
// Puts kBrandKey into %1 of the pattern, so "stop_h_%1.png" becomes the brand's own hover image in
// the same folder.
QString branded(const char *pattern) { return image(QString::fromLatin1(pattern).arg(QLatin1String(kBrandKey))); }
} // namespace

// One static budget shared by both loaders of every row, so picture redraws are rationed across
// the whole queue instead of per row.
RowPictureLoader::RedrawBudget &DownloadingOperateWd::pictureBudget()
{
    static RowPictureLoader::RedrawBudget budget;
    return budget;
}

// Both loaders are children of the row and are destroyed with it.
DownloadingOperateWd::DownloadingOperateWd(int fileId, PROGRESS_STATE state, QListWidgetItem *listItem,
                                           LibraryItemPtr item, QWidget *parent)
    : QWidget(parent)
    , m_ui(new Ui::DownloadingOperateWd)
    , m_item(item)
    , m_page(parent)
    , m_listItem(listItem)
    , m_progressState(state)
    , m_fileId(fileId)
    , m_snapshotLoader(new RowPictureLoader(RowPictureLoader::Thumbnail, &pictureBudget(), this))
    , m_faviconLoader(new RowPictureLoader(RowPictureLoader::SiteIcon, &pictureBudget(), this))
{
    m_ui->setupUi(this);
    // Titles come from web pages; they are never markup.
    m_ui->downloadingTitle->setTextFormat(Qt::PlainText);
    m_ui->downloadingSubtitle->hide();
    m_ui->downloadingQuality->hide();
    // The row starts with its status line shown and its data line hidden.
    showStatusLine(true);

    // Only a paused state starts as "Paused"; every other state starts as "Stop". statusText keeps
    // the untranslated phrase so retranslate can look it up again.
    if (state == PROGRESS_STATE_PAUSED) {
        setStatus(tr("Paused"), false);
        statusText = QStringLiteral("Paused");
    } else {
        setStatus(tr("Stop"), false);
        statusText = QStringLiteral("Stop");
    }

    m_ui->download_erase_btn->setStyleSheet(
        QStringLiteral("QPushButton{border:none;border-image:url(%1);}QPushButton:hover{border-image:url(%2);}")
            .arg(image(QStringLiteral("downloading_operate_delete.png")), branded("downloading_operate_delete_active_%1.png")));
    m_ui->download_end_btn->setStyleSheet(
        QStringLiteral("QPushButton{border:none;border-image:url(%1);}QPushButton:hover{border-image:url(%2);}"
                       "QPushButton:disabled{border-image:url(%3);}")
            .arg(image(QStringLiteral("stop_n.png")), branded("stop_h_%1.png"), image(QStringLiteral("stop_d.png"))));

    // link_progesstxt is shown only while the pointer is over the row (enterEvent);
    // link_progesstxt_2 is shown otherwise.
    m_ui->link_progesstxt->hide();
    m_ui->link_progesstxt_2->show();
    m_ui->downloading_op_btn->setToolTip(toolTipHtml(QStringLiteral("Download")));
    m_ui->download_erase_btn->setToolTip(toolTipHtml(QStringLiteral("Delete")));
    fitWidgetWidthToText(m_ui->downloading_login_btn->text(), 56, m_ui->downloading_login_btn, 6);

    connect(m_ui->download_end_btn, &QPushButton::clicked, this, &DownloadingOperateWd::onEndDownloadClicked);
    connect(m_ui->downloading_op_btn, &QPushButton::clicked, this, &DownloadingOperateWd::onOperateBtnClicked);
    connect(m_ui->download_erase_btn, &QPushButton::clicked, this, &DownloadingOperateWd::onEraseBtnClicked);
    connect(m_ui->downloading_login_btn, &QPushButton::clicked, this, &DownloadingOperateWd::onPrivateVideoLoginClicked);
    connect(m_ui->downloadingStatus, &StdLabel::sClicked, this, &DownloadingOperateWd::onDownloadingStatusClicked);

    // Applies the starting state. It can replace the status set above with "Waiting in queue" or
    // "Stop".
    updateOperateButton();

    m_ui->download_end_btn->setToolTip(toolTipHtml(tr("End Download")));
    // The end button and the live label stay hidden until setLive shows them.
    m_ui->download_end_btn->hide();
    m_ui->downloading_live_lab->hide();

    // The site icon of many rows is one transfer per address.
    m_faviconLoader->setSharedTransfer(true);
    connect(m_snapshotLoader, &RowPictureLoader::sPictureReady, this, &DownloadingOperateWd::drawSnapshot);
    connect(m_faviconLoader, &RowPictureLoader::sPictureReady, this, &DownloadingOperateWd::showFavicon);
}

DownloadingOperateWd::~DownloadingOperateWd()
{
    delete m_ui;
}

bool DownloadingOperateWd::isLiveShown() const { return !m_ui->downloading_live_lab->isHidden(); }

// Room is the row width minus the reserved pixels, minus each visible badge and an 11-pixel gap.
// For example, width 900, reserved 330 and a visible 40-pixel quality badge give 900 - 330 - 51 =
// 519.
int DownloadingOperateWd::titleRoom(int reserved, bool countLive) const
{
    int room = width() - reserved;
    if (!m_ui->downloadingQuality->isHidden())
        room -= m_ui->downloadingQuality->width() + 11;
    if (countLive && !m_ui->downloading_live_lab->isHidden())
        room -= m_ui->downloading_live_lab->width() + 11;
    if (!m_ui->downloadingSubtitle->isHidden())
        room -= m_ui->downloadingSubtitle->width() + 11;
    return room;
}

void DownloadingOperateWd::applyTitle(int room, bool withToolTip)
{
    // The title is elided only when its measured width exceeds the room, and then to 20 pixels
    // less than the room. A 600-pixel title in 519 pixels of room is cut to 499.
    if (room < m_titleTextWidth)
        m_ui->downloadingTitle->setText(elideTextRight(m_title, m_ui->downloadingTitle->font(), room - 20));
    else
        m_ui->downloadingTitle->setText(m_title);
    if (withToolTip)
        m_ui->downloadingTitle->setToolTip(toolTipHtml(m_title));
}

void DownloadingOperateWd::setTitle(const QString &title)
{
    m_title = title;
    m_titleTextWidth = textPixelWidth(title, m_ui->downloadingTitle->font());
    // setTitle reserves 330 pixels, counts the live badge and sets the tooltip. resizeEvent
    // reserves 350, ignores the live badge and keeps the existing tooltip.
    applyTitle(titleRoom(330, true), true);
}

void DownloadingOperateWd::resizeEvent(QResizeEvent *event)
{
    applyTitle(titleRoom(350, false), false);
    QWidget::resizeEvent(event);
}

void DownloadingOperateWd::setDuration(const QString &text)
{
    m_durationText = text;
    // "00:00" is hidden like an empty duration. m_durationText still holds it, so setLive treats
    // that row as having a duration.
    const bool shown = !text.isEmpty() && text != QLatin1String("00:00");
    m_ui->downloadingDuration->setText(text);
    m_ui->downloadingDuration->setVisible(shown);
}

void DownloadingOperateWd::setIndex(int number)
{
    // Pads to two digits, so 7 shows as "07" and 12 as "12".
    m_ui->downloadingIndex->setText(number < 10 ? QStringLiteral("0%1").arg(number) : QString::number(number));
}

void DownloadingOperateWd::setQualityText(const QString &text) { m_ui->downloadingQuality->setText(text); }

void DownloadingOperateWd::setQualityVisible(bool visible) { m_ui->downloadingQuality->setVisible(visible); }

void DownloadingOperateWd::setSubtitleVisible(bool visible) { m_ui->downloadingSubtitle->setVisible(visible); }

void DownloadingOperateWd::setSubtitleLrc() { m_ui->downloadingSubtitle->setText(QStringLiteral("LRC")); }

void DownloadingOperateWd::setFormat(const QString &format)
{
    const QString upper = format.toUpper();
    m_ui->downloadingFormatLabel->setText(upper);
    QString icon = image(QStringLiteral("video.png"));
    // Only MP3 gets the audio icon and the blue quality badge. Other formats get the video icon
    // and leave the badge style as it was.
    if (upper == QLatin1String(kMp3)) {
        icon = image(QStringLiteral("audio.png"));
        m_ui->downloadingQuality->setStyleSheet(QString::fromLatin1(kBadgeSheet).arg(QLatin1String(kBlueBadge)));
    }
    m_ui->label_6->setStyleSheet(QStringLiteral("border-image: url(%1);").arg(icon));
}

void DownloadingOperateWd::setSpeed(const QString &text)
{
    m_ui->downloadingSpeedLabel->setText(text);
    m_ui->downloadingSpeedLabel->setStyleSheet(QLatin1String(kSpeedSheet));
}

void DownloadingOperateWd::setSizeText(const QString &text) { m_ui->downloadingSizeLabel->setText(text); }

void DownloadingOperateWd::setProgress(int percent)
{
    m_ui->downloading_progressbar->setValue(percent);
    // 45 shows as "45%".
    m_ui->link_progesstxt->setText(QStringLiteral("%1%2").arg(percent).arg(QLatin1Char('%')));
}

void DownloadingOperateWd::setProgressState(int state)
{
    // An unchanged state skips restyling the buttons.
    if (state == m_progressState)
        return;
    m_progressState = state;
    updateOperateButton();
}

// m_link is what urlOfPackedParams gives for sourceUrl. Copy, open, report and the live-site check
// all use it.
void DownloadingOperateWd::setLink(const QString &sourceUrl) { m_link = urlOfPackedParams(sourceUrl); }

void DownloadingOperateWd::setStatusCode(int code) { m_statusCode = code; }

// Any nonzero value lets setSnapshot lock the thumbnail after a cached load.
void DownloadingOperateWd::setMediaLocation(int bits) { m_mediaLocation = bits; }

// A live stream without a duration counts as live only when m_link names one of kLiveSites. A live
// youtube.com link with no duration shows as live, while one from another site does not. A live
// stream with a duration stays live.
void DownloadingOperateWd::setLive(bool isHttpLive)
{
    bool live = isHttpLive;
    if (live && m_durationText.isEmpty()) {
        bool liveSite = false;
        for (const char *site : kLiveSites)
            liveSite = liveSite || m_link.contains(QLatin1String(site));
        live = liveSite;
    }
    // The title is laid out again only when the live badge changes visibility, since that badge
    // takes title room.
    if (live != isLiveShown()) {
        m_ui->downloading_live_lab->setVisible(live);
        setTitle(m_title);
    }
    // A live row swaps the operate button for the end button.
    m_ui->download_end_btn->setVisible(live);
    m_ui->downloading_op_btn->setVisible(!live);
}

void DownloadingOperateWd::showStatusLine(bool on)
{
    m_ui->downloadingStatus->setVisible(on);
    m_ui->downloadingData->setVisible(!on);
}

void DownloadingOperateWd::highlightIndex(bool on)
{
    Q_UNUSED(on)
    m_ui->downloadingIndex->setStyleSheet(QStringLiteral("color: %1;").arg(QLatin1String(kAccent)));
}

void DownloadingOperateWd::showSnapshotLater(const QPixmap &picture)
{
    // The picture is shown after one second. The timer is tied to the row, so it is dropped if the
    // row is destroyed first.
    QTimer::singleShot(1000, this, [this, picture] { m_ui->downloadingSnapshot->setPixmap(picture); });
}

void DownloadingOperateWd::setOperateButtonImages(const QString &normal, const QString &hover)
{
    m_ui->downloading_op_btn->setStyleSheet(
        QStringLiteral("QPushButton{border:none;border-image:url(%1);}QPushButton:hover{border-image:url(%2);}")
            .arg(image(normal), image(hover)));
    // The button images follow the state, so the tooltips are refreshed with them.
    updateOperateToolTips();
}

void DownloadingOperateWd::updateOperateToolTips()
{
    QString tip;
    // The switch matches exact state values, while updateOperateButton tests bits. A combined
    // value therefore gets the "Download" tooltip.
    switch (m_progressState) {
    case PROGRESS_STATE_WAITING:
        tip = tr("Waiting in queue");
        break;
    case PROGRESS_STATE_DOWNLOADING:
        tip = tr("Pause");
        break;
    case PROGRESS_STATE_CONVERTING_AUDIO:
        tip = tr("Converting music");
        break;
    case PROGRESS_STATE_CONVERTING_VIDEO:
        tip = tr("Mergeing video");
        break;
    default:
        tip = tr("Download");
        break;
    }
    m_ui->downloading_op_btn->setToolTip(toolTipHtml(tip));
    m_ui->download_erase_btn->setToolTip(toolTipHtml(tr("Delete")));
}

// Bits are tested in order and the first match wins: waiting, then downloading, then converting,
// then paused, failed or none, then restored. A value with both the paused and restored bits takes
// the paused branch. A state matching no branch leaves the buttons as they were. Converting resets
// the progress display to 0%.
void DownloadingOperateWd::updateOperateButton()
{
    const int s = m_progressState;
    const QString wait = QStringLiteral("downloading_operate_wait.png");
    const QString waitHover = QStringLiteral("downloading_operate_wait_active.png");
    const QString download = QStringLiteral("downloading_operate_download.png");
    const QString downloadHover = QStringLiteral("downloading_operate_download_active_%1.png").arg(QLatin1String(kBrandKey));
    if (s & PROGRESS_STATE_WAITING) {
        m_ui->downloading_op_btn->setEnabled(false);
        m_ui->download_erase_btn->setEnabled(true);
        setOperateButtonImages(wait, waitHover);
        setStatus(tr("Waiting in queue"), false);
        statusText = QStringLiteral("Waiting in queue");
    } else if (s & PROGRESS_STATE_DOWNLOADING) {
        m_ui->downloading_op_btn->setEnabled(true);
        m_ui->download_erase_btn->setEnabled(true);
        setOperateButtonImages(QStringLiteral("downloading_operate_pause.png"),
                               QStringLiteral("downloading_operate_pause_active_%1.png").arg(QLatin1String(kBrandKey)));
    } else if (s & (PROGRESS_STATE_CONVERTING_AUDIO | PROGRESS_STATE_CONVERTING_VIDEO)) {
        m_ui->downloading_op_btn->setEnabled(false);
        setOperateButtonImages(wait, waitHover);
        m_ui->downloading_progressbar->setValue(0);
        m_ui->link_progesstxt->setText(QStringLiteral("0%"));
        m_ui->downloading_progressbar->show();
    } else if ((s & PROGRESS_STATE_PAUSED) || (s & PROGRESS_STATE_FAILED) || s == PROGRESS_STATE_NONE) {
        m_ui->downloading_op_btn->setEnabled(true);
        m_ui->download_erase_btn->setEnabled(true);
        setOperateButtonImages(download, downloadHover);
    } else if (s & PROGRESS_STATE_RESTORED) {
        m_ui->downloading_op_btn->setEnabled(true);
        m_ui->download_erase_btn->setEnabled(true);
        setOperateButtonImages(download, downloadHover);
        setStatus(tr("Stop"), false);
        statusText = QStringLiteral("Stop");
        showStatusLine(true);
    }
}

// Picks the state the press asks for: downloading goes to paused, a video or audio pause goes back
// to its conversion, a conversion goes to its pause, and paused, failed, none or restored go to
// downloading. Pause bits are tested before conversion bits, so a value carrying both resumes.
// Waiting matches nothing, so the press is ignored. The state is set locally before the signal, so
// the button already shows the requested state.
void DownloadingOperateWd::onOperateBtnClicked()
{
    const int s = m_progressState;
    int next = -1;
    if (s & PROGRESS_STATE_DOWNLOADING)
        next = PROGRESS_STATE_PAUSED;
    else if (s & PROGRESS_STATE_VIDEO_PAUSE)
        next = PROGRESS_STATE_CONVERTING_VIDEO;
    else if (s & PROGRESS_STATE_CONVERTING_VIDEO)
        next = PROGRESS_STATE_VIDEO_PAUSE;
    else if (s & PROGRESS_STATE_AUDIO_PAUSE)
        next = PROGRESS_STATE_CONVERTING_AUDIO;
    else if (s & PROGRESS_STATE_CONVERTING_AUDIO)
        next = PROGRESS_STATE_AUDIO_PAUSE;
    else if ((s & PROGRESS_STATE_PAUSED) || (s & PROGRESS_STATE_FAILED) || s == PROGRESS_STATE_NONE
             || s == PROGRESS_STATE_RESTORED)
        next = PROGRESS_STATE_DOWNLOADING;
    if (next == -1)
        return;
    m_progressState = next;
    updateOperateButton();
    emit oprateBtnClicked(m_fileId, static_cast<PROGRESS_STATE>(next));
}

// Hovering swaps which of the two progress texts is shown.
void DownloadingOperateWd::enterEvent(QEvent *event)
{
    m_ui->link_progesstxt->show();
    m_ui->link_progesstxt_2->hide();
    QWidget::enterEvent(event);
}

void DownloadingOperateWd::leaveEvent(QEvent *event)
{
    m_ui->link_progesstxt->hide();
    m_ui->link_progesstxt_2->show();
    QWidget::leaveEvent(event);
}

void DownloadingOperateWd::setSnapshot(const QString &url)
{
    // Once locked, later addresses are ignored, so the thumbnail stays fixed.
    if (m_snapshotLocked)
        return;
    // The thumbnail locks only when the picture came from the cache and the media location is
    // nonzero.
    if (m_snapshotLoader->load(url) == RowPictureLoader::Result::FromCache && m_mediaLocation != 0)
        m_snapshotLocked = true;
}

void DownloadingOperateWd::setFavicon(const QString &url) { m_faviconLoader->load(url); }

void DownloadingOperateWd::drawSnapshot(const QString &path)
{
    const QPixmap picture(path);
    // A zero height means the file could not be read as a picture.
    if (picture.height() == 0)
        return;
    // The width is scaled to a height of 70. A 640x480 picture becomes 93 wide and is drawn at x =
    // 15 on the grey 124-pixel canvas. A 1920x800 picture becomes 168 wide and is drawn at x =
    // -22, which crops both sides.
    const int width = picture.width() * kThumbHeight / picture.height();
    const QPixmap scaled = picture.scaled(width, kThumbHeight, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPixmap canvas(kThumbWidth, kThumbHeight);
    canvas.fill(QColor(247, 247, 247));
    QPainter painter(&canvas);
    painter.drawPixmap((kThumbWidth - width) / 2, 0, scaled);
    painter.end();
    m_ui->downloadingSnapshot->setPixmap(canvas);
}

void DownloadingOperateWd::showFavicon(const QString &path)
{
    const QPixmap picture(path);
    // An unreadable icon leaves the previous one in place.
    if (!picture.isNull())
        m_ui->downloadingFavicon->setPixmap(picture);
}
