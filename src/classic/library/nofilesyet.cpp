/*
 * Empty-list page whose hint label links to either the Home page or the Downloaded page. applyHint
 * sets the hint's rich text in the accent colour. It also reconnects the label's sClicked to the
 * matching Pages signal and keeps that connection in m_hintConnection. retranslate reapplies the
 * last form, so the hint follows the language.
 */
#include "classic/library/nofilesyet.h"

#include "classic/library/librarykeys.h"
#include "engine/pages.h"

#include "ui_nofilesyet.h"

NoFilesYet::NoFilesYet(QWidget *parent)
    : QWidget(parent)
    , m_ui(new Ui::NoFilesYet)
{
    m_ui->setupUi(this);
    // The widget starts on stack page 0, and no other index is set in this file.
    m_ui->stackedWidget->setCurrentIndex(0);
}

NoFilesYet::~NoFilesYet()
{
    delete m_ui;
}

void NoFilesYet::showHomeHint()
{
    applyHint(false);
}

void NoFilesYet::showDownloadedHint()
{
    applyHint(true);
}

QString NoFilesYet::hintText() const
{
    return m_ui->toOtherPageLabel->text();
}

void NoFilesYet::applyHint(bool downloaded)
{
    m_downloadedHint = downloaded;
    // One target at a time: a click never raises both pages, and applying a
    // form again never doubles the connection.
    disconnect(m_hintConnection);
    const QString accent = QLatin1String(LibraryKeys::kAccent);
    if (downloaded) {
        // The %1 placeholder is filled after tr, so the colour stays out of the translated text.
        m_ui->toOtherPageLabel->setText(
            tr("<html><head/><body><p style=\"font-family: 'Poppins', 'Microsoft YaHei'; font-size: 14px;\">If you "
               "can't find the downloaded file, you can check on <span style=\"text-decoration: underline; color:%1; "
               "font-family: 'Poppins', 'Microsoft YaHei'; font-size: 16px;\">Downloaded</span>.</p></body></html>")
                .arg(accent));
        m_hintConnection =
            connect(m_ui->toOtherPageLabel, &StdLabel::sClicked, Pages::instance(), &Pages::sGotoDownloaded);
    } else {
        m_ui->toOtherPageLabel->setText(
            tr("<html><head/><body><p>Please try to search keywords or paste URL from <span "
               "style=\"text-decoration: underline; color:%1;\">Home</span> to download files.</p></body></html>")
                .arg(accent));
        m_hintConnection = connect(m_ui->toOtherPageLabel, &StdLabel::sClicked, Pages::instance(), &Pages::sGotoHome);
    }
}

void NoFilesYet::retranslate()
{
    // m_hintConnection stays empty until showHomeHint or showDownloadedHint runs. A page with no
    // hint form applied therefore keeps the form's own label text.
    m_ui->retranslateUi(this);
    // A hint form applied before keeps following the language.
    if (m_hintConnection)
        applyHint(m_downloadedHint);
}
