/*
 * Keeps one panel maker in a function-local static and makes hidden panels through it, or null
 * without one.
 */
#include "web/parsepanel.h"

namespace {
ParsePanelFactory &factory()
{
    static ParsePanelFactory maker;
    return maker;
}
} // namespace

void setParsePanelFactory(ParsePanelFactory maker)
{
    factory() = std::move(maker);
}

ParsePanel *createParsePanel(QWidget *parent)
{
    if (!factory())
        return nullptr;
    ParsePanel *panel = factory()(parent);
    if (panel)
        panel->hide();
    return panel;
}
