#pragma once

#include <QString>

namespace testsupport {
// Path of a file below tests/fixtures.
QString fixturePath(const QString &relative);
}
