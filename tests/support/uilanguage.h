#pragma once

#include <QString>

class QWidget;

namespace testsupport {
// Sets the interface language and tells the widget, as Qt does for windows
// when a translation with texts is installed.
void changeLanguage(QWidget *widget, const QString &code);
}
