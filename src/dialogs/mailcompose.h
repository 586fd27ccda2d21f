#pragma once

#include <QString>
#include <QUrl>

// A "mailto:" link with the recipient, subject and body percent-encoded as
// UTF-8, so blanks, line feeds, "&", "=" and any other text reach the mail
// program as written and cannot add fields of their own.
QUrl composeMail(const QString &address, const QString &subject, const QString &body);
