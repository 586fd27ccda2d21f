/*
 * Shows a one-time overlay that explains the one-click download button over a search results page.
 * The tip text is built in updateTipText from the configured download format and quality. It is
 * rebuilt when that setting or the language changes. Both the close label and the settings button
 * close the overlay and store that the tip is no longer due. The settings button also emits
 * sOpenSettings. Resizing keeps the overlay over its parent's whole area, and key presses are
 * swallowed.
 */
#include "classic/search/howtodownloadforsearch.h"

#include "ui_howtodownloadforsearch.h"

#include "app/appcolor.h"
#include "app/config.h"

#include <QEvent>
#include <QKeyEvent>

namespace {
// %1 and %2 are the button's normal and hover backgrounds, and %3 is the text colour from the app
// palette.
const char kSettingsButtonRule[] = "QPushButton { background: %1; color: %3;}QPushButton:hover { background: %2; }";
const char kSettingsButton[] = "rgba(90, 72, 243, 1)";
const char kSettingsButtonHover[] = "rgba(90, 72, 243, 0.7)";
const char kVideoFormat[] = "MP4";
// Video qualities from this value up mean "the best there is".
const int kBestVideoQuality = 8640;
} // namespace

HowToDownloadForSearch::HowToDownloadForSearch(QWidget *parent)
    : QFrame(parent)
    , m_ui(new Ui::HowToDownloadForSearch)
{
    m_ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);
    setAttribute(Qt::WA_TranslucentBackground);
    updateTipText();
    // The button rules are appended to the background's own sheet rather than replacing it.
    m_ui->background->setStyleSheet(m_ui->background->styleSheet()
                                    + QString::fromLatin1(kSettingsButtonRule)
                                          .arg(QLatin1String(kSettingsButton), QLatin1String(kSettingsButtonHover),
                                               AppColor::instance()->appButtonText()));
    connect(m_ui->close, &StdLabel::sClicked, this, &HowToDownloadForSearch::closeDialog);
    connect(m_ui->gotoSettings, &QPushButton::clicked, this, &HowToDownloadForSearch::gotoSettings);
    // The tip follows changes to the download format or quality while the overlay exists.
    connect(Config::instance(), &Config::sSettingDownloadFormatChanged, this, &HowToDownloadForSearch::updateTipText);
}

HowToDownloadForSearch::~HowToDownloadForSearch()
{
    delete m_ui;
}

void HowToDownloadForSearch::moveTip(const QPoint &pos)
{
    m_ui->widget->move(pos);
}

QString HowToDownloadForSearch::tipText() const
{
    return m_ui->tipLabel->text();
}

void HowToDownloadForSearch::updateTipText()
{
    Config *config = Config::instance();
    // The format is upper-cased so "mp4" still counts as video.
    const QString format = config->downloadFormat().toUpper();
    const int quality = config->downloadQuality();
    QString qualityText;
    // Video qualities read as "1080" to "1080p", and anything from 8640 up reads as "Best"; any
    // other format reads as kilobits, so 320 becomes "320k".
    if (format == QLatin1String(kVideoFormat))
        qualityText = quality < kBestVideoQuality ? QString::number(quality) + QLatin1Char('p') : tr("Best");
    else
        qualityText = QString::number(quality) + QLatin1Char('k');
    // One pass over all markers, so a marker-like text in a value is never
    // substituted again.
    m_ui->tipLabel->setText(
        tr("<html><head/><body><p><span style=\"font-size:12pt;\">Click \"%3<span style=\"font-size:12pt;\">\" to "
           "download with just one-click. Your current format and quality are %1 and %2.</span></p></body></html>")
            .arg(format, qualityText, format));
}

void HowToDownloadForSearch::closeDialog()
{
    close();
    // Closing counts as seen, so the tip is not due again.
    Config::instance()->setFirstTimeShowSearchHowToDownloadTooltip(false);
}

void HowToDownloadForSearch::gotoSettings()
{
    close();
    Config::instance()->setFirstTimeShowSearchHowToDownloadTooltip(false);
    // Emitted after the overlay has closed and the flag is stored.
    emit sOpenSettings();
}

void HowToDownloadForSearch::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // retranslateUi puts back the form's untranslated placeholders, so the tip text is built
        // again in the new language.
        m_ui->retranslateUi(this);
        updateTipText();
        return;
    }
    QFrame::changeEvent(event);
}

void HowToDownloadForSearch::keyPressEvent(QKeyEvent *event)
{
    // Keys stop here: the page under the tip must not act while it shows.
    event->accept();
}

void HowToDownloadForSearch::resizeEvent(QResizeEvent *event)
{
    // Whatever size it is given, the overlay keeps the parent's full area at its origin, so
    // nothing under it can be reached.
    Q_UNUSED(event)
    if (QWidget *page = parentWidget())
        setGeometry(0, 0, page->width(), page->height());
}
