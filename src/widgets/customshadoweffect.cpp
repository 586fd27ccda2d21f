/*
 * Draws a coloured halo under the source widget. draw takes the widget's pixmap in device
 * coordinates and scales it up by the distance on each side. It blurs the alpha with blurAlpha,
 * tints the result with the effect colour, then paints halo and widget at the same offset.
 * blurAlpha comes close to a Gaussian with three horizontal-then-vertical box passes over an
 * integer alpha buffer. The distance and blur setters refresh the bounds that boundingRectFor
 * computes from both, while setColor only stores the colour.
 */
#include "widgets/customshadoweffect.h"

#include <QPainter>

#include <cmath>
#include <vector>

CustomShadowEffect::CustomShadowEffect(QObject *parent)
    : QGraphicsEffect(parent)
{
}

void CustomShadowEffect::setDistance(qreal distance)
{
    m_distance = distance;
    updateBoundingRect();
}

void CustomShadowEffect::setBlurRadius(qreal radius)
{
    m_blurRadius = radius;
    updateBoundingRect();
}

void CustomShadowEffect::setColor(const QColor &color)
{
    m_color = color;
}

QRectF CustomShadowEffect::boundingRectFor(const QRectF &rect) const
{
    // Grows by blur plus distance on every side: blur 10 and distance 4 turn a 100×40 rectangle
    // into 128×68. Uniting with rect keeps the original size if the sum is negative.
    const qreal d = m_blurRadius + m_distance;
    return rect.united(rect.adjusted(-d, -d, d, d));
}

namespace {
// One running-sum box pass along rows (step 1) or columns (step = stride).
void boxPass(std::vector<int> &data, int width, int height, int radius, bool horizontal)
{
    const int lines = horizontal ? height : width;
    const int length = horizontal ? width : height;
    const int step = horizontal ? 1 : width;
    const int window = 2 * radius + 1;
    // The line is copied first, so values written back into data never feed later sums on the same
    // line.
    std::vector<int> line(length);
    for (int l = 0; l < lines; ++l) {
        // Rows start at l*width and step by 1; columns start at l and step by width.
        const int base = horizontal ? l * width : l;
        for (int i = 0; i < length; ++i)
            line[i] = data[base + i * step];
        int sum = 0;
        // Pixels outside the image count as transparent.
        for (int i = 0; i <= radius && i < length; ++i)
            sum += line[i];
        for (int i = 0; i < length; ++i) {
            // Divides by the full window even at the ends, where fewer real pixels are summed, so
            // alpha fades towards the image border.
            data[base + i * step] = sum / window;
            // Slides the window by one: the pixel at i+radius+1 enters and the one at i-radius
            // leaves, so each output costs constant time.
            const int enter = i + radius + 1;
            const int leave = i - radius;
            if (enter < length)
                sum += line[enter];
            if (leave >= 0)
                sum -= line[leave];
        }
    }
}
} // namespace

QImage blurAlpha(const QImage &image, qreal radius)
{
    QImage source = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage result(source.size(), QImage::Format_ARGB32_Premultiplied);
    result.fill(0);
    const int width = source.width();
    const int height = source.height();
    // An empty image returns the cleared result before any buffer is sized.
    if (width == 0 || height == 0)
        return result;
    std::vector<int> alpha(size_t(width) * size_t(height));
    for (int y = 0; y < height; ++y) {
        const QRgb *row = reinterpret_cast<const QRgb *>(source.constScanLine(y));
        for (int x = 0; x < width; ++x)
            alpha[size_t(y) * width + x] = qAlpha(row[x]);
    }
    // Three box passes come close to a Gaussian; the radius is taken as
    // three standard deviations.
    const double sigma = radius / 3.0;
    // Box radius from sigma: a radius of 20 gives sigma ≈ 6.67, and (√178.8 − 1)/2 ≈ 6.19 rounds
    // to 6.
    const int box = int(std::lround((std::sqrt(4.0 * sigma * sigma + 1.0) - 1.0) / 2.0));
    // Small radii give box 0, and the alpha passes through unblurred: radius 1.5 gives sigma 0.5
    // and 0.21, which rounds to 0.
    if (box > 0) {
        for (int pass = 0; pass < 3; ++pass) {
            boxPass(alpha, width, height, box, true);
            boxPass(alpha, width, height, box, false);
        }
    }
    for (int y = 0; y < height; ++y) {
        QRgb *row = reinterpret_cast<QRgb *>(result.scanLine(y));
        for (int x = 0; x < width; ++x)
            row[x] = qRgba(0, 0, 0, alpha[size_t(y) * width + x]);
    }
    return result;
}

void CustomShadowEffect::draw(QPainter *painter)
{
    // With no blur and no distance, the widget is drawn plainly.
    if (m_blurRadius + m_distance <= 0) {
        drawSource(painter);
        return;
    }
    QPoint offset;
    // Device coordinates under an identity transform keep the halo under
    // the widget wherever the widget sits in its window.
    const QPixmap source = sourcePixmap(Qt::DeviceCoordinates, &offset, QGraphicsEffect::PadToEffectiveBoundingRect);
    // A null pixmap ends the paint without drawing anything.
    if (source.isNull())
        return;
    // Restored at the end, so the caller's later painting keeps its transform.
    const QTransform saved = painter->worldTransform();
    painter->setWorldTransform(QTransform());

    // A 100×40 source with distance 6 gives a 112×52 image; the scaled source is drawn 6 pixels up
    // and to the left.
    const QSize size(int(source.width() + 2 * m_distance), int(source.height() + 2 * m_distance));
    QImage enlarged(size, QImage::Format_ARGB32_Premultiplied);
    enlarged.fill(0);
    {
        QPainter p(&enlarged);
        // Source mode copies the scaled pixels, alpha included, onto the cleared image.
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawPixmap(QPointF(-m_distance, -m_distance), source.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    }
    QImage halo = blurAlpha(enlarged, m_blurRadius);
    {
        QPainter p(&halo);
        // SourceIn keeps the blurred alpha as a mask and replaces the colour with m_color, whose
        // own alpha multiplies in.
        p.setCompositionMode(QPainter::CompositionMode_SourceIn);
        p.fillRect(halo.rect(), m_color);
    }
    // Halo first, then the unblurred source on top at the same offset.
    painter->drawImage(offset, halo);
    painter->drawPixmap(offset, source);
    painter->setWorldTransform(saved);
}

void setCustomShadow(QWidget *widget)
{
    if (!widget)
        return;
    // The widget is the effect's parent, and setGraphicsEffect also takes ownership, deleting any
    // effect set before.
    auto *effect = new CustomShadowEffect(widget);
    effect->setBlurRadius(20);
    effect->setDistance(6);
    effect->setColor(QColor(200, 200, 200, 80));
    widget->setGraphicsEffect(effect);
}
