/*
 * Builds the play-queue pop-up and keeps it in step with the library's play queue. The rows are
 * built from getMusics at construction and after each refresh. Rows are added, removed or all
 * cleared as the queue's signals arrive. Each state change is broadcast to every row through
 * currentItemStateChanged, and each row decides for itself whether the change is about it. The
 * count label and the clear button follow the number of rows after each change.
 */
#include "classic/player/playlistwd.h"

#include "classic/player/playlistitemwd.h"
#include "widgets/stylesheets.h"

#include "ui_playlistwd.h"

#include <QScrollBar>

namespace {
constexpr int kDefaultCategory = 1;
} // namespace

PlaylistWd::PlaylistWd(QWidget *parent)
    : QWidget(parent)
    , m_ui(new Ui::PlayerlistWd)
{
    m_ui->setupUi(this);
    m_ui->playlist_frame->setFrameShape(QFrame::NoFrame);
    m_ui->playlist_headframe->setFrameShape(QFrame::NoFrame);
    m_ui->playlist_listwd->setAlternatingRowColors(true);
    const QString handle = QStringLiteral("rgb(217, 217, 217)");
    setScrollBarStyleSheet(m_ui->playlist_listwd->verticalScrollBar(), QStringLiteral("#fff"), handle, handle,
                           handle, 20, 0, 10);

    connect(m_ui->playlist_closebtn, &QPushButton::clicked, this, &PlaylistWd::onHide);
    connect(m_ui->playlist_clearButton, &QPushButton::clicked, this, &PlaylistWd::onClearBtnClicked);
    Playlist *playlist = Playlist::instance();
    connect(playlist, &Playlist::sMediaStateChanged, this, &PlaylistWd::onMediaStateChanged);
    connect(playlist, &Playlist::sRefreshMusics, this, &PlaylistWd::onRefreshMusics);
    connect(playlist, &Playlist::sAddMusic, this, &PlaylistWd::onAddMusic);
    connect(playlist, &Playlist::sRemoveMusic, this, &PlaylistWd::onRemoveMusic);

    // The rows of the default category are loaded at once, before any queue signal can arrive.
    loadMusics(kDefaultCategory);
}

PlaylistWd::~PlaylistWd()
{
    delete m_ui;
}

void PlaylistWd::loadMusics(int categoryId)
{
    for (const PlaylistMusicPtr &entry : Playlist::instance()->getMusics(categoryId))
        addMusicRow(entry);
    refreshCountText();
}

void PlaylistWd::addMusicRow(const PlaylistMusicPtr &entry)
{
    QListWidget *list = m_ui->playlist_listwd;
    // The item is made with the list as its parent, so it is appended as the last row. The row
    // widget is placed on it by setItemWidget.
    auto *item = new QListWidgetItem(list);
    item->setSizeHint(QSize(0, kRowHeight));
    auto *row = new PlaylistItemWd(item);
    row->setFileId(entry->fileId);
    row->setTitle(entry->title);
    row->setTime(entry->duration);
    list->setItemWidget(item, row);
    // Every row hears every state change; PlaylistItemWd::onCurrentItemStateChanged filters it by
    // file id.
    connect(this, &PlaylistWd::currentItemStateChanged, row, &PlaylistItemWd::onCurrentItemStateChanged);
    refreshCountText();
}

void PlaylistWd::refreshCountText()
{
    const int count = m_ui->playlist_listwd->count();
    m_ui->playlist_musiclabel->setText(tr("%n songs in the playlist", nullptr, count));
    // The clear button is disabled while the list has no rows.
    m_ui->playlist_clearButton->setEnabled(count > 0);
}

void PlaylistWd::onHide()
{
    setFocus();
    hide();
}

void PlaylistWd::onMediaStateChanged(int fileId, Playlist::PlaylistState state)
{
    // Only Playing counts as playing. Paused and Stopped both send false, so the current row keeps
    // its accent but shows its number again.
    emit currentItemStateChanged(fileId, state == Playlist::Playing);
}

void PlaylistWd::onAddMusic(int fileId, int playlistId)
{
    Q_UNUSED(fileId)
    const PlaylistMusicPtr entry = Playlist::instance()->getMusic(playlistId);
    if (!entry)
        return;
    addMusicRow(entry);
    refreshCountText();
}

void PlaylistWd::onRemoveMusic(int fileId)
{
    QListWidget *list = m_ui->playlist_listwd;
    // Removes only the first row with that file id, searching from the top. Any duplicate rows
    // further down stay.
    for (int i = 0; i < list->count(); ++i) {
        QListWidgetItem *item = list->item(i);
        auto *row = qobject_cast<PlaylistItemWd *>(list->itemWidget(item));
        if (row && row->fileId() == fileId) {
            list->removeItemWidget(item);
            delete list->takeItem(i);
            break;
        }
    }
    if (list->count() == 0)
        emit Playlist::instance()->sShowPlayer(false);
    refreshCountText();
}

void PlaylistWd::removeAllRows()
{
    m_ui->playlist_listwd->clear();
}

void PlaylistWd::onClearBtnClicked()
{
    // The rows go first and the queue is then told to empty the default category, so the pop-up
    // does not wait on the queue's answer.
    removeAllRows();
    Playlist::instance()->clearMusics(kDefaultCategory);
    refreshCountText();
}

void PlaylistWd::onRefreshMusics(int categoryId)
{
    removeAllRows();
    loadMusics(categoryId);
}

void PlaylistWd::retranslate()
{
    m_ui->retranslateUi(this);
    // Retranslating resets the form's texts, so the count line is built again with the new
    // language's plural forms.
    refreshCountText();
}
