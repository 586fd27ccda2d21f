/*
 * Gathers the texts a person sees in a window and checks them against one language's translation
 * catalogue. shownTexts walks the window and its visible children, collects label, button,
 * placeholder, entry, tab and tool-tip texts, and reduces each with plain(). CatalogueWords reads
 * the .ts file once, keeping finished translations whole and split into words. strangeWord accepts
 * a text that is a whole translation, an address or path, or made only of known words, and
 * strangeTexts turns each rejected text into a message.
 */
#include "showntexts.h"

#include "testhome.h"
#include "widgets/elidedtext.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QRegularExpression>
#include <QTabBar>
#include <QTextDocument>
#include <QXmlStreamReader>

#include <algorithm>

namespace testsupport {
namespace {

// Names that stay as they are in every language: the product, the sites,
// the languages in their own words, media formats and size units.
const char *const kAllowedNames[] = {
    "Zintra", "YouTube", "YouTubeMusic", "SoundCloud", "Jamendo", "4Shared", "Vimeo", "Mixcloud", "Facebook",
    "Instagram", "Twitter", "TikTok", "Bilibili", "Dailymotion", "English", "Italiano", "Deutsch", "Fran\u00e7ais",
    "Portugu\u00eas", "Polski", "Nederlands", "Espa\u00f1ol", "Svenska", "MP3", "MP4", "M4A", "WEBM", "OPUS", "HD",
    "KB", "MB", "GB", "TB"};

// Rich text is flattened through QTextDocument, then mnemonics are removed: "&&" is parked as
// \x01, every "&" before a non-space is dropped, and the parked ones come back as "&", so "Save &&
// &Quit" becomes "Save & Quit".
QString plain(const QString &text)
{
    QString shown = text;
    if (Qt::mightBeRichText(shown)) {
        QTextDocument document;
        document.setHtml(shown);
        shown = document.toPlainText();
    }
    shown.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    shown.remove(QRegularExpression(QStringLiteral("&(?=\\S)")));
    shown.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return shown.simplified();
}

// Takes up to three names from the widget upward, using the class name for an unnamed widget, and
// stops at its window; they are joined outermost first, as "QDialog/panel/QLabel".
QString whereOf(const QWidget *widget)
{
    QStringList names;
    for (const QWidget *w = widget; w && names.size() < 3; w = w->parentWidget()) {
        const QString name = w->objectName();
        names.prepend(name.isEmpty() ? QLatin1String(w->metaObject()->className()) : name);
        if (w->isWindow())
            break;
    }
    return names.join(QLatin1Char('/'));
}

QString wholeText(const QWidget *widget, const QString &shown)
{
    // An eliding widget shows a shortened string, and the catalogue check needs the whole text.
    const ElidedText *elided = ElidedText::of(widget);
    return elided ? elided->fullText() : shown;
}

// Separators and hidden actions are skipped, and each entry is tagged with the menu's place plus "
// entry".
void addMenu(QVector<ShownText> &texts, const QMenu *menu)
{
    const QString where = whereOf(menu);
    for (const QAction *action : menu->actions()) {
        if (!action->isSeparator() && action->isVisible())
            texts.append({where + QLatin1String(" entry"), plain(action->text())});
    }
}

// Words as a person reads them; only those with two or more Latin letters
// can be English.
const QRegularExpression &wordPattern()
{
    static const QRegularExpression pattern(QStringLiteral("[\\p{L}\\p{N}'\u2019]+(\u2026|\\.\\.\\.)?"));
    return pattern;
}

// Counts only ASCII letters, so a word with fewer than two of them, such as one in another script,
// is never checked.
bool isLatinWord(const QString &word)
{
    int letters = 0;
    for (const QChar c : word) {
        if ((c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z')))
            ++letters;
    }
    return letters >= 2;
}

void addWords(QSet<QString> &words, const QString &text)
{
    QRegularExpressionMatchIterator it = wordPattern().globalMatch(plain(text));
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        // The trailing ellipsis, capture 1, is cut off, so "Downlo…" is stored as "Downlo".
        words.insert(match.captured(0).left(match.capturedLength(0) - match.capturedLength(1)));
    }
}
} // namespace

QVector<ShownText> shownTexts(QWidget *window)
{
    QVector<ShownText> texts;
    // The window is prepended so that its own texts count too; findChildren reaches every
    // descendant, and hidden ones are skipped below.
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    widgets.prepend(window);
    for (QWidget *widget : qAsConst(widgets)) {
        if (!widget->isVisible())
            continue;
        const QString where = whereOf(widget);
        if (auto *label = qobject_cast<QLabel *>(widget))
            texts.append({where, plain(wholeText(label, label->text()))});
        else if (auto *button = qobject_cast<QAbstractButton *>(widget))
            texts.append({where, plain(wholeText(button, button->text()))});
        else if (auto *line = qobject_cast<QLineEdit *>(widget))
            texts.append({where + QLatin1String(" placeholder"), plain(line->placeholderText())});
        // This chain is separate from the one above, so item texts are added beside any text the
        // widget already gave.
        if (auto *combo = qobject_cast<QComboBox *>(widget)) {
            for (int i = 0; i < combo->count(); ++i)
                texts.append({where + QLatin1String(" entry"), plain(combo->itemText(i))});
        } else if (auto *tabs = qobject_cast<QTabBar *>(widget)) {
            for (int i = 0; i < tabs->count(); ++i)
                texts.append({where + QLatin1String(" tab"), plain(tabs->tabText(i))});
        } else if (auto *list = qobject_cast<QListWidget *>(widget)) {
            for (int i = 0; i < list->count(); ++i)
                texts.append({where + QLatin1String(" entry"), plain(list->item(i)->text())});
        } else if (auto *menu = qobject_cast<QMenu *>(widget)) {
            addMenu(texts, menu);
        }
        if (!widget->toolTip().isEmpty())
            texts.append({where + QLatin1String(" tool-tip"), plain(widget->toolTip())});
    }
    // Empty texts, such as those of icon-only buttons, are dropped before checking.
    texts.erase(std::remove_if(texts.begin(), texts.end(), [](const ShownText &t) { return t.text.isEmpty(); }),
                texts.end());
    return texts;
}

CatalogueWords::CatalogueWords(const QString &code)
{
    // A missing or unreadable file leaves every set empty, and isLoaded() then reports false.
    QFile file(sourceDir() + QStringLiteral("/src/resources/ts/zintra/%1.ts").arg(code));
    if (!file.open(QIODevice::ReadOnly))
        return;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (!xml.readNextStartElement() || xml.name() != QLatin1String("translation"))
            continue;
        // A translation with any type attribute, such as unfinished, is skipped, and so is an
        // empty one.
        const bool finished = xml.attributes().value(QLatin1String("type")).isEmpty();
        const QString translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        if (!finished || translation.isEmpty())
            continue;
        m_translations.insert(plain(translation));
        addWords(m_words, translation);
    }
    for (const char *name : kAllowedNames)
        m_words.insert(QString::fromUtf8(name));
}

void CatalogueWords::addData(const QString &text)
{
    addWords(m_data, text);
}

bool CatalogueWords::isKnownWord(const QString &word, bool cut) const
{
    if (m_words.contains(word) || m_data.contains(word))
        return true;
    // A number with its unit or ending: "1.2MB", "320kbps".
    int digits = 0;
    // Leading digits are stripped and the rest is checked again, so "320kbps" is known when "kbps"
    // is; a word made of digits alone is not stripped.
    while (digits < word.size() && word.at(digits).isDigit())
        ++digits;
    if (digits > 0 && digits < word.size())
        return isKnownWord(word.mid(digits), cut);
    if (!cut)
        return false;
    // What an elided text keeps of a word.
    for (const QSet<QString> *set : {&m_words, &m_data}) {
        for (const QString &known : *set) {
            if (known.startsWith(word))
                return true;
        }
    }
    return false;
}

QString CatalogueWords::strangeWord(const QString &text) const
{
    const QString shown = plain(text);
    if (m_translations.contains(shown))
        return QString();
    // An address or a path is the page's or the user's, not a sentence.
    static const QRegularExpression address(QStringLiteral("^(\\S*://\\S*|[/~]\\S*|[\\w.-]+:\\d+/\\S*)$"));
    if (address.match(shown).hasMatch())
        return QString();
    QRegularExpressionMatchIterator it = wordPattern().globalMatch(shown);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        // Capture 1 is the ellipsis, so a word cut short by eliding is checked as a prefix.
        const bool cut = match.capturedLength(1) > 0;
        const QString word = match.captured(0).left(match.capturedLength(0) - match.capturedLength(1));
        if (isLatinWord(word) && !isKnownWord(word, cut))
            return word;
    }
    return QString();
}

QStringList strangeTexts(const QVector<ShownText> &texts, const CatalogueWords &words)
{
    QStringList faults;
    for (const ShownText &shown : texts) {
        const QString word = words.strangeWord(shown.text);
        if (!word.isEmpty())
            faults << QStringLiteral("%1 \"%2\": \"%3\" is in no catalogue").arg(shown.where, shown.text.left(80), word);
    }
    faults.removeDuplicates();
    return faults;
}

} // namespace testsupport
