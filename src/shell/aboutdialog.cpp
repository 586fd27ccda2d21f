/*
 * Shows the About box. The constructor lays the generated form into the base dialog's frame, fills
 * in the logo, version and date, and wires the close, website and update controls. setBrandTexts
 * builds the name and the website line, and it runs again on every language change so both follow
 * the current translation. resizeEvent keeps the close button pinned near the top-right corner.
 */
#include "shell/aboutdialog.h"
#include "ui_aboutdialog.h"

#include "app/appcolor.h"
#include "app/appinfo.h"
#include "app/appurl.h"
#include "app/brandconfig.h"
#include "common/desktoputils.h"
#include "common/logging.h"
#include "engine/productpage.h"

#include <QEvent>
#include <QFrame>

namespace {
constexpr char kAccent[] = "rgba(90, 72, 243, 1)";
constexpr int kCaptionHeight = 365;
constexpr int kBorderRadius = 16;
constexpr int kShrink = 40;
constexpr int kCloseRightGap = 55;
constexpr int kCloseTop = 20;
} // namespace

// The form goes into m_mainFrame, and the close button is raised so later siblings cannot cover
// it. After sizing to content, the window loses kShrink at the top and at the bottom: a
// 500-pixel-high box at y 100 becomes 420 high at y 140.
AboutDialog::AboutDialog(QWidget *parent) : BaseDialog(parent, true), m_ui(new Ui::AboutDialog)
{
    setEscEnterEnabled(true);
    setDragBand(kCaptionHeight);
    m_ui->setupUi(m_mainFrame);
    m_ui->closeBtn->raise();
    adjustToContent();
    setBorderRadius(kBorderRadius);
    setGeometry(geometry().adjusted(0, kShrink, 0, -kShrink));

    m_ui->checkUpdateBtn->setStyleSheet(
        QStringLiteral("border: 0;font-size: 14px;color: %1; ").arg(QLatin1String(kAccent)));
    m_ui->labelDate->setText(AppInfo::instance()->upgradeDate());
    m_ui->labelVersion->setText(AppInfo::instance()->version());
    m_ui->label->setPixmap(QPixmap(QStringLiteral(":/image/logo/%1/logo_2x.png").arg(QLatin1String(kBrandKey))));
    setBrandTexts();

    connect(m_ui->closeBtn, SIGNAL(clicked()), this, SLOT(onCloseClicked()));
    connect(m_ui->learnMoreLabel, SIGNAL(sClicked()), this, SLOT(onLearnMoreClicked()));
    connect(m_ui->checkUpdateBtn, SIGNAL(clicked()), this, SLOT(onCheckUpdateBtnClicked()));
}

AboutDialog::~AboutDialog()
{
    delete m_ui;
}

void AboutDialog::setBrandTexts()
{
    const QString name = AppInfo::instance()->appName();
    m_ui->label_2->setText(name);
    // With hideUser set, the line is a single translated template that names the platforms.
    // Otherwise it is assembled from two translated pieces, with the link part in the accent
    // colour.
    if (AppInfo::instance()->hideUser()) {
        m_ui->learnMoreLabel->setText(
            tr("<html><head/><body><p><span style=\"font-size:11pt;\">%1 is available on Windows, macOS. </span>"
               "<span style=\"font-size:11pt; color: %2; \">Learn More &gt;</span></p></body></html>")
                .arg(name, AppColor::instance()->appButton()));
        return;
    }
    m_ui->learnMoreLabel->setText(
        QStringLiteral("<html><head/><body><p><span style=\"font-size:11pt;font-family:'Poppins','Microsoft "
                       "YaHei';\">%1</span><span style=\"font-size:11pt;color:%2;font-family:'Poppins','Microsoft "
                       "YaHei';\">%3 &gt;</span></p></body></html>")
            .arg(tr("%1 official website: ").arg(name), QLatin1String(kAccent), tr("Learn More")));
}

void AboutDialog::onCloseClicked()
{
    close();
}

void AboutDialog::onLearnMoreClicked()
{
    // The box closes only when openProductPage returns false; when it returns true, the box stays
    // open.
    if (!openProductPage(AppUrl::instance()->productPage()))
        close();
}

void AboutDialog::onFacebookClicked()
{
    qCDebug(lcShell) << "Facebook";
    openUrl(AppUrl::instance()->shareFacebook());
}

void AboutDialog::onTwitterClicked()
{
    qCDebug(lcShell) << "Twitter";
    openUrl(AppUrl::instance()->shareTwitter());
}

void AboutDialog::onYoutubeClicked()
{
    qCDebug(lcShell) << "Youtube";
    openUrl(AppUrl::instance()->shareYoutube());
}

void AboutDialog::onCheckUpdateBtnClicked()
{
    m_checkUpdateClicked = true;
    close();
}

void AboutDialog::resizeEvent(QResizeEvent *event)
{
    BaseDialog::resizeEvent(event);
    // This runs after the base resize, so width() is final. A 600-pixel box with a 30-pixel button
    // puts the button at x 515, y 20.
    m_ui->closeBtn->move(width() - m_ui->closeBtn->width() - kCloseRightGap, kCloseTop);
}

void AboutDialog::changeEvent(QEvent *event)
{
    // Language changes are handled here in full and not passed to the base class. The labels get
    // their texts again, and setBrandTexts rebuilds the name and the website line.
    if (event->type() == QEvent::LanguageChange) {
        m_ui->label_3->setText(tr("Version:"));
        m_ui->label_4->setText(tr("Updated: "));
        m_ui->checkUpdateBtn->setText(tr("Check for Updates >"));
        setBrandTexts();
        return;
    }
    BaseDialog::changeEvent(event);
}
