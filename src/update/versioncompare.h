#pragma once

#include <QString>

// Compares two dotted version texts part by part as whole numbers: a part
// that is not a number counts as 0 and so does a missing one, so "3.2" is
// newer than "3.1.0" and "3.1" equals "3.1.0". Negative when a is older than
// b, 0 when equal, positive when a is newer.
int compareVersions(const QString &a, const QString &b);
