#include "fixtures.h"

#include "testhome.h"

namespace testsupport {

QString fixturePath(const QString &relative)
{
    return sourceDir() + QStringLiteral("/tests/fixtures/") + relative;
}

} // namespace testsupport
