#pragma once

#include <QColor>
#include <QPointF>
#include <QTimer>
#include <QVector>
#include <QWidget>

// Busy indicator: a ring of dots whose largest dot runs clockwise, one
// position per paint, with smaller dots trailing behind it. A started
// spinner animates only while it is visible: hidden, its timer is stopped so
// it does not wake the GUI thread twenty times a second for nothing.
class StdLoading : public QWidget
{
    Q_OBJECT
public:
    explicit StdLoading(QWidget *parent = nullptr);

    void start();
    void stop();
    // Started and not stopped, whether or not it is on screen.
    bool isRunning() const { return m_running; }
    // Whether its repaint timer is armed: running and visible.
    bool isAnimating() const { return m_timer.isActive(); }
    void setDotCount(int count) { m_dotCount = count; }
    void setColor(const QColor &color) { m_color = color; }
    void setMaxDotDiameter(float diameter) { m_maxDiameter = diameter; }
    void setMinDotDiameter(float diameter) { m_minDiameter = diameter; }

    float ringRadius() const { return m_ringRadius; }
    QVector<float> dotRadii() const { return m_radii; }
    QVector<QPointF> dotCentres() const { return m_centres; }
    int step() const { return m_step; }

public slots:
    void refresh();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    int m_step = 0;
    QColor m_color;
    int m_dotCount = 12;
    float m_minDiameter = 3;
    float m_maxDiameter = 8;
    int m_interval = 50;
    bool m_running = false;
    QTimer m_timer;
    float m_size = 0;
    float m_ringRadius = 0;
    QVector<float> m_radii;
    QVector<QPointF> m_centres;
};
