#include "dialogs/downloadcompletetips.h"

#include "app/brandconfig.h"
#include "app/config.h"
#include "dialogs/dialogstyle.h"
#include "engine/pages.h"
#include "ui_downloadcompletetips.h"
#include "widgets/elidedtext.h"
#include "widgets/kitsupport.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

namespace {
const char kLogoTemplate[] = ":/image/logo/%1/logo_2x.png";
// Page id of the finished-downloads page in the classic middle area.
constexpr int kDownloadedPageId = 0x1000;
// Left-aligned so the link lines up with the line above it.
const char kCheckButtonSheet[] = "border: 0; color: %1; font-size:12px; font-weight:400; text-align: left;";
} // namespace

DownloadCompleteTips::DownloadCompleteTips(QWidget *parent)
    : QDialog(parent)
    , m_ui(new Ui::DownloadCompleteTips)
{
    m_ui->setupUi(this);
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect();
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    // Placed by the form's size; the layout later grows the window by a few
    // pixels to the right and down, which keeps the card inside the area.
    move(available.right() - width(), available.bottom() - height());
    setAttribute(Qt::WA_TranslucentBackground);
    m_ui->downloadcompletetips_checkBtn->setStyleSheet(QString(kCheckButtonSheet).arg(kDialogAccent));
    connect(m_ui->closeBtn, &QPushButton::clicked, this, &DownloadCompleteTips::onCloseClicked);
    connect(m_ui->downloadcompletetips_checkBtn, &QPushButton::clicked, this, &DownloadCompleteTips::onCheckClicked);
    // The card's width is fixed: a longer translation elides, whole in its tool-tip.
    ElidedText::attach(m_ui->complete);
    m_ui->icon->setScaledContents(true);
    m_ui->icon->setPixmap(QPixmap(QString(kLogoTemplate).arg(QLatin1String(kBrandKey))));
    QTimer::singleShot(kit::feedbackDelay(kLifetimeMs), this, &QWidget::close);
}

DownloadCompleteTips::~DownloadCompleteTips()
{
    delete m_ui;
}

DownloadCompleteTips *DownloadCompleteTips::announce()
{
    if (!Config::instance()->isShowNotificationWhenDownloaded())
        return nullptr;
    auto *toast = new DownloadCompleteTips;
    toast->setAttribute(Qt::WA_DeleteOnClose);
    toast->show();
    return toast;
}

void DownloadCompleteTips::onCloseClicked()
{
    close();
}

void DownloadCompleteTips::onCheckClicked()
{
    if (QWidget *window = mainWindowPointer) {
        if (window->isMinimized())
            window->showNormal();
        window->show();
        window->raise();
        window->activateWindow();
    }
    // Recorded in the visit list, so the page shown before stays behind it.
    Pages::instance()->switchToPage(kDownloadedPageId, true);
    close();
}
