/*
 * Defines the logging category for the engine's warnings and debug lines.
 */
#include "enginelog.h"

Q_LOGGING_CATEGORY(lcSpindral, "zintra.spindral")
