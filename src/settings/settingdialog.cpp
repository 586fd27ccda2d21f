/*
 * Builds the settings window: the form goes into the base dialog's main frame, and each of the
 * four page widgets is placed in its own scroll area. The Account entry is hidden when signed out.
 * Each navigation button's toggled signal switches the stacked widget to its page, so showPage()
 * only has to check a button. Every close reaches done(), which saves the Download and General
 * pages before the base dialog finishes.
 */
#include "settings/settingdialog.h"

#include "account/user.h"
#include "settings/downloadsetting.h"
#include "settings/generalsetting.h"
#include "settings/notificationsttting.h"
#include "settings/settingaccountpage.h"
#include "ui_settingdialog.h"

#include <QHBoxLayout>

namespace {
// With the caption hidden this only sizes the drag band: the whole window.
const int kDragBandHeight = 490;
const int kCornerRadius = 8;
// Openers place the window this much above the parent's centre.
const int kRaiseAboveCentre = 24;
const QSize kPageSize(488, 450);
const QSize kNotificationPageSize(558, 498);

const char kTitleSheet[] = "QLabel#title_label{font-size: 16px; font-weight:460; color: #101417; background: transparent; }";
// %1 checked background, %2 hover background.
const char kNavSheet[] =
    "QPushButton:checked{ color: #FFFFFF; background-color: %1; }"
    "QPushButton:hover:!checked{color: #5c5c5c; background-color: %2;}"
    "QPushButton{margin: 0px; padding: 0px;font-size: 14px; font-weight:460;color: #5c5c5c; padding-left: 16px;  "
    "border: 0;  text-align: left;}";
const char kNavChecked[] = "rgba(83, 170, 255, 1)";
const char kNavHover[] = "rgba(217, 236, 255, 1)";
} // namespace

SettingDialog::SettingDialog(QWidget *parent)
    : BaseDialog(parent, true)
    , m_ui(new Ui::settingFrame)
{
    setDragBand(kDragBandHeight);
    m_ui->setupUi(m_mainFrame);
    // Runs after setupUi so the window takes its size from the form's contents.
    adjustToContent();
    setBorderRadius(kCornerRadius);
    setMouseTracking(true);

    // The pages have no parent until their scroll areas take them.
    const auto place = [](QWidget *page, const char *name, const QSize &size, QScrollArea *area) {
        page->setObjectName(QLatin1String(name));
        // Sets the page's starting size inside its scroll area: 488×450, or 558×498 for
        // notifications.
        page->setGeometry(QRect(QPoint(), size));
        // The scroll area takes ownership of the page, so the pages are destroyed with the window;
        // the destructor deletes only the form.
        area->setWidget(page);
    };
    m_downloadPage = new DownloadSetting;
    place(m_downloadPage, "downloadPage", kPageSize, m_ui->scrollArea);
    m_generalPage = new GeneralSetting;
    place(m_generalPage, "generalPage", kPageSize, m_ui->scrollArea_2);
    // The notification page's view fills its place in the stack, as the
    // others do, so its lines fit (or elide) within the window.
    auto *notificationPlace = new QHBoxLayout(m_ui->stackNotificationPage);
    // Zero margins let the scroll area fill its stack page exactly, the same as the other pages.
    notificationPlace->setContentsMargins(0, 0, 0, 0);
    notificationPlace->addWidget(m_ui->scrollArea_5);
    m_notificationPage = new NotificationSttting;
    place(m_notificationPage, "notificationPage", kNotificationPageSize, m_ui->scrollArea_5);
    m_accountPage = new SettingAccountPage;
    place(m_accountPage, "accountPage", kPageSize, m_ui->scrollArea_3);

    // Read once: signing in or out while the window is open changes nothing
    // until it opens again.
    if (!User::instance()->isLogin())
        m_ui->settingsNavAccountBtn->hide();

    // Set directly because checking an already-checked button emits no toggled signal. If the form
    // starts with General checked, showPage(GeneralPage) would otherwise leave the stack wherever
    // it was.
    m_ui->stackedWidget->setCurrentWidget(m_ui->stackGeneralPage);
    connect(m_ui->closeBtn, &QPushButton::clicked, this, &SettingDialog::onCancelClicked);
    // The slots ignore the flag, so a change in either direction switches to that button's page.
    connect(m_ui->settingsNavDownloadBtn, &QPushButton::toggled, this, &SettingDialog::onNavDownloadClicked);
    connect(m_ui->settingsNavGeneralBtn, &QPushButton::toggled, this, &SettingDialog::onNavGeneralClicked);
    connect(m_ui->settingsNavAccountBtn, &QPushButton::toggled, this, &SettingDialog::onNavAccountClicked);
    connect(m_ui->settingsNotificationBtn, &QPushButton::toggled, this, &SettingDialog::onNavNotificationClicked);

    m_ui->title_label->setStyleSheet(kTitleSheet);
    const QString navSheet = QString::fromLatin1(kNavSheet).arg(QLatin1String(kNavChecked), QLatin1String(kNavHover));
    for (QPushButton *button : {m_ui->settingsNavGeneralBtn, m_ui->settingsNavDownloadBtn,
                                m_ui->settingsNavAccountBtn, m_ui->settingsNotificationBtn})
        button->setStyleSheet(navSheet);
}

SettingDialog::~SettingDialog()
{
    delete m_ui;
}

void SettingDialog::openPage(QWidget *parent, Page page)
{
    // Lives on the stack: exec() blocks until the window closes, and the window is destroyed on
    // return.
    SettingDialog dialog(parent);
    dialog.showPage(page);
    // With no parent the window keeps the position the window system gives it.
    if (parent) {
        // For example, a 1000×800 parent and a 600×500 window give (200, 126): (1000−600)/2, then
        // (800−500)/2 minus 24.
        const QPoint corner((parent->width() - dialog.width()) / 2,
                            (parent->height() - dialog.height()) / 2 - kRaiseAboveCentre);
        dialog.move(parent->mapToGlobal(corner));
    }
    dialog.exec();
}

void SettingDialog::showPage(Page page)
{
    switch (page) {
    case GeneralPage:
        toggleGeneralNav();
        break;
    case DownloadPage:
        toggleDownloadNav();
        break;
    case AccountPage:
        // Signed out, the page would show an empty account.
        if (m_ui->settingsNavAccountBtn->isHidden())
            toggleGeneralNav();
        else
            toggleAccountNav();
        break;
    case NotificationPage:
        toggleNotificationNav();
        break;
    }
}

SettingDialog::Page SettingDialog::currentPage() const
{
    QWidget *current = m_ui->stackedWidget->currentWidget();
    if (current == m_ui->stackDownloadPage)
        return DownloadPage;
    if (current == m_ui->stackAccountPage)
        return AccountPage;
    if (current == m_ui->stackNotificationPage)
        return NotificationPage;
    // Anything other than the three pages checked above, including the General stack page, counts
    // as General.
    return GeneralPage;
}

void SettingDialog::toggleGeneralNav()
{
    // Only a real change emits toggled, and the connected slot is what switches the stack.
    m_ui->settingsNavGeneralBtn->setChecked(true);
}

void SettingDialog::toggleDownloadNav()
{
    m_ui->settingsNavDownloadBtn->setChecked(true);
}

void SettingDialog::toggleAccountNav()
{
    m_ui->settingsNavAccountBtn->setChecked(true);
}

void SettingDialog::toggleNotificationNav()
{
    m_ui->settingsNotificationBtn->setChecked(true);
}

void SettingDialog::onNavDownloadClicked(bool)
{
    m_ui->stackedWidget->setCurrentWidget(m_ui->stackDownloadPage);
}

void SettingDialog::onNavGeneralClicked(bool)
{
    m_ui->stackedWidget->setCurrentWidget(m_ui->stackGeneralPage);
}

void SettingDialog::onNavAccountClicked(bool)
{
    m_ui->stackedWidget->setCurrentWidget(m_ui->stackAccountPage);
}

void SettingDialog::onNavNotificationClicked(bool)
{
    m_ui->stackedWidget->setCurrentWidget(m_ui->stackNotificationPage);
}

void SettingDialog::onConfirmClicked()
{
    // close() on a dialog leads to done(), so both buttons save the same way.
    close();
}

void SettingDialog::onCancelClicked()
{
    close();
}

void SettingDialog::done(int result)
{
    // Saved before the base dialog ends exec(); the Notification page stores each click itself,
    // and the Account page stores nothing.
    m_downloadPage->save();
    m_generalPage->save();
    BaseDialog::done(result);
}
