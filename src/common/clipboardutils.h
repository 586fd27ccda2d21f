#pragma once

#include <QString>

// The system clipboard (not the selection buffer). GUI thread.
QString clipboardText();
void setClipboardText(QString text);
