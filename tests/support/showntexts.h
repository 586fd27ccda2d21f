#pragma once

#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

class QWidget;

namespace testsupport {

// A text a person sees: where it is and what it says, markup and
// mnemonics taken out.
struct ShownText
{
    QString where;
    QString text;
};

// The texts of the shown widgets of a window and of its shown children:
// labels, buttons, tool-tips, every entry of a drop-down, tabs, list
// entries, placeholders, and the entries of a shown menu.
QVector<ShownText> shownTexts(QWidget *window);

// What one language's catalogue lets the interface say. A shown text
// passes when it is one of the catalogue's finished translations (with
// numbers or other passing texts where the translation has placeholders),
// or when each of its words is a word of those translations, an allowed
// name, or a word of the data the test put on screen. Anything else is a
// text the extractor never saw or a widget that kept another language.
class CatalogueWords
{
public:
    // Reads src/resources/ts/zintra/<code>.ts of the checkout.
    explicit CatalogueWords(const QString &code);

    bool isLoaded() const { return !m_translations.isEmpty(); }
    // Words of texts the test itself shows (titles, paths, addresses).
    void addData(const QString &text);
    // Empty when the text passes; else the word that is in no catalogue.
    QString strangeWord(const QString &text) const;

private:
    bool matchesTranslation(const QString &text, int depth) const;
    bool isKnownWord(const QString &word, bool cut) const;

    QSet<QString> m_translations;
    QStringList m_patterns;
    QSet<QString> m_words;
    QSet<QString> m_data;
};

// "<where> "<text>": <word> is in no catalogue" for each failing text.
QStringList strangeTexts(const QVector<ShownText> &texts, const CatalogueWords &words);

} // namespace testsupport
