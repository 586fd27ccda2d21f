/*
 * Pop-up menu for a music row. Each of its five buttons is re-emitted as its own signal through
 * reportAndClose, which emits the signal and then closes the pop-up only if the pop-up still
 * exists. The row calls setPlaying before it shows the menu, so the first entry reads Pause while
 * the row's item plays and Play Music otherwise.
 */
#include "classic/library/musicmorewd.h"

#include "classic/library/popupchoice.h"

#include "ui_musicmorewd.h"


MusicMoreWd::MusicMoreWd(QWidget *parent)
    : MediaRowPopup(parent)
    , m_ui(new Ui::MusicMoreWd)
{
    m_ui->setupUi(this);
    initPopup({m_ui->playIcon, m_ui->playlistIcon, m_ui->folderIcon, m_ui->linkIcon, m_ui->deleteIcon});
    connect(m_ui->playBtn, &QPushButton::clicked, this, &MusicMoreWd::onPlayBtnClick);
    connect(m_ui->playlistBtn, &QPushButton::clicked, this, &MusicMoreWd::onPlaylistBtnClick);
    connect(m_ui->folderBtn, &QPushButton::clicked, this, &MusicMoreWd::onFolderBtnClick);
    connect(m_ui->linkBtn, &QPushButton::clicked, this, &MusicMoreWd::onLinkBtnClick);
    connect(m_ui->deleteBtn, &QPushButton::clicked, this, &MusicMoreWd::onDeleteBtnClick);
}

MusicMoreWd::~MusicMoreWd()
{
    delete m_ui;
}

void MusicMoreWd::setPlaying(bool playing)
{
    // Only the text and icon change here. The same sMorePlay signal fires in both states, and the
    // row's own handler decides between pausing and playing from its m_playing flag.
    m_ui->playBtn->setText(playing ? tr("Pause") : tr("Play Music"));
    m_ui->playIcon->setPixmap(QPixmap(playing ? QStringLiteral(":/image/mid_operate_more_pause.png")
                                              : QStringLiteral(":/image/mid_operate_more_music.png")));
}

QString MusicMoreWd::playText() const
{
    return m_ui->playBtn->text();
}

void MusicMoreWd::onPlayBtnClick()
{
    reportAndClose(this, &MusicMoreWd::sMorePlay);
}

void MusicMoreWd::onPlaylistBtnClick()
{
    reportAndClose(this, &MusicMoreWd::sMorePlaylist);
}

void MusicMoreWd::onFolderBtnClick()
{
    reportAndClose(this, &MusicMoreWd::sMoreFolder);
}

void MusicMoreWd::onLinkBtnClick()
{
    reportAndClose(this, &MusicMoreWd::sMoreLink);
}

void MusicMoreWd::onDeleteBtnClick()
{
    reportAndClose(this, &MusicMoreWd::sMoreDelete);
}
