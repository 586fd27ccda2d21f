#include "htmltext.h"

#include <QRegularExpression>

namespace spindral {

QString decodeHtmlEntities(QString text)
{
    static const QRegularExpression numeric(QStringLiteral("&#(x?)([0-9a-fA-F]+);"));
    QRegularExpressionMatch m;
    int from = 0;
    while ((m = numeric.match(text, from)).hasMatch()) {
        bool ok = false;
        const uint code = m.captured(2).toUInt(&ok, m.captured(1).isEmpty() ? 10 : 16);
        const QString replacement = ok ? QString::fromUcs4(&code, 1) : QString();
        text.replace(m.capturedStart(), m.capturedLength(), replacement);
        from = m.capturedStart() + replacement.size();
    }
    static const struct
    {
        const char *name;
        const char *text;
    } named[] = {{"&lt;", "<"}, {"&gt;", ">"}, {"&nbsp;", " "}, {"&quot;", "\""}, {"&apos;", "'"},
                 {"&lrm;", ""}, {"&rlm;", ""}};
    for (const auto &entity : named)
        text.replace(QLatin1String(entity.name), QLatin1String(entity.text));
    // Last, so "&amp;lt;" stays the text "&lt;".
    text.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return text;
}

} // namespace spindral
