#pragma once

#include <QString>
#include <QStringList>

// Short texts for the interface. Safe on any thread.

// "--" for no size when asked, else B, KB, MB or GB with two decimals.
QString formatFileSize(qint64 bytes, bool dashWhenNone);
// "mm:ss" below an hour, "hh:mm:ss" from an hour on; "00:00" for negatives.
QString formatDuration(int seconds);
// "00m00s" / "01h01m01s" style.
QString formatDurationHms(int seconds);
// Doubles every single quote, for the statements that still paste text
// between quotes.
QString escapeSqlQuotes(QString text);
// Items split at ";" and white space, unique, in code-unit order.
QStringList splitSemicolonList(QString text);
// Small dark-grey rich-text tool-tip. The text is HTML-escaped: it is often a
// remote title, and rich text would otherwise interpret its markup.
QString toolTipHtml(QString text);
