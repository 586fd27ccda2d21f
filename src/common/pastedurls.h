#pragma once

#include <QString>
#include <QStringList>

// Splitting pasted text into addresses. Results that are said to be unique
// come back sorted by UTF-16 code units, not in input order.

// Addresses separated by blanks, line breaks, "|" or ",".
QStringList extractUrls(QString text);
// Plain addresses; search pages are left out, and the first of them is
// written to `firstSearchUrl` when given (it keeps its value otherwise).
// Separators also include ";" and the fullwidth/ideographic comma and stop.
QStringList extractPastedUrls(QString text, QString *firstSearchUrl = nullptr);
// Plain addresses; list pages go to `listPages` (emptied first), mixed search
// pages are appended to `mixedSearches`. Both keep input order and repeats.
QStringList sortPastedUrls(QString text, QStringList &listPages, QStringList &mixedSearches);
