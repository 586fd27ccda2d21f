#pragma once

#include "widgets/button.h"

#include <QColor>

// A Button painted as a rounded rectangle with hover and normal fills; the
// push button's own label is not drawn (callers lay out their own labels).
class ButtonV2 : public Button
{
    Q_OBJECT
public:
    explicit ButtonV2(QWidget *parent = nullptr);

    void setBackgroundColors(const QColor &hover, const QColor &normal);
    void setBorderColor(const QColor &color) { m_border = color; }
    void setRadius(int radius) { m_radius = radius; }
    QColor currentBackground() const { return m_current; }
    // The outline the next paint fills and strokes.
    QPainterPath outline() const;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_border = Qt::transparent;
    QColor m_hover = Qt::transparent;
    QColor m_normal = Qt::transparent;
    QColor m_current = Qt::transparent;
    int m_radius = 0;
};
