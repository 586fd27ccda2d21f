/*
 * Keeps the search keywords in a JSON file. Each public call takes fileMutex, reads the whole file
 * and changes the list. It then writes the list back through QSaveFile. save moves a keyword to
 * the front, dropping entries that differ only in case, and caps the list at kMaxKeywords.
 */
#include "keywordhistory.h"

#include "enginecore.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>

#include <mutex>

namespace spindral {
namespace keywordhistory {

namespace {
constexpr int kMaxKeywords = 100;
constexpr int kMaxSuggestions = 10;
const QString kFileName = QStringLiteral("engine_keywords.json");

std::mutex &fileMutex()
{
    // Allocated once and never destroyed, so it stays usable during static destruction at exit.
    static std::mutex *mutex = new std::mutex;
    return *mutex;
}

void dropKeyword(QStringList &keywords, const QString &keyword)
{
    for (int i = keywords.size() - 1; i >= 0; --i) {
        if (keywords.at(i).compare(keyword, Qt::CaseInsensitive) == 0)
            keywords.removeAt(i);
    }
}

QString filePath() { return Engine::instance().dataFolder() + kFileName; }

QStringList read()
{
    QFile file(filePath());
    // A missing file counts as an empty history; invalid JSON or non-string entries are skipped
    // the same way.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList keywords;
    for (const QJsonValue &value : QJsonDocument::fromJson(file.readAll()).array()) {
        const QString keyword = value.toString().trimmed();
        if (!keyword.isEmpty())
            keywords.append(keyword);
    }
    return keywords;
}

void write(const QStringList &keywords)
{
    QDir().mkpath(Engine::instance().dataFolder());
    // QSaveFile leaves the old file in place until commit succeeds.
    QSaveFile file(filePath());
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.write(toJson(keywords));
    file.commit();
}
} // namespace

QStringList load()
{
    std::lock_guard<std::mutex> lock(fileMutex());
    return read();
}

void save(const QString &keyword)
{
    // simplified() trims and collapses inner whitespace: "  red   cars " is stored as "red cars".
    const QString trimmed = keyword.simplified();
    if (trimmed.isEmpty())
        return;
    std::lock_guard<std::mutex> lock(fileMutex());
    QStringList keywords = read();
    dropKeyword(keywords, trimmed);
    keywords.prepend(trimmed);
    while (keywords.size() > kMaxKeywords)
        keywords.removeLast();
    write(keywords);
}

void erase(const QString &keyword)
{
    const QString trimmed = keyword.simplified();
    std::lock_guard<std::mutex> lock(fileMutex());
    QStringList keywords = read();
    if (trimmed.isEmpty())
        keywords.clear();
    else
        dropKeyword(keywords, trimmed);
    write(keywords);
}

QStringList suggestions(const QString &text)
{
    const QString wanted = text.simplified();
    QStringList starting;
    QStringList containing;
    for (const QString &keyword : load()) {
        // Empty text matches everything, giving the ten newest. Example: "ca" against ["scar",
        // "cat", "Cab"] yields "cat", "Cab", then "scar".
        if (wanted.isEmpty() || keyword.startsWith(wanted, Qt::CaseInsensitive))
            starting.append(keyword);
        else if (keyword.contains(wanted, Qt::CaseInsensitive))
            containing.append(keyword);
    }
    return (starting + containing).mid(0, kMaxSuggestions);
}

QByteArray toJson(const QStringList &keywords)
{
    return QJsonDocument(QJsonArray::fromStringList(keywords)).toJson(QJsonDocument::Compact);
}

} // namespace keywordhistory
} // namespace spindral
