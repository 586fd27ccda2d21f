/*
 * Row widget for one finished music file that follows the shared player. The constructor hands the
 * row's labels and buttons to MediaRowWd::initRow and subscribes to Playlist's media-state signal.
 * Every such signal, whichever file it names, goes through applyPlayState, which sets m_playing
 * and recolours the labels and the play button. Play clicks and the More pop-up's choices lead to
 * Playlist calls or to MediaRowWd's handlers. m_playing is true only while this row's file is both
 * current and playing, and colourLabel, createPopup and retranslate all read it.
 */
#include "classic/library/musicoperatewd.h"

#include "classic/library/librarykeys.h"
#include "classic/library/musicmorewd.h"
#include "common/textformat.h"
#include "data/datamanage.h"

#include "ui_musicoperatewd.h"

namespace {
// Category passed to Playlist for music. musicwd.cpp passes the same value to playAll.
constexpr int kPlaylistCategory = 1;
constexpr int kButtonGap = 15;
const char kTitleGrey[] = "#4F4F4F";
const char kSecondaryGrey[] = "#b4b4b4";
const char kLabelColorSheet[] = "QLabel { color:%1; }";
// %1 is the image file name under :/image/ that refreshPlayButton chooses. The borders are fully
// transparent, so hover and pressed only change border widths. When pressed, the thicker left and
// top borders shift the image down and to the right.
const char kPlayButtonSheet[] =
    "QPushButton#music_play_btn{background: transparent; image: url(:/image/%1); border: 1px solid #00ffffff;}"
    "QPushButton#music_play_btn:hover{border: 2px solid #00ffffff;}"
    "QPushButton#music_play_btn:pressed{border-left: 3px solid #00ffffff; border-top: 3px solid #00ffffff; "
    "border-right: 2px solid #00ffffff; border-bottom: 2px solid #00ffffff;}";
} // namespace

MusicOperateWd::MusicOperateWd(int fileId, QListWidgetItem *item, QWidget *parent)
    : MediaRowWd(fileId, item, parent)
    , m_ui(new Ui::MusicOperateWd)
{
    m_ui->setupUi(this);
    setItem(item);
    Parts parts;
    parts.index = m_ui->music_idx;
    parts.newMark = m_ui->music_new;
    parts.title = m_ui->music_downloading_title;
    parts.duration = m_ui->music_duration;
    parts.size = m_ui->music_size;
    parts.date = m_ui->music_datelab;
    parts.playBtn = m_ui->music_play_btn;
    parts.moreBtn = m_ui->music_more_btn;
    initRow(parts);
    connect(Playlist::instance(), &Playlist::sMediaStateChanged, this, &MusicOperateWd::onMediaStateChanged);
    // The row starts with the idle Play button before any player signal has arrived.
    refreshPlayButton(false);
    // The playing icon stays hidden until applyPlayState shows it in place of the index.
    m_ui->music_icon->hide();
    onStateChange(fileId);
    retranslate();
}

MusicOperateWd::~MusicOperateWd()
{
    delete m_ui;
}

void MusicOperateWd::setItem(QListWidgetItem *item)
{
    setListItem(item);
}

void MusicOperateWd::setLabelColor(QLabel *label, const QString &color)
{
    label->setStyleSheet(QString::fromLatin1(kLabelColorSheet).arg(color));
}

void MusicOperateWd::colourLabel(QLabel *label, bool isTitle)
{
    // MediaRowWd calls this to colour a label. While this row plays, every label takes the accent
    // colour; otherwise the title gets a darker grey than the other columns.
    if (m_playing)
        setLabelColor(label, QLatin1String(LibraryKeys::kAccent));
    else
        setLabelColor(label, QLatin1String(isTitle ? kTitleGrey : kSecondaryGrey));
}

// Music places the play button a fixed 15 px after the text columns, so columnsEnd 500 gives x
// 515. The row width is ignored, unlike the video row, which anchors the button to the right edge.
int MusicOperateWd::playButtonX(int columnsEnd, int width) const
{
    Q_UNUSED(width)
    return columnsEnd + kButtonGap;
}

void MusicOperateWd::onPlayBtnClicked()
{
    // Any press marks the file opened, whether it starts playback or pauses it.
    DataManage::instance()->changeFileState(fileId(), FILE_STATE_OPENED);
    // m_playing means this file is current and playing, so the press pauses it. Otherwise the
    // press asks Playlist to play this file in the music category.
    if (m_playing)
        Playlist::instance()->setCurrentMediaPlaying(fileId(), false);
    else
        Playlist::instance()->playMusic(fileId(), kPlaylistCategory);
}

void MusicOperateWd::onMediaStateChanged(int id, Playlist::PlaylistState state)
{
    // Only a signal naming this file marks it opened. Signals for other ids still reach
    // applyPlayState, so this row drops its playing look when another file becomes current.
    if (id == fileId())
        DataManage::instance()->changeFileState(fileId(), FILE_STATE_OPENED);
    applyPlayState(id == fileId(), state == Playlist::Playing);
}

void MusicOperateWd::applyPlayState(bool isCurrent, bool isPlaying)
{
    // A file that is current but paused keeps the accent colours and shows the Play button. Its
    // m_playing is false, so the index shows instead of the playing icon.
    m_playing = isCurrent && isPlaying;
    m_ui->music_icon->setVisible(m_playing);
    m_ui->music_idx->setVisible(!m_playing);
    if (!isCurrent) {
        refreshPlayButton(false);
        setLabelColor(m_ui->music_datelab, QLatin1String(kSecondaryGrey));
        setLabelColor(m_ui->music_duration, QLatin1String(kSecondaryGrey));
        setLabelColor(m_ui->music_size, QLatin1String(kSecondaryGrey));
        setLabelColor(m_ui->music_downloading_title, QLatin1String(kTitleGrey));
        return;
    }
    refreshPlayButton(isPlaying);
    for (QLabel *label : {m_ui->music_datelab, m_ui->music_duration, m_ui->music_size, m_ui->music_downloading_title})
        setLabelColor(label, QLatin1String(LibraryKeys::kAccent));
}

void MusicOperateWd::refreshPlayButton(bool playing)
{
    m_ui->music_play_btn->setStyleSheet(
        QString::fromLatin1(kPlayButtonSheet)
            .arg(playing ? QStringLiteral("mid_operate_pause.png") : QStringLiteral("mid_operate_music.png")));
    m_ui->music_play_btn->setToolTip(toolTipHtml(playing ? tr("Pause") : tr("Play")));
    m_ui->music_more_btn->setToolTip(toolTipHtml(tr("More operations")));
}

// A new MusicMoreWd is built on each call and seeded with the current m_playing. Delete goes to
// this class's onRemove, which calls Playlist::removeMusic before the base removal.
MediaRowPopup *MusicOperateWd::createPopup()
{
    auto *popup = new MusicMoreWd(this);
    popup->setPlaying(m_playing);
    connect(popup, &MusicMoreWd::sMorePlay, this, &MusicOperateWd::onPlayBtnClicked);
    connect(popup, &MusicMoreWd::sMorePlaylist, this, &MusicOperateWd::onAddToPlaylist);
    connect(popup, &MusicMoreWd::sMoreFolder, this, &MediaRowWd::onOpenFolder);
    connect(popup, &MusicMoreWd::sMoreLink, this, &MediaRowWd::onViewLink);
    connect(popup, &MusicMoreWd::sMoreDelete, this, &MusicOperateWd::onRemove);
    return popup;
}

void MusicOperateWd::onAddToPlaylist()
{
    // sAddPlaylist fires only when addMusic reports success, so listeners hear nothing about a
    // failed add.
    if (Playlist::instance()->addMusic(fileId(), kPlaylistCategory))
        emit sAddPlaylist(fileId());
}

void MusicOperateWd::onRemove()
{
    Playlist::instance()->removeMusic(fileId());
    MediaRowWd::onRemove();
}

void MusicOperateWd::retranslate()
{
    // The tooltips and the button image both come from refreshPlayButton, so a language change
    // redraws them for the current m_playing.
    refreshPlayButton(m_playing);
}
