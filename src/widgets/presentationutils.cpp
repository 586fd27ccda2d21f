/*
 * Helpers for fonts, pictures and text. Font loading goes through Qt's font database, rounding
 * paints through a clip path, and wrapping reads the line breaks back out of a text layout.
 */
#include "widgets/presentationutils.h"

#include "common/logging.h"

#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>

QString loadApplicationFont(QString path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcWidgets) << "Open font file error";
        return QString();
    }
    const int id = QFontDatabase::addApplicationFontFromData(file.readAll());
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    // A failed add yields an id whose family list is empty, so the result is empty text.
    return families.isEmpty() ? QString() : families.first();
}

QPixmap roundedPixmap(QPixmap source, int radius)
{
    QPixmap result(source.size());
    // Corners left outside the clip stay transparent.
    result.fill(Qt::transparent);
    QPainter painter(&result);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    QPainterPath clip;
    clip.addRoundedRect(0, 0, source.width(), source.height(), radius, radius, Qt::AbsoluteSize);
    painter.setClipPath(clip);
    painter.drawPixmap(0, 0, source);
    return result;
}

QString wrapTextToWidth(QString text, QFont font, int width)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    QList<QTextLine> lines;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines << line;
    }
    layout.endLayout();
    QString result;
    for (int i = 0; i < lines.size(); ++i) {
        QString piece = text.mid(lines[i].textStart(), lines[i].textLength());
        // For "hello world" broken after the blank, the pieces are "hello " and "world"; dropping
        // the blank and trimming the final line feed gives the two words on two lines.
        if (i + 1 < lines.size() && piece.endsWith(QLatin1Char(' ')))
            piece.chop(1);
        result += piece + QLatin1Char('\n');
    }
    return result.trimmed();
}
