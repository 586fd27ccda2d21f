/*
 * Drives the batch-selection header. It fills the format and quality combos, shows the save folder
 * elided in the middle, and keeps the "skip downloaded" checkbox and Config in sync in both
 * directions. A Download press passes a one-second double-press guard and a disk check, then
 * becomes sDownload(type, quality, path). A format change refills the quality list and emits
 * sUpdateRepeatDownState. A folder picked here is written to StoragePath and is held as the
 * press's path only when StoragePath reports back a different location.
 */
#include "classic/searchheader/batchtitlewd.h"

#include "app/appinfo.h"
#include "app/brandconfig.h"
#include "app/brandnames.h"
#include "app/config.h"
#include "common/ganalytics.h"
#include "dialogs/diskfulldialog.h"
#include "engine/pages.h"
#include "engine/storagepath.h"
#include "widgets/textmetrics.h"

#include "ui_batchtitlewd.h"

#include <QDateTime>
#include <QFileDialog>

namespace {
// The combo texts are both shown to the user and parsed by qualityOf, so changing an item changes
// what qualityOf accepts.
const char kMp3[] = "MP3";
const char kMp4[] = "MP4";
const QStringList kAudioItems = {"320K", "192K", "128K"};
const QStringList kVideoItems = {"Best", "1080P", "720P", "360P"};
constexpr int kPathElideWidth = 400;
// A press within this many ms of the last accepted press is dropped.
constexpr int kDoublePressMs = 1000;
// Pixels added to the close label's text width.
constexpr int kCloseButtonPadding = 60;
constexpr const char *kMp4Brand = kBrandSapphel;

const char kAccent[] = "rgba(90, 72, 243, 1)";
const char kAccentHover[] = "rgba(90, 72, 243, 0.7)";
const char kAccentLight[] = "rgba(90, 72, 243, 0.3)";
}

BatchTitleWd::BatchTitleWd(QWidget *parent) : QWidget(parent), m_ui(new Ui::BatchTitleWd)
{
    m_ui->setupUi(this);
    m_clock = [] { return QDateTime::currentMSecsSinceEpoch(); };
    // The folder is shown before the combos are filled.
    showFolder(StoragePath::instance()->globalLocation(false));
    applyLooks();
    // The format signal is connected only later, so filling the combo here does not run
    // onFmtComboxIndexChanged. That is why the audio qualities, which match the initial MP3, are
    // added directly.
    m_ui->fmtCombox->addItems({kMp3, kMp4});
    m_ui->qualityCombox->addItems(kAudioItems);
    // The checkbox is set before its stateChanged is connected, so the initial value is not
    // written back to Config.
    m_ui->skipDownCheckbox->setChecked(Config::instance()->isSkipDownloadedNew());
    const QPixmap back(QStringLiteral(":/image/back_blue@2x_%1.png").arg(QLatin1String(kBrandKey)));
    m_ui->batch_title_close_icon->setPixmap(back);
    m_ui->batch_title_close_icon_2->setPixmap(back);
    // The second close button appears only in image mode (setImageMode).
    m_ui->batch_title_close_btn_2->hide();
    m_ui->widget_2->show();

    connect(m_ui->batch_title_close_btn, &QPushButton::clicked, this, &BatchTitleWd::onBatchTitleCloseBtnClicked);
    connect(m_ui->batch_title_close_btn_2, &QPushButton::clicked, this, &BatchTitleWd::onBatchTitleCloseBtnClicked);
    connect(m_ui->batch_title_path_btn, &QPushButton::clicked, this, &BatchTitleWd::onBatchTitlePathBtnClicked);
    connect(m_ui->batch_title_download_btn, &QPushButton::clicked, this,
            &BatchTitleWd::onBatchTitleDownloadBtnClicked);
    connect(m_ui->fmtCombox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &BatchTitleWd::onFmtComboxIndexChanged);
    connect(m_ui->skipDownCheckbox, &QCheckBox::stateChanged, this,
            [](int state) { Config::instance()->setSkipDownloadedNew(state == Qt::Checked); });
    // The way back from Config goes through onSkipDownloadedChange, which blocks the checkbox's
    // signals.
    connect(Config::instance(), &Config::sSkipDownloadChange, this, &BatchTitleWd::onSkipDownloadedChange);
    connect(StoragePath::instance(), &StoragePath::sGlobalLocationChange, this,
            &BatchTitleWd::onGlobalLocationChange);

    // The slot is already connected at this point, so switching to MP4 refills the quality combo
    // with video items and emits sUpdateRepeatDownState("mp4").
    if (AppInfo::instance()->appName() == QLatin1String(kMp4Brand))
        m_ui->fmtCombox->setCurrentText(kMp4);
}

BatchTitleWd::~BatchTitleWd()
{
    delete m_ui;
}

void BatchTitleWd::applyLooks()
{
    m_ui->batch_title_download_btn->setStyleSheet(
        QStringLiteral("QPushButton{border:none;border-radius:6px;color:#FFFFFF;font-size:16px;font-weight:460;"
                       "background:%1;}QPushButton:hover{background:%2;}QPushButton:disabled{background:%3;}")
            .arg(kAccent, kAccentHover, kAccentLight));
    const QString close = QStringLiteral("QPushButton{background:transparent;border:1px solid %1;border-radius:6px;}"
                                         "QPushButton:hover{background:%2;}")
                              .arg(kAccent, kAccentLight);
    m_ui->batch_title_close_btn->setStyleSheet(close);
    m_ui->batch_title_close_btn_2->setStyleSheet(close);
    m_ui->batch_title_path_btn->setStyleSheet(
        QStringLiteral("QPushButton{border:none;font-size:12px;color:%1;background:transparent;}"
                       "QPushButton:hover{color:%2;}")
            .arg(kAccent, kAccentHover));
    for (QComboBox *combo : {static_cast<QComboBox *>(m_ui->fmtCombox), static_cast<QComboBox *>(m_ui->qualityCombox)}) {
        // Each rule is scoped to "QComboBox#<objectName>", so the sheet styles only that combo and
        // its popup view.
        const QString id = QStringLiteral("QComboBox#") + combo->objectName();
        const QString sheet =
            id + QStringLiteral("{background:#FFFFFF;color:#101417;border:1px solid #DEE3EF;border-radius:4px;"
                                "padding-left:12px;font-size:14px;font-weight:460;}")
            + id + QStringLiteral("::drop-down{border:0;width:22px;}")
            + id + QStringLiteral("::down-arrow{image:url(:/image/paste_url/dropdown.png);width:16px;height:16px;"
                                  "right:6px;top:6px;}")
            + id + QStringLiteral(" QAbstractItemView{background:#FFFFFF;border:1px solid #DEE3EF;margin-top:5px;"
                                  "outline:0;}")
            + id + QStringLiteral(" QAbstractItemView::item{height:28px;padding-left:9px;padding-right:15px;"
                                  "border-bottom:1px solid rgba(222, 227, 239, 0.4);color:#101417;}")
            + id + QStringLiteral(" QAbstractItemView::item:selected{background:#F1F4F8;}");
        static_cast<StdIconDropdown *>(combo)->setStyleSheet(sheet);
    }
}

void BatchTitleWd::showFolder(const QString &folder)
{
    m_shownFolder = folder;
    m_ui->batch_title_path_label->setText(
        elideTextMiddle(folder, m_ui->batch_title_path_label->font(), kPathElideWidth));
}

void BatchTitleWd::setImageMode(bool on)
{
    m_ui->widget_2->setVisible(!on);
    m_ui->skipDownCheckbox->setVisible(!on);
    // In image mode the spacer collapses to 0x0. The layout is invalidated afterwards so it picks
    // up changeSize.
    if (on)
        m_ui->formatGap->changeSize(0, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
    else
        m_ui->formatGap->changeSize(20, 14, QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_ui->rowsLayout->invalidate();
    m_ui->batch_title_close_btn_2->setVisible(on);
}

void BatchTitleWd::setDownloadEnabled(bool enabled)
{
    m_ui->batch_title_download_btn->setEnabled(enabled);
}

QString BatchTitleWd::currentFormat() const
{
    return m_ui->fmtCombox->currentText().toLower();
}

void BatchTitleWd::syncFormatWithSettings()
{
    // Any stored format other than "mp3" selects MP4.
    m_ui->fmtCombox->setCurrentText(Config::instance()->downloadFormat() == QLatin1String("mp3") ? kMp3 : kMp4);
}

bool BatchTitleWd::qualityOf(const QString &item, int *type, QString *quality)
{
    // Examples: "192K" gives type 1 and "192k"; "Best" gives type 3 and "8640p"; "720P" gives type
    // 3 and "720p". Any other text returns false and leaves both outputs untouched. "Best" is
    // tested before the generic video list so it does not become "best".
    if (kAudioItems.contains(item)) {
        *type = kAudioType;
        *quality = item.toLower();
        return true;
    }
    if (item == QLatin1String("Best")) {
        *type = kVideoType;
        *quality = QStringLiteral("8640p");
        return true;
    }
    if (kVideoItems.contains(item)) {
        *type = kVideoType;
        *quality = item.toLower();
        return true;
    }
    return false;
}

void BatchTitleWd::onBatchTitleDownloadBtnClicked()
{
    const qint64 now = m_clock();
    // Example: with presses at 5000, 5600 and 6000 ms, the press at 5600 is dropped (600 < 1000)
    // and the press at 6000 passes. m_lastPress is updated before validation, so a press that
    // fails later still restarts the window.
    if (now - m_lastPress < kDoublePressMs)
        return;
    m_lastPress = now;

    int type = 0;
    QString quality;
    if (!qualityOf(m_ui->qualityCombox->currentText(), &type, &quality))
        return;
    // The path is empty unless a folder picked here is held.
    const QString path = m_holdsFolder ? m_heldFolder : QString();
    // When the disk check asks for another folder, the settings page opens and no event or
    // download follows.
    if (DiskFullDialog::askToChangeFolder(path.trimmed())) {
        Pages::instance()->showSettingPage();
        return;
    }
    GAnalytics::instance()->sendEventByName(QStringLiteral("dl_batch_download"));
    emit sDownload(type, quality, path);
}

void BatchTitleWd::onBatchTitlePathBtnClicked()
{
    QString folder = QFileDialog::getExistingDirectory(this, tr("Change saved Folder"),
                                                       StoragePath::instance()->globalLocation(false),
                                                       QFileDialog::ShowDirsOnly);
    // A cancelled dialog returns an empty string and changes nothing.
    if (folder.isEmpty())
        return;
    // The trailing slash gives the folder the same form in the comparison below.
    folder += QLatin1Char('/');
    StoragePath::instance()->setGlobalLocation(folder);
    GAnalytics::instance()->sendEventByName(QStringLiteral("set_chage_location_Search"));
    showFolder(folder);
    m_holdsFolder = true;
    m_heldFolder = folder;
    // If StoragePath stored the folder exactly as given, nothing is held and the press sends an
    // empty path. Only a location that differs from what StoragePath reports is kept.
    if (folder == StoragePath::instance()->globalLocation(false)) {
        m_holdsFolder = false;
        m_heldFolder.clear();
    }
}

void BatchTitleWd::onFmtComboxIndexChanged(int)
{
    // The quality combo is cleared before refilling, and index 0 is selected explicitly
    // afterwards.
    m_ui->qualityCombox->clear();
    if (m_ui->fmtCombox->currentText() == QLatin1String(kMp3)) {
        m_ui->qualityCombox->addItems(kAudioItems);
        emit sUpdateRepeatDownState(QStringLiteral("mp3"));
    } else {
        m_ui->qualityCombox->addItems(kVideoItems);
        emit sUpdateRepeatDownState(QStringLiteral("mp4"));
    }
    m_ui->qualityCombox->setCurrentIndex(0);
}

void BatchTitleWd::onSkipDownloadedChange()
{
    // Blocking the signal keeps the checkbox from writing Config's own change back to it.
    const QSignalBlocker blocker(m_ui->skipDownCheckbox);
    m_ui->skipDownCheckbox->setChecked(Config::instance()->isSkipDownloadedNew());
}

void BatchTitleWd::onGlobalLocationChange(QString path)
{
    showFolder(path);
}

void BatchTitleWd::onBatchTitleCloseBtnClicked()
{
    // Closing re-enables Download, so the header starts enabled on its next use.
    m_ui->batch_title_download_btn->setEnabled(true);
    emit sClose();
}

void BatchTitleWd::fitCloseButtons()
{
    // Example: a label 80 px wide gives both buttons a width of 140 px.
    const int width = textPixelWidth(m_ui->batch_title_close_label->text(), m_ui->batch_title_close_label->font())
                      + kCloseButtonPadding;
    m_ui->batch_title_close_btn->setFixedWidth(width);
    m_ui->batch_title_close_btn_2->setFixedWidth(width);
}

void BatchTitleWd::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // retranslateUi resets the label text, so the button widths are recomputed after it.
        m_ui->retranslateUi(this);
        fitCloseButtons();
    }
    QWidget::changeEvent(event);
}
