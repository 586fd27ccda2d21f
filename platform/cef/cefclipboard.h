#pragma once

#include <QString>

// Script clipboard access of a view's pages. Qt WebEngine's clipboard
// switches hold for the whole page, every frame included, so a frame of
// another site inside one of our pages would share them: they stay off in
// every view. A view allowed the clipboard gives its main frame a script
// instead that serves the page's paste and copy through a prompt the view
// answers itself: the engine names the origin of the frame that asks, and
// the answer reaches only the script that asked.
namespace CefClipboard {

enum class Call { None, Read, Write };

// Longest text a page may put on the clipboard; a longer one is refused.
constexpr int kMaxWriteLength = 1 << 20;

// The main-frame script: document.execCommand("paste", "copy", "cut") and
// navigator.clipboard.readText and writeText through the view.
QString clientScript();
// The prompt text that asks for the call (None gives an empty text).
QString promptText(Call call);
// Which call a prompt text asks for; None for every other prompt.
Call callOf(const QString &prompt);

} // namespace CefClipboard
