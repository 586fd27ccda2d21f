#include "widgets/networkerror.h"

#include "ui_networkerror.h"
#include "widgets/kitsupport.h"

#include <QPainter>
#include <QResizeEvent>

namespace {
const int kSpinnerSide = 40;
}

NetworkError::NetworkError(QWidget *parent)
    : QWidget(parent)
    , m_ui(new Ui::NetworkError)
{
    m_ui->setupUi(this);
    m_ui->background->raise();
    m_ui->timerLabel->raise();
    setLoadingVisible(false);
    m_ui->timerLabel->start();
    m_ui->labelIcon->move(85, 26);
    m_ui->labelIcon->setFixedSize(86, 99);
    m_ui->retryBtn->setStyleSheet(
        QString("background: %1; border:none;border-radius: 8px;font-size: 16px;color: #FFFFFF; ").arg(kit::appButton()));
    connect(m_ui->retryBtn, SIGNAL(clicked()), this, SLOT(onRetryButtonClicked()));
}

NetworkError::~NetworkError()
{
    m_ui->timerLabel->stop();
    delete m_ui;
}

StdLoading *NetworkError::spinner() const
{
    return m_ui->timerLabel;
}

void NetworkError::setLoadingVisible(bool visible)
{
    // The spinner takes the hint's place, between the title and the button.
    m_ui->labelCheck->setVisible(!visible);
    m_ui->timerLabel->setVisible(visible);
    placeSpinner();
}

void NetworkError::placeSpinner()
{
    const int y = m_ui->labelCheck->mapTo(this, m_ui->labelCheck->rect().center()).y();
    const int x = m_ui->retryBtn->mapTo(this, m_ui->retryBtn->rect().center()).x();
    m_ui->timerLabel->setGeometry(x - kSpinnerSide / 2 + 1, y - kSpinnerSide / 2 + 1, kSpinnerSide, kSpinnerSide);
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
    // The layout has placed the card for the new size by now.
    placeSpinner();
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
