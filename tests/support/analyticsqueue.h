#pragma once

#include <QStringList>

namespace testsupport {
// Names of the analytics events waiting to be posted, oldest first.
QStringList queuedAnalyticsEvents();
}
