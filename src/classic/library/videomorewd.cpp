/*
 * Pop-up menu for a video row with four entries. Each button is re-emitted as its own signal
 * through reportAndClose, which emits the signal and closes the pop-up only if it still exists
 * afterwards. Unlike the music menu, it has no play-queue entry and no play or pause state.
 */
#include "classic/library/videomorewd.h"

#include "classic/library/popupchoice.h"

#include "ui_videomorewd.h"


VideoMoreWd::VideoMoreWd(QWidget *parent)
    : MediaRowPopup(parent)
    , m_ui(new Ui::VideoMoreWd)
{
    m_ui->setupUi(this);
    initPopup({m_ui->playIcon, m_ui->folderIcon, m_ui->linkIcon, m_ui->deleteIcon});
    connect(m_ui->playBtn, &QPushButton::clicked, this, &VideoMoreWd::onPlayBtnClick);
    connect(m_ui->folderBtn, &QPushButton::clicked, this, &VideoMoreWd::onFolderBtnClick);
    connect(m_ui->linkBtn, &QPushButton::clicked, this, &VideoMoreWd::onLinkBtnClick);
    connect(m_ui->deleteBtn, &QPushButton::clicked, this, &VideoMoreWd::onDeleteBtnClick);
}

VideoMoreWd::~VideoMoreWd()
{
    delete m_ui;
}

void VideoMoreWd::onPlayBtnClick()
{
    reportAndClose(this, &VideoMoreWd::sMorePlay);
}

void VideoMoreWd::onFolderBtnClick()
{
    reportAndClose(this, &VideoMoreWd::sMoreFolder);
}

void VideoMoreWd::onLinkBtnClick()
{
    reportAndClose(this, &VideoMoreWd::sMoreLink);
}

void VideoMoreWd::onDeleteBtnClick()
{
    reportAndClose(this, &VideoMoreWd::sMoreDelete);
}
