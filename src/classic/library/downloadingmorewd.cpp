/*
 * A frameless dialog that offers End Download, browse link, copy link and delete. Each button
 * emits its matching signal through reportAndClose, and the owner acts on it. Losing focus closes
 * the dialog without any signal. The End row starts hidden; setEndVisible shows or hides it and
 * resizes the dialog between 110 and 146 px tall, always 246 px wide.
 */
#include "classic/library/downloadingmorewd.h"

#include "classic/library/popupchoice.h"

#include "ui_downloadingmorewd.h"


namespace {
constexpr int kWidth = 246;
constexpr int kHeightWithEnd = 146;
constexpr int kHeightWithoutEnd = 110;
} // namespace

DownloadingMoreWd::DownloadingMoreWd(QWidget *parent)
    : QDialog(parent)
    , m_ui(new Ui::DownloadingMoreWd)
{
    m_ui->setupUi(this);
    // Raises the End, copy and delete buttons and icons above their form siblings in stacking
    // order.
    m_ui->EndBtn->raise();
    m_ui->EndIcon->raise();
    m_ui->copyLinkBtn->raise();
    m_ui->copyLinkIcon->raise();
    m_ui->deleteBtn->raise();
    m_ui->deleteIcon->raise();
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);
    setFocusPolicy(Qt::StrongFocus);
    setFocus();
    // A click on these icons reaches the button below; the End icon takes it.
    m_ui->viewLinkIcon->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_ui->copyLinkIcon->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_ui->deleteIcon->setAttribute(Qt::WA_TransparentForMouseEvents);
    connect(m_ui->EndBtn, &QPushButton::clicked, this, &DownloadingMoreWd::onEndBtnClick);
    connect(m_ui->viewLinkBtn, &QPushButton::clicked, this, &DownloadingMoreWd::onViewLinkBtnClick);
    connect(m_ui->copyLinkBtn, &QPushButton::clicked, this, &DownloadingMoreWd::onCopyLinkBtnClick);
    connect(m_ui->deleteBtn, &QPushButton::clicked, this, &DownloadingMoreWd::onDeleteBtnClick);
    // The dialog starts 246 by 110 px, with no End row.
    setEndVisible(false);
}

DownloadingMoreWd::~DownloadingMoreWd()
{
    delete m_ui;
}

void DownloadingMoreWd::setEndVisible(bool show)
{
    m_ui->EndContainer->setVisible(show);
    // Showing the End row makes the dialog 246 by 146 px; hiding it makes it 246 by 110 px.
    setFixedSize(kWidth, show ? kHeightWithEnd : kHeightWithoutEnd);
}

void DownloadingMoreWd::onEndBtnClick()
{
    reportAndClose(this, &DownloadingMoreWd::sEndClicked);
}

void DownloadingMoreWd::onViewLinkBtnClick()
{
    reportAndClose(this, &DownloadingMoreWd::sMoreViewLink);
}

void DownloadingMoreWd::onCopyLinkBtnClick()
{
    reportAndClose(this, &DownloadingMoreWd::sMoreCopyLink);
}

void DownloadingMoreWd::onDeleteBtnClick()
{
    reportAndClose(this, &DownloadingMoreWd::sMoreDelete);
}

void DownloadingMoreWd::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    // Closing on focus loss emits none of the choice signals, so the owner sees no action.
    close();
}
