#pragma once

#include <QColor>
#include <QGraphicsEffect>

// Soft coloured halo under a widget: the widget's picture, enlarged a little
// about its centre, blurred and filled with one colour, drawn beneath it.
class CustomShadowEffect : public QGraphicsEffect
{
    Q_OBJECT
public:
    explicit CustomShadowEffect(QObject *parent = nullptr);

    void setDistance(qreal distance);
    void setBlurRadius(qreal radius);
    void setColor(const QColor &color);
    qreal distance() const { return m_distance; }
    qreal blurRadius() const { return m_blurRadius; }
    QColor color() const { return m_color; }

    QRectF boundingRectFor(const QRectF &rect) const override;

protected:
    void draw(QPainter *painter) override;

private:
    qreal m_distance = 4.0;
    qreal m_blurRadius = 10.0;
    QColor m_color = QColor(0, 0, 0, 80);
};

// Blurs the alpha channel of a premultiplied ARGB image; colour channels
// come out black. Used for halos that are filled with one colour afterwards.
QImage blurAlpha(const QImage &image, qreal radius);

void setCustomShadow(QWidget *widget);
