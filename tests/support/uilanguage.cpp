/*
 * Loads a language's translations through the program's translator manager, then sends one
 * LanguageChange event to the given widget.
 */
#include "uilanguage.h"

#include "app/doveltranslatormanage.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace testsupport {

void changeLanguage(QWidget *widget, const QString &code)
{
    DovelTranslatorManage::instance()->load(code);
    QEvent change(QEvent::LanguageChange);
    QApplication::sendEvent(widget, &change);
}

} // namespace testsupport
