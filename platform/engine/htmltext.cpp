/*
 * Decodes HTML character references in one left-to-right scan. decodeHtmlEntities copies text up
 * to each "&" and looks ahead for a closing ";" within a short window. It hands the body between
 * them first to appendNumeric, then to appendNamed. A reference neither one accepts is copied
 * unchanged.
 */
#include "htmltext.h"

namespace spindral {

namespace {
// Longest reference looked at after "&": "&#x10FFFF;" and the named ones
// fit; anything longer is plain text.
constexpr int kMaxReference = 10;

struct NamedReference
{
    QLatin1String name;
    QLatin1String text;
};

const NamedReference kNamed[] = {
    {QLatin1String("amp"), QLatin1String("&")},    {QLatin1String("lt"), QLatin1String("<")},
    {QLatin1String("gt"), QLatin1String(">")},     {QLatin1String("nbsp"), QLatin1String(" ")},
    {QLatin1String("quot"), QLatin1String("\"")},  {QLatin1String("apos"), QLatin1String("'")},
    {QLatin1String("lrm"), QLatin1String("")},     {QLatin1String("rlm"), QLatin1String("")},
};

int digitValue(QChar c, int base)
{
    const ushort u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (base == 16 && u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (base == 16 && u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

// Appends the character of a numeric reference body ("#65", "#x41"); false
// when body is no numeric reference.
bool appendNumeric(QStringView body, QString &out)
{
    if (body.size() < 2 || body.at(0) != QLatin1Char('#'))
        return false;
    const bool hex = body.at(1) == QLatin1Char('x') || body.at(1) == QLatin1Char('X');
    const int base = hex ? 16 : 10;
    const QStringView digits = body.mid(hex ? 2 : 1);
    if (digits.isEmpty())
        return false;
    uint code = 0;
    for (QChar c : digits) {
        const int value = digitValue(c, base);
        if (value < 0)
            return false;
        if (code <= 0x10FFFF) // saturates instead of wrapping round
            code = code * uint(base) + uint(value);
    }
    // Zero, values past 0x10FFFF and lone surrogate code points all become U+FFFD; for example,
    // "#xD800" gives U+FFFD rather than a broken surrogate.
    if (code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        code = 0xFFFD;
    // Code points above 0xFFFF take two UTF-16 units: "#x1F600" appends a high and then a low
    // surrogate.
    if (QChar::requiresSurrogates(code)) {
        out += QChar(QChar::highSurrogate(code));
        out += QChar(QChar::lowSurrogate(code));
    } else {
        out += QChar(ushort(code));
    }
    return true;
}

bool appendNamed(QStringView body, QString &out)
{
    // Exact, case-sensitive match against the table, so "&AMP;" stays undecoded.
    for (const NamedReference &entry : kNamed) {
        if (body == entry.name) {
            out += entry.text;
            return true;
        }
    }
    return false;
}
} // namespace

QString decodeHtmlEntities(const QString &text)
{
    // One pass: a decoded "&" is never read again, so "&amp;lt;" stays "&lt;".
    const int amp = text.indexOf(QLatin1Char('&'));
    // Text with no "&" is returned as it is.
    if (amp < 0)
        return text;
    QString out;
    out.reserve(text.size());
    out += QStringView(text).left(amp);
    const int n = text.size();
    int i = amp;
    while (i < n) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('&')) {
            out += c;
            ++i;
            continue;
        }
        int end = i + 1;
        // The look-ahead stops at ";", at another "&" (which starts its own candidate), or once
        // the body outgrows kMaxReference characters.
        while (end < n && end - i - 1 <= kMaxReference && text.at(end) != QLatin1Char(';')
               && text.at(end) != QLatin1Char('&'))
            ++end;
        if (end < n && text.at(end) == QLatin1Char(';')) {
            const QStringView body = QStringView(text).mid(i + 1, end - i - 1);
            if (appendNumeric(body, out) || appendNamed(body, out)) {
                i = end + 1;
                continue;
            }
        }
        // No valid reference starts here: only the "&" is copied and scanning resumes right after
        // it, so "&foo;" and "& b" pass through unchanged.
        out += c;
        ++i;
    }
    return out;
}

} // namespace spindral
