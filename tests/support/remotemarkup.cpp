/*
 * Writes one flat-coloured square picture into a private temporary folder under three names. It
 * builds img markup that points at the picture by URL, by plain path or by bare relative name. It
 * then checks a widget's painting for that colour to tell a rich-text display from a plain one.
 */
#include "remotemarkup.h"

#include <QImage>
#include <QLabel>
#include <QUrl>
#include <QWidget>

namespace {
const QRgb kPictureColour = qRgb(1, 254, 3);
const int kPictureSide = 24;
const char kCaseFreeName[] = "p.png";
} // namespace

RemoteMarkup::RemoteMarkup()
{
    m_picture = m_dir.filePath(QStringLiteral("local-picture.png"));
    QImage image(kPictureSide, kPictureSide, QImage::Format_RGB32);
    image.fill(kPictureColour);
    image.save(m_picture);
    image.save(m_dir.filePath(QLatin1String(kCaseFreeName)));
    // The same picture under the upper-case name, so a label that upper-cases its text still finds
    // a file in folder().
    image.save(m_dir.filePath(QString::fromLatin1(kCaseFreeName).toUpper()));
}

QString RemoteMarkup::pictureUrl() const
{
    return QUrl::fromLocalFile(m_picture).toString();
}

QString RemoteMarkup::text(const QString &words) const
{
    return QStringLiteral("<img src=\"%1\" width=\"%2\" height=\"%2\">%3")
        .arg(pictureUrl())
        .arg(kPictureSide)
        .arg(words);
}

QString RemoteMarkup::pathText(const QString &words) const
{
    return QStringLiteral("<img src=\"%1\" width=\"%2\" height=\"%2\">%3").arg(m_picture).arg(kPictureSide).arg(words);
}

QString RemoteMarkup::caseFreeText(const QString &words) const
{
    return QStringLiteral("<img src=\"%1\" width=\"%2\" height=\"%2\">%3")
        .arg(QLatin1String(kCaseFreeName))
        .arg(kPictureSide)
        .arg(words);
}

QString RemoteMarkup::folder() const
{
    return m_dir.path();
}

bool RemoteMarkup::drawnIn(QWidget *widget) const
{
    // Only the RGB part is compared, with alpha masked off, and one pixel of the colour is enough;
    // the grab shows the widget at its current size and state.
    const QImage shot = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < shot.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(shot.constScanLine(y));
        for (int x = 0; x < shot.width(); ++x) {
            if ((line[x] & 0xffffff) == (kPictureColour & 0xffffff))
                return true;
        }
    }
    return false;
}

bool RemoteMarkup::drawnAsRichText(QLabel *label) const
{
    const Qt::TextFormat format = label->textFormat();
    label->setTextFormat(Qt::RichText);
    const bool drawn = drawnIn(label);
    label->setTextFormat(format);
    return drawn;
}

bool RemoteMarkup::shownAsPlainText(QLabel *label) const
{
    // The label is enlarged first, since one too small to paint the 24-pixel picture would fail
    // drawnAsRichText and hide a real plain-text display.
    label->resize(qMax(label->width(), 400), qMax(label->height(), 40));
    return !drawnIn(label) && drawnAsRichText(label);
}
