/*
 * Frameless, translucent overlay that starts its spinner as soon as it is built and tints itself
 * with a faint dark wash.
 */
#include "widgets/loadingwd.h"

#include "ui_loadingwd.h"

#include <QPainter>

LoadingWd::LoadingWd(QWidget *parent)
    : QFrame(parent)
    , m_ui(new Ui::LoadingWd)
{
    m_ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);
    setAttribute(Qt::WA_TranslucentBackground);
    m_ui->loadingGif->start();
}

LoadingWd::~LoadingWd()
{
    delete m_ui;
}

StdLoading *LoadingWd::spinner() const
{
    return m_ui->loadingGif;
}

void LoadingWd::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setBrush(QColor(0, 0, 0, 20));
    // Starting one pixel outside and drawing one pixel wider puts the pen outline beyond every
    // edge, so only the alpha 20 fill shows.
    painter.drawRect(-1, -1, width() + 1, height() + 1);
}

void LoadingWd::changeEvent(QEvent *event)
{
    // Retranslates the form and returns without calling the base handler.
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
        return;
    }
    QWidget::changeEvent(event);
}
