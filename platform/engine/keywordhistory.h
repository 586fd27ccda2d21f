#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace spindral {

// Keywords the user searched for, newest first, in a JSON array file in the
// engine's data folder. Every call reads and writes the file under one lock,
// so several engine threads never lose each other's entries.
namespace keywordhistory {

QStringList load();
void save(const QString &keyword);
// An empty keyword clears the whole history.
void erase(const QString &keyword);
// Stored keywords that contain text, those starting with it first.
QStringList suggestions(const QString &text);
QByteArray toJson(const QStringList &keywords);

} // namespace keywordhistory
} // namespace spindral
