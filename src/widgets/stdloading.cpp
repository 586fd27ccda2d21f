#include "widgets/stdloading.h"

#include "common/colorutils.h"

#include <QPainter>
#include <QResizeEvent>

#include <cmath>

namespace {
const char kAccent[] = "rgba(90, 72, 243, 1)";
// Every spinner shows this many dots, whatever count was asked for.
const int kShownDots = 8;
} // namespace

StdLoading::StdLoading(QWidget *parent)
    : QWidget(parent)
    , m_color(colorFromRgba(kAccent))
{
    connect(&m_timer, &QTimer::timeout, this, &StdLoading::refresh);
}

void StdLoading::start()
{
    m_running = true;
    m_timer.setInterval(m_interval);
    if (isVisible())
        m_timer.start();
}

void StdLoading::stop()
{
    m_running = false;
    m_timer.stop();
}

void StdLoading::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_running && isVisible() && !m_timer.isActive())
        m_timer.start();
}

void StdLoading::hideEvent(QHideEvent *event)
{
    // Also the spontaneous hide of a minimised window, which leaves the
    // widget flagged visible.
    QWidget::hideEvent(event);
    m_timer.stop();
}

void StdLoading::refresh()
{
    repaint();
}

void StdLoading::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_size = float(qMin(width(), height()));
    const float centre = m_size / 2;
    m_ringRadius = centre - m_maxDiameter / 2 - 1;
    m_dotCount = kShownDots;
    const float radiusStep = (m_maxDiameter - m_minDiameter) / (m_dotCount - 1) / 2;
    const float angleStep = 360.0f / m_dotCount;
    m_radii.clear();
    m_centres.clear();
    for (int i = 0; i < m_dotCount; ++i) {
        m_radii.append(m_maxDiameter / 2 - i * radiusStep);
        const float theta = -angleStep * i * 0.017453292f;
        m_centres.append(QPointF(float(centre + m_ringRadius * std::cos(double(theta))),
                                 float(centre - m_ringRadius * std::sin(double(theta)))));
    }
}

void StdLoading::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(m_color);
    painter.setBrush(QBrush(m_color, Qt::SolidPattern));
    // The lists, not the stored count, bound the dots: a count set after
    // the last resize must not index past them.
    const int n = m_centres.size();
    for (int i = 0; i < n; ++i) {
        const qreal r = m_radii.at((m_step + n - i) % n);
        painter.drawEllipse(m_centres.at(i), r, r);
    }
    ++m_step;
}
