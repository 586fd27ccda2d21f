// The Downloading page's commands over the whole queue: Start All, Pause
// All, Delete All, the save folder, parallel tasks, the high-speed switch
// and the retranslation.
#include "classic/downloading/downloadingwd.h"

#include "ui_downloadingwd.h"

#include "app/config.h"
#include "classic/downloading/downloadingoperatewd.h"
#include "classic/downloading/taskloophold.h"
#include "common/ganalytics.h"
#include "common/logging.h"
#include "common/textformat.h"
#include "data/datamanage.h"
#include "data/playlistloadmananger.h"
#include "dialogs/deletemessagebox.h"
#include "dialogs/messagedialog.h"
#include "engine/spindralutil.h"
#include "engine/storagepath.h"
#include "widgets/autoclosemessagebox.h"
#include "widgets/kitsupport.h"
#include "widgets/textmetrics.h"

#include <QFileDialog>
#include <QFontMetrics>
#include <QPointer>
#include <QTimer>

namespace {
// Highest task count, matching the six entries of the task combo.
constexpr int kMaxTasks = 6;
constexpr int kOpenSaveFolder = 16;

// Delay in milliseconds between a confirmed Delete All and the clearing of the records; changed by
// setClearDelayMs.
int g_clearDelayMs = DownloadingWd::kDefaultClearDelayMs;

// The width is the text's bounding width plus 50 pixels, so a longer translation gives a wider
// button.
void fitButtonToText(QPushButton *button)
{
    button->setFixedWidth(QFontMetrics(button->font()).boundingRect(button->text()).width() + 50);
}
} // namespace

// Zero or negative values fall back to the default of 200 ms.
void DownloadingWd::setClearDelayMs(int ms) { g_clearDelayMs = ms > 0 ? ms : kDefaultClearDelayMs; }

// Clears the global pause, then sends one action per record over a copy of the map, since
// onOprateBtnClicked may re-enter and change m_rows.
void DownloadingWd::onStartall()
{
    PlaylistLoadMananger::instance()->setAllPause(false);
    const QMap<int, DownloadingRowPtr> copy = m_rows;
    for (auto it = copy.cbegin(); it != copy.cend(); ++it) {
        const LibraryItemPtr item = (*it)->item;
        if (!item)
            continue;
        const int state = item->progressState();
        int action = PROGRESS_STATE_DOWNLOADING;
        // A running conversion or merge is left alone; the rest still start.
        if (state & PROGRESS_STATE_AUDIO_PAUSE)
            action = PROGRESS_STATE_CONVERTING_AUDIO;
        else if (state & PROGRESS_STATE_CONVERTING_AUDIO)
            continue;
        // Video bits are checked after the audio ones and win: both pause bits send
        // CONVERTING_VIDEO, AUDIO_PAUSE alone sends CONVERTING_AUDIO, and no such bit sends
        // DOWNLOADING.
        if (state & PROGRESS_STATE_VIDEO_PAUSE)
            action = PROGRESS_STATE_CONVERTING_VIDEO;
        else if (state & PROGRESS_STATE_CONVERTING_VIDEO)
            continue;
        onOprateBtnClicked(it.key(), PROGRESS_STATE(action));
    }
}

// The manager's pending queues are paused only when one of them holds work. Each record then gets
// a pause action, a running conversion its own pause state, and the video pause is sent when both
// conversions run.
void DownloadingWd::onPauseAll()
{
    PlaylistLoadMananger::instance()->setAllPause(true);
    DataManage *manager = DataManage::instance();
    if (manager->preparedQueueSize() > 0 || manager->batchQueueSize() > 0)
        manager->setAllPaused(true);
    const QMap<int, DownloadingRowPtr> copy = m_rows;
    qCDebug(lcClassic) << "onPauseAll size:" << copy.size();
    for (auto it = copy.cbegin(); it != copy.cend(); ++it) {
        const LibraryItemPtr item = (*it)->item;
        if (!item)
            continue;
        int action = PROGRESS_STATE_PAUSED;
        if (item->progressState() & PROGRESS_STATE_CONVERTING_AUDIO)
            action = PROGRESS_STATE_AUDIO_PAUSE;
        if (item->progressState() & PROGRESS_STATE_CONVERTING_VIDEO)
            action = PROGRESS_STATE_VIDEO_PAUSE;
        onOprateBtnClicked(it.key(), PROGRESS_STATE(action));
    }
    // Batch parsing is cleared after every record has had its pause action.
    Spindralutil::instance()->clearBatchParse();
}

// With no row listed, only the folder cleanup runs and no question is asked.
void DownloadingWd::onEmptyall()
{
    if (m_ui->downloading_tab->count() == 0) {
        deleteDownloadingDirIfNoItem();
        return;
    }
    DataManage *manager = DataManage::instance();
    auto *box = new DeleteMessageBox(tr("Do you really want to delete the list?"), this);
    // The box deletes itself on close, and show keeps it non-modal, so this returns before the
    // answer.
    box->setAttribute(Qt::WA_DeleteOnClose);
    // The loop waits while the question is open and goes on when it ends in
    // any way, also when the page takes the box with it unanswered.
    auto *hold = new TaskLoopHold(manager, box);
    // Closing the box in any way is an answer; only Delete clears.
    connect(box, &QDialog::finished, this, [this, manager, hold](int result) {
        // Accepting stops batching and empties the pending queues at once, while the records clear
        // g_clearDelayMs later; the timer has the page as context and is dropped if the page goes
        // first.
        if (result == QDialog::Accepted) {
            manager->setStopBatch(true);
            Spindralutil::instance()->clearSearchIds();
            manager->clearPreparedQueue();
            manager->clearBatchQueue();
            PlaylistLoadMananger::instance()->clear();
            QTimer::singleShot(g_clearDelayMs, this, &DownloadingWd::clearAllRows);
        }
        // Released on every answer, accepted or not, so the held loop always goes on.
        hold->release();
        Spindralutil::instance()->clearBatchParse();
    });
    box->show();
}

// The ids are collected before the map is cleared, so the manager removes exactly those items; the
// list is emptied and the recount gives 0, which shows the empty page.
void DownloadingWd::removeAllRecords()
{
    QVector<int> ids;
    ids.reserve(m_rows.size());
    for (auto it = m_rows.cbegin(); it != m_rows.cend(); ++it)
        ids << it.key();
    m_rows.clear();
    DataManage::instance()->removeDownloadingItems(ids);
    m_ui->downloading_tab->clear();
    updateCount(false, true);
}

// After the records go, the folder cleanup runs and the toolbar stays disabled until the next
// load.
void DownloadingWd::clearAllRows()
{
    removeAllRecords();
    deleteDownloadingDirIfNoItem();
    m_ui->widget->setEnabled(false);
}

// Clears the records without the folder cleanup or toolbar change of clearAllRows.
void DownloadingWd::onEmptyCriticalItem() { removeAllRecords(); }

void DownloadingWd::onChangeFolder()
{
    const QString chosen =
        QFileDialog::getExistingDirectory(this, tr("Change file location"), StoragePath::instance()->globalLocation(false),
                                          QFileDialog::ShowDirsOnly);
    // An empty result means the dialog was cancelled; nothing changes.
    if (chosen.isEmpty())
        return;
    // The location is stored with a trailing slash.
    StoragePath::instance()->setGlobalLocation(chosen + QLatin1Char('/'));
    AutoCloseMessageBox::showTip(tr("Changed successfully."), QRect(mapToGlobal(QPoint(0, 0)), size()), this);
    GAnalytics::instance()->sendEventByName(QStringLiteral("set_chage_location_Library"));
}

void DownloadingWd::onOpenfolderClicked() { StoragePath::instance()->openLocationFolder(kOpenSaveFolder); }

// Shows the current folder, elided in the middle to 280 pixels in Poppins 16 and HTML-escaped, in
// a question; a positive answer opens the folder picker.
void DownloadingWd::onChangeSavePath()
{
    QFont font(QStringLiteral("Poppins"));
    font.setPointSize(16);
    font.setWeight(QFont::Normal);
    const QString folder = elideTextMiddle(StoragePath::instance()->globalLocationDir(), font, 280);
    const QString text =
        QStringLiteral("<div style=\"font-size: 16px; font-weight: 400; line-height: 26px; text-align: center; "
                       "color: #101417\">%1<br><span style=\"font-size: 16px; font-weight: 400; line-height: 26px; "
                       "text-align: center; color: #797979;\">%2<br></span>%3</div>")
            .arg(tr("Your current download location is"), folder.toHtmlEscaped(),
                 tr("You can change it in the Settings."));
    if (MessageDialog::question(text, tr("Change"), mainWindowPointer, MessageDialog::QuestionPage,
                                QStringLiteral("firstChangePathDlg")))
        onChangeFolder();
}

// Both signals are disconnected before the refill, so clear and setCurrentIndex don't reach
// onMaxDownloadTasksIndexChange and repeated calls from retranslate don't stack connections. A
// configured count of 3 selects index 2.
void DownloadingWd::initMaxDownloadTasksCombo()
{
    Config *config = Config::instance();
    disconnect(config, &Config::sSettingMaxDownloadTasksChange, this, &DownloadingWd::onSettingMaxDownloadTasksChange);
    disconnect(m_ui->maxDownloadTasksCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
               &DownloadingWd::onMaxDownloadTasksIndexChange);
    m_ui->maxDownloadTasksCombo->clear();
    m_ui->maxDownloadTasksCombo->addItems({tr("1 Task"), tr("2 Tasks"), tr("3 Tasks"), tr("4 Tasks"), tr("5 Tasks"),
                                           tr("6 Tasks")});
    const int tasks = config->maxDownloadTasks();
    m_ui->maxDownloadTasksCombo->setCurrentIndex(tasks - 1);
    Spindralutil::instance()->setDownloadTask(tasks);
    connect(config, &Config::sSettingMaxDownloadTasksChange, this, &DownloadingWd::onSettingMaxDownloadTasksChange);
    connect(m_ui->maxDownloadTasksCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &DownloadingWd::onMaxDownloadTasksIndexChange);
}

void DownloadingWd::onMaxDownloadTasksIndexChange(int index)
{
    // clear emits index -1, which is ignored here.
    if (index < 0 || index >= kMaxTasks)
        return;
    const int tasks = index + 1;
    Config *config = Config::instance();
    // Index 3 gives 4 tasks, stored only when the config holds a different number.
    if (config->maxDownloadTasks() == tasks)
        return;
    config->setMaxDownloadTasks(tasks);
    Spindralutil::instance()->setDownloadTask(tasks);
    GAnalytics::instance()->sendEventByName(QStringLiteral("set_concurrent_dl_%1").arg(tasks));
}

void DownloadingWd::onSettingMaxDownloadTasksChange(int n)
{
    // Counts outside 1 to 6 are ignored.
    if (n < 1 || n > kMaxTasks)
        return;
    // The resulting index change returns early in onMaxDownloadTasksIndexChange when the config
    // already holds n.
    m_ui->maxDownloadTasksCombo->setCurrentIndex(n - 1);
    Spindralutil::instance()->setDownloadTask(n);
}

// Keeps the engine's mode and the button's checked look together.
void DownloadingWd::showHighSpeed(bool on)
{
    Spindralutil::instance()->setHighSpeedMode(on);
    m_ui->downloading_speedBtn->setChecked(on);
}

// Toggles from the engine's mode, not from the button's own checked state.
void DownloadingWd::onHighSpeedBtnClicked() { showHighSpeed(!Spindralutil::instance()->isHighSpeedMode()); }

// retranslateUi resets the generated texts, so the tooltips are applied again, the two buttons are
// refit to their new text and the combo is rebuilt with translated labels and connected again.
void DownloadingWd::retranslate()
{
    m_ui->retranslateUi(this);
    applyLanguageLook();
    fitButtonToText(m_ui->downloading_startallBtn);
    fitButtonToText(m_ui->downloading_pausedAllBtn);
    initMaxDownloadTasksCombo();
}
