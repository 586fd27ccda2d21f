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
    if (end > 0 && text.at(end - 1).isHighSurrogate())
        --end;
    return text.left(end);
}

QString cutToUtf8Bytes(QString text, int bytes)
{
    while (text.toUtf8().size() > bytes) {
        int end = text.size() - 1;
        if (end > 0 && text.at(end).isLowSurrogate() && text.at(end - 1).isHighSurrogate())
            --end;
        text.truncate(end);
    }
    return text;
}

bool isUnusableName(const QString &name)
{
    const QString trimmed = name.trimmed();
    return trimmed.isEmpty() || trimmed == QLatin1String(".") || trimmed == QLatin1String("..");
}

QString cleanFileName(QString title)
{
    QString name = title.simplified();
    for (const QChar c : kFileNameForbidden)
        name.replace(c, QLatin1Char(' '));
    return cutToUtf8Bytes(cutToUnits(name, kMaxFileNameLength), kMaxFileNameBytes);
}

bool keepInPathPiece(uint ucs4)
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
        return QChar::isSpace(ucs4);
    }
}

QString cleanPathPiece(const QString &piece)
{
    const QVector<uint> in = piece.toUcs4();
    QVector<uint> out;
    out.reserve(in.size());
    for (uint c : in) {
        if (keepInPathPiece(c))
            out.append(c);
    }
    const QString cleaned = QString::fromUcs4(out.constData(), out.size());
    // A dot piece would climb out of (or stay on) the folder it names.
    if (cleaned == QLatin1String(".") || cleaned == QLatin1String(".."))
        return {};
    return cleaned;
}
} // namespace

QString sanitizeFileName(QString title, QString fallback)
{
    const QString name = cleanFileName(title);
    if (!isUnusableName(name))
        return name;
    const QString second = cleanFileName(fallback);
    return isUnusableName(second) ? QString::fromLatin1(kDefaultFileName) : second;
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
    for (const QLatin1String p : {kMusicPrefix, kVideoPrefix}) {
        if (rest.startsWith(p)) {
            prefix = p;
            rest = rest.mid(p.size());
            break;
        }
    }
    while (rest.startsWith(QLatin1Char('.')))
        rest = rest.mid(1).trimmed();

    QStringList pieces = rest.split(QLatin1Char('/'));
    for (QString &piece : pieces)
        piece = cleanPathPiece(piece);
    QString joined = pieces.join(QLatin1Char('/'));
    if (joined.isEmpty())
        joined = QString::fromLatin1(kDefaultFileName);

    const QString base = removeBlanksBeforeSlashes(prefix + joined);
    QString candidate = base + suffix;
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
    if (reader.read().isNull())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = file.read(4);
    if (head.size() < 4)
        return false;
    const quint32 magic = qFromBigEndian<quint32>(head.constData());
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
