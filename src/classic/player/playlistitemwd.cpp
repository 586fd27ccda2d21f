/*
 * Builds one row of the play-queue pop-up. The row shows its position, title, length and two
 * buttons, and the look of these changes only in onCurrentItemStateChanged, which the pop-up calls
 * for every queue state change. The play and remove buttons, and a double click, only send
 * requests to the play queue; the row does not change itself in answer. The position number is
 * worked out again on each paint from where the row's item sits in its list. Style sheets are set
 * through setSheet, so a sheet that is already in place is left alone.
 */
#include "classic/player/playlistitemwd.h"

#include "app/brandconfig.h"
#include "common/textformat.h"
#include "data/playlist.h"
#include "widgets/textmetrics.h"

#include "ui_playlistitemwd.h"

#include <QListWidget>

namespace {
const char kNumberGrey[] = "#b4b4b4";
const char kTitleGrey[] = "#4f4f4f";
const char kLabelRules[] = "QLabel\n{\ncolor:%1;\nfont-size: 12px;\n}";
const char kTimeRules[] = "QLabel\n{\ncolor:%1;\nfont-family:open sans;\nfont-size: 12px;\n}";
const char kIconRules[] = "QWidget#playlistitem_icon{border-image: url(:/image/playlist_music_icon_%1.png);}";
const char kPlayButtonRules[] =
    "QPushButton#playlistitem_play_btn\n{\nbackground: transparent;\nborder-style: solid;\n"
    "border-color: #00ffffff;\nborder-width: 0px;\nimage: url(%1);\n}\n"
    "QPushButton#playlistitem_play_btn:hover\n{\nborder-width: 1px;\n}\n"
    "QPushButton#playlistitem_play_btn:pressed\n{\nborder-width: 2px 1px 1px 2px;\n}";
const char kPlayImage[] = ":/image/playlist_play.png";
const char kPauseImage[] = ":/image/playlist_pause.png";

void setSheet(QWidget *widget, const QString &sheet)
{
    // Rows repaint often; an unchanged sheet must not re-polish the label.
    if (widget->styleSheet() != sheet)
        widget->setStyleSheet(sheet);
}
} // namespace

PlaylistItemWd::PlaylistItemWd(QListWidgetItem *item, QWidget *parent)
    : QWidget(parent)
    , m_item(item)
    , m_ui(new Ui::PlaylistItemWd)
{
    m_ui->setupUi(this);
    // m_fileId is still -1 here, so file id 0 does not match it and the row starts in the plain
    // grey, not-playing look with the play image on its button.
    onCurrentItemStateChanged(0, false);
    if (m_item && m_item->listWidget())
        refreshRowTxt(m_item->listWidget()->row(m_item) + 1);
    m_ui->playlistitem_icon->hide();
    // The icon's image name is built from the brand key, so each brand gets its own playing icon.
    // The icon stays hidden until the row plays.
    m_ui->playlistitem_icon->setStyleSheet(QString::fromLatin1(kIconRules).arg(QLatin1String(kBrandKey)));
    connect(m_ui->playlistitem_play_btn, &QPushButton::clicked, this, &PlaylistItemWd::onPlayBtnclicked);
    connect(m_ui->playlistitem_erase_btn, &QPushButton::clicked, this, &PlaylistItemWd::onEraseBtnClicked);
}

PlaylistItemWd::~PlaylistItemWd()
{
    delete m_ui;
}

QString PlaylistItemWd::numberColor() const
{
    // Accent only while m_playing is set. A current row that is paused therefore gets a grey
    // number and time from setTime and refreshRowTxt.
    return QLatin1String(m_playing ? kAccent : kNumberGrey);
}

void PlaylistItemWd::setTitle(const QString &text)
{
    QLabel *label = m_ui->playlistitem_title;
    // Cuts the title with an ellipsis to fit kTitleWidth (240 px). The tooltip keeps the whole
    // text.
    label->setText(elideTextRight(text, label->font(), kTitleWidth));
    label->setToolTip(toolTipHtml(text));
    setLabelStyle(label, QLatin1String(m_playing ? kAccent : kTitleGrey));
}

void PlaylistItemWd::setTime(const QString &text)
{
    m_ui->playlistitem_time->setText(text);
    setLabelStyle(m_ui->playlistitem_time, numberColor());
}

void PlaylistItemWd::refreshRowTxt(int idx)
{
    m_ui->playlistitem_idx->setText(QString::number(idx));
    setLabelStyle(m_ui->playlistitem_idx, numberColor());
}

void PlaylistItemWd::setLabelStyle(QLabel *label, const QString &color)
{
    // Only the time label gets the rules that add the font family. Every other label shares the
    // plain colour and size rules.
    const char *rules = label == m_ui->playlistitem_time ? kTimeRules : kLabelRules;
    setSheet(label, QString::fromLatin1(rules).arg(color));
}

void PlaylistItemWd::setPlayBtnStyle(bool playing)
{
    setSheet(m_ui->playlistitem_play_btn,
             QString::fromLatin1(kPlayButtonRules).arg(QLatin1String(playing ? kPauseImage : kPlayImage)));
}

void PlaylistItemWd::onCurrentItemStateChanged(int fileId, bool playing)
{
    // The state is about some other file, so this row goes back to the plain look and stops
    // counting as playing, whatever it showed before.
    if (fileId != m_fileId) {
        m_playing = false;
        m_ui->playlistitem_idx->show();
        m_ui->playlistitem_icon->hide();
        setPlayBtnStyle(false);
        setLabelStyle(m_ui->playlistitem_idx, QLatin1String(kNumberGrey));
        setLabelStyle(m_ui->playlistitem_time, QLatin1String(kNumberGrey));
        setLabelStyle(m_ui->playlistitem_title, QLatin1String(kTitleGrey));
        return;
    }
    // The current row keeps its accent also while paused or stopped.
    m_playing = playing;
    // While the track plays, the number gives way to the icon. When it is paused or stopped, the
    // number shows again.
    m_ui->playlistitem_idx->setVisible(!playing);
    m_ui->playlistitem_icon->setVisible(playing);
    setPlayBtnStyle(playing);
    setLabelStyle(m_ui->playlistitem_idx, QLatin1String(kAccent));
    setLabelStyle(m_ui->playlistitem_time, QLatin1String(kAccent));
    setLabelStyle(m_ui->playlistitem_title, QLatin1String(kAccent));
}

void PlaylistItemWd::onPlayBtnclicked()
{
    // Asks for the opposite of the row's current state: a playing row asks for a pause, any other
    // row asks to play. m_playing changes only when the state comes back.
    Playlist::instance()->setCurrentMediaPlaying(m_fileId, !m_playing);
}

void PlaylistItemWd::onEraseBtnClicked()
{
    // Only asks the queue to remove the file. The row is taken out of the list by whoever handles
    // the queue's removal.
    Playlist::instance()->removeMusic(m_fileId);
}

void PlaylistItemWd::paintEvent(QPaintEvent *event)
{
    // The number follows the row's place, also after rows above it went.
    if (m_item && m_item->listWidget())
        refreshRowTxt(m_item->listWidget()->row(m_item) + 1);
    QWidget::paintEvent(event);
}

void PlaylistItemWd::mouseDoubleClickEvent(QMouseEvent *event)
{
    // A double click anywhere on the row does the same as the play button.
    onPlayBtnclicked();
    QWidget::mouseDoubleClickEvent(event);
}

void PlaylistItemWd::retranslate()
{
    m_ui->retranslateUi(this);
}
