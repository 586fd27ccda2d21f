/*
 * Keeps the interface language as a one-line file in the app storage folder. Both read paths go
 * through readLanguageFile, which turns a display name left by an older version into its code, so
 * a file holding "German" reads as "de". Writing stores a code, and English is stored as an empty
 * file.
 */
#include "app/storedlanguage.h"

#include "common/appfolders.h"

#include <QFile>

namespace {
const char kLanguageFile[] = ".lan";
const char kEnglish[] = "en";

// Display names older versions stored instead of codes.
const struct
{
    const char *name;
    const char *code;
} kStoredLanguageNames[] = {
    {"English", ""},     {"Italian", "it"},    {"German", "de"},    {"French", "fr"},       {"Polish", "pl"},
    {"Portuguese", "pt"}, {"Swedish", "sv"},   {"Spanish", "es"},   {"Netherlands", "nl"}, {"Japanese", "ja"},
    {"Korean", "ko"},    {"CN-Chinese", "zh-cn"}, {"TC-Chinese", "zh-tw"},
};

QString languageFile()
{
    return appStorageFolder() + QLatin1String(kLanguageFile);
}

// The first line of the language file; false when it cannot be opened.
bool readLanguageFile(QString &code)
{
    QFile file(languageFile());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    // Only the first line counts. readLine keeps the line end, so both the "\r\n" and "\n" forms
    // are removed below.
    const QString line = QString::fromUtf8(file.readLine());
    file.close();
    QString name = line;
    name.remove(QLatin1String("\r\n"));
    name.remove(QLatin1Char('\n'));
    for (const auto &row : kStoredLanguageNames) {
        if (name == QLatin1String(row.name)) {
            // "English" maps to empty text, the same result an empty file gives.
            code = QLatin1String(row.code);
            return true;
        }
    }
    // Any other text passes through unchanged as the code, including the empty text of an empty
    // file.
    code = name;
    return true;
}
} // namespace

namespace StoredLanguage {

QString read()
{
    QString code;
    return readLanguageFile(code) ? code : QString();
}

QString language(const QString &lan)
{
    if (lan.isEmpty()) {
        QString code;
        return readLanguageFile(code) ? code : QString::fromLatin1(kEnglish);
    }
    QFile file(languageFile());
    // Truncate clears the file first, so storing English leaves it empty, and read() then gives
    // empty text.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return QString();
    if (lan != QLatin1String(kEnglish))
        file.write(lan.toUtf8());
    return lan;
}

} // namespace StoredLanguage
