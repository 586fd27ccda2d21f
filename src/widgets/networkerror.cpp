/*
 * Builds the error panel from its form and keeps the spinner running but hidden. The spinner shows
 * only between a Retry click and the owner's hideLoading call, and every show hides it again. Each
 * resize keeps the 40 px spinner at a fixed offset from the panel's centre.
 */
#include "widgets/networkerror.h"

#include "ui_networkerror.h"
#include "widgets/kitsupport.h"

#include <QPainter>
#include <QResizeEvent>

namespace {
const int kSpinnerSide = 40;
// The spinner's top-left corner from the panel's centre.
const int kSpinnerOffsetX = 40;
// On a 400x300 panel the spinner sits at (160, 170).
const int kSpinnerOffsetY = 20;
}

NetworkError::NetworkError(QWidget *parent)
    : QWidget(parent)
    , m_ui(new Ui::NetworkError)
{
    m_ui->setupUi(this);
    // Raised in this order, so the spinner ends up above the background.
    m_ui->background->raise();
    m_ui->timerLabel->raise();
    setLoadingVisible(false);
    m_ui->timerLabel->start();
    m_ui->labelIcon->move(85, 26);
    m_ui->labelIcon->setFixedSize(86, 99);
    m_ui->retryBtn->setStyleSheet(
        QString("background: %1; border:none;border-radius: 8px;font-size: 16px;color: #FFFFFF; ").arg(kit::appButton()));
    // A string-based connection, matched by name at run time.
    connect(m_ui->retryBtn, SIGNAL(clicked()), this, SLOT(onRetryButtonClicked()));
}

NetworkError::~NetworkError()
{
    // Stopped before the form and its widgets are deleted.
    m_ui->timerLabel->stop();
    delete m_ui;
}

StdLoading *NetworkError::spinner() const
{
    return m_ui->timerLabel;
}

void NetworkError::setLoadingVisible(bool visible)
{
    m_ui->timerLabel->setVisible(visible);
}

void NetworkError::onRetryButtonClicked()
{
    setLoadingVisible(true);
    emit sRetry();
}

void NetworkError::hideLoading()
{
    setLoadingVisible(false);
}

void NetworkError::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor("#fff"));
}

void NetworkError::resizeEvent(QResizeEvent *event)
{
    const QSize size = event->size();
    m_ui->timerLabel->setGeometry(size.width() / 2 - kSpinnerOffsetX, size.height() / 2 + kSpinnerOffsetY,
                                  kSpinnerSide, kSpinnerSide);
    QWidget::resizeEvent(event);
}

void NetworkError::showEvent(QShowEvent *event)
{
    setLoadingVisible(false);
    QWidget::showEvent(event);
}

void NetworkError::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
        return;
    }
    QWidget::changeEvent(event);
}
