#pragma once

#include <QString>
#include <QStringList>

// The interface languages the program ships and how one is put in force.
namespace uilanguage {
// The thirteen codes the program has translations for.
const QStringList &shippedCodes();
bool isShipped(const QString &code);
// Stores the code in the per-user language file, loads its translation
// (every LanguageNotify widget retranslates) and tells the web pages and
// the index page's analytics. Empty text means English. Returns the code in
// force; when the file cannot be written the chosen code still applies for
// this run and a warning is logged.
QString apply(const QString &code);
} // namespace uilanguage
