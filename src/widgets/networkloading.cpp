#include "widgets/networkloading.h"

#include "ui_networkloading.h"

#include <QPainter>

NetworkLoading::NetworkLoading(QWidget *parent)
    : QWidget(parent)
    , m_ui(new Ui::NetworkLoading)
{
    m_ui->setupUi(this);
    // The ring clears its middle with the window colour; match the white panel.
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
}

NetworkLoading::~NetworkLoading()
{
    delete m_ui;
}

void NetworkLoading::setValue(int value)
{
    m_ui->networkLoading->setValue(value);
}

void NetworkLoading::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor("#fff"));
}
