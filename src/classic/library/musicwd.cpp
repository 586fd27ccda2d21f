/*
 * Music list page built on LibraryListPage. musicKind configures it as a sliding 15-row window
 * that follows the player and plays music in the program's own player. The constructor hands the
 * form's widgets to initList. The overrides decide which library items belong here, format quality
 * with a K suffix, and resize Play All after each translation. Play All asks Playlist to play the
 * whole music category.
 */
#include "classic/library/musicwd.h"

#include "classic/library/librarykeys.h"
#include "data/playlist.h"
#include "engine/storagepath.h"
#include "widgets/textmetrics.h"

#include "ui_musicwd.h"

namespace {
constexpr int kPlaylistCategory = 1;
constexpr int kTipGap = 24;
constexpr int kPlayAllMinWidth = 96;
// Pixel widths for the Play All button, used by retranslateForm.
constexpr int kPlayAllFitsText = 68;
constexpr int kPlayAllPadding = 40;
// %1, %2 and %3 take the accent colours for the normal, hover and disabled states.
const char kPlayAllSheet[] =
    "QPushButton#music_playallBtn {background:%1;font-weight:460;font-size:14px; padding-left: 4px;}"
    "QPushButton#music_playallBtn:hover {background:%2;}QPushButton#music_playallBtn:disabled {background:%3;}";

LibraryListPage::Kind musicKind()
{
    LibraryListPage::Kind kind;
    kind.countKind = FILE_TYPE_MUSIC;
    kind.pageSize = 15;
    kind.sliding = true;
    kind.folderKind = FILE_TYPE_MUSIC;
    kind.followsPlayer = true;
    kind.playlistFeedback = true;
    kind.playsMusicInPlayer = true;
    return kind;
}
} // namespace

MusicWd::MusicWd(QWidget *parent)
    : LibraryListPage(musicKind(), parent)
    , m_ui(new Ui::MusicWd)
{
    m_ui->setupUi(this);
    Parts parts;
    parts.topBar = m_ui->topbar;
    parts.listArea = m_ui->listwidget;
    parts.stack = m_ui->stackedWidget;
    parts.mainList = m_ui->music_tab;
    parts.searchList = m_ui->music_search_tab;
    parts.searchEdit = m_ui->music_searchEdit;
    parts.searchBtn = m_ui->music_searchBtn;
    parts.clearSearchBtn = m_ui->music_clearSearchBtn;
    parts.emptyAll = m_ui->emptyallWidget;
    parts.emptyAllBtn = m_ui->music_emptyallBtn;
    parts.openFolderBtn = m_ui->music_openfolderBtn;
    initList(parts);
    connect(m_ui->music_playallBtn, &QPushButton::clicked, this, &MusicWd::onPlayallClicked);
    // The rule is appended to the form's style sheet instead of replacing it, so the form's own
    // rules still apply.
    setStyleSheet(styleSheet()
                  + QString::fromLatin1(kPlayAllSheet)
                        .arg(QLatin1String(LibraryKeys::kAccent), QLatin1String(LibraryKeys::kAccentHover),
                             QLatin1String(LibraryKeys::kAccentDisabled)));
}

MusicWd::~MusicWd()
{
    delete m_ui;
}

QPoint MusicWd::tipPosition() const
{
    const QWidget *folder = m_ui->openfolderWidget;
    // The tip sits 24 px right of the open-folder widget's right edge, level with its top. For
    // example, x 300 and width 120 give x 444.
    return QPoint(folder->x() + folder->width() + kTipGap, folder->y());
}

void MusicWd::onPlayallClicked()
{
    Playlist::instance()->playAll(kPlaylistCategory);
}

bool MusicWd::takesItem(const LibraryItem &item) const
{
    // Every music item is taken here. VideoWd rejects items that are also music, so such a file
    // appears only in this list.
    return item.isMusic();
}

void MusicWd::retranslateForm()
{
    m_ui->retranslateUi(this);
    QPushButton *playAll = m_ui->music_playallBtn;
    const int width = textPixelWidth(playAll->text(), playAll->font());
    // Text up to 68 px wide gets a fixed 96 px button; wider text gets its width plus 40. For
    // example, 60 px text gives 96 and 80 px gives 120.
    playAll->setFixedWidth(width > kPlayAllFitsText ? width + kPlayAllPadding : kPlayAllMinWidth);
}

QString MusicWd::qualityText(const LibraryItem &item) const
{
    // Quality shows with a K suffix, so 320 becomes 320K. Zero or a negative value shows nothing.
    return item.quality >= 1 ? QString::number(item.quality) + QLatin1Char('K') : QString();
}

void MusicWd::ensureKindFolder()
{
    // Only the call matters here; the returned folder is discarded.
    StoragePath::instance()->musicLocationDir();
}
