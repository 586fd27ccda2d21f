/*
 * Runs the General settings page: save folder, start with the system, an adult-site switch for
 * some brands, a web-cache line with its clear link, and a tag page that is built and stored but
 * never made current. loadSettings and initTagPage fill the controls before their connections
 * exist, so loading writes nothing. The save folder and autostart use saved/chosen pairs that
 * handlers write at once through save(). The adult switch, tag locks, tag source and new-file path
 * go straight to Config. An event filter on the cache label turns hover into the underline change
 * and a left click into clearing the cache.
 */
#include "settings/generalsetting.h"

#include "app/appinfo.h"
#include "app/brandconfig.h"
#include "app/brandnames.h"
#include "app/config.h"
#include "app/configkeys.h"
#include "common/ganalytics.h"
#include "common/logging.h"
#include "common/systeminfo.h"
#include "dialogs/dialogstyle.h"
#include "engine/storagepath.h"
#include "os/autostart.h"
#include "settings/savefolderchooser.h"
#include "settings/settingstyle.h"
#include "ui_generalsetting.h"
#include "web/webcache.h"
#include "web/webfunctions.h"
#include "widgets/autoclosefailedbox.h"
#include "widgets/autoclosemessagebox.h"
#include "widgets/textmetrics.h"

#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QSignalBlocker>

namespace {
const char kTitleSheet[] = "QLabel#%1{font-size: 14px;font-weight:460; line-height: 16px; color: %2; }";
const char kCacheTipSheet[] =
    "QLabel#cacheTip{font-size: 14px; font-weight: 400; line-height: 18px; color: #797979;}";
const char kChangeButtonSheet[] = "QPushButton#settingChangeLocation {background: %1; border-radius: 4px; "
                                  "font-size: 12px; font-weight:460; line-height: 18px; color: #FFFFFF; }";
const char kPlainLink[] = "<span style=\"color: %1; font-size:14px;\">%2</span>";
const char kUnderlinedLink[] = "<u><span style = \"color: %1;font-size:14px;\"> %2</span></u>";
const char kCacheTemplate[] = "\n    <span style=\"font-weight: 400; font-size: 14px; line-height: 18px; "
                              "color: #797979;\">%1 MB %2, %3</span>\n";
const double kBytesPerMegabyte = 1048576.0;
// The toast with the amount cleaned.
const int kCleanedToastMs = 400;
// The change button keeps this width for short texts and grows with longer ones.
const int kChangeButtonMinWidth = 96;
const int kChangeButtonTextLimit = 80;
const int kChangeButtonPadding = 30;

// The tag locks are stored as these words, and any other stored value reads as unticked.
const char kYes[] = "yes";
const char kNo[] = "no";

// Sibling brands that offer to hide adult sites.
bool offersAdultSwitch()
{
    const QString name = AppInfo::instance()->appName();
    return name == QLatin1String(kBrandGrastow) || name == QLatin1String(kBrandCulmera) || name == QLatin1String(kBrandZandor);
}

QString megabytes(qint64 bytes)
{
    // Two decimals of bytes / 1048576; for example, 5242880 bytes gives 5.00.
    return QString::number(bytes / kBytesPerMegabyte, 'f', 2);
}
} // namespace

GeneralSetting::GeneralSetting(QWidget *parent)
    : QFrame(parent)
    , m_ui(new Ui::generalSettingFrame)
{
    m_ui->setupUi(this);
    // The adult switch is shown only for the brands offersAdultSwitch names, but it is still
    // loaded and connected for the others.
    m_ui->sdult_box->setVisible(offersAdultSwitch());
    m_ui->stack_wgt->setCurrentWidget(m_ui->general_page);
    // The tag page is never shown: its longer texts must not widen the page.
    m_ui->id3_tags->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    // Loaded before connecting, so setting the boxes from Config runs no handler.
    loadSettings();
    connect(m_ui->settingChangeLocation, &QPushButton::clicked, this, &GeneralSetting::onChangeLocationBtnClicked);
    connect(m_ui->autoStartup, &QCheckBox::toggled, this, &GeneralSetting::onAutoSystemStartup);
    connect(m_ui->sdult_box, &QCheckBox::toggled, this, &GeneralSetting::onShowAdult);
    initStyle();
    initTagPage();
}

GeneralSetting::~GeneralSetting()
{
    delete m_ui;
}

bool GeneralSetting::isChanged()
{
    // Only the save folder and autostart have saved/chosen pairs; the other controls store as they
    // change.
    return m_chosenLocation != m_savedLocation || m_chosenAutoStartup != m_savedAutoStartup;
}

void GeneralSetting::loadSettings()
{
    m_chosenLocation = m_savedLocation = StoragePath::instance()->saveLocationDir();
    showLocation();
    Config *config = Config::instance();
    m_savedAutoStartup = m_chosenAutoStartup = config->isAutoSysStartup();
    m_ui->autoStartup->setChecked(m_savedAutoStartup);
    // With nothing stored, showing adult sites is the default, and it is written back at once.
    if (config->hasShowAdult()) {
        m_showAdult = config->isShowAdult();
    } else {
        m_showAdult = true;
        config->setShowAdult(true);
    }
    // The box means hide, so it is ticked when showing is off.
    m_ui->sdult_box->setChecked(!m_showAdult);
}

void GeneralSetting::initTagPage()
{
    // QMap keeps its keys sorted, so later loops visit the boxes in key order, not form order.
    const QMap<QString, QCheckBox *> boxes{
        {QLatin1String(ConfigKeys::kId3OnlyMissingFields), m_ui->check_only_miss_fields},
        {QLatin1String(ConfigKeys::kId3SaveNewFile), m_ui->check_save_new_file},
        {QLatin1String(ConfigKeys::kId3LockTitle), m_ui->check_title},
        {QLatin1String(ConfigKeys::kId3LockArtist), m_ui->check_artist},
        {QLatin1String(ConfigKeys::kId3LockAlbumArtist), m_ui->check_album_artist},
        {QLatin1String(ConfigKeys::kId3LockAlbum), m_ui->check_album},
        {QLatin1String(ConfigKeys::kId3LockGenre), m_ui->check_genre},
        {QLatin1String(ConfigKeys::kId3LockYear), m_ui->check_year},
        {QLatin1String(ConfigKeys::kId3LockTrackNumber), m_ui->check_track_num},
        {QLatin1String(ConfigKeys::kId3LockBpm), m_ui->check_bpm},
        {QLatin1String(ConfigKeys::kId3LockKey), m_ui->check_key}};
    m_id3FieldLocks = boxes;
    Config *config = Config::instance();
    // Loaded before the connections exist, so loading stores nothing.
    for (auto it = m_id3FieldLocks.cbegin(); it != m_id3FieldLocks.cend(); ++it)
        it.value()->setChecked(config->getConfigValue(it.key()) == QLatin1String(kYes));
    // The new-file path controls follow the save-new-file box, here and in onLockID3Field.
    const bool newFile = m_ui->check_save_new_file->isChecked();
    m_ui->edit_path->setEnabled(newFile);
    m_ui->btn_change_path->setEnabled(newFile);
    // Chosen through the folder picker only: a typed path would be stored unchecked.
    m_ui->edit_path->setReadOnly(true);
    showNewFilePath(config->newFilePath());
    bool known = false;
    // A stored tag source that is not a number, or lies outside the list, selects row 0; for
    // example, 7 with three rows gives 0.
    const int source = config->getConfigValue(QLatin1String(ConfigKeys::kId3TagSource)).toInt(&known);
    m_ui->area_combox->setCurrentIndex(known && source >= 0 && source < m_ui->area_combox->count() ? source : 0);

    // Connected last, after every box holds its stored value.
    for (QCheckBox *box : qAsConst(m_id3FieldLocks))
        connect(box, &QCheckBox::toggled, this, &GeneralSetting::onLockID3Field);
    connect(m_ui->area_combox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &GeneralSetting::onTagSourceChanged);
    connect(m_ui->btn_change_path, &QPushButton::clicked, this, &GeneralSetting::onChangeNewFilePathClicked);
}

void GeneralSetting::showNewFilePath(const QString &path)
{
    const QString shown = QDir::toNativeSeparators(path);
    m_ui->edit_path->setText(shown);
    m_ui->edit_path->setToolTip(shown);
    // The cursor goes to the start, so a long path shows its beginning rather than its end.
    m_ui->edit_path->setCursorPosition(0);
}

void GeneralSetting::initStyle()
{
    const QString checkSheet =
        QString::fromLatin1(kSettingCheckBoxSheet).arg(QLatin1String(kBrandKey), QLatin1String(kSettingTextColor));
    m_ui->autoStartup->setStyleSheet(checkSheet);
    m_ui->sdult_box->setStyleSheet(checkSheet);
    m_ui->cacheTip->setStyleSheet(kCacheTipSheet);
    // Longer translations wrap inside the page instead of widening it.
    m_ui->cacheTip->setWordWrap(true);
    for (QLabel *label : {m_ui->gen_title_label, m_ui->gen_clear_label})
        label->setStyleSheet(QString::fromLatin1(kTitleSheet).arg(label->objectName(), QLatin1String(kSettingTextColor)));
    m_ui->settingChangeLocation->setStyleSheet(QString::fromLatin1(kChangeButtonSheet).arg(QLatin1String(kDialogAccent)));
    // The filter lets hover and click on the cache label change its underline and clear the cache.
    m_ui->claear_label->installEventFilter(this);
    // Rich text because the line carries span markup; the inserted texts are HTML-escaped in
    // showCacheLine.
    m_ui->claear_label->setTextFormat(Qt::RichText);
    m_cacheTextTemplate = QString::fromLatin1(kCacheTemplate);
    showCacheLine(true);
}

void GeneralSetting::showLocation()
{
    QLabel *label = m_ui->settingDownloadLocation;
    label->setText(elideTextMiddle(m_chosenLocation, label->font(), kLocationElideWidth));
    label->setToolTip(m_chosenLocation);
}

void GeneralSetting::showCacheLine(bool underlined)
{
    // Underlined while the pointer is outside the label, plain while it hovers.
    const QString link = QString::fromLatin1(underlined ? kUnderlinedLink : kPlainLink)
                             .arg(QLatin1String(kDialogAccent), tr("clear now>").toHtmlEscaped());
    // One arg() call fills %1, %2 and %3 in a single pass, so a placeholder inside a translated
    // text is not replaced again. The size is read anew on each call, so every hover shows the
    // current cache size.
    m_ui->claear_label->setText(
        m_cacheTextTemplate.arg(megabytes(webCacheSize()), tr("of cache").toHtmlEscaped(), link));
}

bool GeneralSetting::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_ui->claear_label) {
        switch (event->type()) {
        case QEvent::Enter:
            showCacheLine(false);
            break;
        case QEvent::Leave:
            showCacheLine(true);
            break;
        case QEvent::MouseButtonPress:
            // Only the left button clears the cache.
            if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
                showCacheLine(false);
                onClearWebCache();
            }
            break;
        default:
            break;
        }
    }
    // The event is never consumed here, so the label still receives it.
    return QFrame::eventFilter(watched, event);
}

void GeneralSetting::onClearWebCache()
{
    GAnalytics::instance()->sendEventByName(QStringLiteral("set_clear_cache"));
    // Linux has no browser page for clearing its data; the cache is cleared
    // here, and the toast reports what that freed.
    const qint64 cleaned = clearWebCache();
    qCInfo(lcSettings) << "[GeneralSetting] web cache cleaned, bytes:" << cleaned;
    // Redrawn after clearing, so the line shows the size that is left.
    showCacheLine(false);
    const QRect anchor(m_ui->tip_wd->mapToGlobal(QPoint(0, 0)), m_ui->tip_wd->size());
    AutoCloseMessageBox::showTip(tr("%1 MB of cache cleaned.").arg(megabytes(cleaned)), anchor, m_ui->tip_wd, 0,
                                 kCleanedToastMs, true, true);
}

void GeneralSetting::onChangeLocationBtnClicked()
{
    const QString folder = askSaveFolder(this, tr("Select Save Location"), m_chosenLocation);
    // An empty result means no folder was chosen.
    if (folder.isEmpty())
        return;
    m_chosenLocation = folder;
    showLocation();
    // Stored at once through save(), not only when the window closes.
    save();
}

void GeneralSetting::onAutoSystemStartup(bool)
{
    const bool wanted = m_ui->autoStartup->isChecked();
    const bool done = setAutoStartup(wanted);
    // The setting says "on" only while an entry is really there: a failed
    // write leaves it off, a failed removal of an existing entry leaves it on.
    const bool entryThere = wanted ? done : (!done && QFile::exists(autostartFilePath()));
    m_chosenAutoStartup = entryThere;
    // Example: switching off when removal fails and the entry file still exists gives entryThere
    // true, so the box is ticked again and the failure tip shows. If the file is already gone, the
    // box stays off and no tip shows.
    if (entryThere != wanted) {
        qCWarning(lcSettings) << "[GeneralSetting] start with the system could not be"
                              << (wanted ? "switched on" : "switched off") << "at" << autostartFilePath();
        {
            // Blocked so that re-ticking the box does not run this handler again.
            const QSignalBlocker blocker(m_ui->autoStartup);
            m_ui->autoStartup->setChecked(entryThere);
        }
        const QRect anchor(m_ui->tip_wd->mapToGlobal(QPoint(0, 0)), m_ui->tip_wd->size());
        AutoCloseFailedBox::showTip(wanted ? tr("The program could not be set to run on startup.")
                                           : tr("The program could not be removed from startup."),
                                    anchor, m_ui->tip_wd, false);
    }
    // save() then writes the chosen state, which is the entry's real state rather than the
    // request.
    save();
}

void GeneralSetting::onShowAdult(bool bFlag)
{
    // Only ticking, which means hiding, sends the analytics event.
    if (bFlag)
        GAnalytics::instance()->sendEvent(QStringLiteral("User"), QStringLiteral("set_hide_adult"));
    m_showAdult = !bFlag;
    Config::instance()->setShowAdult(m_showAdult);
    // WebFunctions gets the box's meaning, hide, while Config keeps the opposite, show.
    WebFunctions::hideAdult(bFlag);
}

void GeneralSetting::onLockID3Field()
{
    Config *config = Config::instance();
    // Any one toggle rewrites every lock key from its box.
    for (auto it = m_id3FieldLocks.cbegin(); it != m_id3FieldLocks.cend(); ++it) {
        const bool ticked = it.value()->isChecked();
        config->setConfigKeyValue(it.key(), QLatin1String(ticked ? kYes : kNo));
        if (it.value() == m_ui->check_save_new_file) {
            m_ui->edit_path->setEnabled(ticked);
            m_ui->btn_change_path->setEnabled(ticked);
        }
    }
}

void GeneralSetting::onTagSourceChanged(int index)
{
    // -1, from an emptied list, is not stored.
    if (index >= 0)
        Config::instance()->setConfigKeyValue(QLatin1String(ConfigKeys::kId3TagSource), QString::number(index));
}

void GeneralSetting::onChangeNewFilePathClicked()
{
    // The picker opens at the stored new-file path, and the choice is stored and shown at once.
    const QString folder = askSaveFolder(this, tr("Select Save Location"), Config::instance()->newFilePath());
    if (folder.isEmpty())
        return;
    Config::instance()->setNewFilePath(folder);
    showNewFilePath(folder);
}

void GeneralSetting::save()
{
    // Each item is written only when chosen differs from saved; a location change also sends an
    // analytics event.
    if (m_chosenLocation != m_savedLocation) {
        StoragePath::instance()->setGlobalLocation(m_chosenLocation);
        m_savedLocation = m_chosenLocation;
        GAnalytics::instance()->sendEvent(QStringLiteral("User"), QStringLiteral("set_chage_location"),
                                          QStringLiteral("id"), QStringLiteral("Setting"));
    }
    if (m_chosenAutoStartup != m_savedAutoStartup) {
        Config::instance()->setAutoSysStartup(m_chosenAutoStartup);
        m_savedAutoStartup = m_chosenAutoStartup;
    }
}

int GeneralSetting::heightForWidth(int width) const
{
    const QWidget *page = m_ui->stack_wgt->currentWidget();
    const int height = page ? page->heightForWidth(width) : -1;
    // The current page's height for this width, but never below the frame's minimum size hint. A
    // page with no height-for-width (-1) leaves the answer to QFrame.
    return height < 0 ? QFrame::heightForWidth(width) : qMax(height, minimumSizeHint().height());
}

void GeneralSetting::resizeEvent(QResizeEvent *event)
{
    QPushButton *button = m_ui->settingChangeLocation;
    const int textWidth = textPixelWidth(button->text(), button->font());
    // Example: a 60-pixel text keeps 96 pixels, and a 90-pixel text gets 90 + 30 = 120.
    button->setFixedWidth(textWidth < kChangeButtonTextLimit ? kChangeButtonMinWidth : textWidth + kChangeButtonPadding);
    QFrame::resizeEvent(event);
}

void GeneralSetting::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
        // The form's texts replace both lines; show the real ones again.
        showLocation();
        showCacheLine(true);
        return;
    }
    QFrame::changeEvent(event);
}
