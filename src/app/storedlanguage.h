#pragma once

#include <QString>

// The interface language kept in the storage folder's language file.
namespace StoredLanguage {

// The stored code (empty for English; older files may hold a display name,
// read as its code); empty text when the file cannot be read.
QString read();
// With empty text: the stored code, or "en" when the file cannot be read.
// With a code: stores it (English as an empty file) and returns it, or
// empty text when the file cannot be written.
QString language(const QString &lan);

} // namespace StoredLanguage
