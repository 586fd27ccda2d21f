// The bar's answers to the library's play queue, its title and its thumbnail.
#include "classic/player/playerwidget.h"

#include "classic/player/mediaplayeradapter.h"
#include "common/fileutils.h"
#include "common/textformat.h"
#include "common/urlutils.h"
#include "data/datamanage.h"
#include "engine/search.h"
#include "engine/storagepath.h"
#include "widgets/textmetrics.h"

#include "ui_playerwidget.h"

namespace {
// Room the time text needs beside the title.
constexpr int kTitleReserve = 95;
constexpr int kThumbnailSide = 48;
} // namespace

void PlayerWidget::onPlaylistCurrentMediaChanged(int fileId, QString title, QString filePath)
{
    m_list->addMedia(fileId, title, filePath);
    m_list->playFileId(fileId);
    DataManage::instance()->changeFileState(fileId, FILE_STATE_OPENED);
}

void PlayerWidget::onCurrentMediaStateChanged(int fileId, Playlist::PlaylistState state)
{
    DataManage::instance()->changeFileState(fileId, FILE_STATE_OPENED);
    // A play request loads the track anew, so it starts from its beginning
    // even when it is the current, paused one; the bar's own play button is
    // the way to go on where it stands.
    if (state == Playlist::Playing)
        m_list->playFileId(fileId);
    else if (m_list->isCurrent(fileId))
        m_player->pause();
}

void PlayerWidget::onRemoveMusic(int fileId)
{
    m_list->removeMedia(fileId);
    if (m_list->mediaCount() == 0) {
        m_title.clear();
        unloadMedia();
        Playlist::instance()->setMediaState(-1, Playlist::Stopped);
        updateTitleText();
    }
    updateControls();
}

void PlayerWidget::onClearMusics(int categoryId)
{
    Q_UNUSED(categoryId)
    m_title.clear();
    m_list->clearMedia();
    unloadMedia();
    Playlist::instance()->setMediaState(-1, Playlist::Stopped);
    updateControls();
    updateTitleText();
}

void PlayerWidget::onRefreshMusics(int categoryId)
{
    // The track that plays goes on; the queue just has no current entry.
    m_list->clearMedia();
    m_list->setMediaList(Playlist::instance()->getMusics(categoryId));
    m_list->resetCurrentIndex();
    updateControls();
}

void PlayerWidget::onAddMusic(int fileId, int playlistId)
{
    Q_UNUSED(fileId)
    if (const PlaylistMusicPtr entry = Playlist::instance()->getMusic(playlistId))
        m_list->appendMedia(entry);
}

void PlayerWidget::updateTitleText()
{
    QLabel *label = m_ui->playwd_musictitle;
    const int available = m_ui->play_pregress_container->width() - kTitleReserve;
    if (textPixelWidth(m_title, label->font()) > available) {
        label->setText(elideTextRight(m_title, label->font(), available));
        label->setToolTip(toolTipHtml(m_title));
        return;
    }
    label->setText(m_title.isEmpty() ? tr("No music") : m_title);
    label->setToolTip(QString());
}

void PlayerWidget::onUpdatePlayerThumbnail(int fileId)
{
    loadThumbnail(fileId);
}

void PlayerWidget::loadThumbnail(int fileId)
{
    const LibraryItemPtr item = DataManage::instance()->getLibraryItem(fileId, false);
    if (!item || !isUrl(item->snapshot))
        return;
    const QString file = StoragePath::snapshotFile(item->snapshot);
    if (isPngOrJpegFile(file)) {
        setThumbnail(QPixmap(file));
        return;
    }
    m_thumbnailRequestId = Search::instance()->requestImage(item->snapshot);
}

void PlayerWidget::onUpdateImage(int callbackId, QImage img)
{
    if (callbackId == m_thumbnailRequestId)
        setThumbnail(QPixmap::fromImage(img));
}

void PlayerWidget::setThumbnail(const QPixmap &picture)
{
    if (picture.isNull()) {
        m_ui->thumbnailLab->clear();
        return;
    }
    const int side = qMin(picture.width(), picture.height());
    const QRect square((picture.width() - side) / 2, (picture.height() - side) / 2, side, side);
    m_ui->thumbnailLab->setPixmap(picture.copy(square).scaled(kThumbnailSide, kThumbnailSide, Qt::IgnoreAspectRatio,
                                                              Qt::SmoothTransformation));
}
