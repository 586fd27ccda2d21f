// The settings window and its pages in their main states.
#include "shots.h"

#include "account/user.h"
#include "app/brandconfig.h"
#include "app/config.h"
#include "settings/downloadsetting.h"
#include "settings/generalsetting.h"
#include "settings/settingdialog.h"
#include "web/webcache.h"
#include "widgets/bubbletipswidget.h"

#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>

namespace {
template<typename T>
T *child(QWidget *parent, const char *name)
{
    // Looks the child up by object name; the result is null when no child of type T has that name.
    return parent->findChild<T *>(QLatin1String(name));
}

// A few megabytes of browser cache to measure.
void fillCache()
{
    // Three files of 1100 KiB each, 3379200 bytes in all, go into the Cache folder under the web
    // cache folder; a file that fails to open is skipped.
    const QString folder = webCacheFolder() + QStringLiteral("/Cache");
    QDir().mkpath(folder);
    for (int i = 0; i < 3; ++i) {
        QFile file(folder + QStringLiteral("/f_%1").arg(i));
        if (file.open(QIODevice::WriteOnly))
            file.write(QByteArray(1100 * 1024, 'c'));
    }
}

void waitFor(const std::function<bool()> &condition)
{
    // Calls settle until the condition holds or 5 seconds pass, and returns in both cases, so the
    // caller cannot tell a timeout from success.
    QDeadlineTimer deadline(5000);
    while (!condition() && !deadline.hasExpired())
        settle();
}

void hover(QWidget *widget)
{
    // Only an Enter event is sent, synchronously, with no mouse movement, which is enough to
    // trigger the widget's hover handling.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(widget, &enter);
}

void shootDialogs(const QString &prefix)
{
    SettingDialog dialog;
    dialog.show();
    shoot(&dialog, prefix + "general");
    // The object name is looked up exactly as the page spells it.
    hover(child<QLabel>(dialog.generalPage(), "claear_label"));
    shoot(&dialog, prefix + "general_cache_hover");
    dialog.showPage(SettingDialog::NotificationPage);
    shoot(&dialog, prefix + "notification");
    dialog.showPage(SettingDialog::AccountPage);
    shoot(&dialog, prefix + "account");
}
} // namespace

ZINTRA_SHOTS(settings)
{
    fillCache();
    // Signed in as the account shots are.
    Config::instance()->setUserInfo(QStringLiteral("{\"id\": 42, \"username\": \"Ada\", \"lastname\": \"Lovelace\", "
                                                   "\"email\": \"ada.lovelace@mail.example\", \"token\": \"t\"}"));
    User *user = User::instance();
    // The dialogs are shot only after the user reports being logged in, or after the wait gives
    // up.
    waitFor([user] { return user->isLogin(); });
    shootDialogs("settings_");

    {
        SettingDialog dialog;
        dialog.showPage(SettingDialog::DownloadPage);
        dialog.show();
        shoot(&dialog, "settings_download");
        DownloadSetting *page = dialog.downloadPage();
        hover(child<QPushButton>(page, "quality_tip"));
        // Only bubble tips that are visible after the hover are shot; if none is visible, no tip
        // picture is taken.
        for (BubbleTipsWidget *tip : page->findChildren<BubbleTipsWidget *>()) {
            if (tip->isVisible())
                shoot(tip, "settings_download_quality_tip");
        }
        // The four combo boxes are set by index before the second download shot.
        child<QComboBox>(page, "settingFormat")->setCurrentIndex(0);
        child<QComboBox>(page, "settingQuality")->setCurrentIndex(4);
        child<QComboBox>(page, "settingMaxDownloadTasks")->setCurrentIndex(2);
        child<QComboBox>(page, "settingSubtitlesLang")->setCurrentIndex(0);
        shoot(&dialog, "settings_download_mp4_1080");
        // Never current in the program; shown here for review.
        auto *stack = child<QStackedWidget>(page, "stackedWidget");
        stack->setCurrentIndex(1);
        shoot(&dialog, "settings_download_folder_lyrics");
    }

    // After logout a fresh dialog is built and shot, so it shows the signed-out state from the
    // start.
    user->logout();
    {
        SettingDialog dialog;
        dialog.show();
        shoot(&dialog, "settings_signed_out");
    }

    // A sibling brand shows the adult switch and warns about IP blocks.
    const QJsonObject info = appInfoJson();
    // A copy of the app info with only appName changed is applied, and the saved original is put
    // back after the sibling shots.
    QJsonObject sibling = info;
    sibling.insert(QStringLiteral("appName"), QStringLiteral("Grastow"));
    setAppInfoJson(sibling);
    {
        SettingDialog dialog;
        dialog.show();
        shoot(&dialog, "settings_sibling_general");
        dialog.showPage(SettingDialog::DownloadPage);
        shoot(&dialog, "settings_sibling_download");
    }
    setAppInfoJson(info);
}
