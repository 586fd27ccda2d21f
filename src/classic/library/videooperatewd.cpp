/*
 * Row widget for one finished video. It hands its labels and buttons to MediaRowWd::initRow and
 * overrides where the play button sits, what play does and which pop-up opens. Play marks the file
 * opened and emits playVideo for the host to act on. The More pop-up maps its choices to this
 * row's play and to MediaRowWd's folder, link and remove handlers.
 */
#include "classic/library/videooperatewd.h"

#include "classic/library/videomorewd.h"
#include "common/textformat.h"
#include "data/datamanage.h"

#include "ui_videooperatewd.h"

namespace {
// The play button sits this far from the right edge.
constexpr int kPlayButtonFromRight = 100;
} // namespace

VideoOperateWd::VideoOperateWd(int fileId, QListWidgetItem *item, QWidget *parent)
    : MediaRowWd(fileId, item, parent)
    , m_ui(new Ui::VideoOperateWd)
{
    m_ui->setupUi(this);
    Parts parts;
    parts.index = m_ui->video_idx;
    parts.newMark = m_ui->video_new;
    parts.title = m_ui->video_title;
    parts.duration = m_ui->video_duration;
    parts.size = m_ui->video_size;
    parts.date = m_ui->video_datelab;
    parts.playBtn = m_ui->video_play_btn;
    parts.moreBtn = m_ui->video_more_btn;
    initRow(parts);
    onStateChange(fileId);
    retranslate();
}

VideoOperateWd::~VideoOperateWd()
{
    delete m_ui;
}

int VideoOperateWd::playButtonX(int columnsEnd, int width) const
{
    // The button is anchored to the right edge, so a 700 px row puts it at x 600 whatever the
    // columns' end.
    Q_UNUSED(columnsEnd)
    return width - kPlayButtonFromRight;
}

void VideoOperateWd::onPlayBtnClicked()
{
    // The row marks the file opened itself; videowd's Kind sets playAnnouncesOpened to false.
    DataManage::instance()->changeFileState(fileId(), FILE_STATE_OPENED);
    emit playVideo(fileId());
}

MediaRowPopup *VideoOperateWd::createPopup()
{
    auto *popup = new VideoMoreWd(this);
    connect(popup, &VideoMoreWd::sMorePlay, this, &VideoOperateWd::onPlayBtnClicked);
    connect(popup, &VideoMoreWd::sMoreFolder, this, &MediaRowWd::onOpenFolder);
    connect(popup, &VideoMoreWd::sMoreLink, this, &MediaRowWd::onViewLink);
    connect(popup, &VideoMoreWd::sMoreDelete, this, &MediaRowWd::onRemove);
    return popup;
}

void VideoOperateWd::retranslate()
{
    // These tooltips do not depend on any state, so they are set only here.
    m_ui->video_play_btn->setToolTip(toolTipHtml(tr("Play")));
    m_ui->video_more_btn->setToolTip(toolTipHtml(tr("More operations")));
}
