#pragma once

#include <QLoggingCategory>

// One category per area of the program. Turn one on with, for example,
// QT_LOGGING_RULES="zintra.data.debug=true". Debug lines are off by default;
// warnings are always shown.
Q_DECLARE_LOGGING_CATEGORY(lcCommon)    // zintra.common
Q_DECLARE_LOGGING_CATEGORY(lcApp)       // zintra.app: start-up, brand and settings store
Q_DECLARE_LOGGING_CATEGORY(lcData)      // zintra.data: library database and download pipeline
Q_DECLARE_LOGGING_CATEGORY(lcEngine)    // zintra.engine: engine bridge, storage paths, search
Q_DECLARE_LOGGING_CATEGORY(lcWeb)       // zintra.web: embedded browser and page bridge
Q_DECLARE_LOGGING_CATEGORY(lcWidgets)   // zintra.widgets: widget kit
Q_DECLARE_LOGGING_CATEGORY(lcShell)     // zintra.shell: live main window
Q_DECLARE_LOGGING_CATEGORY(lcAccount)   // zintra.account
Q_DECLARE_LOGGING_CATEGORY(lcSettings)  // zintra.settings: settings dialog
Q_DECLARE_LOGGING_CATEGORY(lcUpdate)    // zintra.update: self-update
Q_DECLARE_LOGGING_CATEGORY(lcDialogs)   // zintra.dialogs: common dialogs
Q_DECLARE_LOGGING_CATEGORY(lcClassic)   // zintra.classic: classic shell windows and pages
Q_DECLARE_LOGGING_CATEGORY(lcPlatform)  // zintra.platform: desktop calls, browser layer, AES
