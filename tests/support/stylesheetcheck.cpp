/*
 * Checks Qt style sheets for brace faults, whether they are sheets set on widgets or string
 * literals found in C++ source. Both brace checks first blank out comments and quoted strings at
 * equal length, so the positions that place() reports match the original text. styleSheetLiterals
 * scans source text on its own, joins adjacent literals and keeps those that looksLikeStyleSheet
 * accepts. widgetSheetFaults runs the whole-sheet check over a widget tree.
 */
#include "stylesheetcheck.h"

#include <QRegularExpression>
#include <QWidget>

namespace testsupport {

namespace {

// Where a character of the sheet lies, for the messages.
QString place(const QString &text, int index)
{
    const int line = text.leftRef(index).count(QLatin1Char('\n')) + 1;
    const int column = index - text.lastIndexOf(QLatin1Char('\n'), index - 1);
    return QStringLiteral("line %1 column %2").arg(line).arg(column);
}

// The sheet with comments and quoted strings blanked out (same length, so
// places stay right).
QString withoutCommentsAndStrings(const QString &sheet)
{
    QString out = sheet;
    int i = 0;
    while (i < out.size()) {
        if (out.midRef(i, 2) == QLatin1String("/*")) {
            const int end = out.indexOf(QLatin1String("*/"), i + 2);
            // An unclosed comment runs to the end, and newlines inside it are kept so line numbers
            // stay right.
            const int stop = end < 0 ? out.size() : end + 2;
            for (int k = i; k < stop; ++k)
                if (out[k] != QLatin1Char('\n'))
                    out[k] = QLatin1Char(' ');
            i = stop;
        } else if (out[i] == QLatin1Char('"') || out[i] == QLatin1Char('\'')) {
            // The quote marks stay and only what lies between them is blanked; a backslash skips
            // the next character, so \" does not end the string.
            const QChar quote = out[i];
            int k = i + 1;
            while (k < out.size() && out[k] != quote) {
                if (out[k] == QLatin1Char('\\'))
                    ++k;
                ++k;
            }
            for (int j = i + 1; j < qMin(k, out.size()); ++j)
                out[j] = QLatin1Char(' ');
            i = k + 1;
        } else {
            ++i;
        }
    }
    return out;
}

// The next character after `index` that is not white space, or a null char.
QChar nextVisible(const QString &text, int index)
{
    for (int i = index + 1; i < text.size(); ++i) {
        if (!text[i].isSpace())
            return text[i];
    }
    return QChar();
}

QString decodeEscapes(const QString &raw)
{
    QString out;
    for (int i = 0; i < raw.size(); ++i) {
        if (raw[i] != QLatin1Char('\\') || i + 1 == raw.size()) {
            out += raw[i];
            continue;
        }
        const QChar c = raw[++i];
        switch (c.unicode()) {
        case 'n': out += QLatin1Char('\n'); break;
        case 't': out += QLatin1Char('\t'); break;
        case 'r': out += QLatin1Char('\r'); break;
        case '"': case '\'': case '\\': case '?': out += c; break;
        default: out += QLatin1Char('\\'); out += c; break;
        }
    }
    return out;
}

// A literal is taken for (a piece of) a style sheet when it names a Qt
// class, an object name or a sub-control before a brace, or declares a
// property of Qt's style sheets; scripts for web pages are not, though
// they may carry the pages' own CSS, which nests.
bool looksLikeStyleSheet(const QString &text)
{
    static const QRegularExpression script(
        QStringLiteral("\\bfunction\\b|\\bdocument\\.|\\bwindow\\.|@keyframes|@media|<style|<html"));
    // Script markers rule a literal out before any other match, since CSS carried in page scripts
    // may nest braces.
    if (script.match(text).hasMatch())
        return false;
    static const QRegularExpression selector(QStringLiteral("(\\bQ[A-Z]\\w*|#\\w+|::?[a-z-]+)\\s*\\{"));
    // A property name may go on with more letters or dashes, so "border-radius:" matches through
    // "border"; it must start the text or follow white space, ";" or "{".
    static const QRegularExpression property(QStringLiteral(
        "(^|[\\s;{])(background|border|color|font|padding|margin|image|min-width|max-width|min-height|"
        "max-height|width|height|subcontrol|selection|outline|spacing|text-align|text-decoration|line-height|"
        "icon-size|opacity|qproperty)[a-z-]*\\s*:"));
    return selector.match(text).hasMatch() || property.match(text).hasMatch();
}

} // namespace

QString styleSheetBraceFault(const QString &sheet)
{
    const QString text = withoutCommentsAndStrings(sheet);
    int depth = 0;
    int opened = -1;
    // One flag is enough for depth because Qt sheets never nest: "a{{b}}" fails at the second "{",
    // and "a{b}}" at the second "}".
    for (int i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('{')) {
            if (depth > 0)
                return QStringLiteral("'{' inside the block opened at %1, at %2").arg(place(text, opened), place(text, i));
            depth = 1;
            opened = i;
        } else if (text[i] == QLatin1Char('}')) {
            if (depth == 0)
                return QStringLiteral("'}' with no block open, at %1").arg(place(text, i));
            depth = 0;
        }
    }
    if (depth > 0)
        return QStringLiteral("block opened at %1 is never closed").arg(place(text, opened));
    return QString();
}

// Unlike the whole-sheet check, an unmatched "}" or an unclosed "{" is allowed here, because
// another piece may supply the rest.
QString styleSheetPieceFault(const QString &piece)
{
    const QString text = withoutCommentsAndStrings(piece);
    int depth = 0;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != QLatin1Char('{') && c != QLatin1Char('}'))
            continue;
        // White space between the braces does not matter, so "{ {" counts as doubled, while "{}"
        // does not.
        if (nextVisible(text, i) == c)
            return QStringLiteral("doubled '%1' at %2").arg(c).arg(place(text, i));
        if (c == QLatin1Char('{')) {
            if (depth > 0)
                return QStringLiteral("nested '{' at %1").arg(place(text, i));
            depth = 1;
        } else {
            depth = 0;
        }
    }
    return QString();
}

QList<SourceLiteral> styleSheetLiterals(const QString &src)
{
    QList<SourceLiteral> found;
    SourceLiteral current;
    bool open = false; // `current` may still be joined with a following literal
    // Ends the current run of joined literals and keeps it only when it reads as a style sheet;
    // the run's line is that of its first piece.
    auto flush = [&] {
        if (open && looksLikeStyleSheet(current.text))
            found << current;
        open = false;
        current = SourceLiteral();
    };
    int line = 1;
    int i = 0;
    const int n = src.size();
    while (i < n) {
        const QChar c = src[i];
        if (c == QLatin1Char('\n')) {
            ++line;
            ++i;
        } else if (c.isSpace()) {
            ++i;
        } else if (src.midRef(i, 2) == QLatin1String("//")) {
            while (i < n && src[i] != QLatin1Char('\n'))
                ++i;
        } else if (src.midRef(i, 2) == QLatin1String("/*")) {
            const int end = src.indexOf(QLatin1String("*/"), i + 2);
            const int stop = end < 0 ? n : end + 2;
            line += src.midRef(i, stop - i).count(QLatin1Char('\n'));
            i = stop;
        } else if (c == QLatin1Char('\'')) {
            flush();
            ++i;
            while (i < n && src[i] != QLatin1Char('\'') && src[i] != QLatin1Char('\n'))
                i += src[i] == QLatin1Char('\\') ? 2 : 1;
            ++i;
        } else if (c == QLatin1Char('R') && src.midRef(i, 2) == QLatin1String("R\"")) {
            // The raw string's delimiter lies between R" and "(", so the terminator is ")" plus
            // the delimiter plus "\"", as in R"x(a{}b)x"; the body is taken without decoding.
            const int paren = src.indexOf(QLatin1Char('('), i + 2);
            const QString close = QLatin1Char(')') + src.mid(i + 2, paren - i - 2) + QLatin1Char('"');
            const int end = src.indexOf(close, paren);
            const int stop = end < 0 ? n : end;
            if (!open)
                current.line = line;
            current.text += src.mid(paren + 1, stop - paren - 1);
            open = true;
            line += src.midRef(i, stop - i).count(QLatin1Char('\n'));
            i = end < 0 ? n : end + close.size();
        } else if (c == QLatin1Char('"')) {
            int k = i + 1;
            while (k < n && src[k] != QLatin1Char('"') && src[k] != QLatin1Char('\n'))
                k += src[k] == QLatin1Char('\\') ? 2 : 1;
            if (!open)
                current.line = line;
            current.text += decodeEscapes(src.mid(i + 1, k - i - 1));
            open = true;
            i = k + 1;
        } else {
            flush();
            ++i;
        }
    }
    flush();
    return found;
}

QStringList widgetSheetFaults(const QWidget *top)
{
    // The top widget comes first, then all its descendants; each fault line is class#objectName
    // followed by the fault.
    QList<const QWidget *> widgets{top};
    for (const QWidget *w : top->findChildren<QWidget *>())
        widgets << w;
    QStringList faults;
    for (const QWidget *w : widgets) {
        const QString fault = styleSheetBraceFault(w->styleSheet());
        if (!fault.isEmpty())
            faults << QStringLiteral("%1#%2: %3").arg(QLatin1String(w->metaObject()->className()), w->objectName(), fault);
    }
    return faults;
}

bool isStyleSheetParseWarning(const QString &logLine)
{
    return logLine.contains(QLatin1String("Could not parse stylesheet"))
           || logLine.contains(QLatin1String("Could not parse application stylesheet"));
}

} // namespace testsupport
