/*
 * Shows the three-step site download guide and animates its dismissal. The constructor marks the
 * guide as open with the update checker, fills the numbered step pictures, styles the card and
 * prepares a hidden label holding the shrink picture. Got it and Close both call
 * startCloseAnimation, which swaps the card for that picture and starts a timer. Each tick moves
 * the picture one shrinkStep towards the point set by setShrinkTarget; when the step comes back
 * null, the guide closes and is deleted. The destructor stops the timer and releases the update
 * checker.
 */
#include "classic/home/howtodownloadforsites10.h"

#include "ui_howtodownloadforsites10.h"

#include "app/appcolor.h"
#include "app/appinfo.h"
#include "classic/home/tipoverlay.h"
#include "common/logging.h"
#include "update/upgrade.h"

namespace {
constexpr char kCardSheet[] =
    "QPushButton#howtodownloadforsites_gotitBtn { background: %1; border-radius:8px; font-size:14px; "
    "font-family:Poppins,Microsoft YaHei;font-weight:600; color: %3;}"
    "QPushButton#howtodownloadforsites_gotitBtn:hover { background: %2; }"
    "QWidget#background { border-radius: 8px; background-color: %4; }";
constexpr char kButton[] = "rgba(90, 72, 243, 1)";
constexpr char kButtonHover[] = "rgba(90, 72, 243, 0.7)";
constexpr char kShrinkPicture[] = ":/image/how_to_download_for_sites.png";
// The pictures carry the build's brand word, not the configured brand.
constexpr char kStepNumber[] = ":/image/HowDLSites_N_%1_zintra.png";
constexpr char kStepPicture[] = ":/image/HowDLSites_%1_zintra.png";
// The aim point sits a little inside the target button.
const QPoint kAimOffset(20, 6);
// Once the picture is narrower than this many pixels, shrinkStep returns null and the animation
// ends.
constexpr int kCloseWidth = 25;
// Each step divides the width by this, so 600 becomes 500.
constexpr double kShrinkFactor = 1.2;
// The height is the width over this ratio; for example, 600 / 1.7 gives 352.
constexpr double kAspect = 1.7;

// The update checker holds its notices back while a guide is open.
void setUpdateGuideOpen(bool open)
{
    Upgrade::instance()->setGuideDialogOpen(open);
}
} // namespace

HowToDownloadForSites10::HowToDownloadForSites10(QWidget *parent)
    : QDialog(parent)
    , m_ui(new Ui::HowToDownloadForSites10)
{
    m_ui->setupUi(this);
    setModal(true);
    // Escape closes it too; every way out ends in the destructor, which
    // lets the update checker go on.
    setAttribute(Qt::WA_DeleteOnClose);
    tipoverlay::coverMainWindow(this);
    setUpdateGuideOpen(true);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);
    setAttribute(Qt::WA_TranslucentBackground);

    const QList<QLabel *> numbers{m_ui->label_2, m_ui->label_3, m_ui->label_4};
    const QList<QLabel *> pictures{m_ui->label_8, m_ui->label_9, m_ui->label_10};
    // Both lists hold exactly three labels, which matches the loop bound.
    for (int i = 0; i < 3; ++i) {
        numbers.at(i)->setPixmap(QPixmap(QString::fromLatin1(kStepNumber).arg(i + 1)));
        numbers.at(i)->setScaledContents(true);
        pictures.at(i)->setPixmap(QPixmap(QString::fromLatin1(kStepPicture).arg(i + 1)));
        pictures.at(i)->setScaledContents(true);
    }
    m_ui->background->setStyleSheet(
        m_ui->background->styleSheet()
        + QString::fromLatin1(kCardSheet)
              .arg(QLatin1String(kButton), QLatin1String(kButtonHover), AppColor::instance()->appButtonText(),
                   QLatin1String(tipoverlay::cardColor(AppInfo::instance()->appName()))));
    connect(m_ui->closeBtn, &QPushButton::clicked, this, &HowToDownloadForSites10::onCloseClicked);
    connect(m_ui->howtodownloadforsites_gotitBtn, &QPushButton::clicked, this,
            &HowToDownloadForSites10::onGotItClicked);
    connect(&m_timer, &QTimer::timeout, this, &HowToDownloadForSites10::onTimeout);

    m_shrinkPicture = new QLabel(this);
    m_shrinkPicture->setPixmap(QPixmap(QLatin1String(kShrinkPicture)));
    m_shrinkPicture->setScaledContents(true);
    m_shrinkPicture->hide();
}

HowToDownloadForSites10::~HowToDownloadForSites10()
{
    m_timer.stop();
    setUpdateGuideOpen(false);
    delete m_ui;
}

void HowToDownloadForSites10::setStep1Text(const QString &text)
{
    m_ui->howtodlsites_label1->setText(text);
}

void HowToDownloadForSites10::setStep2Text(const QString &text)
{
    m_ui->howtodlsites_label2->setText(text);
}

void HowToDownloadForSites10::setStep3Text(const QString &text)
{
    m_ui->howtodlsites_label3->setText(text);
}

void HowToDownloadForSites10::setShrinkTarget(const QRect &globalRect)
{
    // Kept in this dialog's coordinates, the ones the shrink picture's geometry uses. Only the
    // top-left corner is kept, and it is not recomputed if the dialog moves.
    m_target = mapFromGlobal(globalRect.topLeft());
}

void HowToDownloadForSites10::onGotItClicked()
{
    startCloseAnimation();
}

void HowToDownloadForSites10::onCloseClicked()
{
    startCloseAnimation();
}

void HowToDownloadForSites10::startCloseAnimation()
{
    m_timer.start(kTickMs);
    // The picture takes the card's exact geometry, so the shrink starts where the card was.
    const QRect card = m_ui->background->geometry();
    m_ui->background->hide();
    m_shrinkPicture->show();
    m_shrinkPicture->setGeometry(card);
}

// For current (100, 50, 600x350) and target (400, 20): aim is (420, 26), d = 100, width 500, x =
// 100 - (100 + 500 - 420) / 2 = 10, y = 50 - (50 - 26) / 2 = 38, and height = 600 / 1.7 = 352. The
// height comes from the width before the step.
QRect HowToDownloadForSites10::shrinkStep(const QRect &current, const QPoint &target)
{
    const int w = current.width();
    if (w < kCloseWidth)
        return QRect();
    const QPoint aim = target + kAimOffset;
    const int d = int(w - w / kShrinkFactor);
    const int width = w - d;
    // x moves half-way towards the place where the new right edge meets the aim; y moves half-way
    // towards the aim.
    const int x = current.x() - (current.x() + width - aim.x()) / 2;
    const int y = current.y() - (current.y() - aim.y()) / 2;
    const int height = int(w / kAspect);
    return QRect(x, y, width, height);
}

void HowToDownloadForSites10::onTimeout()
{
    const QRect next = shrinkStep(m_shrinkPicture->geometry(), m_target);
    // The destructor runs from the deferred deletion and tells the update checker the guide is
    // gone.
    if (next.isNull()) {
        m_timer.stop();
        close();
        deleteLater();
        return;
    }
    m_shrinkPicture->setGeometry(next);
}

void HowToDownloadForSites10::paintEvent(QPaintEvent *event)
{
    QDialog::paintEvent(event);
    tipoverlay::paintBackdrop(this);
}
