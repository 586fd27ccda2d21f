/*
 * Builds and runs the stop-download question. The constructor makes a frameless, translucent,
 * modal layer the size of the main window, reads the stored don't-remind choice and wires the
 * buttons. confirmStop centres the box, runs it with exec and deletes it. The checkbox is a
 * picture: onDontRemindMeAgain flips the flag and showCheck redraws it. The stored setting changes
 * only in onAccept, so Cancel or closing the window leaves it as it was.
 */
#include "classic/downloading/stopdownloadmessagebox.h"

#include "ui_stopdownloadmessagebox.h"

#include "app/brandconfig.h"
#include "app/config.h"
#include "widgets/customshadoweffect.h"
#include "widgets/kitsupport.h"

#include <QPointer>

namespace {
const char kUnchecked[] = ":/image/batch_chackable@2x.png";
const char kChecked[] = ":/image/batch_checked_%1@2x.png";
const char kConfirmSheet[] =
    "QPushButton#stopDlMsgBox_confirmBtn { background: %1; border-radius:4px; font-size: 16px;font-weight:460; "
    "color: white; }QPushButton#stopDlMsgBox_confirmBtn:hover { background: %2; }";
const char kAccent[] = "rgba(90, 72, 243, 1)";
const char kAccentHover[] = "rgba(90, 72, 243, 0.7)";
} // namespace

StopDownloadMessageBox::StopDownloadMessageBox(QWidget *parent)
    : QDialog(parent)
    , m_ui(new Ui::StopDownloadMessageBox)
{
    m_ui->setupUi(this);
    m_ui->frame->setFrameShape(QFrame::NoFrame);
    setModal(true);
    // Without a main window the box keeps its designed size and place.
    if (mainWindowPointer) {
        move(mainWindowPointer->pos());
        setFixedSize(mainWindowPointer->size());
    }
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);
    setAttribute(Qt::WA_TranslucentBackground);

    // Any stored value other than 1 counts as unchecked.
    m_dontRemind = Config::instance()->stopDownloadM3u8DontRemindMeAgain() == 1;
    showCheck();

    // The accent rule is appended to the frame's own sheet, so the rules already in that sheet
    // stay in force.
    m_ui->frame->setStyleSheet(m_ui->frame->styleSheet()
                               + QString::fromLatin1(kConfirmSheet).arg(QLatin1String(kAccent), QLatin1String(kAccentHover)));
    setCustomShadow(m_ui->frame);

    connect(m_ui->stopDlMsgBox_confirmBtn, &QPushButton::clicked, this, &StopDownloadMessageBox::onAccept);
    connect(m_ui->cancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_ui->dontRemindMeAgain, &StdWidget::sClicked, this, &StopDownloadMessageBox::onDontRemindMeAgain);
}

StopDownloadMessageBox::~StopDownloadMessageBox()
{
    delete m_ui;
}

bool StopDownloadMessageBox::confirmStop(QWidget *parent)
{
    QPointer<StopDownloadMessageBox> box = new StopDownloadMessageBox(parent);
    if (mainWindowPointer) {
        const QRect area = mainWindowPointer->geometry();
        // The box was sized to the main window, so both offsets come to zero, e.g. (1200 - 1200) /
        // 2, and the box lands on the main window's client area.
        box->move(area.left() + (area.width() - box->width()) / 2, area.top() + (area.height() - box->height()) / 2);
    }
    const bool confirmed = box->exec() == QDialog::Accepted;
    // Whoever held the box may have gone meanwhile, and the box with it.
    delete box.data();
    return confirmed;
}

void StopDownloadMessageBox::showCheck()
{
    // The checked picture's name is filled with the brand key; unchecked uses one fixed picture.
    const QString path = m_dontRemind ? QString::fromLatin1(kChecked).arg(QLatin1String(kBrandKey))
                                      : QString::fromLatin1(kUnchecked);
    m_ui->dontRemindCheck->setPixmap(QPixmap(path));
}

void StopDownloadMessageBox::onDontRemindMeAgain()
{
    m_dontRemind = !m_dontRemind;
    showCheck();
}

void StopDownloadMessageBox::onAccept()
{
    // Stored as 1 or 0, matching the == 1 test in the constructor.
    Config::instance()->setStopDownloadM3u8DontRemindMeAgain(m_dontRemind ? 1 : 0);
    accept();
}
