/*
 * A banner on the accent colour with a fixed advice text about download limits; its close button
 * only hides it. Every text refresh, on construction, resize, language change or retranslate,
 * first fits the height to the current language, and placement gives the banner's rectangle in the
 * main window, just above the player bar.
 */
#include "dialogs/downloadwarningwd.h"

#include "app/doveltranslatormanage.h"
#include "dialogs/dialogstyle.h"
#include "ui_downloadwarningwd.h"

#include <QEvent>

namespace {
const int kTallHeight = 68;
// The frameless main window's shadow rim.
const int kWindowRim = 20;
const char *const kTallLanguages[] = {"fr", "de", "pt", "pl", "es"};
} // namespace

DownloadWarningWd::DownloadWarningWd(QWidget *parent)
    : QWidget(parent)
    , m_ui(new Ui::DownloadWarningWdClass)
{
    m_ui->setupUi(this);
    m_ui->widget->setStyleSheet(QString("background: %1;").arg(kDialogAccent));
    connect(m_ui->closeBtn, &QPushButton::clicked, this, &QWidget::hide);
    updateText();
}

DownloadWarningWd::~DownloadWarningWd()
{
    delete m_ui;
}

void DownloadWarningWd::adjustHeight()
{
    const QString language = DovelTranslatorManage::instance()->language();
    // Only these languages set a height; any other language leaves the height the form or an
    // earlier call gave, so going from "de" back to another language keeps 68.
    for (const char *tall : kTallLanguages) {
        if (language == QLatin1String(tall)) {
            setFixedHeight(kTallHeight);
            return;
        }
    }
}

void DownloadWarningWd::updateText()
{
    adjustHeight();
    m_ui->label->setText(
        tr("For YouTube download: Downloading too many videos in a short time may result in a temporary IP block by "
           "YouTube. We recommend limiting your total downloads(e.g., under 500 per day) and reducing the maximum "
           "number of Max download tasks(e.g., 3 or fewer)."));
}

QRect DownloadWarningWd::placement(const QSize &windowSize, bool maximized, int playerBarHeight, int bannerHeight)
{
    const int rim = maximized ? 0 : kWindowRim;
    // Example: a 1000 by 700 window, not maximised, a player bar of 80 and a banner of 68 give
    // (20, 532, 960, 68); maximised, the rim is 0.
    return QRect(rim, windowSize.height() - rim - bannerHeight - playerBarHeight, windowSize.width() - 2 * rim,
                 bannerHeight);
}

void DownloadWarningWd::retranslate()
{
    updateText();
}

void DownloadWarningWd::resizeEvent(QResizeEvent *event)
{
    Q_UNUSED(event);
    updateText();
}

void DownloadWarningWd::changeEvent(QEvent *event)
{
    // A language change is handled here and not passed to QWidget; every other change goes to the
    // base class.
    if (event->type() == QEvent::LanguageChange) {
        updateText();
        return;
    }
    QWidget::changeEvent(event);
}
