#pragma once

#include <QStringList>

class QAction;
class QMenu;

namespace testsupport {
// The menu's entry with this text; null when there is none.
QAction *menuEntry(QMenu *menu, const QString &text);
// The texts of the menu's entries in order, separators left out.
QStringList menuEntryTexts(QMenu *menu);
} // namespace testsupport
