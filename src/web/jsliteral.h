#pragma once

#include <QString>

// Text handed to a page inside a script is always a JavaScript string
// literal built here, never pasted between quotes: a quote, a backslash,
// a line separator or "</script>" in a path, keyword or reply cannot end
// the string and run as code.
QString jsStringLiteral(const QString &text);

// A script expression giving the page the JSON value of json (an object
// stays an object): JSON.parse over a string literal. Empty text when json
// is not valid JSON, so callers send nothing.
QString jsJsonExpression(const QString &json);
