#pragma once

#include <QString>

// A media URL with the download choices made for it, as stored with a
// download task: url"quality*Q"type*T"subtitleLan*S"param*. Values go in
// unescaped; "%" sequences in the URL are kept as they are.
QString packUrlParams(QString url, QString quality, QString type, QString subtitleLanguage);
// The URL in front of the first "\"quality"; the whole text when absent.
QString urlOfPackedParams(QString packed);
