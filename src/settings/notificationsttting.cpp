/*
 * Shows the Notification page's two switches: a notice when downloads finish, and closing to the
 * tray. The constructor reads both from Config and then connects the handlers. Each toggle copies
 * the box's state into a "current" flag and calls save(). save() compares each current flag with
 * its "saved" twin and writes to Config only the flags that differ. An analytics event is sent
 * only when a switch is turned on.
 */
#include "settings/notificationsttting.h"

#include "app/brandconfig.h"
#include "app/config.h"
#include "common/ganalytics.h"
#include "settings/settingstyle.h"
#include "ui_notificationsttting.h"
#include "widgets/elidedtext.h"

NotificationSttting::NotificationSttting(QWidget *parent)
    : QWidget(parent)
    , m_ui(new Ui::notification_stttingClass)
{
    m_ui->setupUi(this);
    // One sheet, filled with the brand key and text colour, is built once and shared by all three
    // boxes.
    const QString checkSheet =
        QString::fromLatin1(kSettingCheckBoxSheet).arg(QLatin1String(kBrandKey), QLatin1String(kSettingTextColor));
    for (QCheckBox *box : {m_ui->showNotificationWhenDownloadedBtn, m_ui->systemTrayWhenCloseBtn, m_ui->showHomeAdultBtn}) {
        box->setStyleSheet(checkSheet);
        // Check boxes cannot wrap: longer translations elide, whole in the tool-tip.
        ElidedText::attach(box);
    }
    m_ui->notification_label->setStyleSheet(QString::fromLatin1(kSettingHeadingSheet).arg(QLatin1String("notification_label")));
    m_ui->titleLab->hide();

    // Loaded before the handlers are connected, so loading stores nothing.
    Config *config = Config::instance();
    // Both twins start equal to the stored value, so save() finds nothing to write until the user
    // clicks.
    m_savedNotification = m_currentNotification = config->isShowNotificationWhenDownloaded();
    m_ui->showNotificationWhenDownloadedBtn->setChecked(m_currentNotification);
    m_savedSystemTray = m_currentSystemTray = config->isUseSystemTrayWhenClose();
    m_ui->systemTrayWhenCloseBtn->setChecked(m_currentSystemTray);

    connect(m_ui->showHomeAdultBtn, &QCheckBox::toggled, this, &NotificationSttting::onShowHomeAdultBtnToggled);
    connect(m_ui->showNotificationWhenDownloadedBtn, &QCheckBox::toggled, this,
            &NotificationSttting::onShowNotificationWhenDownloadedBtnToggled);
    connect(m_ui->systemTrayWhenCloseBtn, &QCheckBox::toggled, this,
            &NotificationSttting::onSystemTrayWhenCloseBtnToggled);
    m_ui->showHomeAdultBtn->hide();
}

NotificationSttting::~NotificationSttting()
{
    delete m_ui;
}

void NotificationSttting::onSystemTrayWhenCloseBtnToggled(bool)
{
    // Reads the box itself rather than the signal's flag; both carry the same state.
    m_currentSystemTray = m_ui->systemTrayWhenCloseBtn->isChecked();
    save();
}

void NotificationSttting::onShowHomeAdultBtnToggled(bool)
{
}

void NotificationSttting::onShowNotificationWhenDownloadedBtnToggled(bool)
{
    m_currentNotification = m_ui->showNotificationWhenDownloadedBtn->isChecked();
    save();
}

// Writes only what changed since the last write, then marks it written, so a second call does
// nothing. For example, when the tray box goes from off to on, current is true and saved is false.
// The value is stored, saved becomes true and "set_notification_minimize_app" is sent. Turning it
// off stores false and sends no event.
void NotificationSttting::save()
{
    Config *config = Config::instance();
    if (m_savedNotification != m_currentNotification) {
        config->setShowNotificationWhenDownloaded(m_currentNotification);
        m_savedNotification = m_currentNotification;
        if (m_currentNotification)
            GAnalytics::instance()->sendEventByName(QStringLiteral("set_notification_download_complete"));
    }
    if (m_savedSystemTray != m_currentSystemTray) {
        config->setUseSystemTrayWhenClose(m_currentSystemTray);
        m_savedSystemTray = m_currentSystemTray;
        if (m_currentSystemTray)
            GAnalytics::instance()->sendEventByName(QStringLiteral("set_notification_minimize_app"));
    }
}
