/*
 * Drives a MediaPlayerAdapter from an LPlayerList and shows the result: the list's signals load
 * media, and the player's signals move the slider, the time text and the play button. Each change
 * of play state is reported to Playlist. At construction loadMedia(-1) restores the saved track
 * paused: onCurrentMediaShow sets m_restorePending and the saved position, onPositionChanged
 * ignores reports while it is set, and the first PlayingState seeks there once. Every position
 * report made while the slider is not held rewrites the list's state file. Playback errors mark
 * the entry unplayable and step on through the list's worker.
 */
#include "classic/player/playerwidget.h"

#include "app/appinfo.h"
#include "app/brandconfig.h"
#include "classic/player/qtmediaplayeradapter.h"
#include "common/logging.h"
#include "common/textformat.h"
#include "data/datamanage.h"
#include "engine/search.h"
#include "widgets/autoclosefailedbox.h"

#include "ui_playerwidget.h"

#include <QPainter>
#include <QStyleOption>

namespace {
// Wait after a restore before the saved volume is announced; set by setHistoryVolumeDelayMs and
// shared by all bars.
int s_historyVolumeDelayMs = 5000;
// Period of onTimeout, which keeps the slider enabled only while the player is not stopped.
constexpr int kRefreshIntervalMs = 200;
constexpr int kStartVolume = 50;
// A seek to the very end lands this far before it.
constexpr qint64 kEndSeekBackMs = 500;
// The failure toast stands this far above the bar.
constexpr int kToastLift = 300;
// One day in milliseconds, 86,400,000; from here up timeText gives an empty string.
constexpr qint64 kDayMs = 24LL * 60 * 60 * 1000;

const char kAccent[] = "rgba(90, 72, 243, 1)";
// %1 colours the played part of the groove and %2 the handle; the constructor fills both with
// kAccent and appends the result to widget_3's own style sheet.
const char kSliderRules[] =
    "QSlider#playwd_progessbar::add-page:Horizontal { background-color: #E6E6E8; height:1px; }"
    "QSlider#playwd_progessbar::sub-page:Horizontal { background-color: %1; height:1px; border-radius: 1px; }"
    "QSlider#playwd_progessbar::groove:Horizontal { background: transparent; height:2px; border-radius: 1px; }"
    "QSlider#playwd_progessbar::handle:Horizontal { background: %2; width:10px; height:30px; margin: -4px 0px "
    "-4px 0px; border-radius: 5px; }";
// %1 is the normal image and %2 the hover image; the disabled image is fixed.
const char kPlayButtonRules[] =
    "QPushButton#playwd_playbtn\n{\nbackground: transparent; \nimage: url(:/image/%1); \n}\n"
    "QPushButton#playwd_playbtn:hover\n{\nimage: url(:/image/%2); \n}\n"
    "QPushButton#playwd_playbtn:disabled\n{\nimage: url(:/image/player_play-disable.png); \n}";
// %1, %2 and %3 are the normal, disabled and hover images, in the order onPlaybackModeChanged
// passes them.
const char kModeButtonRules[] =
    "QPushButton\n{\n\tborder-radius:10px;\n\timage: url(:/image/%1); \n}\n"
    "QPushButton:disabled\n{\n\timage: url(:/image/%2); \n}"
    "QPushButton:hover\n{\n\timage: url(:/image/%3); \n}";
// Compared with the lower-cased path, so upper-case suffixes match too.
const char kM4aSuffix[] = ".m4a";

// Fills %1 of an image name with kBrandKey, so only the patterns passed here vary by brand.
QString brandImage(const char *pattern)
{
    return QString::fromLatin1(pattern).arg(QLatin1String(kBrandKey));
}
} // namespace

// Without an injected adapter the bar makes a QtMediaPlayerAdapter; setParent below makes the bar
// its owner either way.
PlayerWidget::PlayerWidget(QWidget *parent, MediaPlayerAdapter *player)
    : QWidget(parent)
    , m_ui(new Ui::PlayerWidget)
    , m_player(player ? player : new QtMediaPlayerAdapter)
    , m_list(nullptr)
{
    m_ui->setupUi(this);
    setAttribute(Qt::WA_StyledBackground);
    // The title is elided to the container's width, which its layout sets
    // only after the bar itself was resized.
    m_ui->play_pregress_container->installEventFilter(this);
    m_player->setParent(this);
    m_list = new LPlayerList(this);

    // Must come before loadMedia(-1): the restore emits currentMediaShow during that call, and a
    // signal that is not yet connected would be lost.
    connectSignals();

    m_ui->playwd_progessbar->setEnabled(false);
    // Emits playbackModeChanged, which draws the mode button; a restored mode replaces it later.
    m_list->setPlaybackMode(LPlayerList::ListLoop);
    m_player->setVolume(kStartVolume);
    connect(&m_refreshTimer, &QTimer::timeout, this, &PlayerWidget::onTimeout);
    m_refreshTimer.start(kRefreshIntervalMs);

    // Later queue changes reach the list through the Playlist signals connected above.
    m_list->setMediaList(Playlist::instance()->getMusics(1));
    m_list->loadMedia(-1);

    m_ui->playwd_musictime->clear();
    updateControls();
    retranslate();
    // The media player reports only changes of state; a bar that starts
    // stopped would otherwise show no play button at all.
    setPlayButtonImages(m_player->state() == QMediaPlayer::PlayingState);
    m_ui->widget_3->setStyleSheet(m_ui->widget_3->styleSheet()
                                  + QString::fromLatin1(kSliderRules).arg(QLatin1String(kAccent),
                                                                          QLatin1String(kAccent)));
}

PlayerWidget::~PlayerWidget()
{
    // Stops the list's worker first; the list itself is a child and is destroyed after this body.
    m_list->stopWorker();
    if (m_refreshTimer.isActive())
        m_refreshTimer.stop();
    m_ui->play_pregress_container->removeEventFilter(this);
    // m_ui is not a QObject child, so it is deleted here, after the filter on its container has
    // been removed.
    delete m_ui;
}

void PlayerWidget::connectSignals()
{
    connect(m_list, &LPlayerList::playbackModeChanged, this, &PlayerWidget::onPlaybackModeChanged);
    connect(m_list, &LPlayerList::currentMediaChanged, this, &PlayerWidget::onCurrentMediaChanged);
    connect(m_list, &LPlayerList::currentMediaShow, this, &PlayerWidget::onCurrentMediaShow);
    connect(m_list, &LPlayerList::sUpdatePlayerThumbnail, this, &PlayerWidget::onUpdatePlayerThumbnail);

    connect(m_player, &MediaPlayerAdapter::errorOccurred, this, &PlayerWidget::onMediaError);
    connect(m_player, &MediaPlayerAdapter::mediaStatusChanged, this, &PlayerWidget::onMediaStatusChanged);
    connect(m_player, &MediaPlayerAdapter::durationChanged, this, &PlayerWidget::onDurationChanged);
    connect(m_player, &MediaPlayerAdapter::positionChanged, this, &PlayerWidget::onPositionChanged);
    connect(m_player, &MediaPlayerAdapter::stateChanged, this, &PlayerWidget::onStateChanged);

    connect(m_ui->playwd_nextbtn, &QPushButton::clicked, this, &PlayerWidget::onPlayNext);
    connect(m_ui->playwd_prebtn, &QPushButton::clicked, this, &PlayerWidget::onPlayPre);
    connect(m_ui->playwd_playbtn, &QPushButton::clicked, this, &PlayerWidget::onPlayBtnClicked);
    connect(m_ui->playwd_recyclebtn, &QPushButton::clicked, this, &PlayerWidget::onRecycleBtnClicked);
    connect(m_ui->playwd_voicebtn, &QPushButton::clicked, this, &PlayerWidget::sVoiceCtrlClicked);
    connect(m_ui->playwd_playlistbtn, &FocusButton::sFocus, this, &PlayerWidget::playlistShow);
    connect(m_ui->playwd_playlistbtn, &FocusButton::sUnfocus, this, &PlayerWidget::playlistHide);
    connect(m_ui->playwd_progessbar, &LSlider::sliderPressed, this, &PlayerWidget::onSliderPressed);
    connect(m_ui->playwd_progessbar, &LSlider::sliderReleased, this, &PlayerWidget::onSliderMoved);
    connect(m_ui->playwd_progessbar, &LSlider::clickvValueChanged, this, &PlayerWidget::onClickvValueChanged);

    Playlist *playlist = Playlist::instance();
    connect(playlist, &Playlist::sCurrentMediaChanged, this, &PlayerWidget::onPlaylistCurrentMediaChanged);
    connect(playlist, &Playlist::sCurrentMediaStateChanged, this, &PlayerWidget::onCurrentMediaStateChanged);
    connect(playlist, &Playlist::sRemoveMusic, this, &PlayerWidget::onRemoveMusic);
    connect(playlist, &Playlist::sClearMusics, this, &PlayerWidget::onClearMusics);
    connect(playlist, &Playlist::sRefreshMusics, this, &PlayerWidget::onRefreshMusics);
    connect(playlist, &Playlist::sAddMusic, this, &PlayerWidget::onAddMusic);
    // Emitted on the search thread for pictures already on disk.
    connect(Search::instance(), &Search::sUpdateImage, this, &PlayerWidget::onUpdateImage);
}

// Counts whole seconds, truncated: 61,999 ms gives 61 s. An out-of-range value yields an empty
// string, so updateTimeText may show only the slash.
QString PlayerWidget::timeText(qint64 milliseconds)
{
    if (milliseconds < 0 || milliseconds >= kDayMs)
        return QString();
    return formatDuration(int(milliseconds / 1000));
}

void PlayerWidget::setHistoryVolumeDelayMs(int ms)
{
    s_historyVolumeDelayMs = ms;
}

void PlayerWidget::onChangeCurrentVolume(int val)
{
    m_player->setVolume(val);
}

void PlayerWidget::stopPlayer()
{
    m_list->stopWorker();
    m_refreshTimer.stop();
}

void PlayerWidget::onPlayBtnClicked()
{
    // With nothing current, entry 0 is loaded and starts through onCurrentMediaChanged. After a
    // restore the index is already set, so play() resumes the restored media and onStateChanged
    // applies the saved position.
    if (m_list->currentIndex() < 0)
        m_list->loadMedia(0);
    else if (m_player->state() == QMediaPlayer::PlayingState)
        m_player->pause();
    else
        m_player->play();
}

void PlayerWidget::onPlayNext()
{
    // A single entry gets no manual step; true marks it manual, so RepeatOne moves on instead of
    // replaying.
    if (m_list->mediaCount() > 1)
        m_list->nextMedia(true);
}

void PlayerWidget::onPlayPre()
{
    if (m_list->mediaCount() > 1)
        m_list->preMedia(true);
}

void PlayerWidget::onCurrentMediaChanged(int fileId, QMediaContent media, QString title)
{
    // The file is marked opened even when the media is empty and nothing plays.
    DataManage::instance()->changeFileState(fileId, FILE_STATE_OPENED);
    if (media.isNull())
        return;
    // A new track cancels any pending restore, so the next PlayingState does not seek to the old
    // saved place.
    m_restorePending = false;
    m_player->setMedia(media);
    m_player->play();
    // Read right after setMedia this may still be 0; onDurationChanged supplies the length later.
    m_duration = m_player->duration();
    m_title = title;
    updateTitleText();
    updateControls();
}

// Restore path: duration is the saved position and allDuration the saved length. The media is set
// but never played here.
void PlayerWidget::onCurrentMediaShow(QMediaContent mdeia, QString title, int duration, int allDuration,
                                      int playMode, int volume)
{
    if (mdeia.isNull())
        return;
    m_title = title;
    updateTitleText();
    m_restoredPosition = duration;
    m_restorePending = true;
    m_player->setMedia(mdeia);
    // Must be set before the slider is placed, since sliderValueOf divides by it; e.g. 60,000 of
    // 240,000 ms puts the slider at 3250.
    m_duration = allDuration;
    m_ui->playwd_progessbar->setValue(sliderValueOf(duration));
    // This early seek may not hold; onStateChanged repeats it on the first PlayingState.
    m_player->setPosition(duration);
    m_player->setVolume(volume);
    // Only redraws the mode button; the list took the mode itself while restoring.
    onPlaybackModeChanged(LPlayerList::PlaybackMode(playMode));
    QTimer::singleShot(s_historyVolumeDelayMs, this, &PlayerWidget::onRereshRecordDuration);
}

void PlayerWidget::onRereshRecordDuration()
{
    updateTimeText(m_restoredPosition);
    emit notifyHistoryVolume(m_player->volume());
}

int PlayerWidget::sliderValueOf(qint64 position) const
{
    // A saved or reported length of 0 would divide by zero.
    if (m_duration <= 0)
        return 0;
    // Computed in 64 bits: 240,000 × 13000 would already overflow an int.
    return int(position * kSliderScale / m_duration);
}

void PlayerWidget::onDurationChanged(qint64 duration)
{
    m_duration = duration;
    // While a restore is pending, the new length is shown under the saved position instead of
    // under 0.
    updateTimeText(m_restorePending ? m_restoredPosition : 0);
}

void PlayerWidget::onPositionChanged(qint64 position)
{
    // While a restored track waits for play, the backend reports where its
    // loading pipeline stands (0), which must not overwrite the saved place.
    if (m_restorePending)
        return;
    // A held slider stays where the user put it until its release seeks.
    if (!m_sliderHeld) {
        m_ui->playwd_progessbar->setValue(sliderValueOf(position));
        // The state file is rewritten on each such report, so a restart resumes near where
        // playback stopped.
        m_list->saveCurrentState(int(position), int(m_duration), m_player->volume());
    }
    updateTimeText(position);
}

void PlayerWidget::updateTimeText(qint64 position)
{
    const QString text = timeText(position) + QLatin1Char('/') + timeText(m_duration);
    m_ui->playwd_musictime->setText(text + QLatin1Char(' '));
    qCDebug(lcClassic) << text;
}

void PlayerWidget::onSliderPressed()
{
    // Freezes the slider against position reports until onSliderMoved seeks.
    m_sliderHeld = true;
}

void PlayerWidget::onSliderMoved()
{
    seekToSliderValue(m_ui->playwd_progessbar->value());
}

void PlayerWidget::onClickvValueChanged(int val)
{
    // A click jumps the slider to the clicked value before seeking there.
    m_ui->playwd_progessbar->setValue(val);
    seekToSliderValue(val);
}

void PlayerWidget::seekToSliderValue(int value)
{
    if (m_duration <= 0)
        return;
    // e.g. value 6500 of a 240,000 ms track gives 120,000 ms.
    qint64 target = qint64(value) * m_duration / kSliderScale;
    if (target == m_duration)
        target = m_duration - kEndSeekBackMs;
    m_player->setPosition(target);
    m_sliderHeld = false;
}

void PlayerWidget::onTimeout()
{
    m_ui->playwd_progessbar->setEnabled(m_player->state() != QMediaPlayer::StoppedState);
}

void PlayerWidget::onStateChanged(QMediaPlayer::State state)
{
    switch (state) {
    case QMediaPlayer::StoppedState:
        // Stopped clears the length, so later seeks return early until durationChanged brings a
        // new one.
        m_duration = 0;
        m_ui->playwd_progessbar->setValue(0);
        setPlayButtonImages(false);
        updateTimeText(0);
        // currentFileId is -1 when no entry is current.
        Playlist::instance()->setMediaState(m_list->currentFileId(), Playlist::Stopped);
        break;
    case QMediaPlayer::PlayingState:
        // A seek made before the media had loaded does not hold on every
        // backend; the restored place is taken up again once playing.
        if (m_restorePending) {
            m_restorePending = false;
            m_player->setPosition(m_restoredPosition);
        }
        setPlayButtonImages(true);
        Playlist::instance()->setMediaState(m_list->currentFileId(), Playlist::Playing);
        break;
    case QMediaPlayer::PausedState:
        setPlayButtonImages(false);
        Playlist::instance()->setMediaState(m_list->currentFileId(), Playlist::Paused);
        break;
    }
}

void PlayerWidget::onMediaStatusChanged(QMediaPlayer::MediaStatus status)
{
    if (status == QMediaPlayer::EndOfMedia)
        m_list->mediaEnded();
    else if (status == QMediaPlayer::BufferedMedia)
        m_list->clearBackwardStep();
}

void PlayerWidget::onMediaError(QMediaPlayer::Error error)
{
    if (error == QMediaPlayer::NoError)
        return;
    if (const PlaylistMusicPtr entry = m_list->currentMedia()) {
        // Marking the entry unplayable lets mediaEnded stop once no queued file can play, instead
        // of cycling through errors.
        entry->playable = false;
        qCWarning(lcClassic) << "[PlayerWidget] cannot play" << entry->path << error;
        if (entry->path.toLower().endsWith(QLatin1String(kM4aSuffix))) {
            // The toast is anchored to the bar's own size, shifted 300 px up on screen.
            const QRect anchor(mapToGlobal(QPoint(0, 0)) - QPoint(0, kToastLift), size());
            AutoCloseFailedBox::showTip(tr("M4A audio is not supported on %1").arg(AppInfo::instance()->appName()),
                                        anchor, this, true);
        }
    }
    // Steps past the failed file whether or not an entry was current.
    m_list->mediaEnded();
}

void PlayerWidget::onRecycleBtnClicked()
{
    const int mode = m_list->playbackMode();
    // Cycle: ListLoop to Shuffle to RepeatOne and back to ListLoop; any other value goes to
    // RepeatOne.
    const int next = mode == LPlayerList::ListLoop    ? LPlayerList::Shuffle
                     : mode == LPlayerList::RepeatOne ? LPlayerList::ListLoop
                                                      : LPlayerList::RepeatOne;
    m_list->setPlaybackMode(next);
    updateControls();
}

void PlayerWidget::onPlaybackModeChanged(LPlayerList::PlaybackMode mode)
{
    const char *normal = nullptr;
    const char *disabled = nullptr;
    const char *hover = nullptr;
    QString word;
    switch (mode) {
    case LPlayerList::ListLoop:
        normal = "player_recycle.png";
        disabled = "player_recycle-disable.png";
        hover = "player_recycle_h_%1.png";
        word = tr("Loop");
        break;
    case LPlayerList::Shuffle:
        normal = "player_random.png";
        disabled = "player_random-disable.png";
        hover = "player_random_h_%1.png";
        word = tr("Shuffle");
        break;
    case LPlayerList::RepeatOne:
        normal = "player_recycle-1.png";
        disabled = "player_recycle-1-disable.png";
        hover = "player_recycle-1_h_%1.png";
        word = tr("Repeat");
        break;
    default:
        // An unknown mode leaves the button as it was.
        return;
    }
    m_ui->playwd_recyclebtn->setStyleSheet(QString::fromLatin1(kModeButtonRules)
                                               .arg(QLatin1String(normal), QLatin1String(disabled),
                                                    brandImage(hover)));
    m_ui->playwd_recyclebtn->setToolTip(toolTipHtml(word));
}

void PlayerWidget::setPlayButtonImages(bool playing)
{
    // The images follow the argument, while the tooltip below follows the player's actual state.
    const QString normal = brandImage(playing ? "player_pause_%1.png" : "player_play_%1.png");
    const QString hover = brandImage(playing ? "player_hoverpause_%1.png" : "player_hoverplay_%1.png");
    m_ui->playwd_playbtn->setStyleSheet(QString::fromLatin1(kPlayButtonRules).arg(normal, hover));
    m_ui->playwd_playbtn->setToolTip(
        toolTipHtml(m_player->state() == QMediaPlayer::PlayingState ? tr("Pause") : tr("Play")));
}

void PlayerWidget::updateControls()
{
    const bool hasEntries = m_list->mediaCount() > 0;
    m_ui->playwd_prebtn->setEnabled(hasEntries);
    m_ui->playwd_nextbtn->setEnabled(hasEntries);
    // In Shuffle the slider and the media are left as they are, even with an empty queue.
    if (m_list->playbackMode() == LPlayerList::Shuffle)
        return;
    if (hasEntries) {
        m_ui->playwd_progessbar->setEnabled(m_player->state() != QMediaPlayer::StoppedState);
        return;
    }
    // An empty queue stops playback and drops its media.
    unloadMedia();
    m_ui->playwd_progessbar->setEnabled(false);
}

void PlayerWidget::unloadMedia()
{
    // The pending restore is dropped, so a later PlayingState does not seek inside other media.
    m_restorePending = false;
    m_player->stop();
    m_player->setMedia(QMediaContent());
}

void PlayerWidget::retranslate()
{
    m_ui->retranslateUi(this);
    m_ui->playwd_playbtn->setToolTip(
        toolTipHtml(m_player->state() == QMediaPlayer::PlayingState ? tr("Pause") : tr("Play")));
    m_ui->playwd_prebtn->setToolTip(toolTipHtml(tr("Previous")));
    m_ui->playwd_nextbtn->setToolTip(toolTipHtml(tr("Next")));
    m_ui->playwd_voicebtn->setToolTip(toolTipHtml(tr("Volume")));
    m_ui->playwd_playlistbtn->setToolTip(toolTipHtml(tr("Playlist")));
    // Redraws the mode button, so its tooltip is translated too.
    onPlaybackModeChanged(LPlayerList::PlaybackMode(m_list->playbackMode()));
    // An empty title shows a translated placeholder.
    m_ui->playwd_musictitle->setText(m_title.isEmpty() ? tr("No music") : m_title);
}

void PlayerWidget::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    // Paints the style sheet background, which a QWidget subclass does not draw on its own.
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

void PlayerWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The title is elided to the width available, so it is redone on each resize.
    updateTitleText();
}

bool PlayerWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_ui->play_pregress_container && event->type() == QEvent::Resize)
        updateTitleText();
    return QWidget::eventFilter(watched, event);
}

void PlayerWidget::closeEvent(QCloseEvent *event)
{
    // Closing ends automatic steps; the media player itself is left alone.
    m_list->stopWorker();
    QWidget::closeEvent(event);
}
