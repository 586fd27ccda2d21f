#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

// Strict readers for callers that must tell bad JSON from empty JSON: 0 when
// the text holds a JSON value of the asked-for kind (given to `out`), -1
// otherwise, with `out` left as it was. The text ends at an embedded NUL.
int parseJsonObject(QString text, QJsonObject &out);
int parseJsonArray(QString text, QJsonArray &out);
