#include "classic/library/imagewd.h"

#include "engine/storagepath.h"

#include "ui_imagewd.h"

namespace {
LibraryListPage::Kind imageKind()
{
    LibraryListPage::Kind kind;
    kind.countKind = FILE_TYPE_IMAGE;
    kind.pageSize = 10;
    kind.sliding = true;
    // Neither music nor video: the save folder itself.
    kind.folderKind = FILE_TYPE_IMAGE;
    // The system's viewer opens the file; the row and the library already
    // show it opened.
    kind.playAnnouncesOpened = false;
    return kind;
}
} // namespace

ImageWd::ImageWd(QWidget *parent)
    : LibraryListPage(imageKind(), parent)
    , m_ui(new Ui::image_wdClass)
{
    m_ui->setupUi(this);
    Parts parts;
    parts.topBar = m_ui->widget;
    parts.listArea = m_ui->widget_2;
    parts.stack = m_ui->stackedWidget;
    parts.mainList = m_ui->image_tab;
    parts.searchList = m_ui->image_search_tab;
    parts.searchEdit = m_ui->image_searchEdit;
    parts.searchBtn = m_ui->image_searchBtn;
    parts.clearSearchBtn = m_ui->image_clearSearchBtn;
    parts.emptyAll = m_ui->image_emptyallBtn;
    parts.emptyAllBtn = m_ui->image_emptyallBtn;
    parts.openFolderBtn = m_ui->image_openfolderBtn;
    initList(parts);
}

ImageWd::~ImageWd()
{
    delete m_ui;
}

bool ImageWd::takesItem(const LibraryItem &item) const
{
    // As the Downloaded page splits a load: music first, then video.
    return item.isImage() && !item.isMusic() && !item.isVideo();
}

void ImageWd::retranslateForm()
{
    m_ui->retranslateUi(this);
}

int ImageWd::rowFileType(const LibraryItem &item) const
{
    Q_UNUSED(item)
    return FILE_TYPE_IMAGE;
}

QString ImageWd::qualityText(const LibraryItem &item) const
{
    Q_UNUSED(item)
    return QString();
}

QString ImageWd::snapshotSource(const LibraryItem &item) const
{
    return item.filePath;
}

void ImageWd::ensureKindFolder()
{
    // Images are filed in the save folder itself; the video folder beside
    // them is remade here as the Video list does, so it is there whichever
    // list sees the location first.
    StoragePath::instance()->videoLocationDir();
}
