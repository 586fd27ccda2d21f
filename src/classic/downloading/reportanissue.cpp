/*
 * Builds the issue report of a failed download and posts it. The setters store error code, link,
 * format and quality, and each one rebuilds the read-only report label through reportText. Country
 * and city come from a mutex-guarded pair filled by the location lookup and read both by the label
 * and by formBody. Submitting checks the email, disables the button, shows the spinner and posts
 * formBody to feedbackUrl under a QReplyTimeout. onNetworkFinished accepts only a JSON reply whose
 * code.error equals kSuccessCode, and every path ends in endSending, which re-enables the button.
 */
#include "classic/downloading/reportanissue.h"

#include "ui_reportanissue.h"

#include "account/accountnet.h"
#include "account/user.h"
#include "app/appcolor.h"
#include "app/appinfo.h"
#include "app/appurl.h"
#include "app/locationlookup.h"
#include "common/logging.h"
#include "common/qreplytimeout.h"
#include "common/systeminfo.h"
#include "common/urlutils.h"
#include "widgets/autoclosemessagebox.h"

#include <QEvent>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QUrl>

namespace {
// Compared with the code.error field of the reply.
const char kSuccessCode[] = "00000";
const char kAccent[] = "rgba(90, 72, 243, 1)";
// kGreyLook takes only the text colour. In kBrandLook, %1 is the background and %2 the text
// colour, matching arg(kAccent, button text) in applySubmitLook.
const char kGreyLook[] = "font-size: 14px;  color: %1; border-radius: 8px;border: 1px solid #C5C5C5; ";
const char kBrandLook[] = "font-size: 14px;  color: %2; background: %1; border-radius: 8px; ";
const char kGreyText[] = "#9C9C9C";

// Written by the start-up lookup on a pool thread, read by dialogs on the
// GUI thread.
QMutex g_locationMutex;
QString g_reportCountry;
QString g_reportCity;
// Changed through setReplyTimeoutMs; passed to each reply's QReplyTimeout.
int g_replyTimeoutMs = ReportAnIssue::kDefaultReplyTimeoutMs;

// Both values are copied under one lock, so a reader never pairs the country of one write with the
// city of another.
void readLocation(QString *country, QString *city)
{
    QMutexLocker lock(&g_locationMutex);
    *country = g_reportCountry;
    *city = g_reportCity;
}

QByteArray field(const char *name, const QString &value)
{
    return QByteArray(name) + QUrl::toPercentEncoding(value);
}
} // namespace

// Reports already on screen are not rebuilt; new values appear at the next refreshReport or
// formBody.
void ReportAnIssue::setReportLocation(const QString &country, const QString &city)
{
    QMutexLocker lock(&g_locationMutex);
    g_reportCountry = country;
    g_reportCity = city;
}

void ReportAnIssue::setReplyTimeoutMs(int ms) { g_replyTimeoutMs = ms > 0 ? ms : kDefaultReplyTimeoutMs; }

// The :: selects the free lookup function rather than this static member of the same name.
void ReportAnIssue::startLocationLookup()
{
    ::startLocationLookup([](QString country, QString city) {
        setReportLocation(country, city);
        User::instance()->setLocation(country, city);
    });
}

// The spinner is started while hidden so it is already animating once shown. Submit starts grey,
// and stays disabled unless the account supplies an email.
ReportAnIssue::ReportAnIssue(QWidget *parent)
    : BaseDialog(parent, true)
    , m_ui(new Ui::ReportAnIssue)
    , m_network(new QNetworkAccessManager(this))
{
    setEscEnterEnabled(true);
    setDragBand(60);

    m_ui->setupUi(m_mainFrame);
    adjustToContent();
    setBorderRadius(16);

    refreshReport();
    m_ui->reportAnIssure_errorLabel->clear();
    m_ui->spinner->hide();
    m_ui->spinner->start();
    m_ui->spinner->raise();
    m_ui->closeBtn->raise();

    m_ui->emailLineEdit->setAttribute(Qt::WA_MacShowFocusRect, false);
    // textChanged is connected only after this setText, so the prefill does not reach
    // onSearchEditChanged; the check below covers it instead.
    m_ui->emailLineEdit->setText(User::instance()->email());

    connect(m_ui->closeBtn, &QPushButton::clicked, this, &ReportAnIssue::onCloseBtnClicked);
    connect(m_ui->cancelBtn, &QPushButton::clicked, this, &ReportAnIssue::onCloseBtnClicked);
    connect(m_ui->submitBtn, &QPushButton::clicked, this, &ReportAnIssue::onSubmitBtnClicked);
    connect(m_ui->emailLineEdit, &QLineEdit::textChanged, this, &ReportAnIssue::onSearchEditChanged);
    connect(m_ui->questionTextEdit, &QPlainTextEdit::textChanged, this, &ReportAnIssue::limitDescription);
    connect(m_network, &QNetworkAccessManager::finished, this, &ReportAnIssue::onNetworkFinished);

    applySubmitLook(false);
    if (m_ui->emailLineEdit->text().isEmpty())
        m_ui->submitBtn->setEnabled(false);
    else
        applySubmitLook(true);
}

// m_network is a child of this dialog and goes with it.
ReportAnIssue::~ReportAnIssue()
{
    delete m_ui;
}

void ReportAnIssue::setErrorInfo(int errorCode, const QString &link)
{
    m_errorCode = errorCode;
    m_link = link;
    refreshReport();
}

void ReportAnIssue::setFormat(const QString &format)
{
    m_format = format;
    refreshReport();
}

void ReportAnIssue::setQuality(int quality)
{
    m_quality = quality;
    refreshReport();
}

// The body always carries "_" plus the tag; the label shows it only when the tag is non-empty.
// Version 2.0 with tag beta gives "appName platform 2.0_beta".
QString ReportAnIssue::productText(bool forBody) const
{
    QString version = AppInfo::instance()->version();
    const QString tag = AppInfo::instance()->versionTag();
    if (forBody || !tag.isEmpty())
        version += QLatin1Char('_') + tag;
    return QStringList{AppInfo::instance()->appName(), AppUrl::instance()->argPlatformName(), version}.join(QLatin1Char(' '));
}

// The country and city lines appear only when both are known.
QString ReportAnIssue::reportText() const
{
    QStringList lines{QStringLiteral("Product: ") + productText(false),
                      QStringLiteral("Os Version: ") + windowsVersionText(),
                      QStringLiteral("ErrorCode: ") + QString::number(m_errorCode),
                      QStringLiteral("Url: ") + m_link,
                      QStringLiteral("Format: ") + m_format,
                      QStringLiteral("Quality: ") + QString::number(m_quality)};
    QString country;
    QString city;
    readLocation(&country, &city);
    if (!country.isEmpty() && !city.isEmpty())
        lines << QStringLiteral("Country: ") + country << QStringLiteral("City: ") + city;
    return lines.join(QLatin1Char('\n'));
}

void ReportAnIssue::refreshReport() { m_ui->label->setText(reportText()); }

// simplified() turns the indented JSON into one line. The description is cut to kMaxDescription
// again here, and Country and City are always sent, empty when unknown.
QByteArray ReportAnIssue::formBody(const QString &description, const QString &email) const
{
    const QJsonObject system{{QStringLiteral("Product"), productText(true)},
                             {QStringLiteral("Os Version"), windowsVersionText()},
                             {QStringLiteral("ErrorCode"), m_errorCode},
                             {QStringLiteral("Url"), m_link}};
    const QString systemText = QString::fromUtf8(QJsonDocument(system).toJson(QJsonDocument::Indented)).simplified();
    QString country;
    QString city;
    readLocation(&country, &city);
    return field("system_info=", systemText) + field("&description=", description.left(kMaxDescription))
           + field("&email=", email) + field("&format=", m_format) + field("&quality=", QString::number(m_quality))
           + field("&Country=", country) + field("&City=", city);
}

QString ReportAnIssue::feedbackUrl() { return AppUrl::instance()->addFeedback(); }

bool ReportAnIssue::isValidEmail(const QString &email)
{
    // Letters, digits, CJK ideographs and the usual ". _ % + -" before the
    // "@"; a domain of at least two labels. \z, not $: a $ also matches
    // before a final line break.
    static const QRegularExpression pattern(QStringLiteral(
        "\\A[A-Za-z0-9\\x{4e00}-\\x{9fa5}_%+-]+(\\.[A-Za-z0-9\\x{4e00}-\\x{9fa5}_%+-]+)*"
        "@[A-Za-z0-9]([A-Za-z0-9-]*[A-Za-z0-9])?(\\.[A-Za-z0-9]([A-Za-z0-9-]*[A-Za-z0-9])?)+\\z"));
    return pattern.match(email).hasMatch();
}

// The blocker keeps setPlainText from calling this slot again. The cursor is moved because
// setPlainText puts it back at the start.
void ReportAnIssue::limitDescription()
{
    const QString text = m_ui->questionTextEdit->toPlainText();
    if (text.size() <= kMaxDescription)
        return;
    QSignalBlocker block(m_ui->questionTextEdit);
    m_ui->questionTextEdit->setPlainText(text.left(kMaxDescription));
    m_ui->questionTextEdit->moveCursor(QTextCursor::End);
}

void ReportAnIssue::applySubmitLook(bool brand)
{
    if (brand)
        m_ui->submitBtn->setStyleSheet(
            QString::fromLatin1(kBrandLook).arg(QLatin1String(kAccent), AppColor::instance()->appButtonText()));
    else
        m_ui->submitBtn->setStyleSheet(QString::fromLatin1(kGreyLook).arg(QLatin1String(kGreyText)));
}

// Net effect: the button is enabled and branded exactly when the email field is non-empty.
void ReportAnIssue::onSearchEditChanged(const QString &text)
{
    Q_UNUSED(text)
    if (!m_ui->submitBtn->isEnabled()) {
        m_ui->submitBtn->setEnabled(true);
        applySubmitLook(true);
    }
    if (m_ui->emailLineEdit->text().isEmpty()) {
        applySubmitLook(false);
        m_ui->submitBtn->setEnabled(false);
    }
}

void ReportAnIssue::onCloseBtnClicked() { close(); }

// The old error is cleared first, so only this attempt's message shows.
void ReportAnIssue::onSubmitBtnClicked()
{
    m_ui->reportAnIssure_errorLabel->clear();
    const QString email = m_ui->emailLineEdit->text();
    if (email.isEmpty()) {
        m_ui->reportAnIssure_errorLabel->setText(tr("Email can't be empty."));
        return;
    }
    if (!isValidEmail(email)) {
        m_ui->reportAnIssure_errorLabel->setText(tr("Please enter a valid email address."));
        return;
    }
    m_ui->submitBtn->setEnabled(false);
    m_ui->spinner->show();
    sendReport();
}

// The address must pass both QUrl and isUrl; a failure still goes through endSending so the button
// comes back. The reply is delivered to onNetworkFinished through m_network's finished signal.
void ReportAnIssue::sendReport()
{
    const QString endpoint = feedbackUrl();
    const QUrl url = QUrl::fromUserInput(endpoint);
    if (!url.isValid() || !isUrl(endpoint)) {
        qCWarning(lcClassic) << "[ReportAnIssue] no usable feedback address:" << endpoint;
        endSending(tr("The report could not be sent. Please try again later."));
        return;
    }
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
    QNetworkReply *reply = m_network->post(request, formBody(m_ui->questionTextEdit->toPlainText(), m_ui->emailLineEdit->text()));
    new QReplyTimeout(reply, g_replyTimeoutMs);
}

// An empty error leaves the label as submit cleared it.
void ReportAnIssue::endSending(const QString &error)
{
    if (!error.isEmpty())
        m_ui->reportAnIssure_errorLabel->setText(error);
    m_ui->spinner->hide();
    m_ui->submitBtn->setEnabled(true);
    applySubmitLook(true);
}

// deleteLater, because the reply is still in use inside its own finished signal. A missing
// code.error reads as an empty string and so fails the comparison.
void ReportAnIssue::onNetworkFinished(QNetworkReply *reply)
{
    reply->deleteLater();
    QString body;
    if (!accountnet::readReply(reply, "[ReportAnIssue]", &body)) {
        endSending(tr("Network error. Please try again."));
        return;
    }
    body = body.trimmed();
    qCDebug(lcClassic) << "[Json]:" << body;
    const QJsonDocument document = QJsonDocument::fromJson(body.toUtf8());
    const QString code = document.object().value(QStringLiteral("code")).toObject().value(QStringLiteral("error")).toString();
    if (!document.isObject() || code != QLatin1String(kSuccessCode)) {
        qCWarning(lcClassic) << "[ReportAnIssue] report refused:" << body.left(200);
        endSending(tr("The report could not be sent. Please try again later."));
        return;
    }
    m_ui->spinner->hide();
    AutoCloseMessageBox::showTip(tr("Success"), geometry(), this, 0, 0, false, true);
    endSending(QString());
}

// retranslateUi resets the labels to their designer text, so the report and the error shown are
// saved first and put back.
void ReportAnIssue::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        const QString report = m_ui->label->text();
        const QString error = m_ui->reportAnIssure_errorLabel->text();
        m_ui->retranslateUi(m_mainFrame);
        m_ui->label->setText(report);
        m_ui->reportAnIssure_errorLabel->setText(error);
    }
    BaseDialog::changeEvent(event);
}
