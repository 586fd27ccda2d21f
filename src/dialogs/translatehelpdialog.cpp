/*
 * Rounded dialog inviting translators. Its texts are filled in with the product name when it is
 * built, and its send button opens a mail that translationMail builds for the support address.
 * Closing is its only other action.
 */
#include "dialogs/translatehelpdialog.h"

#include "app/appcolor.h"
#include "app/appinfo.h"
#include "app/appurl.h"
#include "common/desktoputils.h"
#include "common/logging.h"
#include "dialogs/mailcompose.h"
#include "ui_translatehelpdialog.h"

namespace {
// With the caption hidden this only sizes the drag band.
const int kDragBandHeight = 365;
const int kCornerRadius = 16;
const char kSendButtonSheet[] = "QPushButton#sendEmailBtn { border: 0; background: %1; border-radius: 8px; "
                                "font-size: 14px;  color: %3; }QPushButton#sendEmailBtn:hover { background: %2; }";
// The mail itself is fixed English: it is read by the support team.
const char kMailSubject[] = "Help to translate %1";
// The braced phrase stays in the body for the user to overwrite with their language.
const char kMailBody[] = "I would like to translate %1 in { REPLACE THIS WITH LANGUAGE YOU WANT TO TRANLATE }";
} // namespace

TranslateHelpDialog::TranslateHelpDialog(QWidget *parent)
    : BaseDialog(parent, true)
    , m_ui(new Ui::TranslateHelpDialog)
{
    // The setup order is the drag band, then the form inside m_mainFrame, then the size and the
    // corner radius.
    setDragBand(kDragBandHeight);
    m_ui->setupUi(m_mainFrame);
    adjustToContent();
    setBorderRadius(kCornerRadius);
    m_ui->closeBtn->raise();

    const QString appName = AppInfo::instance()->appName();
    // The product name goes in through arg() after tr(), so every translation must keep the %1
    // placeholder.
    m_ui->label_2->setText(tr("Can you help us translate %1?").arg(appName));
    m_ui->clickHereLabel_3->setText(
        tr("Thank you for your interest in %1. It has been our goal to make our software as accessible as possible "
           "so that people who don't speak English can use it.")
            .arg(appName));
    m_ui->clickHereLabel->setText(tr("It's an honor to have a community of translators that enjoy helping others to "
                                     "understand it. We would be happy to see %1 in your language.")
                                      .arg(appName));
    m_ui->clickHereLabel_6->setText(tr("Translators whose translation meets our requirements receive a free %1 "
                                       "license and other special offers.")
                                        .arg(appName));

    const AppColor *colors = AppColor::instance();
    // Appended to the existing sheet of widget_2; %1 is the button colour, %2 the hover colour and
    // %3 the text colour, all from AppColor.
    m_ui->widget_2->setStyleSheet(m_ui->widget_2->styleSheet()
                                  + QString(kSendButtonSheet)
                                        .arg(colors->appButton(), colors->appButtonHover(), colors->appButtonText()));
    connect(m_ui->closeBtn, &QPushButton::clicked, this, &TranslateHelpDialog::onCloseClicked);
    connect(m_ui->sendEmailBtn, &QPushButton::clicked, this, &TranslateHelpDialog::onSendEmailClicked);
}

TranslateHelpDialog::~TranslateHelpDialog()
{
    delete m_ui;
}

// Built fresh on each call from the current support address and product name; it uses no state of
// the dialog.
QUrl TranslateHelpDialog::translationMail()
{
    const QString appName = AppInfo::instance()->appName();
    return composeMail(AppUrl::instance()->supportEmail(), QString(kMailSubject).arg(appName),
                       QString(kMailBody).arg(appName));
}

void TranslateHelpDialog::onCloseClicked()
{
    close();
}

void TranslateHelpDialog::onSendEmailClicked()
{
    // The fully encoded form keeps composeMail's escapes in the string handed to openUrl; a
    // failure is only logged and the dialog stays open.
    if (!openUrl(translationMail().toString(QUrl::FullyEncoded)))
        qCWarning(lcDialogs) << "[TranslateHelpDialog] the mail program did not open";
}
