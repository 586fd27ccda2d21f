#pragma once

#include <QLoggingCategory>

// The engine library's own category: it links QtCore only, not the
// program's core with its categories. Turn its debug lines on with
// QT_LOGGING_RULES="zintra.spindral.debug=true".
Q_DECLARE_LOGGING_CATEGORY(lcSpindral)
