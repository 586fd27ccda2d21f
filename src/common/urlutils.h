#pragma once

#include <QString>

// Loose web-address tests for user input. Safe on any thread.

// The trimmed text is one word beginning with http://, https://, ftp:// or
// "www." (any case) and a word character; the rest is not checked.
bool isUrl(QString text);
// The text as is begins like an address; blanks and more words may follow.
bool startsWithUrl(QString text);
// The whole trimmed text is a scheme or "www.", a dotted host and an optional
// path or query.
bool isWholeUrl(QString text);
// The site's "/favicon.ico" address, or empty text for a non-address.
QString faviconUrl(QString url);
// An absolute http or https address with a host: the only links that pages,
// banners and server replies may have opened.
bool isWebLink(const QString &text);
