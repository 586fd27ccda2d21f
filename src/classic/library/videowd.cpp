#include "classic/library/videowd.h"

#include "engine/storagepath.h"

#include "ui_videowd.h"

namespace {
LibraryListPage::Kind videoKind()
{
    LibraryListPage::Kind kind;
    kind.countKind = FILE_TYPE_VIDEO;
    kind.pageSize = 15;
    kind.sliding = true;
    kind.folderKind = FILE_TYPE_VIDEO;
    // The system's player opens the file; the row and the library already
    // show it opened.
    kind.playAnnouncesOpened = false;
    return kind;
}
} // namespace

VideoWd::VideoWd(QWidget *parent)
    : LibraryListPage(videoKind(), parent)
    , m_ui(new Ui::VideoWd)
{
    m_ui->setupUi(this);
    Parts parts;
    parts.topBar = m_ui->widget;
    parts.listArea = m_ui->widget_2;
    parts.stack = m_ui->stackedWidget;
    parts.mainList = m_ui->video_tab;
    parts.searchList = m_ui->video_search_tab;
    parts.searchEdit = m_ui->video_searchEdit;
    parts.searchBtn = m_ui->video_searchBtn;
    parts.clearSearchBtn = m_ui->video_clearSearchBtn;
    parts.emptyAll = m_ui->video_emptyallBtn;
    parts.emptyAllBtn = m_ui->video_emptyallBtn;
    parts.openFolderBtn = m_ui->video_openfolderBtn;
    initList(parts);
}

VideoWd::~VideoWd()
{
    delete m_ui;
}

bool VideoWd::takesItem(const LibraryItem &item) const
{
    // A file that is music and video belongs to the Music list.
    return item.isVideo() && !item.isMusic();
}

void VideoWd::retranslateForm()
{
    m_ui->retranslateUi(this);
}

int VideoWd::rowFileType(const LibraryItem &item) const
{
    // No kind: the row's menu offers Play but no play queue.
    Q_UNUSED(item)
    return 0;
}

QString VideoWd::qualityText(const LibraryItem &item) const
{
    return item.quality >= 1 ? QString::number(item.quality) + QLatin1Char('P') : QString();
}

void VideoWd::ensureKindFolder()
{
    StoragePath::instance()->videoLocationDir();
}
