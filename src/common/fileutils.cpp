/*
 * Turns remote titles and relative paths into names the file system accepts, and wraps a few file
 * and folder checks. Titles go through cleanFileName: blanks are simplified, forbidden characters
 * become blanks, keptNameCharacters runs, then two length cuts apply. Relative paths keep a music/
 * or video/ prefix, clean each piece the same way and probe the folder for a free name.
 */
#include "common/fileutils.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QVector>
#include <QtEndian>

namespace {
const QLatin1String kFileNameForbidden("\\/:*?\"<>|'%_#");
const QLatin1String kTitleSpecialChars("\\*\"<>|'");
const QLatin1String kMusicPrefix("music/");
const QLatin1String kVideoPrefix("video/");

// Cuts to at most `units` UTF-16 code units without splitting a surrogate pair.
QString cutToUnits(const QString &text, int units)
{
    if (text.size() <= units)
        return text;
    int end = units;
    // Stepping back one unit keeps a pair whole: with 128 units and a high surrogate at index 127,
    // only 127 units are kept.
    if (end > 0 && text.at(end - 1).isHighSurrogate())
        --end;
    return text.left(end);
}

QString cutToUtf8Bytes(QString text, int bytes)
{
    // Drops one character, or one surrogate pair, at a time until the UTF-8 form fits. E.g. 128
    // three-byte characters (384 bytes) shrink to 66 (198 bytes) under a 200-byte limit.
    while (text.toUtf8().size() > bytes) {
        int end = text.size() - 1;
        if (end > 0 && text.at(end).isLowSurrogate() && text.at(end - 1).isHighSurrogate())
            --end;
        text.truncate(end);
    }
    return text;
}

bool keepInName(uint ucs4)
{
    if (ucs4 == '_' || ucs4 == ':')
        return true;
    switch (QChar::category(ucs4)) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
    case QChar::Number_DecimalDigit:
    case QChar::Number_Letter:
    case QChar::Number_Other:
    case QChar::Letter_Uppercase:
    case QChar::Letter_Lowercase:
    case QChar::Letter_Titlecase:
    case QChar::Letter_Modifier:
    case QChar::Letter_Other:
    case QChar::Punctuation_Connector:
    case QChar::Punctuation_Dash:
    case QChar::Punctuation_Open:
    case QChar::Punctuation_Close:
    case QChar::Punctuation_InitialQuote:
    case QChar::Punctuation_FinalQuote:
    case QChar::Punctuation_Other:
        return true;
    default:
        // Symbols (currency, math, emoji), format and control characters land here and are dropped
        // unless QChar::isSpace counts them as white space.
        return QChar::isSpace(ucs4);
    }
}

// The last steps of every name, a title's or a path piece's: symbols,
// emoji and invisible characters go, then leading dots and blanks, so that
// no name is hidden, "." or ".." once cleaned. Empty text means unusable.
QString keptNameCharacters(const QString &text)
{
    const QVector<uint> in = text.toUcs4();
    QVector<uint> out;
    out.reserve(in.size());
    for (uint c : in) {
        if (keepInName(c))
            out.append(c);
    }
    QString name = QString::fromUcs4(out.constData(), out.size());
    int start = 0;
    // Example: " ..name" becomes "name", and "..." becomes empty, which callers treat as unusable.
    while (start < name.size() && (name.at(start) == QLatin1Char('.') || name.at(start).isSpace()))
        ++start;
    return name.mid(start);
}

QString cleanFileName(QString title)
{
    // Example: "a/b:c?" becomes "a b c " because forbidden characters turn into blanks after
    // simplification, so they are not collapsed again.
    QString name = title.simplified();
    for (const QChar c : kFileNameForbidden)
        name.replace(c, QLatin1Char(' '));
    return cutToUtf8Bytes(cutToUnits(keptNameCharacters(name), kMaxFileNameLength), kMaxFileNameBytes);
}
} // namespace

QString sanitizeFileName(QString title, QString fallback)
{
    const QString name = cleanFileName(title);
    if (!name.isEmpty())
        return name;
    const QString second = cleanFileName(fallback);
    // The fallback gets the same cleaning; kDefaultFileName is used only when it also leaves
    // nothing.
    return second.isEmpty() ? QString::fromLatin1(kDefaultFileName) : second;
}

bool isPlainFileExtension(const QString &extension)
{
    // Examples: "mp3" passes; "", "tar.gz" and a nine-character extension fail, as does any
    // non-ASCII letter.
    if (extension.isEmpty() || extension.size() > kMaxFileExtensionLength)
        return false;
    for (const QChar c : extension) {
        const ushort u = c.unicode();
        if (!((u >= '0' && u <= '9') || (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z')))
            return false;
    }
    return true;
}

QString removeTitleSpecialChars(QString title)
{
    QString text = title.simplified();
    for (const QChar c : kTitleSpecialChars)
        text.remove(c);
    return text;
}

QString normalizeFolderPath(QString path)
{
    if (path.isEmpty())
        return path;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!path.endsWith(QLatin1Char('/')))
        path.append(QLatin1Char('/'));
    return path;
}

QString removeBlanksBeforeSlashes(QString path)
{
    static const QRegularExpression blanksBeforeSlash(QStringLiteral(" +/"));
    return path.replace(blanksBeforeSlash, QStringLiteral("/"));
}

QString uniqueRelativeFilePath(QString folder, QString relativePath, QString suffix)
{
    QString prefix;
    QString rest = relativePath;
    // Only the first matching prefix is stripped and kept verbatim, so its slash survives the
    // piece cleaning.
    for (const QLatin1String p : {kMusicPrefix, kVideoPrefix}) {
        if (rest.startsWith(p)) {
            prefix = p;
            rest = rest.mid(p.size());
            break;
        }
    }
    // Each piece is cleaned as a title is, so a piece that leaves nothing
    // usable (empty, dots, symbols only) is named like such a title.
    QStringList pieces = rest.split(QLatin1Char('/'));
    for (QString &piece : pieces) {
        piece = keptNameCharacters(piece);
        if (piece.isEmpty())
            piece = QString::fromLatin1(kDefaultFileName);
    }
    const QString joined = pieces.join(QLatin1Char('/'));

    // Blanks before a slash are removed only after joining, e.g. "Album /Song" becomes
    // "Album/Song".
    const QString base = removeBlanksBeforeSlashes(prefix + joined);
    QString candidate = base + suffix;
    // Example: with "music/Song.mp3" taken, "music/Song(1).mp3" is tried, then "(2)" and so on
    // until QFileInfo finds nothing there.
    for (int n = 1; QFileInfo::exists(folder + candidate); ++n)
        candidate = base + QStringLiteral("(%1)").arg(n) + suffix;
    return candidate;
}

bool fileExists(QString path)
{
    return QFileInfo::exists(path);
}

bool isPngOrJpegFile(QString path)
{
    QImageReader reader(path);
    // The whole image is decoded first, so a file that starts with a signature but does not decode
    // still fails.
    if (reader.read().isNull())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = file.read(4);
    if (head.size() < 4)
        return false;
    const quint32 magic = qFromBigEndian<quint32>(head.constData());
    // Compares against the PNG signature's first four bytes, or the JPEG start-of-image marker
    // followed by 0xFF. Another decodable format such as GIF returns false.
    return magic == 0x89504E47u || (magic >> 8) == 0xFFD8FFu;
}

QString fileFolderPath(QString path)
{
    return QFileInfo(path).path();
}

bool dirExists(QString path)
{
    return QDir().exists(path);
}

bool makePath(QString path)
{
    // dirExists is true for a file too, so an existing file at the path also gives true.
    return dirExists(path) || QDir().mkpath(path);
}

QString ensurePath(QString path)
{
    if (!dirExists(path))
        QDir().mkpath(path);
    return path;
}

QString ensureSubPath(QString base, QString sub)
{
    return ensurePath(base + sub);
}

QString picturesLocation()
{
    return QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
}
