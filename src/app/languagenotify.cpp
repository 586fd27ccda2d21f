/*
 * Registers each object with the translator manager at construction; the destructor removes it.
 */
#include "app/languagenotify.h"

#include "app/doveltranslatormanage.h"

LanguageNotify::LanguageNotify()
{
    DovelTranslatorManage::instance()->addListener(this);
}

LanguageNotify::~LanguageNotify()
{
    DovelTranslatorManage::instance()->removeListener(this);
}
