#pragma once

#include <QFrame>

#include <functional>

// The parse panel a site page floats over the site browser: it parses the
// page's address and offers its formats for download. The link-parsing
// front-end provides the real panel and installs its maker here; without
// one a site page has no panel and its parse button only changes state.
class ParsePanel : public QFrame
{
    Q_OBJECT
public:
    using QFrame::QFrame;

    // Shows the panel's progress for url and parses it, unless url is the
    // address parsed last.
    virtual void parseUrl(const QString &url) = 0;

signals:
    // The panel's close asks to stop parsing and to hide it.
    void sHideAndStopParse();
    // A download started from the panel; it is to be hidden.
    void sHideWd();
};

using ParsePanelFactory = std::function<ParsePanel *(QWidget *parent)>;
// Installs the maker of every later site page's panel (an empty function
// removes it).
void setParsePanelFactory(ParsePanelFactory factory);
// A new hidden panel with the given parent, or null without a maker.
ParsePanel *createParsePanel(QWidget *parent);
