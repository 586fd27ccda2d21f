/*
 * Builds the main-frame clipboard script from a resource and ties it to the prompt texts the view
 * recognises. clientScript puts the same fixed prompt strings into the script, as JavaScript
 * literals, that callOf later matches. This keeps the page's prompts and the view's check in step.
 * promptText and callOf map between the Call values and those strings.
 */
#include "cef/cefclipboard.h"

#include "common/logging.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

namespace {
const char kReadPrompt[] = "cefViewClipboard:read";
const char kWritePrompt[] = "cefViewClipboard:write";

// A JavaScript string literal for any text (JSON string syntax).
QString jsString(const QString &text)
{
    // Serialises a one-element array to ["..."] and cuts off the brackets, leaving the quoted,
    // escaped string; for example, a"b becomes "a\"b".
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(array.mid(1, array.size() - 2));
}
} // namespace

namespace CefClipboard {

QString clientScript()
{
    // Built once on the first call; if the resource is missing, the empty result is kept and the
    // file is not read again.
    static const QString script = [] {
        QFile f(QStringLiteral(":/cef/cefclipboard.js"));
        if (!f.open(QIODevice::ReadOnly)) {
            qCWarning(lcPlatform) << "[QCefView] missing resource" << f.fileName();
            return QString();
        }
        QString text = QString::fromUtf8(f.readAll());
        text.replace(QLatin1String("__READ_PROMPT__"), jsString(promptText(Call::Read)));
        text.replace(QLatin1String("__WRITE_PROMPT__"), jsString(promptText(Call::Write)));
        return text;
    }();
    return script;
}

QString promptText(Call call)
{
    switch (call) {
    case Call::Read: return QString::fromLatin1(kReadPrompt);
    case Call::Write: return QString::fromLatin1(kWritePrompt);
    case Call::None: break;
    }
    return QString();
}

// The comparison is exact and case-sensitive, so any other prompt text gives None.
Call callOf(const QString &prompt)
{
    if (prompt == QLatin1String(kReadPrompt))
        return Call::Read;
    if (prompt == QLatin1String(kWritePrompt))
        return Call::Write;
    return Call::None;
}

} // namespace CefClipboard
