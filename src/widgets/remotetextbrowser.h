#pragma once

class QTextBrowser;

// Makes a text browser fit to show markup that comes from a server (release
// notes, notices): the markup keeps its layout, but nothing it names is
// loaded (no pictures, no style sheets, no local files) and a clicked link
// never opens inside the browser; an http(s) link opens in the system's web
// browser, anything else is refused with a warning. Call once, before the
// text is set; the browser keeps its document's settings from then on.
void guardRemoteText(QTextBrowser *browser);
