/*
 * Builds the how-to-download tips dialog. The constructor makes it a modal, frameless, translucent
 * layer over the main window that deletes itself on close, styles the button and card, and sets
 * the three step pictures. It then fills the captions through updateTexts, which picks them by the
 * running app's name and runs again on every language change so tr() uses the new language. Every
 * button closes the dialog; the help prompt first emits sOpenHelpCenter. paintEvent draws the
 * dialog, then the shared backdrop over it.
 */
#include "classic/home/howtodownload10.h"

#include "ui_howtodownload10.h"

#include "app/appcolor.h"
#include "app/appinfo.h"
#include "app/brandnames.h"
#include "classic/home/tipoverlay.h"

#include <QEvent>

namespace {
constexpr char kGotItSheet[] = "QPushButton#howtodownload_gotitBtn{ background: %1; border-radius:8px; font-size:16px; "
                               "font-weight:460; color: %3;}QPushButton#howtodownload_gotitBtn:hover { background: %2; }";
constexpr char kCardSheet[] = "QWidget#background { border-radius: 8px; background-color: %1; }";
constexpr char kButton[] = "rgba(90, 72, 243, 1)";
constexpr char kButtonHover[] = "rgba(90, 72, 243, 0.7)";
// The pictures carry the build's brand word, not the configured brand.
constexpr char kPictureSheet[] = "border-image:url(:/image/HowToDownload_%1_zintra.png)";
} // namespace

HowToDownload10::HowToDownload10(QWidget *parent)
    : QDialog(parent)
    , m_ui(new Ui::HowToDownload10)
{
    m_ui->setupUi(this);
    setModal(true);
    // A new dialog is built for every request; a closed one is not kept.
    setAttribute(Qt::WA_DeleteOnClose);
    tipoverlay::coverMainWindow(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);
    setAttribute(Qt::WA_TranslucentBackground);
    // %1 and %2 take the fixed accent and its hover tint, %3 the app's button text colour.
    m_ui->howtodownload_gotitBtn->setStyleSheet(QString::fromLatin1(kGotItSheet)
                                                    .arg(QLatin1String(kButton), QLatin1String(kButtonHover),
                                                         AppColor::instance()->appButtonText()));
    // The card colour is chosen from the app name.
    setStyleSheet(QString::fromLatin1(kCardSheet)
                      .arg(QLatin1String(tipoverlay::cardColor(AppInfo::instance()->appName()))));
    // Pictures are numbered from 1: HowToDownload_1 gets picture 1, and so on.
    const QList<QWidget *> pictures{m_ui->HowToDownload_1, m_ui->HowToDownload_2, m_ui->HowToDownload_3};
    for (int i = 0; i < pictures.size(); ++i)
        pictures.at(i)->setStyleSheet(QString::fromLatin1(kPictureSheet).arg(i + 1));
    connect(m_ui->closeBtn, &QPushButton::clicked, this, &HowToDownload10::onCloseClicked);
    connect(m_ui->howtodownload_gotitBtn, &QPushButton::clicked, this, &HowToDownload10::onGotItClicked);
    connect(m_ui->stillHaveQuestionLabel, &StdLabel::sClicked, this, &HowToDownload10::onHelpClicked);
    updateTexts();
}

HowToDownload10::~HowToDownload10()
{
    delete m_ui;
}

void HowToDownload10::setStillHaveQuestionText(const QString &text)
{
    m_ui->stillHaveQuestionLabel->setText(text);
}

void HowToDownload10::setStep1Text(const QString &text)
{
    m_ui->howtodl_label1->setText(text);
}

void HowToDownload10::setStep2Text(const QString &text)
{
    m_ui->howtodl_label2->setText(text);
}

void HowToDownload10::setStep3Text(const QString &text)
{
    m_ui->howtodl_label3->setText(text);
}

void HowToDownload10::updateTexts()
{
    // Sets default captions for steps 2 and 3 and the help prompt first, then overwrites them per
    // brand. A brand in none of the lists keeps the defaults, and step 1 keeps whatever the form
    // or an earlier setStep1Text call put there.
    const QString name = AppInfo::instance()->appName();
    const QString mp4First =
        tr("Tip 1. Click \"MP4\" or \"MP3\" button to download directly according to your Settings.");
    const QString keywordsOrUrls = tr("Search by keywords or paste URLs. Then, click on the Search button.");
    m_ui->howtodl_label2->setText(
        tr("Tip 1. Click \"MP3\" or \"MP4\" button to download directly according to your Settings."));
    m_ui->howtodl_label3->setText(
        tr("Tip 2. Click \"Download\" button to select formats and quality, and download."));
    m_ui->stillHaveQuestionLabel->setText(
        tr("<html><head/><body><p>Have question? Go to <span style=\"text-decoration: underline;\">Help "
           "Center</span> &gt;</p></body></html>"));
    // An exact name match; the brand lists below go through isBrandOf.
    if (name == QLatin1String(kBrandSapphel)) {
        m_ui->howtodl_label1->setText(
            tr("Search by username, hashtag, or any term related to the topic you are interested in."));
        m_ui->howtodl_label2->setText(mp4First);
    } else if (isBrandOf(name, {kBrandOstrell, kBrandWemble, kBrandFerrix, kBrandCulmera, kBrandZandor, kBrandDorsetta, kBrandGrastow})) {
        m_ui->howtodl_label1->setText(keywordsOrUrls);
    } else if (isBrandOf(name, {kBrandMorvane, kBrandBrenvik, kBrandYestral, kBrandTrellim, kBrandPellyra})) {
        m_ui->howtodl_label1->setText(
            tr("Type songs, artists, albums, or lyrics. Then, click on the Search button."));
    }
    // Checked apart from the chain above, so these brands get both the keyword caption for step 1
    // and the MP4-first caption for step 2.
    if (isBrandOf(name, {kBrandGrastow, kBrandCulmera, kBrandZandor}))
        m_ui->howtodl_label2->setText(mp4First);
}

void HowToDownload10::onGotItClicked()
{
    close();
}

void HowToDownload10::onCloseClicked()
{
    close();
}

void HowToDownload10::onHelpClicked()
{
    // Emitted before close, while the dialog still exists; close deletes it.
    emit sOpenHelpCenter();
    close();
}

void HowToDownload10::paintEvent(QPaintEvent *event)
{
    QDialog::paintEvent(event);
    tipoverlay::paintBackdrop(this);
}

void HowToDownload10::changeEvent(QEvent *event)
{
    // A language change is handled here and not passed on to QWidget.
    if (event->type() == QEvent::LanguageChange) {
        updateTexts();
        return;
    }
    QWidget::changeEvent(event);
}
