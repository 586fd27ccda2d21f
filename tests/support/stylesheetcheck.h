#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace testsupport {

// Qt style sheets never nest braces. A "{" inside an open block (as in a
// doubled "{{"), a "}" with no block open or a block left open makes Qt drop
// the whole sheet with every sound rule in it; for doubled braces it does so
// without a word in the log. Returns what is wrong and where, or empty text
// for a sound sheet. Braces inside comments and quoted strings do not count.
QString styleSheetBraceFault(const QString &sheet);

// The same for a piece of a sheet that code joins with others at run time
// (a literal before QString::arg or "+"): only what the piece itself shows
// counts, a doubled or nested brace, since its blocks may open or close in
// another piece.
QString styleSheetPieceFault(const QString &piece);

// The string literals of C++ source text that look like style sheets or
// pieces of them, adjacent literals joined and escapes decoded, each with
// its line number.
struct SourceLiteral
{
    int line = 0;
    QString text;
};
QList<SourceLiteral> styleSheetLiterals(const QString &cppSource);

// Brace faults of the style sheets of `top` and every widget below it, one
// line each naming the widget.
QStringList widgetSheetFaults(const QWidget *top);

// The warnings Qt writes for a style sheet it cannot parse.
bool isStyleSheetParseWarning(const QString &logLine);

} // namespace testsupport
