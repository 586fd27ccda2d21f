#include "logging.h"

// Debug output is opt-in through QT_LOGGING_RULES; warnings always show.
Q_LOGGING_CATEGORY(lcCommon, "zintra.common", QtInfoMsg)
Q_LOGGING_CATEGORY(lcApp, "zintra.app", QtInfoMsg)
Q_LOGGING_CATEGORY(lcData, "zintra.data", QtInfoMsg)
Q_LOGGING_CATEGORY(lcEngine, "zintra.engine", QtInfoMsg)
Q_LOGGING_CATEGORY(lcWeb, "zintra.web", QtInfoMsg)
Q_LOGGING_CATEGORY(lcWidgets, "zintra.widgets", QtInfoMsg)
Q_LOGGING_CATEGORY(lcShell, "zintra.shell", QtInfoMsg)
Q_LOGGING_CATEGORY(lcAccount, "zintra.account", QtInfoMsg)
Q_LOGGING_CATEGORY(lcSettings, "zintra.settings", QtInfoMsg)
Q_LOGGING_CATEGORY(lcUpdate, "zintra.update", QtInfoMsg)
Q_LOGGING_CATEGORY(lcDialogs, "zintra.dialogs", QtInfoMsg)
Q_LOGGING_CATEGORY(lcClassic, "zintra.classic", QtInfoMsg)
Q_LOGGING_CATEGORY(lcPlatform, "zintra.platform", QtInfoMsg)
