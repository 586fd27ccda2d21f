/*
 * Fills a modal card with a remote notice and sends clicks on its link either to the browser or to
 * a prepared support mail. loadNotice prefers the in-progress notice; otherwise it shows the
 * completion notice once after it, using the youtubeUpdate setting as the flag between runs.
 * Notice texts are HTML-escaped, their braced part becomes an anchor, and fitToText resizes the
 * card and the dialog to the wrapped result.
 */
#include "dialogs/repair_dialog.h"

#include "app/appcolor.h"
#include "app/appinfo.h"
#include "app/appurl.h"
#include "app/config.h"
#include "common/desktoputils.h"
#include "common/logging.h"
#include "common/urlutils.h"
#include "dialogs/dialogstyle.h"
#include "dialogs/mailcompose.h"
#include "ui_repair_dialog.h"

#include <QJsonObject>
#include <QLayout>
#include <QRegularExpression>
#include <QSysInfo>

namespace {
const char kNoticeTitle[] = "title";
const char kNoticeContent[] = "content";
const char kNoticeButton[] = "button";

const char kBodyColor[] = "rgba(16, 20, 23, 0.7)";
const char kTitleBlock[] = "<div style=\"font-size: 16px; font-weight: 600; line-height: 22px; text-align: center; "
                           "color: #101417\">\n    %1\n</div>";
const char kContentBlock[] = "<div style=\"font-size: 16px; font-weight: 400; line-height: 22px; text-align: center; "
                             "color: %2\">\n    %1\n</div>";
// %1 is the link colour, %2 the escaped target and %3 the visible text taken from the braces.
const char kAnchor[] = "<a style='color: %1;' href=\"%2\"> %3 </a>";
const char kButtonSheet[] = "font-size: 14px;  color: %2; background: %1; border-radius: 8px; ";
const char kTitleSheet[] = "QLabel#title_lab{color: #101417;border: 0px;font-size: 16px;font-weight:460;}";
const char kContentSheet[] = "QLabel#content_lab{border: 0px;}";
const char kMailtoPrefix[] = "mailto:";

// The lazy pattern ends each match at the nearest closing brace, and because "." stops at line
// breaks, a match never spans lines: "Mail {us} or {here}" gives two matches.
QRegularExpression bracePattern(bool capture)
{
    return QRegularExpression(capture ? QStringLiteral("\\{(.*?)\\}") : QStringLiteral("\\{.*?\\}"));
}

// A missing key or a non-string value yields an empty string.
QString noticeText(const QJsonObject &notice, const char *key)
{
    return notice.value(QLatin1String(key)).toString();
}

QString productVersion()
{
    const QString version = AppInfo::instance()->version();
    const QString tag = AppInfo::instance()->versionTag();
    // Version "2.1" with tag "beta" gives "2.1_beta"; with no tag it gives "2.1".
    return tag.isEmpty() ? version : version + QLatin1Char('_') + tag;
}
} // namespace

repair_dialog::repair_dialog(QWidget *parent)
    : QDialog(parent)
    , m_ui(new Ui::repair_dialogClass)
{
    m_ui->setupUi(this);
    m_ui->frame->setFrameShape(QFrame::NoFrame);
    // The room between the dialog and its frame as designed, e.g. 440x320 around 400x280 gives
    // 40x40; fitToText keeps this room when the frame grows.
    m_around = size() - m_ui->frame->size();
    // Longer languages wrap the title as well as the body.
    m_ui->title_lab->setWordWrap(true);
    m_ui->title_wd->setMaximumHeight(QWIDGETSIZE_MAX);
    setModal(true);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);
    setAttribute(Qt::WA_TranslucentBackground);
    initStyle();
    // Only the content's own anchor is followed, and only through the
    // checked road below; the title never carries links.
    m_ui->content_lab->setOpenExternalLinks(false);
    connect(m_ui->content_lab, &QLabel::linkActivated, this, &repair_dialog::contectLink);
    connect(m_ui->close_btn, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_ui->pushButton, &QPushButton::clicked, this, &QDialog::accept);
    fitToText();
}

repair_dialog::~repair_dialog()
{
    delete m_ui;
}

void repair_dialog::initStyle()
{
    m_ui->pushButton->setStyleSheet(QString(kButtonSheet).arg(kDialogAccent, AppColor::instance()->appButtonText()));
    m_ui->title_lab->setStyleSheet(kTitleSheet);
    m_ui->content_lab->setStyleSheet(kContentSheet);
}

void repair_dialog::fitToText()
{
    // Measured in the fonts of the style sheets.
    ensurePolished();
    // New texts reach the outer layouts only through posted events: every
    // level measures afresh now.
    for (QWidget *part : m_ui->frame->findChildren<QWidget *>())
        part->updateGeometry();
    QLayout *layout = m_ui->frame->layout();
    layout->invalidate();
    const int width = m_ui->frame->width();
    // The labels wrap, so the layout is asked for the height at the fixed frame width, and the
    // frame's minimum height is never undercut.
    const int needed = layout->hasHeightForWidth() ? layout->totalHeightForWidth(width) : layout->totalSizeHint().height();
    m_ui->frame->resize(width, qMax(m_ui->frame->minimumHeight(), needed));
    resize(m_ui->frame->size() + m_around);
}

QString repair_dialog::braceText(const QString &text)
{
    // captured(1) of a failed match is empty, so text without braces gives an empty string.
    return bracePattern(true).match(text).captured(1);
}

// The gaps between matches are copied and the replacement is appended as is, so nothing in it is
// read as a back-reference. "Contact {us} now" with "X" gives "Contact X now"; text without braces
// comes back unchanged.
QString repair_dialog::replaceBraces(const QString &text, const QString &replacement)
{
    QString out;
    int from = 0;
    auto it = bracePattern(false).globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        out += text.midRef(from, match.capturedStart() - from);
        out += replacement;
        from = match.capturedEnd();
    }
    out += text.midRef(from);
    return out;
}

bool repair_dialog::loadNotice()
{
    Config *config = Config::instance();
    QString title, text, button;
    const QJsonObject progress = AppUrl::instance()->fixDialogProgress();
    // The in-progress notice wins whenever one exists, and it sets the flag so that the completion
    // notice becomes due later.
    if (!progress.isEmpty()) {
        title = noticeText(progress, kNoticeTitle);
        text = noticeText(progress, kNoticeContent).toHtmlEscaped();
        button = noticeText(progress, kNoticeButton);
        config->setYoutubeUpdate(true);
    } else {
        // Without the flag no completion notice is due, and returning here leaves the setting and
        // the card untouched.
        if (!config->isYoutubeUpdate())
            return false;
        const QJsonObject completed = AppUrl::instance()->fixDialogCompleted();
        if (completed.isEmpty())
            return false;
        title = noticeText(completed, kNoticeTitle);
        // Escaped before the anchor is inserted, so only the markup added below stays markup;
        // braces survive the escaping.
        text = noticeText(completed, kNoticeContent).toHtmlEscaped();
        button = noticeText(completed, kNoticeButton);
        QString target = AppUrl::instance()->contactUs();
        if (target.isEmpty())
            target = AppUrl::instance()->supportEmail();
        // The anchor text is the first braced part, already escaped with the rest; every braced
        // part gets this same anchor.
        const QString anchor = QString(kAnchor).arg(kDialogAccent, target.toHtmlEscaped(), braceText(text));
        text = replaceBraces(text, anchor);
        // Clearing the flag makes the completion notice show only once.
        config->setYoutubeUpdate(false);
    }
    qCInfo(lcDialogs) << "[repair_dialog] notice loaded";
    // A single ampersand would turn into a keyboard mnemonic.
    m_ui->pushButton->setText(QString(button).replace(QLatin1Char('&'), QLatin1String("&&")));
    m_ui->title_lab->setText(QString(kTitleBlock).arg(title.toHtmlEscaped()));
    // The two-argument arg() substitutes in one pass, so a "%2" inside the notice text is not
    // replaced by the colour.
    m_ui->content_lab->setText(QString(kContentBlock).arg(text, QLatin1String(kBodyColor)));
    fitToText();
    return true;
}

QUrl repair_dialog::supportMail(const QString &address)
{
    QString recipient = address.trimmed();
    // A leading "mailto:" in any letter case is dropped after trimming, because composeMail adds
    // its own.
    if (recipient.startsWith(QLatin1String(kMailtoPrefix), Qt::CaseInsensitive))
        recipient = recipient.mid(int(qstrlen(kMailtoPrefix)));
    const QString appName = AppInfo::instance()->appName();
    const QString subject = QStringLiteral("%1 Update Complete").arg(appName);
    // Only this request is translated; the subject and the field labels stay English.
    QString body = tr("Please describe your problem and attach the screenshot, so we can help you solve the problem.");
    body += QLatin1String("\nProduct: ")
            + QStringLiteral("%1 %2 %3").arg(appName, AppUrl::instance()->argPlatformName(), productVersion());
    body += QLatin1String("\nOs Version: ") + QSysInfo::prettyProductName();
    body += QLatin1String("\nCountry: ") + Config::instance()->country();
    return composeMail(recipient, subject, body);
}

void repair_dialog::contectLink(QString link)
{
    if (isUrl(link)) {
        QString address = link.trimmed();
        // "www." links have no scheme of their own; the browser takes them.
        if (address.startsWith(QLatin1String("www."), Qt::CaseInsensitive))
            address.prepend(QLatin1String("http://"));
        if (!openUrl(address))
            qCWarning(lcDialogs) << "[repair_dialog] contact link not opened";
        return;
    }
    // Anything else is taken as a mail address; the fully encoded string keeps the escapes that
    // composeMail made.
    openUrl(supportMail(link).toString(QUrl::FullyEncoded));
}
