#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>

// Members of the URL configuration that are put after one of the brand's
// origins (page, web application, API, update and installer paths) or into
// a request address as they stand (the product and platform words). A
// served configuration may change them only so that the request stays on
// the origin already trusted: a path begins with one "/", names no scheme
// or host, steps out with no ".." segment, and carries no backslash, space,
// control or non-ASCII character, percent-encoded or not; a word is letters,
// digits, "-", ".", "_" and "~". Other members (ids, switches, the full
// addresses of outside pages) are not checked here.

bool isServedPathMember(const QString &key);
bool isServedWordMember(const QString &key);

// Why a served value may not stand as a path or as a word; empty when it may.
QString servedPathRefusal(const QJsonValue &value);
QString servedWordRefusal(const QJsonValue &value);

// `served` with each path and word member checked. A refused member keeps
// its value in `trusted`, or is dropped when there is none; each refusal is
// logged as a warning and its name goes to `refused`.
QJsonObject checkServedPaths(const QJsonObject &served, const QJsonObject &trusted,
                             QStringList *refused = nullptr);
